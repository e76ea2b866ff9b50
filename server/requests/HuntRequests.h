#pragma once
// The hunting grounds (the entry of a village's ground and its chief's monster lines and doll stock)
// and the instant dungeons' boards.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

ServerRequestRows HuntRequestRows();

// The warp reason of an entry into a hunting ground.
constexpr SI32 kHuntEnterReason = 1800;
// The counts of all monster lines together at most.
constexpr SI32 kHuntLineTotal = 60;
