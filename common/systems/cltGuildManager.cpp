/*
 * Keeps the guild table, the guild war's rooms and display, and the running totals of the guild
 * dungeons. Guild records sit in fixed slots where a unique of 0 marks a free one, and nearly
 * every guild query goes through GetGuild's linear search. MonthlyStep and the dungeon manager do
 * not change the database themselves: they fill request records and pass them to SendDB. FindMaps
 * has to register a dungeon map before its status can be set, added to, saved or loaded. Action,
 * called repeatedly, drives the dungeon saves and settlements from the clock.
 */
#include "common/characters/cltCharCommon.h"
#include "common/systems/cltGuildManager.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NLog.h"
#include "NLib/NSprFile.h"
#include "NLib/Services.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/records/DateMoney.h"
#include "common/services/VillageQueries.h"
#include "common/systems/cltStrInfo.h"
#include "graphics/CGraphics.h"

namespace {

constexpr SI32 kGuildKindConstant = 17;
constexpr SI32 kMainExplainText = 3250;
constexpr SI32 kFeeDays = 30;
constexpr size_t kFeeRateOffset = 8;  // the fee record of the guild's structure part
constexpr SI32 kRankingSession = 4;
constexpr SI32 kSaveIntervalMs = 60000;
constexpr SI32 kMaxApplicants = 50;
constexpr SI32 kMapCount = 400;

// Stamps size and type into the header, so T must have a clHeader and be sendable as raw bytes.
// Without a main object the request is dropped silently.
template <class T>
void SendDB(T& request, UI16 type, SI32 session = 0) {
    request.clHeader.uiSize = sizeof(T);
    request.clHeader.uiType = type;
    if (pclClient) pclClient->SendDBMsg(session, &request, sizeof request);
}

cltDate Today() {
    cltDate d;
    d.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return d;
}

// Turns a packed date word into a day count, so that two dates can be subtracted.
SI32 Days(SI32 word) {
    cltDate d;
    d.MakeFromWord(static_cast<UI32>(word));
    return d.GetDateVary();
}

}  // namespace

// ---- cltGuild ----

void cltGuild::Init() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

// The unique is put back after the wipe, so the slot still counts as taken and GetGuild still
// finds it.
void cltGuild::InitWar() {
    const SI32 unique = siUnique;
    Init();
    siUnique = unique;
}

void cltGuild::Copy(const cltGuild* source) {
    if (source) std::memcpy(static_cast<void*>(this), source, sizeof *this);
}

// The source must be another object: Init clears this one before anything is read from the source.
void sGuildStatus::Copy(const sGuildStatus& source) {
    Init();
    siFreePoints = source.siFreePoints;
    siAbility[1] = source.siAbility[1];
    siAbility[4] = source.siAbility[4];
    siAbility[5] = source.siAbility[5];
    siAbility[3] = source.siAbility[3];
    siAbility[0] = source.siAbility[0];
    siAbility[2] = source.siAbility[2];
}

SI32 cltGuild::GetMemberCount() const {
    SI32 n = 0;
    for (const sGuildMember& m : clMember)
        if (m.siPersonID > 0) ++n;
    return n;
}

// Levels 1 to 3 allow 8 members, and each three levels after that add one: level 4 gives 9, level
// 7 gives 10. Level 73 reaches 72 / 3 + 8 = 32, the size of the member array, and the cap holds it
// there. A level of 0 or less allows none.
SI32 cltGuild::GetMaxMemberCount() const {
    if (siLevel <= 0) return 0;
    if (siLevel < 3) return 8;
    const SI32 limit = (siLevel - 1) / 3 + 8;
    return limit > MAX_GUILD_MEMBER_NUM ? MAX_GUILD_MEMBER_NUM : limit;
}

bool cltGuild::HasDeputy() const {
    for (const sGuildMember& m : clMember)
        if (m.siPersonID > 0 && m.uiGrade == GUILD_GRADE_DEPUTY) return true;
    return false;
}

