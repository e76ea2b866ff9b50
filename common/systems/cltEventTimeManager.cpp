/*
 * Holds named timed events, read from text tables, and acts on them from a periodic step. An event
 * is either a window, open between two times, or a shot, fired once in its matching minute and
 * optionally tied to an open window by name. The readers turn rows into records owned by the
 * manager and entered in a name index, so loading has to come before Action finds anything to do.
 * Action compares each record with the local clock and passes open bonus windows to the notice
 * timer and due shots to RunShotEvent. Monster shots leave their ids in a shared list, which the
 * notice step reads straight afterwards.
 */
#include "common/systems/cltEventTimeManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NHashTable.h"
#include "NLib/NLog.h"
#include "NLib/NotBuilt.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/protocol/Msg8100EventTime.h"
#include "common/records/cltKindInfoSet.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

// Wider than the 48 bytes of a stored name, so the row readers cut a name themselves before
// looking it up.
constexpr SI32 kNameCell = 64;
constexpr UI16 kAny = 0xFFFF;  // -1 in a 16-bit time field
constexpr SI32 kNoticeTextMax = 127;

struct ExecName {
    const char* name;
    SI32 value;
};
constexpr ExecName kExecNames[] = {
    {"EXEC_NONE", EXEC_NONE},
    {"EXEC_PERIOD_COLLECTIONITEM", EXEC_PERIOD_COLLECTIONITEM},
    {"EXEC_PERIOD_HUNTITEM", EXEC_PERIOD_HUNTITEM},
    {"EXEC_PERIOD_MAKEEXPBONUS", EXEC_PERIOD_MAKEEXPBONUS},
    {"EXEC_PERIOD_HUNTEXPBONUS", EXEC_PERIOD_HUNTEXPBONUS},
    {"EXEC_SHOT_GIVEITEM", EXEC_SHOT_GIVEITEM},
    {"EXEC_SHOT_MASTERNOTICE", EXEC_SHOT_MASTERNOTICE},
    {"EXEC_SHOT_MONSTER_APPEAR_IN_VILLAGE", EXEC_SHOT_MONSTER_APPEAR_IN_VILLAGE},
    {"EXEC_SHOT_MONSTER_APPEAR_OUT_VILLAGE", EXEC_SHOT_MONSTER_APPEAR_OUT_VILLAGE},
    {"EXEC_SHOT_MONSTER_APPEAR_RANDOM_VILLAGE", EXEC_SHOT_MONSTER_APPEAR_RANDOM_VILLAGE},
    {"EXEC_SHOT_MONSTER_APPEAR_RANDOM_HUNTMAP", EXEC_SHOT_MONSTER_APPEAR_RANDOM_HUNTMAP},
};

// A negative table value becomes the "any" mark: -1 gives 65,535, while 2010 stays 2010.
UI16 TimeValue(SI32 v) { return v < 0 ? kAny : static_cast<UI16>(v); }
bool IsAny(UI16 v) { return v == kAny; }
// A minute a window or shot can compare: none stands for "any", and a value past the hour would
// wrap into the 16-bit field (65,535 reading as "any").
bool IsRealMinute(SI32 v) { return v >= 0 && v <= 59; }

// Copies at most 47 characters, always terminated.
void CopyName(char (&out)[sEventTimeInfo::kNameSize], const char* in) {
    // Clearing the whole array first supplies the terminator and leaves a null input as an empty
    // name.
    std::memset(out, 0, sizeof out);
    if (in) std::strncpy(out, in, sizeof out - 1);
}

// Field by field from the year down: the same order as the FILETIME of valid dates. Each half packs
// its 16-bit fields whole, so the order holds for any field values.
SI32 Compare(const platform::SYSTEMTIME& a, const platform::SYSTEMTIME& b) {
    auto date = [](const platform::SYSTEMTIME& t) {
        // The weekday is left out, as it takes no part in the order. Year, month and day sit in
        // separate 16-bit lanes, so 31 January (1, 31) stays below 1 February (2, 1).
        return static_cast<UI64>(t.wYear) << 32 | static_cast<UI64>(t.wMonth) << 16 | t.wDay;
    };
    auto clock = [](const platform::SYSTEMTIME& t) {
        return static_cast<UI64>(t.wHour) << 48 | static_cast<UI64>(t.wMinute) << 32 |
               static_cast<UI64>(t.wSecond) << 16 | t.wMilliseconds;
    };
    const UI64 da = date(a), db = date(b);
    if (da != db) return da < db ? -1 : 1;
    const UI64 ca = clock(a), cb = clock(b);
    return ca == cb ? 0 : (ca < cb ? -1 : 1);
}

void EndOfDayIfLast(platform::SYSTEMTIME& t) {
    // The end of a window is exclusive, so an end of 23:59:00 would shut out the day's last
    // minute. Both 23:59 and 24:00 become 23:59:59.999, which also keeps the hour one that a clock
    // can show.
    if ((t.wHour == 23 && t.wMinute == 59) || (t.wHour == 24 && t.wMinute == 0)) {
        t.wHour = 23;
        t.wMinute = 59;
        t.wSecond = 59;
        t.wMilliseconds = 999;
    }
}

bool LoadTable(TextTableReader& table, const char* fileName) {
    // Area 255 takes its tables through the other loader; with no client object the plain one is
    // used.
    if (pclClient && pclClient->IsWhereServiceArea(255)) return table.LoadNCRFile(fileName);
    return table.LoadFile(fileName);
}

// Every occurrence of a token replaced, within kNoticeTextMax characters.
void Replace(std::string& text, const char* token, const std::string& with) {
    const size_t n = std::strlen(token);
    // The search goes on behind the inserted text, so a replacement that itself contains the token
    // is not expanded again and the loop ends.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, n, with);
    // Cut after all replacements, as each of them may lengthen the text.
    if (text.size() > static_cast<size_t>(kNoticeTextMax)) text.resize(kNoticeTextMax);
}

std::string NoticeText(SI16 textNumber) {
    const char* t = GetTxtFromMgr(textNumber);
    // A missing text gives an empty string, since building one from a null pointer is undefined.
    std::string s = t ? t : "";
    if (s.size() > static_cast<size_t>(kNoticeTextMax)) s.resize(kNoticeTextMax);
    return s;
}

