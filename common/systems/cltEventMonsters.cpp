/*
 * Keeps small sets of seasonal monsters alive by drawing random points from fixed lists and asking
 * a replaceable world object to place, count and remove characters. The managers reach that object
 * through Current(), so one installed replacement serves them all. For the two-monster sets Start
 * places a pair and sets the active flag, Action tops the pair up while the flag is set, and
 * RemoveAll removes the monsters and clears it. The family set has no such flag: its Action goes
 * by the stored hour and the Golden Week event.
 */
#include "common/systems/cltEventMonsters.h"

#include <cstdarg>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/services/CharacterServices.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

namespace {

constexpr SI32 kFreeTileRange = 20;

// Not owned: a replacement must outlive its use here, and setting null brings the default back.
cltEventMonsterWorld* g_world = nullptr;

// Gives 0 while pclClient is null. Living answers a kind of 0 or less with an empty list, so
// removal then touches nothing.
SI32 Hash(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }

NLIB_PRINTF(2, 3) void Log(const char* file, const char* format, ...) {
    cltLog* log = MainManager<cltLog>();
    if (!log) return;
    va_list args;
    va_start(args, format);
    log->WriteV(file, format, args);
    va_end(args);
}

// n must be above 0, as a remainder by 0 is undefined.
SI32 Draw(SI32 n) { return platform::GameRand() % n; }

// A point index of 0..n-1 that none of the taken ones holds; -1 when the draws run out.
template <size_t N>
SI32 DrawFree(SI32 n, const SI32 (&taken)[N], SI32 takenCount) {
    // The limit ends the search when no point is free, for example n = 2 with 0 and 1 both taken.
    // Callers stop making monsters on -1.
    for (SI32 tries = 0; tries < 1000000; ++tries) {
        const SI32 p = Draw(n);
        bool used = false;
        for (SI32 i = 0; i < takenCount; ++i) used = used || taken[i] == p;
        if (!used) return p;
    }
    return -1;
}

// The two-monster sets' top-up: the living ones are noted, each missing one made at a point none
// of them and none made before it holds.
void TopUp(SI32 kind, const sEventMonsterPoint* points, SI32 n, const char* currentLog, const char* genLog) {
    cltEventMonsterWorld& world = cltEventMonsterWorld::Current();
    SI32 taken[2] = {};
    SI32 found = 0;
    for (const auto& c : world.Living(kind)) {
        // Further living monsters are ignored, which also keeps the writes to taken inside its two
        // entries.
        if (found >= 2) break;
        Log(currentLog, "Current Mon x : %d, y : %d", static_cast<int>(c.siX), static_cast<int>(c.siY));
        taken[found++] = c.siPoint;
    }
    Log(currentLog, "Current cnt : %d", static_cast<int>(found));
    SI32 takenCount = found;
    // With one living monster this runs once, with two not at all.
    for (SI32 missing = 2 - found; missing > 0; --missing) {
        const SI32 p = DrawFree(n, taken, takenCount);
        if (p < 0) return;
        // Noted before the next draw, so two monsters made in one call get different points.
        taken[takenCount++] = p;
        world.Make(kind, points[p], p);
        Log(genLog, "Gen x : %d, y : %d", static_cast<int>(points[p].siX), static_cast<int>(points[p].siY));
    }
}

void StartTwo(SI32 kind, const sEventMonsterPoint* points, SI32 n) {
    // Needs n of at least 2: with a single point the redraw of b would never end.
    const SI32 a = Draw(n);
    SI32 b = Draw(n);
    while (b == a) b = Draw(n);
    cltEventMonsterWorld::Current().Make(kind, points[a], a);
    cltEventMonsterWorld::Current().Make(kind, points[b], b);
}

void RemoveKind(SI32 kind) {
    cltEventMonsterWorld& world = cltEventMonsterWorld::Current();
    // Living hands back its own list, so removing characters does not disturb a walk over the
    // active table.
    for (const auto& c : world.Living(kind)) world.Remove(c.siId);
}

}  // namespace

// ---- the world ----

SI32 cltEventMonsterWorld::Make(SI32 kind, const sEventMonsterPoint& point, SI32 pointIndex) {
    (void)pointIndex;  // the server's creation request takes no status record yet
    cltMapManager* maps = MainManager<cltMapManager>();
    const cltMapCommon* map = maps ? maps->GetMap(point.siMapIndex) : nullptr;
    SI32 x = 0, y = 0;
    // The monster stands on the free tile found near the point, not necessarily on the point
    // itself. An unknown map or no free tile in range gives 0, and nothing is requested.
    if (!map || !map->FindEmptyPosNear(kind, point.siX, point.siY, kFreeTileRange, x, y, true)) return 0;
    return MainService<cltCharacterServices>().CreateNPC(kind, point.siMapIndex, x, y);
}

