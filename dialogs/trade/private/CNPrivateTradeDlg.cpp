/*
 * Runs the trade window on the client, from the server's start message to the end of the deal.
 * Choices made by the player become action records pushed on the base's queue; they do not change
 * the trade copy. The copy changes when an answer arrives: the handler checks the body, calls
 * BeginChange to learn the side and stamp the change, writes that side and refills its list. The
 * list and explanation hooks then read the same copy. Only a successful end message writes the
 * person's own stocks, houses and horses, and both ways of ending delete the window.
 */
#include "dialogs/trade/private/CNPrivateTradeDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/TradeDialogRoutines.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/protocol/Msg6000Community.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/making/CNNewMakeItemDlg.h"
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

constexpr SI32 kSwitchCommunityPage = 90;
constexpr SI16 kListWidth = 155;
// Both ends are included: QueueAddItem takes slots 15 and 79 and drops 14 and 80.
constexpr SI16 kFirstTradeSlot = 15;
constexpr SI16 kLastTradeSlot = 79;
constexpr SI32 kHouseKind = 1;

// The base reads its ids, texts and waits from here. With bFrameClock false both accept waits are
// milliseconds, and the busy sprite runs through frames 3 to 5.
constexpr CNPrivateTradeBaseDlg::sWindow kWindow = {
    .siIndex = CNPrivateTradeDlg::kIndex,
    .pszLayout = "NInterface/Data/NPrivateTrade/DLG_NPrivateTrade.ddf",
    .pszEntry = "dialog_PrivateTrade",
    .siPartnerList = CNPrivateTradeDlg::ID_PARTNER_LIST,
    .siOwnList = CNPrivateTradeDlg::ID_OWN_LIST,
    .siWhisper = CNPrivateTradeDlg::ID_WHISPER,
    .siRemove = CNPrivateTradeDlg::ID_REMOVE,
    .siAccept = CNPrivateTradeDlg::ID_ACCEPT,
    .siTitleText = 2328,
    .siWithdrawnText = 3897,
    .bFrameClock = false,
    .siAcceptAgain = CNPrivateTradeDlg::kAcceptAgainMs,
    .siAcceptClick = CNPrivateTradeDlg::kAcceptClickMs,
    .siFirstBusyFrame = 3,
    .siLastBusyFrame = 5,
    .bMoneyColour = true,
    .bKeepPartnerExplain = true,
};

// The horse's name, at byte 2 of its record, terminated.
void HorseName(const cltHorse& horse, char (&out)[MAX_HORSE_NAME + 1]) {
    // The record's name may fill all MAX_HORSE_NAME bytes with no terminator, which is why the
    // output is one byte longer.
    std::memcpy(out, horse.szName, MAX_HORSE_NAME);
    out[MAX_HORSE_NAME] = '\0';
}

// Holding i of the person's stock account, written in place.
void SetHolding(cltStockAccount& account, SI32 i, SI32 village, SI32 amount) {
    // A holding starts with 4 bytes of village followed by 4 bytes of amount. The index is not
    // checked here, so it must come from FindHolding or from a loop bounded by kHoldings.
    std::memcpy(account.uiHoldings + i * cltStockAccount::kHoldingSize, &village, sizeof village);
    std::memcpy(account.uiHoldings + i * cltStockAccount::kHoldingSize + 4, &amount, sizeof amount);
}

SI32 FindHolding(const cltStockAccount& account, SI32 village) {
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 v = 0, amount = 0;
        account.GetHolding(i, v, amount);
        // Free holdings have village 0, so the test for above 0 keeps a search for village 0 from
        // matching a free one.
        if (v > 0 && v == village) return i;
    }
    return -1;
}

}  // namespace

CNPrivateTradeDlg::CNPrivateTradeDlg() : CNPrivateTradeBaseDlg(kWindow) {}

