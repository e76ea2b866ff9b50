#pragma once
// Block 8100 to the client: the server event's rankings, bonus, quest and dungeon, the PVP league's
// record, dialog and grade, and the mute answers. The duel (8139) is sMsgPVPDuel, the dungeon's
// status (8112) sMsgServerEventIndunInfo, the event switch (8125) sMsgEventEnable.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_SERVEREVENT_RANKINFO = 8100;  // header only
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO = 8101;
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_SERVERRANK = 8102;
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_SERVERDAILYRANK = 8103;
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_PERSONALRANK = 8104;
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_BONUS = 8106;
constexpr UI16 GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO = 8107;  // one byte, 0
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_QUESTINFO = 8108;
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_QUESTPROGRESS = 8109;
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_QUESTSTATE = 8110;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8114 = 8114;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8116 = 8116;
constexpr UI16 GAMEMSG_RESPONSE_MUTE = 8164;
constexpr UI16 GAMEMSG_RESPONSE_MUTELIST = 8165;

// A server's line of the two server rankings. The client writes the server's name from the edition
// number.
struct sServerEventServerEntry {
    SI16 siEdition;
    SI16 siValue;  // shown in the list's last column
    UI8 uiReserved4[4];
    UI32 uiScore;
    UI8 uiReserved12[4];
    char szName[24];
};
VARDUN_WIRE_RECORD(sServerEventServerEntry, 40);
static_assert(offsetof(sServerEventServerEntry, uiScore) == 8 && offsetof(sServerEventServerEntry, szName) == 16);

// A player's line of the personal ranking.
struct sServerEventPersonalEntry {
    SI16 siValue;  // shown in the list's third column
    UI8 uiReserved2[6];
    SI32 siScore;
    UI8 uiReserved12[4];
    char szName[24];
};
VARDUN_WIRE_RECORD(sServerEventPersonalEntry, 40);
static_assert(offsetof(sServerEventPersonalEntry, siScore) == 8 && offsetof(sServerEventPersonalEntry, szName) == 16);

constexpr SI32 SERVEREVENT_SERVER_ENTRIES = 4;
constexpr SI32 SERVEREVENT_PERSONAL_ENTRIES = 5;

// The server event's whole rank record: the server ranking, the daily one and the personal one.
struct cltServerEventRankInfo {
    sServerEventServerEntry clServerRank[SERVEREVENT_SERVER_ENTRIES];
    sServerEventServerEntry clServerDailyRank[SERVEREVENT_SERVER_ENTRIES];
    sServerEventPersonalEntry clPersonalRank[SERVEREVENT_PERSONAL_ENTRIES];
    UI8 uiReserved520[8];

    cltServerEventRankInfo() { ZeroRecord(this); }

    // The entry of a place in each list; null outside the list.
    sServerEventServerEntry* GetServerRank(SI32 i) { return i >= 0 && i < SERVEREVENT_SERVER_ENTRIES ? &clServerRank[i] : nullptr; }
    sServerEventServerEntry* GetDailyRank(SI32 i) {
        return i >= 0 && i < SERVEREVENT_SERVER_ENTRIES ? &clServerDailyRank[i] : nullptr;
    }
    sServerEventPersonalEntry* GetPersonalRank(SI32 i) {
        return i >= 0 && i < SERVEREVENT_PERSONAL_ENTRIES ? &clPersonalRank[i] : nullptr;
    }
};
VARDUN_WIRE_RECORD(cltServerEventRankInfo, 528);
static_assert(offsetof(cltServerEventRankInfo, clServerDailyRank) == 160 &&
              offsetof(cltServerEventRankInfo, clPersonalRank) == 320);
constexpr UI32 SERVEREVENT_SERVER_RANK_SIZE = sizeof(sServerEventServerEntry) * SERVEREVENT_SERVER_ENTRIES;
constexpr UI32 SERVEREVENT_PERSONAL_RANK_SIZE = sizeof(sServerEventPersonalEntry) * SERVEREVENT_PERSONAL_ENTRIES;

