/*
 * Runs the sell page, where an inventory item is offered or a stored order is taken back, and
 * prepares the hidden buy page. The sell page keeps two item selections, inventory and storage,
 * and m_siSide tells which one the amount box refers to. Action runs repeatedly and refreshes
 * views, fee and total from the typed text, while NotifyEvent turns clicks into Sell or TakeBack.
 * Sell either sends the order at once or asks a question first; the answer comes back through
 * RetMsgBox, which sends the order from the data packed with the question.
 */
#include "dialogs/structures/market/CNMarketPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/CharHelpers.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1200Bank.h"
#include "common/protocol/Msg1400Market.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMarketManager.h"
#include "dialogs/base/structure/CItemListSelection.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/market/CNMarketDlg.h"
#include "dialogs/structures/market/CNMarketUserBuySubDlg.h"
#include "dialogs/structures/market/MarketParts.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CScrollBar.h"
#include "interface/CStaticText.h"

namespace {

using namespace marketparts;

constexpr SI32 kOwnCharId = 1;
constexpr SI32 kPriceBufferSize = 20;
constexpr SI32 kAmountDigits = 8;
constexpr size_t kPriceChars = 511;
constexpr SI32 kMoneyUnitLabel = 8783;
constexpr UI32 kPremiumCountColor = 255;
constexpr SI32 kNoAccountWithBankText = 1669;
constexpr SI32 kOnSaleText = 1670;
constexpr SI32 kNoAmountText = 1671;
constexpr SI32 kTooManyText = 1672;
constexpr SI32 kNoPriceText = 1673;
constexpr SI32 kTooDearText = 1674;
constexpr SI32 kFeeQuestionText = 1675;
constexpr SI32 kFeeQuestionTitle = 1676;
constexpr SI32 kNoFeeMoneyText = 1677;
constexpr SI32 kNegativeTakeBackText = 1668;
constexpr SI32 kNotTradeableText = 15267;
constexpr SI32 kBankTitle = 3942;
constexpr SI32 kBankOfferText = 5589;
constexpr SI32 kNoBankText = 5590;
constexpr SI32 kRowPrices = 4;

// Gives a changeable record, unlike strpages::OwnPerson as used elsewhere here, because the item
// selections are set up on its item arrays. Null without an own character.
cltPersonInfo* OwnPersonRecord() {
    cltCharCommon* own = strpages::OwnChar();
    return own ? own->GetPersonInfo() : nullptr;
}

bool HasPremium() {
    const cltPersonInfo* person = strpages::OwnPerson();
    return person && person->uiMarketPremium;
}

void FailureSound() {
    if (cltCommonLogic* client = ClientLogic()) client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_FAILURE"), 0, 0);
}

// The typed money without its separators.
SI64 ReadMoney(const char* text) {
    // Only the first 511 characters are looked at, and null counts as empty text. "1,234,567"
    // becomes "1234567" before it is read, so text written by Commas can be read back.
    std::string digits = text ? std::string(text).substr(0, kPriceChars) : "";
    std::erase(digits, ',');
    return strpages::ReadInt64(digits.c_str());
}

// An overflowing product becomes INT64_MAX instead of wrapping round, so that Sell's comparison
// with kMaxTotal still refuses it.
SI64 Times(SI64 amount, SI64 price) {
    SI64 total = 0;
    return __builtin_mul_overflow(amount, price, &total) ? INT64_MAX : total;
}

// A storage slot counts as an order only when it has both an item and a price above 0.
bool InUse(const cltMarketAccount& account, SI32 slot) {
    return account.clItem[slot].siUnique > 0 && account.clPrice[slot].itMoney > 0;
}

}  // namespace

// ---- the sell page ----

CNMarketUserSellDlg::CNMarketUserSellDlg()
    : m_pInventory(std::make_unique<CItemListSelection>()), m_pStorage(std::make_unique<CItemListSelection>()) {}

CNMarketUserSellDlg::~CNMarketUserSellDlg() {
    m_pInventory->Free();
    m_pStorage->Free();
}

SI32 CNMarketUserSellDlg::AllowedOrders() { return HasPremium() ? 8 : 4; }

