#include "dialogs/trade/private/CNPrivateRepairDlg.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <type_traits>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/private/PrivateTradeParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NPrivateRepair/DLG_NPrivateRepair.ddf";
constexpr const char* kDialogEntry = "dialog_NTRepair";
constexpr const char* kBusySprite = "Interface/PrivateTrade/repair.SPR";
constexpr UI32 kFormatWordBreak = 16;
constexpr UI32 kFormatCentred = 37;
constexpr UI32 kTitleColor = InterfaceRGB(80, 100, 135);
constexpr SI16 kListWidth = 185;
constexpr SI16 kListIconSet = 2;
constexpr SI16 kMoneyIcon = 4;
constexpr SI16 kItemIcon = 5;
constexpr SI16 kLastTradeSlot = 79;
constexpr SI32 kFirstHorseBagSlot = 35;
constexpr SI32 kLastHorseBagSlot = 54;
constexpr SI32 kMaxOfferRows = 6;
constexpr SI16 kMoneyRow = -1;
constexpr SI16 kItemKind = 1;

}  // namespace

CNPrivateRepairDlg::CNPrivateRepairDlg() {
    m_bActionTimer = true;
    m_uiActionInterval = kActionIntervalMs;
}

CNPrivateRepairDlg::~CNPrivateRepairDlg() {
    for (auto& b : m_pButton) b.reset();
    m_pItems.reset();
    m_pMoney.reset();
    m_pNotice.reset();
    for (auto& e : m_pExplain) e.reset();
    for (auto& l : m_pList) l.reset();
    m_pLabel.reset();
    m_pStatus.reset();
    m_pBusy.reset();
}

void CNPrivateRepairDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNPrivateRepairDlg*>(dialog)) self->OnEvent(event, controlId);
}

cltPersonInfo* CNPrivateRepairDlg::Person() const {
    cltCharManager* chars = pclClient ? MainManager<cltCharManager>(pclClient) : nullptr;
    cltCharCommon* me = chars ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

SI32 CNPrivateRepairDlg::Now() const { return pclClient ? static_cast<SI32>(pclClient->uiFrame) : 0; }

bool CNPrivateRepairDlg::WaitedSinceChange() const { return std::abs(Now() - m_siChangeTime) >= kAcceptAgainFrames; }

CButton* CNPrivateRepairDlg::GetButton(SI16 id) const {
    if (id < ID_WHISPER || id > ID_HELP_ACCEPT) return nullptr;
    return m_pButton[id - ID_WHISPER].get();
}

void CNPrivateRepairDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    bool built = false;
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true);
    if (!built)
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 420, 460,
                                  true, true, true, 1);
    auto make = [&factory, this](auto& holder, SI16 id, const char* name) {
        holder = std::make_unique<typename std::remove_reference_t<decltype(holder)>::element_type>(this);
        factory.CreateController(holder.get(), id, name, 0);
    };
    make(m_pBusy, ID_BUSY, "statictext_NTRepair1");
    make(m_pStatus, ID_STATUS, "statictext_NTRepair2");
    make(m_pLabel, ID_LABEL, "statictext_NTRepair3");
    make(m_pList[SIDE_PARTNER], ID_PARTNER_LIST, "listbox_NTRepair1");
    make(m_pList[SIDE_OWN], ID_OWN_LIST, "listbox_NTRepair2");
    make(m_pNotice, ID_NOTICE, "editbox_NTRepair1");
    make(m_pExplain[SIDE_PARTNER], ID_PARTNER_EXPLAIN, "editbox_NTRepair2");
    make(m_pExplain[SIDE_OWN], ID_OWN_EXPLAIN, "editbox_NTRepair3");
    make(m_pMoney, ID_MONEY, "editbox_NTRepair4");
    make(m_pItems, ID_ITEMS, "listview_NTRepair");
    for (SI16 id = ID_WHISPER; id <= ID_HELP_ACCEPT; ++id) {
        if (id == ID_WHISPER + 1) continue;  // the layout has no second button
        char name[32];
        std::snprintf(name, sizeof name, "button_NTRepair%d", static_cast<int>(id - ID_WHISPER + 1));
        make(m_pButton[id - ID_WHISPER], id, name);
    }
    m_pList[SIDE_PARTNER]->SetColumn(0, kListWidth, GetTxtFromMgr(2334));
    m_pList[SIDE_OWN]->SetColumn(0, kListWidth, GetTxtFromMgr(2335));
    m_pList[SIDE_PARTNER]->Refresh();
    m_pList[SIDE_OWN]->Refresh();
    m_pNotice->SetText(GetTxtFromMgr(3411));
    m_pMoney->SetDigitsOnly(true);
    m_pExplain[SIDE_OWN]->SetText(" ");
    m_pExplain[SIDE_PARTNER]->SetText(" ");
    m_clQueue.Fill(kQueueNodes, kQueueNodeSize);
    FillItems();
}

