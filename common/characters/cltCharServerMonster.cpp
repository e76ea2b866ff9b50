// The timed step of monsters: mana, the life limit of event monsters and the copies of breeding
// monsters.
#include <algorithm>
#include <cstdlib>

#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/EventTimeQueries.h"
#include "platform/Random.h"

namespace {

constexpr UI32 kDefaultLifeMs = 30000;
constexpr SI32 kBreedStatus = 1 << 21;
constexpr UI32 kCopyMark = 1u << 16;
constexpr UI32 kBreedMs = 45000;
constexpr SI32 kBreedRange = 20;
constexpr SI16 kLifeLimitReason = 3;
// A summon farther than this from its owner is placed beside it; closer, it walks.
constexpr SI32 kOwnerPlaceDistance = 11;
constexpr SI32 kOwnerWalkDistance = 7;
constexpr SI32 kOwnerStepDistance = 3;
constexpr SI32 kOwnerPlaceRange = 20;
// Tiles where a summon coming from another map stands on its owner's own tile.
constexpr UI32 kOwnerTileBlocks = 512 | 1024 | 2048;

struct sLifeLimit {
    const char* kind;
    UI32 ms;
};
constexpr sLifeLimit kLifeLimits[] = {
    {"KIND_JOKER", 30000},          {"KIND_WILDBOARBOSS", 1800000}, {"KIND_TURKEY", 10800000},
    {"KIND_MOON", 1800000},         {"KIND_COSMOSRABBIT2", 1800000}, {"KIND_HALLOWEENPC", 1800000},
    {"KIND_QUESTEMPERORMASTER", 3600000},
};

}  // namespace

UI32 cltCharServer::LifeLimit() const {
    const SI32 kind = GetKind();
    if (!pclClient || kind <= 0) return kDefaultLifeMs;
    if (kind == pclClient->GetUniqueFromHash("KIND_KITERACCOON"))
        return IsEventTimeAtLocalTime("NewYear_RaccoonTime") ? 3000000 : kDefaultLifeMs;
    for (const sLifeLimit& l : kLifeLimits)
        if (kind == pclClient->GetUniqueFromHash(l.kind)) return l.ms;
    return kDefaultLifeMs;
}

cltCharCommon* cltCharServer::GetOwnerOrSelf() {
    const SI32 owner = IsSummon() ? GetParentCharId() : 0;
    return owner && pclCM ? pclCM->GetChar(owner) : this;
}

void cltCharServer::MonsterStep() {
    if (!IsSummon() && GetMana() < clParam.GetMaxMana()) SetMana(GetMana() + 2);
    const UI32 now = NowClock();
    if (dwBirthClock != 0 && GetLife() > 0 && ClockInterval(now, dwBirthClock) >= LifeLimit()) EndLife(kLifeLimitReason);
    if (!(clStatus.siStatus & kBreedStatus) || (clStatus.uiFlagWord & kCopyMark) || IsSummon() || !pclMap) return;
    const UI32 wait = kBreedMs + static_cast<UI32>(platform::GameRand() % 30);
    if (ClockInterval(now, dwSpawnClock) < wait) return;
    SI32 x = 0, y = 0;
    if (!pclMap->FindEmptyPosNear(GetKind(), GetX(), GetY(), kBreedRange, x, y, true)) return;
    sCharStatus fresh;
    fresh.Init();
    fresh.siValue1 = 1, fresh.siValue2 = 0;
    const cltPersonInfo* person = GetPersonInfo();
    const SI32 id = MakeChar(GetKind(), GetMapIndex(), x, y, nullptr, &fresh, GetLevel() < 1 ? 1 : GetLevel(),
                             person ? person->clBI.siHomeVillage : 0, nullptr);
    cltCharServer* copy = id && pclCM ? pclCM->GetCharServer(id) : nullptr;
    if (!copy) return;
    copy->dwBirthClock = now;
    copy->clStatus.uiFlagWord |= kCopyMark;
    dwSpawnClock = now;
}

void cltCharServer::FollowOwner() {
    const SI32 ownerId = IsSummon() ? GetParentCharId() : 0;
    if (!ownerId || !pclCM || !pclCM->IsLiveCharId(ownerId)) return;
    cltCharServer* owner = pclCM->GetCharServer(ownerId);
    if (!owner || GetSummonIndex() == owner->siTakenBackSummon) return;
    const SI32 gx = owner->GetX() + platform::GameRand() % 3 - 1;
    const SI32 gy = owner->GetY() + platform::GameRand() % 3 - 1;
    const bool sameMap = owner->GetMapIndex() == GetMapIndex();
    const SI32 d = std::max(std::abs(owner->GetX() - GetX()), std::abs(owner->GetY() - GetY()));
    if (sameMap && d <= kOwnerPlaceDistance) {
        const UI8 order = GetCurrentOrder();
        // the move's acceptance tells the characters around (message 241)
        if (d > kOwnerWalkDistance || (d > kOwnerStepDistance && (order == ORDER_WAIT || order == ORDER_MOVE)))
            OrderMove(GetId(), gx, gy, 1);
        return;
    }
    const cltMapCommon* map = owner->GetMap();
    SI32 x = 0, y = 0;
    if (!map || !map->FindEmptyPosNear(GetKind(), gx, gy, kOwnerPlaceRange, x, y, true)) return;
    if (!sameMap && map->GetCollision(owner->GetX(), owner->GetY(), kOwnerTileBlocks)) x = owner->GetX(), y = owner->GetY();
    sWarpInfo warp;
    warp.Set(1, owner->GetMapIndex(), 1, 0, x, y, -1, -1);
    SetWarp(warp, 0);
    WarpToMap(false);
}
