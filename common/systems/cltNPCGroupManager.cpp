/*
 * Reads the group files into numbered monster groups, keeps their numbers up on ordinary maps and
 * fills or refills instance maps. Loading comes first: the list file names the group files, and
 * each parsed file becomes one group for its map plus one for each clone of that map. After that a
 * periodic pass recounts the living members of each group and places what is missing, skipping
 * clone maps, which are filled on request and keep their results in per-map records. Whatever
 * touches the rest of the program, from clock and files to maps and characters, goes through the
 * world object, so the manager's logic depends on that interface alone.
 */
#include "common/systems/cltNPCGroupManager.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100NPCGroup.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/services/CharacterServices.h"
#include "common/services/ClientCore.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

// The file's delay is in seconds; one too long for the millisecond clock waits as long as it can.
SI32 DelayMs(SI32 seconds) {
    // The product is taken in 64 bits before clamping, since 3,000,000 seconds would be
    // 3,000,000,000 ms, past the 32-bit limit; it comes out as 2,147,483,647.
    return static_cast<SI32>(std::clamp<SI64>(SI64{seconds} * 1000, INT32_MIN, INT32_MAX));
}

constexpr SI32 kLineChars = 99;          // the files' lines, as a 100-byte line buffer reads them
constexpr SI32 kCharLimit = 5499;        // instance placement stops past this many characters
constexpr UI32 kNoticeIntervalMs = 60000;
constexpr UI32 kBossAtb = 0x1000000;
constexpr SI32 kMaxRefillKinds = 20;

// Lines as a 100-byte fgets buffer reads them: up to the newline (dropped with a CR before it) or 99
// characters.
std::vector<std::string> SplitLines(const std::string& bytes) {
    // A line of 150 characters comes out as two entries, 99 and then 51 characters. The parsers
    // find their data by entry number, so an overlong heading line shifts everything below it by
    // one.
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = at;
        while (end < bytes.size() && bytes[end] != '\n' && end - at < static_cast<size_t>(kLineChars)) ++end;
        std::string line = bytes.substr(at, end - at);
        // Stepping over the newline here lets an empty line still give an empty entry, which keeps
        // the numbering of the lines after it.
        if (end < bytes.size() && bytes[end] == '\n') ++end;
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        lines.push_back(std::move(line));
        at = end;
    }
    return lines;
}

std::string FirstWord(const std::string& line) {
    // The buffer holds the 99 characters that %99s may store plus the terminator, so the two
    // numbers must change together. A blank line gives an empty string.
    char word[kLineChars + 1] = {};
    if (std::sscanf(line.c_str(), "%99s", word) != 1) return std::string();
    return word;
}

// An unknown name gives 0, so callers test for a kind above 0 before they compare with it.
SI32 KindByName(cltNPCGroupWorld& world, const char* name) {
    SI32 value = 0;
    return world.FindName(name, value) ? value : 0;
}

// Text that does not fit is cut off, and the result is still terminated as long as size is not 0.
NLIB_PRINTF(3, 4) void Format(char* out, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(out, size, format, args);
    va_end(args);
}

}  // namespace

// ---- the world of the main object's managers ----

UI32 cltNPCGroupWorld::Clock() { return pclClient ? pclClient->CurrentClock : 0; }
UI32 cltNPCGroupWorld::Frame() { return pclClient ? pclClient->uiFrame : 0; }
SI32 cltNPCGroupWorld::ProgramMode() { return pclClient ? pclClient->siProgramMode : 0; }
UI32 cltNPCGroupWorld::ServiceArea() { return pclClient ? pclClient->uiServiceArea : 0; }
// A range of 1 or less gives 0 without drawing a number, which also keeps the modulo away from a
// zero divisor.
SI32 cltNPCGroupWorld::Random(SI32 range) { return range > 1 ? platform::GameRand() % range : 0; }

// Opened as binary, so carriage returns arrive unchanged and SplitLines drops them. If the file
// can't be opened, bytes keeps its former content; otherwise it is replaced.
bool cltNPCGroupWorld::ReadFile(const char* path, std::string& bytes) {
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return false;
    bytes.clear();
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    std::fclose(f);
    return true;
}

// The text is passed as an argument to "%s" and not as the format itself, because it contains
// names read from files and a percent sign in one would be taken as a conversion.
void cltNPCGroupWorld::Report(const char* caption, const char* text) { ReportError(caption, "%s", text); }
void cltNPCGroupWorld::Box(const char* caption, const char* text) { platform::ShowError(caption, text); }
void cltNPCGroupWorld::Log(const char* file, const char* text) {
    if (cltLog* log = MainManager<cltLog>()) log->Write(file, "%s", text);
}

// On failure value is left as it was, so the caller must look at the result before using it.
bool cltNPCGroupWorld::FindName(const char* name, SI32& value) {
    const SI32* found = pclClient && name && name[0] ? pclClient->FindHashValue(name) : nullptr;
    if (!found) return false;
    value = *found;
    return true;
}

bool cltNPCGroupWorld::IsBossKind(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const cltKindInfo* info = kinds && kind > 0 ? kinds->GetKindInfo(kind) : nullptr;
    return info && info->IsAtb(kBossAtb);
}