void CNPrivateRepairDlg::SetAcceptText(SI32 text) {
    if (CButton* accept = GetButton(ID_ACCEPT)) accept->SetText(GetTxtFromMgr(text), kFormatCentred);
}

void CNPrivateRepairDlg::StartRepair(SI32 partner, SI16 level, const char* name, const char* accountId,
                                     SI16 tradeIndex, SI16 tradeKey) {
    cltClient* client = ClientObject();
    if (tradeIndex < 1 || partner < 1 || !client || client->IsWatchMode() || !m_bCreated) return;
    m_siPartner = partner;
    m_siPartnerLevel = level;
    if (name && *name) {
        char title[256];
        if (FormatDataText(title, sizeof title, GetTxtFromMgr(2332), {name, static_cast<SI32>(level)}))
            SetTitle(title, kTitleColor, 13, 0, 0);
        platform::CopyText(m_szPartnerName, sizeof m_szPartnerName, name);
    }
    const cltPersonInfo* person = Person();
    if (!person || !person->clBI.szAccountID[0] || !accountId || !*accountId) return;
    m_siAcceptCounter = 0;
    m_siTradeIndex = tradeIndex;
    m_siTradeKey = tradeKey;
    m_pMoney->SetText("0");
    m_bAccepted = false;
    GetButton(ID_MONEY_BUTTON)->Enable(true);
    m_pMoney->Enable(true);
    GetButton(ID_ACCEPT)->Enable(true);
    m_siSelectedOwnRow = -1;
    m_uiActionInterval = kActionIntervalMs;
    m_bOpen = true;
}

void CNPrivateRepairDlg::Action() {
    if (!m_bCreated) return;
    platform::CopyText(m_pBusy->m_szImageFile, sizeof m_pBusy->m_szImageFile, kBusySprite);
    m_pBusy->m_siImageFrame = m_siAnimationFrame;
    m_siAnimationFrame = m_siAnimationFrame >= 2 ? 0 : static_cast<SI16>(m_siAnimationFrame + 1);
    if (!m_bAccepted && std::abs(Now() - m_siChangeTime) > kAcceptAgainFrames) GetButton(ID_ACCEPT)->Enable(true);
    if (IsItemsChanged()) FillItems();
}

void CNPrivateRepairDlg::FillItems() {
    if (!m_pItems) return;
    const cltPersonInfo* person = Person();
    cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    m_pItems->Clear();
    m_pItems->m_siIndexBase = kFirstSlot;
    for (SI16 slot = 0; slot < MAX_ITEM_PER_PERSON; ++slot) {
        if (person) m_clItem[slot] = person->clCharItem.clItem[slot];
        else m_clItem[slot].Init();
        const cltItem& item = m_clItem[slot];
        if (slot < kFirstSlot || item.siUnique <= 0 || !items) continue;
        SI32 file = -1, frame = -1;
        const char* name = items->GetName(item.siUnique);
        if (!items->GetItemGImgNum(item.siUnique, file, frame) || !name || !item.IsSealingType(items)) continue;
        char explain[512] = {};
        items->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
        sListViewItem cell;
        cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), static_cast<SI16>(slot - kFirstSlot),
                 static_cast<UI16>(item.siItemNum), name, explain, 0, 0);
        m_pItems->AddItem(&cell);
    }
    m_pItems->Refresh();
}

