/*
 * Hands the answers of four pages' message boxes to NotBuilt, and looks up the structure picked on
 * the chief's page.
 */
#include "dialogs/government/cityhall/CNCityhallPages.h"

#include <cstring>

#include "NLib/NotBuilt.h"
#include "interface/CComboBox.h"

void CNCityhallDonateDlg::RetMsgBox(bool, SI16, UI8*, SI16) { NotBuilt("CNCityhallDonateDlg::RetMsgBox"); }
void CNCityhallGodDlg::RetMsgBox(bool, SI16, UI8*, SI16) { NotBuilt("CNCityhallGodDlg::RetMsgBox"); }
void CNCityhallEventDlg::RetMsgBox(bool, SI16, UI8*, SI16) { NotBuilt("CNCityhallEventDlg::RetMsgBox"); }
void CNCityhallChiefDlg::RetMsgBox(bool, SI16, UI8*, SI16) { NotBuilt("CNCityhallChiefDlg::RetMsgBox"); }

const char* CNCityhallChiefDlg::GetPickedStructName() const {
    for (SI32 i = 0; i < GetEntryCount(); ++i) {
        const char* name = GetLayoutName(i);
        // The first entry of that name decides: if it is no combo box or has no pick, the result
        // is null and the search goes no further.
        if (!name || std::strcmp(name, kStructCombo) != 0) continue;
        const auto* combo = dynamic_cast<const CComboBox*>(GetLayoutControl(i));
        return combo && combo->m_siSelected >= 0 ? combo->GetItemText(combo->m_siSelected) : nullptr;
    }
    return nullptr;
}
