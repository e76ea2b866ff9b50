#pragma once
// Database-manager block 5500, the friend lists: the answers that add, accept, remove and group
// friends, carry a friend's memo and give the whole list at log-in.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/BasicRecords.h"
#include "common/records/PersonLists.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_ADDFRIEND = 5501;
constexpr UI16 DBMSG_RESPONSE_REMOVEFRIEND = 5503;
constexpr UI16 DBMSG_RESPONSE_ACCEPTFRIEND = 5505;
constexpr UI16 DBMSG_RESPONSE_DELETEFRIEND = 5507;
constexpr UI16 DBMSG_RESPONSE_FRIENDMEMO = 5509;
constexpr UI16 DBMSG_RESPONSE_SETFRIENDMEMO = 5511;
constexpr UI16 DBMSG_RESPONSE_CHANGEFRIENDGROUP = 5513;
constexpr UI16 DBMSG_RESPONSE_CHANGEGROUPNAME = 5515;
constexpr UI16 DBMSG_RESPONSE_FRIENDLIST = 5517;

constexpr size_t kFriendMemoChars = 200;

// 5501, 5503, 5507: a person (the character at 16) and one friend; 5501 also the friend's name.
struct sDBResponse_FriendPair {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siFriendPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_FriendPair, 24);
struct sDBResponse_AddFriend {
    sDBResponse_FriendPair clPair;
    char szFriendName[20];
};
VARDUN_WIRE_RECORD(sDBResponse_AddFriend, 44);
static_assert(offsetof(sDBResponse_AddFriend, szFriendName) == 24);

// 5505: a friendship accepted by both sides: each side's group in the other's list.
struct sDBResponse_AcceptFriend {
    sDBResponse_ItemHead clHead;
    UI8 uiGroupOfA;  // in B's list
    UI8 uiPad0[3];
    SI32 siPersonA;
    SI32 siCharA;
    char szNameA[20];
    UI8 uiGroupOfB;  // in A's list
    UI8 uiPad1[3];
    SI32 siPersonB;
    SI32 siValueB;  // must be above 0
    char szNameB[20];
};
VARDUN_WIRE_RECORD(sDBResponse_AcceptFriend, 76);
static_assert(offsetof(sDBResponse_AcceptFriend, siPersonA) == 16 && offsetof(sDBResponse_AcceptFriend, szNameA) == 24 &&
              offsetof(sDBResponse_AcceptFriend, uiGroupOfB) == 44 && offsetof(sDBResponse_AcceptFriend, siPersonB) == 48 &&
              offsetof(sDBResponse_AcceptFriend, siValueB) == 52 && offsetof(sDBResponse_AcceptFriend, szNameB) == 56);

// 5509: a friend's memo.
struct sDBResponse_FriendMemo {
    sDBResponse_ItemHead clHead;
    char szMemo[204];  // at most 200 characters are passed on
    SI32 siCharID;
};
VARDUN_WIRE_RECORD(sDBResponse_FriendMemo, 220);
static_assert(offsetof(sDBResponse_FriendMemo, siCharID) == 216);

// 5511: a memo saved.
struct sDBResponse_SetFriendMemo {
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
};
VARDUN_WIRE_RECORD(sDBResponse_SetFriendMemo, 16);

// 5513: a friend moved to another group.
struct sDBResponse_ChangeFriendGroup {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    UI8 uiGroup;
    UI8 uiPad[3];
    SI32 siFriendPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_ChangeFriendGroup, 28);
static_assert(offsetof(sDBResponse_ChangeFriendGroup, uiGroup) == 20 && offsetof(sDBResponse_ChangeFriendGroup, siFriendPersonID) == 24);

// 5515: the group names saved.
struct sDBResponse_ChangeGroupName {
    sDBResponse_ItemHead clHead;
    char szGroupName[MAX_FRIEND_GROUP][MAX_FRIEND_GROUPNAME];
    SI32 siCharID;
};
VARDUN_WIRE_RECORD(sDBResponse_ChangeGroupName, 116);
static_assert(offsetof(sDBResponse_ChangeGroupName, siCharID) == 112);

