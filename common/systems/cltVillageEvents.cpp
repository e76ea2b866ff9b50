/*
 * Runs three village events: a timed hunt for a single monster, a battle against three monster
 * groups with bosses, and a timed attack by a set of monsters spread over maps. The event classes
 * hold only their own state and reach characters, maps, messages, the database, logs and mostly
 * the clock through cltVillageEventWorld::Current(), which Set can redirect to another object.
 * Start fills the state and places monsters, kills or periodic Action calls move the event on, and
 * End pays rewards, removes what is left and ends the run. Monsters are tied to their event by the
 * identity mark that MakeMonster writes. Rewards and notices go to residents found by scanning
 * connected characters.
 */
#include "common/systems/cltVillageEvents.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/protocol/Msg7700VillageEvent.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/CharacterServices.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

// Null means that Current() falls back to its own default object.
cltVillageEventWorld* g_world = nullptr;

// Yields 0 for a count of zero or less, which also keeps the modulo from dividing by zero.
SI32 Rand(SI32 n) { return n > 0 ? platform::GameRand() % n : 0; }

// Formats into a fixed buffer, so a line longer than 511 characters is cut. The text then goes
// through the current world and not straight to the log manager, so a world installed with Set
// receives it too.
NLIB_PRINTF(2, 3) void LogLine(const char* file, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    cltVillageEventWorld::Current().Log(file, line);
}

// Hands over the body as raw bytes with its compile-time size, so Body must be a flat struct that
// holds its data itself, without pointers or containers.
template <class Body>
cltMsg Msg(UI16 type, const Body& body) {
    return cltMsg(type, sizeof body, &body);
}

// Gives 0 while pclClient is not set, so callers get a kind of 0 and no crash.
SI32 Hash(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }

}  // namespace

// ---- the world ----

