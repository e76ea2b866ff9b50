#pragma once
// What the shared game layers ask of the client core: notifications to the screen. The client
// implements it and installs itself; the null object answers in every other program mode.
#include "NLib/NDataTypes.h"

class cltClientCore {
public:
    virtual ~cltClientCore() = default;

    // The dialog of the index recomputes from the game state when it next draws.
    virtual void MarkDialogDirty(SI32 index) = 0;

    // The neutral answers, while no client core implements this.
    static cltClientCore& Null();
};

class cltNullClientCore final : public cltClientCore {
public:
    void MarkDialogDirty(SI32) override {}
};