CNPrivateTradeDlg::~CNPrivateTradeDlg() {
    // the pages are children of the window: they go first
    m_pPage4.reset();
    m_pPage3.reset();
    m_pPage2.reset();
    m_pPage1.reset();
    // the controls leave the dialog's list before the dialog goes
    for (auto& b : m_pButton) b.reset();
    for (auto& l : m_pLabel) l.reset();
    for (auto& o : m_pOutline) o.reset();
}

void CNPrivateTradeDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNPrivateTradeDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

// Null stands for a village that cannot be shown: number 0 or below, no client, or a missing or
// empty name. HasEntry and OnStockSet use it as their validity test.
const char* CNPrivateTradeDlg::VillageName(SI32 village) const {
    cltCommonLogic* client = ClientLogic();
    const char* name = client && village > 0 ? TradeHost().GetVillageName(village) : nullptr;
    return name && *name ? name : nullptr;
}

void CNPrivateTradeDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    BuildFrame(factory, &Callback);
    for (SI32 i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "outline_PrivateTrade%d", static_cast<int>(i + 1));
        Make(factory, m_pOutline[i], static_cast<SI16>(ID_OUTLINE1 + i), name);
    }
    Make(factory, m_pBusy, ID_BUSY, "statictext_PrivateTrade1");
    Make(factory, m_pNotice, ID_NOTICE, "editbox_PrivateTrade2");
    Make(factory, m_pLabel[0], ID_LABEL_PARTNER, "statictext_PrivateTrade3");
    Make(factory, m_pList[SIDE_PARTNER], ID_PARTNER_LIST, "listbox_PrivateTrade4");
    Make(factory, m_pExplain[SIDE_PARTNER], ID_PARTNER_EXPLAIN, "editbox_PrivateTrade5");
    Make(factory, m_pList[SIDE_OWN], ID_OWN_LIST, "listbox_PrivateTrade6");
    Make(factory, m_pExplain[SIDE_OWN], ID_OWN_EXPLAIN, "editbox_PrivateTrade7");
    Make(factory, m_pLabel[1], ID_LABEL_OWN, "statictext_PrivateTrade8");
    Make(factory, m_pStatus, ID_STATUS, "statictext_PrivateTrade9");
    // Button i gets the id kFirstButton + i and the layout name numbered i + 1. The rest of the
    // class relies on this when it finds a button at its id minus kFirstButton, so ids and layout
    // names must keep the same order.
    for (SI32 i = 0; i < kButtonCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "button_PrivateTrade%d", static_cast<int>(i + 1));
        Make(factory, m_pButton[i], static_cast<SI16>(kFirstButton + i), name);
    }

    m_pLabel[0]->SetText(" ", kFormatWordBreak);
    m_pLabel[1]->SetText(" ", kFormatWordBreak);
    // Only the tab is hidden. The page behind it is still built below, because RefreshHoldings
    // calls it without a null check.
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

    // Must follow the making of the lists and explanation boxes, which it fills with captions and
    // blanks.
    FinishBuild(kListWidth, 3403, 3404);
    SetAcceptText(3412);
    if (!pclClient || !pclClient->IsCountrySwitch(kSwitchCommunityPage)) m_pButton[ID_COMMUNITY - kFirstButton]->Show(false);
}

