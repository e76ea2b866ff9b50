/*
 * Settles one blow from an attacker on a target. CalcDamage is the full path: CalcDamageValues
 * turns the attack into two numbers, the life to take and the damage to show, by way of GetDamage
 * and AdjustDamage. The life is then taken, and a survivor gets weapon and magic effects while a
 * kill leads to rewards, war handling and drain. The attacker's held magic, the hit message and
 * the experience come last. Char gives the character that is read, Server the one that is changed.
 * The character manager pointer and the cached special kinds are shared by these steps.
 */
#include "common/combat/cltDamageRules.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltBattleWorld.h"
#include "common/combat/cltKillRewards.h"
#include "common/combat/cltPVPEnd.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/combat/cltMagicManager.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/KindConstants.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/PartyQueries.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

namespace {

// The STATUS_ and STATUSWORD_ values are bits of the same siStatus word and are tested with &, so
// several can hold at once. FLAGWORD_PVP_MARK belongs to another word, uiFlagWord.
constexpr SI32 STATUS_ATTACK_CURSE = 4;
constexpr SI32 STATUS_SPECIAL_GUARD = 16;
constexpr SI32 STATUS_DEFENCE_CURSE = 64;
constexpr SI32 STATUSWORD_ONE_DAMAGE = 0x100000;
constexpr SI32 STATUSWORD_GUARDED = 0x200000;
constexpr UI32 FLAGWORD_PVP_MARK = 0x20;
constexpr UI8 IDENTITY_VILLAGE_EVENT = 9;
constexpr SI32 BUF_EVENT_ATTACK = 11;
constexpr SI32 kEventAttackItem = 23090;
constexpr SI32 kEventAttackItemSlot = 11;
constexpr SI32 kDamageLimit = 300;
constexpr SI32 ATTACKTYPE_MAGIC = 20;
constexpr SI32 ATTACKTYPE_POISON = 25;
constexpr SI32 ATTACKTYPE_ICE = 26;
constexpr SI32 ATTACKTYPE_CURSEDEFENSE = 40;
constexpr SI32 ATTACKTYPE_CURSEMOVESPEED = 41;
constexpr SI32 ATTACKTYPE_CANNON_MAGIC = 50;
constexpr SI32 ATTACKTYPE_MAGICFIREBURN = 62;
constexpr SI32 ATTACKTYPE_FROZEN = 64;
// Magic kinds count from 1 to this number inclusive; a record with a kind outside that range is
// handled as a blow without magic.
constexpr SI32 kMaxMagicKind = 114;
constexpr SI32 kFirstMonsterId = 8500;
constexpr SI32 kLastMonsterId = 19999;

// The single-precision factor of the element terms, widened: v x R = 5,000 gives -49.
const double kElementFactor = static_cast<double>(-0.01f);

// Both ends belong to the range.
bool IsMonsterId(SI32 id) { return id >= kFirstMonsterId && id <= kLastMonsterId; }

// Drops the fraction toward zero, so -9.99 becomes -9 and not -10. The element terms depend on
// this.
SI32 Trunc(double v) { return static_cast<SI32>(v); }

// The double-attack skill of an attack type's weapon family; 0 for others.
SI32 DoubleAttackSkill(SI32 type) {
    // Types that share a weapon family share one skill. The 0 for other types makes GetDamage skip
    // the double-attack roll altogether.
    switch (type) {
        case 2: return 61;
        case 3: return 40;
        case 4: return 82;
        case 5: case 6: case 52: case 66: return 112;
        case 7: case 53: case 67: return 92;
        case 8: case 54: case 68: return 102;
        default: return 0;
    }
}

// The weapon-use skill of an attack type for the weapon-effect code and the kill's skill experience.
SI32 UseSkillOfAttackType(SI32 type) {
    switch (type) {
        case 2: return 16;                                  // SKILL_USESWORD1
        case 3: return 17;                                  // SKILL_USESPEAR1
        case 4: return 19;                                  // SKILL_USEAXE1
        case 5: case 6: case 52: case 66: return 21;        // SKILL_USESTAFF1
        case 7: case 53: case 67: return 18;                // SKILL_USEBOW1
        case 8: case 54: case 68: return 20;                // SKILL_USEGUN1
        default: return 0;
    }
}

// Both tables are indexed by weapon type minus one, so the type must be 1 to 6. Callers turn type
// 0 away before they index.
constexpr SI32 kDrainSkill[6] = {58, 68, 78, 45, 99, 109};
constexpr SI32 kEnduranceSkill[6] = {62, 72, 43, 93, 103, 113};

// A character without a person record counts as not having the buff.
bool HasBuf(const cltCharCommon& c, SI32 kind) {
    const cltPersonInfo* p = c.GetPersonInfo();
    return p && p->clBI.clBufInfo.IsHave(kind);
}


}  // namespace

cltBattleRules::cltBattleRules(cltCommonLogic& main, cltBattleWorld& world)
    : m_main(main), m_world(world), m_chars(MainManager<cltCharManager>(&main)) {}

// Defined here, where cltKillRewards and cltPVPEnd are complete types, since a unique_ptr needs
// the complete type to delete what it owns.
cltBattleRules::~cltBattleRules() = default;

std::unique_ptr<cltKillRewards> cltBattleRules::MakeRewards() { return std::make_unique<cltKillRewards>(m_main, m_world); }
std::unique_ptr<cltPVPEnd> cltBattleRules::MakePVPEnd() { return std::make_unique<cltPVPEnd>(m_main, m_world); }

// The rewards object is built at the first call and then kept. One handed over through SetRewards
// beforehand is used instead of the default.
cltKillRewards& cltBattleRules::Rewards() {
    if (!m_rewards) m_rewards = MakeRewards();
    return *m_rewards;
}

// Takes ownership and destroys the object held before, so a reference obtained earlier from
// Rewards() must not be used afterwards. Passing null makes the next Rewards() build a default
// one.
void cltBattleRules::SetRewards(std::unique_ptr<cltKillRewards> rewards) { m_rewards = std::move(rewards); }

