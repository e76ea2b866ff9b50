#pragma once
// The item rules' requests to the database manager: the size every request keeps to, the price
// request of an item's learned price, and their send through the main object's database link.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

// The database manager takes no request of this size or more.
constexpr size_t MAX_DBMSG_SIZE = 30001;
// The session index that names the log database's link (the manager's sessions are 0..4).
constexpr SI32 DB_SESSION_LOG = 5;

// 1412: stores an item's learned price.
constexpr UI16 DBMSG_REQUEST_SETITEMPRICE = 1412;
constexpr size_t ITEM_PRICE_REQUEST_NAME_SIZE = 64;

struct sItemPriceRequest {
    // The price comes as its two 32-bit halves; the name is copied with at most 64 characters and is
    // not terminated when it fills the field.
    sItemPriceRequest(SI32 itemUnique, UI32 priceLow, SI32 priceHigh, double average, SI32 weight,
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
static_assert(sizeof(sItemPriceRequest) == 104);
static_assert(std::is_trivially_copyable_v<sItemPriceRequest>);
static_assert(offsetof(sItemPriceRequest, siItemUnique) == 8);
static_assert(offsetof(sItemPriceRequest, siPrice) == 16);
static_assert(offsetof(sItemPriceRequest, fAverage) == 24);
static_assert(offsetof(sItemPriceRequest, siWeight) == 32);
static_assert(offsetof(sItemPriceRequest, szItemName) == 36);
static_assert(offsetof(sItemPriceRequest, uiReserved100) == 100);

// A whole request on a database-manager session, through the main object's link (slot 2): the size
// comes from the packet's header; a missing packet, a size below the header or one of
// MAX_DBMSG_SIZE bytes or more is refused, and so is every request without a main object.
bool SendDBMessage(SI32 sessionIndex, const void* packet);
// An item's learned price stored at the database manager: its price request on session 0.
bool SendItemPrice(SI32 itemUnique, SI64 price, double average, SI32 weight, const char* name);
