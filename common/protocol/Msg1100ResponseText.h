#pragma once
// Block 1100: the server's response value in its text form (1109). The numeric form (1108) is the
// records' sShort4: kind, code, first and second parameter.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

constexpr UI16 GAMEMSG_RESPONSE_SERVERRESPONSECHARVALUE = 1109;

struct sServerResponseCharValue {
    SI16 siKind;  // not read by the client
    SI16 siCode;
    char szText1[100];
    char szText2[100];
    char szText3[100];
};
static_assert(std::is_trivially_copyable_v<sServerResponseCharValue>);
static_assert(sizeof(sServerResponseCharValue) == 304 && offsetof(sServerResponseCharValue, szText1) == 4 &&
              offsetof(sServerResponseCharValue, szText2) == 104 && offsetof(sServerResponseCharValue, szText3) == 204);
