#pragma once
// What the item rules ask of the game systems: the timed events, the gacha's rare list, the
// ministers' rate and the running quests through the lower layers' own interface
// (common/records/RecordServices.h), the restore lists and the market through their service
// interfaces, the program's item calendar, the price store and the client's person caches through
// their own (cltItemCalendar, cltItemPriceStore, cltPersonCache), and the NPC item list directly.
#include <cstddef>

#include "NLib/NDataTypes.h"


struct cltItemMaterial;

// The restore lists of dismantling, indexed by an item's required level minus 1.
constexpr SI32 MAX_ELEMENT_RESTORE_ROW = 200;
constexpr SI32 MAX_POWDER_RESTORE_ROW = 150;
constexpr SI32 MAX_ELEMENT_RESTORE_KIND = 3;
constexpr SI32 MAX_POWDER_RESTORE_KIND = 5;

struct cltElementRestoreRow {
    SI32 siValue;
    SI32 siUnique[MAX_ELEMENT_RESTORE_KIND];
    SI32 siMinNum[MAX_ELEMENT_RESTORE_KIND];
    SI32 siMaxNum[MAX_ELEMENT_RESTORE_KIND];
    SI32 siLimit[MAX_ELEMENT_RESTORE_KIND];
};
static_assert(sizeof(cltElementRestoreRow) == 52);

struct cltPowderRestoreRow {
    SI32 siValue;
    SI32 siUnique[MAX_POWDER_RESTORE_KIND];
    SI32 siMinNum[MAX_POWDER_RESTORE_KIND];
    SI32 siMaxNum[MAX_POWDER_RESTORE_KIND];
    SI32 siLimit[MAX_POWDER_RESTORE_KIND];
};
static_assert(sizeof(cltPowderRestoreRow) == 84);

struct cltRestoreLists {
    cltElementRestoreRow clElement[MAX_ELEMENT_RESTORE_ROW];
    cltPowderRestoreRow clPowder[MAX_POWDER_RESTORE_ROW];
};
static_assert(sizeof(cltRestoreLists) == 23000);

// Clear-condition kinds of the quests that bring their own make lists.
constexpr SI32 QUEST_CLEAR_COND_MAKEITEM = 87;
constexpr SI32 QUEST_CLEAR_COND_MAKELEVELITEM = 191;


// The fixed materials of a quest's own make list: ten pairs, true for the quest item 25150 with
// goal 10 (5030 x 30, 5020 x 8, 7000 x 2, 6110 x 3); false, and the pairs cleared, for any other.
bool GetQuestMakeMaterials(SI32 questItem, SI32 goal, cltItemMaterial* pairs);
