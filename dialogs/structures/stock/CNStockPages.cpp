/*
 * Runs the exchange's pages for trading shares, buying in a village's offering and ordering a
 * public subscription. On the trading and offering pages a click is checked against the player's
 * record, packed into an sStockQuestion and put to the player in a message box; RetMsgBox then
 * turns the returned bytes into the request. The pages pick up new data by polling the shared
 * stock manager in Action, where change flags are cleared by the page that reads them. Villages
 * are chosen by name in combo boxes and turned back into numbers by FindVillage, so the texts
 * listed there must be the village manager's own names.
 */
#include "dialogs/structures/stock/CNStockPages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NSession.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/StructuresHost.h"
#include "client/net/FrontProtocol.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1300StockRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltStockManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "platform/Clock.h"

namespace {

// Goes into the questions as their character id. It must not be 0, which AnsweringChar takes as no
// character, so that the answer would be dropped.
constexpr SI32 kOwnCharId = 1;
constexpr SI32 kNameChars = 255;

bool VillageExists(SI32 v) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    return villages && villages->GetVillage(v) != nullptr;
}

// Gives an empty text instead of null for an unknown village, so callers can format the result or
// test its first character without a null check.
const char* VillageName(SI32 v) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const char* name = villages && VillageExists(v) ? villages->GetName(v) : nullptr;
    return name ? name : "";
}

// Null and empty names give -1, so the result of SelectedText can be passed in directly even when
// nothing is selected.
SI32 FindVillage(const char* name) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    return villages && name && *name ? villages->FindVillageUnique(name) : -1;
}

// Returns nothing so that a handler can refuse and leave in one statement, as in "return
// Fail(this, 1478)". The text is set even when there is no client to play the sound.
void Fail(CNStrTabDlg* page, SI32 text, bool sound = true) {
    page->SetMainExplain(GetTxtFromMgr(text));
    if (cltCommonLogic* client = ClientLogic(); client && sound)
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_FAILURE"), 0, 0);
}

// Adds the entry without sorting or refreshing; the caller does that once after its last entry.
void AddComboText(CComboBox* combo, const char* text) {
    if (!combo) return;
    sComboBoxItem item{};
    char name[kNameChars + 1];
    CopyStringN(name, text, sizeof name);
    item.Set(0, name);
    combo->AddItem(&item);
}

// Null when the control is missing, is no combo box or has no selection.
const char* SelectedText(const CNStrTabDlg* page, SI32 map) {
    auto* combo = dynamic_cast<CComboBox*>(page->GetMapped(map));
    return combo && combo->m_siSelected >= 0 ? combo->GetItemText(combo->m_siSelected) : nullptr;
}

// The texts fill the columns from 0 in the order given, so {name, count} puts the name in column
// 0. Refreshing or sorting is left to the caller.
void AddRow(CListBox* list, std::initializer_list<const char*> texts) {
    if (!list) return;
    sListBoxItem row;
    SI32 c = 0;
    for (const char* t : texts) row.SetText(static_cast<SI16>(c++), t);
    list->AddItem(&row);
}

void SetUpList(CListBox* list, SI32 title) {
    if (!list) return;
    list->m_bFlag1 = true;
    list->m_bFlag2 = true;
    list->SetColumn(0, list->m_siWidth, GetTxtFromMgr(title));
    list->Refresh();
}

// The character a question names; null for id 0 or none.
cltCharCommon* AnsweringChar(const sStockQuestion& q) {
    auto* chars = pclClient && q.siCharId != 0 ? MainManager<cltCharManager>(pclClient) : nullptr;
    return chars ? chars->GetChar(q.siCharId) : nullptr;
}

// Accepts an answer when it was OK, is long enough and names a character that still exists. The
// question is filled before the character is looked up, so q may be used only when the result is
// true.
bool ReadQuestion(bool ok, const UI8* data, SI16 length, sStockQuestion& q) {
    // The cast keeps the comparison signed. Against the plain sizeof a negative length would turn
    // into a huge unsigned number and pass.
    if (!ok || !data || length < static_cast<SI16>(sizeof q)) return false;
    std::memcpy(&q, data, sizeof q);
    return AnsweringChar(q) != nullptr;
}

// A trade-order slot of the person record: the order list it belongs to, then the order.
struct sOrderSlot {
    // A value of 1 lists the order with text 1501, other values with text 1502.
    SI32 siMode = 0;
    cltTradeOrder clOrder{};
};
sOrderSlot ReadOrderSlot(const cltStockOrder& slot) {
    // The copies below rely on this layout: the mode at byte 0 and the order from byte 8 to the
    // end of the slot. A change in either record's size stops the build here instead of shifting
    // the fields.
    static_assert(sizeof(cltStockOrder) == 8 + sizeof(cltTradeOrder));
    sOrderSlot out;
    const UI8* bytes = reinterpret_cast<const UI8*>(&slot);
    std::memcpy(&out.siMode, bytes, sizeof out.siMode);
    std::memcpy(&out.clOrder, bytes + 8, sizeof out.clOrder);
    return out;
}