// The identity record carries the event's mark: its kind, the two values in the summon-index and
// owner-unique places, and the attack flag in the owner's person id, which the fight rules read.
SI32 cltVillageEventWorld::MakeMonster(SI32 kind, const sVillageEventIdentity& identity, SI32, SI32, SI32 x, SI32 y,
                                       SI32 mapIndex) {
    // The character must exist before it can be marked, so creation comes first. An id of 0 or
    // less skips the marking and is returned as it is; callers test it to see whether a monster
    // was made.
    const SI32 id = MainService<cltCharacterServices>().CreateNPC(kind, mapIndex, x, y);
    cltCharManager* chars = MainManager<cltCharManager>();
    if (cltCharCommon* c = chars && id > 0 ? chars->GetChar(id) : nullptr) {
        sCharIdentity mark;
        mark.uiIdentity = identity.uiKind;
        mark.siSummonIndex = identity.siValue1;
        mark.siOwnerCharUnique = identity.siValue2;
        mark.siOwnerPersonID = identity.uiAttack;
        c->SetIdentity(mark);
    }
    return id;
}
bool cltVillageEventWorld::FindFreeTile(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32& outX,
                                        SI32& outY) {
    // Without a map manager or map the result is false and outX and outY are not written, so
    // callers must initialise them or look at the result first.
    cltMapManager* maps = MainManager<cltMapManager>();
    const cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    return map && map->FindEmptyPosNear(kind, x, y, range, outX, outY, true);
}
// An unknown map reports 0 by 0, which CreateMonster uses to skip its search for a spot.
void cltVillageEventWorld::MapSize(SI32 mapIndex, SI32& width, SI32& height) {
    cltMapManager* maps = MainManager<cltMapManager>();
    const cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    width = map ? map->GetWidth() : 0;
    height = map ? map->GetHeight() : 0;
}
// False covers three cases alike: an id of 0 or less, no character under the id, and a character
// whose life has run out.
bool cltVillageEventWorld::IsAlive(SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* c = chars && id > 0 ? chars->GetChar(id) : nullptr;
    return c && c->GetLife() > 0;
}
SI32 cltVillageEventWorld::IdentityKind(SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* c = chars && id > 0 ? chars->GetChar(id) : nullptr;
    return c ? c->GetIdentity().uiIdentity : 0;
}
// Reads the whole identity and writes it back with one field changed, so the event kind and the
// two values set by MakeMonster survive.
void cltVillageEventWorld::SetAttackFlag(SI32 id, UI8 flag) {
    cltCharManager* chars = MainManager<cltCharManager>();
    cltCharCommon* c = chars && id > 0 ? chars->GetChar(id) : nullptr;
    if (!c) return;
    sCharIdentity mark = c->GetIdentity();
    mark.siOwnerPersonID = flag;
    c->SetIdentity(mark);
}
SI32 cltVillageEventWorld::CharUnique(SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* c = chars && chars->IsValidCharId(id) ? chars->GetChar(id) : nullptr;
    return c ? c->GetCharUnique() : 0;
}
void cltVillageEventWorld::Remove(SI32 id) { MainService<cltCharacterServices>().RemoveNPC(id); }
// The life message goes out before the life is set to 0. It is sent from a copy, which leaves the
// caller's message unchanged.
void cltVillageEventWorld::Kill(SI32 id, const cltMsg& lifeMsg) {
    cltCharManager* chars = MainManager<cltCharManager>();
    if (cltCharCommon* s = chars ? chars->GetCharOnServer(id) : nullptr) {
        cltMsg copy = lifeMsg;
        s->SendNetMsg(copy);
        s->SetLife(0);
    }
}
void cltVillageEventWorld::RemoveMapMonsters(SI32 mapIndex) {
    if (cltCharManager* chars = MainManager<cltCharManager>()) chars->DeleteNonPersonsOnMap(mapIndex);
}
// Walks the ids 1 to 2999 and keeps connected characters whose person record names this village as
// home. A village of 0 or less returns an empty list at once, so people without a home village are
// not collected as residents of village 0.
std::vector<cltVillageEventWorld::sResident> cltVillageEventWorld::Residents(SI32 village) {
    std::vector<sResident> out;
    cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars || village <= 0) return out;
    for (SI32 id = 1; id < 3000; ++id) {
        const cltCharCommon* c = chars->GetChar(id);
        if (!c || !c->IsConnected()) continue;
        const cltPersonInfo* p = c->GetPersonInfo();
        if (p && p->clBI.siHomeVillage == village) out.push_back({id, c->GetLevel(), c->GetMapIndex(), 0});
    }
    return out;
}
std::vector<SI32> cltVillageEventWorld::ValidResidents(SI32 village) {
    std::vector<SI32> out;
    for (const sResident& r : Residents(village)) out.push_back(r.siId);
    return out;
}
bool cltVillageEventWorld::IsValid(SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>();
    return chars && id > 0 && chars->GetChar(id) != nullptr;
}
// Gives 0 when the character or its person record is absent.
SI32 cltVillageEventWorld::HomeVillage(SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* c = chars && id > 0 ? chars->GetChar(id) : nullptr;
    const cltPersonInfo* p = c ? c->GetPersonInfo() : nullptr;
    return p ? p->clBI.siHomeVillage : 0;
}
// Does nothing when GetCharOnServer finds no character, so reward loops need no check of their own
// for someone who has left.
void cltVillageEventWorld::GiveItem(SI32 id, SI32 unique, SI32 count, SI32 reason, SI32 usageDays) {
    cltCharManager* chars = MainManager<cltCharManager>();
    if (cltCharCommon* s = chars ? chars->GetCharOnServer(id) : nullptr) s->GiveRandItem(unique, count, reason, usageDays);
}
void cltVillageEventWorld::GiveExp(SI32 id, SI64 amount) {
    cltCharManager* chars = MainManager<cltCharManager>();
    if (cltCharCommon* s = chars ? chars->GetCharOnServer(id) : nullptr) s->IncreaseExp(amount);
}
void cltVillageEventWorld::SendToChar(SI32 id, const cltMsg& msg) {
    cltCharManager* chars = MainManager<cltCharManager>();
    if (cltCharCommon* s = chars ? chars->GetCharOnServer(id) : nullptr) {
        cltMsg copy = msg;
        s->SendNetMsg(copy);
    }
}
void cltVillageEventWorld::SendToResidents(SI32 village, const cltMsg& msg) {
    cltMsg copy = msg;
    if (cltCharManager* chars = MainManager<cltCharManager>()) chars->SendMsgToVillageResidents(copy, village);
}
void cltVillageEventWorld::SendToAll(const cltMsg& msg) {
    cltMsg copy = msg;
    if (cltCharManager* chars = MainManager<cltCharManager>()) chars->SendMsgToAllChars(copy);
}
void cltVillageEventWorld::SendToMap(SI32 mapIndex, const cltMsg& msg) {
    cltMsg copy = msg;
    if (cltCharManager* chars = MainManager<cltCharManager>()) chars->SendMsgToMapChars(copy, mapIndex);
}
// The size must cover the whole request with its header; callers write the same size into the
// header. Without pclClient the request is dropped.
void cltVillageEventWorld::SendDB(const void* request, size_t size) {
    if (pclClient) pclClient->SendDBMsg(4, request, size);
}
void cltVillageEventWorld::ServerResponse(SI32 code, SI32 value1, SI32 value2, SI32 charUnique) {
    MainService<cltServerCore>().SendServerResponse(code, value1, value2, charUnique);
}
void cltVillageEventWorld::CountHuntingEvent() { NotBuilt("cltVillageEventWorld::CountHuntingEvent"); }
UI32 cltVillageEventWorld::Clock() { return pclClient ? pclClient->CurrentClock : 0; }
UI32 cltVillageEventWorld::Frame() { return pclClient ? pclClient->uiFrame : 0; }
void cltVillageEventWorld::ServerTime(platform::SYSTEMTIME* now) { platform::GetLocalTime(now); }
// The text is passed as an argument to "%s" and not as the format, so a percent sign in a village
// name is printed and not interpreted.
void cltVillageEventWorld::Log(const char* file, const char* text) {
    if (cltLog* log = MainManager<cltLog>()) log->Write(file, "%s", text);
}
// Never returns null: a missing manager or name becomes an empty string, so the result can go
// straight into the text formatter.
const char* cltVillageEventWorld::VillageName(SI32 village) {
    const cltVillageManager* v = MainManager<cltVillageManager>();
    const char* name = v ? v->GetName(village) : nullptr;
    return name ? name : "";
}