// The map queries from here on answer false, 0 or an empty name while there is no map manager, so
// callers treat that state like a map that does not exist.
bool cltNPCGroupWorld::MapExists(SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    return maps && maps->GetMap(mapIndex);
}
SI32 cltNPCGroupWorld::MapValueA(SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    return maps ? maps->GetParentMap(mapIndex) : 0;
}
SI32 cltNPCGroupWorld::MotherOf(SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    return maps ? maps->GetMotherOfClone(mapIndex) : 0;
}
SI32 cltNPCGroupWorld::CloneOf(SI32 mother, SI32 k) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    return maps ? maps->GetCloneOf(mother, k) : 0;
}
SI32 cltNPCGroupWorld::MotherKind(SI32 mother) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    return maps ? maps->GetInstanceKind(mother) : 0;
}
const char* cltNPCGroupWorld::MapName(SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    const char* name = maps ? maps->GetMapName(mapIndex) : nullptr;
    return name ? name : "";
}
bool cltNPCGroupWorld::AreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) {
    return MainService<cltClientCore>().GetAreaName(mapIndex, x, y, text, size) > 0;
}
bool cltNPCGroupWorld::FindFreeTile(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32& outX,
                                    SI32& outY) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    const cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    return map && map->FindEmptyPosNear(kind, x, y, range, outX, outY, true);
}

bool cltNPCGroupWorld::IsCharUniqueTaken(SI32 charUnique) { return GetCharIdOfUnique(charUnique) != 0; }
SI32 cltNPCGroupWorld::CountChars() {
    const cltCharManager* chars = MainManager<cltCharManager>();
    return chars && chars->GetIDManager() ? chars->GetIDManager()->GetActiveNum() : 0;
}
// Asks for a live character, a different test from the validity check in ListChars. RefillHideout
// therefore passes listed characters through here before counting them.
bool cltNPCGroupWorld::GetLiveChar(SI32 id, sNPCGroupChar& out) {
    const cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars || !chars->IsLiveCharId(id)) return false;
    const cltCharCommon* c = chars->GetChar(id);
    if (!c) return false;
    out = {id, c->GetCharUnique(), c->GetKind(), c->GetMapIndex()};
    return true;
}
// Gives back copies of the values, not pointers, so a caller such as ClearMonsters can remove
// characters while it walks the result. Id 0 is left out.
std::vector<sNPCGroupChar> cltNPCGroupWorld::ListChars() {
    std::vector<sNPCGroupChar> out;
    const cltCharManager* chars = MainManager<cltCharManager>();
    for (SI32 id = 1; chars && id < MAX_CHAR_NUMBER; ++id) {
        if (!chars->IsValidCharId(id)) continue;
        if (const cltCharCommon* c = chars->GetChar(id))
            out.push_back({id, c->GetCharUnique(), c->GetKind(), c->GetMapIndex()});
    }
    return out;
}
// The server's creation takes neither the char unique nor the identity record yet. A monster
// stands on the side opposite the persons', so that they may fight it.
SI32 cltNPCGroupWorld::PlaceGroupMonster(SI32 kind, SI32, SI32 level, SI32 x, SI32 y, SI32 mapIndex) {
    return MainService<cltCharacterServices>().CreateMonster(kind, mapIndex, x, y, level);
}
SI32 cltNPCGroupWorld::MakeMonster(SI32 kind, const sNPCGroupIdentity&, SI32 level, SI32 x, SI32 y, SI32 mapIndex) {
    return MainService<cltCharacterServices>().CreateMonster(kind, mapIndex, x, y, level);
}
void cltNPCGroupWorld::RemoveChar(SI32 id) { MainService<cltCharacterServices>().RemoveNPC(id); }
void cltNPCGroupWorld::SendToMap(SI32 mapIndex, const cltMsg& msg) {
    cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars) return;
    cltMsg copy = msg;
    chars->SendMsgToMapChars(copy, mapIndex);
}
// Hands the ids found by PopulateInstanceMap to the map's own instance record; the counters and
// the active group stay with the manager.
void cltNPCGroupWorld::NoteInstance(SI32 mapIndex, const sNPCInstanceValues& values) {
    cltMapManager* maps = MainManager<cltMapManager>();
    cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    if (!map) return;
    map->clInstance.siKeyMonsterId = values.siKeyRaccoonId;
    map->clInstance.siBossId = values.siBossId;
    for (SI32 i = 0; i < 3; ++i) map->clInstance.siBonusMonsterId[i] = values.siTimeBonusId[i];
}

// One object, built on first use and shared by all managers that are constructed without a world
// of their own.
cltNPCGroupWorld& cltNPCGroupWorld::Default() {
    static cltNPCGroupWorld world;
    return world;
}

// ---- one group ----

cltNPCGroup::cltNPCGroup(SI32 index, SI32 liveLimit, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32 delayMs,
                         bool notice)
    : siIndex(index),
      siLiveLimit(liveLimit),
      siMapIndex(mapIndex),
      siX(x),
      siY(y),
      siRange(range),
      siDelay(delayMs),
      bNotice(notice) {}

// The position a kind gets here is its entry number, which AddLive stores and PlaceOne takes.
// Entries are only appended, so those numbers stay valid. A full table refuses the kind and
// changes nothing.
bool cltNPCGroup::AddKind(SI32 kind, SI32 wanted, SI32 level) {
    if (siKindCount >= MAX_NPCGROUP_KIND) return false;
    clKind[siKindCount++] = {kind, wanted, 0, level};
    return true;
}

