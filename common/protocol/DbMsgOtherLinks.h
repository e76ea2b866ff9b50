#pragma once
// The types of the server's two other database links, numbered apart from the manager's link: the
// second database link carries notices, the log database answers with its empty type.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_RESPONSE_LOGDB_EMPTY = 2;
constexpr UI16 DBMSG_RESPONSE_DBLINK2_NOTICE = 5601;

// 5601 on the second link: a notice for every player when the flag at 8 is set.
struct sDBResponse_DBLink2Notice {
    UI8 uiHeader[5];
    UI8 uiPad5[3];
    SI32 siIsNotice;
    char szText[128];
    char szName[32];
    char szText2[260];
};
VARDUN_WIRE_RECORD(sDBResponse_DBLink2Notice, 432);
static_assert(offsetof(sDBResponse_DBLink2Notice, szText) == 12 && offsetof(sDBResponse_DBLink2Notice, szName) == 140 &&
              offsetof(sDBResponse_DBLink2Notice, szText2) == 172);
