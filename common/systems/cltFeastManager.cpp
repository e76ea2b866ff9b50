/*
 * Runs the party halls and the village feasts by the clock, and holds the hall reservations behind
 * them. Action works once per new minute: on the hour it shares out the ended hour's gifts,
 * empties the halls and places the next decorations; at multiples of five minutes it restores the
 * guests of decorated halls; then it opens, closes and announces village feasts. Characters,
 * clock, database and notices are reached through cltFeastWorld::Current(), which can be swapped
 * for another world. The hour step and the effect step share siDecorationId: the first fills it,
 * the second treats 0 as a hall without effect.
 */
#include "common/systems/cltFeastManager.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NDate.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "common/services/CharacterServices.h"
#include "platform/Random.h"

namespace {

// Not owned: whoever calls Set keeps the object alive until another one, or null, is set. Null
// selects the default world.
cltFeastWorld* g_world = nullptr;

constexpr SI32 kExplainText = 1844;
constexpr SI32 kReminderText = 1845;
constexpr UI32 kReminderFrames = 12000;
constexpr SI32 kOutMap = 158;
constexpr SI32 kOutX = 27;
constexpr SI32 kOutY = 87;
constexpr SI32 kOutWarpReason = 1024;
// RemoveHallChars starts its scan at this id, well above the ids below 3000 that PersonsOnMap
// reads, so clearing a hall cannot delete a person found there.
constexpr SI32 kFirstHallChar = 8500;
constexpr SI32 kFirstInventorySlot = 15;
constexpr SI32 kEffectMinutes = 5;
constexpr SI32 kEffectStep = 5;

// One {x, y} row per hall; hall h lies on map kFirstHallMap + h, so the row order must follow the
// map order.
constexpr SI32 kDecorationPos[cltFeastManager::kHalls][2] = {{23, 18}, {36, 24}, {36, 38}, {20, 30}, {44, 48}};
constexpr SI32 kEntryPos[cltFeastManager::kHalls][2] = {{25, 46}, {9, 11}, {23, 50}, {21, 54}, {32, 53}};

// The log lines, in the code page of the edition that writes them.
constexpr const char kLogMinute[] = "pclserver->sTime.wMinute : %d";
// Kept as byte escapes so the encoding of the source file cannot alter them. A hex digit typed
// straight after an escape would be swallowed by it; here a space, a backslash or the closing
// quote ends each one.
constexpr const char kLogOldDecoration[] =
    "\xb8\xca\xb9\xf8\xc8\xa3 : %d, \xc0\xcc\xc0\xfc \xc0\xe5\xbd\xc4\xb9\xb0 : %d";
constexpr const char kLogHost[] = "PersonID : %d";
constexpr const char kLogNewKind[] = "\xbd\xc3\xb0\xa3 : %d, \xbb\xf5\xb7\xce\xbf\xee \xc0\xe5\xbd\xc4\xb9\xb0 : %d";
constexpr const char kLogPlaced[] =
    "\xbd\xc3\xb0\xa3 : %d, \xbc\xb3\xc4\xa1\xb5\xc8 \xbb\xf5\xb7\xce\xbf\xee \xc0\xe5\xbd\xc4\xb9\xb0 : %d";
constexpr const char kLogRetry[] =
    "\xbd\xc3\xb0\xa3 : %d, \xbc\xb3\xc4\xa1\xbf\xa1 \xbd\xc7\xc6\xd0\xc7\xcf\xbf\xa9 "
    "\xc0\xe7\xbd\xc3\xb5\xb5\xc7\xcf\xb4\xc2 \xbb\xf5\xb7\xce\xbf\xee \xc0\xe5\xbd\xc4\xb9\xb0 : %d";

// Lines longer than 255 characters are cut. The finished line goes to Log as data and is written
// through "%s", so a percent sign in it is not parsed a second time.
NLIB_PRINTF(1, 2) void LogLine(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    cltFeastWorld::Current().Log(cltFeastManager::kLogFile, line);
}

cltCharManager* Chars() { return MainManager<cltCharManager>(); }

cltCharCommon* Char(SI32 id) {
    cltCharManager* chars = Chars();
    return chars && id > 0 ? chars->GetChar(id) : nullptr;
}

// Turns a date into one number, so FeastStep can order two dates with a single comparison across
// month and year ends.
SI32 DayNumber(SI32 year, SI32 month, SI32 day) {
    NDate d;
    d.Set(static_cast<UI16>(year), static_cast<UI8>(month), static_cast<UI8>(day));
    return d.GetDayNumber();
}

// The same time an hour earlier (the day and the year follow).
platform::SYSTEMTIME HourBefore(const platform::SYSTEMTIME& t) {
    platform::FILETIME f;
    if (!platform::SystemTimeToFileTime(&t, &f)) return t;
    // File time counts units of 100 ns, so 36,000,000,000 of them are 3,600 seconds. 00:00 on 1
    // January becomes 23:00 on 31 December. If either conversion fails, the time is returned
    // unchanged.
    f = platform::TicksToFileTime(platform::FileTimeToTicks(f) - 36000000000ULL);
    platform::SYSTEMTIME out = t;
    if (!platform::FileTimeToSystemTime(&f, &out)) return t;
    return out;
}

}  // namespace

