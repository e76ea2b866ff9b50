#pragma once
// Database-manager block 5400, the trade merchants: an item-mall item bought back, a merchant set
// for the day, an item or a horse a merchant bought from a person, an item the potter sold, and the
// foreign merchant's money and buying limit; with the answers the persons get.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_TRADEMERCHANT5401 = 5401;
constexpr UI16 DBMSG_RESPONSE_TRADEMERCHANT5403 = 5403;
constexpr UI16 DBMSG_RESPONSE_BUYCASHITEM = 5405;
constexpr UI16 DBMSG_RESPONSE_TRADEMERCHANTSET = 5407;
constexpr UI16 DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON = 5409;
constexpr UI16 DBMSG_RESPONSE_TRADEMERCHANTBUYHORSEFROMPERSON = 5413;
constexpr UI16 DBMSG_RESPONSE_TRADEMERCHANTBUYITEM = 5415;
constexpr UI16 DBMSG_RESPONSE_GETFOREIGNMERCHANTNOWMONEY = 5419;
constexpr UI16 DBMSG_RESPONSE_GETFOREIGNMERCHANTBUYLIMIT = 5423;

constexpr UI16 GAMEMSG_RESPONSE_BUYCASHITEM = 5306;

// 5405: an item-mall item bought back for points.
struct sDBResponse_BuyCashItem {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    char szAccountID[32];
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    UI16 uiPoints;  // handed to the crediting step
    UI8 uiPad1[2];
};
VARDUN_WIRE_RECORD(sDBResponse_BuyCashItem, 144);
static_assert(offsetof(sDBResponse_BuyCashItem, szAccountID) == 20 && offsetof(sDBResponse_BuyCashItem, siItemPos) == 52 &&
              offsetof(sDBResponse_BuyCashItem, clItem) == 56 && offsetof(sDBResponse_BuyCashItem, uiPoints) == 140);

// 5407: a merchant set for the day.
struct sDBResponse_TradeMerchantSet {
    sDBResponse_ItemHead clHead;
    SI32 siMerchantKind;
    SI64 siPurse;
    SI16 siItemUnique;
    UI8 uiPad[6];
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeMerchantSet, 40);
static_assert(offsetof(sDBResponse_TradeMerchantSet, siPurse) == 16 && offsetof(sDBResponse_TradeMerchantSet, siItemUnique) == 24 &&
              offsetof(sDBResponse_TradeMerchantSet, siPrice) == 32);

// 5409: a merchant bought an item of a person (result 1 bought, 2 refused).
struct sDBResponse_TradeMerchantBuyItemFromPerson {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siMerchantKind;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI64 siPrice;
    SI64 siTax;
    SI64 siMoney;
    SI64 siPurse;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeMerchantBuyItemFromPerson, 144);
static_assert(offsetof(sDBResponse_TradeMerchantBuyItemFromPerson, siMerchantKind) == 20 &&
              offsetof(sDBResponse_TradeMerchantBuyItemFromPerson, siItemPos) == 24 &&
              offsetof(sDBResponse_TradeMerchantBuyItemFromPerson, clItem) == 28 &&
              offsetof(sDBResponse_TradeMerchantBuyItemFromPerson, siPrice) == 112 &&
              offsetof(sDBResponse_TradeMerchantBuyItemFromPerson, siTax) == 120 &&
              offsetof(sDBResponse_TradeMerchantBuyItemFromPerson, siMoney) == 128 &&
              offsetof(sDBResponse_TradeMerchantBuyItemFromPerson, siPurse) == 136);

// 5413: a merchant bought a person's current horse.
struct sDBResponse_TradeMerchantBuyHorseFromPerson {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    UI8 uiPad[8];
    SI64 siPrice;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeMerchantBuyHorseFromPerson, 48);
static_assert(offsetof(sDBResponse_TradeMerchantBuyHorseFromPerson, siPrice) == 32 &&
              offsetof(sDBResponse_TradeMerchantBuyHorseFromPerson, siMoney) == 40);

// 5415: the potter sold an item to a person.
struct sDBResponse_TradeMerchantBuyItem {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siMerchantKind;
    SI16 siItemPos;
    UI16 uiCount;
    UI8 uiPad0[4];
    cltItem clItem;
    UI8 uiPad1[4];
    SI64 siPrice;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeMerchantBuyItem, 136);
static_assert(offsetof(sDBResponse_TradeMerchantBuyItem, siItemPos) == 24 && offsetof(sDBResponse_TradeMerchantBuyItem, uiCount) == 26 &&
              offsetof(sDBResponse_TradeMerchantBuyItem, clItem) == 32 && offsetof(sDBResponse_TradeMerchantBuyItem, siPrice) == 120 &&
              offsetof(sDBResponse_TradeMerchantBuyItem, siMoney) == 128);

