#pragma once
// The parameters every character holds inline: the totals derived from its person record, equipment,
// horse, skills, buffs, health, guild, set items, village events and kind. Calc runs in the server
// logic and in the client alike, under one of two rule sets chosen by Switch_HealthAddChange: the
// rate rules (values per ten thousand, cltCharParamRate.cpp) or the classic rules (one armour class
// and damage range, cltCharParamClassic.cpp). The ability layers, the attack information and the
// movement speed are common (cltCharParam.cpp). Calc allocates nothing; other code reads the derived
// values directly.
#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/ElixirInfo.h"
#include "common/characters/cltHealth.h"

class cltCharCommon;
class cltCharTable;
class cltHealthInfo;
class cltItem;
class cltItemManager;
class cltKindInfo;
class cltPersonHorseInfo;
class cltPersonInfo;
class cltPIPInfo;
class cltPSkillInfo;
struct cltKindAttackDisplay;

constexpr SI32 CHARPARAM_TIMED_BONUS_MS = 10000;  // a timed bonus ends this long after its start
constexpr SI32 CHARPARAM_CRITICAL_FRAMES = 100;   // the critical rate is recomputed at most this often
constexpr SI32 CHARPARAM_MAX_CRITICAL = 500;

class cltCharParam {
public:
    // Stores the links (the attack display block is the kind record's), binds the health object to
    // the record and clears every derived value, the stamps, EquipBA, TotalBA, the disguise layer
    // and rate, the calculated flag and the packed record. The person-record link is left alone.
    void Init(cltItemManager* items, cltPIPInfo* ip, cltHealthInfo* health, const cltKindInfo* kind);
    // Clears every layer, the health binding, the packed record and the person link, then Init with
    // four null links.
    void Clear();

    // 0 when it did nothing (no ability record, or the client's own hero before its data is in),
    // else 1. character may be null for a bare computation; the not-a-person flag is set for char
    // uniques 3,000 to 19,999; the reserved flag has no effect.
    SI32 Calc(cltCharCommon* character, SI32 personId, SI16 weaponSlot, const cltItem* equipment,
              const cltPersonHorseInfo* horses, cltHealthInfo* health, const cltPSkillInfo* skills,
              const sCharIdentity* identity, SI16 summonWeaponLevel, SI16 summonArmourLevel, SI32 programMode,
              bool notPerson, bool reserved);

    // ---- queries ----
    SI32 GetMaxLife() const;
    SI32 GetMaxMana() const;
    SI32 GetMaxWeight() const;
    // Between the active rule set's minimum and maximum damage, drawn from the frame counter.
    SI32 GetRandomDamage() const;
    // Half the sum of the record's str, dex, vit and mag.
    SI32 GetBasePower() const;
    // A quarter of the total mag (the magic power).
    SI32 GetMagQuarter() const { return clTotalBA.siMag / 4; }
    SI32 GetEnchantAttack(SI32 element) const;
    void AddHorsePartBonus(SI32 itemUnique);
    static SI32 GetLevelDefenceBonus(SI32 level);
    // The level table's thresholds of the current level: where it ends and where it began.
    SI64 GetLevelExp() const;
    SI64 GetPrevLevelExp() const;
    SI32 GetAttackType() const { return siAttackType; }
    SI32 GetAttackRange() const { return siAttackRange; }
    // The hit value of the active rule set's last query (rate or classic chance).
    SI32 GetLastHitRate() const;

    // The rate queries against another character (null: one of the same level); the classic rules
    // read GetHitRate too. Each stores its result.
    SI32 GetDefenceRate(const cltCharCommon* attacker, bool magic);
    SI32 GetDefenceRateShown(bool magic) const;
    SI32 GetHitRate(const cltCharCommon* target, bool magic);
    SI32 GetHitRateShown(bool magic);
    SI32 GetDodgeRate(const cltCharCommon* attacker, bool magic);
    SI32 GetDodgeRateShown(bool magic);
    // The set-item value of a code summed over both set slots, or of one slot 1..2
    // (Switch_Set_Item_Add, a set worn).
    SI32 SetItemValue(const cltCharCommon* character, SI32 code) const;
    SI32 SetItemValue(const cltCharCommon* character, SI32 code, SI32 slot) const;