cltPVPEnd& cltBattleRules::PVPEnd() {
    if (!m_pvpEnd) m_pvpEnd = MakePVPEnd();
    return *m_pvpEnd;
}

// Null when there is no character manager, so callers test the result before use.
cltCharCommon* cltBattleRules::Char(SI32 id) const { return m_chars ? m_chars->GetValidChar(id) : nullptr; }
// The id is checked before the server lookup, and an invalid one gives null. Changes such as life
// loss, statuses and messages go through this object.
cltCharCommon* cltBattleRules::Server(SI32 id) const {
    return m_chars && m_chars->IsValidCharId(id) ? m_chars->GetCharOnServer(id) : nullptr;
}
// A name that resolves to 0 matches nothing; without that test a character of kind 0 would pass
// for an unknown name.
bool cltBattleRules::IsKind(const cltCharCommon& c, const char* name) const {
    const SI32 k = m_world.KindNumber(name);
    return k != 0 && c.GetKind() == k;
}

bool cltBattleRules::Alive(SI32 id) const { return m_chars && m_chars->IsLiveCharId(id); }
bool cltBattleRules::Valid(SI32 id) const { return m_chars && m_chars->IsValidCharId(id); }

SI32 cltBattleRules::ActiveWeaponType(const cltCharCommon& c) const { return m_world.WeaponType(c); }

// ---------------------------------------------------------------------------------------------
// Damage

bool cltBattleRules::GetDamage(const sAttackInfo& attack, SI32 attackerId, SI32 targetId, bool critical,
                               sAttackInfo* out) {
    return GetDamage(attack, attackerId, targetId, critical, out, SpecialKinds());
}

