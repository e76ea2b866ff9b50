#pragma once
// Block 1100: villages, city hall, notices and the server's response values.
#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/TupleRecords.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 kMsgWebAnswer = 1110;
constexpr UI16 GAMEMSG_REQUEST_VILLAGENOTICE = 1148;  // a structure's value, 32 bits

// 1108: four 16-bit values (0, text number, value 1, value 2), the records' sShort4.
static_assert(kPacketHeaderSize + sizeof(sShort4) == 13);
