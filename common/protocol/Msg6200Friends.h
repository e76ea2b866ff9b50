#pragma once
// Block 6200: friends, the king election and the daily quest.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_BALLOTBOX = 6220;   // header only
constexpr UI16 kStatusRequest6229 = 6229;          // a char unique, 16 bits
constexpr UI16 GAMEMSG_REQUEST_POLLINGGATE = 6233; // header only

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "common/records/BasicRecords.h"
#include "common/records/PersonLists.h"

constexpr UI16 GAMEMSG_RESPONSE_FRIENDADDREQUEST = 6201;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDADD = 6203;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDDEL = 6206;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDLOGIN = 6207;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDLOGOUT = 6208;
constexpr UI16 GAMEMSG_REQUEST_FRIENDLIST = 6209;  // one byte, not read
constexpr UI16 GAMEMSG_RESPONSE_FRIENDLIST = 6210;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDMEMO = 6212;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDMEMOSET = 6214;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDCHANGEGROUP = 6216;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDCHANGEGROUPNAME = 6218;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDALLLIST = 6219;
constexpr UI16 GAMEMSG_RESPONSE_VOTEKINGLIST = 6221;
constexpr UI16 GAMEMSG_RESPONSE_VOTEKINGNOTICE = 6223;
constexpr UI16 GAMEMSG_RESPONSE_VOTEKINGRANK = 6224;
constexpr UI16 GAMEMSG_REQUEST_ELECTIONSTUMP_START = 6225;  // sMsgElectionStumpStart: the title (21 bytes) and the text (256)
constexpr UI16 GAMEMSG_RESPONSE_ELECTIONSTUMP_START = 6226;
constexpr UI16 GAMEMSG_REQUEST_ELECTIONSTUMP_END = 6227;    // header only
constexpr UI16 GAMEMSG_RESPONSE_ELECTIONSTUMP_END = 6228;
constexpr UI16 GAMEMSG_REQUEST_VOTE = 6222;        // SI16 candidate number (its low 16 bits)
constexpr UI16 GAMEMSG_REQUEST_VOTESTATUS = 6230;  // header only
constexpr UI16 GAMEMSG_RESPONSE_VOTESTATUS_START = 6231;
constexpr UI16 GAMEMSG_RESPONSE_VOTESTATUS_COUNT = 6232;

constexpr size_t kFriendNameSize = 20;
constexpr SI32 kFriendGroupLimit = 6;  // the groups a friend may be in: 0..5

// 6201: another player asks to be a friend.
constexpr UI32 kFriendAddRequestNameAt = 12;
struct sFriendAddRequestHead {
    UI8 uiKind;
    UI8 uiReserved[3];
    SI32 siCharId;
    SI32 siPersonId;
};
static_assert(sizeof(sFriendAddRequestHead) == kFriendAddRequestNameAt);

// 6203: a friend added in a slot; the friend's account id follows from 32.
struct sFriendAddBody {
    SI16 siSlot;
    UI8 uiGroup;
    UI8 uiReserved;
    SI32 siPersonId;
    SI32 siCharId;
    char szName[kFriendNameSize];
};
static_assert(sizeof(sFriendAddBody) == 32 && offsetof(sFriendAddBody, uiGroup) == 2 &&
              offsetof(sFriendAddBody, siCharId) == 8 && offsetof(sFriendAddBody, szName) == 12);
constexpr UI32 kFriendAddAccountAt = 32;

// 6206: a friend removed from a slot.
struct sFriendDelBody {
    SI16 siSlot;
    UI8 uiReserved[2];
    SI32 siPersonId;
};
static_assert(sizeof(sFriendDelBody) == 8);

// 6207: a friend logged in; the account id follows from 12.
struct sFriendLoginBody {
    UI8 uiValue;
    UI8 uiReserved[3];
    SI32 siPersonId;
    SI32 siCharId;
};
static_assert(sizeof(sFriendLoginBody) == 12);
constexpr UI32 kFriendLoginAccountAt = 12;