// siLiveId and siLiveKind run in parallel: the same position describes the same member, and only
// the first siLiveCount positions count.
bool cltNPCGroup::AddLive(SI32 id, SI32 kindEntry) {
    if (siLiveCount >= MAX_NPCGROUP_LIVE) return false;
    siLiveId[siLiveCount] = id;
    siLiveKind[siLiveCount] = kindEntry;
    ++siLiveCount;
    return true;
}

// The last member moves into the gap, so order is not kept: removing position 0 from 5, 7, 9
// leaves 9, 7. A loop that removes while walking must look at the same position again.
void cltNPCGroup::RemoveLive(SI32 at) {
    if (at < 0 || at >= siLiveCount) return;
    --siLiveCount;
    siLiveId[at] = siLiveId[siLiveCount];
    siLiveKind[at] = siLiveKind[siLiveCount];
}

// ---- the files ----

const char* NPCGroupListFile(UI32 serviceArea) {
    switch (serviceArea) {
        case ConstServiceArea_Korea: return "NPCGroup\\NPCGroupListK.txt";
        case ConstServiceArea_English: return "NPCGroup\\NPCGroupListE.txt";
        case ConstServiceArea_Taiwan: return "NPCGroup\\NPCGroupListT.txt";
        case ConstServiceArea_USA: return "NPCGroup\\NPCGroupListU.txt";
        case ConstServiceArea_QZTChina: return "NPCGroup\\NPCGroupListC.txt";
        case ConstServiceArea_Europe: return "NPCGroup\\NPCGroupListG.txt";
        default: return "NPCGroup\\NPCGroupList.txt";
    }
}

// The first five lines are skipped as a heading, and reading stops at END or at the end of the
// text. A blank line in between is kept as an empty name and so still uses up a group index in
// LoadGroups.
std::vector<std::string> ParseNPCGroupList(const std::string& bytes) {
    std::vector<std::string> names;
    const std::vector<std::string> lines = SplitLines(bytes);
    for (size_t i = 5; i < lines.size(); ++i) {
        const std::string word = FirstWord(lines[i]);
        if (word == "END") break;
        names.push_back(word);
    }
    return names;
}

// The seventh line holds the group's numbers and the kinds start on the eleventh. A file with
// fewer than seven lines comes back with bHasNumbers at its default, and LoadGroupFile decides by
// that flag whether to build a group.
sNPCGroupFile ParseNPCGroupFile(const std::string& bytes) {
    sNPCGroupFile file;
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.size() < 7) return file;
    int v[8] = {};
    file.bHasNumbers =
        std::sscanf(lines[6].c_str(), "%d %d %d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                    &v[7]) > 0;
    // Numbers missing at the end of the line stay 0. As LoadGroupFile reads them, "1 30 12 100 120
    // 10 60 1" means live limit 30, map 12, position 100, 120, range 10, a delay of 60 seconds and
    // notices on; the first number is not used there.
    for (SI32 i = 0; i < 8; ++i) file.siValue[i] = v[i];
    for (size_t i = 10; i < lines.size(); ++i) {
        char name[kLineChars + 1] = {};
        int wanted = 0, level = 0, unused = 0;
        // A name alone is enough for an entry, with wanted count and level then 0; lines without a
        // word are passed over. A fourth number is accepted and dropped.
        if (std::sscanf(lines[i].c_str(), "%99s %d %d %d", name, &wanted, &level, &unused) < 1) continue;
        file.kinds.push_back({name, wanted, level});
    }
    return file;
}

// ---- the manager ----

cltNPCGroupManager::cltNPCGroupManager(cltCharManager* chars, cltNPCGroupWorld* world)
    : pclCM(chars), m_world(world ? *world : cltNPCGroupWorld::Default()) {}

cltNPCGroupManager::~cltNPCGroupManager() = default;

const cltNPCGroup* cltNPCGroupManager::GetGroup(SI32 index) const {
    return index >= 0 && index < MAX_NPCGROUP_NUMBER ? m_group[index].get() : nullptr;
}

SI32 cltNPCGroupManager::KindOf(const char* name) const { return KindByName(m_world, name); }

bool cltNPCGroupManager::LoadGroups() {
    std::string bytes;
    const char* list = NPCGroupListFile(m_world.ServiceArea());
    if (!m_world.ReadFile(list, bytes)) {
        m_world.Report("fdsfk", (std::string("vefd: ") + list).c_str());
        return false;
    }
    // Numbering starts at 1. LoadGroupFile moves index forward for clones, so a first file whose
    // map has two clones takes 1, 2 and 3 and the next file starts at 4. A file that can't be read
    // still uses its number, which keeps later groups from moving up.
    SI32 index = 1;
    for (const std::string& name : ParseNPCGroupList(bytes)) {
        LoadGroupFile(name.c_str(), index);
        ++index;
    }
    return true;
}

