/*
 * Runs the sell tab of the summon market, where a click on a portrait chooses a summon or an order
 * and the buttons then act on that choice. The choices and the orders live in the client's market
 * manager, not in the page, and the two choices are kept apart, so picking an order leaves the
 * chosen summon as it was. A sale takes two steps: Sell checks the summon and the price and puts a
 * question, and RetMsgBox sends the request once the player agrees. Action refills the lists when
 * the manager flags changed orders, while DrawFront reads the records afresh at each draw.
 */
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg2300SummonMarket.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltOrderMarkets.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/markets/CNSummonMarketDlg.h"
#include "graphics/CGraphics.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"

using namespace tradingmarket;
using summonmarket::OrderSeller;
using summonmarket::OrderSummon;

namespace {

constexpr SI32 kNoSummonText = 3488;
constexpr SI32 kNotReadyText = 1796;
constexpr SI32 kEquippedText = 15355;
constexpr SI32 kBadKindText = 1795;
constexpr SI32 kPriceTooHighText = 1794;
constexpr SI32 kNoAccountText = 5590;
constexpr SI32 kNotForMarketText = 8584;
constexpr SI32 kQuestionText = 3197;
constexpr SI32 kQuestionTitle = 1798;
constexpr SI32 kNoFreePlaceText = 15358;
// Compared with a summon's uiValueA: a summon in this state is refused by Sell and drawn with the
// second frame of its portrait.
constexpr UI8 kDeadStatus = 3;

// Null without a player record or for an index outside the places, so a selection of -1 can be
// passed in unchecked. An empty place still gives a pointer, with siKind 0, which callers must
// test themselves.
const sSummon* OwnSummon(SI32 index) {
    const cltPersonInfo* person = strpages::OwnPerson();
    return person && index >= 0 && index < MAX_SUMMON_OWN ? &person->clSummonInfo.clSummon[index] : nullptr;
}

// Does not check the index itself; Sell calls it only after OwnSummon has accepted the same index.
bool HasEquipment(SI32 index) {
    const cltPersonInfo* person = strpages::OwnPerson();
    return person && person->clSummonInfo.HasEquipItem(index);
}

// Reads four bytes at a byte offset into the record, copied out so that the offset needs no
// alignment. Nothing checks the offset: at + 4 must stay within sSummon.
SI32 SummonI32(const sSummon& summon, size_t at) {
    SI32 value;
    std::memcpy(&value, reinterpret_cast<const UI8*>(&summon) + at, sizeof value);
    return value;
}

// Null without a manager or for an index out of range, -1 included. An empty order place still
// gives a pointer, with seller 0.
const UI8* OwnOrder(const cltSummonMarketManager* market, SI32 index) {
    return market && index >= 0 && index < cltSummonOrders::kMyOrders ? market->uiMyOrder[index] : nullptr;
}


// The key stored with the row is the place of the summon or order, not the row number, since empty
// places are skipped: with places 0 and 2 filled, the second row carries 2.
void AddSummonRow(CListBox* list, const sSummon& summon, SI32 key) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const char* kind = kinds ? kinds->GetName(summon.siKind) : nullptr;
    // One byte longer than the longest name and zeroed first, so a name that fills all its bytes
    // still ends in a zero.
    char name[MAX_SUMMON_NAME + 1] = {};
    std::memcpy(name, summon.szName, MAX_SUMMON_NAME);
    AddRow(list, {kind ? kind : "", name}, key);
}

}  // namespace

// The sprite belongs to the page and is released in the destructor; DrawFront draws nothing while
// it is not loaded.
CNSummonMarketUserDlg::CNSummonMarketUserDlg() { g_Graphics.LoadSpr(kPortraitSprite, &m_clPortraits); }

CNSummonMarketUserDlg::~CNSummonMarketUserDlg() { m_clPortraits.Release(); }

