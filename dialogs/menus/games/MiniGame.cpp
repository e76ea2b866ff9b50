/*
 * Loads, times and draws the sprite animation shared by the mini-games. Load and Restart set the
 * frame to -1, which draws nothing until a step method moves it on, by at most one frame a call.
 */
#include "dialogs/menus/games/MiniGame.h"

#include "graphics/CGraphics.h"
#include "platform/Clock.h"

bool CSprAnimation::Load(const char* file, UI32 intervalMs) {
    uiInterval = intervalMs;
    const bool loaded = g_Graphics.LoadSpr(file, &clSpr);
    siFrameCount = loaded ? clSpr.GetFrameNum() : 0;
    Restart();
    return loaded;
}

void CSprAnimation::Restart() {
    siFrame = -1;
    uiLastStep = platform::GetMilliseconds();
}

bool CSprAnimation::StepLoop() {
    const UI32 now = platform::GetMilliseconds();
    // Unsigned subtraction keeps the elapsed time right even when the millisecond counter wraps.
    if (now - uiLastStep < uiInterval) return false;
    uiLastStep = now;
    // The first step goes from -1 to 0, so it returns true as well.
    siFrame = siFrameCount > 0 ? (siFrame + 1) % siFrameCount : 0;
    return siFrame == 0;
}

bool CSprAnimation::StepOnce() {
    const UI32 now = platform::GetMilliseconds();
    if (now - uiLastStep < uiInterval) return false;
    uiLastStep = now;
    ++siFrame;
    // With 3 frames the steps give 0, 1 and 2; the fourth returns true and stays on 2.
    if (siFrame < siFrameCount) return false;
    siFrame = siFrameCount > 0 ? siFrameCount - 1 : 0;
    return true;
}

void CSprAnimation::Draw(SI32 x, SI32 y) const {
    if (clSpr.IsLoaded() && siFrame >= 0) g_Graphics.PutSpr(&clSpr, x, y, siFrame, false);
}

void CSprAnimation::DrawHalf(SI32 x, SI32 y) const {
    if (clSpr.IsLoaded() && siFrame >= 0) g_Graphics.PutSprAlpha(&clSpr, x, y, 8, siFrame, false);
}