// The default object is created on the first call and lives until the program ends, so the
// returned reference stays valid whichever way it is chosen.
cltVillageEventWorld& cltVillageEventWorld::Current() {
    static cltVillageEventWorld defaults;
    return g_world ? *g_world : defaults;
}
// Stores only the pointer: the object must outlive its use here, and null brings the defaults
// back.
void cltVillageEventWorld::Set(cltVillageEventWorld* world) { g_world = world; }

// ---- the hunting event ----

bool cltVillageEventManager::Start(SI32 village, UI32 cost) {
    // A second start is refused before any field changes, so the running event keeps its village,
    // clock and cost.
    if (m_bRunning) return false;
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    m_siVillage = static_cast<SI16>(village);
    m_bRunning = true;
    m_uiDuration = kDurationMs;
    m_uiStartClock = w.Clock();
    m_uiCost = cost;
    // Cleared first so that the id from an earlier event does not remain when MakeChimera places
    // nothing. The village must also be set by now, because MakeChimera writes it into the
    // monster's mark.
    m_siChimeraId = 0;
    MakeChimera();
    w.CountHuntingEvent();
    LogLine(kLogFile, "[EVENTSTART]\tVillageUnique=%d\tCost=%d", village, static_cast<int>(cost));
    return true;
}

// The monster appears near a village drawn from all existing ones, not necessarily near the one
// that started the event; that one is only recorded in the mark.
void cltVillageEventManager::MakeChimera() {
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    // Village numbers can have gaps, so the existing ones are gathered first and the draw is made
    // over the list. Each of them then has the same chance.
    std::vector<const cltVillageInfo*> listed;
    for (SI32 v = 0; v < 100; ++v)
        if (const cltVillageInfo* info = villages ? villages->GetVillage(v) : nullptr) listed.push_back(info);
    if (listed.empty()) {
        ReportError("fdsfiff", "f3fdf");
        return;
    }
    const SI32 kind = Hash("KIND_CHIMERA");
    const cltVillageInfo* at = listed[static_cast<size_t>(Rand(static_cast<SI32>(listed.size())))];
    SI32 x = 0, y = 0;
    bool found = false;
    // a bounded search: a village with no free tile near it makes no chimera this time
    for (SI32 tries = 0; tries < kSpotTries && !found; ++tries) {
        // Shifts the centre by -4 to +5 tiles on each axis: with siPosX 100 and a draw of 9 the
        // search starts at 96, with a draw of 0 at 105. FindFreeTile then looks within 10 of that
        // point.
        const SI32 sx = at->siPosX + 5 - Rand(10);
        const SI32 sy = at->siPosY + 5 - Rand(10);
        found = w.FindFreeTile(kind, 0, sx, sy, 10, x, y);
    }
    if (!found) return;
    // With the country switch the level is a multiple of 5 from 80 to 120, for example (16 + 3) *
    // 5 = 95. Without it the level is a multiple of 10 from 10 to 100.
    m_siLevel = static_cast<SI16>(pclClient && pclClient->IsCountrySwitch(118) ? (16 + Rand(9)) * 5
                                                                               : (1 + Rand(10)) * 10);
    // The 5 is the kind that End compares before it removes the monster.
    const sVillageEventIdentity identity = {5, m_siVillage, 0, 0};
    const SI32 id = w.MakeMonster(kind, identity, m_siLevel, 0, x, y, 0);
    if (id != 0) m_siChimeraId = static_cast<SI16>(id);
    LogLine(kLogFile, "[MAKEMONSTER]\tVillageUnique=%d\tX=%d\tY=%d\tLevel=%d", m_siVillage, x, y, m_siLevel);
}