    // The server character's timed bonuses (percent, start on the main clock) and fixed speed.
    void SetTimedAttackBonus(SI32 percent, SI32 start) {
        siTimedAttackBonus = percent;
        siTimedAttackStart = start;
    }
    void SetTimedDefenceBonus(SI32 percent, SI32 start) {
        siTimedDefenceBonus = percent;
        siTimedDefenceStart = start;
    }
    void SetFixedSpeed(SI32 speed) { siFixedSpeed = speed; }

    // ---- links ----
    SI32 siCriticalFrame = 0;  // the frame counter at the last critical-rate update
    SI32 siLevelStamp = 0;     // the level at the last level-term update
    cltPIPInfo* pclIP = nullptr;
    cltKindAttackDisplay* pclAttackDisplay = nullptr;
    const cltKindInfo* pclKindInfo = nullptr;
    cltPersonInfo* pclPerson = nullptr;
    cltItemManager* pclItemManager = nullptr;

    // ---- ability layers: health rates for str, dex, mag, hnd, luk, wis, then one layer a source ----
    SI32 siHealthRate[6] = {};
    cltBasicAbility clBaseBA;
    cltBasicAbility clEquipBA;
    cltBasicAbility clTotalBA;
    cltBasicAbility clHorseBA;
    cltBasicAbility clGuildBA;
    cltBasicAbility clHealthBA;
    cltBasicAbility clSetItemBA;
    cltBasicAbility clWeaponMasterBA;
    cltBasicAbility clBuffBA;
    cltBasicAbility clElixirBA;
    cltBasicAbility clEventBA;
    UI8 uiCalculated = 0;
    // Calc runs so far (the refresh rules are tested by it).
    SI32 siCalcCount = 0;
    cltBasicAbility clDisguiseBA;
    SI32 siDisguiseRate = 0;  // 0..100
    SI32 siReserved = 0;
    // The health object: the record it is bound to and the main clock at its last step.
    cltHealth clHealth;

    // ---- the rate rules ----
    SI16 siMinDamage = 0;
    SI16 siMaxDamage = 0;
    SI16 siEqMinDamage = 0;
    SI16 siEqMaxDamage = 0;
    UI16 uiStrDamage = 0;
    SI16 siMinMagDamage = 0;
    SI16 siMaxMagDamage = 0;
    SI16 siEqMagRateMin = 0;
    SI16 siEqMagRateMax = 0;
    SI32 siHitRate = 0;
    SI32 siAccuracy = 0;
    SI32 siHitLevelTerm = 0;
    SI32 siEqAccuracyRate = 0;
    UI16 uiExtraAccuracy = 0;
    SI32 siMagHitRate = 0;
    SI32 siMagAccuracy = 0;
    SI32 siMagHitLevelTerm = 0;
    SI32 siEqMagAccuracyRate = 0;
    SI16 siExtraMagAccuracy = 0;
    SI32 siDefenceRate = 0;
    SI32 siDefence = 0;
    SI16 siEqDefence = 0;
    SI32 siBaseDefence = 0;
    SI32 siMagDefenceRate = 0;
    SI32 siMagDefence = 0;
    SI16 siEqMagDefence = 0;
    SI32 siBaseMagDefence = 0;
    SI32 siDodgeRate = 0;
    SI32 siDodge = 0;
    SI32 siDodgeLevelTerm = 0;
    SI32 siMagDodgeRate = 0;
    SI32 siMagDodge = 0;
    SI32 siMagDodgeLevelTerm = 0;
    SI16 siEqMagDodgeRate = 0;
    SI32 siMaxLife = 0;
    SI16 siEqLifeRate = 0;
    SI32 siBaseLife = 0;
    SI32 siMaxMana = 0;
    SI16 siEqManaRate = 0;
    SI32 siBaseMana = 0;
    SI32 siMaxWeight = 0;
    SI16 siEqWeightRate = 0;
    SI32 siBaseWeight = 0;

