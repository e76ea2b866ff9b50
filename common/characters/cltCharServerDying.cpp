// Dying and dead, the magic decision of monsters and summons, the claim a person lays on the monster
// it hits first, the call for help, and the healer's cast.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/DirectionCodes.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltVillageManager.h"
#include "common/services/VillageQueries.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/KindConstants.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"

namespace {

// Counted in calls of DyingStep, not in milliseconds; the shorter limit applies when
// Switch_DyingDelay is on.
constexpr SI32 kDyingCalls = 50, kShortDyingCalls = 17;
// Both ends are included. TryMonsterAction accepts the whole range, while a claim in OnHitBy
// starts higher, at 8500, and shares the upper end.
constexpr SI32 kFirstMonsterUnique = 3000, kLastMonsterUnique = 19999;
constexpr SI32 kFirstClaimUnique = 8500;
constexpr SI32 kHelpLevel = 30;
constexpr SI32 kHelpRange = 7;
constexpr SI32 kHealMagic = 39;
constexpr UI32 kHealIntervalMs = 5000;
constexpr SI32 kHealRange = 10;
constexpr UI8 kDeadSummonStatus = 3;
constexpr SI16 kSummonSaveAction = 2;
// The village's first guardian (its castle) and second (its god).
constexpr UI8 kCastleIdentity = 1, kGodIdentity = 2;

// The larger of the two axis offsets, so a diagonal step counts as one tile: offsets of 3 and -5
// give 5. It does not look at the map, so callers compare map indexes first.
SI32 Distance(const cltCharCommon& a, const cltCharCommon& b) {
    return std::max(std::abs(a.GetX() - b.GetX()), std::abs(a.GetY() - b.GetY()));
}

}  // namespace

// Returns true when the dying phase is over. Going by the counting here, with a limit of 50 the
// first fifty calls return false while the count climbs from 0 to 50, and the next one resets it
// to 0 and returns true. The reset lets a later death start from the beginning.
bool cltCharServer::DyingStep() {
    cltCharCommon::DyingStep();
    const SI32 limit = pclClient && pclClient->IsCountrySwitch(Switch_DyingDelay) ? kShortDyingCalls : kDyingCalls;
    if (siDyingCount >= limit) {
        siDyingCount = 0;
        return true;
    }
    // The count is 0 on the first call of a death, so the summon loses its experience once and not
    // on every step. A level 12 summon loses 120; death causes 1 to 8 and those above 9 cost it
    // nothing.
    if (siDyingCount == 0 && IsSummon() && (siDeathCause == 9 || siDeathCause < 1)) {
        if (cltPersonInfo* person = GetPersonInfo()) person->clIP.DecreaseExp(static_cast<SI64>(GetLevel()) * 10);
        SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    }
    ++siDyingCount;
    return false;
}

// Does two separate jobs in turn: a guardian is struck from its village, then a summon's end is
// written into its owner's record. The guardian part does not return, so a character that is both
// goes through both.
void cltCharServer::DeadStep() {
    const UI8 identity = clIdentity.uiIdentity;
    if (identity == kCastleIdentity || identity == kGodIdentity) {
        const bool castle = identity == kCastleIdentity;
        const cltPersonInfo* own = GetPersonInfo();
        // Without a person record the village is -1, which fails the range tests below. Village 0
        // passes them.
        const SI32 village = own ? own->clBI.siHomeVillage : -1;
        cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>() : nullptr;
        if (cltVillageInfo* info = villages && village >= 0 && village < MAX_VILLAGE_NUMBER ? villages->GetVillage(village) : nullptr) {
            (castle ? info->siCastleId : info->siGodId) = 0;
            (castle ? info->uiCastleDeathClock : info->uiGodDeathClock) = NowClock();
        }
        // Depends on the village number alone, so the service hears of the guardian's end even
        // when the village manager gave no info to update.
        if (village >= 0 && village < MAX_VILLAGE_NUMBER) MainService<cltVillageQueries>().EndGuardian(village, castle);
    }
    if (!IsSummon() || !pclCM) return;
    const SI32 ownerId = GetParentCharId();
    cltCharServer* owner = ownerId ? pclCM->GetCharServer(ownerId) : nullptr;
    cltPersonInfo* ownerInfo = owner ? owner->GetPersonInfo() : nullptr;
    // Both records are needed: the owner's holds the summon entry and the summon's own supplies
    // the values copied into it. Leaving here also leaves the owner's child unique as it was.
    if (!ownerInfo || !GetPersonInfo()) return;
    const SI32 index = GetSummonIndex();
    if (sSummon* record = ownerInfo->clSummonInfo.GetSummon(index)) {
        record->uiValueA = kDeadSummonStatus;
        // The copy has to come before life and mana are zeroed, or it would overwrite the zeros.
        // The entry is sent and saved once it is complete.
        record->clIP = GetPersonInfo()->clIP.clCommon;
        record->clIP.siLife = 0;
        record->clIP.siMana = 0;
        SendSummonUpdate(*owner, owner->GetCharUnique(), index, *record);
        owner->UpdateSummons(kSummonSaveAction, index);
    }
    // Stands outside the record test, so the owner lets go of the summon even when no entry exists
    // at this index.
    owner->SetChildSummonUnique(0);
    const SI16 body[3] = {static_cast<SI16>(owner->GetCharUnique()), 0, owner->GetIdentity().siSummonIndex};
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_PAIR2, sizeof body, body);
    owner->SendNetMsg(msg);
}

