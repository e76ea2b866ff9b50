/*
 * Keeps groups of guards on the maps. Each group has a recipe of place, spread and weighted
 * choices, set once by Configure, and a member table with one leader. RespawnAll fills a
 * configured group when it has no members left, through Spawn and then ChooseLeader, and Release
 * takes single members out again. The groups also act together: GetAttackTarget tells whom a
 * member is attacking, and CallHelp turns the others on a person. Members are held by character id
 * and looked up anew at each use.
 */
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltGuardSpawner.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/BasicRecords.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/cltOrderBuffer.h"
#include "platform/Random.h"

namespace {

constexpr SI32 NEAR_RANGE = 10;

cltCharManager* Chars() { return pclClient ? MainManager<cltCharManager>() : nullptr; }

}  // namespace

cltGuardSpawner::cltGuardSpawner() { Reset(); }

cltGuardSpawner::cltGuardSpawner(CreateCharFn create) : m_create(std::move(create)) { Reset(); }

// A map index of -1 marks a recipe as free for Configure. Clearing the member table also resets
// each group's leader and its uiNoRespawn mark.
void cltGuardSpawner::Reset() {
    for (cltGuardRecipe& r : m_recipe) {
        for (cltGuardChoice& c : r.clChoice) {
            c.siKind = 0;
            c.siWeight = 0;  // the level words stay
        }
        r.siMapIndex = r.siX = r.siY = r.siSpread = -1;
        r.uiFlag = 0;
    }
    std::memset(m_members, 0, sizeof m_members);
}

// A group can be configured only once between resets; a second call returns false and changes
// nothing.
bool cltGuardSpawner::Configure(SI32 group, SI32 mapIndex, SI32 x, SI32 y, SI32 spread,
                                const SI32 (&kinds)[MAX_GUARD_CHOICE], const SI32 (&levels)[MAX_GUARD_CHOICE],
                                const SI32 (&weights)[MAX_GUARD_CHOICE]) {
    if (group < 0 || group >= MAX_GUARD_GROUP || m_recipe[group].siMapIndex >= 0) return false;
    cltGuardRecipe& r = m_recipe[group];
    r.siMapIndex = mapIndex;
    r.siX = x;
    r.siY = y;
    r.siSpread = spread;
    for (SI32 i = 0; i < MAX_GUARD_CHOICE; ++i) r.clChoice[i] = {kinds[i], weights[i], levels[i]};
    return true;
}

bool cltGuardSpawner::IsConfigured(SI32 group) const {
    if (!IsGroup(group) || m_recipe[group].siMapIndex < 0) return false;
    for (const cltGuardChoice& c : m_recipe[group].clChoice)
        if (c.siKind > 0 && c.siWeight > 0) return true;
    return false;
}

bool cltGuardSpawner::IsChoiceUsable(const cltGuardChoice (&choices)[MAX_GUARD_CHOICE], SI32 i) {
    return i >= 0 && i < MAX_GUARD_CHOICE && choices[i].siKind >= 1 && choices[i].siWeight >= 1;
}

// Member ids are written without looking at what the slots held, so the group should be empty, as
// RespawnAll makes sure.
void cltGuardSpawner::Spawn(SI32 group) {
    if (!IsGroup(group)) return;
    const cltGuardRecipe& r = m_recipe[group];
    if (r.siMapIndex < 0 || r.siSpread < 0) return;
    SI32 total = 0;
    for (const cltGuardChoice& c : r.clChoice)
        if (c.siKind > 0) total += c.siWeight;
    if (total <= 0) return;
    const cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    cltMapCommon* map = maps ? maps->GetMap(r.siMapIndex) : nullptr;
    for (SI32 slot = 0; slot < MAX_GUARD_MEMBER; ++slot) {
        // The weights work as thresholds against a roll below their sum. With weights 10, 30 and
        // 60 the sum is 100: rolls 0 to 9 take the first choice, 10 to 29 the second and 30 to 59
        // the third, while 60 to 99 leave the slot empty.
        const SI32 roll = platform::GameRand() % total;
        // the choice with the smallest weight above the roll; ties keep the earlier one
        const cltGuardChoice* taken = nullptr;
        for (const cltGuardChoice& c : r.clChoice) {
            if (c.siKind <= 0 || roll >= c.siWeight) continue;
            if (!taken || c.siWeight < taken->siWeight) taken = &c;
        }
        if (!taken || taken->siLevel < 1 || taken->siLevel > 100) continue;
        // a spread of 0 adds no offset; both numbers are drawn all the same
        const SI32 dx = platform::GameRand();
        const SI32 dy = platform::GameRand();
        // The offset only adds to the base point: x of 100 with a spread of 5 gives 100 to 104.
        const SI32 x = r.siX + (r.siSpread > 0 ? dx % r.siSpread : 0);
        const SI32 y = r.siY + (r.siSpread > 0 ? dy % r.siSpread : 0);
        SI32 tx = 0, ty = 0;
        if (!map || !map->FindEmptyPosNear(taken->siKind, x, y, NEAR_RANGE, tx, ty, true)) continue;
        sCharStatus status;
        const SI32 id = m_create ? m_create(taken->siKind, r.siMapIndex, taken->siLevel, tx, ty, status) : 0;
        // A slot whose character could not be made is passed over, and the remaining slots are
        // still tried.
        if (id <= 0) continue;
        m_members[group].siMember[slot] = id;
        cltCharManager* chars = Chars();
        if (cltCharCommon* c = chars ? chars->GetCharOnServer(id) : nullptr) {
            c->siSpawnVillage = group;
            c->siSpawnSlot = slot;
            c->siAIMode = cltCharCommon::kGroupMemberMode;
        }
    }
}

