/*
 * Fixes the byte layouts of the world money and trade server traffic: database-manager requests
 * and answers numbered 500 to 529, messages exchanged with the trade server, and three letters
 * that report sales or a new price. A sender fills a request record, and an answer is read through
 * the record that belongs to its type number, so both ends must agree on the offsets. Padding is
 * written out as fields named after their offset within the record, and 64-bit values are placed
 * at multiples of eight. Some records fill in their own size and type through constructors or
 * member initialisers, while others leave that to the sender.
 */
#pragma once
// Database-manager requests of the world money market: a sell order offered cheaper.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"  // the page of 50 orders
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_WORLDMONEY_REDUCEPRICE = 522;

// The five-byte packet header and three bytes of padding put the first value at 8. The order index
// ends at 12, so four more bytes are needed to bring the 64-bit price to 16.
struct sDBRequest_WorldMoneyReducePrice {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siOrderIndex;
    UI8 uiPad12[4];
    SI64 siPrice;
    SI32 siDate;
    SI32 siPersonID;
    SI64 siAmount;

    // Clears the record, padding included, but sets neither size nor type. The sender must write
    // clHeader.uiSize (40) and clHeader.uiType (522) before the request goes out.
    sDBRequest_WorldMoneyReducePrice() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoneyReducePrice, 40);
// The total size alone would not notice two fields of equal width changing places, such as siDate
// and siPersonID; these offset checks stop the build when that happens.
static_assert(offsetof(sDBRequest_WorldMoneyReducePrice, siOrderIndex) == 8 &&
              offsetof(sDBRequest_WorldMoneyReducePrice, siPrice) == 16 &&
              offsetof(sDBRequest_WorldMoneyReducePrice, siDate) == 24 &&
              offsetof(sDBRequest_WorldMoneyReducePrice, siPersonID) == 28 &&
              offsetof(sDBRequest_WorldMoneyReducePrice, siAmount) == 32);

#include "common/records/TradeServerRecords.h"
#include "common/records/cltItem.h"

// For the requests defined in this header, the answer's number is the request's plus one: 504 is
// answered by 505, 522 by 523. The names do not always match: requests 526 and 528 speak of a
// passport, while 527 and 529 speak of an account.
constexpr UI16 DBMSG_RESPONSE_WORLDMONEY_BUYFROMSYSTEM = 501;
constexpr UI16 DBMSG_RESPONSE_WORLDMONEY_TRADELIST = 503;
constexpr UI16 DBMSG_RESPONSE_WORLDMONEY_SETORDER = 505;
constexpr UI16 DBMSG_RESPONSE_WORLDMONEY_BUYORDER = 507;
constexpr UI16 DBMSG_RESPONSE_WORLDMONEY_CANCELORDER = 509;
constexpr UI16 DBMSG_RESPONSE_TRADESERVER_SETORDER = 511;
constexpr UI16 DBMSG_RESPONSE_TRADESERVER_CANCELORDER = 513;
constexpr UI16 DBMSG_RESPONSE_TRADESERVER_BUYITEM = 515;
constexpr UI16 DBMSG_RESPONSE_TRADESERVER_SOLDITEM = 517;
constexpr UI16 DBMSG_RESPONSE_TRADESERVER_GETMONEY = 519;
constexpr UI16 DBMSG_REQUEST_WORLDMONEY_SETPRICE = 520;
constexpr UI16 DBMSG_RESPONSE_WORLDMONEY_SETPRICE = 521;
constexpr UI16 DBMSG_RESPONSE_WORLDMONEY_CHANGEORDERPRICE = 523;
constexpr UI16 DBMSG_RESPONSE_WORLDMONEY_SET = 525;
constexpr UI16 DBMSG_RESPONSE_TRADESERVER_SETACCOUNT = 527;
constexpr UI16 DBMSG_RESPONSE_TRADESERVER_SETACCOUNTFLAG = 529;
// These two belong to the trade server's own numbering, not to the database manager's. They share
// it with the types 1, 3, 5, 12, 13 and 16 further down, so a new trade server message needs a
// number outside both groups.
constexpr UI16 TRADESERVER_SETTLED = 8;
constexpr UI16 TRADESERVER_MONEYTAKEN = 15;

