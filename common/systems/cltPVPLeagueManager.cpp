/*
 * Runs a timed one-against-one league on the server. Sign-ups collect in m_reserve, MakeMatches
 * pairs them into m_match, and pairs that are decided move to m_finished, from where SendOut takes
 * the fighters off the arena. Action drives this as a state machine over a repeating five-minute
 * clock and has to be called often enough to hit each time window. Judge and TimeOver only send
 * result requests to the database; streaks, prizes and grade counters change in OnResult. The
 * league reaches characters, maps, messages, clock and database through
 * cltPVPLeagueWorld::Current(), which can be replaced.
 */
#include "common/systems/cltPVPLeagueManager.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/records/BasicRecords.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltEventTimeManager.h"

namespace {

// Null means that the built-in world is used. The pointer is borrowed and never deleted here.
cltPVPLeagueWorld* g_world = nullptr;

// Ascending, because GradePosition turns a grade into its place in this list and FindOpponent
// measures distance in places, not in grade points.
constexpr SI32 kGradeList[] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45};
constexpr SI32 kWarpValue = 3000;
// The match in slot 0 is fought on the first map, those in the other slots on the second.
constexpr SI32 kArenaMapMain = 0;
constexpr SI32 kArenaMapOther = 380;

// Gives -1 for a grade outside the list, for example 12; FindOpponent then allows no cross-grade
// pairing for it.
SI32 GradePosition(SI32 grade) {
    for (SI32 i = 0; i < static_cast<SI32>(std::size(kGradeList)); ++i)
        if (kGradeList[i] == grade) return i;
    return -1;
}

cltCharManager* Chars() { return MainManager<cltCharManager>(); }

// The world methods that take a person find the character here, so an id of 0 or less, a missing
// manager and a person who is not on this server all end in null, and each method turns that into
// a neutral answer.
cltCharCommon* ServerChar(SI32 personId) {
    cltCharManager* chars = Chars();
    if (!chars || personId <= 0) return nullptr;
    const SI32 id = chars->CharIdFromPersonId(personId);
    return chars->IsValidCharId(id) ? chars->GetCharOnServer(id) : nullptr;
}

// A summon answers for its owner.
cltCharCommon* Owner(cltCharCommon* c) {
    cltCharManager* chars = Chars();
    if (c && c->IsSummon() && chars) {
        // The summon keeps only its owner's unique number, so the owner is looked up through that
        // and not through the person id.
        const SI32 id = chars->CharIdFromUnique(c->GetIdentity().siOwnerCharUnique);
        if (cltCharCommon* owner = chars->IsValidCharId(id) ? chars->GetChar(id) : nullptr) return owner;
    }
    // Reached for ordinary characters, for null, and for a summon whose owner cannot be found;
    // that summon then answers for itself.
    return c;
}

// Service area 255 reads its tables through LoadNCRFile; other areas, and a run without pclClient,
// use LoadFile.
bool LoadTable(TextTableReader& table, const char* fileName) {
    if (pclClient && pclClient->IsWhereServiceArea(255)) return table.LoadNCRFile(fileName);
    return table.LoadFile(fileName);
}

}  // namespace

// ---- the default world ----