// The magic decision: monsters, NPCs and summons only, a summon one call in five, any other one in two.
bool cltCharServer::TryMonsterAction() {
    const SI32 unique = GetCharUnique();
    if (unique < kFirstMonsterUnique || unique > kLastMonsterUnique) return false;
    // The roll comes ahead of the kind lookup, so a random number is drawn even for a kind that
    // turns out to have no magic.
    if (IsSummon() ? platform::GameRand() % 5 != 0 : platform::GameRand() % 2 != 0) return false;
    const cltKindInfo* kind = GetOwnKindInfo();
    const SI32 magic = kind ? kind->siMagicKind : 0;
    if (magic == 0) return false;
    // HealerStep finds its own target, so the attack target read below plays no part for this
    // magic.
    if (magic == kHealMagic) return HealerStep();
    if (IsMagicBlocked()) return false;
    const SI32 target = clAttackTarget.siKind;
    SI32 reason = 0;
    if (!CanUseMagicOn(target, magic, false, &reason)) return false;
    // Cleared after the checks have passed, so a refused cast leaves uiBusy as it was.
    uiBusy = 0;
    return OrderMagic(GetId(), target, magic, 1);
}

bool cltCharServer::HealerStep() {
    const cltKindInfo* kind = GetOwnKindInfo();
    if (!pclCM || !kind || kind->siMagicKind != kHealMagic) return false;
    const UI32 now = NowClock();
    // A stored clock of 0 means that no attempt has been made yet, so the first call skips the
    // interval test.
    if (dwHealerClock != 0 && ClockInterval(now, dwHealerClock) < kHealIntervalMs) return false;
    // A reading of 0 is kept as 1 so that it is not taken for "no attempt yet". The interval runs
    // from the attempt, not from a cast: finding nobody injured still costs the full 5000 ms.
    dwHealerClock = now == 0 ? 1 : now;
    auto injured = [&](SI32 id) {
        const cltCharCommon* c = pclCM->IsLiveCharId(id) ? pclCM->GetChar(id) : nullptr;
        return c && c->GetMapIndex() == GetMapIndex() && c->GetLife() < c->clParam.GetMaxLife() &&
               Distance(*this, *c) <= kHealRange;
    };
    SI32 target = 0;
    // A summon looks at itself first and at its owner second, and at nobody else.
    if (IsSummon()) {
        if (injured(GetId())) target = GetId();
        else if (const SI32 owner = GetParentCharId(); owner && injured(owner)) target = owner;
    } else {
        // Takes the first injured character in the order of the active list, not the nearest or
        // the weakest. An id of 0 ends the list.
        for (SI32 i = 0; target == 0; ++i) {
            const SI32 id = pclCM->GetActiveId(i);
            if (id == 0) break;
            if (injured(id)) target = id;
        }
    }
    SI32 reason = 0;
    if (target == 0 || !CanUseMagicOn(target, kHealMagic, false, &reason)) return false;
    uiBusy = 0;
    return OrderMagic(GetId(), target, kHealMagic, 1);
}

// A claimer of 0 announces that the claim has ended; OnHitBy and ReleaseClaim both use it that
// way.
void cltCharServer::SendClaim(SI32 claimerUnique) {
    sMsgCharClaim body;
    body.siCharUnique = static_cast<SI16>(GetCharUnique());
    body.siClaimer = static_cast<SI16>(claimerUnique);
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_CLAIM, sizeof body, &body);
    SendClientMsg(msg, 1);
}

