/*
 * Applies the database's answers on village stock trading to the running server: the order book,
 * people's own order lists, holdings, bank balances, prices and fees. A new order is matched as a
 * chain of messages. Each trade answer first stores what is left of the opposite order, then sends
 * the requester's remainder out as another trade, or as an order to be placed whose own answer
 * puts it into the book. The answer that uses the order up sets the village's stock price. A fee
 * leaves as a money request, and the row table at the end ties each handler to its message.
 */
#include "server/dbhandlers/StockDBHandlers.h"

#include <cstring>
#include <limits>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1300StockTrade.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltStockManager.h"
#include "common/systems/cltStrInfo.h"
#include "common/systems/cltTradeOrder.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"

// Orders are copied to and from message bytes with memcpy, so the struct must have exactly the
// wire size; a member added on one side only stops the build here.
static_assert(sizeof(cltTradeOrder) == kTradeOrderWireSize);
// StoreMyOrder copies list entries between these two types byte for byte, which needs equal sizes.
static_assert(sizeof(cltTradeOrderManager::sMyOrder) == sizeof(cltStockOrder));


SI64 TradeValue(SI64 count, SI64 price) {
    SI64 value;
    if (!__builtin_mul_overflow(count, price, &value)) return value;
    // Only nonzero factors can overflow, so comparing the signs settles which bound applies: the
    // maximum times 2 gives the maximum, the maximum times -2 gives the minimum.
    return (count < 0) != (price < 0) ? std::numeric_limits<SI64>::min() : std::numeric_limits<SI64>::max();
}
SI64 SumMoney(SI64 a, SI64 b) {
    SI64 sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both values have the same sign, so the sign of b alone picks the
    // bound: the maximum plus 1 stays at the maximum.
    return b > 0 ? std::numeric_limits<SI64>::max() : std::numeric_limits<SI64>::min();
}

void SendChangeStrMoney(cltServer* server, SI32 payerCharId, SI32 payerPersonId, SI32 village, SI32 rankType,
                        SI32 reason, SI64 amount) {
    // The character id is narrowed to 16 bits here, while the person id travels whole; the 5313
    // handler uses both to find the payer again.
    const sDBRequest_ChangeStrMoney request(static_cast<UI16>(payerCharId), payerPersonId, village, rankType, reason,
                                            amount);
    server->SendDBMsg(0, &request, sizeof request);
}

