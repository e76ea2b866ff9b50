#pragma once
// The client's side of the interface toolkit: it builds the interface manager over the screen area
// of its screen mode, and lets the window procedure hand messages, timer ticks and input-method
// changes to the manager. The toolkit asks the client core for the cursor, the mouse capture and the
// screen's and the status bar's sizes.
#include "NLib/NDataTypes.h"

class cltClient;
class CInterfaceMgr;

// Screen mode 2: (80, 40) to (1104, 810) in full screen, (1040, 770) windowed; modes other than 2
// and 3: (80, 67) to (880, 590). Mode 3 leaves the area as it is.
void SetClientScreenArea(CInterfaceMgr& mgr, SI32 screenMode, bool fullScreen);

// Builds and installs the manager and the hooks; the screen mode is start-up's.
void CreateClientInterface(cltClient* client);
// Takes the hooks out again when this client installed them.
void ReleaseClientInterface(const cltClient* client);
