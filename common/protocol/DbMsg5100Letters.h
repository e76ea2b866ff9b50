#pragma once
// Database-manager requests of the letters: a person's letter kept for the next log-in (5100), an
// account's letter (5104), and the tutorial village's candidacy of a new post holder (1102).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_PUSHLETTER = 5100;
constexpr UI16 DBMSG_REQUEST_PUSHACCOUNTLETTER = 5104;
// Asked when a person's character enters the game: the person's kept letters (5102, the person id
// at 8) and, in service area 4, the account's long letter (5106).
constexpr UI16 DBMSG_REQUEST_GETLETTER = 5102;
constexpr UI16 DBMSG_REQUEST_GETACCOUNTLETTER = 5106;
constexpr UI16 DBMSG_REQUEST_CANDIDATE = 1102;
// A person's letter (cltLetterUnit): at most this many bytes travel.
constexpr size_t kLetterWireSize = 64;
// An account's letter (cltAccountLetterUnit).
constexpr size_t kAccountLetterWireSize = 512;
constexpr size_t kAccountNameSize = 20;
// Letters go to the database manager on this session.
constexpr SI32 kLetterDBSession = 3;

// 5100: the person and the letter (its unused bytes zero).
struct sDBRequest_PushLetter {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI8 uiLetter[kLetterWireSize];

    explicit sDBRequest_PushLetter(SI32 personId)
        : clHead(DBMSG_REQUEST_PUSHLETTER, sizeof *this), siPersonID(personId), uiLetter{} {}
};
VARDUN_WIRE_RECORD(sDBRequest_PushLetter, 76);
static_assert(offsetof(sDBRequest_PushLetter, siPersonID) == 8 && offsetof(sDBRequest_PushLetter, uiLetter) == 12);

// 5104: the account (20 bytes) and the letter area.
struct sDBRequest_PushAccountLetter {
    sDBRequest_Head clHead;
    char szAccount[kAccountNameSize];
    UI8 uiLetter[kAccountLetterWireSize];

    sDBRequest_PushAccountLetter() : clHead(DBMSG_REQUEST_PUSHACCOUNTLETTER, sizeof *this), szAccount{}, uiLetter{} {}
};
VARDUN_WIRE_RECORD(sDBRequest_PushAccountLetter, 540);
static_assert(offsetof(sDBRequest_PushAccountLetter, szAccount) == 8 &&
              offsetof(sDBRequest_PushAccountLetter, uiLetter) == 28);

// 5106: the character id at 6 and the account (20 bytes).
struct sDBRequest_GetAccountLetter {
    sDBRequest_Head clHead;
    char szAccount[kAccountNameSize];

    explicit sDBRequest_GetAccountLetter(UI16 charId) : clHead(DBMSG_REQUEST_GETACCOUNTLETTER, sizeof *this), szAccount{} {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetAccountLetter, 28);
static_assert(offsetof(sDBRequest_GetAccountLetter, szAccount) == 8);

// 1102: a person applies as a candidate for a rank (rank type, village).
struct sDBRequest_Candidate {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI8 uiRankType;
    UI8 uiVillage;
    UI8 uiReserved[2] = {};

    sDBRequest_Candidate(SI32 personId, UI8 rankType, UI8 village)
        : clHead(DBMSG_REQUEST_CANDIDATE, sizeof *this), siPersonID(personId), uiRankType(rankType), uiVillage(village) {}
};
VARDUN_WIRE_RECORD(sDBRequest_Candidate, 16);
static_assert(offsetof(sDBRequest_Candidate, siPersonID) == 8 && offsetof(sDBRequest_Candidate, uiRankType) == 12 &&
              offsetof(sDBRequest_Candidate, uiVillage) == 13);