// Loads the file as group `index`, and once more for each clone of its map with the next indexes;
// `index` ends at the last one used.
void cltNPCGroupManager::LoadGroupFile(const char* name, SI32& index) {
    char path[160];
    Format(path, sizeof path, "NPCGroup\\%s.txt", name);
    std::string bytes;
    if (!m_world.ReadFile(path, bytes)) {
        char text[256];
        Format(text, sizeof text, "fej8:%s", path);
        m_world.Report("vc8cjdf", text);
        return;
    }
    const sNPCGroupFile file = ParseNPCGroupFile(bytes);
    if (!file.bHasNumbers) return;  // no line of numbers: no group
    const SI32 fileMap = file.siValue[2];
    // The file's own map comes first and so gets the lowest index; the clones follow in the order
    // in which CloneOf returns them.
    std::vector<SI32> maps = {fileMap};
    for (SI32 k = 0; k < 10; ++k)
        if (const SI32 clone = m_world.CloneOf(fileMap, k); clone > 0) maps.push_back(clone);

    // a box would stop the server; the file is read by the client and the editor too
    const bool box = m_world.ProgramMode() != PROGRAMMODE_SERVER;
    for (size_t m = 0; m < maps.size(); ++m) {
        if (m > 0) ++index;
        if (index >= MAX_NPCGROUP_NUMBER) return;  // indexes stop at 999
        // A slot in use keeps its group and the new one is only reported. Loading a second time
        // therefore does not replace groups already there.
        if (m_group[index]) {
            char text[256];
            Format(text, sizeof text, "fdf3fdfd:%d %s", static_cast<int>(index), path);
            m_world.Report("fdsfvvc", text);
            continue;
        }
        const SI32 range = file.siValue[5];
        // A range of 0 is announced but still gives a group: RandomSpot then uses the group's
        // exact position as its starting point.
        if (range == 0 && box) m_world.Box("Fd0383", "f97343");
        auto group = std::make_unique<cltNPCGroup>(index, file.siValue[1], maps[m], file.siValue[3], file.siValue[4],
                                                   range, DelayMs(file.siValue[6]), file.siValue[7] > 0);
        for (const auto& line : file.kinds) {
            if (line.name == "NULL") continue;
            SI32 kind = 0;
            // An unknown kind costs only its own line; the rest of the group is still loaded.
            if (!m_world.FindName(line.name.c_str(), kind)) {
                char text[256];
                Format(text, sizeof text, "fSDfdsf:%s %s", name, line.name.c_str());
                m_world.Report("fsdf8vjc", text);
                continue;
            }
            if (!group->AddKind(kind, line.siWanted, line.siLevel) && box) m_world.Box("Error", "NPC Kind Exceed");
        }
        m_group[index] = std::move(group);
    }
}

// ---- the respawn step ----

SI32 cltNPCGroupManagerServer::Action() {
    // a pass does not wait for its frame to come round again
    if (m_world.Frame() % 20 != 0) return 0;
    // Reached on frames whose number divides by 20, such as 40 and 60. The return value tells the
    // caller whether a pass was run.
    RespawnStep();
    return 1;
}

void cltNPCGroupManager::RespawnStep() {
    for (auto& slot : m_group)
        if (slot) StepGroup(*slot);
}

// Either runs a respawn pass, when the group is due, or sends the countdown notice while it waits.
// A pass first drops lost members and recounts the rest, since the missing numbers are worked out
// from that count.
void cltNPCGroupManager::StepGroup(cltNPCGroup& g) {
    if (m_world.MotherOf(g.siMapIndex) > 0) return;  // the instance operations fill clone maps
    const UI32 now = m_world.Clock();
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x00000100 it
    // gives 512 ms.
    const UI32 since = now - g.uiLastRespawn;
    // The first pass runs at once whatever the delay, and a delay of 0 or less makes the group due
    // on each step. Testing that first also keeps a negative delay from becoming a huge number in
    // the cast.
    if (g.siDelay <= 0 || !g.bRespawned || since >= static_cast<UI32>(g.siDelay)) {
        g.bRespawned = true;
        g.uiLastRespawn = now;
        for (SI32 k = 0; k < g.siKindCount; ++k) g.clKind[k].siCurrent = 0;
        // A member stays only if its id still belongs to this group, the character is alive and
        // its kind is among the group's entries. The owner check matters because an id may since
        // have been given to a monster of another group, which would otherwise be counted here
        // too.
        for (SI32 i = 0; i < g.siLiveCount;) {
            const SI32 id = g.siLiveId[i];
            sNPCGroupChar c;
            SI32 entry = -1;
            if (id > 0 && id < MAX_CHAR_NUMBER && m_groupOfId[id] == g.siIndex && m_world.GetLiveChar(id, c))
                for (SI32 k = 0; k < g.siKindCount && entry < 0; ++k)
                    if (g.clKind[k].siKind == c.siKind) entry = k;
            if (entry < 0) {
                // i is not advanced, because RemoveLive has just moved an unchecked member into
                // this position.
                g.RemoveLive(i);
                continue;
            }
            ++g.clKind[entry].siCurrent;
            ++i;
        }
        if (g.siLiveCount >= g.siLiveLimit) return;
        // Groups with a notice or without a delay gain at most one monster per kind in a pass.
        // With 5 wanted and 2 alive, other groups get all 3 missing ones at once.
        const bool oneEach = g.siDelay <= 0 || g.bNotice;
        for (SI32 k = 0; k < g.siKindCount; ++k) {
            const cltNPCGroup::sKind& e = g.clKind[k];
            if (e.siCurrent >= e.siWanted) continue;
            const SI32 missing = oneEach ? 1 : e.siWanted - e.siCurrent;
            // A try that finds no spot uses up its turn and is not repeated until the next pass;
            // only a negative result ends the pass for the remaining kinds too.
            for (SI32 n = 0; n < missing; ++n)
                if (PlaceOne(g, k) < 0) return;  // the character table or the live list is full
        }
        return;
    }
    // Only a group still waiting gets here, so since is below the delay and the subtraction for
    // the seconds can't go under zero. With a delay of 300000 ms and 120500 ms gone, 179500 ms
    // remain and the message says 179 seconds.
    if (g.bNotice && now - g.uiLastNotice >= kNoticeIntervalMs) {
        g.uiLastNotice = now;
        sMsgKindNotice body;
        // The first entry stands for the whole group in the notice; a group without kinds sends 0.
        body.siKind = static_cast<SI16>(g.siKindCount > 0 ? g.clKind[0].siKind : 0);
        body.siSeconds = static_cast<SI32>((static_cast<UI32>(g.siDelay) - since) / 1000);
        m_world.SendToMap(g.siMapIndex, cltMsg(GAMEMSG_RESPONSE_KIND_NOTICE, sizeof body, &body));
    }
}

