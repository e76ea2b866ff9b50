/*
 * Offers an inventory item on the market at a typed price, and shows or withdraws the player's
 * standing order. While the page is shown, Action refreshes both lists and the fee, and OnEvent
 * turns clicks into a selection, Sell or AskCancel. Those two send nothing: they check, then ask a
 * yes-or-no question through the window, and RetMsgBox sends the request after a yes. Amount and
 * price travel with the question as bytes, while the item and its slot are read from the inventory
 * selection again on return. The order itself is taken from the person record each time.
 */
#include "dialogs/trade/worldmarket/CNTradeSellDlg.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/TradeServerRecords.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "dialogs/trade/worldmarket/CNTradeBaseDlg.h"
#include "dialogs/trade/worldmarket/MarketParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"

namespace {

using namespace worldmarket;

constexpr const char* kLayout = "NInterface/Data/NTradeServerDlg/DLG_TradeSell.ddf";
constexpr const char* kDialogEntry = "dialog_tradesell";
// Inclusive: slot 78 itself can still be offered.
constexpr SI32 kLastSellSlot = 78;

// The person's own order as the sell info (the person record keeps its 47 bytes and a pad byte).
cltTradeServerSellInfo SellInfo(const cltPersonInfo& person) {
    cltTradeServerSellInfo info;
    info.Clear();
    // Guards only against reading past the person's field; a pad byte at its end is simply not
    // copied.
    static_assert(sizeof(person.clWorldMarket) >= sizeof info);
    std::memcpy(&info, &person.clWorldMarket, sizeof info);
    return info;
}

// Tested on the click, in Sell and once more in RetMsgBox, since the selection is read afresh each
// time.
bool SellSlot(SI32 slot) { return slot >= CItemListSelection::kFirstInventorySlot && slot <= kLastSellSlot; }

}  // namespace

CNTradeSellDlg::CNTradeSellDlg() : CNTradePageDlg(kIndex, kLayout, kDialogEntry) {}

// The selections were handed raw pointers to the list views, so they go before the lists. The
// amount box belongs to the base class and is not released here.
CNTradeSellDlg::~CNTradeSellDlg() {
    m_pStorageSelection.reset();
    m_pInventorySelection.reset();
    m_pOutline.reset();
    m_pStorage.reset();
    m_pInventory.reset();
    m_pCancelOrder.reset();
    m_pSell.reset();
    m_pPrice.reset();
    m_pFee.reset();
    m_pFeeRate.reset();
    m_pLabel10.reset();
    m_pRankType.reset();
    for (auto& label : m_pLabels) label.reset();
}

// The lists must exist before the selections that are bound to them, and the storage selection
// before ShowOrder, which does nothing without it. The amount box made here is the inherited one.
void CNTradeSellDlg::MakeControls(CInterfaceFactory& factory) {
    auto make = [&factory, this](auto& holder, SI16 id, const char* name) {
        worldmarket::MakeControl(factory, this, holder, id, name);
    };
    MakeLabels(factory, m_pLabels, kLabels, ID_LABEL_FIRST);
    make(m_pRankType, ID_RANKTYPE, "statictext_ranktype");
    make(m_pLabel10, ID_LABEL10, "statictext_NONAME10");
    make(m_pFeeRate, ID_FEERATE, "editbox_feerate");
    make(m_pFee, ID_FEE, "editbox_fee");
    make(m_pAmount, ID_AMOUNT, "editbox_amount");
    make(m_pPrice, ID_PRICE, "editbox_price");
    make(m_pSell, ID_SELL, "button_sell");
    make(m_pCancelOrder, ID_CANCEL_ORDER, "button_cancel_order");
    make(m_pInventory, ID_INVENTORY, "listview_myinventory");
    make(m_pStorage, ID_STORAGE, "listview_marketstorage");
    make(m_pOutline, ID_OUTLINE, "outline_NONAME1");

    m_pInventorySelection = std::make_unique<CItemListSelection>();
    m_pInventorySelection->SetItems(CItemListSelection::kItemSlots, m_pInventory.get(), nullptr,
                                    CItemListSelection::MODE_ITEMS);
    m_pInventorySelection->FillFromInventory(false);
    m_pStorageSelection = std::make_unique<CItemListSelection>();
    m_pStorageSelection->SetItems(1, m_pStorage.get(), nullptr, CItemListSelection::MODE_ITEMS);
    // The first fill is forced, as there is no earlier content worth comparing with.
    ShowOrder(true);
    m_pFeeRate->SetText("1%");
}