// ---- the default world ----

platform::SYSTEMTIME cltFeastWorld::Now() {
    platform::SYSTEMTIME now = {};
    platform::GetLocalTime(&now);
    return now;
}
bool cltFeastWorld::PartyHallSwitch() {
    return pclClient && pclClient->IsCountrySwitch(cltFeastManager::kPartyHallSwitch);
}
UI32 cltFeastWorld::Frame() { return pclClient ? pclClient->uiFrame : 0; }
void cltFeastWorld::GameDate(SI32& year, SI32& month, SI32& day) {
    cltDate date;
    date.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    year = static_cast<SI32>(date.uiYear);
    month = static_cast<SI32>(date.uiMonth);
    day = static_cast<SI32>(date.uiDay);
}
const char* cltFeastWorld::VillageName(SI32 village) {
    const cltVillageManager* v = MainManager<cltVillageManager>();
    const char* name = v ? v->GetName(village) : nullptr;
    return name ? name : "";
}
// Returns the ids as a list of their own, in ascending order, so a caller can warp characters off
// the map while it walks the result.
std::vector<SI32> cltFeastWorld::PersonsOnMap(SI32 mapIndex) {
    std::vector<SI32> out;
    for (SI32 id = 1; id < 3000; ++id)
        if (const cltCharCommon* c = Char(id); c && c->GetMapIndex() == mapIndex) out.push_back(id);
    return out;
}
SI32 cltFeastWorld::GiveRandItem(SI32 charId, SI32 unique, SI32 count, SI32 reason) {
    cltCharManager* chars = Chars();
    cltCharCommon* s = chars && chars->IsValidCharId(charId) ? chars->GetCharOnServer(charId) : nullptr;
    return s ? s->GiveRandItem(unique, count, reason, 0) : 0;
}
// The target is stored on the character with SetWarp before WarpToMap is called. An id without a
// server character is skipped silently.
void cltFeastWorld::WarpOut(SI32 charId) {
    cltCharManager* chars = Chars();
    cltCharCommon* s = chars && chars->IsValidCharId(charId) ? chars->GetCharOnServer(charId) : nullptr;
    if (!s) return;
    sWarpInfo warp;
    warp.Set(1, kOutMap, 0, 0, kOutX, kOutY, -1, -1);
    s->SetWarp(warp, kOutWarpReason);
    s->WarpToMap(0);
}
void cltFeastWorld::RemoveHallChars(SI32 mapIndex) {
    cltCharManager* chars = Chars();
    if (!chars) return;
    // 0 means the kind is not known; the test below then spares nobody, rather than sparing
    // characters whose kind is 0.
    const SI32 partyNPC = pclClient ? pclClient->GetUniqueFromHash("KIND_PARTYNPC") : 0;
    for (SI32 id = kFirstHallChar; id < 20000; ++id) {
        const cltCharCommon* c = chars->GetChar(id);
        if (!c || c->GetMapIndex() != mapIndex || (partyNPC > 0 && c->GetKind() == partyNPC)) continue;
        chars->DeleteChar(id);
    }
}
// Note the order: the map index comes last here but second in CreateNPC. HallHourStep takes a
// result of 0 or less as a failed placement.
SI32 cltFeastWorld::MakeDecoration(SI32 kind, SI32 x, SI32 y, SI32 mapIndex) {
    return MainService<cltCharacterServices>().CreateNPC(kind, mapIndex, x, y);
}
// Points into the character's own record, so HallEffectStep changes the health in place. Null when
// the character or its person info is absent.
cltHealthInfo* cltFeastWorld::Health(SI32 charId) {
    cltCharCommon* c = Char(charId);
    return c && c->GetPersonInfo() ? &c->GetPersonInfo()->clHealthInfo : nullptr;
}
SI32 cltFeastWorld::PersonId(SI32 charId) {
    const cltCharCommon* c = Char(charId);
    return c ? c->GetPersonID() : 0;
}
SI32 cltFeastWorld::OrganLimit(SI32 charId) {
    const cltCharCommon* c = Char(charId);
    return c ? c->GetLevel() : 0;
}
// The changed health goes to the character's client with its next update.
void cltFeastWorld::Refresh(SI32 charId) {
    cltCharManager* chars = Chars();
    if (cltCharCommon* s = chars && chars->IsValidCharId(charId) ? chars->GetCharOnServer(charId) : nullptr)
        s->SetUpdateSwitch(eUpdateKind::Health, 1, 0);
}
void cltFeastWorld::SendDB(const void* packet, size_t size) {
    if (pclClient) pclClient->SendDBMsg(0, packet, size);
}
void cltFeastWorld::QueueNotice(const char* text, const char* title, SI32 selector) {
    MainService<cltServerCore>().AddNotice(text, title, "", selector, 0);
}
void cltFeastWorld::Log(const char* file, const char* line) {
    if (cltLog* log = MainManager<cltLog>()) log->Write(file, "%s", line);
}
SI32 cltFeastWorld::Rand() { return platform::GameRand(); }

