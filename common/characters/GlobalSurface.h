#pragma once
// Locking a surface of the one graphics device, as the name tags, the head-chat balloons and the
// dialogs do it.
#include "NLib/NDataTypes.h"

class CSurface16;

// The device's lock result (1 on success).
SI32 LockGlobalSurface(CSurface16* surface);
// Always 1.
SI32 UnlockGlobalSurface(CSurface16* surface);