void cltVillageEventManager::Action() {
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    // Work is done only on frames divisible by 111, so the alive check and the character scans do
    // not run on every frame.
    if (!m_bRunning || w.Frame() % 111 != 0) return;
    const UI32 now = w.Clock();
    // Unsigned subtraction stays correct when the clock wraps past its maximum between start and
    // now.
    const UI32 elapsed = now - m_uiStartClock;
    const bool up = elapsed >= m_uiDuration;
    char line[512];
    if (up && FormatDataText(line, sizeof line, GetTxtFromMgr(5086),
                             {w.VillageName(m_siVillage), static_cast<SI32>(m_siLevel), static_cast<SI32>(m_uiCost)}))
        w.Log(kLogFile, line);
    // Once time is up the subtraction would wrap to a huge unsigned number, so 0 is taken instead.
    // The value is also the basis of the experience reward below.
    const SI32 secondsLeft = up ? 0 : static_cast<SI32>((m_uiDuration - elapsed) / 1000);
    const bool died = !w.IsAlive(m_siChimeraId);
    const SI16 village = m_siVillage;
    if (died) {
        if (FormatDataText(line, sizeof line, GetTxtFromMgr(3640),
                           {w.VillageName(m_siVillage), static_cast<SI32>(m_siLevel), static_cast<SI32>(m_uiCost),
                            secondsLeft}))
            w.Log(kLogFile, line);
        for (const auto& r : w.Residents(m_siVillage)) {
            // A faster kill pays more: with 600 seconds left a level 50 resident gets 600 * 50 * 3
            // / 100 = 900. The multiplication is done in 64 bits, the division drops the fraction,
            // and a kill noticed after the time is up pays 0.
            const SI64 exp = static_cast<SI64>(secondsLeft) * r.siLevel * 3 / 100;
            w.GiveExp(r.siId, exp);
            w.SendToChar(r.siId, Msg(GAMEMSG_RESPONSE_WAR_RESULT, sMsgHuntingEventExp{exp}));
        }
        // The participants are kept by id, so each one is checked again for existing and for still
        // belonging to this village. This item comes on top of the experience that all connected
        // residents receive.
        for (SI32 id : m_participants)
            if (w.IsValid(id) && w.HomeVillage(id) == m_siVillage) w.GiveItem(id, 24000, 1, 23, 0);
        End();
    } else if (up) {
        End();
    }
    // Takes the distance in whichever direction is positive, so a clock reading below the last
    // notice does not turn into a huge unsigned difference.
    const UI32 sinceNotice = now >= m_uiNoticeClock ? now - m_uiNoticeClock : m_uiNoticeClock - now;
    if (sinceNotice > 3000) {
        m_uiNoticeClock = now;
        if (died) {
            sDBRequest_VillageEventSuccess req = {};
            req.clHeader.uiSize = sizeof req;
            req.clHeader.uiType = DBMSG_REQUEST_VILLAGEEVENT_SUCCESS;
            req.siVillage = village;
            w.SendDB(&req, sizeof req);
        }
        // The last field is 1 for a kill, -1 for time run out and 0 while the hunt goes on. A kill
        // takes precedence when both hold in the same pass.
        const sMsgHuntingEventState state = {village, secondsLeft, died ? 1 : (up ? -1 : 0)};
        w.SendToResidents(village, Msg(GAMEMSG_RESPONSE_BULGASARI_STATE, state));
    }
}

void cltVillageEventManager::End() {
    // Makes a repeated call harmless: the log line and the removal happen once per run.
    if (!m_bRunning) return;
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    m_bRunning = false;
    w.Log(kLogFile, "[EVENTEND]");
    // The identity kind is compared as well as the id, so a living character of another kind that
    // now holds the number is not removed. After a kill IsAlive is false and nothing is removed.
    if (m_siChimeraId > 0 && w.IsAlive(m_siChimeraId) && w.IdentityKind(m_siChimeraId) == 5) w.Remove(m_siChimeraId);
    m_participants.clear();
}

// ---- the MofuMofu event ----

cltMofuMofuEvent::cltMofuMofuEvent() {
    platform::SYSTEMTIME now = {};
    platform::GetLocalTime(&now);
    m_siHour = static_cast<SI16>(now.wHour);
    // Cutting the time to the full hour makes the slots line up with the whole hours that Reserve
    // and FindSlot compare. Created at 22:40, slot 0 is 22:00 and slot 3 is 01:00 of the next day.
    now.wMinute = now.wSecond = now.wMilliseconds = 0;
    for (SI32 i = 0; i < kSlotCount; ++i) {
        platform::SYSTEMTIME t = now;
        AddHoursToTime(&now, i, &t);
        // The last field is the reserving village, and 0 marks a free slot.
        m_slots[i] = {static_cast<SI16>(t.wYear), static_cast<SI16>(t.wMonth), static_cast<SI16>(t.wDay),
                      static_cast<SI16>(t.wHour), 0};
    }
    // Reset leaves the slot table alone, so reservations also outlast the end of an event.
    Reset();
}

void cltMofuMofuEvent::Reset() {
    // For each group, five spawn points as x and y; FillGroup and MakeBoss draw one of them for
    // every monster.
    static const SI16 kPoints[kGroupCount][5][2] = {{{28, 27}, {16, 32}, {25, 44}, {32, 44}, {40, 44}},
                                                    {{48, 24}, {56, 26}, {55, 20}, {60, 36}, {53, 25}},
                                                    {{61, 58}, {48, 65}, {43, 59}, {40, 73}, {62, 52}}};
    static const SI16 kFurther[kGroupCount][4] = {{33, 34, 39, 31}, {45, 24, 38, 23}, {55, 51, 50, 50}};
    m_siVillage = 0;
    m_siBossId = 0;
    m_siBossKilled = 0;
    m_siKillCount = 0;
    for (SI32 g = 0; g < kGroupCount; ++g) {
        // Clears ids, counters and the boss of the group, so it must come before the points and
        // the number are filled in.
        m_groups[g] = {};
        for (SI32 p = 0; p < 5; ++p) m_groups[g].siX[p] = kPoints[g][p][0], m_groups[g].siY[p] = kPoints[g][p][1];
        for (SI32 f = 0; f < 4; ++f) m_groups[g].siFurther[f] = kFurther[g][f];
        // The group number goes into the mark of each monster, and OnKill takes a group index to
        // find the group again.
        m_groups[g].siNumber = static_cast<SI16>(g);
    }
}