// ---- cltGuildManager ----

cltGuildManager::cltGuildManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltStrManager(kGuildKindConstant, chars, rankType, portrait), siProgramMode(programMode) {
    for (SI32 i = 0; i < kGuilds; ++i) Record(i)->Init();
    MyGuild()->Init();
}

void cltGuildManager::SetMainExplain(void* window) {
    (void)window;
    SetExplainText(GetTxtFromMgr(kMainExplainText));
}

// Uniques of 0 or less are refused because free records hold 0 and would match. The pointer leads
// into the table itself, so DeleteGuild empties the record under anyone still holding it.
cltGuild* cltGuildManager::GetGuild(SI32 guildUnique) {
    if (guildUnique <= 0) return nullptr;
    for (SI32 i = 0; i < kGuilds; ++i)
        if (Record(i)->siUnique == guildUnique) return Record(i);
    return nullptr;
}

// The comparison stops after GUILD_NAME_SIZE characters, so a stored name that fills its array
// without a terminator is not read past its end.
cltGuild* cltGuildManager::FindGuildByName(const char* name) {
    if (!name) return nullptr;
    for (SI32 i = 0; i < kGuilds; ++i) {
        cltGuild* g = Record(i);
        if (g->siUnique > 0 && std::strncmp(g->szName, name, GUILD_NAME_SIZE) == 0) return g;
    }
    return nullptr;
}

const char* cltGuildManager::GetGuildName(SI32 guildUnique) {
    const cltGuild* g = GetGuild(guildUnique);
    return g ? g->szName : "";
}

// Takes the first free slot and returns false when all are taken. It does not look for a record
// with the same unique; with two of them, GetGuild returns the one in the lower slot.
bool cltGuildManager::AddGuild(const cltGuild* record) {
    if (!record || record->siUnique <= 0) return false;
    for (SI32 i = 0; i < kGuilds; ++i) {
        if (Record(i)->siUnique > 0) continue;
        Record(i)->Copy(record);
        return true;
    }
    return false;
}

bool cltGuildManager::DeleteGuild(SI32 guildUnique) {
    cltGuild* g = GetGuild(guildUnique);
    if (!g) return false;
    g->Init();
    return true;
}

