// The timed step of monsters: mana, the life limit of event monsters and the copies of breeding
// monsters.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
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
constexpr UI8 kAssistMode = 1;
constexpr SI16 kFirstPotion = 2675, kSecondPotion = 2680;
// the owner's auto-heal levels 0, 1 and 2
constexpr SI32 kPotionThresholds[] = {30, 50, 70};
constexpr UI32 kPotionFrameStride = 6, kPotionFrameTurns = 3;
constexpr UI32 kStaminaFrames = 1200;
constexpr SI32 kStaticStaminaLoss = 10;
constexpr SI32 kRestfulMaps[] = {0, 95, 158, 179, 335, 336, 337, 338, 339};
constexpr SI32 kStaminaBuf = 7;
constexpr UI8 kRestingSummon = 2;
constexpr SI16 kSummonUpdate = 2, kSummonRestSave = 6;

// The stamina a summon of the kind loses each pass: none for a kind without stamina, 10 for a kind of
// fixed stamina, else less the more stamina the kind has, at least 1.
SI32 StaminaLoss(const cltKindInfo* kind) {
    const SI32 stamina = kind ? kind->GetFixedSummonStamina() : 0;
    if (stamina == 0) return 0;
    if (kind->IsAtb(ATB_SUMMONSTAMINASTATIC)) return kStaticStaminaLoss;
    return std::max(1, kStaticStaminaLoss - stamina / 5);
}

struct sLifeLimit {
    const char* kind;
    UI32 ms;
};
constexpr sLifeLimit kLifeLimits[] = {
    {"KIND_JOKER", 30000},          {"KIND_WILDBOARBOSS", 1800000}, {"KIND_TURKEY", 10800000},
    // the koinobory family of the Golden Week
    {"KIND_KOINOBORYYELLOW", 3000000}, {"KIND_KOINOBORYRED", 3000000}, {"KIND_KOINOBORYBLUE", 3000000},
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
    // a slowed owner slows the summon with it
    clParam.siMoveSpeed = owner->clParam.siMoveSpeed;
    const bool sameMap = owner->GetMapIndex() == GetMapIndex();
    const SI32 d = std::max(std::abs(owner->GetX() - GetX()), std::abs(owner->GetY() - GetY()));
    if (sameMap && d <= kOwnerPlaceDistance) {
        const UI8 order = GetCurrentOrder();
        // the move's acceptance tells the characters around (message 241)
        if (d > kOwnerWalkDistance || (d > kOwnerStepDistance && (order == ORDER_WAIT || order == ORDER_MOVE)))
            OrderMove(GetId(), gx, gy, 1);
        AssistOwner(*owner);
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
    if (!sameMap) AssistOwner(*owner);
}

void cltCharServer::AssistOwner(cltCharServer& owner) {
    const cltPersonInfo* person = owner.GetPersonInfo();
    const sSummon* record = person ? person->clSummonInfo.GetSummon(GetSummonIndex()) : nullptr;
    if (!record || record->uiValueB != kAssistMode || GetCurrentOrder() == ORDER_ATTACK || GetLife() <= 0) return;
    const SI32 target = owner.clAttackTarget.siKind;
    if (target <= 0 || target == clAttackTarget.siKind || !pclCM->IsLiveCharId(target)) return;
    OrderAttack(GetId(), static_cast<SI16>(target), 1);
}

void cltCharServer::SummonPotionStep() {
    if (!IsSummon() || !pclClient || !pclCM) return;
    if ((pclClient->uiFrame / kPotionFrameStride) % kPotionFrameTurns != 0) return;
    const SI32 ownerId = GetParentCharId();
    cltCharServer* owner = ownerId && pclCM->IsLiveCharId(ownerId) ? pclCM->GetCharServer(ownerId) : nullptr;
    const cltPersonInfo* person = owner ? owner->GetPersonInfo() : nullptr;
    if (!person || !person->clSummonInfo.uiAutoHeal || GetLife() <= 0) return;
    const SI16 potion = person->clCharItem.FindItemPos(kFirstPotion) >= 0 ? kFirstPotion : kSecondPotion;
    const SI32 level = person->clSummonInfo.siAutoHealLevel;
    if (level < 0 || level >= static_cast<SI32>(std::size(kPotionThresholds))) return;
    if (static_cast<SI64>(GetLife()) * 100 >= static_cast<SI64>(clParam.GetMaxLife()) * kPotionThresholds[level]) return;
    owner->UseOneItem(potion);
}

void cltCharServer::SummonStaminaStep() {
    const SI32 ownerId = IsSummon() ? GetParentCharId() : 0;
    cltCharServer* owner = ownerId && pclCM && pclCM->IsValidCharId(ownerId) ? pclCM->GetCharServer(ownerId) : nullptr;
    cltPersonInfo* own = GetPersonInfo();
    if (!owner || !own || !pclClient) return;
    const UI32 frame = pclClient->uiFrame;
    if (ClockInterval(frame, uiStaminaFrame) > kStaminaFrames) {
        uiStaminaFrame = frame;
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
        const SI32 loss = StaminaLoss(kinds ? kinds->GetKindInfo(GetKind()) : nullptr);
        SI32& stamina = own->clIP.clCommon.clBA.siLuk;
        cltPersonInfo* person = owner->GetPersonInfo();
        const SI32 index = GetSummonIndex();
        if (loss >= stamina) {
            stamina = clParam.clTotalBA.siLuk = 0;
            if (sSummon* record = person ? person->clSummonInfo.GetSummon(index) : nullptr) {
                platform::SYSTEMTIME now;
                platform::GetLocalTime(&now);
                record->siValueF = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(now));
                owner->UpdateSummons(kSummonUpdate, index);
                sSummon resting = *record;
                resting.uiValueA = kRestingSummon;
                owner->SendSummonSave(kSummonRestSave, static_cast<UI8>(index), resting);
                cltMsg msg(GAMEMSG_RESPONSE_SERVER_TIME, sizeof now, &now);
                owner->SendNetMsg(msg);
            }
        } else if (const cltMapCommon* map = owner->GetMap(); person && map) {
            const SI32 at = owner->GetMapIndex();
            const bool restful = map->GetMapTypeUnique() >= 1 ||
                                 std::find(std::begin(kRestfulMaps), std::end(kRestfulMaps), at) != std::end(kRestfulMaps);
            if (!restful && !person->clBI.clBufInfo.IsHave(kStaminaBuf)) stamina -= loss;
        }
        if (person) owner->SetUpdateSwitch(eUpdateKind::Summons, 1, 0);
    }
    if (clTimer[4].CheckAndStamp(NowClock(), true)) SendSummonEquipSave();
    if (clTimer[5].CheckAndStamp(NowClock(), true)) SendSummonEquip();
}
