/*
 * Lists the summons on sale by kind and page and buys the chosen one, working on orders that the
 * shared market manager keeps as raw bytes. Query notes the wanted page and mode, Action sends the
 * request, and when bListChanged reports an answer it rebuilds the list and the page number. A
 * click on a row runs ShowDetail, which copies the summon out of its order and fills two detail
 * lists and the portrait. The class buttons just refill the kind box; choosing a kind there is
 * what starts a query. The helpers in summonmarket hold the knowledge of byte offsets, so a change
 * in a record's layout has to be made there.
 */
#include "dialogs/structures/markets/CNSummonMarketDlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg2300SummonMarket.h"
#include "common/records/KindQueries.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltOrderMarkets.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

using namespace tradingmarket;
using summonmarket::OrderSeller;
using summonmarket::OrderSummon;

namespace {

constexpr SI32 kNamelessText = 1781;
constexpr SI32 kFirstKind = 10;
constexpr SI32 kLastKind = 399;
// Also sizes the tables in FillKindCombo. It bounds catalogue numbers, not kinds, though both end
// at 399.
constexpr SI32 kLastCatalogue = 399;
constexpr SI32 kPetClass = 99;
constexpr SI32 kBossClass = 100;
constexpr UI32 kTenthsAtb = 8;

// Gives an empty string and never null, so the result can be printed with %s.
const char* KindName(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const char* name = kinds ? kinds->GetName(kind) : nullptr;
    return name ? name : "";
}

// Copies the bytes out instead of casting the pointer, since a value inside a raw record need not
// be aligned for T. There is no bounds check: the caller must know that offset plus the size of T
// lies within the record.
template <class T>
T At(const UI8* bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

std::string SummonName(const sSummon& summon) {
    // One byte longer than the stored name and zeroed, so a name that uses its full length still
    // ends properly.
    char name[MAX_SUMMON_NAME + 1] = {};
    std::memcpy(name, summon.szName, MAX_SUMMON_NAME);
    return name;
}

// Rank 0 belongs to no class. Otherwise class 99 is a pet, 100 and above a boss, and 98 and below
// ordinary; the market exclusion is tested for the ordinary ones alone.
bool InClass(const cltKindInfo& k, SI32 cls) {
    if (k.siSummonRank == 0) return false;
    switch (cls) {
        case CNSummonMarketBuyDlg::CLASS_PET: return k.GetSummonClass() == kPetClass;
        case CNSummonMarketBuyDlg::CLASS_BOSS: return k.GetSummonClass() >= kBossClass;
        default: return !k.IsSummonMarketExcluded() && k.GetSummonClass() < kPetClass;
    }
}

}  // namespace

namespace summonmarket {

SI32 OrderSeller(const UI8* order) { return At<SI32>(order, 4); }
sSummon OrderSummon(const UI8* order) {
    sSummon summon;
    // Copies the summon by value, so it stays valid when the order list is overwritten. The cast
    // to void pointer marks the raw copy into a class object as intended.
    std::memcpy(static_cast<void*>(&summon), order + kOrderSummonAt, sizeof summon);
    return summon;
}

// Returns null for a number that is no summon kind, so callers must test the result. A country
// switch decides which of two record tables is read.
const cltKindInfo* KindRecord(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (!kinds || !IsSummonKind(kind)) return nullptr;
    return pclClient->IsCountrySwitch(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
}

// Ranks are taken in steps of five: rank 12 gives 12 / 5 = 2 and a divisor of 8, rank 45 gives 9
// and a divisor of 1, and higher ranks stay at 1. An unknown kind, or one with the kTenthsAtb
// attribute, gets 10.
SI32 ValueDivisor(const cltKindInfo* kind) {
    if (!kind) return 10;
    if (kind->IsAtb(kTenthsAtb)) return 10;
    const SI32 step = kind->siSummonRank / 5;
    return step > 9 ? 1 : 10 - step;
}

void SetDetailColumns(CListBox* base, CListBox* ability) {
    if (base) {
        base->SetColumn(0, 75, GetTxtFromMgr(1780));
        base->SetColumn(1, 113, GetTxtFromMgr(1565));
    }
    if (ability) {
        ability->SetColumn(0, 75, GetTxtFromMgr(1780));
        ability->SetColumn(1, 73, GetTxtFromMgr(1565));
    }
}

// Empties both lists before anything else, so passing a null summon is the way to clear the
// details.
void ShowSummonDetail(CListBox* base, CListBox* ability, const sSummon* summon, SI32 divisor) {
    if (base) base->Clear();
    if (ability) ability->Clear();
    if (!summon) return;
    // The fields below are read by their byte offset in sSummon, so moving a field or changing its
    // width there breaks these rows without a compile error.
    const UI8* s = reinterpret_cast<const UI8*>(summon);
    auto row = [](CListBox* list, SI32 label, const std::string& value) {
        AddRow(list, {GetTxtFromMgr(label), value.c_str()}, 0);
    };
    auto i32 = [s](size_t at) { return std::to_string(At<SI32>(s, at)); };
    auto i16 = [s](size_t at) { return std::to_string(At<SI16>(s, at)); };
    char value[256] = {};
    // The floor of 1 prevents a division by zero. The result is a whole number: 57 with a divisor
    // of 8 gives 7.
    FormatDataText(value, sizeof value, GetTxtFromMgr(1252), {At<SI32>(s, 52) / std::max<SI32>(divisor, 1)});
    row(base, 1782, KindName(summon->siKind));
    row(base, 1556, SummonName(*summon));
    row(base, 1506, i16(60));
    row(base, 1319, std::to_string(At<SI64>(s, 72)));
    row(base, 1783, i32(64));
    row(base, 1784, i32(68));
    row(base, 8594, value);
    row(ability, 1785, i32(32));
    row(ability, 1786, i32(36));
    // The rows do not follow the order of the bytes: offset 44 is shown ahead of 40. The last
    // three values are 16 bits wide and must be read with i16.
    row(ability, 1787, i32(44));
    row(ability, 1788, i32(40));
    row(ability, 1789, i16(62));
    row(ability, 8607, i16(6));
    row(ability, 8608, i16(8));
}

}  // namespace summonmarket

// ---- the window ----

CNSummonMarketDlg::CNSummonMarketDlg() : CNTradingMarketDlg(1801, 1) {}

void CNSummonMarketDlg::Create() {
    Build(kIndex, ClientSummonMarket(), 80,
          {6159, new CNSummonMarketUserDlg(), CNSummonMarketUserDlg::kLayoutFile, CNSummonMarketUserDlg::kDialogName},
          {6161, new CNSummonMarketBuyDlg(), CNSummonMarketBuyDlg::kLayoutFile, CNSummonMarketBuyDlg::kDialogName}, 3487,
          60, {3442, new CNSummonMarketChiefDlg(), CNSummonMarketChiefDlg::kLayoutFile, CNSummonMarketChiefDlg::kDialogName});
}

// Page 0 is the sell page because Build receives it first; the result is null if that page is
// missing or of another type.
CNSummonMarketUserDlg* CNSummonMarketDlg::GetSellPage() const {
    return dynamic_cast<CNSummonMarketUserDlg*>(GetPage(0, 0));
}
CNSummonMarketBuyDlg* CNSummonMarketDlg::GetBuyPage() const { return dynamic_cast<CNSummonMarketBuyDlg*>(GetPage(1, 0)); }

void CNSummonMarketDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    // The dirty mark is how other code gets this window to ask for the player's own orders again.
    // The base Action below runs in either case.
    if (client && DialogHost().TakeDialogDirty(kIndex))
        if (CNSummonMarketUserDlg* sell = GetSellPage()) sell->RequestMyOrders();
    CNStrBaseDlg::Action();
}

void CNSummonMarketDlg::Reset() {
    if (CNSummonMarketBuyDlg* buy = GetBuyPage()) buy->ResetQuery();
}

CNSummonMarketChiefDlg::CNSummonMarketChiefDlg() : CNTradingMarketChiefDlg(GAMEMSG_REQUEST_SUMMONMARKET_SETFEE) {}

// ---- the buy tab ----

void CNSummonMarketBuyDlg::InitDlg() {
    // The order must match the MAP_ enum, and the three radio buttons must stay side by side,
    // because NotifyEvent reaches them as MAP_ORDINARY plus the class.
    static constexpr const char* kNames[] = {
        "imagestatic_portrait", "button_buy",         "button_first",          "button_next",
        "button_selectorder",   "button_refresh",     "listbox_summon",        "listbox_base_info",
        "listbox_ability_ifo",  "combobox_kind",      "radiobutton_summon",    "radiobutton_summon_pet",
        "radiobutton_summon_boss", "statictext_page"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (CControllerObj* hidden = GetMapped(MAP_SELECTORDER)) hidden->Show(false);
    if (auto* ordinary = dynamic_cast<CRadioButton*>(GetMapped(MAP_ORDINARY))) ordinary->SetCheck(true, false);
    // Has to agree with the radio button checked above and be set before FillKindCombo, which
    // filters by it.
    m_siClass = CLASS_ORDINARY;
    if (cltSummonMarketManager* market = ClientSummonMarket()) {
        // -1 stands for no kind chosen yet; Action then holds back ordinary queries, so the list
        // stays empty until the player picks a kind.
        market->siKindFilter = -1;
        market->siValue = 0;
        market->siSelectedOrder = -1;
        market->bListChanged = false;
    }
    if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) {
        list->SetColumn(0, 120, GetTxtFromMgr(449));
        list->SetColumn(1, 118, GetTxtFromMgr(1678));
        list->SetColumn(2, 0, "");
    }
    summonmarket::SetDetailColumns(dynamic_cast<CListBox*>(GetMapped(MAP_BASEINFO)),
                                   dynamic_cast<CListBox*>(GetMapped(MAP_ABILITYINFO)));
    FillKindCombo();
}

// Sorts the kinds by catalogue number without a sort: the first loop drops each kind into the slot
// of its number, the second walks the slots upwards.
void CNSummonMarketBuyDlg::FillKindCombo() {
    auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_KIND));
    if (!combo) return;
    combo->Clear();
    const cltKindInfo* byCatalogue[kLastCatalogue + 1] = {};
    SI32 kindOf[kLastCatalogue + 1] = {};
    for (SI32 k = kFirstKind; k <= kLastKind; ++k) {
        const cltKindInfo* record = summonmarket::KindRecord(k);
        if (!record || !InClass(*record, m_siClass)) continue;
        const SI32 n = record->GetSummonCatalogue();
        // Numbers outside 1 to 399 are left out, and the first kind to claim a number keeps it: if
        // kinds 20 and 31 both have number 5, only 20 is listed.
        if (n < 1 || n > kLastCatalogue || byCatalogue[n]) continue;
        byCatalogue[n] = record;
        kindOf[n] = k;
    }
    for (SI32 n = 1; n <= kLastCatalogue; ++n) {
        if (!byCatalogue[n]) continue;
        sComboBoxItem item;
        // The row keeps just the name, so NotifyEvent has to search for the kind by name.
        item.Set(0, KindName(kindOf[n]));
        combo->AddItem(&item);
    }
}

