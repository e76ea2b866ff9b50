// The steps the order dispatcher runs for the current order: the move along a path tile by tile, the
// block mask, the client's idle step, the magic cast, fishing, farming and mining, sitting and the
// one-shot actions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/DirectionCodes.h"
#include "common/items/QuestQueries.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/AStarPathFinder.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/FixedText.h"
#include "common/records/KindConstants.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/ClientCore.h"
#include "common/services/MagicEffects.h"
#include "common/services/ServerCore.h"
#include "common/services/VillageQueries.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"

namespace {

SI32 ProgramMode() { return pclClient ? pclClient->siProgramMode : 0; }
// the step rules by program: the server moves characters off closed areas, casts with mana and checks work places
bool IsServer() { return ProgramMode() == PROGRAMMODE_SERVER; }
UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }

// Caps in milliseconds on the time one move step counts, so that a character not stepped for a
// while does not jump ahead.
constexpr UI32 MOVE_ELAPSED_MAX = 350;
constexpr UI32 MOVE_ELAPSED_MAX_CLIENT = 100;
constexpr SI32 MOVE_CARRY_MAX = 100;
constexpr SI32 MOVE_TILE_CHANGE = 50;  // the middle of a tile step
constexpr SI32 STEP_FULL = 100;

// The event-area bits the seven world blocking switches close, in switch order.
constexpr UI32 kWorldBlockBits[cltCommonLogic::kWorldBlockSwitchCount] = {
    BLOCK_EVENT1, BLOCK_EVENT2, BLOCK_EVENT3, BLOCK_EVENT4, BLOCK_EVENT5, BLOCK_EVENT6, BLOCK_EVENT7};
constexpr SI32 WORLD_SWITCH_EVENTXBOX = 1;  // the 2nd never closes its area to ATB_EVENTXBOX kinds
constexpr SI32 WARP_VALUE_BLOCKED = 20;

constexpr SI32 STATUS_WAIT_LOCK = 2 | 512;  // both bits: the idle step leaves the animation alone
constexpr SI32 HORSE_TYPE_STILL_WAIT = 17;
constexpr SI32 SPEECH_PERIOD = 400;
constexpr SI32 FOLLOW_DISTANCE = 3;
constexpr SI32 MAGIC_VALUE_REFRESH = 39;  // a self magic of this type changes the parameters
constexpr SI32 QUEST_CLEAR_FARMNOSKILL = 157;
constexpr SI32 QUEST_CLEAR_MINENOSKILL = 143;
constexpr UI32 ITEMATB_FARMTOOL = 1;
constexpr UI32 ITEMATB_MINETOOL = 2;
constexpr SI32 WORK_REASON_NO_SKILL = 1;
constexpr SI32 WORK_REASON_NO_TOOL = 2;
constexpr SI16 WORK_PHASE_CHECK = 1;
constexpr SI16 WORK_PHASE_WORK = 2;
constexpr SI16 WORK_PHASE_WALK = 3;
constexpr SI32 MINE_REACH = 3;  // mining works from less than this many tiles in x and in y
constexpr SI32 WATER_SEARCH = 2;
constexpr SI32 SPOT_SEARCH = 3;

SI32 Clamp(SI32 v, SI32 lo, SI32 hi) { return v < lo ? lo : v > hi ? hi : v; }
SI32 Larger(SI32 a, SI32 b) { return a > b ? a : b; }

}  // namespace

const cltCharAnimation* cltCharCommon::FindAnimation(const cltKindInfo* kind, SI32 anitype) {
    return kind ? kind->clCharAniManager.GetAnimation(anitype) : nullptr;
}

// ---- the move ----

bool cltCharCommon::SetMoveGoal(SI32 x, SI32 y) {
    if (pclMap) {
        x = Clamp(x, 0, pclMap->GetWidth() - 1);
        y = Clamp(y, 0, pclMap->GetHeight() - 1);
    }
    siMoveGoalX = x;
    siMoveGoalY = y;
    // The old path is dropped here, but a tile step already under way is finished first: MoveStep
    // searches again only when the progress is back at 0.
    clPath.siCount = 0;
    return true;
}

SI32 cltCharCommon::MoveToTile(SI32 x, SI32 y) {
    if (!pclMap || !pclMap->IsInMap(x, y)) return 0;
    // The character comes off the map while its position is still the old one and goes back on
    // after both coordinates have changed. A tile outside the map changes nothing, and the answer
    // is 0 either way.
    RemoveFromMap();
    SetX(static_cast<SI16>(x));
    SetY(static_cast<SI16>(y));
    PlaceOnMap();
    return 0;
}

