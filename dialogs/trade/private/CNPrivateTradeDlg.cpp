#include "dialogs/trade/private/CNPrivateTradeDlg.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/TradeDialogRoutines.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/protocol/Msg6000Community.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/private/CNPTradeChildDlgs.h"
#include "dialogs/trade/private/PrivateTradeParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NPrivateTrade/DLG_NPrivateTrade.ddf";
constexpr const char* kDialogEntry = "dialog_PrivateTrade";
constexpr const char* kBusySprite = "Interface/PrivateTrade/repair.SPR";
constexpr SI32 kSwitchCommunityPage = 90;
constexpr UI32 kFormatWordBreak = 16;
constexpr UI32 kFormatCentred = 37;
constexpr UI32 kTitleColor = InterfaceRGB(80, 100, 135);
constexpr SI16 kListWidth = 155;
constexpr SI16 kListIconSet = 2;  // "NInterface/Image/Image_16X16_00_000.SPR"
constexpr SI16 kFirstTradeSlot = 15;
constexpr SI16 kLastTradeSlot = 79;
constexpr SI32 kFirstHorseBagSlot = 35;
constexpr SI32 kLastHorseBagSlot = 54;
constexpr SI32 kHouseKind = 1;
constexpr SI32 kMaxOfferRows = 9;

// The icon frame of each entry kind.
SI16 IconFrame(SI16 kind) {
    switch (kind) {
        case CNPrivateTradeDlg::ENTRY_MONEY: return 4;
        case CNPrivateTradeDlg::ENTRY_ITEM: return 5;
        case CNPrivateTradeDlg::ENTRY_STOCK: return 6;
        case CNPrivateTradeDlg::ENTRY_HOUSE: return 8;
        default: return 7;
    }
}


// The horse's name, at byte 2 of its record, terminated.
void HorseName(const cltHorse& horse, char (&out)[MAX_HORSE_NAME + 1]) {
    std::memcpy(out, horse.szName, MAX_HORSE_NAME);
    out[MAX_HORSE_NAME] = '\0';
}

// Holding i of the person's stock account, written in place.
void SetHolding(cltStockAccount& account, SI32 i, SI32 village, SI32 amount) {
    std::memcpy(account.uiHoldings + i * cltStockAccount::kHoldingSize, &village, sizeof village);
    std::memcpy(account.uiHoldings + i * cltStockAccount::kHoldingSize + 4, &amount, sizeof amount);
}

SI32 FindHolding(const cltStockAccount& account, SI32 village) {
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 v = 0, amount = 0;
        account.GetHolding(i, v, amount);
        if (v > 0 && v == village) return i;
    }
    return -1;
}

}  // namespace

CNPrivateTradeDlg::CNPrivateTradeDlg() {
    m_bActionTimer = true;
    m_uiActionInterval = kActionIntervalMs;
}

CNPrivateTradeDlg::~CNPrivateTradeDlg() {
    // the pages are children of the window: they go first
    m_pPage4.reset();
    m_pPage3.reset();
    m_pPage2.reset();
    m_pPage1.reset();
    // the controls leave the dialog's list before the dialog goes
    for (auto& b : m_pButton) b.reset();
    m_pStatus.reset();
    for (auto& e : m_pExplain) e.reset();
    for (auto& l : m_pList) l.reset();
    for (auto& l : m_pLabel) l.reset();
    m_pNotice.reset();
    m_pBusy.reset();
    for (auto& o : m_pOutline) o.reset();
}

void CNPrivateTradeDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNPrivateTradeDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

