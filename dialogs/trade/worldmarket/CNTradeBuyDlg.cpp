/*
 * Lets the player pick an item, lists the orders for it by unit price and buys one of them, after
 * a question when a fee is due. Choosing a type fills the item box; choosing an item clears the
 * client's shared order array and sends a list request. RefreshList later draws whatever that
 * array holds, and a selected row leads back to its order through the order's index. List
 * requests, and purchases sent without a question, start a cool-down that disables the request
 * controls until Action enables them again.
 */
#include "dialogs/trade/worldmarket/CNTradeBuyDlg.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltManagerSet.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/TradeServerRecords.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCountryInfo.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "dialogs/trade/worldmarket/CNTradeBaseDlg.h"
#include "dialogs/trade/worldmarket/MarketParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/Clock.h"

namespace {

using namespace worldmarket;

constexpr const char* kLayout = "NInterface/Data/NTradeServerDlg/DLG_TradeBuy.ddf";
constexpr const char* kDialogEntry = "dialog_tradebuy";
constexpr const char* kFlagFile = "Gimg\\National_Flag_for_Trade.SPR";
constexpr SI16 kPageAlpha = 13;
constexpr SI32 kColumns = 6;
// Title text number and width of each column. The order must match the column numbers RefreshList
// writes to.
constexpr struct {
    SI32 title;
    SI16 width;
} kColumnList[kColumns] = {{6182, 110}, {6183, 40}, {6147, 40}, {6231, 60}, {6184, 100}, {6232, 60}};

cltTradeServerOrderArray* Orders() {
    cltCommonLogic* client = ClientLogic();
    return client ? TradeHost().GetTradeServerOrders() : nullptr;
}
// A count below 1 counts as 1, as the unit-price order does.
SI64 CountOf(const cltTradeServerOrder& order) { return order.clitem.siCount < 1 ? 1 : order.clitem.siCount; }

}  // namespace

CNTradeBuyDlg::CNTradeBuyDlg() : CNTradePageDlg(kIndex, kLayout, kDialogEntry) {}

CNTradeBuyDlg::~CNTradeBuyDlg() {
    for (auto& outline : m_pOutlines) outline.reset();
    m_pOrderList.reset();
    m_pItem.reset();
    m_pItemType.reset();
    m_pBuy.reset();
    m_pRefresh.reset();
    m_pNationName.reset();
    m_pWorldMoneyPrice.reset();
    m_pItemPrice.reset();
    m_pExplain.reset();
    m_pFlag.reset();
    m_pShowItem.reset();
    for (auto& label : m_pLabels) label.reset();
}

void CNTradeBuyDlg::MakeControls(CInterfaceFactory& factory) {
    auto make = [&factory, this](auto& holder, SI16 id, const char* name) {
        worldmarket::MakeControl(factory, this, holder, id, name);
    };
    MakeLabels(factory, m_pLabels, kLabels, ID_LABEL_FIRST);
    make(m_pShowItem, ID_SHOWITEM, "statictext_showitem");
    make(m_pFlag, ID_FLAG, "imagestatic_NationFlag");
    // This box is a member of the base page, which also releases it; the destructor here leaves it
    // out for that reason.
    make(m_pAmount, ID_AMOUNT, "editbox_amount");
    make(m_pExplain, ID_EXPLAIN, "editbox_explain");
    make(m_pItemPrice, ID_ITEMPRICE, "editbox_itemprice");
    make(m_pWorldMoneyPrice, ID_WORLDMONEYPRICE, "editbox_worldmoneyprice");
    make(m_pNationName, ID_NATIONNAME, "editbox_nationname");
    make(m_pRefresh, ID_REFRESH, "button_refresh");
    make(m_pBuy, ID_BUY, "button_buy");
    make(m_pItemType, ID_ITEMTYPE, "combobox_itemtype");
    make(m_pItem, ID_ITEM, "combobox_item");
    make(m_pOrderList, ID_ORDERLIST, "listbox_orderlist");
    for (SI32 i = 0; i < kOutlines; ++i) {
        char name[32];
        // Layout names count from 1 while ids and the array count from 0: i = 0 gives
        // outline_NONAME1 with id 411.
        std::snprintf(name, sizeof name, "outline_NONAME%d", static_cast<int>(i + 1));
        make(m_pOutlines[i], static_cast<SI16>(ID_OUTLINE_FIRST + i), name);
    }
    SetControlFileName(m_pFlag.get(), kFlagFile);
    for (SI32 i = 0; i < kColumns; ++i)
        m_pOrderList->SetColumn(static_cast<SI16>(i), kColumnList[i].width, GetTxtFromMgr(kColumnList[i].title));
    m_pOrderList->Refresh();
    FillTypes();
    m_siDrawMode = 1;
    m_siAlphaLevel = kPageAlpha;
    // Action sees the end of the 1100 ms cool-down at the first tick after it, so the controls can
    // come back up to one 250 ms interval late.
    m_uiActionInterval = kActionIntervalMs;
    // Off until the market window shows this page and switches the timer on.
    m_bActionTimer = false;
}

