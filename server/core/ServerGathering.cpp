// What the farming, mining and fishing steps of the server characters ask of the game systems.
#include <algorithm>

#include "NLib/Managers.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltFishKindManager.h"
#include "common/systems/cltMineItemManager.h"
#include "common/systems/cltRentalManagers.h"
#include "common/systems/cltServerEventManager.h"
#include "server/core/cltServer.h"

namespace {

// Packs a date into one decimal number, so comparing two of them follows the calendar: 7 March
// 2024 becomes 20240307, below 20240401.
SI32 DateNumber(const platform::SYSTEMTIME& t) { return t.wYear * 10000 + t.wMonth * 100 + t.wDay; }
constexpr SI16 kDoubleCollectionBuf = 5;

}  // namespace

bool cltServer::IsGatherTenant(bool farm, SI32 village, SI32 personId) {
    // The conditional operator needs one type for both branches, and the two managers meet only in
    // their rental base, hence the casts. A missing manager makes nobody a tenant.
    cltRentalManager* rents = farm ? static_cast<cltRentalManager*>(MainManager<cltLandManager>(this))
                                   : static_cast<cltRentalManager*>(MainManager<cltMineManager>(this));
    return rents && rents->IsRenter(village, personId);
}

SI32 cltServer::GetNearMineProduct(SI32 x, SI32 y) {
    const cltVillageManager* villages = MainManager<cltVillageManager>(this);
    const cltMineItemManager* mines = MainManager<cltMineItemManager>(this);
    // 0 stands for no village here and for no product in the result, so a missing manager and a
    // place without a near village look alike to the caller.
    const SI32 village = villages ? villages->FindNearVillage(x, y) : 0;
    return village > 0 && mines ? mines->GetFirstItem(village) : 0;
}

SI32 cltServer::GetGatherEventPercent(SI32 window) {
    // -1 means that no event runs, which keeps it apart from a running event whose percent is 0.
    if (window < 0 || window > 1) return -1;
    const sGatherEventWindow& w = clGatherEvent[window];
    const SI32 today = DateNumber(sTime);
    // Both end days belong to the window: 20240301 to 20240303 covers three whole days.
    return today >= w.siStartDate && today <= w.siEndDate ? w.siPercent : -1;
}

SI32 cltServer::GetCollectionMultiplier() {
    SI32 g = 1;
    if (cltEventTimeManager* events = MainManager<cltEventTimeManager>(this)) {
        // The bonuses are not multiplied together: each running event overwrites g, so when both
        // run the second name decides.
        for (const char* name : {"VardunDay_CollectionItem2_0", "VardunDay_CollectionItem2_3"})
            if (events->IsEventTime(name, &sTime))
                if (const sEventTimeInfo* event = events->GetEvent(name)) g = event->siBonus;
    }
    const cltServerEventManager* serverEvents = MainManager<cltServerEventManager>(this);
    // This doubling comes on top of the event's bonus: a bonus of 3 gives 6, and without an event
    // 1 becomes 2.
    if (IsCountrySwitch(124) && serverEvents && serverEvents->GetBufType() == kDoubleCollectionBuf) g *= 2;
    return g;
}

SI32 cltServer::FindFishCandidates(SI32 bait, SI32 x, SI32 y, SI32 level, SI32* out, SI32 capacity) {
    const cltFishKindManager* fish = MainManager<cltFishKindManager>(this);
    if (!fish || !out || capacity <= 0) return 0;
    SI32 found[cltFishKindManager::kMaxFound] = {};
    SI32 count = 0;
    if (!fish->FindFishHere(bait, x, y, level, found, &count)) return 0;
    // The count is cut to what found can hold and then to the caller's room: with a capacity of 3,
    // at most the first three candidates are handed over.
    count = std::min<SI32>(std::min<SI32>(count, cltFishKindManager::kMaxFound), capacity);
    // the table's indexes travel as fish numbers from 1
    for (SI32 i = 0; i < count; ++i) out[i] = found[i] + 1;
    return count;
}

bool cltServer::GetFishRecord(SI32 number, SI32& itemUnique, SI32& exp) {
    // Cleared before any test, so a false return leaves zeros rather than the caller's old values.
    itemUnique = exp = 0;
    const cltFishKindManager* fish = MainManager<cltFishKindManager>(this);
    // Undoes the +1 of FindFishCandidates: fish number 1 is row 0 of the table.
    const cltFishKindInfo* kind = fish ? fish->GetKind(number - 1) : nullptr;
    if (!kind || kind->IsEmpty()) return false;
    itemUnique = kind->siFishUnique;
    exp = kind->siSecondValue;
    return true;
}

SI32 cltServer::GetFishCatch(SI32 number, SI32 level, SI32 roll, SI32 kindValue) {
    const cltFishKindManager* fish = MainManager<cltFishKindManager>(this);
    const cltFishKindInfo* kind = fish ? fish->GetKind(number - 1) : nullptr;
    return kind ? kind->Cast(level, roll, kindValue) : 0;
}

SI32 cltServer::FindBaitFish(SI32 bait, SI32 x, SI32 y, bool here) {
    const cltFishKindManager* fish = MainManager<cltFishKindManager>(this);
    // The manager is tested in the loop's condition, so without one the loop never runs and the
    // answer is 0, which no fish number uses. The lowest matching row wins; x and y matter only
    // when here is set.
    for (SI32 i = 0; fish && i < cltFishKindManager::kMaxKinds; ++i) {
        const cltFishKindInfo* kind = fish->GetKind(i);
        if (kind && kind->HasBait(bait) && (!here || kind->HoldsTile(x, y))) return i + 1;
    }
    return 0;
}

bool cltServer::IsFishingTile(SI32 x, SI32 y) {
    const cltFishKindManager* fish = MainManager<cltFishKindManager>(this);
    for (SI32 i = 0; fish && i < cltFishKindManager::kMaxKinds; ++i)
        if (const cltFishKindInfo* kind = fish->GetKind(i); kind && kind->HoldsTile(x, y)) return true;
    return false;
}

bool cltServer::GetFishRods(SI32 number, SI32 (&rods)[10]) {
    // The caller's array has ten places and the loop below runs to kTools, so a change of either
    // count must stop the build rather than overrun the array or leave places unfilled.
    static_assert(cltFishKindInfo::kTools == 10);
    for (SI32& r : rods) r = 0;
    const cltFishKindManager* fish = MainManager<cltFishKindManager>(this);
    const cltFishKindInfo* kind = fish ? fish->GetKind(number - 1) : nullptr;
    if (!kind) return false;
    for (SI32 i = 0; i < cltFishKindInfo::kTools; ++i) rods[i] = kind->siTool[i];
    return true;
}
