#pragma once
// Database-manager block 0: gains of a person who is on another server. Both requests are 20 bytes:
// the header, the person id at 8, the reason (16 bits) at 12 and the amount at 16.
#include "NLib/NDataTypes.h"

constexpr UI16 DBMSG_REQUEST_INCREASEEXP = 48;
constexpr UI16 DBMSG_REQUEST_INCREASEFAMEEXP = 50;