// A slot counts as taken when its amount is not 0. Buy and Sell compare the count with kMaxOrders
// before they ask.
SI32 TradeOrderCount(const cltPersonInfo& person) {
    SI32 n = 0;
    for (const cltStockOrder& slot : person.clStockOrder)
        if (ReadOrderSlot(slot).clOrder.siAmount != 0) ++n;
    return n;
}

// Looks at the share counts, not at the village numbers, so a holding entry with 0 shares does not
// count as stock.
bool HasAnyStock(const cltStockAccount& account) {
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 v = 0, shares = 0;
        account.GetHolding(i, v, shares);
        if (shares != 0) return true;
    }
    return false;
}

std::string Digits(SI64 v) { return std::to_string(v); }
std::string Separated(SI64 v) {
    char text[64];
    FormatNumberWithCommas(v, text, sizeof text);
    return text;
}

// Both texts stay empty without a game session. The buffers start zeroed, and the address is taken
// over only when the session reports success.
CNStockPublicSubscriptionDlg::sLinkAddress GameLinkAddress() {
    CNStockPublicSubscriptionDlg::sLinkAddress out;
    cltCommonLogic* client = ClientLogic();
    NSession* link = client ? StructuresHost().GetGameSession() : nullptr;
    if (!link) return out;
    char text[20] = {};
    GetMacAddressTextOfSocket(link->GetSocket(), text, sizeof text);
    out.clMac = text;
    char dotted[20] = {};
    if (link->GetLocalAddressText(dotted, sizeof dotted)) out.clAddress = dotted;
    return out;
}
// Must not be null, because the order click calls it without a test. It is shared by all
// subscription pages, not kept per page.
CNStockPublicSubscriptionDlg::LinkAddressSource g_pLinkAddress = &GameLinkAddress;

}  // namespace

cltStockManager* StockManager() { return MainManager<cltStockManager>(); }

// The fee page is the bank's chief page, given the exchange's own request number.
CNStockChiefDlg::CNStockChiefDlg() : CNBankChiefDlg(GAMEMSG_REQUEST_SETSTOCKFEE) {}

// ---- public subscription ----

void CNStockPublicSubscriptionDlg::SetLinkAddressSource(LinkAddressSource source) {
    // Null puts the default source back, which keeps the pointer callable.
    g_pLinkAddress = source ? source : &GameLinkAddress;
}

void CNStockPublicSubscriptionDlg::InitDlg() {
    SetControlMap(MAP_VILLAGES, "combobox_villagelist");
    SetControlMap(MAP_ORDER, "button_order");
    if (auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_VILLAGES))) combo->Clear();
    // Cleared before the request goes out, so a flag left from an earlier visit does not make
    // Action list the old orders as if they were the new answer.
    if (cltStockManager* stock = StockManager()) stock->bOrdersChanged = false;
    DialogHost().SendRequest<GAMEMSG_REQUEST_STOCKORDERLIST>(SI32{0});
}

// The quest condition is reported on each showing, and skipped when the player's character is not
// there.
void CNStockPublicSubscriptionDlg::Show() {
    CDialogController::Show(true);
    if (auto* me = dynamic_cast<cltCharClient*>(strpages::OwnChar())) me->ReportQuestCondition(kQuestCondition);
}

void CNStockPublicSubscriptionDlg::Action() {
    const UI32 now = platform::GetMilliseconds();
    // The unsigned difference stays right when the millisecond counter wraps: from 0xFFFFFF00 to
    // 0x64 it gives 356.
    if (m_bWaiting && now - m_uiStartTime >= kWaitTime) {
        m_bWaiting = false;
        m_uiStartTime = now;
        if (CControllerObj* order = GetMapped(MAP_ORDER)) order->Enable(true);
    }
    cltStockManager* stock = StockManager();
    if (!stock || !stock->bOrdersChanged) return;
    // Cleared before the refill, so one change is listed once and later calls return early.
    stock->bOrdersChanged = false;
    auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_VILLAGES));
    if (!combo) return;
    // a repeated answer lists the villages again, not twice
    combo->Clear();
    // The index into clOrder is the village number itself. A count of exactly 1 puts the village
    // on the list.
    for (SI32 v = 0; v < cltStockManager::kOrders; ++v)
        if (VillageExists(v) && stock->clOrder[v].siCount == 1) AddComboText(combo, VillageName(v));
    combo->Refresh();
}

void CNStockPublicSubscriptionDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // one order per click: a double click raises other events too
    if (event != EVENT_BUTTON_CLICKED || controlId == 0 || controlId != GetMappedId(MAP_ORDER)) return;
    const SI32 village = FindVillage(SelectedText(this, MAP_VILLAGES));
    const cltPersonInfo* person = strpages::OwnPerson();
    // The wait flag is tested here besides the disabled button, so a click that still gets through
    // during the wait sends nothing. These cases return silently, while a missing bank account is
    // explained to the player.
    if (village < 0 || !person || m_bWaiting) return;
    if (!strpages::HasBankAccount(*person)) return Fail(this, kNoAccountText);
    sStockSubscribe body{};
    body.siVillageUnique = village;
    const sLinkAddress link = g_pLinkAddress();
    CopyStringN(body.szMacAddress, link.clMac.c_str(), sizeof body.szMacAddress);
    CopyStringN(body.szIPAddress, link.clAddress.c_str(), sizeof body.szIPAddress);
    DialogHost().SendRequest<GAMEMSG_REQUEST_STOCKSUBSCRIBE>(body);
    // Starts the wait that Action ends after kWaitTime. The flag, the start time and the disabled
    // button belong together: without the flag Action would not enable the button again.
    m_bWaiting = true;
    m_uiStartTime = platform::GetMilliseconds();
    if (CControllerObj* order = GetMapped(MAP_ORDER)) order->Enable(false);
}

// ---- share trading ----

void CNStockUserDlg::InitDlg() {
    static constexpr struct {
        SI32 map;
        const char* name;
    } kControls[] = {{MAP_BUY, "button_buy"},
                     {MAP_SELL, "button_sell"},
                     {MAP_CANCEL, "button_cancel_order"},
                     {MAP_VILLAGE, "combobox_sell_kind"},
                     {MAP_AMOUNT, "editbox_sell_amount"},
                     {MAP_PRICE, "editbox_sell_price"},
                     {MAP_FEERATE, "editbox_feerate"},
                     {MAP_HOLDINGS, "listbox_havestock"},
                     {MAP_ORDERS, "listbox_orderstock"},
                     {MAP_BEST_SELLS, "listbox_most_order_sell"},
                     {MAP_BEST_BUYS, "listbox_most_order_buy"},
                     {MAP_AVERAGE_BUY, "editbox_average_Buy"},
                     {MAP_AVERAGE_SELL, "editbox_average_Sell"}};
    for (const auto& c : kControls) SetControlMap(c.map, c.name);
    if (auto* amount = dynamic_cast<CEditBox*>(GetMapped(MAP_AMOUNT))) {
        amount->SetDigitsOnly(true);
        amount->SetText("");
        amount->SetBufferSize(5);
    }
    static constexpr SI32 kTitles[4] = {3452, 3453, 6723, 6724};
    // Needs the map numbers of the four lists to run on from MAP_HOLDINGS in the order of kTitles.
    // A number put between them would give a list the wrong title or none.
    for (SI32 i = 0; i < 4; ++i) SetUpList(dynamic_cast<CListBox*>(GetMapped(MAP_HOLDINGS + i)), kTitles[i]);
    if (cltStockManager* stock = StockManager()) {
        // The tables live in the shared manager and outlast the page. Without the wipe, Refresh
        // would show the prices of the village chosen on an earlier visit.
        std::memset(stock->uiTable, 0, sizeof stock->uiTable);
        std::memset(stock->siTableValue, 0, sizeof stock->siTableValue);
    }
    // Makes the first RefreshHoldings fill the list even if the remembered bytes happen to equal
    // the record.
    m_bHoldingsShown = false;
    RefreshHoldings();
    RefreshOrders();
    FillVillageCombo();
}

void CNStockUserDlg::FillVillageCombo() {
    auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_VILLAGE));
    if (!combo) return;
    const bool tutorial = pclClient && pclClient->IsCountrySwitch(Switch_TutorialVillage);
    // Village 1 is left out while the tutorial switch is on. The combo box is sorted afterwards,
    // so a position in it is not a village number.
    for (SI32 v = 0; v < MAX_STR_VILLAGE; ++v)
        if (VillageExists(v) && !(tutorial && v == 1)) AddComboText(combo, VillageName(v));
    SortComboBox(combo);
}

// Compares the account with the copy taken at the last fill and leaves the list alone when nothing
// changed, since Refresh calls this again and again.
void CNStockUserDlg::RefreshHoldings() {
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person) return;
    // The copy must end exactly where uiPad begins. The padding stays out of the comparison, so a
    // change there does not rebuild the list.
    static_assert(sizeof m_uiShownHoldings == offsetof(cltStockAccount, uiPad));
    if (m_bHoldingsShown && std::memcmp(m_uiShownHoldings, &person->clStockAccount, sizeof m_uiShownHoldings) == 0)
        return;
    std::memcpy(m_uiShownHoldings, &person->clStockAccount, sizeof m_uiShownHoldings);
    m_bHoldingsShown = true;
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_HOLDINGS));
    if (!list) return;
    list->Clear();
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 v = 0, shares = 0;
        person->clStockAccount.GetHolding(i, v, shares);
        if (v == 0) continue;
        if (v < 0) {
            // One bit per slot keeps a bad entry from being reported again at later refreshes:
            // slot 3 uses bit value 8. The mask needs slot numbers below 32.
            if (!(m_uiReportedHoldings & (1u << i))) ReportError("fds09f82j", "fdo9873:%d", v);
            m_uiReportedHoldings |= 1u << i;
            continue;
        }
        char row[256];
        FormatDataText(row, sizeof row, GetTxtFromMgr(1500), {VillageName(v), shares});
        AddRow(list, {row});
    }
    SortListBox(list, 0);
}

