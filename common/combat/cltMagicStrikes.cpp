/*
 * Runs the magics that strike one target, and the heal: the server sends hit records, the client
 * plays sounds and draws. Set stores the anchor point and map, Action lets cltMagic::Action go
 * first and then acts on the steps that matter, and Draw paints the picture for the current step.
 * A strike class differs from its siblings only by its constant Rule and its Draw, so timing
 * belongs in the one and placing in the other. Set must have succeeded first, since the other two
 * rely on the centre, the map and the step count.
 */
#include "common/combat/cltMagicStrikes.h"

#include <algorithm>

#include "NLib/NSprFile.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/combat/cltMagicManager.h"

namespace {

constexpr const char* kStoneSound = "SOUND_EFFECT_GOLDBEETLE_STONE";
constexpr const char* kThunderSound = "SOUND_EFFECT_MAGIC_THUNDER_FIRE";

}  // namespace

// ---- the shared frame ----

bool cltMagicStrike::Set(const sMagicInfo& info, SI32 power, cltMapCommon*, SI32 skillLevel, SI32 organValue) {
    // The anchor goes straight into siCenterX and siCenterY, so a target that walks away later
    // does not drag the picture along.
    sCastChars chars;
    return OpenCast(info, power, skillLevel, organValue, eCastNeeds::Target, chars, siCenterX, siCenterY);
}

// With hitFromLast 0 the hit falls a third into the life, rounded down: 20 steps give step 6.
// Otherwise it is counted back from the end: 20 steps and a value of 7 give step 13. The magic
// needs more steps than hitFromLast for the result to stay above 0.
SI32 cltMagicStrike::HitStep() const {
    const SI32 back = Rule().hitFromLast;
    return back == 0 ? siStepNum / 3 : siStepNum - back;
}

bool cltMagicStrike::Action() {
    if (cltMagic::Action()) return true;
    const sRule& rule = Rule();
    const SI32 targetId = TargetId();
    if (IsServer()) {
        // Life is tested on the hit step itself, so a target that died since the cast gets no
        // record. A damage of 0 sends nothing, and that holds for the square strikes too, although
        // SendSquareHit is not handed the damage.
        if (IsStepStart(HitStep()) && targetId && IsLive(targetId) && siDamage != 0) {
            if (rule.hitCode == MAGIC_HIT_SQUARE)
                SendSquareHit(siCenterX, siCenterY, pclMap);
            else
                SendHit(rule.hitCode, siDamage);
        }
    } else if (rule.sound && targetId && siStep == 1 && (!rule.soundNeedsLive || IsLive(targetId))) {
        // Played where the target stands now, not at the anchor. The null test matters most for a
        // rule that does not ask for a live target.
        if (cltCharCommon* target = CharOf(targetId)) PlaySound(rule.sound, target->GetX(), target->GetY());
    }
    return false;
}

// Loops a picture whose frame count differs from the step count: with 8 frames, step 19 shows
// frame 3. A null or empty image gives 0, which also avoids a modulo by zero.
SI32 cltMagicStrike::FrameOf(const CSprFile* image) const {
    const SI32 n = image ? image->GetFrameNum() : 0;
    return n > 0 ? siStep % n : 0;
}

// Centres the image on sx and sets the line num / den down its height on sy; raise then moves it
// down, so a negative one lifts it. With h = 90, 2 / 3, sy = 300 and raise = -40 the top is 300 -
// 60 - 40 = 200. The product must come before the division, as 2 / 3 alone is 0 in integers.
void cltMagicStrike::DrawAt(const CSprFile* image, eMagicBlend blend, SI32 sx, SI32 sy, SI32 num, SI32 den, SI32 raise,
                            SI32 frame) {
    if (!image) return;
    const SI32 w = image->GetXSize(), h = image->GetYSize();
    siDrawX = sx - w / 2;
    siDrawY = sy - h * num / den + raise;
    Put(blend, image, siDrawX, siDrawY, frame);
}

