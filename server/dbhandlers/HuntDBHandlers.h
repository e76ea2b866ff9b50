#pragma once
// The hunting grounds' answers: the chief's monster entries set and cleared, dolls moved between a
// person's inventory and the storage, and the storage list.
#include "server/core/ServerHandlers.h"

ServerDBRows HuntDBRows();