// Works on the game date, except for the idle purge, whose cut-off is taken from the local system
// time. Guild records are only read here: siFeeDate and siFeeCount do not move, so a guild stays
// due on following days until its fee date is changed elsewhere.
void cltGuildManager::MonthlyStep(bool newDay) {
    if (!pclClient || !newDay) return;
    const cltDate today = Today();

    if (Switch(Switch_Guild_DestroyOverMOnth) && today.uiDay == 1) {
        SYSTEMTIME now{};
        platform::GetLocalTime(&now);
        sDBRequest_Guild_DestroyIdle purge;
        if (!AddMinutesToTime(&now, -kFeeDays * 1440, &purge.clTime)) purge.clTime = now;
        SendDB(purge, DBMSG_REQUEST_GUILD_DESTROYIDLE);
    }

    const SI32 todayDays = today.GetDateVary();
    const cltItemManager* items = MainManager<cltItemManager>();
    const SI32 priceIndex = items ? items->GetNPCPriceRate() : 0;
    for (SI32 i = 0; i < kGuilds; ++i) {
        const cltGuild* g = Record(i);
        if (g->siUnique <= 0) continue;
        // Less than 30 days from the last fee date, in either direction, means no fee yet.
        if (std::abs(todayDays - Days(g->siFeeDate)) < kFeeDays) continue;
        const cltStrInfo* info = GetStrUnit(g->siVillageUnique);
        if (!info) continue;
        SI32 rate;
        // The rate lies inside the structure's raw byte block, so it is copied out rather than
        // read through a cast pointer, which might be misaligned.
        std::memcpy(&rate, info->uiKindPart.uiBytes + kFeeRateOffset, sizeof rate);
        if (rate < 10) rate = 10;
        // A rate of 10, the minimum, gives a base of 10000. This part grows with the fees counted
        // so far: 10000 at a count of 0, 30000 at a count of 2.
        SI64 base = static_cast<SI64>(rate * 0.001 * 1000000.0);
        if (base < 0) base = 0;
        const SI64 first = base * (static_cast<SI64>(g->siFeeCount) + 1);
        SI64 n = g->GetMemberCount();
        if (n < 1) n = 1;
        const SI64 v = priceIndex / 100 > 1 ? priceIndex / 100 : 1;
        // The second part grows with the square of the member count. Ten members at a price index
        // of 250 give v = 2 and 10 * 10 * 2 / 2 * 100 = 10000. The halving is done in whole
        // numbers before the multiplication, so a single member at v = 1 pays 0 here.
        const SI64 second = n * n * v / 2 * 100;
        sDBRequest_Guild_MonthlyFee fee;
        fee.siGuildUnique = g->siUnique;
        fee.siFee = first + second;
        fee.siDate = static_cast<SI32>(today.GetWord());
        SendDB(fee, DBMSG_REQUEST_GUILD_MONTHLYFEE);
    }

    // On the first day of a game year the running best score restarts at 0, and the ranking is
    // requested for the year just ended, hence uiYear - 1.
    if (today.uiMonth == 1 && today.uiDay == 1) {
        siYearBestScore = 0;
        sDBRequest_YearRanking ranking;
        ranking.siOne = 1;
        ranking.uiYear = static_cast<UI8>(today.uiYear - 1);
        ranking.uiReward = 1;
        ranking.siValue = 1;
        SendDB(ranking, DBMSG_REQUEST_YEARRANKING, kRankingSession);
        if (cltLog* log = MainManager<cltLog>())
            log->Write(kGuildRankLogFile, "Request_YearRanking = %d-%d-%d", static_cast<int>(today.uiYear),
                       static_cast<int>(today.uiMonth), static_cast<int>(today.uiDay));
    }
}

// The map is ignored: one score is shared by all parent maps, both here and in SetGuildRecord.
SI32 cltGuildManager::GetGuildRecord(SI32 parentMap) {
    (void)parentMap;
    return siYearBestScore;
}

void cltGuildManager::SetGuildRecord(SI32 parentMap, SI32 record) {
    (void)parentMap;
    siYearBestScore = record;
}

// The leader is whoever holds member slot 0, and the guild is found by unique alone. The last byte
// is forced to 0, so the caller always gets a terminated string.
bool cltGuildManager::FindGuildLeaderName(SI32 guildUnique, const char* guildName,
                                          char (&leader)[MAX_GUILD_LEADER_NAME]) {
    (void)guildName;
    const cltGuild* g = GetGuild(guildUnique);
    if (!g || g->clMember[0].siPersonID <= 0) return false;
    std::memcpy(leader, g->clMember[0].szName, sizeof leader);
    leader[MAX_GUILD_LEADER_NAME - 1] = 0;
    return true;
}

void cltGuildManager::ArenaRevive(SI32 mapIndex, SI32 personId) {
    const SI32 field = mapIndex - GUILDWAR_FIRST_MAP;
    if (field < 0 || field >= GUILDWAR_FIELD_NUM || !pclClient) return;
    cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars || personId <= 0) return;
    const SI32 id = chars->CharIdFromPersonId(personId);
    if (chars->IsValidCharId(id)) clWarRoom[field].Respawn(chars->GetCharOnServer(id));
}

bool cltGuildManager::IsInSameMatch(SI32 guild1, SI32 guild2) {
    for (const cltGuildWarRoom& room : clWarRoom)
        if (room.HoldsGuild(guild1) && room.HoldsGuild(guild2)) return true;
    return false;
}