// The control map has to be filled first: each GetMapped call below, and in the other methods,
// finds its control through it. The selections come next, since ShowOrderPrices shows the prices
// beside the storage rows they fill. Without a person record both selections are set up on null.
void CNMarketUserSellDlg::InitDlg() {
    static constexpr struct {
        SI32 map;
        const char* name;
    } kNames[] = {{MAP_INVENTORY, "listview_myinventory"}, {MAP_STORAGE, "listview_marketstorage"},
                  {MAP_AMOUNT, "editbox_amount"},          {MAP_PRICE, "editbox_price"},
                  {MAP_FEERATE, "editbox_feerate"},        {MAP_FEE, "editbox_fee"},
                  {MAP_TOTAL, "editbox_money_unit"},       {MAP_SELL, "button_sell"},
                  {MAP_CANCEL, "button_cancel_order"},     {MAP_SEARCHPRICE, "button_SearchPrice"},
                  {MAP_ROWPRICE, "editbox_NONAME1"},       {MAP_ROWPRICE + 1, "editbox_NONAME2"},
                  {MAP_ROWPRICE + 2, "editbox_NONAME3"},   {MAP_ROWPRICE + 3, "editbox_NONAME4"},
                  {MAP_ORDERCOUNT, "statictext_totalnum"}, {MAP_MONEYUNIT, "statictext_MoneyUnit"}};
    for (const auto& n : kNames) SetControlMap(n.map, n.name);
    for (SI32 i = 0; i < kRowPrices; ++i)
        if (auto* box = dynamic_cast<CEditBox*>(GetMapped(MAP_ROWPRICE + i))) box->SetDrawScrollBar(false);
    if (auto* amount = dynamic_cast<CEditBox*>(GetMapped(MAP_AMOUNT))) amount->SetDigitsOnly(true);
    if (auto* price = dynamic_cast<CEditBox*>(GetMapped(MAP_PRICE))) {
        price->Clear();
        price->SetBufferSize(kPriceBufferSize);
    }
    cltPersonInfo* person = OwnPersonRecord();
    m_pInventory->SetItems(CItemListSelection::kItemSlots, dynamic_cast<CListView*>(GetMapped(MAP_INVENTORY)),
                           person ? person->clCharItem.clItem : nullptr, CItemListSelection::MODE_ITEMS);
    m_pInventory->FillFromInventory(false);
    m_pStorage->SetItems(MAX_MARKET_ITEM, dynamic_cast<CListView*>(GetMapped(MAP_STORAGE)),
                         person ? person->clMarketAccount.clItem : nullptr, CItemListSelection::MODE_ITEMS);
    m_pStorage->FillFromItems(nullptr, true);
    ShowOrderPrices();
    if (auto* unit = dynamic_cast<CStaticText*>(GetMapped(MAP_MONEYUNIT))) unit->SetText(GetTxtFromMgr(kMoneyUnitLabel), 2);
    ShowFeeRate();
    // Until a view is clicked the page stands on the storage side, so Action shows a fee of 0.
    m_siSide = 0;
}

// Writes the prices of the first four used slots but counts all used ones. With six orders and the
// premium, four prices appear and the count reads "6/8". The price boxes are emptied first, so a
// removed order leaves no old price behind.
void CNMarketUserSellDlg::ShowOrderPrices() {
    for (SI32 i = 0; i < kRowPrices; ++i) SetControlText(MAP_ROWPRICE + i, "");
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person) return;
    SI32 used = 0;
    for (SI32 slot = 0; slot < MAX_MARKET_ITEM; ++slot) {
        if (!InUse(person->clMarketAccount, slot)) continue;
        if (used < kRowPrices)
            SetControlText(MAP_ROWPRICE + used, Commas(person->clMarketAccount.clPrice[slot].itMoney).c_str());
        ++used;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(used), static_cast<int>(AllowedOrders()));
    if (auto* count = dynamic_cast<CStaticText*>(GetMapped(MAP_ORDERCOUNT))) {
        count->m_uiTextColor = HasPremium() ? kPremiumCountColor : 0;
        count->SetText(text, -1);
    }
}