bool cltPVPLeagueWorld::IsValid(SI32 personId) { return ServerChar(personId) != nullptr; }
bool cltPVPLeagueWorld::IsLive(SI32 personId) {
    cltCharManager* chars = Chars();
    return chars && ServerChar(personId) && chars->IsLiveCharId(chars->CharIdFromPersonId(personId));
}
// Checks the way back: the character found for this person id must itself still carry that id.
// Judge counts a fighter as out when it does not.
bool cltPVPLeagueWorld::HoldsPerson(SI32 personId) {
    cltCharCommon* c = ServerChar(personId);
    return c && c->GetPersonID() == personId;
}
sPVPLeagueInfo* cltPVPLeagueWorld::Record(SI32 personId) {
    cltCharCommon* c = Owner(ServerChar(personId));
    // the record is the character's own; the league changes it in place
    return c ? const_cast<sPVPLeagueInfo*>(c->GetPVPLeagueInfo()) : nullptr;
}
SI32 cltPVPLeagueWorld::CharId(SI32 personId) {
    cltCharCommon* c = ServerChar(personId);
    return c ? c->GetId() : 0;
}
SI32 cltPVPLeagueWorld::CharUnique(SI32 personId) {
    cltCharCommon* c = ServerChar(personId);
    return c ? c->GetCharUnique() : 0;
}
SI32 cltPVPLeagueWorld::Level(SI32 personId) {
    cltCharCommon* c = ServerChar(personId);
    return c ? c->GetLevel() : 0;
}
std::string cltPVPLeagueWorld::Name(SI32 personId) {
    cltCharCommon* c = Owner(ServerChar(personId));
    return c && c->GetName() ? c->GetName() : "";
}
// Absent characters give -1 and not 0, because 0 is a real map here, the main arena map.
SI32 cltPVPLeagueWorld::MapIndex(SI32 personId) {
    cltCharCommon* c = ServerChar(personId);
    return c ? c->GetMapIndex() : -1;
}
// The collision word of the very tile the character stands on. Without a character or map it is 0,
// so the arena bit tests as not set.
UI32 cltPVPLeagueWorld::TileWord(SI32 personId) {
    cltCharCommon* c = ServerChar(personId);
    return c && c->GetMap() ? c->GetMap()->GetCollisionWord(c->GetX(), c->GetY()) : 0;
}
UI32 cltPVPLeagueWorld::BlockFlags(SI32 personId) {
    cltCharCommon* c = ServerChar(personId);
    return c && c->GetMap() ? c->GetMap()->GetBlockFlagsAround(c->GetX(), c->GetY()) : 0;
}
// Reads the slot of the weapon in active use and gives 0 when anything on the way is missing. In
// this code the value only goes into log lines.
SI32 cltPVPLeagueWorld::WeaponType(SI32 personId) {
    cltCharCommon* c = ServerChar(personId);
    cltCharManager* chars = Chars();
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!c || !chars || !items || !c->GetPersonInfo()) return 0;
    return c->GetPersonInfo()->clCharItem.GetTypeInSlot(items, chars->GetActiveWeaponPos(c->GetId()));
}
// Both ids are narrowed to 16 bits to fit the character's fields.
void cltPVPLeagueWorld::SetPair(SI32 personId, SI32 charA, SI32 charB) {
    if (cltCharCommon* c = ServerChar(personId)) {
        c->siPVPPair[0] = static_cast<SI16>(charA);
        c->siPVPPair[1] = static_cast<SI16>(charB);
    }
}
void cltPVPLeagueWorld::SetPVPState(SI32 personId, SI32 value) {
    if (cltCharCommon* c = ServerChar(personId)) c->siPVPState = static_cast<SI16>(value);
}
void cltPVPLeagueWorld::IncQuestCondition(SI32 personId, SI32 kind) {
    if (cltCharCommon* c = ServerChar(personId)) c->IncQuestCondition(kind, 0, 1);
}
void cltPVPLeagueWorld::SendToPerson(SI32 personId, UI16 type, const void* body, size_t size) {
    if (cltCharCommon* c = ServerChar(personId)) {
        cltMsg msg(type, static_cast<UI32>(size), body);
        c->SendNetMsg(msg);
    }
}
void cltPVPLeagueWorld::SendToAll(UI16 type, const void* body, size_t size) {
    cltMsg msg(type, static_cast<UI32>(size), body);
    if (cltCharManager* chars = Chars()) chars->SendMsgToAllChars(msg);
}
// Moves the character first and then, if asked, its summon to the same spot with the same warp
// data. SendIntoArena passes false, so it moves the fighter alone; SendOut passes true.
void cltPVPLeagueWorld::Warp(SI32 personId, SI32 mapIndex, SI32 x, SI32 y, bool withSummon) {
    cltCharCommon* c = ServerChar(personId);
    if (!c) return;
    sWarpInfo warp;
    warp.Set(1, mapIndex, 0, 0, x, y, -1, -1);
    c->SetWarp(warp, kWarpValue);
    c->WarpToMap(0);
    cltCharManager* chars = Chars();
    if (!withSummon || !chars) return;
    // The summon id is checked before use, since a character may have no summon.
    const SI32 summon = c->GetSummonCharId();
    if (cltCharCommon* s = chars->IsValidCharId(summon) ? chars->GetCharOnServer(summon) : nullptr) {
        s->SetWarp(warp, kWarpValue);
        s->WarpToMap(0);
    }
}
void cltPVPLeagueWorld::SendDB(SI32 session, const void* packet, size_t size) {
    if (pclClient) pclClient->SendDBMsg(session, packet, size);
}
void cltPVPLeagueWorld::ChatNoticeToAll(const char*, const char* text) {
    MainService<cltServerCore>().SendNoticeMsg(-1, 0, 0, text);
}
void cltPVPLeagueWorld::QueueNotice(const char* text, const char* title, SI32 selector) {
    MainService<cltServerCore>().AddNotice(text, title, "", selector, 0);
}
// The finished line goes in as an argument of "%s", so a percent sign in a character name is
// printed and not read as a format.
void cltPVPLeagueWorld::Log(const char* file, const char* line) {
    if (cltLog* log = MainManager<cltLog>()) log->Write(file, "%s", line);
}
platform::SYSTEMTIME cltPVPLeagueWorld::Now() {
    platform::SYSTEMTIME now = {};
    platform::GetLocalTime(&now);
    return now;
}
cltEventTimeManager* cltPVPLeagueWorld::Events() { return MainManager<cltEventTimeManager>(); }
SI64 cltPVPLeagueWorld::GlobalValue(const char* key) { return pclClient ? pclClient->GetGlobalValue(key) : 0; }
bool cltPVPLeagueWorld::MakeItem(SI32 unique, cltItem* item) {
    cltItemManager* items = MainManager<cltItemManager>();
    SI16 grade = 0;
    return items && items->MakeRandItem(unique, item, 0, 0, &grade);
}
// Returns 0 when the item was given, 1 when giving failed and -1 when the person is not here. Only
// the item's unique number is passed on, with a fixed amount of 1.
SI32 cltPVPLeagueWorld::GiveItem(SI32 personId, const cltItem& item, SI32 reason) {
    cltCharCommon* c = ServerChar(personId);
    if (!c) return -1;
    return c->GiveRandItem(item.siUnique, 1, reason, 0) > 0 ? 0 : 1;
}

// The default world is built on first use and lives until the program ends, so callers may keep
// the reference during a call.
cltPVPLeagueWorld& cltPVPLeagueWorld::Current() {
    static cltPVPLeagueWorld defaults;
    return g_world ? *g_world : defaults;
}
// Passing null brings the default world back. The caller keeps ownership, and the object must
// outlive its use here.
void cltPVPLeagueWorld::Set(cltPVPLeagueWorld* world) { g_world = world; }

// ---- loading ----

cltPVPLeagueManager::cltPVPLeagueManager() {
    // Zero bytes are the empty state of these arrays: a person id of 0 or less marks a free slot
    // throughout the class.
    std::memset(m_reserve, 0, sizeof m_reserve);
    std::memset(m_match, 0, sizeof m_match);
    std::memset(m_finished, 0, sizeof m_finished);
    std::memset(m_mapInfo, 0, sizeof m_mapInfo);
    std::memset(m_grade, 0, sizeof m_grade);
}

// Row n of this table holds the start positions for the match in slot n; SendIntoArena reads it
// with the same index.
void cltPVPLeagueManager::ReadMapRows(TextTableReader& table) {
    SI32 v[6] = {};
    const TextTableColumn cols[] = {
        {TEXTTABLE_INT32, &v[0], 4}, {TEXTTABLE_INT32, &v[1], 4}, {TEXTTABLE_INT32, &v[2], 4},
        {TEXTTABLE_INT32, &v[3], 4}, {TEXTTABLE_INT32, &v[4], 4}, {TEXTTABLE_INT32, &v[5], 4},
        {TEXTTABLE_END, nullptr, 0},
    };
    // The columns point into v, so each successful ReadRow overwrites the same six values and they
    // must be copied out before the next read.
    table.SetColumns(cols);
    for (SI32 row = 0; row < kMaxMatch && !table.IsEnd();) {
        // A row that cannot be read does not advance the index, so the stored rows stay packed
        // without gaps.
        if (!table.ReadRow()) continue;
        m_mapInfo[row++] = {static_cast<SI16>(v[0]), static_cast<SI16>(v[1]), static_cast<SI16>(v[2]),
                            static_cast<SI16>(v[3]), static_cast<SI16>(v[4]), static_cast<SI16>(v[5])};
    }
}

