// The rate rules of the character parameters (Switch_HealthAddChange on): separate physical and
// magic damage, accuracy, defence and dodge, maximum life, mana and weight from level and abilities,
// the critical rate and the movement speed. Calc runs them in the order they stand here.
#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharParam.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "common/services/MagicEffects.h"

namespace {

// Turns abilities, level, equipment, weapon skills and timed or event bonuses into the combat
// figures that cltCharParam stores in its own fields. The usual path is a base from clTotalBA and
// the level, then a sum of percents, then one whole-number percent step that drops the fraction.
// The methods share state, so their order counts: CalcDamage handles the expiry of the timed
// attack bonus that CalcMagicDamage then reads, and it uses siAttackInterval before CalcCritical
// shortens it. CalcDefence hands its crystal percent to CalcDefenceRateBonus and gets the full
// percent back. The bW and bW0 flags of CalcArgs gate the weapon skill and weapon master parts.
SI32 Percent(SI32 v, SI32 p) { return static_cast<SI32>(static_cast<SI64>(v) * p / 100); }
// Cuts toward zero, so 48.9 becomes 48 and -1.5 becomes -1.
SI32 Trunc(double v) { return static_cast<SI32>(v); }
SI32 AtLeast0(SI32 v) { return v < 0 ? 0 : v; }

// Weapon-type skills by weapon item type (sword, spear, axe, bow, gun, staff).
constexpr SI32 kGapSkill[6] = {57, 67, 42, 88, 98, 108};
constexpr SI32 kAccuracySkill[6] = {59, 69, 79, 89, 48, 110};
// The axe and gun places hold 0, so CalcMagicDamage has no skill number of this table to pass on
// for those two types. The position of each number matters, because the tables are all read by the
// same weapon type.
constexpr SI32 kMagicAttackSkill[6] = {38, 41, 0, 47, 0, 53};
constexpr SI32 kVitalitySkill[6] = {37, 71, 81, 91, 101, 111};
constexpr SI32 kManaSkill[6] = {60, 70, 80, 90, 100, 51};
constexpr SI32 kDodgeSkill[6] = {36, 66, 76, 86, 96, 106};
constexpr SI32 kMagicDelaySkill[6] = {64, 74, 84, 94, 49, 115};
constexpr SI32 kRangeSkill[6] = {63, 73, 83, 46, 104, 114};

// The crystal codes (see EquipOption in cltCharParam.cpp).
constexpr SI32 EQUIPOPT_ACCURACY = 42;
constexpr SI32 EQUIPOPT_MAGACCURACY = 43;
constexpr SI32 EQUIPOPT_DODGE = 44;
constexpr SI32 EQUIPOPT_MAGDODGE = 45;
constexpr SI32 EQUIPOPT_DEFENCE = 46;
constexpr SI32 EQUIPOPT_MAGDEFENCE = 47;
constexpr SI32 EQUIPOPT_LIFE = 48;
constexpr SI32 EQUIPOPT_MANA = 49;
constexpr SI32 EQUIPOPT_WEIGHT = 50;
// These two codes are read from the weapon slot alone through GetCrystalOnlyBonus; the other codes
// go through EquipOption or EquipOptionSide.
constexpr SI32 EQUIPOPT_MAGDAMAGE_MIN = 65;
constexpr SI32 EQUIPOPT_MAGDAMAGE_MAX = 66;
constexpr SI32 EQUIPOPT_CRITICAL = 78;

// The record names no field for the combat premium service: the second of its five service pairs.
bool HasCombatService(const cltCharCommon& c) {
    const cltPersonInfo* p = c.GetPersonInfo();
    return p && p->clBI.clPremium[1].uiUse != 0;
}

// The combat service's 30 percent: a person in the server, the own hero in the client.
SI32 CombatPercent(const cltCharCommon& c, SI32 mode) {
    if (!HasCombatService(c)) return 0;
    // the bonus by program: the server's every person, the client's own player, none in the map editor
    if (mode == PROGRAMMODE_SERVER) return IsPersonId(c.GetId()) ? 30 : 0;
    if (mode == PROGRAMMODE_CLIENT) return c.GetId() == PLAYER_CHAR_ID ? 30 : 0;
    return 0;
}

// The divisor of the strength damage by attack type: 20,000, or 150,000 then times 3 (staffs) or
// times 6 (bows, guns and the ranged monster types).
bool IsRangedDamageType(SI32 t) {
    switch (t) {
        case 7: case 8: case 53: case 54: case 67: case 68:
        case 9: case 10: case 13: case 14: case 19: case 24: case 30: case 32: case 34: case 39: case 56: case 60:
        case 84: case 86: case 88: case 89: case 91:
            return true;
        default: return (t >= 72 && t <= 81) || (t >= 94 && t <= 98);
    }
}

}  // namespace

