/*
 * Runs the villages' hunting grounds, where stocked dolls pay for the monsters that are spawned.
 * The manager's Action is the regular step: it sets the bonus on the server, recounts persons and
 * monsters at intervals and then lets each unit act on those counts. A unit with visitors and no
 * monsters checks the dolls, spawns over as many steps as needed and then pays; when the visitors
 * are gone, surviving monsters are turned back into dolls. Doll stock is changed through database
 * requests, not here. Characters, maps and experience are reached through cltHuntWorld, so another
 * world can take the place of the default one.
 */
#include "common/systems/cltHuntManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg1700Hunt.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/records/BasicRecords.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/services/CharacterServices.h"
#include "common/services/ClientCore.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltStrSteps.h"
#include "platform/Random.h"
#include "common/services/ServerCore.h"
#include "common/records/DialogIndexStructures.h"

// The loops here run to MAX_HUNT_ENTRIES, so the build has to stop if the two counts ever differ.
static_assert(HUNT_DOLL_ENTRIES == MAX_HUNT_ENTRIES);

namespace {

constexpr SI32 kExplainText = 2153;
constexpr SI32 kFirstMonsterId = 3000;  // persons are ids 1..2,999
// A monster in this state is left out of the count and yields no doll when the ground is cleared.
constexpr UI8 kUncountedState = 4;
constexpr SI32 kSpawnRange = 10;
constexpr SI16 kGateWarpReason = 800;
constexpr SI32 kIncomeKind = 4;

// Id 0 is not a person. Callers treat each id that fails this test as a monster.
bool IsPersonCharId(SI32 id) { return id >= 1 && id < kFirstMonsterId; }

// The size comes from the type of the argument, so pass the concrete request and not a base of it.
// Without a client object nothing is sent.
template <class Request>
void SendDB(Request& request) {
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

// The world of the main object's managers.
class cltMainHuntWorld final : public cltHuntWorld {
public:
    void ForEachChar(const std::function<void(const sChar&)>& visit) override {
        cltCharManager* chars = Chars();
        if (!chars) return;
        for (SI32 i = 0;; ++i) {
            const SI32 id = chars->GetActiveId(i);
            // An id of 0 ends the active list, while an id without a character is merely skipped.
            if (id == 0) break;
            const cltCharCommon* c = chars->GetChar(id);
            if (!c) continue;
            // the characters name no state byte yet: every one counts
            visit({id, c->GetKind(), c->GetMapIndex(), (c->clStatus.siStatus & 4) != 0, 0});
        }
    }
    bool IsHuntMap(SI32 mapIndex) override {
        const cltMapManager* maps = Maps();
        return maps && maps->IsMapTextNumber(mapIndex);
    }
    bool GetMapSize(SI32 mapIndex, SI32& width, SI32& height) override {
        const cltMapManager* maps = Maps();
        const cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
        if (!map) return false;
        width = map->GetWidth();
        height = map->GetHeight();
        // A map with no area answers false. SpawnMonsters takes remainders by width and height and
        // would otherwise divide by zero.
        return width > 0 && height > 0;
    }
    bool FindEmptyPosNear(SI32 mapIndex, SI32 kind, SI32 x, SI32 y, SI32& outX, SI32& outY) override {
        const cltMapManager* maps = Maps();
        const cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
        return map && map->FindEmptyPosNear(kind, x, y, kSpawnRange, outX, outY, true);
    }
    SI32 MakeMonster(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) override {
        // Callers take a result above 0 as success and anything else as a failed try.
        return MainService<cltCharacterServices>().CreateNPC(kind, mapIndex, x, y);
    }
    void RemoveMapMonsters(SI32 mapIndex) override {
        if (cltCharManager* chars = Chars()) chars->DeleteNonPersonsOnMap(mapIndex);
    }
    void WarpToGate(SI32 charId, SI32 village) override {
        const cltMapManager* maps = Maps();
        const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
        SI32 x = 0, y = 0;
        // The gate is looked up by the index of the hunt map, which is the village plus
        // HUNT_MAP_OFFSET. When none is found the character stays where it is.
        if (!gates || !gates->FindGateToMap(village + HUNT_MAP_OFFSET, x, y)) return;
        sWarpInfo warp;
        warp.Set(1, village, 0, 0, x, y, kGateWarpReason, -1);
        MainService<cltCharacterServices>().WarpChar(charId, warp);
    }
    SI32 GetChiefPersonId(SI32 village) override {
        cltRankManager* ranks = pclClient ? MainManager<cltRankManager>(pclClient) : nullptr;
        const sRankInfo* rank = ranks ? ranks->GetRank(RANKTYPE_HUNT, village) : nullptr;
        // 0 means there is no chief. The unit then keeps the experience until a later settlement
        // finds one.
        return rank ? rank->clPerson.GetPersonID() : 0;
    }
    void GiveExp(SI32 personId, SI64 amount) override {
        if (cltCharManager* chars = Chars()) chars->IncreaseExpByPersonId(personId, amount, 2);
    }
    SI32 GetDollUnique(SI32 kind) override {
        const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>(pclClient) : nullptr;
        const cltKindInfo* info = kinds ? kinds->GetKindInfo(kind) : nullptr;
        // A kind without a doll answers 0. CoveringDoll finds nothing for it, so a list with such
        // a kind can never open.
        return kind > 0 && info ? info->siDollItem : 0;
    }
    bool IsJoker(SI32 kind) override {
        return pclClient && kind != 0 && kind == pclClient->GetUniqueFromHash("KIND_JOKER");
    }
    SI32 Rand() override { return platform::GameRand(); }

private:
    static cltCharManager* Chars() { return pclClient ? MainManager<cltCharManager>(pclClient) : nullptr; }
    static const cltMapManager* Maps() { return pclClient ? MainManager<cltMapManager>(pclClient) : nullptr; }
};

// The first doll entry that covers the monster entry; -1 when none.
SI32 CoveringDoll(const cltHuntPart& part, const sHuntMonster& monster, cltHuntWorld& world, SI32 from = 0) {
    const SI32 unique = world.GetDollUnique(monster.siKind);
    // Empty doll entries have unique 0, so a kind without a doll must stop here or it would match
    // an empty entry.
    if (unique <= 0) return -1;
    for (SI32 j = from; j < MAX_HUNT_ENTRIES; ++j)
        if (part.clDoll[j].siItemUnique == unique) return j;
    return -1;
}

}  // namespace

cltHuntManager::cltHuntManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltStrManager(rankType, chars, rankType, portrait),
      siProgramMode(programMode),
      pclDefaultWorld(std::make_unique<cltMainHuntWorld>()) {}

cltHuntManager::~cltHuntManager() = default;

void cltHuntManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(kExplainText)); }