void cltPVPLeagueManager::ReadGradeRows(TextTableReader& table) {
    SI32 v[4] = {};
    const TextTableColumn cols[] = {
        {TEXTTABLE_INT32, &v[0], 4}, {TEXTTABLE_INT32, &v[1], 4}, {TEXTTABLE_INT32, &v[2], 4},
        {TEXTTABLE_INT32, &v[3], 4}, {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(cols);
    SI32 row = 0;
    while (row < kMaxGrade && !table.IsEnd()) {
        if (!table.ReadRow()) continue;
        m_grade[row++] = {static_cast<SI16>(v[0]), static_cast<SI16>(v[1]), static_cast<SI16>(v[2]),
                          static_cast<SI16>(v[3])};
    }
    // Index of the last row read, not a count: ten rows give 9. GetNextGrade uses it as the floor
    // for falling, and an empty table gives 0 so that the index stays valid.
    m_siLastGrade = row > 0 ? row - 1 : 0;
}

// On failure the error is reported and the rows already in m_mapInfo stay as they were.
bool cltPVPLeagueManager::LoadMapInfo() {
    TextTableReader table;
    if (!LoadTable(table, kMapFile)) {
        ReportError("Not LoadFromFile PVPMapInfo", "Error");
        return false;
    }
    ReadMapRows(table);
    return true;
}

bool cltPVPLeagueManager::LoadMapInfoBuffer(const void* bytes, size_t length) {
    TextTableReader table;
    if (!table.SetBuffer(bytes, length)) {
        ReportError("Not LoadFromFile PVPMapInfo", "Error");
        return false;
    }
    ReadMapRows(table);
    return true;
}

bool cltPVPLeagueManager::LoadGradeInfo() {
    TextTableReader table;
    if (!LoadTable(table, kGradeFile)) {
        ReportError("Not LoadFromFile PVP_League_Grade", "Error");
        return false;
    }
    ReadGradeRows(table);
    return true;
}

// Same result as LoadGradeInfo, but from bytes the caller already holds; both share ReadGradeRows,
// so the column layout is kept in one place.
bool cltPVPLeagueManager::LoadGradeInfoBuffer(const void* bytes, size_t length) {
    TextTableReader table;
    if (!table.SetBuffer(bytes, length)) {
        ReportError("Not LoadFromFile PVP_League_Grade", "Error");
        return false;
    }
    ReadGradeRows(table);
    return true;
}

// ---- sign-ups ----

SI32 cltPVPLeagueManager::Reserve(SI32 personId, SI32 grade) {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    // The request is logged before it is decided, so a refused sign-up leaves a line too.
    if (w.IsValid(personId)) Log(" PVPLEAGUE_RESERVE \t PERSONNAME : [%s]\t Time", w.Name(personId).c_str());
    return AddReservation(personId, grade);
}

// Returns 0 for a bad person id, 1 when added, 2 when the person is already signed up and 3 when
// the list is full. The duplicate check has to scan the whole list before a slot is taken, because
// a cancelled entry can leave a free slot in front of the person's own.
SI32 cltPVPLeagueManager::AddReservation(SI32 personId, SI32 grade) {
    if (personId <= 0) return 0;
    for (const auto& r : m_reserve)
        if (r.siPersonID == personId) return 2;
    for (auto& r : m_reserve)
        if (r.siPersonID <= 0) {
            // State 1 means the person wants to be in the next pairing; MakeMatches drops entries
            // in any other state.
            r = {personId, static_cast<SI8>(grade), 1};
            return 1;
        }
    return 3;
}

// Leaves a hole instead of closing the list. MakeMatches relies on that, since it cancels while
// walking the list by index.
void cltPVPLeagueManager::CancelReservation(SI32 personId) {
    if (personId <= 0) return;
    for (auto& r : m_reserve)
        if (r.siPersonID == personId) r = {};
}

void cltPVPLeagueManager::Withdraw(SI32 personId) {
    CancelReservation(personId);
    CompactReservations();
}

// Answers for someone left over from a pairing, whom MarkLeftOvers put in state 2. Keeping the
// place returns the entry to state 1, so it survives the next MakeMatches; otherwise the entry is
// removed at once.
void cltPVPLeagueManager::ConfirmReservation(SI32 personId, bool keep) {
    if (personId <= 0) return;
    if (!keep) {
        Withdraw(personId);
        return;
    }
    for (auto& r : m_reserve)
        if (r.siPersonID == personId) r.uiState = 1;
}

SI32 cltPVPLeagueManager::GetReservationCount() const {
    SI32 n = 0;
    for (const auto& r : m_reserve) n += r.siPersonID > 0;
    return n;
}

// Slides the entries forward in sign-up order, which is the order in which MakeMatches serves
// them: ids 7, 0, 9 become 7, 9, 0. The write index never passes the read index, so no entry is
// overwritten before it is copied.
void cltPVPLeagueManager::CompactReservations() {
    SI32 to = 0;
    for (SI32 i = 0; i < kMaxReserve; ++i)
        if (m_reserve[i].siPersonID > 0) m_reserve[to++] = m_reserve[i];
    for (; to < kMaxReserve; ++to) m_reserve[to] = {};
}

// Empties the round's data only; the loaded map and grade tables remain, and m_siState is left to
// the caller.
void cltPVPLeagueManager::Clear() {
    std::memset(m_reserve, 0, sizeof m_reserve);
    std::memset(m_match, 0, sizeof m_match);
    std::memset(m_finished, 0, sizeof m_finished);
}

// ---- matching ----

bool cltPVPLeagueManager::CanPair(SI32 a, SI32 b) const {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    // Free reserve slots have person id 0 and are rejected here, which is why FindOpponent need
    // not skip them itself.
    if (a <= 0 || b <= 0 || !w.IsValid(a) || !w.IsValid(b)) return false;
    const sPVPLeagueInfo* ra = w.Record(a);
    const sPVPLeagueInfo* rb = w.Record(b);
    auto holds = [](const sPVPLeagueInfo* r, SI32 id) {
        // Recent opponents are stored as 16-bit values by SendIntoArena, so the id gets the same
        // cut before the comparison; otherwise an id above 32767 would not match its own stored
        // value.
        return r && (r->siRecentOpponent[0] == static_cast<SI16>(id) || r->siRecentOpponent[1] == static_cast<SI16>(id));
    };
    // Either side remembering the other is enough to refuse, which keeps people from meeting one
    // of their last two opponents. A missing record remembers nobody and does not block the pair.
    return !holds(ra, b) && !holds(rb, a);
}

// Returns an index into m_reserve, or -1 if nobody fits. The first allowed person of equal grade
// ends the search, even if a different grade was noted earlier; without one, the closest grade
// wins.
SI32 cltPVPLeagueManager::FindOpponent(SI32 index) const {
    const SI32 me = m_reserve[index].siPersonID;
    const SI32 grade = m_reserve[index].siGrade;
    // 46 lies above the largest gap between two listed grades (45 - 0), so the first acceptable
    // candidate is always taken.
    SI32 best = 46, found = -1;
    for (SI32 i = 0; i < kMaxReserve; ++i) {
        if (i == index) continue;
        const sPVPLeagueReserve& r = m_reserve[i];
        if (r.siGrade == grade) {
            if (CanPair(me, r.siPersonID)) return i;
            continue;
        }
        const SI32 pa = GradePosition(grade), pb = GradePosition(r.siGrade);
        // At most three places apart: grade 20 (place 4) may meet 35 (place 7) but not 40 (place
        // 8).
        if (pa < 0 || pb < 0 || (pa > pb ? pa - pb : pb - pa) > 3) continue;
        const SI32 diff = grade > r.siGrade ? grade - r.siGrade : r.siGrade - grade;
        // The strict comparison keeps the earlier sign-up when two candidates are equally close.
        if (diff < best && CanPair(me, r.siPersonID)) {
            best = diff;
            found = i;
        }
    }
    return found;
}

// Orders matches by grade sum, then level sum, then win streaks, by giving each its own decimal
// range. Grades 10 and 15, levels 50 and 60, streaks 2 and 3 give 250000000 + 1100000 + 5 =
// 251100005. Two grades of 45 give 900000000, which still leaves room in a signed 32-bit number.
SI32 cltPVPLeagueManager::Score(SI32 a, SI32 b) const {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    const sPVPLeagueInfo* ra = w.Record(a);
    const sPVPLeagueInfo* rb = w.Record(b);
    const SI32 grades = (ra ? ra->uiGrade : 0) + (rb ? rb->uiGrade : 0);
    const SI32 streaks = (ra ? ra->uiWinStreak : 0) + (rb ? rb->uiWinStreak : 0);
    return grades * 10000000 + (w.Level(a) + w.Level(b)) * 10000 + streaks;
}

// Pairs greedily in sign-up order: each person in turn takes the best opponent still free. Paired
// people leave the reserve list; the others stay in it for MarkLeftOvers.
void cltPVPLeagueManager::MakeMatches() {
    std::memset(m_match, 0, sizeof m_match);
    for (auto& r : m_reserve)
        if (r.uiState != 1) r = {};
    CompactReservations();
    if (GetReservationCount() == 0) return;
    for (SI32 i = 0; i < kMaxReserve; ++i) {
        // Skips the holes left by people who were paired earlier in this same loop.
        if (m_reserve[i].siPersonID <= 0) continue;
        const SI32 j = FindOpponent(i);
        if (j < 0) continue;
        sPVPLeagueMatch* slot = nullptr;
        for (auto& m : m_match)
            if (m.siPersonA <= 0 && m.siPersonB <= 0) {
                slot = &m;
                break;
            }
        // With every match slot taken, both people simply stay signed up.
        if (!slot) continue;
        // The ids are copied first, because CancelReservation clears the very entries they come
        // from.
        const SI32 a = m_reserve[i].siPersonID, b = m_reserve[j].siPersonID;
        *slot = {a, b, Score(a, b)};
        CancelReservation(a);
        CancelReservation(b);
    }
    // highest score first, a stable pass over five
    for (SI32 i = 1; i < kMaxMatch; ++i)
        for (SI32 k = i; k > 0 && m_match[k].siScore > m_match[k - 1].siScore; --k) std::swap(m_match[k], m_match[k - 1]);
}

// Must run after MakeMatches, when only unpaired people are left. Those still on the server go to
// state 2 and have to be confirmed before the next pairing; the rest lose their entry.
void cltPVPLeagueManager::MarkLeftOvers() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    for (auto& r : m_reserve) {
        if (r.siPersonID <= 0) continue;
        if (w.IsValid(r.siPersonID))
            r.uiState = 2;  // the server answer 8501 goes through the response stub, which sends nothing
        else
            r = {};
    }
}

// ---- the cycle ----

void cltPVPLeagueManager::Action() {
    // the league's cycle runs on the server
    if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_SERVER) return;
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    cltEventTimeManager* events = w.Events();
    if (!events) return;
    // The time is read once, so every check in this call sees the same moment.
    const platform::SYSTEMTIME now = w.Now();
    // Position in the five-minute round: at minute 34 of the hour this is 34 % 5 = 4, the pairing
    // minute, and minute 35 gives 0, when fighters are sent in.
    const SI32 minute = now.wMinute % 5;
    const SI32 second = now.wSecond;
    const bool matchRuns = events->IsEventTime(kMatchEvent, &now);
    if (events->IsEventTime(kReserveEvent, &now) || matchRuns) {
        // Each call handles at most one state. A window that passes without a call is not made up;
        // the state waits until the same window comes round again.
        switch (m_siState) {
            case 0:
                // State 0 is also entered after every round, so the notice is tied to the start of
                // the reserve event and not to the state. Resetting m_uiEndNotice lets the end be
                // announced again.
                if (events->IsEventStartTime(kReserveEvent, &now)) {
                    AnnounceStart();
                    m_uiEndNotice = 0;
                }
                m_siState = 1;
                break;
            case 1:
                // While only sign-ups are open nobody is paired, and the return leaves Action
                // before the end check as well.
                if (!matchRuns) return;
                if (minute == 4) {
                    // The last round's pairs are kept until here. If they stayed longer,
                    // IsFinished would make Judge pass over a win between people who had already
                    // fought.
                    std::memset(m_finished, 0, sizeof m_finished);
                    MakeMatches();
                    MarkLeftOvers();
                    // MarkLeftOvers and the pairing both leave holes, and the list is closed only
                    // once they are done.
                    CompactReservations();
                    AnnounceTopMatch();
                    LogMatches();
                    for (const auto& m : m_match) {
                        if (m.siPersonA > 0 && w.IsValid(m.siPersonA)) SendKind(m.siPersonA, 10);
                        if (m.siPersonB > 0 && w.IsValid(m.siPersonB)) SendKind(m.siPersonB, 10);
                    }
                    m_siState = 2;
                }
                break;
            case 2:
                // The last ten seconds before the round turns over. Kind 9 goes out only if both
                // sides are still on the server.
                if (minute == 4 && second >= 50) {
                    for (const auto& m : m_match)
                        if (w.IsValid(m.siPersonA) && w.IsValid(m.siPersonB)) {
                            SendKind(m.siPersonA, 9);
                            SendKind(m.siPersonB, 9);
                        }
                    m_siState = 3;
                }
                break;
            case 3:
                if (minute == 0) {
                    SendIntoArena();
                    m_siState = 4;
                }
                break;
            case 4:
                if (minute == 0 && second >= 30) {
                    StartFights();
                    m_siState = 5;
                }
                break;
            case 5:
                // Fights run from 0:30 to 3:30 of the round, three minutes. Whatever is undecided
                // then becomes a draw; before that, every call lets Judge look for a decision.
                if (minute == 3 && second >= 30) {
                    TimeOver();
                    m_siState = 6;
                } else {
                    Judge();
                }
                break;
            case 6:
                // Same window as TimeOver, so this normally happens on the following call. The
                // order matters, because SendOut reads only m_finished, which TimeOver has just
                // completed.
                if (minute == 3 && second >= 30) {
                    SendOut();
                    m_siState = 0;
                }
                break;
            default: break;
        }
    }
    // The end time can hold for several calls; m_uiEndNotice keeps the notice and the clearing to
    // one. Open sign-ups and matches are dropped with it.
    if (events->IsEventEndTime(kMatchEvent, &now) && !m_uiEndNotice) {
        AnnounceEnd();
        m_uiEndNotice = 1;
        Clear();
        m_siState = 0;
    }
}

