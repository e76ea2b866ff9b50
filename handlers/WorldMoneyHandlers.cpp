/*
 * Applies the server's answers about world money, the trade-server market, the acu trade and the
 * MofuMofu event to the client. A handler reads values at fixed offsets of the message body,
 * writes them into the own person record or a client table, and then refreshes an open window or
 * posts a notice. Balances arrive as complete values and replace the old ones, so nothing is added
 * up here. The table at the end ties a message type to its handler and to the body size its fixed
 * reads need, so the two change together.
 */
#include "handlers/WorldMoneyHandlers.h"

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexTrade.h"
#include "common/protocol/SentBodies.h"
#include "handlers/StructureHandlerParts.h"
#include "client/input/GameInput.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/protocol/Msg7700VillageEvent.h"
#include "common/protocol/MsgView.h"
#include "dialogs/mall/gacha/MofuMofuDialogs.h"
#include "dialogs/quest/trade/CNAcuTradeDlgs.h"
#include "dialogs/trade/worldmarket/CNAqTradeWindowDlg.h"
#include "dialogs/trade/worldmarket/CNSetWorldMoneyBuyDlg.h"
#include "dialogs/trade/worldmarket/CNTradeBaseDlg.h"
#include "dialogs/trade/worldmarket/CNTradeBuyDlg.h"
#include "common/characters/cltScreenMsg.h"
#include "common/systems/cltWorldMoneyMarket.h"

namespace {

using namespace structurehandlers;

constexpr SI32 kEventMonsterIdentity = 9;
constexpr char kDroppedAnswerLog[] = "config\\DroppedMarketAnswers.txt";

// Null while there is no own person record. The setters below then do nothing, so a handler can
// call them without testing first.
cltWorldMoneyAccount* WorldMoney(cltClient* client) {
    cltPersonInfo* person = OwnPerson(client);
    return person ? &person->clWorldMoney : nullptr;
}
void SetBalance(cltClient* client, SI64 balance) {
    if (cltWorldMoneyAccount* account = WorldMoney(client)) account->siWorldMoney = balance;
}
void SetMoney(cltClient* client, SI64 money) {
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney = money;
}
// The world-money window of country switch 144: the acu trade or the trade window.
SI32 WorldMoneyWindow(cltClient* client) {
    return client->IsCountrySwitch(Switch_Trade_Renewal) ? DLG_ACUTRADEPARENT : DLG_AQTRADEWINDOW;
}
// A list page that lies outside its table is dropped whole; the log keeps a trace of it.
void LogDroppedPage(cltClient* client, UI16 type, SI32 page) {
    if (cltLog* log = MainManager<cltLog>(client)) log->Write(kDroppedAnswerLog, "type:%d page:%d dropped", type, page);
}
void AskWorldMoneyList(cltClient* client) {
    cltMsg ask = EmptyRequestMsg<GAMEMSG_REQUEST_WORLDMONEY_LIST>();
    client->SendMsg(ask);
}

CNAcuTradeParentDlg* AcuTrade(cltClient* client) { return client->GetDialogAs<CNAcuTradeParentDlg>(DLG_ACUTRADEPARENT); }
// The answers that change the acu held refresh every page with the rate kept.
void RefreshAcuTrade(cltClient* client) {
    if (CNAcuTradeParentDlg* window = AcuTrade(client)) window->Refresh(-1);
}

// ---- world money ----

void OnDistribution(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* me = OwnChar(client);
    if (!me || me->GetLevel() < 20) return;
    // the offered amount and the unit price, each its low half first, then two values
    if (auto* window = client->OpenDialogAs<CNSetWorldMoneyBuyDlg>(DLG_SETWORLDMONEYBUY))
        window->Open(body.Get<SI64>(0), body.Get<SI64>(8), body.Get<SI32>(16), body.Get<SI32>(20));
}

void OnBuy(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    SetBalance(client, body.Get<SI64>(8));
    SetMoney(client, body.Get<SI64>(24));
    Notify(client, 6194, 6195);
}

void OnList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The page is stored whether or not a window is open, so the table keeps filling in the
    // background. A page that fails to store is logged, and the refresh below still runs on the
    // rows already held.
    SI32 page = -1;
    if (!StoreWorldMoneyOfferPage(client->pclWorldMoneyOffers.get(), body.Body(), body.Size(), &page))
        LogDroppedPage(client, GAMEMSG_RESPONSE_WORLDMONEY_LIST, page);
    const SI32 window = WorldMoneyWindow(client);
    // The byte four past kWorldMoneyListPage decides whether this page leads to a refresh; when it
    // is zero the page is stored silently.
    if (!body.Get<UI8>(kWorldMoneyListPage + 4) || !client->GetDialog(window)) return;
    const SI64 money = body.Get<SI64>(1208);
    if (window == DLG_ACUTRADEPARENT) {
        if (CNAcuTradeParentDlg* acu = AcuTrade(client)) acu->Refresh(money);
    }
    else if (auto* exchange = client->GetDialogAs<CNAqTradeWindowDlg>(window)) exchange->SetValues(money);
}