// Works out the power of a blow in a fixed order: defence, elements, cap, doublings, curses,
// blessing, special kinds. The order matters because the steps mix percentages, flat amounts and
// fixed results. On false, out is left untouched; on true its power is at least 1, except for the
// two status types, which are copied as they came.
bool cltBattleRules::GetDamage(const sAttackInfo& attack, SI32 attackerId, SI32 targetId, bool critical,
                               sAttackInfo* out, const sSpecialKinds& kinds) {
    if (!out) return false;
    cltCharCommon* target = Char(targetId);
    // Alive(targetId), read off the character already found
    const cltPersonInfo* targetPerson = target ? target->GetPersonInfo() : nullptr;
    // A target already at 0 life takes no further damage, which keeps a second blow from being
    // worked out on a dead character.
    if (!targetPerson || targetPerson->clIP.clCommon.siLife <= 0) return false;
    cltCharCommon* attacker = Char(attackerId);
    if (!attacker) return false;
    // Damage from a running poison or fire status passes through unchanged: no defence,
    // resistance, critical or blessing touches it.
    if (attack.siAttackType == ATTACKTYPE_POISONSTATUS || attack.siAttackType == ATTACKTYPE_MAGICFIRESTATUS) {
        *out = attack;
        return true;
    }
    const bool rates = m_main.IsCountrySwitch(Switch_HealthAddChange);
    const bool master = m_main.IsCountrySwitch(Switch_Set_Item_Add);
    const bool attackerSummon = attacker->IsSummon();
    const bool attackerPerson = IsPersonId(attackerId);
    // A summon whose owner is no longer valid deals no computed damage.
    if (attackerSummon && !Valid(attacker->GetParentCharId())) return false;

    // defence
    const SI32 p = attack.siPower;
    // With the rates switch on, defence is a rate in ten-thousandths: power 200 against a rate of
    // 2,500 loses 50 and leaves 150. The product is taken in 64 bits so that a large power does
    // not overflow.
    SI32 c = p;
    if (rates) {
        const bool magical = attack.siMagicKind >= 1 && attack.siMagicKind <= kMaxMagicKind;
        const SI32 r = m_world.DefenceRate(*target, *attacker, magical);
        if (r > 0) c = static_cast<SI32>(p - static_cast<SI64>(p) * r / 10000);
    } else {
        // Without rates, armour works with diminishing effect. Power 100 against armour 50 gives a
        // divisor of 40 + 200 = 240, then 5,000 / 240 = 20 in whole numbers, times 1.3 = 26, so 74
        // is left. The test on the divisor prevents a division by zero.
        const SI32 d = target->clParam.siArmour;
        const SI32 divisor = d * 8 / 10 + 2 * p;
        if (p + d != 0 && divisor != 0) c = p - Trunc(1.3 * (static_cast<SI64>(p) * d / divisor));
    }
    if (c < 1) c = 1;
    // The reduction is in thousandths: 150 takes 30 from 200. The result is brought back to 1 at
    // least, so that the later percentages have something to work on.
    if (const SI32 k = target->clParam.siDamageReduction; k != 0) {
        c = c - c * k / 1000;
        if (c < 1) c = 1;
    }

    // the target kind's resistances
    const SI32 targetKind = target->GetKind();
    // A kind number of 0 or below reads entry 0 of the kind values.
    const sKindBattleValues& tk = m_world.Kind(targetKind > 0 ? targetKind : 0);
    const SI32* R = tk.siResist;  // R1, R3, R5, R7, Rg
    const SI32 rg = R[4];
    const sKindBattleValues& ak = m_world.Kind(attacker->GetKind());

    // A person's or a summon's blow adds the element of the weapon. A summon has no person record
    // here, so its weapon stays null, v stays 0 and just the general resistance rg acts on it.
    if (attackerPerson || attackerSummon) {
        // the weapon's element
        const cltPersonInfo* person = attackerSummon ? nullptr : attacker->GetPersonInfo();
        const SI32 pos = m_chars->GetActiveWeaponPos(attackerId);
        // The position is checked against the inventory size before it is used as an index; no
        // active weapon means no element damage.
        const cltItem* weapon = person && pos >= 0 && pos < MAX_ITEM_PER_PERSON ? &person->clCharItem.clItem[pos] : nullptr;
        const SI32 element = weapon ? weapon->uiEnchantType : 0;
        SI32 v = weapon ? GetEnchantDamage(weapon->siEnchantLevel) : 0;
        // Takes a resistance off v in percent, with the fraction cut. With v = 20 and a resistance
        // of 50 the product is just short of -10, is cut to -9 and leaves 11.
        auto term = [&](SI32 resist) { v = v + Trunc(v * static_cast<double>(static_cast<float>(resist)) * kElementFactor); };
        // Maps enchant types 1, 3, 5 and 7 to the indexes 0 to 3 of the resistance table. Another
        // type gives -1 and leaves v unscaled.
        const SI32 e = element == 1 ? 0 : element == 3 ? 1 : element == 5 ? 2 : element == 7 ? 3 : -1;
        if (e >= 0) {
            if (rates) {
                if (attackerPerson) v = v + v * m_world.EquipAbility(*attacker, 51 + e) / 100;
                // Under rates the fourth element meets two resistances in turn, the second acting
                // on what the first has left. With v = 40 and both at 50, the first leaves 21 and
                // the second 11.
                if (e == 3) {
                    term(R[2]);
                    term(R[3]);
                } else {
                    term(R[e]);
                }
                if (master && attacker->siSetItem[0] != 0)
                    v = v + m_world.WeaponMaster(*attacker, 25 + e, 1) + m_world.WeaponMaster(*attacker, 25 + e, 2);
            } else {
                term(R[e]);
            }
        }
        // A resistance above 100 can push v below 0; without this clamp the element would take
        // away from the weapon's own damage.
        if (v < 0) v = 0;
        // The general resistance scales the blow before v is added, so the element part is not
        // reduced by it. 200 with a resistance of 10 becomes 180, and then v comes on top.
        if (rg != 0) c = c + Trunc(c * static_cast<double>(static_cast<float>(rg)) * -0.01);
        c = c + v;
    } else if (IsMonsterId(attackerId)) {
        // a monster's element attack
        c = c + ak.siElementAttack[0] + ak.siElementAttack[1] + ak.siElementAttack[2] + ak.siElementAttack[3];
        if (rg != 0) c = c + Trunc(c * static_cast<double>(static_cast<float>(rg)) * 0.01);
        if (master && target->siSetItem[0] != 0)
            c = c - c * (m_world.WeaponMaster(*target, 24, 1) + m_world.WeaponMaster(*target, 24, 2)) / 100;
    }

    // the target's element resistance
    if (IsPersonId(targetId)) {
        // Takes off the part of the attacker kind's four element attacks that a person resists.
        // Index t selects the element, and ElementResist is asked with 2, 4, 6 and 8 for it.
        for (SI32 t = 0; t < 4; ++t) {
            const SI32 E = ak.siElementAttack[t];
            const SI32 w = m_world.ElementResist(*target, 2 + 2 * t);
            SI32 D = 0;
            const bool slot = target->siSetItem[0] != 0;
            if (master) {
                if (!rates && !slot) {
                    D = 0;
                } else {
                    const SI32 m = slot ? m_world.WeaponMaster(*target, 9 + t, 1) + m_world.WeaponMaster(*target, 9 + t, 2) : 0;
                    D = (w * E / 100) * (m / 100 + 1);
                }
            } else {
                // With a resistance of 30 against an element attack of 50, D is 15; set 1 adds 40
                // percent of the attack, 20 more, for 35 in all.
                D = w * E / 100 + (target->siSetItem[0] == 1 ? E * 40 / 100 : 0);
            }
            if (rates) {
                // A negative D is left out here and set to 0 in the other branch, so a negative
                // resistance does not raise the damage. The equipment ability then enlarges D in
                // percent before it is taken off.
                if (D >= 0) {
                    D = D + D * m_world.EquipAbility(*target, 55 + t) / 100;
                    c = c - D;
                }
            } else {
                if (D < 0) D = 0;
                c = c - D;
            }
        }
    } else if (target->IsSummon()) {
        // As with a summon that attacks, a summoned target without a valid owner ends the
        // calculation.
        if (!Valid(target->GetParentCharId())) return false;
        for (SI32 t = 0; t < 4; ++t) {
            const SI32 w = m_world.ElementResist(*target, 2 + 2 * t);
            if (w > 0) c = c - std::max(w * ak.siElementAttack[t] / 100, 0);
        }
    }

    // the limit, the critical, the double attack, the curses and the blessing
    if (target->IsAtb(ATB_DAMAGELIMIT)) c = std::min(c, kDamageLimit);
    if (critical) c = 2 * c;
    if (attackerPerson) {
        if (const SI32 skill = DoubleAttackSkill(attack.siAttackType)) {
            const SI32 v = m_world.WeaponSkillValue(*attacker, skill);
            if (v > 0) {
                // The roll runs from 1 to 100 and a tie succeeds, so a skill value of 25 doubles
                // the blow on 25 of 100 rolls. No random number is drawn for a value of 0 or less.
                const SI32 roll = platform::GameRand() % 100 + 1;
                if (v >= roll) c = 2 * c;
            }
        }
    }
    // the curse percents, the god flag and the one-hit flag are set by the server's character alone: a
    // client's character holds them 0
    if (attacker->clStatus.siStatus & STATUS_ATTACK_CURSE) {
        // A curse of 30 percent on the attacker turns 200 into 140. The defence curse below works
        // the other way, raising what the target takes.
        c = c - c * attacker->siAttackCursePercent / 100;
        if (c < 1) c = 1;
    }
    if (target->clStatus.siStatus & STATUS_DEFENCE_CURSE) {
        c = c + c * target->siDefenceCursePercent / 100;
        if (c < 1) c = 1;
    }
    // The blessing is a flat amount added after the doublings and curses, so neither of them
    // multiplies it.
    if (attackerPerson) c = c + attacker->clBless.GetDamageBonus(attacker);

    // special kinds, then village-event monsters
    c = SpecialKindDamage(*target, targetKind, c, kinds);
    if (attackerPerson && target->GetIdentity().uiIdentity == IDENTITY_VILLAGE_EVENT) {
        const cltPersonInfo* person = attacker->GetPersonInfo();
        const bool item = person && person->clCharItem.clItem[kEventAttackItemSlot].siUnique == kEventAttackItem;
        // A person without the event buff, and without the event item in its slot, does a tenth of
        // the damage to these targets: 200 becomes 20.
        if (!HasBuf(*attacker, BUF_EVENT_ATTACK) && !item) c = c - c * 90 / 100;
    }
    // The resistances above can take c to 0 or below, so the lower bound is set once more before
    // the result is written.
    if (c < 1) c = 1;
    out->siAttackType = attack.siAttackType;
    out->siPower = c;
    out->siMagicKind = attack.siMagicKind;
    return true;
}

