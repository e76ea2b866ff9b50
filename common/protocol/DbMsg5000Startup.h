#pragma once
// The database manager's start-up road and the link's own messages: the ping of every session, the
// preliminary requests (map types, game date), the start-up information, the two steps' requests
// and the init-complete confirmations. Most start-up requests name a village, an index or nothing;
// they share the small records at the end.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

// The link's ping of each session and its answer.
constexpr UI16 DBMSG_REQUEST_PING = 5017;
constexpr UI16 DBMSG_RESPONSE_PING = 5018;
// The link's numbering of each session's requests and its answer.
constexpr UI16 DBMSG_REQUEST_LINKSEQUENCE = 5041;
constexpr UI16 DBMSG_RESPONSE_LINKSEQUENCE = 5042;
// Preliminary requests, header only.
constexpr UI16 DBMSG_REQUEST_GETGAMEDATE = 5003;
constexpr UI16 DBMSG_RESPONSE_GETGAMEDATE = 5004;
constexpr UI16 DBMSG_REQUEST_GAMEDATESTEP = 5015;
constexpr UI16 DBMSG_RESPONSE_GAMEDATESTEP = 5016;
constexpr UI16 DBMSG_REQUEST_GETMAPTYPEINFO = 5019;
constexpr UI16 DBMSG_RESPONSE_GETMAPTYPEINFO = 5020;
// Step 1.
constexpr UI16 DBMSG_REQUEST_DBSTARTINFO = 5029;
constexpr UI16 DBMSG_REQUEST_GETSTRUCTUREINFO = 400;
constexpr UI16 DBMSG_REQUEST_GETVILLAGEINFO = 402;
constexpr UI16 DBMSG_REQUEST_GETHOUSEAPPLYERLIST = 1504;
constexpr UI16 DBMSG_REQUEST_GETSTRINFO = 5302;
constexpr UI16 DBMSG_REQUEST_MANYLANDUNIT = 2300;
constexpr UI16 DBMSG_REQUEST_LANDAPPLYERLIST = 2308;
constexpr UI16 DBMSG_REQUEST_MANYMINEUNIT = 2600;
constexpr UI16 DBMSG_REQUEST_MINEAPPLYERLIST = 2608;
constexpr UI16 DBMSG_REQUEST_GENERALMEETINGINFO = 1148;
constexpr UI16 DBMSG_REQUEST_INVESTLIST = 1100;
constexpr UI16 DBMSG_REQUEST_MANYCANDIDATEINFO = 1106;
constexpr UI16 DBMSG_REQUEST_GETRESIDENTAPPLYERLIST = 1122;
constexpr UI16 DBMSG_REQUEST_GETSTOCKOFFERINGINFO = 1338;
constexpr UI16 DBMSG_REQUEST_DBINITCOMPLETE = 9000;
constexpr UI16 DBMSG_RESPONSE_DBINITCOMPLETE = 9001;
// Step 2 (2714 the guilds, 2740 their war reservations, 2430 the party-hall reservations, 8928 the
// year ranking and 9108 the server's hour have their records with their features).
constexpr UI16 DBMSG_REQUEST_MANYRANK = 1108;
constexpr UI16 DBMSG_REQUEST_STOCKBIDVILLAGELIST = 1312;
constexpr UI16 DBMSG_REQUEST_STOCKBIDDERLIST = 1316;
constexpr UI16 DBMSG_REQUEST_STOCKORDERLIST = 1300;
constexpr UI16 DBMSG_REQUEST_MARKETORDERLIST = 1400;
constexpr UI16 DBMSG_REQUEST_HORSEMARKETORDERLIST = 1900;
constexpr UI16 DBMSG_REQUEST_REALESTATEMARKETORDERLIST = 2000;
constexpr UI16 DBMSG_REQUEST_SUMMONMARKETORDERLIST = 2100;
constexpr UI16 DBMSG_REQUEST_SUMMONHEROMARKETORDERLIST = 2500;
constexpr UI16 DBMSG_REQUEST_ITEMPRICELIST = 1410;
constexpr UI16 DBMSG_REQUEST_STOCKPRICELIST = 1308;
constexpr UI16 DBMSG_REQUEST_WORLDMONEY_TRADELIST = 502;
constexpr UI16 DBMSG_REQUEST_INITSTATISTICS = 9002;
constexpr UI16 DBMSG_REQUEST_GETWARRANKINFO = 87;
constexpr UI16 DBMSG_REQUEST_MOFUMOFUEVENT_RESERVELIST = 6102;
constexpr UI16 DBMSG_REQUEST_EMPIREINFO = 6308;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_DECORATIONLIST = 2432;
constexpr UI16 DBMSG_REQUEST_FOREIGNMERCHANT_BUYLIMIT = 5422;
constexpr UI16 DBMSG_REQUEST_FOREIGNMERCHANT_NOWMONEY = 5418;
constexpr UI16 DBMSG_REQUEST_SYSTEMBUYMONEY = 9053;
constexpr UI16 DBMSG_REQUEST_NEWUSERNUM = 5027;