// Gathers flat damage first and percents second. Everything added before step 9 is therefore
// raised by the timed bonus and again by the percent sums of step 12; moving a flat part below
// those steps would change its worth. The minimum and maximum keep separate percent sums, because
// the weapon's crystals can raise them by different amounts.
void cltCharParam::CalcDamage(const CalcArgs& a, bool& expired) {
    const cltCharCommon* c = a.pclChar;
    const cltItem* e = a.pclEquip;
    const cltItemManager* m = pclItemManager;
    const bool summon = a.pclIdentity && a.pclIdentity->uiIdentity == IDENTITY_SUMMON;
    const SI32 L = a.siLevel;

    // 1.
    SI32 kindMin = pclKindInfo ? pclKindInfo->GetMinDamage() : 0;
    SI32 kindMax = pclKindInfo ? pclKindInfo->GetMaxDamage() : 0;
    // A summon with a weapon keeps its kind's damage if the weapon level in the arguments equals
    // its own level; otherwise the weapon's damage stands in place of the kind's.
    if (summon && e && e[eWeapon1].siUnique != 0 && a.siSummonWeaponLevel != L) kindMin = kindMax = 0;
    // 2.
    const UI32 product = static_cast<UI32>(clTotalBA.siStr) * static_cast<UI32>(5 * L + siAttackInterval) * 10u;
    // The attack type picks the divisor. With strength 100, level 50 and interval 1000 the product
    // is 100 * 1250 * 10 = 1,250,000: types 2 to 4 get 62, the staff types 8 * 3 = 24 and the
    // ranged types 8 * 6 = 48. The division comes before the factor, so the last two move in steps
    // of 3 and 6.
    const SI32 t = siAttackType;
    UI32 strength;
    if (t == 2 || t == 3 || t == 4) strength = product / 20000u;
    else if (t == 5 || t == 6 || t == 52 || t == 66) strength = product / 150000u * 3u;
    else if (IsRangedDamageType(t)) strength = product / 150000u * 6u;
    else strength = product / 20000u;
    uiStrDamage = static_cast<UI16>(strength);
    // 3.
    SI32 minPercent = 0, maxPercent = 0;
    // Checked before the slot is used as an index into the equipment.
    const bool slotOk = a.siWeaponSlot >= 0 && a.siWeaponSlot < MAX_SHAPE_ITEM;
    // When this test fails, siEqMinDamage and siEqMaxDamage are not written and step 7 adds the
    // values they already hold.
    if (e && m && slotOk) {
        const SI32 w = a.siWeaponSlot;
        // With the switch on, damage is read without regard to the wearer and the crystal percents
        // stay 0. With it off, the wearer is passed along, and the percents join in if ItemCounts
        // accepts the weapon.
        if (Switch(Switch_StatusBug)) {
            siEqMinDamage = static_cast<SI16>(AtLeast0(m->GetMinDamageAt(e, w)));
            siEqMaxDamage = static_cast<SI16>(AtLeast0(m->GetMaxDamageAt(e, w)));
        } else {
            siEqMinDamage = static_cast<SI16>(AtLeast0(m->GetMinDamageAtForWearer(e, w, a.pclChars, a.siCharId)));
            siEqMaxDamage = static_cast<SI16>(AtLeast0(m->GetMaxDamageAtForWearer(e, w, a.pclChars, a.siCharId)));
            if (ItemCounts(a, w, true)) {
                // the weapon's own crystal percents of its damage
                e[w].GetMinDamage(m, minPercent);
                e[w].GetMaxDamage(m, maxPercent);
            }
        }
    }
    // 4.
    SI32 disguise = 0;
    // The disguise gives flat points by attack type. At a rate of 120, types 2 and 3 get 20, type
    // 4 gets 60 and type 8 gets 48; at a rate of 99, types 2 and 3 get nothing.
    if (c && c->HasDisguise()) {
        if ((t == 2 || t == 3) && siDisguiseRate > 99) disguise = 20;
        else if (t == 4) disguise = siDisguiseRate / 2;
        else if (t == 8) disguise = Trunc(siDisguiseRate * 0.4);
    }
    // 5.
    SI32 summonMin = 0, summonMax = 0;
    if (summon && a.siSummonWeaponLevel > 90) {
        // The weapon damage is cut to whole hundreds before it is multiplied. Level 95 with weapon
        // damage 250 gives 5 * 2 = 10, and weapon damage below 100 gives nothing.
        summonMin = Trunc((a.siSummonWeaponLevel - 90) * (siEqMinDamage / 100));
        summonMax = Trunc((a.siSummonWeaponLevel - 90) * (siEqMaxDamage / 100));
    }
    // 6.-7.
    const SI32 horse = RidesHorseType18(c, a.pclHorses) ? 100 : 0;
    SI32 minimum = static_cast<SI16>(siEqMinDamage + kindMin) + uiStrDamage + horse + summonMin + disguise;
    SI32 maximum = uiStrDamage + static_cast<SI16>(siEqMaxDamage + kindMax) + horse + summonMax + disguise;
    // 8.
    if (summon) {
        // The summon's three raises compound, each working on the result of the one before. From
        // 200, the fixed 10 percent gives 220, an attack rate of 10 gives 242 and a buff of 5
        // gives 254.
        minimum += Trunc(minimum * 10 * 0.01);
        maximum += Trunc(maximum * 10 * 0.01);
        SI32 skill = 0, buff = 0;
        if (SummonOwnerBonus(a, 20, skill, buff)) {
            const SI32 rate = pclClient->GetSummonAttackRate(skill);
            minimum += Percent(minimum, rate);
            maximum += Percent(maximum, rate);
            minimum += Percent(minimum, buff);
            maximum += Percent(maximum, buff);
        }
    }
    // 9.
    if (siTimedAttackBonus != 0) {
        // The call stands left of the ||, so it runs even if expired is already true, and an
        // earlier true is kept.
        expired = ExpireTimedBonus(a.siMode, siTimedAttackBonus, siTimedAttackStart) || expired;
        // The product is formed in 64 bits so that a large damage does not overflow before the
        // division. A bonus of 20 turns 200 into 240.
        minimum = static_cast<SI32>(static_cast<SI64>(minimum) * (siTimedAttackBonus + 100) / 100);
        maximum = static_cast<SI32>(static_cast<SI64>(maximum) * (siTimedAttackBonus + 100) / 100);
    }
    // 10.
    // the combat service's bonus is the game programs' (none in the map editor)
    if (c && (a.siMode == PROGRAMMODE_SERVER || a.siMode == PROGRAMMODE_CLIENT)) {
        SI32 p = CombatPercent(*c, a.siMode);
        if (IsPersonId(c->GetId())) {
            siEventAttackRate = AttackEventPercent(*c, a.siMode);
            p += siEventAttackRate;
            if (Switch(Switch_Set_Item_Add) && c->siSetItem[0] != 0) p += SetItemValue(c, 0);
            // The stored quest rate goes in as the starting value, and whatever QuestPercent
            // leaves in it is stored back, even when it returns false and nothing is added.
            SI32 quest = siQuestAttackRate;
            if (QuestPercent(*c, true, quest)) p += quest;
            siQuestAttackRate = quest;
        }
        minPercent += p;
        maxPercent += p;
    }
    // 11.
    SI32 gap = 0;
    if (a.bW) {
        // The gun skill lifts both ends of the damage, while the gap skill below narrows the
        // distance between them.
        if (siWeaponType == ITEMTYPE_GUN) {
            const SI32 g = WeaponSkillBonus(a, SKILL_GUN_INCWEAAT);
            minPercent += g;
            maxPercent += g;
        }
        gap = WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kGapSkill));
        if (gap < 0) gap = 0;
        const SI32 master = WeaponMasterValue(a, SKILLMASTER_PHYSICALATTACK);
        minPercent += master;
        maxPercent += master;
    }
    // 12. the gap skill never lifts the minimum above the maximum
    if (maxPercent >= 1) maximum += Percent(maximum, maxPercent);
    if (minPercent > 0) minimum += Percent(minimum, minPercent);
    // Works on the spread left after both percent steps, so it has to come last. A minimum of 100,
    // a maximum of 200 and a gap of 30 give a minimum of 130.
    if (minimum < maximum && gap > 0) minimum += Percent(maximum - minimum, gap);
    siMaxDamage = static_cast<SI16>(maximum);
    // The minimum can pass the maximum when its own percents are higher: 100 raised by 50 percent
    // is 150, and against a maximum of 120 it is stored as 120.
    siMinDamage = static_cast<SI16>(minimum < maximum ? minimum : maximum);
}

