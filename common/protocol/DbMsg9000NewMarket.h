#pragma once
// Database-manager blocks 89xx-91xx: a server-wide notice about a person, the instant-dungeon board,
// the system purchases' spent money, the new market (accounts, purchases, goods taken back, lists,
// its fee, the bank deposits of its sales, prices, notices, goods put up for sale and the settlement
// of what sold); and the messages these answers send.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_PERSONNOTICE = 8913;
constexpr UI16 DBMSG_RESPONSE_INSTANTDUNGEONBOARD = 8927;
constexpr UI16 DBMSG_RESPONSE_GETSYSTEMBUYMONEY = 9054;
constexpr UI16 DBMSG_REQUEST_NEWMARKETACCOUNT = 9090;
constexpr UI16 DBMSG_RESPONSE_NEWMARKETACCOUNT = 9091;
constexpr UI16 DBMSG_RESPONSE_NEWMARKETORDER = 9093;
constexpr UI16 DBMSG_RESPONSE_NEWMARKETBUY = 9095;
constexpr UI16 DBMSG_RESPONSE_NEWMARKETGETITEM = 9097;
constexpr UI16 DBMSG_RESPONSE_NEWMARKETITEMLIST = 9099;
constexpr UI16 DBMSG_RESPONSE_SETNEWMARKETFEE = 9101;
constexpr UI16 DBMSG_RESPONSE_NEWMARKETSOLD = 9103;
constexpr UI16 DBMSG_RESPONSE_9105 = 9105;
constexpr UI16 DBMSG_REQUEST_BANKDEPOSITCHANGE = 9106;
constexpr UI16 DBMSG_RESPONSE_BANKDEPOSITCHANGE = 9107;
constexpr UI16 DBMSG_RESPONSE_NEWMARKETITEMPRICE = 9109;
constexpr UI16 DBMSG_REQUEST_SETNEWMARKETPRICE = 9111;
constexpr UI16 DBMSG_RESPONSE_NEWMARKETNOTICE = 9114;

constexpr size_t kNewMarketAccountSize = 1152;
constexpr size_t kNewMarketOrderSize = 112;
constexpr SI32 kNewMarketListOrders = 50;
constexpr SI32 kNewMarketPricePage = 50;
constexpr SI32 kNewMarketNoticeEntries = 1000;
constexpr SI32 kNewMarketSales = 100;
constexpr SI32 kDungeonBoardEntries = 10;

// 8913: the result byte, the notice value and the person.
struct sDBResponse_PersonNotice {
    sDBRequest_Head clHead;
    UI8 uiResult;  // the result and the value share the word at 8
    UI8 uiValue;
    UI8 uiPad10[2];
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_PersonNotice, 16);

struct cltGameMsgResponse_PersonNotice {
    SI32 siValue;
    char szName[20];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_PersonNotice, 24);

// 8927's entries (52 bytes) and 8052's (the same fields, 52 bytes).
struct sDungeonBoardEntry {
    SI32 siFirst;
    UI8 uiPad4[4];
    SI32 siSecond;
    char szName[13];
    UI8 uiPad25[3];
    SI32 siValue[6];
};
VARDUN_WIRE_RECORD(sDungeonBoardEntry, 52);
static_assert(offsetof(sDungeonBoardEntry, szName) == 12 && offsetof(sDungeonBoardEntry, siValue) == 28);

struct sDBResponse_InstantDungeonBoard {
    sDBRequest_Head clHead;
    UI8 uiPad8[8];
    SI32 siValueA;
    sDungeonBoardEntry clEntry[kDungeonBoardEntries];
    SI16 siValueB;
    UI8 uiPad542[2];
};
VARDUN_WIRE_RECORD(sDBResponse_InstantDungeonBoard, 544);
static_assert(offsetof(sDBResponse_InstantDungeonBoard, clEntry) == 20 && offsetof(sDBResponse_InstantDungeonBoard, siValueB) == 540);

struct cltGameMsgResponse_InstantDungeonBoard {
    sDungeonBoardEntry clEntry[kDungeonBoardEntries];
    SI16 siValueA;
    SI16 siValueB;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_InstantDungeonBoard, 524);

// 9054: the money the system purchases have spent.
struct sDBResponse_GetSystemBuyMoney {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI8 uiPad12[4];
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_GetSystemBuyMoney, 24);

// 9091: a person's new-market account.
struct sDBResponse_NewMarketAccount {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siServerUnique;
    UI8 uiPad20[4];
    UI8 uiAccount[kNewMarketAccountSize];
};
VARDUN_WIRE_RECORD(sDBResponse_NewMarketAccount, 1176);
static_assert(offsetof(sDBResponse_NewMarketAccount, uiAccount) == 24);

