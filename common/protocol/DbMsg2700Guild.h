#pragma once
// Database-manager requests of the guilds: the guild table's load, the monthly fee, the purge of idle
// guilds, the yearly ranking and the guild dungeons' status and settlement.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_GUILD_GETGUILDINFO = 2714;
constexpr UI16 DBMSG_REQUEST_GUILD_CHANGEGUILDMONEY = 2720;  // also called DBMSG_REQUEST_GUILD_GIVEMONEY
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
    SI32 siPersonID;  // the giver of a donation, else 0
    SI32 siChange;
    SI32 siReason;    // 10 a donation, 14 a daily quest, 18 the second and third daily quests
    SI32 siExtra;     // 100 for a donation, else 0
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

// ---- the guild answers ----
// Each carries the 2,440-byte guild record (kept here as its bytes: the record's type belongs to the
// game systems above this layer).

constexpr UI16 DBMSG_RESPONSE_GUILD_CREATEGUILD = 2701;
constexpr UI16 DBMSG_RESPONSE_GUILD_DESTROYGUILD = 2703;
constexpr UI16 DBMSG_RESPONSE_GUILD_JOINGUILD = 2705;
constexpr UI16 DBMSG_RESPONSE_GUILD_CONFIRMJOIN = 2707;
constexpr UI16 DBMSG_RESPONSE_GUILD_LEAVEGUILD = 2709;
constexpr UI16 DBMSG_RESPONSE_GUILD_CHANGEVILLAGE = 2711;
constexpr UI16 DBMSG_RESPONSE_GUILD_PAYREGISTERFEE = 2717;
constexpr UI16 DBMSG_RESPONSE_GUILD_CHANGERANK = 2719;
constexpr UI16 DBMSG_RESPONSE_GUILD_DONATE = 2721;
constexpr UI16 DBMSG_RESPONSE_GUILD_PAYMONTHFEE = 2723;
constexpr UI16 DBMSG_RESPONSE_GUILD_SETSTATUS = 2725;
constexpr UI16 DBMSG_RESPONSE_GUILD_SETSTRFEERATE = 2727;
constexpr UI16 DBMSG_RESPONSE_GUILD_SETLEVEL = 2729;
constexpr UI16 DBMSG_RESPONSE_GUILD_CHANGEMARK = 2731;
constexpr UI16 DBMSG_RESPONSE_GUILD_CHANGENAME = 2733;
constexpr UI16 DBMSG_RESPONSE_GUILD_CHANGEMASTER = 2735;
constexpr UI16 DBMSG_RESPONSE_GUILD_DELETEGUILD = 2737;
constexpr UI16 DBMSG_RESPONSE_GUILDWAR_RESERVE = 2739;
constexpr UI16 DBMSG_RESPONSE_GUILD_TAKEMASTER = 9045;
constexpr UI16 DBMSG_REQUEST_GUILD_SETLEVEL = 2728;

constexpr size_t kGuildRecordBytes = 2440;
using sGuildRecordBytes = UI8[kGuildRecordBytes];

// The head every guild answer starts with: the person id and the asker's character id.
struct sDBGuildHead {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siCharID;
};
VARDUN_WIRE_RECORD(sDBGuildHead, 20);

// 2701, 2705, 2709, 2711, 2725, 2731 and 2733: the head and the record at 24.
struct sDBResponse_GuildRecord {
    sDBGuildHead clHead;
    UI8 uiPad20[4];
    alignas(8) sGuildRecordBytes uiGuild;
};
VARDUN_WIRE_RECORD(sDBResponse_GuildRecord, 2464);
static_assert(offsetof(sDBResponse_GuildRecord, uiGuild) == 24);

struct sDBResponse_Guild_Destroy {
    sDBGuildHead clHead;
    SI32 siGuildUnique;
    SI32 siVillage;
    SI32 siReason;
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_Destroy, 32);
static_assert(offsetof(sDBResponse_Guild_Destroy, siGuildUnique) == 20 && offsetof(sDBResponse_Guild_Destroy, siReason) == 28);

