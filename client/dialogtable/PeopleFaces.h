#pragma once
// What the client core asks of the low-level list dialog for its answer.
#include "NLib/NDataTypes.h"

// CNLowLevelDlg (247): the low-level player list.
class cltLowLevelFace {
public:
    virtual ~cltLowLevelFace() = default;
    // The answer 7613: the 20 entries of 48 bytes (a shorter block leaves empty entries).
    virtual void SetList(const UI8* entries, UI32 size) = 0;
};
