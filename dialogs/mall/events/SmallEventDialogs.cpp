#include "dialogs/mall/events/SmallEventDialogs.h"

#include <cstdint>

#include "NLib/cltCommonLogic.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/PersonParts.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"
#include "platform/Clock.h"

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
    if (person && person->clQuestInfo.clKindbloomQuestInfo.siUnique != 0) {
        // the text is a format without arguments: a "%" in it prints as it stands
        char text[256] = {};
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(7146), {}))
            MallCopyText(text, sizeof text, GetTxtFromMgr(7146));
        MallNotifyText(GetTxtFromMgr(223), text);
        return;
    }
    if (ClientLogic())
        DialogHost().SendRequest<GAMEMSG_REQUEST_KINDBLOOM_DONATE>(sRequest_KindbloomDonate{kQuestType, 10});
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

// ---- the reward item choice ----

const sMallLayout& CNQuestSelectItemDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NQuestSelectItem/DLG_NQuestSelectItem.ddf",
                                    "dialog_questselectitem",
                                    {{"listbox", "listbox_itemlist", ID_LIST},
                                     {"button", "button_receive", ID_RECEIVE}}};
    return layout;
}

CListBox* CNQuestSelectItemDlg::GetList() const { return Get<CListBox>(ID_LIST); }

void CNQuestSelectItemDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (CListBox* list = GetList()) {
        list->SetColumn(0, 180, "");
        list->m_uiTextFormat = 36;
    }
    Show(true);
}

void CNQuestSelectItemDlg::SetReward(const cltQuestReward& reward, SI32 questType, SI32 questUnique) {
    // the quest manager hands the reward each time the player asks to clear: the window comes back
    // after a receive that did not clear the quest
    // the step request carries both as SI16
    if (questType < 0 || questType > INT16_MAX || questUnique < 0 || questUnique > INT16_MAX) return;
    if (m_bCreated && !IsShown()) Show(true);
    if (questUnique == m_siQuestUnique) return;
    m_siQuestType = static_cast<SI16>(questType);
    m_siQuestUnique = static_cast<SI16>(questUnique);
    CListBox* list = GetList();
    if (!list) return;
    list->Clear();
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    for (SI32 i = 0; i < MAX_QUEST_REWARD_ITEM; ++i) {
        const SI32 unique = reward.siItemUnique[i], count = reward.siItemNum[i];
        if (unique <= 0 && count <= 0) continue;
        sListBoxItem row;
        SI32 file = 0, frame = 0;
        if (items && items->GetItemGImgNum(unique, file, frame)) {
            row.siGlobalImage[0] = static_cast<SI16>(file);
            row.siImageFrame[0] = static_cast<SI16>(frame);
        }
        const char* name = items ? items->GetName(unique) : nullptr;
        char text[kListBoxTextSize] = {};
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(676), {name ? name : "", count})) text[0] = 0;
        row.SetTextAndValue(0, text, i);
        list->AddItem(&row);
    }
    list->SetHeightByRows(kShownRows, false);
    list->SetLinesPerRow(1);  // the bar pages by the new height
    list->m_uiTextFormat = 36;
    list->Refresh();
    const SI16 listHeight = list->m_siHeight;
    if (CControllerObj* receive = GetControl(ID_RECEIVE))
        receive->SetPos(receive->m_siX, static_cast<SI16>(listHeight + 30));
    const SI32 w = c ? c->GetScreenXSize() : 0, h = c ? DialogHost().GetScreenYSize() : 0;
    SetRect(static_cast<SI16>(w / 2 - m_siWidth / 2), static_cast<SI16>(h / 2 - m_siHeight / 2), m_siWidth,
            static_cast<SI16>(listHeight + 60));
}

void CNQuestSelectItemDlg::OnEvent(SI32 event, SI32 id) {
    if (id != ID_RECEIVE || event != EVENT_BUTTON_CLICKED) return;
    CListBox* list = GetList();
    SI16 row = -1, column = -1;
    if (list) list->GetSelectedIndex(&row, &column);
    if (row < 0) return;
    if (ClientLogic())
        DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_CLEAR>(sMsgQuestClear{m_siQuestType, m_siQuestUnique, kReceiveStep,
                                   static_cast<SI16>(list->GetItemData(row, 0))});
    Show(false);
}

// ---- the level notice ----

const sMallLayout& CNNewNotifyDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NNewNotify/DLG_NNewNotify.ddf",
                                    "dialog_newnotify",
                                    {{"editbox", "editbox_notify", ID_NOTIFY},
                                     {"imagestatic", "imagestatic_portrait", ID_PORTRAIT}}};
    return layout;
}

void CNNewNotifyDlg::Create() {
    cltCommonLogic* c = ClientLogic();
    if (!c || !c->IsCountrySwitch(Switch_LevelupUpText) || m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (auto* notify = Get<CEditBox>(ID_NOTIFY)) notify->SetTextTags(true);
    SetFormat(ID_NOTIFY, 16);  // word-wrapped
    const SI32 waitingMan = c->GetUniqueFromHash("KIND_WAITINGMAN");
    if (CControllerObj* portrait = GetControl(ID_PORTRAIT); portrait && waitingMan > 0 && waitingMan <= INT16_MAX) {
        portrait->m_siImageFrame = static_cast<SI16>(waitingMan - 1);
        portrait->Refresh();
    }
    Show(false);
    m_uiActionInterval = 0;
}

void CNNewNotifyDlg::ShowText(const char* title, const char* format, std::initializer_list<cltDataTextArg> args) {
    if (!m_bCreated) return;
    Show(true);
    SetTitle(title, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    char text[260] = {};
    if (!format || !FormatDataText(text, sizeof text, format, args)) text[0] = 0;
    SetText(ID_NOTIFY, text);
    m_uiShowTick = platform::GetMilliseconds();
    m_siX = 350;
    m_siY = 40;
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
}

void CNNewNotifyDlg::Hide() {
    Show(false);
    m_bActionTimer = false;
}

void CNNewNotifyDlg::Action() {
    if (platform::GetMilliseconds() - m_uiShowTick > kShowMs) Hide();
}

void CNNewNotifyDlg::OnEvent(SI32, SI32 id) {
    if (id == 0) Hide();
}
