/*
 * Tests the monster groups of the server against a recording world that stands in for files, maps,
 * characters, clock and network. Group and List build file texts, Load feeds them to the manager,
 * and the tests then drive it by setting the clock or frame and calling a step, or by filling an
 * instance map. Results are read from the manager's groups and from what the world recorded. The
 * world's random number is fixed at 0, so places are exact. Groups are numbered from 1 in list
 * order, and later checks depend on those numbers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "common/protocol/Msg0100NPCGroup.h"
#include "common/systems/cltNPCGroupManager.h"

namespace {

// The group files give kinds by name, and RecordingWorld::names turns the names into these
// numbers.
constexpr SI32 KIND_WOLF = 40;
constexpr SI32 KIND_BEAR = 55;
constexpr SI32 KIND_KEY = 70;
constexpr SI32 KIND_BOSS = 71;
constexpr SI32 KIND_BONUS = 72;
constexpr SI32 KIND_GATE = 73;
constexpr SI32 KIND_PLAIN = 74;
constexpr SI32 KIND_HIDE = 75;  // KIND_RACCOONLORD_AGIT

// Answers the manager from public fields that a test fills beforehand, and records what the
// manager does with the world. A new world is an empty server with every map present.
class RecordingWorld : public cltNPCGroupWorld {
public:
    // The identity is filled for instance monsters only; a monster placed by the respawn step
    // leaves it empty.
    struct Made {
        SI32 kind, level, x, y, map;
        sNPCGroupIdentity identity;
    };
    struct Sent {
        SI32 map;
        std::string bytes;
    };

    std::map<std::string, std::string> files;
    std::map<std::string, SI32> names = {{"KIND_WOLF", KIND_WOLF},          {"KIND_BEAR", KIND_BEAR},
                                         {"KIND_KEY_RACCOON", KIND_KEY},    {"KIND_BIGRACCOON_AGIT", KIND_BOSS},
                                         {"KIND_PTIMEBONUS", KIND_BONUS},   {"KIND_ROBIGATE", KIND_GATE},
                                         {"KIND_PLAIN", KIND_PLAIN},        {"KIND_RACCOONLORD_AGIT", KIND_HIDE}};
    std::set<SI32> bosses = {KIND_BOSS};
    // Clone maps by mother map. CloneOf reads a list by position and MotherOf searches all lists
    // for the way back.
    std::map<SI32, std::vector<SI32>> clones;
    std::map<SI32, SI32> motherKind;
    std::map<SI32, SI32> valueA;  // default: the map itself
    std::set<SI32> noMap;         // maps without an object
    // Ordered by id, and ids only rise, so begin() is the oldest character still there.
    std::map<SI32, sNPCGroupChar> chars;
    // Removing a character does not free its unique here; a test that wants it free erases it
    // itself.
    std::set<SI32> takenUniques;
    std::vector<std::pair<std::string, std::string>> reports, boxes, logs;
    std::vector<Sent> sent;
    std::vector<Made> made;
    std::vector<SI32> removed;
    SI32 nextId = 3000;
    // Numbers for MakeMonster only. PlaceGroupMonster gets its unique from the manager.
    SI32 nextUnique = 3000;
    UI32 clock = 1000;
    UI32 frame = 0;
    // 1 runs as the server; another value lets the manager show boxes.
    SI32 mode = 1;
    bool refuse = false;
    bool noTile = false;
    // Counts the questions for a free tile, answered or not, so a test can prove that the search
    // ends.
    SI32 tileAsks = 0;

    UI32 Clock() override { return clock; }
    UI32 Frame() override { return frame; }
    SI32 ProgramMode() override { return mode; }
    UI32 ServiceArea() override { return ConstServiceArea_Korea; }
    // The lowest value of a range, which puts monsters in the corner of their area.
    SI32 Random(SI32) override { return 0; }
    bool ReadFile(const char* path, std::string& bytes) override {
        // Paths must match a key exactly, backslashes included. A path without an entry acts as a
        // missing file.
        auto it = files.find(path);
        if (it == files.end()) return false;
        bytes = it->second;
        return true;
    }
    void Report(const char* caption, const char* text) override { reports.emplace_back(caption, text); }
    void Box(const char* caption, const char* text) override { boxes.emplace_back(caption, text); }
    void Log(const char* file, const char* text) override { logs.emplace_back(file, text); }
    bool FindName(const char* name, SI32& value) override {
        auto it = names.find(name);
        if (it == names.end()) return false;
        value = it->second;
        return true;
    }
    bool IsBossKind(SI32 kind) override { return bosses.count(kind) != 0; }
    bool MapExists(SI32 map) override { return !noMap.count(map); }
    SI32 MapValueA(SI32 map) override { return valueA.count(map) ? valueA[map] : map; }
    // A map that is no clone, a mother map included, gives 0.
    SI32 MotherOf(SI32 map) override {
        for (const auto& [mother, list] : clones)
            for (SI32 c : list)
                if (c == map) return mother;
        return 0;
    }
    // k counts from 0, and 0 comes back past the last clone, so a caller can walk the clones until
    // it meets 0.
    SI32 CloneOf(SI32 mother, SI32 k) override {
        auto it = clones.find(mother);
        return it != clones.end() && k < static_cast<SI32>(it->second.size()) ? it->second[k] : 0;
    }
    SI32 MotherKind(SI32 mother) override { return motherKind.count(mother) ? motherKind[mother] : 0; }
    const char* MapName(SI32 map) override {
        // Static so that the pointer outlives the call. The next call overwrites the text, so a
        // caller has to use or copy it before asking for another map.
        static std::string name;
        name = "Map" + std::to_string(map);
        return name.c_str();
    }
    bool AreaName(SI32 map, SI32, SI32, char* text, SI32 size) override {
        std::snprintf(text, size, "Area%d", static_cast<int>(map));
        return true;
    }
    // Hands back the asked spot unchanged, which lets the tests check the manager's own choice of
    // place.
    bool FindFreeTile(SI32, SI32, SI32 x, SI32 y, SI32, SI32& ox, SI32& oy) override {
        ++tileAsks;
        ox = x, oy = y;
        return !noTile;
    }
    bool IsCharUniqueTaken(SI32 u) override { return takenUniques.count(u) != 0; }
    SI32 CountChars() override { return static_cast<SI32>(chars.size()); }
    bool GetLiveChar(SI32 id, sNPCGroupChar& out) override {
        auto it = chars.find(id);
        if (it == chars.end()) return false;
        out = it->second;
        return true;
    }
    // Returns copies, so the manager can remove characters while it walks the list.
    std::vector<sNPCGroupChar> ListChars() override {
        std::vector<sNPCGroupChar> out;
        for (const auto& [id, c] : chars) out.push_back(c);
        return out;
    }
    // Puts a character in the world without an entry in made. Tests use it for characters that
    // were there before, which must not count as created.
    SI32 Add(SI32 kind, SI32 unique, SI32 map) {
        const SI32 id = nextId++;
        chars[id] = {id, unique, kind, map};
        takenUniques.insert(unique);
        return id;
    }
    SI32 PlaceGroupMonster(SI32 kind, SI32 unique, SI32 level, SI32 x, SI32 y, SI32 map) override {
        made.push_back({kind, level, x, y, map, {}});
        return Add(kind, unique, map);
    }
    SI32 MakeMonster(SI32 kind, const sNPCGroupIdentity& identity, SI32 level, SI32 x, SI32 y, SI32 map) override {
        // 0 means that no monster was made; nothing is recorded and no id is used up.
        if (refuse) return 0;
        made.push_back({kind, level, x, y, map, identity});
        return Add(kind, nextUnique++, map);
    }
    void RemoveChar(SI32 id) override {
        removed.push_back(id);
        chars.erase(id);
    }
    void SendToMap(SI32 map, const cltMsg& msg) override {
        // The whole packet is kept, header included, so the body starts at byte 5.
        sent.push_back({map, std::string(reinterpret_cast<const char*>(msg.Bytes()), msg.GetSize())});
    }

    // Counts creations, not living monsters: a kill does not lower it, and a replacement raises
    // it.
    SI32 CountMade(SI32 kind) const {
        SI32 n = 0;
        for (const Made& m : made) n += m.kind == kind;
        return n;
    }
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

std::string List(const std::vector<std::string>& names) {
    // Five heading lines come before the names.
    std::vector<std::string> lines = {"h", "h", "h", "h", "h"};
    lines.insert(lines.end(), names.begin(), names.end());
    return Lines(lines);
}

// limit, map, x, y, range, delay in seconds, notice flag; kind lines "name wanted level 0".
std::string Group(int limit, int map, int x, int y, int range, int delay, int notice,
                  const std::vector<std::string>& kinds) {
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "0 %d %d %d %d %d %d %d", limit, map, x, y, range, delay, notice);
    // The numbers stand on the seventh line, and three more heading lines separate them from the
    // kinds.
    std::vector<std::string> lines = {"h", "h", "h", "h", "h", "h", numbers, "h", "h", "h"};
    lines.insert(lines.end(), kinds.begin(), kinds.end());
    return Lines(lines);
}

// The list for the Korean service area, which the recording world reports.
constexpr const char* kList = "NPCGroup\\NPCGroupListK.txt";

class NPCGroupTest : public ::testing::Test {
protected:
    // Declared before the manager, which keeps a pointer to it: members are destroyed in reverse
    // order, so the world outlives its user.
    RecordingWorld world;
    std::unique_ptr<cltNPCGroupManagerServer> groups = std::make_unique<cltNPCGroupManagerServer>(nullptr, &world);

    // A failed assertion here leaves only this helper and not the test that called it.
    void Load(const std::vector<std::string>& names) {
        world.files[kList] = List(names);
        ASSERT_TRUE(groups->LoadGroups());
    }
    // -1 tells a missing group from one without living monsters.
    SI32 LiveOf(SI32 index) const { return groups->GetGroup(index) ? groups->GetGroup(index)->siLiveCount : -1; }
};

}  // namespace

// ---- loading ----

TEST_F(NPCGroupTest, ClonesTakeTheNextIndexesAndBadLinesAreReportedAndSkipped) {
    world.clones[100] = {301, 302};
    world.files["NPCGroup\\dungeon.txt"] = Group(10, 100, 20, 30, 8, 60, 0, {"KIND_WOLF 3 12 0"});
    // NULL is skipped without a report and KIND_NOPE with one. Neither takes a place, so the kept
    // levels are 1 to 5 and the line with level 6 is one too many.
    world.files["NPCGroup\\field.txt"] =
        Group(10, 5, 1, 1, 4, 0, 0,
              {"KIND_WOLF 1 1 0", "NULL 1 1 0", "KIND_NOPE 1 1 0", "KIND_BEAR 1 2 0", "KIND_WOLF 1 3 0",
               "KIND_BEAR 1 4 0", "KIND_WOLF 1 5 0", "KIND_BEAR 1 6 0"});
    Load({"dungeon", "missing", "field", "END", "after"});

    // The dungeon takes index 1 for its own map and 2 and 3 for the clones, the missing file takes
    // 4 and the field 5. END stops the list, so "after" gets neither a group nor a report.
    const SI32 maps[] = {100, 301, 302};
    for (SI32 i = 0; i < 3; ++i) {
        ASSERT_NE(groups->GetGroup(i + 1), nullptr) << i;
        EXPECT_EQ(groups->GetGroup(i + 1)->siMapIndex, maps[i]);
        // The file gives seconds, the group keeps milliseconds.
        EXPECT_EQ(groups->GetGroup(i + 1)->siDelay, 60000);
    }
    EXPECT_EQ(groups->GetGroup(4), nullptr);  // the missing file keeps its index
    ASSERT_NE(groups->GetGroup(5), nullptr);
    EXPECT_EQ(groups->GetGroup(5)->siKindCount, 5);
    EXPECT_EQ(groups->GetGroup(5)->clKind[4].siLevel, 5);  // the sixth kind line is the one dropped
    EXPECT_EQ(groups->GetGroup(6), nullptr);
    const std::vector<std::pair<std::string, std::string>> reports = {
        {"vc8cjdf", "fej8:NPCGroup\\missing.txt"}, {"fsdf8vjc", "fSDfdsf:field KIND_NOPE"}};
    EXPECT_EQ(world.reports, reports);
    EXPECT_TRUE(world.boxes.empty());  // the server shows no boxes
}

TEST_F(NPCGroupTest, OutsideTheServerTheSixthKindAndARangeOfZeroShowBoxes) {
    world.mode = 2;
    world.files["NPCGroup\\field.txt"] =
        Group(10, 5, 1, 1, 0, 0, 0,
              {"KIND_WOLF 1 1 0", "KIND_BEAR 1 2 0", "KIND_WOLF 1 3 0", "KIND_BEAR 1 4 0", "KIND_WOLF 1 5 0",
               "KIND_BEAR 1 6 0"});
    Load({"field"});
    // The range is checked before the kinds, so its box comes first.
    const std::vector<std::pair<std::string, std::string>> boxes = {{"Fd0383", "f97343"}, {"Error", "NPC Kind Exceed"}};
    EXPECT_EQ(world.boxes, boxes);
}

TEST_F(NPCGroupTest, AMissingListFailsAndIndexesStopAt999) {
    EXPECT_FALSE(groups->LoadGroups());
    ASSERT_EQ(world.reports.size(), 1u);
    EXPECT_EQ(world.reports[0], std::make_pair(std::string("fdsfk"), std::string("vefd: NPCGroup\\NPCGroupListK.txt")));

    world.files["NPCGroup\\g.txt"] = Group(1, 5, 1, 1, 2, 0, 0, {"KIND_WOLF 1 1 0"});
    // The manager can load after a failed attempt. The 1005 names all give the same valid file, so
    // only the index limit can stop them.
    Load(std::vector<std::string>(1005, "g"));
    EXPECT_NE(groups->GetGroup(999), nullptr);
    EXPECT_EQ(groups->GetGroup(1000), nullptr);
}

TEST(NPCGroupFilesTest, ShortAndLongLinesReadSafely) {
    // Too short even for the heading lines, so there are no names.
    EXPECT_TRUE(ParseNPCGroupList("a\nb\n").empty());
    // a line of 120 characters goes on as a second line of its own
    const std::vector<std::string> names = ParseNPCGroupList(List({std::string(120, 'x'), "END"}));
    ASSERT_EQ(names.size(), 2u);
    // A line is read in pieces of at most 99 characters, so the other 21 become the second name.
    // END still closes the list.
    EXPECT_EQ(names[0].size(), 99u);
    const sNPCGroupFile file = ParseNPCGroupFile("1\n2\n3\n");
    EXPECT_FALSE(file.bHasNumbers);
    EXPECT_TRUE(file.kinds.empty());
    EXPECT_STREQ(NPCGroupListFile(ConstServiceArea_Europe), "NPCGroup\\NPCGroupListG.txt");
    EXPECT_STREQ(NPCGroupListFile(ConstServiceArea_China), "NPCGroup\\NPCGroupList.txt");
}

// ---- the respawn step ----

TEST_F(NPCGroupTest, DelayZeroPlacesAtMostOneMonsterPerKindAStep) {
    world.files["NPCGroup\\g.txt"] = Group(50, 5, 20, 30, 6, 0, 0, {"KIND_WOLF 3 12 0", "KIND_BEAR 2 7 0"});
    Load({"g"});
    // Running totals after each step: both kinds grow by one, the bears stop at their wanted 2 and
    // the wolves at 3. The fourth step finds the group full.
    const SI32 expected[][2] = {{1, 1}, {2, 2}, {3, 2}, {3, 2}};
    for (const auto& e : expected) {
        groups->RespawnStep();
        EXPECT_EQ(world.CountMade(KIND_WOLF), e[0]);
        EXPECT_EQ(world.CountMade(KIND_BEAR), e[1]);
    }
    // placed in the area's corner (the fixed random 0) with the entry's level and a unique from 8500
    EXPECT_EQ(world.made[0].x, 17);
    EXPECT_EQ(world.made[0].y, 27);
    EXPECT_EQ(world.made[0].level, 12);
    EXPECT_TRUE(world.takenUniques.count(8500));
    EXPECT_EQ(LiveOf(1), 5);
}

TEST_F(NPCGroupTest, AKilledMonsterComesBackOnceTheDelayHasPassed) {
    world.files["NPCGroup\\g.txt"] = Group(50, 5, 20, 30, 6, 10, 0, {"KIND_WOLF 3 12 0"});
    Load({"g"});
    groups->RespawnStep();  // the first step fills the group at once
    ASSERT_EQ(world.CountMade(KIND_WOLF), 3);
    // Only the character goes; its unique stays taken, so the replacement needs another one.
    world.chars.erase(world.chars.begin()->first);  // killed
    // The group was filled at clock 1000 with a delay of 10000 ms. One millisecond short of that
    // nothing happens, and at 11000 the fourth wolf is made. At 26000 the group is full again, so
    // a passed delay alone creates nothing.
    const struct {
        UI32 clock;
        SI32 made;
    } steps[] = {{1000 + 5000, 3}, {1000 + 9999, 3}, {1000 + 10000, 4}, {1000 + 25000, 4}};
    for (const auto& s : steps) {
        world.clock = s.clock;
        groups->RespawnStep();
        EXPECT_EQ(world.CountMade(KIND_WOLF), s.made) << s.clock;
    }
    EXPECT_EQ(LiveOf(1), 3);
}

TEST_F(NPCGroupTest, ADelayTooLongForTheMillisecondClockWaitsAsLongAsItCan) {
    world.files["NPCGroup\\long.txt"] = Group(5, 5, 20, 30, 6, 6019520, 0, {"KIND_WOLF 1 12 0"});
    world.files["NPCGroup\\back.txt"] = Group(5, 6, 20, 30, 6, -6019520, 0, {"KIND_WOLF 1 12 0"});
    Load({"long", "back"});
    ASSERT_NE(groups->GetGroup(1), nullptr);
    ASSERT_NE(groups->GetGroup(2), nullptr);
    // 6019520 seconds are 6019520000 ms, more than 32 bits hold. Wrapped, they would be
    // 1724552704, which looks like a real delay, so the value has to stop at the limit.
    EXPECT_EQ(groups->GetGroup(1)->siDelay, INT32_MAX);
    EXPECT_EQ(groups->GetGroup(2)->siDelay, INT32_MIN);
}

TEST_F(NPCGroupTest, TheNoticeGoesOutAtMostOnceAMinuteWithTheSecondsLeft) {
    world.files["NPCGroup\\g.txt"] = Group(50, 8, 20, 30, 6, 600, 1, {"KIND_BEAR 2 7 0", "KIND_WOLF 2 7 0"});
    Load({"g"});
    world.clock = 100000;
    groups->RespawnStep();  // fills (one per kind with the flag)
    // Only the notices after the filling step are counted.
    world.sent.clear();
    for (UI32 s = 1; s <= 180; ++s) {
        world.clock = 100000 + s * 1000;
        groups->RespawnStep();
    }
    ASSERT_EQ(world.sent.size(), 3u);
    // The delay is 600 seconds. The first notice comes after 1 second with 599 left, the next ones
    // at 61 and 121 seconds. A fourth would be due at 181, after the loop ends.
    const SI32 expectedSeconds[] = {599, 539, 479};
    for (size_t i = 0; i < 3; ++i) {
        const std::string& bytes = world.sent[i].bytes;
        // A header of 5 bytes and two 32-bit numbers.
        ASSERT_EQ(bytes.size(), 13u);
        EXPECT_EQ(world.sent[i].map, 8);
        EXPECT_EQ(GetPacketType(reinterpret_cast<const UI8*>(bytes.data())), 159);
        sMsgKindNotice body;
        // Copied, because the body starts at an odd offset and may not be aligned for a direct
        // read.
        std::memcpy(&body, bytes.data() + 5, sizeof body);
        EXPECT_EQ(body.siKind, KIND_BEAR);
        EXPECT_EQ(body.siSeconds, expectedSeconds[i]);
    }
}

TEST_F(NPCGroupTest, TheServerFormStepsOnEveryTwentiethFrameAndTheClientFormNever) {
    world.files["NPCGroup\\g.txt"] = Group(50, 5, 20, 30, 6, 0, 0, {"KIND_WOLF 3 1 0"});
    Load({"g"});
    for (UI32 frame : {1u, 19u, 21u}) {
        world.frame = frame;
        EXPECT_EQ(groups->Action(), 0);
    }
    world.frame = 40;
    EXPECT_EQ(groups->Action(), 1);
    EXPECT_EQ(world.CountMade(KIND_WOLF), 1);
    // Asked at the same frame 40 on which the server form has just stepped.
    cltNPCGroupManagerClient client(nullptr, &world);
    EXPECT_EQ(client.Action(), 0);
}

TEST_F(NPCGroupTest, FreeCharUniquesStayInTheirClassesRange) {
    // Fills the whole range of class 1, which then has to answer 0 and not borrow from class 2.
    // Class 2 starts at 3000. Class 3 starts at 8500, which is taken, so 8501 comes next, and
    // class 0 gives the same.
    for (SI32 u = 1; u <= 2999; ++u) world.takenUniques.insert(u);
    world.takenUniques.insert(8500);
    const struct {
        SI32 cls, expected;
    } cases[] = {{1, 0}, {2, 3000}, {3, 8501}, {0, 8501}};
    for (const auto& c : cases) EXPECT_EQ(groups->FindFreeCharUnique(c.cls), c.expected) << c.cls;
    // The last number of the range can be used too.
    world.takenUniques.erase(2999);
    EXPECT_EQ(groups->FindFreeCharUnique(1), 2999);
}

// ---- instance maps ----

TEST_F(NPCGroupTest, HideoutMonstersGetTheTablesIdentitiesAndTheKeyAndBossAreNoted) {
    world.clones[200] = {210};
    world.motherKind[200] = 1;
    // Written for mother map 200; loading also makes a group for clone 210, and that one is filled
    // below.
    world.files["NPCGroup\\h.txt"] =
        Group(50, 200, 20, 30, 6, 0, 0, {"KIND_KEY_RACCOON 1 1 0", "KIND_BIGRACCOON_AGIT 1 1 0", "KIND_RACCOONLORD_AGIT 2 1 0",
                                          "KIND_PLAIN 1 1 0"});
    Load({"h"});
    world.made.clear();
    ASSERT_TRUE(groups->PopulateInstanceMap(210));
    ASSERT_EQ(world.made.size(), 5u);
    // In the order of the kind lines: key 15, boss 1000, twice 5 for the two hideout monsters, and
    // 0 for a kind without a value of its own.
    const SI16 values[] = {15, 1000, 5, 5, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(world.made[i].identity.siFirst, 10);
        EXPECT_EQ(world.made[i].identity.siSecond, values[i]) << i;
        EXPECT_EQ(world.made[i].map, 210);
    }
    const sNPCInstanceValues* v = groups->GetInstanceValues(210);
    // The key monster was made first and so has the lowest id, with the boss right after it.
    EXPECT_EQ(v->siKeyRaccoonId, world.chars.begin()->first);
    EXPECT_EQ(v->siBossId, world.chars.begin()->first + 1);
    // the mother map itself and a map without an object are not instances to fill
    EXPECT_FALSE(groups->PopulateInstanceMap(200));
    world.noMap.insert(210);
    EXPECT_FALSE(groups->PopulateInstanceMap(210));
}

TEST_F(NPCGroupTest, TimeBonusMapsNoteUpToThreeBonusIdsAndCountTheOthers) {
    world.clones[200] = {210};
    world.motherKind[200] = 2;
    world.files["NPCGroup\\t.txt"] =
        Group(50, 200, 20, 30, 6, 0, 0, {"KIND_PTIMEBONUS 4 1 0", "KIND_BIGRACCOON_AGIT 1 1 0", "KIND_PLAIN 3 1 0"});
    Load({"t"});
    const SI32 first = world.nextId;
    ASSERT_TRUE(groups->PopulateInstanceMap(210));
    const sNPCInstanceValues* v = groups->GetInstanceValues(210);
    // Eight monsters are made. The fourth bonus has no place left and is not counted, and the boss
    // has the id after it. The monster count of 3 covers the plain ones only, without the boss or
    // any bonus.
    EXPECT_EQ(v->siTimeBonusCount, 3);
    for (SI32 i = 0; i < 3; ++i) EXPECT_EQ(v->siTimeBonusId[i], first + i);
    EXPECT_EQ(v->siBossId, first + 4);
    EXPECT_EQ(v->siMonsterCount, 3);
    for (const auto& m : world.made) EXPECT_EQ(m.identity.siSecond, 1);
}

TEST_F(NPCGroupTest, GateDungeonsGiveTheirMapsStepAndBossesTenTimesIt) {
    const struct {
        // w is the value expected for a plain monster: the map number less 356 for 357 to 360, and
        // 0 for map 361.
        SI32 map, w;
    } cases[] = {{357, 1}, {358, 2}, {359, 3}, {360, 4}, {361, 0}};
    for (const auto& c : cases) {
        // Each case gets a new world and manager, so ids, groups and records do not carry over.
        // The manager is made later than the world and is destroyed before it.
        RecordingWorld w;
        w.clones[350] = {c.map};
        w.motherKind[350] = 4;
        w.files[kList] = List({"d"});
        w.files["NPCGroup\\d.txt"] = Group(50, c.map, 20, 30, 6, 0, 0, {"KIND_PLAIN 2 1 0", "KIND_BIGRACCOON_AGIT 1 1 0"});
        auto g = std::make_unique<cltNPCGroupManagerServer>(nullptr, &w);
        ASSERT_TRUE(g->LoadGroups());
        ASSERT_TRUE(g->PopulateInstanceMap(c.map));
        ASSERT_EQ(w.made.size(), 3u) << c.map;
        EXPECT_EQ(w.made[0].identity.siSecond, c.w) << c.map;
        EXPECT_EQ(w.made[2].identity.siSecond, 10 * c.w) << c.map;
        // The boss counts here, unlike on time bonus maps.
        EXPECT_EQ(g->GetInstanceValues(c.map)->siMonsterCount, 3);
    }
}

TEST_F(NPCGroupTest, ARefusedCreationEndsTheKindWithoutLooping) {
    world.clones[200] = {210};
    world.motherKind[200] = 1;
    world.files["NPCGroup\\h.txt"] = Group(50, 210, 20, 30, 6, 0, 0, {"KIND_RACCOONLORD_AGIT 5 1 0"});
    Load({"h"});
    // Five are wanted and none can be made. A loop that waited for the count to reach five would
    // never end, yet both calls still report success.
    world.refuse = true;
    EXPECT_TRUE(groups->PopulateInstanceMap(210));
    EXPECT_TRUE(groups->RefillHideout(210));
    EXPECT_TRUE(world.made.empty());
    // a map without a free spot: a bounded number of tries per kind entry, then the next
    world.refuse = false;
    world.noTile = true;
    // Reset, because the calls above may have asked for tiles too.
    world.tileAsks = 0;
    EXPECT_TRUE(groups->PopulateInstanceMap(210));
    // The tries are shared by the whole kind entry: the five wanted monsters do not multiply them.
    EXPECT_EQ(world.tileAsks, cltNPCGroupManager::kInstanceSpotTries);
    EXPECT_TRUE(world.made.empty());
}

TEST_F(NPCGroupTest, TheHideoutIsToppedUpToItsWantedCountsButForTheKeyKinds) {
    world.clones[200] = {210};
    world.motherKind[200] = 1;
    world.files["NPCGroup\\h.txt"] =
        Group(50, 210, 20, 30, 6, 0, 0, {"KIND_RACCOONLORD_AGIT 3 1 0", "KIND_KEY_RACCOON 1 1 0"});
    world.files["NPCGroup\\h2.txt"] = Group(50, 210, 50, 50, 6, 0, 0, {"KIND_RACCOONLORD_AGIT 1 1 0"});
    Load({"h", "h2"});
    world.Add(KIND_HIDE, 3100, 210);  // one still lives
    world.Add(KIND_HIDE, 100, 210);   // a person's unique does not count
    ASSERT_TRUE(groups->RefillHideout(210));
    // Both groups together want 3 + 1 = 4. The monster with unique 3100 counts as living, so three
    // are missing.
    EXPECT_EQ(world.CountMade(KIND_HIDE), 3);
    EXPECT_EQ(world.CountMade(KIND_KEY), 0);
    for (const auto& m : world.made) {
        // The second group's corner would be at 47.
        EXPECT_EQ(m.x, 17);  // the first group's area
        EXPECT_EQ(m.identity.siSecond, 5);
    }
    world.motherKind[200] = 2;
    EXPECT_FALSE(groups->RefillHideout(210));
}

TEST_F(NPCGroupTest, InstanceEndsAreLoggedAndClearTheMonstersBehindTheMap) {
    // Makes 211 a map behind 210, so ending 210 clears it as well.
    world.valueA[211] = 210;
    const SI32 inside = world.Add(KIND_PLAIN, 4000, 210);
    const SI32 behind = world.Add(KIND_PLAIN, 4001, 211);
    world.Add(KIND_PLAIN, 9000, 210);  // not a monster unique
    world.Add(KIND_PLAIN, 4002, 212);  // elsewhere
    EXPECT_TRUE(groups->InstanceSuccess(210));
    EXPECT_EQ(world.removed, (std::vector<SI32>{inside, behind}));
    // A map without an object fails before anything is logged or removed, which is why map 300 is
    // absent from the log.
    world.noMap.insert(300);
    EXPECT_FALSE(groups->InstanceFail(300));
    EXPECT_TRUE(groups->InstanceFail(212));
    const std::vector<std::pair<std::string, std::string>> logs = {
        {"Config\\Instance.log", "mapindex : [210] : Success"}, {"Config\\Instance.log", "mapindex : [212] : Fail"}};
    EXPECT_EQ(world.logs, logs);
    // The third is the monster on map 212, removed when that instance failed.
    EXPECT_EQ(world.removed.size(), 3u);
    EXPECT_FALSE(groups->ClearMonsters(300));
}

// ---- lookups ----

TEST_F(NPCGroupTest, KindLookupsAnswerFromTheGroupsInOrder) {
    world.files["NPCGroup\\a.txt"] = Group(50, 5, 20, 30, 6, 0, 0, {"KIND_WOLF 1 12 0", "KIND_BEAR 1 12 0"});
    world.files["NPCGroup\\b.txt"] = Group(50, 6, 7, 8, 6, 0, 0, {"KIND_WOLF 1 20 0", "KIND_PLAIN 1 30 0"});
    Load({"a", "b"});
    // The first group with the kind decides, so 12; the maximum looks through all groups and finds
    // 20.
    EXPECT_EQ(groups->GetKindLevel(KIND_WOLF), 12);
    EXPECT_EQ(groups->GetMaxKindLevel(KIND_WOLF), 20);
    EXPECT_EQ(groups->GetKindLevel(KIND_KEY), 0);
    EXPECT_EQ(groups->GetNPCGroupLevel(KIND_BEAR), 12);

    SI32 kinds[4] = {};
    // The wolf matches in both groups, with 12 and 20, but is listed once.
    EXPECT_EQ(groups->CollectKindsByLevel(10, 20, kinds, 4), 2);
    EXPECT_EQ(kinds[0], KIND_WOLF);
    EXPECT_EQ(kinds[1], KIND_BEAR);
    EXPECT_EQ(groups->GetNPCGroupKinds(10, 30, kinds, 1), 1);
    SI32 levels[4] = {};
    EXPECT_EQ(groups->CollectKindsOfMap(6, kinds, levels, 4), 2);
    // Levels stand at the same index as their kinds, so this one belongs to KIND_PLAIN.
    EXPECT_EQ(levels[1], 30);

    sNPCGroupEntry places[2];
    ASSERT_EQ(groups->GetNPCGroupList(KIND_WOLF, places, 2), 2);
    EXPECT_STREQ(places[1].szText[0], "Map6");
    // Coordinates in the list are padded to three places; the running text below writes them
    // without padding.
    EXPECT_STREQ(places[1].szText[1], "(  7,   8)");
    EXPECT_STREQ(places[1].szText[2], "Area6");
    EXPECT_EQ(groups->GetNPCGroupList(KIND_WOLF, places, 1), 1);  // the capacity holds
    EXPECT_EQ(groups->GetNPCGroupList(KIND_KEY, places, 2), 0);

    char text[64];
    EXPECT_TRUE(groups->GetKindPlacesText(KIND_WOLF, text, sizeof text));
    EXPECT_STREQ(text, "Map5(20, 30)\r\nMap6(7, 8)\r\n");
    // The first line has 14 characters and needs 15 bytes with its end. The second would need 12
    // more, so it is dropped whole and not cut, and the call still succeeds.
    EXPECT_TRUE(groups->GetKindPlacesText(KIND_WOLF, text, 16));  // a line that does not fit is left out
    EXPECT_STREQ(text, "Map5(20, 30)\r\n");
    EXPECT_FALSE(groups->GetKindPlacesText(KIND_KEY, text, sizeof text));
    EXPECT_STREQ(text, "");

    // For this check the area reaches the full range of 6 from the centre (20, 30), edge included:
    // 26 and 24 are inside, 27 is not. Monsters are placed within half of it. The other cases are
    // a wrong map, a group that does not exist and the indexes 0 and 1000 outside the table.
    const struct {
        SI32 group, map, x, y;
        bool in;
    } areas[] = {{1, 5, 26, 24, true}, {1, 5, 27, 30, false}, {1, 6, 20, 30, false}, {3, 5, 20, 30, false},
                 {0, 5, 20, 30, false}, {1000, 5, 20, 30, false}};
    for (const auto& a : areas) EXPECT_EQ(groups->IsInGroupArea(a.group, a.map, a.x, a.y), a.in) << a.group << a.x;
}