bool cltCharCommon::IsBlockedAt(SI32 x, SI32 y) const { return IsBlockedAtMask(x, y, uiBlockMask); }

bool cltCharCommon::IsBlockedAtMask(SI32 x, SI32 y, UI32 mask) const {
    return !pclMap || pclMap->GetCollision(x, y, mask);
}

// Answers 1 when the move is over or cannot go on, 2 when a point of the path was reached and
// taken off, and 0 while it is under way. Progress climbs from 0 to the middle of the step on the
// old tile, then from a negative value back to 0 on the new one, so 0 means standing squarely on a
// tile.
SI32 cltCharCommon::MoveStep(bool straight) {
    if (!IsAtb(ATB_MOVE) || !pclMap) return 1;

    // a new path when the last one is used up or dropped, ten steps at a time
    if (clMoveProgress.siProgress == 0 && clPath.siCount == 0) {
        clPath.Clear();
        pclMap->siPathOwnerId = siID;
        AStarPathFinder* finder = pclMap->GetPathFinder();
        if (!finder) return 1;
        sAStarPos steps[ASTAR_MAX_STEPS];
        SI32 count = ASTAR_MAX_STEPS;
        finder->FindPath(straight, GetX(), GetY(), siMoveGoalX, siMoveGoalY, steps, count);
        count = Clamp(count, 0, MAX_MOVE_PATH);
        for (SI32 i = 0; i < count; ++i) {
            clPath.clPoint[i].siX = steps[i].siX;
            clPath.clPoint[i].siY = steps[i].siY;
        }
        clPath.siCount = count;
        if (count == 0) return 1;
        // The list runs backwards: the next tile to enter is the last entry. If that is the
        // character's own tile or lies more than one tile off, it cannot be stepped to and the
        // move ends.
        const sMovePoint& first = clPath.clPoint[count - 1];
        if (first.siX == GetX() && first.siY == GetY()) return 1;
        if (std::abs(first.siX - GetX()) > 1 || std::abs(first.siY - GetY()) > 1) return 1;
    }

    // the tile of this step: one tile toward the path's next point (kept while the path is empty)
    const SI32 x = GetX();
    const SI32 y = GetY();
    SI32 direction = 0;
    // With the path dropped in mid-step the direction stays 0, so there is no turn and the tile
    // chosen earlier is still the one to enter.
    if (clPath.siCount > 0 && clPath.siCount <= MAX_MOVE_PATH) {
        const sMovePoint& next = clPath.clPoint[clPath.siCount - 1];
        siNextTileX = x;
        siNextTileY = y;
        if (x < next.siX) {
            siNextTileX = x + 1;
            direction = DIRECTION_EAST;
        } else if (x > next.siX) {
            siNextTileX = x - 1;
            direction = DIRECTION_WEST;
        }
        if (y < next.siY) {
            siNextTileY = y + 1;
            direction |= DIRECTION_SOUTH;
        } else if (y > next.siY) {
            siNextTileY = y - 1;
            direction |= DIRECTION_NORTH;
        }
    }
    // A refused turn ends the step before the clock is taken, so this step's time is counted, up
    // to the cap, in the next gain.
    if (direction != 0 && direction != siDirection && !SetDirectionResult(static_cast<SI16>(direction))) return 0;

    // the gain: integer and exact, so that client and server change tiles on the same step
    const UI32 now = Now();
    UI32 elapsed = now - uiMoveClock;
    if (elapsed > MOVE_ELAPSED_MAX) elapsed = MOVE_ELAPSED_MAX;
    // the game client's own, shorter cap on one step's time
    if (ProgramMode() == PROGRAMMODE_CLIENT && elapsed > MOVE_ELAPSED_MAX_CLIENT) elapsed = MOVE_ELAPSED_MAX_CLIENT;
    uiMoveClock = now;
    // 100 ms at a speed of 10 give 100 * 10 / 50 = 20 of the 100 that a whole tile step takes. The
    // product is formed in 64 bits and cut to the 32-bit range before it is added.
    const SI64 gain = static_cast<SI64>(elapsed) * clParam.siMoveSpeed / 50;
    // The leftover of the step before is used once: it is read, cut to 100, and cleared before
    // Add.
    const SI32 carry = clMoveProgress.siOverflow > MOVE_CARRY_MAX ? MOVE_CARRY_MAX : clMoveProgress.siOverflow;
    clMoveProgress.siOverflow = 0;
    SI64 amount = gain + carry;
    if (amount > INT32_MAX) amount = INT32_MAX;
    if (amount < INT32_MIN) amount = INT32_MIN;
    const SI32 progress = clMoveProgress.Add(static_cast<SI32>(amount));

    if (progress >= MOVE_TILE_CHANGE) {
        // The target is tested here, at the middle of the step, and not when the step begins, so a
        // tile that closes in the meantime still stops the character on its old tile.
        if (pclMap->GetCollision(siNextTileX, siNextTileY, uiBlockMask)) {
            // the character stays; the next step searches again
            clPath.siCount = 0;
            clMoveProgress.siProgress = 0;
        } else {
            // Progress 50 becomes -50, which is counted up to 0 as the second half of the step,
            // now on the new tile.
            clMoveProgress.siProgress -= STEP_FULL;
            SetMoveDraw(x, y, siNextTileX, siNextTileY);
            SetX(static_cast<SI16>(siNextTileX));
            SetY(static_cast<SI16>(siNextTileY));
            if (pclClient && MainManager<cltMapManager>() && MainManager<cltMapManager>()->IsFogMap(GetMapIndex()))
                RevealSight();
            SetUpdateSwitch(eUpdateKind::CharFlag, 1, 0);
            EnterCell();
        }
    } else if (progress > 0) {
        SetMoveDraw(x, y, siNextTileX, siNextTileY);
    }

    UpdateMoveDraw();
    SetAnimation(ANITYPE_MOVE);
    GetFrameNum(0);

    // Arrival is judged only between tile steps. The goal is tested before the path, since the
    // path's last point may be the goal itself and must then answer 1 and not 2.
    if (clMoveProgress.siProgress != 0) return 0;
    if (GetX() == siMoveGoalX && GetY() == siMoveGoalY) return 1;
    if (clPath.IsLast(GetX(), GetY())) {
        clPath.Pop();
        return 2;
    }
    return 0;
}

