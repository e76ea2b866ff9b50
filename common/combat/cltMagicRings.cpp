/*
 * Runs three shapes of area magic, each opened by Set, advanced by Action once a frame and shown
 * by Draw. A ring stays on the caster's centre taken at the cast and widens with siStep; the
 * whirlpool steers toward its target again and again; the fire ground covers a path fixed at the
 * cast in equal moves. Action returns true once the magic has ended and false while it runs, even
 * in a frame where nothing happens. Damage leaves as hit records on the server alone, while
 * sounds, smoke and pictures serve the other modes.
 */
#include "common/combat/cltMagicRings.h"

#include <algorithm>
#include <cmath>

#include "NLib/NSprFile.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/combat/cltMagicManager.h"

namespace {

constexpr const char* kFlameSound = "SOUND_EFFECT_MAGIC_FLAME_FIRE";
constexpr SI32 kWhirlPoolHitTicks = 40;
// Pixels moved on each axis per frame, so a diagonal course covers 5 in x and 5 in y.
constexpr SI32 kWhirlPoolStride = 5;
constexpr SI32 kFireGroundMove = 60;  // pixels of one move of the trail, at most

}  // namespace

// ---- rings ----

bool cltMagicRing::Set(const sMagicInfo& info, SI32 power, cltMapCommon*, SI32 skillLevel, SI32 organValue) {
    sCastChars chars;
    // The centre and pclMap come from the caster, which is why the map argument is not used; a
    // target is not required at the cast.
    if (!OpenCast(info, power, skillLevel, organValue, eCastNeeds::Caster, chars, siCenterX, siCenterY)) return false;
    cltCharCommon* caster = chars.pclCaster;
    // Cleared for every cast, so a raise left by an earlier one cannot shift this picture.
    siRaise = 0;
    // drawn by the client alone: the map editor's rings (its characters are the client's) stay flat
    if (Raised() && pclClient && pclClient->siProgramMode == PROGRAMMODE_CLIENT && caster)
        siRaise = caster->GetImageHeight() / 5;
    return true;
}

bool cltMagicRing::Action() {
    if (cltMagic::Action()) return true;
    if (IsServer()) {
        // a kind without a hit interval has no rings to strike
        const SI32 interval = HitInterval();
        // The interval is tested before the modulo, which would otherwise divide by zero. With an
        // interval of 3, steps 0, 3 and 6 strike as rings 0, 1 and 2.
        if (interval < 1 || siStep % interval != 0 || siDamage == 0) return false;
        // Rings that strike in every frame need a living target; the others need none but are held
        // to frame 0, so a step that lasts several frames strikes once.
        if (EveryFrame()) {
            if (!IsLive(TargetId())) return false;
        } else if (siFrame != 0) {
            return false;
        }
        SendHit(MAGIC_HIT_RING, siDamage, siStep / interval, interval);
    } else if (Sounds() && siStep == 1) {
        if (cltCharCommon* caster = CharOf(CasterId())) PlaySound(kFlameSound, caster->GetX(), caster->GetY());
    }
    return false;
}

void cltMagicRing::DrawCentred(SI32 n, eMagicBlend blend, SI32 raise) {
    SI32 sx = 0, sy = 0;
    if (!ToScreen(pclMap, siCenterX, siCenterY, sx, sy)) return;
    SetImage(n);
    if (!pclImage) return;
    // The corner is stored as well as drawn at. A 200 by 100 image on screen point (400, 300) with
    // a raise of 20 goes to (300, 230).
    siDrawX = sx - pclImage->GetXSize() / 2;
    siDrawY = sy - pclImage->GetYSize() / 2 - raise;
    Put(blend, pclImage, siDrawX, siDrawY, siStep);
}

void cltMagicFlame::Draw() {
    if (siActive == 1) DrawCentred(41, eMagicBlend::Lighten, 0);
}

void cltMagicEarthQuake::Draw() {
    if (siActive == 1) DrawCentred(125, eMagicBlend::Lighten, 20);
}

