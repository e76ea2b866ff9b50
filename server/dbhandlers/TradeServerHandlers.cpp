/*
 * Applies the database's answers about trade server orders, world money and the account to the
 * character in the game, and passes settlements on to the trade server link. An order answer frees
 * the slot and the busy mark, and on success stores the item, updates the world money where the
 * record brings it, and answers the client. A sold order does not need its seller online:
 * settlement, letter and statistics follow even when no character is found. World money is
 * replaced by the record's balance and not added to.
 */
#include "server/dbhandlers/TradeServerHandlers.h"

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NStatistics.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/records/RecordText.h"
#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

// Despite its name, this is compared with the character's GetId in the sold-item handler, not with
// a person id.
constexpr SI32 kLastPersonId = 2999;
constexpr const char* kIndexErrorLog = "Config\\TradeServerSellIndexError.log";
constexpr const char* kSessionErrorLog = "Config\\TradeServerSellError.log";

// The slot's lock and the character's busy mark go together. An order handler that finished
// without this call would leave both set.
void Release(cltCharServer& c, SI32 slot) {
    c.SetSlotValue(slot, 0);
    c.uiTradeServerBusy = 0;
}

// 7501, 7503 and 7505: the result, the order, the slot and its item, and for 7501 and 7505 the world
// money after.
void SendOrderAnswer(cltCharServer& c, UI16 type, const sDBResponse_TradeServer_Order& r, const SI64* worldMoney) {
    // The offsets are the message's layout: result at 0, order at 8, slot at 128, item at 132 and
    // money at 216. Without money the body ends at 216, just where the money would start; with it
    // the 8 bytes more make 224. The zero fill covers the gaps, such as bytes 4 to 7.
    std::vector<UI8> body(worldMoney ? 224 : 216, 0);
    std::memcpy(body.data(), &r.siResult, sizeof r.siResult);
    std::memcpy(body.data() + 8, &r.clOrder, sizeof r.clOrder);
    std::memcpy(body.data() + 128, &r.siSlot, sizeof r.siSlot);
    std::memcpy(body.data() + 132, &r.clItem, sizeof r.clItem);
    if (worldMoney) std::memcpy(body.data() + 216, worldMoney, sizeof *worldMoney);
    SendToOwnClient(c, type, body.data(), body.size());
}

// Adds to one column of the item's row; the callers pass "TradeIncome" for purchases and
// "TradeExport" for sales.
void CountItem(cltServer* server, SI32 unique, SI32 count, const char* column) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (NStatistics* statistics = MainManager<NStatistics>(server)) {
        statistics->AddValue("Item", unique, column, count);
        // The name is written again with each count, and an unknown item or a missing item manager
        // gives an empty name.
        const char* name = items ? items->GetName(unique) : nullptr;
        statistics->SetValue("Item", unique, "Name", name ? name : "");
    }
}

void DoMsg_DBMSG_RESPONSE_TRADESERVER_SETORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeServer_OrderMoney>(record);
    const sDBResponse_TradeServer_Order& o = r.clOrder;
    cltCharServer* c = DBCharOfId(server, o.siCharID);
    if (!c || !IsPersonItemSlot(o.siSlot)) return;
    if (o.siResult != 1) {
        // the slot may belong to another person by now: its lock is not this answer's
        if (c->GetPersonID() == o.siPersonID) Release(*c, o.siSlot);
        return;
    }
    // Item and money are in place before the lock goes, and the answer then tells the client the
    // same values.
    c->PutItem(o.siSlot, o.clItem, eRecordNotice::Silent);
    c->GetPersonInfo()->clWorldMoney.siWorldMoney = r.siWorldMoney;
    Release(*c, o.siSlot);
    SendOrderAnswer(*c, GAMEMSG_RESPONSE_TRADESERVER_SETORDER, o, &r.siWorldMoney);
}

void DoMsg_DBMSG_RESPONSE_TRADESERVER_CANCELORDER(cltServer* server, const UI8* record) {
    const auto o = ReadDBRecord<sDBResponse_TradeServer_Order>(record);
    cltCharServer* c = DBCharOfId(server, o.siCharID);
    if (!c || !IsPersonItemSlot(o.siSlot)) return;
    // Released before the result is tested, so a refused withdrawal also frees the slot. The item
    // is put back just for result 1.
    Release(*c, o.siSlot);
    if (o.siResult != 1) return;
    c->PutItem(o.siSlot, o.clItem, eRecordNotice::Silent);
    SendOrderAnswer(*c, GAMEMSG_RESPONSE_TRADESERVER_CANCELORDER, o, nullptr);
}