// The last column is read as text for this test: an empty cell shows that the row stopped early,
// which a number of 0 could not.
bool Whole(const char* lastCell) { return lastCell[0] != '\0'; }

}  // namespace

void sEventTimeInfo::SetUse(UI8 use, bool broadcast) {
    uiUse = use;
    // The flag is changed either way; without broadcast the characters are not told.
    if (!broadcast) return;
    sMsgEventEnable body = {};
    // One byte less than the field is copied into a zeroed body, so the name sent is always
    // terminated.
    std::memcpy(body.szName, szName, sizeof body.szName - 1);
    body.uiUse = use;
    cltMsg msg(GAMEMSG_RESPONSE_EVENTENABLE, sizeof body, &body);
    if (cltEventTimeManager* m = MainManager<cltEventTimeManager>()) m->SendToAll(msg);
}

cltEventTimeManager::cltEventTimeManager() {
    // The first step is therefore measured from construction and not from clock value 0.
    m_uiStepTick = platform::GetMilliseconds();
}

cltEventTimeManager::~cltEventTimeManager() {
    for (sEventTimeInfo*& e : m_events) {
        // The manager owns its records. Pointers handed out by GetEvent end here.
        delete e;
        e = nullptr;
    }
}

SI32 cltEventTimeManager::GetExecKind(const char* name) {
    if (!name) return -1;
    for (const ExecName& e : kExecNames)
        if (std::strcmp(e.name, name) == 0) return e.value;
    // An unknown name gives -1, which lies outside the period kinds tested in Action and falls to
    // the default case in RunShotEvent.
    return -1;
}

// Builds a zeroed record but does not enter it: the caller fills it, stores it at siEventCount,
// indexes it and then raises the count. Null is returned for an empty name, a full table or a name
// already held.
sEventTimeInfo* cltEventTimeManager::AddRecord(const char* name, UI8 kind, SI32 use) {
    if (!name || !name[0] || siEventCount >= kMaxEvents) return nullptr;
    char key[sEventTimeInfo::kNameSize];
    // The duplicate test uses the cut name, as that is what gets stored. Two names that differ
    // only after the 47th character count as the same event.
    CopyName(key, name);
    if (FindIndex(key) >= 0) return nullptr;
    auto* e = new sEventTimeInfo();
    std::memset(e, 0, sizeof *e);
    CopyName(e->szName, name);
    e->uiKind = kind;
    // A negative use value is stored as 0, which means switched off.
    e->uiUse = use > 0 ? static_cast<UI8>(use) : 0;
    return e;
}

bool cltEventTimeManager::AddPeriodEvent(const char* name, SI32 startYear, SI32 startMonth, SI32 startDay,
                                         SI32 startHour, SI32 startMinute, SI32 endYear, SI32 endMonth, SI32 endDay,
                                         SI32 endHour, SI32 endMinute, SI32 use) {
    // a window needs real minutes to compare
    if (!IsRealMinute(startMinute) || !IsRealMinute(endMinute)) return false;
    // The minutes are tested before the record exists, because a refusal after this call would
    // have to delete it.
    sEventTimeInfo* e = AddRecord(name, EVENTTIME_KIND_WINDOW, use);
    if (!e) return false;
    // The weekday is set to its "any" mark, so IsEventTime goes by date and clock alone.
    e->stStart = {TimeValue(startYear), TimeValue(startMonth), EVENTTIME_ANY_DAY, TimeValue(startDay),
                  TimeValue(startHour), TimeValue(startMinute), 0, 0};
    e->stEnd = {TimeValue(endYear), TimeValue(endMonth), EVENTTIME_ANY_DAY, TimeValue(endDay), TimeValue(endHour),
                TimeValue(endMinute), 0, 0};
    EndOfDayIfLast(e->stEnd);
    m_events[siEventCount] = e;
    // Must follow the store above, because IndexEvent reads the name through m_events.
    IndexEvent(siEventCount);
    ++siEventCount;
    return true;
}

bool cltEventTimeManager::AddWeekEvent(const char* name, SI32 startDayOfWeek, SI32 startHour, SI32 startMinute,
                                       SI32 endDayOfWeek, SI32 endHour, SI32 endMinute, SI32 use) {
    // Weekdays run from 0 to 6 as in SYSTEMTIME, where 0 is Sunday, and have no "any" form here.
    if (startDayOfWeek < 0 || startDayOfWeek > 6 || endDayOfWeek < 0 || endDayOfWeek > 6) return false;
    if (!IsRealMinute(startMinute) || !IsRealMinute(endMinute)) return false;
    sEventTimeInfo* e = AddRecord(name, EVENTTIME_KIND_WINDOW, use);
    if (!e) return false;
    // Year, month and day are "any", so IsEventTime fills them from the tested time and the hours
    // apply to each day in the weekday range.
    e->stStart = {kAny, kAny, static_cast<UI16>(startDayOfWeek), kAny, TimeValue(startHour), TimeValue(startMinute),
                  0, 0};
    e->stEnd = {kAny, kAny, static_cast<UI16>(endDayOfWeek), kAny, TimeValue(endHour), TimeValue(endMinute), 0, 0};
    EndOfDayIfLast(e->stEnd);
    m_events[siEventCount] = e;
    IndexEvent(siEventCount);
    ++siEventCount;
    return true;
}

bool cltEventTimeManager::AddShotEvent(const char* name, SI32 year, SI32 month, SI32 day, SI32 hour, SI32 minute,
                                       SI32 use, const char* condition) {
    // a shot's minute has no "any" form
    if (!IsRealMinute(minute)) return false;
    sEventTimeInfo* e = AddRecord(name, EVENTTIME_KIND_SHOT, use);
    if (!e) return false;
    e->stStart = {TimeValue(year), TimeValue(month), EVENTTIME_ANY_DAY, TimeValue(day), TimeValue(hour),
                  TimeValue(minute), 0, 0};
    // Only the name of the condition is kept. It is looked up at each step, so its window may be
    // added after the shot.
    CopyName(e->szCondition, condition);
    m_events[siEventCount] = e;
    IndexEvent(siEventCount);
    ++siEventCount;
    return true;
}