void cltPVPLeagueManager::AnnounceStart() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    const sEventTimeInfo* e = w.Events() ? w.Events()->GetEvent(kMatchEvent) : nullptr;
    if (!e) return;
    // five minutes after the match window opens, carried into the hour
    const SI32 total = (e->stStart.wHour * 60 + e->stStart.wMinute + 5) % (24 * 60);
    char time[16];
    // A match event starting at 23:58 gives 1438 + 5 = 1443, less 1440 is 3, printed as 00:03.
    std::snprintf(time, sizeof time, "%02d:%02d", static_cast<int>(total / 60), static_cast<int>(total % 60));
    std::string text = GetTxtFromMgr(9728) ? GetTxtFromMgr(9728) : "";
    // Replaces the first #time# only, and a text without the token is sent unchanged.
    if (const size_t at = text.find("#time#"); at != std::string::npos) text.replace(at, 6, time);
    w.ChatNoticeToAll(GetTxtFromMgr(5482) ? GetTxtFromMgr(5482) : "", text.c_str());
}

void cltPVPLeagueManager::AnnounceEnd() {
    const char* name = GetTxtFromMgr(9581);
    const char* text = GetTxtFromMgr(9781);
    cltPVPLeagueWorld::Current().ChatNoticeToAll(name ? name : "", text ? text : "");
}