    // ---- the classic rules and the common values ----
    SI32 siLevelDefence = 0;
    SI32 siEquipArmour = 0;
    SI32 siKindArmour = 0;
    SI32 siTimedDefenceBonus = 0;
    SI32 siTimedDefenceStart = 0;
    SI32 siEventDefenceRate = 0;
    SI32 siQuestDefenceRate = 0;
    SI32 siDisguiseArmour = 0;
    SI32 siArmour = 0;
    SI32 siKindValueA = 0;
    SI32 siKindValueB = 0;
    SI32 siAttackRange = 0;
    SI32 siClassicMaxLife = 0;
    SI32 siClassicMaxMana = 0;
    SI32 siSummonStamina = 0;
    SI32 siCriticalRate = 0;  // per thousand
    SI16 siAbilityDamage = 0;
    SI16 siLevelDamage = 0;
    SI32 siWeaponMinDamage = 0;
    SI32 siWeaponMaxDamage = 0;
    SI32 siTimedAttackBonus = 0;
    SI32 siTimedAttackStart = 0;
    SI32 siEventAttackRate = 0;
    SI32 siQuestAttackRate = 0;
    SI32 siClassicMinDamage = 0;
    SI32 siClassicMaxDamage = 0;
    SI32 siMagicDelayRate = 0;
    SI32 siKindSpeed = 0;
    SI32 siEquipSpeed = 0;
    SI32 siMoveSpeed = 0;
    SI32 siReserved2 = 0;
    SI32 siFixedSpeed = 0;
    SI32 siAttackType = 0;
    SI32 siAttackInterval = 0;
    SI32 siHit = 0;
    SI32 siEvasion = 0;
    SI32 siClassicHitRate = 0;
    SI32 siExtraHit = 0;
    SI32 siEquipHit = 0;
    SI32 siDamageReduction = 0;  // per thousand
    SI32 siWeaponType = 0;       // item type of the weapon, 0 without one
    sPackedCharInfo clPackedChar;

    // What one calculation was given, with what follows from it.
    struct CalcArgs {
        cltCharCommon* pclChar;
        SI32 siPersonID;
        SI16 siWeaponSlot;
        const cltItem* pclEquip;
        const cltPersonHorseInfo* pclHorses;
        cltHealthInfo* pclHealth;
        const cltPSkillInfo* pclSkills;
        const sCharIdentity* pclIdentity;
        SI16 siSummonWeaponLevel;
        SI16 siSummonArmourLevel;
        SI32 siMode;
        bool bNotPerson;
        cltCharTable* pclChars;  // the character's table and id, for the item manager's wear tests
        SI32 siCharId;
        SI32 siLevel;            // the record's level
        bool bW;                 // weapon skills apply (W)
        bool bW0;                // the same without the test of the id
    };

private:
    void ClearDerived();

    // The layer builders, in the order Calc runs them.
    void SetEquipBA(const CalcArgs& a);
    void SetDisguiseBA(const cltCharCommon* character);
    void SetHorseBA(const cltPersonHorseInfo* horses);
    void SetHealthBA(const cltHealthInfo* health, const SI32 (&sums)[6]);
    void SetGuildBA(const cltCharCommon* character);
    void SetSetItemBA(const cltCharCommon* character);
    void SetWeaponMasterBA(const CalcArgs& a, const cltBasicAbility& sums);
    void SetBuffBA(const cltCharCommon* character);
    void SetElixirBA(const cltCharCommon* character);
    void SetEventBA(const cltCharCommon* character);
    void SetAttackInfo(const cltCharCommon* character, SI16 weaponSlot, const cltItem* equipment);
    void CalcMoveSpeedCommon(const CalcArgs& a);

    // The classic rules, C1 to C30; true when a timed bonus expired.
    bool CalcClassic(const CalcArgs& a);
    void CalcClassicArmour(const CalcArgs& a, bool& expired);
    void CalcClassicCritical(const CalcArgs& a);
    void CalcClassicDamage(const CalcArgs& a, bool& expired);