// The rank types whose structure information step 1 asks for, in order.
constexpr SI32 kStartupStrRankTypes[] = {5, 2, 4, 3, 1, 6, 7, 9, 10, 11, 13, 16, 14, 15, 17, 18};
// The candidate lists of a village: one request per rank type index.
constexpr SI32 kStartupCandidateRanks = 20;
// The init-complete indexes, each confirmed by the database manager per step.
constexpr SI32 kDBInitCompleteCount = 5;
// The paged lists of step 2: page size and the end of the last page.
constexpr SI32 kStockOrderPage = 100, kStockOrderEnd = 5000;
constexpr SI32 kMarketOrderPage = 50, kMarketOrderEnd = 15000;
constexpr SI32 kWorldMoneyPage = 50, kWorldMoneyEnd = 500;
constexpr SI32 kGuildWarReserveLists = 5;
constexpr SI32 kWarRankInfoCount = 15;
constexpr SI32 kNewUserNumStartupKind = 5;

// The database records' common head: the header, a reserved byte and the id of the character the
// request was made for (0 for the server's own), which the answer carries back.
struct sDBRequest_Head {
    sPacketHeader clHeader;
    UI8 uiReserved;
    UI16 usCharID;

    sDBRequest_Head() { ZeroRecord(this); }
    sDBRequest_Head(UI16 type, UI16 size) : sDBRequest_Head() {
        clHeader.uiSize = size;
        clHeader.uiType = type;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_Head, 8);
static_assert(offsetof(sDBRequest_Head, usCharID) == 6);

// A request of one 32-bit value at 8 (a village, an index).
struct sDBRequest_Value {
    sDBRequest_Head clHead;
    SI32 siValue;

    sDBRequest_Value(UI16 type, SI32 value) : clHead(type, sizeof *this), siValue(value) {}
};
VARDUN_WIRE_RECORD(sDBRequest_Value, 12);
static_assert(offsetof(sDBRequest_Value, siValue) == 8);

// A request of two 32-bit values at 8 and 12: a village and a rank type (5302), the first entry and
// the count of a page (1300, 1400, 502).
struct sDBRequest_Pair {
    sDBRequest_Head clHead;
    SI32 siFirst;
    SI32 siSecond;

    sDBRequest_Pair(UI16 type, SI32 first, SI32 second) : clHead(type, sizeof *this), siFirst(first), siSecond(second) {}
};
VARDUN_WIRE_RECORD(sDBRequest_Pair, 16);
static_assert(offsetof(sDBRequest_Pair, siFirst) == 8 && offsetof(sDBRequest_Pair, siSecond) == 12);

// 5017: the session's index and the tick count of the ping; 5018 carries the index back at 8.
struct sDBRequest_Ping {
    sDBRequest_Head clHead;
    SI32 siSession;
    UI32 uiTick;

    sDBRequest_Ping(SI32 session, UI32 tick) : clHead(DBMSG_REQUEST_PING, sizeof *this), siSession(session), uiTick(tick) {}
};
VARDUN_WIRE_RECORD(sDBRequest_Ping, 16);
static_assert(offsetof(sDBRequest_Ping, siSession) == 8 && offsetof(sDBRequest_Ping, uiTick) == 12);

// 5041, the first message of every connection of a session: the requests that follow (pings and
// this one aside) are numbered on from uiNumber in the run's count of the session, so that the
// manager applies a request it already applied before a drop only once. 5042 answers with
// uiNumber the last request of the run's session the manager applied (0 when none).
struct sDBRequest_LinkSequence {
    sDBRequest_Head clHead;
    SI32 siSession;
    UI32 uiRun;
    UI32 uiNumber;