// 2707 and 2719: a value, a person or flag at 24 and the record at 32.
struct sDBResponse_Guild_MemberAnswer {
    sDBGuildHead clHead;
    SI32 siValue20;  // 2707: the accept flag in its first byte; 2719: the member's person id
    SI32 siValue24;  // 2707: the applicant's person id; 2719: the rank flag
    UI8 uiPad28[4];
    alignas(8) sGuildRecordBytes uiGuild;
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_MemberAnswer, 2472);
static_assert(offsetof(sDBResponse_Guild_MemberAnswer, siValue24) == 24 && offsetof(sDBResponse_Guild_MemberAnswer, uiGuild) == 32);

struct sDBResponse_Guild_PayRegisterFee {
    sDBGuildHead clHead;
    UI8 uiAgreement;
    UI8 uiPad21[3];
    SI32 siGuildUnique;
    UI8 uiPad28[4];
    alignas(8) sGuildRecordBytes uiGuild;
    UI8 uiPad2472[16];
    SI64 siMasterBank;
    UI8 uiPad2496[4];
    UI8 uiFeeCase;  // 0 or 2
    UI8 uiPayment;
    UI8 uiPad2502[2];
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_PayRegisterFee, 2504);
static_assert(offsetof(sDBResponse_Guild_PayRegisterFee, siGuildUnique) == 24 &&
              offsetof(sDBResponse_Guild_PayRegisterFee, uiGuild) == 32 &&
              offsetof(sDBResponse_Guild_PayRegisterFee, siMasterBank) == 2488 &&
              offsetof(sDBResponse_Guild_PayRegisterFee, uiFeeCase) == 2500 &&
              offsetof(sDBResponse_Guild_PayRegisterFee, uiPayment) == 2501);

struct sDBResponse_Guild_Donate {
    sDBGuildHead clHead;
    UI8 uiPad20[4];
    alignas(8) sGuildRecordBytes uiGuild;
    SI64 siAmount;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_Donate, 2480);
static_assert(offsetof(sDBResponse_Guild_Donate, siAmount) == 2464 && offsetof(sDBResponse_Guild_Donate, siMoney) == 2472);

struct sDBResponse_Guild_PayMonthFee {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    alignas(8) sGuildRecordBytes uiGuild;  // its village at 36
    SI64 siStrMoney;
    SI32 siUnpaid;
    UI8 uiPad2468[4];
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_PayMonthFee, 2472);
static_assert(offsetof(sDBResponse_Guild_PayMonthFee, uiGuild) == 16 &&
              offsetof(sDBResponse_Guild_PayMonthFee, siStrMoney) == 2456 &&
              offsetof(sDBResponse_Guild_PayMonthFee, siUnpaid) == 2464);

struct sDBResponse_Guild_SetStrFeeRate {
    sDBGuildHead clHead;
    SI32 siVillage;
    SI32 siRate;
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_SetStrFeeRate, 28);

// 2713 and 2729: the record at 16.
struct sDBResponse_Guild_SetLevel {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    alignas(8) sGuildRecordBytes uiGuild;
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_SetLevel, 2456);

struct sDBResponse_Guild_ChangeMaster {
    sDBGuildHead clHead;
    UI8 uiPad20[4];
    alignas(8) sGuildRecordBytes uiGuild;
    SI32 siNewMaster;
    UI8 uiPad2468[4];
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_ChangeMaster, 2472);
static_assert(offsetof(sDBResponse_Guild_ChangeMaster, siNewMaster) == 2464);

struct sDBResponse_Guild_TakeMaster {
    sDBGuildHead clHead;
    SI32 siNewMaster;
    char szNewMaster[20];
    UI8 uiPad44[2980];
    alignas(8) sGuildRecordBytes uiGuild;
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_TakeMaster, 5464);
static_assert(offsetof(sDBResponse_Guild_TakeMaster, szNewMaster) == 24 && offsetof(sDBResponse_Guild_TakeMaster, uiGuild) == 3024);