// ---- the classes ----

const cltMagicStrike::sRule& cltMagicThunder::Rule() const {
    static const sRule rule{MAGIC_HIT_TARGET, 0, kThunderSound, true};
    return rule;
}

void cltMagicThunder::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    const CSprFile* image = Image(39);
    // the plain frames come first in the image, their light frames after them
    DrawAt(image, eMagicBlend::Plain, sx, sy, 1, 1, 0, siStep);
    // With 12 steps, step 5 shows frame 5 and then frame 17 over it, so the image must hold twice
    // as many frames as the magic has steps.
    Put(eMagicBlend::Lighten, image, siDrawX, siDrawY, siStep + siStepNum);
}

const cltMagicStrike::sRule& cltMagicThunder1::Rule() const {
    static const sRule rule{MAGIC_HIT_TARGET, 0, kThunderSound, true};
    return rule;
}

void cltMagicThunder1::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    DrawAt(Image(129), eMagicBlend::Screen, sx, sy, 1, 1, 80, siStep);
}

const cltMagicStrike::sRule& cltMagicRockSlide::Rule() const {
    static const sRule rule{MAGIC_HIT_TARGET, 0, kStoneSound, true};
    return rule;
}

void cltMagicRockSlide::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    DrawAt(Image(40), eMagicBlend::Plain, sx, sy, 1, 1, 35, siStep);
}

const cltMagicStrike::sRule& cltMagicSwordBomb::Rule() const {
    static const sRule rule{MAGIC_HIT_TARGET, 0, "SOUND_EFFECT_MAGIC_SWORDBOMB_FIRE", false};
    return rule;
}

void cltMagicSwordBomb::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    const CSprFile* first = Image(84);
    // Without the first picture nothing is drawn, because the second takes its corner from siDrawX
    // and siDrawY as DrawAt left them.
    if (!HasFrames(first)) return;
    DrawAt(first, eMagicBlend::Plain, sx, sy, 2, 3, 0, FrameOf(first));
    const CSprFile* second = Image(85);
    if (HasFrames(second)) Put(eMagicBlend::Screen, second, siDrawX, siDrawY, FrameOf(second));
}

const cltMagicStrike::sRule& cltMagicFireWhirlWind::Rule() const {
    static const sRule rule{MAGIC_HIT_TARGET, 0, nullptr, true};
    return rule;
}

void cltMagicFireWhirlWind::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    const CSprFile* image = Image(113);
    if (HasFrames(image)) DrawAt(image, eMagicBlend::Screen, sx, sy, 2, 3, -40, FrameOf(image));
    if (siStep == siStepNum - 1) {
        SI32 px = 0, py = 0;
        // The smoke is placed in map coordinates, so the screen point 70 pixels above the anchor
        // is turned back first.
        ToMap(pclMap, sx, sy - 70, px, py);
        Smoke(68, px, py, pclMap);
    }
}

const cltMagicStrike::sRule& cltMagicUpperDragon::Rule() const {
    // No sound here, because it depends on the monster type, which one rule for the class cannot
    // hold; Draw plays it from the table.
    static const sRule rule{MAGIC_HIT_TARGET, 0, nullptr, true};
    return rule;
}