// Looks the special kinds up by name and keeps them until the generation of the kind names
// changes, so a blow normally costs one compare instead of nine lookups. The returned reference is
// to the shared cache, which a later refresh rewrites in place.
const cltBattleRules::sSpecialKinds& cltBattleRules::SpecialKinds() {
    const UI32 generation = m_world.KindNamesGeneration();
    if (m_special.uiGeneration == generation) return m_special;
    sSpecialKinds& k = m_special;
    // Starting from an empty record keeps numbers and mask bits of the former generation from
    // surviving.
    k = sSpecialKinds{};
    auto read = [&](const char* name) {
        const SI32 n = m_world.KindNumber(name);
        // Sets one bit for the kind number modulo 64, as a quick filter. Kinds 6 and 70 share bit
        // 6, so a set bit does not prove a match and the exact number is still compared
        // afterwards. A name that resolves to 0 sets no bit.
        if (n != 0) k.uiMask |= 1ull << (static_cast<UI32>(n) & 63);
        return n;
    };
    k.siJoker = read("KIND_JOKER");
    k.siSantaRaccoon = read("KIND_SANTARACCOON_ZIQ");
    k.siWildBoarBoss = read("KIND_WILDBOARBOSS");
    k.siTurkey = read("KIND_TURKEY");
    k.siKiteRaccoon = read("KIND_KITERACCOON");
    k.siMoon = read("KIND_MOON");
    k.siCosmosRabbit = read("KIND_COSMOSRABBIT2");
    k.siRaccoonChina = read("KIND_RACCOONCHINA");
    k.siBigRaccoon = read("KIND_BIGRACCOON");
    k.uiGeneration = generation;
    return k;
}

// Gives the fixed damage of a special target, or c unchanged when no rule applies. The clock is
// read just in the branches that depend on the date.
SI32 cltBattleRules::SpecialKindDamage(const cltCharCommon& target, SI32 kind, SI32 c, const sSpecialKinds& kinds) const {
    // This status holds for a target of whatever kind, so it is tested before the kind filter can
    // return.
    if (target.clStatus.siStatus & STATUSWORD_ONE_DAMAGE) return 1;
    if (!kinds.MayBeSpecial(kind)) return c;
    auto is = [kind](SI32 number) { return sSpecialKinds::Is(kind, number); };
    if (is(kinds.siJoker)) return 10;
    if (is(kinds.siSantaRaccoon)) return 1;
    platform::SYSTEMTIME now{};
    if (is(kinds.siWildBoarBoss)) {
        if (!m_main.IsCountrySwitch(Switch_BossWildBoar)) return c;
        platform::GetLocalTime(&now);
        // The boss takes 1 per blow on 13 to 15 September, from 15:00 to 15:59 and from 22:00 to
        // 22:59 local time. Outside those hours the damage stands.
        const bool hour = now.wHour == 15 || now.wHour == 22;
        return hour && now.wMonth == 9 && now.wDay >= 13 && now.wDay <= 15 ? 1 : c;
    }
    if (is(kinds.siTurkey)) {
        if (!m_main.IsCountrySwitch(Switch_Thanksgiving_day)) return c;
        platform::GetLocalTime(&now);
        const SI32 h = now.wHour, m = now.wMonth, d = now.wDay;
        // The turkey rule holds during four single hours of the day, 2, 8, 14 and 20; the service
        // area then decides which days count.
        if (h != 2 && h != 8 && h != 14 && h != 20) return c;
        if (m_main.IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe)) {
            // Runs from 20 November to 4 December without a gap, but leaves out the 20 o'clock
            // hour of the last day.
            const bool window = (m == 11 && d >= 20 && d <= 30) || (m == 12 && d >= 1 && d <= 4 && !(d == 4 && h == 20));
            return window ? 1 : c;
        }
        if (m_main.IsWhereServiceArea(ConstServiceArea_USA)) {
            // This area's days run from 21 November to 5 December, with all four hours on the last
            // day.
            const bool window = (m == 11 && d >= 21 && d <= 30) || (m == 12 && d >= 1 && d <= 5);
            return window ? 1 : c;
        }
        return c;
    }
    if (is(kinds.siKiteRaccoon)) return m_world.IsEventTime("NewYear_RaccoonTime") ? 1 : c;
    if (is(kinds.siMoon) || is(kinds.siCosmosRabbit)) return 1;
    return c;
}

// Scales damage by the percentage set for the weapon family: 80 at 150 percent gives 120. Types
// without an entry return at once, so the -1 is not used as an index. The product is formed in 64
// bits against overflow.
SI32 cltBattleRules::GetPVPWeaponDamage(SI32 damage, SI32 attackType) const {
    SI32 weapon = -1;
    switch (attackType) {
        case 1: weapon = PVPWEAPON_HAND; break;
        case 2: weapon = PVPWEAPON_SWORD; break;
        case 3: weapon = PVPWEAPON_SPEAR; break;
        case 4: weapon = PVPWEAPON_AXE; break;
        case 7: case 53: weapon = PVPWEAPON_BOW; break;
        case 8: weapon = PVPWEAPON_GUN; break;
        case 5: case 6: case 52: weapon = PVPWEAPON_STAFF; break;
        default: return damage;
    }
    return static_cast<SI32>(static_cast<SI64>(damage) * m_world.siPVPWeaponPercent[weapon] / 100);
}

void cltBattleRules::AdjustDamage(SI32 attackerId, SI32 targetId, SI32& life, SI32& shown) {
    AdjustDamage(attackerId, targetId, life, shown, SpecialKinds());
}

