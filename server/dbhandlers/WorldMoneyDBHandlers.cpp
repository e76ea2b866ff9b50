/*
 * Applies the database's answers about the world money market to the server's memory and tells the
 * players concerned. An answer is copied out of its raw record and its result and slot are checked
 * before the market's orders or a person's account change. Amounts in the answers are totals that
 * replace what memory holds, so the database stays the authority. A purchase from an order also
 * asks the database to store a new reference price, and that price reaches the market only when
 * its own answer comes back.
 */
#include "server/dbhandlers/WorldMoneyDBHandlers.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/StockDBHandlers.h"

namespace {

// Character ids 1 to 2999 belong to persons; the seller's id is held against this before the
// person record is touched.
constexpr SI32 kLastPersonId = 2999;

cltWorldMoneyMarket* Market(cltServer* server) { return MainManager<cltWorldMoneyMarket>(server); }
// Guards GetOrder: a slot number from a record is tested here before it is used to reach an order.
bool IsIndex(SI32 i) { return i >= 0 && i < cltWorldMoneyMarket::kOrders; }
// Gives a reference into the person's record, so an assignment to it changes the account itself.
// The character must have a person record.
cltWorldMoneyAccount& Account(cltCharServer& c) { return c.GetPersonInfo()->clWorldMoney; }

// Two 32-bit values, 8 bytes together, so the 64-bit amounts that follow in an answer start on an
// 8-byte boundary.
struct sResultBody {
    SI32 siResult;
    SI32 siZero;
};

// The buyer must still be the same person on the same character; otherwise memory is left alone
// and no answer goes out.
void DoMsg_DBMSG_RESPONSE_WORLDMONEY_BUYFROMSYSTEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WorldMoney_BuyFromSystem>(record);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.uiCharID, r.clHead.siPersonID);
    if (!c || r.clHead.siResult != 1) return;
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    Account(*c).siWorldMoney = r.siWorldMoney;
    // The client reads these by position: bought, world money held, money paid, money left.
    const SI64 body[4] = {r.siBought, r.siWorldMoney, r.siPaid, r.siMoney};
    SendAnswer<GAMEMSG_RESPONSE_WORLDMONEY_BUY>(*c, body);
}

// 503: a page of 50 orders at start-up; the places past 499 are skipped.
void DoMsg_DBMSG_RESPONSE_WORLDMONEY_TRADELIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WorldMoney_TradeList>(record);
    cltWorldMoneyMarket* market = Market(server);
    if (r.siResult != 1 || !IsIndex(r.siFirst) || !market) return;
    // The loop stops at the end of the page or of the market, whichever comes first: a page
    // starting at 480 fills 480 to 499 and drops its last 30 entries.
    for (SI32 i = 0; i < kWorldMoneyPage && IsIndex(r.siFirst + i); ++i)
        *market->GetOrder(r.siFirst + i) = {r.siAmount[i], r.siPrice[i], r.siSeller[i], r.siDate[i]};
}

void DoMsg_DBMSG_RESPONSE_WORLDMONEY_SETORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WorldMoney_SetOrder>(record);
    cltWorldMoneyMarket* market = Market(server);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.uiCharID, r.clHead.siPersonID);
    // All tests come before the first write, so the market's order and the seller's account change
    // together or not at all.
    if (!IsIndex(r.siIndex) || !c || r.clHead.siResult != 1 || !market) return;
    *market->GetOrder(r.siIndex) = {r.siAmount, r.siPrice, r.clHead.siPersonID, r.siDate};
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    // The account keeps its own copy of the sell order: the amount on sale, then the price. The
    // purchase and cancel handlers keep that copy in step.
    Account(*c) = {r.siWorldMoney, r.siAmount, r.siPrice};
    struct {
        sResultBody head;
        SI64 siAmount, siPrice, siWorldMoney, siMoney;
    } body{{r.clHead.siResult, 0}, r.siAmount, r.siPrice, r.siWorldMoney, r.siMoney};
    SendAnswer<GAMEMSG_RESPONSE_WORLDMONEY_SELL>(*c, body);
}

