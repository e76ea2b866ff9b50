/*
 * Runs the magics of the world from fixed pools and works out what they cost and how hard they
 * strike. The constructor loads the kind table and creates the objects and hit nodes up front;
 * after that they only move between free and active or pending lists. Cast turns a kind into its
 * type, takes a free object from that type's pool and starts it, Action steps the active ones and
 * returns those that are done, and QueueHit and PopHit pass hit data through a queue. The cost and
 * damage methods read the kind's record and behave differently in server and client.
 */
#include "common/combat/cltMagicManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltMagicClasses.h"
#include "common/items/SkillTotals.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

// The type of each pool, in pool order: 1-10, 12-18, 21-32, 40-94.
struct sPoolTypes {
    SI32 type[MAGIC_POOL_COUNT] = {};
    // The reverse of type: indexed by magic type, it holds the pool number or -1. The ranges are
    // numbered without gaps, so types 1..10 get pools 0..9, 12..18 get 10..16, 21..32 get 17..28
    // and 40..94 get 29..83.
    SI32 pool[95] = {};
    constexpr sPoolTypes() {
        for (SI32& p : pool) p = -1;
        SI32 n = 0;
        auto add = [&](SI32 first, SI32 last) {
            for (SI32 t = first; t <= last; ++t) {
                type[n] = t;
                pool[t] = n++;
            }
        };
        add(1, 10);
        add(12, 18);
        add(21, 32);
        add(40, 94);
    }
};
constexpr sPoolTypes kPoolTypes;
// Holds only if MAGIC_POOL_COUNT equals the number of types added, 84: with a larger count the
// last slot would stay 0, and a smaller one would write past the array, which a constant
// expression does not allow.
static_assert(kPoolTypes.type[MAGIC_POOL_COUNT - 1] == 94);

constexpr SI32 kDoubledPoolType = 61;

bool IsPersonUnique(SI32 unique) { return unique >= 1 && unique <= 2999; }

// The mana-saving skill of a weapon type; 0 for none.
SI32 ManaSavingSkill(SI32 weaponType) {
    switch (weaponType) {
        case 1: return 65;   // SKILL_SWORD_STAFF_DECUSEMANA
        case 2: return 75;   // SKILL_SPEAR_STAFF_DECUSEMANA
        case 3: return 85;   // SKILL_AXE_STAFF_DECUSEMANA
        case 4: return 95;   // SKILL_BOW_STAFF_DECUSEMANA
        case 5: return 105;  // SKILL_GUN_STAFF_DECUSEMANA
        case 6: return 52;   // SKILL_STAFF_DECUSEMANA
        default: return 0;
    }
}

// Growth is in ten-thousandths of the base: base 200 with growth 500 gives 200 + 10 = 210. The
// product is taken in 64 bits and the fraction is dropped.
SI32 Grow(SI32 base, SI64 growth) { return base + static_cast<SI32>(growth * base / 10000); }

}  // namespace

// ---- hit nodes ----

void cltMagicHitNode::SetHit(const void* data, SI32 length) {
    // Data longer than a node is cut to MAGIC_HIT_SIZE, and a negative length or null data leaves
    // an empty hit. Bytes beyond siDataSize may be left from an earlier hit; GetHit does not copy
    // them.
    const SI32 n = std::clamp<SI32>(length, 0, static_cast<SI32>(MAGIC_HIT_SIZE));
    if (data && n > 0) std::memcpy(aData, data, static_cast<size_t>(n));
    siDataSize = data ? n : 0;
}

void cltMagicHitNode::GetHit(void* dst, SI32* length) const {
    // No size is passed for dst, so the caller's buffer must have room for a full MAGIC_HIT_SIZE.
    if (dst && siDataSize > 0) std::memcpy(dst, aData, static_cast<size_t>(siDataSize));
    if (length) *length = siDataSize;
}

void cltMagicHitNode::ClearHit() {
    std::memset(aData, 0, sizeof aData);
    siDataSize = 0;
}

// ---- creation ----

