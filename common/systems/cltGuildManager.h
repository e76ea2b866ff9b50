#pragma once
// The guilds of the world: the 2,440-byte guild record, the guild structure's manager with the table
// of 500 guilds and the yearly ranking, and the server's guild-dungeon status.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/services/GuildQueries.h"
#include "common/systems/cltGuildWarReserve.h"
#include "common/systems/cltGuildWarRoom.h"
#include "common/systems/cltStrManager.h"

class cltCharManager;
class cltMapManager;

constexpr SI32 MAX_GUILD_NUM = 500;
constexpr SI32 MAX_GUILD_MEMBER_NUM = 32;
constexpr SI32 MAX_GUILD_APPLICANT_NUM = 32;
constexpr SI32 GUILD_NAME_SIZE = 13;
constexpr SI32 GUILD_MEMBER_NAME_SIZE = 20;
constexpr UI8 GUILD_GRADE_MASTER = 1;
constexpr UI8 GUILD_GRADE_DEPUTY = 4;
constexpr const char* kGuildRankLogFile = "config\\GuildRank";

struct sGuildMember {
    SI32 siPersonID;  // 0 or less: an empty slot
    char szName[GUILD_MEMBER_NAME_SIZE];
    UI8 uiGrade;
    UI8 uiValue25[7];
    SI64 siValue32;
    SI32 siValue40;
    SI16 siValue44;
    UI8 uiPad46[2];
};
static_assert(sizeof(sGuildMember) == 48 && std::is_trivially_copyable_v<sGuildMember>);
static_assert(offsetof(sGuildMember, uiGrade) == 24 && offsetof(sGuildMember, siValue32) == 32 &&
              offsetof(sGuildMember, siValue40) == 40 && offsetof(sGuildMember, siValue44) == 44);

struct sGuildApplicant {
    SI32 siPersonID;  // 0: empty
    char szName[GUILD_MEMBER_NAME_SIZE];
};
static_assert(sizeof(sGuildApplicant) == 24 && std::is_trivially_copyable_v<sGuildApplicant>);

// Six raisable abilities, a seventh the guild code leaves alone, and the unspent points.
struct sGuildStatus {
    SI32 siAbility[GUILD_STATUS_VALUES];
    SI32 siUnused;
    SI32 siFreePoints;
    void Init() { *this = sGuildStatus{}; }
    // The six values and the free points of the source; the unused field stays 0.
    void Copy(const sGuildStatus& source);
};
static_assert(sizeof(sGuildStatus) == 32 && std::is_trivially_copyable_v<sGuildStatus>);
static_assert(offsetof(sGuildStatus, siAbility) == 0 && offsetof(sGuildStatus, siUnused) == 24 &&
              offsetof(sGuildStatus, siFreePoints) == 28);

struct cltGuild {
    SI32 siUnique;  // 0: a free record
    char szName[GUILD_NAME_SIZE];
    UI8 uiPad17[3];
    SI32 siVillageUnique;  // the home village, whose guild structure the guild belongs to
    SI32 siValue24;
    SI32 siMasterPersonID;
    SI32 siLevel;
    SI32 siPoint;
    SI64 siMoney;
    SI32 siFeeDate;  // cltDate word
    SI32 siFeeCount;
    SI32 siMark;
    SI32 siDungeonMap;  // the applied guild dungeon; 0 none
    UI8 uiValue64[16];
    sGuildMember clMember[MAX_GUILD_MEMBER_NUM];  // slot 0: the master
    sGuildApplicant clApplicant[MAX_GUILD_APPLICANT_NUM];
    SI32 siFoundStamp;
    UI8 uiPad2388[4];
    SI32 siValue2392;
    SI32 siValue2396;
    UI8 uiStatus;
    UI8 uiPad2401[3];
    sGuildStatus clStatus;
    UI8 uiPad2436[4];

    void Init();
    void Clear() { Init(); }
    // Clears everything but the unique: the name, the fields from +20, the members and applicants,
    // the registration state and the status.
    void InitWar();
    void Copy(const cltGuild* source);
    const char* GetName() const { return szName; }
    SI32 GetMemberCount() const;
    SI32 GetMaxMemberCount() const;
    bool HasDeputy() const;
};
static_assert(sizeof(cltGuild) == 2440 && std::is_trivially_copyable_v<cltGuild>);
static_assert(offsetof(cltGuild, siMoney) == 40 && offsetof(cltGuild, siFeeDate) == 48 &&
              offsetof(cltGuild, siDungeonMap) == 60 && offsetof(cltGuild, clMember) == 80 &&
              offsetof(cltGuild, clApplicant) == 1616 && offsetof(cltGuild, siFoundStamp) == 2384 &&
              offsetof(cltGuild, uiStatus) == 2400 && offsetof(cltGuild, clStatus) == 2404);
