/*
 * Answers what the combat and experience rules ask about characters, kinds, maps and villages.
 * Most queries fetch a manager through the client object and fall back to 0 or false when that
 * object, the manager or the person record is absent. Map flags, village war flags and room
 * entries come from the object's own public arrays, with an index check before each read. Kind
 * numbers go through a small table keyed by pointer, which is checked for staleness before every
 * lookup.
 */
#include "common/combat/cltBattleWorld.h"

#include <algorithm>
#include <iterator>

#include "NLib/NotBuilt.h"
#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/ServerCore.h"

// The range test runs before the array is read: grade 1 takes entry 0, grade 10 the last entry,
// and 0 or 11 never index it.
SI32 GetEnchantDamage(SI32 grade) {
    static constexpr SI32 kDamage[10] = {20, 30, 60, 100, 150, 200, 250, 320, 400, 500};
    return grade >= 1 && grade <= 10 ? kDamage[grade - 1] : 0;
}

// An index such as -1 or 400 gets a shared all-zero record, so the returned reference can be read
// without a check.
const sKindBattleValues& cltBattleWorld::Kind(SI32 kind) const {
    static const sKindBattleValues kNone;
    return kind >= 0 && kind < BATTLE_MAX_KIND ? clKind[kind] : kNone;
}

// Only the experience value is overwritten; resistances and element attacks stay as they were set,
// and entry 0 is not touched.
void cltBattleWorld::TakeKindValues(const cltKindInfoSet& kinds) {
    for (SI32 kind = 1; kind < BATTLE_MAX_KIND; ++kind)
        if (const cltKindInfo* info = kinds.GetKindInfo(kind)) clKind[kind].siExp = info->GetExpValue();
}

void cltBattleWorld::ForgetStaleKindNames() {
    const void* lookup = pclClient ? pclClient->pclNameValueLookup : nullptr;
    const UI32 changes = NameValueChanges();
    // All three sources must match for the kept numbers to stay valid; a change in one of them
    // drops the whole table.
    if (m_pKindNamesMain == pclClient && m_pKindNamesLookup == lookup && m_uiKindNamesChanges == changes) return;
    std::fill(std::begin(m_kindNames), std::end(m_kindNames), sKindName{});
    m_pKindNamesMain = pclClient;
    m_pKindNamesLookup = lookup;
    m_uiKindNamesChanges = changes;
    // The counter skips 0 when it wraps, so a caller can use 0 to mean that it has kept nothing
    // yet.
    if (++m_uiKindNamesGeneration == 0) m_uiKindNamesGeneration = 1;
}

// Checks for staleness first, so a change is noticed even when no kind number was asked for since
// it happened.
UI32 cltBattleWorld::KindNamesGeneration() {
    ForgetStaleKindNames();
    return m_uiKindNamesGeneration;
}

SI32 cltBattleWorld::KindNumber(const char* name) {
    if (!name) return 0;
    ForgetStaleKindNames();
    const SI32 start = KindSlot(name);
    for (SI32 i = 0; i < kKindNamesKept; ++i) {
        // The mask wraps the probe and needs a power-of-two table size: from slot 62 it visits 62,
        // 63, 0, 1 and so on.
        sKindName& k = m_kindNames[(start + i) & (kKindNamesKept - 1)];
        // Compares addresses, not text, so equal names at two addresses take two slots, and a name
        // must stay unchanged at its address while it is kept.
        if (k.pszName == name) return k.siNumber;
        // Entries are never removed singly, so an empty slot proves that the name is not in the
        // table.
        if (!k.pszName) {
            if (!pclClient) return 0;
            // An answer of 0 is kept as well, so an unknown name is not looked up again until the
            // table is dropped.
            k = {name, pclClient->GetUniqueFromHash(name)};
            return k.siNumber;
        }
    }
    // Reached only when all slots hold other names; the number is then looked up on each call and
    // not kept.
    return pclClient ? pclClient->GetUniqueFromHash(name) : 0;
}

SI32 cltBattleWorld::WeaponMaster(const cltCharCommon& c, SI32 n, SI32 slot) {
    return c.siSetItem[0] != 0 ? c.clParam.SetItemValue(&c, n, slot) : 0;
}

SI32 cltBattleWorld::SkillTotal(const cltCharCommon& c, SI32 skill) {
    const cltPersonInfo* person = c.GetPersonInfo();
    if (!person) return 0;
    return GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem, c.GetCharManager(), c.GetId());
}

SI32 cltBattleWorld::WeaponSkillValue(const cltCharCommon& c, SI32 skill) {
    const cltSkillManager* skills = pclClient ? MainManager<cltSkillManager>(pclClient) : nullptr;
    // The level comes from the virtual SkillTotal, so overriding that query changes this value
    // too.
    return skills ? skills->GetWeaponSkillValue(skill, SkillTotal(c, skill)) : 0;
}

SI32 cltBattleWorld::DefenceRate(cltCharCommon& target, const cltCharCommon& attacker, bool magical) {
    return target.clParam.GetDefenceRate(&attacker, magical);
}