// Does nothing while a leader is set, so Release clears the old one before calling it.
void cltGuardSpawner::ChooseLeader(SI32 group) {
    if (!IsGroup(group) || m_members[group].siLeader > 0) return;
    const SI32 roll = platform::GameRand();
    SI32 ids[MAX_GUARD_MEMBER] = {};
    SI32 count = 0;
    // Slots may have gaps, so the ids are packed together first. A roll of 7 over three members
    // takes the entry at index 1.
    for (SI32 id : m_members[group].siMember)
        if (id != 0) ids[count++] = id;
    if (count == 0) return;
    const SI32 leader = ids[roll % count];
    m_members[group].siLeader = leader;
    cltCharManager* chars = Chars();
    if (cltCharCommon* c = chars ? chars->GetCharOnServer(leader) : nullptr) c->siSpawnLeader = 1;
}

// The character must still be known to the manager; otherwise the slot is not cleared.
void cltGuardSpawner::Release(SI32 group, SI32 slot, bool wasLeader) {
    cltCharManager* chars = Chars();
    if (!chars || !IsGroup(group) || slot < 0 || slot >= MAX_GUARD_MEMBER) return;
    cltCharCommon* c = chars->GetChar(m_members[group].siMember[slot]);
    if (!c) return;
    // The slot is emptied before a new leader is chosen, so the one who leaves cannot be picked
    // again.
    m_members[group].siMember[slot] = 0;
    if (wasLeader) {
        m_members[group].siLeader = 0;
        ChooseLeader(group);
    }
    c->siSpawnVillage = 0;
    c->siSpawnSlot = 0;
    c->siSpawnLeader = 0;
}

SI32 cltGuardSpawner::GetLeader(SI32 group) const { return IsGroup(group) ? m_members[group].siLeader : 0; }

bool cltGuardSpawner::GetAttackTarget(SI32* target, SI32 group, SI32 enabled) const {
    cltCharManager* chars = Chars();
    if (enabled == 0 || !IsGroup(group) || !chars) return false;
    for (SI32 id : m_members[group].siMember) {
        const cltCharCommon* c = id != 0 && chars->IsValidCharId(id) ? chars->GetChar(id) : nullptr;
        if (!c || c->GetCurrentOrder() != ORDER_ATTACK || c->clAttackTarget.siKind == 0) continue;
        // siKind of the attack target holds a character id here, the same value CallHelp compares
        // with its target. The first attacking member in slot order decides.
        if (target) *target = c->clAttackTarget.siKind;
        return true;
    }
    return false;
}

// Helps only against a live person. Members already attacking are left alone, and the result is 0
// in every case.
SI32 cltGuardSpawner::CallHelp(SI32 target, SI32 group) {
    cltCharManager* chars = Chars();
    if (!chars || !IsPersonId(target) || !chars->IsLiveCharId(target) || !IsGroup(group)) return 0;
    for (SI32 id : m_members[group].siMember) {
        if (id == 0 || !chars->IsValidCharId(id)) continue;
        cltCharCommon* c = chars->GetChar(id);
        if (c->GetCurrentOrder() == ORDER_ATTACK || !chars->IsLiveCharId(id)) continue;
        if (c->clAttackTarget.siKind == target || !c->AttackById(target, false)) continue;
        OrderAttack(id, target, 0);
        sCharOrder rec;
        rec.Init();
        // If the notice cannot be built, the member still attacks; only the message is skipped.
        if (!cltOrderBuffer::MakeAttackOrder(chars, &rec, target, 0, 0)) continue;
        sOrder notice;
        notice.Set(id, &rec);
        cltMsg msg(GAMEMSG_RESPONSE_ORDER, sizeof notice, &notice);
        c->SendClientMsg(msg, 1);
    }
    return 0;
}

// Starts at group 1, as 0 is the value Release writes to siSpawnVillage. A group with even one
// member left is not topped up.
void cltGuardSpawner::RespawnAll() {
    for (SI32 group = 1; group < MAX_GUARD_GROUP; ++group) {
        bool empty = true;
        for (SI32 id : m_members[group].siMember)
            if (id > 0) empty = false;
        if (!empty || !IsConfigured(group) || m_members[group].uiNoRespawn == 1) continue;
        Spawn(group);
        ChooseLeader(group);
    }
}
