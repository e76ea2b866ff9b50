#pragma once
// The animation state of a character: current frame, tick counter, frame delay, step limit, a
// reserved value, the restart clock and a reserved value.
#include "NLib/NDataTypes.h"

struct clAniInfo {
    SI32 siAniStep = 0;
    SI32 siTickCount = 0;
    SI32 siDelay = 0;
    SI32 siStepLimit = 0;
    SI32 siReserved1 = 0;
    UI32 uiRestartClock = 0;
    SI32 siReserved2 = 0;

    void Clear() { *this = clAniInfo(); }
    // Frame, tick counter and the last three values to 0.
    void Restart() {
        siAniStep = 0;
        siTickCount = 0;
        siReserved1 = 0;
        uiRestartClock = 0;
        siReserved2 = 0;
    }
    bool IsAtLimit() const { return siAniStep >= siStepLimit; }
};
