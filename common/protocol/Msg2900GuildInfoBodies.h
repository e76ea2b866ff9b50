#pragma once
// The bodies of the guild info, guild member and guild dungeon windows, of the black-army
// application and ranking, and of the post-office message a player writes to another. Answers are
// read by copying at most the bytes that arrived into a zeroed record: a short body reads as zeros.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_GUILDDUNGEON_STATUS = 2940;
constexpr UI16 GAMEMSG_REQUEST_GUILDDUNGEON_APPLY = 2942;
constexpr UI16 GAMEMSG_REQUEST_GUILDDUNGEON_LIST = 2944;
constexpr UI16 GAMEMSG_REQUEST_GUILD_MEMBERLIST = 2946;
constexpr UI16 GAMEMSG_REQUEST_GUILD_VILLAGELIST = 2948;
constexpr UI16 GAMEMSG_REQUEST_BLACKARMY_APPLY = 7300;
constexpr UI16 GAMEMSG_REQUEST_BLACKARMY_MVP = 7303;

constexpr SI32 kGuildRequesterInfo = 259;  // 2912 from the guild info window

// Copies what the body holds, never more than the record, into a zeroed record.
template <class T>
T ReadBody(const UI8* body, size_t size) {
    static_assert(std::is_trivially_copyable_v<T>);
    T out{};
    if (body) std::memcpy(&out, body, size < sizeof out ? size : sizeof out);
    return out;
}

// 2912: the village and the window that asks.
struct sGuildListAsk {
    SI32 siVillageUnique;
    SI32 siRequester;
};
VARDUN_WIRE_RECORD(sGuildListAsk, 8);

// 2913: fifty guilds in parallel columns and the window that asked.
struct sGuildListAnswer {
    SI32 siUnique[50];
    SI16 siLevel[50];
    SI16 siMembers[50];
    char szName[50][13];
    char szMaster[50][20];
    UI8 uiRegistered[50];
    SI32 siVillage[50];
    SI32 siSecondVillage[50];
    SI32 siMapIndex[50];
    SI32 siRequester;
};
VARDUN_WIRE_RECORD(sGuildListAnswer, 2704);
static_assert(offsetof(sGuildListAnswer, siLevel) == 200 && offsetof(sGuildListAnswer, szName) == 400 &&
              offsetof(sGuildListAnswer, szMaster) == 1050 && offsetof(sGuildListAnswer, uiRegistered) == 2050 &&
              offsetof(sGuildListAnswer, siVillage) == 2100 && offsetof(sGuildListAnswer, siMapIndex) == 2500 &&
              offsetof(sGuildListAnswer, siRequester) == 2700);

// 2947: the own guild's 32 members; the list ends at the first person id 0.
struct sGuildMemberListAnswer {
    SI32 siPersonId[32];
    char szName[32][20];
    SI32 siMapIndex[32];
    UI8 uiOnline[32];
};
VARDUN_WIRE_RECORD(sGuildMemberListAnswer, 928);
static_assert(offsetof(sGuildMemberListAnswer, szName) == 128 && offsetof(sGuildMemberListAnswer, siMapIndex) == 768 &&
              offsetof(sGuildMemberListAnswer, uiOnline) == 896);

// 2949: a flag per village unique 0..99, set where the village has a guild house.
struct sGuildVillageListAnswer {
    UI8 uiHasGuild[100];
};
VARDUN_WIRE_RECORD(sGuildVillageListAnswer, 100);

// 6809 of a guild member.
constexpr SI16 kWarpToPersonGuildMember = 1;

// 2945: thirty dungeons with their holding guild and two amounts.
struct sGuildDungeonListAnswer {
    SI32 siMapIndex[30];
    char szGuild[30][13];
    UI8 uiPad[2];
    SI32 siAmount[30];
    SI64 siMoney[30];
};
VARDUN_WIRE_RECORD(sGuildDungeonListAnswer, 872);
static_assert(offsetof(sGuildDungeonListAnswer, szGuild) == 120 && offsetof(sGuildDungeonListAnswer, siAmount) == 512 &&
              offsetof(sGuildDungeonListAnswer, siMoney) == 632);

// 2941: the guilds that applied for a dungeon with their values.
struct sGuildDungeonStatusAnswer {
    char szGuild[50][13];
    UI8 uiPad[2];
    SI32 siValue[50];
};
VARDUN_WIRE_RECORD(sGuildDungeonStatusAnswer, 852);
static_assert(offsetof(sGuildDungeonStatusAnswer, siValue) == 652);

// 2943: success (non-zero) and the dungeon's map.
struct sGuildDungeonApplyAnswer {
    UI8 uiSuccess;
    UI8 uiPad[3];
    SI32 siMapIndex;
};
VARDUN_WIRE_RECORD(sGuildDungeonApplyAnswer, 8);

// 7301: the result (negative: refused) and the 0-based unit.
struct sBlackArmyApplyAnswer {
    SI32 siResult;
    SI32 siUnit;
};
VARDUN_WIRE_RECORD(sBlackArmyApplyAnswer, 8);

// 7304: the five best of one war map.
struct sBlackArmyMVPAnswer {
    SI32 siZero;
    SI32 siPosition;
    SI32 siScore[5];
    char szName[5][20];
};
VARDUN_WIRE_RECORD(sBlackArmyMVPAnswer, 128);
static_assert(offsetof(sBlackArmyMVPAnswer, siScore) == 8 && offsetof(sBlackArmyMVPAnswer, szName) == 28);

// 2004: a post-office message to a named player.
struct sPostMsg {
    char szRecipient[20];
    char szText[128];
    SI16 siKind;

    // Copies the name up to its terminator (at most 19 bytes) and the text likewise (at most 127),
    // zero-filling the rest of both fields, so a shorter buffer is never read past its end.
    void Set(const char* name, const char* text, SI16 kind);
};
VARDUN_WIRE_RECORD(sPostMsg, 150);
static_assert(offsetof(sPostMsg, szText) == 20 && offsetof(sPostMsg, siKind) == 148);