void OnSell(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // A result other than 1 leaves the account, the money and the windows as they were.
    if (body.Get<SI32>(0) != 1) return;
    if (cltWorldMoneyAccount* account = WorldMoney(client)) {
        account->siTradeValue1 = body.Get<SI64>(8);
        account->siTradeValue2 = body.Get<SI64>(16);
        account->siWorldMoney = body.Get<SI64>(24);
    }
    SetMoney(client, body.Get<SI64>(32));
    Notify(client, 6196, 6333);
    if (client->GetDialog(DLG_AQTRADEWINDOW)) AskWorldMoneyList(client);
}

void OnTrade(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    const SI64 balance = body.Get<SI64>(16);
    SetBalance(client, balance);
    SetMoney(client, body.Get<SI64>(24));
    NotifyFormatted(client, 6226, 6227, {body.Get<SI64>(8), balance});
    // The list is asked for again instead of being patched here; the answer comes back through
    // OnList, which refreshes the window.
    if (client->GetDialog(WorldMoneyWindow(client))) AskWorldMoneyList(client);
}

void OnCancelSell(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    const SI64 balance = body.Get<SI64>(8);
    if (cltWorldMoneyAccount* account = WorldMoney(client)) {
        account->siWorldMoney = balance;
        // With the sale withdrawn nothing is on offer, so both trade values go to 0 along with the
        // new balance.
        account->siTradeValue1 = account->siTradeValue2 = 0;
    }
    NotifyFormatted(client, 6228, 6229, {balance});
    if (client->GetDialog(WorldMoneyWindow(client))) AskWorldMoneyList(client);
}

void OnNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // 24 bytes of text in the body and one more for the terminator, so a text that fills its field
    // still ends properly.
    char text[25];
    body.Text(0, 24, text, sizeof text);
    NotifyFormatted(client, 2045, 6331, {static_cast<const char*>(text), body.Get<SI64>(24), body.Get<SI64>(32)});
}

// ---- trade server ----

void TakeItem(cltClient* client, const MsgView& body) {
    // The sent record overwrites the inventory slot, so the client does not work out the change
    // itself. The callers run SlotNamesNoItem first to keep a bad slot number out of here.
    if (cltItem* own = OwnItemSlot(client, body.Get<SI16>(kTradeServerItemSlot))) body.Read(kTradeServerItem, own);
}
// An answer whose slot names no inventory slot is dropped whole, with a trace in the log.
bool SlotNamesNoItem(cltClient* client, UI16 type, const MsgView& body) {
    const SI16 slot = body.Get<SI16>(kTradeServerItemSlot);
    // Slots run from 0 to MAX_ITEM_PER_PERSON - 1. The callers return on true before they touch
    // the item, the balance or the order, so a bad slot changes nothing.
    if (slot >= 0 && slot < MAX_ITEM_PER_PERSON) return false;
    if (cltLog* log = MainManager<cltLog>(client)) log->Write(kDroppedAnswerLog, "type:%d slot:%d dropped", type, slot);
    return true;
}
cltWorldMarketInfo* OwnOrder(cltClient* client) {
    cltPersonInfo* person = OwnPerson(client);
    return person ? &person->clWorldMarket : nullptr;
}
// The own order from its three values, five short values from an offset, a byte and a record.
void SetOwnOrder(cltClient* client, const MsgView& body, SI32 a, SI32 b, SI32 c, UI32 shorts, UI32 byteAt) {
    // Example: OnSetOrder passes 56 and 80, so the short values come from 56, 58, 60, 62 and 64,
    // the byte from 80 and the record from 81. OnMyOrder passes 48 and 72 for the same layout
    // eight bytes earlier.
    cltWorldMarketInfo* order = OwnOrder(client);
    if (!order) return;
    *order = cltWorldMarketInfo{};
    order->siValue[0] = a;
    order->siValue[1] = b;
    order->siValue[2] = c;
    for (UI32 i = 0; i < 5; ++i) order->siShort[i] = body.Get<SI16>(shorts + 2 * i);
    order->uiByte = body.Get<UI8>(byteAt);
    body.Copy(byteAt + 1, order->uiBlock, sizeof order->uiBlock);
}
void ClearOwnOrder(cltClient* client) {
    if (cltWorldMarketInfo* order = OwnOrder(client)) *order = cltWorldMarketInfo{};
}