// ---- the block mask ----

bool cltCharCommon::UpdateBlockMask() {
    const UI32 before = uiBlockMask;
    UI32 mask = uiBlockMask;
    for (SI32 i = 0; i < cltCommonLogic::kWorldBlockSwitchCount; ++i) {
        const UI32 bit = kWorldBlockBits[i];
        // A switch closes its area at the value 1 and opens it at other values; bits of the mask
        // outside these seven stay as they are.
        if (pclClient && pclClient->uiWorldBlockSwitch[i] == 1) {
            if (i != WORLD_SWITCH_EVENTXBOX || !IsAtb(ATB_EVENTXBOX)) mask |= bit;
        } else {
            mask &= ~bit;
        }
        // The character's own flag lifts the block even while the switch is on: bit 2 (value 4) of
        // the flag word keeps the third area open.
        if (clStatus.uiFlagWord & (1u << i)) mask &= ~bit;
    }
    uiBlockMask = mask;

    // the server puts a character that an area just closed on stands in on a free tile; its own
    // mark on the tile is not what blocks it
    const bool newlySet = (mask & ~before) != 0;
    // It takes a bit that was not set before to start this, so a character is not moved again on
    // each update while the area stays closed.
    if (newlySet && IsServer() && pclMap &&
        pclMap->GetCollision(GetX(), GetY(), mask & ~(BLOCK_CHAR | BLOCK_SOLIDCHAR))) {
        OrderStop(siID, 1);
        sWarpInfo warp;
        warp.Set(1, GetMapIndex(), 0, 0, GetX(), GetY(), -1, -1);
        SetWarp(warp, WARP_VALUE_BLOCKED);
    }
    return true;
}

// ---- the client's idle step ----

