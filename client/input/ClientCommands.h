#pragma once
// The client's accelerator keys and its command ids. In game state 9 the accelerator table turns key
// presses into WM_COMMAND; the window procedure runs the accelerator commands itself, and many of
// them send a small command id on to slot 7 (cltClient::OnCommand), which the menus and buttons of
// the interface also call.
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/frame/MainLoop.h"

class cltClient;

// The accelerator table's entries (every one FVIRTKEY | FNOINVERT with its modifiers).
const std::vector<sAccelerator>& GetClientAcceleratorEntries();

// Accelerator command ids.
enum : UI16 {
    ACCEL_USE_SLOT_FIRST = 40004,  // F1 to F5: 40004 to 40008
    ACCEL_USE_SLOT_LAST = 40008,
    ACCEL_TAB = 40010,
    ACCEL_QUICKSLOT_1 = 40011,  // Ctrl+1 to Ctrl+0: 40011, 40012, 40014 to 40021
    ACCEL_QUICKSLOT_0 = 40021,
    ACCEL_PROFILER = 40022,
    ACCEL_STATUS_PAGE2 = 40030,
    ACCEL_SHIFT_TAB = 40068,
    ACCEL_F12 = 40077,
};

// The window procedure's part of WM_COMMAND in program mode 2: runs an accelerator command and
// answers true; false for any other id, which goes to slot 7.
bool RunAcceleratorCommand(cltClient* client, UI16 commandId);