void CNSummonMarketUserDlg::InitDlg() {
    // The position of a name here is its MAP_ value, so the order must follow the enum in the
    // header: position 12, the first image, is MAP_SUMMON_PORTRAIT, and position 15 is
    // MAP_ORDER_PORTRAIT.
    static constexpr const char* kNames[] = {
        "button_sell",         "button_cancelorder",  "editbox_realfee",     "editbox_sellprice",
        "editbox_sellpricechar", "editbox_playername", "listbox_mysummon",    "listbox_myorder",
        "listbox_base_info",   "statictext_feerate",  "checkbox_selectsell", "listbox_ability_ifo",
        "imagestatic_NONAME1", "imagestatic_NONAME2", "imagestatic_NONAME3", "imagestatic_NONAME4",
        "imagestatic_NONAME5", "imagestatic_NONAME6", "statictext_NONAME6"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    // every sale is an open sale: the buyer's name and the lists behind the portraits stay hidden
    for (SI32 n : {MAP_MYSUMMON, MAP_MYORDER, MAP_SELECTSELL, MAP_PLAYERNAME, MAP_NONAME6})
        if (CControllerObj* c = GetMapped(n)) c->Show(false);
    if (auto* check = dynamic_cast<CCheckBox*>(GetMapped(MAP_SELECTSELL))) check->SetCheck(false, check->m_siKind, false);
    if (CControllerObj* name = GetMapped(MAP_PLAYERNAME)) name->Enable(false);
    // The manager is shared with the rest of the client, so a selection left from earlier use has
    // to be dropped before the page relies on it.
    if (cltSummonMarketManager* market = ClientSummonMarket()) {
        market->siSelectedSummon = -1;
        market->siSelectedMyOrder = -1;
        std::memset(market->uiMyOrder[0], 0, cltSummonOrders::kOrderSize);
    }
    if (auto* price = dynamic_cast<CEditBox*>(GetMapped(MAP_SELLPRICE))) price->SetDigitsOnly(true);
    // The columns are set before a click on a portrait can fill these lists with rows.
    summonmarket::SetDetailColumns(dynamic_cast<CListBox*>(GetMapped(MAP_BASEINFO)),
                                   dynamic_cast<CListBox*>(GetMapped(MAP_ABILITYINFO)));
    RefreshMySummonList();
    ShowMyOrderDetail();
    RequestMyOrders();
}

void CNSummonMarketUserDlg::RequestMyOrders() { SendZero(GAMEMSG_REQUEST_SUMMONMARKET_MYORDER); }

// Also drops the selection, so after a refresh Sell refuses until a summon portrait is clicked
// again.
void CNSummonMarketUserDlg::RefreshMySummonList() {
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_MYSUMMON));
    if (list) list->Clear();
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i)
        if (const sSummon* summon = OwnSummon(i); summon && summon->siKind != 0) AddSummonRow(list, *summon, i);
    if (cltSummonMarketManager* market = ClientSummonMarket()) market->siSelectedSummon = -1;
}

// Refills both lists, as a sale or a cancelled order moves a summon between them. Without a
// manager only the player's own list is refilled. Both selections end at -1.
void CNSummonMarketUserDlg::RefreshMyOrderList() {
    RefreshMySummonList();
    cltSummonMarketManager* market = ClientSummonMarket();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_MYORDER));
    if (!market) return;
    if (list) list->Clear();
    for (SI32 i = 0; i < cltSummonOrders::kMyOrders; ++i)
        if (OrderSeller(market->uiMyOrder[i]) != 0) AddSummonRow(list, OrderSummon(market->uiMyOrder[i]), i);
    market->siSelectedMyOrder = -1;
}

// An empty place passes null on, which leaves the detail lists empty; with no valid selection it
// returns early and the rows shown before stay.
void CNSummonMarketUserDlg::ShowMySummonDetail() {
    const cltSummonMarketManager* market = ClientSummonMarket();
    const sSummon* summon = OwnSummon(market ? market->siSelectedSummon : -1);
    if (!summon) return;
    summonmarket::ShowSummonDetail(dynamic_cast<CListBox*>(GetMapped(MAP_BASEINFO)),
                                   dynamic_cast<CListBox*>(GetMapped(MAP_ABILITYINFO)),
                                   summon->siKind != 0 ? summon : nullptr, 10);
}

