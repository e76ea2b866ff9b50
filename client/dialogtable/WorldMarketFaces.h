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

// The world-money exchange window (row 225, or the acu trade of row 357 under country switch 144):
// the money value of the last page of answer 7404, and its list rebuilt.
class cltWorldMoneyWindowFace {
public:
    virtual ~cltWorldMoneyWindowFace() = default;
    virtual void SetValues(SI64 money) = 0;
};

// The fee data of the last page of answer 7507.
struct sTradeBuyFeeData {
    SI64 siReferencePrice = 0;  // R, money
    SI64 siWorldMoneyRate = 0;  // X, money for one unit of world money
    UI8 uiFeeFlag = 0;          // 0: no fee
    SI32 siThreshold = 0;       // T
    SI32 siBase = 0;            // K
};

// The cross-server market window (row 230): its buy page's fee data and its order list rebuilt from
// the client's order array (null fee data: only the list).
class cltTradeBuyPageFace {
public:
    virtual ~cltTradeBuyPageFace() = default;
    virtual void Refresh(const sTradeBuyFeeData* fee) = 0;
};