// Relies on the sorting in MakeMatches, which puts the highest score in slot 0.
void cltPVPLeagueManager::AnnounceTopMatch() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    const sPVPLeagueMatch& m = m_match[0];
    if (m.siPersonA <= 0 || !w.IsValid(m.siPersonA) || !w.IsValid(m.siPersonB)) return;
    std::string text = GetTxtFromMgr(9633) ? GetTxtFromMgr(9633) : "";
    for (auto [token, name] : {std::pair{"#user1#", w.Name(m.siPersonA)}, std::pair{"#user2#", w.Name(m.siPersonB)}})
        if (const size_t at = text.find(token); at != std::string::npos) text.replace(at, std::strlen(token), name);
    const char* title = GetTxtFromMgr(9581);
    w.QueueNotice(text.c_str(), title ? title : "", 2);
}

void cltPVPLeagueManager::LogMatches() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    for (const auto& m : m_match) {
        // Free slots always lie behind the filled ones after sorting, so the first one ends the
        // list. A pair with someone who has left the server ends it too.
        if (!w.IsValid(m.siPersonA) || !w.IsValid(m.siPersonB)) break;
        Log(" PVPLEAGUE_MATCHINGLIST \t PERSONNAME : [%s]\t PERSONNAME : [%s]\t Time", w.Name(m.siPersonA).c_str(),
            w.Name(m.siPersonB).c_str());
    }
}

// All league answers to one person share this message; the kind tells them apart. Here 10 follows
// pairing, 9 comes just before the round, 6 starts the fight and PVPDUEL_RESULT closes it.
void cltPVPLeagueManager::SendKind(SI32 personId, SI16 kind, SI32 value1, SI32 value2) {
    sMsgPVPDuel body;
    body.siKind = kind;
    body.siValue1 = value1;
    body.siValue2 = value2;
    cltPVPLeagueWorld::Current().SendToPerson(personId, GAMEMSG_RESPONSE_PVP_DUEL, &body, sizeof body);
}