SI32 cltCharCommon::ClientWaitStep() {
    const UI32 now = Now();
    const UI32 frame = pclClient ? pclClient->uiFrame : 0;

    if ((clStatus.siStatus & STATUS_WAIT_LOCK) != STATUS_WAIT_LOCK) {
        SetAnimation(siStepValue[2]);
        // The pose changes only when the animation comes round to its first frame, so that a pose
        // is played whole.
        if (GetFrameNum(0) && clAni.siAniStep == 0) {
            const cltKindInfo* looks = GetKindInfo();
            const cltHorse* horse = pclCI ? pclCI->clHorseInfo.GetCurrentHorse() : nullptr;
            if (pclCI && pclCI->clHorseInfo.uiRiding && horse && horse->siHorseType == HORSE_TYPE_STILL_WAIT && looks &&
                looks->IsAtb(ATB_HERO)) {
                siStepValue[2] = ANITYPE_WAIT0;
                SetAnimation(ANITYPE_WAIT0);
            } else if (siStepValue[2] == ANITYPE_WAIT0) {
                if (FindAnimation(looks, ANITYPE_WAIT1)) {
                    // Remainders of 0 to 6 give waits of 3000 to 9000 in whole thousands. The
                    // second pose starts only if TakeWaitPoseTurn allows it, and is followed by
                    // the first again.
                    const UI32 wait = static_cast<UI32>(platform::GameRand() % 7 + 3) * 1000;
                    if (TakeWaitPoseTurn(now, frame, wait)) {
                        siStepValue[2] = ANITYPE_WAIT1;
                        SetAnimation(ANITYPE_WAIT1);
                    }
                }
            } else {
                siStepValue[2] = ANITYPE_WAIT0;
                SetAnimation(ANITYPE_WAIT0);
            }
        }
    }

    // the kind's speech, each character on its own frame of 400
    if (pclKindInfo && static_cast<SI32>(frame % SPEECH_PERIOD) == siID % SPEECH_PERIOD) {
        // Character 1234 comes here at frames 34, 434, 834 and so on, as 1234 % 400 is 34; this
        // spreads the speeches over the frames.
        const SI32 mapIndex = GetMapIndex();
        const cltKindMapChatList* mapChat = pclKindInfo->pclMapChat.get();
        // a kind with lines for one map speaks them on that map and its general lines elsewhere
        const char* text = mapChat && mapChat->siMapIndex == mapIndex ? pclKindInfo->GetMapChatText(mapIndex)
                                                                       : pclKindInfo->GetChatText();
        if (text) SayHeadChat(text);
    }

    if (const SI32 leaderId = GetLeaderId(); leaderId != 0 && pclCM && pclCM->IsLiveCharId(leaderId)) {
        const cltCharCommon* leader = pclCM->GetChar(leaderId);
        const SI32 distance = Larger(std::abs(leader->GetX() - GetX()), std::abs(leader->GetY() - GetY()));
        if (distance >= FOLLOW_DISTANCE) {
            // Aims at the leader's tile or one of its eight neighbours: each offset is 1 - r, from
            // 1 down to -1. A leader at (50, 60) with r1 = 0 and r2 = 2 gives (51, 59).
            const SI32 r1 = platform::GameRand() % 3;
            const SI32 r2 = platform::GameRand() % 3;
            OrderMove(siID, leader->GetX() + 1 - r1, leader->GetY() + 1 - r2, 1);
        }
    }

    uiBusy = 0;
    return 1;
}

// ---- magic ----

SI32 cltCharCommon::MagicStep() {
    SetAnimation(FindAnimation(GetKindInfo(), ANITYPE_MAGIC) ? ANITYPE_MAGIC : ANITYPE_ATTACK);
    if (!GetFrameNum(0)) return 0;
    // The cast comes once, at the first frame at or past the step limit; uiStrikeDone holds it
    // back on the later frames until the animation is at step 0, where the flag is cleared for the
    // next cast.
    if (clAni.IsAtLimit() && uiStrikeDone == 0) {
        uiStrikeDone = 1;
        CastMagic();
        OrderStop(siID, 1);
    }
    if (clAni.siAniStep != 0) {
        uiBusy = 1;
        return 0;
    }
    uiStrikeDone = 0;
    uiBusy = 0;
    return 1;
}