void cltMagicPoisonFlame::Draw() {
    const cltMagicKindInfo* kinds = pclMagicManager ? pclMagicManager->GetMagicKindInfo() : nullptr;
    // Without a kind table the picture is still drawn; it takes a known value of 64 to suppress
    // it.
    if (siActive != 1 || (kinds && kinds->GetValue(siKind) == 64)) return;
    DrawCentred(66, eMagicBlend::Lighten, siRaise);
}

void cltMagicFireBurn::Draw() {
    if (siActive != 1) return;
    // Image 107 goes first so that 106 blends over it; siDrawX and siDrawY end up holding the
    // corner of 106.
    DrawCentred(107, eMagicBlend::Screen, siRaise);
    DrawCentred(106, eMagicBlend::Screen, siRaise);
}

// ---- the whirlpool ----

void cltMagicWhirlPool::Reset() {
    cltMagicObject::Reset();
    siTick = siPosX = siPosY = siAimX = siAimY = 0;
    uiDirX = uiDirY = 2;
    // Starting at 5 makes the first Action with a target on the map take aim at once, as ++siSteer
    // then passes 5.
    siSteer = 5;
}

// Does not go through OpenCast: the caster must be alive, the pool starts at its pixel position
// rather than its centre, and the map is the one passed in. The target is first looked up in
// Action.
bool cltMagicWhirlPool::Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) {
    siSkillLevel = skillLevel;
    siOrganValue = organValue;
    if (info.siCasterUnique < 1) return false;
    SetKind(info.siKind);
    const SI32 casterId = IdOf(info.siCasterUnique);
    cltCharCommon* caster = IsLive(casterId) ? CharOf(casterId) : nullptr;
    if (!caster) return false;
    siSteer = 5;
    caster->GetPixelPos(&siPosX, &siPosY);
    clInfo = info;
    pclMap = map;
    siPower = power;
    Start();
    if (!RollDamage()) return false;
    PlaySound("SOUND_EFFECT_MAGIC_WHIRLPOOL_FIRE", caster->GetX(), caster->GetY());
    return true;
}

// Keeps its own lifetime in siTick and does not call the base Action, since siStep wraps round
// here and cannot tell when the magic is over.
bool cltMagicWhirlPool::Action() {
    CycleStep();
    ++siTick;
    // a kind without a duration ends when its steps run out
    const SI32 duration = pclKindRecord ? pclKindRecord->siDuration : 0;
    // Without a duration, 10 steps of 4 frames live 40 ticks; the minimum of 1 ends a magic
    // without a kind record on its first Action.
    const SI32 life =
        duration > 0 ? duration : std::max<SI32>(1, siStepNum * (pclKindRecord ? pclKindRecord->siFramesPerStep : 0));
    if (siTick >= life) {
        siActive = 0;
        siStep = 0;
        siTick = 0;
        return true;
    }
    const SI32 casterId = CasterId(), targetId = TargetId();
    // With either character gone the pool stands still and does not strike, but siTick has already
    // advanced, so it still ends on time.
    if (!casterId || !targetId || !IsLive(targetId)) return false;
    cltCharCommon* target = CharOf(targetId);
    if (target && target->GetMap() == pclMap) {
        // One frame in six takes a new aim; the five between repeat the last direction. From x =
        // 100 with the target at 112, the aim moves it to 105 and the repeats to 130, then the
        // next aim turns it back to 125.
        if (++siSteer > 5) {
            target->GetPixelPos(&siAimX, &siAimY);
            auto aim = [](SI32& pos, SI32 aimAt, UI8& dir) {
                if (pos < aimAt) {
                    pos += kWhirlPoolStride;
                    dir = 1;
                } else if (pos > aimAt) {
                    pos -= kWhirlPoolStride;
                    dir = 0;
                } else {
                    dir = 2;
                }
            };
            aim(siPosX, siAimX, uiDirX);
            aim(siPosY, siAimY, uiDirY);
            siSteer = 0;
        } else {
            auto move = [](SI32& pos, UI8 dir) {
                if (dir == 1) pos += kWhirlPoolStride;
                if (dir == 0) pos -= kWhirlPoolStride;
            };
            move(siPosX, uiDirX);
            move(siPosY, uiDirY);
        }
        // A second step in the same frame, so the picture turns twice as fast while the target is
        // on this map.
        CycleStep();
    }
    // The end of life is tested earlier, so a life of 100 ticks strikes at 40 and 80, and one of
    // 80 only at 40.
    if (IsServer() && siTick % kWhirlPoolHitTicks == 0 && siDamage != 0) SendSquareHit(siPosX, siPosY, pclMap);
    return false;
}