// Changes the two numbers of a blow for flags, wars, duels and special kinds. life is what the
// target loses and shown is what the hit message carries, and several rules change one without the
// other. If either character is not found, both stay as they were.
void cltBattleRules::AdjustDamage(SI32 attackerId, SI32 targetId, SI32& life, SI32& shown, const sSpecialKinds& kinds) {
    cltCharCommon* attacker = Char(attackerId);
    cltCharCommon* target = Char(targetId);
    if (!attacker || !target) return;
    const bool bothPersons = IsPersonId(attackerId) && IsPersonId(targetId);
    if (IsPersonId(targetId) && target->bGodFlag) life = 0;
    if ((target->clStatus.siStatus & STATUSWORD_GUARDED) && (target->clStatus.siStatus & STATUS_SPECIAL_GUARD)) {
        life = target->GetLife();
        shown = 0;
    }
    if (bothPersons) {
        const cltPersonInfo* ap = attacker->GetPersonInfo();
        const cltPersonInfo* tp = target->GetPersonInfo();
        // When both home villages are at war, a third of the life is taken, at least 1: 90 becomes
        // 30. The number shown stays at 90.
        if (ap && tp && m_world.IsAtWar(ap->clBI.siHomeVillage) && m_world.IsAtWar(tp->clBI.siHomeVillage))
            life = std::max(life / 3, 1);
        auto inRoom = [](SI32 map) {
            return map >= BATTLE_GUILDWAR_FIRST_MAP && map < BATTLE_GUILDWAR_FIRST_MAP + BATTLE_GUILDWAR_ROOMS;
        };
        if (inRoom(attacker->GetMapIndex()) && inRoom(target->GetMapIndex())) {
            // The offset from the first guild war map is the room number. The range test above
            // must come first, as it keeps the room within the known ones.
            const SI32 room = target->GetMapIndex() - BATTLE_GUILDWAR_FIRST_MAP;
            // Someone who has just entered the room takes nothing; after that, both numbers fall
            // to a fifth but not below 1, so 100 becomes 20.
            if (m_world.IsNewlyEntered(room, target->GetPersonID(), m_main.CurrentClock)) {
                life = shown = 0;
            } else {
                life = std::max(life / 5, 1);
                shown = std::max(shown / 5, 1);
            }
        }
        const bool marked = (attacker->clStatus.uiFlagWord & FLAGWORD_PVP_MARK) || (target->clStatus.uiFlagWord & FLAGWORD_PVP_MARK);
        // Needs the PVP setting, flagged maps on both sides and the mark on at least one of the
        // two. The weapon percentage is applied to life, and shown is copied from it, so here the
        // player sees what is really lost.
        if (m_world.uiPVPSetting == 1 && m_world.MapFlagE(attacker->GetMapIndex()) &&
            m_world.MapFlagE(target->GetMapIndex()) && marked) {
            life = std::max(GetPVPWeaponDamage(life, attacker->GetAttackType()), 1);
            shown = life;
        }
    }
    // These two kinds lose one point per blow. They are handled here and not in SpecialKindDamage,
    // so they also override the adjustments above.
    if (const SI32 kind = target->GetKind(); kinds.MayBeSpecial(kind))
        if (sSpecialKinds::Is(kind, kinds.siRaccoonChina) || sSpecialKinds::Is(kind, kinds.siBigRaccoon)) life = shown = 1;
    // Stands last so that no earlier rule can lessen it: the target loses its whole life, while
    // the number shown is kept.
    if (attacker->bOneHitFlag) life = target->GetLife();
}

// Fills life and shown for one blow. It is more than a calculation: GetDamage may draw random
// numbers, and a set bonus below may chill the target before any life is taken.
void cltBattleRules::CalcDamageValues(SI32 attackerId, SI32 targetId, const sAttackInfo& attack, bool critical,
                                      SI32& life, SI32& shown) {
    const sSpecialKinds& kinds = SpecialKinds();
    sAttackInfo out{};
    // The return value is not needed: on failure out keeps its initial power, and a power below 1
    // counts as 1. The same special kinds go to both steps, so they are looked up once per blow.
    GetDamage(attack, attackerId, targetId, critical, &out, kinds);
    life = shown = out.siPower < 1 ? 1 : out.siPower;
    AdjustDamage(attackerId, targetId, life, shown, kinds);
    cltCharCommon* attacker = Char(attackerId);
    if (!attacker) return;
    if (IsPersonId(attackerId) && attacker->siSetItem[0] != 0 && m_main.IsCountrySwitch(Switch_Set_Item_Add)) {
        // Magic blows and other blows take their set bonus from different entries, 22 and 0. The
        // percentage is applied after AdjustDamage, and to both numbers alike.
        if (attack.siAttackType == ATTACKTYPE_MAGIC) {
            const SI32 w1 = m_world.WeaponMaster(*attacker, 22, 1), w2 = m_world.WeaponMaster(*attacker, 22, 2);
            life = life + life * (w1 + w2) / 100;
            shown = shown + shown * (w2 + w1) / 100;
        } else {
            const SI32 w1 = m_world.WeaponMaster(*attacker, 0, 1), w2 = m_world.WeaponMaster(*attacker, 0, 2);
            life = life + life * (w1 + w2) / 100;
            shown = shown + shown * (w2 + w1) / 100;
            // A set with entry 20 also chills the target, on blows other than magic; the first
            // part of the condition keeps characters without a server object out.
            if (m_world.WeaponMaster(*attacker, 20, 1) != 0 || m_world.WeaponMaster(*attacker, 20, 2) != 0)
                if (cltCharCommon* t = Server(targetId)) t->ApplyIce(0);
        }
    }
    const SI32 kind = attacker->siSetItem[0];
    // Sets 5 to 8 add a tenth to magic and poison blows: 200 becomes 220. This does not depend on
    // the set switch and comes on top of the bonus above.
    if (kind >= 5 && kind <= 8 && (attack.siAttackType == ATTACKTYPE_MAGIC || attack.siAttackType == ATTACKTYPE_POISON)) {
        life = life * 110 / 100;
        shown = shown * 110 / 100;
    }
}

