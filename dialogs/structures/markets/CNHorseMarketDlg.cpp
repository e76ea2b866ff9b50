/*
 * Runs the client side of a village horse market in three pages: selling, buying and the chief's
 * fee. The pages share one market manager, where they keep the filters and the selection and where
 * the server's answers land; Action picks these up by polling. A sale takes two steps, since Sell
 * checks the horse and price and asks a question, and RetMsgBox sends the request once the answer
 * is yes. On the buy page NotifyEvent only raises bQueryNeeded, Action sends the query, and a
 * later bChanged makes it rebuild the list. InitDlg has to run first, because it ties the control
 * names to the numbers used by the other methods.
 */
#include "dialogs/structures/markets/CNHorseMarketDlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg2100HorseMarket.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltOrderMarkets.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"

using namespace tradingmarket;

namespace {

constexpr SI32 kNotForSaleTitle = 512;
constexpr SI32 kNotForSaleText = 7043;
constexpr SI32 kRidingTitle = 372;
constexpr SI32 kRidingText = 7209;
constexpr SI32 kPriceTooHighText = 1760;
constexpr SI32 kBagsText = 1761;
constexpr SI32 kNoAccountText = 1669;
constexpr SI32 kQuestionText = 1762;
constexpr SI32 kQuestionTitle = 1763;
constexpr SI32 kNoHorseText = 1764;
constexpr SI32 kNoOrderText = 1765;
constexpr SI32 kNamelessText = 1754;
// First of seven texts in a row: band b shows text 1745 + b, so bands 0 to 6 use 1745 to 1751 and
// these must stay consecutive.
constexpr SI32 kFirstBandText = 1745;

// Types 6, 9 and 12 to 19 stay with their owners.
bool IsUnsellableType(SI32 type) { return type == 6 || type == 9 || (type >= 12 && type <= 19); }

// Returns an empty string both when there is no horse manager and when it reports that it could
// not write the text, so a caller has one failure case to test.
std::string HorseText(const cltHorse& horse) {
    char text[1024] = {};
    const cltHorseManager* horses = MainManager<cltHorseManager>();
    return horses && horses->GetHorseText(&horse, text, sizeof text) ? text : std::string();
}

void Refuse(CNStrTabDlg& page, SI32 text) { page.SetMainExplain(GetTxtFromMgr(text)); }

}  // namespace

// ---- the window ----

CNHorseMarketDlg::CNHorseMarketDlg() : CNTradingMarketDlg(1766, 0) {}

void CNHorseMarketDlg::Create() {
    Build(kIndex, ClientHorseMarket(), 90,
          {3478, new CNHorseMarketUserDlg(), CNHorseMarketUserDlg::kLayoutFile, CNHorseMarketUserDlg::kDialogName},
          {3479, new CNHorseMarketBuyDlg(), CNHorseMarketBuyDlg::kLayoutFile, CNHorseMarketBuyDlg::kDialogName}, 3480,
          67, {3442, new CNHorseMarketChiefDlg(), CNHorseMarketChiefDlg::kLayoutFile, CNHorseMarketChiefDlg::kDialogName});
}

// The page differs from the fee pages of the other markets in nothing but the request number
// handed to the base class.
CNHorseMarketChiefDlg::CNHorseMarketChiefDlg() : CNTradingMarketChiefDlg(GAMEMSG_REQUEST_HORSEMARKET_SETFEE) {}

// ---- the sell tab ----