// Rebuilds the list on each call, without the comparison that RefreshHoldings makes. Village 0
// marks a free slot, and the loop ends after kMaxOrders taken ones.
void CNStockUserDlg::RefreshOrders() {
    const cltPersonInfo* person = strpages::OwnPerson();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_ORDERS));
    if (!person || !list) return;
    list->Clear();
    SI32 listed = 0;
    for (SI32 i = 0; i < MAX_STOCK_ORDER && listed < kMaxOrders; ++i) {
        const sOrderSlot slot = ReadOrderSlot(person->clStockOrder[i]);
        const SI32 v = slot.clOrder.siVillageUnique;
        if (v == 0) continue;
        ++listed;
        if (v < 0) {
            if (!(m_uiReportedOrders & (1u << i))) ReportError("fds2309f82j", "fdfdo9873:%d", v);
            m_uiReportedOrders |= 1u << i;
            continue;
        }
        char row[128];
        // The words "village", "amount" and "money" are the names the template is filled by, so
        // they must match those in texts 1501 and 1502.
        FillTextTemplate(row, sizeof row, GetTxtFromMgr(slot.siMode == 1 ? 1501 : 1502), "village", VillageName(v),
                         "amount", Digits(slot.clOrder.siAmount).c_str(), "money",
                         Separated(slot.clOrder.siPrice).c_str());
        AddRow(list, {row});
    }
    SortListBox(list, 0);
}

void CNStockUserDlg::Action() {
    const CNStrBaseDlg* frame = GetFrame();
    // Lets one count in three through: 0, 3 and 6 refresh, 1 and 2 return. Without a frame there
    // is no counter, and each call refreshes.
    if (frame && frame->GetActionCounter() % 3 != 0) return;
    Refresh();
}

void CNStockUserDlg::Refresh() {
    RefreshHoldings();
    RefreshOrders();
    cltStockManager* stock = StockManager();
    if (!stock) return;
    cltFee fee;
    // The kind part is raw bytes, and the exchange's fee record stands at its start, so it is
    // copied out instead of read through a cast pointer.
    std::memcpy(&fee, stock->clOpenStrInfo.uiKindPart.uiBytes, sizeof fee);
    char text[128];
    strpages::RateText(fee.siFeeRate, text, sizeof text);
    SetControlText(MAP_FEERATE, text);
    SI64 average[2] = {};  // sells, buys
    std::memcpy(average, stock->siTableValue, sizeof average);
    // Side 0 is the sells and side 1 the buys, for the averages and the order table alike. The
    // choice of controls below must keep to the same order.
    for (SI32 side = 0; side < 2; ++side) {
        std::snprintf(text, sizeof text, "%lld%s", static_cast<long long>(average[side]),
                      GetTxtFromMgr(strpages::kMoneyUnitText));
        SetControlText(side == 0 ? MAP_AVERAGE_SELL : MAP_AVERAGE_BUY, text);
        auto* list = dynamic_cast<CListBox*>(GetMapped(side == 0 ? MAP_BEST_SELLS : MAP_BEST_BUYS));
        if (!list) continue;
        list->Clear();
        for (SI32 k = 0; k < kBestRows; ++k) {
            cltTradeOrder order;
            // The table's rows are trade orders packed one after another, row k starting at k
            // times the order's size.
            std::memcpy(&order, stock->uiTable[side] + k * sizeof order, sizeof order);
            const char* name = VillageExists(order.siVillageUnique) ? VillageName(order.siVillageUnique) : "";
            // An order whose village does not exist gives an empty name. Its row is skipped, which
            // also leaves out the rows InitDlg wiped if village 0 does not exist.
            if (!*name) continue;
            char row[256];
            FormatDataText(row, sizeof row, GetTxtFromMgr(1488), {"", name, order.siPrice, order.siAmount});
            AddRow(list, {row});
        }
        list->Refresh();
    }
}

// Reads the price box without its commas and caps it: "1,250,000" is read as 1250000, and with a
// limit of 1,000,000 the result is 1000000. Without a client the limit is 0, so a positive price
// becomes 0 and Buy and Sell refuse it.
SI64 CNStockUserDlg::TypedPrice() const {
    std::string digits;
    for (const char* p = GetControlText(MAP_PRICE); p && *p; ++p)
        if (*p != ',') digits += *p;
    SI64 price = strpages::ReadInt64(digits.c_str());
    const SI64 limit = pclClient ? pclClient->GetGlobalValue("GV_StockTradeMoneyLimit") : 0;
    return price > limit ? limit : price;
}

void CNStockUserDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Id 0 is turned away first so that it cannot match a mapped control whose id is 0.
    if (controlId == 0) return;
    if (controlId == GetMappedId(MAP_PRICE)) {
        if (event != EVENT_EDITBOX_CHANGE) return;
        const std::string typed = GetControlText(MAP_PRICE) ? GetControlText(MAP_PRICE) : "";
        const std::string shown = Separated(TypedPrice());
        // Writes the price back with commas, and capped, as it is typed: 1234 becomes 1,234. The
        // comparison matters should setting the text raise another change event: the second pass
        // then finds equal texts and stops.
        if (shown != typed) SetControlText(MAP_PRICE, shown.c_str());
        return;
    }
    if (controlId == GetMappedId(MAP_VILLAGE)) {
        if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
        const SI32 v = FindVillage(SelectedText(this, MAP_VILLAGE));
        // A chosen village asks for its trading tables, which a later Refresh shows. Numbers below
        // 1 ask for nothing.
        if (v >= 1) DialogHost().SendRequest<GAMEMSG_REQUEST_STOCKTABLES>(static_cast<SI16>(v));
        return;
    }
    // one request per click: a double click raises other events too
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_CANCEL)) DialogHost().SendBytes(GAMEMSG_REQUEST_CANCELSTOCKORDER, nullptr, 0);
    else if (controlId == GetMappedId(MAP_BUY)) Buy();
    else if (controlId == GetMappedId(MAP_SELL)) Sell();
}

// The checks run from the player's state to the typed values, and the first one that fails picks
// the text shown. The total cost comes last because it needs a valid amount and price.
void CNStockUserDlg::Buy() {
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person) return;
    auto refuse = [this](SI32 text) { SetMainExplain(GetTxtFromMgr(text)); };
    if (TradeOrderCount(*person) >= kMaxOrders) return refuse(1489);
    if (!strpages::HasBankAccount(*person)) return refuse(1490);
    const SI64 balance = person->clBankMoney.itMoney;
    if (balance == 0) return refuse(7113);
    const SI32 village = FindVillage(SelectedText(this, MAP_VILLAGE));
    if (village < 0) return refuse(1491);
    const SI32 amount = static_cast<SI32>(strpages::ReadInt64(GetControlText(MAP_AMOUNT)));
    char text[256];
    if (amount <= 0) return refuse(1492);
    if (amount > kMaxAmount) {
        FormatDataText(text, sizeof text, GetTxtFromMgr(1493), {kMaxAmount});
        return SetMainExplain(text);
    }
    const SI64 price = TypedPrice();
    if (price <= 0) return refuse(1494);
    if (static_cast<SI64>(amount) * price > balance) {
        // The text is given the missing money, not the cost: 10 shares at 2,000 cost 20,000, so a
        // balance of 15,000 leaves 5,000 to name.
        FormatDataText(text, sizeof text, GetTxtFromMgr(1495), {static_cast<SI64>(amount) * price - balance});
        return SetMainExplain(text);
    }
    // The question carries the values just checked. RetMsgBox sends these, so later typing in the
    // boxes does not change the order.
    Ask(850, 5399, MSG_BUY, sStockQuestion{kOwnCharId, price, amount, village}, VillageName(village));
}

// Differs from Buy in checking the holding instead of the balance. Text 1497 serves both a player
// without shares and one who holds none of the chosen village.
void CNStockUserDlg::Sell() {
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person) return;
    auto refuse = [this](SI32 text) { SetMainExplain(GetTxtFromMgr(text)); };
    if (!HasAnyStock(person->clStockAccount)) return refuse(1497);
    if (TradeOrderCount(*person) >= kMaxOrders) return refuse(1496);
    if (!strpages::HasBankAccount(*person)) return refuse(1490);
    const SI32 village = FindVillage(SelectedText(this, MAP_VILLAGE));
    if (village < 0) return refuse(1491);
    const SI32 held = person->clStockAccount.GetStockAmount(village);
    if (held == 0) return refuse(1497);
    const SI32 amount = static_cast<SI32>(strpages::ReadInt64(GetControlText(MAP_AMOUNT)));
    if (amount < 1) return refuse(1492);
    // The holding is compared before the general maximum, so with 40 shares held an amount of 50
    // gets text 1498.
    if (amount > held) return refuse(1498);
    char text[256];
    if (amount > kMaxAmount) {
        FormatDataText(text, sizeof text, GetTxtFromMgr(1493), {kMaxAmount});
        return SetMainExplain(text);
    }
    const SI64 price = TypedPrice();
    if (price <= 0) return refuse(1494);
    Ask(5401, 5400, MSG_SELL, sStockQuestion{kOwnCharId, price, amount, village}, VillageName(village));
}

// Builds the box for Buy and Sell, which pass q as a temporary: it lives no longer than this call.
void CNStockUserDlg::Ask(SI32 title, SI32 text, SI16 number, const sStockQuestion& q, const char* village) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    char question[512];
    FillTextTemplate(question, sizeof question, GetTxtFromMgr(text), "village", village, "amount",
                     Digits(q.siAmount).c_str(), "price", Separated(q.siPrice).c_str());
    sMsgBox box{};
    // The box belongs to the window when there is one, because the window receives the answer and
    // routes it by number. The cast gives both branches of the choice one pointer type.
    box.Set(GetFrame() ? static_cast<CDialogController*>(GetFrame()) : this, GetTxtFromMgr(title), question, 1,
            number);
    DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&q), sizeof q);
}

void CNStockUserDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber != MSG_BUY && msgNumber != MSG_SELL) return;
    sStockQuestion q{};
    if (!ReadQuestion(ok, data, dataLength, q)) return;
    cltTradeOrder order;
    // The order is built wholly from the question's bytes, not from the controls. Buying and
    // selling use the same body and differ in the request number.
    order.SetStockOrder(0, q.siPrice, q.siAmount, 0, q.siVillageUnique);
    DialogHost().SendBody(msgNumber == MSG_BUY ? GAMEMSG_REQUEST_BUYSTOCK : GAMEMSG_REQUEST_SELLSTOCK, order);
}

// ---- share offering ----

namespace {

struct sOffering {
    SI32 siOffered = 0;
    SI32 siLeft = 0;
    SI64 siPrice = 0;
    cltDate clStart;
};
// Takes the offering out of the village's row of 32-bit words: word 2 the shares offered, word 3
// those left, words 4 and 5 together the price, word 6 the start date. The price is copied because
// it spans two words.
sOffering ReadOffering(const cltStockManager& stock, SI32 v) {
    sOffering o;
    const SI32* w = stock.siVillageStock[v];
    o.siOffered = w[2];
    o.siLeft = w[3];
    std::memcpy(&o.siPrice, w + 4, sizeof o.siPrice);
    o.clStart.MakeFromWord(static_cast<UI32>(w[6]));
    return o;
}

// Text 6015 with the months, days and hours from now to the end; a whole month shows as 30 days.
std::string TimeLeft(const cltDate& end, const cltDate& now) {
    cltDate diff;
    diff.SetDiff(end, now);
    SI32 months = static_cast<SI32>(diff.uiMonth), days = static_cast<SI32>(diff.uiDay);
    const SI32 hours = static_cast<SI32>(diff.uiHour);
    // Applies to exactly one month: 1 month, 0 days, 0 hours becomes 0, 30, 0, while 1 month and 2
    // days stays as it is.
    if (months == 1 && days == 0 && hours == 0) months = 0, days = 30;
    char text[256];
    FormatDataText(text, sizeof text, GetTxtFromMgr(6015), {months, days, hours});
    return text;
}

}  // namespace

void CNStockUser2Dlg::InitDlg() {
    static constexpr const char* kNames[] = {"combobox_buyer_type",          "combobox_village",
                                             "editbox_date",                 "editbox_increasestock_amount",
                                             "editbox_leftstock_amount",     "editbox_current_stockprice",
                                             "editbox_buystock_amount",      "editbox_limitbuystock_amount",
                                             "editbox_startday",             "button_buystock",
                                             "listbox_stockbidder"};
    // The position in kNames is the map number, so the names must stand in the order of the page's
    // MAP_ values.
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (auto* amount = dynamic_cast<CEditBox*>(GetMapped(MAP_AMOUNT))) amount->SetDigitsOnly(true);
    // Wiped before the requests below, so shares left from an earlier visit do not put villages on
    // the list before new data comes.
    if (cltStockManager* stock = StockManager()) std::memset(stock->siVillageStock, 0, sizeof stock->siVillageStock);
    if (auto* types = dynamic_cast<CComboBox*>(GetMapped(MAP_BUYER_TYPE))) {
        AddComboText(types, GetTxtFromMgr(5999));
        AddComboText(types, GetTxtFromMgr(1214));
        types->Refresh();
        // The position in this combo box is the buyer type used by Buy, RetMsgBox and
        // ShowOffering, so the two entries must keep their order. Type 0 is chosen at the start.
        types->SetCurSel(0, true);
    }
    if (auto* bidders = dynamic_cast<CListBox*>(GetMapped(MAP_BIDDERS))) {
        bidders->m_bFlag1 = true;
        bidders->m_bFlag2 = true;
        bidders->SetColumn(0, 140, GetTxtFromMgr(1473));
        bidders->SetColumn(1, 140, GetTxtFromMgr(1593));
        bidders->Refresh();
    }
    DialogHost().SendBytes(GAMEMSG_REQUEST_STOCKVILLAGELIST, nullptr, 0);
    DialogHost().SendBytes(GAMEMSG_REQUEST_STOCKOFFERINGINFO, nullptr, 0);
}

void CNStockUser2Dlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    if (controlId == GetMappedId(MAP_VILLAGE) || controlId == GetMappedId(MAP_BUYER_TYPE)) {
        if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
        if (controlId == GetMappedId(MAP_VILLAGE)) {
            auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_VILLAGE));
            m_siSelectedVillageIndex = combo ? combo->m_siSelected : -1;
            // A cleared choice asks for nothing.
            if (m_siSelectedVillageIndex < 0) return;
        }
        const SI32 v = FindVillage(SelectedText(this, controlId == GetMappedId(MAP_VILLAGE) ? MAP_VILLAGE : MAP_BUYER_TYPE));
        if (v >= 0) DialogHost().SendRequest<GAMEMSG_REQUEST_VILLAGESTOCKINFO>(v);
        return;
    }
    // one purchase per click: a double click raises other events too
    if (event == EVENT_BUTTON_CLICKED && controlId == GetMappedId(MAP_BUY)) Buy();
}