// ---------------------------------------------------------------------------------------------
// Application

// The magic's effect value rolled within its damage range at the caster's skill level (a monster's
// or a summon's with its kind), and its mana cost.
void cltBattleRules::RollMagic(cltMagicManager& magics, cltCharCommon& caster, const cltCharCommon& target,
                               SI32 kind, SI32* value, SI32* mana) {
    const SI32 skill = cltMagicKindInfo::GetEffectNumber(kind);
    const bool person = IsPersonId(caster.GetId());
    // A person's level is the total in the magic's own skill, or 0 if the magic names none. Others
    // use the skill level of their kind, or 0 without kind data.
    const SI32 level = person ? (skill > 0 ? m_world.SkillTotal(caster, skill) : 0)
                              : (caster.GetOwnKindInfo() ? caster.GetOwnKindInfo()->siSkillLevel : 0);
    sMagicInfo info;
    info.Set(kind, caster.GetCharUnique(), target.GetCharUnique(), 0);
    SI32 lo = 0, hi = 0;
    // First the damage range for this caster and level is found, then one value is drawn from it.
    magics.GetMagicDamage(info, caster.clParam.GetMagQuarter(), level, &lo, &hi, 0);
    magics.GetRandDamage(lo, hi, value);
    *mana = magics.GetMagicMana(kind, level, caster.GetId());
}

// Gives the weapon effect sent with a hit: 0 below skill 30, the family's code 1 to 5 from 30 to
// 60, and that code plus 5 above 60. Attack type 3 gives 3 at skill 45 and 8 at skill 61.
SI32 cltBattleRules::WeaponEffectCode(SI32 attackType, SI32 skillLevel) {
    SI32 code = 0;
    switch (attackType) {
        case 2: code = 2; break;
        case 3: code = 3; break;
        case 4: code = 4; break;
        case 5: case 6: case 52: case 66: code = 1; break;
        case 7: case 53: case 67: case 8: case 54: case 68: code = 5; break;
        default: return 0;
    }
    if (skillLevel < 30) return 0;
    return skillLevel <= 60 ? code : code + 5;
}

// The drain percentage that comes from a worn set. With the set switch on, the set's entry 14
// decides; otherwise set 1 gives 20 and sets 5 to 8 give 10.
SI32 cltBattleRules::DrainMasterPercent(cltCharCommon& c) {
    if (m_main.IsCountrySwitch(Switch_Set_Item_Add)) return c.siSetItem[0] != 0 ? m_world.WeaponMaster(c, 14, 1) : 0;
    if (c.siSetItem[0] == 1) return 20;
    if (c.siSetItem[0] >= 5 && c.siSetItem[0] <= 8) return 10;
    return 0;
}

bool cltBattleRules::DrainSkillRoll(cltCharCommon& c) {
    const SI32 weapon = ActiveWeaponType(c);
    // Must come before the table is read, since type 0 would index it with -1.
    if (weapon == 0) return false;
    const SI32 s = m_world.WeaponSkillValue(c, kDrainSkill[weapon - 1]);
    if (s <= 0) return false;
    const SI32 roll = platform::GameRand() % 100 + 1;
    return s >= roll;
}