cltPersonInfo* CNPrivateTradeDlg::Person() const {
    cltCharManager* chars = pclClient ? MainManager<cltCharManager>(pclClient) : nullptr;
    cltCharCommon* me = chars ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

SI32 CNPrivateTradeDlg::Now() const { return pclClient ? static_cast<SI32>(pclClient->CurrentClock) : 0; }

const char* CNPrivateTradeDlg::VillageName(SI32 village) const {
    cltClient* client = ClientObject();
    const char* name = client && village > 0 ? client->GetVillageName(village) : nullptr;
    return name && *name ? name : nullptr;
}

void CNPrivateTradeDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    bool built = false;
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true);
    if (!built)  // without a layout: a plain frame
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 420, 460,
                                  true, true, true, 1);

    auto make = [&factory](auto& holder, CDialogController* parent, SI16 id, const char* name) {
        holder = std::make_unique<typename std::remove_reference_t<decltype(holder)>::element_type>(parent);
        factory.CreateController(holder.get(), id, name, 0);
    };
    for (SI32 i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "outline_PrivateTrade%d", static_cast<int>(i + 1));
        make(m_pOutline[i], this, static_cast<SI16>(ID_OUTLINE1 + i), name);
    }
    make(m_pBusy, this, ID_BUSY, "statictext_PrivateTrade1");
    make(m_pNotice, this, ID_NOTICE, "editbox_PrivateTrade2");
    make(m_pLabel[0], this, ID_LABEL_PARTNER, "statictext_PrivateTrade3");
    make(m_pList[SIDE_PARTNER], this, ID_PARTNER_LIST, "listbox_PrivateTrade4");
    make(m_pExplain[SIDE_PARTNER], this, ID_PARTNER_EXPLAIN, "editbox_PrivateTrade5");
    make(m_pList[SIDE_OWN], this, ID_OWN_LIST, "listbox_PrivateTrade6");
    make(m_pExplain[SIDE_OWN], this, ID_OWN_EXPLAIN, "editbox_PrivateTrade7");
    make(m_pLabel[1], this, ID_LABEL_OWN, "statictext_PrivateTrade8");
    make(m_pStatus, this, ID_STATUS, "statictext_PrivateTrade9");
    for (SI32 i = 0; i < kButtonCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "button_PrivateTrade%d", static_cast<int>(i + 1));
        make(m_pButton[i], this, static_cast<SI16>(kFirstButton + i), name);
    }

    m_pLabel[0]->SetText(" ", kFormatWordBreak);
    m_pLabel[1]->SetText(" ", kFormatWordBreak);
    m_pExplain[SIDE_OWN]->SetText(" ");
    m_pExplain[SIDE_PARTNER]->SetText(" ");
    m_pButton[ID_PAGE4 - kFirstButton]->Show(false);

    m_pPage1 = std::make_unique<CNPTradeChild1Dlg>();
    m_pPage1->Create(this);
    m_pPage2 = std::make_unique<CNPTradeChild2Dlg>();
    m_pPage2->Create(this);
    m_pPage3 = std::make_unique<CNPTradeChild3Dlg>();
    m_pPage3->Create(this);
    m_pPage4 = std::make_unique<CNPTradeChild4Dlg>();
    m_pPage4->Create(this);
    m_pPage1->Show(true);

    m_clQueue.Fill(kQueueNodes, kQueueNodeSize);

    m_pList[SIDE_OWN]->SetColumn(0, kListWidth, GetTxtFromMgr(3403));
    m_pList[SIDE_PARTNER]->SetColumn(0, kListWidth, GetTxtFromMgr(3404));
    m_pList[SIDE_OWN]->Refresh();
    m_pList[SIDE_PARTNER]->Refresh();
    SetAcceptText(3412);
    if (!pclClient || !pclClient->IsCountrySwitch(kSwitchCommunityPage)) m_pButton[ID_COMMUNITY - kFirstButton]->Show(false);
}

void CNPrivateTradeDlg::SetAcceptText(SI32 text) {
    CButton* accept = GetAcceptButton();
    if (!accept) return;
    accept->SetText(GetTxtFromMgr(text), kFormatCentred);
}