void cltCharParam::CalcMagicDamage(const CalcArgs& a) {
    const cltCharCommon* c = a.pclChar;
    const cltItem* e = a.pclEquip;
    const SI32 L = a.siLevel;
    // 1.
    SI32 baseMin = static_cast<SI32>(static_cast<SI64>(clTotalBA.siMag) * (L + 80) * 50 / 20000);
    // The two bases differ by the number added to the level. With siMag 100 and level 50 the
    // minimum is 100 * 130 * 50 / 20000 = 32 and the maximum 100 * 170 * 50 / 20000 = 42.
    SI32 baseMax = static_cast<SI32>(static_cast<SI64>(clTotalBA.siMag) * (L + 120) * 50 / 20000);
    // 2. the weapon's magic damage percents
    siEqMagRateMin = siEqMagRateMax = 0;
    const bool slotOk = a.siWeaponSlot >= 0 && a.siWeaponSlot < MAX_SHAPE_ITEM;
    // Both rates were set to 0 just above, so they stay 0 with no equipment, with Switch_StatusBug
    // on, with a slot out of range or with a weapon that does not count.
    if (e && !Switch(Switch_StatusBug) && slotOk && ItemCounts(a, a.siWeaponSlot, true)) {
        SI32 low = 0, high = 0;
        e[a.siWeaponSlot].GetCrystalOnlyBonus(EQUIPOPT_MAGDAMAGE_MIN, low);
        e[a.siWeaponSlot].GetCrystalOnlyBonus(EQUIPOPT_MAGDAMAGE_MAX, high);
        siEqMagRateMin = static_cast<SI16>(AtLeast0(low));
        siEqMagRateMax = static_cast<SI16>(AtLeast0(high));
    }
    SI32 minPercent = siEqMagRateMin, maxPercent = siEqMagRateMax;
    // 3.
    if (RidesHorseType18(c, a.pclHorses)) {
        // Added to the base, so the timed bonus and the percents raise the horse's 100 points too.
        baseMin += 100;
        baseMax += 100;
    }
    // The bonus is applied here without an expiry check of its own; CalcDamage has made that check
    // by the time this runs.
    if (siTimedAttackBonus != 0) {
        baseMin = static_cast<SI32>(static_cast<SI64>(baseMin) * (siTimedAttackBonus + 100) / 100);
        baseMax = static_cast<SI32>(static_cast<SI64>(baseMax) * (siTimedAttackBonus + 100) / 100);
    }
    // 4.
    // the combat service's bonus is the game programs' (none in the map editor)
    if (c && (a.siMode == PROGRAMMODE_SERVER || a.siMode == PROGRAMMODE_CLIENT)) {
        SI32 p = CombatPercent(*c, a.siMode);
        if (IsPersonId(c->GetId())) {
            siEventAttackRate = AttackEventPercent(*c, a.siMode);
            p += siEventAttackRate;
            if (Switch(Switch_Set_Item_Add) && c->siSetItem[0] != 0) p += SetItemValue(c, 22);
            // This 10 percent for sets 5 to 8 does not depend on Switch_Set_Item_Add, unlike the
            // set value in the line before.
            if (c->siSetItem[0] >= 5 && c->siSetItem[0] <= 8) p += 10;
        }
        minPercent += p;
        maxPercent += p;
    }
    // 5.
    if (a.bW) {
        const SI32 p = WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kMagicAttackSkill)) +
                       WeaponMasterValue(a, SKILLMASTER_MAGICALATTACK);
        minPercent += p;
        maxPercent += p;
    }
    // 6.
    const SI32 maximum = maxPercent > 0 ? baseMax + Percent(baseMax, maxPercent) : baseMax;
    const SI32 minimum = minPercent > 0 ? baseMin + Percent(baseMin, minPercent) : baseMin;
    siMaxMagDamage = static_cast<SI16>(maximum);
    siMinMagDamage = static_cast<SI16>(minimum < maximum ? minimum : maximum);
}