// Looks a name up by open addressing: it starts at the slot given by the hash and moves on by one
// until the name or an empty slot is found. The name must not be null; GetEvent checks that for
// outside callers.
SI32 cltEventTimeManager::FindIndex(const char* name) const {
    // a longer name was cut when its event was added, so it names none
    const size_t length = strnlen(name, sEventTimeInfo::kNameSize);
    if (length == 0 || length >= static_cast<size_t>(sEventTimeInfo::kNameSize)) return -1;
    const UI32 hash = NHashTextWords(name, length);
    // The mask works as a remainder only if kNameSlots is a power of two. The table also needs at
    // least one empty slot, or the search for an unknown name would not end.
    for (UI32 i = hash & (kNameSlots - 1);; i = (i + 1) & (kNameSlots - 1)) {
        const sNameSlot& slot = m_nameSlots[i];
        if (slot.siIndex < 0) return -1;
        // The hash is compared first to spare most text compares. Comparing length + 1 bytes takes
        // in the terminator, so "Event" does not match "Event2".
        if (slot.uiHash == hash && std::memcmp(m_events[slot.siIndex]->szName, name, length + 1) == 0)
            return slot.siIndex;
    }
}

void cltEventTimeManager::IndexEvent(SI32 index) {
    const char* name = m_events[index]->szName;
    const UI32 hash = NHashTextWords(name, strnlen(name, sEventTimeInfo::kNameSize));
    // Takes the first empty slot from the hash onwards, the same path FindIndex walks. Emptying a
    // slot in the middle of such a run would hide the names behind it.
    UI32 i = hash & (kNameSlots - 1);
    while (m_nameSlots[i].siIndex >= 0) i = (i + 1) & (kNameSlots - 1);
    m_nameSlots[i] = {hash, index};
}

sEventTimeInfo* cltEventTimeManager::GetEvent(const char* name) const {
    if (!name || !name[0]) return nullptr;
    const SI32 index = FindIndex(name);
    return index >= 0 ? m_events[index] : nullptr;
}

// Gives 0 for an unknown name, which lets Action test a shot's condition without a separate
// lookup.
SI32 cltEventTimeManager::GetEventKind(const char* name) const {
    const sEventTimeInfo* e = GetEvent(name);
    return e ? e->uiKind : 0;
}

// Tells whether a time lies strictly between an event's start and end. An unknown name, a null
// time or a switched-off event gives false.
bool cltEventTimeManager::IsEventTime(const char* name, const platform::SYSTEMTIME* time) {
    if (!time) return false;
    const sEventTimeInfo* e = GetEvent(name);
    if (!e || e->uiUse == 0) return false;
    if (e->stStart.wDayOfWeek != EVENTTIME_ANY_DAY || e->stEnd.wDayOfWeek != EVENTTIME_ANY_DAY) {
        // The weekday only limits the days; the clock range is then tested on the day itself. For
        // days 1 to 5 from 18:00 to 20:00, Wednesday 19:00 is inside and Wednesday 21:00 is not.
        if (time->wDayOfWeek < e->stStart.wDayOfWeek || time->wDayOfWeek > e->stEnd.wDayOfWeek) return false;
    }
    // Copies are filled in, so the stored record keeps its "any" marks for the next test.
    platform::SYSTEMTIME start = e->stStart;
    platform::SYSTEMTIME end = e->stEnd;
    for (platform::SYSTEMTIME* t : {&start, &end}) {
        // An "any" field takes the value of the tested time and so drops out of the comparison.
        // With an "any" date, 18:00 to 20:00 becomes today's 18:00 to 20:00.
        if (IsAny(t->wYear)) t->wYear = time->wYear;
        if (IsAny(t->wMonth)) t->wMonth = time->wMonth;
        if (IsAny(t->wDay)) t->wDay = time->wDay;
        if (IsAny(t->wHour)) t->wHour = time->wHour;
    }
    // Both ends are exclusive: at exactly 18:00:00.000 the window is still shut, one millisecond
    // later it is open.
    return Compare(start, *time) < 0 && Compare(*time, end) < 0;
}

bool cltEventTimeManager::IsEventStartTime(const char* name, const platform::SYSTEMTIME* time) const {
    const sEventTimeInfo* e = time ? GetEvent(name) : nullptr;
    if (!e || e->uiUse == 0) return false;
    // Only hour and minute are compared, so the answer stays true for the whole minute and the
    // date is not looked at.
    return e->stStart.wHour == time->wHour && e->stStart.wMinute == time->wMinute;
}

bool cltEventTimeManager::IsEventEndTime(const char* name, const platform::SYSTEMTIME* time) const {
    const sEventTimeInfo* e = time ? GetEvent(name) : nullptr;
    if (!e || e->uiUse == 0) return false;
    // An "any" hour matches every hour: an end of "any":30 is met at 14:30 and again at 15:30.
    return (IsAny(e->stEnd.wHour) || e->stEnd.wHour == time->wHour) &&
           (IsAny(e->stEnd.wMinute) || e->stEnd.wMinute == time->wMinute);
}

bool cltEventTimeManager::IsEventStartBefore(const char* name, const platform::SYSTEMTIME* time,
                                             SI32 minutes) const {
    const sEventTimeInfo* e = time ? GetEvent(name) : nullptr;
    if (!e || e->uiUse == 0) return false;
    return (IsAny(e->stStart.wHour) || e->stStart.wHour == time->wHour) &&
           (IsAny(e->stStart.wMinute) || e->stStart.wMinute == time->wMinute + minutes);
}

SI32 cltEventTimeManager::GetEventState() {
    NotBuilt("cltEventTimeManager::GetEventState");
    return 0;
}

// ---- the files ----

void cltEventTimeManager::LoadEventFiles() {
    TextTableReader period, week, shot, maps;
    // Each of the three event tables may be absent without a report; only the map table's absence
    // is reported.
    if (LoadTable(period, kPeriodFile)) ReadPeriodRows(period);
    if (LoadTable(week, kWeekFile)) ReadWeekRows(week);
    if (LoadTable(shot, kShotFile)) ReadShotRows(shot);
    if (!LoadTable(maps, kMapFile)) {
        ReportError("Not LoadFromFile EventMapInfo", "Error");
        return;
    }
    ReadMapRows(maps);
}