// True means the item may be used. Outside the war maps, or for an item without a limit, nothing
// is counted; inside, a use is counted only once the room has allowed it.
bool cltGuildManager::CountMatchItemUse(SI32 mapIndex, SI32 personId, SI32 itemUnique) {
    if (mapIndex < GUILDWAR_FIRST_MAP || mapIndex > GUILDWAR_LAST_MAP || !IsGuildWarLimitedItem(itemUnique)) return true;
    cltGuildWarRoom& room = clWarRoom[mapIndex - GUILDWAR_FIRST_MAP];
    if (!room.CanUse(personId)) return false;
    room.CountUse(personId);
    return true;
}

// Callers never get null. The spare room is cleared on each bad index, so whatever was written to
// it earlier is gone.
cltGuildWarRoom* cltGuildManager::GetWarRoom(SI32 field) {
    if (field < 0 || field >= GUILDWAR_FIELD_NUM) {
        ReportError("EXCEPTION_ARRAY_BOUNDS_EXCEEDED", "guild war room %d", field);
        clSpareRoom.Init();
        return &clSpareRoom;
    }
    return &clWarRoom[field];
}

namespace {

constexpr SI32 kDigitImage = 17;
constexpr SI32 kBannerImage = 181;
constexpr SI32 kScoreImage = 182;
constexpr UI32 kBannerMs = 10000;
constexpr SI32 kScoreStep = 30;

// Digits come out lowest first and are then reversed: 120 is collected as 0, 2, 1 and returned as
// 1, 2, 0 with a count of 3. The do loop gives 0 one digit, negative values count as 0, and ten
// places hold the largest SI32.
SI32 DigitsOf(SI32 value, SI32 (&digits)[10]) {
    if (value < 0) value = 0;
    SI32 n = 0;
    do {
        digits[n++] = value % 10;
        value /= 10;
    } while (value > 0 && n < 10);
    for (SI32 i = 0; i < n / 2; ++i) std::swap(digits[i], digits[n - 1 - i]);
    return n;
}

void DrawMark(SI32 mark, SI32 x, SI32 y) {
    if (mark <= 0) return;
    CSprFile* image = nullptr;
    SI32 frame = 0;
    if (MainService<cltVillageQueries>().GetMarkSpr(mark, &image, &frame) && image)
        g_Graphics.PutSpr(image, x, y, frame, false);
}

}  // namespace

void cltGuildManager::DrawWarDisplay(SI32 x, SI32 y) {
    if (!pclClient) return;
    const UI32 now = pclClient->CurrentClock;
    const SI32 w = pclClient->GetScreenXSize();
    // the windowed layout sits below the title bar
    const SI32 t = g_clClientSettings.bFullScreen ? 0 : 30;

    // Drawing also ends the banner: after ten seconds the phase returns to 0. The unsigned
    // difference stays right when the clock wraps. The scores below remain as long as bWarActive
    // is set.
    if (siWarPhase > 0 && now - uiWarPhaseTime >= kBannerMs) siWarPhase = 0;
    if (siWarPhase > 0)
        if (CSprFile* banner = GlobalSpr(kBannerImage))
            g_Graphics.PutSpr(banner, x + (w - banner->GetXSize()) / 2 - 10, y + t + 90, siWarPhase - 1, false);

    if (uiWarEndTime != 0)
        if (CSprFile* numbers = GlobalSpr(kDigitImage)) {
            // Taken in signed 64 bits, so an end time already past gives a negative value and
            // shows 0 instead of a huge count.
            const SI64 left = static_cast<SI64>(uiWarEndTime) - static_cast<SI64>(now);
            SI32 digits[10];
            const SI32 n = DigitsOf(left > 0 ? static_cast<SI32>(left / 1000) : 0, digits);
            // Offsets that centre one, two or three digits: 95 seconds draws at 8 and 25. A count
            // of four or more digits is not drawn at all.
            static constexpr SI32 kAt[3][3] = {{17, 0, 0}, {8, 25, 0}, {0, 17, 34}};
            const SI32 base = x + (w - numbers->GetXSize()) / 2;
            for (SI32 i = 0; i < n && n <= 3; ++i)
                g_Graphics.PutSpr(numbers, base + kAt[n - 1][i], y + t + 50, digits[i], false);
        }

    if (siWarPhase > 0 || bWarActive)
        if (CSprFile* score = GlobalSpr(kScoreImage)) {
            const SI32 c = x + (w - score->GetXSize()) / 2;
            const SI32 row = y + t + 130;
            SI32 digits[10];
            const SI32 homeCount = DigitsOf(siWarOwnScore, digits);
            const SI32 homeFirst = c - 190;
            for (SI32 i = 0; i < homeCount; ++i)
                g_Graphics.PutSpr(score, homeFirst + i * kScoreStep, row, digits[i], false);
            const SI32 awayCount = DigitsOf(siWarEnemyScore, digits);
            // The enemy score is aligned by its last digit, which stays at c + 230: three digits
            // start at c + 170. The own score starts at c - 190 and grows to the right.
            const SI32 awayFirst = c + 230 - (awayCount - 1) * kScoreStep;
            for (SI32 i = 0; i < awayCount; ++i)
                g_Graphics.PutSpr(score, awayFirst + i * kScoreStep, row, digits[i], false);
            // each mark above the middle of its score
            DrawMark(siWarValueA, homeFirst + (homeCount - 1) * kScoreStep / 2, y + t + 100);
            DrawMark(uiWarValueB, awayFirst + (awayCount - 1) * kScoreStep / 2, y + t + 100);
        }
}