// The default world is built on first use and stays in place, so going back to it only needs
// Set(nullptr).
cltFeastWorld& cltFeastWorld::Current() {
    static cltFeastWorld defaults;
    return g_world ? *g_world : defaults;
}
void cltFeastWorld::Set(cltFeastWorld* world) { g_world = world; }

// ---- the manager ----

cltFeastManager::cltFeastManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltStrManager(4, chars, rankType, portrait), siProgramMode(programMode) {
    // Copies as many bytes as the member holds, so the member and the table must keep the same
    // element type and dimensions.
    std::memcpy(siDecorationPos, kDecorationPos, sizeof siDecorationPos);
    std::memcpy(siEntryPos, kEntryPos, sizeof siEntryPos);
}

void cltFeastManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(kExplainText)); }

void cltFeastManager::OnOpenDlg(SI32 arg) {
    siDialogValue[0] = siDialogValue[1] = 0;
    cltStrManager::OnOpenDlg(arg);
}

// Gives the first matching hour when a person hosts several, or -1. A personId of 0 matches the
// first hour whose host id is 0, so pass a real id to look for a host.
SI32 cltFeastManager::FindReservation(SI32 hall, SI32 personId) const {
    if (hall < 0 || hall >= kHalls) return -1;
    for (SI32 hour = 0; hour < kReservations; ++hour)
        if (GetReservation(hall, hour).siHostPersonID == personId) return hour;
    return -1;
}

// Returns a copy of the stored bytes: changes to it are lost unless SetReservation writes them
// back. Neither method checks hall or hour, so the caller must keep both in range.
sPartyHallReservation cltFeastManager::GetReservation(SI32 hall, SI32 hour) const {
    sPartyHallReservation r;
    std::memcpy(&r, uiReservation[hall][hour], sizeof r);
    return r;
}

void cltFeastManager::SetReservation(SI32 hall, SI32 hour, const sPartyHallReservation& r) {
    std::memcpy(uiReservation[hall][hour], &r, sizeof r);
}