// 8101: the rank record and the event's step.
namespace msg8101 {
constexpr UI32 kStep = 528;
constexpr UI32 kSize = 530;
}  // namespace msg8101

// 8106: the bonus dialog's four numbers.
namespace msg8106 {
constexpr UI32 kNumbers = 4;
constexpr UI32 kSize = 8;
}  // namespace msg8106

// 8108: the quest record, the count of words, the amount reached and the word record after them.
struct sServerEventQuestRecord {
    SI32 siKind;  // 1..17
    SI32 siParam1;
    SI32 siParam2;
    SI32 siNeedAmount;
    UI8 uiReserved16[8];
    SI32 siMinutes;
};
VARDUN_WIRE_RECORD(sServerEventQuestRecord, 28);
static_assert(offsetof(sServerEventQuestRecord, siNeedAmount) == 12 &&
              offsetof(sServerEventQuestRecord, siMinutes) == 24);
namespace msg8108 {
constexpr UI32 kWordCount = 28;
constexpr UI32 kReached = 32;
constexpr UI32 kWords = 36;
constexpr SI16 kMaxWords = 15;
constexpr UI32 kSize = kWords + kMaxWords;  // one flag byte per word
}  // namespace msg8108

// 8109: the minutes and the amount reached.
namespace msg8109 {
constexpr UI32 kMinutes = 0;
constexpr UI32 kReached = 4;
constexpr UI32 kSize = 8;
}  // namespace msg8109

// 8110: the quest's state (1..4) and the found word's index.
namespace msg8110 {
constexpr UI32 kState = 0;
constexpr UI32 kWord = 2;
constexpr UI32 kSize = 4;
constexpr SI16 kFound = 2;
constexpr SI16 kGivenUp = 3;
constexpr SI16 kCleared = 4;
}  // namespace msg8110

// A player's line of the PVP league's two lists.
struct sPVPLeagueEntry {
    SI16 siNumber;  // the entry is used only above 0
    SI8 siGrade;
    SI8 siResult;  // 1, 2 or 3 in the latest-match list
    SI32 siWins;
    SI32 siLosses;
    SI32 siDraws;
    char szName[20];
};
VARDUN_WIRE_RECORD(sPVPLeagueEntry, 36);
static_assert(offsetof(sPVPLeagueEntry, siWins) == 4 && offsetof(sPVPLeagueEntry, szName) == 16);

constexpr SI32 PVPLEAGUE_LATEST_ENTRIES = 5;
constexpr SI32 PVPLEAGUE_TOP_ENTRIES = 10;

// 8142: the player's counts and group, the latest matches and the league's top list.
struct sMsgPVPLeagueDialog {
    SI32 siWins;
    SI32 siLosses;
    SI32 siDraws;
    SI32 siGroup;
    sPVPLeagueEntry clLatest[PVPLEAGUE_LATEST_ENTRIES];
    sPVPLeagueEntry clTop[PVPLEAGUE_TOP_ENTRIES];

    sMsgPVPLeagueDialog() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgPVPLeagueDialog, 556);
static_assert(offsetof(sMsgPVPLeagueDialog, clLatest) == 16 && offsetof(sMsgPVPLeagueDialog, clTop) == 196);

// 8164: the muted player, the mute's end (a zero year: no mute) and whether the GM is told.
struct sMsgMute {
    char szName[20];
    platform::SYSTEMTIME clEnd;
    UI8 uiToGM;  // 1: the report to the GM who gave the order

    sMsgMute() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgMute, 38);
static_assert(offsetof(sMsgMute, clEnd) == 20 && offsetof(sMsgMute, uiToGM) == 36);
namespace msg8164 {
constexpr UI32 kSize = 37;  // the stated body ends at the flag
}  // namespace msg8164

// 8165: up to 100 names of 20 bytes and their count.
constexpr SI32 MUTELIST_NAMES = 100;
struct sMsgMuteList {
    char szName[MUTELIST_NAMES][20];
    SI16 siCount;

    sMsgMuteList() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgMuteList, 2002);
static_assert(offsetof(sMsgMuteList, siCount) == 2000);
