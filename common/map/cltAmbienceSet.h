#pragma once
// The client map's ambience: its four ambience layers, stepped by the client's frame logic and drawn
// over the view by its scene drawing. A least form until combat and effects builds the layers: each
// step and draw reports itself not built and does nothing.
#include "NLib/NDataTypes.h"

class CSurface16;

class cltAmbienceSet {
public:
    virtual ~cltAmbienceSet() = default;
    // One frame of the layers: the first three every frame, the fourth too when fourthToo is set.
    virtual void Step(bool fourthToo);
    // The layers over the view of the back buffer (locked).
    virtual void Draw(CSurface16* backBuffer);
};