std::vector<cltEventMonsterWorld::sLiving> cltEventMonsterWorld::Living(SI32 kind) {
    std::vector<sLiving> out;
    cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars || kind <= 0) return out;
    for (SI32 i = 0;; ++i) {
        const SI32 id = chars->GetActiveId(i);
        // Id 0 marks the end of the active table.
        if (id == 0) break;
        const cltCharCommon* c = chars->GetChar(id);
        // Dead characters still in the table are left out, so a killed monster counts as missing
        // at once.
        if (c && c->GetKind() == kind && c->GetLife() > 0) out.push_back({id, c->GetX(), c->GetY(), -1});
    }
    return out;
}

void cltEventMonsterWorld::Remove(SI32 id) { MainService<cltCharacterServices>().RemoveNPC(id); }

SI32 cltEventMonsterWorld::CurrentHour() {
    platform::SYSTEMTIME now = {};
    platform::GetLocalTime(&now);
    return now.wHour;
}

// The chat notice to every character: the all-characters selector of the server's notices.
void cltEventMonsterWorld::NoticeToAll(const char* text) { MainService<cltServerCore>().SendNoticeMsg(-1, 0, 0, text); }

bool cltEventMonsterWorld::GoldenWeekRuns() { return IsEventTimeAtLocalTime("GoldenWeekEvent"); }

cltEventMonsterWorld& cltEventMonsterWorld::Current() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static cltEventMonsterWorld defaults;
    return g_world ? *g_world : defaults;
}

void cltEventMonsterWorld::Set(cltEventMonsterWorld* world) { g_world = world; }

// ---- the koinobory ----

cltKoinoboryManager::cltKoinoboryManager(SI32 countryNumber) : m_siCountryNumber(countryNumber) {
    static const SI16 kJapan[kPointCount][2] = {{175, 266}, {320, 212}, {480, 40}, {780, 337}, {573, 625}, {368, 672}};
    static const SI16 kOther[kPointCount][2] = {{320, 656}, {180, 160}, {550, 250}, {535, 510}, {530, 510}, {330, 650}};
    // GetKind tests the same country number, so points and kind change together. Country 4 puts
    // point 0 at (175, 266), any other number at (320, 656), both on map 0.
    const auto& table = countryNumber == 4 ? kJapan : kOther;
    for (SI32 i = 0; i < kPointCount; ++i) m_points[i] = {0, table[i][0], table[i][1]};
}

SI32 cltKoinoboryManager::GetKind() const {
    return Hash(m_siCountryNumber == 4 ? "KIND_KOINOBORY" : "KIND_KOINOBORYENG");
}

void cltKoinoboryManager::Start() {
    // A second Start while active first removes the living pair, so the set stays at two instead
    // of growing to four.
    if (m_uiActive) RemoveKind(GetKind());
    StartTwo(GetKind(), m_points, kPointCount);
    m_uiActive = 1;
}

void cltKoinoboryManager::RemoveAll() {
    // Done without asking for the active flag, so every living character of the kind goes.
    RemoveKind(GetKind());
    m_uiActive = 0;
}

void cltKoinoboryManager::Action() {
    if (!m_uiActive) return;
    TopUp(GetKind(), m_points, kPointCount, kLogFile, kLogFile);
}

// ---- the santa raccoon ----

cltSantaRaccoonManager::cltSantaRaccoonManager() {
    static const SI16 kPoints[kPointCount][2] = {{273, 361}, {318, 437}, {331, 205}, {398, 565}, {288, 57},
                                                 {540, 453}, {263, 600}, {428, 218}, {442, 623}, {495, 41}};
    for (SI32 i = 0; i < kPointCount; ++i) m_points[i] = {0, kPoints[i][0], kPoints[i][1]};
}

SI32 cltSantaRaccoonManager::GetKind() const { return Hash("KIND_SANTARACCOON_ZIQ"); }

void cltSantaRaccoonManager::Start() {
    if (m_uiActive) RemoveKind(GetKind());
    StartTwo(GetKind(), m_points, kPointCount);
    m_uiActive = 1;
}

void cltSantaRaccoonManager::RemoveAll() {
    RemoveKind(GetKind());
    m_uiActive = 0;
}