// Differs from ShowOrderPrices in starting at the scrolled position, so that the four price boxes
// follow the storage rows in view. It leaves the order count alone.
void CNMarketUserSellDlg::ShowVisiblePrices() {
    for (SI32 i = 0; i < kRowPrices; ++i) SetControlText(MAP_ROWPRICE + i, "");
    const cltPersonInfo* person = strpages::OwnPerson();
    const auto* view = dynamic_cast<CListView*>(GetMapped(MAP_STORAGE));
    if (!person || !view) return;
    // The scroll position counts rows, so it is multiplied by the columns to give a slot: position
    // 2 with one column starts at slot 2. A column count of 0 is raised to 1, and a view without a
    // scroll bar starts at slot 0.
    const SI32 first = view->GetScrollBar() ? view->GetScrollBar()->GetPos() * std::max<SI32>(1, view->GetColumns()) : 0;
    // The money unit is added outside the Korean service area, and also when there is no client to
    // ask.
    const bool unit = !(pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Korea));
    SI32 shown = 0;
    for (SI32 slot = first; slot < MAX_MARKET_ITEM && shown < kRowPrices; ++slot) {
        if (!InUse(person->clMarketAccount, slot)) continue;
        SetControlText(MAP_ROWPRICE + shown++,
                       Commas(person->clMarketAccount.clPrice[slot].itMoney, unit ? GetTxtFromMgr(kMoneyUnitText) : nullptr)
                           .c_str());
    }
}

void CNMarketUserSellDlg::ShowFeeRate() {
    char text[40];
    strpages::RateText(MarketFee().siFeeRate, text, sizeof text);
    SetControlText(MAP_FEERATE, text);
}

void CNMarketUserSellDlg::Action() {
    if (m_pInventory->IsInventoryChanged()) m_pInventory->FillFromInventory(false);
    // The prices are rewritten together with the storage view, because both come from the same
    // account and a changed slot would otherwise stand beside an old price.
    if (m_pStorage->IsItemsChanged(nullptr)) {
        m_pStorage->FillFromItems(nullptr, true);
        ShowOrderPrices();
    }
    ShowFeeRate();
    const char* typed = GetControlText(MAP_AMOUNT);
    // Reading at most eight digits keeps the value within 99,999,999, so the cast to SI32 loses
    // nothing.
    SI32 amount = static_cast<SI32>(strpages::ReadInt64(typed, kAmountDigits));
    const CItemListSelection& chosen = m_siSide == 1 ? *m_pInventory : *m_pStorage;
    // Typing 500 for a stack of 30 puts 30 in the box. The box is written only when the amount is
    // too high, so normal typing is not disturbed.
    if (chosen.GetSelectedIndex() >= 0 && chosen.GetSelectedItem().siItemNum < amount) {
        amount = chosen.GetSelectedItem().siItemNum;
        SetControlText(MAP_AMOUNT, std::to_string(amount).c_str());
    }
    const SI64 total = Times(amount, ReadMoney(GetControlText(MAP_PRICE)));
    cltFee fee = MarketFee();
    // Only an offer from the inventory costs a fee; on the storage side the amount is for taking
    // back and the fee shows as 0.
    SetControlText(MAP_FEE, Commas(m_siSide == 1 ? fee.CalcFee(total, 1000) : 0).c_str());
    SetEditText(MAP_TOTAL, Commas(total, GetTxtFromMgr(kMoneyUnitText)).c_str(), ClientColorByMoney(total));
}

// Makes one view the active side. The other view's selection is cleared before its UpdateSelection
// call, so that the item chosen there earlier is dropped and only one side holds a choice. The
// amount box then starts with the whole count of the chosen item.
void CNMarketUserSellDlg::ChooseFrom(bool inventory) {
    m_siSide = inventory ? 1 : 0;
    CItemListSelection& chosen = inventory ? *m_pInventory : *m_pStorage;
    CItemListSelection& other = inventory ? *m_pStorage : *m_pInventory;
    if (auto* view = dynamic_cast<CListView*>(GetMapped(inventory ? MAP_STORAGE : MAP_INVENTORY))) view->ClearSelection();
    other.UpdateSelection();
    chosen.UpdateSelection();
    SetControlText(MAP_AMOUNT, std::to_string(chosen.GetSelectedItem().siItemNum).c_str());
}

void CNMarketUserSellDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) {
    CControllerObj* storageView = GetMapped(MAP_STORAGE);
    const auto* view = dynamic_cast<CListView*>(storageView);
    if (controlId == GetMappedId(MAP_INVENTORY) && event == EVENT_LISTVIEW_LBUTTONDOWN) return ChooseFrom(true);
    if (controlId == GetMappedId(MAP_STORAGE) && event == EVENT_LISTVIEW_LBUTTONDOWN) return ChooseFrom(false);
    // Scrolling can be reported by the storage view or by its scroll bar itself, so both are
    // accepted. The range test relies on the scroll bar events being numbered consecutively from
    // EVENT_SCROLLBAR_FIRST_ARROW to EVENT_SCROLLBAR_POSITION.
    if ((controlId == GetMappedId(MAP_STORAGE) && event == EVENT_SCROLLBAR_POSITION) ||
        (view && control == view->GetScrollBar() && event >= EVENT_SCROLLBAR_FIRST_ARROW &&
         event <= EVENT_SCROLLBAR_POSITION))
        return ShowVisiblePrices();
    if (event == EVENT_EDITBOX_CHANGE && control && control == GetMapped(MAP_PRICE)) {
        const char* text = control->GetText();
        if (!text || !text[0]) return control->SetText("");
        SI64 price = ReadMoney(text);
        // the limit itself, not one more
        const SI64 limit = pclClient ? pclClient->GetGlobalValue("GV_MarketMoneyLimit") : 0;
        // A limit of 0 or less, or no client, means no cap here. With a limit of 5,000,000 a typed
        // 7000000 turns into "5,000,000".
        if (limit > 0 && price > limit) price = limit;
        return control->SetText(Commas(price).c_str());
    }
    // one request per click: a double click raises other events too
    if (event != EVENT_BUTTON_CLICKED || controlId == 0) return;
    if (controlId == GetMappedId(MAP_SEARCHPRICE)) {
        // With nothing chosen in the inventory the item number is below 1 and ShowItem leaves the
        // opened window as it is.
        if (CNMarketUserBuySubDlg* buy = CNMarketDlg::OpenBuyWindow()) buy->ShowItem(m_pInventory->GetSelectedItem().siUnique);
    } else if (controlId == GetMappedId(MAP_SELL)) {
        Sell();
    } else if (controlId == GetMappedId(MAP_CANCEL)) {
        TakeBack();
    }
}

void CNMarketUserSellDlg::Refuse(SI32 text, bool sound) {
    if (sound) FailureSound();
    SetMainExplain(GetTxtFromMgr(text));
}

// ShowOrderPrices fills the price boxes from the first used slot, which fits the rows only while
// the view stands at its top.
void CNMarketUserSellDlg::ScrollStorageToTop() {
    auto* view = dynamic_cast<CListView*>(GetMapped(MAP_STORAGE));
    if (view && view->GetScrollBar()) view->GetScrollBar()->SetPos(0);
}

// The character number only decides whether anything is sent; it is not part of the order. The
// item is the one selected in the inventory at the moment of sending, while price and amount come
// from the caller.
void CNMarketUserSellDlg::SendSellOrder(SI32 charId, SI64 price, SI32 amount) {
    if (charId == 0) return;
    cltTradeOrder order;
    order.SetStockOrder(0, price, amount, 0, 0);
    order.siKind = TRADEORDER_KIND_ITEM;
    order.clItem = m_pInventory->GetSelectedItem();
    DialogHost().SendRequest<GAMEMSG_REQUEST_SELLITEMONMARKET>(order);
}

