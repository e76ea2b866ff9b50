#pragma once
// What the experience tests of the person record read of the level and fame tables. The tables are
// the characters' (loaded once at start-up); they make themselves known here when they load.
#include "NLib/NDataTypes.h"

class cltLevelThresholds {
public:
    virtual ~cltLevelThresholds() = default;
    // The experience at which level `row` ends; 0 for a row outside 0..99.
    virtual SI64 GetLevelThreshold(SI32 row) const = 0;
    // The fame level of a fame experience.
    virtual SI32 GetFameLevelFromExp(SI32 fameExp) const = 0;
};

// The program's tables; null before they load, when every threshold and fame level counts as 0.
const cltLevelThresholds* GetLevelThresholds();
void SetLevelThresholds(const cltLevelThresholds* tables);
