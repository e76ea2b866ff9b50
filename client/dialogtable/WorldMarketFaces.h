#pragma once
// What the world-money answers take of the trade family's world-money windows. Reached through the
// dialog table; the trade family's classes implement them.
#include "NLib/NDataTypes.h"

// The world-money purchase window (row 226): the server's offer of answer 7400.
class cltSetWorldMoneyBuyFace {
public:
    virtual ~cltSetWorldMoneyBuyFace() = default;
    virtual void SetInfo(SI64 amount, SI64 unitPrice, SI32 value1, SI32 value2) = 0;
};
