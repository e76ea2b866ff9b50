#pragma once
// Database-manager requests of the guilds: the guild table's load, the monthly fee, the purge of idle
// guilds, the yearly ranking and the guild dungeons' status and settlement.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "platform/SystemTime.h"

constexpr UI16 DBMSG_REQUEST_GUILD_CHANGEGUILDPOINT = 2712;
constexpr UI16 DBMSG_REQUEST_GUILD_GETGUILDINFO = 2714;
constexpr UI16 DBMSG_REQUEST_GUILD_CHANGEGUILDMONEY = 2720;
constexpr UI16 DBMSG_REQUEST_GUILD_MONTHLYFEE = 2722;
constexpr UI16 DBMSG_REQUEST_GUILDWAR_RESERVE = 2738;
constexpr UI16 DBMSG_REQUEST_GUILDWAR_RESERVELIST = 2740;
constexpr UI16 DBMSG_REQUEST_GUILDDUNGEON_SAVESTATUS = 2744;
constexpr UI16 DBMSG_REQUEST_GUILDDUNGEON_LOADSTATUS = 2746;
constexpr UI16 DBMSG_REQUEST_GUILDDUNGEON_SETTLE = 2748;
constexpr UI16 DBMSG_REQUEST_YEARRANKING = 8928;
constexpr UI16 DBMSG_REQUEST_GUILD_DESTROYIDLE = 9042;

// 2714: the whole guild table, at start-up.
struct sDBRequest_Guild_GetGuildInfo {
    sPacketHeader clHeader;
    sDBRequest_Guild_GetGuildInfo() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_GetGuildInfo, 5);

// 2722: a guild's monthly fee.
struct sDBRequest_Guild_MonthlyFee {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siGuildUnique;
    UI8 uiPad12[4];
    SI64 siFee;
    SI32 siDate;  // the current game date (cltDate word)
    UI8 uiPad28[4];
    sDBRequest_Guild_MonthlyFee() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_MonthlyFee, 32);
static_assert(offsetof(sDBRequest_Guild_MonthlyFee, siGuildUnique) == 8 &&
              offsetof(sDBRequest_Guild_MonthlyFee, siFee) == 16 && offsetof(sDBRequest_Guild_MonthlyFee, siDate) == 24);

// 2744: one guild dungeon's accumulated status.
struct sDBRequest_GuildDungeon_SaveStatus {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siMapIndex;
    SI32 siExp;
    SI64 siMoney;
    sDBRequest_GuildDungeon_SaveStatus() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_GuildDungeon_SaveStatus, 24);
static_assert(offsetof(sDBRequest_GuildDungeon_SaveStatus, siMapIndex) == 8 &&
              offsetof(sDBRequest_GuildDungeon_SaveStatus, siExp) == 12 &&
              offsetof(sDBRequest_GuildDungeon_SaveStatus, siMoney) == 16);

// 2746: asks for one guild dungeon's stored status.
struct sDBRequest_GuildDungeon_LoadStatus {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siMapIndex;
    sDBRequest_GuildDungeon_LoadStatus() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_GuildDungeon_LoadStatus, 12);
static_assert(offsetof(sDBRequest_GuildDungeon_LoadStatus, siMapIndex) == 8);

// 2748: the guild dungeons' settlement with its two rates.
struct sDBRequest_GuildDungeon_Settle {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    float fRate1;
    float fRate2;
    sDBRequest_GuildDungeon_Settle() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_GuildDungeon_Settle, 16);
static_assert(offsetof(sDBRequest_GuildDungeon_Settle, fRate1) == 8 && offsetof(sDBRequest_GuildDungeon_Settle, fRate2) == 12);

// 8928: the best guilds of a game year.
struct sDBRequest_YearRanking {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI16 siOne;
    UI8 uiYear;
    UI8 uiReward;
    SI32 siValue;  // 1
    sDBRequest_YearRanking() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_YearRanking, 16);
static_assert(offsetof(sDBRequest_YearRanking, siZero) == 6 && offsetof(sDBRequest_YearRanking, siOne) == 8 &&
              offsetof(sDBRequest_YearRanking, uiYear) == 10 && offsetof(sDBRequest_YearRanking, uiReward) == 11 &&
              offsetof(sDBRequest_YearRanking, siValue) == 12);

// 9042: dissolves the guilds idle since the given local time.
struct sDBRequest_Guild_DestroyIdle {
    sPacketHeader clHeader;
    UI8 uiPad5;
    platform::SYSTEMTIME clTime;
    sDBRequest_Guild_DestroyIdle() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_DestroyIdle, 22);
static_assert(offsetof(sDBRequest_Guild_DestroyIdle, clTime) == 6);

// 2712: a change of a guild's points.
struct sDBRequest_Guild_ChangeGuildPoint {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siGuildUnique;
    SI32 siZero12;
    SI32 siChange;
    SI32 siReason;
    SI32 siZero24;
    sDBRequest_Guild_ChangeGuildPoint() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_ChangeGuildPoint, 28);
static_assert(offsetof(sDBRequest_Guild_ChangeGuildPoint, siGuildUnique) == 8 &&
              offsetof(sDBRequest_Guild_ChangeGuildPoint, siChange) == 16 &&
              offsetof(sDBRequest_Guild_ChangeGuildPoint, siReason) == 20);

// 2720: a change of a guild's money.
struct sDBRequest_Guild_ChangeGuildMoney {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siGuildUnique;
    SI32 siPersonID;
    SI32 siCharID;
    UI8 uiPad20[4];
    SI64 siAmount;
    sDBRequest_Guild_ChangeGuildMoney() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_ChangeGuildMoney, 32);
static_assert(offsetof(sDBRequest_Guild_ChangeGuildMoney, siGuildUnique) == 8 &&
              offsetof(sDBRequest_Guild_ChangeGuildMoney, siPersonID) == 12 &&
              offsetof(sDBRequest_Guild_ChangeGuildMoney, siCharID) == 16 &&
              offsetof(sDBRequest_Guild_ChangeGuildMoney, siAmount) == 24);
