/*
 * Runs the client side of the real-estate market, where rented houses are offered, withdrawn and
 * bought. Both tabs work on arrays in one shared market manager, and their list rows carry an
 * index into those arrays. Requests go out from button clicks, from InitDlg or from Action, and
 * the answers come back as flags that Action clears before it redraws. On the buy tab a click on a
 * row starts a chain: bDetailNeeded makes Action ask for the house, and bSummaryChanged later
 * makes it show the details. Rebuilding a list drops its selection, so code that needs the chosen
 * row has to run before the rebuild.
 */
#include "dialogs/structures/markets/CNRealEstateMarketDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg2200RealEstateMarket.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltOrderMarkets.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/market/MarketParts.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"

using namespace tradingmarket;

namespace {

using Order = cltRealEstateMarketManager::sOrder;

constexpr SI32 kNoHouseText = 3484;
constexpr SI32 kOnSaleText = 1776;
constexpr SI32 kPriceTooHighText = 1760;
constexpr SI32 kQuestionText = 1777;
constexpr SI32 kQuestionTitle = 1778;
constexpr SI32 kDetailText = 1772;
constexpr SI32 kVillageColumnText = 1770;
constexpr SI32 kHouseColumnText = 1771;

// An order's village at 20 and house index at 24 (its index and seller lead, the price at 8).
SI32 VillageOf(const Order& order) { return order.siValue[5]; }
SI32 HouseOf(const Order& order) { return order.siValue[6]; }

// Never returns null: a missing manager or name gives an empty string, which can go straight into
// a row and which ShowDetails takes as "no such village".
const char* VillageName(SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const char* name = villages ? villages->GetName(village) : nullptr;
    return name ? name : "";
}

// Without a client the limit is 0, so Sell then refuses any price.
SI64 PriceLimit() {
    return pclClient ? pclClient->GetGlobalValue(CNRealEstateMarketUserDlg::kPriceLimit) : 0;
}

// Sets the two columns that the house lists of both tabs have in common; a null list is ignored,
// so callers can pass the cast result unchecked.
void SetColumns(CListBox* list, SI16 villageWidth, SI16 houseWidth) {
    if (!list) return;
    list->SetColumn(0, villageWidth, GetTxtFromMgr(kVillageColumnText));
    list->SetColumn(1, houseWidth, GetTxtFromMgr(kHouseColumnText));
}

// House indices start at 0 but are shown from 1, so index 0 reads "1". The key is stored as the
// row's data and comes back through SelectedRowData; without a price the row has two columns.
void AddHouseRow(CListBox* list, SI32 village, SI32 house, SI32 key, const char* price = nullptr) {
    const std::string number = std::to_string(house + 1);
    if (price) AddRow(list, {VillageName(village), number.c_str(), price}, key);
    else AddRow(list, {VillageName(village), number.c_str()}, key);
}

}  // namespace


// ---- the window ----

CNRealEstateMarketDlg::CNRealEstateMarketDlg() : CNTradingMarketDlg(1779, 0) {}

void CNRealEstateMarketDlg::Create() {
    Build(kIndex, ClientRealEstateMarket(), 80,
          {3481, new CNRealEstateMarketUserDlg(), CNRealEstateMarketUserDlg::kLayoutFile,
           CNRealEstateMarketUserDlg::kDialogName},
          {3482, new CNRealEstateMarketBuyDlg(), CNRealEstateMarketBuyDlg::kLayoutFile,
           CNRealEstateMarketBuyDlg::kDialogName},
          3483, 60,
          {3442, new CNRealEstateMarketChiefDlg(), CNRealEstateMarketChiefDlg::kLayoutFile,
           CNRealEstateMarketChiefDlg::kDialogName});
}

CNRealEstateMarketChiefDlg::CNRealEstateMarketChiefDlg() : CNTradingMarketChiefDlg(GAMEMSG_REQUEST_REALESTATE_SETFEE) {}

// ---- the sell tab ----

