// The idle decisions of monsters and summons: a self-bomb's end, the look for a target, the wander
// around the spawn point, the follow of the group's leader and the working summons' share of their
// owner's work.
#include <algorithm>
#include <cstdlib>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltGuardSpawner.h"
#include "common/map/cltMapCommon.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "common/services/VillageQueries.h"
#include "platform/Random.h"

namespace {

// The roll in IdleStep runs from 0 to 24: 0 is the target search and wander, 1 the healer's step,
// 2 to 9 fishing, 10 to 19 farming and mining, 20 to 24 the group's leader and followers. Changing
// this number changes the share of the last branch.
constexpr SI32 kDecisions = 25;
constexpr SI32 kWeakLevel = 20;
constexpr SI32 kWanderReach = 10, kAreaWanderReach = 5;
// A follower 0 to 3 cells from its leader stays, at 4 to 7 it walks and from 8 on it warps.
constexpr SI32 kWarpFollowDistance = 7, kWalkFollowDistance = 4;
constexpr SI32 kFollowPlaceRange = 5;
constexpr SI32 kWanderStatus = 1;
constexpr SI32 kSparingBufs[] = {5, 9, 29, 30};
constexpr SI32 kSetProtection = 23;

bool IsWorkOrder(UI8 order) { return order == ORDER_FISH || order == ORDER_FARM || order == ORDER_MINE; }

// The member's group in the server's group table, 0 for none.
SI32 GroupOf(const cltCharServer& c) {
    // Group 0 is the "no group" answer, so a number outside 1 to MAX_GUARD_GROUP - 1 is never used
    // as an index into the group table.
    return c.siSpawnVillage >= 1 && c.siSpawnVillage < MAX_GUARD_GROUP ? c.siSpawnVillage : 0;
}

}  // namespace

// Returns 0 for a person, who takes no idle decisions here, and 1 for everybody else, whether or
// not the roll led to an action.
SI32 cltCharServer::IdleStep() {
    bMovedByOrder = 0;
    if (IsPersonCharUnique(GetCharUnique())) return 0;
    // Checked ahead of the roll, so a character with this attribute ends at its first idle step
    // instead of at some lucky number.
    if (IsAtb(ATB_WAITSELFBOMB)) {
        EndLife(0);
        return 1;
    }
    // The id shifts the roll: a random 30 with id 7 gives 37 % 25 = 12, the farm and mine branch.
    const SI32 r = (platform::GameRand() + GetId()) % kDecisions;
    cltGuardSpawner* groups = pclClient ? MainManager<cltGuardSpawner>() : nullptr;
    // Without a client there is no group table and group stays 0. The branches below use groups
    // after testing group, so that test is also their null check.
    const SI32 group = groups ? GroupOf(*this) : 0;
    const bool leads = group != 0 && siSpawnLeader != 0;
    if (r == 0) {
        // A summon neither looks for a target nor wanders by itself; its work is in the rolls from
        // 2 to 19.
        if (IsSummon()) return 1;
        const UI8 identity = clIdentity.uiIdentity;
        const SI32 range = pclKindInfo ? pclKindInfo->siSearchRange : 0;
        // Identities 1 to 3 search even when their kind has a range of 0, which looks at the own
        // cell alone; the others need a positive range.
        if (((identity >= 1 && identity <= 3) || range > 0) && FindTarget(range)) return 1;
        // This stands before the bHold test, so a group member in this mode wanders even while
        // held, and only bStay keeps it in place.
        if (siAIMode == kGroupMemberMode && !bStay && Wander()) return 1;
        if (bHold) return 1;
        if (group == 0 || leads) Wander();
        else FollowLeader(groups->GetLeader(group));
    } else if (r == 1) {
        HealerStep();
    } else if (r < 10) {
        FishingSummonStep();
    } else if (r < 20) {
        // Both steps can be called in one turn because the owner has one current order: at most
        // one of them finds the order it waits for.
        FarmSummonStep();
        MineSummonStep();
    } else if (!bHold && group != 0) {
        // the leader calls the group to a member's target
        SI32 target = 0;
        if (!leads) FollowLeader(groups->GetLeader(group));
        else if (groups->GetAttackTarget(&target, group, 1)) groups->CallHelp(target, group);
    }
    return 1;
}

