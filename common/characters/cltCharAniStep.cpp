// The animation of a character: which row of animation data the asked animation plays and at what
// speed, and the frame step once per game frame. Hero kinds play the rows of the composed hero
// images, named by action codes; every other kind plays its own animation set.
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltHeroImage.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"

namespace {

// the server's rules: a disguise fights in hero looks, and a kind without frames is logged
bool IsServer() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }

// Null comes back without a program object, a kind set or a valid number, so each caller needs its
// own fallback; GetKindInfo falls back on pclKindInfo.
const cltKindInfo* KindRecord(SI32 kind) {
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    return kinds && kinds->IsValidKind(kind) ? kinds->GetKindInfo(kind) : nullptr;
}

// One entry pairs a full code, pose letters plus U or R for riding, with its row. GetAnimationCode
// searches by whole string, so the order of entries is free but the spelling must match exactly.
struct ActionCode {
    const char* code;
    SI16 row;
};
// The action codes of the hero-image rows; rows 20 and up do not depend on riding.
constexpr ActionCode kActionCodes[] = {
    {"1HSU", 0},   {"2HTU", 1},   {"2HBU", 2},  {"2HGU", 3},  {"HITU", 4},  {"MOVU", 5},  {"WT1U", 6},
    {"WT2U", 7},   {"DTHU", 8},   {"SPCU", 9},  {"1HSR", 10}, {"2HTR", 11}, {"2HBR", 12}, {"2HGR", 13},
    {"HITR", 14},  {"MOVR", 15},  {"WT1R", 16}, {"WT2R", 17}, {"DTHR", 18}, {"SPCR", 19}, {"SITU", 20},
    {"SITR", 20},  {"FSHU", 21},  {"FSHR", 21}, {"FAMU", 22}, {"FAMR", 22}, {"MINU", 23}, {"MINR", 23},
    {"MAMU", 24},  {"MAMR", 24},  {"MHEU", 25}, {"MHER", 25}, {"MFOU", 26}, {"MFOR", 26}, {"SOPU", 27},
    {"SOPR", 27},  {"SLEPU", 28}, {"SLEPR", 28},
};

// Must equal the row of SLEPU and SLEPR in the table, because SetAnimation writes it directly for
// kinds without hero looks.
constexpr SI16 ROW_SLEEP = 28;
// This and the next row repeat the table's MOVR and WT2R entries; if those rows move, the
// pinned-horse test in GetFrameNum must move with them.
constexpr SI16 ROW_MOVE_RIDING = 15;
constexpr SI16 ROW_WAIT2_RIDING = 17;
constexpr SI16 HORSE_TYPE_PINNED = 17;  // a horse whose moving and second waiting rows hold still
constexpr SI32 HOLD_LAST_FRAME = 8;
constexpr SI32 FRAME_TIME_40FPS = 25;

bool IsAttackAnimation(SI32 ani) {
    return ani == ANITYPE_ATTACK || ani == ANITYPE_ATTACK1 || ani == ANITYPE_ATTACK2;
}

// Riding attack types with the long swing: staffs and bows.
bool IsLongRidingSwing(SI32 attackType) {
    switch (attackType) {
        case 5: case 6: case 7: case 52: case 53: case 67:
            return true;
        default:
            return false;
    }
}

SI32 Smaller(SI32 a, SI32 b) { return a < b ? a : b; }

}  // namespace

// A disguise outranks a transformation. If the disguise's kind has no record, the character's own
// record is used and the transformation is not tried.
const cltKindInfo* cltCharCommon::GetKindInfo(bool useTransform) const {
    if (HasDisguise()) {
        if (const cltKindInfo* k = KindRecord(uiDisguiseKind)) return k;
        return pclKindInfo;
    }
    if (useTransform && siTransformKind > 0) {
        const cltKindInfo* k = KindRecord(siTransformKind);
        // A transformation counts only if its kind has the current animation, so the answer
        // depends on siAnimation and can change from one animation to the next.
        if (k && k->clCharAniManager.GetAnimation(siAnimation)) return k;
    }
    return pclKindInfo;
}

bool cltCharCommon::IsRiding() const { return pclCI && pclCI->clHorseInfo.uiRiding != 0; }

// On the server a disguised character counts as a hero while attacking, even if the disguise's own
// kind is not one. Other animations follow the looks' record.
bool cltCharCommon::HasHeroLooks(SI32 anitype) const {
    const cltKindInfo* looks = GetKindInfo(true);
    if (looks && looks->IsAtb(ATB_HERO)) return true;
    return IsServer() && HasDisguise() && IsAttackAnimation(anitype);
}