void OnSetOrder(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    if (SlotNamesNoItem(client, GAMEMSG_RESPONSE_TRADESERVER_SETORDER, body)) return;
    TakeItem(client, body);
    SetBalance(client, body.Get<SI64>(kTradeServerBalance));
    SetOwnOrder(client, body, body.Get<SI32>(72), body.Get<SI32>(76), body.Get<SI32>(112), 56, 80);
}

void OnCancelOrder(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    if (SlotNamesNoItem(client, GAMEMSG_RESPONSE_TRADESERVER_CANCELORDER, body)) return;
    TakeItem(client, body);
    ClearOwnOrder(client);
}

void OnTradeServerBuy(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    if (SlotNamesNoItem(client, GAMEMSG_RESPONSE_TRADESERVER_BUY, body)) return;
    TakeItem(client, body);
    SetBalance(client, body.Get<SI64>(kTradeServerBalance));
    const SI32 index = body.Get<SI32>(112);
    // An index outside the order table is skipped, but the item and balance above stay applied.
    // The entry is cleared before the refresh below, so the window no longer finds the bought
    // order in the table.
    if (index >= 0 && index < cltClient::kTradeServerOrders) client->pclTradeServerOrderArray->Get(index)->Clear();
    if (auto* market = client->GetDialogAs<CNTradeBaseDlg>(DLG_TRADEBASE)) market->Refresh(nullptr);
    // A second copy is read from the message for the notice, which keeps it independent of whether
    // the inventory slot could be written. Without an item manager or a name, no notice is posted.
    cltItem item;
    body.Read(kTradeServerItem, &item);
    cltItemManager* items = MainManager<cltItemManager>(client);
    const char* name = items ? items->GetName(item.siUnique) : nullptr;
    if (name && name[0])
        NotifyFormatted(client, 6222, 6223, {name, static_cast<SI32>(body.Get<SI16>(58)), body.Get<SI64>(72)});
}

void OnTradeServerList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    SI32 page = -1;
    if (!client->pclTradeServerOrderArray->StorePage(body.Body(), body.Size(), &page))
        LogDroppedPage(client, GAMEMSG_RESPONSE_TRADESERVER_LIST, page);
    // As in OnList, the page is stored first and the window comes second. A zero byte at
    // kTradeServerListPage + 4, or no open market window, ends the work here without a refresh.
    auto* market = body.Get<UI8>(kTradeServerListPage + 4) ? client->GetDialogAs<CNTradeBaseDlg>(DLG_TRADEBASE) : nullptr;
    if (!market) return;
    // the reference price and the world-money rate, each its low half first, then the threshold and base
    sTradeBuyFeeData fee;
    fee.siReferencePrice = body.Get<SI64>(6008);
    fee.siWorldMoneyRate = body.Get<SI64>(6016);
    // The rate ends at 6023 and byte 6024 is not read; the flag is at 6025 and the next value is
    // aligned to 6028.
    fee.uiFeeFlag = body.Get<UI8>(6025);
    fee.siThreshold = body.Get<SI32>(6028);
    fee.siBase = body.Get<SI32>(6032);
    market->Refresh(&fee);
}

void OnOrderDone(cltClient* client, const UI8* msg) {
    SetBalance(client, MsgView(msg).Get<SI64>(120));
    ClearOwnOrder(client);
}

void OnMyOrder(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Emptied before the test, so a zero short value at 48 or the id of another person leaves the
    // client with no order instead of a stale one.
    ClearOwnOrder(client);
    cltCharClient* me = OwnChar(client);
    if (body.Get<SI16>(48) != 0 && me && body.Get<SI32>(40) == me->GetPersonID())
        SetOwnOrder(client, body, body.Get<SI32>(64), body.Get<SI32>(68), body.Get<SI32>(104), 48, 72);
}

