// The classic rules of the character parameters (Switch_HealthAddChange off): one armour class, one
// damage range, a critical rate per thousand, hit and evasion values, the classic maximum life and
// mana, the range and the event, quest and timed bonuses. The steps run in their order and each
// stores what it sets at once.
#include <cstdint>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharParam.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/MagicEffects.h"

namespace {

// Widens to 64 bits before multiplying, so a large value times a percent cannot overflow; the
// quotient truncates toward zero. It returns the share alone, so callers add it to the value:
// Percent(250, 30) is 75, and Percent(3, 20) is 0.
SI32 Percent(SI32 v, SI32 p) { return static_cast<SI32>(static_cast<SI64>(v) * p / 100); }
SI32 Trunc(double v) { return static_cast<SI32>(v); }
// the armour's enchantment shown by the game client's own reckoning
bool IsClientMode() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_CLIENT; }

// The identity's banded scaling: band i covers [edge[i], edge[i + 1]) and counts s x part x rate / 100,
// each band truncated on its own; the last band runs without an end.
template <size_t N>
SI32 Banded(SI32 value, SI64 s, const SI32 (&edges)[N], const SI32 (&rates)[N]) {
    // Walks from the top band down and skips those that start at or above the value, so a value of
    // zero or less yields 0. With the armour tables, value 12 and s 100: 2 points at 20 give 40, 5
    // at 30 give 150, 5 at 40 give 200, in total 390.
    SI64 sum = 0;
    for (size_t i = N; i-- > 0;) {
        const SI32 low = edges[i];
        if (value <= low) continue;
        const SI32 high = i + 1 < N ? edges[i + 1] : INT32_MAX;
        const SI64 part = (value < high ? value : high) - low;
        sum += s * part * rates[i] / 100;
    }
    return static_cast<SI32>(sum);
}

// Edges and rates pair up by index and must have equal length, or Banded does not compile. Edges
// must ascend from 0, because each one is also the end of the band before it.
constexpr SI32 kArmourEdges[] = {0, 5, 10, 20, 40, 50, 60, 70};
constexpr SI32 kArmourRates[] = {40, 30, 20, 10, 5, 3, 2, 1};
constexpr SI32 kDamageEdges[] = {0, 5, 10, 20, 30, 40, 50};
constexpr SI32 kDamageRates[] = {30, 20, 10, 5, 3, 2, 1};

// Weapon-type skills by weapon item type (sword, spear, axe, bow, gun, staff).
constexpr SI32 kMagicDelaySkill[6] = {64, 74, 84, 94, 49, 115};
constexpr SI32 kManaSkill[6] = {60, 70, 80, 90, 100, 51};
constexpr SI32 kVitalitySkill[6] = {37, 71, 81, 91, 101, 111};
// Axe and gun have the entry 0 here; the gun's own damage skill is applied separately in C24.
constexpr SI32 kMagicAttackSkill[6] = {38, 41, 0, 47, 0, 53};
constexpr SI32 kDodgeSkill[6] = {36, 66, 76, 86, 96, 106};
constexpr SI32 kRangeSkill[6] = {63, 73, 83, 46, 104, 114};

constexpr SI32 EQUIPOPT_ACCURACY = 42;
// Despite its name this option does not enter the armour; it fills siDamageReduction.
constexpr SI32 EQUIPOPT_DEFENCE = 46;
constexpr SI32 EQUIPOPT_CRITICAL = 78;
constexpr SI32 kWorldEventDoubleDamage = 18;

// The record names no field for the combat premium service: the second of its five service pairs.
bool HasCombatService(const cltCharCommon& c) {
    // A character without a person record counts as having no service.
    const cltPersonInfo* p = c.GetPersonInfo();
    return p && p->clBI.clPremium[1].uiUse != 0;
}

}  // namespace

