#pragma once
// What the game knows about one item unique: built once at start-up from one data-file row,
// completed by the loader that read it, then only read (the material and tool lists and the
// disease unique are filled by later start-up steps).
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class cltItemManager;

constexpr SI32 MAX_MATERIAL_NUMBER = 10;
constexpr SI32 MAX_TOOL_NUMBER = 5;
constexpr SI32 MAX_ITEM_RANDOM_OPTION = 6;

// What making the item takes.
struct cltItemMakeInfo {
    SI32 siMakeSkill;       // 0: the item cannot be made
    SI32 siMakeSkillLevel;
    SI32 siMakeValue1;      // base success rate, tenths of a percent
    SI32 siMakeValue2;      // growth per skill level above the required one
    SI32 siNeedHnd;
    SI32 siNeedMag;         // no loader sets it
};

// Who may use or wear the item; a requirement of 0 is none.
struct cltItemConditionInfo {
    SI32 siLevel;
    SI32 siStr;
    SI32 siDex;
    SI32 siMag;
    SI32 siVit;
    SI32 siHnd;        // luck when the manufacture-luck switch is on
    SI32 siSkillUnique;
    SI32 siSkillLevel;
    UI8 bForOddKind;
    UI8 bForEvenKind;
    SI16 siReserved;   // not read by the use test
    SI16 siFameLevel;
};

struct cltItemRandomOption {
    SI32 siKind;
    SI16 siMin;
    SI16 siMax;
    SI32 siRate;  // chance in percent
};
static_assert(sizeof(cltItemRandomOption) == 12);

struct cltItemMaterial {
    SI32 siUnique;  // 0: free pair
    SI32 siNum;
};

class cltItemInfo {
public:
    // The values in the order the item manager's registration takes them; the last one is not kept.
    cltItemInfo(SI32 imageIndex, SI32 value1, const char* name, SI32 type, SI32 weight,
                const cltItemMakeInfo* make, const cltItemConditionInfo* condition,
                const char* secondName, const char* materialText, const char* toolText,
                SI32 productionCount, SI32 soundType, const cltItem* defaultItem, SI32 value2,
                SI32 value3, const cltItemRandomOption* randomOptions, bool market, SI32 unused);

    SI32 GetUnique() const { return clItem.siUnique; }
    const char* GetName() const { return szName; }
    const char* GetSecondName() const { return szSecondName[0] ? szSecondName : nullptr; }
    const char* GetMaterialText() const { return strMaterialText.c_str(); }
    const char* GetToolText() const { return strToolText.c_str(); }

    // Parse the material and tool texts ("5010(3)+5020(1)") into their lists; false when a term
    // names "NULL" as its unique (the terms read before it stay).
    bool SetMaterial(const cltItemManager* manager);
    bool SetTool(const cltItemManager* manager);

    // --- Making (cltItemRules.cpp). Forward-named types: cltCharTable, cltPItemInfo, cltBasicAbility.
    bool NeedsMakeSkill() const { return sMake.siMakeSkill > 0 && sMake.siMakeSkillLevel > 0; }
    bool CanMake(class cltCharTable* chars, SI32 charId, const class cltPItemInfo* items,
                 const struct cltBasicAbility* ability) const;
    // How many makings the offered items allow (times the production count). reason: 1 a material
    // short (missing names it), 2 a tool missing, 3 a material locked, 4 the item 8109 offered.
    bool GetMakeCount(SI32 entryCount, const cltItem* materialList, const cltItem* toolList, SI32* number,
                      SI32* reason, SI32* missing, bool skipTools, bool useOtherList, bool otherListValid,
                      const cltItemMaterial* otherList) const;
    // The same over the person's slots at the 28 inventory positions given.
    bool GetMakeCountFromInventory(SI32 listCount, const class cltPItemInfo* items, const cltItem* toolList,
                                   SI32* number, SI32* reason, SI32* missing, bool skipTools,
                                   const SI32* positions, const cltItem* lockedItems, bool checkLocked,
                                   bool useOtherList, bool otherListValid, const cltItemMaterial* otherList) const;
    double GetMakeSuccessRate(SI32 skillLevel) const;

    SI32 siType = 0;
    SI32 siImageIndex = 0;
    SI32 siValue1 = 0;
    SI32 siWeight = 0;
    SI32 siSoundType = 0;
    SI32 siValue2 = 0;  // highest enchant level
    UI32 uiAtb = 0;     // ITEMINFOATB_ bits
    cltItemMakeInfo sMake = {};
    cltItemConditionInfo sCondition = {};
    SI32 siValue4 = 0;  // upgrade block of worn equipment
    char szSecondName[24] = {};
    char szName[60] = {};
    SI32 siValue5 = 0;  // rank class of a worn item
    SI32 siValue6 = 1;  // durability lost when the wearer makes or gathers
    SI32 siSkillUnique = 0;
    SI32 siUpgradeSkillType = 0;
    SI32 siExplainTextNum = 0;
    SI32 siTarget = 1;
    UI8 bEquip = 1;
    SI32 siAttackRange = 0;
    SI32 siValue9 = 0;   // hit-rate bonus
    SI32 siAttackType = 0;
    SI32 siValue11 = 0;  // attack interval, ms
    SI32 siValue12 = 0;  // hunger points
    SI32 siValue13 = 0;  // 1: horse food
    UI8 bValue14 = 0;
    SI32 siValue15 = 0;  // organ changes 1..4, tenths of a point
    SI32 siValue16 = 0;
    SI32 siValue17 = 0;
    SI32 siValue18 = 0;
    SI32 siValue19 = 0;  // life restored
    SI32 siValue20 = 0;  // mana restored
    SI32 siDiseaseUnique = 0;
    char szDiseaseName[128] = {};
    char szDiseaseCode[128] = {};
    char szHeroImageCode[32] = {};  // the part code a worn weapon, helmet, armour or mantle shows on a hero
    SI32 siHealEffect = 0;
    SI32 siUseValue1 = 0;
    SI32 siUseValue2 = 0;
    SI32 siUseValue3 = 0;
    SI32 siUseValue4 = 0;  // scroll function
    SI32 siUseValue5 = 0;
    SI32 siUseValue6 = 0;
    SI32 siUseValue7 = 0;
    SI32 siUseValue8 = 0;  // the summon kind of a doll
    SI32 siUseValue9 = 0;
    SI32 siUseValue10 = 0;
    SI32 siValue3 = 0;     // smallest count on the cross-server market
    SI32 siFixedPrice = 0;  // above 0: repaired only by an NPC, at the price rate (no table column sets it yet)
    UI8 bValue21 = 0;
    UI8 bMarket = 0;
    UI8 bMiniGame = 0;  // the make of this item offers the making mini game
    cltItemRandomOption clRandomOption[MAX_ITEM_RANDOM_OPTION] = {};
    std::string strMaterialText;
    std::string strToolText;
    SI32 siProductionCount = 0;
    cltItemMaterial clMaterial[MAX_MATERIAL_NUMBER] = {};
    SI32 siToolUnique[MAX_TOOL_NUMBER] = {};
    cltItem clItem = {};  // the default item: unique, count 1 and the type's values
    UI8 bExchangeMark = 0;  // the elixir NPC lists the item among those it takes for its material
};
