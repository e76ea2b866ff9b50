#pragma once
// Plain records that the trade, item-mall and inventory dialogs fill and send or show: the NPC
// repair's two request bodies, the item-mall request body with its copy of an item of the person's
// item-mall box, and the inventory window's item view. Bodies are copied into messages, never cast.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/PersonParts.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

// Body of request 312: the item whose repair price is asked.
struct sRepairPriceRequest {
    cltItem clItem;

    // Zeroed, then the item copied in when there is one.
    void Set(const cltItem* item);
};
VARDUN_WIRE_RECORD(sRepairPriceRequest, 84);

// Body of request 314: the NPC's repair of the item in an inventory slot (0 to 79).
struct sRepairRequest {
    SI32 siNPC;  // the value the repair dialog passes
    SI16 siSlot;
    UI8 uiPad[2];
    cltItem clItem;

    void Set(SI32 npc, SI16 slot, const cltItem* item);
};
VARDUN_WIRE_RECORD(sRepairRequest, 92);
static_assert(offsetof(sRepairRequest, siSlot) == 4 && offsetof(sRepairRequest, clItem) == 8);

// Item i (0 to 7) of the item-mall box into out; any other i, or a missing box, gives an all-zero item.
void GetEightItemListItem(const cltItemMallBox* list, cltItem* out, SI32 i);

// Body of request 6804: an item of the item-mall box, with six values of the sending page.
struct sItemMallItemRequest {
    static constexpr SI32 kValues = 6;

    SI32 siPageValue;
    SI32 siIndex;  // in the item-mall box
    cltItem clItem;
    SI16 siValue[kValues];  // in the order the page passes them

    // The item part zeroed, then the value, the index, the item (when there is one) and the six values.
    void Set(SI32 pageValue, SI32 index, const cltItem* item, const SI16 (&values)[kValues]);
};
VARDUN_WIRE_RECORD(sItemMallItemRequest, 104);
static_assert(offsetof(sItemMallItemRequest, siIndex) == 4 && offsetof(sItemMallItemRequest, clItem) == 8 &&
              offsetof(sItemMallItemRequest, siValue) == 92);

// The inventory window's item view: four groups of items, two of them with a value per item.
struct sInventoryItemView {
    cltItem clFirst[4];
    SI32 siFirstValue[4];
    cltItem clSecond[25];
    SI32 siSecondValue[25];
    cltItem clThird[2];
    cltItem clFourth[4];

    sInventoryItemView() { Clear(); }
    // Every item and every value zeroed.
    void Clear();
};
VARDUN_WIRE_RECORD(sInventoryItemView, 3056);
static_assert(offsetof(sInventoryItemView, siFirstValue) == 336 && offsetof(sInventoryItemView, clSecond) == 352 &&
              offsetof(sInventoryItemView, siSecondValue) == 2452 && offsetof(sInventoryItemView, clThird) == 2552 &&
              offsetof(sInventoryItemView, clFourth) == 2720);