// The order matters: the attack information comes first because the later steps branch on the
// attack type, and the armour must be finished before the evasion is derived from it. The result
// tells the caller that the attack or the defence bonus ran out in this run.
bool cltCharParam::CalcClassic(const CalcArgs& a) {
    bool expired = false;
    // C1.-C2.
    siKindValueA = pclAttackDisplay ? pclAttackDisplay->siValueA : 0;
    siKindValueB = pclAttackDisplay ? pclAttackDisplay->siValueB : 0;
    SetAttackInfo(a.pclChar, a.siWeaponSlot, a.pclEquip);
    // C3.
    if (a.siLevel != siLevelStamp) {
        // The two level terms are recomputed just when the level differs from the stamp, so
        // whatever should force a refresh at the same level must reset the stamp. pclIP must be
        // linked by then, as it is used without a test.
        siLevelStamp = a.siLevel;
        siLevelDamage = static_cast<SI16>(pclIP->GetLevelDamageBonus());
        siLevelDefence = GetLevelDefenceBonus(a.siLevel);
    }
    CalcClassicArmour(a, expired);
    CalcClassicDamage(a, expired);

    // C27.
    CalcMoveSpeedCommon(a);
    // C28.
    siEvasion = siArmour / 2 + clTotalBA.siDex * 10 / 30;
    // The hit value equals the total dex. The evasion above it truncates its two parts separately:
    // armour 101 and dex 50 give 50 + 16 = 66.
    siHit = clTotalBA.siDex * 10 / 10;
    if (a.bW) {
        // The dodge skill scales the whole evasion, armour half included.
        siEvasion += Percent(siEvasion, WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kDodgeSkill)));
        // Comes after the evasion was taken from the armour, so the spear bonus raises the armour
        // without raising the evasion; swapping the two steps would change both results.
        if (siWeaponType == ITEMTYPE_SPEAR) siArmour += Percent(siArmour, WeaponSkillBonus(a, SKILL_SPEAR_INCAC));
    }
    // C29.
    if (!a.bNotPerson && a.siPersonID != 0) {
        // Truncation matters for short ranges: with 20 percent, a range of 5 gains 1 but a range
        // of 4 gains nothing.
        if (a.bW) siAttackRange += Percent(siAttackRange, WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kRangeSkill)));
        // Needs a full disguise rate of 100. The extra point is added after the skill percent and
        // is therefore not scaled by it.
        if (a.pclChar && a.pclChar->HasDisguise() && siDisguiseRate > 99 && (siAttackType == 7 || siAttackType == 8))
            siAttackRange += 1;
    }
    // C30.
    return expired;
}