// The head of the world-money answers: the character and person at 12 and 16.
struct sDBWorldMoneyHead {
    // The character id has two places here, at 6 and again at 12, both 16 bits wide. Answers that
    // embed this head continue at offset 20, which is not a multiple of eight, so they put a
    // 32-bit field or padding there before their first 64-bit value.
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI16 uiCharID;
    UI8 uiPad14[2];
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBWorldMoneyHead, 20);

struct sDBResponse_WorldMoney_BuyFromSystem {
    sDBWorldMoneyHead clHead;
    UI8 uiPad20[4];
    SI64 siPaid;
    SI64 siMoney;
    SI64 siBought;
    SI64 siWorldMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_WorldMoney_BuyFromSystem, 56);
static_assert(offsetof(sDBResponse_WorldMoney_BuyFromSystem, siPaid) == 24 &&
              offsetof(sDBResponse_WorldMoney_BuyFromSystem, siWorldMoney) == 48);

// The page is stored as four parallel arrays, not as an array of orders: the same index in all
// four describes one order. With 50 orders a page, entry 3 has its seller at 16 + 3*4 = 28, its
// amount at 216 + 3*8 = 240, its price at 640 and its date at 1028. Changing kWorldMoneyPage
// shifts the later arrays and makes the checks below fail.
struct sDBResponse_WorldMoney_TradeList {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siFirst;
    SI32 siSeller[kWorldMoneyPage];
    SI64 siAmount[kWorldMoneyPage];
    SI64 siPrice[kWorldMoneyPage];
    SI32 siDate[kWorldMoneyPage];
    UI8 uiPad1216[8];
};
VARDUN_WIRE_RECORD(sDBResponse_WorldMoney_TradeList, 1224);
static_assert(offsetof(sDBResponse_WorldMoney_TradeList, siSeller) == 16 &&
              offsetof(sDBResponse_WorldMoney_TradeList, siAmount) == 216 &&
              offsetof(sDBResponse_WorldMoney_TradeList, siPrice) == 616 &&
              offsetof(sDBResponse_WorldMoney_TradeList, siDate) == 1016);

struct sDBResponse_WorldMoney_SetOrder {
    sDBWorldMoneyHead clHead;
    // Fills bytes 20 to 23, which are padding in the answer to a purchase from the system, so the
    // price still starts at 24.
    SI32 siIndex;
    SI64 siPrice;
    SI64 siAmount;
    SI64 siMoney;
    SI64 siWorldMoney;
    SI32 siDate;
    UI8 uiPad60[4];
};
VARDUN_WIRE_RECORD(sDBResponse_WorldMoney_SetOrder, 64);
static_assert(offsetof(sDBResponse_WorldMoney_SetOrder, siPrice) == 24 && offsetof(sDBResponse_WorldMoney_SetOrder, siDate) == 56);

// Concerns two parties: the head names one character and person, while siSeller and siSellerBank
// at the end stand for the other side. The four bytes after siSeller bring the 64-bit bank value
// from 68 to 72.
struct sDBResponse_WorldMoney_BuyOrder {
    sDBWorldMoneyHead clHead;
    SI32 siIndex;
    SI64 siBought;
    SI64 siLeft;
    SI64 siPrice;
    SI64 siMoney;
    SI64 siWorldMoney;
    SI32 siSeller;
    UI8 uiPad68[4];
    SI64 siSellerBank;
};
VARDUN_WIRE_RECORD(sDBResponse_WorldMoney_BuyOrder, 80);
static_assert(offsetof(sDBResponse_WorldMoney_BuyOrder, siBought) == 24 && offsetof(sDBResponse_WorldMoney_BuyOrder, siSeller) == 64 &&
              offsetof(sDBResponse_WorldMoney_BuyOrder, siSellerBank) == 72);

// Gives the order's index and a world money value but not the amount that was on the order, so a
// handler that needs that amount cannot read it from this answer.
struct sDBResponse_WorldMoney_CancelOrder {
    sDBWorldMoneyHead clHead;
    SI32 siIndex;
    SI64 siWorldMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_WorldMoney_CancelOrder, 32);

// Has no person field: after the result come four bytes of padding and then the price at 16. It
// must not be read through sDBWorldMoneyHead, which expects a character and a person there.
struct sDBResponse_WorldMoney_SetPrice {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBResponse_WorldMoney_SetPrice, 24);

