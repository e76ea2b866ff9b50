#pragma once
// The skill table: skill types, the skills 1..119 with their per-level learning records (fight skills,
// read from Data\SkillLimitInfo.txt), the weapon-master table and the learning rules. One manager is
// held by the main object; it is filled once by Init and only read afterwards.
#include <memory>
#include <span>

#include "NLib/NDataTypes.h"
#include "common/records/cltPSkillInfo.h"  // MAX_SKILL_NUMBER: slots 0..119, skills 1..119
#include "common/records/cltWeaponSkillMaster.h"

class cltCharTable;

constexpr SI32 MAX_SKILLTYPE_NUMBER = 15;    // slots 1..14
constexpr SI32 MAX_WEAPONSKILL_LEVEL = 5;    // fight skills have levels 1..5
constexpr SI32 SKILL_TEXT_SIZE = 64;

// Skill numbers. Numbers 13, 15, 24, 25, 28..30, 33 and 116..119 name nothing; 14, 32, 38, 41, 44, 47,
// 50 and 53 have data-file names but no record.
enum : SI32 {
    SKILL_MAKEMED = 1,
    SKILL_MAKEFOOD = 2,
    SKILL_MAKEARMOUR1 = 3,
    SKILL_MAKEHELMET1 = 4,
    SKILL_MAKESWORD1 = 5,
    SKILL_MAKESPEAR1 = 6,
    SKILL_MAKEAXE1 = 7,
    SKILL_MAKESTAFF1 = 8,
    SKILL_MAKEBOW1 = 9,
    SKILL_MAKEGUN1 = 10,
    SKILL_MAKESHOES1 = 11,
    SKILL_MAKEBELT1 = 12,
    SKILL_MAKEDRESS1 = 14,
    SKILL_USESWORD1 = 16,
    SKILL_USESPEAR1 = 17,
    SKILL_USEBOW1 = 18,
    SKILL_USEAXE1 = 19,
    SKILL_USEGUN1 = 20,
    SKILL_USESTAFF1 = 21,
    SKILL_SUMMON = 22,
    SKILL_FISH = 23,
    SKILL_HORSETRAINING = 26,
    SKILL_MAKEIRON1 = 27,
    SKILL_CAPTURE = 31,
    SKILL_MAKEHAT1 = 32,
    SKILL_FARM = 34,
    SKILL_MINE = 35,
    SKILL_SWORD_INCDR = 36,
    SKILL_SWORD_INCVIT = 37,
    SKILL_SWORD_INCMAGAT = 38,
    SKILL_SPEAR_INCAC = 39,
    SKILL_SPEAR_DOUBLEAT = 40,
    SKILL_SPEAR_INCMAGAT = 41,
    SKILL_AXE_DECGAP = 42,
    SKILL_AXE_INDURE = 43,
    SKILL_AXE_INCCRI = 44,
    SKILL_BOW_DRAIN = 45,
    SKILL_BOW_INCRANGE = 46,
    SKILL_BOW_INCMAGAT = 47,
    SKILL_GUN_INCPHYAR = 48,
    SKILL_GUN_DECMAGDELAY = 49,
    SKILL_GUN_INCWEAAT = 50,
    SKILL_STAFF_INCMAG = 51,
    SKILL_STAFF_DECUSEMANA = 52,
    SKILL_STAFF_INCMAGAT = 53,
    SKILL_MAKETOOL1 = 54,
    SKILL_ARTIFACT = 55,
    SKILL_MIXED_FIRST = 56,   // ten mixed skills per own weapon: sword, spear, axe, bow, gun, staff
    SKILL_MIXED_LAST = 115,
};

// Skill groups named by items' skill bonuses.
enum : SI32 {
    ALL_MAKESKILL_UNIQUE = 121,
    ALL_WEAPONSKILL_UNIQUE = 122,
    ALL_PRODUCTSKILL_UNIQUE = 123,
    ALL_ALLSKILL_UNIQUE = 124,
};

