#pragma once
// The token lottery, the MofuMofu reservations, the guild year ranking and the second database
// link's notice, which the server notice queue sends on.
#include "server/core/ServerHandlers.h"

ServerDBRows NoticeDBRows();