// 9095: a purchase; the new price is a double at 148 (unaligned: kept as bytes).
struct sDBResponse_NewMarketBuy {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI64 siMoney;
    UI8 uiPad24[8];
    SI64 siPrice;
    SI16 siInvSlot;
    UI8 uiPad42[2];
    cltItem clInvItem;
    UI8 uiPad128[16];
    SI32 siBought;
    UI8 uiNewPrice[8];
    UI8 uiPad156[4];
};
VARDUN_WIRE_RECORD(sDBResponse_NewMarketBuy, 160);
static_assert(offsetof(sDBResponse_NewMarketBuy, siPrice) == 32 && offsetof(sDBResponse_NewMarketBuy, clInvItem) == 44 &&
              offsetof(sDBResponse_NewMarketBuy, siBought) == 144 && offsetof(sDBResponse_NewMarketBuy, uiNewPrice) == 148);

// 9097: goods taken back into the inventory.
struct sDBResponse_NewMarketGetItem {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI16 siInvSlot;
    UI8 uiPad18[2];
    cltItem clInvItem;
};
VARDUN_WIRE_RECORD(sDBResponse_NewMarketGetItem, 104);

// 9099: a page of an item's orders (-1: the last page).
struct sDBResponse_NewMarketItemList {
    sDBRequest_Head clHead;
    UI8 uiKind;
    UI8 uiPad9[3];
    SI32 siPage;
    SI32 siItemUnique;
    UI16 uiPageValue;
    UI8 uiPad22[18];
    UI8 uiOrder[kNewMarketListOrders][kNewMarketOrderSize];
};
VARDUN_WIRE_RECORD(sDBResponse_NewMarketItemList, 5640);
static_assert(offsetof(sDBResponse_NewMarketItemList, uiPageValue) == 20 && offsetof(sDBResponse_NewMarketItemList, uiOrder) == 40);

struct cltGameMsgResponse_NewMarketItemList {
    SI16 siKind;
    SI16 siPageValue;
    UI8 uiPad4[4];
    SI64 siPrice;
    UI8 uiOrder[kNewMarketListOrders][kNewMarketOrderSize];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_NewMarketItemList, 5616);

// 9101: the new market's fee (the character id at 8, the result at 12).
struct sDBResponse_SetNewMarketFee {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siResult;
    UI8 uiPad16[4];
    SI32 siVillageUnique;
    cltFee clFee;
};
VARDUN_WIRE_RECORD(sDBResponse_SetNewMarketFee, 48);
static_assert(offsetof(sDBResponse_SetNewMarketFee, siVillageUnique) == 20 && offsetof(sDBResponse_SetNewMarketFee, clFee) == 24);

// 9106: a sale's proceeds into the seller's bank deposit.
struct sDBRequest_BankDepositChange {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI64 siAmount;

    sDBRequest_BankDepositChange(SI32 charId, SI32 personId, SI64 amount)
        : clHead(DBMSG_REQUEST_BANKDEPOSITCHANGE, sizeof *this), siCharID(charId), siPersonID(personId), siAmount(amount) {}
};
VARDUN_WIRE_RECORD(sDBRequest_BankDepositChange, 24);

// 9107: the deposit and the village bank's totals after it.
struct sDBResponse_BankDepositChange {
    sDBRequest_Head clHead;
    UI8 uiPad8[4];
    SI32 siResult;
    SI32 siPersonID;
    UI8 uiPad20[4];
    SI64 siDeposit;
    SI32 siVillageUnique;
    UI8 uiPad36[4];
    SI64 siBankMoney;
    SI64 siBankSecond;
};
VARDUN_WIRE_RECORD(sDBResponse_BankDepositChange, 56);
static_assert(offsetof(sDBResponse_BankDepositChange, siDeposit) == 24 && offsetof(sDBResponse_BankDepositChange, siBankSecond) == 48);

// 9109: a page of the new market's prices.
struct sDBResponse_NewMarketItemPrice {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI16 siUnique[kNewMarketPricePage];
    UI8 uiPad112[400];
    float fPrice[kNewMarketPricePage];
    SI32 siCount[kNewMarketPricePage];
};
VARDUN_WIRE_RECORD(sDBResponse_NewMarketItemPrice, 912);
static_assert(offsetof(sDBResponse_NewMarketItemPrice, fPrice) == 512 && offsetof(sDBResponse_NewMarketItemPrice, siCount) == 712);

// 9111: an unknown new-market price set to 20.
struct sDBRequest_SetNewMarketPrice {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siItemUnique;
    SI64 siPrice;
    float fPrice;
    SI32 siCount;

    sDBRequest_SetNewMarketPrice(SI16 unique, SI64 price, SI32 count) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETNEWMARKETPRICE;
        siItemUnique = unique;
        siPrice = price;
        fPrice = static_cast<float>(price);
        siCount = count;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetNewMarketPrice, 24);