// 507: world money bought from an order; the seller hears of it online or not.
void DoMsg_DBMSG_RESPONSE_WORLDMONEY_BUYORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WorldMoney_BuyOrder>(record);
    cltWorldMoneyMarket* market = Market(server);
    // The buyer is not among these tests: the purchase is already done in the database, so the
    // order and the seller must be brought up to date even when the buyer has left.
    if (!IsIndex(r.siIndex) || r.clHead.siResult != 1 || !market) return;
    cltWorldMoneyMarket::sOrder& order = *market->GetOrder(r.siIndex);
    // An order sold out is emptied so that its slot reads as free. With 100 on sale and 30 bought,
    // siLeft is 70 and the order stays, keeping the date it already had.
    if (r.siLeft == 0)
        order = {};
    else
        order = {r.siLeft, r.siPrice, r.siSeller, order.siDate};
    cltCharServer* buyer = DBCharOfPerson(server, r.clHead.uiCharID, r.clHead.siPersonID);
    if (buyer) {
        buyer->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
        Account(*buyer).siWorldMoney = r.siWorldMoney;
    }
    // An order without a seller has nobody to credit or to write to.
    if (r.siSeller > 0) {
        cltCharServer* seller = DBOnlinePerson(server, r.siSeller);
        if (seller && seller->GetId() >= 1 && seller->GetId() <= kLastPersonId) {
            // The proceeds go to the seller's bank, not to the money carried, and the record
            // brings the new bank total.
            seller->GetPersonInfo()->clBankMoney.Set(r.siSellerBank);
            Account(*seller).siTradeValue1 = r.siLeft;
            // The price is cleared only with the last of the order; while some is left the
            // seller's account still shows it.
            if (r.siLeft == 0) Account(*seller).siTradeValue2 = 0;
            seller->SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
            seller->SetUpdateSwitch(eUpdateKind::WorldMoney, 1, 0);
        }
        // Stands outside the online test, so the letter goes to the seller's person id in both
        // cases. TradeValue works out the sum from the amount bought and the price.
        sLetterWorldMoneySold letter;
        letter.siAmount = r.siBought;
        letter.siTotal = TradeValue(r.siBought, r.siPrice);
        server->SendLetterMsg(r.siSeller, &letter, sizeof letter);
    }
    if (buyer) {
        struct {
            sResultBody head;
            SI64 siBought, siWorldMoney, siMoney;
        } body{{r.clHead.siResult, 0}, r.siBought, r.siWorldMoney, r.siMoney};
        SendAnswer<GAMEMSG_RESPONSE_WORLDMONEY_TRADE>(*buyer, body);
    }
    sDBRequest_WorldMoney_SetPrice price;
    SetPacketSize(&price, sizeof price);
    SetPacketType(&price, DBMSG_REQUEST_WORLDMONEY_SETPRICE);
    // The price is only requested here. The market takes it in the SETPRICE handler, once the
    // database has answered with result 1.
    price.siPrice = market->NextPrice(r.siBought, r.siPrice);
    server->SendDBMsg(0, &price, sizeof price);
}

void DoMsg_DBMSG_RESPONSE_WORLDMONEY_CANCELORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WorldMoney_CancelOrder>(record);
    cltWorldMoneyMarket* market = Market(server);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.uiCharID, r.clHead.siPersonID);
    if (!IsIndex(r.siIndex) || !c || r.clHead.siResult != 1 || !market) return;
    *market->GetOrder(r.siIndex) = {};
    // Amount and price return to zero with the order, and the world money becomes the total from
    // the record.
    Account(*c) = {r.siWorldMoney, 0, 0};
    struct {
        sResultBody head;
        SI64 siWorldMoney;
    } body{{r.clHead.siResult, 0}, r.siWorldMoney};
    SendAnswer<GAMEMSG_RESPONSE_WORLDMONEY_CANCELSELL>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_WORLDMONEY_SETPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WorldMoney_SetPrice>(record);
    if (cltWorldMoneyMarket* market = Market(server); market && r.siResult == 1) market->SetPrice(r.siPrice);
}

