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
    // The war page's reservations (records of 44 bytes), when the window has the page.
    virtual void SetWarReserves(const UI8* entries, SI32 count) = 0;
};

// CNGuildWarApplyDlg (271): a guild war application to the challenged guild's master.
class cltGuildWarApplyFace {
public:
    virtual ~cltGuildWarApplyFace() = default;
    // The 48-byte application record; null changes nothing.
    virtual void SetInfo(const UI8* record) = 0;
};