bool cltGuildManager::GetGuildStatus(SI32 guildUnique, SI32 (&status)[GUILD_STATUS_VALUES]) {
    const cltGuild* g = GetGuild(guildUnique);
    if (!g) return false;
    for (SI32 i = 0; i < GUILD_STATUS_VALUES; ++i) status[i] = g->clStatus.siAbility[i];
    return true;
}

// ---- cltGuildDungeonMgr ----

cltGuildDungeonMgr::cltGuildDungeonMgr(const cltMapManager* maps) { FindMaps(maps); }

// Entries are filled from the front in map order, and the search stops when the table is full.
// Without a map manager every entry stays free.
void cltGuildDungeonMgr::FindMaps(const cltMapManager* maps) {
    if (!maps) return;
    SI32 n = 0;
    for (SI32 map = 0; map < kMapCount && n < MAX_GUILDDUNGEON_NUM; ++map)
        if (maps->IsGuildDungeonMap(map)) clStatus[n++].siMapIndex = map;
}

// Free entries hold map 0, so a search for 0 would find one of them; callers check for a map above
// 0 first.
sGuildDungeonStatus* cltGuildDungeonMgr::Find(SI32 map) {
    for (sGuildDungeonStatus& s : clStatus)
        if (s.siMapIndex == map) return &s;
    return nullptr;
}

const sGuildDungeonStatus* cltGuildDungeonMgr::Find(SI32 map) const {
    return const_cast<cltGuildDungeonMgr*>(this)->Find(map);
}

void cltGuildDungeonMgr::SetStatus(SI32 map, SI32 owner, SI32 exp, SI64 money) {
    if (map <= 0) return;
    if (sGuildDungeonStatus* s = Find(map)) {
        s->siGuildUnique = owner;
        s->siExp = exp;
        s->siMoney = money;
    }
}

// Only a dungeon with an owner gathers experience; for an unowned or unknown map the amount is
// dropped. AddMoney follows the same rule.
void cltGuildDungeonMgr::AddExp(SI32 map, SI32 amount) {
    for (sGuildDungeonStatus& s : clStatus)
        if (s.siMapIndex == map && s.siGuildUnique > 0) {
            s.siExp += amount;
            return;
        }
}

void cltGuildDungeonMgr::AddMoney(SI32 map, SI64 amount) {
    for (sGuildDungeonStatus& s : clStatus)
        if (s.siMapIndex == map && s.siGuildUnique > 0) {
            s.siMoney += amount;
            return;
        }
}

SI32 cltGuildDungeonMgr::GetExp(SI32 map) const {
    const sGuildDungeonStatus* s = map > 0 ? Find(map) : nullptr;
    return s ? s->siExp : 0;
}

