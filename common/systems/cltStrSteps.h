#pragma once
// Small helpers the structures' steps and requests share.
#include "NLib/NDataTypes.h"

class cltCharManager;

// The absolute difference of two millisecond clocks is at least the interval.
inline bool IntervalPassed(UI32 now, UI32 since, UI32 interval) {
    const UI32 diff = now >= since ? now - since : since - now;
    return diff >= interval;
}

// A 9-byte request (header and one 32-bit value) sent through the player's own character; nothing
// without it.
void SendOwnRequest(cltCharManager* chars, UI16 type, SI32 value);