// The seller stands at 12 and the order index at 16, the places where sDBWorldMoneyHead has the
// character and the person. Reading this answer through that head would take the order index for a
// person id.
struct sDBResponse_WorldMoney_ChangeOrderPrice {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siSeller;
    SI32 siIndex;
    UI8 uiPad20[4];
    SI64 siPrice;
    SI32 siDate;
    UI8 uiPad36[4];
};
VARDUN_WIRE_RECORD(sDBResponse_WorldMoney_ChangeOrderPrice, 40);
static_assert(offsetof(sDBResponse_WorldMoney_ChangeOrderPrice, siPrice) == 24 &&
              offsetof(sDBResponse_WorldMoney_ChangeOrderPrice, siDate) == 32);

// Resembles sDBWorldMoneyHead, but the character id at 12 is a full 32-bit value here instead of
// 16 bits and padding.
struct sDBResponse_WorldMoney_Set {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    UI8 uiPad20[4];
    SI64 siAmount;
    SI64 siWorldMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_WorldMoney_Set, 40);

// 520: the reference price stored.
struct sDBRequest_WorldMoney_SetPrice {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI64 siPrice;
    // As with the price reduction request, this only clears the record; size (16) and type (520)
    // have to be set by the sender.
    sDBRequest_WorldMoney_SetPrice() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoney_SetPrice, 16);

