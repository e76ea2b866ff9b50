#pragma once
// Block 7600: country, forced logout, buffs and emoticons.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_7618 = 7618;  // a 16-bit value, at most once a second