// ---- acu trade ----

// 7512: the saved acu and its ten sales (the row's size holds them all).
void OnAcuList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (CNAcuTradeParentDlg* window = AcuTrade(client)) window->SetWithdrawInfo(body.Get<SI64>(0), body.Body() + 8);
}

// 7514: the acu held after a withdrawal and the saved acu left.
void OnAcuSell(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (!OwnChar(client)) return;
    // The balance goes in before the window is refreshed. The null for the sales marks that this
    // answer brings none, unlike OnAcuList.
    SetBalance(client, body.Get<SI64>(0));
    if (CNAcuTradeParentDlg* window = AcuTrade(client)) {
        window->SetWithdrawInfo(body.Get<SI64>(8), nullptr);
        window->Refresh(-1);
    }
}

void OnAcuPassport(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    char name[21];
    body.Text(0, 20, name, sizeof name);
    // the passport is the person record's cross-server order record, as the log-in fills it
    cltTradeServerOrderInfo passport{};
    passport.Set(name, body.Get<SI32>(20), body.Get<SI32>(24));
    // The two record types are separate but the bytes are copied straight across, so the build
    // must stop when one of them changes size. The cast to void* tells the compiler that the raw
    // copy over a class is meant.
    static_assert(sizeof passport == sizeof person->clWorldMarketOrder);
    std::memcpy(static_cast<void*>(&person->clWorldMarketOrder), &passport, sizeof passport);
    SetBalance(client, body.Get<SI64>(32));
    RefreshAcuTrade(client);
}

void OnAcuWithdraw(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    person->clWorldMarketOrder.siValue[6] = body.Get<SI32>(0);
    SetBalance(client, body.Get<SI64>(8));
    RefreshAcuTrade(client);
}

// ---- the MofuMofu event ----

void OnMofuEnter(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) == 1) Notify(client, 6694, 7074);
}

void OnMofuList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* list = client->GetDialogAs<CNMofuMofuListDlg>(DLG_MOFUMOFULIST);
    if (!list) return;
    // The row asks for just the two count bytes, so Count is given the sent number together with
    // the entry size and the table capacity to bound it. The array starts zeroed, and entries that
    // were not sent stay zero.
    const SI32 count = body.Count(body.Get<SI16>(0), 2, kMofuMofuEntrySize, kMofuMofuEntries);
    sMofuMofuSlot slots[kMofuMofuEntries] = {};
    if (count > 0) body.Copy(2, slots, static_cast<UI32>(count * sizeof(sMofuMofuSlot)));
    list->SetList(count, slots);
}

// The start message stores the event village and the end message writes 0, which stands for no
// event village.
void OnMofuStart(cltClient* client, const UI8* msg) { client->GetGameInput().siEventVillage = MsgView(msg).Get<SI16>(0); }
void OnMofuEnd(cltClient* client, const UI8*) { client->GetGameInput().siEventVillage = 0; }

void OnMofuNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client))
        head->SetTextD(body.Get<SI32>(0), body.Get<SI16>(4), body.Get<SI16>(8), body.Get<SI16>(10));
}

void OnMofuMonster(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = CharOfUnique(client, body.Get<SI32>(0));
    // The kind is looked up by name and 0 counts as not found. Without that test an unknown name
    // could match a character whose own kind is 0.
    const SI32 kind = client->GetUniqueFromHash("KIND_MAMARACCOON");
    if (!who || kind == 0 || who->GetIdentity().uiIdentity != kEventMonsterIdentity || who->GetKind() != kind) return;
    who->siEventCounter = body.Get<SI32>(4);
}

void OnMofuScore(cltClient* client, const UI8* msg) {
    // Set along with the value, so a score of 0 can be told from no score received.
    client->bEventScoreSet = true;
    client->siEventScore = MsgView(msg).Get<SI16>(0);
}

void OnIgnored(cltClient*, const UI8*) {}