// Joins a pose code and the riding letter, then looks the result up. An attack with siWeaponType 4
// gives 2HBU and row 2 on foot, 2HBR and row 12 when riding.
SI16 cltCharCommon::GetAnimationCode() {
    const char* base = "";
    const char* pose = nullptr;  // the default of the waiting, sleeping and sitting poses
    switch (siAnimation) {
        case ANITYPE_ATTACK:
        case ANITYPE_ATTACK1:
        case ANITYPE_ATTACK2: {
            const SI32 motion = clParam.siWeaponType;
            base = motion == 2 ? "2HT" : motion == 4 ? "2HB" : motion == 5 ? "2HG" : "1HS";
            break;
        }
        case ANITYPE_DYING: base = "DTH"; break;
        case ANITYPE_MOVE: base = "MOV"; break;
        case ANITYPE_HIT: base = "HIT"; break;
        case ANITYPE_FISH: base = "FSH"; break;
        case ANITYPE_FARM: base = "FAM"; break;
        case ANITYPE_MINE: base = "MIN"; break;
        case ANITYPE_WAIT0: pose = "WT1"; break;
        case ANITYPE_WAIT1: pose = "WT2"; break;
        case ANITYPE_SLEEP: pose = "SLEP"; break;
        case ANITYPE_SITDOWN: pose = "SIT"; break;
        default:
            ReportError("mb98usdj", "fk8jf:%d", static_cast<int>(siAnimation));
            break;
    }
    if (pose) {
        base = pose;
        const SI32 kind = GetKind();
        // For these kinds the first matching state replaces the pose, so the special pose beats
        // the pose byte, and that beats the shop. Kind 6 waiting on foot with uiPoseByte 2 gives
        // MHEU, row 25.
        if (kind >= 5 && kind <= 8) {
            if (uiSpecialPose) base = "SPC";
            else if (uiPoseByte == 1 || uiPoseByte == 101 || uiPoseByte == 102) base = "MAM";
            else if (uiPoseByte == 2) base = "MHE";
            else if (uiPoseByte == 3) base = "MFO";
            else if ((uiPersonalShop[0] && uiPersonalShop[1]) || uiShopSearch) base = "SOP";
        }
    }
    char code[8];
    // At most five letters, the riding letter and the terminator make seven bytes, which fit the
    // buffer of eight.
    std::snprintf(code, sizeof code, "%.5s%c", base, IsRiding() ? 'R' : 'U');
    for (const ActionCode& a : kActionCodes)
        if (std::strcmp(a.code, code) == 0) return a.row;
    ReportError("fdih2d", "fd9uj4:[%s]", code);
    return 0;
}

void cltCharCommon::SetAnimation(SI32 anitype) {
    // Stored before anything else because HasHeroLooks, through GetKindInfo, and GetAnimationCode
    // both read siAnimation. The frame step and tick count are left alone, so calling this each
    // game frame does not restart the animation.
    siAnimation = static_cast<SI16>(anitype);
    SI32 delay = 0;
    SI32 stepLimit = 0;
    if (HasHeroLooks(anitype)) {
        siAnimationRow = GetAnimationCode();
        delay = pclHeroImage ? pclHeroImage->GetActionDelay(siAnimationRow, GetKind()) : 0;
        const SI32 last = (pclHeroImage ? pclHeroImage->GetActionFrameNum(siAnimationRow) : 0) - 1;
        if (anitype == ANITYPE_ATTACK || anitype == ANITYPE_ATTACK1 || anitype == ANITYPE_MAGIC) {
            // Strike waits for this limit, so the cap decides when in the swing the blow falls.
            // With 10 frames the last index is 9: the limit is 4 on foot, 6 for a long riding
            // swing and 3 for other riding attacks.
            if (!IsRiding()) stepLimit = Smaller(last, 4);
            else stepLimit = Smaller(last, IsLongRidingSwing(GetAttackType()) ? 6 : 3);
        } else {
            stepLimit = last;
        }
    } else {
        siAnimationRow = 0;
        const cltKindInfo* kind = GetKindInfo(true);
        if (anitype == ANITYPE_SLEEP) {
            // Sleep is taken from the character's own record even when transformed or disguised;
            // CurrentFrameCount makes the same choice, and the two must agree.
            kind = pclKindInfo;
            siAnimationRow = ROW_SLEEP;
        }
        const cltCharAnimation* ani = FindAnimation(kind, anitype);
        if (!ani) {
            ReportError("SetAnimation(SI32 ani, SI32 *panistep)", "kind:%d ani:%d", static_cast<int>(GetKind()),
                        static_cast<int>(anitype));
            // The delay and limit of the previous animation stay in clAni, while siAnimation and
            // the row already hold the new values.
            return;
        }
        delay = ani->siFrameDelay;
        stepLimit = ani->siStepLimit;
    }
    clAni.siDelay = delay;
    clAni.siStepLimit = stepLimit;
}