// The checks run from the account to the item, the figures and then the fee, and the first one
// that fails ends the attempt with the typed figures left in place. Only an order that was sent,
// or one waiting for the fee answer, reaches the end, where the boxes are cleared.
void CNMarketUserSellDlg::Sell() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!client || !person) return;
    if (!strpages::HasBankAccount(*person)) {
        const SI32 village = strpages::MapVillageOf(strpages::OwnChar());
        const cltVillageManager* villages = MainManager<cltVillageManager>(client);
        if (villages && villages->IsStructureBuilt(village, RANKTYPE_BANK)) {
            Refuse(kNoAccountWithBankText);
            // The window that holds the page is made the box's owner, so the answer reaches
            // CNMarketDlg::RetMsgBox and is passed back from there. The page itself is the owner
            // only when it has no frame.
            sMsgBox box{};
            box.Set(GetFrame() ? static_cast<CDialogController*>(GetFrame()) : this, GetTxtFromMgr(kBankTitle),
                    GetTxtFromMgr(kBankOfferText), 1, MSG_BANK);
            const SI32 id = kOwnCharId;
            DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&id), sizeof id);
        } else {
            DialogHost().ShowNotifyText(kBankTitle, GetTxtFromMgr(kNoBankText));
        }
        return;
    }
    // The record may have changed since the click, so a selection that no longer matches stops the
    // sale without a message.
    if (!m_pInventory->IsSelectionUnchanged(true)) return;
    const cltItem& item = m_pInventory->GetSelectedItem();
    if (IsItemInSaleList(person->clMarketAccount, item.siUnique)) return Refuse(kOnSaleText);
    const SI32 amount = std::atoi(GetControlText(MAP_AMOUNT) ? GetControlText(MAP_AMOUNT) : "");
    if (amount <= 0) return Refuse(kNoAmountText);
    if (amount > kMaxAmount) return Refuse(kTooManyText);
    const SI64 price = ReadMoney(GetControlText(MAP_PRICE));
    if (price <= 0) return Refuse(kNoPriceText);
    const SI64 total = Times(amount, price);
    // The limit itself is allowed: 10,000 pieces at 10,000,000 make exactly 100,000,000,000 and
    // pass, while a price of 10,000,001 is refused.
    if (total > kMaxTotal) {
        FailureSound();
        return SetMainExplain(ReplaceFirst(GetTxtFromMgr(kTooDearText), "#money#", Commas(kMaxTotal).c_str()).c_str());
    }
    const cltItemManager* items = MainManager<cltItemManager>();
    // a not-tradeable item is refused whatever the fee
    if (items && items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_NOTTRADE)) return Refuse(kNotTradeableText, false);
    cltFee fee = MarketFee();
    // The rate is held in tenths of a percent, so 25 is shown as 2.5. The bounds of 1.0 and 10.0
    // apply to the question's text alone: 0 is shown as 1.0 and 150 as 10.0, while the charge is
    // worked out from the fee record.
    double shownRate = fee.siFeeRate * 0.1;
    if (shownRate <= 0) shownRate = 1.0;
    if (shownRate > 10.0) shownRate = 10.0;
    const SI64 charge = fee.CalcFee(total, 1000);
    // Charges up to 100, and any charge with the premium, skip the question and the order goes out
    // at once.
    if (charge <= kFeeWithoutQuestion || HasPremium()) {
        SendSellOrder(kOwnCharId, price, amount);
    } else if (items && item.IsEnchanted(items)) {
        return Refuse(kNotTradeableText, false);
    } else {
        char text[512] = {};
        FormatDataText(text, sizeof text, GetTxtFromMgr(kFeeQuestionText), {shownRate, '%', Commas(charge).c_str()});
        sMsgBox box{};
        box.Set(GetFrame() ? static_cast<CDialogController*>(GetFrame()) : this, GetTxtFromMgr(kFeeQuestionTitle), text,
                1, MSG_FEE);
        // The fields are copied one by one because a plain struct could have padding between the
        // 4-byte and 8-byte values. RetMsgBox reads the same offsets, 0, 4, 12 and 16, so both
        // places must change together. Price and amount have to travel here since their boxes are
        // emptied below.
        UI8 data[kFeeQuestionSize] = {};
        const SI32 id = kOwnCharId;
        std::memcpy(data, &id, 4);
        std::memcpy(data + 4, &price, 8);
        std::memcpy(data + 12, &amount, 4);
        std::memcpy(data + 16, &charge, 8);
        DialogHost().PushMsgBox(&box, data, sizeof data);
    }
    SetControlText(MAP_AMOUNT, "");
    SetControlText(MAP_PRICE, "");
    ScrollStorageToTop();
}

// Asks for an order to be taken back, naming it by slot and by a copy of the item whose count is
// replaced with the typed amount. As in Sell, a selection that no longer matches the record ends
// it silently.
void CNMarketUserSellDlg::TakeBack() {
    if (!m_pStorage->IsSelectionUnchanged(true)) return;
    const SI32 amount = std::atoi(GetControlText(MAP_AMOUNT) ? GetControlText(MAP_AMOUNT) : "");
    if (amount < 0) return Refuse(kNegativeTakeBackText, false);
    sMarketOrderCancel body{};
    body.siSlot = m_pStorage->GetSelectedIndex();
    body.clItem = m_pStorage->GetSelectedItem();
    body.clItem.SetItemNum(amount);
    const cltItemManager* items = MainManager<cltItemManager>();
    body.siPile = items && body.clItem.CanPile(items) ? 1 : 0;
    body.siMinusOne = -1;
    DialogHost().SendRequest<GAMEMSG_REQUEST_CANCELMARKETORDER>(body);
    ScrollStorageToTop();
}

void CNMarketUserSellDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || !data) return;
    SI32 id = 0;
    // The length is checked before any byte is read, so a shorter block is ignored.
    if (msgNumber == MSG_FEE && dataLength >= kFeeQuestionSize) {
        SI64 price = 0, charge = 0;
        SI32 amount = 0;
        std::memcpy(&id, data, 4);
        std::memcpy(&price, data + 4, 8);
        std::memcpy(&amount, data + 12, 4);
        std::memcpy(&charge, data + 16, 8);
        auto* chars = MainManager<cltCharManager>();
        cltCharCommon* character = chars ? chars->GetChar(id) : nullptr;
        const cltPersonInfo* person = character ? character->GetPersonInfo() : nullptr;
        // The money is checked when the answer comes, because it may have been spent while the
        // question was open. Premium holders skip the check, as they do the fee question.
        if (!HasPremium() && (!person || person->clIP.siMoney < charge)) return Refuse(kNoFeeMoneyText);
        SendSellOrder(id, price, amount);
    } else if (msgNumber == MSG_BANK && dataLength >= static_cast<SI16>(sizeof id)) {
        std::memcpy(&id, data, sizeof id);
        auto* chars = MainManager<cltCharManager>();
        cltCharCommon* character = id != 0 && chars ? chars->GetChar(id) : nullptr;
        if (!character) return;
        // The village is looked up from where the character is now, not from where the offer was
        // made.
        if (ClientLogic())
            DialogHost().SendRequest<GAMEMSG_REQUEST_CREATEBANKACCOUNT>(sBankVillageRequest{strpages::MapVillageOf(character)});
    }
}

// ---- the buy page ----

void CNMarketUserBuyDlg::InitDlg() {
    // A name's position in this list is its map number, so the order must match the MAP_ values:
    // "combobox_item" at 3, "editbox_pricecond" at 8, "listbox_orderlist" at 12. Inserting a name
    // in the middle would shift the ones behind it.
    static constexpr const char* kNames[] = {
        "statictext_pricecond", "checkbox_pricecond",  "combobox_itemtype",   "combobox_item",
        "button_refresh",       "button_buy",          "button_itemmall",     "editbox_amount",
        "editbox_pricecond",    "editbox_itemprice",   "editbox_explain",     "imagestatic_NONAME1",
        "listbox_orderlist",    "editbox_NONAME1",     "statictext_itemname", "statictext_itemtype",
        "statictext_imteinfo",  "statictext_charinfo"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (CControllerObj* mall = GetMapped(6)) mall->Show(false);
    if (auto* amount = dynamic_cast<CEditBox*>(GetMapped(7))) amount->SetDigitsOnly(true);
    if (auto* condition = dynamic_cast<CEditBox*>(GetMapped(MAP_PRICECOND))) condition->Show(false);
    if (auto* orders = dynamic_cast<CListBox*>(GetMapped(MAP_ORDERS))) {
        orders->m_bFlag1 = true;
        orders->m_bFlag2 = true;
        orders->SetColumn(0, 100, GetTxtFromMgr(1227));
        orders->SetColumn(1, 88, GetTxtFromMgr(1678));
        orders->SetColumn(2, 67, GetTxtFromMgr(1679));
        orders->Refresh();
    }
    if (CControllerObj* label = GetMapped(MAP_PRICECOND_LABEL)) label->Show(false);
    if (auto* types = dynamic_cast<CComboBox*>(GetMapped(MAP_TYPE))) {
        FillItemTypes(types);
        types->SetCurSel(0, false);
    }
    if (cltMarketManager* market = ClientMarket()) market->ResetOrderView();
}

void CNMarketUserBuyDlg::RequestOrderList(SI32 itemUnique) {
    if (itemUnique < 1) return;
    if (auto* orders = dynamic_cast<CListBox*>(GetMapped(MAP_ORDERS))) orders->Clear();
    // The list and the shared count are emptied before the request, so that old orders are neither
    // shown nor accepted as a choice while the answer is on its way.
    if (cltMarketManager* market = ClientMarket()) market->siOrderCount = 0;
    // the page's condition box is never shown, so never on
    RequestOrders(itemUnique, 0);
}
