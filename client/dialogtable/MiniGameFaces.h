#pragma once
// What the client core asks of the mini-game windows.
#include "NLib/NDataTypes.h"

// CNRouletteGameDlg (157): the five numbers the server drew for the bet.
class cltRouletteFace {
public:
    static constexpr SI32 kDrawnNumbers = 5;
    virtual ~cltRouletteFace() = default;
    virtual void SetResults(const SI16 (&numbers)[kDrawnNumbers]) = 0;
};