bool cltMofuMofuEvent::Start(SI32 slot, SI32 value) {
    // The value must be positive even for a reserved slot, although only kGMSlot uses it, as the
    // village. Other slots take the village from their reservation and are refused when none is
    // held.
    if (slot < 0 || value <= 0) return false;
    SI32 village = 0;
    if (slot == kGMSlot) village = value;
    else if (slot >= kSlotCount || m_slots[slot].siVillage == 0) return false;
    else village = m_slots[slot].siVillage;
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    m_siVillage = static_cast<SI16>(village);
    m_uiDuration = 3000000;
    m_uiStartClock = w.Clock();
    w.SendToAll(Msg(GAMEMSG_RESPONSE_MOFUMOFU_START, sMsgMofuMofuVillage{village}));
    if (slot == kGMSlot) {
        for (sGroup& g : m_groups) {
            FillGroup(g);
            MakeBoss(g);
        }
        // One of the three bosses is drawn as the deciding one: OnKill sets m_siBossKilled only
        // for this id, and End demands that flag for success.
        m_siBossId = m_groups[Rand(kGroupCount)].siBossId;
    }
    LogLine(kLogFile, "[EVENTSTART]\tVillageUnique=%d", village);
    return true;
}

void cltMofuMofuEvent::FillGroup(sGroup& g) {
    // Each of the three groups carries a third of the target, rounded down.
    const SI32 quota = m_siTarget / 3;
    // Refills only when four or fewer are left alive, and stops for good once the quota has been
    // both made and killed.
    if (g.siAlive > 4 || (g.siMade >= quota && g.siKilled >= quota)) return;
    // n is the number per kind, and there are four kinds, so a full wave is 40. With a quota of
    // 100 and 80 made, 80 + 40 exceeds 100 and n becomes 20 / 4 = 5. The next line cuts it further
    // if the free slots do not suffice.
    SI32 n = 10;
    if (g.siMade + 40 > quota) n = (quota - g.siMade) / 4;
    if (g.siAlive + 4 * n > kGroupSlots) n = (kGroupSlots - g.siAlive) / 4;
    // A remainder below four would divide to 0 and the quota could never be filled. With 32 of 33
    // made, n becomes 1 and the check inside the loop stops after the one missing monster.
    n = std::max(n, 1);
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    // Kept across all kinds: slots filled during this call stay filled, so the search only needs
    // to move forward.
    SI32 searchFrom = 0;
    for (SI32 kind = 171; kind <= 174; ++kind) {
        for (SI32 i = 0; i < n; ++i) {
            if (g.siAlive >= kGroupSlots || g.siMade >= quota) return;
            while (searchFrom < kGroupSlots - 1 && g.siId[searchFrom] != 0) ++searchFrom;
            if (searchFrom >= kGroupSlots - 1 && g.siId[searchFrom] != 0) return;
            const SI32 p = Rand(5);
            // The mark holds the group and the slot, the pair by which OnKill finds the entry. The
            // attack flag is 1 from the start, unlike a boss's.
            const sVillageEventIdentity identity = {9, g.siNumber, static_cast<SI16>(searchFrom), 1};
            const SI32 id = w.MakeMonster(kind, identity, 1 + Rand(50), 0, g.siX[p] + Rand(2), g.siY[p] + Rand(2), kMap);
            // A failed creation leaves the slot free and the counters unchanged, and the next
            // attempt uses the same slot.
            if (id <= 0) continue;
            g.siId[searchFrom] = id;
            ++g.siAlive;
            ++g.siMade;
        }
    }
}

void cltMofuMofuEvent::MakeBoss(sGroup& g) {
    const SI32 p = Rand(5);
    // In place of a slot the mark carries 60, the value by which OnKill tells a boss from a group
    // monster. The attack flag starts at 0 and is raised only when the group's quota is done.
    const sVillageEventIdentity identity = {9, g.siNumber, 60, 0};
    g.siBossId = cltVillageEventWorld::Current().MakeMonster(170, identity, 1, 0, g.siX[p] + Rand(2),
                                                             g.siY[p] + Rand(2), kMap);
}

