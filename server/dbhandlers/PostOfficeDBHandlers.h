#pragma once
// The post office: items, money and texts sent and taken out, the received and sent lists, the kept
// goods with their take-out fees, the name check and the group-mail lists.
#include "server/core/ServerHandlers.h"

ServerDBRows PostOfficeDBRows();