// Persons and others get their extra accuracy from different sources: the disguise for a person,
// the identity for the rest. Both then share one formula, where the set, equipment and skill
// percents are summed and applied once.
void cltCharParam::CalcAccuracy(const CalcArgs& a) {
    const cltCharCommon* c = a.pclChar;
    if (!a.bNotPerson) {
        siEqAccuracyRate = AtLeast0(EquipOptionSide(a, EQUIPOPT_ACCURACY));
        // only the disguise gives a person extra accuracy
        uiExtraAccuracy = 0;
        // Attack types 3 and 7 gain a twentieth of the disguise rate, so 120 gives 6 points. The
        // field was cleared just before, so the points vanish with the disguise.
        if (c && c->HasDisguise() && (siAttackType == 3 || siAttackType == 7))
            uiExtraAccuracy = static_cast<UI16>(siDisguiseRate / 20);
    } else if (a.pclIdentity) {
        // An identity not listed here leaves uiExtraAccuracy as it stands.
        switch (a.pclIdentity->uiIdentity) {
            case 1: uiExtraAccuracy = 1000; break;
            case 2: uiExtraAccuracy = 500; break;
            case 3:
            case 5: uiExtraAccuracy = 200; break;
            default: break;
        }
    }
    const SI32 set = SetItemValue(c, 15);
    SI32 skill = 0;
    if (a.bW) {
        skill = WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kAccuracySkill));
        const SI32 master = WeaponMasterValue(a, SKILLMASTER_PHYSICALHIT);
        if (master > 0) skill += master;
    }
    const SI32 hnd = clTotalBA.siHnd, L = a.siLevel;
    // With siHnd or the level at 0 or below, the base is 0 and even the extra accuracy is lost.
    // With siHnd 100, level 50 and no extra it is 350, and percents of 10, 5 and 5 then make it
    // 420.
    const SI32 base = hnd > 0 && L > 0 ? L + uiExtraAccuracy + 3 * hnd : 0;
    siAccuracy = set > 0 || siEqAccuracyRate > 0 || skill > 0 ? base + Percent(base, set + siEqAccuracyRate + skill)
                                                             : base;
}