void CNPrivateTradeDlg::StartTrade(SI32 partner, SI16 level, const char* name, const char* accountId, SI16 tradeIndex,
                                   SI16 tradeKey) {
    cltClient* client = ClientObject();
    if (tradeIndex < 1 || partner < 1 || !client || client->IsWatchMode() || !m_bCreated) return;
    m_siPartner = partner;
    m_siPartnerLevel = level;
    m_siAnimationFrame = 3;
    if (name && *name) {
        char title[256];
        if (FormatDataText(title, sizeof title, GetTxtFromMgr(2328), {name, static_cast<SI32>(level)}))
            SetTitle(title, kTitleColor, 13, 0, 0);
        platform::CopyText(m_szPartnerName, sizeof m_szPartnerName, name);
    }
    m_pLabel[0]->SetText(GetTxtFromMgr(2330), kFormatWordBreak);
    m_pLabel[1]->SetText(GetTxtFromMgr(2331), kFormatWordBreak);

    const cltPersonInfo* person = Person();
    if (!person || !person->clBI.szAccountID[0] || !accountId || !*accountId) return;

    m_siAcceptCounter = 0;
    m_siTradeIndex = tradeIndex;
    m_siTradeKey = tradeKey;
    if (CEditBox* money = m_pPage1->GetMoneyBox()) {
        money->SetText("0");
        money->Enable(true);
    }
    if (CButton* button = m_pPage1->GetMoneyButton()) button->Enable(true);
    m_bAccepted = false;
    m_pButton[ID_PAGE1 - kFirstButton]->Enable(true);
    m_pExplain[SIDE_PARTNER]->Enable(true);
    GetAcceptButton()->Enable(true);
    m_pExplain[SIDE_OWN]->SetText("0");
    m_pExplain[SIDE_PARTNER]->SetText("0");

    char limits[kTokenTextSize] = {};
    platform::CopyText(limits, sizeof limits, GetTxtFromMgr(2337));
    char number[64];
    privatetrade::MoneyText(pclClient->GetGlobalValue("GV_PrivateTradeMoneyLimit"), number, sizeof number, false);
    ReplaceAllTokens(limits, "#limitmoney#", number);
    std::snprintf(number, sizeof number, "%lld", static_cast<long long>(pclClient->GetGlobalValue("GV_PrivateTradeStockLimit")));
    ReplaceAllTokens(limits, "#limitstock#", number);
    m_pNotice->SetText(limits);

    m_pExplain[SIDE_OWN]->SetText(" ");
    m_pExplain[SIDE_PARTNER]->SetText(" ");
    m_siStockVillage = 0;
    m_siStockAmount = 0;
    m_pPage2->FillStocks();
    if (CEditBox* amount = m_pPage2->GetAmountBox()) amount->SetText("0");
    m_siSelectedOwnRow = -1;
    m_uiActionInterval = kActionIntervalMs;
    m_bOpen = true;
}

void CNPrivateTradeDlg::Action() {
    if (!m_bCreated) return;
    platform::CopyText(m_pBusy->m_szImageFile, sizeof m_pBusy->m_szImageFile, kBusySprite);
    m_pBusy->m_siImageFrame = m_siAnimationFrame;
    m_siAnimationFrame = m_siAnimationFrame >= 5 ? 3 : static_cast<SI16>(m_siAnimationFrame + 1);
    if (!m_bAccepted && std::abs(Now() - m_siChangeTime) > kAcceptAgainMs) GetAcceptButton()->Enable(true);
    if (m_pPage1->IsItemsChanged()) m_pPage1->FillItems();
    if (m_pPage2->IsStocksChanged()) m_pPage2->FillStocks();
    if (m_pPage4->IsHousesChanged()) m_pPage4->FillHouses();
}

bool CNPrivateTradeDlg::PartnerChangedWithin(SI32 now, SI32 span) const {
    return m_bPartnerChanged && std::abs(now - m_siPartnerChangeTime) <= span;
}

void CNPrivateTradeDlg::ShowPage(SI32 page) {
    CDialogBase* pages[] = {m_pPage1.get(), m_pPage2.get(), m_pPage3.get()};
    CDialogBase* shown = pages[page];
    if (!shown || shown->IsShown()) return;
    for (CDialogBase* other : pages)
        if (other && other != shown && other->IsShown()) other->Show(false);
    shown->Show(true);
}

void CNPrivateTradeDlg::ShowNoticeText(SI32 text) {
    if (!m_pNotice) return;
    m_pNotice->SetText(GetTxtFromMgr(text));
}

void CNPrivateTradeDlg::Notice(SI32 title, const char* text) {
    if (cltClient* client = ClientObject()) ShowNotifyText(*client, title, text);
}