cltMagicManager::cltMagicManager(SI32 programMode, MagicFactory factory)
    : NNodePool(false), m_pclKindInfo(std::make_unique<cltMagicKindInfo>()), siProgramMode(programMode) {
    // Names come before data, because loading places each row by its registered code.
    m_pclKindInfo->RegisterNames();
    m_pclKindInfo->Load();
    // the server casts for the whole world: its pools are larger
    const bool server = programMode == PROGRAMMODE_SERVER;
    for (SI32 i = 0, n = server ? 3000 : 500; i < n; ++i) m_hitFree.AddTail(new cltMagicHitNode());
    if (!factory) factory = MakeMagicObject;
    // With 84 pools and one of them doubled this creates 85 times perPool: 127500 objects in the
    // server, 8500 in the client. No more are made later, so the count is also the limit of magics
    // of one type that can run at once.
    const SI32 perPool = server ? 1500 : 100;
    for (SI32 p = 0; p < MAGIC_POOL_COUNT; ++p) {
        const SI32 type = kPoolTypes.type[p];
        const SI32 count = type == kDoubledPoolType ? 2 * perPool : perPool;
        for (SI32 i = 0; i < count; ++i) m_pools[p].clFree.AddTail(factory(type, this));
    }
    // Starting from the current clock makes the first use log wait a full interval.
    uiLastUseLogTime = pclClient ? pclClient->CurrentClock : 0;
}

// The lists delete their nodes; the kind table goes last.
cltMagicManager::~cltMagicManager() = default;

// Answers -1 for the gaps between the ranges as well as for numbers outside 0..94, so callers need
// just one test.
SI32 cltMagicManager::PoolOfType(SI32 type) { return type >= 0 && type < 95 ? kPoolTypes.pool[type] : -1; }

SI32 cltMagicManager::GetActiveCount(SI32 type) const {
    const SI32 p = PoolOfType(type);
    return p < 0 ? 0 : m_pools[p].clActive.GetCount();
}

SI32 cltMagicManager::GetFreeCount(SI32 type) const {
    const SI32 p = PoolOfType(type);
    return p < 0 ? 0 : m_pools[p].clFree.GetCount();
}

cltMagic* cltMagicManager::GetFirstActive(SI32 type) const {
    const SI32 p = PoolOfType(type);
    return p < 0 ? nullptr : static_cast<cltMagic*>(m_pools[p].clActive.GetFirst());
}

SI32 cltMagicManager::FindMagicKind(const char* name) { return name && *name ? m_pclKindInfo->FindKindByCode(name) : -1; }

// ---- casting and stepping ----

bool cltMagicManager::Cast(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) {
    // Kinds whose type has no pool, such as the drains of type 11, are refused here before an
    // object is touched.
    const SI32 p = PoolOfType(m_pclKindInfo->GetValue(info.siKind));
    if (p < 0) return false;
    sPool& pool = m_pools[p];
    cltMagic* magic = static_cast<cltMagic*>(pool.clFree.RemoveHead());
    if (!magic) return false;
    // The object still holds the state of its last cast, so it is reset before Set fills it.
    magic->Reset();
    const bool started = magic->Set(info, power, map, skillLevel, organValue);
    (started ? pool.clActive : pool.clFree).AddTail(magic);
    // Only casts that started and came from a person are counted; monsters do not appear in the
    // use log.
    if (started && IsPersonUnique(info.siCasterUnique)) AddUseCount(info.siKind);
    return started;
}

void cltMagicManager::Action() {
    for (sPool& pool : m_pools) {
        for (NListNode* node = pool.clActive.GetFirst(); node;) {
            // Taken before the step, because a finished node is moved to the free list and its
            // link would then lead there.
            NListNode* next = node->GetNext();
            if (static_cast<cltMagic*>(node)->Action()) {
                pool.clActive.Remove(node);
                pool.clFree.AddTail(node);
            }
            node = next;
        }
    }
    // the use log is the server's
    if (siProgramMode != PROGRAMMODE_SERVER || !pclClient) return;
    const UI32 now = pclClient->CurrentClock;
    // The unsigned difference stays right when the clock wraps past zero.
    if (now - uiLastUseLogTime > MAGIC_USE_LOG_INTERVAL) {
        WriteUseLog();
        uiLastUseLogTime = now;
    }
}

