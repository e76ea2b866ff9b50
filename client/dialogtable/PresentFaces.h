#pragma once
// What the client core asks of the treasure-box window when the server's box answers arrive.
#include "NLib/NDataTypes.h"

// CNTreasureBoxDlg (260): what came out of the box, or why it did not open.
class cltTreasureBoxResultFace {
public:
    virtual ~cltTreasureBoxResultFace() = default;
    virtual void ShowResult(SI32 unique, SI32 count) = 0;
    virtual void ShowMessage(const char* text) = 0;
};
