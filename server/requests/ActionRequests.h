#pragma once
// What the client reports its character or summon doing: orders, close-combat hits and shots, the
// two revivals after death and poses. The combat requests decide only who acts, at whom and with
// which strength; the battle rules do the rest.
#include "server/core/ServerHandlers.h"

ServerRequestRows ActionRequestRows();