namespace {

constexpr SI32 kMoneyFlowStructureFee = 1;
// Returns a copy, so a handler may change the order without touching the record, and the byte
// array needs no particular alignment.
cltTradeOrder OrderOf(const UI8* bytes) {
    cltTradeOrder order;
    std::memcpy(&order, bytes, sizeof order);
    return order;
}
SI32 OppositeMode(SI32 mode) { return mode == ORDERMODE_SELL ? ORDERMODE_BUY : ORDERMODE_SELL; }

cltStockManager* Stocks(cltServer* server) { return MainManager<cltStockManager>(server); }
cltTradeOrderManager* Book(cltServer* server) {
    cltStockManager* stocks = Stocks(server);
    return stocks ? stocks->GetOrderBook() : nullptr;
}
void SetStockPrice(cltServer* server, SI32 village, SI64 price) {
    if (cltVillageManager* villages = MainManager<cltVillageManager>(server)) villages->SetStockPrice(village, price);
}

// The person's own stock orders: the entry of the same mode and slot, else the first free one (mode
// 0); an order with nothing open frees its entry; all eight taken keeps them as they are.
void StoreMyOrder(cltCharServer& c, SI32 mode, const cltTradeOrder& order) {
    cltPersonInfo* person = c.GetPersonInfo();
    if (!person) return;
    // The list is stored as cltStockOrder but handled as sMyOrder, hence the copies in and out
    // instead of a pointer cast.
    auto read = [&](SI32 i) {
        cltTradeOrderManager::sMyOrder e;
        std::memcpy(&e, &person->clStockOrder[i], sizeof e);
        return e;
    };
    auto write = [&](SI32 i, const cltTradeOrderManager::sMyOrder& e) { std::memcpy(&person->clStockOrder[i], &e, sizeof e); };
    SI32 slot = -1;
    // An order is recognised by mode and index together, so a sell order 7 and a buy order 7 keep
    // separate entries.
    for (SI32 i = 0; i < MAX_STOCK_ORDER && slot < 0; ++i) {
        const auto e = read(i);
        if (e.siKey == mode && e.clOrder.siIndex == order.siIndex) slot = i;
    }
    // A free entry is looked for only while the order still has an open amount. A finished order
    // that is not in the list therefore changes nothing.
    for (SI32 i = 0; i < MAX_STOCK_ORDER && slot < 0 && order.siAmount != 0; ++i)
        if (read(i).siKey == 0) slot = i;
    if (slot < 0) return;
    // Starts out all zero, and siKey 0 is what marks an entry as free. When sell order 7 drops to
    // amount 0, its entry is overwritten with zeros and the search above can hand it out again.
    cltTradeOrderManager::sMyOrder e{};
    if (order.siAmount != 0) {
        e.siKey = mode;
        e.clOrder = order;
    }
    write(slot, e);
    c.SetUpdateSwitch(eUpdateKind::StockOrders, 1, 0);
}

// Both figures are final values from the answer, not differences, so earlier values held in memory
// do not matter.
void SetHoldingAndBank(cltCharServer& c, SI32 village, SI32 holding, SI64 bank) {
    cltPersonInfo* person = c.GetPersonInfo();
    if (!person) return;
    StockHoldings::SetStock(person->clStockAccount, village, holding);
    c.SetUpdateSwitch(eUpdateKind::StockHoldings, 1, 0);
    person->clBankMoney.Set(bank);
    c.SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
}

// 1301: a page of one list; the list counts as loaded whatever the result.
void DoMsg_DBMSG_RESPONSE_GETMANYSTOCKORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetManyStockOrder>(record);
    cltStockManager* stocks = Stocks(server);
    if (!stocks) return;
    // Element 0 stands for the sell list and element 1 for the other mode.
    stocks->bOrderListLoaded[r.siOrderMode == ORDERMODE_SELL ? 0 : 1] = true;
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero) || !stocks->GetOrderBook()) return;
    for (const auto& bytes : r.uiOrder) {
        const cltTradeOrder order = OrderOf(bytes);
        stocks->GetOrderBook()->SetOrder(r.siOrderMode, &order);
    }
}