// Follows the accuracy rule with siWis counted twice in place of siHnd counted three times, and
// with no weapon-type skill. Set value 15 serves both methods.
void cltCharParam::CalcMagicAccuracy(const CalcArgs& a) {
    const cltCharCommon* c = a.pclChar;
    if (a.bNotPerson) {
        if (a.pclIdentity) {
            switch (a.pclIdentity->uiIdentity) {
                case 1: siExtraMagAccuracy = 1000; break;
                case 2: siExtraMagAccuracy = 500; break;
                case 3:
                case 5: siExtraMagAccuracy = 200; break;
                default: break;
            }
        }
    } else {
        // Written for persons alone; for others the sum below takes the rate the field already
        // holds.
        siEqMagAccuracyRate = AtLeast0(EquipOptionSide(a, EQUIPOPT_MAGACCURACY));
    }
    const SI32 set = SetItemValue(c, 15);
    SI32 master = 0;
    if (a.bW) master = AtLeast0(WeaponMasterValue(a, SKILLMASTER_MAGICALHIT));
    const SI32 wis = clTotalBA.siWis, L = a.siLevel;
    const SI32 base = wis > 0 && L > 0 ? L + siExtraMagAccuracy + 2 * wis : 0;
    const SI32 sum = set + siEqMagAccuracyRate + master;
    siMagAccuracy = sum > 0 ? base + Percent(base, sum) : base;
}