void CNSummonMarketBuyDlg::Action() {
    cltSummonMarketManager* market = ClientSummonMarket();
    if (!market) return;
    if (market->bListChanged) {
        market->bListChanged = false;
        RefreshOrderList();
        char page[64] = {};
        // Both numbers start at 0 in the manager and at 1 on screen: page 0 with a last page of 4
        // reads "1 / 5".
        std::snprintf(page, sizeof page, "%d / %d", market->siValue + 1, market->siPage + 1);
        if (auto* shown = dynamic_cast<CStaticText*>(GetMapped(MAP_PAGE))) shown->SetText(page, TEXTFORMAT_KEEP);
    }
    if (market->bQueryNeeded) {
        // Query has already set the selection to -1, so after it this call empties the detail
        // lists.
        ShowDetail();
        market->bQueryNeeded = false;
        // Makes the buy button refuse until the answer brings a new count.
        market->siListCount = 0;
        if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) list->Clear();
        // Mode 1 may ask without a kind, mode 0 needs one. When neither holds, the request is
        // dropped and the list stays empty.
        if (market->siKindFilter > 0 || market->siQueryMode == 1)
            Send<GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST>(sSummonMarketQuery{market->siValue, market->siKindFilter, market->siQueryMode});
        // The mode counts for one query only, so the next one is ordinary unless Query says
        // otherwise.
        market->siQueryMode = 0;
    }
}