bool CNPrivateRepairDlg::IsItemsChanged() const {
    const cltPersonInfo* person = Person();
    if (!person) return false;
    for (SI32 slot = kFirstSlot; slot < MAX_ITEM_PER_PERSON; ++slot)
        if (std::memcmp(&m_clItem[slot], &person->clCharItem.clItem[slot], sizeof(cltItem)) != 0) return true;
    return false;
}

void CNPrivateRepairDlg::ShowNoticeText(SI32 text) {
    if (m_pNotice) m_pNotice->SetText(GetTxtFromMgr(text));
}

void CNPrivateRepairDlg::Notice(SI32 title, const char* text) {
    if (cltClient* client = ClientObject()) ShowNotifyText(*client, title, text);
}

void CNPrivateRepairDlg::OnEvent(SI32 event, SI32 controlId) {
    if (!m_bCreated) return;
    switch (controlId) {
        case 0: {
            sPrivateTradeAction a{};
            a.siCode = 5000;
            Push(a, 12);
            return;
        }
        case ID_PARTNER_LIST:
            if (event == EVENT_LISTBOX_SELECTION) ShowRow(SIDE_PARTNER);
            return;
        case ID_OWN_LIST:
            if (event == EVENT_LISTBOX_SELECTION) ShowRow(SIDE_OWN);
            return;
        case ID_ITEMS:
            if (event == EVENT_LISTVIEW_LBUTTONDOWN) m_siSelectedSlot = static_cast<SI16>(m_pItems->GetSelectedIndex());
            return;
        default: break;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_WHISPER:
            if (m_siPartner > 0 && ClientObject()) ClientObject()->SendWhisperRequestToID(m_siPartner, "");
            break;
        case ID_ADD:
            m_siChangeTime = Now();
            GetButton(ID_ACCEPT)->Enable(false);
            AddSelected();
            break;
        case ID_REMOVE:
            m_siChangeTime = Now();
            GetButton(ID_ACCEPT)->Enable(false);
            RemoveSelected();
            break;
        case ID_MONEY_BUTTON: QueueMoney(); break;
        case ID_HELP: ShowNoticeText(2315); break;
        case ID_HELP_ACCEPT: ShowNoticeText(2327); break;
        case ID_ACCEPT:
            if (m_bAccepted) {
                sPrivateTradeAction a{};
                a.siCode = 5055;
                Push(a, 12);
            } else if (WaitedSinceChange()) {
                QueueAccept();
            }
            break;
        default: break;
    }
}

bool CNPrivateRepairDlg::PopPendingRequest(sPrivateTradeAction* action) { return privatetrade::PopRequest(m_clQueue, action); }

void CNPrivateRepairDlg::Push(sPrivateTradeAction& action, SI16 size) {
    privatetrade::PushRequest(m_clQueue, action, size, m_siPartner, m_siTradeIndex, m_siTradeKey);
}