// 1303: one trade of the chain. The opposite order's new state goes into the book and its owner's
// list; the requester's open rest is matched again, or placed with 1304. A refusal ends the chain:
// the same pair would be found again.
void DoMsg_DBMSG_RESPONSE_TRADESTOCK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeStock>(record);
    // A refusal from -6 to -1 still runs on below: the opposite order is stored and the
    // requester's rest is placed. 0 ends silently, and another value such as 2 or -7 is reported
    // and dropped.
    const bool refused = r.siResult >= -6 && r.siResult <= -1;
    if (r.siResult == 0) return;
    if (r.siResult != 1 && !refused) {
        ServerReport(server, "fd9jfd", "11fld9j:%d", static_cast<int>(r.siResult));
        return;
    }
    const SI32 mode = r.siOrderMode;
    const SI32 oppositeMode = OppositeMode(mode);
    const cltTradeOrder order = OrderOf(r.uiOrder);
    cltTradeOrder opposite = OrderOf(r.uiOpposite);
    // Taken before the village is cleared below, otherwise the letters about a completely filled
    // opposite order would carry village 0.
    const SI32 letterVillage = opposite.siVillageUnique;
    if (opposite.siAmount == 0) {
        opposite.siPrice = 0;
        opposite.siVillageUnique = 0;
    }
    cltTradeOrderManager* book = Book(server);
    // Has to come before FindMatch, so that the search sees what is left of the opposite order and
    // not its state before this trade.
    if (book) book->SetOrder(oppositeMode, &opposite);
    if (cltCharServer* owner = DBOnlinePerson(server, opposite.siPersonID)) StoreMyOrder(*owner, oppositeMode, opposite);

    if (order.siAmount != 0) {
        const cltTradeOrder* next = refused || !book ? nullptr : book->FindMatch(mode, &order);
        if (next) {
            sDBRequest_TradeStock trade;
            trade.clHead.usCharID = r.clHead.usCharID;
            trade.siOrderMode = mode;
            trade.siVillageUnique = order.siVillageUnique;
            std::memcpy(trade.uiOrder, &order, sizeof order);
            // The price below is the midpoint of both orders, halved piece by piece so that adding
            // two large prices cannot overflow: 101 and 104 give 50 + 52 + (1 + 0) / 2 = 102.
            trade.siOppositeIndex = next->siIndex;
            // the 64-bit sum halved, toward zero
            trade.siPrice = order.siPrice / 2 + next->siPrice / 2 + (order.siPrice % 2 + next->siPrice % 2) / 2;
            server->SendDBMsg(0, &trade, sizeof trade);
        } else {
            sDBRequest_OrderStock place;
            place.clHead.usCharID = r.clHead.usCharID;
            place.siOrderMode = mode;
            std::memcpy(place.uiOrder, &order, sizeof order);
            server->SendDBMsg(0, &place, sizeof place);
        }
    } else if (r.siTraded != 0 && r.siPrice != 0) {
        // Reached only when nothing of the requester's order is left. An order for 10 matched with
        // 4 and then 6 sends another trade after the first answer and sets the price after the
        // second.
        SetStockPrice(server, order.siVillageUnique, r.siPrice);
    }

    cltStrInfo* unit = server->GetStrInfo(r.siVillageUnique, RANKTYPE_STOCK);
    // From here on only shares that really changed hands count; a refusal with nothing traded
    // stops here.
    if (!unit || r.siTraded == 0) return;
    const SI64 value = TradeValue(r.siTraded, r.siPrice);
    cltFee rate = UnitFee(*unit);
    const SI64 fee = rate.CalcFee(value, 1000);
    cltServerStatistics::AddMoney(server->clServerStatistics.siStockTradeMoney, r.siTraded);

    // One letter serves both sides: village, count, value and fee are shared, and only the mode
    // and the holding are replaced before the second sending.
    sLetterStockTrade letter;
    letter.siVillageUnique = static_cast<SI16>(letterVillage);
    letter.siTraded = r.siTraded;
    letter.siValue = value;
    letter.siFee = fee;
    letter.siOrderMode = static_cast<SI16>(mode);
    letter.siHolding = r.siHolding;
    // The id returned by the sending is kept because the fee request below names its payer by it.
    const SI32 requesterId = server->SendLetterMsg(order.siPersonID, &letter, sizeof letter);
    if (cltCharServer* c = DBOnlinePerson(server, order.siPersonID))
        SetHoldingAndBank(*c, r.siVillageUnique, r.siHolding, r.siBank);
    letter.siOrderMode = static_cast<SI16>(oppositeMode);
    letter.siHolding = r.siOppositeHolding;
    const SI32 oppositeId = server->SendLetterMsg(opposite.siPersonID, &letter, sizeof letter);
    if (cltCharServer* c = DBOnlinePerson(server, opposite.siPersonID))
        SetHoldingAndBank(*c, r.siVillageUnique, r.siOppositeHolding, r.siOppositeBank);

    if (fee == 0) return;
    // The seller pays the fee, whichever side made the request: with a buying requester the payer
    // is the owner of the opposite order.
    const bool requesterSells = mode == ORDERMODE_SELL;
    SendChangeStrMoney(server, requesterSells ? requesterId : oppositeId,
                       requesterSells ? order.siPersonID : opposite.siPersonID, r.siVillageUnique, RANKTYPE_STOCK,
                       kStrMoneyStockFee, fee);
    server->clMoneyFlow.Add(kMoneyFlowStructureFee, fee);
}