void CNSummonMarketUserDlg::ShowMyOrderDetail() {
    const cltSummonMarketManager* market = ClientSummonMarket();
    const UI8* order = OwnOrder(market, market ? market->siSelectedMyOrder : -1);
    if (!order) return;
    // This box holds the price of the chosen order, not the one being typed; Action passes -1 for
    // it so that it is not overwritten.
    SetControlText(MAP_SELLPRICECHAR, Commas(OrderPrice(order), GetTxtFromMgr(kMoneyUnitText)).c_str());
    const sSummon summon = OrderSummon(order);
    const cltKindInfo* kind = summon.siKind != 0 ? summonmarket::KindRecord(summon.siKind) : nullptr;
    summonmarket::ShowSummonDetail(dynamic_cast<CListBox*>(GetMapped(MAP_BASEINFO)),
                                   dynamic_cast<CListBox*>(GetMapped(MAP_ABILITYINFO)), kind ? &summon : nullptr,
                                   summonmarket::ValueDivisor(kind));
}

void CNSummonMarketUserDlg::SelectPortrait(SI32 n) {
    for (SI32 i = 0; i < 6; ++i) {
        CControllerObj* portrait = GetMapped(MAP_SUMMON_PORTRAIT + i);
        if (!portrait) continue;
        // Frame 0 is the marked look and frame 1 the plain one; an n outside 0..5 unmarks all six.
        portrait->m_siImageFrame = i == n ? 0 : 1;
        portrait->Refresh();
    }
}

void CNSummonMarketUserDlg::DrawFront(SI16 x, SI16 y) {
    if (!m_clPortraits.IsLoaded()) return;
    const SI32 left = x + m_siX + kPortraitX, top = y + m_siY + kPortraitY;
    // Frames come from the kind records, so they are checked against the sprite's own count before
    // drawing.
    auto put = [this, top](SI32 px, SI32 frame) {
        if (frame >= 0 && frame < m_clPortraits.GetFrameNum()) g_Graphics.PutSpr(&m_clPortraits, px, top, frame, false);
    };
    const cltPersonInfo* person = strpages::OwnPerson();
    for (SI32 i = 0; person && i < MAX_SUMMON_OWN; ++i) {
        const sSummon& summon = person->clSummonInfo.clSummon[i];
        const cltKindInfo* kind = IsSummonKind(summon.siKind) ? summonmarket::KindRecord(summon.siKind) : nullptr;
        if (!kind || kind->GetSummonPortraitFrame() < 0) continue;
        // The sprite holds two frames per portrait: a kind with portrait 7 uses 14 normally and 15
        // when the summon is dead, wears equipment or has equip class 0. Sell refuses a summon for
        // these same three reasons.
        const bool odd = summon.uiValueA == kDeadStatus || cltItemManager::GetSummonEquipClass(*kind) == 0 ||
                         person->clSummonInfo.HasEquipItem(i);
        put(left + kPortraitStep * i, 2 * kind->GetSummonPortraitFrame() + (odd ? 1 : 0));
    }
    const cltSummonMarketManager* market = ClientSummonMarket();
    for (SI32 i = 0; market && i < cltSummonOrders::kMyOrders; ++i) {
        const sSummon summon = OrderSummon(market->uiMyOrder[i]);
        const cltKindInfo* kind = IsSummonKind(summon.siKind) ? summonmarket::KindRecord(summon.siKind) : nullptr;
        if (kind && kind->GetSummonPortraitFrame() >= 0)
            put(left + kPortraitStep * i + kOrderPortraitsX, 2 * kind->GetSummonPortraitFrame());
    }
}

void CNSummonMarketUserDlg::Action() {
    cltSummonMarketManager* market = ClientSummonMarket();
    if (market && market->bMyOrdersChanged) {
        // The flag is taken down as the change is handled, so the lists and selections are not
        // reset again at each tick.
        market->bMyOrdersChanged = false;
        RefreshMyOrderList();
    }
    ShowPriceAndFee(*this, MAP_FEERATE, MAP_SELLPRICE, -1, MAP_REALFEE, false);
}