void CNRealEstateMarketUserDlg::InitDlg() {
    // The place of a name in this array is its MAP_ number, so it must follow the enum, in which
    // the two lists stand at 5 and 6.
    static constexpr const char* kNames[] = {"button_sell",       "button_cancelorder",    "editbox_realfee",
                                             "editbox_sellprice", "editbox_sellpricechar", "listbox_myhouse",
                                             "listbox_myorder",   "editbox_explain",       "statictext_feerate"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    cltRealEstateMarketManager* market = ClientRealEstateMarket();
    if (market) {
        // A flag or selection left from an earlier opening would otherwise act on lists that have
        // not been filled yet.
        market->bMyOrdersChanged = false;
        market->siSelectedHouse = -1;
        market->siSelectedMyOrder = -1;
        market->clMyOrder[0] = Order{};
    }
    if (auto* price = dynamic_cast<CEditBox*>(GetMapped(MAP_SELLPRICE))) price->SetDigitsOnly(true);
    SetColumns(dynamic_cast<CListBox*>(GetMapped(MAP_MYHOUSE)), 96, 72);
    SetColumns(dynamic_cast<CListBox*>(GetMapped(MAP_MYORDER)), 96, 72);
    // Must come before RefreshMyHouseList, which only draws what clRentedHouse holds.
    if (market) market->RebuildRentedHouses(strpages::OwnPerson());
    RefreshMyHouseList();
    // The order list stays empty for now; Action fills it once bMyOrdersChanged reports the
    // answer.
    SendZero(GAMEMSG_REQUEST_REALESTATE_MYORDERS);
}

void CNRealEstateMarketUserDlg::RefreshMyHouseList() {
    cltRealEstateMarketManager* market = ClientRealEstateMarket();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_MYHOUSE));
    if (!market || !list) return;
    list->Clear();
    for (SI32 i = 0; i < cltRealEstateMarketManager::kRentedHouses; ++i) {
        const auto& house = market->clRentedHouse[i];
        // Village 0 marks a free slot. The row stores the slot number and not its own position:
        // with slots 0 and 2 in use, rows 0 and 1 carry 0 and 2.
        if (house.siVillage != 0) AddHouseRow(list, house.siVillage, house.siHouseIndex, i);
    }
    // Clearing the list box removes the highlighted row, so the stored choice has to go with it.
    market->siSelectedHouse = -1;
}

// Draws the houses again as well, so the arrival of new orders also drops the choice in the house
// list.
void CNRealEstateMarketUserDlg::RefreshMyOrderList() {
    RefreshMyHouseList();
    cltRealEstateMarketManager* market = ClientRealEstateMarket();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_MYORDER));
    if (!market || !list) return;
    list->Clear();
    for (SI32 i = 0; i < cltRealEstateMarketManager::kMyOrders; ++i) {
        const Order& order = market->clMyOrder[i];
        // A zero second word marks an unused order slot.
        if (order.siValue[1] != 0) AddHouseRow(list, VillageOf(order), HouseOf(order), i);
    }
    market->siSelectedMyOrder = -1;
}

void CNRealEstateMarketUserDlg::Action() {
    if (cltRealEstateMarketManager* market = ClientRealEstateMarket(); market && market->bMyOrdersChanged) {
        market->bMyOrdersChanged = false;
        RefreshMyOrderList();
    }
    ShowPriceAndFee(*this, MAP_FEERATE, MAP_SELLPRICE, MAP_SELLPRICECHAR, MAP_REALFEE, true);
}

// Checks the house first, then the price, and stops at the first failure with a text in the page.
// The offer itself is sent by RetMsgBox, after the question opened at the end.
void CNRealEstateMarketUserDlg::Sell() {
    const cltRealEstateMarketManager* market = ClientRealEstateMarket();
    if (!market) return;
    auto refuse = [this](SI32 text) { SetMainExplain(GetTxtFromMgr(text)); };
    const SI32 chosen = market->siSelectedHouse;
    // Covers no selection, an index outside the array and a slot that has become free, so the
    // reference taken below always names a real house.
    if (chosen < 0 || chosen >= cltRealEstateMarketManager::kRentedHouses || market->clRentedHouse[chosen].siVillage == 0)
        return refuse(kNoHouseText);
    const auto& house = market->clRentedHouse[chosen];
    const SI64 price = strpages::ReadInt64(GetControlText(MAP_SELLPRICE));
    if (price <= 0) return refuse(kNoPriceText);
    // A house counts as on sale when an order in use has both its village and its index. An order
    // for village 3, house 4 blocks that house again but not village 3, house 5.
    for (const Order& order : market->clMyOrder)
        if (order.siValue[1] != 0 && VillageOf(order) == house.siVillage && HouseOf(order) == house.siHouseIndex)
            return refuse(kOnSaleText);
    if (price < kMinPrice) return refuse(kPriceTooLowText);
    const SI64 limit = PriceLimit();
    // The limit itself is allowed. The refusal names it by putting the figure in place of #money#
    // in the text.
    if (price > limit)
        return SetMainExplain(
            marketparts::ReplaceFirst(GetTxtFromMgr(kPriceTooHighText), "#money#", Commas(limit).c_str()).c_str());
    // As in the horse market, the question shows a hundredth of the price without the remainder:
    // 250000 appears as 2500. The full price is what AskSale passes on.
    const std::string text = marketparts::ReplaceFirst(GetTxtFromMgr(kQuestionText), "#money#", Commas(price / 100).c_str());
    AskSale(*this, kQuestionTitle, text.c_str(), price, false);
}

void CNRealEstateMarketUserDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    SI64 price = 0;
    const cltRealEstateMarketManager* market = ClientRealEstateMarket();
    // The false matches the last argument of AskSale in Sell; the two belong together.
    if (!market || !ReadSaleAnswer(ok, msgNumber, data, dataLength, false, price)) return;
    // The answer brings back the price alone, so the house is read from the current selection. If
    // a list refresh has cleared that to -1 in the meantime, no offer is sent.
    const SI32 chosen = market->siSelectedHouse;
    if (chosen < 0 || chosen >= cltRealEstateMarketManager::kRentedHouses) return;
    const auto& house = market->clRentedHouse[chosen];
    Send<GAMEMSG_REQUEST_REALESTATE_SELL>(sRealEstateSell{house.siVillage, house.siHouseIndex, price});
}

void CNRealEstateMarketUserDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltRealEstateMarketManager* market = ClientRealEstateMarket();
    if (!market || controlId == 0) return;
    if (controlId == GetMappedId(MAP_MYHOUSE) || controlId == GetMappedId(MAP_MYORDER)) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        const bool houses = controlId == GetMappedId(MAP_MYHOUSE);
        // One branch serves both lists. The row data is a slot in clRentedHouse or clMyOrder, and
        // it goes into the matching selection field.
        const SI32 chosen = SelectedRowData(dynamic_cast<CListBox*>(GetMapped(houses ? MAP_MYHOUSE : MAP_MYORDER)));
        (houses ? market->siSelectedHouse : market->siSelectedMyOrder) = chosen;
    } else if (controlId == GetMappedId(MAP_SELLPRICE)) {
        if (event != EVENT_EDITBOX_CHANGE) return;
        // A typed price above the limit is replaced at once by the limit: with a limit of 1000,
        // typing 10000 leaves 1000. Should setting the text raise this event again, the value no
        // longer exceeds the limit and nothing more happens.
        const SI64 limit = PriceLimit();
        if (strpages::ReadInt64(GetControlText(MAP_SELLPRICE)) > limit)
            SetControlText(MAP_SELLPRICE, std::to_string(limit).c_str());
    } else if (event != EVENT_BUTTON_CLICKED) {
        return;
    } else if (controlId == GetMappedId(MAP_SELL)) {
        Sell();
    } else if (controlId == GetMappedId(MAP_CANCELORDER)) {
        const SI32 chosen = market->siSelectedMyOrder;
        if (chosen < 0 || chosen >= cltRealEstateMarketManager::kMyOrders) return;
        const Order& order = market->clMyOrder[chosen];
        // The slot may have been emptied since the row was clicked.
        if (order.siValue[1] == 0) return;
        // The order to withdraw is named by village and house, not by its order index.
        Send<GAMEMSG_REQUEST_REALESTATE_CANCELORDER>(sRealEstateHouse{VillageOf(order), HouseOf(order)});
    }
}

// ---- the buy tab ----

void CNRealEstateMarketBuyDlg::InitDlg() {
    // Four names for MAP_ numbers 0 to 3, in the order of the enum.
    static constexpr const char* kNames[] = {"button_buy", "button_refresh", "listbox_house", "editbox_explain"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (cltRealEstateMarketManager* market = ClientRealEstateMarket()) {
        // Drops the selection and pending work of an earlier opening, so that the first Action
        // neither asks for nor shows an old house.
        market->siSelectedOrder = -1;
        market->bChanged = false;
        market->bDetailNeeded = false;
        market->bSummaryChanged = false;
    }
    if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) {
        // The first two columns are the shared ones; the price column exists on this tab alone.
        SetColumns(list, 88, 56);
        list->SetColumn(2, 100, GetTxtFromMgr(1678));
    }
    SendZero(GAMEMSG_REQUEST_REALESTATE_ORDERLIST);
}

