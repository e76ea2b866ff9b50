#pragma once
// Queries over the five horse places of a person record: the free place (the first empty of the
// five when Switch_Can5Horse is on, else only the first place), whether a place holds a horse, and
// what is left of a horse's current need.
#include "NLib/NDataTypes.h"

class cltHorse;
class cltPersonHorseInfo;

class cltSlotList {
public:
    // The place 0..4, or -1 when none is free.
    static SI32 FindEmptySlot(const cltPersonHorseInfo& horses);
    // True when the index is 0..4 and that place holds a horse (a kind above 0).
    static bool IsSlotUsed(const cltPersonHorseInfo& horses, SI32 index);
    // A horse whose need is active (state 1) and not yet met: true with the need's item and the count
    // still to give. Otherwise false, and the outputs are left as they were.
    static bool GetHorseRecordRemaining(const cltHorse* horse, SI32* value, SI32* remaining);
};