    // The rate rules in the order Calc runs them; each that may end a timed bonus reports it.
    void CalcDamage(const CalcArgs& a, bool& expired);
    void CalcMagicDamage(const CalcArgs& a);
    void CalcAccuracy(const CalcArgs& a);
    void CalcMagicAccuracy(const CalcArgs& a);
    void CalcDefence(const CalcArgs& a, bool& expired);
    SI32 CalcDefenceRateBonus(const CalcArgs& a, SI32 crystalPercent, bool& expired);
    void CalcMagicDefence(const CalcArgs& a);
    void CalcDodge(const CalcArgs& a);
    void CalcMagicDodge(const CalcArgs& a);
    void CalcMaxLife(const CalcArgs& a);
    void CalcMaxMana(const CalcArgs& a);
    void CalcMaxWeight(const CalcArgs& a);
    void CalcCritical(const CalcArgs& a);
    void CalcMoveSpeed(const CalcArgs& a);

    // Shared steps of both rule sets (cltCharParam.cpp).
    // The person's total level of a skill (the equipment counted) and the weapon skill value of a
    // skill at that level.
    SI32 TotalSkillLevel(const CalcArgs& a, SI32 skill) const;
    SI32 WeaponSkillBonus(const CalcArgs& a, SI32 skill) const;
    // |frame counter - the frame of the last critical-rate update|.
    SI32 FramesSinceCritical() const;
    // The weapon-type skill of a table indexed by the weapon item type 1..6; 0 for other types.
    static SI32 WeaponTypeSkill(SI32 weaponType, const SI32 (&table)[6]);
    // The weapon-master value of a code for the weapon item type at the person's experience level of
    // its use skill.
    SI32 WeaponMasterValue(const CalcArgs& a, SI32 code) const;
    // The critical rate of a weapon-use skill level e, before the item bonus.
    static SI32 CriticalOfSkillLevel(SI32 e);
    // The use skill of an attack type for the critical rate (0 for other types).
    static SI32 CriticalSkillOfAttackType(SI32 attackType);
    // The event percent of the damage rules and of the defence rules by program mode.
    SI32 AttackEventPercent(const cltCharCommon& character, SI32 mode) const;
    SI32 DefenceEventPercent(const cltCharCommon& character, SI32 mode, bool rateRules) const;
    // The naming-quest percents of a person (attack or defence); false with 0 when its naming level
    // is below 1, false with the value unchanged when no record is found.
    bool QuestPercent(const cltCharCommon& character, bool attack, SI32& percent) const;
    // The owner's total level of SKILL_SUMMON (0 without skills) and its buff percent for a summon
    // of a valid owner; false for any other character.
    bool SummonOwnerBonus(const CalcArgs& a, SI32 floorWithBuff7, SI32& skillLevel, SI32& buffPercent) const;
    // The expiry of a timed bonus (program mode 1, more than 10,000 ms after its start).
    bool ExpireTimedBonus(SI32 mode, SI32& bonus, SI32& start) const;
    // The equipment option total of a code with its crystal percent (see cltCharParam.cpp).
    SI32 EquipOption(const CalcArgs& a, SI32 code, SI32& side) const;
    SI32 EquipOptionSide(const CalcArgs& a, SI32 code) const;
    // Whether the item at a position is present, still in its period and, with wear, meets its use
    // condition for the character.
    bool ItemCounts(const CalcArgs& a, SI32 pos, bool wear) const;
    bool CannotWear(const CalcArgs& a, SI32 pos) const;
    SI32 DisguiseEventArmour(const cltCharCommon* character) const;
    bool IsDisguiseEventKind(SI32 kind) const;
    bool RidesHorseType18(const cltCharCommon* character, const cltPersonHorseInfo* horses) const;
    void LowerLife(const CalcArgs& a, SI32 maximum);
    void LowerMana(const CalcArgs& a, SI32 maximum);
};
