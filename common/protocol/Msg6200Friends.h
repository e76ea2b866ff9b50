#pragma once
// Block 6200: friends, the king election and the daily quest.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_BALLOTBOX = 6220;   // header only
constexpr UI16 kStatusRequest6229 = 6229;          // a char unique, 16 bits
constexpr UI16 GAMEMSG_REQUEST_POLLINGGATE = 6233; // header only

#include <cstddef>

#include "common/records/BasicRecords.h"

constexpr UI16 GAMEMSG_RESPONSE_FRIENDADDREQUEST = 6201;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDADD = 6203;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDDEL = 6206;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDLOGIN = 6207;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDLOGOUT = 6208;
constexpr UI16 GAMEMSG_REQUEST_FRIENDLIST = 6209;  // header only
constexpr UI16 GAMEMSG_RESPONSE_FRIENDLIST = 6210;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDMEMO = 6212;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDMEMOSET = 6214;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDCHANGEGROUP = 6216;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDCHANGEGROUPNAME = 6218;
constexpr UI16 GAMEMSG_RESPONSE_FRIENDALLLIST = 6219;
constexpr UI16 GAMEMSG_RESPONSE_VOTEKINGLIST = 6221;
constexpr UI16 GAMEMSG_RESPONSE_VOTEKINGNOTICE = 6223;
constexpr UI16 GAMEMSG_RESPONSE_VOTEKINGRANK = 6224;
constexpr UI16 GAMEMSG_RESPONSE_ELECTIONSTUMP_START = 6226;
constexpr UI16 GAMEMSG_RESPONSE_ELECTIONSTUMP_END = 6228;
constexpr UI16 GAMEMSG_REQUEST_VOTESTATUS = 6230;  // header only
constexpr UI16 GAMEMSG_RESPONSE_VOTESTATUS_START = 6231;
constexpr UI16 GAMEMSG_RESPONSE_VOTESTATUS_COUNT = 6232;

constexpr SI32 MAX_FRIEND_NUMBER = 100;
constexpr SI32 MAX_FRIEND_GROUPNAME = 5;
constexpr SI32 MAX_FRIEND_GROUP = 6;  // group 0 shows every friend
constexpr size_t kFriendNameSize = 20;

// The player's friend record, as 6219 carries it whole. A slot is used when its person id is above 0.
struct cltFriendInfo {
    char szGroupName[MAX_FRIEND_GROUPNAME][kFriendNameSize];
    UI8 uiGroup[MAX_FRIEND_NUMBER];
    sPersonIdName clFriend[MAX_FRIEND_NUMBER];
    char szName[MAX_FRIEND_NUMBER][kFriendNameSize];
    SI32 siCharId[MAX_FRIEND_NUMBER];  // the friend's character while connected
    UI8 uiConnected[MAX_FRIEND_NUMBER];

    bool IsSlot(SI32 slot) const { return slot >= 0 && slot < MAX_FRIEND_NUMBER; }
    // The slot holding the person; -1 when none does.
    SI32 FindPerson(SI32 personId) const {
        if (personId <= 0) return -1;
        for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
            if (clFriend[i].siPersonID == personId) return i;
        return -1;
    }
};
static_assert(sizeof(cltFriendInfo) == 5100 && offsetof(cltFriendInfo, uiGroup) == 100 &&
              offsetof(cltFriendInfo, clFriend) == 200 && offsetof(cltFriendInfo, szName) == 2600 &&
              offsetof(cltFriendInfo, siCharId) == 4600 && offsetof(cltFriendInfo, uiConnected) == 5000);

// 6201: another player asks to be a friend.
constexpr UI32 kFriendAddRequestNameAt = 12;
struct sFriendAddRequestHead {
    UI8 uiKind;
    UI8 uiReserved[3];
    SI32 siCharId;
    SI32 siPersonId;
};
static_assert(sizeof(sFriendAddRequestHead) == kFriendAddRequestNameAt);

// 6203: a friend added in a slot; the friend's further data follows from 32.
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

// 6206: a friend removed from a slot.
struct sFriendDelBody {
    SI16 siSlot;
    UI8 uiReserved[2];
    SI32 siPersonId;
};
static_assert(sizeof(sFriendDelBody) == 8);

// 6207: a friend logged in; further data follows from 12.
struct sFriendLoginBody {
    UI8 uiValue;
    UI8 uiReserved[3];
    SI32 siPersonId;
    SI32 siCharId;
};
static_assert(sizeof(sFriendLoginBody) == 12);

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
    char szGroupName[MAX_FRIEND_GROUPNAME][kFriendNameSize];
};
static_assert(sizeof(sFriendGroupNameBody) == 101);

// 6221: the king election's candidates from 256.
constexpr SI32 MAX_VOTEKING_CANDIDATE = 20;
constexpr UI32 kVoteKingCandidatesAt = 256;
constexpr UI32 kVoteKingCandidateSize = 284;
constexpr UI32 kVoteKingListBody = kVoteKingCandidatesAt + MAX_VOTEKING_CANDIDATE * kVoteKingCandidateSize;

// 6224: the candidates' names and numbers.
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