void cltMofuMofuEvent::OnKill(SI32 group, SI32 slot, SI32 id) {
    if (group < 0 || group >= kGroupCount) return;
    sGroup& g = m_groups[group];
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    // The slot must still hold this very id. The entry is zeroed on the first report, so a
    // repeated or outdated one does not lower siAlive or raise the counts again.
    if (slot >= 0 && slot < kGroupSlots && g.siId[slot] == id) {
        g.siId[slot] = 0;
        --g.siAlive;
        ++g.siKilled;
        ++m_siKillCount;
        const SI32 quota = m_siTarget / 3;
        // The boss is opened when the quota has been made as well as killed; an emptied group that
        // still has monsters to come does not count. The map is told, so clients learn of the
        // changed flag.
        if (g.siBossId > 0 && w.IsAlive(g.siBossId) && g.siMade >= quota && g.siKilled >= quota) {
            w.SetAttackFlag(g.siBossId, 1);
            w.SendToMap(kMap, Msg(GAMEMSG_RESPONSE_MOFUMOFU_MONSTER, sMsgMofuMofuBoss{w.CharUnique(g.siBossId), 1}));
        }
    } else if (slot == 60 && g.siBossId == id) {
        g.siBossId = 0;
        // The deaths of the other two bosses clear only their own group's entry.
        if (id == m_siBossId) m_siBossKilled = 1;
    }
}

void cltMofuMofuEvent::End() {
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    const SI32 village = m_siVillage;
    // Both conditions are needed: enough group monsters killed in total and the drawn boss dead.
    if (m_siKillCount >= m_siTarget && m_siBossKilled == 1) {
        w.Log(kLogFile, "[SUCCESS]");
        std::vector<SI32> onMap;
        // Every connected resident gets the first item wherever they are. Only those on the event
        // map, at most 300, enter the draws below.
        for (const auto& r : w.Residents(village)) {
            w.GiveItem(r.siId, 7917, 1, 26, 0);
            if (r.siMapIndex == kMap && onMap.size() < 300) onMap.push_back(r.siId);
        }
        const SI32 n = static_cast<SI32>(onMap.size());
        // With ten or fewer people each one receives the second item anyway, so mixing matters
        // only above ten.
        if (n > 10)
            for (SI32 s = 0; s < n / 2; ++s) {
                const SI32 a = Rand(n) % n;
                // The partner lies up to half the list further on, wrapping at the end. With n =
                // 20, a = 15 and a second draw of 12, b is (15 + 6) % 20 = 1.
                const SI32 b = (a + (Rand(n) % n) / 2) % n;
                std::swap(onMap[static_cast<size_t>(a)], onMap[static_cast<size_t>(b)]);
            }
        for (SI32 i = 0; i < std::min(10, n); ++i) w.GiveItem(onMap[static_cast<size_t>(i)], 5045, 10, 26, 0);
        // Guards the index below: with nobody on the map there is no entry to draw. The draw
        // covers the whole list, so one of the ten may win this too.
        if (n > 0) {
            const SI32 lucky = onMap[static_cast<size_t>(Rand(n))];
            w.GiveItem(lucky, 23090, 1, 26, 7);
            LogLine(kLogFile, "[GETITEM]\tPersonID=%d", lucky);
        }
        sDBRequest_VillageEventSuccess req = {};
        req.clHeader.uiSize = sizeof req;
        req.clHeader.uiType = DBMSG_REQUEST_VILLAGEEVENT_SUCCESS;
        req.siVillage = village;
        w.SendDB(&req, sizeof req);
    } else {
        LogLine(kLogFile, "[Fail]\tMonsterCount=%d", m_siKillCount);
    }
    w.RemoveMapMonsters(kMap);
    w.SendToAll(Msg(GAMEMSG_RESPONSE_MOFUMOFU_END, sMsgMofuMofuVillage{village}));
    w.Log(kLogFile, "[EVENTEND]");
    // Comes last because the kill count and the boss flag are still read above.
    Reset();
}

bool cltMofuMofuEvent::CanReserve(SI32 year, SI32 month, SI32 day, SI32 hour, SI32 village) const {
    platform::SYSTEMTIME now = {};
    cltVillageEventWorld::Current().ServerTime(&now);
    const SI32 asked[4] = {year, month, day, hour};
    const SI32 current[4] = {now.wYear, now.wMonth, now.wDay, now.wHour};
    // Compares year, month, day and hour in that order and refuses what lies before the current
    // hour. The current hour itself passes: at 14:30, hour 14 is accepted and hour 13 is not.
    if (std::lexicographical_compare(asked, asked + 4, current, current + 4)) return false;
    for (const sSlot& s : m_slots) {
        // A village found in any slot is refused, whatever hour it asks for, so through Reserve it
        // holds at most one slot at a time.
        if (s.siVillage == village) return false;
        if (s.siYear == year && s.siMonth == month && s.siDay == day && s.siHour == hour && s.siVillage != 0)
            return false;
    }
    return true;
}