// Sums the flat armour parts first, then applies the percentages one after another, each to the
// result of the one before. Moving a step therefore changes the result, even where the percentages
// stay the same.
void cltCharParam::CalcClassicArmour(const CalcArgs& a, bool& expired) {
    const cltCharCommon* c = a.pclChar;
    const cltItem* e = a.pclEquip;
    const cltItemManager* m = pclItemManager;

    // C4.
    if (e && m) {
        // The display block belongs to the kind record, so characters of one kind share it and it
        // shows the one calculated last.
        if (pclAttackDisplay)
            pclAttackDisplay->siEnchantArmour = e[eHelmet].GetEnchantAC(m, IsClientMode()) +
                                                e[eHat].GetEnchantAC(m, IsClientMode());
        siEquipArmour = m->GetTotalAC(e, a.pclChars, a.siCharId);
        // One unusable piece among these three cuts the whole equipment armour to 80 percent, and
        // more of them cut it no further: 150 becomes 120 either way. Shoes and cloak are not
        // tested.
        if (CannotWear(a, eHelmet) || CannotWear(a, eArmor) || CannotWear(a, eBelt))
            siEquipArmour = siEquipArmour * 80 / 100;
    } else {
        siEquipArmour = 0;
    }
    // C5. a summon wearing armour of another level keeps the kind armour it had
    const bool summon = a.pclIdentity && a.pclIdentity->uiIdentity == IDENTITY_SUMMON;
    // An occupied slot is enough here; whether the wearer meets the item's use condition plays no
    // part. Shoes and cloak count too, unlike in the 80 percent rule above.
    bool wearsArmour = false;
    if (e)
        for (SI32 pos : {eHelmet, eArmor, eBelt, eShoes, eCloak}) wearsArmour = wearsArmour || e[pos].siUnique != 0;
    if (!(summon && wearsArmour && a.siSummonArmourLevel != a.siLevel))
        siKindArmour = pclKindInfo ? pclKindInfo->GetArmour() : 0;
    // C6.
    siDisguiseArmour = DisguiseEventArmour(c);
    // C7.-C8.
    const SI32 summonBonus =
        summon && a.siSummonArmourLevel > 90 ? (siEquipArmour / 100) * (a.siSummonArmourLevel - 90) : 0;
    // The summon bonus divides by 100 before it multiplies: equipment armour 250 at armour level
    // 95 gives 2 * 5 = 10, and equipment armour below 100 gives nothing.
    siArmour = siDisguiseArmour + siKindArmour + siLevelDefence + summonBonus + siEquipArmour;
    // C9.
    if (a.pclIdentity) {
        // Held in 64 bits so that the product in case 1 does not overflow. Case 1 scales evenly:
        // armour 50 with index 3 gives 120.
        const SI64 s = a.pclIdentity->siSummonIndex;
        switch (a.pclIdentity->uiIdentity) {
            case 1: siArmour = static_cast<SI32>(siArmour * s * 80 / 100); break;
            case 2: siArmour = Banded(siArmour, s, kArmourEdges, kArmourRates); break;
            // Divides after the bands have been truncated: armour 12 with index 1 gives bands of
            // 2, 1 and 0, so 3, and a third of that is 1.
            case 3: siArmour = Banded(siArmour, s, kArmourEdges, kArmourRates) / 3; break;
            default: break;
        }
    }
    // C10.
    if (c && (c->siSetItem[0] == 3 || c->siSetItem[0] == 4)) siArmour += 20;
    // C11.
    if (siTimedDefenceBonus != 0) {
        // The call stands left of the || so that it runs even when expired is already true. It
        // takes the bonus by reference and must come before the scaling, which uses the value it
        // leaves.
        expired = ExpireTimedBonus(a.siMode, siTimedDefenceBonus, siTimedDefenceStart) || expired;
        siArmour = static_cast<SI32>(static_cast<SI64>(siTimedDefenceBonus + 100) * siArmour / 100);
    }
    if (!c) return;
    const bool person = IsPersonId(c->GetId());
    // C12.
    // the combat service's bonus is the game programs' (none in the map editor)
    if (a.siMode == PROGRAMMODE_CLIENT || a.siMode == PROGRAMMODE_SERVER) {
        // The client grants this bonus just to its own player's character, while the server grants
        // it to any person with the service. The event percent below goes by the person id in both
        // modes.
        const bool combat = a.siMode == PROGRAMMODE_CLIENT ? c->GetId() == PLAYER_CHAR_ID && HasCombatService(*c)
                                                           : person && HasCombatService(*c);
        if (combat) siArmour = siArmour * 130 / 100;
        if (person) {
            siEventDefenceRate = DefenceEventPercent(*c, a.siMode, false);
            siArmour += Percent(siArmour, siEventDefenceRate);
        }
    }
    // C13.
    if (person) {
        // Starts from the stored rate because QuestPercent leaves the value untouched when it
        // finds no record. The old rate then survives in the field without being applied, while a
        // naming level below 1 stores 0.
        SI32 percent = siQuestDefenceRate;
        if (QuestPercent(*c, false, percent)) siArmour += Percent(siArmour, percent);
        siQuestDefenceRate = percent;
    }
    // C14.
    SI32 skill = 0, buff = 0;
    // The skill rate and the buff compound: armour 100 with 10 and 10 percent becomes 110, then
    // 121.
    if (SummonOwnerBonus(a, 50, skill, buff)) {
        siArmour += Percent(siArmour, pclClient->GetSummonDefenceRate(skill));
        siArmour += Percent(siArmour, buff);
    }
}

