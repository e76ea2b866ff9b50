#pragma once
// Items used from the inventory and items changed in place: a dated item's days extended, a weapon's
// value changed, an item unsealed, an avatar item's option set, and the active weapon slot and the
// shown clothes switched.
#include "server/core/ServerHandlers.h"

ServerRequestRows ItemUseRequestRows();
