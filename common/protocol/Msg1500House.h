#pragma once
// Block 1500: house rental, house storage and the stable.
#include "NLib/NDataTypes.h"

constexpr UI16 MSG_HOUSE_1514 = 1514;
constexpr UI16 MSG_HOUSE_1515 = 1515;
constexpr UI16 MSG_HOUSE_1516 = 1516;
