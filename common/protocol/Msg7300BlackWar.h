#pragma once
// The black-army war and its war rooms: the game messages the server sends (7307 the war's state,
// 7302 a room's state in sMsgBlackArmyState of Msg7200VillageWarBodies.h, 7306 the hero, 129 the
// reward item notice; 8061 and 8062 are sMsgBlackWarReward of Msg8000DailyQuest.h) and the database requests of money, the rooms'
// ranking and the defence ministry.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

// 129 as the war rewards send it (the hunt reward notice of the handler list).
constexpr UI16 GAMEMSG_RESPONSE_BLACKWAR_ITEMNOTICE = 129;
constexpr UI16 DBMSG_REQUEST_BLACKWAR_SETRANK = 89;
constexpr UI16 DBMSG_REQUEST_BLACKWAR_SETMINISTER = 5814;

constexpr SI32 kBlackWarTopCount = 5;
constexpr SI32 kBlackWarNameSize = 20;

// 7307: the war's state, its place and the five top fighters and villages.
struct sBlackWarInfo {
    SI32 siState;  // 0 ended by time, 5 started, 6 won, 7 lost, 8 running
    SI32 siTimeLeft;
    SI32 siUnitsLeft;
    SI32 siTotalUnits;
    SI32 siZero;
    SI32 siMapIndex;  // of a unit still alive, -1 none
    SI32 siX;
    SI32 siY;
    UI8 uiBoss;
    char szName[kBlackWarTopCount][kBlackWarNameSize];
    UI8 uiUnused[3];
    SI32 siPoints[kBlackWarTopCount];
    char szVillage[kBlackWarTopCount][kBlackWarNameSize];
    SI32 siVillagePoints[kBlackWarTopCount];

    sBlackWarInfo() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sBlackWarInfo, 276);
static_assert(offsetof(sBlackWarInfo, siMapIndex) == 20 && offsetof(sBlackWarInfo, uiBoss) == 32 &&
              offsetof(sBlackWarInfo, szName) == 33 && offsetof(sBlackWarInfo, siPoints) == 136 &&
              offsetof(sBlackWarInfo, szVillage) == 156 && offsetof(sBlackWarInfo, siVillagePoints) == 256);

// 7306: the hero's char unique.
struct sMsgBlackWarHero {
    SI16 siCharUnique;
};
VARDUN_WIRE_RECORD(sMsgBlackWarHero, 2);

// 129: the item notice of a reward: position -1, the money, the item and its count.
struct sMsgBlackWarItemNotice {
    SI16 siPos;
    UI8 uiPad2[6];
    SI64 siMoney;
    UI8 uiPad16[12];
    SI32 siItemUnique;
    SI32 siCount;
    UI8 uiFlag;  // 1 for the war's rewards
    UI8 uiPad37[3];

    sMsgBlackWarItemNotice() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgBlackWarItemNotice, 40);
static_assert(offsetof(sMsgBlackWarItemNotice, siMoney) == 8 && offsetof(sMsgBlackWarItemNotice, siItemUnique) == 28 &&
              offsetof(sMsgBlackWarItemNotice, siCount) == 32 && offsetof(sMsgBlackWarItemNotice, uiFlag) == 36);

// 46: money to a person (reason 5 a war reward, 20 a fee refund), with an empty memo.
struct sDBRequest_BlackWarMoney {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI16 siCharId;
    SI16 siReason;
    SI64 siMoney;
    char szMemo[128];

    sDBRequest_BlackWarMoney() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_BlackWarMoney, 152);
static_assert(offsetof(sDBRequest_BlackWarMoney, siPersonID) == 8 && offsetof(sDBRequest_BlackWarMoney, siCharId) == 12 &&
              offsetof(sDBRequest_BlackWarMoney, siReason) == 14 && offsetof(sDBRequest_BlackWarMoney, siMoney) == 16 &&
              offsetof(sDBRequest_BlackWarMoney, szMemo) == 24);

// A room's ranking: the room, then five places {place, person id, name, points}, -1 for none.
struct sBlackWarRankEntry {
    SI32 siPlace;
    SI32 siPersonID;
    char szName[kBlackWarNameSize];
    SI32 siPoints;
};
struct sBlackWarRank {
    SI32 siRoom;
    sBlackWarRankEntry clEntry[kBlackWarTopCount];

    sBlackWarRank() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sBlackWarRankEntry, 32);
VARDUN_WIRE_RECORD(sBlackWarRank, 164);

// 89: a room's ranking.
struct sDBRequest_BlackWarRank {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    sBlackWarRank clRank;

    sDBRequest_BlackWarRank() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_BlackWarRank, 172);
static_assert(offsetof(sDBRequest_BlackWarRank, clRank) == 8);

// 5814: the defence ministry saved after a scheduled war.
struct sDBRequest_BlackWarMinister {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI32 siValue1;
    char szText[256];
    SI32 siValue2;
    SI32 siWarDate;
    SI16 siWarCount;
    UI8 uiPad278[2];
    SI32 siStrength;
    SI32 siValue3;

    sDBRequest_BlackWarMinister() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_BlackWarMinister, 288);
static_assert(offsetof(sDBRequest_BlackWarMinister, siZero) == 6 && offsetof(sDBRequest_BlackWarMinister, siValue1) == 8 &&
              offsetof(sDBRequest_BlackWarMinister, szText) == 12 && offsetof(sDBRequest_BlackWarMinister, siValue2) == 268 &&
              offsetof(sDBRequest_BlackWarMinister, siWarDate) == 272 &&
              offsetof(sDBRequest_BlackWarMinister, siWarCount) == 276 &&
              offsetof(sDBRequest_BlackWarMinister, siStrength) == 280 && offsetof(sDBRequest_BlackWarMinister, siValue3) == 284);
