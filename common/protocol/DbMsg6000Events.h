#pragma once
// Database-manager blocks 6000-6200 and the year ranking: the token lottery, the MofuMofu
// reservations, an event's steps and the guild year ranking, with the game messages they answer.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_TOKENLOTTERY = 6001;
constexpr UI16 DBMSG_RESPONSE_MOFUMOFUEVENT_RESERVE = 6101;
constexpr UI16 DBMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST = 6103;
constexpr UI16 DBMSG_RESPONSE_EVENTSTEP = 6201;
constexpr UI16 DBMSG_RESPONSE_YEARRANKING = 8929;

constexpr SI32 kMofuMofuReservations = 24;
constexpr SI32 kYearRankingEntries = 10;

// 6001: a token lottery's prize and the two token slots' new content.
struct sDBResponse_TokenLottery {
    sDBResponse_ItemHead clHead;  // 1 done, -2 refused
    SI32 siPersonID;
    SI16 siSlotA;
    SI16 siSlotB;
    cltItem clItemA;
    cltItem clItemB;
    SI16 siCounter;
    UI8 uiFirstPrize;
    UI8 uiPad191;
    cltItem clPrize;
};
VARDUN_WIRE_RECORD(sDBResponse_TokenLottery, 276);
static_assert(offsetof(sDBResponse_TokenLottery, clItemA) == 20 && offsetof(sDBResponse_TokenLottery, clItemB) == 104 &&
              offsetof(sDBResponse_TokenLottery, siCounter) == 188 && offsetof(sDBResponse_TokenLottery, uiFirstPrize) == 190 &&
              offsetof(sDBResponse_TokenLottery, clPrize) == 192);

// 6100: a village's MofuMofu reservation of an hour, paid by its city hall.
constexpr UI16 DBMSG_REQUEST_MOFUMOFUEVENT_RESERVE = 6100;
struct sDBRequest_MofuMofuEvent_Reserve {
    sDBRequest_Head clHead;
    SI32 siPersonID = 0;
    sMofuMofuSlot clReserve = {};  // the hour; its village is the one reserving
    SI64 siCost = 0;

    sDBRequest_MofuMofuEvent_Reserve() : clHead(DBMSG_REQUEST_MOFUMOFUEVENT_RESERVE, sizeof(sDBRequest_MofuMofuEvent_Reserve)) {}
};
VARDUN_WIRE_RECORD(sDBRequest_MofuMofuEvent_Reserve, 40);
static_assert(offsetof(sDBRequest_MofuMofuEvent_Reserve, clReserve) == 12 &&
              offsetof(sDBRequest_MofuMofuEvent_Reserve, siCost) == 32);

// 6101: a village's MofuMofu reservation, its cost and the city hall's money after it.
struct sDBResponse_MofuMofuEvent_Reserve {
    sDBResponse_ItemHead clHead;
    sMofuMofuSlot clReserve;
    SI64 siCost;
    SI64 siCityHallMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_MofuMofuEvent_Reserve, 48);
static_assert(offsetof(sDBResponse_MofuMofuEvent_Reserve, clReserve) == 12 &&
              offsetof(sDBResponse_MofuMofuEvent_Reserve, siCost) == 32 &&
              offsetof(sDBResponse_MofuMofuEvent_Reserve, siCityHallMoney) == 40);

// 6103: the stored reservations.
struct sDBResponse_MofuMofuEvent_ReserveList {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    sMofuMofuSlot clReserve[kMofuMofuReservations];
};
VARDUN_WIRE_RECORD(sDBResponse_MofuMofuEvent_ReserveList, 488);

// 7701 and 7703.
struct sMsgMofuMofuReserveResult {
    SI32 siResult;
    SI16 siYear, siMonth, siDay, siHour;
};
VARDUN_WIRE_RECORD(sMsgMofuMofuReserveResult, 12);
// 7703: SI16 count, then the reservations unaligned from 2 (482 bytes).
constexpr UI32 kMofuMofuReserveListBody = 2 + kMofuMofuReservations * sizeof(sMofuMofuSlot);
static_assert(kMofuMofuReserveListBody == 482);

