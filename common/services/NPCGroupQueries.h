#pragma once
// What the kind records ask of the NPC-group manager: the group level of a kind and the kinds of the
// groups in a level range. Until the manager is built the null object answers: no kind belongs to a
// group.
#include "NLib/NDataTypes.h"

class cltNPCGroupQueries {
public:
    virtual ~cltNPCGroupQueries() = default;

    // The level of the kind's group; 0 when it is in none.
    virtual SI32 GetNPCGroupLevel(SI32 kind) = 0;
    // The distinct kinds of the groups whose level lies in low..high, at most capacity; their number.
    virtual SI32 GetNPCGroupKinds(SI32 low, SI32 high, SI32* kinds, SI32 capacity) = 0;

    // The neutral answers, while no NPC-group manager implements this.
    static cltNPCGroupQueries& Null();
};

class cltNullNPCGroupQueries final : public cltNPCGroupQueries {
public:
    SI32 GetNPCGroupLevel(SI32) override { return 0; }
    SI32 GetNPCGroupKinds(SI32, SI32, SI32*, SI32) override { return 0; }
};
