/*
 * Shows an administrator's text in an edit box over a picture, with the font chosen by service
 * area. Create has to run before ShowNotice, which does nothing for a text while either control is
 * missing. A null text and a click on the close button both delete the dialog.
 */
#include "dialogs/menus/letters/CNNoticeAdminDlg.h"

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NNoticeAdmin.ddf";
constexpr const char* kDialogEntry = "dialog_NOTICE_ADMIN";
constexpr SI32 kEventClick = 0;
constexpr SI32 kFontNameText = 3381;
constexpr SI16 kBold = 700;
constexpr UI32 kTextColor = InterfaceRGB(0, 0, 255);

}  // namespace

CNNoticeAdminDlg::CNNoticeAdminDlg() = default;

CNNoticeAdminDlg::~CNNoticeAdminDlg() {
    m_pText.reset();
    m_pPicture.reset();
}

void CNNoticeAdminDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // Control id 0 is the close button. No cast is needed, as DeleteDialog is called through the
    // base pointer.
    if (event == kEventClick && controlId == 0) dialog->DeleteDialog();
}

void CNNoticeAdminDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    if (!factory.LoadFile(kLayout) || !factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true)) return;
    m_pPicture = std::make_unique<CImageStatic>(this);
    m_pText = std::make_unique<CEditBox>(this);
    factory.CreateController(m_pPicture.get(), ID_PICTURE, "imagestatic_notice", 0);
    factory.CreateController(m_pText.get(), ID_TEXT, "editbox_explain", 0);
}

void CNNoticeAdminDlg::ShowNotice(const char* text) {
    // Only null closes the notice; an empty string is shown as an empty text.
    if (!text) {
        DeleteDialog();
        return;
    }
    if (!m_pText || !m_pPicture) return;
    cltCommonLogic* client = ClientLogic();
    const char* font = nullptr;
    SI16 height = 20;
    // The three area flags are joined, so a match with one of them picks this font.
    if (client && client->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe)) {
        font = "Times New Roman";
        height = 14;
    } else if (client && client->IsWhereServiceArea(ConstServiceArea_China)) {
        font = "KaiTi_GB2312";
        height = 18;
    } else {
        // The other areas, and a missing client, take the font name from the text table and keep
        // height 20. If the table has no name, the box keeps the font it had.
        font = GetTxtFromMgr(kFontNameText);
    }
    if (font) m_pText->SetFontName(font);
    m_pText->m_siFontHeight = height;
    CopyStringN(m_pPicture->m_szImageFile, kPicture, sizeof m_pPicture->m_szImageFile);
    m_pPicture->m_siImageFrame = 0;
    m_pText->m_siFontWeight = kBold;
    m_pText->m_uiTextColor = kTextColor;
    m_pText->SetText(text);
    m_pText->Refresh();
}