// Every item type with an item on the market, each name once, in item-information order.
void CNTradeBuyDlg::FillTypes() {
    cltItemManager* items = MainManager<cltItemManager>();
    if (!items) return;
    m_pItemType->Clear();
    for (const cltItemInfo* info : items->pclItemInfo) {
        if (!info || info->siValue3 <= 0) continue;
        const cltItemType* type = items->GetItemTypeInfo(info->siType);
        const char* typeName = type ? type->GetName() : nullptr;
        // FindItem keeps the names unique: items of types A, B, A add A and B once each. Types
        // without a name are left out.
        if (!typeName || !typeName[0] || m_pItemType->FindItem(typeName) >= 0) continue;
        sComboBoxItem entry{};
        CopyStringN(entry.szText, typeName, sizeof entry.szText);
        m_pItemType->AddItem(&entry);
    }
}

void CNTradeBuyDlg::ChooseType() {
    cltItemManager* items = MainManager<cltItemManager>();
    const SI16 chosen = m_pItemType->m_siSelected;
    if (!items || chosen < 0) return;
    const SI32 type = items->FindItemTypeFromName(m_pItemType->GetItemText(chosen));
    if (type <= 0) return;
    // Cleared after the type has been found, so a failed lookup leaves the earlier items in the
    // box.
    m_pItem->Clear();
    for (const cltItemInfo* info : items->pclItemInfo) {
        if (!info || info->siType != type || info->siValue3 <= 0 || !info->GetName()) continue;
        sComboBoxItem entry{};
        CopyStringN(entry.szText, info->GetName(), sizeof entry.szText);
        m_pItem->AddItem(&entry);
    }
    if (m_pItem->GetCount() > 0) m_pItem->SetCurSel(0, true);
    // Draws from the orders the client already holds; it sends no request itself.
    RefreshList();
}

// Sends the list request for the chosen item. Choosing an item also draws its picture, while the
// refresh button passes false because the item is unchanged. With no valid item it returns before
// anything is cleared and before the cool-down starts.
void CNTradeBuyDlg::AskOrders(bool withImage) {
    cltItemManager* items = MainManager<cltItemManager>();
    const SI16 chosen = m_pItem->m_siSelected;
    if (!items || chosen < 0) return;
    const SI32 unique = items->FindUniqueFromName(m_pItem->GetItemText(chosen));
    if (unique < 1) return;
    if (withImage) npcdialogs::ShowItemImage(m_pShowItem.get(), unique);
    // Emptied before asking, so orders of the previous item do not mix with the new answer. The
    // rows on screen stay until the next RefreshList.
    if (cltTradeServerOrderArray* orders = Orders()) orders->ClearAll();
    const sTradeServerValueMsg ask{unique};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TRADESERVER_LIST>(ask);
    StartCoolDown();
}

// Covers the controls that lead to a request. The order list is not among them, so rows can still
// be selected during the cool-down.
void CNTradeBuyDlg::EnableRequests(bool enable) {
    m_pRefresh->Enable(enable);
    m_pBuy->Enable(enable);
    m_pItemType->Enable(enable);
    m_pItem->Enable(enable);
}

void CNTradeBuyDlg::StartCoolDown() {
    EnableRequests(false);
    m_bCoolDown = true;
    m_uiLastRequest = platform::GetMilliseconds();
}

void CNTradeBuyDlg::Action() {
    if (!IsShown() || !m_bActionTimer || !m_bCoolDown) return;
    // the 32-bit clock wraps: the difference is taken modulo 2^32
    if (platform::GetMilliseconds() - m_uiLastRequest < kCoolDownMs) return;
    // For example, a request at 4294967000 and a clock now at 900 give 296 + 900 = 1196 ms, which
    // is past 1100, so the controls return.
    EnableRequests(true);
    m_bCoolDown = false;
}