void cltSantaRaccoonManager::Action() {
    if (!m_uiActive) return;
    cltEventMonsterWorld& world = cltEventMonsterWorld::Current();
    const SI32 hour = world.CurrentHour();
    // At most one pass per clock hour. The stored hour begins at -1, so the first call on an
    // active set passes; after a pass at 14:10 the next one waits for 15:00.
    if (hour == m_siHour) return;
    TopUp(GetKind(), m_points, kPointCount, kLogFile, kGenLogFile);
    m_siHour = static_cast<SI16>(hour);
    // Sent with each hourly pass, also when both monsters were still alive and none was made.
    world.NoticeToAll(GetTxtFromMgr(kNoticeText));
}

// ---- the koinobory family ----

cltKoinoboryFamilyManager::cltKoinoboryFamilyManager() {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    SI32 n = 0;
    // Village numbers without an entry are skipped and n moves only on a hit, so the points fill
    // from 0 without gaps.
    for (SI32 v = 1; v < 100 && n < kPointCount; ++v) {
        const cltVillageInfo* info = villages ? villages->GetVillage(v) : nullptr;
        if (!info) continue;
        m_points[n++] = {0, static_cast<SI16>(info->siPosX), static_cast<SI16>(info->siPosY)};
    }
    if (n < kPointCount) ReportError("cltKoinoboryFamilyManager()", "VillageInfoReadError");
}

SI32 cltKoinoboryFamilyManager::GetYellowKind() const { return Hash("KIND_KOINOBORYYELLOW"); }
SI32 cltKoinoboryFamilyManager::GetRedKind() const { return Hash("KIND_KOINOBORYRED"); }
SI32 cltKoinoboryFamilyManager::GetBlueKind() const { return Hash("KIND_KOINOBORYBLUE"); }

void cltKoinoboryFamilyManager::MakeAll() {
    SI32 taken[3] = {};
    const SI32 kinds[3] = {GetYellowKind(), GetRedKind(), GetBlueKind()};
    for (SI32 i = 0; i < 3; ++i) {
        // All three points are drawn before any monster is made, so a failed draw leaves the map
        // unchanged. Passing i compares only with the points already drawn.
        const SI32 p = DrawFree(kPointCount, taken, i);
        if (p < 0) return;
        taken[i] = p;
    }
    for (SI32 i = 0; i < 3; ++i) cltEventMonsterWorld::Current().Make(kinds[i], m_points[taken[i]], taken[i]);
}

void cltKoinoboryFamilyManager::RemoveAll() {
    for (SI32 kind : {GetYellowKind(), GetRedKind(), GetBlueKind()}) RemoveKind(kind);
}

void cltKoinoboryFamilyManager::Action() {
    cltEventMonsterWorld& world = cltEventMonsterWorld::Current();
    const SI32 hour = world.CurrentHour();
    // The first call only notes the hour. A server whose first step is at 14:20 therefore tops up
    // at 15:00 at the earliest.
    if (m_siHour < 0) {
        m_siHour = static_cast<SI16>(hour);
        return;
    }
    // The stored hour stays as it is while the event is off. If 14 is stored and the event opens
    // at 16:40, the next call acts straight away.
    if (!world.GoldenWeekRuns() || hour == m_siHour) return;
    struct Colour {
        SI32 kind;
        const char* name;
    } colours[3] = {{GetYellowKind(), "Yellow"}, {GetRedKind(), "Red"}, {GetBlueKind(), "Blue"}};
    bool alive[3] = {};
    for (SI32 i : {0, 2, 1}) {  // logged yellow, blue, red
        const auto living = world.Living(colours[i].kind);
        alive[i] = !living.empty();
        for (const auto& c : living)
            Log(kLogFile, "Current %s Mon x : %d, y : %d", colours[i].name, static_cast<int>(c.siX),
                static_cast<int>(c.siY));
    }
    SI32 taken[3] = {};
    SI32 drawn = 0;
    for (SI32 i = 0; i < 3; ++i) {
        // One living monster is enough for its colour, so a pass makes at most one of each.
        if (alive[i]) continue;
        const SI32 p = DrawFree(kPointCount, taken, drawn);
        if (p < 0) break;
        taken[drawn++] = p;
        world.Make(colours[i].kind, m_points[p], p);
        Log(kLogFile, "Gen %s x : %d, y : %d", colours[i].name, static_cast<int>(m_points[p].siX),
            static_cast<int>(m_points[p].siY));
    }
    m_siHour = static_cast<SI16>(hour);
}
