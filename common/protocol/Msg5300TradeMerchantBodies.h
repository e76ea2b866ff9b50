#pragma once
// Block 5300: the trade merchant, the horse merchant and the potter: their requests and answers.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 GAMEMSG_REQUEST_TRADEMERCHANTINFO = 5307;         // sMsgTradeMerchantRequest
constexpr UI16 GAMEMSG_RESPONSE_TRADEMERCHANTINFO = 5308;        // sMsgTradeMerchantOffer
constexpr UI16 GAMEMSG_REQUEST_TRADEMERCHANTSELL = 5309;         // sMsgTradeMerchantSell
constexpr UI16 GAMEMSG_RESPONSE_TRADEMERCHANTSELL = 5310;        // sMsgTradeMerchantSold
constexpr UI16 GAMEMSG_REQUEST_TRADEMERCHANTHORSEINFO = 5311;    // SI32 the merchant's kind number
constexpr UI16 GAMEMSG_RESPONSE_TRADEMERCHANTHORSEINFO = 5312;   // sMsgHorsePrice
constexpr UI16 GAMEMSG_REQUEST_TRADEMERCHANTHORSESELL = 5313;    // SI32 the merchant's kind number
constexpr UI16 GAMEMSG_RESPONSE_TRADEMERCHANTHORSESELL = 5314;   // sMsgHorsePrice (money at 8)
constexpr UI16 GAMEMSG_REQUEST_TRADEMERCHANTPOTTERINFO = 5315;   // sMsgPotterRequest
constexpr UI16 GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERINFO = 5316;  // sMsgPotterPrice
constexpr UI16 GAMEMSG_REQUEST_TRADEMERCHANTPOTTERSELL = 5317;   // sMsgPotterRequest
constexpr UI16 GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERSELL = 5318;  // sMsgPotterSold

struct sMsgTradeMerchantRequest {
    SI32 siCharUnique;
    SI32 siKind;
};
VARDUN_WIRE_RECORD(sMsgTradeMerchantRequest, 8);

// What the trade merchant wants and pays.
struct sMsgTradeMerchantOffer {
    UI8 uiUnused[4];
    SI32 siMerchantValue;  // sent back first in the sell request; at least 1
    SI16 siItemUnique;     // 0: the merchant wants nothing
    UI8 uiPad[6];
    SI64 siPrice;       // for one item
    SI64 siMoneyLeft;   // what the merchant still spends
    SI64 siTaxRate;     // percent
};
VARDUN_WIRE_RECORD(sMsgTradeMerchantOffer, 40);
static_assert(offsetof(sMsgTradeMerchantOffer, siItemUnique) == 8 && offsetof(sMsgTradeMerchantOffer, siPrice) == 16 &&
              offsetof(sMsgTradeMerchantOffer, siMoneyLeft) == 24 && offsetof(sMsgTradeMerchantOffer, siTaxRate) == 32);

struct sMsgTradeMerchantSell {
    SI32 siMerchantValue;
    SI16 siSlot;
    UI8 uiZero[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sMsgTradeMerchantSell, 92);
static_assert(offsetof(sMsgTradeMerchantSell, clItem) == 8);

// The slot's content after the sale, the price paid and the seller's money after it.
struct sMsgTradeMerchantSold {
    SI16 siSlot;
    UI8 uiPad[2];
    cltItem clItem;
    SI64 siPrice;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sMsgTradeMerchantSold, 104);
static_assert(offsetof(sMsgTradeMerchantSold, clItem) == 4 && offsetof(sMsgTradeMerchantSold, siPrice) == 88 &&
              offsetof(sMsgTradeMerchantSold, siMoney) == 96);

// 5312's price, or 5314's money, at 8.
struct sMsgHorsePrice {
    SI16 siHorseType;
    UI8 uiPad[6];
    SI64 siValue;
};
VARDUN_WIRE_RECORD(sMsgHorsePrice, 16);
static_assert(offsetof(sMsgHorsePrice, siValue) == 8);

// The record the handlers of 5312 (kind 0) and 5314 (kind 1) give the horse merchant's record hook.
struct sHorseMerchantRecord {
    SI16 siHorseType;
    UI8 uiPad[6];
    SI64 siPrice;
    SI16 siKind;
    UI8 uiPad2[6];
};
VARDUN_WIRE_RECORD(sHorseMerchantRecord, 24);
static_assert(offsetof(sHorseMerchantRecord, siPrice) == 8 && offsetof(sHorseMerchantRecord, siKind) == 16);

struct sMsgPotterRequest {
    SI32 siKind;  // KIND_MERCHANTPOTTER's number
    SI16 siItemUnique;
    SI16 siSlot;
};
VARDUN_WIRE_RECORD(sMsgPotterRequest, 8);

struct sMsgPotterPrice {
    SI32 siKind;
    SI16 siItemUnique;
    UI8 uiPad[2];
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sMsgPotterPrice, 16);
static_assert(offsetof(sMsgPotterPrice, siPrice) == 8);

// 5318: the potter's sale: the merchant's kind, the slot and its content now, the unique of the
// item sold (its name goes in the potter's message), the price paid and the seller's money now.
struct sMsgPotterSold {
    SI32 siKind;
    SI16 siSlot;
    UI8 uiPad[2];
    cltItem clItem;
    SI16 siSoldUnique;
    UI8 uiPad1[2];
    SI64 siPrice;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sMsgPotterSold, 112);
static_assert(offsetof(sMsgPotterSold, clItem) == 8 && offsetof(sMsgPotterSold, siSoldUnique) == 92 &&
              offsetof(sMsgPotterSold, siPrice) == 96 && offsetof(sMsgPotterSold, siMoney) == 104);
