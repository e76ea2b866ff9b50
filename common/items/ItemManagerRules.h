#pragma once
// The item manager's rules over items, item slots and characters: the period test, the equipment
// skill bonus, the use condition, the equipment-position checks, the crystal checks, small equipment
// sums, the explanation of a unique and the making material rows. Each takes the manager it asks.
#include <span>

#include "NLib/NDataTypes.h"
#include "common/items/cltItemInfo.h"
#include "common/records/cltItem.h"

class cltItemManager;
class cltPItemInfo;
class cltCharTable;

// Whether the item's use period still runs (remaining days 0 or more): the server's calendar in the
// server, the client's otherwise. An item without a start date needs no calendar.
bool IsPeriodValid(const cltItemManager* manager, const cltItem* item);

// The skill levels the equipment adds to a skill: the worn positions 0, 1, 3, 4, 5, 6, 7, 9, 11, 12,
// then the active weapon position of the character (2 for an id that is not valid); the highest
// crystal of each item counts, and the weapon skills get the set bonus under Switch_Set_Item_Add.
SI32 GetUpgradeSkillLevel(const cltItemManager* manager, const cltPItemInfo* equipment, SI32 skill,
                          cltCharTable* chars, SI32 charId);
// The same over the first 15 records of an item array (a person's slots or a summon's equipment).
SI32 GetUpgradeSkillLevelOver(const cltItemManager* manager, const cltItem* equipment, SI32 skill,
                              cltCharTable* chars, SI32 charId);

// Use-condition reasons, in the order they are tested.
enum : SI32 {
    ITEMCONDITION_SKILL = 1,
    ITEMCONDITION_LEVEL = 2,
    ITEMCONDITION_STR = 3,
    ITEMCONDITION_DEX = 4,
    ITEMCONDITION_MAG = 5,
    ITEMCONDITION_VIT = 6,
    ITEMCONDITION_HND = 7,
    ITEMCONDITION_ODDKIND = 8,
    ITEMCONDITION_EVENKIND = 9,
    ITEMCONDITION_FAME = 10,
};

// The comparison on one condition record; reason gets the code of the first unmet requirement.
bool CheckItemCondition(const cltItemConditionInfo* condition, SI32 kind, SI32 level, SI32 str, SI32 dex,
                        SI32 mag, SI32 vit, SI32 hnd, SI32 skillLevel, SI32 fameLevel, SI32* reason);
// Whether the character meets the use condition of the unique; false with reason untouched for an
// unknown unique or a character that is not valid.
bool CheckCondition(const cltItemManager* manager, SI32 unique, cltCharTable* chars, SI32 charId, SI32* reason);

// The condition lines of an explanation, appended to `text` (bounded at 256 bytes). The skill line is
// written only for the asked skill with its name. GetItemConditionTextFor marks what the character
// does not meet.
bool GetItemConditionText(const cltItemConditionInfo* condition, char* text, const char* skillName, SI32 skill);
bool GetItemConditionTextFor(const cltItemConditionInfo* condition, char* text, const char* skillName, SI32 skill,
                             cltCharTable* chars, SI32 charId);

// Whether the item may be worn at equipment position 0..14 by a character of the kind.
bool CheckEquipPos(const cltItemManager* manager, const cltItem* item, SI32 pos, SI32 kind);
// Whether a summon may wear the unique at the position.
bool CanSummonEquipPos(SI32 pos, SI32 unique);

// Crystal check results.
enum : SI32 {
    CRYSTALCHECK_NOITEM = 0,
    CRYSTALCHECK_CANNOTHAVE = 1,
    CRYSTALCHECK_NOTCRYSTAL = 3,
    CRYSTALCHECK_NOCRYSTAL = 4,
    CRYSTALCHECK_NOMATERIAL = 5,
    CRYSTALCHECK_NOSLOT = 6,
    CRYSTALCHECK_SLOTFULL = 8,
    CRYSTALCHECK_OK = 18,
    CRYSTALCHECK_WORN = 19,
};
constexpr SI32 CRYSTAL_REMOVE_MATERIAL = 1803;
constexpr SI32 CRYSTAL_REMOVE_KEEP_MATERIAL = 1804;  // removes only crystals that are not worn
constexpr SI32 CRYSTAL_KEEP_MIN_DURABILITY = 1501;

// crystals: five items; selected: one byte per crystal slot (1 = selected); materials: five items.
SI32 CheckCrystalMixture(const cltItemManager* manager, const cltItem* item, const cltItem* crystals);
SI32 CheckCrystalRemove(const cltItemManager* manager, const cltItem* item, const UI8* selected,
                        const cltItem* materials);
SI32 CheckCrystalSlotCreate(const cltItemManager* manager, const cltItem* item, const cltItem* material);

// Equipment sums over a person's item slots at an equipment position.
SI32 GetEquipUseValue1(const cltItemManager* manager, const cltPItemInfo* items, SI32 pos);
SI32 GetEquipUseValue2(const cltItemManager* manager, const cltPItemInfo* items, SI32 pos);
SI32 GetEquipUseValue3(const cltItemManager* manager, const cltPItemInfo* items, SI32 pos);
SI32 GetEquipEnchantType(const cltItemManager* manager, const cltPItemInfo* items, SI32 pos);
SI32 GetOption1Sum(const cltPItemInfo* items, SI32 pos);
SI32 GetOption3Sum(const cltPItemInfo* items, SI32 pos);
SI32 GetOption2Sum(const cltItemManager* manager, const cltPItemInfo* items);
SI32 GetShoesWeight(const cltItemManager* manager, const cltPItemInfo* items);
SI32 GetShoesWeightIfUsable(const cltItemManager* manager, const cltPItemInfo* items, cltCharTable* chars,
                            SI32 charId);

// The explanation of the unique's default item (colour off, no expiry warning, with the weight); 0 for
// an unregistered unique.
SI32 GetExplainByUnique(cltItemManager* manager, SI32 unique, std::span<char> buffer);

// The count of a material (or 0 for a tool) that making the item of `info` needs.
bool GetMaterialNeed(const cltItemInfo* info, SI32 unique, SI32* count);

// One row of the making dialogs' material list.
struct cltMakeMaterialRow {
    SI32 siUnique;  // 0 for the two heading rows
    char szName[60];
    char szCount[20];
};
static_assert(sizeof(cltMakeMaterialRow) == 84);

// The heading and the materials, the heading and the tools of the item, at most `capacity` rows
// (rows past it are not written); rowCount receives the rows written. 0 without rows for an
// unregistered unique or one of type 0, else 1.
SI32 GetMakeMaterialRows(const cltItemManager* manager, SI32 unique, cltMakeMaterialRow* rows, SI32 capacity,
                         SI32* rowCount);