// 6210: what the friend list shows of each slot.
struct sFriendListBody {
    UI8 uiReserved[2500];
    SI32 siMapIndex[MAX_FRIEND_NUMBER];
    SI32 siLevel[MAX_FRIEND_NUMBER];
    SI32 siSecondMapIndex[MAX_FRIEND_NUMBER];
    SI32 siState[MAX_FRIEND_NUMBER];
    SI16 siPostKind[MAX_FRIEND_NUMBER];
    UI8 uiPostValue[MAX_FRIEND_NUMBER];
};
static_assert(sizeof(sFriendListBody) == 4400 && offsetof(sFriendListBody, siMapIndex) == 2500 &&
              offsetof(sFriendListBody, siLevel) == 2900 && offsetof(sFriendListBody, siSecondMapIndex) == 3300 &&
              offsetof(sFriendListBody, siState) == 3700 && offsetof(sFriendListBody, siPostKind) == 4100 &&
              offsetof(sFriendListBody, uiPostValue) == 4300);

// 6216: a friend moved to a group.
struct sFriendChangeGroupBody {
    SI16 siSlot;
    UI8 uiGroup;
    UI8 uiReserved;
    SI32 siPersonId;
};
static_assert(sizeof(sFriendChangeGroupBody) == 8);

// 6218: the group names.
struct sFriendGroupNameBody {
    UI8 uiValid;
    char szGroupName[MAX_FRIEND_GROUP][MAX_FRIEND_GROUPNAME];
};
static_assert(sizeof(sFriendGroupNameBody) == 101);

// The friend dialogs' requests and the answers only they read.
constexpr UI16 GAMEMSG_REQUEST_FRIENDADD = 6200;
constexpr UI16 GAMEMSG_REQUEST_FRIENDADDACCEPT = 6202;
constexpr UI16 GAMEMSG_REQUEST_FRIENDADDREFUSE = 6204;
constexpr UI16 GAMEMSG_REQUEST_FRIENDDEL = 6205;
constexpr UI16 GAMEMSG_REQUEST_FRIENDMEMO = 6211;
constexpr UI16 GAMEMSG_REQUEST_FRIENDMEMOSET = 6213;
constexpr UI16 GAMEMSG_REQUEST_FRIENDMOVEGROUP = 6215;
constexpr UI16 GAMEMSG_REQUEST_FRIENDGROUPNAME = 6217;
constexpr UI32 kFriendListRequestSize = 1;

// 6200: add the named player to a group (the character popup menu sends it too).
struct sFriendAdd {
    UI8 uiGroup;
    char szName[kFriendNameSize];
    // The name cut to 19 bytes and terminated.
    void Set(UI8 group, const char* name) {
        std::memset(this, 0, sizeof *this);
        uiGroup = group;
        if (name) std::memcpy(szName, name, strnlen(name, kFriendNameSize - 1));
    }
};
VARDUN_WIRE_RECORD(sFriendAdd, 21);
static_assert(offsetof(sFriendAdd, szName) == 1);

// A queued friend request, the body of 6202 and 6204: the person id first, unlike 6201.
struct sFriendAddRequest {
    UI8 uiGroup;
    UI8 uiReserved[3];
    SI32 siPersonId;
    SI32 siCharId;
    char szName[kFriendNameSize];
};
VARDUN_WIRE_RECORD(sFriendAddRequest, 32);
static_assert(offsetof(sFriendAddRequest, siPersonId) == 4 && offsetof(sFriendAddRequest, siCharId) == 8 &&
              offsetof(sFriendAddRequest, szName) == 12);

// 6205 and 6211: a friend's person id.
struct sFriendPersonRequest {
    SI32 siPersonId;
};
VARDUN_WIRE_RECORD(sFriendPersonRequest, 4);

// 6215: a friend moved into a group.
struct sFriendMoveGroup {
    UI8 uiGroup;
    UI8 uiReserved[3];
    SI32 siPersonId;
};
VARDUN_WIRE_RECORD(sFriendMoveGroup, 8);
static_assert(offsetof(sFriendMoveGroup, siPersonId) == 4);