void CNPrivateTradeDlg::Notice(SI32 title, SI32 text) { Notice(title, GetTxtFromMgr(text)); }

void CNPrivateTradeDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (!m_bCreated) return;
    cltClient* client = ClientObject();
    switch (controlId) {
        case 0: QueueCancel(); return;
        case ID_PARTNER_LIST:
            if (event == EVENT_LISTBOX_SELECTION) ShowRow(SIDE_PARTNER);
            return;
        case ID_OWN_LIST:
            if (event == EVENT_LISTBOX_SELECTION) ShowRow(SIDE_OWN);
            return;
        default: break;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_HELP: ShowNoticeText(2322); break;
        case ID_HELP_ACCEPT: ShowNoticeText(2326); break;
        case ID_HELP_REMOVE: ShowNoticeText(2324); break;
        case ID_WHISPER:
            if (m_siPartner > 0 && client) client->SendWhisperRequestToID(m_siPartner, "");
            break;
        case ID_COMMUNITY:
            if (m_siPartner > 0 && client) {
                sCommunityPageRequest body{};
                body.siCharUnique = m_siPartner;
                cltMsg msg(GAMEMSG_REQUEST_COMMUNITYPAGE, sizeof body, &body);
                client->SendMsg(msg);
            }
            break;
        case ID_REMOVE:
            m_siChangeTime = Now();
            GetAcceptButton()->Enable(false);
            QueueRemove();
            break;
        case ID_ACCEPT:
            if (m_bAccepted) QueueCancelAccept();
            else if (std::abs(Now() - m_siChangeTime) >= kAcceptClickMs) QueueAccept();
            break;
        case ID_PAGE1: ShowPage(0); break;
        case ID_PAGE2: ShowPage(1); break;
        case ID_PAGE3: ShowPage(2); break;
        default: break;  // the house tab is hidden and does nothing
    }
}

bool CNPrivateTradeDlg::PopPendingRequest(sPrivateTradeAction* action) { return privatetrade::PopRequest(m_clQueue, action); }

void CNPrivateTradeDlg::Push(sPrivateTradeAction& action, SI16 size) {
    privatetrade::PushRequest(m_clQueue, action, size, m_siPartner, m_siTradeIndex, m_siTradeKey);
}

void CNPrivateTradeDlg::QueueCancel() {
    sPrivateTradeAction a{};
    a.siCode = 5000;
    Push(a, 12);
}

void CNPrivateTradeDlg::QueueAddItem(SI16 slot, const cltItem& item, SI32 count) {
    if (slot < kFirstTradeSlot || slot > kLastTradeSlot) return;
    sPrivateTradeAction a{};
    a.siCode = 5001;
    a.siPosition = slot;
    std::memcpy(a.uiItem, &item, sizeof a.uiItem);
    a.siCount = count;
    Push(a, static_cast<SI16>(sizeof a));
}

SI32 CNPrivateTradeDlg::GetOfferRows(SI32 side, sOfferRow* rows, SI32 size) const {
    const cltPrivateTradeSide& s = Side(side);
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    SI32 n = 0;
    auto add = [&](SI16 kind, SI16 index) {
        if (n < size && rows) rows[n] = {kind, index};
        ++n;
    };
    if (s.siMoney > 0) add(ENTRY_MONEY, 0);
    for (SI16 i = 0; i < MAX_PRIVATETRADE_ITEM; ++i) {
        char name[128];
        if (s.clItem[i].siUnique > 0 && s.clItem[i].GetFullName(items, name, sizeof name)) add(ENTRY_ITEM, i);
    }
    if (s.siStockVillage > 0 && s.siStockAmount != 0 && VillageName(s.siStockVillage)) add(ENTRY_STOCK, 0);
    if (s.siHouseVillage > 0 && VillageName(s.siHouseVillage)) add(ENTRY_HOUSE, 0);
    if (s.siHorseIndex != -1) add(ENTRY_HORSE, 0);
    return n;
}

