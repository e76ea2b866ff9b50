#pragma once
// Database-manager request 5314: a structure's income (4, 0, village, structure kind, amount).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_STRUCTURE_INCOME = 5314;

// 5314: a structure's income.
struct sDBRequest_StructureIncome {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siFour;
    SI32 siZero;
    SI32 siVillage;
    SI32 siStrKind;
    SI64 siAmount;

    sDBRequest_StructureIncome() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_STRUCTURE_INCOME;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_StructureIncome, 32);
static_assert(offsetof(sDBRequest_StructureIncome, siVillage) == 16 && offsetof(sDBRequest_StructureIncome, siAmount) == 24);
