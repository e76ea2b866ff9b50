#pragma once
// Block 0: the game server's welcome, the game login, the character list and its deletions.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_GAMELOGIN = 1;
constexpr UI16 GAMEMSG_REQUEST_GAMELOGIN = 2;  // the first message on the game link
constexpr UI16 GAMEMSG_RESPONSE_CHARLISTENTRY = 3;   // an sCharSlotInfo
constexpr UI16 GAMEMSG_REQUEST_SELECTCHAR = 4;       // the signed 32-bit slot
constexpr UI16 GAMEMSG_REQUEST_MAKECHAR = 7;         // an sCharSlotInfo
constexpr UI16 GAMEMSG_RESPONSE_CHARLISTUPDATE = 8;  // an sCharSlotInfo
constexpr UI16 GAMEMSG_REQUEST_DELETECHAR = 9;
constexpr UI16 GAMEMSG_RESPONSE_CHARLISTDELETE = 10;
constexpr UI16 GAMEMSG_REQUEST_DELETECHAR_RESERVE = 83;

// 2: the account the front server accepted.
struct sRequest_GameLogIn {
    SI32 siAccountNumber;
    char szAccount[20];
    char szPassword[20];
    UI8 uiInterface;  // 1 with the dialog interface
    UI8 uiReserved[3];
};
static_assert(sizeof(sRequest_GameLogIn) == 48 && offsetof(sRequest_GameLogIn, szAccount) == 4 &&
              offsetof(sRequest_GameLogIn, szPassword) == 24 && offsetof(sRequest_GameLogIn, uiInterface) == 44 &&
              std::is_trivially_copyable_v<sRequest_GameLogIn>);

// 9: the character slot and the code.
struct sDeleteCharRequest {
    UI8 uiSlot;
    char szCode[12];  // zero-terminated within
};
static_assert(sizeof(sDeleteCharRequest) == 13 && offsetof(sDeleteCharRequest, szCode) == 1);
static_assert(std::is_trivially_copyable_v<sDeleteCharRequest>);

// The player's own character entering a map (an sCharMakeInfo), the characters in sight (a run of
// whole records and 68-byte heads), a character leaving (its char unique, 32 bits) and a message
// the client takes and ignores.
constexpr UI16 GAMEMSG_RESPONSE_SETMYCHAR = 5;
constexpr UI16 GAMEMSG_RESPONSE_MAKECHAR = 6;
constexpr UI16 GAMEMSG_RESPONSE_DELCHAR = 11;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED84 = 84;
constexpr UI32 kCharMakeHeadSize = 68;  // a record without bit 0 of its first byte travels this far
constexpr UI32 kCharMakeFullSize = 344;
// Requests of the entry: a summon's information (its char unique, 32 bits), the own person's whole
// information (header only), the village of the map (32 bits) and the item mall's waiting items
// (32 bits, 0).
constexpr UI16 GAMEMSG_REQUEST_SUMMON_INFO = 214;
constexpr UI16 GAMEMSG_REQUEST_PERSON_ALLINFO = 246;
constexpr UI16 GAMEMSG_REQUEST_VILLAGE_INFO = 1101;

// 83: the character slot, the code and the mode (1 reserve the deletion, 0 cancel a pending one).
struct sDeleteCharReserveRequest {
    UI8 uiSlot;
    char szCode[12];  // zero-terminated within
    UI8 uiReserved;
    SI16 siMode;
};
static_assert(sizeof(sDeleteCharReserveRequest) == 16 && offsetof(sDeleteCharReserveRequest, szCode) == 1 &&
              offsetof(sDeleteCharReserveRequest, siMode) == 14);
static_assert(std::is_trivially_copyable_v<sDeleteCharReserveRequest>);

// The logon and character-select requests as the game server reads them: the make request's basic
// information and parameter block, the client's ready notice (header only).
constexpr UI32 kMakeCharBody = 824 + 64;

// The logons of the key and of the publisher's account (80, 81): the account number, the key or the
// account name, a second text, and the logon kind.
constexpr UI16 GAMEMSG_REQUEST_LOGINBYKEY = 80;
constexpr UI16 GAMEMSG_REQUEST_LOGINBYACCOUNT = 81;
struct sRequest_LogInByKey {
    UI32 uiAccountNumber;
    char szKey[2048];
    char szText[20];
    UI8 uiKind;
};
static_assert(offsetof(sRequest_LogInByKey, szText) == 2052 && offsetof(sRequest_LogInByKey, uiKind) == 2072 &&
              std::is_trivially_copyable_v<sRequest_LogInByKey>);
constexpr UI32 kLogInByKeyBody = 2073;
struct sRequest_LogInByAccount {
    UI32 uiAccountNumber;
    char szAccount[30];
    char szText[40];
    UI8 uiKind;
};
static_assert(offsetof(sRequest_LogInByAccount, szText) == 34 && offsetof(sRequest_LogInByAccount, uiKind) == 74 &&
              std::is_trivially_copyable_v<sRequest_LogInByAccount>);
constexpr UI32 kLogInByAccountBody = 75;