void CNHorseMarketUserDlg::InitDlg() {
    // The position of a name is its MAP_ number, so this order must follow the enum:
    // "editbox_sellprice" stands at 3, which is MAP_SELLPRICE. Inserting a name in the middle
    // shifts all the later ones.
    static constexpr const char* kNames[] = {"button_sell",     "button_cancelorder",    "editbox_realfee",
                                             "editbox_sellprice", "editbox_sellpricechar", "editbox_explain",
                                             "editbox_myhorse", "editbox_myorder",       "statictext_feerate"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    // The cast gives null when the layout has no such control or one of another type, and the page
    // then works on without the digit filter.
    if (auto* price = dynamic_cast<CEditBox*>(GetMapped(MAP_SELLPRICE))) price->SetDigitsOnly(true);
    // Forgets the order of an earlier opening, so that it is not shown as current while the
    // request below is still unanswered.
    if (cltHorseMarketManager* market = ClientHorseMarket()) market->clMyOrder = cltHorseMarketManager::sOrder{};
    ShowMyHorse();
    ShowMyOrder();
    SendZero(GAMEMSG_REQUEST_HORSEMARKET_MYORDER);
}

// No person, no current horse and a horse type of 0 or less all end in the same "no horse" text.
void CNHorseMarketUserDlg::ShowMyHorse() {
    const cltPersonInfo* person = strpages::OwnPerson();
    const cltHorse* horse = person ? person->clHorseInfo.GetCurrentHorse() : nullptr;
    if (horse && horse->siHorseType > 0) SetControlText(MAP_MYHORSE, HorseText(*horse).c_str());
    else SetControlText(MAP_MYHORSE, GetTxtFromMgr(kNoHorseText));
}

// Type 0 in the order's horse means there is no order.
void CNHorseMarketUserDlg::ShowMyOrder() {
    const cltHorseMarketManager* market = ClientHorseMarket();
    if (!market || market->clMyOrder.clHorse.siHorseType == 0) return SetControlText(MAP_MYORDER, GetTxtFromMgr(kNoOrderText));
    const std::string text = HorseText(market->clMyOrder.clHorse);
    // If the horse text cannot be made, the control keeps what it showed before instead of going
    // blank.
    if (!text.empty()) SetControlText(MAP_MYORDER, text.c_str());
}

void CNHorseMarketUserDlg::Action() {
    const CNStrBaseDlg* frame = GetFrame();
    // Nothing signals that the own order has arrived or the horse has changed, so both are simply
    // drawn again at counts 0, 5, 10 and so on. Without a frame this is skipped, while the price
    // and fee below still update.
    if (frame && frame->GetActionCounter() % 5 == 0) {
        ShowMyHorse();
        ShowMyOrder();
    }
    ShowPriceAndFee(*this, MAP_FEERATE, MAP_SELLPRICE, MAP_SELLPRICECHAR, MAP_REALFEE, false);
}

// The checks run in a fixed order and the first that fails decides the message. Passing them all
// sends nothing yet; it opens the question that RetMsgBox answers.
void CNHorseMarketUserDlg::Sell() {
    cltCommonLogic* client = ClientLogic();
    const cltCharCommon* own = strpages::OwnChar();
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!client || !own || !person) return;
    const cltHorse* horse = person->clHorseInfo.GetCurrentHorse();
    if (!horse) return;
    // This refusal and the next go out as a notice through the dialog host, while the later ones
    // are written into the page's own explanation.
    if (IsUnsellableType(horse->siHorseType))
        return DialogHost().ShowNotifyText(kNotForSaleTitle, GetTxtFromMgr(kNotForSaleText));
    // The horse on offer is the person's current one, and it cannot be offered while the character
    // is riding.
    if (own->IsRiding()) return DialogHost().ShowNotifyText(kRidingTitle, GetTxtFromMgr(kRidingText));
    const SI64 price = strpages::ReadInt64(GetControlText(MAP_SELLPRICE));
    // Both limits are inclusive: a price equal to kMinPrice or kMaxPrice passes. The upper limit
    // of 5000000000 does not fit in 32 bits, so the price must stay an SI64 all the way to the
    // message.
    if (price <= 0) return Refuse(*this, kNoPriceText);
    if (price < kMinPrice) return Refuse(*this, kPriceTooLowText);
    if (price > kMaxPrice) return Refuse(*this, kPriceTooHighText);
    // Anything in section 2 of the person's items blocks the sale.
    if (person->clCharItem.HasItemInSection2()) return Refuse(*this, kBagsText);
    const cltVillageManager* villages = MainManager<cltVillageManager>(client);
    // An account is required only where the village of the current map has a bank built;
    // elsewhere, or without a village manager, the sale goes on without one.
    if (villages && villages->IsStructureBuilt(strpages::MapVillageOf(own), RANKTYPE_BANK) &&
        !strpages::HasBankAccount(*person)) {
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_FAILURE"), 0, 0);
        return Refuse(*this, kNoAccountText);
    }
    char text[512] = {};
    // The question is given a hundredth of the price in whole numbers, with the remainder dropped:
    // 12345 appears as 123. The request still carries the full price.
    FormatDataText(text, sizeof text, GetTxtFromMgr(kQuestionText), {static_cast<SI64>(price / 100)});
    // The final true is the same flag that RetMsgBox hands to ReadSaleAnswer, so the two have to
    // be changed together.
    AskSale(*this, kQuestionTitle, text, price, true);
}

void CNHorseMarketUserDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    SI64 price = 0;
    // The price comes out of the answer's data and not from the edit box, so typing while the
    // question is open does not alter the sale.
    if (!ReadSaleAnswer(ok, msgNumber, data, dataLength, true, price)) return;
    // The horse is looked up again, because it may have gone between the question and the answer.
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person || !person->clHorseInfo.GetCurrentHorse()) return;
    sHorseMarketSell body{};
    body.siHorseIndex = person->clHorseInfo.siCurrentHorseIndex;
    body.siPrice = price;
    Send<GAMEMSG_REQUEST_HORSEMARKET_SELL>(body);
}

void CNHorseMarketUserDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Id 0 is dropped before the comparisons, so it can never match a control whose mapped id is
    // 0.
    if (event != EVENT_BUTTON_CLICKED || controlId == 0) return;
    if (controlId == GetMappedId(MAP_SELL)) Sell();
    else if (controlId == GetMappedId(MAP_CANCELORDER)) SendZero(GAMEMSG_REQUEST_HORSEMARKET_CANCELORDER);
}

// ---- the buy tab ----

void CNHorseMarketBuyDlg::InitDlg() {
    // Same rule as on the sell tab: the order of the names must follow the MAP_ enum.
    static constexpr const char* kNames[] = {"button_buy",      "button_refresh", "listbox_horse",
                                             "editbox_explain", "combobox_kind",  "combobox_price"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    auto* kinds = dynamic_cast<CComboBox*>(GetMapped(MAP_KIND));
    auto* bands = dynamic_cast<CComboBox*>(GetMapped(MAP_PRICE));
    const cltHorseManager* horses = MainManager<cltHorseManager>();
    // With no client the mask is 0, which no type can match, so the kind box stays empty.
    const UI32 area = pclClient ? pclClient->uiServiceArea : 0;
    if (kinds) {
        kinds->Clear();
        for (SI32 t = 0; horses && t < MAX_HORSE_TYPE_NUMBER; ++t) {
            const cltHorseTypeInfo* info = horses->GetHorseTypeInfo(t);
            // A type is listed when its siValue shares a bit with the service area and its siFlag
            // is 0. With siValue 6, area 2 gives 6 & 2 = 2 and lists it, while area 1 gives 0 and
            // skips it.
            if (!info || (static_cast<UI32>(info->siValue) & area) == 0 || info->siFlag != 0) continue;
            sComboBoxItem item;
            // Skipped types make row numbers differ from type numbers, so the name is what leads
            // back to the type in NotifyEvent.
            item.Set(0, info->szName);
            kinds->AddItem(&item);
        }
    }
    if (bands) {
        bands->Clear();
        // No band is skipped here, so the row number is the band number and NotifyEvent can use it
        // directly.
        for (SI32 b = 0; b < kPriceBands; ++b) {
            sComboBoxItem item;
            item.Set(0, GetTxtFromMgr(kFirstBandText + b));
            bands->AddItem(&item);
        }
    }
    if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) {
        list->SetColumn(0, 120, GetTxtFromMgr(1752));
        list->SetColumn(1, 102, GetTxtFromMgr(1678));
        list->SetColumn(2, 18, "");
    }
    if (kinds) kinds->SetCurSel(0, false);
    if (bands) bands->SetCurSel(0, false);
    // Sets up the first query, for type 1 and band 0, which the next Action sends. Clearing
    // bChanged keeps a list left from an earlier opening from being drawn.
    if (cltHorseMarketManager* market = ClientHorseMarket()) {
        market->siTypeFilter = 1;
        market->siPriceBand = 0;
        market->siSelectedOrder = -1;
        market->bChanged = false;
        market->bQueryNeeded = true;
    }
}

void CNHorseMarketBuyDlg::Action() {
    cltHorseMarketManager* market = ClientHorseMarket();
    if (!market) return;
    if (market->bChanged) {
        market->bChanged = false;
        RefreshOrderList();
    }
    if (market->bQueryNeeded) {
        market->bQueryNeeded = false;
        // With a count of 0 the buy button finds no valid order until the new list arrives, even
        // if an old selection is still stored.
        market->siListCount = 0;
        if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) list->Clear();
        Send<GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST>(sHorseMarketQuery{market->siTypeFilter, market->siPriceBand});
    }
}