void CNPrivateRepairDlg::AddSelected() {
    const SI16 slot = m_siSelectedSlot;
    if (slot < kFirstSlot || slot > kLastTradeSlot) return;
    const cltItem& item = m_clItem[slot];
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    if (!item.IsSealingType(items)) {
        ShowNoticeText(2348);
        return;
    }
    if (static_cast<SI32>(item.GetDurabilityBits()) >= item.GetMaxDurability(items)) {
        ShowNoticeText(2349);
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5001;
    a.siPosition = slot;
    std::memcpy(a.uiItem, &item, sizeof a.uiItem);
    a.siCount = 1;
    Push(a, static_cast<SI16>(sizeof a));
    GetButton(ID_ACCEPT)->Enable(false);
    GetButton(ID_ADD)->Enable(false);  // one item at a time: a removal opens it again
}

SI32 CNPrivateRepairDlg::OfferRows(SI32 side, SI16* rows, SI32 size) const {
    const cltPrivateTradeSide& s = const_cast<CNPrivateRepairDlg*>(this)->Side(side);
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    SI32 n = 0;
    auto add = [&](SI16 index) {
        if (n < size && rows) rows[n] = index;
        ++n;
    };
    if (s.siMoney > 0) add(kMoneyRow);
    for (SI16 i = 0; i < MAX_PRIVATETRADE_ITEM; ++i) {
        char name[128];
        if (s.clItem[i].siUnique > 0 && s.clItem[i].GetFullName(items, name, sizeof name)) add(i);
    }
    return n;
}

void CNPrivateRepairDlg::RemoveSelected() {
    SI16 row = -1, column = -1;
    m_pList[SIDE_OWN]->GetSelectedIndex(&row, &column);
    m_siSelectedOwnRow = row;
    if (row < 0) return;
    SI16 rows[kMaxOfferRows];
    const SI32 count = OfferRows(SIDE_OWN, rows, kMaxOfferRows);
    if (row >= count || row >= kMaxOfferRows) return;
    if (rows[row] == kMoneyRow) {
        Notice(2350, GetTxtFromMgr(2351));
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5002;
    a.siPosition = kItemKind;
    a.siValueE = rows[row];
    Push(a, 16);
    GetButton(ID_ADD)->Enable(true);
}

void CNPrivateRepairDlg::QueueMoney() {
    const SI64 money = privatetrade::ReadNumber(m_pMoney->GetText());
    if (money <= 0) return;
    const SI64 limit = pclClient ? pclClient->GetGlobalValue("GV_PrivateTradeMoneyLimit") : 0;
    if (money > limit) {
        // the trade window's notice: title 2358 over 2357 with the limit
        char body[512] = {};
        if (FormatDataText(body, sizeof body, GetTxtFromMgr(2357), {limit})) Notice(2358, body);
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5004;
    std::memcpy(&a.siValueF, &money, sizeof money);
    Push(a, 24);
    Notice(2359, GetTxtFromMgr(2360));
}

void CNPrivateRepairDlg::QueueAccept() {
    const cltPersonInfo* person = Person();
    if (Side(SIDE_OWN).siHorseIndex != -1 && person) {
        for (SI32 slot = kFirstHorseBagSlot; slot <= kLastHorseBagSlot; ++slot) {
            if (person->clCharItem.clItem[slot].siUnique > 0) {
                Notice(2132, GetTxtFromMgr(2133));
                return;
            }
        }
    }
    sPrivateTradeAction a{};
    a.siCode = 5050;
    a.siPosition = static_cast<SI16>(m_siAcceptCounter);
    Push(a, 16);
}

void CNPrivateRepairDlg::FillList(SI32 side) {
    CListBox* list = m_pList[side].get();
    if (!list) return;
    list->Clear();
    const cltPrivateTradeSide& s = Side(side);
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    SI16 rows[kMaxOfferRows];
    const SI32 count = OfferRows(side, rows, kMaxOfferRows);
    for (SI32 r = 0; r < count && r < kMaxOfferRows; ++r) {
        char text[256] = {};
        sListBoxItem row;
        if (rows[r] == kMoneyRow) {
            privatetrade::MoneyText(s.siMoney, text, sizeof text, true);
        } else {
            const cltItem& item = s.clItem[rows[r]];
            char name[128] = {};
            item.GetFullName(items, name, sizeof name);
            FormatDataText(text, sizeof text, GetTxtFromMgr(2339),
                           {static_cast<const char*>(name), static_cast<SI32>(item.siItemNum)});
            if (!text[0]) continue;
        }
        row.SetText(0, text);
        row.siImageKind[0] = kListIconSet;
        row.siImageFrame[0] = rows[r] == kMoneyRow ? kMoneyIcon : kItemIcon;
        list->AddItem(&row);
    }
    list->Refresh();
    m_pExplain[side]->SetText(" ");
}

void CNPrivateRepairDlg::ShowRow(SI32 side) {
    CListBox* list = m_pList[side].get();
    CEditBox* box = m_pExplain[side].get();
    if (!list || !box) return;
    const cltPrivateTradeSide& s = Side(side);
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    SI16 rows[kMaxOfferRows];
    const SI32 count = OfferRows(side, rows, kMaxOfferRows);
    if (row < 0 || row >= count || row >= kMaxOfferRows) return;
    char text[512] = {};
    if (rows[row] == kMoneyRow) {
        char money[64];
        privatetrade::MoneyText(s.siMoney, money, sizeof money, false);
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(2343), {static_cast<const char*>(money)}))
            box->SetText(text);
        return;
    }
    const cltItem& item = s.clItem[rows[row]];
    cltItemManager* manager = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    if (!manager || manager->GetExplain(&item, text, 1, false, false, 0, true) <= 0 || !text[0]) {
        char name[128] = {};
        item.GetFullName(manager, name, sizeof name);
        FormatDataText(text, sizeof text, GetTxtFromMgr(2344),
                       {static_cast<const char*>(name), static_cast<SI32>(item.siItemNum)});
    }
    box->SetText(text);
}

SI32 CNPrivateRepairDlg::BeginChange(SI32 owner) {
    m_siChangeTime = Now();
    if (CButton* accept = GetButton(ID_ACCEPT)) accept->Enable(false);
    return owner == m_siPartner ? SIDE_PARTNER : SIDE_OWN;
}

void CNPrivateRepairDlg::OnItemSet(const UI8* body, size_t length) {
    sPrivateTradeItemSetMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeItemSetMsg::kMinSize, m)) return;
    if (m.siIndex < 0 || m.siIndex >= MAX_PRIVATETRADE_ITEM) return;
    const SI32 side = BeginChange(m.siOwner);
    Side(side).clItem[m.siIndex] = m.clItem;
    FillList(side);
    privatetrade::ShowExplain(m.clItem, m_pExplain[side].get());
}

