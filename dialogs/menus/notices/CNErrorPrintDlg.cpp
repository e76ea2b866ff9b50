/*
 * Builds a titled text window from the layout its derived class names, with a plain frame and edit
 * box as fallbacks when the layout cannot supply them. Create works as a switch: on an open window
 * it deletes the dialog, so callers have to create it before setting title or text. The derived
 * classes supply the layout record and may decide whether the window is moved.
 */
#include "dialogs/menus/notices/CNErrorPrintDlg.h"

#include <cstring>

#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "dialogs/menus/notices/NoticeSupport.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "common/records/DialogIndexEntry.h"

CErrorPrintWindow::CErrorPrintWindow(const sErrorPrintLayout& layout) : m_clLayout(layout) {}

CErrorPrintWindow::~CErrorPrintWindow() { m_pEdit.reset(); }

void CErrorPrintWindow::Callback(CDialogController* dialog, SI32, SI32 controlId, CControllerObj*) {
    // The event kind is not tested: whatever comes from control 0 closes the window.
    if (controlId == 0 && dialog) dialog->DeleteDialog();
}

void CErrorPrintWindow::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    bool built = false;
    SI16 x = kDefaultX;
    if (factory.LoadFile(m_clLayout.pszLayout)) {
        if (const sDdfEntry* entry = factory.GetEntry(factory.FindEntry(m_clLayout.pszDialogEntry))) {
            // Taken before the dialog is built, so the fallback frame also uses the layout's x if
            // only CreateDialog fails.
            x = static_cast<SI16>(entry->siX);
            built = factory.CreateDialog(this, m_clLayout.siIndex, m_clLayout.pszDialogEntry, &Callback, true);
        }
    }
    if (!built)  // without a layout: a plain frame
        CDialogBase::CreateDialog(m_clLayout.siIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, x, kY,
                                  300, 160, true, true, true, 0);
    if (MovesToItsPlace()) SetRect(x, kY, m_siWidth, m_siHeight);
    m_pEdit = std::make_unique<CEditBox>(this);
    // The fallback box is sized from the dialog: a frame of 300 by 160 gives an edit box of 280 by
    // 125 at 10, 25.
    if (!factory.CreateController(m_pEdit.get(), m_clLayout.siEditId, m_clLayout.pszEditEntry, 0))
        m_pEdit->Create(m_clLayout.siEditId, nullptr, "", 0, true, 9, 10, 25, static_cast<SI16>(m_siWidth - 20),
                        static_cast<SI16>(m_siHeight - 35), static_cast<SI16>(m_siWidth - 20),
                        static_cast<SI16>(m_siHeight - 35), true, true);
    m_pEdit->Clear();
    m_pEdit->SetBufferSize(m_clLayout.siBufferSize);
}

void CErrorPrintWindow::SetTitleText(const char* text) {
    // A title of 259 bytes is accepted and one of 260 refused; the old title then stays.
    if (!text || std::strlen(text) >= kMaxTitle) return;
    SetTitle(text, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
}

void CErrorPrintWindow::SetText(const char* text) {
    if (m_pEdit) m_pEdit->SetText(text);
}

CNErrorPrintDlg::CNErrorPrintDlg()
    : CErrorPrintWindow({kIndex, "NInterface/Data/NErrorMsgDlg/DLG_ErrorPrint.ddf", "dialog_error_print",
                         "editbox_error_print", 4189, kBufferSize}) {}

bool CNErrorPrintDlg::MovesToItsPlace() const {
    cltCommonLogic* client = ClientLogic();
    // While that other dialog does not exist, the window stays where its layout or the fallback
    // frame put it.
    return client && DialogHost().GetDialog(DLG_SOUNDONOFF) != nullptr;
}

CNErrorPrint1Dlg::CNErrorPrint1Dlg()
    : CErrorPrintWindow({kIndex, "NInterface/Data/NErrorMsgDlg/DLG_ErrorPrint1.ddf", "dialog_error_print1",
                         "editbox_error_print1", 4190, kBufferSize}) {}
