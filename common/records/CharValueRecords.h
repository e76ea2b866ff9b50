#pragma once
// Small value holders of the characters, the kind table and the handlers.
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"

// Seven values copied whole between the character table and the handlers.
struct sSmallRecord28 {
    SI32 siValue[7] = {};

    void Clear() { std::memset(siValue, 0, sizeof siValue); }
    // Zeroes all but the third and fourth values, which outlive a reset.
    void ClearKeepingMiddle() {
        const SI32 third = siValue[2], fourth = siValue[3];
        Clear();
        siValue[2] = third;
        siValue[3] = fourth;
    }
    // A null source changes nothing.
    void Set(const sSmallRecord28* source) {
        if (source) *this = *source;
    }
};
static_assert(sizeof(sSmallRecord28) == 28);
static_assert(std::is_trivially_copyable_v<sSmallRecord28>);

class cltIntValue {
public:
    SI32 Get() const { return siValue; }
    void Set(SI32 value) { siValue = value; }

private:
    SI32 siValue = 0;
};

// A current value and a second one kept beside it.
struct cltCounterPair {
    SI32 siValue = 0;
    SI32 siSecond = 0;

    void Add(SI32 amount) { siValue += amount; }
    void Sub(SI32 amount) { siValue -= amount; }
    SI32 Get() const { return siValue; }
    void SetSecond(SI32 value) { siSecond = value; }
    SI32 GetSecond() const { return siSecond; }
    void AddSecond(SI32 amount) { siSecond += amount; }
};

// A counter with its limit as the fourth value: reached once the current value is at the limit.
struct cltLimitedCounter {
    SI32 siValue = 0;
    SI32 siSecond = 0;
    SI32 siThird = 0;
    SI32 siLimit = 0;

    bool IsReached() const { return siValue >= siLimit; }
};
static_assert(sizeof(cltLimitedCounter) == 16);