void CNPrivateRepairDlg::OnEntryRemoved(const UI8* body, size_t length) {
    sPrivateTradeEntryMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sizeof m, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    cltPrivateTradeSide& s = Side(side);
    if (m.siKind == 0) s.siMoney = 0;
    else if (m.siKind == kItemKind && m.siIndex >= 0 && m.siIndex < MAX_PRIVATETRADE_ITEM) s.clItem[m.siIndex].Init();
    FillList(side);
}

void CNPrivateRepairDlg::OnItemCleared(const UI8* body, size_t length) {
    sPrivateTradeEntryMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeEntryMsg::kMinSize, m)) return;
    const SI16 index = m.siKind;  // the entry index follows the owner here
    const SI32 side = BeginChange(m.siOwner);
    if (index >= 0 && index < MAX_PRIVATETRADE_ITEM) Side(side).clItem[index].Init();
    FillList(side);
}

void CNPrivateRepairDlg::OnMoneySet(const UI8* body, size_t length) {
    sPrivateTradeMoneyMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeMoneyMsg::kMinSize, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    Side(side).siMoney = m.siMoney;
    FillList(side);
}

void CNPrivateRepairDlg::OnAccepted() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_bAccepted = true;
    m_siChangeTime = 0;
    GetButton(ID_ACCEPT)->Enable(false);
    SetAcceptText(3902);
}

void CNPrivateRepairDlg::OnAcceptCancelled() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_bAccepted = false;
    m_siChangeTime = Now();
    GetButton(ID_ACCEPT)->Enable(false);
    SetAcceptText(3412);
    m_pStatus->SetText(GetTxtFromMgr(3412), kFormatWordBreak);
}

void CNPrivateRepairDlg::OnPartnerAccepted() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_siChangeTime = Now();
    GetButton(ID_ACCEPT)->Enable(false);
    m_pStatus->SetText(GetTxtFromMgr(2347), kFormatWordBreak);
}

void CNPrivateRepairDlg::OnPartnerAcceptCancelled() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_bAccepted = false;
    m_siChangeTime = Now();
    GetButton(ID_ACCEPT)->Enable(true);
    SetAcceptText(3412);
}

void CNPrivateRepairDlg::OnTradeDone() { DeleteDialog(); }
