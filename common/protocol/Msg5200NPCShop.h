#pragma once
// Block 5200: NPC shops and investment.
#include "NLib/NDataTypes.h"

constexpr UI16 MSG_NPCTRADE_5200 = 5200;
constexpr UI16 MSG_NPCTRADE_5202 = 5202;