// 5517: the whole list at log-in (no result field).
struct sDBResponse_FriendList {
    sPacketHeader clHeader;
    UI8 uiPad[3];
    SI32 siCharID;
    SI32 siNotify;  // 1: the friends are told of the log-in
    char szGroupName[MAX_FRIEND_GROUP][MAX_FRIEND_GROUPNAME];
    UI8 uiGroup[MAX_FRIEND_NUMBER];
    sPersonIdName clFriend[MAX_FRIEND_NUMBER];
    char szText[MAX_FRIEND_NUMBER][MAX_FRIEND_TEXT];
};
VARDUN_WIRE_RECORD(sDBResponse_FriendList, 4616);
static_assert(offsetof(sDBResponse_FriendList, siCharID) == 8 && offsetof(sDBResponse_FriendList, szGroupName) == 16 &&
              offsetof(sDBResponse_FriendList, uiGroup) == 116 && offsetof(sDBResponse_FriendList, clFriend) == 216 &&
              offsetof(sDBResponse_FriendList, szText) == 2616);

// ---- the requests of the friend lists (session 0) ----
constexpr UI16 DBMSG_REQUEST_FRIENDDEL = 5506;
constexpr UI16 DBMSG_REQUEST_FRIENDGETMEMO = 5508;
constexpr UI16 DBMSG_REQUEST_FRIENDSETMEMO = 5510;
constexpr UI16 DBMSG_REQUEST_FRIENDCHANGEGROUP = 5512;
constexpr UI16 DBMSG_REQUEST_FRIENDCHANGEGROUPNAME = 5514;

// 5504: an accepted friend request; the accepter's group rides in the reserved byte.
struct sDBRequest_FriendAdd {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siCharID;
    char szName[20];  // byte 19 always 0
    SI32 siAskerPersonID;
    SI32 siAskerCharID;
    char szAskerName[20];

    sDBRequest_FriendAdd() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_FRIENDADD, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_FriendAdd, 64);
static_assert(offsetof(sDBRequest_FriendAdd, siCharID) == 12 && offsetof(sDBRequest_FriendAdd, szName) == 16 &&
              offsetof(sDBRequest_FriendAdd, siAskerPersonID) == 36 && offsetof(sDBRequest_FriendAdd, szAskerName) == 44);

// 5506: a friend removed.
struct sDBRequest_FriendDel {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siFriendPersonID;

    sDBRequest_FriendDel() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_FRIENDDEL, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_FriendDel, 20);

// 5508: a friend's memo asked for (the character last).
struct sDBRequest_FriendGetMemo {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siFriendPersonID;
    SI32 siCharID;

    sDBRequest_FriendGetMemo() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_FRIENDGETMEMO, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_FriendGetMemo, 20);

// 5510: a friend's memo written: at most 200 characters and a zero.
struct sDBRequest_FriendSetMemo {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siFriendPersonID;
    char szMemo[204];
    SI32 siCharID;

    sDBRequest_FriendSetMemo() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_FRIENDSETMEMO, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_FriendSetMemo, 224);
static_assert(offsetof(sDBRequest_FriendSetMemo, szMemo) == 16 && offsetof(sDBRequest_FriendSetMemo, siCharID) == 220);

// 5512: a friend moved to a group.
struct sDBRequest_FriendChangeGroup {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siGroup;
    SI32 siFriendPersonID;

    sDBRequest_FriendChangeGroup() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_FRIENDCHANGEGROUP, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_FriendChangeGroup, 24);

// 5514: the five group names.
struct sDBRequest_FriendChangeGroupName {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    char szGroupName[MAX_FRIEND_GROUP][MAX_FRIEND_GROUPNAME];
    SI32 siCharID;

    sDBRequest_FriendChangeGroupName() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_FRIENDCHANGEGROUPNAME, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_FriendChangeGroupName, 116);
static_assert(offsetof(sDBRequest_FriendChangeGroupName, szGroupName) == 12 &&
              offsetof(sDBRequest_FriendChangeGroupName, siCharID) == 112);
