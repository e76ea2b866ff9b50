#pragma once
// The village structure windows as the client core sees them; it reaches each through
// cltClient::GetDialogFace.

// The summon market window (178): after a purchase its buy list is asked again.
class cltSummonMarketListFace {
public:
    virtual ~cltSummonMarketListFace() = default;
    // The buy tab's query starts over from page 0 with the same kind.
    virtual void Reset() = 0;
};