SI64 cltGuildDungeonMgr::GetMoney(SI32 map) const {
    const sGuildDungeonStatus* s = map > 0 ? Find(map) : nullptr;
    return s ? s->siMoney : 0;
}

// Expects a real guild unique, since 0 would match the first dungeon that has no owner.
SI32 cltGuildDungeonMgr::GetMapOfGuild(SI32 guildUnique) const {
    for (const sGuildDungeonStatus& s : clStatus)
        if (s.siMapIndex > 0 && s.siGuildUnique == guildUnique) return s.siMapIndex;
    return 0;
}

// Counts the guilds in the table whose siDungeonMap is this map. With 49 applicants another may
// apply, with 50 not. Without a guild manager there is nothing to count and the answer is yes.
bool cltGuildDungeonMgr::CanApply(SI32 map) const {
    cltGuildManager* guilds = MainManager<cltGuildManager>();
    if (!guilds) return true;
    SI32 n = 0;
    for (SI32 i = 0; i < cltGuildManager::kGuilds; ++i)
        if (guilds->Record(i)->siUnique > 0 && guilds->Record(i)->siDungeonMap == map) ++n;
    return n < kMaxApplicants;
}

void cltGuildDungeonMgr::SaveAll() {
    for (const sGuildDungeonStatus& s : clStatus) {
        if (s.siMapIndex <= 0) continue;
        sDBRequest_GuildDungeon_SaveStatus save;
        save.siMapIndex = s.siMapIndex;
        save.siExp = s.siExp;
        save.siMoney = s.siMoney;
        SendDB(save, DBMSG_REQUEST_GUILDDUNGEON_SAVESTATUS);
    }
}

// Only sends the requests; the entries are unchanged when this returns.
void cltGuildDungeonMgr::LoadFromDB() {
    for (const sGuildDungeonStatus& s : clStatus) {
        if (s.siMapIndex <= 0) continue;
        sDBRequest_GuildDungeon_LoadStatus load;
        load.siMapIndex = s.siMapIndex;
        SendDB(load, DBMSG_REQUEST_GUILDDUNGEON_LOADSTATUS);
    }
}

// Saves first, so that the current totals are sent ahead of the settle request. The totals in
// memory are not reset here.
void cltGuildDungeonMgr::Settle() {
    SaveAll();
    sDBRequest_GuildDungeon_Settle settle;
    const bool small = pclClient && (pclClient->uiServiceArea == 64 || pclClient->uiServiceArea == 128);
    settle.fRate1 = settle.fRate2 = small ? 0.0003f : 0.03f;
    SendDB(settle, DBMSG_REQUEST_GUILDDUNGEON_SETTLE);
}

void cltGuildDungeonMgr::Action() {
    if (!pclClient) return;
    const UI32 now = pclClient->CurrentClock;
    // the dungeons are saved by the server
    if (pclClient->siProgramMode == PROGRAMMODE_SERVER) {
        // The absolute difference also triggers a save when the clock has wrapped or gone back,
        // rather than waiting for it to catch up.
        const SI64 gap = static_cast<SI64>(now) - static_cast<SI64>(uiLastSaveClock);
        if ((gap < 0 ? -gap : gap) > kSaveIntervalMs) {
            SaveAll();
            uiLastSaveClock = now;
        }
    }
    SYSTEMTIME t{};
    platform::GetLocalTime(&t);
    const SI32 day = t.wDay;
    const bool settleDay = day == 1 || day == 7 || day == 13 || day == 19 || day == 25;
    // The condition holds for a whole minute after midnight, during which Action may run many
    // times; siSettleDay lets only the first call settle. Consecutive settlement days differ, also
    // from 25 to 1, so the stored day does not block the next one.
    if (settleDay && t.wHour == 0 && t.wMinute == 0 && siSettleDay != day) {
        Settle();
        siSettleDay = static_cast<SI16>(day);
    }
}
