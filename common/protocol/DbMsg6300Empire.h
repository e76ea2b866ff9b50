#pragma once
// The empire record as the database's answers (6309) and the empire information (7960) carry it.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr SI32 EMPIRE_VILLAGES = 5;
constexpr SI32 EMPIRE_GUILDS = 3;

struct cltEmpireInfo {
    SI32 siUnique;                          // 0: the entry is free
    SI32 siVillage[EMPIRE_VILLAGES];        // the first is the founding village; 0 an empty place
    SI64 siVillageMoney[EMPIRE_VILLAGES];   // by village place
    SI32 siGuild[EMPIRE_GUILDS];            // 0 an empty place
    UI8 uiReserved76[4];
    SI64 siMoney;

    cltEmpireInfo() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltEmpireInfo, 88);
static_assert(offsetof(cltEmpireInfo, siVillage) == 4 && offsetof(cltEmpireInfo, siVillageMoney) == 24 &&
              offsetof(cltEmpireInfo, siGuild) == 64 && offsetof(cltEmpireInfo, siMoney) == 80);

#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_EMPIRE_CREATE = 6301;
constexpr UI16 DBMSG_RESPONSE_EMPIRE_6303 = 6303;
constexpr UI16 DBMSG_RESPONSE_EMPIRE_JOIN = 6305;
constexpr UI16 DBMSG_RESPONSE_EMPIRE_PAYMONEY = 6307;
constexpr UI16 DBMSG_RESPONSE_ALLEMPIREINFO = 6309;
constexpr SI32 kEmpireTable = 45;

struct sDBResponse_Empire_Create {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siFounderCharID;
    SI32 siEmpire;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sDBResponse_Empire_Create, 24);
static_assert(offsetof(sDBResponse_Empire_Create, siResult) == 8 && offsetof(sDBResponse_Empire_Create, siVillage) == 20);

struct sDBResponse_Empire_Join {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siInviterCharID;
    SI32 siAskerCharID;
    SI32 siEmpire;
    SI32 siKind;  // 0 a village joins, 1 a guild joins
    SI32 siVillage;
    SI32 siGuild;
};
VARDUN_WIRE_RECORD(sDBResponse_Empire_Join, 36);
static_assert(offsetof(sDBResponse_Empire_Join, siKind) == 24 && offsetof(sDBResponse_Empire_Join, siGuild) == 32);

struct sDBResponse_Empire_PayMoney {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siAskerCharID;
    SI32 siEmpire;
    SI32 siVillage;
    SI64 siEmpireMoney;
    UI8 uiPad32[8];
    SI64 siVillageMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_Empire_PayMoney, 48);
static_assert(offsetof(sDBResponse_Empire_PayMoney, siEmpireMoney) == 24 &&
              offsetof(sDBResponse_Empire_PayMoney, siVillageMoney) == 40);

struct sDBResponse_AllEmpireInfo {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    cltEmpireInfo clEmpire[kEmpireTable];
};
VARDUN_WIRE_RECORD(sDBResponse_AllEmpireInfo, 3968);
static_assert(offsetof(sDBResponse_AllEmpireInfo, clEmpire) == 8);

// 7960: one empire's view with its chiefs' and masters' names and counts.
struct cltGameMsgResponse_EmpireInfo {
    UI8 uiZero;
    UI8 uiView;  // 1: the view of one empire
    UI8 uiPad2[2];
    SI32 siEmpireList[kEmpireTable];
    cltEmpireInfo clEmpire;
    char szChiefName[EMPIRE_VILLAGES][20];
    SI32 siResidentCount[EMPIRE_VILLAGES];
    char szMasterName[EMPIRE_GUILDS][20];
    SI32 siMemberCount[EMPIRE_GUILDS];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_EmpireInfo, 464);
static_assert(offsetof(cltGameMsgResponse_EmpireInfo, clEmpire) == 184 &&
              offsetof(cltGameMsgResponse_EmpireInfo, szChiefName) == 272 &&
              offsetof(cltGameMsgResponse_EmpireInfo, siResidentCount) == 372 &&
              offsetof(cltGameMsgResponse_EmpireInfo, szMasterName) == 392 &&
              offsetof(cltGameMsgResponse_EmpireInfo, siMemberCount) == 452);

struct sMsgEmpireJoin {
    UI8 uiToAsker;  // 0 to the inviter, 1 to the asker
    UI8 uiPad1[3];
    SI32 siEmpire;
    SI32 siVillage;
    SI32 siGuild;
};
VARDUN_WIRE_RECORD(sMsgEmpireJoin, 16);