    sDBRequest_LinkSequence(UI16 type, SI32 session, UI32 run, UI32 number)
        : clHead(type, sizeof *this), siSession(session), uiRun(run), uiNumber(number) {}
};
VARDUN_WIRE_RECORD(sDBRequest_LinkSequence, 20);
static_assert(offsetof(sDBRequest_LinkSequence, uiRun) == 12 && offsetof(sDBRequest_LinkSequence, uiNumber) == 16);

// 5029: the start-up information; the body carries nothing.
struct sDBRequest_DBStartInfo {
    sDBRequest_Head clHead{DBMSG_REQUEST_DBSTARTINFO, 32};
    UI8 uiReserved[24] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_DBStartInfo, 32);

// 1106 (7 bytes): the rank type index and the village in the bytes at 5 and 6.
#pragma pack(push, 1)
struct sDBRequest_ManyCandidateInfo {
    sPacketHeader clHeader;
    UI8 uiRankType;
    UI8 uiVillage;
};
#pragma pack(pop)
VARDUN_WIRE_RECORD(sDBRequest_ManyCandidateInfo, 7);
static_assert(offsetof(sDBRequest_ManyCandidateInfo, uiRankType) == 5 &&
              offsetof(sDBRequest_ManyCandidateInfo, uiVillage) == 6);

// 9000: init-complete index 0..4 at 8 and the step (1 or 2) at 12; 9001 answers with the same.
struct sDBRequest_DBInitComplete {
    sDBRequest_Head clHead;
    SI32 siIndex;
    SI16 siStep;
    UI8 uiReserved[2] = {};

    sDBRequest_DBInitComplete(SI32 index, SI16 step)
        : clHead(DBMSG_REQUEST_DBINITCOMPLETE, sizeof *this), siIndex(index), siStep(step) {}
};
VARDUN_WIRE_RECORD(sDBRequest_DBInitComplete, 16);
static_assert(offsetof(sDBRequest_DBInitComplete, siIndex) == 8 && offsetof(sDBRequest_DBInitComplete, siStep) == 12);
using sDBResponse_DBInitComplete = sDBRequest_DBInitComplete;

// 6102: the local date the reservations are read from.
struct sDBRequest_DatedList {
    sDBRequest_Head clHead;
    platform::SYSTEMTIME clTime;

    sDBRequest_DatedList(UI16 type, const platform::SYSTEMTIME& time) : clHead(type, sizeof *this), clTime(time) {}
};
VARDUN_WIRE_RECORD(sDBRequest_DatedList, 24);
static_assert(offsetof(sDBRequest_DatedList, clTime) == 8);

// 5027: the new-user counts; kind 5 is the start-up's query, with the server's date and time.
struct sDBRequest_NewUserNum {
    sDBRequest_Head clHead;
    SI32 siPersonID = 0;
    SI32 siKind;
    platform::SYSTEMTIME clTime;

