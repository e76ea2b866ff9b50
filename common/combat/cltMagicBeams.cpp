/*
 * Runs and draws two area magics, a beam of parallel lines and a group of falling meteors. Set
 * opens the cast and fixes the centre; Action advances the base class's clock, sends the square
 * hit near the end in the server and plays the sound elsewhere. Draw keeps its own motion, since
 * the beam's head and the meteors' fall counters advance per drawn frame and not per Action. The
 * moment of the hit therefore depends on the steps alone.
 */
#include "common/combat/cltMagicBeams.h"

#include <cmath>
#include <numbers>

#include "NLib/NSprFile.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "graphics/CGraphics.h"
#include "platform/Random.h"

namespace {

// Indexed in the order Strands produces its lines. The list is mirrored about index 16, the middle
// strand, so both edges of the beam get the same colours.
constexpr SI32 kStrandColours[LASER_STRAND_COUNT] = {118, 118, 140, 140, 46,  46,  181, 181, 152, 152, 152,
                                                     18,  18,  18,  255, 255, 255, 255, 255, 18,  18,  18,
                                                     152, 152, 152, 181, 181, 46,  46,  140, 140, 118, 118};

constexpr SI32 kMeteorFall = 700;  // pixels a meteor falls
constexpr SI32 kMeteorShadow = 72;

// Pixel offsets from the centre, forming a diamond 160 wide to each side and 100 high up and down.
// Point 6 is the centre itself, which the single-meteor patterns use.
constexpr SI32 kOffsetX[METEOR_POINT_COUNT] = {0, -80, 0, 80, -160, -80, 0, 80, 160, -80, 0, 80, 0};
constexpr SI32 kOffsetY[METEOR_POINT_COUNT] = {-100, -50, -50, -50, 0, 0, 0, 0, 0, 50, 50, 50, 100};

// The meteors of a kind's hit interval: their points and fall counters, the range of their random
// delays (0: none), the image, its blend, the trail smoke, the impacts and the sound at step 3.
struct sMeteorPattern {
    SI32 count;
    SI32 point[METEOR_POINT_COUNT];
    // Index into siFall, separate from the point: in kSwords the meteor at point 5 falls by
    // counter 1.
    SI32 counter[METEOR_POINT_COUNT];
    // A roll from 0 to delays - 1 becomes the counter's starting value, so a higher roll lands
    // sooner.
    SI32 delays;
    SI32 image;
    eMagicBlend blend;
    SI32 trail;
    bool sword;  // impacts 62 ten pixels right, then 64; else 27
    const char* sound;
};

constexpr const char* kMultiSound = "SOUND_EFFECT_MAGIC_METEOR_MULTI_FIRE";
constexpr sMeteorPattern kShower = {13,
                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                    13,
                                    71,
                                    eMagicBlend::Add,
                                    28,
                                    false,
                                    kMultiSound};
constexpr sMeteorPattern kSwords = {4, {2, 5, 9, 11}, {0, 1, 2, 3}, 4, 111, eMagicBlend::Plain, 63, true, kMultiSound};
constexpr sMeteorPattern kThree = {3, {2, 9, 11}, {0, 1, 2}, 3, 71, eMagicBlend::Add, 28, false, kMultiSound};
constexpr sMeteorPattern kOneOfMany = {1, {6}, {6}, 0, 71, eMagicBlend::Add, 28, false, kMultiSound};
constexpr sMeteorPattern kOne = {1, {6}, {6}, 0, 71, eMagicBlend::Add, 28, false, "SOUND_EFFECT_MAGIC_METEOR_FIRE"};

// Only values below 2 reach the last return. Intervals 2 and 5 also give one meteor on the centre,
// differing from kOne in the sound alone.
const sMeteorPattern& PatternOf(SI32 hitInterval) {
    if (hitInterval >= 6) return kShower;
    if (hitInterval == 4) return kSwords;
    if (hitInterval == 3) return kThree;
    if (hitInterval == 2 || hitInterval == 5) return kOneOfMany;
    return kOne;
}

}  // namespace

// ---- the laser beam ----

void cltMagicLaserBeam::Reset() {
    cltMagicObject::Reset();
    siStepX = siStepY = siPosX = siPosY = siAimX = siAimY = 0;
    siCenterX = siCenterY = siDrawnStrands = 0;
}

