#pragma once
// What the client core asks of the guild house window for the guild messages.
#include "NLib/NDataTypes.h"

// CNGuildStrDlg (183): the guild house.
class cltGuildStrFace {
public:
    virtual ~cltGuildStrFace() = default;
    // The guild list and the applications shown again from the guild manager's records (the list's
    // second values when the answer gave them).
    virtual void Refresh(const SI16* secondValues, SI32 count) = 0;
};