// Returns the whole defence percent, starting from the crystal percent that CalcDefence read. It
// also stores the event and quest rates and may raise expired, so a call does more than compute a
// number.
SI32 cltCharParam::CalcDefenceRateBonus(const CalcArgs& a, SI32 crystalPercent, bool& expired) {
    const cltCharCommon* c = a.pclChar;
    SI32 p = crystalPercent;
    if (c && IsPersonId(c->GetId()) && Switch(Switch_Set_Item_Add) && c->siSetItem[0] != 0) p += SetItemValue(c, 1);
    // Sets 3 and 4 give 20 percent whatever Switch_Set_Item_Add says, and without a test for a
    // person.
    if (c && (c->siSetItem[0] == 3 || c->siSetItem[0] == 4)) p += 20;
    if (siTimedDefenceBonus != 0) {
        expired = ExpireTimedBonus(a.siMode, siTimedDefenceBonus, siTimedDefenceStart) || expired;
        // Here the timed bonus joins the percent sum, while the timed attack bonus multiplies the
        // damage as a step of its own.
        p += siTimedDefenceBonus;
    }
    // the combat service's bonus is the game programs' (none in the map editor)
    if (c && (a.siMode == PROGRAMMODE_SERVER || a.siMode == PROGRAMMODE_CLIENT)) {
        p += CombatPercent(*c, a.siMode);
        if (IsPersonId(c->GetId())) {
            siEventDefenceRate = DefenceEventPercent(*c, a.siMode, true);
            p += siEventDefenceRate;
            SI32 quest = siQuestDefenceRate;
            if (QuestPercent(*c, false, quest)) p += quest;
            siQuestDefenceRate = quest;
        }
    }
    // Without a character the result is the crystal percent plus the timed bonus.
    if (!c) return p;
    if (a.bW) {
        if (siWeaponType == ITEMTYPE_SPEAR) p += WeaponSkillBonus(a, SKILL_SPEAR_INCAC);
        const SI32 master = WeaponMasterValue(a, SKILLMASTER_PHYSICALDEFENSE);
        if (master > 0) p += master;
    }
    SI32 skill = 0, buff = 0;
    // The skill's rate and the buff are added together, not compounded as in CalcDamage.
    if (SummonOwnerBonus(a, 50, skill, buff)) p += pclClient->GetSummonDefenceRate(skill) + buff;
    return p;
}

void cltCharParam::CalcDefence(const CalcArgs& a, bool& expired) {
    const cltItem* e = a.pclEquip;
    const SI32 L = a.siLevel;
    const bool summon = a.pclIdentity && a.pclIdentity->uiIdentity == IDENTITY_SUMMON;
    // 1.
    bool wearsArmour = false;
    // One filled slot of these five is enough.
    if (e)
        for (SI32 pos : {eHelmet, eArmor, eBelt, eShoes, eCloak}) wearsArmour = wearsArmour || e[pos].siUnique != 0;
    // The armour counterpart of the summon's weapon rule: with armour on and an armour level other
    // than its own level, the summon's kind gives nothing.
    const SI32 kindPart =
        summon && wearsArmour && a.siSummonArmourLevel != L ? 0 : (pclKindInfo ? pclKindInfo->GetArmour() : 0);
    // 2.
    siBaseDefence = (clTotalBA.siHnd + L) * 60 / 100;
    SI32 crystal = 0;
    // EquipOption returns the flat defence and fills crystal with a percent, which is kept apart
    // and applied to the whole sum at the end.
    siEqDefence = e ? static_cast<SI16>(AtLeast0(EquipOption(a, EQUIPOPT_DEFENCE, crystal))) : 0;
    // 3.-4.
    const SI32 disguisePart = DisguiseEventArmour(a.pclChar);
    // Whole hundreds again: defence 350 at armour level 95 gives 3 * 5 = 15.
    const SI32 summonPart = summon && a.siSummonArmourLevel > 90 ? (siEqDefence / 100) * (a.siSummonArmourLevel - 90) : 0;
    // 5.-6.
    const SI32 p = CalcDefenceRateBonus(a, crystal, expired);
    const SI32 sum = kindPart + siEqDefence + summonPart + disguisePart + siBaseDefence;
    // The percent covers all the flat parts together, so a sum of 200 with 25 percent gives 250; a
    // total of 0 or less changes nothing.
    siDefence = p > 0 ? sum + Percent(sum, p) : sum;
}

void cltCharParam::CalcMagicDefence(const CalcArgs& a) {
    siBaseMagDefence = (clTotalBA.siWis + a.siLevel) * 90 / 100;
    SI32 c1 = 0;
    siEqMagDefence = a.pclEquip ? static_cast<SI16>(AtLeast0(EquipOption(a, EQUIPOPT_MAGDEFENCE, c1))) : 0;
    const SI32 c2 = a.bW ? AtLeast0(WeaponMasterValue(a, SKILLMASTER_MAGICALDEFENSE)) : 0;
    const SI32 e = static_cast<SI16>(siEqMagDefence + siBaseMagDefence);
    // The crystal and master percents are added before they are applied. With siWis 100 and level
    // 50 the base is 135; 65 from equipment makes 200, and 10 percent makes 220.
    siMagDefence = c1 + c2 < 1 ? e : e + Percent(e, c1 + c2);
}