enum : SI32 {
    SKILLTYPE_WEAR = 1,
    SKILLTYPE_MAKEWEAPON = 2,
    SKILLTYPE_ACCESSARY = 3,
    SKILLTYPE_USEWEAPON = 4,
    SKILLTYPE_MAKETOOL = 5,
    SKILLTYPE_SEA = 6,
    SKILLTYPE_HARVEST = 7,
    SKILLTYPE_ETC = 8,
    SKILLTYPE_FIGHT = 9,
};

// Skill weapon types (cltSkillInfo::siWeaponType). Not the item types, not the master types: see
// cltWeaponSkillMaster.h.
enum : SI32 {
    SKILLWEAPON_NONE = 0,
    SKILLWEAPON_SWORD = 1,
    SKILLWEAPON_SPEAR = 2,
    SKILLWEAPON_AXE = 3,
    SKILLWEAPON_STAFF = 4,
    SKILLWEAPON_BOW = 5,
    SKILLWEAPON_GUN = 6,
};

// Skill flags.
enum : SI32 {
    SKILLATB_NOTWEAPON = 1,
    SKILLATB_MIXED_FIRST = 4,   // a first-tier skill of another weapon
    SKILLATB_MIXED_SECOND = 8,  // a second-tier skill of another weapon
    SKILLATB_MIXED = SKILLATB_MIXED_FIRST | SKILLATB_MIXED_SECOND,
};

// Texts by number of the learning conditions.
constexpr SI32 TEXT_SKILL_COND_LEVEL = 9797;        // "#level#"
constexpr SI32 TEXT_SKILL_COND_WEAPON = 9798;       // "#skillname#", "#skilllevel#"
constexpr SI32 TEXT_SKILL_COND_OTHERSKILL = 9799;   // "#skillname#", "#skilllevel#"

// The skill number of a data file's skill name ("SKILL_" and the code, with three spellings of its
// own); the skill groups by their names; 0 for a null, empty or unlisted name.
SI32 GetSkillUniqueFromName(const char* name);

// One learning record of a fight skill level.
struct cltWeaponSkillInfo {
    SI32 siSkillUnique = 0;
    SI32 siRequiredLevel = 0;        // person level
    SI32 siRequiredWeaponLevel = 0;  // base + experience level of the weapon's use skill
    SI32 siOtherSkill = 0;
    SI32 siOtherSkillLevel = 0;
    SI32 siSkillPoint = 0;
    SI64 siMoney = 0;
    SI16 siValue = 0;
    SI16 siMixedAllowed = 0;
    SI16 siMixedRequiredLevel = 0;
    SI16 siMixedWeaponLevel = 0;     // experience level alone of the learner's own use skill
    SI16 siMixedItem = 0;
    SI16 siMixedItemCount = 0;
};

struct cltSkillTypeInfo {
    SI32 siSkillType = 0;
    char szCode[SKILL_TEXT_SIZE] = {};
    char szName[SKILL_TEXT_SIZE] = {};
    SI32 siFlag = 0;
};

struct cltSkillInfo {
    SI32 siUnique = 0;
    SI32 siParentRef = 0;   // mixed: the copied fight skill; second tier: the first tier
    SI32 siSkillType = 0;
    SI32 siWeaponType = 0;  // SKILLWEAPON_
    SI32 siMaxSkillLevel = 0;
    SI32 siSkillAtb = 0;    // SKILLATB_
    SI32 siBitmapIndex = 0;
    char szName[SKILL_TEXT_SIZE] = {};
    char szCode[SKILL_TEXT_SIZE] = {};
    char szSkillLevelText[SKILL_TEXT_SIZE] = {};
    SI32 siExplainUnique = 0;
    // One per level when the skill is bound to a weapon and is no use skill; null otherwise.
    std::unique_ptr<cltWeaponSkillInfo[]> pclWeaponSkillInfo;

    bool HasLevelRecords() const { return pclWeaponSkillInfo != nullptr; }
    // Level 1..maximum; null outside or without records.
    const cltWeaponSkillInfo* GetLevelRecord(SI32 level) const;
    cltWeaponSkillInfo* GetLevelRecord(SI32 level);
};