// Whom this character leaves alone even though it could attack it.
bool cltCharServer::IsSparedTarget(const cltCharCommon& t) const {
    // FindTarget asks this after the attack rules have already allowed the target; true means it
    // is passed over and the search goes on.
    const bool person = IsPersonCharUnique(t.GetCharUnique());
    const cltPersonInfo* tp = t.GetPersonInfo();
    // The weak are spared below level 20, so 19 is left alone and 20 is not; a character at work
    // is spared at any level.
    if (IsAtb(ATB_WEAKENEMYNOATTACK) || siAIMode == kGroupMemberMode) {
        if (person && t.GetLevel() < kWeakLevel) return true;
        if (IsWorkOrder(t.GetCurrentOrder())) return true;
    }
    // A target without a person record has village 0, which skips the statue query.
    const SI32 village = tp ? tp->clBI.siHomeVillage : 0;
    const SI32 doll = pclClient ? pclClient->GetUniqueFromHash("KIND_HINADOLL") : 0;
    if (village > 0 && doll > 0 && MainService<cltVillageQueries>().HasEventStatue(village, doll)) return true;
    // Null for a target that is no server character; the tests through ts are then skipped.
    const auto* ts = dynamic_cast<const cltCharServer*>(&t);
    if (ts && ts->bNoFirstAttack) return true;
    if (tp)
        for (SI32 buf : kSparingBufs)
            if (tp->clBI.clBufInfo.IsHave(buf)) return true;
    if (ts && ts->RestItem() != 0) return true;
    if (ts && ts->clShopData.siShopMode == 2) return true;
    // For a group member the first shop byte being 1 is enough, while other attackers need both
    // bytes set.
    if (siAIMode == kGroupMemberMode && t.uiPersonalShop[0] == 1) return true;
    if (t.uiPersonalShop[0] && t.uiPersonalShop[1]) return true;
    if (t.IsSummon() && t.GetLevel() < GetLevel()) return true;
    if (Switch(Switch_Set_Item_Add) &&
        (t.clParam.SetItemValue(&t, kSetProtection, 1) != 0 || t.clParam.SetItemValue(&t, kSetProtection, 2) != 0))
        return true;
    return false;
}

// Scans the square row by row from its lowest x and y and takes the first fit, which need not be
// the nearest. Range 5 covers 11 x 11 = 121 cells, so the cost grows with the square of the range.
bool cltCharServer::FindTarget(SI32 range) {
    if (!pclMap || !pclCM || range < 0) return false;
    const SI32 x0 = GetX(), y0 = GetY();
    for (SI32 y = y0 - range; y <= y0 + range; ++y) {
        for (SI32 x = x0 - range; x <= x0 + range; ++x) {
            const SI32 id = pclMap->GetCharAt(x, y);
            if (id == 0 || id == GetId() || !pclCM->IsLiveCharId(id)) continue;
            // the attack rules hold the enemy test and the reach
            if (!AttackById(id, false)) continue;
            // The live test above must come first, as the character is dereferenced here.
            if (IsSparedTarget(*pclCM->GetChar(id))) continue;
            OrderAttack(GetId(), id, 1);
            return true;
        }
    }
    return false;
}