bool cltEventTimeManager::LoadPeriodBuffer(const void* bytes, size_t length) {
    // Takes the same path as the file but from memory. False means that the buffer or at least one
    // row was refused; rows accepted before or after a refused one stay loaded.
    TextTableReader t;
    return t.SetBuffer(bytes, length) && ReadPeriodRows(t);
}
bool cltEventTimeManager::LoadWeekBuffer(const void* bytes, size_t length) {
    TextTableReader t;
    return t.SetBuffer(bytes, length) && ReadWeekRows(t);
}
bool cltEventTimeManager::LoadShotBuffer(const void* bytes, size_t length) {
    TextTableReader t;
    return t.SetBuffer(bytes, length) && ReadShotRows(t);
}
bool cltEventTimeManager::LoadMapBuffer(const void* bytes, size_t length) {
    TextTableReader t;
    if (!t.SetBuffer(bytes, length)) {
        ReportError("Not LoadFromFile EventMapInfo", "Error");
        return false;
    }
    // Refused map rows are reported by the reader but do not change this result.
    ReadMapRows(t);
    return true;
}

namespace {

// A row refused for its content or cut short: reported with its file and name, then skipped.
void RefuseRow(const char* file, const char* name) { ReportError("EventTime", "%s refused:[%s]", file, name); }

// The values a repeated name's row replaces in the record already there; its times stay.
void TakeValues(sEventTimeInfo& e, SI32 exec, SI32 bonus, SI32 text) {
    // The record keeps these values in 16 bits, so table values have to fit that range.
    e.siExecKind = static_cast<SI16>(exec);
    e.siBonus = static_cast<SI16>(bonus);
    e.siTextNumber = static_cast<SI16>(text);
}

}  // namespace

// Reads the dated windows: name, action, five start fields, five end fields, use, bonus and text
// number. Returns false when a row was refused, though the rest is still read.
bool cltEventTimeManager::ReadPeriodRows(TextTableReader& table) {
    char name[kNameCell] = {}, exec[kNameCell] = {}, last[16] = {};
    SI32 v[10] = {};
    SI32 use = 0, bonus = 0;
    // The columns point at the locals above, so each ReadRow writes its cells there and the loop
    // reads them without copying.
    const TextTableColumn cols[] = {
        {TEXTTABLE_TEXT, name, sizeof name}, {TEXTTABLE_TEXT, exec, sizeof exec}, {TEXTTABLE_INT32, &v[0], 4},
        {TEXTTABLE_INT32, &v[1], 4},         {TEXTTABLE_INT32, &v[2], 4},         {TEXTTABLE_INT32, &v[3], 4},
        {TEXTTABLE_INT32, &v[4], 4},         {TEXTTABLE_INT32, &v[5], 4},         {TEXTTABLE_INT32, &v[6], 4},
        {TEXTTABLE_INT32, &v[7], 4},         {TEXTTABLE_INT32, &v[8], 4},         {TEXTTABLE_INT32, &v[9], 4},
        {TEXTTABLE_INT32, &use, 4},          {TEXTTABLE_INT32, &bonus, 4},        {TEXTTABLE_TEXT, last, sizeof last},
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(cols);
    bool clean = true;
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        // Cut before the lookup, because FindIndex treats a name of 48 or more characters as
        // unknown and a repeated long name would then miss its record.
        name[sEventTimeInfo::kNameSize - 1] = '\0';  // the key keeps 47 characters
        // A row with neither name nor last cell counts as blank and is passed over without a
        // report.
        if (!name[0] && !Whole(last)) continue;
        if (!Whole(last)) {
            RefuseRow(kPeriodFile, name);
            clean = false;
            continue;
        }
        const SI32 text = static_cast<SI32>(std::strtol(last, nullptr, 10));
        const SI32 kind = GetExecKind(exec);
        // A repeated name changes only action, bonus and text number; its times and use flag stay
        // those of the first row.
        if (sEventTimeInfo* old = GetEvent(name)) {
            TakeValues(*old, kind, bonus, text);
            continue;
        }
        if (!AddPeriodEvent(name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], use)) {
            RefuseRow(kPeriodFile, name);
            clean = false;
            continue;
        }
        // A successful add puts the new record last, so siEventCount - 1 is the one just made.
        TakeValues(*m_events[siEventCount - 1], kind, bonus, text);
    }
    return clean;
}

