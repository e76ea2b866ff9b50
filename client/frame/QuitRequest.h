#pragma once
// The quit request: 0 = none; otherwise a frame time, and the main loop ends the program once the
// frame time is more than 2,000 ms past it (so 1 quits at the next pass). Set by the exit dialogs,
// the message handlers and the signal handlers.
#include <atomic>

#include "NLib/NDataTypes.h"

extern std::atomic<UI32> QuitRequestTime;