// 511, 513 and 515: the character, the person, the order, the slot and its new content.
struct sDBResponse_TradeServer_Order {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    UI8 uiPad20[4];
    // The order takes 120 bytes and the item 84, which gives the offsets below: 24 + 120 = 144 for
    // the slot, and 148 + 84 = 232 for the whole record. A change to either type's size breaks
    // this message and the others that embed it.
    cltTradeServerOrder clOrder;
    SI16 siSlot;
    UI8 uiPad146[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeServer_Order, 232);
static_assert(offsetof(sDBResponse_TradeServer_Order, clOrder) == 24 && offsetof(sDBResponse_TradeServer_Order, siSlot) == 144 &&
              offsetof(sDBResponse_TradeServer_Order, clItem) == 148);

// 511 and 515 carry the world money after the item.
struct sDBResponse_TradeServer_OrderMoney {
    // The shared 232 bytes come first and unchanged, so the order, slot and item are read the same
    // way for all three answers. Message 513 ends at 232, and siWorldMoney must not be read from
    // it.
    sDBResponse_TradeServer_Order clOrder;
    SI64 siWorldMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeServer_OrderMoney, 240);
static_assert(offsetof(sDBResponse_TradeServer_OrderMoney, siWorldMoney) == 232);

struct sDBResponse_TradeServer_SoldItem {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    // Both buyer texts have the same 20-byte size as those in sLetterTradeServerSold, so each can
    // be carried over to the letter whole.
    char szBuyerName[20];
    char szBuyerText[20];
    UI8 uiPad52[20];
    cltTradeServerOrder clOrder;
    SI64 siWorldMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeServer_SoldItem, 200);
static_assert(offsetof(sDBResponse_TradeServer_SoldItem, clOrder) == 72 &&
              offsetof(sDBResponse_TradeServer_SoldItem, siWorldMoney) == 192);

// The person comes before the character here, at 12 and 16, the reverse of sDBWorldMoneyHead. The
// character id is 16 bits wide, and six bytes of padding follow it to bring the amount to 24.
struct sDBResponse_TradeServer_GetMoney {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    UI16 uiCharID;
    UI8 uiPad18[6];
    SI64 siAmount;
    UI8 uiPad32[8];
    SI64 siWorldMoney;
    SI32 siValue;
    UI8 uiPad52[4];
};
VARDUN_WIRE_RECORD(sDBResponse_TradeServer_GetMoney, 56);
static_assert(offsetof(sDBResponse_TradeServer_GetMoney, uiCharID) == 16 &&
              offsetof(sDBResponse_TradeServer_GetMoney, siAmount) == 24 &&
              offsetof(sDBResponse_TradeServer_GetMoney, siWorldMoney) == 40 &&
              offsetof(sDBResponse_TradeServer_GetMoney, siValue) == 48);

// The person's trade-server account: a text, a value and a flag word.
struct sTradeServerAccount {
    char szText[20];
    SI32 siValue;
    SI32 siFlag;
};
VARDUN_WIRE_RECORD(sTradeServerAccount, 28);

// Carries the whole account, starting at 20, so its flag lies at 20 + 24 = 44 in the message. The
// answer that changes just the flag has it directly at 20, and its world money at 32 instead of
// 56.
struct sDBResponse_TradeServer_SetAccount {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    UI8 uiPad16[4];
    sTradeServerAccount clAccount;
    UI8 uiPad48[8];
    SI64 siWorldMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeServer_SetAccount, 64);
static_assert(offsetof(sDBResponse_TradeServer_SetAccount, clAccount) == 20 &&
              offsetof(sDBResponse_TradeServer_SetAccount, siWorldMoney) == 56);

struct sDBResponse_TradeServer_SetAccountFlag {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    UI8 uiPad16[4];
    SI32 siFlag;
    UI8 uiPad24[8];
    SI64 siWorldMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeServer_SetAccountFlag, 40);
static_assert(offsetof(sDBResponse_TradeServer_SetAccountFlag, siFlag) == 20 &&
              offsetof(sDBResponse_TradeServer_SetAccountFlag, siWorldMoney) == 32);

// Trade-server message 8: an order settled on this server.
struct sTradeServerMsg_Settled {
    // Size and type are plain fields with initial values, at the same offsets 0 and 2 as in
    // sTradeServerHead. The size covers the whole message: 8 bytes of head and 120 of order make
    // 128.
    UI16 uiSize = sizeof(sTradeServerMsg_Settled);
    UI16 uiType = TRADESERVER_SETTLED;
    UI8 uiPad4[4] = {};
    cltTradeServerOrder clOrder;
};
VARDUN_WIRE_RECORD(sTradeServerMsg_Settled, 128);

// Trade-server message 15: the money taken from the trade account.
struct sTradeServerMsg_MoneyTaken {
    UI16 uiSize = sizeof(sTradeServerMsg_MoneyTaken);
    UI16 uiType = TRADESERVER_MONEYTAKEN;
    UI8 uiPad4[4] = {};
    SI32 siValue = 0;
};
VARDUN_WIRE_RECORD(sTradeServerMsg_MoneyTaken, 12);

// Letters 56 (world money sold), 57 (an item sold on the trade server) and 60 (an order's new price).
struct sLetterWorldMoneySold {
    // Letters start with the kind and then the size, the opposite of the messages, which start
    // with the size. Code that handles both must not share one head type between them.
    UI16 uiKind = 56;
    UI16 uiSize = sizeof(sLetterWorldMoneySold);
    UI8 uiPad4[4] = {};
    SI64 siAmount = 0;
    SI64 siTotal = 0;
};
VARDUN_WIRE_RECORD(sLetterWorldMoneySold, 24);

struct sLetterTradeServerSold {
    UI16 uiKind = 57;
    UI16 uiSize = sizeof(sLetterTradeServerSold);
    // The item's number and count use the four bytes that are padding in the other two letters, so
    // the price still falls at 8.
    SI16 siUnique = 0;
    SI16 siCount = 0;
    SI64 siPrice = 0;
    char szBuyerName[20] = {};
    char szBuyerText[20] = {};
};
VARDUN_WIRE_RECORD(sLetterTradeServerSold, 56);

struct sLetterWorldMoneyRepriced {
    UI16 uiKind = 60;
    UI16 uiSize = sizeof(sLetterWorldMoneyRepriced);
    UI8 uiPad4[4] = {};
    SI64 siPrice = 0;
    SI64 siAmount = 0;
    SI32 siDate = 0;
    UI8 uiPad28[4] = {};
};
VARDUN_WIRE_RECORD(sLetterWorldMoneyRepriced, 32);

// ---- the world-money requests of the players (all on session 0) ----

// The 8-byte head of a request: size, type and the character id at 6.
struct sDBWorldMoneyRequestHead {
    sPacketHeader clHeader;
    UI8 uiReserved;
    UI16 usCharID;