void DoMsg_DBMSG_RESPONSE_TRADESERVER_BUYITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeServer_OrderMoney>(record);
    const sDBResponse_TradeServer_Order& o = r.clOrder;
    cltCharServer* c = DBCharOfId(server, o.siCharID);
    if (!c || !IsPersonItemSlot(o.siSlot)) return;
    // A refused purchase ends with the release: the slot is free again, and item, money and
    // statistics stay as they were.
    Release(*c, o.siSlot);
    if (o.siResult != 1) return;
    c->PutItem(o.siSlot, o.clItem, eRecordNotice::Silent);
    c->GetPersonInfo()->clWorldMoney.siWorldMoney = r.siWorldMoney;
    if (cltItemManager* items = MainManager<cltItemManager>(server))
        items->AddItemStatTradeIncome(o.clItem.siUnique, o.clItem.siItemNum);
    // The income is counted twice on purpose of two holders: the item manager's own figures above
    // and the NStatistics table here, each skipped if its manager is missing.
    CountItem(server, o.clItem.siUnique, o.clItem.siItemNum, "TradeIncome");
    SendOrderAnswer(*c, GAMEMSG_RESPONSE_TRADESERVER_BUY, o, &r.siWorldMoney);
}

void SellLine(cltServer* server, const char* file, const char* format, std::initializer_list<cltDataTextArg> args) {
    char line[512];
    cltLog* log = MainManager<cltLog>(server);
    // The finished text is written through "%s", so a percent sign inside an item name is not read
    // as a format. A line that FormatDataText refuses is not written.
    if (log && FormatDataText(line, sizeof line, format, args)) log->Write(file, "%s", line);
}

// 517: an own order sold on the trade server. With the link down the settlement is held for it.
void DoMsg_DBMSG_RESPONSE_TRADESERVER_SOLDITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeServer_SoldItem>(record);
    if (r.siResult != 1) return;
    const cltTradeServerOrder& order = r.clOrder;
    const SI32 seller = order.siPersonID;
    cltCharServer* c = DBOnlinePerson(server, seller);
    // A seller who is offline skips this block alone; the steps after it use the order and the
    // person id and not the character.
    if (c && c->GetId() >= 1 && c->GetId() <= kLastPersonId) {
        c->GetPersonInfo()->clWorldMoney.siWorldMoney = r.siWorldMoney;
        // The struct is sent as it lies in memory, so the order of its members is the message's
        // layout: the order, then the balance.
        struct {
            cltTradeServerOrder clOrder;
            SI64 siWorldMoney;
        } body{order, r.siWorldMoney};
        SendAnswer<GAMEMSG_RESPONSE_TRADESERVER_ORDERDONE>(*c, body);
    }
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const SI32 unique = order.clitem.siUnique, count = order.clitem.siCount;
    const char* itemName = items && items->GetName(unique) ? items->GetName(unique) : "";
    // An order with a negative index is logged and not settled with the trade server; the letter
    // and the statistics below still follow.
    if (order.siIndex < 0) {
        SellLine(server, kIndexErrorLog, "List Error : Index[%d] ID[%d] Item[%s] Num[%d] Price[%I64d]",
                 {order.siIndex, seller, itemName, count, order.clitem.siPrice});
    } else {
        sTradeServerMsg_Settled settled;
        settled.clOrder = order;
        // SendTradeMsg is tried just when the link is up. Link down and a failed send end alike: a
        // log line, and the settlement handed to HoldTradeMsg.
        if (!server->IsTradeLinkUp() || !server->SendTradeMsg(&settled)) {
            SellLine(server, kSessionErrorLog, "Session NULL : ID[%d] Item[%s] Num[%d] Price[%I64d]",
                     {seller, itemName, count, order.clitem.siPrice});
            server->HoldTradeMsg(&settled);
        }
    }
    sLetterTradeServerSold letter;
    letter.siUnique = static_cast<SI16>(unique);
    letter.siCount = static_cast<SI16>(count);
    letter.siPrice = order.clitem.siPrice;
    CopyRecordText(letter.szBuyerName, r.szBuyerName);
    CopyRecordText(letter.szBuyerText, r.szBuyerText);
    // Addressed to the person id, so it does not depend on a character having been found above.
    server->SendLetterMsg(seller, &letter, sizeof letter);
    if (cltItemManager* manager = MainManager<cltItemManager>(server)) manager->AddItemStatTradeExport(unique, count);
    CountItem(server, unique, count, "TradeExport");
}

