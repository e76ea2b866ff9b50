#pragma once
// The NPC groups' notice to a group's map: the kind of the group's first entry and the seconds
// until the group comes back.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/records/RecordBase.h"

// 159: 13 bytes with the header.
struct sMsgKindNotice {
    SI16 siKind = 0;
    UI8 uiReserved[2] = {};
    SI32 siSeconds = 0;
};
VARDUN_WIRE_RECORD(sMsgKindNotice, 8);
static_assert(offsetof(sMsgKindNotice, siSeconds) == 4);