void CNHorseMarketBuyDlg::RefreshOrderList() {
    cltHorseMarketManager* market = ClientHorseMarket();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!market || !list) return;
    list->Clear();
    // The count comes with the answer, so it is capped at the size of clList before it is used to
    // index it.
    const SI32 count = std::min(market->siListCount, cltHorseMarketManager::kListOrders);
    // Yields indices into clList, not the orders themselves: prices 300, 100, 200 give 1, 2, 0.
    // Each row stores its index as row data, so a click finds the right order wherever sorting has
    // put it.
    const auto order = CheapestFirst(count, [market](SI32 i) { return OrderPrice(&market->clList[i]); }, kPriceBound);
    for (SI32 i : order) {
        const cltHorse& horse = market->clList[i].clHorse;
        // The stored name may fill all MAX_HORSE_NAME bytes with no end mark; the extra zeroed
        // byte supplies one.
        char name[MAX_HORSE_NAME + 1] = {};
        std::memcpy(name, horse.szName, MAX_HORSE_NAME);
        const std::string price = Commas(OrderPrice(&market->clList[i]), GetTxtFromMgr(kMoneyUnitText));
        AddRow(list, {name[0] ? name : GetTxtFromMgr(kNamelessText), price.c_str()}, i);
    }
    // An index chosen in the former list would now point at a different order.
    market->siSelectedOrder = -1;
}

void CNHorseMarketBuyDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltHorseMarketManager* market = ClientHorseMarket();
    if (!market || controlId == 0) return;
    if (controlId == GetMappedId(MAP_LIST)) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        const SI32 chosen = SelectedRowData(dynamic_cast<CListBox*>(GetMapped(MAP_LIST)));
        // The bound here is the size of the array, which keeps the read of clList below within it;
        // the buy branch tests the tighter siListCount.
        if (chosen < 0 || chosen >= cltHorseMarketManager::kListOrders) return;
        market->siSelectedOrder = chosen;
        SetControlText(MAP_EXPLAIN, HorseText(market->clList[chosen].clHorse).c_str());
    } else if (controlId == GetMappedId(MAP_KIND) || controlId == GetMappedId(MAP_PRICE)) {
        if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
        const bool kind = controlId == GetMappedId(MAP_KIND);
        const auto* combo = dynamic_cast<CComboBox*>(GetMapped(kind ? MAP_KIND : MAP_PRICE));
        if (!combo || combo->m_siSelected < 0) return;
        if (kind) {
            const char* chosen = combo->GetItemText(combo->m_siSelected);
            // A missing item text becomes an empty name, and longer names are cut to 127
            // characters before the lookup.
            const std::string name = std::string(chosen ? chosen : "").substr(0, 127);
            const cltHorseManager* horses = MainManager<cltHorseManager>();
            market->siTypeFilter = horses ? horses->FindHorseType(name.c_str()) : 0;
        } else {
            market->siPriceBand = combo->m_siSelected;
        }
        // The request is left to Action, so several changes before the next tick end in one query
        // with the latest filters.
        market->bQueryNeeded = true;
    } else if (event != EVENT_BUTTON_CLICKED) {
        // The list and the combo boxes are dealt with above, so from here on nothing but a button
        // click matters.
        return;
    } else if (controlId == GetMappedId(MAP_REFRESH)) {
        market->bQueryNeeded = true;
    } else if (controlId == GetMappedId(MAP_BUY)) {
        if (RefuseBelowLevel(*this, kMinLevel)) return;
        const SI32 chosen = market->siSelectedOrder;
        // Catches both the -1 of an empty selection and an index left over from a list that has
        // since been emptied.
        if (chosen < 0 || chosen >= market->siListCount) return;
        const auto& order = market->clList[chosen];
        // A zero second word marks an unused order slot; for a used one the first two words name
        // the order to the server.
        if (order.siValue[1] == 0) return;
        Send<GAMEMSG_REQUEST_HORSEMARKET_BUY>(sHorseMarketBuy{order.siValue[0], order.siValue[1]});
    }
}