void CNPrivateTradeDlg::QueueRemove() {
    if (!m_pList[SIDE_OWN]) return;
    SI16 row = -1, column = -1;
    m_pList[SIDE_OWN]->GetSelectedIndex(&row, &column);
    m_siSelectedOwnRow = row;
    if (row < 0) return;
    sOfferRow rows[kMaxOfferRows];
    const SI32 count = GetOfferRows(SIDE_OWN, rows, kMaxOfferRows);
    if (row >= count || row >= kMaxOfferRows) return;
    if (rows[row].siKind == ENTRY_MONEY) {
        Notice(2350, 2351);
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5002;
    a.siPosition = rows[row].siKind;
    a.siValueE = rows[row].siKind == ENTRY_ITEM ? rows[row].siIndex : 0;
    Push(a, 16);
    m_pList[SIDE_OWN]->Clear();
    m_pList[SIDE_OWN]->Refresh();
    m_pExplain[SIDE_OWN]->SetText(" ");
}

void CNPrivateTradeDlg::QueueMoney(const char* text) {
    char digits[kTokenTextSize] = {};
    platform::CopyText(digits, sizeof digits, text ? text : "");
    ReplaceAllTokens(digits, ",", "");
    const SI64 money = privatetrade::ReadNumber(digits);
    if (money <= 0) return;
    const SI64 limit = pclClient ? pclClient->GetGlobalValue("GV_PrivateTradeMoneyLimit") : 0;
    if (money > limit) {
        char body[512];
        if (FormatDataText(body, sizeof body, GetTxtFromMgr(2357), {limit})) Notice(2358, body);
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5004;
    std::memcpy(&a.siValueF, &money, sizeof money);  // the SI64 at 16
    Push(a, 24);
    Notice(2359, 2360);
}

void CNPrivateTradeDlg::QueueStock(SI32 village, SI32 amount) {
    sPrivateTradeAction a{};
    a.siCode = 5005;
    std::memcpy(reinterpret_cast<UI8*>(&a) + 12, &village, sizeof village);
    a.siValueF = amount;
    Push(a, 20);
}

void CNPrivateTradeDlg::QueueHouse(SI32 village, SI32 house) {
    sPrivateTradeAction a{};
    a.siCode = 5006;
    std::memcpy(reinterpret_cast<UI8*>(&a) + 12, &village, sizeof village);
    a.siValueF = house;
    Push(a, 20);
}

void CNPrivateTradeDlg::QueueHorse(SI16 horseIndex) {
    sPrivateTradeAction a{};
    a.siCode = 5007;
    a.siPosition = horseIndex;
    Push(a, 16);
}

bool CNPrivateTradeDlg::HorseBagsHoldItems() const {
    const cltPersonInfo* person = Person();
    if (!person) return false;
    for (SI32 slot = kFirstHorseBagSlot; slot <= kLastHorseBagSlot; ++slot)
        if (person->clCharItem.clItem[slot].siUnique > 0) return true;
    return false;
}

void CNPrivateTradeDlg::QueueAccept() {
    if (Side(SIDE_OWN).siHorseIndex != -1 && HorseBagsHoldItems()) {
        Notice(2132, 2133);
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5050;
    a.siPosition = static_cast<SI16>(m_siAcceptCounter);  // its low 16 bits
    Push(a, 16);
}

void CNPrivateTradeDlg::QueueCancelAccept() {
    sPrivateTradeAction a{};
    a.siCode = 5055;
    Push(a, 12);
}

void CNPrivateTradeDlg::FillList(SI32 side) {
    CListBox* list = m_pList[side].get();
    if (!list) return;
    list->Clear();
    const cltPrivateTradeSide& s = Side(side);
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    sOfferRow rows[kMaxOfferRows];
    const SI32 count = GetOfferRows(side, rows, kMaxOfferRows);
    for (SI32 r = 0; r < count && r < kMaxOfferRows; ++r) {
        char text[256] = {};
        sListBoxItem row;
        const SI16 kind = rows[r].siKind;
        switch (kind) {
            case ENTRY_MONEY:
                privatetrade::MoneyText(s.siMoney, text, sizeof text, true);
                row.clrText[0] = cltClient::GetColorByMoney(s.siMoney);
                break;
            case ENTRY_ITEM: {
                const cltItem& item = s.clItem[rows[r].siIndex];
                char name[128] = {};
                item.GetFullName(items, name, sizeof name);
                FormatDataText(text, sizeof text, GetTxtFromMgr(2339), {static_cast<const char*>(name),
                                                                         static_cast<SI32>(item.siItemNum)});
                break;
            }
            case ENTRY_STOCK:
                FormatDataText(text, sizeof text, GetTxtFromMgr(2341), {VillageName(s.siStockVillage), s.siStockAmount});
                break;
            case ENTRY_HOUSE:
                FormatDataText(text, sizeof text, GetTxtFromMgr(2342),
                               {VillageName(s.siHouseVillage), static_cast<SI32>(s.siHouseUnit + 1)});
                break;
            default: {
                cltHorse horse;
                std::memcpy(static_cast<void*>(&horse), s.uiHorse, sizeof horse);
                char name[MAX_HORSE_NAME + 1];
                HorseName(horse, name);
                platform::CopyText(text, sizeof text, name);
                break;
            }
        }
        if (kind == ENTRY_ITEM && !text[0]) continue;
        row.SetText(0, text);
        row.siImageKind[0] = kListIconSet;
        row.siImageFrame[0] = IconFrame(kind);
        list->AddItem(&row);
    }
    list->Refresh();
    if (side == SIDE_OWN) m_pExplain[SIDE_OWN]->SetText(" ");
}

void CNPrivateTradeDlg::ShowRow(SI32 side) {
    CListBox* list = m_pList[side].get();
    CEditBox* box = m_pExplain[side].get();
    if (!list || !box) return;
    const cltPrivateTradeSide& s = Side(side);
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    char text[512] = {};
    if (side == SIDE_OWN && s.siMoney > 0) {
        char money[64];
        privatetrade::MoneyText(s.siMoney, money, sizeof money, false);
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(2343), {static_cast<const char*>(money)}))
            box->SetText(text, cltClient::GetColorByMoney(s.siMoney));
    }
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    sOfferRow rows[kMaxOfferRows];
    const SI32 count = GetOfferRows(side, rows, kMaxOfferRows);
    if (row < 0 || row >= count || row >= kMaxOfferRows) return;
    text[0] = '\0';
    switch (rows[row].siKind) {
        case ENTRY_MONEY: {
            char money[64];
            privatetrade::MoneyText(s.siMoney, money, sizeof money, false);
            if (FormatDataText(text, sizeof text, GetTxtFromMgr(2343), {static_cast<const char*>(money)}))
                box->SetText(text, cltClient::GetColorByMoney(s.siMoney));
            return;
        }
        case ENTRY_ITEM: {
            const cltItem& item = s.clItem[rows[row].siIndex];
            cltItemManager* manager = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
            if (!manager || manager->GetExplain(&item, text, 1, false, false, 0, true) <= 0 || !text[0]) {
                char name[128] = {};
                item.GetFullName(items, name, sizeof name);
                FormatDataText(text, sizeof text, GetTxtFromMgr(2344),
                               {static_cast<const char*>(name), static_cast<SI32>(item.siItemNum)});
            }
            break;
        }
        case ENTRY_STOCK:
            FormatDataText(text, sizeof text, GetTxtFromMgr(2345), {VillageName(s.siStockVillage), s.siStockAmount});
            break;
        case ENTRY_HOUSE: {
            cltRentContract contract;
            std::memcpy(static_cast<void*>(&contract), s.uiHouseContract, sizeof contract);
            contract.GetText(text, sizeof text);
            break;
        }
        default: {
            cltHorse horse;
            std::memcpy(static_cast<void*>(&horse), s.uiHorse, sizeof horse);
            if (const cltHorseManager* horses = pclClient ? MainManager<cltHorseManager>(pclClient) : nullptr)
                horses->GetHorseText(&horse, text, sizeof text);
            break;
        }
    }
    box->SetText(text);
}

SI32 CNPrivateTradeDlg::BeginChange(SI32 owner) {
    m_siChangeTime = Now();
    if (CButton* accept = GetAcceptButton()) accept->Enable(false);
    if (owner != m_siPartner) return SIDE_OWN;
    m_bPartnerChanged = true;
    m_siPartnerChangeTime = m_siChangeTime;
    return SIDE_PARTNER;
}

void CNPrivateTradeDlg::OnItemSet(const UI8* body, size_t length) {
    sPrivateTradeItemSetMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeItemSetMsg::kMinSize, m)) return;
    if (m.siIndex < 0 || m.siIndex >= MAX_PRIVATETRADE_ITEM) return;
    const SI32 side = BeginChange(m.siOwner);
    Side(side).clItem[m.siIndex] = m.clItem;
    FillList(side);
    privatetrade::ShowExplain(m.clItem, m_pExplain[side].get());
}

