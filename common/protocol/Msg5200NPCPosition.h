#pragma once
// The residents page's question where an NPC kind stands (its answer, 5207, is read by the handler).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_NPCPOSITION = 5206;
constexpr UI16 GAMEMSG_RESPONSE_NPCPOSITION = 5207;  // SI16 kind, SI16 count, count map bytes
constexpr SI32 kNPCPositionMaps = 400;

// 7 bytes with the header.
struct sMsgNPCPositionRequest {
    SI16 siKind = 0;
};
VARDUN_WIRE_RECORD(sMsgNPCPositionRequest, 2);