bool cltMagicLaserBeam::Set(const sMagicInfo& info, SI32 power, cltMapCommon*, SI32 skillLevel, SI32 organValue) {
    sCastChars chars;
    if (!OpenCast(info, power, skillLevel, organValue, eCastNeeds::Both, chars, siCenterX, siCenterY)) return false;
    cltCharCommon* target = chars.pclTarget;
    cltCharCommon* caster = chars.pclCaster;
    caster->GetPixelPos(&siPosX, &siPosY);
    target->GetPixelPos(&siAimX, &siAimY);
    // Whole-number division drops the remainder: over 105 pixels the step is 10, so ten draws
    // cover 100.
    siStepX = (siAimX - siPosX) / 10;
    siStepY = (siAimY - siPosY) / 10;
    return true;
}

bool cltMagicLaserBeam::Action() {
    if (cltMagic::Action()) return true;
    const SI32 targetId = TargetId();
    cltCharCommon* target = IsLive(targetId) ? CharOf(targetId) : nullptr;
    if (IsServer()) {
        // Frame 0 is never seen at step 0 after an Action, so a kind needs at least three steps
        // for this hit to come. The square stays where the cast fixed it, even if the target has
        // moved.
        if (IsStepStart(siStepNum - 2) && target && target->GetMap() == pclMap && siDamage != 0)
            SendSquareHit(siCenterX, siCenterY, pclMap);
    } else if (siStep == 1 && target) {
        PlaySound("SOUND_EFFECT_MAGIC_LASERBEAM_FIRE", target->GetX(), target->GetY());
    }
    return false;
}

// Both ends of a strand get the same offset, so all strands run parallel. For a beam pointing
// right (c = 1, s = 0) the offsets go from (-16,-16) to (0,0), then from (-1,1) to (-16,16): an
// arrowhead with its tip on the line and its arms trailing back. The loops give 17 + 16 = 33
// strands, exactly the size of the array and the colour table.
SI32 cltMagicLaserBeam::Strands(SI32 hx, SI32 hy, SI32 tx, SI32 ty, sLaserStrand (&out)[LASER_STRAND_COUNT]) {
    const double dx = tx - hx, dy = ty - hy;
    const double length = std::sqrt(dx * dx + dy * dy);
    // one point: the angle would be undefined
    if (length == 0) return 0;
    double angle = std::acos(dx / length);
    // acos covers only 0 to pi, so a target higher on the screen needs the mirrored angle;
    // straight up gives 3/2 pi instead of 1/2 pi.
    if (dy < 0) angle = 2 * std::numbers::pi - angle;
    const double c = std::cos(angle), s = std::sin(angle);
    SI32 n = 0;
    auto strand = [&](double ox, double oy) {
        const SI32 x = static_cast<SI32>(ox), y = static_cast<SI32>(oy);
        out[n] = {hx + x, hy + y, tx + x, ty + y, kStrandColours[n]};
        ++n;
    };
    for (SI32 i = -16; i <= 0; ++i) strand(i * c - i * s, i * c + i * s);
    for (SI32 i = 1; i <= 16; ++i) strand(-i * c - i * s, i * c - i * s);
    return n;
}

void cltMagicLaserBeam::Draw() {
    if (siActive != 1) return;
    cltCharCommon* target = CharOf(TargetId());
    if (!target || !CharOf(CasterId()) || target->GetMap() != pclMap) return;
    // The head moves before the screen test, so it keeps advancing even when the conversion fails
    // and nothing is drawn.
    siPosX += siStepX;
    siPosY += siStepY;
    SI32 hx = 0, hy = 0, tx = 0, ty = 0;
    if (!ToScreen(pclMap, siPosX, siPosY, hx, hy) || !ToScreen(pclMap, siAimX, siAimY, tx, ty)) return;
    sLaserStrand strands[LASER_STRAND_COUNT];
    siDrawnStrands = Strands(hx, hy, tx, ty, strands);
    for (SI32 i = 0; i < siDrawnStrands; ++i) {
        const sLaserStrand& l = strands[i];
        g_Graphics.DrawLine(l.x1, l.y1, l.x2, l.y2, l.colour);
    }
}

// ---- the meteor shower ----

void cltMagicMeteor::Reset() {
    cltMagicObject::Reset();
    siCenterX = siCenterY = 0;
    for (SI32 i = 0; i < METEOR_POINT_COUNT; ++i) {
        siOffsetX[i] = kOffsetX[i];
        siOffsetY[i] = kOffsetY[i];
    }
}

