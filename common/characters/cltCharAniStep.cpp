// The animation of a character as the action step drives it. A least form until the animation
// selection is built: every kind plays the rows of its own animation set (no hero images yet), and
// a frame advances once its delay has run out.
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"

namespace {

const cltKindInfo* AnimationKind(const cltCharCommon& c, SI32 anitype) {
    return anitype == ANITYPE_SLEEP ? c.GetOwnKindInfo() : c.GetKindInfo();
}

}  // namespace

void cltCharCommon::SetAnimation(SI32 anitype) {
    siAnimation = static_cast<SI16>(anitype);
    siAnimationRow = anitype == ANITYPE_SLEEP ? 28 : 0;
    const cltKindInfo* kind = AnimationKind(*this, anitype);
    const cltCharAnimation* ani = FindAnimation(kind, anitype);
    if (!ani) {
        // hero looks come from hero images, which have no rows here yet
        if (!(kind && kind->IsAtb(ATB_HERO)))
            ReportError("SetAnimation(SI32 ani, SI32 *panistep)", "kind:%d ani:%d", static_cast<int>(GetKind()),
                        static_cast<int>(anitype));
        return;
    }
    clAni.siDelay = ani->siFrameDelay;
    clAni.siStepLimit = ani->siStepLimit;
}

SI32 cltCharCommon::GetFrameNum(SI32) {
    const cltCharAnimation* ani = FindAnimation(AnimationKind(*this, siAnimation), siAnimation);
    const SI32 frames = ani && ani->siFrameNum > 0 ? ani->siFrameNum : 0;
    if (++clAni.siTickCount < clAni.siDelay) return 0;
    clAni.siTickCount = 0;
    clAni.siAniStep = frames > 0 ? (clAni.siAniStep + 1) % frames : 0;
    uiDirectionChanged = 1;
    return 1;
}
