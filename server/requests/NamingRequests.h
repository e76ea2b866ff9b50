#pragma once
// The naming quests: the start of a type's next level (repairing records that disagree) and the
// choice of an earned title.
#include "server/core/ServerHandlers.h"

ServerRequestRows NamingRequestRows();
