#include "dialogs/government/cityhall/CNCityhallPages.h"

#include "NLib/NotBuilt.h"

void CNCityhallGodDlg::RetMsgBox(bool, SI16, UI8*, SI16) { NotBuilt("CNCityhallGodDlg::RetMsgBox"); }
void CNCityhallEventDlg::RetMsgBox(bool, SI16, UI8*, SI16) { NotBuilt("CNCityhallEventDlg::RetMsgBox"); }