static_assert(offsetof(cltGuild, siMasterPersonID) == 28 && offsetof(cltGuild, siLevel) == 32);

// The guild structure's manager. The records live in byte tables that the client's handlers copy
// whole messages into; the typed record is an implicit object of those bytes.
class cltGuildManager : public cltStrManager, public cltGuildQueries {
public:
    using ServiceInterface = cltGuildQueries;
    static constexpr SI32 kGuilds = MAX_GUILD_NUM;

    cltGuildManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);

    void SetMainExplain(void* window) override;

    // Null for a unique of 0 or less; the first record of that unique.
    cltGuild* GetGuild(SI32 guildUnique);
    cltGuild* FindGuildByName(const char* name);
    // Empty (never null) when the guild is not in the table.
    const char* GetGuildName(SI32 guildUnique);
    bool AddGuild(const cltGuild* record);
    bool DeleteGuild(SI32 guildUnique);
    cltGuild* Record(SI32 index) { return reinterpret_cast<cltGuild*>(uiGuilds[index]); }
    cltGuild* MyGuild() { return reinterpret_cast<cltGuild*>(uiMyGuild); }
    // The server's guild step for a new game day: the idle purge, the fees, the yearly ranking.
    void MonthlyStep(bool newDay);

    // cltGuildQueries: the instance maps' best score of the year, the leader's name, the status.
    SI32 GetGuildRecord(SI32 parentMap) override;
    void SetGuildRecord(SI32 parentMap, SI32 record) override;
    bool FindGuildLeaderName(SI32 guildUnique, const char* guildName,
                             char (&leader)[MAX_GUILD_LEADER_NAME]) override;
    void ArenaRevive(SI32 mapIndex, SI32 personId) override;
    bool IsInSameMatch(SI32 guild1, SI32 guild2) override;
    bool GetGuildStatus(SI32 guildUnique, SI32 (&status)[GUILD_STATUS_VALUES]) override;
    bool CountMatchItemUse(SI32 mapIndex, SI32 personId, SI32 itemUnique) override;

    SI32 siProgramMode;
    // The player's own guild as the server last sent it (a guild record).
    alignas(cltGuild) UI8 uiMyGuild[sizeof(cltGuild)] = {};
    alignas(cltGuild) UI8 uiGuilds[kGuilds][sizeof(cltGuild)] = {};
    SI32 siYearBestScore = 0;      // the current game year's best guild score
    SI32 siLastYearBestGuild = 0;  // the previous game year's best guild

    // The guild war as the client shows it: phase 1 fighting, 2 won, 3 lost, 4 drawn.
    bool bWarActive = false;
    char szWarOwn[13] = {};
    char szWarEnemy[13] = {};
    SI16 siWarValueA = 0;
    UI16 uiWarValueB = 0;
    SI32 siWarOwnScore = 0;
    SI32 siWarEnemyScore = 0;
    SI32 siWarPhase = 0;
    UI32 uiWarPhaseTime = 0;
    UI32 uiWarEndTime = 0;
    // The guild war's display at the map origin: the banner, the countdown, both scores and marks.
    virtual void DrawWarDisplay(SI32 x, SI32 y);

    // The server's war room of a field (0..4); out of range: reported, and a cleared spare room.
    cltGuildWarRoom* GetWarRoom(SI32 field);
    cltGuildWarRoom clWarRoom[GUILDWAR_FIELD_NUM];

private:
    cltGuildWarRoom clSpareRoom;
};

constexpr SI32 MAX_GUILDDUNGEON_NUM = 30;

struct sGuildDungeonStatus {
    SI32 siMapIndex;  // 0: a free entry
    SI32 siGuildUnique;
    SI32 siExp;
    SI64 siMoney;
};

// The server's accumulated experience and item value of the guild dungeons, saved every minute and
// settled on five days of the month.
class cltGuildDungeonMgr {
public:
    explicit cltGuildDungeonMgr(const cltMapManager* maps);

    void FindMaps(const cltMapManager* maps);
    void SetStatus(SI32 map, SI32 owner, SI32 exp, SI64 money);
    void AddExp(SI32 map, SI32 amount);
    void AddMoney(SI32 map, SI64 amount);
    SI32 GetExp(SI32 map) const;
    SI64 GetMoney(SI32 map) const;
    SI32 GetMapOfGuild(SI32 guildUnique) const;
    bool CanApply(SI32 map) const;
    void SaveAll();
    void LoadFromDB();
    void Settle();
    void Action();

    const sGuildDungeonStatus& Entry(SI32 i) const { return clStatus[i]; }

private:
    sGuildDungeonStatus* Find(SI32 map);
    const sGuildDungeonStatus* Find(SI32 map) const;

    sGuildDungeonStatus clStatus[MAX_GUILDDUNGEON_NUM] = {};
    UI32 uiLastSaveClock = 0;
    SI16 siSettleDay = 0;
};