namespace {

// The picture of an upper-dragon type: one image drawn in screen mode at y = sy - h + raise (or sy
// - 2h / 3 + raise), or a plain image with a screen image over it at the same place.
struct sDragonPicture {
    SI32 type;
    SI32 image;
    SI32 over;  // 0 for none
    bool twoThirds;
    SI32 raise;
    const char* sound;
};
constexpr sDragonPicture kDragonPictures[] = {
    {31, 293, 0, false, 50, nullptr},
    {40, 124, 0, true, 0, nullptr},
    {53, 142, 0, false, 80, nullptr},
    {57, 140, 0, false, 45, nullptr},
    {59, 141, 0, false, 50, nullptr},
    {60, 143, 0, false, 20, nullptr},
    {67, 150, 0, false, 50, "SOUND_EFFECT_PRIEST_ATTACK"},
    {70, 148, 149, false, 170, "SOUND_EFFECT_DRACULA_MAGIC"},
    {74, 186, 0, false, 55, nullptr},
    {79, 251, 0, false, 80, nullptr},
    {80, 257, 258, false, 170, nullptr},
    {81, 259, 0, false, 80, nullptr},
    {83, 261, 0, false, 80, "SOUND_EFFECT_GREATWALLTWINHEAD_MAGIC"},
    {87, 267, 0, false, 45, nullptr},
    {88, 268, 0, false, 50, nullptr},
    {89, 2, 0, false, 0, nullptr},
};

}  // namespace

void cltMagicUpperDragon::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    const cltMagicKindInfo* kinds = pclMagicManager ? pclMagicManager->GetMagicKindInfo() : nullptr;
    // Without the table the type is 0, which no branch or row below matches, so nothing is drawn.
    const SI32 type = kinds ? kinds->GetValue(siKind) : 0;
    if (type == 29) {
        const CSprFile* base = Image(99);
        if (!HasFrames(base)) return;
        DrawAt(base, eMagicBlend::Screen, sx, sy, 2, 3, -80, FrameOf(base));
        // The parts hang on the base's middle column and lower edge. A part 60 wide and 50 high
        // with below = 40 starts at centre - 30 and bottom - 10, so it ends 40 pixels under the
        // base.
        const SI32 centre = siDrawX + base->GetXSize() / 2, bottom = siDrawY + base->GetYSize();
        const SI32 x = siDrawX, y = siDrawY;
        const struct { SI32 image, below; } parts[] = {{100, 40}, {101, 20}};
        for (const auto& part : parts) {
            const CSprFile* image = Image(part.image);
            if (!HasFrames(image)) continue;
            Put(eMagicBlend::Screen, image, centre - image->GetXSize() / 2, bottom + part.below - image->GetYSize(),
                FrameOf(image));
        }
        siDrawX = x;
        siDrawY = y;
        return;
    }
    if (type == 72) {
        // two halves of n / 2 frames: the plain picture, then its screen picture
        const CSprFile* image = Image(176);
        // Fewer than 2 frames give a half of 0, which must not reach the modulo below. With 20
        // frames, step 13 shows frame 3 and then frame 13 over it.
        const SI32 half = image ? image->GetFrameNum() / 2 : 0;
        if (half < 1) return;
        DrawAt(image, eMagicBlend::Plain, sx, sy, 1, 1, 45, siStep % half);
        Put(eMagicBlend::Screen, image, siDrawX, siDrawY, siStep % half + half);
        return;
    }
    for (const sDragonPicture& p : kDragonPictures) {
        if (p.type != type) continue;
        // The sound is placed at character 1, not at the target, and is left out when that
        // character is not alive.
        if (p.sound && siStep == 1 && IsLive(1))
            if (cltCharCommon* own = CharOf(1)) PlaySound(p.sound, own->GetX(), own->GetY());
        const CSprFile* image = Image(p.image);
        if (!HasFrames(image)) return;
        DrawAt(image, p.over ? eMagicBlend::Plain : eMagicBlend::Screen, sx, sy, p.twoThirds ? 2 : 1,
               p.twoThirds ? 3 : 1, p.raise, FrameOf(image));
        if (p.over) {
            const CSprFile* over = Image(p.over);
            if (HasFrames(over)) Put(eMagicBlend::Screen, over, siDrawX, siDrawY, FrameOf(over));
        }
        return;
    }
}

const cltMagicStrike::sRule& cltMagicDropMoney::Rule() const {
    static const sRule rule{MAGIC_HIT_SQUARE, 7, kStoneSound, true};
    return rule;
}