void cltPVPLeagueManager::SendIntoArena() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    for (SI32 n = 0; n < kMaxMatch; ++n) {
        const sPVPLeagueMatch& m = m_match[n];
        if (m.siPersonA <= 0 && m.siPersonB <= 0) continue;
        const SI32 map = n == 0 ? kArenaMapMain : kArenaMapOther;
        const sPVPMapInfo& at = m_mapInfo[n];
        auto send = [&](SI32 who, SI32 other, SI32 x, SI32 y) {
            // Someone who is not alive is not sent in and gets no entry in the opponent history.
            // Judge later finds that person out, so the opponent wins if still standing in the
            // arena.
            if (who <= 0 || !w.IsLive(who)) return;
            if (sPVPLeagueInfo* r = w.Record(who)) {
                // Keeps the last two opponents, oldest first: 3, 8 followed by a match against 12
                // becomes 8, 12. CanPair reads this for the next pairings.
                r->siRecentOpponent[0] = r->siRecentOpponent[1];
                r->siRecentOpponent[1] = static_cast<SI16>(other);
            }
            w.Warp(who, map, x, y, false);
        };
        send(m.siPersonA, m.siPersonB, at.siAX, at.siAY);
        send(m.siPersonB, m.siPersonA, at.siBX, at.siBY);
    }
}

void cltPVPLeagueManager::StartFights() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    for (const auto& m : m_match) {
        if (m.siPersonA <= 0 && m.siPersonB <= 0) continue;
        // Both fighters get the pair in the same order, A then B, so it is worked out once before
        // the loop. An absent fighter counts as 0.
        const SI32 charA = w.CharId(m.siPersonA), charB = w.CharId(m.siPersonB);
        for (auto [who, other] : {std::pair{m.siPersonA, m.siPersonB}, std::pair{m.siPersonB, m.siPersonA}}) {
            if (who <= 0 || !w.IsLive(who)) continue;
            w.SetPair(who, charA, charB);
            if (sPVPLeagueInfo* r = w.Record(who)) r->siOpponent = static_cast<SI16>(other);
            SendKind(who, 6);
        }
    }
}

// Being on the map is not enough, since the exit points used by SendOut lie on the same maps; the
// tile itself must carry the arena bit.
bool cltPVPLeagueManager::IsInArena(SI32 personId) {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    if (!w.IsValid(personId)) return false;
    const SI32 map = w.MapIndex(personId);
    return (map == kArenaMapMain || map == kArenaMapOther) && (w.TileWord(personId) & kArenaBit) != 0;
}

// The check for a positive id keeps 0 from matching the free slots.
bool cltPVPLeagueManager::IsFinished(SI32 personId) const {
    for (const auto& f : m_finished)
        if (personId > 0 && (f.siPersonA == personId || f.siPersonB == personId)) return true;
    return false;
}

// Takes the ids by value, since the match slot they came from is cleared below. Both orders are
// compared because Judge passes winner and loser, which may be B and A.
void cltPVPLeagueManager::MoveToFinished(SI32 a, SI32 b) {
    for (auto& f : m_finished)
        if (f.siPersonA <= 0 && f.siPersonB <= 0) {
            f = {a, b};
            break;
        }
    for (auto& m : m_match)
        if ((m.siPersonA == a && m.siPersonB == b) || (m.siPersonA == b && m.siPersonB == a)) m = {};
}

// Decides a match by who is still standing in the arena. Both out in the same call is a draw, one
// out gives the other the win, and with both inside the fight goes on. A decided match leaves
// m_match, so later calls do not report it again.
void cltPVPLeagueManager::Judge() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    for (SI32 n = 0; n < kMaxMatch; ++n) {
        // A copy, not a reference, because MoveToFinished clears the slot while the ids are still
        // in use.
        const sPVPLeagueMatch m = m_match[n];
        if (m.siPersonA <= 0 && m.siPersonB <= 0) continue;
        auto out = [&](SI32 who) { return !w.IsLive(who) || !w.HoldsPerson(who) || !IsInArena(who); };
        const bool outA = out(m.siPersonA), outB = out(m.siPersonB);
        if (outA && outB) {
            ReportDraw(m.siPersonA, m.siPersonB);
            MoveToFinished(m.siPersonA, m.siPersonB);
            continue;
        }
        if (!outA && !outB) continue;
        // Exactly one side is out at this point, so checking B alone settles both roles.
        const SI32 winner = outB ? m.siPersonA : m.siPersonB;
        const SI32 loser = outB ? m.siPersonB : m.siPersonA;
        if (IsFinished(winner) || IsFinished(loser)) continue;
        ReportWin(winner, loser);
        Log(" PVPLEAGUE_RESULT \t Winner : [%s]\tLoser : [%s]\t \t WinnerWeapone vs LoserWeapone : [%d] vs [%d] \tTime",
            w.Name(winner).c_str(), w.Name(loser).c_str(), static_cast<int>(w.WeaponType(winner)),
            static_cast<int>(w.WeaponType(loser)));
        MoveToFinished(winner, loser);
    }
}

void cltPVPLeagueManager::TimeOver() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    for (SI32 n = 0; n < kMaxMatch; ++n) {
        // Copied for the same reason as in Judge: the log line below still needs both ids after
        // the slot has been cleared.
        const sPVPLeagueMatch m = m_match[n];
        if (m.siPersonA <= 0 && m.siPersonB <= 0) continue;
        ReportDraw(m.siPersonA, m.siPersonB);
        MoveToFinished(m.siPersonA, m.siPersonB);
        Log(" PVPLEAGUE_DRAW \t Person1 : [%s]\t Person2 : [%s]\t Weapone VS Weapone : [%d] vs [%d][]Time",
            w.Name(m.siPersonA).c_str(), w.Name(m.siPersonB).c_str(), static_cast<int>(w.WeaponType(m.siPersonA)),
            static_cast<int>(w.WeaponType(m.siPersonB)));
    }
}