bool cltNPCGroupManager::RandomSpot(const cltNPCGroup& g, SI32 kind, SI32 range, SI32& x, SI32& y) const {
    // A range of 10 gives half 5 and Random(11), so the point lies from 5 below to 5 above the
    // centre on each axis. Odd ranges round down and negative ones count as 0. The map then looks
    // for a free tile near that point.
    const SI32 half = g.siRange / 2 > 0 ? g.siRange / 2 : 0;
    const SI32 rx = g.siX - half + m_world.Random(2 * half + 1);
    const SI32 ry = g.siY - half + m_world.Random(2 * half + 1);
    return m_world.FindFreeTile(kind, g.siMapIndex, rx, ry, range, x, y);
}

// 1 placed, 0 not this time (no free spot, a refused creation), -1 nothing more can be placed.
SI32 cltNPCGroupManager::PlaceOne(cltNPCGroup& g, SI32 entry) {
    // Checked before anything is created, since a monster made with the live list full could not
    // be recorded as a member.
    if (g.siLiveCount >= MAX_NPCGROUP_LIVE) return -1;
    const cltNPCGroup::sKind& e = g.clKind[entry];
    SI32 x = 0, y = 0;
    if (!RandomSpot(g, e.siKind, 5, x, y)) return 0;
    const SI32 unique = FindFreeCharUnique(3);
    if (unique == 0) return -1;
    const SI32 id = m_world.PlaceGroupMonster(e.siKind, unique, e.siLevel, x, y, g.siMapIndex);
    // The id is used as an index into m_groupOfId below, so anything outside the table must be
    // turned away here.
    if (id <= 0 || id >= MAX_CHAR_NUMBER) return 0;
    // Both records are needed: the next recount drops a listed id whose m_groupOfId entry does not
    // name this group, and the group would then place a replacement.
    g.AddLive(id, entry);
    m_groupOfId[id] = static_cast<SI16>(g.siIndex);
    return 1;
}

// Class 1 searches 1 to 2999, class 2 searches 3000 to 8499, and other classes, such as the 3 used
// by PlaceOne, search 8500 to 19999. The lowest free number wins; 0 means the range is full.
SI32 cltNPCGroupManager::FindFreeCharUnique(SI32 charClass) const {
    SI32 first = 8500, last = 19999;
    if (charClass == 1) first = 1, last = 2999;
    else if (charClass == 2) first = 3000, last = 8499;
    for (SI32 u = first; u <= last; ++u)
        if (!m_world.IsCharUniqueTaken(u)) return u;
    return 0;
}

// ---- instance maps ----

bool cltNPCGroupManager::ClearMonsters(SI32 mapIndex) {
    // A map with no monsters on it still counts as cleared; false means only that the map does not
    // exist.
    if (!m_world.MapExists(mapIndex)) return false;
    for (const sNPCGroupChar& c : m_world.ListChars()) {
        // Only characters numbered 3000 to 8499 are removed, the range FindFreeCharUnique uses for
        // class 2. Others on the map stay.
        if (c.siCharUnique < 3000 || c.siCharUnique > 8499) continue;
        // Compares the value MapValueA gives for the character's map, not the map itself, so one
        // call clears all maps that lead to mapIndex.
        if (m_world.MapValueA(c.siMapIndex) != mapIndex) continue;
        m_world.RemoveChar(c.siId);
    }
    return true;
}

bool cltNPCGroupManager::InstanceSuccess(SI32 mapIndex) {
    char line[64];
    Format(line, sizeof line, "mapindex : [%d] : Success", static_cast<int>(mapIndex));
    m_world.Log(kInstanceLog, line);
    return ClearMonsters(mapIndex);
}