void CNTradeBuyDlg::RefreshList() {
    cltTradeServerOrderArray* orders = Orders();
    cltItemManager* items = MainManager<cltItemManager>();
    if (!orders || !items || !m_pOrderList) return;
    m_pOrderList->Clear();
    // the orders in ascending unit price: each unit price worked out once and sorted with a pointer
    // to its order, so that no record moves
    std::vector<std::pair<SI64, const cltTradeServerOrder*>> sorted(cltTradeServerOrderArray::kOrders);
    for (SI32 i = 0; i < cltTradeServerOrderArray::kOrders; ++i) {
        const cltTradeServerOrder* order = orders->Get(i);
        sorted[static_cast<size_t>(i)] = {order->GetUnitPrice(), order};
    }
    // Orders of equal unit price may come out in any sequence, since std::sort does not keep their
    // original order.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    sListBoxItem row;  // every row sets the same six texts and its key; the rest stays empty
    for (const auto& listed : sorted) {
        const cltTradeServerOrder& order = *listed.second;
        // The array has a fixed number of slots, and the empty ones were sorted along with the
        // rest; they are dropped here.
        if (order.clitem.siUnique <= 0) continue;
        const char* itemName = items->GetName(order.clitem.siUnique);
        if (!itemName) continue;
        char text[64];
        // The order's index travels as the value of column 0. SelectedOrder reads it back, which
        // keeps a selection right although sorting has moved the rows away from their array
        // positions.
        row.SetTextAndValue(0, itemName, order.siIndex);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(order.clitem.siCount));
        row.SetText(1, text);
        std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(order.clitem.siPrice));
        row.SetText(2, text);
        // A price of 10 for a count of 3 shows as 3.333. CountOf keeps the divisor at 1 or more.
        std::snprintf(text, sizeof text, "%3.3f",
                      static_cast<double>(order.clitem.siPrice) / static_cast<double>(CountOf(order)));
        row.SetText(3, text);
        // One byte longer than the field, so the name ends in a zero even when the field is
        // completely filled.
        char nation[sizeof order.szNation + 1] = {};
        std::memcpy(nation, order.szNation, sizeof order.szNation);
        char server[32] = {};
        cltCommonLogic::GetServerName(nation, order.siServerNumber, server);
        row.SetText(4, server);
        // The unit price in money: at a rate of 5000, an order of 4 pieces for 10 world money
        // gives 5000 * 10 / 4 = 12500.
        CommaText(MulDiv(m_clFee.siWorldMoneyRate, order.clitem.siPrice, CountOf(order)), text, sizeof text);
        row.SetText(5, text);
        // As the rows come in ascending unit price, the dearest orders are the ones left out when
        // the list is full.
        if (m_pOrderList->AddItem(&row) < 0) break;  // the list holds 512 rows
    }
    m_pOrderList->Refresh();
    char money[64] = {};
    CommaText(m_clFee.siReferencePrice, money, sizeof money, npcdialogs::kMoneyUnitText);
    m_pItemPrice->SetText(money);
    CommaText(m_clFee.siWorldMoneyRate, money, sizeof money, npcdialogs::kMoneyUnitText);
    m_pWorldMoneyPrice->SetText(money);
}

// The result points into the client's order array and is not owned here. It must not be kept
// across a clearing or refilling of that array; use the order's index for that.
cltTradeServerOrder* CNTradeBuyDlg::SelectedOrder() const {
    SI16 row = -1, column = -1;
    m_pOrderList->GetSelectedIndex(&row, &column);
    cltTradeServerOrderArray* orders = Orders();
    if (row < 0 || row >= m_pOrderList->GetRowCount() || !orders) return nullptr;
    cltTradeServerOrder* order = orders->FindByIndex(m_pOrderList->GetItemData(row, 0));
    // a bought or cancelled order is cleared in place: it names no goods any more
    return order && order->clitem.siUnique > 0 ? order : nullptr;
}

void CNTradeBuyDlg::SelectOrder() {
    // Emptied first, so that each early return below leaves no explanation of a previously
    // selected order.
    m_pExplain->SetText("");
    const cltTradeServerOrder* order = SelectedOrder();
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = MainManager<cltItemManager>();
    if (!order || !client || !items) return;
    // The country number serves directly as the frame number in the flag image.
    m_pFlag->m_siImageFrame = order->siCountry;
    const cltCountryInfo* countries = client->Managers().pclCountryInfo;
    const char* country = countries ? countries->GetCountryName(order->siCountry) : nullptr;
    m_pNationName->SetText(country ? country : "");
    char count[16];
    std::snprintf(count, sizeof count, "%d", static_cast<int>(order->clitem.siCount));
    m_pAmount->SetText(count);
    // Other goods have no explanation built for them; flag, country and amount are already set by
    // now.
    if (!items->IsObjectItem(order->clitem.siUnique)) return;
    // A temporary item is rebuilt from the order's rank, grade and values just to produce its
    // explanation text.
    cltItem item;
    item.Init();
    if (!items->MakeTradeServerObjectForRank(&item, order->clitem.siUnique, order->clitem.siCount, order->clitem.siRank,
                                             order->clitem.uiRareGrade, order->clitem.siValue8, order->clitem.siValue16))
        return;
    char explain[2048] = {};
    if (items->GetExplain(&item, std::span<char>(explain, sizeof explain), 1, false, false, 0, true) <= 0 || !explain[0])
        return;
    char text[2048] = {};
    npcdialogs::FormatText(text, sizeof text, 6233, {static_cast<SI32>(order->clitem.siRank), static_cast<const char*>(explain)});
    m_pExplain->SetText(text);
}