// 6217: the five group names; name 0 is empty.
struct sFriendGroupNames {
    char szGroupName[MAX_FRIEND_GROUP][MAX_FRIEND_GROUPNAME];
};
VARDUN_WIRE_RECORD(sFriendGroupNames, 100);

// 6212 carries 201 bytes of memo with no room for a terminator; 6213 sends at most 201 and a NUL.
constexpr size_t kFriendMemoSize = 201;
struct sFriendMemoSet {
    SI32 siPersonId;
    char szMemo[204];
};
VARDUN_WIRE_RECORD(sFriendMemoSet, 208);
static_assert(offsetof(sFriendMemoSet, szMemo) == 4);

// 6221: the king election's candidates from 256.
constexpr SI32 MAX_VOTEKING_CANDIDATE = 20;
constexpr UI32 kVoteKingCandidatesAt = 256;
constexpr UI32 kVoteKingCandidateSize = 284;
constexpr UI32 kVoteKingListBody = kVoteKingCandidatesAt + MAX_VOTEKING_CANDIDATE * kVoteKingCandidateSize;
constexpr size_t kVoteKingPageSize = 260;

// One candidate of 6221; the slot is used when the number is above 0.
struct sVoteKingCandidate {
    SI32 siNumber;
    char szName[kFriendNameSize];
    char szPage[kVoteKingPageSize];  // the candidate's web page
};
static_assert(sizeof(sVoteKingCandidate) == kVoteKingCandidateSize && offsetof(sVoteKingCandidate, szName) == 4 &&
              offsetof(sVoteKingCandidate, szPage) == 24 && std::is_trivially_copyable_v<sVoteKingCandidate>);

// 6223: the candidate a person voted for, by number and name.
struct sVoteKingNoticeBody {
    SI16 siNumber;
    char szName[kFriendNameSize];
};
VARDUN_WIRE_RECORD(sVoteKingNoticeBody, 22);
static_assert(offsetof(sVoteKingNoticeBody, szName) == 2);

// 6224: the candidates' names and their vote counts (name slot n - 1 for candidate n).
struct sVoteKingRankBody {
    char szName[MAX_VOTEKING_CANDIDATE][kFriendNameSize];
    SI32 siNumber[MAX_VOTEKING_CANDIDATE];
};
static_assert(sizeof(sVoteKingRankBody) == 480 && offsetof(sVoteKingRankBody, siNumber) == 400);

// 6226: a campaign speech over a character.
constexpr size_t kStumpTitleSize = 21;
constexpr size_t kStumpTextSize = 256;
struct sElectionStumpBody {
    SI32 siCharUnique;
    char szTitle[kStumpTitleSize];
    char szText[kStumpTextSize];
};
static_assert(offsetof(sElectionStumpBody, szTitle) == 4 && offsetof(sElectionStumpBody, szText) == 25 &&
              sizeof(sElectionStumpBody) == 284);

// 6225: the player's campaign speech to start.
struct sMsgElectionStumpStart {
    char szCandidate[kStumpTitleSize];  // at most 20 characters and the end
    char szSpeech[kStumpTextSize];      // at most 255 characters and the end
};
VARDUN_WIRE_RECORD(sMsgElectionStumpStart, 277);
static_assert(offsetof(sMsgElectionStumpStart, szSpeech) == 21);

// 6231: the vote count starts.
struct sVoteStatusStartBody {
    char szName[MAX_VOTEKING_CANDIDATE][kFriendNameSize];
    UI8 uiCount;
    UI8 uiReserved[3];
    SI32 siTotal;
    SI32 siValue;
};
static_assert(sizeof(sVoteStatusStartBody) == 412 && offsetof(sVoteStatusStartBody, uiCount) == 400 &&
              offsetof(sVoteStatusStartBody, siTotal) == 404 && offsetof(sVoteStatusStartBody, siValue) == 408);
