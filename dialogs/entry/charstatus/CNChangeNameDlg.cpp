/*
 * Runs the dialog for renaming the player's character. Create builds the controls and puts the
 * present name into the explanation; the change button leads to AskChange, which checks the item
 * and the typed name and then opens a confirmation. The name waits in the box's data and returns
 * to RetMsgBox, which sends it and closes the dialog.
 */
#include "dialogs/entry/charstatus/CNChangeNameDlg.h"

#include <algorithm>
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NChangeNameDlg/DLG_NCharStatus_NChangeName.ddf";
constexpr const char* kDialogEntry = "dialog_changename";
constexpr SI32 kFormatCentre = 37;

}  // namespace

CNChangeNameDlg::CNChangeNameDlg() = default;

// Frees the controls in the reverse of their creation order while the dialog they were constructed
// with still exists.
CNChangeNameDlg::~CNChangeNameDlg() {
    m_pCancel.reset();
    m_pChange.reset();
    m_pName.reset();
    m_pCaption.reset();
    m_pExplain.reset();
}

void CNChangeNameDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNChangeNameDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNChangeNameDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 260, 200);
    m_pExplain = std::make_unique<CEditBox>(this);
    m_pCaption = std::make_unique<CStaticText>(this);
    m_pName = std::make_unique<CEditBox>(this);
    m_pChange = std::make_unique<CButton>(this);
    m_pCancel = std::make_unique<CButton>(this);
    factory.CreateController(m_pExplain.get(), ID_EXPLAIN, "editbox_explain", 0);
    factory.CreateController(m_pCaption.get(), ID_CAPTION, "statictext_changename", 0);
    factory.CreateController(m_pName.get(), ID_NAME, "editbox_changename", 0);
    factory.CreateController(m_pChange.get(), ID_CHANGE, "button_changename", 0);
    factory.CreateController(m_pCancel.get(), ID_CANCEL, "button_cancel", 0);
    SetTitle(GetTxtFromMgr(3719), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_pCaption->SetText(GetTxtFromMgr(3720), kFormatCentre);
    m_pChange->SetText(GetTxtFromMgr(3721), kFormatCentre);
    m_pCancel->SetText(GetTxtFromMgr(3902), kFormatCentre);
    const cltPersonInfo* me = charstatus::OwnPerson();
    char text[1024] = {};
    // Without an own person the explanation is still written, with an empty name in it.
    FormatDataText(text, sizeof text, GetTxtFromMgr(563), {me ? me->clBI.GetName() : ""});
    m_pExplain->SetText(text);
}

// The item is checked before the name, so a player without it sees that notice whatever was typed.
// A missing name box counts as an empty text and goes through the same name check.
void CNChangeNameDlg::AskChange() {
    const cltPersonInfo* me = charstatus::OwnPerson();
    if (!me) return;
    if (me->clCharItem.GetItemNum(kRenameItem) <= 0) {
        charstatus::Notice(565, 564);
        return;
    }
    const SI32 limit = charstatus::NameLimit();
    const char* typed = m_pName ? m_pName->GetText() : "";
    if (!charstatus::IsAcceptableName(typed, limit)) {
        char text[256] = {};
        // The notice states half the limit that the check uses: a limit of 16 is shown as 8.
        FormatDataText(text, sizeof text, GetTxtFromMgr(566), {limit / 2});
        charstatus::NoticeText(567, text);
        return;
    }
    // Zeroed first because the whole structure, not just the text, is handed to the box as bytes.
    sMsgChangeName name{};
    CopyStringN(name.szName, typed, sizeof name.szName);
    charstatus::Confirm(this, 565, GetTxtFromMgr(568), 1, 0, &name, sizeof name);
}

void CNChangeNameDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The length must be positive before the cast below: a negative one would turn into a huge
    // size_t, and the minimum would then copy a full field from a shorter block.
    if (!ok || msgNumber != 0 || !data || dataLength <= 0) return;
    sMsgChangeName name{};
    // Copies no more than the field holds and no more than the box delivered; bytes not delivered
    // stay 0.
    std::memcpy(name.szName, data, std::min<size_t>(sizeof name.szName, static_cast<size_t>(dataLength)));
    // The data arrives as raw bytes, so the end of the string is set here and not taken for
    // granted.
    name.szName[sizeof name.szName - 1] = '\0';
    DialogHost().SendRequest<GAMEMSG_REQUEST_CHANGE_NAME>(name);
    DeleteDialog();
}

void CNChangeNameDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Closing through id 0 works on any event and sets m_siClosed; the cancel button closes
    // without setting it.
    if (controlId == 0) {
        m_siClosed = 1;
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    if (controlId == ID_CHANGE) AskChange();
    else if (controlId == ID_CANCEL) DeleteDialog();
}
