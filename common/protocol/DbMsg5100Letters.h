#pragma once
// Database-manager records of the letters and the votes: a person's letter kept for the next log-in
// (5100) and handed out when the person enters (5103), an account's letter (5104, 5107), a person's
// vote, the candidates' standing and the reset of all votes (5109-5113), and the tutorial
// village's candidacy of a new post holder (1102).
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

// The answers of the letters and the votes.
constexpr UI16 DBMSG_RESPONSE_PUSHLETTER = 5101;
constexpr UI16 DBMSG_RESPONSE_GETLETTER = 5103;
constexpr UI16 DBMSG_RESPONSE_PUSHACCOUNTLETTER = 5105;
constexpr UI16 DBMSG_RESPONSE_GETACCOUNTLETTER = 5107;
constexpr UI16 DBMSG_RESPONSE_VOTE = 5109;
constexpr UI16 DBMSG_RESPONSE_VOTESTATUS = 5111;
constexpr UI16 DBMSG_RESPONSE_VOTEINIT = 5113;
// The candidates of a vote, numbered 1..20.
constexpr SI32 kVoteCandidateCount = 20;
// The standing's kinds: 0 to the asking character, 1 shown to everybody, 2 written to the result file.
constexpr UI8 kVoteStatusToChar = 0;
constexpr UI8 kVoteStatusShow = 1;
constexpr UI8 kVoteStatusWrite = 2;

// 5103: one kept letter of the person, for the character at 6.
struct sDBResponse_GetLetter {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    UI8 uiLetter[kLetterWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetLetter, 80);
static_assert(offsetof(sDBResponse_GetLetter, siPersonID) == 12 && offsetof(sDBResponse_GetLetter, uiLetter) == 16);

// 5107: the account's letter, for the character at 6.
struct sDBResponse_GetAccountLetter {
    sDBRequest_Head clHead;
    SI32 siResult;
    char szAccount[kAccountNameSize];
    UI8 uiLetter[kAccountLetterWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetAccountLetter, 544);
static_assert(offsetof(sDBResponse_GetAccountLetter, szAccount) == 12 &&
              offsetof(sDBResponse_GetAccountLetter, uiLetter) == 32);

// 5108: a person's vote, counted by the database.
struct sDBRequest_VoteKing {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVoterCharID;
    SI32 siCandidate;
    sDBRequest_VoteKing(SI32 personId, SI32 charId, SI32 candidate)
        : clHead(5108, sizeof *this), siPersonID(personId), siVoterCharID(charId), siCandidate(candidate) {}
};
VARDUN_WIRE_RECORD(sDBRequest_VoteKing, 20);

// 5109: the voter (person and character) and the candidate voted for.
struct sDBResponse_Vote {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siVoterCharID;
    SI16 siCandidate;
    UI8 uiReserved[2];
};
VARDUN_WIRE_RECORD(sDBResponse_Vote, 24);
static_assert(offsetof(sDBResponse_Vote, siPersonID) == 12 && offsetof(sDBResponse_Vote, siVoterCharID) == 16 &&
              offsetof(sDBResponse_Vote, siCandidate) == 20);

// 5111: the asking character, the count of each candidate and what the standing is for.
struct sDBResponse_VoteStatus {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siAskCharID;
    UI8 uiReserved[4];
    SI32 siCount[kVoteCandidateCount];
    UI8 uiKind;
    UI8 uiReserved2[3];
};
VARDUN_WIRE_RECORD(sDBResponse_VoteStatus, 104);
static_assert(offsetof(sDBResponse_VoteStatus, siAskCharID) == 12 && offsetof(sDBResponse_VoteStatus, siCount) == 20 &&
              offsetof(sDBResponse_VoteStatus, uiKind) == 100);

// 5113: the result of the reset of every vote.
struct sDBResponse_VoteInit {
    sDBRequest_Head clHead;
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sDBResponse_VoteInit, 12);
static_assert(offsetof(sDBResponse_VoteInit, siResult) == 8);

// Letter 74: a level gift of a recommendation, to the recommended person (receiver 1, no name) or
// to the recommender (receiver 0, the recommended person's name).
constexpr UI16 LETTER_RECOMMEND_GIFT = 74;
struct sLetterRecommendGift {
    UI16 uiKind;
    UI16 uiSize;
    UI8 uiReceiver;
    UI8 uiTiredState;
    char szName[20];
    UI8 uiSpare[2];
    SI32 siLevel;
    SI32 siItemUnique;
    SI32 siCount;
};
VARDUN_WIRE_RECORD(sLetterRecommendGift, 40);
static_assert(offsetof(sLetterRecommendGift, szName) == 6 && offsetof(sLetterRecommendGift, siLevel) == 28 &&
              offsetof(sLetterRecommendGift, siCount) == 36);