// The local c is the base dodge here, not the character. With siDex 100 and level 50 it is 350; 10
// percent from equipment adds 35, a skill bonus of 5 adds 17 and a master value of 8 adds 8, for
// 410. Each percent is taken from the base, so they do not compound.
void cltCharParam::CalcDodge(const CalcArgs& a) {
    const SI32 dex = clTotalBA.siDex, L = a.siLevel;
    const SI32 c = dex > 0 && L > 0 ? L + 3 * dex : 0;
    const SI32 percent = EquipOptionSide(a, EQUIPOPT_DODGE);
    const SI32 equipPart = percent > 0 ? Percent(c, percent) : 0;
    SI32 skillPart = 0;
    if (a.bW) {
        const SI32 bonus = WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kDodgeSkill));
        if (bonus > 0) skillPart = Percent(c, bonus);
        const SI32 master = WeaponMasterValue(a, SKILLMASTER_PHYSICALDODGE);
        // The master value counts as flat points here, while CalcMagicDodge treats its own as a
        // percent.
        if (master > 0) skillPart += master;
    }
    siDodge = equipPart + skillPart + c;
}

void cltCharParam::CalcMagicDodge(const CalcArgs& a) {
    siEqMagDodgeRate = static_cast<SI16>(AtLeast0(EquipOptionSide(a, EQUIPOPT_MAGDODGE)));
    const SI32 master = a.bW ? AtLeast0(WeaponMasterValue(a, SKILLMASTER_MAGICALDODGE)) : 0;
    const SI32 dex = clTotalBA.siDex, L = a.siLevel;
    const SI32 f = dex > 0 && L > 0 ? L + 2 * dex : 0;
    siMagDodge = siEqMagDodgeRate + master <= 0 ? f : f + Percent(f, siEqMagDodgeRate + master);
}

// The order of the steps sets the result: equipment percent, weapon skill, bless bonus, the PVP
// factor, the set percent, then LowerLife. With siVit 100 and level 50 the base is 825, and 10
// percent from equipment makes 907.
void cltCharParam::CalcMaxLife(const CalcArgs& a) {
    const cltCharCommon* c = a.pclChar;
    siBaseLife = static_cast<SI32>(static_cast<SI64>(clTotalBA.siVit) * (a.siLevel + 1600) * 5 / 1000);
    siEqLifeRate = static_cast<SI16>(AtLeast0(EquipOptionSide(a, EQUIPOPT_LIFE)));
    SI32 life = siEqLifeRate > 0 ? siBaseLife + Percent(siBaseLife, siEqLifeRate) : siBaseLife;
    if (a.bW) life += Percent(life, WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kVitalitySkill)));
    if (c) {
        cltMagicEffects& magics = MainService<cltMagicEffects>();
        if (IsPersonId(c->GetId())) life += magics.GetBlessLifeBonus(*c);
        // Comes after the bless bonus, so that bonus is multiplied by five as well.
        if (c->siPVPOpponent != 0 || c->GetPVPMarker() > 0) life *= 5;
        if (Switch(Switch_Set_Item_Add) && c->siSetItem[0] != 0)
            life = Trunc(life * (SetItemValue(c, 17, 2) + SetItemValue(c, 17, 1)) * 0.01 + life);
        LowerLife(a, life);
    }
    siMaxLife = life;
}

// With siMag 100 and level 50 the base is 425. The weapon skill and LowerMana need both a
// character and equipment; without them the method ends with the mana reached so far.
void cltCharParam::CalcMaxMana(const CalcArgs& a) {
    const cltCharCommon* c = a.pclChar;
    siBaseMana = static_cast<SI32>(static_cast<SI64>(clTotalBA.siMag) * (a.siLevel + 800) * 5 / 1000);
    siEqManaRate = static_cast<SI16>(AtLeast0(EquipOptionSide(a, EQUIPOPT_MANA)));
    siMaxMana = siEqManaRate >= 1 ? siBaseMana + Percent(siBaseMana, siEqManaRate) : siBaseMana;
    if (Switch(Switch_Set_Item_Add)) {
        if (!c) return;
        if (c->siSetItem[0] != 0)
            siMaxMana = Trunc(siMaxMana * (SetItemValue(c, 17, 1) + SetItemValue(c, 17, 2)) * 0.01 + siMaxMana);
    }
    if (!c || !a.pclEquip) return;
    if (a.bW0) siMaxMana += Percent(siMaxMana, WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kManaSkill)));
    LowerMana(a, siMaxMana);
}