// Rates an order by its unit price as a percentage c of the reference price. With X = 1000, price
// 40 and count 10 the unit price is 1000 * 40 / 10 = 4000; against R = 10000 that makes c = 40. On
// false neither output is written, and either output pointer may be null.
bool CNTradeBuyDlg::FeeOf(const sTradeBuyFeeData& fee, SI64 price, SI32 count, SI64* rate, SI64* money) {
    if (count == 0 || fee.siReferencePrice == 0) return false;
    const SI64 value = MulDiv(fee.siWorldMoneyRate, price, count);
    const SI64 c = MulDiv(value, 100, fee.siReferencePrice);
    // Above the threshold the rate is a flat 1 percent. Otherwise it grows as the price falls:
    // with T = 80 and K = 5, c = 40 gives 80 + 5 - 40 = 45, and c = 80 gives 5, since equality
    // still takes the formula.
    const SI64 d = fee.siThreshold < c ? 1 : static_cast<SI64>(fee.siThreshold) + fee.siBase - c;
    if (rate) *rate = d;
    // The rate is applied to the whole order, not to one piece: 45 * 1000 * 40 / 100 = 18000,
    // which is 45 percent of the order's 40000 in money.
    if (money) *money = MulDiv(MulDiv(d, fee.siWorldMoneyRate, 1), price, 100);
    return true;
}

// The request carries the complete order record, not just its index.
void CNTradeBuyDlg::SendBuy(const cltTradeServerOrder& order) {
    sTradeServerBuyMsg body;
    body.clOrder = order;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TRADESERVER_BUY>(body);
}

// Checks the purchase step by step and stops at the first refusal. World money must cover the
// price of the entire order, as there is no buying of a part.
void CNTradeBuyDlg::Buy() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = npcdialogs::Person();
    if (!client || !person) return;
    // 1.
    const cltTradeServerOrder* order = SelectedOrder();
    if (!order) return;
    // 2.
    if (client->IsCountrySwitch(Switch_Trade_Renewal) && !PassportValid(*person)) return Notice(8836, 8837);
    // 3.
    if (person->clWorldMoney.siWorldMoney < order->clitem.siPrice) return Notice(6261, 6262);
    // 4. and 5.
    if (EditionRefuses(order->clitem.siUnique) || m_clFee.uiFeeFlag == 0) {
        // No fee question on this path: the request leaves at once and the cool-down blocks a
        // second click.
        SendBuy(*order);
        StartCoolDown();
        return;
    }
    // 6.
    SI64 rate = 0, fee = 0;
    // A count or reference price of 0 allows no fee to be worked out, and the purchase ends here
    // without a notice.
    if (!FeeOf(m_clFee, order->clitem.siPrice, order->clitem.siCount, &rate, &fee)) return;
    // The fee is paid from the player's ordinary money, separate from the world money checked
    // above.
    if (person->clIP.siMoney < fee) return Notice(1260, 1677);
    char text[512] = {};
    // The flat rate of 1 has its own text that names the fee alone; the other text gives the rate
    // and then the fee.
    if (rate == 1) npcdialogs::FormatText(text, sizeof text, 6380, {fee});
    else npcdialogs::FormatText(text, sizeof text, 6381, {rate, fee});
    // The question carries the index instead of a pointer, because the order array can change
    // while the player decides.
    const SI32 index = order->siIndex;
    AskWindow(6382, text, CNTradeBaseDlg::MSG_BUY, &index, sizeof index);
}

void CNTradeBuyDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // A refusal, another question's number or data too short for an index ends here without a
    // request.
    if (!ok || msgNumber != CNTradeBaseDlg::MSG_BUY || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    SI32 index = 0;
    std::memcpy(&index, data, sizeof index);
    cltTradeServerOrderArray* orders = Orders();
    const cltTradeServerOrder* order = orders ? orders->FindByIndex(index) : nullptr;
    // The order is looked up afresh; if it has been bought or cancelled since the question was
    // asked, nothing is sent.
    if (!order || order->clitem.siUnique <= 0) return;
    SendBuy(*order);
}

void CNTradeBuyDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_ITEMTYPE:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) ChooseType();
            return;
        case ID_ITEM:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) AskOrders(true);
            return;
        case ID_REFRESH:
            if (event == EVENT_BUTTON_CLICKED && m_pRefresh->IsEnabled()) AskOrders(false);
            return;
        case ID_ORDERLIST:
            if (event == EVENT_LISTBOX_SELECTION) SelectOrder();
            return;
        case ID_BUY:
            // a disabled button takes no click while the last request cools down
            if (event == EVENT_BUTTON_CLICKED && m_pBuy->IsEnabled()) Buy();
            return;
        default: return;
    }
}