struct sDBResponse_Guild_Delete {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    SI32 siGuildUnique;
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_Delete, 20);

// 2728: a guild's level set to the level of its points.
struct sDBRequest_Guild_SetLevel {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siGuildUnique;
    SI32 siLevel;
    sDBRequest_Guild_SetLevel() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_SetLevel, 16);

// The guild letters: 62 an applicant accepted or refused, 63 the registration fee, 64 a rank, 65
// the mastership handed over, 68 the guild's end or its fee unpaid, 78 the mastership taken.
struct sLetterGuildFlag {
    explicit sLetterGuildFlag(UI16 kind, SI32 flag) : uiKind(kind), siFlag(flag) {}
    UI16 uiKind;
    UI16 uiSize = sizeof(sLetterGuildFlag);
    SI32 siFlag;
};
VARDUN_WIRE_RECORD(sLetterGuildFlag, 8);

struct sLetterGuildRegisterFee {
    UI16 uiKind = 63;
    UI16 uiSize = sizeof(sLetterGuildRegisterFee);
    SI32 siAgreement = 0;
    SI32 siAmount = 0;
    SI32 siZero = 0;
};
VARDUN_WIRE_RECORD(sLetterGuildRegisterFee, 16);

struct sLetterGuildMaster {
    UI16 uiKind = 65;
    UI16 uiSize = sizeof(sLetterGuildMaster);
};
VARDUN_WIRE_RECORD(sLetterGuildMaster, 4);

struct sLetterGuildEnd {
    explicit sLetterGuildEnd(UI8 reason) : uiReason(reason) {}
    UI16 uiKind = 68;
    UI16 uiSize = sizeof(sLetterGuildEnd);
    UI8 uiReason;
    UI8 uiPad5 = 0;
};
VARDUN_WIRE_RECORD(sLetterGuildEnd, 6);

struct sLetterGuildTakeMaster {
    UI16 uiKind = 78;
    UI16 uiSize = sizeof(sLetterGuildTakeMaster);
    char szName[20] = {};
};
VARDUN_WIRE_RECORD(sLetterGuildTakeMaster, 24);

// ---- guild points, war reservations and the guild dungeon ----

constexpr UI16 DBMSG_RESPONSE_GUILD_ADDPOINT = 2713;
constexpr UI16 DBMSG_RESPONSE_GUILD_GETGUILDINFO = 2715;
constexpr UI16 DBMSG_RESPONSE_GUILDWAR_RESERVELIST = 2741;
constexpr UI16 DBMSG_RESPONSE_GUILDDUNGEON_APPLY = 2743;
constexpr UI16 DBMSG_RESPONSE_GUILDDUNGEON_SAVESTATUS = 2745;
constexpr UI16 DBMSG_RESPONSE_GUILDDUNGEON_LOADSTATUS = 2747;
constexpr UI16 DBMSG_RESPONSE_GUILDDUNGEON_SETTLE = 2749;
constexpr UI16 DBMSG_RESPONSE_GUILD_OVERMONTHLIST = 9043;
constexpr UI16 DBMSG_REQUEST_GUILD_DESTROYGUILD = 2702;  // shares its number with DBMSG_REQUEST_GUILD_REGISTERHALL

constexpr SI32 kGuildInfoPage = 25;
constexpr SI32 kGuildDungeonEntries = 30;
constexpr SI32 kGuildWarPageSlots = 48;

// 2715 and 9043: 25 guild records from 16 (2715: the first slot at 12).
struct sDBResponse_Guild_GetGuildInfo {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siFirstSlot;
    alignas(8) sGuildRecordBytes uiGuild[kGuildInfoPage];
};
VARDUN_WIRE_RECORD(sDBResponse_Guild_GetGuildInfo, 61016);
static_assert(offsetof(sDBResponse_Guild_GetGuildInfo, uiGuild) == 16);

