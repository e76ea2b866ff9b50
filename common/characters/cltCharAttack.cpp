// Who may attack whom, the attack from the target's choice through the swing to the strike, and the
// cost and reach of magic. The client and the server run the same rules; the program mode decides
// where they differ, and in the client the character with id 1 is the player's own.
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/DirectionCodes.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/KindConstants.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/BulletEffects.h"
#include "common/services/ClientCore.h"
#include "common/services/MagicEffects.h"
#include "common/services/PartyQueries.h"
#include "common/services/VillageEventQueries.h"
#include "common/services/VillageQueries.h"
#include "platform/Random.h"

namespace {

// the fight rules differ by program: the server keeps the costs and timings, the client its player's side
bool IsServer() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }
bool IsClient() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_CLIENT; }
SI32 HashOf(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }
// Milliseconds on a 32-bit clock, so elapsed time is taken as an unsigned difference, which stays
// right when the clock wraps.
UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }

constexpr SI32 MONSTER_ID_FIRST = 8500;
constexpr SI32 MONSTER_ID_LAST = 19999;
bool IsMonsterId(SI32 id) { return id >= MONSTER_ID_FIRST && id <= MONSTER_ID_LAST; }

constexpr SI32 STATUS_CANNOT_FIGHT = 32;
constexpr SI32 STATUS_NO_HEAL_1 = 1;
constexpr SI32 STATUS_NO_HEAL_256 = 256;
constexpr SI32 MAP_GM_ONLY = 329;
constexpr SI32 MAP_VILLAGE_EVENT = 103;
constexpr SI32 GM_LEVEL_MASTER = 100;
// These three bits of a map cell's collision word are compared together: equal non-zero bits put
// two characters in the same event area.
constexpr UI32 EVENT_AREA_BITS = 0x200 | 0x400 | 0x800;
constexpr SI32 ATTACK_WAIT_MS = 5000;
constexpr SI32 GUILD_VALUE_ENEMY = 2;  // the guild record's second value: the enemy guild in a war

constexpr UI8 IDENTITY_PLAIN = 1;
constexpr UI8 IDENTITY_EVENT = 5;
constexpr UI8 IDENTITY_EVENT_SIDE = 9;
constexpr UI8 IDENTITY_VILLAGE_GUARD = 11;
constexpr UI8 IDENTITY_PARTY_BOUND = 12;

constexpr SI32 MAGIC_HEAL = 39;

// Bows and guns each accept two items; FindAmmo prefers the endless one when both are carried.
constexpr SI32 AMMO_ARROW = 7850;
constexpr SI32 AMMO_ARROW_ENDLESS = 13600;
constexpr SI32 AMMO_BULLET = 7855;
constexpr SI32 AMMO_BULLET_ENDLESS = 13601;

bool IsBowType(SI32 t) { return t == 7 || t == 53 || t == 67; }
bool IsGunType(SI32 t) { return t == 8 || t == 54 || t == 68; }
bool IsStaffType(SI32 t) { return t == 5 || t == 6 || t == 52 || t == 66; }
// Type 5 is both a staff and a melee type. It strikes in the melee branch of Strike, while staff
// types 6, 52 and 66 fire bullets.
bool IsMeleeType(SI32 t) { return (t >= 1 && t <= 5) || t == 51; }
bool IsRangedType(SI32 t) { return t >= 6 && t <= 98 && t != 16 && t != 20 && t != 21 && t != 51 && t != 61; }
constexpr SI32 ATTACKTYPE_SELFBOMB = 16;

// Whether a magic of the weapon class suits the attack type (class 6 never, other classes always).
bool WeaponClassFits(SI32 group, SI32 type) {
    switch (group) {
        case 0: return type == 2;
        case 1: return type == 3;
        case 2: return type == 4;
        case 3: return IsStaffType(type);
        case 4: return IsBowType(type);
        case 5: return IsGunType(type);
        case 6: return false;
        default: return true;
    }
}

// The larger of the two axis differences, so a diagonal step counts as one: 3 across and 5 down is
// a distance of 5.
SI32 Distance(const cltCharCommon& a, const cltCharCommon& b) {
    const SI32 dx = std::abs(a.GetX() - b.GetX());
    const SI32 dy = std::abs(a.GetY() - b.GetY());
    return dx > dy ? dx : dy;
}

// A missing record counts as size 1, which takes nothing off the distance in IsInAttackRange.
SI32 SizeOf(const cltKindInfo* kind) { return kind ? kind->siSize : 1; }

const cltMapManager* Maps() { return pclClient ? MainManager<cltMapManager>() : nullptr; }
bool IsPKField(SI32 map) { return Maps() && Maps()->IsPKField(map); }

// 0 means the character has no person record, as with a monster, or that the record itself holds
// 0.
SI32 HomeVillage(const cltCharCommon& c) {
    const cltPersonInfo* p = c.GetPersonInfo();
    return p ? p->clBI.siHomeVillage : 0;
}

// The person id a party-bound character (identity type 12) keeps: the two 16-bit fields after the
// type byte read as one 32-bit value.
SI32 PartyBoundPersonId(const sCharIdentity& identity) {
    SI32 id = 0;
    // Copying the bytes avoids a misaligned 32-bit read. The offset ties this to the field order
    // of sCharIdentity.
    std::memcpy(&id, reinterpret_cast<const UI8*>(&identity) + 2, sizeof id);
    return id;
}