// A world set in pclWorld takes precedence. It is used through a plain reference, so it has to
// live as long as the calls that use it.
cltHuntWorld& cltHuntManager::World() { return pclWorld ? *pclWorld : *pclDefaultWorld; }

cltHuntUnit* cltHuntManager::GetHuntUnit(SI32 village) { return dynamic_cast<cltHuntUnit*>(GetUnit(village)); }

// True when the list names at least one monster and the stock covers each one named. Entries
// without a kind are passed over.
bool cltHuntManager::CanOpen(SI32 village) {
    cltHuntUnit* unit = GetHuntUnit(village);
    if (!unit) return false;
    const cltHuntPart& part = *unit->Hunt();
    cltHuntWorld& world = World();
    bool any = false;
    for (const sHuntMonster& monster : part.clMonster) {
        if (monster.siKind <= 0) continue;
        any = true;
        SI32 j = CoveringDoll(part, monster, world);
        if (j < 0) return false;
        for (; j >= 0; j = CoveringDoll(part, monster, world, j + 1))
            if (part.clDoll[j].siCount < monster.siCount) return false;
    }
    // An empty monster list answers false, so a village that has set no monsters does not open.
    return any;
}

// Call this once per finished spawn. It does not check the stock again, as CanOpen has done so
// before the spawn began.
void cltHuntManager::ConsumeDolls(SI32 village) {
    cltHuntUnit* unit = GetHuntUnit(village);
    if (!unit) return;
    const cltHuntPart& part = *unit->Hunt();
    sDBRequest_HuntUseDolls request;
    request.siVillage = village;
    for (SI32 i = 0; i < MAX_HUNT_ENTRIES; ++i) {
        const sHuntMonster& monster = part.clMonster[i];
        if (monster.siKind <= 0) continue;
        const SI32 j = CoveringDoll(part, monster, World());
        if (j < 0) continue;
        // The request is filled by monster entry, while the slot names the doll entry, so the two
        // indexes can differ.
        request.siItemUnique[i] = part.clDoll[j].siItemUnique;
        request.siSlot[i] = static_cast<SI16>(j);
        // Ten monsters cost one doll and the rest is dropped: 50 monsters take 5 dolls, 59 also
        // take 5, and 9 take none.
        request.siAmount[i] = static_cast<SI16>(monster.siCount / 10);
    }
    SendDB(request);
}