void cltPVPLeagueManager::SendOut() {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    for (const auto& f : m_finished)
        for (SI32 who : {f.siPersonA, f.siPersonB}) {
            // Asks for a valid character and not a living one, so a defeated fighter is moved out
            // as well.
            if (who <= 0 || !w.IsValid(who)) continue;
            // a fighter's summon follows it out every time
            const SI32 map = w.MapIndex(who);
            // On the main map only people with the arena bit around them are moved, so someone who
            // has already walked away stays put. On the other map everyone is moved.
            if (map == kArenaMapMain && (w.BlockFlags(who) & kArenaBit))
                w.Warp(who, kArenaMapMain, 313, 341, true);
            else if (map == kArenaMapOther)
                w.Warp(who, kArenaMapOther, 49, 55, true);
        }
}

// One request describes the result from one person's side, so each match sends two. Header size
// and type must match the struct, and kSession names the connection used.
void cltPVPLeagueManager::SendResult(SI32 person, SI32 other, SI32 result) {
    sDBRequest_PVPLeagueResult r;
    r.clHeader.uiSize = sizeof r;
    r.clHeader.uiType = DBMSG_REQUEST_PVPLEAGUE_RESULT;
    r.siPersonID = person;
    r.siOpponentPersonID = other;
    r.siResult = result;
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    r.clTime = w.Now();
    w.SendDB(kSession, &r, sizeof r);
}

void cltPVPLeagueManager::ReportWin(SI32 winner, SI32 loser) {
    // Gives up only if both ids are missing; with one present, both requests still go out.
    if (winner <= 0 && loser <= 0) return;
    SendResult(winner, loser, PVPLEAGUE_RESULT_WIN);
    SendResult(loser, winner, PVPLEAGUE_RESULT_LOSS);
}

void cltPVPLeagueManager::ReportDraw(SI32 a, SI32 b) {
    if (a <= 0 && b <= 0) return;
    SendResult(b, a, PVPLEAGUE_RESULT_DRAW);
    SendResult(a, b, PVPLEAGUE_RESULT_DRAW);
}

// Zero padding keeps the names in calendar order: month 3, day 7 ends in 0307. The day comes from
// the time passed in, so a new file begins at midnight.
std::string cltPVPLeagueManager::LogFileName(const platform::SYSTEMTIME& now) {
    char name[64];
    std::snprintf(name, sizeof name, "Config\\PVPLeagueLog_%04d%02d%02d.log", static_cast<int>(now.wYear),
                  static_cast<int>(now.wMonth), static_cast<int>(now.wDay));
    return name;
}

void cltPVPLeagueManager::Log(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    // the caller's own format, forwarded with its arguments
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(line, sizeof line, format, args);
#pragma GCC diagnostic pop
    va_end(args);
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    // the game-log events of category 55 go to a stub that sends nothing
    w.Log(LogFileName(w.Now()).c_str(), line);
}

// ---- results ----

void cltPVPLeagueManager::OnResult(SI32 personId, SI32 otherPersonId, SI32 kind) {
    (void)otherPersonId;
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    // A person who is no longer on this server gets no change to record, prize or state here.
    if (!w.IsValid(personId)) return;
    SI32 answer = 0;
    switch (kind) {
        case PVPLEAGUE_RESULT_WIN:
            ApplyWin(personId);
            w.SetPVPState(personId, 0);
            w.IncQuestCondition(personId, 196);
            answer = PVPDUEL_WIN;
            break;
        case PVPLEAGUE_RESULT_LOSS:
            ApplyLoss(personId);
            // A loser still standing in the arena gets -100, one already outside gets 0. The
            // position is read now, when the result arrives, not when the match was decided.
            w.SetPVPState(personId, IsInArena(personId) ? -100 : 0);
            answer = PVPDUEL_LOSE;
            break;
        case PVPLEAGUE_RESULT_DRAW:
            ApplyDraw(personId);
            w.SetPVPState(personId, 0);
            answer = PVPDUEL_DRAW;
            break;
        // An unknown kind leaves before anything is changed or sent.
        default: return;
    }
    if (sPVPLeagueInfo* r = w.Record(personId)) r->siOpponent = 0;
    SendKind(personId, PVPDUEL_RESULT, answer, w.CharUnique(personId));
}

void cltPVPLeagueManager::ApplyWin(SI32 personId) {
    sPVPLeagueInfo* r = cltPVPLeagueWorld::Current().Record(personId);
    if (!r) return;
    r->siOpponent = 0;
    // A win wipes the losses counted towards a lower grade, so wins and losses never build up side
    // by side.
    r->uiDrawStreak = r->uiLossStreak = r->uiGradeLosses = 0;
    const SI32 streak = ++r->uiWinStreak;
    // uiWinStreak drives the streak prizes and runs on through a rise in grade; uiGradeWins starts
    // again from 0 at each rise.
    const SI32 wins = ++r->uiGradeWins;
    GiveStreakPrize(personId, streak, false);
    TryChangeGrade(personId, wins, 1);
}

void cltPVPLeagueManager::ApplyDraw(SI32 personId) {
    sPVPLeagueInfo* r = cltPVPLeagueWorld::Current().Record(personId);
    if (!r) return;
    r->siOpponent = 0;
    // A draw restarts the count towards a higher grade but leaves uiGradeLosses alone: two losses,
    // a draw and a loss count as three.
    r->uiWinStreak = r->uiLossStreak = r->uiGradeWins = 0;
    GiveStreakPrize(personId, ++r->uiDrawStreak, true);
}

void cltPVPLeagueManager::ApplyLoss(SI32 personId) {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    sPVPLeagueInfo* r = w.Record(personId);
    if (!r) return;
    r->siOpponent = 0;
    r->uiWinStreak = r->uiGradeWins = r->uiDrawStreak = 0;
    ++r->uiLossStreak;
    const SI32 losses = ++r->uiGradeLosses;
    // A loss pays the same item as a draw but is given with reason 44 instead of 45.
    GivePrize(personId, static_cast<SI32>(w.GlobalValue("GV_PVP_League_Draw_Unique")), false);
    TryChangeGrade(personId, losses, 2);
}