bool cltNPCGroupManager::InstanceFail(SI32 mapIndex) {
    // An unknown map is turned away before anything is logged. InstanceSuccess logs first and
    // leaves the map check to ClearMonsters.
    if (!m_world.MapExists(mapIndex)) return false;
    char line[64];
    Format(line, sizeof line, "mapindex : [%d] : Fail", static_cast<int>(mapIndex));
    m_world.Log(kInstanceLog, line);
    ClearMonsters(mapIndex);
    return true;
}

// Sets both numbers for the kinds in the table, for instance 10 and 15 for KIND_KEY_RACCOON. A
// kind not listed leaves the identity as the caller passed it.
void cltNPCGroupManager::SetHideoutIdentity(SI32 kind, sNPCGroupIdentity& identity) {
    static constexpr struct {
        const char* name;
        SI16 value;
    } kTable[] = {{"KIND_RACCOON_AGIT", 1},         {"KIND_KINGRACCOON_AGIT", 15},  {"KIND_RACCOONLORD_AGIT", 5},
                  {"KIND_ZORRORACCOON_AGIT", 10},   {"KIND_SANTARACCOON_AGIT", 20}, {"KIND_MAGICALRACCOON_AGIT", 18},
                  {"KIND_RACCOONTOWER_AGIT", 35},   {"KIND_MAMARACCOON_AGIT", 100}, {"KIND_BIGRACCOON_AGIT", 1000},
                  {"KIND_KEY_RACCOON", 15},         {"KIND_GMONBONUS", 1}};
    // Names that can't be resolved come back as 0 from KindOf, so a kind of 0 would match the
    // first such row.
    if (kind <= 0) return;
    for (const auto& row : kTable)
        if (KindOf(row.name) == kind) {
            identity.siFirst = 10;
            identity.siSecond = row.value;
            return;
        }
}

// Points into the manager's own record, so the values seen through it change with the next fill of
// that map. Indexes outside 0 to 399 give null.
const sNPCInstanceValues* cltNPCGroupManager::GetInstanceValues(SI32 mapIndex) const {
    return mapIndex >= 0 && mapIndex < 400 ? &m_instance[mapIndex] : nullptr;
}

// Fills a clone map from the groups that belong to it, by the rules of its mother's instance kind.
// False means the map is out of range, missing or not a clone; true does not promise that all
// wanted monsters were placed.
bool cltNPCGroupManager::PopulateInstanceMap(SI32 mapIndex) {
    if (mapIndex < 0 || mapIndex >= 400) return false;
    const SI32 mother = m_world.MotherOf(mapIndex);
    if (mother <= 0 || !m_world.MapExists(mapIndex)) return false;
    const SI32 type = m_world.MotherKind(mother);
    sNPCInstanceValues& v = m_instance[mapIndex];
    const SI32 keyKind = KindOf("KIND_KEY_RACCOON");
    const SI32 bonusKind = KindOf("KIND_PTIMEBONUS");
    const SI32 gateKind = KindOf("KIND_ROBIGATE");
    // Maps 357 to 360 give 1 to 4 and other maps give 0. It is used for the identities of kind 4
    // instances below.
    const SI32 w = mapIndex >= 357 && mapIndex <= 360 ? mapIndex - 356 : 0;

    for (auto& slot : m_group) {
        if (!slot) continue;
        cltNPCGroup& g = *slot;
        if (g.siKindCount <= 0 || m_world.MapValueA(g.siMapIndex) != mapIndex) continue;
        if (type == 4) {
            // In kind 4 instances one group is active at a time, and the choice is kept in the
            // map's record between calls. With none active, the first suitable group in index
            // order takes the place.
            if (v.siActiveGroup == 0) v.siActiveGroup = g.siIndex;
            if (g.siIndex != v.siActiveGroup) continue;
        }
        for (SI32 k = 0; k < g.siKindCount; ++k) {
            const cltNPCGroup::sKind& e = g.clKind[k];
            const bool gate = gateKind > 0 && e.siKind == gateKind;
            // An entry for the gate kind releases the active place. If group 40 has one, its other
            // entries are still handled, and then the next suitable group, say 41, becomes active
            // within this same walk.
            if (type == 4 && gate) v.siActiveGroup = 0;
            const bool boss = m_world.IsBossKind(e.siKind);
            for (SI32 placed = 0; placed < e.siWanted;) {
                // The limit ends the whole fill, not just this kind. Counting again before each
                // monster lets the total reach 5500 here but go no further.
                if (m_world.CountChars() > kCharLimit) return true;
                if (type != 1 && type != 2 && type != 4) {
                    ++placed;  // counted without being made
                    continue;
                }
                // The gate counter belongs to the map the group stands on, which may differ from
                // mapIndex, while the other results go to the record v.
                sNPCInstanceValues* own = g.siMapIndex >= 0 && g.siMapIndex < 400 ? &m_instance[g.siMapIndex] : nullptr;
                if (type == 4 && gate && own && own->siGateCount >= 1) break;
                SI32 x = 0, y = 0;
                bool found = false;
                // Each try draws a new random point, so a blocked one does not cost the monster
                // its place. The number of tries is bounded because the area may have no free tile
                // at all.
                for (SI32 t = 0; t < kInstanceSpotTries && !found; ++t) found = RandomSpot(g, e.siKind, 5, x, y);
                if (!found) break;  // the kind's next entry
                sNPCGroupIdentity identity;
                // For kind 4 the second number comes from w: on map 358, where w is 2, ordinary
                // monsters get 2 and bosses 20.
                if (type == 1) SetHideoutIdentity(e.siKind, identity);
                else if (type == 2) identity.siSecond = 1;
                else identity.siSecond = static_cast<SI16>(boss ? 10 * w : w);
                const SI32 id = m_world.MakeMonster(e.siKind, identity, e.siLevel, x, y, g.siMapIndex);
                if (id < 1 || id > 8499) break;  // a refused creation: the kind's next entry
                // Counted only after a successful creation; the failures above leave the loop by
                // break, so it can't spin on a kind that won't be placed.
                ++placed;
                if (type == 1) {
                    // A later monster of the same sort overwrites the id, so the record ends with
                    // the last key raccoon and the last boss made.
                    if (keyKind > 0 && e.siKind == keyKind) v.siKeyRaccoonId = id;
                    if (boss) v.siBossId = id;
                } else if (type == 2) {
                    // The bonus kind is tested before the boss flag, so a kind that is both is
                    // recorded as a bonus. Ids are kept for the first three; further ones are made
                    // but not recorded or counted as monsters.
                    if (bonusKind > 0 && e.siKind == bonusKind) {
                        if (v.siTimeBonusCount < 3) v.siTimeBonusId[v.siTimeBonusCount++] = id;
                    } else if (boss) {
                        v.siBossId = id;
                    } else {
                        ++v.siMonsterCount;
                    }
                } else {
                    if (gate) {
                        if (own) ++own->siGateCount;
                    } else {
                        ++v.siMonsterCount;
                    }
                }
            }
        }
    }
    m_world.NoteInstance(mapIndex, v);
    return true;
}

