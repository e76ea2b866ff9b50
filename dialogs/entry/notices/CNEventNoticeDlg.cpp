/*
 * Shows a broadcast notice as a picture and a text in a large bold face. Show is the entry point:
 * it builds the dialog if needed, settles the picture's path and then fills the edit box. The
 * dialog has no lifetime of its own here and stays until control 0 closes it.
 */
#include "dialogs/entry/notices/CNEventNoticeDlg.h"

#include <cstdio>

#include "NLib/NString.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NEventNotice/DLG_NEventNotice.ddf";
constexpr const char* kDialogEntry = "dialog_EventNoticeDlg";
constexpr const char* kPictureName = "woofer";
constexpr const char* kFontName = "\xB1\xBC\xB8\xB2";  // the edition's Gulim face, in its code page
constexpr SI16 kFontWeight = 700;
constexpr SI16 kFontHeight = 20;

}  // namespace

// Defaulted here and not in the header, where the classes behind the unique_ptr members are only
// forward declared.
CNEventNoticeDlg::CNEventNoticeDlg() = default;

CNEventNoticeDlg::~CNEventNoticeDlg() {
    m_pText.reset();
    m_pPicture.reset();
}

void CNEventNoticeDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNEventNoticeDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNEventNoticeDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 300, 240);
    m_pPicture = std::make_unique<CStaticText>(this);
    m_pText = std::make_unique<CEditBox>(this);
    factory.CreateController(m_pPicture.get(), ID_PICTURE, "statictext_EventNoticeStatic", 0);
    factory.CreateController(m_pText.get(), ID_TEXT, "editbox_EventNoticeEdit", 0);
}

void CNEventNoticeDlg::Show(char* name, SI32 length, const char* text) {
    if (!m_bCreated) Create();
    // This writes into the caller's buffer, so name must be writable for length bytes. It has to
    // come before the path is built, because the path below reads name again and must find the
    // fixed picture name there.
    if (name && length > 0) CopyStringN(name, kPictureName, length);
    char path[256];
    std::snprintf(path, sizeof path, "Interface\\EventNotice\\%s.spr", name && length > 0 ? name : kPictureName);
    SetControlFileName(m_pPicture.get(), path);
    if (!m_pText) return;
    m_pText->SetFontName(kFontName);
    // Weight, height and line height are set along with the face before the text goes in; the line
    // height equals the font height.
    m_pText->m_siFontWeight = kFontWeight;
    m_pText->m_siFontHeight = kFontHeight;
    m_pText->SetLineHeight(kFontHeight);
    m_pText->SetText(text ? text : "");
    m_pText->Refresh();
}

void CNEventNoticeDlg::OnEvent(SI32, SI32 controlId, CControllerObj*) {
    if (controlId == 0) DeleteDialog();
}