// The order matters: TakePartner refuses a bad start before anything has changed, TakeDeal needs
// the account id, and MarkOpen comes last, so a start that fails on the way never marks the window
// as open.
void CNPrivateTradeDlg::StartTrade(SI32 partner, SI16 level, const char* name, const char* accountId, SI16 tradeIndex,
                                   SI16 tradeKey) {
    if (!TakePartner(partner, level, name, tradeIndex)) return;
    m_siAnimationFrame = kWindow.siFirstBusyFrame;
    m_pLabel[0]->SetText(GetTxtFromMgr(2330), kFormatWordBreak);
    m_pLabel[1]->SetText(GetTxtFromMgr(2331), kFormatWordBreak);
    if (!TakeDeal(accountId, tradeIndex, tradeKey)) return;

    // The window may show values from before this deal, so the money input goes back to 0 and is
    // usable again.
    if (CEditBox* money = m_pPage1->GetMoneyBox()) {
        money->SetText("0");
        money->Enable(true);
    }
    if (CButton* button = m_pPage1->GetMoneyButton()) button->Enable(true);
    m_pButton[ID_PAGE1 - kFirstButton]->Enable(true);
    m_pExplain[SIDE_PARTNER]->Enable(true);
    m_pExplain[SIDE_OWN]->SetText("0");
    m_pExplain[SIDE_PARTNER]->SetText("0");

    // The text is copied first because the tokens are replaced in place, and the manager's own
    // text must stay as it is. The money limit is written by MoneyText, the stock limit as a plain
    // number.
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
    // The stock choice is cleared before the list is filled, so no village or amount from earlier
    // carries over into this deal.
    m_siStockVillage = 0;
    m_siStockAmount = 0;
    m_pPage2->FillStocks();
    if (CEditBox* amount = m_pPage2->GetAmountBox()) amount->SetText("0");
    MarkOpen();
}

// Each page reports for itself whether its holdings changed, and only those that did are refilled.
// The pages are used unchecked, so this must not run before Create.
void CNPrivateTradeDlg::RefreshHoldings() {
    if (m_pPage1->IsItemsChanged()) m_pPage1->FillItems();
    if (m_pPage2->IsStocksChanged()) m_pPage2->FillStocks();
    if (m_pPage4->IsHousesChanged()) m_pPage4->FillHouses();
}

// The distance counts in both directions and the span itself is still inside. With a change at
// 10000 and a span of 3000, 13000 gives true and 13001 gives false. Until the partner has changed
// something the answer is false.
bool CNPrivateTradeDlg::PartnerChangedWithin(SI32 now, SI32 span) const {
    return m_bPartnerChanged && std::abs(now - m_siPartnerChangeTime) <= span;
}

// The page is an unchecked index from 0 to 2. A page already on show is left alone; otherwise the
// others are hidden before the new one appears, so two never overlap.
void CNPrivateTradeDlg::ShowPage(SI32 page) {
    CDialogBase* pages[] = {m_pPage1.get(), m_pPage2.get(), m_pPage3.get()};
    CDialogBase* shown = pages[page];
    if (!shown || shown->IsShown()) return;
    for (CDialogBase* other : pages)
        if (other && other != shown && other->IsShown()) other->Show(false);
    shown->Show(true);
}

void CNPrivateTradeDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // The base gets each event first, since it answers close, list selection, whisper, remove and
    // accept. Only button clicks it did not take reach the switch.
    if (!m_bCreated || OnDealEvent(event, controlId) || event != EVENT_BUTTON_CLICKED) return;
    cltCommonLogic* client = ClientLogic();
    switch (controlId) {
        case ID_HELP: ShowNoticeText(2322); break;
        case ID_HELP_ACCEPT: ShowNoticeText(2326); break;
        case ID_HELP_REMOVE: ShowNoticeText(2324); break;
        case ID_COMMUNITY:
            if (m_siPartner > 0 && client) {
                sCommunityPageRequest body{};
                body.siCharUnique = m_siPartner;
                DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(body);
            }
            break;
        case ID_PAGE1: ShowPage(0); break;
        case ID_PAGE2: ShowPage(1); break;
        case ID_PAGE3: ShowPage(2); break;
        default: break;  // the house tab is hidden and does nothing
    }
}

void CNPrivateTradeDlg::QueueAddItem(SI16 slot, const cltItem& item, SI32 count) {
    // A slot outside the range is dropped silently: nothing is queued and no notice is shown.
    if (slot < kFirstTradeSlot || slot > kLastTradeSlot) return;
    sPrivateTradeAction a{};
    a.siCode = 5001;
    a.siPosition = slot;
    // The item is copied as raw bytes, and the whole record is pushed. The other requests here
    // push only the leading part they fill.
    std::memcpy(a.uiItem, &item, sizeof a.uiItem);
    a.siCount = count;
    Push(a, static_cast<SI16>(sizeof a));
}

