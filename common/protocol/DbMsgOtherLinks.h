#pragma once
// The types of the server's two other database links, numbered apart from the manager's link: the
// second database link carries notices, the log database answers with its empty type.
#include "NLib/NDataTypes.h"

constexpr UI16 DBMSG_RESPONSE_LOGDB_EMPTY = 2;
constexpr UI16 DBMSG_RESPONSE_DBLINK2_NOTICE = 5601;