// Carries out the current order's magic: the checks, then the mana, then the effect, then the wear
// on the caster's organ. A refused cast returns before mana is taken. The client runs the effect
// part too, but takes no mana and stops before the organ.
void cltCharCommon::CastMagic() {
    cltMagicEffects& magics = MainService<cltMagicEffects>();
    const SI32 target = clCurrentOrder.siTarget;
    const SI32 magic = clCurrentOrder.siValueA;
    if (!pclCM || !pclCM->IsValidCharId(target)) return;
    const cltMagicKindRecord* kind = magics.GetMagicKind(magic);
    if (!kind) return;
    const bool selfMagic = kind->uiCategory == MAGIC_CATEGORY_SELF;
    SI32 refusal = 0;
    if (selfMagic ? !CanCastSelfMagic(magic) : !CanUseMagicOn(target, magic, false, &refusal)) return;

    // the skill level in the magic's weapon group (a non-person's comes from its kind and level)
    const SI32 effect = MagicKindSkill(magic);
    SI32 skill = 0;
    if (pclCI && effect >= 0) {
        // Characters in the non-person range hand in their kind and level, others hand in 0 for
        // both; without a person record the skill stays 0.
        const bool nonPerson = siCharUnique >= MAX_PERSON_NUMBER && siCharUnique < MAX_CHAR_UNIQUE;
        skill = GetTotalSkillLevel(&pclCI->clCharSkill, effect, nonPerson ? GetKind() : 0, nonPerson ? GetLevel() : 0,
                                   &pclCI->clCharItem, pclCM, siID);
    }

    const bool server = IsServer();
    SI32 mana = 0;
    if (server) {
        if (!selfMagic) SetAvailableMana(0);
        mana = magics.GetMagicMana(magic, skill, siID);
        if (mana != 0) {
            DecreaseMana(mana);
            SetUpdateSwitch(eUpdateKind::CharFlag, 1, 0);
            if (IsSummon()) {
                SetUpdateSwitch(eUpdateKind::Status, 1, 0);
                const SI32 owner = GetParentCharId();
                if (IsPersonId(owner)) pclCM->GetChar(owner)->SetUpdateSwitch(eUpdateKind::Summons, 1, 0);
            }
        }
    }
    // An effect of -1 ends here, after the mana has been taken on the server.
    if (effect == -1) return;

    if (selfMagic) {
        // The order matters for type 39, the life blessing: the parameters must be worked out
        // after the slot is filled.
        clBless.SetBless(magic, clParam.siMagicDelayRate);
        if (magics.GetMagicType(magic) == MAGIC_VALUE_REFRESH) UpdateParam();
        if (!server) return;
    } else {
        sMagicInfo info;
        info.Set(magic, siCharUnique, pclCM->GetCharUnique(target), mana);
        // Read before ChangeOrgan below, so the wear from this cast is not part of its own effect.
        const SI32 organ = pclCI ? pclCI->clHealthInfo.GetOrgan(kind->siOrgan) : 0;
        magics.Cast(info, clParam.GetMagQuarter(), pclMap, skill, organ);
        if (!server || !IsPersonCharUnique(siCharUnique)) return;
    }
    if (pclCI && pclCI->clHealthInfo.ChangeOrgan(kind->siOrgan, kind->siOrganDamage, GetLevel(), false))
        SetUpdateSwitch(eUpdateKind::Health, 1, 0);
}

// ---- fishing ----

bool cltCharCommon::FishStep() {
    SetAnimation(ANITYPE_FISH);
    GetFrameNum(0);
    uiBusy = 0;
    return FishOrderStep();
}

bool cltCharCommon::FindWaterDirAround(SI32 x, SI32 y, SI32* direction) {
    if (direction) *direction = 0;
    if (!pclMap) return false;
    SI32 kept = 0;
    for (SI32 i = -WATER_SEARCH; i <= WATER_SEARCH; ++i) {
        for (SI32 j = -WATER_SEARCH; j <= WATER_SEARCH; ++j) {
            // tiles outside the map count as water
            if (!pclMap->GetCollision(x + j, y + i, BLOCK_DEEPWATER | BLOCK_SHALLOWWATER)) continue;
            const SI32 candidate = GetDirection8(x, y, x + j, y + i);
            // The scan goes row by row from the lowest y and x, and the first direction found
            // stays, with two exceptions: 20 and 65 give way to the next one found, and west or
            // north gives way to 5 or 80.
            if (kept == 0 || kept == 20 || kept == 65 ||
                ((candidate == 5 || candidate == 80) && (kept == DIRECTION_WEST || kept == DIRECTION_NORTH)))
                kept = candidate;
        }
    }
    if (direction) *direction = kept;
    return kept != 0;
}

