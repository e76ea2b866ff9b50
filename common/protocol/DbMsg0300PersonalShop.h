#pragma once
// Database-manager block 300, the personal shop's answers: a shop opened, a customer buying from a
// shop or selling to one; with the shop messages of block 7000 whose bodies hold no shop record
// (those that do sit with the server's shop answers, above the characters' records).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_OPENPERSONSHOP = 338;
constexpr UI16 DBMSG_RESPONSE_BUYPERSONSHOP = 340;
constexpr UI16 DBMSG_RESPONSE_SELLPERSONSHOP = 342;

// 338: a shop opened; the ticket's slot and the village that takes the fee.
struct sDBResponse_OpenPersonShop {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillageUnique;  // 1..99
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_OpenPersonShop, 112);
static_assert(offsetof(sDBResponse_OpenPersonShop, siCharID) == 12 && offsetof(sDBResponse_OpenPersonShop, siVillageUnique) == 20 &&
              offsetof(sDBResponse_OpenPersonShop, siItemPos) == 24 && offsetof(sDBResponse_OpenPersonShop, clItem) == 28);

// 340 and 342: a trade between a customer and a shop.
struct sDBResponse_PersonShopTrade {
    sDBResponse_ItemHead clHead;
    SI16 siCustomerCharID;
    UI8 uiPad0[2];
    SI32 siCustomerPersonID;
    SI16 siOwnerCharID;
    UI8 uiPad1[2];
    SI32 siOwnerPersonID;
    SI16 siCustomerPos;
    SI16 siOwnerPos;
    cltItem clCustomerItem;
    cltItem clOwnerItem;
    SI64 siCustomerMoney;
    SI64 siOwnerMoney;
    SI32 siTradeValue1;
    SI32 siTradeValue2;
    SI16 siShopEntry;
    UI8 uiPad2[2];
    SI32 siCount;
};
VARDUN_WIRE_RECORD(sDBResponse_PersonShopTrade, 232);
static_assert(offsetof(sDBResponse_PersonShopTrade, siCustomerPersonID) == 16 &&
              offsetof(sDBResponse_PersonShopTrade, siOwnerCharID) == 20 &&
              offsetof(sDBResponse_PersonShopTrade, siOwnerPersonID) == 24 &&
              offsetof(sDBResponse_PersonShopTrade, siCustomerPos) == 28 && offsetof(sDBResponse_PersonShopTrade, siOwnerPos) == 30 &&
              offsetof(sDBResponse_PersonShopTrade, clCustomerItem) == 32 &&
              offsetof(sDBResponse_PersonShopTrade, clOwnerItem) == 116 &&
              offsetof(sDBResponse_PersonShopTrade, siCustomerMoney) == 200 &&
              offsetof(sDBResponse_PersonShopTrade, siTradeValue1) == 216 &&
              offsetof(sDBResponse_PersonShopTrade, siShopEntry) == 224 && offsetof(sDBResponse_PersonShopTrade, siCount) == 228);

// 7011 and 7013: the customer's trade done (1) or refused (0, with the count given back).
struct sShopTradeBody {
    SI16 siCustomerCharID;
    SI16 siDone;
    SI32 siItemUnique;
    SI32 siCount;
    SI32 siUnset;
};
VARDUN_WIRE_RECORD(sShopTradeBody, 16);

// 7009: an empty shop closed, to everyone around.
struct sShopClosedBody {
    SI32 siCharUnique;
    SI32 siPersonID;
    SI16 siReason;  // 2: the shop is empty
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sShopClosedBody, 12);

// 339 and 341: a customer buying from a selling shop or selling to a buying shop; the customer's
// id is the head's character id. The count is the item's, the total what it costs.
constexpr UI16 DBMSG_REQUEST_PERSONALSHOPOPEN = 337;
constexpr UI16 DBMSG_REQUEST_PERSONALSHOPBUYITEM = 339;
constexpr UI16 DBMSG_REQUEST_PERSONALSHOPSELLITEM = 341;
struct sDBRequest_PersonalShopTrade {
    sDBRequest_Head clHead;
    SI32 siCustomerPersonID;
    SI32 siOwnerCharID;
    SI32 siOwnerPersonID;
    SI16 siCustomerPos;  // buying: where the item goes; selling: where it comes from
    SI16 siOwnerPos;
    SI32 siShopEntry;
    UI8 uiPad0[4];
    SI64 siTotalPrice;
    cltItem clItem;
    UI8 bPile;
    UI8 uiPad1[3];

    sDBRequest_PersonalShopTrade(UI16 type, UI16 customerId, SI32 customerPerson, SI32 ownerId, SI32 ownerPerson,
                                 SI16 customerPos, SI16 ownerPos, SI32 entry, SI64 total, const cltItem& item, bool pile) {
        ZeroRecord(this);
        clHead = ItemRequestHead(type, sizeof *this, customerId);
        siCustomerPersonID = customerPerson, siOwnerCharID = ownerId, siOwnerPersonID = ownerPerson;
        siCustomerPos = customerPos, siOwnerPos = ownerPos, siShopEntry = entry, siTotalPrice = total;
        clItem = item, bPile = pile ? 1 : 0;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PersonalShopTrade, 128);
static_assert(offsetof(sDBRequest_PersonalShopTrade, siOwnerCharID) == 12 && offsetof(sDBRequest_PersonalShopTrade, siCustomerPos) == 20 &&
              offsetof(sDBRequest_PersonalShopTrade, siShopEntry) == 24 && offsetof(sDBRequest_PersonalShopTrade, siTotalPrice) == 32 &&
              offsetof(sDBRequest_PersonalShopTrade, clItem) == 40 && offsetof(sDBRequest_PersonalShopTrade, bPile) == 124);