void cltMagicWhirlPool::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !ToScreen(pclMap, siPosX, siPosY, sx, sy)) return;
    SetImage(42);
    if (!pclImage) return;
    siDrawX = sx - pclImage->GetXSize() / 2;
    siDrawY = sy - pclImage->GetYSize() / 2;
    Put(eMagicBlend::Lighten, pclImage, siDrawX, siDrawY, siStep);
}

// ---- the fire ground ----

void cltMagicFireGround::Reset() {
    cltMagicObject::Reset();
    siStepX = siStepY = siMoves = siMoveNum = 0;
    siPosX = siPosY = siAimX = siAimY = 0;
    siCenterX = siCenterY = 0;
}

bool cltMagicFireGround::Set(const sMagicInfo& info, SI32 power, cltMapCommon*, SI32 skillLevel, SI32 organValue) {
    sCastChars chars;
    if (!OpenCast(info, power, skillLevel, organValue, eCastNeeds::Both, chars, siCenterX, siCenterY)) return false;
    cltCharCommon* target = chars.pclTarget;
    cltCharCommon* caster = chars.pclCaster;
    caster->GetPixelPos(&siPosX, &siPosY);
    target->GetPixelPos(&siAimX, &siAimY);
    const SI32 dx = siAimX - siPosX, dy = siAimY - siPosY;
    const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // The added 1 keeps the divisor above zero when both stand on the same point. For dx = 200 and
    // dy = 150 the distance is 250, which gives 5 moves of (40, 30).
    siMoveNum = 1 + static_cast<SI32>(distance / kFireGroundMove);
    siStepX = dx / siMoveNum;
    siStepY = dy / siMoveNum;
    return true;
}

bool cltMagicFireGround::Action() {
    if (cltMagic::Action()) return true;
    // Moving in frame 0 alone gives one move per step, however many frames the step lasts.
    if (siFrame == 0) {
        siPosX += siStepX;
        siPosY += siStepY;
        ++siMoves;
    }
    const SI32 targetId = TargetId();
    if (IsServer()) {
        if (siMoves >= siMoveNum && siFrame == 0) {
            if (!targetId) return false;
            cltCharCommon* target = IsLive(targetId) ? CharOf(targetId) : nullptr;
            if (target && target->GetMap() == pclMap) {
                if (siDamage == 0) return false;
                // Strikes the target's centre as it was at the cast, even if the target has walked
                // on. The magic ends further down in the same call, so this happens once.
                SendSquareHit(siCenterX, siCenterY, pclMap);
            }
        }
    } else if (!targetId) {
        return false;
    }
    if (siMoves < siMoveNum) return false;
    siActive = 0;
    return true;
}

void cltMagicFireGround::Draw() {
    if (siActive != 1 || siFrame != 0) return;
    cltCharCommon* target = CharOf(TargetId());
    if (!target || !CharOf(CasterId()) || target->GetMap() != pclMap) return;
    // the head's screen point turned back into map pixels lies 20 pixels lower
    Smoke(40, siPosX, siPosY + 20, pclMap);
    // The Action that makes the last move also ends the magic, so its smoke has to be placed one
    // move early: with 5 moves, this runs at siMoves 4. Shifting siPosX and siPosY here does not
    // affect the strike, which uses siCenterX and siCenterY.
    if (siMoves >= siMoveNum - 1) {
        siPosX += siStepX;
        siPosY += siStepY;
        Smoke(41, siPosX, siPosY + 20, pclMap);
    }
}