void cltMagicDropMoney::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    DrawAt(Image(74), eMagicBlend::Screen, sx, sy, 2, 3, 0, siStep);
}

const cltMagicStrike::sRule& cltMagicBlackInk::Rule() const {
    static const sRule rule{MAGIC_HIT_SQUARE, 3, kStoneSound, true};
    return rule;
}

void cltMagicBlackInk::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    DrawAt(Image(75), eMagicBlend::Multiply, sx, sy, 2, 3, 0, siStep);
}

const cltMagicStrike::sRule& cltMagicDropSnowman::Rule() const {
    static const sRule rule{MAGIC_HIT_SQUARE, 7, kStoneSound, true};
    return rule;
}

void cltMagicDropSnowman::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    DrawAt(Image(76), eMagicBlend::Screen, sx, sy, 2, 3, 0, siStep);
}

const cltMagicStrike::sRule& cltMagicDropFork::Rule() const {
    static const sRule rule{MAGIC_HIT_SQUARE, 2, kStoneSound, true};
    return rule;
}

void cltMagicDropFork::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    DrawAt(Image(77), eMagicBlend::Plain, sx, sy, 2, 3, 0, siStep);
    // Placed by its own size and not on the first image's corner, so both line up on the anchor
    // even if their sizes differ.
    if (const CSprFile* back = Image(78)) DrawAt(back, eMagicBlend::Screen, sx, sy, 2, 3, 0, siStep);
}

const cltMagicStrike::sRule& cltMagicDropGreatWallAsura::Rule() const {
    static const sRule rule{MAGIC_HIT_SQUARE, 7, kStoneSound, true};
    return rule;
}

void cltMagicDropGreatWallAsura::Draw() {
    SI32 sx = 0, sy = 0;
    if (siActive != 1 || !Anchor(sx, sy)) return;
    DrawAt(Image(301), eMagicBlend::Plain, sx, sy, 6, 7, 0, siStep);
}

// ---- the heal ----

const cltMagicStrike::sRule& cltMagicHeal::Rule() const {
    static const sRule rule{MAGIC_HIT_HEAL, 0, nullptr, true};
    return rule;
}

// Does without OpenCast: the anchor and the map come from the caster, and the target is not
// checked until Action reaches the hit step. The power and map arguments have no effect.
bool cltMagicHeal::Set(const sMagicInfo& info, SI32 power, cltMapCommon*, SI32 skillLevel, SI32 organValue) {
    siSkillLevel = skillLevel;
    siOrganValue = organValue;
    (void)power;
    if (info.siCasterUnique < 1) return false;
    SetKind(info.siKind);
    cltCharCommon* caster = CharOf(IdOf(info.siCasterUnique));
    if (!caster) return false;
    clInfo = info;
    Start();
    // the heal's base is the mana spent on the cast; nothing is rolled
    siPower = siDamage = info.siValue;
    CenterOf(*caster, siCenterX, siCenterY);
    pclMap = caster->GetMap();
    return true;
}

// Calls cltMagic::Action directly and passes over the strike's Action, which would send siDamage
// itself instead of the capped heal.
bool cltMagicHeal::Action() {
    if (cltMagic::Action()) return true;
    if (!IsServer() || !IsStepStart(siStepNum / 3) || siDamage == 0) return false;
    const SI32 targetId = TargetId();
    cltCharCommon* target = IsLive(targetId) ? CharOf(targetId) : nullptr;
    if (!target) return false;
    // Read at the hit step, so damage taken since the cast counts. With 50 mana the offer is 200:
    // a target at 900 of 1000 life gets 100, one at 300 gets all 200.
    const SI32 missing = target->clParam.GetMaxLife() - target->GetLife();
    // a target at full life still gets its record, with the amount 0
    QueueHit(MAGIC_HIT_HEAL, std::min(4 * siDamage, missing));
    return false;
}