void cltCharParam::CalcMaxWeight(const CalcArgs& a) {
    // Level 50 and strength 100 give 40,000 + 20,000 = 60,000.
    siBaseWeight = a.siLevel * 800 + clTotalBA.siStr * 200;
    siEqWeightRate = static_cast<SI16>(AtLeast0(EquipOptionSide(a, EQUIPOPT_WEIGHT)));
    siMaxWeight = siEqWeightRate > 0 ? siBaseWeight + Percent(siBaseWeight, siEqWeightRate) : siBaseWeight;
}

void cltCharParam::CalcCritical(const CalcArgs& a) {
    // Others than persons take the critical value of their kind, capped, and leave at once, so the
    // changes to the interval and magic delay below do not reach them.
    if (a.bNotPerson) {
        siCriticalRate = pclKindInfo ? pclKindInfo->GetCriticalValue() : 0;
        if (siCriticalRate > CHARPARAM_MAX_CRITICAL) siCriticalRate = CHARPARAM_MAX_CRITICAL;
        return;
    }
    const cltCharCommon* c = a.pclChar;
    const bool disguised = c && c->HasDisguise();
    // The rate is worked out anew once more than CHARPARAM_CRITICAL_FRAMES have passed. Until then
    // the old siCriticalRate stays, and a change of skill or equipment does not show yet.
    if (FramesSinceCritical() > CHARPARAM_CRITICAL_FRAMES) {
        siCriticalFrame = static_cast<SI32>(pclClient ? pclClient->uiFrame : 0);
        const SI32 skill = CriticalSkillOfAttackType(siAttackType);
        const SI32 e = skill ? TotalSkillLevel(a, skill) : 0;
        siCriticalRate = CriticalOfSkillLevel(e) + EquipOptionSide(a, EQUIPOPT_CRITICAL);
        if (c && a.bW0) {
            // The axe skill and master value raise the rate by a share of itself, not by points: a
            // rate of 20 with 15 percent becomes 23.
            const SI32 q = (siWeaponType == ITEMTYPE_AXE ? WeaponSkillBonus(a, SKILL_AXE_INCCRI) : 0) +
                           WeaponMasterValue(a, SKILLMASTER_CRITICAL);
            if (q > 0) siCriticalRate += Percent(siCriticalRate, q);
        }
        if (siCriticalRate > CHARPARAM_MAX_CRITICAL) siCriticalRate = CHARPARAM_MAX_CRITICAL;
        // Added after the cap, so a disguise can carry the rate above CHARPARAM_MAX_CRITICAL.
        if (disguised && siAttackType == 2) siCriticalRate += siDisguiseRate / 2;
    }
    // Stands before the master's cut, so that cut is taken from the 1000: a value of 10 gives 900.
    if (disguised && siAttackType == 4 && siDisguiseRate >= 100) siAttackInterval = 1000;
    siMagicDelayRate = 0;
    if (c && a.bW0) {
        const SI32 g = WeaponMasterValue(a, SKILLMASTER_ATTACKINTERVAL);
        // The field itself is shortened, so it needs a fresh interval before each run; a second
        // cut of 10 percent would turn 900 into 810.
        if (g > 0)
            siAttackInterval -= static_cast<SI32>(static_cast<UI32>(g) * static_cast<UI32>(siAttackInterval) / 100u);
        const SI32 delay = WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kMagicDelaySkill));
        if (delay > 0) siMagicDelayRate = delay;
    }
}

void cltCharParam::CalcMoveSpeed(const CalcArgs& a) {
    CalcMoveSpeedCommon(a);
    if (!a.bW) return;
    // The percent comes before the flat part, so the flat part is not raised: a range of 300 with
    // 10 percent and 20 points gives 350. The range too is changed in place.
    siAttackRange += Percent(siAttackRange, WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kRangeSkill)));
    const SI32 flat = WeaponMasterValue(a, SKILLMASTER_ATTACKRANGE);
    if (flat > 0) siAttackRange += flat;
}