// A reservation entry of the database: the slot and the two guilds with their names.
struct sGuildWarReserveEntry {
    SI32 siSlot;
    SI32 siHomeGuild;
    char szHomeName[13];
    UI8 uiPad21[3];
    SI32 siAwayGuild;
    char szAwayName[13];
    UI8 uiPad41[3];
};
VARDUN_WIRE_RECORD(sGuildWarReserveEntry, 44);
static_assert(offsetof(sGuildWarReserveEntry, siAwayGuild) == 24 && offsetof(sGuildWarReserveEntry, szAwayName) == 28);

struct sDBResponse_GuildWar_ReserveList {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPage;
    sGuildWarReserveEntry clEntry[kGuildWarPageSlots];
};
VARDUN_WIRE_RECORD(sDBResponse_GuildWar_ReserveList, 2128);

struct sDBResponse_GuildDungeon_Apply {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siGuildUnique;
    SI32 siMapIndex;
    UI8 uiPad20[4];
    alignas(8) sGuildRecordBytes uiGuild;
    SI32 siCharID;  // the asker
    UI8 uiPad2468[4];
};
VARDUN_WIRE_RECORD(sDBResponse_GuildDungeon_Apply, 2472);
static_assert(offsetof(sDBResponse_GuildDungeon_Apply, uiGuild) == 24 && offsetof(sDBResponse_GuildDungeon_Apply, siCharID) == 2464);

struct sDBResponse_GuildDungeon_LoadStatus {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siMapIndex;
    SI32 siOwner;
    SI32 siPoints;
    SI32 siValue[2];  // the period's two further values: its money, as the save request carries it
};
VARDUN_WIRE_RECORD(sDBResponse_GuildDungeon_LoadStatus, 32);
static_assert(offsetof(sDBResponse_GuildDungeon_LoadStatus, siValue) == 24);

struct sGuildDungeonSettleEntry {
    SI32 siGuildUnique;
    SI32 siPoints;  // negative counts as 0
    UI8 uiPad8[8];
    SI64 siMoney;   // negative counts as 0
    UI8 uiPad24[8];
};
VARDUN_WIRE_RECORD(sGuildDungeonSettleEntry, 32);
static_assert(offsetof(sGuildDungeonSettleEntry, siMoney) == 16);

struct sGuildDungeonOwner {
    SI32 siMapIndex;
    SI32 siGuildUnique;
};
VARDUN_WIRE_RECORD(sGuildDungeonOwner, 8);

struct sDBResponse_GuildDungeon_Settle {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    sGuildDungeonSettleEntry clSettle[kGuildDungeonEntries];
    sGuildDungeonOwner clOwner[kGuildDungeonEntries];
};
VARDUN_WIRE_RECORD(sDBResponse_GuildDungeon_Settle, 1216);
static_assert(offsetof(sDBResponse_GuildDungeon_Settle, clSettle) == 16 &&
              offsetof(sDBResponse_GuildDungeon_Settle, clOwner) == 976);

// 2702: a guild dissolved (reason 4: left over a month).
struct sDBRequest_Guild_DestroyGuild {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usZero;
    SI32 siZero8;
    SI32 siZero12;
    SI32 siGuildUnique;
    SI32 siVillage;
    UI8 uiReason;
    UI8 uiPad25[3];
    sDBRequest_Guild_DestroyGuild() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_DestroyGuild, 28);
static_assert(offsetof(sDBRequest_Guild_DestroyGuild, siGuildUnique) == 16 && offsetof(sDBRequest_Guild_DestroyGuild, uiReason) == 24);

// Letter 70: a dungeon period's points, money and reward item.
struct sLetterGuildDungeonReward {
    UI16 uiKind = 70;
    UI16 uiSize = sizeof(sLetterGuildDungeonReward);
    SI32 siPoints = 0;
    SI64 siMoney = 0;
    SI32 siItemUnique = 0;
    SI32 siItemCount = 0;
};
VARDUN_WIRE_RECORD(sLetterGuildDungeonReward, 24);