// Handles one hit in three stages: it notes the attacker for RetaliateStep, settles the claim,
// then may send a helper. The stages are independent, so a character that cannot be claimed can
// still call for help.
void cltCharServer::OnHitBy(SI16 attackerId) {
    if (attackerId < 1 || !pclCM || !pclCM->IsLiveCharId(attackerId)) return;
    cltCharServer* attacker = pclCM->GetCharServer(attackerId);
    if (!attacker) return;
    clPendingHit.Set(1, attackerId);

    const SI32 unique = GetCharUnique();
    const SI32 claimer = attacker->GetCharUnique();
    // The claim must be free or already belong to this attacker; a second attacker changes nothing
    // while it is held.
    if (unique >= kFirstClaimUnique && unique <= kLastMonsterUnique && !IsAtb(ATB_NOJJIM) &&
        clIdentity.uiIdentity == 0 && (clClaim.siClaimer == 0 || clClaim.siClaimer == claimer)) {
        clClaim.siClaimer = claimer;
        clClaim.uiLastHitFrame = pclClient ? pclClient->uiFrame : 0;
        // The link has two ends: the monster keeps its claimer's unique and the attacker keeps the
        // monster's. An attacker holds one monster at a time, so if he holds 9000 and hits 9001,
        // the claim on 9000 is cleared and announced before the new link is made.
        const SI32 held = attacker->clClaim.siClaimant;
        if (held != 0 && held != unique) {
            const SI32 heldId = pclCM->CharIdFromUnique(held);
            if (cltCharServer* other = pclCM->IsValidCharId(heldId) ? pclCM->GetCharServer(heldId) : nullptr) {
                other->clClaim.Clear();
                other->SendClaim(0);
            }
            attacker->clClaim.siClaimant = 0;
        }
        attacker->clClaim.siClaimant = unique;
        SendClaim(claimer);
    }

    const UI8 identity = clIdentity.uiIdentity;
    const bool calls = siAIMode == 1 || siAIMode == 2 || IsAtb(ATB_COWORK) || (identity >= 1 && identity <= 4);
    // An attacker of level 30 or below brings no helper; level 31 is the first that does.
    if (!calls || attacker->GetLevel() <= kHelpLevel) return;
    if (const SI32 helper = FindHelper()) OrderAttack(helper, attackerId, 1);
}

// The first idle or walking character without a connection that belongs with this one, within
// six tiles on its map.
SI32 cltCharServer::FindHelper() const {
    const cltPersonInfo* own = GetPersonInfo();
    const SI32 village = own ? own->clBI.siHomeVillage : 0;
    for (SI32 id = 1; id < MAX_CHAR_NUMBER; ++id) {
        if (id == GetId() || !pclCM->IsValidCharId(id)) continue;
        const cltCharServer* c = pclCM->GetCharServer(id);
        if (!c || c->GetSession()) continue;
        const UI8 order = c->GetCurrentOrder();
        if (order != ORDER_WAIT && order != ORDER_MOVE) continue;
        // The first case that applies decides alone. A caller in AI mode 1 or 2 accepts helpers in
        // mode 1 whatever their village, a caller with a home village accepts its fellow
        // villagers, and the rest accept their own kind.
        if (siAIMode == 1 || siAIMode == 2) {
            if (c->siAIMode != 1) continue;
        } else if (village != 0) {
            const cltPersonInfo* p = c->GetPersonInfo();
            if (!p || p->clBI.siHomeVillage != village) continue;
        } else if (c->GetKind() != GetKind()) {
            continue;
        }
        if (c->GetMapIndex() == GetMapIndex() && Distance(*this, *c) < kHelpRange) return id;
    }
    return 0;
}

// Unties both ends of the claim. The claimer's side is cleared only if it still names this
// character, since he may have moved on to another monster.
void cltCharServer::ReleaseClaim() {
    if (pclCM && clClaim.siClaimer != 0) {
        const SI32 id = pclCM->CharIdFromUnique(clClaim.siClaimer);
        cltCharServer* claimer = pclCM->IsValidCharId(id) ? pclCM->GetCharServer(id) : nullptr;
        if (claimer && claimer->clClaim.siClaimant == GetCharUnique()) claimer->clClaim.siClaimant = 0;
    }
    clClaim.Clear();
    SendClaim(0);
}