// The last column is the body size a handler's fixed reads need: OnBuy reads eight bytes at 24,
// hence 32. A handler that never reads its message has 0, and OnMofuList has 2 because its entries
// vary in number. Raise the size when a handler starts to read further.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_WORLDMONEY_DISTRIBUTION, "GAMEMSG_RESPONSE_WORLDMONEY_DISTRIBUTION", &OnDistribution, 24},
    {GAMEMSG_RESPONSE_WORLDMONEY_BUY, "GAMEMSG_RESPONSE_WORLDMONEY_BUY", &OnBuy, 32},
    {GAMEMSG_RESPONSE_WORLDMONEY_LIST, "GAMEMSG_RESPONSE_WORLDMONEY_LIST", &OnList, kWorldMoneyListBody},
    {GAMEMSG_RESPONSE_WORLDMONEY_SELL, "GAMEMSG_RESPONSE_WORLDMONEY_SELL", &OnSell, 40},
    {GAMEMSG_RESPONSE_WORLDMONEY_TRADE, "GAMEMSG_RESPONSE_WORLDMONEY_TRADE", &OnTrade, 32},
    {GAMEMSG_RESPONSE_WORLDMONEY_CANCELSELL, "GAMEMSG_RESPONSE_WORLDMONEY_CANCELSELL", &OnCancelSell, 16},
    {GAMEMSG_RESPONSE_WORLDMONEY_NOTICE, "GAMEMSG_RESPONSE_WORLDMONEY_NOTICE", &OnNotice, 40},
    {GAMEMSG_RESPONSE_TRADESERVER_SETORDER, "GAMEMSG_RESPONSE_TRADESERVER_SETORDER", &OnSetOrder, kTradeServerBody},
    {GAMEMSG_RESPONSE_TRADESERVER_CANCELORDER, "GAMEMSG_RESPONSE_TRADESERVER_CANCELORDER", &OnCancelOrder, kTradeServerItemBody},
    {GAMEMSG_RESPONSE_TRADESERVER_BUY, "GAMEMSG_RESPONSE_TRADESERVER_BUY", &OnTradeServerBuy, kTradeServerBody},
    {GAMEMSG_RESPONSE_TRADESERVER_LIST, "GAMEMSG_RESPONSE_TRADESERVER_LIST", &OnTradeServerList, kTradeServerListBody},
    {GAMEMSG_RESPONSE_TRADESERVER_ORDERDONE, "GAMEMSG_RESPONSE_TRADESERVER_ORDERDONE", &OnOrderDone, 128},
    {GAMEMSG_RESPONSE_TRADESERVER_MYORDER, "GAMEMSG_RESPONSE_TRADESERVER_MYORDER", &OnMyOrder, kMyOrderBody},
    {GAMEMSG_RESPONSE_ACUTRADE_LIST, "GAMEMSG_RESPONSE_ACUTRADE_LIST", &OnAcuList, kAcuSavedBody},
    {GAMEMSG_RESPONSE_ACUTRADE_SELL, "GAMEMSG_RESPONSE_ACUTRADE_SELL", &OnAcuSell, 16},
    {GAMEMSG_RESPONSE_ACUTRADE_PASSPORT, "GAMEMSG_RESPONSE_ACUTRADE_PASSPORT", &OnAcuPassport, 40},
    {GAMEMSG_RESPONSE_ACUTRADE_WITHDRAW, "GAMEMSG_RESPONSE_ACUTRADE_WITHDRAW", &OnAcuWithdraw, 16},
    {GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVE, "GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVE", &OnMofuEnter, 4},
    {GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST, "GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST", &OnMofuList, 2},
    {GAMEMSG_RESPONSE_MOFUMOFU_START, "GAMEMSG_RESPONSE_MOFUMOFU_START", &OnMofuStart, 2},
    {GAMEMSG_RESPONSE_MOFUMOFU_END, "GAMEMSG_RESPONSE_MOFUMOFU_END", &OnMofuEnd, 0},
    {GAMEMSG_RESPONSE_MOFUMOFU_STATUS, "GAMEMSG_RESPONSE_MOFUMOFU_STATUS", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_MOFUMOFU_NOTICE, "GAMEMSG_RESPONSE_MOFUMOFU_NOTICE", &OnMofuNotice, 12},
    {GAMEMSG_RESPONSE_MOFUMOFU_MONSTER, "GAMEMSG_RESPONSE_MOFUMOFU_MONSTER", &OnMofuMonster, 8},
    {GAMEMSG_RESPONSE_MONSTERATTACK_NOTICE, "GAMEMSG_RESPONSE_MOFUMOFU_SCORE", &OnMofuScore, 2},
};

}  // namespace

ClientHandlerRows WorldMoneyHandlerRows() { return kRows; }