bool cltCharCommon::FindFishingSpotNear(SI32* x, SI32* y) {
    if (!pclMap) return false;
    // One more than the largest distance, so that a spot at 3 still counts and an unchanged value
    // at the end means none was found.
    SI32 best = SPOT_SEARCH + 1;
    for (SI32 dy = -SPOT_SEARCH; dy <= SPOT_SEARCH; ++dy) {
        for (SI32 dx = -SPOT_SEARCH; dx <= SPOT_SEARCH; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const SI32 tx = GetX() + dx;
            const SI32 ty = GetY() + dy;
            // a spot off the map is no place to fish from
            if (!pclMap->IsInMap(tx, ty)) continue;
            const SI32 distance = Larger(std::abs(dx), std::abs(dy));
            SI32 direction = 0;
            // The distance is tested first to save the water search on tiles that could not win;
            // among equally near spots the first in the scan stays.
            if (distance >= best || !FindWaterDirAround(tx, ty, &direction)) continue;
            best = distance;
            if (x) *x = tx;
            if (y) *y = ty;
        }
    }
    return best <= SPOT_SEARCH;
}

// ---- farming and mining ----

bool cltCharCommon::FarmStep() { return WorkStep(true); }
bool cltCharCommon::MineStep() { return WorkStep(false); }

// Runs the work in three phases: check the place, walk to it, work. They are tested in the order
// walk, check, work, so one call can arrive, check and start working. False, the end of the work,
// comes from a failed check alone.
bool cltCharCommon::WorkStep(bool farm) {
    SI16* target = farm ? &siMoveTarget[0] : &siMoveTarget[2];
    if (siAttackPhase == WORK_PHASE_WALK) {
        const SI32 answer = MoveStep(false);
        uiBusy = clMoveProgress.siProgress != 0 ? 1 : 0;
        // An answer of 1 or 2 from MoveStep leads back to the check at each path point, so mining
        // starts once the mine is in reach, and a place or tool that no longer serves ends the
        // walk.
        if (clMoveProgress.siProgress == 0 && (answer == 1 || answer == 2)) siAttackPhase = WORK_PHASE_CHECK;
    }
    if (siAttackPhase == WORK_PHASE_CHECK) {
        SI32 reason = 0;
        if (!(farm ? CanFarmAt(target[0], target[1], &reason) : CanMineAt(target[0], target[1], &reason))) {
            uiBusy = 0;
            return false;
        }
        const SI32 dx = std::abs(GetX() - target[0]);
        const SI32 dy = std::abs(GetY() - target[1]);
        // Farming needs the very tile; for a mine at (10, 10) a miner may stand at (8, 12) but not
        // at (7, 10).
        const bool there = farm ? dx == 0 && dy == 0 : dx < MINE_REACH && dy < MINE_REACH;
        if (there) {
            siAttackPhase = WORK_PHASE_WORK;
        } else {
            SetMoveGoal(target[0], target[1]);
            siAttackPhase = WORK_PHASE_WALK;
        }
    }
    if (siAttackPhase == WORK_PHASE_WORK) {
        uiBusy = 0;
        if (farm ? FarmWork() : MineWork()) siAttackPhase = WORK_PHASE_CHECK;
    }
    return true;
}

void cltCharCommon::SetFarmTarget(SI32 x, SI32 y) { SetWorkTarget(true, x, y); }
void cltCharCommon::SetMineTarget(SI32 x, SI32 y) { SetWorkTarget(false, x, y); }

void cltCharCommon::SetWorkTarget(bool farm, SI32 x, SI32 y) {
    // Without a map the coordinate is its own upper limit, so only negative values are changed, to
    // 0.
    const SI32 right = pclMap ? pclMap->GetWidth() - 1 : x;
    const SI32 bottom = pclMap ? pclMap->GetHeight() - 1 : y;
    x = Clamp(x, 0, Larger(right, 0));
    y = Clamp(y, 0, Larger(bottom, 0));
    SI16* target = farm ? &siMoveTarget[0] : &siMoveTarget[2];
    target[0] = static_cast<SI16>(x);
    target[1] = static_cast<SI16>(y);
    siAttackPhase = WORK_PHASE_CHECK;
    ClearWorkTimer();
}

bool cltCharCommon::CanFarmAt(SI32 x, SI32 y, SI32* reason) { return CanWorkAt(true, x, y, reason); }
bool cltCharCommon::CanMineAt(SI32 x, SI32 y, SI32* reason) { return CanWorkAt(false, x, y, reason); }

