#pragma once
// The game rules' requests to the database manager: the size every request keeps to and their send
// through the main object's database link.
#include <cstddef>

#include "NLib/NDataTypes.h"

// The database manager takes no request of this size or more.
constexpr size_t MAX_DBMSG_SIZE = 30001;
// The session index that names the log database's link (the manager's sessions are 0..4).
constexpr SI32 DB_SESSION_LOG = 5;

// A whole request on a database-manager session, through the main object's link (slot 2): the size
// comes from the packet's header; a missing packet, a size below the header or one of
// MAX_DBMSG_SIZE bytes or more is refused, and so is every request without a main object.
bool SendDBMessage(SI32 sessionIndex, const void* packet);