    // The clearing has to come first, since it would wipe a size and type already written. The
    // character id is left at 0, and a request that names its character must have usCharID set
    // after construction.
    sDBWorldMoneyRequestHead(UI16 type, UI16 size) {
        ZeroRecord(this);
        clHeader.uiSize = size;
        clHeader.uiType = type;
    }
};
VARDUN_WIRE_RECORD(sDBWorldMoneyRequestHead, 8);

constexpr UI16 DBMSG_REQUEST_WORLDMONEY_DISTRIBUTION = 500;
constexpr UI16 DBMSG_REQUEST_WORLDMONEY_SELLORDER = 504;
constexpr UI16 DBMSG_REQUEST_WORLDMONEY_BUYORDER = 506;
constexpr UI16 DBMSG_REQUEST_WORLDMONEY_CANCELORDER = 508;
constexpr UI16 DBMSG_REQUEST_WORLDMONEY_SETPASSPORT = 526;
constexpr UI16 DBMSG_REQUEST_WORLDMONEY_EXTENDPASSPORT = 528;

// 500: world money bought from the GM's batch for money.
struct sDBRequest_WorldMoney_Distribution {
    // The size passed to the head is that of the complete request, 40 here, not the head's own 8.
    // The same pattern is used in the requests below, so adding a field updates the size sent,
    // though the stated record size and offsets must then be changed by hand.
    sDBWorldMoneyRequestHead clHead{DBMSG_REQUEST_WORLDMONEY_DISTRIBUTION, sizeof(sDBRequest_WorldMoney_Distribution)};
    SI32 siPersonID = 0;
    UI8 uiPad12[4] = {};
    SI64 siTotalPrice = 0;
    SI64 siAmount = 0;
    SI32 siOne = 1;
    UI8 uiPad36[4] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoney_Distribution, 40);
static_assert(offsetof(sDBRequest_WorldMoney_Distribution, siTotalPrice) == 16 &&
              offsetof(sDBRequest_WorldMoney_Distribution, siAmount) == 24 &&
              offsetof(sDBRequest_WorldMoney_Distribution, siOne) == 32);

// 504: a sell order placed on the exchange for its fee.
struct sDBRequest_WorldMoney_SellOrder {
    // Price, amount and fee are separate 64-bit values, so the sender has to work out the fee
    // before filling the request.
    sDBWorldMoneyRequestHead clHead{DBMSG_REQUEST_WORLDMONEY_SELLORDER, sizeof(sDBRequest_WorldMoney_SellOrder)};
    SI32 siPersonID = 0;
    UI8 uiPad12[4] = {};
    SI64 siPrice = 0;
    SI64 siAmount = 0;
    SI64 siFee = 0;
    SI32 siDate = 0;
    UI8 uiPad44[4] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoney_SellOrder, 48);
static_assert(offsetof(sDBRequest_WorldMoney_SellOrder, siPrice) == 16 && offsetof(sDBRequest_WorldMoney_SellOrder, siFee) == 32 &&
              offsetof(sDBRequest_WorldMoney_SellOrder, siDate) == 40);

// 506: world money bought from an exchange order at the order's price.
struct sDBRequest_WorldMoney_BuyOrder {
    sDBWorldMoneyRequestHead clHead{DBMSG_REQUEST_WORLDMONEY_BUYORDER, sizeof(sDBRequest_WorldMoney_BuyOrder)};
    SI32 siPersonID = 0;
    // Names the order to buy from. It takes the four bytes at 12 that are padding in the two
    // requests above, which puts the amount at 16 and the price at 24.
    SI32 siIndex = 0;
    SI64 siAmount = 0;
    SI64 siPrice = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoney_BuyOrder, 32);
static_assert(offsetof(sDBRequest_WorldMoney_BuyOrder, siIndex) == 12 && offsetof(sDBRequest_WorldMoney_BuyOrder, siPrice) == 24);

// 508: the person's own order taken back.
struct sDBRequest_WorldMoney_CancelOrder {
    // Holds no order index: the person id is all that points to the order. The index comes back in
    // answer 509.
    sDBWorldMoneyRequestHead clHead{DBMSG_REQUEST_WORLDMONEY_CANCELORDER, sizeof(sDBRequest_WorldMoney_CancelOrder)};
    SI32 siPersonID = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoney_CancelOrder, 12);

// 526: a passport issued under a name for its world money (the head's character id stays 0; the
// requester value comes back unchanged).
struct sDBRequest_WorldMoney_SetPassport {
    sDBWorldMoneyRequestHead clHead{DBMSG_REQUEST_WORLDMONEY_SETPASSPORT, sizeof(sDBRequest_WorldMoney_SetPassport)};
    SI32 siPersonID = 0;
    SI32 siRequester = 0;
    // Starts out all zero, so a name of up to 19 characters keeps its terminating zero; a name
    // filling all 20 bytes would have none.
    char szName[20] = {};
    SI32 siIssueDay = 0;
    SI32 siExpiryDay = 0;
    UI8 uiPad44[4] = {};
    // The passport prices are 32 bits wide, unlike the 64-bit prices of the exchange orders. A new
    // request asks for 5 unless the sender changes it, and the extension below for 3.
    SI32 siPrice = 5;
    SI32 siZero = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoney_SetPassport, 56);
static_assert(offsetof(sDBRequest_WorldMoney_SetPassport, szName) == 16 &&
              offsetof(sDBRequest_WorldMoney_SetPassport, siIssueDay) == 36 &&
              offsetof(sDBRequest_WorldMoney_SetPassport, siPrice) == 48);

// 528: the passport's expiry moved on for its world money.
struct sDBRequest_WorldMoney_ExtendPassport {
    sDBWorldMoneyRequestHead clHead{DBMSG_REQUEST_WORLDMONEY_EXTENDPASSPORT, sizeof(sDBRequest_WorldMoney_ExtendPassport)};
    SI32 siPersonID = 0;
    SI32 siRequester = 0;
    SI32 siExpiryDay = 0;
    UI8 uiPad20[4] = {};
    SI32 siPrice = 3;
    SI32 siZero = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoney_ExtendPassport, 32);
static_assert(offsetof(sDBRequest_WorldMoney_ExtendPassport, siExpiryDay) == 16 &&
              offsetof(sDBRequest_WorldMoney_ExtendPassport, siPrice) == 24);

// ---- the game server's messages to the world trade server (the game messages' head) ----
constexpr UI16 TRADESERVER_SETSELLORDER = 1;
constexpr UI16 TRADESERVER_CANCELSELLORDER = 3;
constexpr UI16 TRADESERVER_SETBUYORDER = 5;
constexpr UI16 TRADESERVER_SETSELLORDER_RENEWAL = 12;
constexpr UI16 TRADESERVER_WITHDRAWACU = 13;
constexpr UI16 TRADESERVER_GETSAVEDACU = 16;

// A message's head: the total size and the type; the link writes the coder byte.
struct sTradeServerHead {
    sPacketHeader clHeader;
    UI8 uiPad5[3];

