#pragma once
// The character status family's requests of block 0100-0200: the greeting, the home page, the option
// record of automatic horse feeding, the horse's release and the choice of the current horse.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/HorseRecord.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_HOMEPAGE_URL = 179;   // i32 person id
constexpr UI16 GAMEMSG_REQUEST_SETOPTION = 230;      // sMsgOptionRecord
constexpr UI16 GAMEMSG_REQUEST_SETGREETING = 232;    // the new greeting, 128 bytes
constexpr UI16 GAMEMSG_REQUEST_GETGREETING = 234;    // sMsgGetGreeting
constexpr UI16 GAMEMSG_REQUEST_HORSEFREE = 255;      // header only
constexpr UI16 GAMEMSG_REQUEST_CHANGEHORSE = 257;    // i16 horse index

struct sMsgGetGreeting {
    SI32 siPersonID;
    SI16 siKind;  // 0: the own greeting
    UI8 uiReserved[2];
};
VARDUN_WIRE_RECORD(sMsgGetGreeting, 8);
static_assert(offsetof(sMsgGetGreeting, siKind) == 4);

struct sMsgSetGreeting {
    char szText[128];
};
VARDUN_WIRE_RECORD(sMsgSetGreeting, 128);

constexpr SI32 OPTION_AUTOFOOD = 12;
struct sMsgOptionRecord {
    SI32 siKind;
    UI8 uiState;
    UI8 uiPad[3];
    SI32 siValue[3];
};
VARDUN_WIRE_RECORD(sMsgOptionRecord, 20);
static_assert(offsetof(sMsgOptionRecord, uiState) == 4 && offsetof(sMsgOptionRecord, siValue) == 8);

// The answers of the horse requests: 256 the char unique whose current horse was released; 258
// the index asked, the current horse's record (zeros without one) and the char unique.
constexpr UI16 GAMEMSG_RESPONSE_HORSE_REMOVE = 256;  // i16 char unique
constexpr UI16 GAMEMSG_RESPONSE_HORSE_CHANGE = 258;  // sMsgHorseChange
struct sMsgHorseChange {
    SI16 siHorseIndex;
    UI8 uiPad2[2];
    cltHorse clHorse;
    SI16 siCharUnique;
    UI8 uiPad106[2];
};
VARDUN_WIRE_RECORD(sMsgHorseChange, 108);
static_assert(offsetof(sMsgHorseChange, clHorse) == 4 && offsetof(sMsgHorseChange, siCharUnique) == 104);
constexpr UI32 kHorseChangeBody = 106;