// ---- the guild members' requests ----
// Each carries the asking person at 8 and, mostly, his character at 12; the head's character field
// stays 0.

constexpr UI16 DBMSG_REQUEST_GUILD_CREATEGUILD = 2700;
constexpr UI16 DBMSG_REQUEST_GUILD_REGISTERHALL = 2702;  // DBMSG_REQUEST_GUILD_DESTROYGUILD's type, its reason 0
constexpr UI16 DBMSG_REQUEST_GUILD_JOINGUILD = 2704;
constexpr UI16 DBMSG_REQUEST_GUILD_CONFIRMJOIN = 2706;
constexpr UI16 DBMSG_REQUEST_GUILD_LEAVEGUILD = 2708;
constexpr UI16 DBMSG_REQUEST_GUILD_CHANGEVILLAGE = 2710;
constexpr UI16 DBMSG_REQUEST_GUILD_CONFIRMHALL = 2716;
constexpr UI16 DBMSG_REQUEST_GUILD_SETSECONDMASTER = 2718;
constexpr UI16 DBMSG_REQUEST_GUILD_SETSTATUS = 2724;
constexpr UI16 DBMSG_REQUEST_GUILD_SETHALLFEE = 2726;
constexpr UI16 DBMSG_REQUEST_GUILD_SETMARK = 2730;
constexpr UI16 DBMSG_REQUEST_GUILD_CHANGENAME = 2732;
constexpr UI16 DBMSG_REQUEST_GUILD_CHANGEMASTER = 2734;
constexpr UI16 DBMSG_REQUEST_GUILD_CLAIMMASTER = 9044;
constexpr UI16 DBMSG_REQUEST_GUILDDUNGEON_APPLY = 2742;
constexpr size_t kGuildRequestNameSize = 13;

// The head every member request shares: the person, and his character id or unique.
struct sDBGuildAsker {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siCharID;
};
VARDUN_WIRE_RECORD(sDBGuildAsker, 16);

// The asker and two 32-bit values: 2706 {decision, person}, 2718 {member, appoint}, 2726 {village,
// rate}, 2730 {guild, mark}, 2734 {guild, new master}.
template <UI16 kType>
struct sDBRequest_GuildTwo {
    sDBGuildAsker clAsker;
    SI32 siValue1;
    SI32 siValue2;
    sDBRequest_GuildTwo(SI32 personId, SI32 charId, SI32 v1, SI32 v2) : clAsker{{kType, sizeof *this}, personId, charId},
        siValue1(v1), siValue2(v2) {}
};
// The asker and three values: 2702 {guild, village, 0}, 2710 {guild, new village, current village}.
template <UI16 kType>
struct sDBRequest_GuildThree {
    sDBGuildAsker clAsker;
    SI32 siValue1;
    SI32 siValue2;
    SI32 siValue3;
    sDBRequest_GuildThree(SI32 personId, SI32 charId, SI32 v1, SI32 v2, SI32 v3)
        : clAsker{{kType, sizeof *this}, personId, charId}, siValue1(v1), siValue2(v2), siValue3(v3) {}
};
using sDBRequest_Guild_ConfirmJoin = sDBRequest_GuildTwo<DBMSG_REQUEST_GUILD_CONFIRMJOIN>;
using sDBRequest_Guild_SetSecondMaster = sDBRequest_GuildTwo<DBMSG_REQUEST_GUILD_SETSECONDMASTER>;
using sDBRequest_Guild_SetHallFee = sDBRequest_GuildTwo<DBMSG_REQUEST_GUILD_SETHALLFEE>;
using sDBRequest_Guild_SetMark = sDBRequest_GuildTwo<DBMSG_REQUEST_GUILD_SETMARK>;
using sDBRequest_Guild_ChangeMaster = sDBRequest_GuildTwo<DBMSG_REQUEST_GUILD_CHANGEMASTER>;
using sDBRequest_Guild_RegisterHall = sDBRequest_GuildThree<DBMSG_REQUEST_GUILD_REGISTERHALL>;
using sDBRequest_Guild_ChangeVillage = sDBRequest_GuildThree<DBMSG_REQUEST_GUILD_CHANGEVILLAGE>;
VARDUN_WIRE_RECORD(sDBRequest_Guild_ConfirmJoin, 24);
VARDUN_WIRE_RECORD(sDBRequest_Guild_RegisterHall, 28);
static_assert(offsetof(sDBRequest_Guild_ConfirmJoin, siValue1) == 16 &&
              offsetof(sDBRequest_Guild_RegisterHall, siValue3) == 24);