SI32 cltBattleWorld::HitRate(cltCharCommon& attacker, const cltCharCommon& target, bool flag) {
    return attacker.clParam.GetHitRate(&target, flag);
}

SI32 cltBattleWorld::WeaponType(const cltCharCommon& c) {
    const cltPersonInfo* p = c.GetPersonInfo();
    cltCharManager* chars = c.GetCharManager();
    // Without a character manager, position 2 is taken as the active weapon slot.
    const SI32 pos = chars ? chars->GetActiveWeaponPos(c.GetId()) : 2;
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    if (!p || !items || (pos != 2 && pos != 8)) return 0;
    const SI32 type = p->clCharItem.GetTypeInSlot(items, pos);
    return type >= 1 && type <= 6 ? type : 0;
}

SI32 cltBattleWorld::EquipAbility(const cltCharCommon& c, SI32 code) {
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    const cltPersonInfo* person = c.GetPersonInfo();
    if (!items || !person) return 0;
    const cltItem* e = person->clCharItem.clItem;
    cltCharManager* chars = c.GetCharManager();
    const SI32 w = chars ? chars->GetActiveWeaponPos(c.GetId()) : 2;
    // The code is a template argument and must be a compile-time constant, hence one case for each
    // code.
    switch (code) {
        case 51: return items->GetTotalBonus<51>(e, w, chars, c.GetId());
        case 52: return items->GetTotalBonus<52>(e, w, chars, c.GetId());
        case 53: return items->GetTotalBonus<53>(e, w, chars, c.GetId());
        case 54: return items->GetTotalBonus<54>(e, w, chars, c.GetId());
        case 55: return items->GetTotalBonus<55>(e, w, chars, c.GetId());
        case 56: return items->GetTotalBonus<56>(e, w, chars, c.GetId());
        case 57: return items->GetTotalBonus<57>(e, w, chars, c.GetId());
        case 58: return items->GetTotalBonus<58>(e, w, chars, c.GetId());
        default: return 0;
    }
}

SI32 cltBattleWorld::ElementResist(const cltCharCommon&, SI32) {
    static NotBuiltSite site;  // asked four times a hit on a person
    site.Note([] { NotBuilt("cltBattleWorld::ElementResist"); });
    return 0;
}

void cltBattleWorld::EquipChances(const cltCharCommon&, SI32* poison, SI32* ice, SI32* drain) {
    NotBuilt("cltBattleWorld::EquipChances");
    *poison = *ice = *drain = 0;
}
void cltBattleWorld::CountGuildKill(SI32, SI32) { NotBuilt("cltBattleWorld::CountGuildKill"); }
void cltBattleWorld::AddGuildExp(SI32, SI64) { NotBuilt("cltBattleWorld::AddGuildExp"); }

bool cltBattleWorld::IsEventTime(const char* name) { return IsEventTimeAtLocalTime(name); }

// Without the event-time manager no event has a percent; the game's world reads the records.
SI32 cltBattleWorld::EventPercent(const char*) { return 0; }

bool cltBattleWorld::HasMotherMap(SI32 mapIndex) {
    const cltMapManager* maps = pclClient ? MainManager<cltMapManager>(pclClient) : nullptr;
    return maps && maps->GetParentMap(mapIndex) > 0;
}

bool cltBattleWorld::MapFlagE(SI32 mapIndex) { return mapIndex >= 0 && mapIndex < BATTLE_MAX_MAP && bMapFlagE[mapIndex]; }

bool cltBattleWorld::MapFlagC(SI32 mapIndex) { return mapIndex >= 0 && mapIndex < BATTLE_MAX_MAP && bMapFlagC[mapIndex]; }

bool cltBattleWorld::IsAtWar(SI32 village) {
    // A set flag decides at once; otherwise the village manager is asked, also for a number
    // outside the array.
    if (village >= 1 && village < BATTLE_MAX_VILLAGE && bVillageAtWar[village]) return true;
    const cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>(pclClient) : nullptr;
    return villages && villages->IsAtWar(village);
}

bool cltBattleWorld::IsNewlyEntered(SI32 room, SI32 personId, UI32 clock) const {
    if (room < 0 || room >= BATTLE_GUILDWAR_ROOMS) return false;
    for (const sRoomEntry& e : clRoomEntries[room])
        if (e.siPersonID == personId && clock - e.uiClock < static_cast<UI32>(BATTLE_NEWLY_ENTERED_MS)) return true;
    return false;
}

void cltBattleWorld::SendServerResponse(SI32 code, SI32 value1, SI32 value2, SI32 charUnique) {
    clResponses.push_back({code, value1, value2, charUnique});
    MainService<cltServerCore>().SendServerResponse(code, value1, value2, charUnique);
}

// The clamp also covers an overridden MinisterStealLimit: 0 becomes 3, 7 stays 7 and 15 becomes
// 10.
SI32 cltBattleWorld::StealLimit() { return std::clamp(MinisterStealLimit(), 3, 10); }