void DoMsg_DBMSG_RESPONSE_WORLDMONEY_CHANGEORDERPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WorldMoney_ChangeOrderPrice>(record);
    cltWorldMoneyMarket* market = Market(server);
    // No character is looked up, since the change concerns the order and its owner is told by
    // letter.
    if (!IsIndex(r.siIndex) || r.siResult != 1 || !market) return;
    cltWorldMoneyMarket::sOrder& order = *market->GetOrder(r.siIndex);
    order.siPrice = r.siPrice;
    order.siDate = r.siDate;
    sLetterWorldMoneyRepriced letter;
    letter.siPrice = r.siPrice;
    // The amount comes from the market's own order, as repricing leaves it unchanged.
    letter.siAmount = order.siAmount;
    letter.siDate = r.siDate;
    server->SendLetterMsg(r.siSeller, &letter, sizeof letter);
}

void DoMsg_DBMSG_RESPONSE_WORLDMONEY_SET(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WorldMoney_Set>(record);
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c || r.siResult != 1) return;
    Account(*c).siWorldMoney = r.siWorldMoney;
    c->SetUpdateSwitch(eUpdateKind::WorldMoney, 1, 0);
    // The 20 name bytes and 4 zero bytes make 24, which puts the first 64-bit amount on an 8-byte
    // boundary without hidden padding.
    struct {
        char szName[20];
        UI8 uiZero[4];
        SI64 siAmount, siWorldMoney;
    } body{{}, {}, r.siAmount, r.siWorldMoney};
    const char* name = c->GetName();
    // Copies at most 19 characters into the zeroed array, so the name is ended by a zero however
    // long it is. A null name leaves the field empty.
    if (name) std::copy(name, name + strnlen(name, sizeof body.szName - 1), body.szName);
    SendAnswer<GAMEMSG_RESPONSE_WORLDMONEY_NOTICE>(*c, body);
}

// Writes the message type once and uses it both as the number and, through #type, as the row's
// text name.
#define WM_ROW(Record, type, fn) DBRow<Record>(type, #type, &fn)
const sServerDBRow kRows[] = {
    WM_ROW(sDBResponse_WorldMoney_BuyFromSystem, DBMSG_RESPONSE_WORLDMONEY_BUYFROMSYSTEM, DoMsg_DBMSG_RESPONSE_WORLDMONEY_BUYFROMSYSTEM),
    WM_ROW(sDBResponse_WorldMoney_TradeList, DBMSG_RESPONSE_WORLDMONEY_TRADELIST, DoMsg_DBMSG_RESPONSE_WORLDMONEY_TRADELIST),
    WM_ROW(sDBResponse_WorldMoney_SetOrder, DBMSG_RESPONSE_WORLDMONEY_SETORDER, DoMsg_DBMSG_RESPONSE_WORLDMONEY_SETORDER),
    WM_ROW(sDBResponse_WorldMoney_BuyOrder, DBMSG_RESPONSE_WORLDMONEY_BUYORDER, DoMsg_DBMSG_RESPONSE_WORLDMONEY_BUYORDER),
    WM_ROW(sDBResponse_WorldMoney_CancelOrder, DBMSG_RESPONSE_WORLDMONEY_CANCELORDER, DoMsg_DBMSG_RESPONSE_WORLDMONEY_CANCELORDER),
    WM_ROW(sDBResponse_WorldMoney_SetPrice, DBMSG_RESPONSE_WORLDMONEY_SETPRICE, DoMsg_DBMSG_RESPONSE_WORLDMONEY_SETPRICE),
    WM_ROW(sDBResponse_WorldMoney_ChangeOrderPrice, DBMSG_RESPONSE_WORLDMONEY_CHANGEORDERPRICE,
           DoMsg_DBMSG_RESPONSE_WORLDMONEY_CHANGEORDERPRICE),
    WM_ROW(sDBResponse_WorldMoney_Set, DBMSG_RESPONSE_WORLDMONEY_SET, DoMsg_DBMSG_RESPONSE_WORLDMONEY_SET),
};
#undef WM_ROW

}  // namespace

ServerDBRows WorldMoneyDBRows() { return kRows; }
