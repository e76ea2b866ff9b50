/*
 * Shows a single text box in a closable notice; Create has to run before SetText, which otherwise
 * drops its text.
 */
#include "dialogs/entry/notices/CNSiegeWinDlg.h"

#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NSiegeWin/DLG_NSiegeWin.ddf";
constexpr const char* kDialogEntry = "dialog_SiegeWin";
constexpr SI32 kFormatWordBreak = 16;

}  // namespace

CNSiegeWinDlg::CNSiegeWinDlg() = default;

CNSiegeWinDlg::~CNSiegeWinDlg() { m_pText.reset(); }

void CNSiegeWinDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNSiegeWinDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNSiegeWinDlg::Create() {
    // A second request keeps the open dialog, so its text box and text stay.
    if (m_bCreated) return;
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 260, 160);
    m_pText = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pText.get(), ID_TEXT, "statictext_SiegeWin", 0);
}

void CNSiegeWinDlg::SetText(const char* text) {
    if (!m_pText) return;
    m_pText->SetBorder(true);
    m_pText->SetBackground(true);
    // A null text clears the box, and the word-break format lets a long text wrap.
    m_pText->SetText(text ? text : "", kFormatWordBreak);
}

void CNSiegeWinDlg::OnEvent(SI32, SI32 controlId, CControllerObj*) {
    // Control id 0 closes the dialog whatever the event was; other ids are ignored.
    if (controlId == 0) DeleteDialog();
}