void CNStockUser2Dlg::Buy() {
    const char* chosen = SelectedText(this, MAP_VILLAGE);
    if (!chosen) return;
    // Price, limit and offered shares are read back from the boxes ShowOffering filled. It writes
    // them with Digits, without commas, because nothing strips commas here as TypedPrice does.
    const SI64 price = strpages::ReadInt64(GetControlText(MAP_PRICE));
    const SI32 amount = static_cast<SI32>(strpages::ReadInt64(GetControlText(MAP_AMOUNT)));
    const SI32 limit = static_cast<SI32>(strpages::ReadInt64(GetControlText(MAP_LIMIT)));
    if (price <= 0) return Fail(this, 1478);
    if (amount <= 0) return Fail(this, 1480);
    if (amount > limit) return Fail(this, 6008);
    if (amount > static_cast<SI32>(strpages::ReadInt64(GetControlText(MAP_OFFERED)))) return Fail(this, 1481);
    const SI32 village = FindVillage(chosen);
    if (village <= 0) return Fail(this, 1482);
    auto* types = dynamic_cast<CComboBox*>(GetMapped(MAP_BUYER_TYPE));
    const SI32 type = types ? types->m_siSelected : -1;
    // Types 0 and 1 are the two entries InitDlg adds; with no selection the click is dropped
    // without a text.
    if (type < 0 || type > 1) return;
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person) return;
    if (type == 0) {
        // without a holding of the village the player has not bought in its offering yet
        for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
            SI32 v = 0, shares = 0;
            person->clStockAccount.GetHolding(i, v, shares);
            if (v != village) continue;
            // Byte 12 of the holding is a mark, and a value of 1 refuses another purchase as buyer
            // type 0. This refusal shows its text without the failure sound.
            if (person->clStockAccount.uiHoldings[i * cltStockAccount::kHoldingSize + 12] == 1)
                return Fail(this, 6009, false);
            break;
        }
    }
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    const sStockQuestion q{kOwnCharId, price, amount, village};
    sMsgBox box{};
    // The window owns the box and hands the answer back by MSG_BUY, the offering page's own
    // number.
    box.Set(GetFrame() ? static_cast<CDialogController*>(GetFrame()) : this, GetTxtFromMgr(1485), GetTxtFromMgr(1484),
            1, MSG_BUY);
    DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&q), sizeof q);
}

void CNStockUser2Dlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    sStockQuestion q{};
    if (msgNumber != MSG_BUY || !ReadQuestion(ok, data, dataLength, q)) return;
    auto* types = dynamic_cast<CComboBox*>(GetMapped(MAP_BUYER_TYPE));
    // The question has no field for the buyer type, so it is read from the combo box when the
    // answer arrives. Village, amount and price come from the question.
    const SI32 type = types ? types->m_siSelected : -1;
    if (type < 0 || type > 1) return;
    sIncreaseStockOrder body{};
    body.siBuyerType = static_cast<SI16>(type);
    body.siVillageUnique = q.siVillageUnique;
    body.siAmount = q.siAmount;
    body.siPrice = q.siPrice;
    DialogHost().SendRequest<GAMEMSG_REQUEST_INCREASESTOCK>(body);
    // Emptied after sending, so the next purchase needs a newly typed amount.
    SetControlText(MAP_AMOUNT, "");
}

void CNStockUser2Dlg::Action() {
    cltStockManager* stock = StockManager();
    if (!stock || !pclClient) return;
    // Puts the waiting text back once kExplainAfter has passed since the time kept in the stock
    // manager.
    if (platform::GetMilliseconds() - stock->uiExplainTime > kExplainAfter) SetMainExplain(GetTxtFromMgr(kWaitText));
    auto* villages = dynamic_cast<CComboBox*>(GetMapped(MAP_VILLAGE));
    if (stock->bVillageStockChanged) {
        stock->bVillageStockChanged = false;
        // The refill below empties the village list and with it the choice, so the figures and
        // bidders of the former village go too.
        for (SI32 map : {MAP_TIME_LEFT, MAP_OFFERED, MAP_LEFT, MAP_PRICE, MAP_LIMIT}) SetControlText(map, "");
        if (auto* bidders = dynamic_cast<CListBox*>(GetMapped(MAP_BIDDERS))) bidders->Clear();
        if (villages) {
            villages->Clear();
            for (SI32 v = 0; v < MAX_STR_VILLAGE; ++v)
                if (VillageExists(v) && ReadOffering(*stock, v).siLeft > 0) AddComboText(villages, VillageName(v));
            SortComboBox(villages);
        }
    }
    // Read after the refill, because clearing and sorting may have changed the selection.
    m_siSelectedVillageIndex = villages ? villages->m_siSelected : -1;
    SI32 v = 0;
    if (m_siSelectedVillageIndex >= 0) {
        // The list is sorted, so the village is found by the entry's name and not by its position.
        v = FindVillage(villages->GetItemText(static_cast<SI16>(m_siSelectedVillageIndex)));
        // Leaves before the bidders' flag is touched, so that change is still waiting at the next
        // call.
        if (v < 1 || v >= MAX_STR_VILLAGE) return;
        ShowOffering(v);
    }
    if (stock->bBiddersChanged) {
        stock->bBiddersChanged = false;
        // With no village chosen v is still 0, and the list is emptied unless village 0 has a
        // record.
        FillBidders(v);
    }
}