// The sides are bits of one mask, so a character can stand on several at once and they must be set
// with OR, not assigned.
bool HasSide(const cltCharCommon& c, SI32 side) { return (c.clStatus.siValue1 & side) != 0; }

}  // namespace

// ---- who may attack whom ----

bool cltCharCommon::PassesCommonFightRules(const cltCharCommon& target) const {
    // Either fighter's status stops the fight. On the GM map each is measured by its own
    // siGMLevel, and both need at least 100.
    if ((clStatus.siStatus & STATUS_CANNOT_FIGHT) || (target.clStatus.siStatus & STATUS_CANNOT_FIGHT)) return false;
    if (GetMapIndex() == MAP_GM_ONLY && siGMLevel < GM_LEVEL_MASTER) return false;
    if (target.GetMapIndex() == MAP_GM_ONLY && target.siGMLevel < GM_LEVEL_MASTER) return false;
    return true;
}

// Checks only that the id is valid, not that the character is alive; CanAttackTarget and
// SetAttackTarget ask IsLiveCharId for that. Callers must handle null.
cltCharCommon* cltCharCommon::ValidOther(SI32 id) const {
    if (!pclCM || !pclCM->IsValidCharId(id)) return nullptr;
    return pclCM->GetChar(id);
}

// A chain whose order matters. The early steps mostly refuse, the event map and a duel give a
// final answer, and from the opposing sides on the first matching reason allows the attack. A new
// rule placed too late may never be reached.
bool cltCharCommon::IsEnemy(SI32 targetId) {
    // 1. the two and their kinds
    if (targetId == siID || !pclCM || !pclCM->IsValidCharId(siID)) return false;
    cltCharCommon* t = ValidOther(targetId);
    if (!t || !pclKindInfo || !t->pclKindInfo) return false;
    if (!pclKindInfo->IsAtb(ATB_ATTACK) || !t->pclKindInfo->IsAtb(ATB_ATTACK)) return false;
    // 2.
    if (!PassesCommonFightRules(*t)) return false;
    const bool server = IsServer();
    const bool serverPersonOnMonster = server && IsPersonId(siID) && IsMonsterId(targetId);
    const UI8 tType = t->clIdentity.uiIdentity;
    const UI8 sType = clIdentity.uiIdentity;

    // 3. a village guard fights only for the guard record's village
    if (tType == IDENTITY_VILLAGE_GUARD && (!server || serverPersonOnMonster)) {
        const SI32 guardVillage = MainService<cltVillageQueries>().GetGuardVillage();
        if (HomeVillage(*this) != guardVillage) return false;
    }
    // 4. a party-bound target is its person's and its party's
    if (tType == IDENTITY_PARTY_BOUND) {
        const SI32 boundPerson = PartyBoundPersonId(t->clIdentity);
        // The bound person passes at once. Otherwise the server asks whether that person is in the
        // attacker's party, while the client asks about the identity's owner in the player's own
        // party.
        if (boundPerson != GetPersonID()) {
            if (serverPersonOnMonster) {
                if (!MainService<cltPartyQueries>().IsPartyMember(boundPerson, siPartyIndex)) return false;
            } else if (!server) {
                const SI32 owner = t->clIdentity.siOwnerPersonID;
                if (!MainService<cltPartyQueries>().IsMyPartyMemberPresent(owner)) return false;
            }
        }
    }
    // 5. the event monsters' level bands
    if (IsPersonCharUnique(siCharUnique) && t->siCharUnique >= MONSTER_ID_FIRST && t->siCharUnique <= MONSTER_ID_LAST) {
        struct Band {
            const char* kind;
            SI32 low, high;
        };
        static constexpr Band kBands[] = {
            {"KIND_KOINOBORYRED", 50, 100}, {"KIND_KOINOBORYBLUE", 30, 80}, {"KIND_KOINOBORYYELLOW", 1, 50}};
        // Bounds are inclusive. A level 30 person may attack the blue and yellow kinds but not the
        // red, which starts at 50.
        const SI32 level = GetLevel();
        for (const Band& b : kBands) {
            const SI32 kind = HashOf(b.kind);
            // The test against 0 keeps an unresolved name from matching a character whose kind is
            // 0.
            if (kind != 0 && t->GetKind() == kind && (level < b.low || level > b.high)) return false;
        }
    }
    // 6. the village-event map: one event area, one event village, and the identity types decide
    if (GetMapIndex() == MAP_VILLAGE_EVENT && t->GetMapIndex() == MAP_VILLAGE_EVENT && pclMap && t->pclMap) {
        // Once both stand on this map every path below returns, so duels, wars and PK rules have
        // no say there.
        const UI32 mine = pclMap->GetCollisionWord(GetX(), GetY()) & EVENT_AREA_BITS;
        const UI32 theirs = t->pclMap->GetCollisionWord(t->GetX(), t->GetY()) & EVENT_AREA_BITS;
        // No area bits under the attacker, or different bits under the target, means no fight.
        if (mine == 0 || mine != theirs) return false;
        if (tType == IDENTITY_EVENT_SIDE && t->clIdentity.siOwnerPersonID == 0) return false;
        const SI32 eventVillage = MainService<cltVillageEventQueries>().GetEventVillage();
        // the server tests its persons, the client only its own player (id 1)
        const bool sPerson = server ? IsPersonId(siID) : siID == 1;
        const bool tPerson = server ? IsPersonId(targetId) : targetId == 1;
        // Persons and summons do not fight each other here, in either direction.
        if ((IsSummon() && tPerson) || (sPerson && t->IsSummon())) return false;
        if (eventVillage <= 0) return false;
        if (sPerson && HomeVillage(*this) != eventVillage) return false;
        if (tPerson && HomeVillage(*t) != eventVillage) return false;
        // Opposite identity types are enemies and equal ones are not: type 5 may attack type 9,
        // but type 5 may not attack type 5.
        return sType != tType;
    }
    // 7.
    const cltKindInfo* own = GetKindInfo(false);
    if (!FindAnimation(own, ANITYPE_ATTACK)) return false;
    // 8.
    if ((sType == IDENTITY_EVENT && tType == IDENTITY_PLAIN) || (sType == IDENTITY_PLAIN && tType == IDENTITY_EVENT))
        return false;
    // 9. summons fight as their owners; a running duel decides alone
    auto ownerIdOf = [&](const cltCharCommon& c, SI32 id) {
        if (!c.IsSummon()) return id;
        // The server reads the parent's id directly, while the client has to find it from the
        // owner's unique number.
        return server ? c.GetParentCharId() : pclCM->CharIdFromUnique(c.clIdentity.siOwnerCharUnique);
    };
    auto ownerOf = [&](cltCharCommon* c, SI32 ownerId) -> cltCharCommon* {
        if (!c->IsSummon()) return c;
        return pclCM->IsValidCharId(ownerId) ? pclCM->GetChar(ownerId) : nullptr;
    };
    const SI32 firstId = ownerIdOf(*this, siID);
    const SI32 secondId = ownerIdOf(*t, targetId);
    // Two characters with the same owner, or an owner and his own summon, skip the duel test and
    // go on to the later rules.
    if (firstId != secondId && pclCM->IsValidCharId(firstId)) {
        cltCharCommon* first = ownerOf(this, firstId);
        cltCharCommon* second = ownerOf(t, secondId);
        if (!first || !second) return false;
        // One duel on either side is enough to settle the matter. If the first one's opponent is
        // 120, only a second with unique 120 may be attacked; sides, wars and PK are not
        // consulted.
        if (first->siPVPOpponent != 0 || second->siPVPOpponent != 0)
            return first->siPVPOpponent == second->siCharUnique;
    }
    // 10. the two opposing sides
    if ((HasSide(*t, SIDE_A) && HasSide(*this, SIDE_B)) || (HasSide(*t, SIDE_B) && HasSide(*this, SIDE_A))) return true;
    // 11. village war: the villages' war targets decide
    const SI32 sVillage = HomeVillage(*this);
    const SI32 tVillage = HomeVillage(*t);
    const cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>() : nullptr;
    // Both home villages must be above 0, so characters without a person record never fight a
    // village war.
    if (HasSide(*t, SIDE_VILLAGEWAR) && pclClient && pclClient->uiWarSwitch && sVillage > 0 && tVillage > 0 && villages &&
        villages->IsWarBetween(sVillage, tVillage)) {
        const bool sameVillageMap =
            (GetMapIndex() == 0 && GetMapVillageUnique() == sVillage && GetMapVillageUnique() == tVillage) ||
            (t->GetMapIndex() == 0 && t->GetMapVillageUnique() == sVillage && t->GetMapVillageUnique() == tVillage);
        if (!sameVillageMap) return true;
    }
    // 12. the village guard side
    if ((HasSide(*t, SIDE_GUARD) && sVillage == t->clStatus.siValue2) ||
        (HasSide(*this, SIDE_GUARD) && tVillage == clStatus.siValue2))
        return true;
    // 13. guild war
    const cltPersonInfo* sp = GetPersonInfo();
    const cltPersonInfo* tp = t->GetPersonInfo();
    if (sp && tp) {
        // Both guilds must name each other: guild 3 naming 7 counts only if 7 also names 3. The
        // test above 0 keeps persons without an enemy guild from matching each other.
        const SI32 sEnemy = sp->clBI.clGuild.GetValue(GUILD_VALUE_ENEMY);
        if (sEnemy > 0 && sEnemy == tp->clBI.clGuild.siGuildUnique &&
            tp->clBI.clGuild.GetValue(GUILD_VALUE_ENEMY) == sp->clBI.clGuild.siGuildUnique)
            return true;
    }
    // 14. PK fields
    if (pclClient && pclClient->uiPKSwitch == 1 && IsPersonId(siID) && IsPKField(GetMapIndex()) && HasSide(*this, SIDE_PK) &&
        HasSide(*t, SIDE_PK) && !IsSummon() && !t->IsSummon() && IsPersonId(targetId))
        return true;
    // Without a reason above, two characters are not enemies.
    return false;
}