// Runs for persons; other characters take their critical rate from the kind in C17. The critical
// rate and the magic delay are refreshed at intervals of frames, whereas the hit, reduction and
// interval values are set on every call.
void cltCharParam::CalcClassicCritical(const CalcArgs& a) {
    const cltCharCommon* c = a.pclChar;
    const bool disguised = c && c->HasDisguise();
    if (FramesSinceCritical() > CHARPARAM_CRITICAL_FRAMES) {
        siCriticalFrame = static_cast<SI32>(pclClient ? pclClient->uiFrame : 0);
        const SI32 skill = CriticalSkillOfAttackType(siAttackType);
        const SI32 e = skill ? TotalSkillLevel(a, skill) : 0;
        // Starts afresh from the skill and the item option, so the axe and disguise additions
        // below do not pile up from one refresh to the next.
        siCriticalRate = CriticalOfSkillLevel(e) + EquipOptionSide(a, EQUIPOPT_CRITICAL);
        // Cleared first, so that a delay from a former weapon does not remain when the new one
        // gives none.
        siMagicDelayRate = 0;
        if (a.bW) {
            if (siWeaponType == ITEMTYPE_AXE) siCriticalRate += Percent(siCriticalRate, WeaponSkillBonus(a, SKILL_AXE_INCCRI));
            const SI32 delay = WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kMagicDelaySkill));
            if (delay > 0) siMagicDelayRate = delay;
        }
        // The cap precedes the disguise bonus, so an undisguised rate stops at 500 while a fully
        // disguised attacker of type 2 can reach 550.
        if (siCriticalRate > CHARPARAM_MAX_CRITICAL) siCriticalRate = CHARPARAM_MAX_CRITICAL;
        if (disguised && siAttackType == 2) siCriticalRate += siDisguiseRate / 2;
    }
    // Stands outside the frame test, so the fixed interval applies on every call and not just at a
    // refresh.
    if (disguised && siAttackType == 4 && siDisguiseRate >= 100) siAttackInterval = 1000;
    const cltItem* weapon = a.pclEquip && a.siWeaponSlot >= 0 && a.siWeaponSlot < MAX_SHAPE_ITEM
                                ? &a.pclEquip[a.siWeaponSlot]
                                : nullptr;
    const cltItemInfo* info = weapon && pclItemManager ? pclItemManager->GetItemInfo(weapon->siUnique) : nullptr;
    // An empty slot, a slot out of range or an unknown item gives 0, so the disguise bonus below
    // may be the whole value; at rate 100 it is 5.
    siEquipHit = info ? info->siValue9 : 0;
    if (disguised && (siAttackType == 3 || siAttackType == 7)) siEquipHit += siDisguiseRate / 20;
    siExtraHit = a.pclEquip ? EquipOptionSide(a, EQUIPOPT_ACCURACY) : 0;
    if (siExtraHit > 150) siExtraHit = 150;
    siDamageReduction = a.pclEquip ? EquipOptionSide(a, EQUIPOPT_DEFENCE) : 0;
    if (siDamageReduction > 150) siDamageReduction = 150;
    if (siExtraHit > 500) siExtraHit = 500;
    if (siDamageReduction > 500) siDamageReduction = 500;
}

