#pragma once
// What the client core takes of the gathering dialogs (trade family): farming (45), fishing (57) and
// mining (130). The message handlers reach them through the client's gathering calls.
#include "NLib/NDataTypes.h"

// The three gathering dialogs.
class cltGatheringWorkFace {
public:
    virtual ~cltGatheringWorkFace() = default;
    // The gathering-start answer: item, the farming dialog's (duration ms, count) or the mining
    // dialog's (count, duration ms), and the remaining seconds.
    virtual void StartWork(SI32 itemUnique, SI32 first, SI32 second, SI32 remaining) = 0;
    // One of the player's own results, added to the tally.
    virtual void AddResult(const char* name, SI32 count) = 0;
    // The time of the last start or result; with a stop answer of 0 or 1, clears the tally when the
    // dialog's stop check (stopped for farming and mining, auto-fishing for fishing) gives it.
    virtual void Stamp(SI32 stopAnswer) = 0;
    // The remaining-time answer (seconds above 0).
    virtual void SetRemaining(SI32 seconds) = 0;
    // The server's response value stopped the work.
    virtual void SetStopped() = 0;
};

// CNFarmingDlg (45): the server's land-rent offer.
class cltFarmingFace {
public:
    virtual ~cltFarmingFace() = default;
    virtual void OfferLandRent(const char* villageName, SI64 fee, SI16 value) = 0;
};

// CNFishingDlg (57).
class cltFishingFace {
public:
    virtual ~cltFishingFace() = default;
    // Answer 1801: the box follows without asking the server again.
    virtual void SetAutoFishing(bool on) = 0;
    // Answer 1808: the bait and the ten tool entries of 88 bytes (fewer when the body is short).
    virtual void StartFishing(SI32 bait, const UI8* entries, UI32 size) = 0;
    // A failed catch shows the kept tally again.
    virtual void ShowCatchLog() = 0;
};