// 6201: an event's step and kind.
struct sDBResponse_EventStep {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI32 siStep;
    SI32 siKind;
};
VARDUN_WIRE_RECORD(sDBResponse_EventStep, 20);
static_assert(offsetof(sDBResponse_EventStep, siPersonID) == 8 && offsetof(sDBResponse_EventStep, siStep) == 12);
struct sMsgEventStep {
    SI32 siStep;
    SI32 siKind;
};
VARDUN_WIRE_RECORD(sMsgEventStep, 8);

// 8929: the guild year ranking. Entries are 52 bytes apart but use 44: the last one's unused tail
// holds the record's last three fields, which gives their stated offsets.
struct sYearRankingCore {
    SI32 siValue;
    char szGuildName[13];
    UI8 uiPad17[3];
    SI32 siValues[6];
};
VARDUN_WIRE_RECORD(sYearRankingCore, 44);
static_assert(offsetof(sYearRankingCore, siValues) == 20);
struct sYearRankingEntry {
    sYearRankingCore clCore;
    UI8 uiTail[8];  // 0 in the messages
};
VARDUN_WIRE_RECORD(sYearRankingEntry, 52);
struct sDBResponse_YearRanking {
    sDBRequest_Head clHead;  // the asking character; 0 for the server's own request
    UI8 uiPad8[6];
    UI8 uiYear;
    UI8 uiPad15[5];
    SI32 siBestGuild;
    sYearRankingEntry clEntry[kYearRankingEntries - 1];
    sYearRankingCore clLast;
    UI8 uiGiveRewards;
    UI8 uiPad537[3];
    SI32 siValue540;
    SI32 siValue544;

    const sYearRankingCore& Entry(SI32 i) const { return i < kYearRankingEntries - 1 ? clEntry[i].clCore : clLast; }
};
VARDUN_WIRE_RECORD(sDBResponse_YearRanking, 548);
static_assert(offsetof(sDBResponse_YearRanking, uiYear) == 14 && offsetof(sDBResponse_YearRanking, siBestGuild) == 20 &&
              offsetof(sDBResponse_YearRanking, clEntry) == 24 && offsetof(sDBResponse_YearRanking, uiGiveRewards) == 536 &&
              offsetof(sDBResponse_YearRanking, siValue544) == 544);

// 8054 (its entries laid out as the record's, the two values in the last one's tail) and 8059.
struct sMsgYearRankingList {
    UI8 uiZero[8];
    sYearRankingEntry clEntry[kYearRankingEntries - 1];
    sYearRankingCore clLast;
    SI16 siValue540;
    SI16 siValue544;
};
VARDUN_WIRE_RECORD(sMsgYearRankingList, 524);
static_assert(offsetof(sMsgYearRankingList, siValue540) == 520);
struct sMsgBestGuild {
    char szGuildName[20];
    SI32 siValue;
    char szMasterName[20];
};
VARDUN_WIRE_RECORD(sMsgBestGuild, 44);

// 6000: a gacha draw: the key with the keys used, the prize, its place and the person's counter.
constexpr UI16 DBMSG_REQUEST_GACHA = 6000;
struct sDBRequest_Gacha {
    sDBCharHead clHead;  // usCharID: the sender's id
    SI32 siPersonID;
    cltItem clKey;
    cltItem clPrize;
    UI8 bPrizePiles;
    UI8 uiPad181;
    SI16 siKeySlot;
    SI16 siPrizeSlot;
    UI16 uiCounter;
    UI8 bTopPrize;
    UI8 uiPad189[3];
};
VARDUN_WIRE_RECORD(sDBRequest_Gacha, 192);
static_assert(offsetof(sDBRequest_Gacha, siPersonID) == 8 && offsetof(sDBRequest_Gacha, clKey) == 12 &&
              offsetof(sDBRequest_Gacha, clPrize) == 96 && offsetof(sDBRequest_Gacha, bPrizePiles) == 180 &&
              offsetof(sDBRequest_Gacha, siKeySlot) == 182 && offsetof(sDBRequest_Gacha, siPrizeSlot) == 184 &&
              offsetof(sDBRequest_Gacha, uiCounter) == 186 && offsetof(sDBRequest_Gacha, bTopPrize) == 188);
