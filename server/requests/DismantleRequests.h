#pragma once
// Item dismantling: the stored results' list asked of the database manager, and a stored result
// taken into a free inventory slot (tune list 0, resolve list 1).
#include "server/core/ServerHandlers.h"

ServerRequestRows DismantleRequestRows();