// Gives the frames of the animation set last, never below 0. A caller passing lacking learns of a
// missing animation through it and no log line is written; with null, the server logs that case
// too.
SI32 cltCharCommon::CurrentFrameCount(bool* lacking) {
    if (lacking) *lacking = false;
    SI32 frames = 0;
    if (HasHeroLooks(siAnimation)) {
        frames = pclHeroImage ? pclHeroImage->GetActionFrameNum(siAnimationRow) : 0;
    } else {
        const cltKindInfo* kind = siAnimation == ANITYPE_SLEEP ? pclKindInfo : GetKindInfo(true);
        const cltCharAnimation* ani = kind ? kind->clCharAniManager.GetAnimation(siAnimation) : nullptr;
        if (!ani && lacking) *lacking = true;
        frames = kind ? kind->clCharAniManager.GetFrameNum(siAnimation) : 0;
    }
    if (frames <= 0) {
        frames = 0;
        if (IsServer() && !(lacking && *lacking))
            LogErrorLine("GetFrameNum() Kind:%d ani:%d", static_cast<int>(GetKind()), static_cast<int>(siAnimation));
    }
    return frames;
}

// Advances the animation and returns 1 when a step fell due, 0 while still waiting. Each call
// counts one tick, so a second call in the same game frame doubles the speed.
SI32 cltCharCommon::GetFrameNum(SI32 flags) {
    const SI32 frames = CurrentFrameCount(nullptr);

    // at 40 frames a second each animation frame lasts twice the game frames
    SI32 limit = clAni.siDelay;
    if (pclClient && pclClient->siFrameDelay == FRAME_TIME_40FPS) limit *= 2;
    // With a limit of 3 the calls return 0, 0, 1. A limit of 1 or less steps on every call.
    if (++clAni.siTickCount < limit) return 0;
    clAni.siTickCount = 0;
    // Holding still reports a due step, but neither the frame nor uiDirectionChanged is touched.
    if ((flags & HOLD_LAST_FRAME) && clAni.siAniStep == frames - 1) return 1;

    // With 5 frames, step 4 wraps to 0. SwingStep takes this return to 0 as the end of the swing.
    clAni.siAniStep = frames > 0 ? (clAni.siAniStep + 1) % frames : 0;
    if (IsRiding() && (siAnimationRow == ROW_MOVE_RIDING || siAnimationRow == ROW_WAIT2_RIDING)) {
        const cltPersonHorseInfo& horses = pclCI->clHorseInfo;
        const SI32 index = horses.siCurrentHorseIndex;
        // The index is checked before the horse is read. With 6 frames, step 0 advances to 1 and
        // is turned into 5, and the next step wraps to 0, so the frames between are skipped.
        if (index >= 0 && index < MAX_HORSE_PER_PERSON && horses.clHorse[index].siHorseType == HORSE_TYPE_PINNED &&
            clAni.siAniStep > 0)
            clAni.siAniStep = frames > 0 ? frames - 1 : 0;
    }
    uiDirectionChanged = 1;
    return 1;
}

// True means the hit reaction took this game frame. If the looks have no hit animation the result
// is false and the hit state stays set.
bool cltCharCommon::PlayHitAnimation() {
    if (uiHitState == 0) return false;
    const cltKindInfo* looks = GetKindInfo(true);
    if (!looks || !looks->clCharAniManager.GetAnimation(ANITYPE_HIT)) return false;
    SetAnimation(ANITYPE_HIT);
    uiDirectionChanged = 1;
    // The reaction ends at the first due animation step, not after the full row; the frame number
    // is kept in uiActionClock at that moment.
    if (GetFrameNum(0) == 1) {
        SetHitState(0);
        uiActionClock = pclClient ? pclClient->uiFrame : 0;
    }
    if (IsPersonId(siID)) {
        // orders that go on through the hit reaction
        switch (clCurrentOrder.uiKind) {
            case 4: case 5: case 6: case 9: case 14: case 16: case 18:
                break;
            default:
                OrderStand(siID, 1);
                break;
        }
    }
    return true;
}