void cltHuntManager::ReturnDolls(SI32 village, const sHuntDoll* list) {
    cltHuntUnit* unit = GetHuntUnit(village);
    if (!unit || !list) return;
    // the stock as it will be once the database has answered: two new kinds never share an empty slot
    sHuntDoll stock[MAX_HUNT_ENTRIES];
    std::memcpy(stock, unit->Hunt()->clDoll, sizeof stock);
    for (SI32 e = 0; e < MAX_HUNT_ENTRIES; ++e) {
        const SI16 unique = list[e].siItemUnique;
        // Survivors come back at the rate they were paid for, one doll for ten: 37 give 3, and
        // fewer than ten give nothing.
        SI32 amount = list[e].siCount / 10;
        if (unique <= 0 || amount <= 0) continue;
        SI32 slot = -1;
        for (SI32 j = 0; j < MAX_HUNT_ENTRIES && slot < 0; ++j)
            if (stock[j].siItemUnique == unique) slot = j;
        // An empty slot is tried only when no slot holds this doll yet. The test of slot in the
        // loop condition skips this search after a match.
        for (SI32 j = 0; j < MAX_HUNT_ENTRIES && slot < 0; ++j)
            if (stock[j].siItemUnique == 0) slot = j;
        if (slot < 0 || stock[slot].siCount > MAX_HUNT_DOLLS - 1) continue;
        // Whatever does not fit is dropped. A slot two below MAX_HUNT_DOLLS takes 2 of 5 returned
        // dolls, and the other 3 are gone.
        amount = std::min(amount, MAX_HUNT_DOLLS - stock[slot].siCount);
        stock[slot].siItemUnique = unique;
        // The local stock is updated too, so that a later list entry sees this one's slot as taken
        // and its room as used.
        stock[slot].siCount = static_cast<SI16>(stock[slot].siCount + amount);
        sDBRequest_HuntReturnDolls request;
        request.siVillage = village;
        request.siSlot = static_cast<SI16>(slot);
        request.siItemUnique = unique;
        request.siAmount = static_cast<SI16>(amount);
        SendDB(request);
    }
}

// The fewer the entries are against the reference, the higher the bonus. From 30 percent on it is
// 0, and with no entries it is kMaxBonus.
SI32 cltHuntManager::CalcBonus(SI32 entries, SI32 reference) {
    if (reference == 0) return 0;
    // The product is made in 64 bits so that a large entry count times 100 cannot overflow.
    const SI64 r = static_cast<SI64>(entries) * 100 / reference;
    if (r >= 30) return 0;
    // Scales the distance to 30 percent up to 0..100. With 15 entries against a reference of 100,
    // r is 15, b is 50 and the bonus is half of kMaxBonus.
    const SI64 b = (30 - r) * 100 / 30;
    return static_cast<SI32>(std::min<SI64>(b * kMaxBonus / 100, kMaxBonus));
}