void cltMagicManager::DrawAll() {
    for (sPool& pool : m_pools)
        for (NListNode* node = pool.clActive.GetFirst(); node; node = node->GetNext()) static_cast<cltMagic*>(node)->Draw();
}

void cltMagicManager::ClearAll() {
    // Objects go back as they are; Cast resets each one before its next use. Use counts are kept.
    for (sPool& pool : m_pools)
        while (NListNode* node = pool.clActive.RemoveHead()) pool.clFree.AddTail(node);
    while (NListNode* node = m_hitPending.RemoveHead()) m_hitFree.AddTail(node);
}

bool cltMagicManager::QueueHit(const void* data, SI32 length) {
    auto* node = static_cast<cltMagicHitNode*>(m_hitFree.RemoveHead());
    // When all the nodes are waiting, the new hit is dropped and the caller gets false; the queue
    // does not grow.
    if (!node) return false;
    node->SetHit(data, length);
    m_hitPending.AddTail(node);
    return true;
}

bool cltMagicManager::PopHit(void* dst, SI32* length) {
    auto* node = static_cast<cltMagicHitNode*>(m_hitPending.RemoveHead());
    // Hits come out in the order they went in. On an empty queue dst and length are left
    // untouched.
    if (!node) return false;
    node->GetHit(dst, length);
    m_hitFree.AddTail(node);
    return true;
}

void cltMagicManager::AddUseCount(SI32 kind) {
    if (kind >= 0 && kind < MAX_MAGIC_KIND) ++siUseCount[kind];
}

void cltMagicManager::WriteUseLog() {
    // Each log replaces the one before it, but the counts are not cleared, so it shows the totals
    // since the manager was created.
    FILE* f = platform::OpenFile("Config/MagicUse.log", "w");
    if (!f) return;
    for (SI32 kind = 0; kind < MAX_MAGIC_KIND; ++kind) {
        const cltMagicKindRecord* r = m_pclKindInfo->GetRecord(kind);
        std::fprintf(f, "%d\t%s\t%s\t%d\n", kind, r->szCode, r->szName, siUseCount[kind]);
    }
    std::fclose(f);
}

// ---- cost and power ----

SI32 cltMagicManager::GetMagicMana(SI32 kind, SI32 skillLevel, SI32 charId) {
    const cltMagicKindRecord* r = GetMagicKind(kind);
    if (!r) return 0;
    // Levels below the kind's minimum count as none, so the cost does not fall under siMana. A
    // cost of 40 with rate 500, five levels above the minimum, gives 40 + 500 * 40 * 5 / 10000 =
    // 50.
    const SI32 above = std::max(0, skillLevel - r->siMinSkillLevel);
    SI32 mana = r->siMana + static_cast<SI32>(static_cast<SI64>(r->siManaRate) * r->siMana * above / 10000);
    // the weapon's saving is taken where the mana is spent, on the server; the client shows the kind's cost
    if (siProgramMode != PROGRAMMODE_SERVER || charId < 1 || charId > 2999 || !pclClient) return mana;
    cltCharManager* chars = MainManager<cltCharManager>();
    cltCharCommon* c = chars && chars->IsValidCharId(charId) ? chars->GetChar(charId) : nullptr;
    cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    if (!person) return mana;
    const SI32 slot = chars->GetActiveWeaponPos(charId);
    // The saving depends on the type of weapon in the active slot; any slot but these two leaves
    // the full cost.
    if (slot != 2 && slot != 8) return mana;
    const SI32 skill = ManaSavingSkill(person->clCharItem.GetTypeInSlot(MainManager<cltItemManager>(), slot));
    const cltSkillManager* skills = MainManager<cltSkillManager>();
    if (!skill || !skills) return mana;
    const SI32 level = GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, nullptr);
    const SI32 value = skills->GetWeaponSkillValue(skill, level);
    // The value is a percentage: 30 takes 15 from a cost of 50 and leaves 35.
    if (value > 0) mana -= mana * value / 100;
    return mana;
}