void CNPrivateTradeDlg::OnEntryRemoved(const UI8* body, size_t length) {
    sPrivateTradeEntryMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sizeof m, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    cltPrivateTradeSide& s = Side(side);
    switch (m.siKind) {
        case ENTRY_MONEY: s.siMoney = 0; break;
        case ENTRY_ITEM:
            if (m.siIndex >= 0 && m.siIndex < MAX_PRIVATETRADE_ITEM && s.clItem[m.siIndex].siUnique != 0)
                s.clItem[m.siIndex].Init();
            break;
        case ENTRY_STOCK: s.siStockVillage = s.siStockAmount = 0; break;
        case ENTRY_HOUSE: s.siHouseVillage = s.siHouseUnit = 0; break;
        case ENTRY_HORSE:
            s.siHorseIndex = -1;
            std::memset(s.uiHorse, 0, sizeof s.uiHorse);
            break;
        default: break;
    }
    FillList(side);
}

void CNPrivateTradeDlg::OnItemCleared(const UI8* body, size_t length) {
    sPrivateTradeEntryMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeEntryMsg::kMinSize, m)) return;
    const SI16 index = m.siKind;  // the entry index follows the owner here
    const SI32 side = BeginChange(m.siOwner);
    cltPrivateTradeSide& s = Side(side);
    if (index >= 0 && index < MAX_PRIVATETRADE_ITEM && s.clItem[index].siUnique != 0) s.clItem[index].Init();
    FillList(side);
}