// Works like the period reader, with three start and three end fields: weekday, hour and minute.
// For example 6, 18, 0, 6, 20, 0 opens on Saturday from 18:00 to 20:00.
bool cltEventTimeManager::ReadWeekRows(TextTableReader& table) {
    char name[kNameCell] = {}, exec[kNameCell] = {}, last[16] = {};
    SI32 v[6] = {};
    SI32 use = 0, bonus = 0;
    const TextTableColumn cols[] = {
        {TEXTTABLE_TEXT, name, sizeof name}, {TEXTTABLE_TEXT, exec, sizeof exec}, {TEXTTABLE_INT32, &v[0], 4},
        {TEXTTABLE_INT32, &v[1], 4},         {TEXTTABLE_INT32, &v[2], 4},         {TEXTTABLE_INT32, &v[3], 4},
        {TEXTTABLE_INT32, &v[4], 4},         {TEXTTABLE_INT32, &v[5], 4},         {TEXTTABLE_INT32, &use, 4},
        {TEXTTABLE_INT32, &bonus, 4},        {TEXTTABLE_TEXT, last, sizeof last}, {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(cols);
    bool clean = true;
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        name[sEventTimeInfo::kNameSize - 1] = '\0';  // the key keeps 47 characters
        if (!name[0] && !Whole(last)) continue;
        if (!Whole(last)) {
            RefuseRow(kWeekFile, name);
            clean = false;
            continue;
        }
        const SI32 text = static_cast<SI32>(std::strtol(last, nullptr, 10));
        const SI32 kind = GetExecKind(exec);
        // The name may also come from the period table, as all tables share one index.
        if (sEventTimeInfo* old = GetEvent(name)) {
            TakeValues(*old, kind, bonus, text);
            continue;
        }
        if (!AddWeekEvent(name, v[0], v[1], v[2], v[3], v[4], v[5], use)) {
            RefuseRow(kWeekFile, name);
            clean = false;
            continue;
        }
        TakeValues(*m_events[siEventCount - 1], kind, bonus, text);
    }
    return clean;
}

// Reads the shots. One row layout serves items, monsters and notices, and RunShotEvent decides by
// the action which of the fields are used.
bool cltEventTimeManager::ReadShotRows(TextTableReader& table) {
    char name[kNameCell] = {}, exec[kNameCell] = {}, condition[kNameCell] = {}, kindName[kNameCell] = {};
    char last[16] = {};
    SI32 t[5] = {};
    SI32 use = 0, item = 0, itemCount = 0, count = 0, level = 0, create = 0, village = 0, x = 0, y = 0, text = 0;
    const TextTableColumn cols[] = {
        {TEXTTABLE_TEXT, name, sizeof name},
        {TEXTTABLE_TEXT, exec, sizeof exec},
        {TEXTTABLE_TEXT, condition, sizeof condition},
        {TEXTTABLE_INT32, &t[0], 4},
        {TEXTTABLE_INT32, &t[1], 4},
        {TEXTTABLE_INT32, &t[2], 4},
        {TEXTTABLE_INT32, &t[3], 4},
        {TEXTTABLE_INT32, &t[4], 4},
        {TEXTTABLE_INT32, &use, 4},
        {TEXTTABLE_INT32, &item, 4},
        {TEXTTABLE_INT32, &itemCount, 4},
        {TEXTTABLE_TEXT, kindName, sizeof kindName},
        {TEXTTABLE_INT32, &count, 4},
        {TEXTTABLE_INT32, &level, 4},
        {TEXTTABLE_INT32, &create, 4},
        {TEXTTABLE_INT32, &village, 4},
        {TEXTTABLE_INT32, &x, 4},
        {TEXTTABLE_INT32, &y, 4},
        {TEXTTABLE_INT32, &text, 4},
        {TEXTTABLE_TEXT, last, sizeof last},
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(cols);
    bool clean = true;
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        name[sEventTimeInfo::kNameSize - 1] = '\0';  // the key keeps 47 characters
        if (!name[0] && !Whole(last)) continue;
        if (!Whole(last)) {
            RefuseRow(kShotFile, name);
            clean = false;
            continue;
        }
        // Unlike the window readers, this one goes on to the shared assignments below for a
        // repeated name too, so item, monster and place values are replaced, while time, use and
        // condition stay.
        sEventTimeInfo* e = GetEvent(name);
        if (!e) {
            if (!AddShotEvent(name, t[0], t[1], t[2], t[3], t[4], use, condition)) {
                RefuseRow(kShotFile, name);
                clean = false;
                continue;
            }
            e = m_events[siEventCount - 1];
        }
        // Shots carry no bonus column, hence the 0.
        TakeValues(*e, GetExecKind(exec), 0, text);
        e->siItemUnique = static_cast<SI16>(item);
        e->siItemCount = static_cast<SI16>(itemCount);
        // The kind is resolved once at load. An empty cell or a missing client object gives 0, and
        // the monster shots do nothing for a kind of 0 or less.
        e->siMonsterKind = static_cast<SI16>(pclClient && kindName[0] ? pclClient->GetUniqueFromHash(kindName) : 0);
        e->siCount = static_cast<SI16>(count);
        e->siLevel = static_cast<SI16>(level);
        e->siCreateValue = static_cast<SI16>(create);
        e->siHomeVillage = static_cast<SI16>(village);
        e->siX = static_cast<SI16>(x);
        e->siY = static_cast<SI16>(y);
        // The last cell has two uses: being filled shows the row is whole, and its number is a
        // value of the record.
        e->siExtra = static_cast<SI16>(std::strtol(last, nullptr, 10));
    }
    return clean;
}

// Fills the list from which HuntMapShot draws. The count is not reset here, so a second load adds
// to the list.
void cltEventTimeManager::ReadMapRows(TextTableReader& table) {
    SI32 number = 0, mapIndex = 0;
    char name[256] = {};
    const TextTableColumn cols[] = {
        {TEXTTABLE_INT32, &number, 4},
        {TEXTTABLE_TEXT, name, sizeof name},
        {TEXTTABLE_INT32, &mapIndex, 4},
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(cols);
    while (!table.IsEnd() && m_siHuntMapCount < kMaxHuntMaps) {
        if (!table.ReadRow()) continue;
        if (!name[0]) continue;
        // A map index of 0 in a named row ends the list; rows after it are not read.
        if (mapIndex == 0) break;
        // A map the manager has no slot for would become another map, or the end mark, once narrowed.
        if (mapIndex < 0 || mapIndex >= MAX_MAP_NUMBER) {
            RefuseRow(kMapFile, name);
            continue;
        }
        m_siHuntMaps[m_siHuntMapCount++] = static_cast<SI16>(mapIndex);
    }
}

// ---- the step ----

void cltEventTimeManager::Action() {
    const UI64 now = platform::GetMilliseconds();
    // While the step is off the tick is left alone, so the first call after switching on may run
    // at once.
    if (!m_uiStepOn) return;
    // The difference is taken in whichever direction is positive, because an unsigned subtraction
    // would wrap to a huge value if the clock had gone back.
    const UI64 passed = now >= m_uiStepTick ? now - m_uiStepTick : m_uiStepTick - now;
    if (passed < m_uiStepInterval) return;
    m_uiStepTick = now;

    platform::SYSTEMTIME local = {};
    platform::GetLocalTime(&local);
    for (SI32 i = 0; i < siEventCount; ++i) {
        sEventTimeInfo* e = m_events[i];
        if (!e) continue;
        if (e->uiKind == EVENTTIME_KIND_WINDOW) {
            if (IsEventTime(e->szName, &local)) {
                // The range test depends on the order of the enum: the four period kinds have to
                // lie together from the first to the last named here.
                if (e->siExecKind >= EXEC_PERIOD_COLLECTIONITEM && e->siExecKind <= EXEC_PERIOD_HUNTEXPBONUS)
                    BonusNotice(*e, now);
            } else {
                // Outside its window the timer is disarmed, so the next opening starts with a full
                // interval again.
                e->uiNoticeTimerOn = 0;
                e->uiNoticeStart = now;
            }
            continue;
        }
        if (e->uiKind != EVENTTIME_KIND_SHOT) continue;
        if (e->szCondition[0]) {
            // A condition has to name a window that is open now. An unknown name or another shot
            // holds this shot back, and its fired flag is left as it is.
            if (GetEventKind(e->szCondition) != EVENTTIME_KIND_WINDOW || !IsEventTime(e->szCondition, &local))
                continue;
        }
        // The clock is read again for each shot. The same reading fills the "any" fields and is
        // compared with them, so those fields always match.
        platform::SYSTEMTIME fresh = {};
        platform::GetLocalTime(&fresh);
        const UI16 year = IsAny(e->stStart.wYear) ? fresh.wYear : e->stStart.wYear;
        const UI16 month = IsAny(e->stStart.wMonth) ? fresh.wMonth : e->stStart.wMonth;
        const UI16 day = IsAny(e->stStart.wDay) ? fresh.wDay : e->stStart.wDay;
        const UI16 hour = IsAny(e->stStart.wHour) ? fresh.wHour : e->stStart.wHour;
        const bool match = year == fresh.wYear && month == fresh.wMonth && day == fresh.wDay && hour == fresh.wHour &&
                           e->stStart.wMinute == fresh.wMinute;
        if (!match) {
            // Leaving the matching minute arms the shot again. With an "any" hour and minute 30 it
            // fires in 14:30, is armed at 14:31 and fires again in 15:30.
            e->uiFired = 0;
            continue;
        }
        // The flag keeps later steps in the same minute from firing again. Steps must come more
        // often than once a minute, or the matching minute could be passed over. Here use must be
        // exactly 1, while IsEventTime accepts any value but 0.
        if (e->uiFired == 0 && e->uiUse == 1) {
            RunShotEvent(*e);
            e->uiFired = 1;
        }
    }
}

// Repeats a notice while a bonus window is open. Action calls it on each step inside the window
// and clears uiNoticeTimerOn outside it.
void cltEventTimeManager::BonusNotice(sEventTimeInfo& e, UI64 now) {
    if (!e.uiNoticeTimerOn) {
        e.uiNoticeTimerOn = 1;
        e.uiNoticeStart = now;
        // The first call only starts the timer, so the first notice comes 10 minutes after the
        // opening for collection items and 5 minutes after it for the other kinds.
        e.uiNoticeInterval = e.siExecKind == EXEC_PERIOD_COLLECTIONITEM ? 600000 : 300000;
        return;
    }
    const UI64 passed = now >= e.uiNoticeStart ? now - e.uiNoticeStart : e.uiNoticeStart - now;
    if (passed < e.uiNoticeInterval) return;
    // Restarted before the text test, so an event without a text is looked at once per interval
    // and not on every step.
    e.uiNoticeStart = now;
    if (e.siTextNumber <= 0) return;
    std::string text = NoticeText(e.siTextNumber);
    char window[32];
    // Gives for example "18:00~20:00". A window entered with an end of 24:00 shows 23:59, because
    // its end was adjusted when it was added.
    std::snprintf(window, sizeof window, "%02d:%02d~%02d:%02d", e.stStart.wHour, e.stStart.wMinute, e.stEnd.wHour,
                  e.stEnd.wMinute);
    Replace(text, "#time#", window);
    // For the experience kinds the text shows the total percentage, so a bonus of 50 reads 150;
    // the item kinds show the plain value. This too relies on the order of the enum.
    const SI32 bonus = e.siExecKind >= EXEC_PERIOD_MAKEEXPBONUS ? e.siBonus + 100 : e.siBonus;
    Replace(text, "#bonus#", std::to_string(bonus));
    SendChatNotice(text.c_str());
}

// Message 112 to every character, with text 5482 as the sender.
void cltEventTimeManager::SendChatNotice(const char* text) {
    sChatNoticeInfo notice;
    notice.Set(GetTxtFromMgr(kSenderText), text, false);
    cltMsg msg(GAMEMSG_RESPONSE_NAMED_LINE, notice.BodySize(), notice.Body());
    SendToAll(msg);
}

// Carries out a due shot by its action. Action sets the fired flag after this returns, so the
// handlers need not keep track of repeats.
void cltEventTimeManager::RunShotEvent(sEventTimeInfo& e) {
    switch (e.siExecKind) {
        case EXEC_SHOT_GIVEITEM: {
            // The level field serves here as the lowest character level and the village field as
            // the receivers' village; for monster shots the level field is the monster's own
            // level.
            GiveItem(e.siItemUnique, e.siItemCount, e.siLevel, e.siHomeVillage);
            // The extra notice depends on the name of the shot's condition, so renaming that event
            // in the tables would silence it.
            if (std::strcmp(e.szCondition, "HalloweenEvent") == 0) {
                sMsgEventQuestNotice body = {};
                body.siNoticeKind = EVENT_QUESTNOTICE_HALLOWEEN;
                cltMsg msg(GAMEMSG_RESPONSE_QUESTNOTICE, sizeof body, &body);
                SendToAll(msg);
            }
            break;
        }
        case EXEC_SHOT_MASTERNOTICE:
            if (e.siTextNumber > 0) SendChatNotice(NoticeText(e.siTextNumber).c_str());
            break;
        case EXEC_SHOT_MONSTER_APPEAR_IN_VILLAGE:
        case EXEC_SHOT_MONSTER_APPEAR_OUT_VILLAGE:
        case EXEC_SHOT_MONSTER_APPEAR_RANDOM_VILLAGE:
            // Has to come before the notice, which reads the list of ids filled here.
            MonsterShot(e);
            MonsterNotice(e);
            break;
        case EXEC_SHOT_MONSTER_APPEAR_RANDOM_HUNTMAP:
            HuntMapShot(e);
            SpecialShot(e);
            break;
        // Events without an action are recognised by name alone in SpecialShot.
        case EXEC_NONE: SpecialShot(e); break;
        default: break;
    }
}

void cltEventTimeManager::AppendAppeared(SI32 id) {
    StampMonster(id);
    // the list holds the first 11,000: further monsters are made but not listed
    if (m_siAppearedCount < kMaxAppeared) m_siAppeared[m_siAppearedCount++] = static_cast<SI16>(id);
}

// Asks for the monsters of the three village shots and lists the ids received. A kind of 0 or less
// returns before the list is cleared.
void cltEventTimeManager::MonsterShot(sEventTimeInfo& e) {
    if (e.siMonsterKind <= 0) return;
    // Cleared for each shot, so the notice does not name monsters from an earlier one.
    std::memset(m_siAppeared, 0, sizeof m_siAppeared);
    m_siAppearedCount = 0;
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    // A level of 0 or less is drawn anew for each request, from 1 to 100.
    auto level = [&] { return e.siLevel > 0 ? e.siLevel : 1 + platform::GameRand() % 100; };
    // Without a village manager no number counts as a village, so the loops below pass over all of
    // them.
    auto holds = [&](SI32 v) { return villages && villages->GetVillage(v) != nullptr; };
    switch (e.siExecKind) {
        case EXEC_SHOT_MONSTER_APPEAR_IN_VILLAGE:
        case EXEC_SHOT_MONSTER_APPEAR_OUT_VILLAGE: {
            const bool in = e.siExecKind == EXEC_SHOT_MONSTER_APPEAR_IN_VILLAGE;
            for (SI32 v = 0; v < 100; ++v) {
                if (!holds(v)) continue;
                for (SI32 n = 0; n < e.siCount; ++n) {
                    // The village number goes in twice, as home and as map; the outside form
                    // passes 0 for both, so all its monsters share map 0 and the row's x and y.
                    const SI32 id = MakeMonster(e.siMonsterKind, in ? v : 0, level(), e.siCreateValue, e.siX, e.siY,
                                                in ? v : 0);
                    if (id > 0) AppendAppeared(id);
                }
            }
            break;
        }
        case EXEC_SHOT_MONSTER_APPEAR_RANDOM_VILLAGE: {
            bool flag[100] = {};
            // Marks one village per wanted monster, starting at 1: a count of 3 marks 1, 2 and 3.
            // The limit of 99 keeps the index inside the array.
            for (SI32 v = 1; v <= e.siCount && v <= 99; ++v) flag[v] = true;
            for (SI32 pass = 0; pass < 3; ++pass)
                for (SI32 v = 0; v < 100; ++v) {
                    const SI32 r = platform::GameRand() % 100;
                    // Swapping shuffles the marks without changing their number. Both sides must
                    // be existing villages, so no mark moves to a number without one.
                    if (r != v && holds(v) && holds(r)) std::swap(flag[v], flag[r]);
                }
            for (SI32 v = 0; v < 100; ++v) {
                if (!flag[v] || !holds(v)) continue;
                const cltVillageInfo* info = villages->GetVillage(v);
                // Up to four requests for a marked village; the first that returns an id ends
                // them, so a village gets at most one monster.
                for (SI32 tries = 0; tries < 4; ++tries) {
                    const SI32 id = MakeMonster(e.siMonsterKind, 0, level(), e.siCreateValue, info->siPosX + 3,
                                                info->siPosY + 3, 0);
                    if (id > 0) {
                        AppendAppeared(id);
                        break;
                    }
                }
            }
            break;
        }
        default: break;
    }
}

// Only the random-village shot tells where each of its monsters stands.
void cltEventTimeManager::MonsterNotice(const sEventTimeInfo& e) {
    if (e.siExecKind != EXEC_SHOT_MONSTER_APPEAR_RANDOM_VILLAGE || e.siTextNumber <= 0) return;
    const std::string base = NoticeText(e.siTextNumber);
    // Bounded by the list as well as by the wanted count, since some requests may have returned no
    // id.
    for (SI32 i = 0; i < e.siCount && i < m_siAppearedCount; ++i) {
        const SI32 id = m_siAppeared[i];
        if (id < 1) break;
        std::string name;
        SI32 x = 0, y = 0;
        // A monster that can no longer be found is passed over and the others are still announced.
        if (!DescribeMonster(id, name, x, y)) continue;
        // Each monster starts from a fresh copy, because Replace uses up the tokens.
        std::string text = base;
        Replace(text, "#monstername#", name);
        Replace(text, "#posx#", std::to_string(x));
        Replace(text, "#posy#", std::to_string(y));
        SendChatNotice(text.c_str());
    }
}

// Places one monster near a gate into a randomly drawn hunting map and announces the spot to
// everyone. With no gate or no free tile it ends without a notice.
void cltEventTimeManager::HuntMapShot(sEventTimeInfo& e) {
    // The test for an empty list also protects the remainder below from a division by 0.
    if (e.siMonsterKind <= 0 || m_siHuntMapCount <= 0) return;
    std::memset(m_siAppeared, 0, sizeof m_siAppeared);
    m_siAppearedCount = 0;
    const SI32 map = m_siHuntMaps[platform::GameRand() % m_siHuntMapCount];
    SI32 gx = 0, gy = 0;
    if (!FindGateInto(map, gx, gy)) return;
    // Scatters the spot around the gate. For a gate at (100, 200) x lies in 100 to 109 and y,
    // depending on the case drawn, anywhere from 171 to 229.
    const SI32 x = gx + platform::GameRand() % 10;
    SI32 y = gy;
    switch (platform::GameRand() % 5) {
        case 1: y += platform::GameRand() % 5; break;
        case 2: y += platform::GameRand() % 30; break;
        case 3: y -= platform::GameRand() % 10; break;
        case 4: y += platform::GameRand() % 15; break;
        default: y -= platform::GameRand() % 30; break;
    }
    SI32 fx = 0, fy = 0;
    // The scattered spot may be blocked, so a free tile within 100 of it is used, and the notice
    // carries that tile.
    if (!FindFreeTile(e.siMonsterKind, map, x, y, 100, fx, fy)) return;
    // Level and creation value are fixed at 1 and 500 here; those of the row are not used.
    const SI32 id = MakeMonster(e.siMonsterKind, 0, 1, 500, fx, fy, map);
    if (id > 0) AppendAppeared(id);
    sMsgEventQuestNotice body = {};
    body.siKind = e.siMonsterKind;
    body.siMapIndex = map;
    body.siNoticeKind = EVENT_QUESTNOTICE_MONSTER;
    body.siX = static_cast<SI16>(fx);
    body.siY = static_cast<SI16>(fy);
    cltMsg msg(GAMEMSG_RESPONSE_QUESTNOTICE, sizeof body, &body);
    SendToAll(msg);
}

// Handles events that are known by their exact name. Any other name does nothing, so it can be
// called for every shot of the actions that lead here.
void cltEventTimeManager::SpecialShot(sEventTimeInfo& e) {
    if (std::strcmp(e.szName, "NewYear_KiteRaccoon") == 0) {
        const SI32 kind = pclClient ? pclClient->GetUniqueFromHash("KIND_KITERACCOON") : 0;
        if (kind <= 0) return;
        const cltVillageManager* villages = MainManager<cltVillageManager>();
        for (SI32 v = 0; v < 100; ++v) {
            if (!villages || !villages->GetVillage(v)) continue;
            // One request per existing village, at level 50 and position (29, 29). These ids do
            // not go into the appeared list, as no position notice follows.
            const SI32 id = MakeMonster(kind, v, 50, 0, 29, 29, v);
            if (id > 0) StampMonster(id);
        }
        sMsgEventMonsterNotice body = {};
        body.uiKind = EVENTNOTICE_KITERACCOON_APPEAR;
        body.siMonsterKind = kind;
        cltMsg msg(GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE, sizeof body, &body);
        SendToAll(msg);
    } else if (std::strcmp(e.szName, "NewYear_KiteRaccoonEnd") == 0) {
        sMsgEventMonsterNotice body = {};
        body.uiKind = EVENTNOTICE_KITERACCOON_GONE;
        cltMsg msg(GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE, sizeof body, &body);
        SendToAll(msg);
    } else if (std::strcmp(e.szName, "NewYear_FourLeaf") == 0) {
        // Level 0 and village 0 lead GiveItem to its last branch, which sets no limit of either
        // sort.
        GiveItem(2755, 1, 0, 0);
    }
}

// ---- the world ----

void cltEventTimeManager::SendToAll(const cltMsg& msg) {
    if (cltCharManager* chars = MainManager<cltCharManager>()) {
        // The caller's message is const, so the manager is given a copy to work on.
        cltMsg copy = msg;
        chars->SendMsgToAllChars(copy);
    }
}

void cltEventTimeManager::GiveItem(SI32 itemUnique, SI32 count, SI32 minLevel, SI32 village) {
    constexpr SI32 kReason = 22;
    // the item goes out with its own period, so a dated event item expires like a bought one
    const cltItemManager* items = MainManager<cltItemManager>();
    // An item number that is not known leaves info null, and the item then goes out with 0 use
    // days.
    const cltItemInfo* info = items && items->GetItemRef(itemUnique) > 0 ? items->GetItemInfo(itemUnique) : nullptr;
    const SI32 useDays = info ? static_cast<SI32>(info->clItem.uiDateUseDay) : 0;
    // The level is tested first and outranks the village: level 10 with village 5 goes by level
    // alone. Villages 1 to 999 are passed on as given, 1000 and above become 0 in the same mode,
    // and with neither set the last branch applies.
    if (minLevel >= 1) GiveToChars(itemUnique, count, 5, kReason, useDays, minLevel, 0);
    else if (village >= 1 && village <= 999) GiveToChars(itemUnique, count, 6, kReason, useDays, 0, village);
    else if (village >= 1000) GiveToChars(itemUnique, count, 6, kReason, useDays, 0, 0);
    else GiveToChars(itemUnique, count, 3, kReason, useDays, 0, 0);
}

void cltEventTimeManager::GiveToChars(SI32 itemUnique, SI32 count, SI32 mode, SI32 reason, SI32 useDays,
                                      SI32 minLevel, SI32 village) {
    if (cltCharManager* chars = MainManager<cltCharManager>())
        chars->GiveItemToChars(0, itemUnique, count, mode, reason, useDays, 0, minLevel, village);
}

SI32 cltEventTimeManager::MakeMonster(SI32, SI32, SI32, SI32, SI32, SI32, SI32) {
    // the server's creation request answers no character yet
    return 0;
}

void cltEventTimeManager::StampMonster(SI32) {
    // the server characters keep no creation clock yet
}

// Fetches the name and position for a notice. On false the outputs are left untouched, so the
// caller must not use them.
bool cltEventTimeManager::DescribeMonster(SI32 id, std::string& name, SI32& x, SI32& y) {
    const cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* c = chars ? chars->GetChar(id) : nullptr;
    if (!c) return false;
    // A null name becomes an empty one, as assigning a null pointer to a string is undefined.
    name = c->GetName() ? c->GetName() : "";
    // a monster keeps its kind's name unless it took another (a joker)
    if (name.empty()) {
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
        const char* kindName = kinds ? kinds->GetName(c->GetKind()) : nullptr;
        if (kindName) name = kindName;
    }
    x = c->GetX();
    y = c->GetY();
    return true;
}

// False when the managers are not there or no gate leads to the map; HuntMapShot then gives up.
bool cltEventTimeManager::FindGateInto(SI32 mapIndex, SI32& x, SI32& y) {
    cltMapManager* maps = MainManager<cltMapManager>();
    const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    return gates && gates->FindGateToMap(mapIndex, x, y);
}

bool cltEventTimeManager::FindFreeTile(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32& outX, SI32& outY) {
    cltMapManager* maps = MainManager<cltMapManager>();
    const cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    // An unknown map counts as having no free tile.
    return map && map->FindEmptyPosNear(kind, x, y, range, outX, outY, true);
}
