// The notice window and the exit-confirm dialog that the links and the login open, and the
// edition's version number the login sends.
#include "NLib/ServiceArea.h"
#include "client/dialogtable/NoticeWindows.h"
#include "client/cltClient.h"
#include "common/records/DialogIndexMenus.h"

void cltClient::ShowNotice(const char* title, const char* text, bool toFront) {
    g_NoticeWindows.ShowNotice(toFront, title, "%s", text ? text : "");
}

void cltClient::OpenExitConfirmDlg() { CreateInterface(DLG_EXITCONFIRM, false); }

// the base's table of editions gives the number
SI32 cltClient::GetClientVersion() const { return GetServiceAreaVersion(uiServiceArea); }