void CNSummonMarketBuyDlg::RefreshOrderList() {
    cltSummonMarketManager* market = ClientSummonMarket();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!market || !list) return;
    list->Clear();
    // Held between 0 and the size of the array, so neither a negative nor an excessive count from
    // an answer can lead outside uiList.
    const SI32 count = std::clamp(market->siListCount, 0, cltSummonOrders::kListOrders);
    for (SI32 i : CheapestFirst(count, [market](SI32 i) { return OrderPrice(market->uiList[i]); }, kPriceBound)) {
        const sSummon summon = OrderSummon(market->uiList[i]);
        const std::string name = SummonName(summon);
        char shown[256] = {};
        // A summon without a name of its own gets a text made from its kind; a named one reads as
        // the kind in brackets followed by the name. Either is limited to the 256 bytes of the
        // buffer.
        if (name.empty()) FormatDataText(shown, sizeof shown, GetTxtFromMgr(kNamelessText), {KindName(summon.siKind)});
        else std::snprintf(shown, sizeof shown, "[%s]%s", KindName(summon.siKind), name.c_str());
        const std::string price = Commas(OrderPrice(market->uiList[i]), GetTxtFromMgr(kMoneyUnitText));
        AddRow(list, {shown, price.c_str()}, i);
    }
    // The index belonged to the former list and could now mean another summon.
    market->siSelectedOrder = -1;
}