class cltSkillManager {
public:
    static constexpr const char* kLimitFileName = "Data\\SkillLimitInfo.txt";

    cltSkillManager() = default;
    ~cltSkillManager();
    cltSkillManager(const cltSkillManager&) = delete;
    cltSkillManager& operator=(const cltSkillManager&) = delete;

    // Builds the whole table: master table, types, skills, experience table, level records. False
    // when a file could not be read (each is reported by its loader; the rest is built).
    bool Init();
    void Clear();

    SI32 AddSkillType(SI32 number, const char* code, const char* name, SI32 flag);
    SI32 FindSkillTypeSlot(SI32 number) const;
    SI32 FindSkillTypeSlotByCode(const char* code) const;
    const cltSkillTypeInfo* GetSkillTypeInfo(SI32 slot) const;

    // Registers skill `unique` (1..119); its number, or 0 when the slot is taken or out of range.
    SI32 AddSkill(SI32 unique, SI32 type, SI32 flags, const char* code, const char* name, SI32 maxLevel,
                  SI32 parent, SI32 icon, SI32 explanation, SI32 weapon);
    // Registers the nine types and every skill (skill 55 only under country switch 93).
    void RegisterSkills();
    // Reads the level records; false (a box outside the server) when the file cannot be opened.
    bool LoadSkillLimitInfo();

    const cltSkillInfo* GetSkillInfo(SI32 skill) const;
    SI32 FindSkillByCode(const char* code) const;
    SI32 FindSkillByName(const char* name) const;
    SI32 GetSkillType(SI32 skill) const;
    // The making skills carry the bonus mark: every fifth experience level of one pays money.
    bool HasBonusMark(SI32 skill) const;
    SI32 GetMaxBaseLevel(SI32 skill) const;
    static SI32 GetMaxSkillLevel();
    SI32 GetParentSkill(SI32 skill) const;
    // Copies the display name (at most 63 characters), cut to the buffer; false for an empty buffer.
    bool GetSkillName(SI32 skill, std::span<char> buffer) const;
    // Use skill of a skill weapon type (1 -> 16, 2 -> 17, 3 -> 19, 4 -> 21, 5 -> 18, 6 -> 20).
    static SI32 GetUseSkillOfWeaponType(SI32 weapon);
    bool IsSkillKindOK(SI32 skill) const;
    SI32 GetWeaponSkillValue(SI32 skill, SI32 level) const;
    bool GetSkillPointCost(SI32 skill, SI32 level, SI32* points) const;

    // Whether the character `person` may learn `level` of a skill now; its level and skills are read
    // from its person record in the character table.
    bool CanLearnFightSkill(cltCharTable* chars, SI32 skill, SI32 level, SI32 person) const;
    bool CanLearnMixedSkill(cltCharTable* chars, SI32 skill, SI32 level, SI32 person) const;
    // The text shown when a skill reaches an experience level (at most size - 1 characters); the
    // skills' level-up texts are not kept yet: false.
    bool GetSkillLevelUpText(SI32 skill, SI32 expLevel, char* out, SI32 size) const;
    // The conditions of learning a level, at most 255 characters, cut to the buffer.
    bool GetLearnConditionText(SI32 skill, SI32 level, std::span<char> buffer) const;

    // The weapon-skill grade a weapon of this item type shows at this level of its use skill: its
    // master type (1..6) once the level reaches the weapon's master level, else 0.
    SI32 GetWeaponGrade(SI32 itemType, SI32 skillLevel) const {
        return clWeaponSkillMaster.GetReachedMasterType(itemType, skillLevel);
    }
    cltWeaponSkillMaster clWeaponSkillMaster;

private:
    // The record whose level records a skill uses: a mixed skill's copied skill, else the skill.
    const cltSkillInfo* GetLevelSource(SI32 skill) const;

    std::unique_ptr<cltSkillTypeInfo> m_types[MAX_SKILLTYPE_NUMBER];
    std::unique_ptr<cltSkillInfo> m_skills[MAX_SKILL_NUMBER];
};