void cltHuntManager::Action(UI32 clock) {
    // the client keeps the bonus the server sent; only the server has the usage counters
    if (siProgramMode == PROGRAMMODE_SERVER) {
        // If the call leaves the reference at 0, CalcBonus answers 0 and does not divide.
        SI32 entries = 0, reference = 0;
        MainService<cltServerCore>().GetHuntUsage(entries, reference);
        siValue = CalcBonus(entries, reference);
    }
    cltHuntWorld& world = World();
    if (IntervalPassed(clock, uiCountClock, kCountInterval)) {
        uiCountClock = clock;
        for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v)
            if (cltHuntUnit* unit = GetHuntUnit(v)) unit->siPersonCount = unit->siMonsterCount = 0;
        world.ForEachChar([&](const cltHuntWorld::sChar& c) {
            // The map is tested first, because taking the offset from any other map's index could
            // give the number of an unrelated village.
            if (!c.bCounted || !world.IsHuntMap(c.siMapIndex)) return;
            cltHuntUnit* unit = GetHuntUnit(c.siMapIndex - HUNT_MAP_OFFSET);
            if (!unit) return;
            if (IsPersonCharId(c.siID)) ++unit->siPersonCount;
            else if (c.uiState != kUncountedState) ++unit->siMonsterCount;
        });
    }
    // Units act after the count, so on a counting step they decide on fresh numbers. On the steps
    // between they use the last count and what they set themselves.
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v)
        if (cltHuntUnit* unit = GetHuntUnit(v)) unit->Action(*this, world, clock);
}

// Can be called over several steps. False means monsters are still missing and the next call goes
// on from siSpawned; true means the spawn is whole and the dolls are due.
bool cltHuntManager::SpawnMonsters(SI32 village) {
    cltHuntUnit* unit = GetHuntUnit(village);
    if (!unit) return false;
    cltHuntWorld& world = World();
    const SI32 map = village + HUNT_MAP_OFFSET;
    const cltHuntPart& part = *unit->Hunt();
    if (!unit->bSpawning) {
        unit->bSpawning = true;
        // The planned total stands in for a count. Without it a finished spawn would still show 0
        // monsters before the next recount, and the unit would start another one.
        unit->siMonsterCount = 0;
        for (SI32 i = 0; i < MAX_HUNT_ENTRIES; ++i) {
            unit->siSpawned[i] = 0;
            if (part.clMonster[i].siCount > 0) unit->siMonsterCount += part.clMonster[i].siCount;
        }
    }
    SI32 width = 0, height = 0;
    const bool sized = world.GetMapSize(map, width, height);
    bool done = true;
    for (SI32 i = 0; i < MAX_HUNT_ENTRIES; ++i) {
        const sHuntMonster& monster = part.clMonster[i];
        SI32 failures = 0;
        // Only failures are limited, and separately for each entry. A crowded map thus ends the
        // loop for this step, while successful spawns go on until the count is reached.
        while (unit->siSpawned[i] < monster.siCount && failures < kSpawnTriesPerStep) {
            SI32 x = 0, y = 0;
            // Without a map size each try counts as a failure, so the loop still ends and the
            // spawn stays unfinished.
            if (sized) {
                const SI32 rx = world.Rand() % width, ry = world.Rand() % height;
                // A monster is counted once a free place near the random point was found and the
                // monster was really made.
                if (world.FindEmptyPosNear(map, monster.siKind, rx, ry, x, y) &&
                    world.MakeMonster(monster.siKind, map, x, y) > 0) {
                    ++unit->siSpawned[i];
                    continue;
                }
            }
            ++failures;
        }
        if (unit->siSpawned[i] < monster.siCount) done = false;
    }
    // Stays set while monsters are missing, so the next call does not reset the progress.
    if (done) unit->bSpawning = false;
    return done;
}