// 1305: an order placed, in the book and the person's list.
void DoMsg_DBMSG_RESPONSE_ORDERSTOCK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_OrderStock>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    const cltTradeOrder order = OrderOf(r.uiOrder);
    // The book takes the order whether or not its owner is still connected; the person's list is
    // updated only for a connected character.
    if (cltTradeOrderManager* book = Book(server)) book->SetOrder(r.siOrderMode, &order);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, order.siPersonID);
    if (c && c->IsConnected()) StoreMyOrder(*c, r.siOrderMode, order);
}

// 1307: every order of the person leaves the book and the person's list.
void DoMsg_DBMSG_RESPONSE_CANCELSTOCKORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_CancelStockOrder>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    if (cltTradeOrderManager* book = Book(server)) book->DeleteOrdersOf(r.siPersonID);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    if (!c || !c->IsConnected() || !c->GetPersonInfo()) return;
    // Zeroing the whole array sets every siKey to 0, the mark of a free entry in StoreMyOrder.
    std::memset(static_cast<void*>(c->GetPersonInfo()->clStockOrder), 0, sizeof c->GetPersonInfo()->clStockOrder);
    c->SetUpdateSwitch(eUpdateKind::StockOrders, 1, 0);
}

// 1309: each village's stock price.
void DoMsg_DBMSG_RESPONSE_MANYSTOCKPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ManyStockPrice>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    // The position in the array is the village number.
    for (SI32 i = 0; i < kStockPriceVillages; ++i) SetStockPrice(server, i, r.siPrice[i]);
}

// 1311: a village's stock fee; the structure's information goes to those on the village's maps.
void DoMsg_DBMSG_RESPONSE_SETSTOCKFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetStockFee>(record);
    if (r.siResult == 0) return;
    if (r.siResult != 1) ServerReport(server, "vc984j", "fdd:%d", static_cast<int>(r.siResult));
    cltStrInfo* unit = server->GetStrInfo(r.siVillageUnique, RANKTYPE_STOCK);
    if (!unit) return;
    // Must precede the building of the message, which takes its body from this unit and so carries
    // the new fee.
    SetUnitFee(*unit, r.clFee);
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (!cm || !DBCharOfId(server, r.clHead.usCharID)) return;
    cltMsg msg(GAMEMSG_RESPONSE_STRINFO, StrInfoWireSize(RANKTYPE_STOCK), unit);
    cm->SendMsgToMapTypeChars(msg, r.siVillageUnique);
}

// The message name is used three times: as the type, as text and as the ending of the handler's
// name. A handler must therefore be called DoMsg_ followed by the exact message name.
#define STOCK_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
const sServerDBRow kRows[] = {
    STOCK_ROW(sDBResponse_GetManyStockOrder, DBMSG_RESPONSE_GETMANYSTOCKORDER),
    STOCK_ROW(sDBResponse_TradeStock, DBMSG_RESPONSE_TRADESTOCK),
    STOCK_ROW(sDBResponse_OrderStock, DBMSG_RESPONSE_ORDERSTOCK),
    STOCK_ROW(sDBResponse_CancelStockOrder, DBMSG_RESPONSE_CANCELSTOCKORDER),
    STOCK_ROW(sDBResponse_ManyStockPrice, DBMSG_RESPONSE_MANYSTOCKPRICE),
    STOCK_ROW(sDBResponse_SetStockFee, DBMSG_RESPONSE_SETSTOCKFEE),
};
#undef STOCK_ROW

}  // namespace

ServerDBRows StockDBRows() { return kRows; }
