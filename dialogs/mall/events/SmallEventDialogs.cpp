#include "dialogs/mall/events/SmallEventDialogs.h"

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltPersonInfo.h"

// ---- Kindbloom ----

const sMallLayout& CNKindbloomDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NKindbloomDlg/DLG_KindbloomDlg.ddf",
                                    "dialog_kindbloom",
                                    {{"button", "button_accept", ID_ACCEPT}}};
    return layout;
}

void CNKindbloomDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    Show(true);
}

void CNKindbloomDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0) {
        DeleteDialog();
        return;
    }
    if (id != ID_ACCEPT || event != EVENT_BUTTON_CLICKED) return;
    const cltPersonInfo* person = MallPerson();
    if (person && person->clQuestInfo.clQuest[kQuestType].siCurQuestUnique != 0) {
        // the text is a format without arguments: a "%" in it prints as it stands
        char text[256] = {};
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(7146), {})) MallCopyText(text, sizeof text, GetTxtFromMgr(7146));
        MallNotifyText(GetTxtFromMgr(223), text);
        return;
    }
    if (cltClient* c = ClientObject()) c->SendBody(GAMEMSG_REQUEST_KINDBLOOM_DONATE, sRequest_KindbloomDonate{kQuestType, 10});
    DeleteDialog();
}

// ---- auction result ----

const sMallLayout& CNAuctionEventDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NAuctionEventDlg/DLG_AuctionEventDlg.ddf",
                                    "dialog_AuctionEvent",
                                    {{"imagestatic", "imagestatic_AUCTIONC", ID_IMAGE},
                                     {"statictext", "statictext_congra", ID_CONGRA}}};
    return layout;
}

void CNAuctionEventDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    ShowControl(ID_IMAGE, false);
    Show(true);
}

void CNAuctionEventDlg::SetResult(SI32 kind) {
    static constexpr SI16 kFrames[6] = {4, 9, 6, 0, 1, 2};
    if (kind >= 0 && kind < 6) {
        if (CControllerObj* image = GetControl(ID_IMAGE)) {
            image->m_siImageFrame = kFrames[kind];
            image->Refresh();
        }
        SetText(ID_CONGRA, GetTxtFromMgr(7566 + kind));
    }
    ShowControl(ID_IMAGE, true);
}

void CNAuctionEventDlg::OnEvent(SI32, SI32 id) {
    if (id == 0) DeleteDialog();
}
