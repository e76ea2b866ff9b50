#pragma once
// Types 7313 to 7317: dismantling an item and taking back what it gave. The dismantling NPC and the
// artifact window's restore page share them; a target value in each request and answer names which.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 GAMEMSG_REQUEST_DISMANTLEITEM = 7313;
constexpr UI16 GAMEMSG_REQUEST_DISMANTLELIST = 7315;   // the storage of dismantled items
constexpr UI16 GAMEMSG_REQUEST_TAKEDISMANTLED = 7317;

constexpr SI16 DISMANTLE_TARGET_NPC = 0;
constexpr SI16 DISMANTLE_TARGET_ARTIFACT = 1;

// 7313: the inventory slot of the item and the item.
struct sDismantleItem {
    SI32 siPos;
    cltItem clItem;
    SI16 siTarget;
    UI8 uiReserved[2];
};
VARDUN_WIRE_RECORD(sDismantleItem, 92);
static_assert(offsetof(sDismantleItem, clItem) == 4 && offsetof(sDismantleItem, siTarget) == 88);

// 7317: the storage place of the item and the item.
struct sDismantleReceive {
    SI16 siIndex;
    UI8 uiReserved[2];
    cltItem clItem;
    SI16 siTarget;
    UI8 uiReserved2[2];
};
VARDUN_WIRE_RECORD(sDismantleReceive, 92);
static_assert(offsetof(sDismantleReceive, clItem) == 4 && offsetof(sDismantleReceive, siTarget) == 88);

// 7314 and 7316: a result (used only above 0), the 20 stored items, then the result kind, the
// percentage and the target (7314), or the target alone (7316).
constexpr SI32 kDismantleStorage = 20;
constexpr UI32 kDismantleItemsAt = 4;
constexpr UI32 kDismantleKindAt = kDismantleItemsAt + kDismantleStorage * sizeof(cltItem);
constexpr UI32 kDismantlePercentAt = kDismantleKindAt + 2;
constexpr UI32 kDismantleResultTargetAt = kDismantleKindAt + 4;
constexpr UI32 kDismantleListTargetAt = kDismantleKindAt;
static_assert(kDismantleKindAt == 1684 && kDismantleResultTargetAt == 1688);
