#pragma once
// Block 1400 of the database manager: an item's learned price stored.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

constexpr UI16 DBMSG_REQUEST_SETITEMPRICE = 1412;
constexpr size_t ITEM_PRICE_REQUEST_NAME_SIZE = 64;

struct sDBRequest_SetItemPrice {
    // The price comes as its two 32-bit halves; the name is copied with at most 64 characters and is
    // not terminated when it fills the field.
    sDBRequest_SetItemPrice(SI32 itemUnique, UI32 priceLow, SI32 priceHigh, double average, SI32 weight,
                            const char* name);

    SI64 GetPrice() const { return siPrice; }

    // Every byte is a field, so a built request carries no stray bytes.
    sPacketHeader clHeader = {};
    UI8 uiReserved5[3] = {};
    SI32 siItemUnique = 0;
    UI8 uiReserved12[4] = {};
    SI64 siPrice = 0;
    double fAverage = 0;
    SI32 siWeight = 0;
    char szItemName[ITEM_PRICE_REQUEST_NAME_SIZE] = {};
    UI8 uiReserved100[4] = {};
};
static_assert(sizeof(sDBRequest_SetItemPrice) == 104);
static_assert(std::is_trivially_copyable_v<sDBRequest_SetItemPrice>);
static_assert(offsetof(sDBRequest_SetItemPrice, siItemUnique) == 8);
static_assert(offsetof(sDBRequest_SetItemPrice, siPrice) == 16);
static_assert(offsetof(sDBRequest_SetItemPrice, fAverage) == 24);
static_assert(offsetof(sDBRequest_SetItemPrice, siWeight) == 32);
static_assert(offsetof(sDBRequest_SetItemPrice, szItemName) == 36);
static_assert(offsetof(sDBRequest_SetItemPrice, uiReserved100) == 100);