void CNRealEstateMarketBuyDlg::Action() {
    cltRealEstateMarketManager* market = ClientRealEstateMarket();
    if (!market) return;
    if (market->bSummaryChanged) {
        market->bSummaryChanged = false;
        ShowDetails();
    }
    if (market->bDetailNeeded) {
        // Cleared even when no valid row is chosen, so a stale request is dropped and not tried
        // again on each tick.
        market->bDetailNeeded = false;
        const SI32 chosen = market->siSelectedOrder;
        if (chosen >= 0 && chosen < market->siListCount) {
            const Order& order = market->clList[chosen];
            Send<GAMEMSG_REQUEST_REALESTATE_INFO>(sRealEstateHouse{VillageOf(order), HouseOf(order)});
        }
    }
    // Comes after the detail request because RefreshOrderList sets siSelectedOrder to -1. The
    // other way round, a row clicked just before a new list arrived would lose its request.
    if (market->bChanged) {
        market->bChanged = false;
        RefreshOrderList();
    }
    if (market->bQueryNeeded) {
        market->bQueryNeeded = false;
        // The old rows go at once, so the player does not choose from them while the new list is
        // on its way.
        if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) list->Clear();
        SendZero(GAMEMSG_REQUEST_REALESTATE_ORDERLIST);
    }
}

void CNRealEstateMarketBuyDlg::RefreshOrderList() {
    cltRealEstateMarketManager* market = ClientRealEstateMarket();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!market || !list) return;
    list->Clear();
    // Caps the count from the answer at the size of clList.
    const SI32 count = std::min(market->siListCount, cltRealEstateMarketManager::kListOrders);
    // The numbers are indices into clList in order of price, and each goes along as row data, so a
    // sorted row still leads to its own order.
    for (SI32 i : CheapestFirst(count, [market](SI32 i) { return OrderPrice(&market->clList[i]); }, 0)) {
        const Order& order = market->clList[i];
        const std::string price = Commas(OrderPrice(&order), GetTxtFromMgr(kMoneyUnitText));
        AddHouseRow(list, VillageOf(order), HouseOf(order), i, price.c_str());
    }
    market->siSelectedOrder = -1;
}

// Turns the summary words of the last answer into the explanation text. It reads nothing from the
// list, so it works even if the list has been rebuilt since the request.
void CNRealEstateMarketBuyDlg::ShowDetails() {
    const cltRealEstateMarketManager* market = ClientRealEstateMarket();
    if (!market) return;
    // the words of answer 2212 by offset / 4
    const SI32* v = market->siSummary;
    const SI32 village = v[0];
    // Only villages 1 to 99 are looked up. Any other number, or a village without a name, leaves
    // the explanation as it was.
    const char* name = village >= 1 && village <= 99 ? VillageName(village) : "";
    if (!name[0]) return;
    cltDate date;
    // Word 7 holds a whole date packed into one value, which has to be unpacked before its year,
    // month and day can be printed.
    date.MakeFromWord(static_cast<UI32>(v[7]));
    char text[1024] = {};
    // The values must stand in the order the text expects them. The house index goes in plus 1,
    // and word 6 is added to the year alone: a date in year 5 with word 6 at 2 prints year 7 with
    // the same month and day.
    FormatDataText(text, sizeof text, GetTxtFromMgr(kDetailText),
                   {name, v[1] + 1, v[2], v[3], v[4], v[5], static_cast<SI32>(date.uiYear) + v[6],
                    static_cast<SI32>(date.uiMonth), static_cast<SI32>(date.uiDay), v[8], v[9], v[10]});
    SetControlText(MAP_EXPLAIN, text);
}

void CNRealEstateMarketBuyDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltRealEstateMarketManager* market = ClientRealEstateMarket();
    if (!market || controlId == 0) return;
    if (controlId == GetMappedId(MAP_LIST)) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        market->siSelectedOrder = SelectedRowData(dynamic_cast<CListBox*>(GetMapped(MAP_LIST)));
        // The request is left to Action, so quick clicks through several rows within one tick ask
        // for the last one only.
        market->bDetailNeeded = true;
    } else if (event != EVENT_BUTTON_CLICKED) {
        return;
    } else if (controlId == GetMappedId(MAP_REFRESH)) {
        market->bQueryNeeded = true;
    } else if (controlId == GetMappedId(MAP_BUY)) {
        if (RefuseBelowLevel(*this, kMinLevel)) return;
        const SI32 chosen = market->siSelectedOrder;
        // After a list refresh the selection is -1, so the player has to click a row again before
        // buying.
        if (chosen < 0 || chosen >= market->siListCount) return;
        const Order& order = market->clList[chosen];
        if (order.siValue[1] == 0) return;
        // Sends the order's index together with its village and house.
        Send<GAMEMSG_REQUEST_REALESTATE_BUY>(sRealEstateBuy{order.siValue[0], VillageOf(order), HouseOf(order)});
    }
}
