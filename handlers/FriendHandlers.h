#pragma once
// The handlers of the friend list (requests, friends added, removed, logging in and out, groups,
// memos, the detail list) and of the king election (candidates, notices, speeches, the vote count).
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows FriendHandlerRows();