// With the switch off, a minimum damage of 100, rate 200 and five levels above the minimum give
// growth 1000 and 100 + 10 = 110; a power of 10 makes 120, and an organ value of 30 adds 15
// percent, so min becomes 138. With the switch on, power is left out and the caster's own magic
// damage takes its place.
bool cltMagicManager::GetMagicDamage(const sMagicInfo& info, SI32 power, SI32 skillLevel, SI32* min, SI32* max,
                                     SI32 organValue) {
    SI32 lo = 0, hi = 0;
    if (min) *min = 0;
    if (max) *max = 0;
    const cltMagicKindRecord* r = GetMagicKind(info.siKind);
    // the server refuses a cast it cannot rate; the client shows a range of 0
    if (!r) return siProgramMode != PROGRAMMODE_SERVER;
    if (skillLevel < r->siMinSkillLevel) return siProgramMode != PROGRAMMODE_SERVER;
    // the client rates its own player (id 1)
    const SI32 caster = siProgramMode == PROGRAMMODE_SERVER ? info.siCasterUnique : 1;
    // Half the organ value is a percentage held within -50..50, so values beyond 100 either way
    // change nothing more.
    const SI32 rate = std::clamp(organValue / 2, -50, 50);
    const SI64 growth = static_cast<SI64>(skillLevel - r->siMinSkillLevel) * r->siDamageRate;
    lo = Grow(r->siMinDamage, growth);
    hi = Grow(r->siMaxDamage, growth);
    if (Switch(Switch_HealthAddChange)) {
        const bool counted = (caster >= 1 && caster <= 2999) || (caster >= 8500 && caster <= 19999);
        cltCharManager* chars = counted && pclClient ? MainManager<cltCharManager>() : nullptr;
        if (const cltCharCommon* c = chars ? chars->GetChar(caster) : nullptr) {
            lo += c->clParam.siMinMagDamage;
            hi += c->clParam.siMaxMagDamage;
        }
    } else {
        lo += power;
        hi += power;
    }
    // Comes last, so it scales the power or the character's magic damage as well as the kind's
    // own.
    lo += lo * rate / 100;
    hi += hi * rate / 100;
    if (min) *min = lo;
    if (max) *max = hi;
    return true;
}

bool cltMagicManager::GetMagicDamageBonus(SI32 kind, SI32 skillLevel, SI32* min, SI32* max) {
    if (min) *min = 0;
    if (max) *max = 0;
    const cltMagicKindRecord* r = GetMagicKind(kind);
    // as for the damage: the server refuses, the client shows 0
    if (!r || skillLevel < r->siMinSkillLevel) return siProgramMode != PROGRAMMODE_SERVER;
    // The same growth as in GetMagicDamage, but the result is only the part added by levels,
    // without the base, power or organ rate: growth 1000 on a base of 100 gives 10.
    const SI64 growth = static_cast<SI64>(skillLevel - r->siMinSkillLevel) * r->siDamageRate;
    if (min) *min = static_cast<SI32>(growth * r->siMinDamage / 10000);
    if (max) *max = static_cast<SI32>(growth * r->siMaxDamage / 10000);
    return true;
}

bool cltMagicManager::GetRandDamage(SI32 min, SI32 max, SI32* value) {
    // Drawn before anything is tested, so each call uses up one random number even with a null
    // value.
    const SI32 roll = platform::GameRand();
    // a row whose maximum lies below its minimum would divide by zero or less
    const SI32 span = max - min + 1;
    // Both ends can come up: for 10..14 the span is 5, and a roll of 23 gives 10 + 3 = 13.
    if (value) *value = span > 0 ? min + roll % span : min;
    return true;
}
