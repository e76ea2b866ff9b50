#pragma once
// What the server's characters share, kept by their character manager (one for each main object):
// the limit of a few request handlers' calls and the play-time event.
#include "NLib/NDataTypes.h"
#include "NLib/NDate.h"

// A limit shared by every character: up to ten calls within a window that starts at its first.
class cltGlobalRate {
public:
    static constexpr SI32 kCalls = 10;
    static constexpr UI32 kWindowMs = 1000;
    bool Check(UI32 now);
    void Reset() { m_count = 0, m_start = 0; }

private:
    SI32 m_count = 0;
    UI32 m_start = 0;
};

// The play-time event the server's settings fill: a notice once a session passes the minutes
// within the dates (both included); no event while a date is empty.
struct sPlayTimeEvent {
    SI32 siMinutes = 0;
    NDate clFirst, clLast;
};
