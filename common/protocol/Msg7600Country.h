#pragma once
// Block 7600: country, forced logout, buffs and emoticons.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_SHOWCOUNTRY = 7603;  // a byte: the person shows the country
constexpr UI16 GAMEMSG_REQUEST_PUCHIKOMI = 7605;    // a byte: the option box's state
constexpr UI16 GAMEMSG_REQUEST_LOWLEVELLIST = 7612;  // SI16 own char unique
constexpr UI16 GAMEMSG_REQUEST_7618 = 7618;  // a 16-bit value, at most once a second
