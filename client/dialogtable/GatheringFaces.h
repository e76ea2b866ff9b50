#pragma once
// What the server's response values take of the gathering dialogs (trade family): farming (45),
// fishing (57) and mining (130).
#include "NLib/NDataTypes.h"

// The three gathering dialogs.
class cltGatheringWorkFace {
public:
    virtual ~cltGatheringWorkFace() = default;
    // The server's response value stopped the work.
    virtual void SetStopped() = 0;
};
