/*
 * Lets the player page through the hero kinds and ask the server for a change. Create starts from
 * the player's own kind, the arrows move the selection and Redraw shows it. The change button runs
 * the checks in AskChange, which opens a confirmation carrying the chosen kind; RetMsgBox receives
 * that kind back, sends the request and closes the dialog.
 */
#include "dialogs/entry/charstatus/CNChangeCharDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NChangeCharDlg/DLG_NCharStatus_NChangeChar.ddf";
constexpr const char* kDialogEntry = "dialog_charkind";
constexpr SI32 kFormatCentre = 37;
constexpr UI32 kAtbHeroForm = 2;  // kinds a hero may change into
constexpr SI32 kFirstKind = 5, kLastKind = 8;

}  // namespace

CNChangeCharDlg::CNChangeCharDlg() = default;

CNChangeCharDlg::~CNChangeCharDlg() = default;

void CNChangeCharDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNChangeCharDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNChangeCharDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 240, 220);
    m_clPick.Create(this, factory, ID_LEFT);
    SetTitle(GetTxtFromMgr(3716), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_clPick.pChange->SetText(GetTxtFromMgr(3715), kFormatCentre);
    m_clPick.pCancel->SetText(GetTxtFromMgr(3902), kFormatCentre);
    const cltPersonInfo* me = charstatus::OwnPerson();
    // Without a person record the selection is 0, which Redraw ignores.
    m_siSelectedKind = me ? me->clBI.GetKind() : 0;
    Redraw();
}

void CNChangeCharDlg::Redraw() {
    cltCommonLogic* client = ClientLogic();
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    const cltKindInfo* info = kinds && m_siSelectedKind > 0 ? kinds->GetKindInfo(m_siSelectedKind) : nullptr;
    // A kind with no record or without the hero attribute leaves the controls as they were.
    if (!info || !info->IsAtb(kAtbHeroForm)) return;
    char path[256] = {};
    SI32 frame = 0;
    GetPortraitIcon(m_siSelectedKind, path, sizeof path, &frame);
    SetControlFileName(m_clPick.pPortrait.get(), path);
    if (m_siSelectedKind < kFirstKind || m_siSelectedKind > kLastKind) return;
    if (m_clPick.pPortrait) m_clPick.pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    if (m_clPick.pName) m_clPick.pName->SetText(info->GetName(), kFormatCentre);
}

void CNChangeCharDlg::AskChange() {
    const cltPersonInfo* me = charstatus::OwnPerson();
    if (!me) return;
    const SI32 kind = me->clBI.GetKind();
    // Choosing the kind one already has ends here without a notice: own kind 6 with 6 selected
    // does nothing, with 7 selected it goes on to the item check.
    if (kind < 1 || kind > 8 || kind == m_siSelectedKind) return;
    if (me->clCharItem.GetItemNum(kChangeItem) <= 0) {
        charstatus::Notice(556, 555);
        return;
    }
    if (charstatus::IsOwnStatusBlocked()) {
        charstatus::Notice(836, 6033);
        return;
    }
    if (charstatus::WearsBlockingItem(*me)) {
        charstatus::Notice(556, 6456);
        return;
    }
    // The chosen kind travels with the question, so the request does not depend on where the
    // selection stands when the answer comes.
    const SI32 selected = m_siSelectedKind;
    charstatus::Confirm(this, 562, GetTxtFromMgr(561), 1, 0, &selected, sizeof selected);
}

void CNChangeCharDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The size is cast to SI16 to keep the comparison signed; against a plain sizeof a negative
    // length would turn into a huge value and pass.
    if (!ok || msgNumber != 0 || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    SI32 kind = 0;
    std::memcpy(&kind, data, sizeof kind);
    // The message body is a single byte, which is enough for kinds 5 to 8.
    const UI8 body = static_cast<UI8>(kind & 0xFF);
    DialogHost().SendRequest<GAMEMSG_REQUEST_CHANGE_CHARKIND>(body);
    DeleteDialog();
}

void CNChangeCharDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Control 0 closes the dialog whatever the event is, so it is handled before the event filter;
    // the buttons react to event 0 only.
    if (controlId == 0) {
        m_siClosed = 1;
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    switch (controlId) {
        case ID_LEFT:
            // The selection wraps around: left from 5 gives 4, which becomes 8, and right from 8
            // gives 9, which becomes 5.
            if (--m_siSelectedKind < kFirstKind) m_siSelectedKind = kLastKind;
            Redraw();
            break;
        case ID_RIGHT:
            if (++m_siSelectedKind > kLastKind) m_siSelectedKind = kFirstKind;
            Redraw();
            break;
        case ID_CHANGE: AskChange(); break;
        case ID_CANCEL: DeleteDialog(); break;
        default: break;
    }
}