// The reason is set only for a missing skill or tool; a wrong place, a missing map or an expired
// tool is refused with the reason left at 0.
bool cltCharCommon::CanWorkAt(bool farm, SI32 x, SI32 y, SI32* reason) {
    if (reason) *reason = 0;
    if (!pclMap || !pclMap->IsInMap(x, y)) return false;
    const bool server = IsServer();
    if (farm) {
        if (!pclMap->IsSpecialTerrain(x, y)) return false;
    } else if (!server) {
        // the client knows a mine by the field object on the tile
        const SI32 mine = pclMap->GetFieldObjectAt(x, y);
        return mine > 0 && MainService<cltVillageQueries>().HasMine(mine);
    }
    // The client and summons stop here: skill and tool are asked of the server's other characters.
    if (!server || IsSummon()) return true;

    if (IsPersonCharUnique(siCharUnique)) {
        const SI32 skill = farm ? SKILL_FARM : SKILL_MINE;
        const SI32 total =
            pclCI ? GetTotalSkillLevel(&pclCI->clCharSkill, skill, 0, 0, &pclCI->clCharItem, pclCM, siID) : 0;
        const SI32 quest = farm ? QUEST_CLEAR_FARMNOSKILL : QUEST_CLEAR_MINENOSKILL;
        // A person without the skill may still work while a quest with the matching clear
        // condition is going.
        if (total <= 0 && !MainService<cltQuestQueries>().IsQuestGoing(siID, quest, nullptr)) {
            if (reason) *reason = WORK_REASON_NO_SKILL;
            return false;
        }
    }
    // Slot 0 holds a position in the item list, not the item; a position outside the list means no
    // tool.
    const SI32 pos = siEquipSlot[0];
    if (!pclCI || pos < 0 || pos >= MAX_ITEM_PER_PERSON) {
        if (reason) *reason = WORK_REASON_NO_TOOL;
        return false;
    }
    const cltItem& tool = pclCI->clCharItem.clItem[pos];
    SI32 days = 0;
    if (MainService<cltServerCore>().GetItemRemainDays(&tool, days) && days < 0) return false;  // expired: no reason
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    if (!items || !items->IsItemInfoAtb(tool.siUnique, farm ? ITEMATB_FARMTOOL : ITEMATB_MINETOOL)) {
        if (reason) *reason = WORK_REASON_NO_TOOL;
        return false;
    }
    return true;
}

bool cltCharCommon::FarmWork() { return WorkAnimation(true); }
bool cltCharCommon::MineWork() { return WorkAnimation(false); }

bool cltCharCommon::WorkAnimation(bool farm) {
    SetAnimation(farm ? ANITYPE_FARM : ANITYPE_MINE);
    if (!GetFrameNum(0)) return false;
    // Unlike in MagicStep, uiStrikeDone is not tested here, though it is cleared below when the
    // animation is at step 0. The calls go to the overloads taking a person flag, not to the phase
    // steps above.
    if (clAni.IsAtLimit()) {
        const bool person = IsPersonCharUnique(siCharUnique);
        if (farm) FarmStep(person);
        else MineStep(person);
    }
    if (clAni.siAniStep != 0) return false;
    uiStrikeDone = 0;
    uiBusy = 0;
    return true;
}

// ---- sitting and the one-shot actions ----

bool cltCharCommon::SitStep(SI32 anitype) {
    SetAnimation(anitype);
    GetFrameNum(0);
    if (clAni.siAniStep != 0) return false;
    uiStrikeDone = 0;
    uiBusy = 0;
    return true;
}

bool cltCharCommon::ActionStep() {
    // The order's siPlace carries the animation type here, cut to 16 bits.
    const SI32 anitype = static_cast<SI16>(clCurrentOrder.siPlace);
    SetAnimation(anitype);
    GetFrameNum(0);
    char number[16];
    std::snprintf(number, sizeof number, "%d", static_cast<int>(clAni.siAniStep));
    Text512 line;
    line.Append("clAniInfo.GetAniStep() = ");
    line.Append(number);
    line.Append("\n");
    platform::WriteDebugOutput(line.Get());
    const cltCharAnimation* ani = FindAnimation(GetKindInfo(), anitype);
    const SI32 frames = ani ? ani->siFrameNum : 0;
    // The action ends on the last frame and not on the return to 0: with 8 frames that is step 7.
    if (frames != clAni.siAniStep + 1) return false;
    uiStrikeDone = 0;
    uiBusy = 0;
    return true;
}