// True means a move was ordered, not that it was accepted.
bool cltCharServer::Wander() {
    if (!(clStatus.siStatus & kWanderStatus) || !pclMap) return false;
    SI32 reach = kWanderReach;
    // A negative area means none. Outside its area the character is sent back to the area's point;
    // inside it wanders with the shorter reach.
    if (siSpawnArea >= 0) {
        if (MainService<cltServerCore>().IsInSpawnArea(siSpawnArea, GetMapIndex(), GetX(), GetY()) == 0) {
            OrderMove(GetId(), siSpawnAreaX, siSpawnAreaY, 1);
            return true;
        }
        reach = kAreaWanderReach;
    }
    // With reach 10 the remainder is 0 to 20 and the offset +10 to -10, so from x 50 the goal lies
    // between 40 and 60.
    const SI32 x = GetX() + reach - platform::GameRand() % (2 * reach + 1);
    const SI32 y = GetY() + reach - platform::GameRand() % (2 * reach + 1);
    // A bad goal is not rolled again; the character stays until a later idle step.
    if (!pclMap->IsInMap(x, y) || IsBlockedAt(x, y)) return false;
    OrderStraightMove(GetId(), x, y, 1);
    return true;
}

bool cltCharServer::FollowLeader(SI32 leaderId) {
    if (!pclCM || leaderId == GetId() || !pclCM->IsLiveCharId(leaderId)) return false;
    const cltCharCommon* leader = pclCM->GetChar(leaderId);
    // The larger of the two axis distances counts: 3 across and 8 down is 8, which warps.
    const SI32 d = std::max(std::abs(leader->GetX() - GetX()), std::abs(leader->GetY() - GetY()));
    // The goal is within one cell of the leader on each axis, so that followers do not all aim at
    // the same spot.
    const SI32 gx = leader->GetX() + 1 - platform::GameRand() % 3;
    const SI32 gy = leader->GetY() + 1 - platform::GameRand() % 3;
    if (d > kWarpFollowDistance) {
        const cltMapCommon* map = leader->GetMap();
        SI32 x = 0, y = 0;
        if (!map || !map->FindEmptyPosNear(GetKind(), gx, gy, kFollowPlaceRange, x, y, true)) return false;
        sWarpInfo warp;
        warp.Set(1, leader->GetMapIndex(), 1, 0, x, y, -1, -1);
        // WarpToMap takes no destination, so the warp has to be set before it is called.
        SetWarp(warp, 0);
        WarpToMap(false);
        return true;
    }
    // the move's acceptance tells the characters around (message 241)
    if (d >= kWalkFollowDistance) return OrderMove(GetId(), gx, gy, 1) != 0;
    return false;
}

// Null unless this is a summon with the given attribute and a parent; the work steps therefore
// test the result before reading the owner's order.
cltCharCommon* cltCharServer::WorkingOwner(UI32 atb) const {
    if (!IsAtb(atb) || !IsSummon() || !pclCM) return nullptr;
    const SI32 owner = GetParentCharId();
    return owner ? pclCM->GetChar(owner) : nullptr;
}

void cltCharServer::FishingSummonStep() {
    const cltCharCommon* owner = WorkingOwner(ATB_FISH);
    if (!owner || owner->GetCurrentOrder() != ORDER_FISH) return;
    SI32 direction = 0;
    // Without water around, the summon walks to its fishing owner, and a later roll searches again
    // from there.
    if (FindWaterDirAround(GetX(), GetY(), &direction)) OrderFish(GetId(), direction, 1);
    else OrderMove(GetId(), owner->GetX(), owner->GetY(), 1);
}

void cltCharServer::FarmSummonStep() {
    const cltCharCommon* owner = WorkingOwner(ATB_FARM);
    // The summon's own order is tested too, so that work already going on is not ordered anew at
    // each roll.
    if (owner && owner->GetCurrentOrder() == ORDER_FARM && GetCurrentOrder() != ORDER_FARM)
        OrderFarm(GetId(), owner->GetX(), owner->GetY(), 1);
}

void cltCharServer::MineSummonStep() {
    const cltCharCommon* owner = WorkingOwner(ATB_MINE);
    if (owner && owner->GetCurrentOrder() == ORDER_MINE && GetCurrentOrder() != ORDER_MINE)
        OrderMine(GetId(), owner->GetX(), owner->GetY(), 1);
}