// Decides whether a side offers anything beyond money and items. A stock or house needs a village
// with a name, because the row text prints that name. A horse is tested against -1, since 0 is a
// valid horse index.
bool CNPrivateTradeDlg::HasEntry(const cltPrivateTradeSide& s, SI16 kind) const {
    switch (kind) {
        case ENTRY_STOCK: return s.siStockVillage > 0 && s.siStockAmount != 0 && VillageName(s.siStockVillage);
        case ENTRY_HOUSE: return s.siHouseVillage > 0 && VillageName(s.siHouseVillage);
        case ENTRY_HORSE: return s.siHorseIndex != -1;
        default: return false;
    }
}

// Blanks the own list and explanation as soon as the removal is queued. The offer in the trade
// copy is not touched here.
void CNPrivateTradeDlg::OnRemoveQueued() {
    m_pList[SIDE_OWN]->Clear();
    m_pList[SIDE_OWN]->Refresh();
    m_pExplain[SIDE_OWN]->SetText(" ");
}

// The typed amount may hold thousands separators, which must go before the number is read:
// "1,250,000" becomes "1250000". The limit is checked in QueueMoneyAmount. Null text counts as
// empty.
void CNPrivateTradeDlg::QueueMoney(const char* text) {
    char digits[kTokenTextSize] = {};
    platform::CopyText(digits, sizeof digits, text ? text : "");
    ReplaceAllTokens(digits, ",", "");
    QueueMoneyAmount(privatetrade::ReadNumber(digits));
}

void CNPrivateTradeDlg::QueueStock(SI32 village, SI32 amount) {
    sPrivateTradeAction a{};
    a.siCode = 5005;
    // The village is written over bytes 12 to 15 of the record, whatever field lies there, and 20
    // bytes are pushed. QueueHouse uses the same layout with the house in place of the amount, so
    // a change to the record's fields affects both.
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
    // The horse's index travels in the position field, so 16 bytes are enough for this record.
    a.siCode = 5007;
    a.siPosition = horseIndex;
    Push(a, 16);
}

void CNPrivateTradeDlg::EntryRowText(const cltPrivateTradeSide& s, SI16 kind, char* text, size_t size) const {
    switch (kind) {
        case ENTRY_STOCK:
            FormatDataText(text, size, GetTxtFromMgr(2341), {VillageName(s.siStockVillage), s.siStockAmount});
            break;
        case ENTRY_HOUSE:
            FormatDataText(text, size, GetTxtFromMgr(2342),
                           {VillageName(s.siHouseVillage), static_cast<SI32>(s.siHouseUnit + 1)});
            break;
        default: {
            cltHorse horse;
            // The trade copy keeps the horse as plain bytes, so they are copied into a real record
            // before its fields are read.
            std::memcpy(static_cast<void*>(&horse), s.uiHorse, sizeof horse);
            char name[MAX_HORSE_NAME + 1];
            HorseName(horse, name);
            platform::CopyText(text, size, name);
            break;
        }
    }
}

void CNPrivateTradeDlg::ShowRow(SI32 side) {
    CEditBox* box = m_pExplain[side].get();
    const SI64 money = Side(side).siMoney;
    // For the own side the offered money is written first, in the colour of its amount. The base
    // then handles the selected row for the same box, so its text, if it sets one, is the one that
    // stays.
    if (side == SIDE_OWN && m_pList[side] && box && money > 0) {
        char amount[64];
        char text[512] = {};
        privatetrade::MoneyText(money, amount, sizeof amount, false);
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(2343), {static_cast<const char*>(amount)}))
            box->SetText(text, ClientColorByMoney(money));
    }
    CNPrivateTradeBaseDlg::ShowRow(side);
}