// Compares the inventory with the dialog's copy byte by byte from slot 15 on; differences in the
// slots before it do not count. A null inventory counts as unchanged.
bool cltFeastManager::IsInventoryChanged(const cltItem* inventory) const {
    if (!inventory) return false;
    for (SI32 i = kFirstInventorySlot; i < kDialogSlots; ++i)
        if (std::memcmp(&inventory[i], &clDialogItem[i], sizeof(cltItem)) != 0) return true;
    return false;
}

bool cltFeastManager::IsPresentChanged(const SI16 (*presents)[2]) const {
    return presents && std::memcmp(presents, siDialogPresent, sizeof siDialogPresent) != 0;
}

// Returns the village's live record, not a copy, so the state FeastStep writes through it stays.
// Null when the village has no unit.
cltFeastPart* cltFeastManager::GetFeast(SI32 village) {
    cltStrInfo* info = GetStrUnit(village);
    return info ? &info->uiKindPart.clFeast : nullptr;
}

void cltFeastManager::Action() {
    cltFeastWorld& w = cltFeastWorld::Current();
    const platform::SYSTEMTIME now = w.Now();
    // Action may be called many times a minute; the rest runs on the first call that sees a new
    // minute. A minute in which no call arrives is not made up for, so the hour change needs a
    // call during minute 0.
    if (static_cast<SI32>(now.wMinute) == m_siLastMinute) return;
    m_siLastMinute = now.wMinute;
    if (w.PartyHallSwitch()) {
        // The hour step goes first, so at minute 0 the effect step already works with the new
        // hour's decorations.
        HallHourStep(now);
        if (now.wMinute % kEffectMinutes == 0) HallEffectStep();
    }
    FeastStep(now);
}

// Deals the gifts round the guests until the counts in r reach 0. The callers pass a copy of the
// reservation, so they must clear the gifts and store it themselves. With nobody in the hall it
// returns at once, and both callers still clear the gifts.
void cltFeastManager::ShareGifts(SI32 hall, sPartyHallReservation& r) {
    cltFeastWorld& w = cltFeastWorld::Current();
    const std::vector<SI32> guests = w.PersonsOnMap(kFirstHallMap + hall);
    const SI32 n = static_cast<SI32>(guests.size());
    if (n == 0) return;
    // Not reset between gifts: the next gift starts with the guest after the last one served,
    // which spreads the odd items.
    size_t guest = 0;
    for (sPartyHallReservation::sGift& gift : r.clGift) {
        // The first empty entry ends the list, so gifts have to be packed from the front.
        if (gift.siUnique <= 0 || gift.siCount <= 0) break;
        // 10 items for 3 guests give a share of 3: three rounds leave 1, the share drops to 1 and
        // the first guest gets it, making 4, 3 and 3. With 2 items for 5 guests the share is 1 and
        // two guests get one each.
        SI32 share = std::max(1, gift.siCount / n);
        while (gift.siCount > 0) {
            w.GiveRandItem(guests[guest], gift.siUnique, share, kGiftReason);
            gift.siCount -= share;
            guest = (guest + 1) % guests.size();
            if (share > gift.siCount) share = 1;
        }
    }
}

// Shares the gifts of one reservation at once, without waiting for the hour to end. Clearing them
// afterwards keeps HallHourStep from handing them out again.
void cltFeastManager::HandOutPresents(SI32 hall, SI32 hour) {
    if (hall < 0 || hall >= kHalls || hour < 0 || hour >= kReservations) return;
    sPartyHallReservation r = GetReservation(hall, hour);
    if (r.clGift[0].siUnique <= 0 || r.clGift[0].siCount <= 0) return;
    ShareGifts(hall, r);
    std::memset(r.clGift, 0, sizeof r.clGift);
    SetReservation(hall, hour, r);
}

