#pragma once
// What the items ask of the ministries (the server's minister table): minister 1's dismantling
// bonus and rate. Only the game server keeps the table; elsewhere the null object answers: there is no
// such minister.
#include "NLib/NDataTypes.h"

class cltMinisterQueries {
public:
    virtual ~cltMinisterQueries() = default;

    // Minister 1's dismantling bonus; false when there is no such minister.
    virtual bool GetDismantleBonus(SI16& bonus) = 0;
    // Minister 1's rate (percent); false when there is no such minister.
    virtual bool GetRate(SI32& rate) = 0;

    // The neutral answers, where no minister table implements this.
    static cltMinisterQueries& Null();
};

class cltNullMinisterQueries final : public cltMinisterQueries {
public:
    bool GetDismantleBonus(SI16&) override { return false; }
    bool GetRate(SI32&) override { return false; }
};
