/*
 * Runs a small dialog with a confirm and a close button; calling Create while it is open closes
 * it. Confirming checks the player's own character in OnEvent and closes the dialog if the checks
 * pass, while a refusal leaves it open.
 */
#include "dialogs/government/ruler/CNWarJoinDlg.h"

#include "common/characters/cltCharCommon.h"
#include "interface/CButton.h"
#include "interface/CStaticText.h"

using namespace ministry;

CNWarJoinDlg::CNWarJoinDlg() = default;
CNWarJoinDlg::~CNWarJoinDlg() { m_controls.Clear(); }

void CNWarJoinDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNWarJoinDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNWarJoinDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory f;
    BuildTop(this, f, "NInterface/Data/NWarJoinDlg/DLG_WarJoin.ddf", "dialog_WarJoin", kIndex, &Callback);
    m_controls.Make<CButton>(f, this, ID_CONFIRM, "button_NONAME1");
    m_controls.Make<CButton>(f, this, ID_CLOSE, "button_NONAME2");
    m_controls.Make<CStaticText>(f, this, ID_TEXT, "statictext_NONAME1");
}

void CNWarJoinDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || (controlId == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) {
        DeleteDialog();
        return;
    }
    if (controlId != ID_CONFIRM || event != EVENT_BUTTON_CLICKED) return;
    cltCharCommon* me = OwnChar();
    if (!me) return;
    // Masks out one flag, so other bits set in siStatus do not matter.
    if ((me->clStatus.siStatus & kPrisonFlag) != 0) {
        Notice(1891, 1892);
        return;
    }
    // Refuses without a notice, and only when both conditions hold: a character below kWarLevel
    // still passes on another map.
    if (me->GetMapIndex() == kWarMap && me->GetLevel() < kWarLevel) return;
    DeleteDialog();
}