void cltFeastManager::HallHourStep(const platform::SYSTEMTIME& now) {
    cltFeastWorld& w = cltFeastWorld::Current();
    LogLine(kLogMinute, static_cast<int>(now.wMinute));
    if (now.wMinute != 0) return;

    const SI32 hour = now.wHour % kReservations;
    // Adding kReservations before the modulo keeps the index from going negative: hour 0 gives
    // kReservations - 1, the last slot.
    const SI32 endedHour = (hour + kReservations - 1) % kReservations;
    // Gifts must be shared before the warp below, because ShareGifts finds the guests by the map
    // they stand on.
    for (SI32 hall = 0; hall < kHalls; ++hall) {
        sPartyHallReservation r = GetReservation(hall, endedHour);
        if (r.siHostPersonID <= 0 || r.clGift[0].siUnique <= 0 || r.clGift[0].siCount <= 0) continue;
        ShareGifts(hall, r);
        r.ClearGifts();
        SetReservation(hall, endedHour, r);
    }

    for (SI32 hall = 0; hall < kHalls; ++hall)
        for (SI32 id : w.PersonsOnMap(kFirstHallMap + hall)) w.WarpOut(id);
    for (SI32 hall = 0; hall < kHalls; ++hall) w.RemoveHallChars(kFirstHallMap + hall);

    for (SI32 hall = 0; hall < kHalls; ++hall) {
        LogLine(kLogOldDecoration, static_cast<int>(hall), static_cast<int>(siDecorationId[hall]));
        // Cleared before the reservation is looked at, so a hall with no host, no decoration kind
        // or a failed placement gets no effect this hour.
        siDecorationId[hall] = 0;
        const sPartyHallReservation r = GetReservation(hall, hour);
        LogLine(kLogHost, static_cast<int>(r.siHostPersonID));
        if (r.siHostPersonID <= 0) continue;
        LogLine(kLogNewKind, static_cast<int>(hour), static_cast<int>(r.siDecorationKind));
        if (r.siDecorationKind <= 0) continue;
        const SI32 x = siDecorationPos[hall][0], y = siDecorationPos[hall][1];
        SI32 id = w.MakeDecoration(r.siDecorationKind, x, y, kFirstHallMap + hall);
        LogLine(kLogPlaced, static_cast<int>(hour), static_cast<int>(id));
        // The first try uses the exact spot. Each retry adds 0 to 2 to both coordinates, so hall 0
        // at (23, 18) tries tiles from (23, 18) to (25, 20), until one succeeds or
        // kDecorationRetries is used up.
        for (SI32 retry = 0; id <= 0 && retry < kDecorationRetries; ++retry) {
            const SI32 rx = x + w.Rand() % 3;
            const SI32 ry = y + w.Rand() % 3;
            id = w.MakeDecoration(r.siDecorationKind, rx, ry, kFirstHallMap + hall);
            LogLine(kLogRetry, static_cast<int>(hour), static_cast<int>(id));
        }
        if (id > 0) siDecorationId[hall] = id;
    }

    sDBRequest_PartyHall_ReserveList req;
    req.clHeader.uiSize = sizeof req;
    req.clHeader.uiType = DBMSG_REQUEST_PARTYHALL_RESERVELIST;
    // Asks with the time of the hour that just ended: at 15:00 the request carries 14:00.
    req.clTime = HourBefore(now);
    w.SendDB(&req, sizeof req);
}

// Raises the hunger value and four organ values of everyone in a decorated hall, up to bounds
// taken from the character's level, then sends the new health to the database and marks it for the
// client.
void cltFeastManager::HallEffectStep() {
    cltFeastWorld& w = cltFeastWorld::Current();
    for (SI32 hall = 0; hall < kHalls; ++hall) {
        if (siDecorationId[hall] <= 0) continue;
        for (SI32 id : w.PersonsOnMap(kFirstHallMap + hall)) {
            cltHealthInfo* health = w.Health(id);
            if (!health) continue;
            const SI32 limit = w.OrganLimit(id);
            // A value above the level is cut down to it; otherwise it rises by 5 at most. At level
            // 30, 27 becomes 30 and 34 also becomes 30.
            if (health->siHungry > limit) health->siHungry = static_cast<SI16>(limit);
            else health->siHungry = static_cast<SI16>(std::min(limit, health->siHungry + kEffectStep));
            // Level 30 gives 40, and from level 150 on the bound stays at 100, which fits an SI8.
            // An organ at 38 then rises to 40; unlike the hunger value, an organ already above the
            // bound is left as it is.
            const SI32 top = std::min(100, limit / 2 + 25);
            SI8* organs[] = {&health->siInnerOrg1, &health->siInnerOrg2, &health->siInnerOrg3, &health->siInnerOrg4};
            for (SI8* organ : organs)
                if (*organ < top) *organ = static_cast<SI8>(*organ + std::min(kEffectStep, top - *organ));
            sDBRequest_SetHealth req;
            req.clHeader.uiSize = sizeof req;
            req.clHeader.uiType = DBMSG_REQUEST_SETHEALTH;
            req.siPersonID = w.PersonId(id);
            req.clHealth = *health;
            w.SendDB(&req, sizeof req);
            w.Refresh(id);
        }
    }
}

