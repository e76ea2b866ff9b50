#pragma once
// The drawing clip that the map's passes set and restore: the sprite calls' rectangle and the
// device's copy, which the primitives and the clipped blitters obey, are kept together.
#include "NLib/NDataTypes.h"
#include "graphics/Surface16.h"

struct sMapClipState {
    sClipRect spr;
    sClipRect device;
};
sMapClipState SaveMapClip();
// Both rectangles, edges included.
void SetMapClip(SI32 left, SI32 top, SI32 right, SI32 bottom);
void RestoreMapClip(const sMapClipState& state);
