#pragma once
// The handlers of chat lines, whispers, named lines, fixed notices, the administrator's notice and
// the server's web page.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows ChatHandlerRows();