// Tops up a clone whose mother is of instance kind 1. It tallies live monsters and wanted numbers
// per kind, then creates the difference; true is also returned when the refill stops early.
bool cltNPCGroupManager::RefillHideout(SI32 mapIndex) {
    const SI32 mother = m_world.MotherOf(mapIndex);
    if (mother <= 0 || m_world.MotherKind(mother) != 1) return false;
    struct sEntry {
        SI32 kind = 0, live = 0, wanted = 0, level = 0;
        const cltNPCGroup* area = nullptr;
    };
    sEntry entries[kMaxRefillKinds];
    SI32 count = 0;
    // Finds the row of a kind or opens one. Once all 20 rows are taken a new kind gets null and is
    // left out, while kinds already present go on being counted.
    auto find = [&](SI32 kind) -> sEntry* {
        for (SI32 i = 0; i < count; ++i)
            if (entries[i].kind == kind) return &entries[i];
        if (count >= kMaxRefillKinds) return nullptr;
        entries[count].kind = kind;
        return &entries[count++];
    };
    for (const sNPCGroupChar& c : m_world.ListChars()) {
        if (c.siMapIndex != mapIndex || c.siCharUnique < 3000 || c.siCharUnique > 8499) continue;
        sNPCGroupChar live;
        if (!m_world.GetLiveChar(c.siId, live)) continue;
        if (sEntry* e = find(c.siKind)) ++e->live;
    }
    for (const auto& slot : m_group) {
        if (!slot || slot->siMapIndex != mapIndex) continue;
        for (SI32 k = 0; k < slot->siKindCount; ++k) {
            sEntry* e = find(slot->clKind[k].siKind);
            if (!e) continue;
            // Wanted numbers are summed over the map's groups, but place and level come from the
            // first group that lists the kind. Groups wanting 3 and 4 with 5 alive lead to 2 new
            // monsters, both around the first group.
            e->wanted += slot->clKind[k].siWanted;
            if (!e->area) {
                e->area = slot.get();
                e->level = slot->clKind[k].siLevel;
            }
        }
    }
    // These three kinds are never made again by a refill, however few are left.
    const SI32 skipped[] = {KindOf("KIND_GMONBONUS"), KindOf("KIND_KEY_RACCOON"), KindOf("KIND_BIGRACCOON_AGIT")};
    for (SI32 i = 0; i < count; ++i) {
        sEntry& e = entries[i];
        // A row without an area came only from monsters found on the map; no group asks for that
        // kind, so there is no place or level to create it with.
        if (!e.area || e.kind <= 0) continue;
        if (e.kind == skipped[0] || e.kind == skipped[1] || e.kind == skipped[2]) continue;
        while (e.live < e.wanted) {
            if (m_world.CountChars() > kCharLimit) return true;
            SI32 x = 0, y = 0;
            bool found = false;
            // Searches up to 20 around the random point, where the first fill uses 5.
            for (SI32 t = 0; t < kInstanceSpotTries && !found; ++t) found = RandomSpot(*e.area, e.kind, 20, x, y);
            if (!found) break;
            sNPCGroupIdentity identity;
            SetHideoutIdentity(e.kind, identity);
            const SI32 id = m_world.MakeMonster(e.kind, identity, e.level, x, y, mapIndex);
            if (id < 1 || id > 8499) return true;  // a refused creation ends the refill
            ++e.live;
        }
    }
    return true;
}

// ---- lookups ----

SI32 cltNPCGroupManager::GetKindLevel(SI32 kind) const {
    for (const auto& g : m_group)
        for (SI32 k = 0; g && k < g->siKindCount; ++k)
            if (g->clKind[k].siKind == kind) return g->clKind[k].siLevel;
    return 0;
}

