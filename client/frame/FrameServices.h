#pragma once
// What the frame step, the scene drawing and the per-frame client logic ask of owners that are not
// built yet (effects and game systems). Each empty hook answers "nothing" and the step is skipped.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class CSurface16;

struct cltFrameServices {
    // The per-frame steps of the bullets, the smoke and the magic.
    std::function<void()> StepEffects;
    // The map's four ambience layers: the first three step every frame, the fourth every other tick.
    std::function<void(bool fourthToo)> StepAmbience;
    std::function<void(CSurface16* backBuffer)> DrawAmbience;

    void VisitHooks(const NHookVisitor& visit) const {
#define VARDUN_FRAME_HOOK(name) visit(#name, static_cast<bool>(name))
        VARDUN_FRAME_HOOK(StepEffects);
        VARDUN_FRAME_HOOK(StepAmbience);
        VARDUN_FRAME_HOOK(DrawAmbience);
#undef VARDUN_FRAME_HOOK
    }
};

// The one set the frame code asks.
cltFrameServices& FrameServices();

// A hook of the set, run when it is installed.
template <class F, class... A>
void CallFrameHook(const F& hook, A... args) {
    if (hook) hook(args...);
}