cltItem CNTradeSellDlg::OrderItem(const cltTradeServerSellInfo& info) {
    cltItem item;
    // Every byte is cleared, padding included, because AskCancel compares whole records with
    // memcmp.
    ZeroRecord(&item);
    if (info.siUnique <= 0) return item;
    item.siUnique = info.siUnique;
    item.siItemNum = info.siCount;
    item.uiEnchantType = static_cast<UI8>(info.siValue8);
    item.siEnchantLevel = info.siValue16;
    // The copy below writes 16 bytes starting at the durability word and running on into the
    // fields behind it, so the build stops if these members ever move.
    static_assert(offsetof(cltItem, uiEnchantType) == 16 && offsetof(cltItem, siEnchantLevel) == 18 &&
                  offsetof(cltItem, uiDurabilityWord) == 20);
    std::memcpy(&item.uiDurabilityWord, info.uiValues, 16);
    return item;
}

// Integer division drops the rest: 12345 gives 123, while 99 gives 0 and is raised to 1. A price
// of 0, as read from an empty box, also gives 1.
SI64 CNTradeSellDlg::Fee(SI64 price) {
    const SI64 fee = price / 100;
    return fee < 1 ? 1 : fee;
}

// The item of the person's order in the storage list, its price in the tooltip.
void CNTradeSellDlg::ShowOrder(bool always) {
    const cltPersonInfo* person = npcdialogs::Person();
    if (!person || !m_pStorageSelection) return;
    const cltTradeServerSellInfo info = SellInfo(*person);
    const cltItem order = OrderItem(info);
    // Action comes through here on each run, so the list is refilled only when the order's item
    // differs from the one shown.
    if (!always && !m_pStorageSelection->IsItemsChanged(&order)) return;
    m_pStorageSelection->FillFromItems(&order, true);
}

void CNTradeSellDlg::Action() {
    if (!IsShown()) return;
    const cltPersonInfo* person = npcdialogs::Person();
    if (!person) return;
    if (m_pInventorySelection->IsInventoryChanged()) m_pInventorySelection->FillFromInventory(false);
    ShowOrder(false);
    char fee[64] = {};
    // Worked out from the box's text on every run, so the fee follows the typing without an edit
    // event. Nothing is charged here; Sell computes the fee again for its own check.
    CommaText(Fee(ReadNumber(m_pPrice->GetText())), fee, sizeof fee);
    m_pFee->SetText(fee);
}

void CNTradeSellDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_INVENTORY:
            if (event != EVENT_LISTVIEW_LBUTTONDOWN) return;
            // A click on a filled slot that may be sold puts the whole stack's count in the amount
            // box as a starting value, which the player can then lower.
            if (m_pInventorySelection->UpdateSelection() && !m_pInventorySelection->GetSelectedItem().IsEmpty() &&
                SellSlot(m_pInventorySelection->GetSelectedIndex())) {
                char count[16];
                std::snprintf(count, sizeof count, "%d", static_cast<int>(m_pInventorySelection->GetSelectedItem().siItemNum));
                m_pAmount->SetText(count);
            }
            return;
        case ID_STORAGE:
            if (event == EVENT_LISTVIEW_LBUTTONDOWN) m_pStorageSelection->UpdateSelection();
            return;
        case ID_CANCEL_ORDER:
            if (event == EVENT_BUTTON_CLICKED) AskCancel();
            return;
        case ID_SELL:
            if (event == EVENT_BUTTON_CLICKED) Sell();
            return;
        default: return;
    }
}

// Asks only when the item selected in the storage list is still, byte for byte, the order in the
// person record. If the order changed since the list was filled, the click does nothing.
void CNTradeSellDlg::AskCancel() {
    const cltPersonInfo* person = npcdialogs::Person();
    if (!person || !m_pStorageSelection->UpdateSelection()) return;
    const cltItem order = OrderItem(SellInfo(*person));
    const cltItem& chosen = m_pStorageSelection->GetSelectedItem();
    if (std::memcmp(&chosen, &order, sizeof order) != 0) return;
    cltItemManager* items = MainManager<cltItemManager>();
    const char* name = items ? items->GetName(order.siUnique) : nullptr;
    char text[512] = {};
    npcdialogs::FormatText(text, sizeof text, 6256, {name ? name : ""});
    AskWindow(6171, text, CNTradeBaseDlg::MSG_CANCEL);
}