SI32 cltNPCGroupManager::GetMaxKindLevel(SI32 kind) const {
    SI32 best = 0;
    for (const auto& g : m_group)
        for (SI32 k = 0; g && k < g->siKindCount; ++k)
            if (g->clKind[k].siKind == kind && g->clKind[k].siLevel > best) best = g->clKind[k].siLevel;
    return best;
}

// Both bounds are included and each kind is written once. The level is tested per entry, so a kind
// listed at 5 and at 50 is found by a search around either. The result is the number written, at
// most size.
SI32 cltNPCGroupManager::CollectKindsByLevel(SI32 low, SI32 high, SI32* kinds, SI32 size) const {
    SI32 n = 0;
    if (!kinds || size <= 0) return 0;
    for (const auto& g : m_group)
        for (SI32 k = 0; g && k < g->siKindCount; ++k) {
            const cltNPCGroup::sKind& e = g->clKind[k];
            if (e.siLevel < low || e.siLevel > high) continue;
            bool seen = false;
            for (SI32 i = 0; i < n && !seen; ++i) seen = kinds[i] == e.siKind;
            if (seen) continue;
            if (n >= size) return n;
            kinds[n++] = e.siKind;
        }
    return n;
}

// Kinds and levels share their positions, so both arrays need room for size values. A kind listed
// at levels 10 and 12 appears once, with the level met first.
SI32 cltNPCGroupManager::CollectKindsOfMap(SI32 mapIndex, SI32* kinds, SI32* levels, SI32 size) const {
    SI32 n = 0;
    if (!kinds || !levels || size <= 0) return 0;
    for (const auto& g : m_group) {
        if (!g || g->siMapIndex != mapIndex) continue;
        for (SI32 k = 0; k < g->siKindCount; ++k) {
            bool seen = false;
            for (SI32 i = 0; i < n && !seen; ++i) seen = kinds[i] == g->clKind[k].siKind;
            if (seen) continue;
            if (n >= size) return n;
            kinds[n] = g->clKind[k].siKind;
            levels[n++] = g->clKind[k].siLevel;
        }
    }
    return n;
}

// Gives one row per group that has the kind, even if the group lists it twice, with map name,
// position and area name. Groups beyond capacity are left out.
SI32 cltNPCGroupManager::GetNPCGroupList(SI32 kind, sNPCGroupEntry* out, SI32 capacity) const {
    SI32 n = 0;
    if (!out || capacity <= 0) return 0;
    for (const auto& g : m_group) {
        if (!g) continue;
        bool has = false;
        for (SI32 k = 0; k < g->siKindCount && !has; ++k) has = g->clKind[k].siKind == kind;
        if (!has) continue;
        if (n >= capacity) break;
        sNPCGroupEntry& e = out[n++];
        e = sNPCGroupEntry();
        Format(e.szText[0], sizeof e.szText[0], "%s", m_world.MapName(g->siMapIndex));
        Format(e.szText[1], sizeof e.szText[1], "(%3d, %3d)", static_cast<int>(g->siX), static_cast<int>(g->siY));
        // Without an area name the text is made empty, and the line after it ends the text inside
        // its buffer whatever the lookup wrote.
        if (!m_world.AreaName(g->siMapIndex, g->siX, g->siY, e.szText[2], sizeof e.szText[2])) e.szText[2][0] = 0;
        e.szText[2][sizeof e.szText[2] - 1] = 0;
    }
    return n;
}

// The result tells whether a group has the kind, not whether its line fitted: a buffer too small
// for the first line gives true with an empty text.
bool cltNPCGroupManager::GetKindPlacesText(SI32 kind, char* text, SI32 size) const {
    if (!text || size <= 0) return false;
    text[0] = 0;
    bool any = false;
    size_t used = 0;
    for (const auto& g : m_group) {
        if (!g) continue;
        bool has = false;
        for (SI32 k = 0; k < g->siKindCount && !has; ++k) has = g->clKind[k].siKind == kind;
        if (!has) continue;
        any = true;
        char line[128];
        Format(line, sizeof line, "%s(%d, %d)\r\n", m_world.MapName(g->siMapIndex), static_cast<int>(g->siX),
               static_cast<int>(g->siY));
        const size_t len = std::strlen(line);
        // Only whole lines are added, with room kept for the terminator. With 30 of 40 bytes used,
        // a line of 9 characters fits and one of 10 ends the text.
        if (used + len >= static_cast<size_t>(size)) break;
        std::memcpy(text + used, line, len + 1);
        used += len;
    }
    return any;
}

// The area is a square that includes its edges: centre 100 and range 10 cover 90 to 110. It
// reaches the full range to each side, while RandomSpot draws its starting point from half of it.
bool cltNPCGroupManager::IsInGroupArea(SI32 groupIndex, SI32 mapIndex, SI32 x, SI32 y) const {
    if (groupIndex < 1 || groupIndex > 999) return false;
    const cltNPCGroup* g = m_group[groupIndex].get();
    if (!g || g->siMapIndex != mapIndex) return false;
    return x >= g->siX - g->siRange && x <= g->siX + g->siRange && y >= g->siY - g->siRange &&
           y <= g->siY + g->siRange;
}