void CNPrivateTradeDlg::OnMoneySet(const UI8* body, size_t length) {
    sPrivateTradeMoneyMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeMoneyMsg::kMinSize, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    Side(side).siMoney = m.siMoney;
    FillList(side);
}

void CNPrivateTradeDlg::OnStockSet(const UI8* body, size_t length) {
    sPrivateTradeStockMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeStockMsg::kMinSize, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    if (!VillageName(m.siVillage)) return;
    Side(side).siStockVillage = m.siVillage;
    Side(side).siStockAmount = m.siAmount;
    FillList(side);
}

void CNPrivateTradeDlg::OnHouseSet(const UI8* body, size_t length) {
    sPrivateTradeHouseMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeHouseMsg::kMinSize, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    cltPrivateTradeSide& s = Side(side);
    s.siHouseVillage = m.siVillage;
    s.siHouseUnit = m.siHouseIndex;
    std::memcpy(s.uiHouseContract, &m.clContract, sizeof s.uiHouseContract);
    FillList(side);
}

void CNPrivateTradeDlg::OnHorseSet(const UI8* body, size_t length) {
    sPrivateTradeHorseMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeHorseMsg::kMinSize, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    cltPrivateTradeSide& s = Side(side);
    std::memcpy(s.uiHorse, m.uiHorse, sizeof s.uiHorse);
    s.siHorseIndex = m.siHorseIndex;
    FillList(side);
    cltHorse horse;
    std::memcpy(static_cast<void*>(&horse), m.uiHorse, sizeof horse);
    char text[512] = {};
    const cltHorseManager* horses = MainManager<cltHorseManager>(pclClient);
    if (horses && horses->GetHorseText(&horse, text, sizeof text)) m_pExplain[side]->SetText(text);
}

void CNPrivateTradeDlg::OnAccepted() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_bAccepted = true;
    m_siChangeTime = 0;
    GetAcceptButton()->Enable(false);
    SetAcceptText(3902);
}