// The checks run in order and the first that fails puts its text in the explanation line and ends
// the attempt. Nothing is sent from here; a summon that passes them all only leads to the
// question.
void CNSummonMarketUserDlg::Sell() {
    const cltSummonMarketManager* market = ClientSummonMarket();
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!market || !person) return;
    auto refuse = [this](SI32 text) { SetMainExplain(GetTxtFromMgr(text)); };
    const SI32 chosen = market->siSelectedSummon;
    if (chosen < 0) return refuse(kNoSummonText);
    const sSummon* summon = OwnSummon(chosen);
    if (!summon) return;
    if (summon->uiValueA == kDeadStatus || SummonI32(*summon, 64) < 1) return refuse(kNotReadyText);
    if (HasEquipment(chosen)) return refuse(kEquippedText);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (!kinds || !kinds->IsValidKind(summon->siKind)) return refuse(kBadKindText);
    const SI64 price = strpages::ReadInt64(GetControlText(MAP_SELLPRICE));
    if (price <= 0) return refuse(kNoPriceText);
    // Both bounds are allowed prices: exactly kMinPrice and exactly kMaxPrice pass.
    if (price < kMinPrice) return refuse(kPriceTooLowText);
    if (price > kMaxPrice) return refuse(kPriceTooHighText);
    if (!strpages::HasBankAccount(*person)) return refuse(kNoAccountText);
    m_siPendingPrice = price;
    const cltKindInfo* kind = summonmarket::KindRecord(summon->siKind);
    if (!kind) return;
    if (cltItemManager::GetSummonEquipClass(*kind) == 0) return refuse(kNotForMarketText);
    char text[512] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(kQuestionText), {static_cast<SI64>(price / 100)});
    AskSale(*this, kQuestionTitle, text, price, true);
}

// Reached through the frame's RetMsgBox. Anything but OK on box 0 with a full 12-byte answer sends
// nothing.
void CNSummonMarketUserDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    SI64 asked = 0;
    const cltSummonMarketManager* market = ClientSummonMarket();
    if (!market || !ReadSaleAnswer(ok, msgNumber, data, dataLength, true, asked)) return;
    sSummonMarketSell body{};
    body.siSummonIndex = market->siSelectedSummon;
    body.siPrice = m_siPendingPrice;
    body.uiMode = SUMMONMARKET_SALE_OPEN;
    Send(GAMEMSG_REQUEST_SUMMONMARKET_SELL, body);
    // The price is spent with the request; the next sale must set it again in Sell.
    m_siPendingPrice = 0;
}

void CNSummonMarketUserDlg::CancelOrder() {
    const cltSummonMarketManager* market = ClientSummonMarket();
    const cltPersonInfo* person = strpages::OwnPerson();
    const UI8* order = OwnOrder(market, market ? market->siSelectedMyOrder : -1);
    if (!order || !person) return;
    // The cancelled order's summon comes back to the player, so he needs an empty place for it
    // before the request goes out.
    if (!person->clSummonInfo.FindEmpty(nullptr)) return SetMainExplain(GetTxtFromMgr(kNoFreePlaceText));
    // The lists are not touched here; they change when the manager next flags the orders as
    // changed.
    Send(GAMEMSG_REQUEST_SUMMONMARKET_CANCELORDER, cltSummonOrders::KeyOf(order));
}

void CNSummonMarketUserDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltSummonMarketManager* market = ClientSummonMarket();
    if (!market || controlId == 0) return;
    for (SI32 i = 0; i < 6; ++i) {
        if (controlId != GetMappedId(MAP_SUMMON_PORTRAIT + i)) continue;
        if (event != EVENT_IMAGESTATIC_LBUTTONUP) return;
        if (i < MAX_SUMMON_OWN) {
            market->siSelectedSummon = i;
            ShowMySummonDetail();
        } else {
            // Portraits 0..2 are the player's summons and 3..5 his orders, so portrait 4 selects
            // order 4 - 3 = 1.
            market->siSelectedMyOrder = i - MAX_SUMMON_OWN;
            ShowMyOrderDetail();
        }
        SelectPortrait(i);
        return;
    }
    if (controlId == GetMappedId(MAP_SELLPRICE)) {
        const char* typed = GetControlText(MAP_SELLPRICE);
        if (event != EVENT_EDITBOX_CHANGE || !typed || std::strlen(typed) <= kPriceDigits) return;
        // Drops the last digit once the text passes 11 characters: 123456789012 becomes
        // 12345678901. Eleven digits are just enough for kMaxPrice.
        SetControlText(MAP_SELLPRICE, std::to_string(strpages::ReadInt64(typed) / 10).c_str());
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_SELL)) Sell();
    else if (controlId == GetMappedId(MAP_CANCELORDER)) CancelOrder();
}