static_assert(offsetof(sDBRequest_SetNewMarketPrice, siItemUnique) == 6 && offsetof(sDBRequest_SetNewMarketPrice, siPrice) == 8 &&
              offsetof(sDBRequest_SetNewMarketPrice, fPrice) == 16 && offsetof(sDBRequest_SetNewMarketPrice, siCount) == 20);

// 9114: the sales to announce to their sellers.
struct sNewMarketNoticeEntry {
    SI32 siPersonID;
    SI16 siItemUnique;
    UI8 uiPad6[2];
    SI16 siCount;
    UI8 uiPad10[6];
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sNewMarketNoticeEntry, 24);
struct sDBResponse_NewMarketNotice {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI8 uiPad12[4];
    sNewMarketNoticeEntry clEntry[kNewMarketNoticeEntries];
};
VARDUN_WIRE_RECORD(sDBResponse_NewMarketNotice, 24016);

// 9093: goods put up for sale and the listing fee.
struct sDBResponse_NewMarketOrder {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1 done; -1, -5 refused
    UI8 uiPad12[96];
    SI32 siPersonID;
    UI8 uiPad112[16];
    SI16 siInvSlot;
    UI8 uiPad130[2];
    cltItem clInvItem;
    SI64 siFee;
};
VARDUN_WIRE_RECORD(sDBResponse_NewMarketOrder, 224);
static_assert(offsetof(sDBResponse_NewMarketOrder, siPersonID) == 108 && offsetof(sDBResponse_NewMarketOrder, siInvSlot) == 128 &&
              offsetof(sDBResponse_NewMarketOrder, clInvItem) == 132 && offsetof(sDBResponse_NewMarketOrder, siFee) == 216);

// 9103: the sales of a period to settle.
struct sNewMarketSale {
    SI32 siPersonID;  // 0: an empty entry
    SI16 siItemUnique;
    UI8 uiPad6[2];
    SI64 siProceeds;
    SI32 siCount;
    SI32 siVillageUnique;
};
VARDUN_WIRE_RECORD(sNewMarketSale, 24);
struct sDBResponse_NewMarketSold {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI16 siServer;
    UI8 uiPad14[2];
    sNewMarketSale clSale[kNewMarketSales];
};
VARDUN_WIRE_RECORD(sDBResponse_NewMarketSold, 2416);

// 8926: a page of the instant-dungeon board (ten entries a page), asked for its sender.
constexpr UI16 DBMSG_REQUEST_INSTANTDUNGEONBOARD = 8926;
struct sDBRequest_InstantDungeonBoard {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    UI16 uiOne;
    UI8 uiPad10[2];
    SI32 siPage;
    UI8 uiEntries;
    UI8 uiPad17[3];

    sDBRequest_InstantDungeonBoard(UI16 charId, SI32 page) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_INSTANTDUNGEONBOARD;
        usCharID = charId;
        uiOne = 1;
        siPage = page;
        uiEntries = 10;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_InstantDungeonBoard, 20);
static_assert(offsetof(sDBRequest_InstantDungeonBoard, usCharID) == 6 && offsetof(sDBRequest_InstantDungeonBoard, uiOne) == 8 &&
              offsetof(sDBRequest_InstantDungeonBoard, siPage) == 12 && offsetof(sDBRequest_InstantDungeonBoard, uiEntries) == 16);
// ---- the new market's requests to the database manager ----
constexpr UI16 DBMSG_REQUEST_NEWMARKETORDER = 9092;
constexpr UI16 DBMSG_REQUEST_NEWMARKETBUY = 9094;
constexpr UI16 DBMSG_REQUEST_NEWMARKETGETITEM = 9096;
constexpr UI16 DBMSG_REQUEST_NEWMARKETITEMLIST = 9098;
constexpr UI16 DBMSG_REQUEST_SETNEWMARKETFEE = 9100;

