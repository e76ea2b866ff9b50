#pragma once
// The free horse place of a person: the first empty of the five places when Switch_Can5Horse is
// on, else only the first place. A least form until the combat layer's slot lists exist.
#include "NLib/NDataTypes.h"

class cltPersonHorseInfo;

class cltSlotList {
public:
    // The place 0..4, or -1 when none is free.
    static SI32 FindEmptySlot(const cltPersonHorseInfo& horses);
};