void CNPrivateTradeDlg::OnAcceptCancelled() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_bAccepted = false;
    m_siChangeTime = Now();
    GetAcceptButton()->Enable(false);
    SetAcceptText(3897);
    m_pStatus->SetText(GetTxtFromMgr(3897), kFormatWordBreak);
}

void CNPrivateTradeDlg::OnPartnerAccepted() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_siChangeTime = Now();
    GetAcceptButton()->Enable(false);
    m_pStatus->SetText(GetTxtFromMgr(2347), kFormatWordBreak);
}

void CNPrivateTradeDlg::OnPartnerAcceptCancelled() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_bAccepted = false;
    m_siChangeTime = Now();
    GetAcceptButton()->Enable(true);
    SetAcceptText(3412);
}

void CNPrivateTradeDlg::OnTradeDone(const UI8* body, size_t length) {
    sPrivateTradeEndMsg m;
    cltPersonInfo* person = Person();
    if (ReadPrivateTradeBody(body, length, sPrivateTradeEndMsg::kMinSize, m) && m.siResult == 1 && person) {
        cltStockAccount& stock = person->clStockAccount;
        if (m.siStockInVillage > 0 && m.siStockInAmount > 0) {
            SI32 i = FindHolding(stock, m.siStockInVillage);
            for (SI32 k = 0; i < 0 && k < cltStockAccount::kHoldings; ++k) {
                SI32 v = 0, amount = 0;
                stock.GetHolding(k, v, amount);
                if (v == 0) i = k;
            }
            if (i >= 0) SetHolding(stock, i, m.siStockInVillage, m.siStockInAmount);
        }
        if (m.siStockOutVillage > 0) {
            const SI32 i = FindHolding(stock, m.siStockOutVillage);
            if (i >= 0) {
                if (m.siStockOutAmount < 1) SetHolding(stock, i, 0, 0);
                else SetHolding(stock, i, m.siStockOutVillage, m.siStockOutAmount);
            }
        }
        if (m.siHouseOutVillage > 0) person->clRentHouse.Remove(kHouseKind, m.siHouseOutVillage, m.siHouseOutIndex);
        if (m.siHouseInVillage > 0)
            person->clRentHouse.Set(kHouseKind, m.siHouseInVillage, m.siHouseInIndex, &m.clHouseInContract);
        if (m.siHorseSlot >= 0) {
            cltCharManager* chars = MainManager<cltCharManager>(pclClient);
            if (auto* me = chars ? dynamic_cast<cltCharClient*>(chars->GetChar(PLAYER_CHAR_ID)) : nullptr) me->DeleteChild();
            // a slot outside the five horses changes none of them
            if (m.siHorseSlot < MAX_HORSE_PER_PERSON) {
                cltPersonHorseInfo& horses = person->clHorseInfo;
                horses.siCurrentHorseIndex = m.siHorseSlot;
                std::memcpy(static_cast<void*>(&horses.clHorse[m.siHorseSlot]), m.uiHorse, sizeof(cltHorse));
            }
        }
    }
    DeleteDialog();
}

void CNPrivateTradeDlg::OnTradeCancelled() { DeleteDialog(); }

void OnPrivateTradeStart(cltClient& client, const sPrivateTradeStartMsg& start) {
    if (start.siMode == PRIVATETRADE_MODE_ENCHANT) {
        if (!client.GetDialog(DLG_NEWENCHANTOTHER)) client.CreateInterface(DLG_NEWENCHANTOTHER, false);
        if (auto* window = client.GetDialogFace<cltEnchantOtherFace>(DLG_NEWENCHANTOTHER))
            window->Open(start.siPartner, start.siTradeIndex, start.siTradeKey, start.siLevel, start.szName,
                         start.szAccountId);
        return;
    }
    if (start.siMode != PRIVATETRADE_MODE_TRADE) return;
    client.CreateInterface(CNPrivateTradeDlg::kIndex, false);
    if (auto* window = dynamic_cast<CNPrivateTradeDlg*>(client.GetDialog(CNPrivateTradeDlg::kIndex)))
        window->StartTrade(start.siPartner, start.siLevel, start.szName, start.szAccountId, start.siTradeIndex,
                           start.siTradeKey);
}