// One order of the new market, shared by every server: the item, the server it was placed on, the
// seller, the amount, the day count of the order and the unit price.
struct cltNewMarketOrder {
    cltItem clItem;
    UI8 uiReserved84;
    UI8 uiPad85;
    SI16 siServerUnique;
    SI32 siReserved88;
    SI32 siPersonID;
    SI32 siAmount;
    SI32 siDate;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(cltNewMarketOrder, kNewMarketOrderSize);
static_assert(offsetof(cltNewMarketOrder, siServerUnique) == 86 && offsetof(cltNewMarketOrder, siPersonID) == 92 &&
              offsetof(cltNewMarketOrder, siAmount) == 96 && offsetof(cltNewMarketOrder, siDate) == 100 &&
              offsetof(cltNewMarketOrder, siPrice) == 104);

// 9090: the person's own orders on this server.
struct sDBRequest_NewMarketMyOrder {
    sDBRequest_Head clHead{DBMSG_REQUEST_NEWMARKETACCOUNT, sizeof(sDBRequest_NewMarketMyOrder)};
    SI32 siPersonID = 0;
    SI16 siServerUnique = 0;
    UI8 uiPad14[2] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_NewMarketMyOrder, 16);

// 9092: goods put up for sale for the village's fee.
struct sDBRequest_NewMarketSell {
    sDBRequest_Head clHead{DBMSG_REQUEST_NEWMARKETORDER, sizeof(sDBRequest_NewMarketSell)};
    SI32 siVillageUnique = 0;
    UI8 uiPad12[4] = {};
    cltNewMarketOrder clOrder{};
    SI16 siInvPos = 0;
    UI8 uiPile = 0;
    UI8 uiPad131[5] = {};
    SI64 siFee = 0;
    UI8 uiZero = 0;
    UI8 uiPad145[7] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_NewMarketSell, 152);
static_assert(offsetof(sDBRequest_NewMarketSell, clOrder) == 16 && offsetof(sDBRequest_NewMarketSell, siInvPos) == 128 &&
              offsetof(sDBRequest_NewMarketSell, uiPile) == 130 && offsetof(sDBRequest_NewMarketSell, siFee) == 136 &&
              offsetof(sDBRequest_NewMarketSell, uiZero) == 144);

// 9094: an order bought, with the server's local time.
struct sDBRequest_NewMarketBuy {
    sDBRequest_Head clHead{DBMSG_REQUEST_NEWMARKETBUY, sizeof(sDBRequest_NewMarketBuy)};
    SI32 siServerUnique = 0;
    SI32 siVillageUnique = 0;
    SI32 siPersonID = 0;
    UI8 uiPad20[4] = {};
    cltNewMarketOrder clOrder{};
    SI64 siPrice = 0;
    SI16 siInvPos = 0;
    UI8 uiPile = 0;
    UI8 uiObject = 0;
    UI16 uiTime[8] = {};  // year, month, day of week, day, hour, minute, second, milliseconds
    UI8 uiPad164[4] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_NewMarketBuy, 168);
static_assert(offsetof(sDBRequest_NewMarketBuy, clOrder) == 24 && offsetof(sDBRequest_NewMarketBuy, siPrice) == 136 &&
              offsetof(sDBRequest_NewMarketBuy, siInvPos) == 144 && offsetof(sDBRequest_NewMarketBuy, uiObject) == 147 &&
              offsetof(sDBRequest_NewMarketBuy, uiTime) == 148);

// 9096: goods of an own order taken back.
struct sDBRequest_NewMarketGetItemBack {
    sDBRequest_Head clHead{DBMSG_REQUEST_NEWMARKETGETITEM, sizeof(sDBRequest_NewMarketGetItemBack)};
    SI32 siServerUnique = 0;
    SI32 siPersonID = 0;
    SI32 siOrder = 0;
    UI8 uiPile = 0;
    UI8 uiPad21[3] = {};
    cltItem clItem{};
    SI16 siInvPos = 0;
    UI8 uiPad110[2] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_NewMarketGetItemBack, 112);
static_assert(offsetof(sDBRequest_NewMarketGetItemBack, uiPile) == 20 && offsetof(sDBRequest_NewMarketGetItemBack, clItem) == 24 &&
              offsetof(sDBRequest_NewMarketGetItemBack, siInvPos) == 108);

// 9098: a page of the orders of an item.
struct sDBRequest_NewMarketOrderList {
    sDBRequest_Head clHead{DBMSG_REQUEST_NEWMARKETITEMLIST, sizeof(sDBRequest_NewMarketOrderList)};
    UI8 uiMode = 0;
    UI8 uiPad9[3] = {};
    SI32 siItemUnique = 0;
    SI16 siPage = 0;
    UI8 uiPad18[2] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_NewMarketOrderList, 20);
static_assert(offsetof(sDBRequest_NewMarketOrderList, siItemUnique) == 12 && offsetof(sDBRequest_NewMarketOrderList, siPage) == 16);

// 9100: the chief's fee (the character id is a data field here; the head's stays 0).
struct sDBRequest_NewMarketSetFee {
    sDBRequest_Head clHead{DBMSG_REQUEST_SETNEWMARKETFEE, sizeof(sDBRequest_NewMarketSetFee)};
    SI32 siCharID = 0;
    SI32 siPersonID = 0;
    SI32 siVillageUnique = 0;
    UI8 uiPad20[4] = {};
    cltFee clFee;
};
VARDUN_WIRE_RECORD(sDBRequest_NewMarketSetFee, 48);
static_assert(offsetof(sDBRequest_NewMarketSetFee, clFee) == 24);
