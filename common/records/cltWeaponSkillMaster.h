#pragma once
// Weapon mastery: a person whose weapon use skill reaches a weapon's master level gains that weapon's
// one fixed bonus. One entry per master weapon type, read from Data\WeaponSkillMaster.txt.
//
// Three weapon numberings meet here and must not be mixed up:
//   skill weapon types (cltSkillInfo::siWeaponType): 1 sword, 2 spear, 3 axe, 4 staff, 5 bow, 6 gun
//   item types (ITEMTYPE_, common/records/ItemTypeNumbers.h): 1 sword, 2 spear, 3 axe, 4 bow, 5 gun, 6 staff
//   master weapon types (this table):                  1 sword, 2 spear, 3 bow, 4 axe, 5 gun, 6 staff
#include "NLib/NDataTypes.h"

// Master weapon types: the entry numbers of the master table.
enum : SI32 {
    MASTERWEAPON_NONE = 0,
    MASTERWEAPON_SWORD = 1,
    MASTERWEAPON_SPEAR = 2,
    MASTERWEAPON_BOW = 3,
    MASTERWEAPON_AXE = 4,
    MASTERWEAPON_GUN = 5,
    MASTERWEAPON_STAFF = 6,
};
constexpr SI32 MAX_MASTERWEAPON_TYPE = 6;

// Master abilities: the kind of bonus an entry gives.
enum : SI32 {
    SKILLMASTER_NONE = 0,
    SKILLMASTER_PHYSICALATTACK = 1,
    SKILLMASTER_PHYSICALDEFENSE = 2,
    SKILLMASTER_PHYSICALDODGE = 3,
    SKILLMASTER_PHYSICALHIT = 4,
    SKILLMASTER_MAGICALATTACK = 5,
    SKILLMASTER_MAGICALDEFENSE = 6,
    SKILLMASTER_MAGICALDODGE = 7,
    SKILLMASTER_MAGICALHIT = 8,
    SKILLMASTER_STR = 9,
    SKILLMASTER_HAND = 10,
    SKILLMASTER_DEX = 11,
    SKILLMASTER_MAG = 12,
    SKILLMASTER_WIS = 13,
    SKILLMASTER_VIT = 14,
    SKILLMASTER_LUCK = 15,
    SKILLMASTER_CRITICAL = 16,
    SKILLMASTER_ATTACKRANGE = 17,
    SKILLMASTER_ATTACKINTERVAL = 18,
};
constexpr SI32 MAX_SKILLMASTER_ABILITY = 18;

// Texts by number: emblem names of the master types, ability texts ("#value#") and the template of
// the master information ("#skilllevel#", "#emblem#", "#ability#").
constexpr SI32 TEXT_MASTER_EMBLEM_FIRST = 9805;
constexpr SI32 TEXT_MASTER_ABILITY_FIRST = 9811;
constexpr SI32 TEXT_MASTER_INFO = 9829;

// Use skill of a weapon item type (1 -> 16, 2 -> 17, 3 -> 19, 4 -> 18, 5 -> 20, 6 -> 21); 0 otherwise.
SI32 GetUseWeaponSkill(SI32 itemType);
// Master weapon type of a use skill (16..21 -> 1, 2, 3, 4, 5, 6); 0 otherwise.
SI32 GetMasterTypeOfUseSkill(SI32 useSkill);
// The numbers of the data file's names; 0 for a null or unlisted name (compared with case).
SI32 GetMasterWeaponTypeFromName(const char* name);
SI32 GetMasterAbilityFromName(const char* name);

struct cltWeaponSkillMasterEntry {
    SI16 siMasterLevel = 0;
    SI16 siAbility = 0;
    SI32 siValue = 0;

    bool IsEmpty() const { return siMasterLevel <= 0 && siAbility <= 0 && siValue <= 0; }
};

class cltWeaponSkillMaster {
public:
    static constexpr const char* kFileName = "Data\\WeaponSkillMaster.txt";

    cltWeaponSkillMaster() = default;

    void Clear();
    // Reads the data file (container when a service area is set). False when it cannot be opened; a
    // box shows it outside the server and the table stays empty.
    bool Load();

    // Fills entry `type` when it lies in 1..6.
    void Set(SI32 type, SI16 level, SI16 ability, SI32 value);
    // The entry of a master type 0..6; null outside.
    const cltWeaponSkillMasterEntry* GetEntry(SI32 type) const;

    // Item type -> master type (1 -> 1, 2 -> 2, 3 -> 4, 4 -> 3, 5 -> 5, 6 -> 6); 0 otherwise.
    static SI32 GetMasterTypeOfItemType(SI32 itemType);

    // The master type reached by a use-skill level with a weapon of this item type; 0 when none.
    SI32 GetReachedMasterType(SI32 itemType, SI32 level) const;
    // The entry's bonus when `level` reaches its master level and it gives `ability`; 0 otherwise.
    SI32 GetMasterValue(SI32 itemType, SI32 level, SI32 ability) const;

    // "<emblem> : <ability>" for a weapon whose master level `level` has reached; true when written.
    bool GetMasterText(SI32 itemType, SI32 level, char* buffer, SI32 size) const;
    // The master information (text 9829) of a use skill, only at exactly its master level.
    bool GetMasterInfoText(SI32 useSkill, SI32 level, char* buffer, SI32 size) const;

private:
    bool WriteText(SI32 masterType, const char* tmpl, char* buffer, SI32 size) const;

    cltWeaponSkillMasterEntry m_entries[MAX_MASTERWEAPON_TYPE + 1] = {};
};