// Settles the weapon damage first, then the critical values, mana and life, and last the damage
// range. The range is built in local variables and stored at the very end, while the other fields
// are set as each step reaches them.
void cltCharParam::CalcClassicDamage(const CalcArgs& a, bool& expired) {
    const cltCharCommon* c = a.pclChar;
    const cltItem* e = a.pclEquip;
    const cltItemManager* m = pclItemManager;
    const bool summon = a.pclIdentity && a.pclIdentity->uiIdentity == IDENTITY_SUMMON;

    // C15.
    SI32 kindMin = pclKindInfo ? pclKindInfo->GetMinDamage() : 0;
    SI32 kindMax = pclKindInfo ? pclKindInfo->GetMaxDamage() : 0;
    const bool weaponSlotOk = a.siWeaponSlot >= 0 && a.siWeaponSlot < MAX_SHAPE_ITEM;
    // The slot range is tested before the index is used; the order of the conditions keeps the
    // array access in bounds.
    const bool holdsWeapon = e && weaponSlotOk && e[a.siWeaponSlot].siUnique != 0;
    bool addKind = false;
    if (summon && holdsWeapon) {
        // A summon whose weapon level matches its own level gets kind and weapon damage together.
        // At another level the kind damage is zeroed, so it cannot come back through the fallback
        // below.
        if (a.siSummonWeaponLevel == a.siLevel) addKind = true;
        else kindMin = kindMax = 0;
    }
    if (e && m && weaponSlotOk) {
        // With the switch on, the damage is read without regard to the wearer; otherwise the
        // character's table and id go along for the wear tests.
        const bool plain = Switch(Switch_StatusBug);
        const SI32 w = a.siWeaponSlot;
        SI32 minimum = plain ? m->GetMinDamageAt(e, w) : m->GetMinDamageAtForWearer(e, w, a.pclChars, a.siCharId);
        SI32 maximum = plain ? m->GetMaxDamageAt(e, w) : m->GetMaxDamageAtForWearer(e, w, a.pclChars, a.siCharId);
        if (holdsWeapon && CannotWear(a, w)) {
            minimum = minimum * 80 / 100;
            maximum = maximum * 80 / 100;
        }
        if (addKind) {
            minimum += kindMin;
            maximum += kindMax;
        }
        // Minimum and maximum fall back to the kind's values separately. For other characters than
        // summons, the kind damage is thus a replacement for missing weapon damage, not an
        // addition.
        siWeaponMinDamage = minimum != 0 ? minimum : kindMin;
        siWeaponMaxDamage = maximum != 0 ? maximum : kindMax;
        if (siWeaponMinDamage != 0 && pclAttackDisplay) {
            SI32 defence = 0;
            for (SI32 element : {1, 3, 5, 7}) defence += m->GetTotalElementAC(e, element);
            pclAttackDisplay->siEnchantDefence = defence;
            pclAttackDisplay->siWeaponElement = e[w].GetEnchantType(m);
        }
    } else {
        siWeaponMinDamage = kindMin;
        siWeaponMaxDamage = kindMax;
    }
    SI32 bonusMin = 0, bonusMax = 0;
    if (summon && a.siSummonWeaponLevel > 90) {
        // the quotient by 100 comes first
        bonusMin = (a.siSummonWeaponLevel - 90) * (siWeaponMinDamage / 100);
        // Computed from the weapon damage alone and kept aside until C21. A weapon damage of 250
        // at weapon level 95 gives 2 * 5 = 10.
        bonusMax = (a.siSummonWeaponLevel - 90) * (siWeaponMaxDamage / 100);
    }
    // C16.
    const bool doubled = pclClient && pclClient->uiWorldSetting[kWorldEventDoubleDamage] == 1 && c &&
                         IsPersonId(c->GetId());
    // Doubles before dividing, which keeps more of the remainder: str 13 gives 5 when doubled, not
    // twice the plain 2.
    siAbilityDamage = static_cast<SI16>(doubled ? 2 * clTotalBA.siStr / 5 : clTotalBA.siStr / 5);
    // C17.
    if (a.bNotPerson) {
        siCriticalRate = pclKindInfo ? pclKindInfo->GetCriticalValue() : 0;
        if (siCriticalRate > CHARPARAM_MAX_CRITICAL) siCriticalRate = CHARPARAM_MAX_CRITICAL;
        if (a.pclIdentity) {
            switch (a.pclIdentity->uiIdentity) {
                case 0: break;
                case 1: siExtraHit = 1000; break;
                case 2: siExtraHit = 500; break;
                case 3:
                case 5: siExtraHit = 200; break;
                // A summon takes its hit and reduction values from its equipment, as a person
                // does, where the cases above use fixed numbers.
                case IDENTITY_SUMMON: {
                    siExtraHit = e ? EquipOptionSide(a, EQUIPOPT_ACCURACY) : 0;
                    if (siExtraHit > 150) siExtraHit = 150;
                    const cltItemInfo* info = e && weaponSlotOk && m ? m->GetItemInfo(e[a.siWeaponSlot].siUnique) : nullptr;
                    siEquipHit = info ? info->siValue9 : 0;
                    siDamageReduction = e ? EquipOptionSide(a, EQUIPOPT_DEFENCE) : 0;
                    if (siDamageReduction > 150) siDamageReduction = 150;
                    break;
                }
                default: break;
            }
            if (siExtraHit > 500) siExtraHit = 500;
            if (siDamageReduction > 500) siDamageReduction = 500;
        }
    } else {
        CalcClassicCritical(a);
    }
    // C18.
    siClassicMaxMana = 4 * clTotalBA.siMag;
    if (a.bW) siClassicMaxMana += Percent(siClassicMaxMana, WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kManaSkill)));
    // C19.
    siClassicMaxLife = 4 * clTotalBA.siVit;
    if (a.bW)
        siClassicMaxLife += Percent(siClassicMaxLife, WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kVitalitySkill)));
    if (c) {
        // The factor of five comes before the set-item percent, which therefore scales the raised
        // life, and before the blessing, which is added flat and not multiplied.
        if (c->siPVPOpponent != 0 || c->GetPVPMarker() > 0) siClassicMaxLife *= 5;
        if (Switch(Switch_Set_Item_Add) && c->siSetItem[0] != 0) {
            // The percents of both slots are summed before they are applied once: 5 and 10 percent
            // on 200 give 230, where compounding would give 231.
            siClassicMaxLife = Trunc((SetItemValue(c, 17, 2) + SetItemValue(c, 17, 1)) * siClassicMaxLife * 0.01 +
                                     siClassicMaxLife);
            siClassicMaxMana = Trunc((SetItemValue(c, 18, 1) + SetItemValue(c, 18, 2)) * siClassicMaxMana * 0.01 +
                                     siClassicMaxMana);
        }
        cltMagicEffects& magics = MainService<cltMagicEffects>();
        if (IsPersonId(c->GetId())) siClassicMaxLife += magics.GetBlessLifeBonus(*c);
        // Called after the last change to the maximum; an earlier call would pass a maximum
        // without the later bonuses.
        LowerLife(a, siClassicMaxLife);
        SI32 skill = 0, buff = 0;
        if (SummonOwnerBonus(a, 0, skill, buff)) siSummonStamina = pclClient->GetSummonStamina(skill, c->GetKind());
    } else {
        siSummonStamina = 10;
    }

    // C20.
    const SI32 T = siAttackType;
    const SI32 wMin = siWeaponMinDamage, wMax = siWeaponMaxDamage, ld = siLevelDamage, ad = siAbilityDamage;
    const SI32 mag = clTotalBA.siMag;
    const bool kindFlag = pclKindInfo && pclKindInfo->GetEtcFlag() == 1;
    SI32 minimum, maximum;
    if (T == 6 || T == 52 || T == 66) {
        const SI32 s = a.pclSkills ? TotalSkillLevel(a, SKILL_USESTAFF1) : 0;
        // Both branches come to half the skill level: 45 gives 2 + 20 = 22, and 30 gives 15.
        const SI32 staff = s > 40 ? (s - 40) / 2 + 40 * 2 / 4 : s * 2 / 4;
        // These attack types build on a quarter of mag and the staff skill and leave the strength
        // damage out. The kind flag doubles the weapon part: with level damage 10, weapon 30,
        // staff 22 and mag 80 the result is 112 instead of 82.
        minimum = kindFlag ? ld + 2 * wMin + staff + mag / 4 : ld + staff + mag / 4 + wMin;
        maximum = kindFlag ? ld + 2 * wMax + staff + mag / 4 : ld + staff + mag / 4 + wMax;
    } else if (T == 59 && kindFlag) {
        // The weapon part is doubled just when equipment was passed in. Without the kind flag,
        // type 59 takes the strength formula below.
        minimum = e ? mag / 4 + 2 * wMin + ld : mag / 4 + ld + wMin;
        maximum = e ? mag / 4 + 2 * wMax + ld : mag / 4 + ld + wMax;
    } else {
        minimum = ld + ad + wMin;
        maximum = ld + ad + wMax;
        if (c && c->HasDisguise()) {
            SI32 extra = 0;
            // Types 2 and 3 need the full rate for a flat 20, while types 4 and 8 grow with it: at
            // rate 50 they gain 25 and 20.
            if ((T == 2 || T == 3) && siDisguiseRate > 99) extra = 20;
            else if (T == 4) extra = siDisguiseRate / 2;
            else if (T == 8) extra = Trunc(siDisguiseRate * 0.4);
            minimum += extra;
            maximum += extra;
        }
    }
    // C21.
    if (a.pclIdentity) {
        const SI32 s = a.pclIdentity->siSummonIndex;
        switch (a.pclIdentity->uiIdentity) {
            case 1:
                // The index is divided first, so it works in whole tens: 25 multiplies the damage
                // by 2.
                minimum *= s / 10;
                maximum *= s / 10;
                break;
            case 2:
            case 3:
                // Damage 25 with index 100 gives 150 + 100 + 100 + 25 = 375. Unlike the armour,
                // case 3 is not cut to a third here.
                minimum = Banded(minimum, s, kDamageEdges, kDamageRates);
                maximum = Banded(maximum, s, kDamageEdges, kDamageRates);
                break;
            case IDENTITY_SUMMON: {
                // The tenth is taken from the damage without the level bonus: 105 with a bonus of
                // 10 gives 10 + 105 + 10 = 125. The owner's percentages below then scale the whole
                // sum.
                minimum = bonusMin + minimum + Trunc(minimum * 0.1);
                maximum = bonusMax + maximum + Trunc(maximum * 0.1);
                SI32 skill = 0, buff = 0;
                if (SummonOwnerBonus(a, 20, skill, buff)) {
                    const SI32 rate = pclClient->GetSummonAttackRate(skill);
                    minimum += Percent(minimum, rate);
                    maximum += Percent(maximum, rate);
                    minimum += Percent(minimum, buff);
                    maximum += Percent(maximum, buff);
                }
                break;
            }
            default: break;
        }
    }
    // C22.
    if (RidesHorseType18(c, a.pclHorses)) {
        // Added before the timed, skill, service, event and quest percentages, so each of those
        // that applies scales the 100 as well.
        minimum += 100;
        maximum += 100;
    }
    // C23.
    if (siTimedAttackBonus != 0) {
        // As with the armour, the expiry must run before the scaling and must not be skipped when
        // expired is already true.
        expired = ExpireTimedBonus(a.siMode, siTimedAttackBonus, siTimedAttackStart) || expired;
        minimum = static_cast<SI32>(static_cast<SI64>(minimum) * (siTimedAttackBonus + 100) / 100);
        maximum = static_cast<SI32>(static_cast<SI64>(maximum) * (siTimedAttackBonus + 100) / 100);
    }
    // C24.
    if (a.bW) {
        if (siWeaponType == ITEMTYPE_GUN) {
            const SI32 g = WeaponSkillBonus(a, SKILL_GUN_INCWEAAT);
            minimum += Percent(minimum, g);
            maximum += Percent(maximum, g);
        }
        const SI32 magic = WeaponSkillBonus(a, WeaponTypeSkill(siWeaponType, kMagicAttackSkill));
        minimum += Percent(minimum, magic);
        maximum += Percent(maximum, magic);
    }
    if (c) {
        const bool person = IsPersonId(c->GetId());
        // C25.
        // the combat service's bonus is the game programs' (none in the map editor)
        if (a.siMode == PROGRAMMODE_CLIENT || a.siMode == PROGRAMMODE_SERVER) {
            const bool combat = a.siMode == PROGRAMMODE_CLIENT ? c->GetId() == PLAYER_CHAR_ID && HasCombatService(*c)
                                                               : person && HasCombatService(*c);
            if (combat) {
                minimum += Percent(minimum, 30);
                maximum += Percent(maximum, 30);
            }
            if (person) {
                siEventAttackRate = AttackEventPercent(*c, a.siMode);
                minimum += Percent(minimum, siEventAttackRate);
                maximum += Percent(maximum, siEventAttackRate);
            }
        }
        // C26.
        if (person) {
            // Follows the same rule as the defence percent in C13: the stored rate is kept, but
            // not applied, when no record is found.
            SI32 percent = siQuestAttackRate;
            if (QuestPercent(*c, true, percent)) {
                minimum += Percent(minimum, percent);
                maximum += Percent(maximum, percent);
            }
            siQuestAttackRate = percent;
        }
    }
    // Until this point the two fields still hold the range of the previous run, so no step above
    // may read them as the current result.
    siClassicMinDamage = minimum;
    siClassicMaxDamage = maximum;
}