void DoMsg_DBMSG_RESPONSE_TRADESERVER_GETMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeServer_GetMoney>(record);
    cltCharServer* c = DBCharOfPerson(server, r.uiCharID, r.siPersonID);
    if (r.siResult != 1 || !c) return;
    c->GetPersonInfo()->clWorldMoney.siWorldMoney = r.siWorldMoney;
    // The trade server is told if the link is up; the new balance and the client's answer do not
    // wait for it.
    if (server->IsTradeLinkUp()) {
        sTradeServerMsg_MoneyTaken taken;
        taken.siValue = r.siValue;
        server->SendTradeMsg(&taken);
    }
    // This action has no item slot, so the busy mark is cleared directly and Release is not used.
    c->uiTradeServerBusy = 0;
    // The balance comes first and the amount second; the client reads them by position.
    const SI64 body[2] = {r.siWorldMoney, r.siAmount};
    SendAnswer<GAMEMSG_RESPONSE_ACUTRADE_SELL>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_TRADESERVER_SETACCOUNT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeServer_SetAccount>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    // Here any positive result counts as success, unlike the order answers, which want exactly 1.
    // The flag handler below has the same rule.
    if (!c || r.siResult <= 0) return;
    sTradeServerAccount account = r.clAccount;
    CopyRecordText(account.szText, r.clAccount.szText);
    // A raw copy of the account over clWorldMarketOrder: the two types must agree in layout, and
    // the target must hold at least the account's size.
    std::memcpy(static_cast<void*>(&c->GetPersonInfo()->clWorldMarketOrder), &account, sizeof account);
    c->GetPersonInfo()->clWorldMoney.siWorldMoney = r.siWorldMoney;
    // Text 20 bytes, two values of 4, then uiZero fills bytes 28 to 31, so the money starts at 32
    // without unset padding and the body is 40 bytes.
    struct {
        char szText[20];
        SI32 siValue, siFlag;
        UI8 uiZero[4];
        SI64 siWorldMoney;
    } body{{}, account.siValue, account.siFlag, {}, r.siWorldMoney};
    std::memcpy(body.szText, account.szText, sizeof body.szText);
    SendAnswer<GAMEMSG_RESPONSE_ACUTRADE_PASSPORT>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_TRADESERVER_SETACCOUNTFLAG(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeServer_SetAccountFlag>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || r.siResult <= 0) return;
    // The flag is kept as element 6 of the storage that the account handler above fills as raw
    // bytes.
    c->GetPersonInfo()->clWorldMarketOrder.siValue[6] = r.siFlag;
    c->GetPersonInfo()->clWorldMoney.siWorldMoney = r.siWorldMoney;
    // siZero fills bytes 4 to 7, so the 64-bit money starts at 8 and no unset padding is sent.
    struct {
        SI32 siFlag, siZero;
        SI64 siWorldMoney;
    } body{r.siFlag, 0, r.siWorldMoney};
    SendAnswer<GAMEMSG_RESPONSE_ACUTRADE_WITHDRAW>(*c, body);
}

// The type is used twice, as the number and through # as its name in text, so the two cannot drift
// apart.
#define TS_ROW(Record, type, fn) DBRow<Record>(type, #type, &fn)
const sServerDBRow kRows[] = {
    TS_ROW(sDBResponse_TradeServer_OrderMoney, DBMSG_RESPONSE_TRADESERVER_SETORDER, DoMsg_DBMSG_RESPONSE_TRADESERVER_SETORDER),
    TS_ROW(sDBResponse_TradeServer_Order, DBMSG_RESPONSE_TRADESERVER_CANCELORDER, DoMsg_DBMSG_RESPONSE_TRADESERVER_CANCELORDER),
    TS_ROW(sDBResponse_TradeServer_OrderMoney, DBMSG_RESPONSE_TRADESERVER_BUYITEM, DoMsg_DBMSG_RESPONSE_TRADESERVER_BUYITEM),
    TS_ROW(sDBResponse_TradeServer_SoldItem, DBMSG_RESPONSE_TRADESERVER_SOLDITEM, DoMsg_DBMSG_RESPONSE_TRADESERVER_SOLDITEM),
    TS_ROW(sDBResponse_TradeServer_GetMoney, DBMSG_RESPONSE_TRADESERVER_GETMONEY, DoMsg_DBMSG_RESPONSE_TRADESERVER_GETMONEY),
    TS_ROW(sDBResponse_TradeServer_SetAccount, DBMSG_RESPONSE_TRADESERVER_SETACCOUNT, DoMsg_DBMSG_RESPONSE_TRADESERVER_SETACCOUNT),
    TS_ROW(sDBResponse_TradeServer_SetAccountFlag, DBMSG_RESPONSE_TRADESERVER_SETACCOUNTFLAG,
           DoMsg_DBMSG_RESPONSE_TRADESERVER_SETACCOUNTFLAG),
};
#undef TS_ROW

}  // namespace

ServerDBRows TradeServerDBRows() { return kRows; }
