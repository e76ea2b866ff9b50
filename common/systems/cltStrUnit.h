#pragma once
// One structure of one village: its structure information and, in the kinds' forms, their tables.
// The base answers every operation neutrally; the kinds override what they hold.
#include "NLib/NDataTypes.h"
#include "common/systems/cltStrInfo.h"

class cltStrUnit {
public:
    explicit cltStrUnit(SI32 village) : siVillageUnique(village) {}
    virtual ~cltStrUnit() = default;
    cltStrUnit(const cltStrUnit&) = delete;
    cltStrUnit& operator=(const cltStrUnit&) = delete;

    virtual SI32 TestValues(SI32, SI32) { return 0; }
    virtual SI32 OperateOnPerson(const void*, SI32) { return 0; }

    SI32 GetVillageUnique() const { return siVillageUnique; }
    cltStrInfo* GetStrInfo() { return &clStrInfo; }

    SI32 siWord0 = 0;
    SI32 siVillageUnique;
    SI32 siWord2 = 0;
    cltStrInfo clStrInfo;
};
