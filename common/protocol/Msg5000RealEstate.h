#pragma once
// Block 5000: the player's real estate.
#include "NLib/NDataTypes.h"

constexpr UI16 MSG_HOUSE_RENT = 5001;