    // Clears first, then writes size and type, so the coder byte and the padding start at 0. The
    // size must be that of the whole message, which is why the records below pass their own
    // sizeof.
    sTradeServerHead(UI16 type, UI16 size) {
        ZeroRecord(this);
        clHeader.uiSize = size;
        clHeader.uiType = type;
    }
};
VARDUN_WIRE_RECORD(sTradeServerHead, 8);

// 1 (12 with the renewal's byte at 136): a new sell order from an inventory position.
struct sTradeServerMsg_SetSellOrder {
    // The inventory position precedes the order here, at 12, whereas the cancel and buy messages
    // put theirs after it, at 136 and 184.
    sTradeServerHead clHead{TRADESERVER_SETSELLORDER, sizeof(sTradeServerMsg_SetSellOrder)};
    SI32 siCharUnique = 0;
    SI16 siPos = 0;
    UI8 uiPad14[2] = {};
    cltTradeServerOrder clOrder;
};
VARDUN_WIRE_RECORD(sTradeServerMsg_SetSellOrder, 136);
static_assert(offsetof(sTradeServerMsg_SetSellOrder, siPos) == 12 && offsetof(sTradeServerMsg_SetSellOrder, clOrder) == 16);

struct sTradeServerMsg_SetSellOrderRenewal {
    sTradeServerMsg_SetSellOrder clOrder;
    UI8 uiRenewal = 1;
    UI8 uiPad137[7] = {};

