#pragma once
// What the client core asks of the treasure-box window when the server's box answers arrive.
#include "NLib/NDataTypes.h"

// CNTreasureBoxDlg (260): why the box did not open.
class cltTreasureBoxResultFace {
public:
    virtual ~cltTreasureBoxResultFace() = default;
    virtual void ShowMessage(const char* text) = 0;
};