bool cltMofuMofuEvent::Reserve(SI32 year, SI32 month, SI32 day, SI32 hour, SI32 village) {
    // Only a coarse range check; an hour that passes it must still be found in the slot table, or
    // FindSlot refuses it below.
    if (year < 1000 || month < 0 || month > 12 || day < 0 || day > 31 || hour < 0 || hour > 23 || village < 1)
        return false;
    if (!CanReserve(year, month, day, hour, village)) return false;
    const SI32 slot = FindSlot(year, month, day, hour);
    if (slot < 0) return false;
    m_slots[slot].siVillage = village;
    return true;
}

SI32 cltMofuMofuEvent::FindSlot(SI32 year, SI32 month, SI32 day, SI32 hour) const {
    for (SI32 i = 0; i < kSlotCount; ++i)
        if (m_slots[i].siYear == year && m_slots[i].siMonth == month && m_slots[i].siDay == day &&
            m_slots[i].siHour == hour)
            return i;
    return -1;
}

// Writes a 2-byte count followed by one 20-byte place per slot. A null event still yields the full
// count, with all slots zero, so the message keeps its fixed size.
void cltMofuMofuEvent::FillReserveList(const cltMofuMofuEvent* event, UI8 (&out)[2 + kSlotCount * 20]) {
    static_assert(sizeof out == kMofuMofuReserveListBody);
    std::memset(out, 0, sizeof out);
    const SI16 count = kSlotCount;
    std::memcpy(out, &count, sizeof count);
    for (SI32 i = 0; event && i < kSlotCount; ++i) {
        const sSlot& held = event->m_slots[i];
        // Zeroed first so that bytes not assigned below go out as 0.
        sMofuMofuSlot slot{};
        slot.uiYear = static_cast<UI16>(held.siYear);
        slot.uiMonth = static_cast<UI16>(held.siMonth);
        slot.uiDay = static_cast<UI16>(held.siDay);
        slot.uiHour = static_cast<UI16>(held.siHour);
        slot.siVillage = held.siVillage;
        // Slots start after the count, so with 20-byte records slot 2 lands at 2 + 40 = 42.
        // Copying bytes avoids writing a struct to a possibly unaligned address.
        std::memcpy(out + 2 + i * sizeof slot, &slot, sizeof slot);
    }
}

// Sets the village without the checks of CanReserve, so it can replace a reservation or, with 0,
// free it. An hour outside the table is ignored.
void cltMofuMofuEvent::SetSlotVillage(SI32 year, SI32 month, SI32 day, SI32 hour, SI32 village) {
    const SI32 slot = FindSlot(year, month, day, hour);
    if (slot >= 0) m_slots[slot].siVillage = village;
}

// ---- the monster attack ----

void cltMonsterAttackEvent::Start(SI32 village) {
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    m_bRunning = true;
    m_uiLastTick = w.Clock();
    // 3000 seconds are the same 50 minutes that set m_stEnd below. This counter is only reported
    // to players; the end of the event is decided by m_stEnd.
    m_siSecondsLeft = 3000;
    w.ServerTime(&m_stStart);
    AddMinutesToTime(&m_stStart, 50, &m_stEnd);
    m_siVillage = static_cast<SI16>(village);
    // Remembering the starting minute keeps Action from repeating the notice until the minute
    // changes.
    m_siLastMinute = m_stStart.wMinute;
    CreateMonster();
    Notice(0, 0);
    LogLine(kLogFile, "[START] VillageUnique = %d", village);
}

void cltMonsterAttackEvent::CreateMonster() {
    static const char* const kKinds[kMonsterCount] = {"KIND_GIRAFFE_2",    "KIND_MOWINGSNOWMAN", "KIND_EVILPIG",
                                                      "KIND_HUNGRYGOBLIN", "KIND_SKULLBAT",      "KIND_CYCLOPS",
                                                      "KIND_PAPAGOBLIN_2"};
    SI32 maps[12] = {94, 104, 105, 109, 116, 117, 118, 120, 121, 122, 170, 171};
    // Only the first kMonsterCount places are used, but each is swapped with a place from the
    // whole list. Swaps never duplicate an entry, so no two monsters get the same map.
    for (SI32 pass = 0; pass < 10; ++pass)
        for (SI32 i = 0; i < kMonsterCount; ++i) {
            const SI32 r = Rand(12);
            if (r != i) std::swap(maps[i], maps[r]);
        }
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    for (SI32 i = 0; i < kMonsterCount; ++i) {
        sMonster& m = m_monsters[i];
        // Kind, id, alive flag and map. The id stays 0 until a monster has been created.
        m = {Hash(kKinds[i]), 0, 1, maps[i]};
        SI32 width = 0, height = 0;
        w.MapSize(m.siMapIndex, width, height);
        // A map of size 0 skips the loop altogether. Otherwise random points are tried until one
        // has a free tile within 10, up to kSpotTries times.
        for (SI32 tries = 0; tries < kSpotTries && width > 0 && height > 0; ++tries) {
            SI32 x = 0, y = 0;
            if (!w.FindFreeTile(m.siKind, m.siMapIndex, 1 + Rand(width), 1 + Rand(height), 10, x, y)) continue;
            const sVillageEventIdentity identity = {11, 0, 0, 0};
            const SI32 id = w.MakeMonster(m.siKind, identity, 90, 0, x, y, m.siMapIndex);
            LogLine(kLogFile, "[CreateMonster]\tKIND=%d\tMapIndex=%d\tX=%d\tY=%d\t", m.siKind, m.siMapIndex, x, y);
            if (id > 0) m.siId = id;
            break;
        }
    }
}