// 5419 and 5423: the foreign merchant's current money, and its two buying limits.
struct sDBResponse_ForeignMerchantValues {
    sDBResponse_ItemHead clHead;
    UI8 uiPad[4];
    SI64 siValue1;
    SI64 siValue2;
};
VARDUN_WIRE_RECORD(sDBResponse_ForeignMerchantValues, 32);
static_assert(offsetof(sDBResponse_ForeignMerchantValues, siValue1) == 16 && offsetof(sDBResponse_ForeignMerchantValues, siValue2) == 24);
struct sDBResponse_ForeignMerchantNowMoney {
    sDBResponse_ItemHead clHead;
    UI8 uiPad[4];
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_ForeignMerchantNowMoney, 24);

// 5306: the bought-back item's slot now.
struct sBuyCashItemBody {
    SI16 siItemPos;
    UI8 uiPad[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sBuyCashItemBody, 88);

// 5314: the horse's price and the seller's money now.
struct sHorseSoldBody {
    SI64 siPrice;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sHorseSoldBody, 16);

// The requests of the merchants' sales.
constexpr UI16 DBMSG_REQUEST_SELLCASHITEM = 5404;
constexpr UI16 DBMSG_REQUEST_TRADEMERCHANTSET = 5406;
constexpr UI16 DBMSG_REQUEST_TRADEMERCHANTBUYITEMFROMPERSON = 5408;
constexpr UI16 DBMSG_REQUEST_TRADEMERCHANTBUYHORSEFROMPERSON = 5412;
constexpr UI16 DBMSG_REQUEST_TRADEMERCHANTBUYITEM = 5414;
constexpr UI16 DBMSG_REQUEST_SETFOREIGNMERCHANTNOWMONEY = 5416;

// 5404: a cash item sold for its value, credited to the account.
struct sDBRequest_SellCashItem {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    char szAccountID[20];
    SI16 siZero;
    UI8 uiPad0[2];
    SI32 siZero1;
    SI32 siZero2;
    SI16 siItemPos;
    UI8 uiPad1[2];
    cltItem clItem;
    SI16 siTotalValue;
    UI8 uiPad2[2];
};
VARDUN_WIRE_RECORD(sDBRequest_SellCashItem, 140);
static_assert(offsetof(sDBRequest_SellCashItem, szAccountID) == 16 && offsetof(sDBRequest_SellCashItem, siItemPos) == 48 &&
              offsetof(sDBRequest_SellCashItem, clItem) == 52 && offsetof(sDBRequest_SellCashItem, siTotalValue) == 136);

// 5406: new terms asked for a merchant: its purse and the item and amount the item manager chose.
struct sDBRequest_TradeMerchantSet {
    sDBRequest_Head clHead;
    SI32 siMerchantKind;
    UI8 uiPad0[4];
    SI64 siPurse;
    SI32 siItemUnique;
    UI8 uiPad1[4];
    SI64 siAmount;
};
VARDUN_WIRE_RECORD(sDBRequest_TradeMerchantSet, 40);
static_assert(offsetof(sDBRequest_TradeMerchantSet, siPurse) == 16 && offsetof(sDBRequest_TradeMerchantSet, siItemUnique) == 24 &&
              offsetof(sDBRequest_TradeMerchantSet, siAmount) == 32);

// 5408: an item a trade merchant buys; the seller gets the price less the tax.
struct sDBRequest_TradeMerchantBuyItemFromPerson {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siMerchantKind;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI64 siMoney;
    SI64 siTax;
};
VARDUN_WIRE_RECORD(sDBRequest_TradeMerchantBuyItemFromPerson, 128);
static_assert(offsetof(sDBRequest_TradeMerchantBuyItemFromPerson, siItemPos) == 20 &&
              offsetof(sDBRequest_TradeMerchantBuyItemFromPerson, clItem) == 24 &&
              offsetof(sDBRequest_TradeMerchantBuyItemFromPerson, siMoney) == 112 &&
              offsetof(sDBRequest_TradeMerchantBuyItemFromPerson, siTax) == 120);

// 5412: the current horse the horse merchant buys.
struct sDBRequest_TradeMerchantBuyHorseFromPerson {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siMerchantKind;
    SI32 siHorseIndex;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBRequest_TradeMerchantBuyHorseFromPerson, 32);
static_assert(offsetof(sDBRequest_TradeMerchantBuyHorseFromPerson, siHorseIndex) == 20 &&
              offsetof(sDBRequest_TradeMerchantBuyHorseFromPerson, siPrice) == 24);

// 5414: an item the potter buys whole.
struct sDBRequest_TradeMerchantBuyItem {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siMerchantKind;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBRequest_TradeMerchantBuyItem, 120);
static_assert(offsetof(sDBRequest_TradeMerchantBuyItem, clItem) == 24 && offsetof(sDBRequest_TradeMerchantBuyItem, siPrice) == 112);

// 5416: the money counted against the foreign merchant's daily limit.
struct sDBRequest_SetForeignMerchantNowMoney {
    sDBRequest_Head clHead;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBRequest_SetForeignMerchantNowMoney, 16);