void CNPrivateTradeDlg::EntryExplain(const cltPrivateTradeSide& s, SI16 kind, char* text, size_t size) const {
    switch (kind) {
        case ENTRY_STOCK:
            FormatDataText(text, size, GetTxtFromMgr(2345), {VillageName(s.siStockVillage), s.siStockAmount});
            break;
        case ENTRY_HOUSE: {
            cltRentContract contract;
            // The contract is stored as bytes too, and the text comes from the contract itself.
            std::memcpy(static_cast<void*>(&contract), s.uiHouseContract, sizeof contract);
            contract.GetText(text, size);
            break;
        }
        default: {
            cltHorse horse;
            std::memcpy(static_cast<void*>(&horse), s.uiHorse, sizeof horse);
            if (const cltHorseManager* horses = MainManager<cltHorseManager>())
                horses->GetHorseText(&horse, text, size);
            break;
        }
    }
}

// Each kind is reset to the value HasEntry reads as absent: village 0 for stock and house, index
// -1 for the horse. The house's contract bytes may stay, because nothing reads them as an offer
// while the village is 0. Other kinds go to the base.
void CNPrivateTradeDlg::RemoveEntry(cltPrivateTradeSide& s, SI16 kind, SI16 index) {
    switch (kind) {
        case ENTRY_STOCK: s.siStockVillage = s.siStockAmount = 0; break;
        case ENTRY_HOUSE: s.siHouseVillage = s.siHouseUnit = 0; break;
        case ENTRY_HORSE:
            s.siHorseIndex = -1;
            std::memset(s.uiHorse, 0, sizeof s.uiHorse);
            break;
        default: CNPrivateTradeBaseDlg::RemoveEntry(s, kind, index); break;
    }
}

void CNPrivateTradeDlg::ClearItem(cltPrivateTradeSide& s, SI16 index) {
    // An index outside the offer is ignored, and a place whose item has unique 0 is already empty.
    if (index >= 0 && index < MAX_PRIVATETRADE_ITEM && s.clItem[index].siUnique != 0) s.clItem[index].Init();
}

void CNPrivateTradeDlg::OnStockSet(const UI8* body, size_t length) {
    sPrivateTradeStockMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeStockMsg::kMinSize, m)) return;
    if (!VillageName(m.siVillage)) return;  // before the change is stamped: such an answer changes nothing
    const SI32 side = BeginChange(m.siOwner);
    Side(side).siStockVillage = m.siVillage;
    Side(side).siStockAmount = m.siAmount;
    FillList(side);
}

void CNPrivateTradeDlg::OnHouseSet(const UI8* body, size_t length) {
    sPrivateTradeHouseMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeHouseMsg::kMinSize, m)) return;
    // Unlike the stock answer, a village without a name is stored and counts as a change, though
    // HasEntry then reports no house.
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
    // The horse's description goes straight into that side's box without a row being selected. It
    // is set after FillList, so it is the last text written there.
    cltHorse horse;
    std::memcpy(static_cast<void*>(&horse), m.uiHorse, sizeof horse);
    char text[512] = {};
    const cltHorseManager* horses = MainManager<cltHorseManager>(pclClient);
    if (horses && horses->GetHorseText(&horse, text, sizeof text)) m_pExplain[side]->SetText(text);
}

