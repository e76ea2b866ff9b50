#pragma once
// Block 200: the state corrections of characters: position, life and mana, life alone, mana alone,
// the current magic, PVP results, the tired state and the revive question. Offsets of each body.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_CHAR_STATE = 200;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_HOME = 264;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_CHECK = 276;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_PAIR2 = 277;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_STATUSFLAGS = 280;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_SMOKE = 281;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_QUESTEFFECT = 285;  // listed as the character's effect
constexpr UI16 GAMEMSG_RESPONSE_OWN_FORM = 302;
constexpr UI16 GAMEMSG_RESPONSE_OWN_SHOWVALUE = 311;
constexpr UI16 GAMEMSG_RESPONSE_LEVEL_UP = 7221;
constexpr UI16 GAMEMSG_RESPONSE_PVP_RECORD = 262;
constexpr UI16 GAMEMSG_RESPONSE_GET_EXP = 270;
constexpr UI16 GAMEMSG_RESPONSE_CURRENT_MAGIC = 279;
constexpr UI16 GAMEMSG_RESPONSE_TIRED_STATUS = 299;
constexpr UI16 GAMEMSG_RESPONSE_REVIVE_ASK = 7226;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_STATUS = 228;
constexpr UI16 GAMEMSG_RESPONSE_DEATH_INFO = 242;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_MANA = 253;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_CLAIM = 263;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_FORM = 7213;
constexpr UI16 GAMEMSG_RESPONSE_SKILL_EXP = 218;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_BASICINFO = 244;
constexpr UI16 GAMEMSG_RESPONSE_CHARLIST_INFO = 298;

// 200: 23 bytes.
namespace msg200 {
constexpr UI32 kCharUnique = 0, kEffect = 2, kPlaceAtOnce = 3, kLife = 4, kRecovery = 8, kMana = 12, kX = 16,
               kY = 18, kByteA = 20, kByteB = 21, kForm = 22, kSize = 23;
}
// 252: 16 bytes.
namespace msg252 {
constexpr UI32 kCharUnique = 0, kReason = 2, kLife = 4, kResult = 8, kRecovery = 12, kSize = 16;
}
// 262: 16 bytes; c only for kind 1.
namespace msg262 {
constexpr UI32 kKind = 0, kA = 2, kB = 4, kC = 6, kD = 8, kE = 12, kSize = 16;
}
// 270: 12 bytes.
namespace msg270 {
constexpr UI32 kCharUnique = 0, kNotice = 2, kMore = 3, kExp = 4, kFame = 8, kSize = 12;
}
// 299: the tired status; its low byte is the state.
// 7226: the kind of death at 4.
namespace msg7226 {
constexpr UI32 kKind = 4, kSize = 6;
}
// 228: the status record after the unique's four bytes.
namespace msg228 {
constexpr UI32 kCharUnique = 0, kStatus = 4, kSize = 20;
}
// 242: three values, a 16-bit one, then a text to the body's end (no terminator needed).
namespace msg242 {
constexpr UI32 kA = 0, kB = 4, kC = 8, kD = 12, kText = 14, kSize = 14;
}
// 253: 8 bytes; 2 and 3 are not read.
namespace msg253 {
constexpr UI32 kCharUnique = 0, kMana = 4, kRecovery = 6, kSize = 8;
}
// 263: 4 bytes.
namespace msg263 {
constexpr UI32 kCharUnique = 0, kClaimer = 2, kSize = 4;
}
// 7213: 5 bytes.
namespace msg7213 {
constexpr UI32 kCharUnique = 0, kForm = 4, kSize = 5;
}
// 218: 12 bytes.
namespace msg218 {
constexpr UI32 kSkill = 0, kLevel = 4, kSecondLevel = 5, kExp = 8, kSize = 12;
}
// 244 and 298: the unique, then the person's name (20 bytes, zero-ended when shorter).
namespace msg244 {
constexpr UI32 kCharUnique = 0, kName = 4, kNameSize = 20, kSize = 24;
}

// The character popup menu's and the choice list's requests about another person: 297 asks for a
// name (answered by 298), 272 carries the 16-bit char unique.
constexpr UI16 GAMEMSG_REQUEST_CHARLIST_INFO = 297;
struct sCharNameRequest {
    SI32 siCharUnique;
};
static_assert(sizeof(sCharNameRequest) == 4 && std::is_trivially_copyable_v<sCharNameRequest>);
struct sCharUnique16Request {
    SI16 siCharUnique;
};
static_assert(sizeof(sCharUnique16Request) == 2 && std::is_trivially_copyable_v<sCharUnique16Request>);

// 263: the claim of a monster (claimer 0: released).
struct sMsgCharClaim {
    SI16 siCharUnique = 0;
    SI16 siClaimer = 0;
};
VARDUN_WIRE_RECORD(sMsgCharClaim, msg263::kSize);
static_assert(offsetof(sMsgCharClaim, siClaimer) == msg263::kClaimer);