void cltMonsterAttackEvent::OnKill(SI32 kind) {
    // Entries are matched by kind and not by id, which works because each kind is listed once. The
    // alive flag keeps a second report of the same kind from sending another notice.
    for (SI32 i = 0; i < kMonsterCount; ++i)
        if (m_monsters[i].siKind == kind && m_monsters[i].siAlive) {
            m_monsters[i].siAlive = 0;
            Notice(3, i);
        }
    // One living monster is enough to go on; the event is won when none is left.
    for (const sMonster& m : m_monsters)
        if (m.siAlive) return;
    End(true);
}

void cltMonsterAttackEvent::End(bool won) {
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    m_bRunning = false;
    for (const sMonster& m : m_monsters) {
        // After a win no entry is alive, so this clears monsters only when time has run out. The
        // life message is built for each one because it carries that monster's own unique number.
        if (!m.siAlive || m.siId <= 0 || !w.IsAlive(m.siId)) continue;
        sMsgEventMonsterLife life = {};
        life.siCharUnique = static_cast<SI16>(w.CharUnique(m.siId));
        life.siValue = 3;
        w.Kill(m.siId, Msg(GAMEMSG_RESPONSE_CHAR_LIFE, life));
    }
    const SI32 village = m_siVillage;
    if (won) {
        for (SI32 id : w.ValidResidents(village)) {
            w.GiveItem(id, 24082, 1, 0, 0);
            char line[256];
            std::snprintf(line, sizeof line, "[REWARD ITEM] VillageUnique = %d, Name = %s, ItemUnique = %d, ItemNum = %d",
                          village, "", 24082, 1);
            w.Log(kLogFile, line);
        }
        sDBRequest_MonsterAttackWin req = {};
        req.clHeader.uiSize = sizeof req;
        req.clHeader.uiType = DBMSG_REQUEST_MONSTERATTACK_WIN;
        req.siVillage = village;
        req.siValue = 500;
        w.SendDB(&req, sizeof req);
        // Has to be sent before m_siVillage is set to -1 below, because Notice finds its receivers
        // through that field.
        Notice(1, 500);
        LogLine(kLogFile, "[END] WIN VillageUnoque = %d", village);
    } else {
        Notice(2, 0);
        LogLine(kLogFile, "[END] LOSE VillageUnoque = %d", village);
    }
    m_stStart = m_stEnd = {};
    for (sMonster& m : m_monsters) m = {};
    m_uiLastTick = 0;
    m_siSecondsLeft = 0;
    // No resident list is built for a village of 0 or less, so a notice after this point reaches
    // nobody.
    m_siVillage = -1;
}

void cltMonsterAttackEvent::Action() {
    if (!m_bRunning) return;
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    platform::SYSTEMTIME now = {};
    w.ServerTime(&now);
    // Leaving the span between start and end counts as a loss, since a win ends the event from
    // OnKill.
    if (!IsTimeBetween(&now, &m_stStart, &m_stEnd)) {
        End(false);
        return;
    }
    const UI32 clock = w.Clock();
    // Only whole seconds are taken off and the tick moves by the same amount, so no time is lost
    // to rounding. After 2350 ms the counter drops by 2, the tick advances by 2000, and the
    // remaining 350 ms count next time.
    if (clock - m_uiLastTick > 1000) {
        m_siSecondsLeft -= static_cast<SI32>((clock - m_uiLastTick) / 1000);
        m_uiLastTick += (clock - m_uiLastTick) / 1000 * 1000;
    }
    // Once a minute the full state is repeated, including each fallen monster, because a notice
    // reaches only residents connected at that moment and later arrivals would otherwise miss it.
    if (now.wMinute != m_siLastMinute) {
        m_siLastMinute = now.wMinute;
        Notice(0, 0);
        Notice(5, m_siSecondsLeft);
        for (SI32 i = 0; i < kMonsterCount; ++i)
            if (!m_monsters[i].siAlive) Notice(3, i);
    }
}

// Sends each connected resident two things: the type and value as a server response, and a message
// with the village. Type 0 goes out at the start and every minute, 1 is a win with its value 500,
// 2 a loss, 3 a fallen monster by index, and 5 the seconds left.
void cltMonsterAttackEvent::Notice(SI32 type, SI32 value) {
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    for (SI32 id : w.ValidResidents(m_siVillage)) {
        w.ServerResponse(30018, type, value, w.CharUnique(id));
        w.SendToChar(id, Msg(GAMEMSG_RESPONSE_MONSTERATTACK_NOTICE, sMsgMonsterAttackNotice{m_siVillage}));
    }
}