    sDBRequest_NewUserNum(SI32 kind, const platform::SYSTEMTIME& time)
        : clHead(DBMSG_REQUEST_NEWUSERNUM, sizeof *this), siKind(kind), clTime(time) {}
};
VARDUN_WIRE_RECORD(sDBRequest_NewUserNum, 32);
static_assert(offsetof(sDBRequest_NewUserNum, siKind) == 12 && offsetof(sDBRequest_NewUserNum, clTime) == 16);

// ---- the start-up answers ----
constexpr UI16 DBMSG_RESPONSE_DBPING = 5002;
constexpr UI16 DBMSG_RESPONSE_NEWUSERNUM = 5028;
constexpr UI16 DBMSG_RESPONSE_DBSTARTINFO = 5030;
constexpr UI16 DBMSG_REQUEST_SETFOURLEAF = 5037;
constexpr UI16 DBMSG_RESPONSE_SETFOURLEAF = 5038;
constexpr UI16 DBMSG_RESPONSE_INITSTATISTICS = 9003;
// The map types of 5020: one per map index.
constexpr SI32 kMapTypeInfoCount = 400;
// The four-leaf item the server hands out when the start-up information names none.
constexpr SI16 kDefaultFourLeafUnique = 2755;
// The new-user query's kinds: 1..3 a game master's, 5 the start-up's (kNewUserNumStartupKind).
constexpr SI32 kNewUserNumGMKindLast = 3;
// 9003: the server statistics' bytes.
constexpr size_t kInitStatisticsSize = 144;

// 5002: the result and the server's clock when the request left.
struct sDBResponse_DBPing {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siSentClock;
};
VARDUN_WIRE_RECORD(sDBResponse_DBPing, 16);
static_assert(offsetof(sDBResponse_DBPing, siResult) == 8 && offsetof(sDBResponse_DBPing, siSentClock) == 12);

// 5004: the result and the game date (the year keeps its low 8 bits).
struct sDBResponse_GetGameDate {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siYear;
    UI32 uiMonth;
    UI32 uiDay;
    UI32 uiHour;
    UI32 uiMinute;
};
VARDUN_WIRE_RECORD(sDBResponse_GetGameDate, 32);
static_assert(offsetof(sDBResponse_GetGameDate, siYear) == 12 && offsetof(sDBResponse_GetGameDate, uiMinute) == 28);

// 5020: the result and the map type of every map index.
struct sDBResponse_GetMapTypeInfo {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI16 siMapType[kMapTypeInfoCount];
};
VARDUN_WIRE_RECORD(sDBResponse_GetMapTypeInfo, 812);
static_assert(offsetof(sDBResponse_GetMapTypeInfo, siMapType) == 12);

// 5028: the new-user counts of a query kind, with the asking character and its person.
struct sDBResponse_NewUserNum {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI16 usAskCharID;
    UI8 uiReserved[2];
    UI32 uiPersonID;
    SI32 siKind;
    UI32 uiFirstCount;
    UI32 uiSecondCount;
};
VARDUN_WIRE_RECORD(sDBResponse_NewUserNum, 32);
static_assert(offsetof(sDBResponse_NewUserNum, usAskCharID) == 12 && offsetof(sDBResponse_NewUserNum, uiPersonID) == 16 &&
              offsetof(sDBResponse_NewUserNum, siKind) == 20 && offsetof(sDBResponse_NewUserNum, uiFirstCount) == 24 &&
              offsetof(sDBResponse_NewUserNum, uiSecondCount) == 28);

// 5030: the start-up information.
struct sDBResponse_DBStartInfo {
    sDBRequest_Head clHead;
    UI32 uiResult;
    UI32 uiStockOfferingVillage;
    SI32 siVillageMarkState;
    SI16 siFourLeafUnique;
    UI8 uiReserved[2];
};
VARDUN_WIRE_RECORD(sDBResponse_DBStartInfo, 24);
static_assert(offsetof(sDBResponse_DBStartInfo, uiStockOfferingVillage) == 12 &&
              offsetof(sDBResponse_DBStartInfo, siVillageMarkState) == 16 &&
              offsetof(sDBResponse_DBStartInfo, siFourLeafUnique) == 20);

// 5037 (8 bytes): the item unique sits where other requests carry their character id.
#pragma pack(push, 1)
struct sDBRequest_SetFourLeaf {
    sPacketHeader clHeader;
    UI8 uiReserved;
    SI16 siItemUnique;
};
#pragma pack(pop)
VARDUN_WIRE_RECORD(sDBRequest_SetFourLeaf, 8);
static_assert(offsetof(sDBRequest_SetFourLeaf, siItemUnique) == 6);

// 5038: the result and the four-leaf item now in force.
struct sDBResponse_SetFourLeaf {
    sDBRequest_Head clHead;
    UI32 uiResult;
    SI16 siFourLeafUnique;
    UI8 uiReserved[2];
};
VARDUN_WIRE_RECORD(sDBResponse_SetFourLeaf, 16);
static_assert(offsetof(sDBResponse_SetFourLeaf, siFourLeafUnique) == 12);

// 9003: the server statistics, no result.
struct sDBResponse_InitStatistics {
    sDBRequest_Head clHead;
    UI8 uiStatistics[kInitStatisticsSize];
};
VARDUN_WIRE_RECORD(sDBResponse_InitStatistics, 152);
static_assert(offsetof(sDBResponse_InitStatistics, uiStatistics) == 8);