// Answers the hit noted by OnHitBy. The early returns leave the hit pending, so a later call can
// still take it up once the character is no longer busy or its attacker is live again.
void cltCharServer::RetaliateStep() {
    if (clPendingHit.siFlag == 0 || uiBusy == 1 || !pclCM) return;
    if (GetLife() < 1 || IsPersonId(clAttackTarget.siKind) || IsSummon()) return;
    const SI16 attacker = clPendingHit.siId;
    if (!pclCM->IsLiveCharId(attacker)) return;
    // Cleared before the order, so one noted hit leads to one attempt whether or not the attack is
    // accepted.
    clPendingHit.Clear();
    OrderAttackOn(attacker);
}

bool cltCharServer::OrderAttackOn(SI16 targetId) {
    if (!pclCM || !pclCM->IsLiveCharId(targetId) || !AttackById(targetId, false)) return false;
    OrderAttack(GetId(), targetId, 1);
    return true;
}

void cltCharServer::DieAtOnce() { EndLife(0); }

// The buffer starts zeroed and the two fields are copied in at their byte offsets, so bytes not
// written here go out as 0. The message is handed over before life is set to 0.
void cltCharServer::EndLife(SI16 reason) {
    UI8 body[msg252::kSize + 4] = {};
    const SI16 unique = static_cast<SI16>(GetCharUnique());
    std::memcpy(body + msg252::kCharUnique, &unique, sizeof unique);
    std::memcpy(body + msg252::kReason, &reason, sizeof reason);
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_LIFE, sizeof body, body);
    SendClientMsg(msg, 1);
    SetLife(0);
}

// ---- tiles around the character ----

SI32 cltCharServer::CharPull(SI32 direction) {
    SI32 dx = 0, dy = 0;
    switch (direction) {
        case DIRECTION_SOUTH: dy = 1; break;
        case DIRECTION_WEST: dx = -1; break;
        case DIRECTION_SOUTH | DIRECTION_WEST: dx = -1, dy = 1; break;
        case DIRECTION_NORTH: dy = -1; break;
        case DIRECTION_NORTH | DIRECTION_WEST: dx = -1, dy = -1; break;
        case DIRECTION_EAST: dx = 1; break;
        case DIRECTION_SOUTH | DIRECTION_EAST: dx = 1, dy = 1; break;
        case DIRECTION_NORTH | DIRECTION_EAST: dx = 1, dy = -1; break;
        default: ReportError("CharPull", "kind:%d dir:%d", GetKind(), direction); break;
    }
    const SI32 x = GetX() + dx, y = GetY() + dy;
    if ((dx != 0 || dy != 0) && pclMap && pclMap->IsInMap(x, y) && !IsBlockedAt(x, y)) MoveToTile(x, y);
    return 1;
}

// Tries the eight neighbours row by row from the north-west and takes the first free one. x and y
// are written only on success.
bool cltCharServer::FindFreeTileNext(SI32& x, SI32& y) const {
    if (!pclMap) return false;
    for (SI32 dy = -1; dy <= 1; ++dy)
        for (SI32 dx = -1; dx <= 1; ++dx) {
            const SI32 tx = GetX() + dx, ty = GetY() + dy;
            if ((dx == 0 && dy == 0) || !pclMap->IsInMap(tx, ty) || IsBlockedAt(tx, ty)) continue;
            x = tx, y = ty;
            return true;
        }
    return false;
}

// Searches the 9 by 9 square around the character, its own tile included, by squared distance:
// offset (1,1) scores 2 and beats (2,0) with 4. On a tie the tile met first stays, which favours
// northern rows. x and y are untouched when it returns false.
bool cltCharServer::FindNearestFreeTile(SI32& x, SI32& y) const {
    constexpr SI32 kReach = 4;
    if (!pclMap) return false;
    SI32 best = -1;
    for (SI32 dy = -kReach; dy <= kReach; ++dy)
        for (SI32 dx = -kReach; dx <= kReach; ++dx) {
            const SI32 tx = GetX() + dx, ty = GetY() + dy;
            if (!pclMap->IsInMap(tx, ty) || IsBlockedAt(tx, ty)) continue;
            const SI32 d = dx * dx + dy * dy;
            if (best >= 0 && d >= best) continue;
            best = d;
            x = tx, y = ty;
        }
    return best >= 0;
}