void cltFeastManager::Remind(SI32 village, cltFeastPart& feast) {
    cltFeastWorld& w = cltFeastWorld::Current();
    if (w.Frame() % kReminderFrames != 0) return;
    SI32 year = 0, month = 0, day = 0;
    w.GameDate(year, month, day);
    // The date is the game's, whereas FeastStep goes by the local clock. Within the feast's month,
    // notices start the day before: for a feast on the 10th, day 8 is refused and day 9 passes.
    if (feast.siYear != year || feast.siMonth != month || day + 1 < feast.siDay) return;
    // One byte longer than the name field, so a name that fills the field still ends in a zero.
    char host[sizeof feast.szHostName + 1] = {};
    std::memcpy(host, feast.szHostName, sizeof feast.szHostName);
    char text[512];
    const char* format = GetTxtFromMgr(kReminderText);
    if (FormatDataText(text, sizeof text, format ? format : "",
                       {w.VillageName(village), SI32{feast.siYear}, SI32{feast.siMonth}, SI32{feast.siDay},
                        SI32{feast.siHour}, SI32{feast.siMinute}}))
        w.QueueNotice(text, host, 2);
    // Changes the stored text itself: it is terminated and its line breaks become spaces before it
    // is queued as a notice. This one is sent even when formatting the first notice failed.
    feast.szText[sizeof feast.szText - 1] = 0;
    for (char& c : feast.szText)
        if (c == '\r' || c == '\n') c = ' ';
    w.QueueNotice(feast.szText, host, 2);
}

// Moves each village's feast from reserved to running to none, by at most one state per step. A
// reservation from an earlier day is therefore opened now and closed at the next minute's step.
void cltFeastManager::FeastStep(const platform::SYSTEMTIME& now) {
    cltFeastWorld& w = cltFeastWorld::Current();
    const SI32 today = DayNumber(now.wYear, now.wMonth, now.wDay);
    const SI32 t = now.wHour * 60 + now.wMinute;
    for (SI32 village = 1; village < MAX_STR_VILLAGE; ++village) {
        cltFeastPart* feast = GetFeast(village);
        if (!feast || feast->siState == FEAST_NONE) continue;
        Remind(village, *feast);
        const SI32 d = DayNumber(feast->siYear, feast->siMonth, feast->siDay);
        const SI32 s = feast->siHour * 60 + feast->siMinute;
        UI16 type = 0;
        // An earlier date closes the feast whatever its hour, so one that started at 23:30 and is
        // still running at midnight closes at the first step of the new day.
        if (feast->siState == FEAST_RUNNING && (d < today || (d == today && t >= s + kFeastMinutes))) {
            feast->siState = FEAST_NONE;
            type = DBMSG_REQUEST_FEASTCLOSE;
        } else if (feast->siState == FEAST_RESERVED && (d < today || (d == today && t >= s))) {
            feast->siState = FEAST_RUNNING;
            type = DBMSG_REQUEST_FEASTOPEN;
        }
        // Type 0 means the state did not change, so the database hears of a feast only when it
        // opens or closes.
        if (!type) continue;
        sDBRequest_FeastVillage req;
        req.clHeader.uiSize = sizeof req;
        req.clHeader.uiType = type;
        req.siVillageUnique = village;
        w.SendDB(&req, sizeof req);
    }
}