bool cltMagicMeteor::Set(const sMagicInfo& info, SI32 power, cltMapCommon*, SI32 skillLevel, SI32 organValue) {
    sCastChars chars;
    if (!OpenCast(info, power, skillLevel, organValue, eCastNeeds::Target, chars, siCenterX, siCenterY)) return false;
    // Reset leaves these counters alone, so they are cleared here; values left from an earlier
    // cast would make meteors start partway down or count as landed.
    for (SI16& fall : siFall) fall = 0;
    return true;
}

bool cltMagicMeteor::Action() {
    if (cltMagic::Action()) return true;
    const SI32 targetId = TargetId();
    cltCharCommon* target = IsLive(targetId) ? CharOf(targetId) : nullptr;
    // Without a live target there is neither hit nor sound, but the clock has already advanced and
    // Draw goes on showing the meteors.
    if (!target) return false;
    if (IsServer()) {
        if (IsStepStart(siStepNum - 1) && siDamage != 0) SendSquareHit(siCenterX, siCenterY, pclMap);
    } else if (siStep == 3) {
        PlaySound(PatternOf(HitInterval()).sound, target->GetX(), target->GetY());
    }
    return false;
}

void cltMagicMeteor::Draw() {
    if (siActive != 1) return;
    const sMeteorPattern& pattern = PatternOf(HitInterval());
    SetImage(pattern.image);
    const SI32 half = siStepNum / 2;
    // The first half of the steps shows only shadows. The counters are rolled once the fall
    // begins, and the test for delays above 0 also keeps the modulo from dividing by zero.
    if (IsStepStart(half) && pattern.delays > 0)
        for (SI32 m = 0; m < pattern.count; ++m)
            siFall[pattern.counter[m]] = static_cast<SI16>(platform::GameRand() % pattern.delays);
    // All thirteen counters advance, including those the pattern does not use, and they keep
    // rising after a landing.
    if (siStep >= half)
        for (SI16& fall : siFall) ++fall;
    for (SI32 m = 0; m < pattern.count; ++m) {
        const SI32 p = pattern.point[m];
        DrawMeteor(siCenterX + siOffsetX[p], siCenterY + siOffsetY[p], siFall[pattern.counter[m]]);
    }
}

void cltMagicMeteor::DrawMeteor(SI32 px, SI32 py, SI32 c) {
    SI32 sx = 0, sy = 0;
    if (!ToScreen(pclMap, px, py, sx, sy)) return;
    // Length of the fall in drawn frames. Multiplying before halving keeps the half step of an odd
    // count: 9 steps of 4 frames give 18, where 9 / 2 * 4 would give 16.
    const SI32 d = siStepNum * (pclKindRecord ? pclKindRecord->siFramesPerStep : 0) / 2;
    if (c > d) return;  // landed
    if (const CSprFile* shadow = GlobalSpr(kMeteorShadow))
        Put(eMagicBlend::Multiply, shadow, sx - shadow->GetXSize() / 2, sy - shadow->GetYSize() / 2, 0);
    // Past this point c is at least 1 and at most d, so d cannot be 0 in the division below.
    if (c <= 0) return;  // not falling yet
    const sMeteorPattern& pattern = PatternOf(HitInterval());
    const CSprFile* image = pclImage;
    const SI32 w = image ? image->GetXSize() : 0, h = image ? image->GetYSize() : 0;
    siDrawX = sx - w / 2;
    // The image's lower edge starts 700 pixels above the ground point and reaches it at c == d;
    // with d = 20, c = 10 puts it 350 above.
    siDrawY = c * kMeteorFall / d + sy - h - kMeteorFall;
    if (HasFrames(image)) Put(pattern.blend, image, siDrawX, siDrawY, c % image->GetFrameNum());
    SI32 tx = 0, ty = 0;
    // Smoke takes map points, so the spot two thirds down the falling image is converted back from
    // the screen.
    ToMap(pclMap, sx, siDrawY + 2 * h / 3, tx, ty);
    Smoke(pattern.trail, tx, ty, pclMap);
    // Equality, not >=, gives each meteor a single impact, because its counter passes d on the
    // next draw.
    if (c == d) {
        if (pattern.sword) {
            Smoke(62, px + 10, py, pclMap);
            Smoke(64, px, py, pclMap);
        } else {
            Smoke(27, px, py, pclMap);
        }
    }
}