// Applies the result to the person's own records, and only for a complete body with result 1. The
// stock amounts are new totals, not differences: with 30 held and siStockInAmount 50, the holding
// becomes 50, not 80.
void CNPrivateTradeDlg::OnTradeDone(const UI8* body, size_t length) {
    sPrivateTradeEndMsg m;
    cltPersonInfo* person = Person();
    if (ReadPrivateTradeBody(body, length, sPrivateTradeEndMsg::kMinSize, m) && m.siResult == 1 && person) {
        cltStockAccount& stock = person->clStockAccount;
        if (m.siStockInVillage > 0 && m.siStockInAmount > 0) {
            SI32 i = FindHolding(stock, m.siStockInVillage);
            // Looks for the first free holding only when the village is not held yet; setting i
            // ends the loop. With no free holding i stays -1 and the incoming stock is not
            // recorded.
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
                // Nothing left of the stock frees the holding by setting village and amount to 0,
                // which is what the search for a free one looks for.
                if (m.siStockOutAmount < 1) SetHolding(stock, i, 0, 0);
                else SetHolding(stock, i, m.siStockOutVillage, m.siStockOutAmount);
            }
        }
        // The house given away is removed before the one received is entered.
        if (m.siHouseOutVillage > 0) person->clRentHouse.Remove(kHouseKind, m.siHouseOutVillage, m.siHouseOutIndex);
        if (m.siHouseInVillage > 0)
            person->clRentHouse.Set(kHouseKind, m.siHouseInVillage, m.siHouseInIndex, &m.clHouseInContract);
        // A slot below 0 means no horse record to take. With slot 2 the current index becomes 2
        // and that horse is overwritten; with slot 7 and current index 1, horse 1 is overwritten.
        if (m.siHorseSlot >= 0) {
            cltCharManager* chars = MainManager<cltCharManager>(pclClient);
            if (auto* me = chars ? dynamic_cast<cltCharClient*>(chars->GetChar(PLAYER_CHAR_ID)) : nullptr) me->DeleteChild();
            // a slot past the five horses keeps the current one, which takes the record; a current
            // index outside the five takes none
            cltPersonHorseInfo& horses = person->clHorseInfo;
            if (m.siHorseSlot < MAX_HORSE_PER_PERSON) horses.siCurrentHorseIndex = m.siHorseSlot;
            const SI32 current = horses.siCurrentHorseIndex;
            if (current >= 0 && current < MAX_HORSE_PER_PERSON)
                std::memcpy(static_cast<void*>(&horses.clHorse[current]), m.uiHorse, sizeof(cltHorse));
        }
    }
    // Comes last because it ends this window, and runs for a failed or unreadable result too,
    // leaving the person's records as they were.
    DeleteDialog();
}

// A cancelled deal closes the window without touching the person's holdings.
void CNPrivateTradeDlg::OnTradeCancelled() { DeleteDialog(); }

// Opens the window that fits the mode of the deal; a mode other than enchant or trade is ignored.
// Open and StartTrade take the same values in a different order: Open has the level after index
// and key, StartTrade right after the partner.
void OnPrivateTradeStart(cltCommonLogic&, const sPrivateTradeStartMsg& start) {
    if (start.siMode == PRIVATETRADE_MODE_ENCHANT) {
        // An enchant window that already exists is used again and opened with the new partner.
        if (!DialogHost().GetDialog(DLG_NEWENCHANTOTHER)) DialogHost().CreateInterface(DLG_NEWENCHANTOTHER, false);
        if (auto* window = DialogHost().GetDialogFace<cltEnchantOtherFace>(DLG_NEWENCHANTOTHER))
            window->Open(start.siPartner, start.siTradeIndex, start.siTradeKey, start.siLevel, start.szName,
                         start.szAccountId);
        // The making window is told the partner only if it is there; it is not created for this.
        if (auto* making = DialogHost().GetDialogAs<CNNewMakeItemDlg>(CNNewMakeItemDlg::kIndex)) making->SetEnchantPartner(start.siPartner);
        return;
    }
    if (start.siMode != PRIVATETRADE_MODE_TRADE) return;
    DialogHost().CreateInterface(CNPrivateTradeDlg::kIndex, false);
    if (auto* window = dynamic_cast<CNPrivateTradeDlg*>(DialogHost().GetDialog(CNPrivateTradeDlg::kIndex)))
        window->StartTrade(start.siPartner, start.siLevel, start.szName, start.szAccountId, start.siTradeIndex,
                           start.siTradeKey);
}