// Pays the basic prize for every win or draw, then an extra one when the streak is a multiple of a
// configured step. The large step is tested first and excludes the small one: with steps of 10 and
// 100, a streak of 30 pays the small prize and 200 only the large.
void cltPVPLeagueManager::GiveStreakPrize(SI32 personId, SI32 streak, bool draw) {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    auto value = [&](const char* key) { return static_cast<SI32>(w.GlobalValue(key)); };
    GivePrize(personId, value(draw ? "GV_PVP_League_Draw_Unique" : "GV_PVP_League_Win_Unique"), draw);
    const SI32 big = value(draw ? "GV_straight_draw1000" : "GV_straight_win1000");
    const SI32 small = value(draw ? "GV_straight_Draw100" : "GV_straight_win100");
    // a step of 0 or less pays no prize of its kind
    SI32 flag = -1, prize = 0;
    // The test for a positive step also keeps the modulo from dividing by zero when a value is not
    // configured.
    if (big > 0 && streak % big == 0) {
        flag = draw ? 3 : 1;
        prize = value(draw ? "GV_straight_draw1000Unique" : "GV_straight_win1000Unique");
    } else if (small > 0 && streak % small == 0) {
        flag = draw ? 2 : 0;
        prize = value(draw ? "GV_straight_Draw100Unique" : "GV_straight_win100Unique");
    } else {
        return;
    }
    Log(" PVPLEAGUE_Goal \t NAME : [%s]\t GoalFlag : [%d]\t Time", w.Name(personId).c_str(), static_cast<int>(flag));
    GivePrize(personId, prize, true);
    AnnouncePrize(personId, prize);
}

// A unique number of 0 stands for no prize. Failures end quietly, and the log line is written only
// after the item was really given.
void cltPVPLeagueManager::GivePrize(SI32 personId, SI32 unique, bool special) {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    if (unique == 0 || !w.IsValid(personId)) return;
    cltItem item;
    if (!w.MakeItem(unique, &item)) return;
    item.SetItemNum(1);
    // a failed give answers the server response 19000 through the stub, which sends nothing
    if (w.GiveItem(personId, item, special ? 45 : 44) != 0) return;
    Log(" PVPLEAGUE_GIVEITEM \t PERSONNAME : [%s]\t \tITEM : [%d]\t NUM : [%d] Time", w.Name(personId).c_str(),
        static_cast<int>(unique), 1);
}

void cltPVPLeagueManager::AnnouncePrize(SI32 personId, SI32 unique) {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    cltItemGiveRecord record;
    if (unique == 0 || !w.MakeItem(unique, &record.clItem)) return;
    const std::string name = w.Name(personId);
    // Copies one character less than the field holds, so a long name leaves the last byte
    // untouched.
    std::strncpy(record.szName, name.c_str(), sizeof record.szName - 1);
    record.siPersonID = personId;
    record.siReason = 7;
    w.SendToAll(GAMEMSG_RESPONSE_MAKE_RARENOTICE, &record, sizeof record);
}

// Returns the grade that follows from a count of wins (direction 1) or losses (direction 2), or
// the same grade if nothing changes. A grade missing from the table has thresholds of 0, so a
// count of 1 or more leaves it alone.
SI32 cltPVPLeagueManager::GetNextGrade(SI32 grade, SI32 count, SI32 direction) const {
    SI32 ordinal = 0, wins = 0, losses = 0;
    for (const auto& g : m_grade)
        if (g.siGrade == grade) {
            ordinal = g.siOrdinal, wins = g.siWinsToRise, losses = g.siLossesToFall;
            break;
        }
    // A row outside the array gives the current grade back, so a bad ordinal in the table cannot
    // read past the end.
    auto gradeOf = [&](SI32 row) { return row >= 0 && row < kMaxGrade ? m_grade[row].siGrade : grade; };
    if (direction == 1) {
        // Equality is enough because the count rises one at a time and is reset when the grade
        // changes.
        if (count != wins) return grade;
        const SI32 e = ordinal - 1;
        return e > 0 ? gradeOf(e) : gradeOf(ordinal);  // rows 0 and 1 stay
    }
    if (direction == 2) {
        if (count != losses) return grade;
        const SI32 e = ordinal + 1;
        // Falling goes one row down and stops at the last: with 9 as the last row, ordinal 5 goes
        // to row 6, while 8 and 9 both end at row 9.
        return e >= m_siLastGrade || ordinal == -1 ? gradeOf(m_siLastGrade) : gradeOf(e);
    }
    return grade;
}

void cltPVPLeagueManager::TryChangeGrade(SI32 personId, SI32 count, SI32 direction) {
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    sPVPLeagueInfo* r = w.Record(personId);
    if (!r) return;
    const SI32 before = r->uiGrade;
    const SI32 after = GetNextGrade(before, count, direction);
    // Without a change the counter keeps running and no request is sent.
    if (after == before) return;
    if (direction == 1) {
        // Only the counter is reset in the record, so the count for the next grade begins at 0.
        // The new grade itself is not written to the record here; it travels in the request below.
        r->uiGradeWins = 0;
        Log(" PVPLEAGUE_GRADEUP \t PERSONNAME:[%s] \t BEFOREGRADE:[%d] \t AFTERGRADE:[%d] \t Time",
            w.Name(personId).c_str(), static_cast<int>(before), static_cast<int>(after));
    } else {
        r->uiGradeLosses = 0;
        Log(" PVPLEAGUE_GRADEDOWN \t PERSONNAME:[%s] \t BEFOREGRADE:[%d] \t AFTERGRADE:[%d] \t Time",
            w.Name(personId).c_str(), static_cast<int>(before), static_cast<int>(after));
    }
    sDBRequest_PVPLeagueGrade req;
    req.clHeader.uiSize = sizeof req;
    req.clHeader.uiType = DBMSG_REQUEST_PVPLEAGUE_GRADE;
    req.siPersonID = personId;
    req.siGrade = after;
    req.clTime = w.Now();
    w.SendDB(kSession, &req, sizeof req);
}
