#pragma once
// What the item rules ask of the game systems (the gacha's rare list, the ministers, the restore
// lists, the market) and of the main object's start-up. The owners install their own
// answers; until then each answers "none".
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltNPCItemList;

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

struct cltItemServices {
    // Whether the unique is in the gacha's list of rare items.
    std::function<bool(SI32 itemUnique)> IsRareGachaItem;
    // Minister 1's dismantling bonus; false when there is no such minister.
    std::function<bool(SI16& bonus)> GetMinisterDismantleBonus;
    // Minister 1's rate (percent); false when there is no such minister.
    std::function<bool(SI32& rate)> GetMinisterRate;
    // The market's lowest offer for an item and the number of offers; false while the market data
    // are not loaded.
    std::function<bool(SI32 itemUnique, SI64& price, SI32& count)> GetItemMarketPrice;
    // The main object's NPC item list, re-priced with every new NPC rate; null until it is built.
    cltNPCItemList* pclNPCItemList = nullptr;
    // The main object's restore lists; null while they are not loaded (they are loaded in the server
    // only).
    std::function<const cltRestoreLists*()> GetRestoreLists;

    bool IsRareItem(SI32 itemUnique) const { return IsRareGachaItem && IsRareGachaItem(itemUnique); }
    bool MinisterDismantleBonus(SI16& bonus) const;
    bool MinisterRate(SI32& rate) const;
    // False (price 0, count 0) while no market answers; also for a negative offer count.
    bool MarketPrice(SI32 itemUnique, SI64& price, SI32& count) const;
    const cltRestoreLists* RestoreLists() const { return GetRestoreLists ? GetRestoreLists() : nullptr; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("IsRareGachaItem", static_cast<bool>(IsRareGachaItem));
        visit("GetMinisterDismantleBonus", static_cast<bool>(GetMinisterDismantleBonus));
        visit("GetMinisterRate", static_cast<bool>(GetMinisterRate));
        visit("GetItemMarketPrice", static_cast<bool>(GetItemMarketPrice));
        visit("pclNPCItemList", pclNPCItemList != nullptr);
        visit("GetRestoreLists", static_cast<bool>(GetRestoreLists));
    }
};

// The one set the item manager asks.
cltItemServices& ItemServices();

// The fixed materials of a quest's own make list: ten pairs, true for the quest item 25150 with
// goal 10 (5030 x 30, 5020 x 8, 7000 x 2, 6110 x 3); false, and the pairs cleared, for any other.
bool GetQuestMakeMaterials(SI32 questItem, SI32 goal, cltItemMaterial* pairs);