// Carries out one blow from start to end. Both ways out return true, so the result does not tell
// whether anything was struck.
bool cltBattleRules::CalcDamage(SI32 attackerId, SI32 targetId, const sAttackInfo& attack, bool critical) {
    // The rules outlive a hit: the character manager is read again for each.
    m_chars = MainManager<cltCharManager>(&m_main);
    // Three objects are needed: the two characters for reading and the target's server object for
    // changing. Without one of them nothing happens, and no random number is drawn.
    cltCharCommon* target = Char(targetId);
    cltCharCommon* attacker = Char(attackerId);
    cltCharCommon* targetServer = Server(targetId);
    if (!target || !attacker || !targetServer) return true;
    SI32 life = 1, shown = 1;
    CalcDamageValues(attackerId, targetId, attack, critical, life, shown);

    // Life is taken before anything else because the rest branches on whether the target is still
    // alive. OnHit follows on the same server object.
    targetServer->DecreaseLife(life);
    targetServer->OnHit(attackerId);
    const sAttackInfo lifeRecord{attack.siAttackType, life, attack.siMagicKind};
    // Poison, ice and the other after-effects are for survivors. A kill skips both calls, which is
    // why the drain is done separately in the other branch.
    if (Alive(targetId)) {
        WeaponSkillEffect(attackerId, targetId, lifeRecord);
        MagicHitEffect(attackerId, targetId, lifeRecord);
    } else {
        // the kill time: a summon's owner keeps it
        const SI32 owner = attacker->IsSummon() ? attacker->GetParentCharId() : 0;
        if (cltCharCommon* k = Server(attacker->IsSummon() ? owner : attackerId)) k->SetKillTime(m_main.CurrentClock);
        bool dropped = false;
        cltKillRewards& rewards = Rewards();
        // A slain person goes to the PVP ending. Other targets count for the village war and may
        // drop special items. dropped stays false for a person, so the ordinary item step below
        // runs in that case too.
        if (IsPersonCharUnique(target->GetCharUnique())) {
            PVPEnd().PVPEndOperation(attackerId, targetId);
        } else {
            PVPEnd().VillageWarKillOperation(attackerId, targetId);
            // The New Year item is tried first and, when it falls, replaces the rare item. Either
            // of them also suppresses the ordinary drop; the scroll drop is tried regardless.
            dropped = rewards.NewYearMonsterItem(attackerId, targetId);
            if (!dropped)
                dropped = m_main.IsCountrySwitch(Switch_BigItemModify) ? rewards.RareItemInMonster(attackerId, targetId)
                                                                       : rewards.RareItemInMonster2(attackerId, targetId);
            rewards.ScrollDropInMonster(attackerId, targetId);
        }
        if (!dropped) {
            const SI32 parent = attacker->GetParentCharId();
            // A summon's kill is shared with its owner's party. The party path needs a party index
            // above 0 and a successful member query; otherwise the ordinary single drop is used.
            cltCharCommon* taker = parent ? Char(parent) : attacker;
            cltPartyMemberEntry members[MAX_PARTY_MEMBER];
            const bool party = taker && taker->siPartyIndex > 0 &&
                               MainService<cltPartyQueries>().GetPartyMembers(taker->siPartyIndex, members);
            if (party)
                rewards.PartyGetItem(taker->GetId(), targetId, members);
            else
                rewards.GetItem(attackerId, targetId);
        }
        if (IsMonsterId(attackerId) && IsKind(*attacker, "KIND_JOKER") && IsPersonId(targetId))
            if (cltLog* log = MainManager<cltLog>(&m_main))
                log->Write("Config\\DeathfromJoker.txt", "User : [%s]", target->GetName());
        // A person's kill counts for that person. For an attacker in the monster id range it
        // counts for its parent, and for nobody if there is no valid one.
        if (IsPersonId(attackerId)) {
            if (cltCharCommon* s = Server(attackerId)) ++s->siKillCount;
        } else if (IsMonsterId(attackerId)) {
            if (cltCharCommon* s = Server(attacker->GetParentCharId())) ++s->siKillCount;
        }
        // drain on kill
        if (IsPersonCharUnique(attacker->GetCharUnique()) && attacker->GetLife() > 0) {
            // A successful skill roll replaces the set's percentage with 30 instead of adding to
            // it. The amount is based on the attack's original power, not on the life taken.
            SI32 v = DrainMasterPercent(*attacker);
            if (DrainSkillRoll(*attacker)) v = 30;
            if (v > 0)
                if (cltCharCommon* s = Server(attackerId)) s->DrainHeal(attack.siPower, v, 0);
        }
    }

    const sAttackInfo shownRecord{attack.siAttackType, shown, attack.siMagicKind};
    // Runs after a kill as well, since it asks for a living attacker but just a valid target. It
    // gets the shown damage, not the life taken.
    HitMagicOperation(attackerId, targetId, shownRecord);

    // endurance
    UI8 motion = 1;
    // A person with the endurance skill of the weapon in hand may resist the hit motion: on a roll
    // of 1 to 100 not above the skill value, motion goes out as 0. The damage is not changed.
    bool endured = false;
    if (IsPersonId(targetId)) {
        if (const SI32 weapon = ActiveWeaponType(*target)) {
            const SI32 s = m_world.WeaponSkillValue(*target, kEnduranceSkill[weapon - 1]);
            if (s > 0) {
                const SI32 roll = platform::GameRand() % 100 + 1;
                endured = s >= roll;
            }
        }
    }
    if (endured) motion = 0;
    targetServer->SetHitMotion(motion);

    SI32 effect = 0;
    // The weapon effect is sent just when a person strikes something that is not a person; in
    // other cases it stays 0.
    if (IsPersonId(attackerId) && !IsPersonId(targetId)) {
        const SI32 skill = UseSkillOfAttackType(attack.siAttackType);
        effect = skill ? WeaponEffectCode(attack.siAttackType, m_world.SkillTotal(*attacker, skill)) : 0;
    }
    sMsgHit body;
    // Clears the whole record first, so bytes that no line below sets go out as 0.
    ZeroRecord(&body);
    body.siCharUnique = static_cast<SI16>(target->GetCharUnique());
    body.siDamage = shown;
    // Read after the life loss and the effects above, so the message carries what the target has
    // left.
    body.siLife = target->GetLife();
    body.siEffect = effect;
    body.uiCritical = critical ? 1 : 0;
    body.uiHitMotion = motion;
    body.uiNotMonster = target->IsAtb(ATB_MONSTER) ? 0 : 1;
    cltMsg msg(GAMEMSG_RESPONSE_HIT, sizeof body, &body);
    targetServer->SendClientMsg(msg, 1);

    // The owner holds a record of the summon, which has to follow the life and statuses changed by
    // this blow.
    if (target->IsSummon()) targetServer->RefreshOwnerRecord();
    GiveHitExp(attackerId, targetId, shownRecord);
    return true;
}

// Rolls the equipment's poison, ice and drain chances for a target that survived, then the set and
// skill drain. It works for persons and summons; a monster's blow stops at the second test.
void cltBattleRules::WeaponSkillEffect(SI32 attackerId, SI32 targetId, const sAttackInfo& record) {
    cltCharCommon* attacker = Char(attackerId);
    cltCharCommon* attackerServer = Server(attackerId);
    cltCharCommon* target = Server(targetId);
    if (!attacker || !attackerServer || !target) return;
    if (!IsPersonCharUnique(attacker->GetCharUnique()) && !attacker->IsSummon()) return;
    SI32 poison = 0, ice = 0, drain = 0;
    // The chances are in thousandths. For a summon they are capped at 300, about three blows in
    // ten.
    m_world.EquipChances(*attacker, &poison, &ice, &drain);
    if (attacker->IsSummon()) {
        poison = std::min(poison, 300);
        ice = std::min(ice, 300);
        drain = std::min(drain, 300);
    }
    // The draw is 0 to 999 and a tie succeeds, so a chance of 300 hits on 301 values. The test for
    // above 0 matters: without it a chance of 0 would still hit whenever the draw is 0.
    auto roll = [](SI32 chance) { return chance > 0 && platform::GameRand() % 1000 <= chance; };
    if (roll(poison)) target->ApplyPoison(static_cast<SI16>(attackerId), record.siPower);
    // Divides the ice chance by 20 on such maps and for such targets: 300 becomes 15, and anything
    // under 20 becomes 0.
    if (m_world.HasMotherMap(attacker->GetMapIndex()) || target->IsAtb(ATB_NOICE)) ice /= 20;
    if (roll(ice)) target->ApplyIce(record.siPower);
    if (roll(drain) && Alive(attackerId) && attackerServer->DrainHeal(record.siPower, 20, 0) &&
        attacker->GetParentCharId())
        attackerServer->RefreshOwnerRecord();  // the owner's record of the summon follows its life
    // Checked again because the drains below heal the attacker, and a dead one must not be healed.
    if (!Alive(attackerId)) return;
    const SI32 v = DrainMasterPercent(*attacker);
    // The skill's 30 percent takes the place of the set's percentage, so one of the two is
    // applied. The equipment drain above is separate and can come in addition.
    if (DrainSkillRoll(*attacker)) {
        attackerServer->DrainHeal(record.siPower, 30, 0);
        return;
    }
    if (v > 0) attackerServer->DrainHeal(record.siPower, v, 0);
}