void CNSummonMarketBuyDlg::ShowPortrait(SI32 kind) {
    cltSummonMarketManager* market = ClientSummonMarket();
    CControllerObj* portrait = GetMapped(MAP_PORTRAIT);
    // Kind 0 leaves the present picture alone, and a kind already shown is not loaded again.
    if (!market || !portrait || kind == 0 || kind == market->siPortraitKind) return;
    char file[260] = {};
    SI32 frame = 0;
    if (!GetPortraitIcon(kind, file, sizeof file, &frame)) return;
    SetControlFileName(portrait, file);
    portrait->m_siImageFrame = static_cast<SI16>(frame);
    portrait->Refresh();
    // Set only after the picture has been found, so a kind whose icon lookup fails is tried again
    // the next time.
    market->siPortraitKind = kind;
}

void CNSummonMarketBuyDlg::ShowDetail() {
    const cltSummonMarketManager* market = ClientSummonMarket();
    auto* base = dynamic_cast<CListBox*>(GetMapped(MAP_BASEINFO));
    auto* ability = dynamic_cast<CListBox*>(GetMapped(MAP_ABILITYINFO));
    const SI32 chosen = market ? market->siSelectedOrder : -1;
    // Without a usable selection the details are cleared, while the portrait stays. The divisor
    // passed there has no effect, as there is no summon to show.
    if (!market || chosen < 0 || chosen >= cltSummonOrders::kListOrders) {
        summonmarket::ShowSummonDetail(base, ability, nullptr, 10);
        return;
    }
    const sSummon summon = OrderSummon(market->uiList[chosen]);
    summonmarket::ShowSummonDetail(base, ability, &summon,
                                   summonmarket::ValueDivisor(summonmarket::KindRecord(summon.siKind)));
    ShowPortrait(summon.siKind);
}

// Only records the wish; Action sends it. The selection is dropped at once, because its index will
// not fit the coming page.
void CNSummonMarketBuyDlg::Query(SI32 mode, SI32 page) {
    cltSummonMarketManager* market = ClientSummonMarket();
    if (!market) return;
    market->siQueryMode = mode;
    market->siValue = page;
    market->bQueryNeeded = true;
    market->siSelectedOrder = -1;
}

// Goes back to the first page but leaves siKindFilter as it is, so the same kind is asked for
// again.
void CNSummonMarketBuyDlg::ResetQuery() { Query(0, 0); }

void CNSummonMarketBuyDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltSummonMarketManager* market = ClientSummonMarket();
    if (!market || controlId == 0) return;
    if (controlId == GetMappedId(MAP_LIST)) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        market->siSelectedOrder = SelectedRowData(dynamic_cast<CListBox*>(GetMapped(MAP_LIST)));
        ShowDetail();
        return;
    }
    if (controlId == GetMappedId(MAP_KIND)) {
        const auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_KIND));
        if (event != EVENT_COMBOBOX_SELECTION_CHANGED || !combo || combo->m_siSelected < 0) return;
        const char* chosen = combo->GetItemText(combo->m_siSelected);
        const std::string name = std::string(chosen ? chosen : "").substr(0, 127);
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
        // Without a kind table the filter is 0, for which Action sends no query.
        market->siKindFilter = kinds ? kinds->FindKindFromName(name.c_str()) : 0;
        // A page number belongs to the kind it was reached with, so a new kind starts at page 0.
        Query(0, 0);
        ShowPortrait(market->siKindFilter);
        return;
    }
    // Stands ahead of the click test below, so any event from a radio button sets the class. The
    // orders on show stay until a kind is chosen from the refilled box.
    for (SI32 cls : {CLASS_ORDINARY, CLASS_PET, CLASS_BOSS}) {
        if (controlId != GetMappedId(MAP_ORDINARY + cls)) continue;
        m_siClass = cls;
        FillKindCombo();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_FIRST)) {
        // Steps back one page and stops at page 0.
        if (market->siValue > 0) Query(0, market->siValue - 1);
    } else if (controlId == GetMappedId(MAP_NEXT)) {
        // siPage is the number of the last page, counted from 0: with siPage at 4, page 3 can
        // still move on and page 4 cannot.
        if (market->siValue < market->siPage) Query(0, market->siValue + 1);
    } else if (controlId == GetMappedId(MAP_REFRESH)) {
        // Refreshing also returns to the first page.
        Query(0, 0);
    } else if (controlId == GetMappedId(MAP_SELECTORDER)) {
        Query(1, 0);
    } else if (controlId == GetMappedId(MAP_BUY)) {
        if (RefuseBelowLevel(*this, kMinLevel)) return;
        const SI32 chosen = market->siSelectedOrder;
        // The seller is zero in an unused slot, so such an order is never asked for. The index
        // tests come first because they guard the read of uiList.
        if (chosen < 0 || chosen >= market->siListCount || OrderSeller(market->uiList[chosen]) == 0) return;
        // The order is named to the server by its key, as its index is merely a place in this
        // client's list.
        const SI32 key = cltSummonOrders::KeyOf(market->uiList[chosen]);
        Send<GAMEMSG_REQUEST_SUMMONMARKET_BUY>(key);
    }
}
