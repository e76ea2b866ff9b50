#pragma once
// The village ranking pages' list: one measure (a kind) for all 100 village uniques, read from the
// villages, the city halls and the other structure managers.
#include "server/core/ServerHandlers.h"

ServerRequestRows VillageDataRequestRows();
