#pragma once
// Block 7600: country, forced logout, buffs and emoticons.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_SHOWCOUNTRY = 7603;  // a byte: the person shows the country
constexpr UI16 GAMEMSG_REQUEST_PUCHIKOMI = 7605;    // a byte: the option box's state
constexpr UI16 GAMEMSG_REQUEST_LOWLEVELLIST = 7612;  // SI16 own char unique

constexpr UI16 GAMEMSG_REQUEST_SETCOUNTRY = 7601;         // sMsgSetCountry
constexpr UI16 GAMEMSG_REQUEST_USERLISTBYCOUNTRY = 7607;  // SI32 country code

// 7601: the chosen country code (-1 none) and whether it is shown (0 or 1).
struct sMsgSetCountry {
    SI32 siCountryCode;
    SI32 siShow;
};
static_assert(sizeof(sMsgSetCountry) == 8 && offsetof(sMsgSetCountry, siShow) == 4);