// Fills the page for one village and one buyer type. Action calls it on each pass while a village
// is chosen, so the time left and the buy button follow the game date without a new request.
void CNStockUser2Dlg::ShowOffering(SI32 v) {
    const cltStockManager* stock = StockManager();
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!stock || !person) return;
    const sOffering o = ReadOffering(*stock, v);
    char text[128] = {};
    o.clStart.GetYearMonthDayText(text);
    SetControlText(MAP_START_DAY, text);
    cltDate now;
    now.MakeFromWord(pclClient->uiGameDate);
    cltDate firstEnd = o.clStart, secondEnd = o.clStart;
    firstEnd.AddMonth(3);
    secondEnd.AddMonth(6);
    auto* types = dynamic_cast<CComboBox*>(GetMapped(MAP_BUYER_TYPE));
    const SI32 type = types ? types->m_siSelected : -1;
    const bool firstOpen = firstEnd.IsLaterThan(now);
    // The two buyer types take turns. For an offering started in month 1, type 0 is open until the
    // same day of month 4, and type 1 from then on, with its time left counted to month 7. With no
    // type chosen nothing is open.
    const bool open = type == 0 ? firstOpen : type == 1 && !firstOpen;
    CControllerObj* buy = GetMapped(MAP_BUY);
    if (!open) {
        // The start day set above stays visible, while the other figures are blanked and buying is
        // disabled.
        for (SI32 map : {MAP_TIME_LEFT, MAP_OFFERED, MAP_LEFT, MAP_PRICE, MAP_LIMIT}) SetControlText(map, "");
        if (buy) buy->Enable(false);
        return;
    }
    SetControlText(MAP_TIME_LEFT, TimeLeft(type == 0 ? firstEnd : secondEnd, now).c_str());
    SetControlText(MAP_OFFERED, Digits(o.siOffered).c_str());
    SetControlText(MAP_LEFT, Digits(o.siLeft).c_str());
    SetControlText(MAP_PRICE, Digits(o.siPrice).c_str());
    // Type 1 may buy whatever is left. Type 0 gets the number stored at byte 8 of the player's
    // holding of this village: with 500 left and 40 stored, type 1 sees a limit of 500 and type 0
    // a limit of 40. Without such a holding the limit for type 0 is 0.
    SI32 allowance = o.siLeft;
    if (type == 0) {
        allowance = 0;
        for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
            SI32 held = 0, shares = 0;
            person->clStockAccount.GetHolding(i, held, shares);
            if (held != v) continue;
            std::memcpy(&allowance, person->clStockAccount.uiHoldings + i * cltStockAccount::kHoldingSize + 8,
                        sizeof allowance);
            break;
        }
    }
    SetControlText(MAP_LIMIT, Digits(allowance).c_str());
    // Undoes the disabling done while the offering was closed for the chosen type.
    if (buy) buy->Enable(true);
}

void CNStockUser2Dlg::FillBidders(SI32 v) {
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_BIDDERS));
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    if (!list) return;
    list->Clear();
    const cltVillageInfo* info = villages ? villages->GetVillage(v) : nullptr;
    if (info) {
        for (SI32 i = 0; i < 100; ++i) {
            // The record has 4 bytes in front, then 100 entries of 28 bytes, so entry 2 starts at
            // byte 60. An entry begins with the person's id and name, followed by the amount.
            const UI8* entry = info->uiStockRecord + 4 + i * 28;
            sPersonIdName who;
            std::memcpy(&who, entry, sizeof who);
            SI32 amount = 0;
            std::memcpy(&amount, entry + sizeof who, sizeof amount);
            // An amount of 0 marks a free entry. The loop goes on past it, so gaps between bidders
            // do no harm.
            if (amount == 0) continue;
            // The name comes as raw bytes from the record, so its last byte is forced to 0 before
            // it is used as text.
            who.szName[sizeof who.szName - 1] = 0;
            char count[128];
            FormatDataText(count, sizeof count, GetTxtFromMgr(1594), {amount});
            AddRow(list, {who.szName, count});
        }
    }
    // Outside the branch, so the emptied list is redrawn also for a village without a record.
    list->Refresh();
}
