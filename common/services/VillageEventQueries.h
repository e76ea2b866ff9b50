#pragma once
// What the characters' fight rules ask of the village events: the village that runs the MofuMofu
// event. Until the event is installed the null object answers: no village holds it.
#include "NLib/NDataTypes.h"

class cltVillageEventQueries {
public:
    virtual ~cltVillageEventQueries() = default;

    // The village where the village event runs; 0 when none.
    virtual SI32 GetEventVillage() = 0;

    // The neutral answers, while no village event implements this.
    static cltVillageEventQueries& Null();
};

class cltNullVillageEventQueries final : public cltVillageEventQueries {
public:
    SI32 GetEventVillage() override { return 0; }
};
