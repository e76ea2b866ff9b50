#pragma once
// Personal shops: the banner and the record of a shop, opening and closing one, buying from a
// selling shop, selling to a buying shop, the making order of a making shop, and the search of all
// open shops. The database manager moves the goods and money and opens the shop; the handlers test
// the request against the owner's shop record and lock nothing.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/characters/CharRecords.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "server/core/ServerHandlers.h"

class cltCharManager;
class cltItemManager;
struct sShopSearchRequest;

// The highest price of one item a shop trade takes.
constexpr SI64 kMaxShopPrice = 100000000000;

// 337: a shop to open; its licence and the number of licences to use up, the record whole, and a
// licence made fresh.
struct sDBRequest_PersonalShopOpen {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siMapTypeUnique;
    SI16 siLicencePos;
    SI16 siLicenceUnique;
    SI32 siLicenceCount;
    UI8 uiPad0[4];
    sPersonShopData clShop;
    cltItem clLicence;
    UI8 uiPad1[4];
};
VARDUN_WIRE_RECORD(sDBRequest_PersonalShopOpen, 784);
static_assert(offsetof(sDBRequest_PersonalShopOpen, siLicencePos) == 20 && offsetof(sDBRequest_PersonalShopOpen, siLicenceCount) == 24 &&
              offsetof(sDBRequest_PersonalShopOpen, clShop) == 32 && offsetof(sDBRequest_PersonalShopOpen, clLicence) == 696);

// The search list of open shops in the mode whose entries hold an item of the type, under the price
// bound (selling shops at most it, buying and making shops at least it; none at 0 or less), in
// character id order, at most 50 entries. The number of entries.
SI32 SearchPersonalShops(const cltCharManager* chars, const cltItemManager* items, const sShopSearchRequest& ask,
                         sShopSearchList& out);

ServerRequestRows PersonalShopRequestRows();
