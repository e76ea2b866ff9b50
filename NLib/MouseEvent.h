#pragma once
// One queued mouse or system-key event, as the main window hands it to the main object.
#include "NLib/NDataTypes.h"

struct sMouseEvent {
    SI16 siLeft = -1;    // 1 pressed, 0 released, -1 unchanged
    SI16 siRight = -1;   // 1 pressed, 0 released, -1 unchanged
    SI16 siDouble = -1;  // 1 double click, 0 none, -1 unchanged
    UI8 uiMoved = 0;     // 1 for a pointer move
    SI16 siX = 0;        // client coordinates
    SI16 siY = 0;
    SI32 siKey = 0;      // system-key code or 0
};