// The numbered checks run in order and the first that fails ends the attempt, some with a notice
// and some silently. Step 8 compares the list's copy of the item with the person's live slot,
// because the inventory may have changed since Action last filled the list.
void CNTradeSellDlg::Sell() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = npcdialogs::Person();
    cltItemManager* items = MainManager<cltItemManager>();
    if (!client || !person || !items) return;
    // 1.
    const SI32 slot = m_pInventorySelection->GetSelectedIndex();
    if (!SellSlot(slot)) return;
    const cltItem& item = m_pInventorySelection->GetSelectedItem();
    // 2.
    if (client->IsCountrySwitch(Switch_Trade_Renewal) && !PassportValid(*person)) return Notice(8836, 8837);
    // 3.
    if (EditionRefuses(item.siUnique)) return Notice(6224, 6642);
    // 4.
    const SI32 ref = items->GetItemRef(item.siUnique);
    const cltItemInfo* info = items->GetItemInfo(item.siUnique);
    if (ref < 1 || ref >= MAX_ITEMINFO_NUMBER || !info) return;
    // 5.
    const SI32 minimum = info->siValue3;
    // This value is the least amount an offer may hold; an item with 0 or less cannot be offered
    // at all.
    if (minimum <= 0) return Notice(6224, 6225);
    // 6.
    SI64 amount = ReadNumber(m_pAmount->GetText());
    // Both the stack and the typed amount must reach the minimum: with a minimum of 10, a stack of
    // 7 is refused whatever is typed. Object items are set to 1 only after this test.
    if (item.siItemNum < minimum || amount < minimum || amount < 1) return Notice(6166, 6165, {minimum});
    // 7.
    if (items->IsObjectItem(item.siUnique)) amount = 1;
    // 8.
    if (person->clCharItem.clItem[slot].siUnique != item.siUnique || person->clCharItem.clItem[slot].siItemNum < amount)
        return Notice(6166, 6167);
    // 9.
    const SI64 price = ReadNumber(m_pPrice->GetText());
    // Also catches an empty box, junk and numbers beyond 64 bits, which ReadNumber turns into 0.
    if (price <= 0) return Notice(6166, 6168);
    // 10.
    const SI64 fee = Fee(price);
    // The seller needs world money for the fee only: a price of 25000 calls for 250.
    if (person->clWorldMoney.siWorldMoney < fee) return Notice(6177, 6169, {fee});
    // 11.
    char name[128] = {};
    if (!item.GetFullName(items, name, sizeof name) || !name[0]) return;
    // 12.
    char text[512] = {};
    npcdialogs::FormatText(text, sizeof text, 6170, {static_cast<const char*>(name), static_cast<SI32>(amount), price, fee});
    UI8 data[kSellDataSize] = {};
    // Loses nothing: the amount is at least 1 and step 8 kept it within the slot's count.
    const SI32 amount32 = static_cast<SI32>(amount);
    std::memcpy(data, &amount32, sizeof amount32);
    // The price starts at byte 4, right behind the amount, which is not aligned for a 64-bit
    // value; hence memcpy here and in RetMsgBox.
    std::memcpy(data + 4, &price, sizeof price);
    AskWindow(6178, text, CNTradeBaseDlg::MSG_SELL, data, sizeof data);
}

void CNTradeSellDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok) return;
    if (msgNumber == CNTradeBaseDlg::MSG_SELL) {
        const SI32 slot = m_pInventorySelection->GetSelectedIndex();
        // The selected slot is not part of the question's data, so it is checked again, and data
        // too short for both numbers is dropped.
        if (!SellSlot(slot) || !data || dataLength < kSellDataSize) return;
        SI32 amount = 0;
        SI64 price = 0;
        std::memcpy(&amount, data, sizeof amount);
        std::memcpy(&price, data + 4, sizeof price);
        sTradeServerSetOrderMsg body;
        ZeroRecord(&body);
        body.clItem = m_pInventorySelection->GetSelectedItem();
        // The copied item carries the whole stack's count; the request must carry the offered
        // amount instead.
        body.clItem.siItemNum = static_cast<SI16>(amount);
        body.siSlot = slot;
        body.siPrice = price;
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TRADESERVER_SETORDER>(body);
    } else if (msgNumber == CNTradeBaseDlg::MSG_CANCEL) {
        const cltPersonInfo* person = npcdialogs::Person();
        if (!person) return;
        // The order is named by the person record as it stands at the answer, not as it stood when
        // the question was asked.
        const cltTradeServerSellInfo info = SellInfo(*person);
        const sTradeServerCancelOrderMsg body{info.siUnique, info.siCount, info.siIndex};
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TRADESERVER_CANCELORDER>(body);
    }
}