    // The embedded sell order has already initialised its head with type 1 and size 136 when this
    // body runs. Replacing the head with type 12 and size 144 is what makes this a renewal;
    // without it the message would announce itself as an ordinary sell order and leave its last 8
    // bytes out of the size.
    sTradeServerMsg_SetSellOrderRenewal() {
        clOrder.clHead = sTradeServerHead(TRADESERVER_SETSELLORDER_RENEWAL, sizeof(sTradeServerMsg_SetSellOrderRenewal));
    }
};
VARDUN_WIRE_RECORD(sTradeServerMsg_SetSellOrderRenewal, 144);
static_assert(offsetof(sTradeServerMsg_SetSellOrderRenewal, uiRenewal) == 136);

// 3: an own order taken back into the position found for its item.
struct sTradeServerMsg_CancelSellOrder {
    sTradeServerHead clHead{TRADESERVER_CANCELSELLORDER, sizeof(sTradeServerMsg_CancelSellOrder)};
    SI32 siCharUnique = 0;
    UI8 uiPad12[4] = {};
    cltTradeServerOrder clOrder;
    // Follows the 120-byte order that starts at 16, hence 136. Six bytes of padding then round the
    // message up to 144.
    SI16 siPos = 0;
    UI8 uiPad138[6] = {};
};
VARDUN_WIRE_RECORD(sTradeServerMsg_CancelSellOrder, 144);
static_assert(offsetof(sTradeServerMsg_CancelSellOrder, clOrder) == 16 && offsetof(sTradeServerMsg_CancelSellOrder, siPos) == 136);

// 5: an order bought by a person of this server.
struct sTradeServerMsg_SetBuyOrder {
    sTradeServerHead clHead{TRADESERVER_SETBUYORDER, sizeof(sTradeServerMsg_SetBuyOrder)};
    SI32 siCharUnique = 0;
    SI32 siPersonID = 0;
    // Nation, server, character name and account describe the buyer beyond the ids. Nation has
    // four bytes, so three characters leave room for the terminating zero. These fields together
    // end at 64, where the order begins.
    char szNation[4] = {};
    SI16 siServerUnique = 0;
    SI16 siZero = 0;
    char szCharName[20] = {};
    char szAccountID[20] = {};
    cltTradeServerOrder clOrder;
    SI16 siPos = 0;
    UI8 uiPad186[6] = {};
};
VARDUN_WIRE_RECORD(sTradeServerMsg_SetBuyOrder, 192);
static_assert(offsetof(sTradeServerMsg_SetBuyOrder, szNation) == 16 && offsetof(sTradeServerMsg_SetBuyOrder, szCharName) == 24 &&
              offsetof(sTradeServerMsg_SetBuyOrder, szAccountID) == 44 && offsetof(sTradeServerMsg_SetBuyOrder, clOrder) == 64 &&
              offsetof(sTradeServerMsg_SetBuyOrder, siPos) == 184);

// 16: the world money a person's sales saved on the trade server (the requester comes back).
struct sTradeServerMsg_GetSavedAcu {
    // The person id travels with the nation and server number. The requester at 8 is a separate
    // value from the person at 12, and both must be filled.
    sTradeServerHead clHead{TRADESERVER_GETSAVEDACU, sizeof(sTradeServerMsg_GetSavedAcu)};
    SI32 siRequester = 0;
    SI32 siPersonID = 0;
    char szNation[4] = {};
    SI16 siServerUnique = 0;
    UI8 uiPad22[2] = {};
};
VARDUN_WIRE_RECORD(sTradeServerMsg_GetSavedAcu, 24);

// 13: an amount of the saved world money withdrawn.
struct sTradeServerMsg_WithdrawAcu {
    // Has the same layout as the query for the saved amount up to 24, except that offset 8 holds
    // the character id instead of the requester. The two bytes of padding after the server number
    // bring the 64-bit amount to 24.
    sTradeServerHead clHead{TRADESERVER_WITHDRAWACU, sizeof(sTradeServerMsg_WithdrawAcu)};
    SI32 siCharID = 0;
    SI32 siPersonID = 0;
    char szNation[4] = {};
    SI16 siServerUnique = 0;
    UI8 uiPad22[2] = {};
    SI64 siAmount = 0;
};
VARDUN_WIRE_RECORD(sTradeServerMsg_WithdrawAcu, 32);
static_assert(offsetof(sTradeServerMsg_WithdrawAcu, siAmount) == 24);
