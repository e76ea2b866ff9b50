#pragma once
// The bound on the draws that a repeated step makes before it leaves the rest to its next call: the
// black-army boss and war-room units looking for a free tile, and the daily boards' rolls after a
// quest was taken.
#include "NLib/NDataTypes.h"

constexpr SI32 kMaxTriesPerStep = 100;