// 2700: a guild founded at a village's guild hall.
struct sDBRequest_Guild_CreateGuild {
    sDBGuildAsker clAsker;
    SI32 siVillage;
    char szName[kGuildRequestNameSize];
    UI8 uiPad33[3];
    UI32 uiDate;  // the current game date (cltDate word)
    sDBRequest_Guild_CreateGuild() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_CreateGuild, 40);
static_assert(offsetof(sDBRequest_Guild_CreateGuild, szName) == 20 && offsetof(sDBRequest_Guild_CreateGuild, uiDate) == 36);

// 2704: an application, with the guild record as the server holds it.
struct sDBRequest_Guild_JoinGuild {
    sDBGuildAsker clAsker;
    UI8 uiGuild[kGuildRecordBytes];
    sDBRequest_Guild_JoinGuild() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_JoinGuild, 2456);

// 2708: a member leaves.
struct sDBRequest_Guild_LeaveGuild {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siGuildUnique;
    sDBRequest_Guild_LeaveGuild() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_LeaveGuild, 16);

// 2716: the hall chief's decision on a founding or a move, with the fees it costs.
struct sDBRequest_Guild_ConfirmHall {
    sDBGuildAsker clAsker;
    SI32 siGuildUnique;
    UI8 uiDecision;
    UI8 uiPad21[3];
    SI64 siFoundingFee;
    SI64 siHallFee;
    UI32 uiDate;
    UI8 uiPad44[4];
    sDBRequest_Guild_ConfirmHall() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_ConfirmHall, 48);
static_assert(offsetof(sDBRequest_Guild_ConfirmHall, siFoundingFee) == 24 &&
              offsetof(sDBRequest_Guild_ConfirmHall, siHallFee) == 32 && offsetof(sDBRequest_Guild_ConfirmHall, uiDate) == 40);

// 2724: the master's spread of the status points.
struct sDBRequest_Guild_SetStatus {
    sDBGuildAsker clAsker;
    SI32 siGuildUnique;
    SI32 siStatus[8];
    sDBRequest_Guild_SetStatus() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_SetStatus, 52);
static_assert(offsetof(sDBRequest_Guild_SetStatus, siStatus) == 20);

// 2732: a new name.
struct sDBRequest_Guild_ChangeName {
    sDBGuildAsker clAsker;
    SI32 siGuildUnique;
    char szName[kGuildRequestNameSize];
    UI8 uiPad33[3];
    sDBRequest_Guild_ChangeName() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_ChangeName, 36);
static_assert(offsetof(sDBRequest_Guild_ChangeName, szName) == 20);

// 9044: a member claims the mastership of a master absent since the given time.
struct sDBRequest_Guild_ClaimMaster {
    sDBGuildAsker clAsker;
    SI32 siGuildUnique;
    platform::SYSTEMTIME clSince;
    sDBRequest_Guild_ClaimMaster() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Guild_ClaimMaster, 36);
static_assert(offsetof(sDBRequest_Guild_ClaimMaster, clSince) == 20);

// 2742: a master applies for a guild dungeon.
struct sDBRequest_GuildDungeon_Apply {
    sDBRequest_Head clHead;
    SI32 siGuildUnique;
    SI32 siMap;
    SI32 siCharID;
    sDBRequest_GuildDungeon_Apply() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_GuildDungeon_Apply, 20);
