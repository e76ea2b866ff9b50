#pragma once
// The empire record as the database's answers (6309) and the empire information (7960) carry it.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr SI32 EMPIRE_VILLAGES = 5;
constexpr SI32 EMPIRE_GUILDS = 3;

struct cltEmpireInfo {
    SI32 siUnique;                          // 0: the entry is free
    SI32 siVillage[EMPIRE_VILLAGES];        // the first is the founding village; 0 an empty place
    SI64 siVillageMoney[EMPIRE_VILLAGES];   // by village place
    SI32 siGuild[EMPIRE_GUILDS];            // 0 an empty place
    UI8 uiReserved76[4];
    SI64 siMoney;

    cltEmpireInfo() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltEmpireInfo, 88);
static_assert(offsetof(cltEmpireInfo, siVillage) == 4 && offsetof(cltEmpireInfo, siVillageMoney) == 24 &&
              offsetof(cltEmpireInfo, siGuild) == 64 && offsetof(cltEmpireInfo, siMoney) == 80);
