/*
 * Keeps the frame counters of sprite animations and draws their current frame. The hit and
 * critical effects run once: Start is ignored while one is running, Step raises the finished flag
 * at the image's end, and DrawAt then draws nothing. The claim mark alternates between two frames
 * until it is hidden, and the party mark keeps no counter but takes its frame from the client
 * clock.
 */
#include "common/characters/CharEffects.h"

#include <algorithm>

#include "NLib/cltCommonLogic.h"
#include "graphics/CGraphics.h"

namespace {


SI32 FrameCount(const CSprFile* spr) { return spr ? spr->GetFrameNum() : 0; }

}  // namespace

SI32 HitEffectImageOfKind(SI32 weaponKind) {
    if (weaponKind == 0) return 2;                         // GImg\Cut.spr
    // Kind 1 gives image 114 and kind 4 gives 117; 118 belongs to kind 5, and kinds 6 to 10 go on
    // from 119 to 123.
    if (weaponKind >= 1 && weaponKind <= 4) return 113 + weaponKind;  // staff, sword, spear, axe
    if (weaponKind == 5) return 118;                       // bow and gun
    if (weaponKind >= 6 && weaponKind <= 10) return 113 + weaponKind;  // the second set
    return -1;
}

// ---- CHitEffect ----

void CHitEffect::Start(SI32 weaponKind) {
    if (!uiFinished) return;
    siWeaponKind = weaponKind;
    siFrame = 0;
    uiFinished = 0;
    const SI32 image = HitEffectImageOfKind(weaponKind);
    if (image >= 0) pclImage = GlobalSpr(image);
}

void CHitEffect::Step() {
    if (uiFinished) return;
    if (!pclImage) {
        uiFinished = 1;
        return;
    }
    ++siFrame;
    if (siFrame >= FrameCount(pclImage)) uiFinished = 1;
}

void CHitEffect::DrawAt(SI32 x, SI32 y) const {
    if (uiFinished || !pclImage) return;
    g_Graphics.PutSprLighten(pclImage, x - pclImage->GetXSize() / 2, y - pclImage->GetYSize() / 2, siFrame, false);
}

// ---- CCriticalEffect ----

CCriticalEffect::CCriticalEffect() : pclImage(GlobalSpr(13)) {}

void CCriticalEffect::Start() {
    if (!uiFinished) return;
    siFrame = 0;
    uiFinished = 0;
}

void CCriticalEffect::Step() {
    if (uiFinished) return;
    ++siFrame;
    if (siFrame >= FrameCount(pclImage)) {
        uiFinished = 1;
        siFrame = 0;
    }
}

void CCriticalEffect::DrawAt(SI32 x, SI32 y) const {
    if (uiFinished || !pclImage) return;
    g_Graphics.PutSprScreen(pclImage, x - pclImage->GetXSize() / 2, y - pclImage->GetYSize() / 2, siFrame, false);
}

// ---- CJimMark ----

CJimMark::CJimMark() : pclImage(GlobalSpr(18)) {}

void CJimMark::Set(bool show, UI8 own) {
    uiTick = 0;
    siFrame = 0;
    uiOwnClaim = own;
    uiHidden = show ? 0 : 1;
}

void CJimMark::Step() {
    if (uiHidden) return;
    const UI16 before = uiTick++;
    // The old tick value is tested, so after Set the steps see 0, 1 and 2, and the third one
    // toggles the frame and restarts the count.
    if (before >= 2) {
        siFrame = siFrame ? 0 : 1;
        uiTick = 0;
    }
}

void CJimMark::DrawAt(SI32 x, SI32 y) const {
    if (uiHidden || !pclImage) return;
    const SI32 frame = siFrame + (uiOwnClaim == 0 ? 2 : 0);
    g_Graphics.PutSpr(pclImage, x - pclImage->GetXSize() / 2, y, frame, false);
}

// ---- CPartyMark ----

void CPartyMark::DrawAt(const CSprFile* image, SI32 x, SI32 y) const {
    if (!image || !image->IsLoaded() || image->GetFrameNum() <= 0) return;
    const SI32 now = pclClient ? static_cast<SI32>(pclClient->CurrentClock) : 0;
    // Each frame lasts 200 clock units: at 1000 the step is 20 / 4 = 5, which is frame 1 of a
    // four-frame image. The clamp keeps a negative clock from giving a negative frame.
    const SI32 frame = (std::max(now / 50, 0) / 4) % image->GetFrameNum();
    g_Graphics.PutSpr(image, x, y, frame, false);
}