// A separate test used for PK magic: it ignores sides, duels and wars and asks only for PK fields
// and a level of 50 or more on both sides.
bool cltCharCommon::IsPKTarget(SI32 targetId) {
    if (targetId == siID || !pclCM || !pclCM->IsValidCharId(siID)) return false;
    cltCharCommon* t = ValidOther(targetId);
    if (!t || !pclKindInfo || !t->pclKindInfo) return false;
    if (!pclKindInfo->IsAtb(ATB_ATTACK) || !t->pclKindInfo->IsAtb(ATB_ATTACK)) return false;
    if (!PassesCommonFightRules(*t)) return false;
    return IsPKField(GetMapIndex()) && IsPKField(t->GetMapIndex()) && GetLevel() >= 50 && t->GetLevel() >= 50;
}

// The record's siKind is the target's id, clShort3 its place as map, x and y, and siValue3 is 1
// for a forced attack. AttackStep repeats this test between stages, because life, map or
// ammunition may change meanwhile.
bool cltCharCommon::CanAttackTarget(const sDamageInfo* record) {
    // 1.
    if (!record || !pclCM || !pclCM->IsLiveCharId(record->siKind) || record->siKind == siID) return false;
    if (!pclKindInfo || !pclKindInfo->IsAtb(ATB_ATTACK)) return false;
    cltCharCommon* t = pclCM->GetChar(record->siKind);
    const SI32 map = GetMapIndex();
    // The map noted in the record must still be the map of both, so either one changing maps ends
    // the attack.
    if (record->clShort3.siFirst != map || t->GetMapIndex() != map) return false;
    // 2.
    if (record->siValue3 != 1 && !IsEnemy(record->siKind)) return false;
    // 3.
    if (t->IsServerFlag() || t->GetLife() <= 0 || GetLife() <= 0) return false;
    // 4. this kind spares young persons under the protection buff or charm
    const SI32 mamaRaccoon = HashOf("KIND_MAMARACCOON");
    // As with the event kinds, the test against 0 keeps an unresolved name from matching.
    if (mamaRaccoon != 0 && GetKind() == mamaRaccoon && IsPersonId(record->siKind) && t->GetLevel() < 50) {
        const cltPersonInfo* tp = t->GetPersonInfo();
        if (tp && (tp->clBI.clBufInfo.IsHave(11) || tp->clCharItem.clItem[11].siUnique == 23090)) return false;
    }
    // 5.
    const SI32 owner = GetParentCharId();
    // The shop, level and ammunition rules below concern only persons and their summons, so a
    // monster without a person as owner is done here.
    if (!IsPersonId(siID) && !IsPersonId(owner)) return true;
    // 6.
    if (uiPersonalShop[0] && uiPersonalShop[1]) return false;
    const SI32 santa = HashOf("KIND_SANTARACCOON_ZIQ");
    // Levels 10 to 40 pass, both ends included. For a summon its own level is measured, not its
    // owner's.
    if (santa != 0 && t->GetKind() == santa && (GetLevel() < 10 || GetLevel() > 40)) return false;
    // 7. the client tests only the player's own side further
    if (IsClient() && siID != 1 && owner != 1) return true;
    // 8. ammunition
    if (IsSummon()) {
        const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
        const cltKindInfo* form = !kinds ? nullptr
                                  : Switch(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(GetKind())
                                                               : kinds->GetKindInfo(GetKind());
        // A summon whose form has equipment class 0 needs no ammunition, so the slot lookup is
        // skipped.
        if (!form || cltItemManager::GetSummonEquipClass(*form) == 0) return true;
    }
    SI32 ammo = 0;
    const bool needsAmmo = IsSummon() ? GetSummonAmmoItem(GetSummonIndex(), &ammo) : GetAmmoItem(&ammo);
    // needsAmmo with ammo still 0 means a bow or gun without a matching item, the one case that
    // fails here.
    if (!needsAmmo || ammo != 0) return true;
    // The test itself shows the message, so repeated calls on the client show it again.
    if (IsClient())
        MainService<cltClientCore>().ShowText(GetTxtFromMgr(836), GetTxtFromMgr(IsBowType(GetAttackType()) ? 5835 : 5836));
    return false;
}

// Only answers whether an attack would be allowed; nothing is stored. The place comes from the
// target's present position, so the record's map agrees with the target's.
bool cltCharCommon::AttackById(SI32 targetId, bool forced) {
    cltCharCommon* t = ValidOther(targetId);
    if (!t) return false;
    sDamageInfo record;
    sShort3 place;
    place.Set(static_cast<SI16>(t->GetMapIndex()), t->GetX(), t->GetY());
    // The last value is the forced flag: with 1, CanAttackTarget skips IsEnemy but still applies
    // the other rules.
    record.Set(targetId, &place, 0, 0, forced ? 1 : 0);
    return CanAttackTarget(&record);
}

// Notes the target and its place and returns 1, or 0 for itself or a target that is not live. It
// does not ask whether the attack is allowed; CanAttackTarget does.
SI32 cltCharCommon::SetAttackTarget(SI32 targetId, bool forced) {
    if (targetId == siID || !pclCM || !pclCM->IsLiveCharId(targetId)) return 0;
    cltCharCommon* target = pclCM->GetChar(targetId);
    if (forced && pclClient && pclClient->uiPKSwitch == 1) {
        // The mark is what lets IsEnemy later accept the pair by its PK rule. Each fighter is
        // marked by its own map, and OR keeps the other sides.
        if (IsPKField(GetMapIndex())) clStatus.siValue1 = static_cast<SI16>(clStatus.siValue1 | SIDE_PK);
        if (IsPKField(target->GetMapIndex()))
            target->clStatus.siValue1 = static_cast<SI16>(target->clStatus.siValue1 | SIDE_PK);
        // A target in a duel marks both fighters, whatever maps they stand on.
        if (target->siPVPOpponent != 0) {
            clStatus.siValue1 = static_cast<SI16>(clStatus.siValue1 | SIDE_PK);
            target->clStatus.siValue1 = static_cast<SI16>(target->clStatus.siValue1 | SIDE_PK);
        }
    }
    sShort3 place;
    place.Set(static_cast<SI16>(target->GetMapIndex()), target->GetX(), target->GetY());
    clAttackTarget.Set(targetId, &place, 0, 0, forced ? 1 : 0);
    // Restarts the time a server monster may spend without reaching its target; AttackStep gives
    // up once it has run out.
    siAttackTiming[ATTACKTIMING_WAIT] = ATTACK_WAIT_MS;
    siAttackTiming[ATTACKTIMING_SET] = static_cast<SI32>(Now());
    return 1;
}

// ---- ammunition ----

bool cltCharCommon::FindAmmo(const cltItem* list, SI32* unique) const {
    // The return value says whether the weapon uses ammunition at all, and unique says which item
    // was found. True with unique 0 means ammunition is needed but lacking.
    if (unique) *unique = 0;
    const SI32 type = GetAttackType();
    SI32 first = 0, endless = 0;
    if (IsBowType(type)) {
        first = AMMO_ARROW;
        endless = AMMO_ARROW_ENDLESS;
    } else if (IsGunType(type)) {
        first = AMMO_BULLET;
        endless = AMMO_BULLET_ENDLESS;
    } else {
        return false;
    }
    if (list && unique) {
        if (GetItemNumIn3x5(list, first) > 0) *unique = first;
        // Checked second so that it overwrites the first: a bow with both kinds in the list gets
        // 13600.
        if (GetItemNumIn3x5(list, endless) > 0) *unique = endless;
    }
    return true;
}

bool cltCharCommon::GetAmmoItem(SI32* unique) const {
    return FindAmmo(pclCI ? pclCI->clCharItem.clItem : nullptr, unique);
}

bool cltCharCommon::GetSummonAmmoItem(SI32 slot, SI32* unique) const {
    if (unique) *unique = 0;
    // The weapon type is the summon's own, but the items come from the owner's record under the
    // summon's slot. Without an owner the answer is false, as for a weapon that needs none.
    const SI32 owner = GetParentCharId();
    if (!owner) return false;
    const cltPersonInfo* info = pclCM->GetChar(owner)->GetPersonInfo();
    const cltItemList15* equip = info ? info->clSummonInfo.GetEquipItems(slot) : nullptr;
    return FindAmmo(equip ? equip->clItem : nullptr, unique);
}

// ---- the swing and the strike ----

bool cltCharCommon::IsWithinDistance(SI32 targetId, SI32 distance) const {
    const cltCharCommon* t = ValidOther(targetId);
    return t && Distance(*this, *t) <= distance;
}

bool cltCharCommon::IsInAttackRange(SI32 targetId, SI32 range) const {
    const cltCharCommon* t = ValidOther(targetId);
    if (!t) return false;
    // Half of each body is taken off, with whole-number division. A size 1 attacker and a size 3
    // target at distance 4 give 4 - 0 - 1 = 3, so range 3 is enough.
    const SI32 effective = Distance(*this, *t) - (SizeOf(GetKindInfo()) - 1) / 2 - (SizeOf(t->GetKindInfo()) - 1) / 2;
    return range >= effective;
}

SI32 cltCharCommon::GetReach() const {
    SI32 reach = GetAttackRange();
    // Only persons get the blessing's bonus. AttackStep and the server's hit both use this value,
    // so they agree on how far a blow carries.
    if (IsPersonCharUnique(siCharUnique)) reach += clBless.GetRangeBonus(this);
    return reach;
}

// Returns 0 when a swing begins and 1 when there is no target or the interval still runs.
// AttackStep ignores the result: the phase stays 1 and it tries again on the next step.
SI32 cltCharCommon::StartSwing() {
    const cltCharCommon* t = ValidOther(clAttackTarget.siKind);
    if (!t) return 1;
    siWantedDirection = static_cast<SI16>(GetDirection8(GetX(), GetY(), t->GetX(), t->GetY()));
    SI32 interval = clParam.siAttackInterval;
    // Division comes first, so the part below 100 is lost: 1550 with a bonus of 10 loses 15 * 10 =
    // 150 and becomes 1400.
    if (IsPersonCharUnique(siCharUnique)) interval -= interval / 100 * clBless.GetAttackIntervalBonus(this);
    const UI32 now = Now();
    if (static_cast<SI64>(now - static_cast<UI32>(siAttackTiming[ATTACKTIMING_SWING])) < interval) {
        uiBusy = 0;
        return 1;
    }
    siAttackTiming[ATTACKTIMING_SWING] = static_cast<SI32>(now);
    SetDirection(siWantedDirection);
    // Phase 2 hands the following steps to SwingStep, and the frame goes to 0 so that the limit
    // frame is met from the start of the swing.
    siAttackPhase = 2;
    clAni.siAniStep = 0;
    clAni.uiRestartClock = now;
    const cltKindInfo* looks = GetKindInfo(true);
    const SI32 motion = looks ? looks->PickAttackAnimation() : 0;
    // With no motion to pick, the plain attack is used, so siAttackMotion always holds something
    // to play.
    siAttackMotion = static_cast<SI16>(motion > 0 ? motion : ANITYPE_ATTACK);
    // Notes the target's place again, since it may have moved since it was chosen, and keeps the
    // forced flag.
    SetAttackTarget(clAttackTarget.siKind, clAttackTarget.siValue3 == 1);
    return 0;
}

// Plays one game frame of the swing and returns true only when the animation has wrapped back to
// frame 0.
bool cltCharCommon::SwingStep() {
    SetAnimation(siAttackMotion);
    if (!GetFrameNum(0)) return false;
    // Strike is called on each due frame and picks the right one itself. A target recorded on
    // another map is not struck, but the swing still plays out.
    if (clAttackTarget.clShort3.siFirst == GetMapIndex()) Strike();
    if (clAni.siAniStep != 0) return false;
    // Cleared only at the end of the swing; Strike relies on it to act once per swing.
    uiStrikeDone = 0;
    uiBusy = 0;
    return true;
}

// Works out power and hit values on each call, but acts only on the limit frame and then sets
// uiStrikeDone. The result is true on every path.
bool cltCharCommon::Strike() {
    cltCharCommon* t = ValidOther(clAttackTarget.siKind);
    const bool person = IsPersonCharUnique(siCharUnique);
    const bool server = IsServer();
    // power, and the hit values of the record that the battle rules read
    SI32 power = 0;
    if (t) {
        power = clParam.GetRandomDamage();
        SI32 hitRate = clParam.GetHitRate(t, false);
        // The hundreds are taken first: a rate of 250 with a bonus of 10 gains 10 * 2 and becomes
        // 270.
        if (person) hitRate += clBless.GetHitRateBonus(this) * (hitRate / 100);
        clAttackTarget.siValue1 = hitRate;
        // With the switch off the record carries a dodge value of 0.
        clAttackTarget.siValue2 = Switch(Switch_HealthAddChange) ? t->clParam.GetDodgeRate(this, false) : 0;
    } else {
        clAttackTarget.siValue1 = 0;
        clAttackTarget.siValue2 = 0;
    }
    if (Switch(Switch_Set_Item_Add) && siSetItem[0] != 0)
        power += power / 100 * (clParam.SetItemValue(this, 15, 1) + clParam.SetItemValue(this, 15, 2));

    const SI32 type = GetAttackType();
    // Every branch below runs only past this line, so sounds, costs and damage happen once at most
    // in a swing.
    if (!clAni.IsAtLimit() || uiStrikeDone) return true;
    const cltKindInfo* looks = GetKindInfo();
    auto play = [&](SI32 sound) {
        if (pclClient && sound > 0) pclClient->PlaySoundEffect(sound, GetX(), GetY());
    };

    if (IsMeleeType(type)) {
        uiStrikeDone = 1;
        if (looks && looks->IsAtb(ATB_HERO)) {
            const char* weapon = type == 2   ? "SOUND_EFFECT_WEAPON_SWORD_FIRE"
                                 : type == 3 ? "SOUND_EFFECT_WEAPON_SPEAR_FIRE"
                                 : type == 4 ? "SOUND_EFFECT_WEAPON_AXE_FIRE"
                                 : IsStaffType(type) ? "SOUND_EFFECT_MAGIC_STAFF_FIRE"
                                                     : nullptr;
            if (weapon) play(HashOf(weapon));
        }
        if (looks) {
            const SI32 second = looks->siSound[KIND_SOUND_ATTACK2];
            // The second sound is for motions other than the plain attack, and the first stands in
            // when the kind has none.
            play(siAttackMotion == ANITYPE_ATTACK || second <= 0 ? looks->siSound[KIND_SOUND_ATTACK] : second);
        }
        // Damage by melee is dealt on the server alone; the client has only played the sounds.
        if (server && pclClient) {
            sAttackInfo attack{type, power, 0};
            pclClient->HitOperation(siID, &attack, static_cast<SI16>(GetReach()), &clAttackTarget, pclMap);
        }
        return true;
    }
    if (IsRangedType(type)) {
        // Unlike melee, a ranged attack needs its target to exist, since the bullet takes the
        // target's pixel position.
        if (!t) return true;
        uiStrikeDone = 1;
        if (looks) play(looks->siSound[KIND_SOUND_ATTACK]);
        const cltAttackTypeInfo* types = pclClient ? MainManager<cltAttackTypeInfo>() : nullptr;
        // A disguise changes which bullet is seen, while costs and ammunition still follow the
        // character's own attack type.
        const SI32 bulletType = HasDisguise() && looks ? looks->GetAttackType() : type;
        SI32 bullet = types ? types->GetBulletKind(bulletType) : 0;
        if ((type == 6 || type == 52 || type == 66) && pclKindInfo && pclKindInfo->siMagicKind == 0) {
            // With less than 2 mana no bullet leaves, and because uiStrikeDone is already set this
            // swing does not try again.
            if (GetMana() < 2) return true;
            SetMana(GetMana() - 2);
            SetUpdateSwitch(eUpdateKind::Status, 1, 0);
        }
        if (IsBowType(type) || IsGunType(type)) UseAmmo();
        if (types && types->IsAtb(type, ATTACKTYPE_ATB_RANGED) && person && IsWithinDistance(t->siID, 1)) {
            // Point-blank shots are weaker: a fresh roll replaces the power worked out above, set
            // bonus included. A roll of 50 gives 35, and a roll of 1 would give 0 and is raised to
            // 1.
            power = clParam.GetRandomDamage() * 70 / 100;
            if (power < 1) power = 1;
        }
        const SI32 x = clAttackTarget.clShort3.siSecond;
        const SI32 y = clAttackTarget.clShort3.siThird;
        // The bullet is aimed at the cell noted when the swing began, so that cell must lie on the
        // present map; only the pixel position is the target's current one.
        if (clAttackTarget.clShort3.siFirst == GetMapIndex() && pclMap && pclMap->IsInMap(x, y)) {
            // A summon's bullet follows its own kind and overrides the choice made above.
            if (IsSummon() && pclKindInfo && types) bullet = types->GetBulletKind(pclKindInfo->GetAttackType());
            MainService<cltBulletEffects>().SetBullet(pclMap, bullet, siID, power, GetX(), GetY(), GetPixelX(),
                                                      GetPixelY(), clAttackTarget, t->GetPixelX(), t->GetPixelY());
        }
        return true;
    }
    if (type == ATTACKTYPE_SELFBOMB) {
        uiStrikeDone = 1;
        SelfBomb();
    }
    return true;
}

// ---- the attack step ----

SI32 cltCharCommon::AttackStep() {
    const bool server = IsServer();
    const SI32 targetId = clAttackTarget.siKind;
    const SI32 reach = GetReach();
    const UI32 now = Now();
    auto walkTo = [&](const cltCharCommon& t) { SetMoveGoal(t.GetX(), t.GetY()); };
    auto arrived = [&] { return GetX() == siMoveGoalX && GetY() == siMoveGoalY; };

    // Phase 1 decides, 2 swings, 3 walks up to the target, and 4 walks until there is some
    // distance. A result of 1 means go on, -1 that the target cannot be attacked or reached, and
    // -2 that a server monster gave up.
    switch (siAttackPhase) {
        case 3: {
            const SI32 walked = MoveStep(false);
            // Decisions wait until the move progress is 0, so the phase does not change in the
            // middle of a step.
            if (GetMoveProgress() != 0) break;
            if (!CanAttackTarget(&clAttackTarget)) return -1;
            // Reaching the goal returns to phase 1 even when out of range: the target may have
            // moved, and phase 1 then sets a new goal.
            if (IsInAttackRange(targetId, reach) || (walked == 1 && arrived())) siAttackPhase = 1;
            break;
        }
        case 1: {
            cltCharCommon* t = ValidOther(targetId);
            // Only monsters on the server lose patience; persons and summons keep their target.
            if (server && t && !IsPersonCharUnique(siCharUnique) && !IsSummon()) {
                if (static_cast<SI64>(now - static_cast<UI32>(siAttackTiming[ATTACKTIMING_SET])) >
                    siAttackTiming[ATTACKTIMING_WAIT])
                    return -2;
                const cltPersonInfo* tp = t->GetPersonInfo();
                const bool reasons[] = {t->uiTimedHide != 0, t->uiPersonalShop[0] && t->uiPersonalShop[1],
                                        tp && tp->clBI.clBufInfo.IsHave(5), tp && tp->clBI.clBufInfo.IsHave(9),
                                        tp && tp->clBI.clBufInfo.IsHave(30)};
                // Every reason that holds gets its own draw of one in ten on each step, so two at
                // once give about 19 percent.
                for (bool r : reasons)
                    if (r && platform::GameRand() % 10 == 0) return -2;
            }
            if (!CanAttackTarget(&clAttackTarget)) return -1;
            // When a monster action was taken, this step neither swings nor walks.
            if (TryMonsterAction()) return 1;
            if (IsInAttackRange(targetId, reach)) {
                // Renewed while the target is in range, even if the swing interval still runs, so
                // the patience of 5000 ms counts only time spent out of reach.
                siAttackTiming[ATTACKTIMING_SET] = static_cast<SI32>(now);
                StartSwing();
            } else if (t && IsAtb(ATB_MOVE)) {
                walkTo(*t);
                siAttackPhase = 3;
            } else {
                // Out of range and unable to move, the attack ends.
                return -1;
            }
            break;
        }
        case 4: {
            const SI32 walked = MoveStep(false);
            if (GetMoveProgress() != 0) break;
            if (!CanAttackTarget(&clAttackTarget)) return -1;
            // Being in range is not enough here: the target must also be more than one cell away,
            // unless the goal has been reached.
            if ((IsInAttackRange(targetId, reach) && !IsWithinDistance(targetId, 1)) || (walked == 1 && arrived()))
                siAttackPhase = 1;
            break;
        }
        case 2:
            uiBusy = 1;
            if (SwingStep()) {
                siAttackPhase = 1;
                uiBusy = 0;
                // The weapon wears once per finished swing, whether or not the blow hit.
                if (IsSummon()) WearSummonWeapon(1);
                else WearWeapon(1);
            }
            break;
        default:
            break;
    }
    return 1;
}

// ---- magic ----

SI32 cltCharCommon::MagicSkillLevel(SI32 magic, bool withKind) const {
    // Without a person record, or for a magic tied to no skill, the level is 0.
    if (!pclCI) return 0;
    const SI32 skill = MagicKindSkill(magic);
    if (skill < 0) return 0;
    const bool nonPerson = !IsPersonCharUnique(siCharUnique);
    // The kind is passed on only for characters that are not persons; for persons withKind makes
    // no difference.
    const SI32 kind = withKind && nonPerson ? GetKind() : 0;
    return GetTotalSkillLevel(&pclCI->clCharSkill, skill, kind, GetLevel(), &pclCI->clCharItem, pclCM, siID);
}

// The magic checks share their reason codes: 1 for mana, 2 for distance, 3 for a wait or lack of
// room, 4 for skill level.
bool cltCharCommon::HasMagicCost(SI32 magic, SI32* reason) {
    cltMagicEffects& magics = MainService<cltMagicEffects>();
    const cltMagicKindRecord* record = magics.GetMagicKind(magic);
    if (!record) return false;
    // only the server holds the cost against the mana
    if (IsServer() && GetMana() < magics.GetMagicMana(magic, MagicSkillLevel(magic, true), siID)) {
        if (reason) *reason = 1;
        return false;
    }
    return HasSecondMagicCost(*record, reason);
}

bool cltCharCommon::HasSecondMagicCost(const cltMagicKindRecord& record, SI32* reason) {
    // the wait between casts, shortened by the parameters' delay-reduction percent, against the
    // time counted since the last cast
    const SI32 need = record.siDelay - record.siDelay * clParam.siMagicDelayRate / 100;
    if (GetAvailableMana() < need) {
        if (reason) *reason = 3;
        return false;
    }
    return true;
}

// The first check that fails sets the reason, so their order decides what the caller learns. False
// with reason 0 means a refusal without a code, such as a missing target or an unsuitable weapon.
bool cltCharCommon::CanUseMagicOn(SI32 targetId, SI32 magic, bool pk, SI32* reason) {
    if (reason) *reason = 0;
    const bool server = IsServer();
    cltCharCommon* t = ValidOther(targetId);
    if (!t || (server && t->GetLife() <= 0) || t->GetMapIndex() != GetMapIndex()) return false;
    cltMagicEffects& magics = MainService<cltMagicEffects>();
    const cltMagicKindRecord* record = magics.GetMagicKind(magic);
    if (!record) return false;
    // cost: the second requirement only where the sender checks it
    if (server && GetMana() < magics.GetMagicMana(magic, MagicSkillLevel(magic, true), siID)) {
        if (reason) *reason = 1;
        return false;
    }
    // On the client only the player and the player's own summon are held to the wait and the skill
    // level.
    const bool ownSide = server || siID == 1 || GetParentCharId() == 1;
    if (ownSide && !HasSecondMagicCost(*record, reason)) return false;
    // Counted from cell to cell without body sizes, unlike IsInAttackRange.
    if (Distance(*this, *t) > record->siRange) {
        if (reason) *reason = 2;
        return false;
    }
    // Healing is settled before the enemy test, which would refuse a friend. A target at full life
    // is turned down.
    if (magic == MAGIC_HEAL) {
        if ((clStatus.siStatus & (STATUS_NO_HEAL_1 | STATUS_NO_HEAL_256)) || t->GetLife() >= t->clParam.GetMaxLife())
            return false;
        if (targetId == siCharUnique) return true;
        // Beyond this, a caster without an owner can heal nobody else, and a summon can heal only
        // a person id.
        const SI32 owner = GetParentCharId();
        return owner != 0 && IsPersonId(targetId) &&
               (t->GetSummonIndex() == GetSummonIndex() || targetId == owner);
    }
    if (targetId == siID) return false;
    // The pk flag swaps the test rather than adding one, so a PK cast does not need the target to
    // pass IsEnemy.
    if (pk ? !IsPKTarget(targetId) : !IsEnemy(targetId)) return false;
    // Monsters and summons are done here; weapon class and skill level bind persons only.
    if (!IsPersonCharUnique(siCharUnique)) return true;
    if (!WeaponClassFits(MagicKindGroup(magic), GetAttackType())) return false;
    if (ownSide && MagicSkillLevel(magic, false) < record->siMinSkillLevel) {
        if (reason) *reason = 4;
        return false;
    }
    return true;
}

// For persons and magics of the self category only. Room among the blessings is tested before the
// costs, so a full list is reported even when mana is short too.
bool cltCharCommon::CanCastSelfMagic(SI32 magic, SI32* reason) {
    if (reason) *reason = 0;
    if (!IsPersonCharUnique(siCharUnique)) return false;
    cltMagicEffects& magics = MainService<cltMagicEffects>();
    const cltMagicKindRecord* record = magics.GetMagicKind(magic);
    if (!record || record->uiCategory != MAGIC_CATEGORY_SELF) return false;
    const bool server = IsServer();
    const bool ownSide = server || siID == 1;
    if (ownSide && !clBless.HasRoom(magic)) {
        if (reason) *reason = 3;
        return false;
    }
    // Only the server tests the blessing's own delay, and it shares code 3 with the lack of room.
    if (server && !clBless.IsDelayOver(magic)) {
        if (reason) *reason = 3;
        return false;
    }
    // Unlike CanUseMagicOn, this tests the wait between casts for every caster, even on the
    // client.
    if (!HasMagicCost(magic, reason)) return false;
    if (ownSide && MagicSkillLevel(magic, false) < record->siMinSkillLevel) {
        if (reason) *reason = 4;
        return false;
    }
    // A weapon that does not suit the magic gives false with the reason still 0.
    return WeaponClassFits(MagicKindGroup(magic), GetAttackType());
}
