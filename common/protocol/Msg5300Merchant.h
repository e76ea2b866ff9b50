#pragma once
// Block 5300: merchants.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 MSG_MERCHANT_SELL = 5300;
// The foreign merchant's requests, and 7229 its price for one item.
constexpr UI16 GAMEMSG_REQUEST_FOREIGNMERCHANT_BUYINFO = 5301;      // SI16 merchant number
constexpr UI16 GAMEMSG_REQUEST_FOREIGNMERCHANT_CASHITEMINFO = 5303;  // SI32 item type
constexpr UI16 GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLCASHITEM = 5305;
constexpr UI16 GAMEMSG_REQUEST_FOREIGNMERCHANT_PRICE = 7229;

// The foreign merchant's answers: 5302 the merchant's buying list, 5304 the cash items of a type,
// 7230 the price of one item.
constexpr UI16 GAMEMSG_RESPONSE_FOREIGNMERCHANT_BUYINFO = 5302;
constexpr UI16 GAMEMSG_RESPONSE_FOREIGNMERCHANT_CASHITEMINFO = 5304;

// 5300 and 7229: the merchant, the inventory position, the count (5300 only), the item, the
// merchant NPC's char unique (5300 only) and the item's rare grade as the client tells it.
struct sForeignMerchantSellBody {
    SI16 siMerchant;
    SI16 siPos;
    SI16 siCount;
    SI16 siItemUnique;
    SI32 siNPCCharUnique;
    SI16 siRareGrade;
    UI8 uiPad[2];
};
static_assert(sizeof(sForeignMerchantSellBody) == 16 && offsetof(sForeignMerchantSellBody, siNPCCharUnique) == 8 &&
              offsetof(sForeignMerchantSellBody, siRareGrade) == 12);
constexpr size_t kForeignMerchantSellBodySize = 14;

// 7230: the days of use left, the per cent of the price paid, the price of one item, the grade.
struct sForeignMerchantPriceBody {
    SI16 siDaysLeft;
    SI16 siPercent;
    UI8 uiPad0[4];
    SI64 siPrice;
    SI16 siRareGrade;
    UI8 uiPad1[6];
};
static_assert(sizeof(sForeignMerchantPriceBody) == 24 && offsetof(sForeignMerchantPriceBody, siPrice) == 8 &&
              offsetof(sForeignMerchantPriceBody, siRareGrade) == 16);