// Picks one of three courses from the last counts: clean up when nobody is there, go on with an
// unfinished spawn, or open the ground when no monsters are left. The settlement of experience and
// income follows on its own clock.
void cltHuntUnit::Action(cltHuntManager& manager, cltHuntWorld& world, UI32 clock) {
    const SI32 village = GetVillageUnique();
    const SI32 map = village + HUNT_MAP_OFFSET;
    cltHuntPart& part = *Hunt();
    if (IntervalPassed(clock, uiCheckClock, kCheckInterval)) {
        uiCheckClock = clock;
        // This stored answer is refreshed at intervals. The decision to open below asks CanOpen
        // again and does not rely on it.
        part.siCanOpen = manager.CanOpen(village) ? 1 : 0;
    }

    if (siPersonCount == 0) {
        if (bSpawning) {
            // everybody left before the spawn was whole: nothing was paid, so nothing comes back
            bSpawning = false;
            world.RemoveMapMonsters(map);
            siMonsterCount = 0;
        } else if (siMonsterCount > 0) {
            // The survivors have to be gathered before RemoveMapMonsters takes them off the map.
            sHuntDoll survivors[MAX_HUNT_ENTRIES] = {};
            world.ForEachChar([&](const cltHuntWorld::sChar& c) {
                if (c.siMapIndex != map || IsPersonCharId(c.siID) || c.uiState == kUncountedState ||
                    world.IsJoker(c.siKind))
                    return;
                const SI32 unique = world.GetDollUnique(c.siKind);
                if (unique <= 0) return;
                for (sHuntDoll& entry : survivors) {
                    // An entry is used when it is free or already holds this doll, so kinds that
                    // share a doll are added together before the division by ten.
                    if (entry.siItemUnique != 0 && entry.siItemUnique != unique) continue;
                    entry.siItemUnique = static_cast<SI16>(unique);
                    ++entry.siCount;
                    break;
                }
            });
            manager.ReturnDolls(village, survivors);
            world.RemoveMapMonsters(map);
            // Set at once so that the next step, which may come before a recount, does not return
            // the same dolls again.
            siMonsterCount = 0;
        }
    } else if (bSpawning) {
        // The dolls are paid in the step that completes the spawn, so an unfinished one costs
        // nothing.
        if (manager.SpawnMonsters(village)) manager.ConsumeDolls(village);
    } else if (siMonsterCount == 0) {
        if (!manager.CanOpen(village)) {
            world.ForEachChar([&](const cltHuntWorld::sChar& c) {
                if (c.siMapIndex == map && IsPersonCharId(c.siID)) world.WarpToGate(c.siID, village);
            });
            // Ends the step before the settlement. Its clock is not touched, so the settlement
            // stays due for a later step.
            return;
        }
        // Clears what may still be on the map without having been counted, so that the new spawn
        // starts on an empty ground.
        world.RemoveMapMonsters(map);
        if (manager.SpawnMonsters(village)) manager.ConsumeDolls(village);
    }

    if (IntervalPassed(clock, uiSettleClock, kSettleInterval)) {
        uiSettleClock = clock;
        if (part.siChiefExp != 0) {
            const SI32 chief = world.GetChiefPersonId(village);
            // Without a chief the experience is kept and paid in full at a later settlement.
            if (chief > 0) {
                world.GiveExp(chief, part.siChiefExp);
                part.siChiefExp = 0;
            }
        }
        if (part.siIncome != 0) {
            sDBRequest_StructureIncome income;
            income.siFour = kIncomeKind;
            income.siVillage = village;
            income.siStrKind = cltHuntManager::kStructureKind;
            income.siAmount = part.siIncome;
            SendDB(income);
            // Set back to 0 after sending, so that the same income is not sent again at the next
            // settlement.
            part.siIncome = 0;
        }
    }
}

void cltHuntManager::RefreshList() {
    cltClientCore& core = MainService<cltClientCore>();
    // An existing dialog is only marked for redrawing. The rows below are built when there is
    // none.
    if (core.HasDialog(DLG_HUNT)) {
        core.MarkDialogDirty(DLG_HUNT);
        return;
    }
    clListRows.clear();
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>(pclClient) : nullptr;
    // An entry holds the kind at 0, the count at 1 and the level at 2, while a row shows the name,
    // the level and then the count.
    for (const auto& entry : siMonster) {
        if (entry[0] <= 0) continue;
        const char* name = kinds ? kinds->GetName(entry[0]) : nullptr;
        char level[16], count[16];
        std::snprintf(level, sizeof level, "%d", entry[2]);
        std::snprintf(count, sizeof count, "%d", entry[1]);
        // A kind without a name still gets a row, with an empty text in place of the null pointer.
        clListRows.push_back({name ? name : "", level, count});
    }
}

// Compares the slots 15 to 79 with the copy, so changes below slot 15 go unnoticed. The array
// passed in must have at least 80 items.
bool cltHuntManager::InventoryChanged(const cltItem* inventory) const {
    if (!inventory) return false;
    for (SI32 i = 15; i < 80; ++i)
        if (std::memcmp(&inventory[i], &clInventoryCopy[i], sizeof(cltItem)) != 0) return true;
    return false;
}

bool cltHuntManager::DollsChanged(const sHuntDoll* dolls) const {
    // The size is that of the copy, so the array passed in must hold as many entries. A null list
    // counts as unchanged.
    return dolls && std::memcmp(dolls, clDollCopy, sizeof clDollCopy) != 0;
}