// ---- the empire requests of a player and their database records ----
constexpr UI16 GAMEMSG_REQUEST_EMPIRE_CREATE = 7950;   // header only
constexpr UI16 GAMEMSG_REQUEST_EMPIRE_7952 = 7952;     // taken and ignored
constexpr UI16 GAMEMSG_REQUEST_EMPIRE_INVITE = 7954;   // sMsgEmpireInvite
constexpr UI16 GAMEMSG_REQUEST_EMPIRE_SECEDE = 7956;   // sMsgEmpireSecede
constexpr UI16 GAMEMSG_REQUEST_EMPIRE_CONTRIBUTE = 7958;  // SI32 amount
constexpr UI16 GAMEMSG_REQUEST_EMPIRE_INFO = 7959;     // sMsgEmpireInfoAsk
constexpr UI16 GAMEMSG_REQUEST_EMPIRE_SECEDE2 = 7963;  // as 7956
constexpr UI16 DBMSG_REQUEST_EMPIRE_CREATE = 6300;
constexpr UI16 DBMSG_REQUEST_EMPIRE_JOIN = 6304;
constexpr UI16 DBMSG_REQUEST_EMPIRE_SECEDE = 6306;
constexpr UI16 DBMSG_REQUEST_EMPIRE_CONTRIBUTE = 6310;
constexpr SI32 EMPIRE_CREATE_COST = 1000000000;
constexpr UI8 EMPIRE_KIND_VILLAGE = 0, EMPIRE_KIND_GUILD = 1, EMPIRE_KIND_INVITER_COPY = 2;

// 7954: a village chief (kind 0) or a guild master (kind 1) invited by name.
struct sMsgEmpireInvite {
    UI8 uiKind;
    char szName[20];
};
VARDUN_WIRE_RECORD(sMsgEmpireInvite, 21);

// 7956 and 7963: way 0 the empire drops a village or a guild, 1 the sender's village leaves, 2 his guild.
struct sMsgEmpireSecede {
    UI8 uiWay;
    UI8 uiPad[3];
    SI32 siVillage;
    SI32 siGuild;
};
VARDUN_WIRE_RECORD(sMsgEmpireSecede, 12);

// 7959: the empire to show: the first, the sender's own, or a village's.
struct sMsgEmpireInfoAsk {
    UI8 uiFirst;
    UI8 uiOwn;
    UI8 uiPad[2];
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sMsgEmpireInfoAsk, 8);

// 7955: the invitation (and the inviter's copy, kind 2).
struct sMsgEmpireInvitation {
    UI8 uiKind;
    UI8 uiPad[3];
    SI32 siEmpire;
    SI32 siFoundingVillage;
    SI32 siInviterPersonID;
};
VARDUN_WIRE_RECORD(sMsgEmpireInvitation, 16);

// 6300: a village founds an empire with its city hall's money.
struct sDBRequest_CreateEmpire {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siVillage;
    SI32 siCost;
    SI32 siZero;

    sDBRequest_CreateEmpire() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_EMPIRE_CREATE, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_CreateEmpire, 24);

// 6304: an invited village or guild joins.
struct sDBRequest_JoinEmpire {
    sDBRequest_Head clHead;
    SI32 siInviterCharID;
    SI32 siCharID;
    SI32 siKind;
    SI32 siEmpire;
    SI32 siVillage;
    SI32 siGuild;

    sDBRequest_JoinEmpire() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_EMPIRE_JOIN, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_JoinEmpire, 32);
static_assert(offsetof(sDBRequest_JoinEmpire, siGuild) == 28);

// 6306: a village or a guild leaves or is dropped.
struct sDBRequest_SecedeEmpire {
    sDBRequest_Head clHead;
    SI32 siCharID;
    UI8 uiDropped;
    UI8 uiPad[3];
    SI32 siGuildFlag;
    SI32 siEmpire;
    SI32 siVillage;
    SI32 siGuild;

    sDBRequest_SecedeEmpire() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_EMPIRE_SECEDE, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SecedeEmpire, 32);
static_assert(offsetof(sDBRequest_SecedeEmpire, siGuildFlag) == 16 && offsetof(sDBRequest_SecedeEmpire, siGuild) == 28);

// 6310: a member village's city-hall money moved to the empire.
struct sDBRequest_EmpireContribute {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siEmpire;
    SI32 siVillage;
    UI8 uiPad[4];
    SI64 siAmount;

    sDBRequest_EmpireContribute() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_EMPIRE_CONTRIBUTE, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_EmpireContribute, 32);
static_assert(offsetof(sDBRequest_EmpireContribute, siAmount) == 24);