// Applies the status that belongs to the attack type, if the hit rate allows it. The strength is
// the life taken, which arrives as the record's power.
void cltBattleRules::MagicHitEffect(SI32 attackerId, SI32 targetId, const sAttackInfo& record) {
    cltCharCommon* attacker = Char(attackerId);
    cltCharCommon* attackerServer = Server(attackerId);
    cltCharCommon* target = Server(targetId);
    if (!attacker || !target || !attackerServer) return;
    const bool kindCounts = record.siMagicKind >= 1 && record.siMagicKind <= kMaxMagicKind;
    const bool rates = m_main.IsCountrySwitch(Switch_HealthAddChange);
    SI32 chance = m_world.HitRate(*attacker, *target, rates || m_world.uiPVPSetting == 1);
    if (m_world.HasMotherMap(attacker->GetMapIndex()) || target->IsAtb(ATB_NOICE)) chance /= 20;
    // The draw has to match the scale of the rate: ten-thousandths with the rates switch, percent
    // without it.
    if (chance < platform::GameRand() % (rates ? 10000 : 100)) return;
    SI32 value = 0, mana = 0;
    // For a blow without a magic kind, value and mana stay 0 and are passed on like that.
    if (kindCounts) {
        if (cltMagicManager* magics = MainManager<cltMagicManager>(&m_main)) {
            RollMagic(*magics, *attacker, *target, record.siMagicKind, &value, &mana);
        }
    }
    switch (record.siAttackType) {
        case ATTACKTYPE_POISON: target->ApplyPoison(static_cast<SI16>(attackerId), record.siPower); break;
        case ATTACKTYPE_ICE: {
            bool resists = false;
            if (m_main.IsCountrySwitch(Switch_Set_Item_Add) && target->siSetItem[0] != 0) {
                const SI32 w1 = m_world.WeaponMaster(*target, 21, 1), w2 = m_world.WeaponMaster(*target, 21, 2);
                // The target resists when its two set bonuses do not add up to 0; with both at 0
                // the ice is applied.
                resists = w2 != -w1;
            }
            if (!resists) target->ApplyIce(record.siPower);
            break;
        }
        case ATTACKTYPE_FROZEN: target->ApplyFrozen(record.siPower); break;
        // The two curses are started through the attacker's server object and name the target by
        // id, whereas the other statuses are applied on the target directly.
        case ATTACKTYPE_CURSEDEFENSE: attackerServer->ApplyStatus64(record.siPower, value, mana, static_cast<SI16>(targetId)); break;
        case ATTACKTYPE_CURSEMOVESPEED: attackerServer->ApplyStatus128(record.siPower, value, 0, static_cast<SI16>(targetId)); break;
        case ATTACKTYPE_CANNON_MAGIC: target->ApplyIce(record.siPower); break;
        case ATTACKTYPE_MAGICFIREBURN: target->ApplyBurn(static_cast<SI16>(attackerId), record.siPower); break;
        default: break;
    }
}

// Lets the magic the attacker currently holds act along with a weapon blow: a drain or one of two
// statuses. The weapon has to suit that magic and the hit rate must allow it.
void cltBattleRules::HitMagicOperation(SI32 attackerId, SI32 targetId, const sAttackInfo& record) {
    if (!Alive(attackerId) || !Valid(targetId)) return;
    cltCharCommon* attacker = Char(attackerId);
    cltCharCommon* attackerServer = Server(attackerId);
    cltCharCommon* target = Char(targetId);
    cltMagicManager* magics = MainManager<cltMagicManager>(&m_main);
    if (!attacker || !attackerServer || !target || !magics) return;
    const SI32 kind = attacker->GetCurrentMagic();
    if (kind <= 0 || attacker->IsMagicBlocked()) return;
    const cltMagicKindInfo* kinds = magics->GetMagicKindInfo();
    if (!kinds || !kinds->IsUsableWeapon(attackerId, kind, record.siAttackType)) return;
    const bool rates = m_main.IsCountrySwitch(Switch_HealthAddChange);
    const SI32 chance = m_world.HitRate(*attacker, *target, m_world.uiPVPSetting == 1);
    if (chance < platform::GameRand() % (rates ? 10000 : 100)) return;
    SI32 value = 0, mana = 0;
    RollMagic(*magics, *attacker, *target, kind, &value, &mana);
    bool done = false;
    switch (magics->GetMagicType(kind)) {
        case 11: {
            const UI8 identity = attacker->GetIdentity().uiIdentity;
            // Identities 2 and 3 drain with a value of 1, and a summon with half of the rolled
            // value.
            if (identity == 2 || identity == 3) value = 1;
            else if (identity == IDENTITY_SUMMON) value /= 2;
            done = attackerServer->DrainHeal(record.siPower, value, mana);
            break;
        }
        case 19: done = attackerServer->ApplyStatus4(record.siPower, value, mana, static_cast<SI16>(targetId)) != 0; break;
        case 20: done = attackerServer->ApplyStatus8(record.siPower, value, mana, static_cast<SI16>(targetId)) != 0; break;
        // Other magic types do nothing on a weapon blow, so neither a use nor experience is
        // counted.
        default: return;
    }
    // An effect that did not take hold earns nothing: the use count, the owner's refresh and the
    // experience all depend on it.
    if (!done) return;
    if (IsPersonId(attackerId)) magics->AddUseCount(kind);
    if (attacker->GetParentCharId()) attackerServer->RefreshOwnerRecord();
    // Experience here is for the magic, with its rolled value and kind. The blow's own experience
    // is given separately at the end of CalcDamage.
    const sAttackInfo magicRecord{record.siAttackType, value, kind};
    GiveHitExp(attackerId, targetId, magicRecord);
}
