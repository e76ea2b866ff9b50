/*
 * Tests the instance maps run by cltMapManager: finding and claiming one, opening its gates,
 * ending the run, and the timed gates of the event step. SetUp builds a server with small loaded
 * maps and replaces the game systems by recorders, so messages, warps, database requests and start
 * or release calls land in vectors that the tests compare. Ownership, times and monster ids are
 * kept in the state of the parent map, and a step on a child map works on that state. Time moves
 * only when a test sets CurrentClock, and random draws that matter are scripted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltManagerSet.h"
#include "common/items/DBRequests.h"
#include "common/items/ItemServices.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg8900Logs.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/BasicRecords.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"
#include "tests/common/map/MapTestSupport.h"
#include "tests/support/FakeCharacterServices.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeSocialQueries.h"

namespace {

constexpr testsupport::FileForm kForm = testsupport::FileForm::Container;

// The numbers are the fixture's own. SetUp registers six of them under the names the manager looks
// up; KIND_HERO and KIND_WOLF are not registered and so stand for characters of no special kind.
enum : SI32 { KIND_HERO = 1, KIND_KEY = 11, KIND_BOSS = 12, KIND_BONUS = 13, KIND_MASTER = 14, KIND_PGATE = 15,
              KIND_SANTA = 16, KIND_WOLF = 17 };
// The instances of the fixture: a guild dungeon of two maps, a pirate ship with a deck and two
// copies, a village instance, an event wave map; a plain field, a village's map and map 22 outside.
enum : SI32 { GUILD_MAP = 20, GUILD_ROOM = 21, OUTSIDE = 22, SHIP = 30, SHIP_COPY1 = 31, SHIP_COPY2 = 32,
              SHIP_DECK = 33, VILLAGE_INSTANCE = 40, FIELD = 5, HOME_MAP = 201, WAVE_MAP = 361 };
constexpr SI32 kHomeVillage = 9;
constexpr SI32 kGuild = 40;
// Not 0, because 0 is the start time of an instance nobody holds.
constexpr UI32 kStart = 100000;
// Character ids are positive and guilds are recorded as negative numbers, which leaves 0 free for
// messages to everybody.
constexpr SI32 kToAll = 0;

// Persons and monsters by id.
class People : public cltCharTable {
public:
    // Putting a person on an id that is in use destroys the earlier record, so references to it
    // end there. The default life of 100 makes the person alive, which decides between a warp and
    // a cleared warp request when a run ends.
    cltPersonInfo& Put(SI32 id, SI32 kind, SI32 mapIndex, const char* name = "Someone", SI32 personId = 0,
                       SI32 life = 100) {
        auto& p = m_person[id];
        p = std::make_unique<cltPersonInfo>();
        p->clBI.SetKind(static_cast<UI16>(kind));
        p->clBI.SetMapIndex(static_cast<SI16>(mapIndex));
        p->clBI.clPerson.Set(personId, name);
        p->clIP.clCommon.siLife = life;
        return *p;
    }
    void Remove(SI32 id) { m_person.erase(id); }
    // The server characters' instance counters, as a test sets them; both 0 otherwise.
    void GetInstanceCounters(SI32 id, SI32& first, SI32& second) const override {
        if (instanceCounters) instanceCounters(id, first, second);
        else cltCharTable::GetInstanceCounters(id, first, second);
    }
    std::function<void(SI32 id, SI32& first, SI32& second)> instanceCounters;

protected:
    bool IsCharInUse(SI32 id) const override { return m_person.count(id) != 0; }
    // Throws for an id that was never put or has been removed, so use has to be checked first.
    cltPersonInfo* PersonInfoOf(SI32 id) override { return m_person.at(id).get(); }
    SI32 CharUniqueOf(SI32 id) const override { return id; }

private:
    std::map<SI32, std::unique_ptr<cltPersonInfo>> m_person;
};

// One recorded message. The db vector uses the same type, with the database session in the first
// field.
struct Sent {
    SI32 to;  // a character id, kToAll, or minus the guild unique
    UI16 type;
    std::vector<UI8> body;
};
// The comparison operator is there so that whole vectors of warps can be compared, order included.
struct Warp {
    SI32 id, map, x, y;
    bool operator==(const Warp& o) const { return id == o.id && map == o.map && x == o.x && y == o.y; }
};

// Copies recorded bytes into a message record. The bytes are copied rather than cast because the
// vector promises no layout for T; a size that differs fails the test, and the shorter length is
// copied so that nothing is read past the end.
template <class T>
T As(const std::vector<UI8>& bytes) {
    T t;
    ZeroRecord(&t);
    EXPECT_EQ(bytes.size(), sizeof(T));
    std::memcpy(&t, bytes.data(), std::min(bytes.size(), sizeof(T)));
    return t;
}

class InstanceMapTest : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The pirate ship tests read their log from this folder.
        dir.MakeDir("Config");
        // The texts are looked up by number: 7832 ends the guild's chat line, 8079 goes with the
        // chest and 10 is the name the gates show.
        testsupport::WriteTable("TextMgr/TextMgr.txt",
                                "Key\tKorea\n7832\tOpened the dungeon\n8079\tThe pirates' chest\n10\tPortal\n", kForm);
        // Gate 3 leads from map 0 at (30,40) to map 158. It is the way out for evacuated persons,
        // who land two tiles right and down of it at (32,42).
        testsupport::WriteTable("Data/GateInfoK.txt",
                                "g\n<data>\nu\tname\tobj\titem\tnum\tmap\tx\ty\tdest\tdx\tdy\tconfirm\n"
                                "3\t10\t900\t0\t0\t0\t30\t40\t158\t6\t7\t0\n",
                                kForm);
        testsupport::WriteTable("Data/FieldObjectTypeInfo.txt",
                                "t\n<data>\nu\tname\tv\tatb\tparent\n12\tFO_GATE\t0\tFOATB_GATE\tNULL\n", kForm);
        testsupport::WriteTable("Data/FieldObjectSetInfo.txt",
                                "s\n<data>\nu\ttype\tx\tname\tmode\tlevel\tc6\tarchive\n900\tFO_GATE\t0\tDoor\t1\t1\t0\t\n",
                                kForm);
        // The door covers 2 by 2 tiles, so gates closer than two tiles would overlap.
        dir.Write("FieldObject/Door/Door.txt", "Door\n\nTileXsize\n2 2 0 0 0 0 1 1\n");
        dir.MakeDir("map/Sea");
        // One empty map of 40 by 40 tiles is saved once and loaded under each index by Map.
        cltMapClient(0, 0, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Sea\\Sea.Map");

        MakeMain(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
        // The name table has to exist before the kinds are added to it and before the field object
        // types are loaded.
        CreateNameValueTable(main.get());
        const std::pair<const char*, SI32> kinds[] = {
            {"KIND_KEY_RACCOON", KIND_KEY}, {"KIND_BIGRACCOON_AGIT", KIND_BOSS}, {"KIND_PTIMEBONUS", KIND_BONUS},
            {"KIND_PIRATEMASTER", KIND_MASTER}, {"KIND_PIRATESHIP_GATE", KIND_PGATE}, {"KIND_SANTAGATE", KIND_SANTA}};
        for (const auto& [name, value] : kinds) MainManager<cltNameValueTable>(main)->Add(name, value);
        main->pclCharTable = &people;
        // Installed before any map is loaded, since LoadMapFile is handed this pointer.
        fieldObjects = main->Install(MainManagerMember<cltFieldObjectInfo>(), new cltFieldObjectInfo(PROGRAMMODE_SERVER));
        maps = main->Install(MainManagerMember<cltMapManager>(),
                             new cltMapManager(PROGRAMMODE_SERVER, ConstServiceArea_Korea, nullptr));
        maptest::TakeReports();  // no map information file, no village table

        Map(GUILD_MAP, GUILD_MAP, 1, 10);
        // The parent is the map before it, so both maps share one instance and one state.
        Map(GUILD_ROOM, GUILD_MAP, 1, 10);
        Map(OUTSIDE, 0, 0, 0);
        Map(SHIP, SHIP, 2, 2);
        Map(SHIP_DECK, SHIP, 2, 2);
        Map(SHIP_COPY1, SHIP_COPY1, 2, 2);
        Map(SHIP_COPY2, SHIP_COPY2, 2, 2);
        // A copy is its own parent and has its own state; this call makes it an alternative when
        // the ship itself is taken.
        maps->AddCloneMap(SHIP, SHIP_COPY1);
        maps->AddCloneMap(SHIP, SHIP_COPY2);
        Map(VILLAGE_INSTANCE, VILLAGE_INSTANCE, 3, 10);
        Map(WAVE_MAP, WAVE_MAP, 4, 50);
        Map(FIELD, 0, 0, 0);
        Map(HOME_MAP, 0, 0, 0, 41);
        // Together with the start point 7,8 of map type 41, this makes map 201 the place where
        // members of village 9 are sent home.
        maps->GetMap(HOME_MAP)->siVillageUnique = kHomeVillage;
        sMapTypeValues home;
        home.pszName = "Home";
        home.siStartX = 7;
        home.siStartY = 8;
        ASSERT_TRUE(maps->GetMapTypeManager()->AddMapType(41, home));
        maps->SetInstantGateManager(std::make_unique<cltInstantGateManager>(maps));  // no gate file: empty

        // The recorders go in after the maps are built, so what the setup itself sends is not
        // recorded.
        InstallRecorders();
        SetClock(kStart);
    }
    void TearDown() override {
        // The script and the fake time are global, so they would otherwise reach the next test.
        platform::ClearGameRandScript();
        platform::ClearFakeLocalTime();
        // Some tests point this at an item manager local to the test body, which is already
        // destroyed when TearDown runs. It is cleared before the base class takes the main object
        // apart.
        if (main) main->Managers().pclItemManager = nullptr;
        MapTest::TearDown();
    }

    // A loaded map with its information: parent, instance kind, capacity.
    void Map(SI32 index, SI32 parent, SI32 kind, SI32 capacity, SI32 type = 40) {
        sMapInfoColumns c{};
        c.siMapType = type;
        c.siParent = parent;
        c.siInstanceKind = kind;
        c.siMaxUsers = capacity;
        maps->SetMapInfo(index, c);
        ASSERT_NE(maps->LoadMapFile(index, type, "map\\Sea\\Sea.Map", &people, nullptr, fieldObjects), nullptr);
        // Starts each map unclaimed: key 0, start time 0, no gate variant and no monster ids.
        maps->ResetInstance(index);
    }
    // Rows of the instance gate table: variant, gate number, map, x, y, destination.
    void LoadInstantGates(const std::vector<std::vector<SI32>>& rows) {
        // A row gives six numbers; the name 10, the object 900 and the target 3,4 are the same for
        // all gates.
        std::string text = "i\n<data>\nv\tn\tname\tobj\tmap\tx\ty\tdest\tdx\tdy\n";
        for (const auto& r : rows)
            text += std::to_string(r[0]) + "\t" + std::to_string(r[1]) + "\t10\t900\t" + std::to_string(r[2]) + "\t" +
                    std::to_string(r[3]) + "\t" + std::to_string(r[4]) + "\t" + std::to_string(r[5]) + "\t3\t4\n";
        testsupport::WriteTable("ServerData/InstantMap/InstantMapGateInfoK.txt", text);
        // The table is read when the manager is built, so a new manager has to replace the old one
        // after each write.
        maps->SetInstantGateManager(std::make_unique<cltInstantGateManager>(maps));
    }
    // Start, release and guild record calls share one vector, so a test can check their order as
    // well as their number.
    void InstallRecorders() {
        characters.sendToChar = [this](SI32 id, cltMsg& m) { Record(id, m); };
        characters.sendToAllChars = [this](cltMsg& m) { Record(kToAll, m); };
        characters.sendToGuild = [this](cltMsg& m, SI32 guild, const char* name) {
            Record(-guild, m);
            guildNames.push_back(name ? name : "");
        };
        characters.warpChar = [this](SI32 id, const sWarpInfo& w) {
            warps.push_back({id, w.GetMapIndex(), w.GetX(), w.GetY()});
        };
        characters.clearWarpRequest = [this](SI32 id) { cleared.push_back(id); };
        // A character without an entry is in party 0, which means no party; looking it up with
        // count first avoids adding one.
        characters.getPartyUnique = [this](SI32 id) { return party.count(id) ? party[id] : 0; };
        server.startInstance = [this](SI32 m) { calls.push_back("Start " + std::to_string(m)); };
        server.releaseInstance = [this](SI32 m) { calls.push_back("Release " + std::to_string(m)); };
        // Answers false for an unknown party, which is not the same as a party whose members are
        // all offline. The copy stops at MAX_PARTY_MEMBER, the size of the receiving array.
        parties.getPartyMembers = [this](SI32 p, cltPartyMemberEntry(&out)[MAX_PARTY_MEMBER]) {
            if (!members.count(p)) return false;
            for (size_t i = 0; i < members[p].size() && i < MAX_PARTY_MEMBER; ++i) out[i] = members[p][i];
            return true;
        };
        // One value serves as the record of all guilds, so a test sets it before the run and reads
        // it afterwards.
        guilds.getGuildRecord = [this](SI32) { return guildRecord; };
        guilds.setGuildRecord = [this](SI32 m, SI32 r) {
            guildRecord = r;
            calls.push_back("Record " + std::to_string(m) + " " + std::to_string(r));
        };
        server.getServerValue = [] { return 3; };
        // The bytes are copied with their header, which is why tests can read packet size and type
        // from the stored body.
        main->onSendDBMsg = [this](SI32 session, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            db.push_back({session, GetPacketType(p), std::vector<UI8>(b, b + n)});
            return true;
        };
    }
    void Record(SI32 to, cltMsg& m) {
        sent.push_back({to, m.GetType(), std::vector<UI8>(m.Data(), m.Data() + m.GetDataSize())});
    }
    std::vector<Sent> Of(UI16 type) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.type == type) out.push_back(s);
        return out;
    }
    std::vector<SI32> Receivers(UI16 type) const {
        std::vector<SI32> out;
        for (const Sent& s : Of(type)) out.push_back(s.to);
        return out;
    }
    void SetClock(UI32 ms) { main->CurrentClock = ms; }
    // Usable only for an index that has an instance state, because the pointer is dereferenced
    // unchecked.
    cltInstanceMapState& State(SI32 mapIndex) { return *maps->GetInstanceState(mapIndex); }
    // A guild member with the guild's name and mark value.
    cltPersonInfo& Member(SI32 id, SI32 mapIndex, const char* guildName = "Raccoons", SI32 guild = kGuild) {
        // Person ids are 100 + id and mark values 60 + id, so member 3 has person 103 and mark 63
        // and can be recognised in a message.
        cltPersonInfo& p = people.Put(id, KIND_HERO, mapIndex, "Hunter", 100 + id);
        p.clBI.clGuild.Set(0, 7, guild, guildName, 1, 60 + id, 0, 0);
        return p;
    }
    // Makes an instance look claimed without ClaimInstance: no start call, no announcement and no
    // owner name, so a test that depends on the guild's name has to fill it in.
    void Claimed(SI32 mapIndex, SI32 key) {
        cltInstanceMapState& s = State(mapIndex);
        s.siOwnerKey = key;
        s.uiStartTime = kStart;
    }

    People people;
    testsupport::FakeCharacterServices characters;
    testsupport::FakeServerCore server;
    cltMapManager* maps = nullptr;
    cltFieldObjectInfo* fieldObjects = nullptr;
    std::vector<Sent> sent, db;
    std::vector<std::string> guildNames, calls;
    std::vector<Warp> warps;
    std::vector<SI32> cleared;
    // Party by character id; the next map holds the entries by party.
    std::map<SI32, SI32> party;
    std::map<SI32, std::vector<cltPartyMemberEntry>> members;
    SI32 guildRecord = 0;
    // the game systems the instances ask
    testsupport::FakePartyQueries parties;
    testsupport::FakeGuildQueries guilds;
    testsupport::FakeServerEventQueries serverEvents;
    testsupport::FakeEventTimeQueries events;
};

}  // namespace

TEST_F(InstanceMapTest, FindingAnInstanceToEnter) {
    // Characters 1 and 2 share party 7 and character 3 is in party 8, so two groups compete for
    // the ship and its copies.
    for (SI32 id : {1, 2, 3}) people.Put(id, KIND_HERO, FIELD);
    party[1] = party[2] = 7;
    party[3] = 8;
    people.Put(4, KIND_HERO, FIELD);  // in no party: key 0

    // a party that holds a copy goes to it, even with the ship itself free
    Claimed(SHIP_COPY1, 7);
    EXPECT_EQ(maps->FindInstanceMap(SHIP, 1), SHIP_COPY1);
    // a full copy gives -1 though another copy is free
    people.Put(5, KIND_HERO, SHIP_COPY1);
    // Two persons reach the copy's capacity of 2. The answer -1 means the party's own copy is
    // full, while 0 means there is nothing to enter.
    people.Put(6, KIND_HERO, SHIP_COPY1);
    EXPECT_EQ(maps->FindInstanceMap(SHIP, 1), -1);
    // another party: the free ship, then the first free copy
    EXPECT_EQ(maps->FindInstanceMap(SHIP, 3), SHIP);
    // With the ship held by 9 and the first copy by 7, the second copy is the first one free.
    Claimed(SHIP, 9);
    EXPECT_EQ(maps->FindInstanceMap(SHIP, 3), SHIP_COPY2);
    // Now all three are held by other parties, so party 8 finds none.
    Claimed(SHIP_COPY2, 10);
    EXPECT_EQ(maps->FindInstanceMap(SHIP, 3), 0);
    // the party running the ship itself enters it until the ship and its deck hold its capacity
    Claimed(SHIP, 8);
    // Asked for the deck, the answer is its parent: a party always enters through the ship.
    EXPECT_EQ(maps->FindInstanceMap(SHIP_DECK, 3), SHIP);
    // One person on the ship and one on the deck add up to the capacity of 2, although each map
    // alone is below it.
    people.Put(7, KIND_HERO, SHIP);
    people.Put(8, KIND_HERO, SHIP_DECK);
    EXPECT_EQ(maps->FindInstanceMap(SHIP, 3), -1);

    EXPECT_EQ(maps->FindInstanceMap(SHIP, 4), 0);   // key 0
    EXPECT_EQ(maps->FindInstanceMap(FIELD, 1), 0);  // no instance map
    // kind 1 also needs the same guild name
    Member(11, FIELD);
    Member(12, FIELD, "Otters");
    Claimed(GUILD_MAP, kGuild);
    std::strcpy(State(GUILD_MAP).szOwnerName, "Raccoons");
    EXPECT_EQ(maps->FindInstanceMap(GUILD_ROOM, 11), GUILD_MAP);
    // Both guilds have number 40, so the key matches; only the name differs, and that is enough to
    // refuse the entry.
    EXPECT_EQ(maps->FindInstanceMap(GUILD_ROOM, 12), 0);
}

TEST_F(InstanceMapTest, ClaimingStoresTheKeyByKindAndAnnouncesAGuildClaim) {
    // a name filling the record's 13 bytes, without its terminator
    std::memcpy(Member(1, GUILD_MAP).clBI.clGuild.szGuildName, "Raccoonhunter", MAX_INSTANCE_OWNER_NAME);
    Member(2, GUILD_MAP, "Otters", 41);
    people.Put(3, KIND_HERO, GUILD_MAP);  // in no guild
    // The claim is made through the second map of the dungeon, but the state is kept on the
    // parent, map 20.
    ASSERT_TRUE(maps->ClaimInstance(GUILD_ROOM, 1));
    const cltInstanceMapState& s = State(GUILD_MAP);
    EXPECT_EQ(s.siOwnerKey, kGuild);
    EXPECT_EQ(s.uiStartTime, kStart);
    // Half an hour in milliseconds.
    EXPECT_EQ(s.siTimeLimit, 1800000);
    EXPECT_STREQ(s.szOwnerName, "Raccoonhunter");
    EXPECT_EQ(calls, std::vector<std::string>{"Start 20"});
    // chat record 118 to the guild: size, id, name length, kind 13, three zeros, the name, then text 7832
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_CHAT), std::vector<SI32>{-kGuild});
    EXPECT_EQ(guildNames, std::vector<std::string>{"Raccoonhunter"});
    const std::string text = "HunterOpened the dungeon";
    const std::vector<UI8> chat = Of(GAMEMSG_RESPONSE_CHAT)[0].body;
    // 20 bytes of head, 24 of text and the closing zero make 45.
    ASSERT_EQ(chat.size(), 20 + text.size() + 1);
    // Two-byte fields, low byte first: the total size, character 1, the name length 6 of Hunter
    // and kind 13; the remaining bytes of the head are 0.
    const UI8 head[20] = {static_cast<UI8>(chat.size()), 0, 1, 0, 6, 0, 13, 0};
    EXPECT_EQ(std::memcmp(chat.data(), head, 20), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(chat.data() + 20)), text);

    EXPECT_TRUE(maps->ClaimInstance(GUILD_MAP, 1));  // already held
    // Neither another guild nor a person without one gets a held instance, and the repeat by the
    // holder succeeds without a second start or chat line, as the counts below show.
    EXPECT_FALSE(maps->ClaimInstance(GUILD_MAP, 2));
    EXPECT_FALSE(maps->ClaimInstance(GUILD_MAP, 3));
    EXPECT_EQ(Of(GAMEMSG_RESPONSE_CHAT).size(), 1u);
    EXPECT_EQ(calls.size(), 1u);

    // kind 3 keys on the home village, kind 4 on the map index (anybody), with the event's schedule
    people.Put(4, KIND_HERO, FIELD).clBI.siHomeVillage = kHomeVillage;
    ASSERT_TRUE(maps->ClaimInstance(VILLAGE_INSTANCE, 4));
    EXPECT_EQ(State(VILLAGE_INSTANCE).siOwnerKey, kHomeVillage);
    // Character 3 is in no guild and was refused above; for this kind the key is the map's own
    // index, so membership does not matter.
    ASSERT_TRUE(maps->ClaimInstance(WAVE_MAP, 3));
    EXPECT_EQ(State(WAVE_MAP).siOwnerKey, WAVE_MAP);
    EXPECT_EQ(State(WAVE_MAP).siTimeLimit, 3600000);
    // Released first, because a claim on a held instance would leave its start time as it is.
    maps->ResetInstance(WAVE_MAP);
    main->SetCountrySwitch(Switch_Server_Event, true);
    serverEvents.getEventStartTime = [](SI32 m) { return m == WAVE_MAP ? 5555u : 0u; };
    ASSERT_TRUE(maps->ClaimInstance(WAVE_MAP, 3));
    // With the switch on, the start comes from the event's schedule and not from the clock, which
    // still stands at kStart.
    EXPECT_EQ(State(WAVE_MAP).uiStartTime, 5555u);
}

TEST_F(InstanceMapTest, TheKeyMonsterOpensTheGatesOnce) {
    // variant 1: gates on both maps of the dungeon and one outside it; variant 2 elsewhere
    LoadInstantGates({{1, 1, GUILD_MAP, 5, 5, GUILD_ROOM}, {1, 2, GUILD_ROOM, 6, 6, GUILD_MAP},
                      {1, 3, OUTSIDE, 7, 7, GUILD_MAP}, {2, 4, GUILD_MAP, 9, 9, GUILD_ROOM}});
    Member(1, GUILD_MAP);
    Member(2, GUILD_ROOM);
    people.Put(5, KIND_HERO, FIELD);
    ASSERT_TRUE(maps->ClaimInstance(GUILD_MAP, 1));
    people.Put(3001, KIND_KEY, FIELD);  // monsters get no messages: kept off the instance here
    // The claim leaves the monster ids unset, so the test supplies the one whose death opens the
    // gates.
    State(GUILD_MAP).siKeyMonsterId = 3001;
    State(GUILD_MAP).siScore = 70;
    guildRecord = 90;

    maps->InstanceStep1(GUILD_MAP);
    EXPECT_EQ(State(GUILD_MAP).siGateVariant, -1);  // the key monster stands
    // One step on the parent reaches the persons on both maps of the dungeon, and nobody on the
    // field.
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO), (std::vector<SI32>{1, 2}));
    const auto run = As<sMsgInstanceRunInfo>(Of(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO)[0].body);
    EXPECT_EQ(run.siValueA, 70);
    EXPECT_EQ(run.siValueB, 90);
    EXPECT_EQ(run.uiStatus, INSTANCE_STATUS_RUNNING);
    EXPECT_EQ(run.siKind, 1);

    people.Remove(3001);
    platform::ScriptGameRand({4});  // 4 modulo the largest variant 2: variant index 0
    // A step on the second map works on the parent's state and opens the gates. The step on the
    // parent that follows finds a variant chosen and neither draws a number nor sends the gates
    // again.
    maps->InstanceStep1(GUILD_ROOM);
    maps->InstanceStep1(GUILD_MAP);
    EXPECT_EQ(State(GUILD_MAP).siGateVariant, 0);
    EXPECT_EQ(maps->GetMap(GUILD_MAP)->GetFieldObjectAt(5, 5), 900);
    // A gate's value on the map is 10000 plus its number, so gates 1 and 2 become 10001 and 10002.
    EXPECT_EQ(maps->GetMap(GUILD_MAP)->GetFieldObjectValue(5, 5), 10001);
    EXPECT_EQ(maps->GetMap(GUILD_ROOM)->GetFieldObjectValue(6, 6), 10002);
    // Gate 3 belongs to the variant drawn but lies on a map outside the instance; gate 4, checked
    // next, lies inside but belongs to variant 2.
    EXPECT_EQ(maps->GetMap(OUTSIDE)->GetFieldObjectAt(7, 7), 0);
    EXPECT_EQ(maps->GetMap(GUILD_MAP)->GetFieldObjectAt(9, 9), 0);
    // once, to the instance's persons: the gates standing on the parent, then the notice
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_MAPFIELDOBJECTS), (std::vector<SI32>{1, 2}));
    const std::vector<UI8> body = Of(GAMEMSG_RESPONSE_MAPFIELDOBJECTS)[0].body;
    // A head of 4 bytes and one entry of 160: the gate on the second map is placed but not listed.
    ASSERT_EQ(body.size(), 4u + 160u);
    EXPECT_EQ(body[0], 1);
    sMsgMapFieldObject entry;
    std::memcpy(&entry, body.data() + 4, sizeof entry);
    EXPECT_EQ(entry.siValue, 10001);
    EXPECT_EQ(entry.siObjectUnique, 900);
    EXPECT_EQ(entry.siMapIndex, GUILD_MAP);
    EXPECT_EQ(entry.siX, 5);
    EXPECT_STREQ(entry.szName, "Portal");
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE), (std::vector<SI32>{1, 2}));
    const auto notice = As<sShort4>(Of(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE)[0].body);
    EXPECT_EQ(notice.siSecond, 30110);
    EXPECT_EQ(notice.siThird, 0);
}

TEST_F(InstanceMapTest, WhatCountsAsABeatenKeyMonster) {
    LoadInstantGates({{1, 1, GUILD_MAP, 5, 5, GUILD_ROOM}});
    people.Put(3001, KIND_KEY, GUILD_MAP);
    people.Put(3002, KIND_WOLF, GUILD_MAP);
    people.Put(8600, KIND_KEY, GUILD_MAP);  // of the kind, but no monster id
    people.Put(2, KIND_KEY, GUILD_MAP);
    const struct {
        SI32 id;
        bool opens;
    } cases[] = {{3001, false}, {-1, false}, {0, false}, {3002, true}, {8600, true}, {2, true}, {3999, true}};
    // Only a standing monster keeps the gates closed: its id must be a monster's, in use and still
    // of the key kind. The ids -1 and 0 mean that no key monster was set, which does not count as
    // beaten. Id 3002 is a monster of another kind, and nobody stands on 3999.
    for (const auto& c : cases) {
        // Each case needs a fresh state, because a variant chosen by an earlier case would stay
        // and hide the result.
        maps->ResetInstance(GUILD_MAP);
        Claimed(GUILD_MAP, kGuild);
        State(GUILD_MAP).siKeyMonsterId = c.id;
        maps->InstanceStep1(GUILD_MAP);
        EXPECT_EQ(State(GUILD_MAP).siGateVariant >= 0, c.opens) << c.id;
    }
}

TEST_F(InstanceMapTest, AnEmptyGateTableOpensNothingAndAHundredGatesGoOutAs68And12) {
    Member(1, GUILD_MAP);
    Claimed(GUILD_MAP, kGuild);
    State(GUILD_MAP).siKeyMonsterId = 3001;  // gone
    maps->InstanceStep1(GUILD_MAP);
    // The key monster counts as beaten, but without a row there is no variant to draw, so the
    // state stays open for a later step.
    EXPECT_EQ(State(GUILD_MAP).siGateVariant, -1);
    EXPECT_TRUE(Of(GAMEMSG_RESPONSE_MAPFIELDOBJECTS).empty());
    EXPECT_TRUE(Of(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE).empty());

    std::vector<std::vector<SI32>> rows;
    // The gates stand on a grid with a spacing of 2, matching the door's footprint. The farthest
    // is at x 34 and y 10, inside the 40 by 40 map.
    for (SI32 g = 1; g <= 100; ++g) rows.push_back({1, g, GUILD_MAP, (g % 18) * 2, (g / 18) * 2, GUILD_ROOM});
    LoadInstantGates(rows);
    maps->InstanceStep1(GUILD_MAP);
    const auto gates = Of(GAMEMSG_RESPONSE_MAPFIELDOBJECTS);
    // Of the hundred gates 80 are sent. A message takes 68 of them, 4 + 68 * 160 = 10884 bytes,
    // and the remaining 12 go into a second one.
    ASSERT_EQ(gates.size(), 2u);  // 80 collected
    EXPECT_EQ(gates[0].body.size(), 4u + 160u * 68u);
    EXPECT_EQ(gates[1].body.size(), 4u + 160u * 12u);
    EXPECT_EQ(gates[0].body[0], 68);
    EXPECT_EQ(gates[1].body[0], 12);
    for (const Sent& s : gates) EXPECT_LE(s.body.size(), kMsgDataCapacity);
    sMsgMapFieldObject first;
    std::memcpy(&first, gates[1].body.data() + 4, sizeof first);
    // The second message continues where the first stopped: its first entry is gate 69, value
    // 10000 + 69.
    EXPECT_EQ(first.siValue, 10069);
    // The gates took two messages, but the notice still goes out once.
    EXPECT_EQ(Of(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE).size(), 1u);
}

TEST_F(InstanceMapTest, GateRowsWhoseNumbersOverflowTheirSumsAreNoGates) {
    // The first number cannot be added to the base for gate uniques without overflow, and the
    // second variant cannot be reduced by one. The lowest number is written as a difference
    // because its digits alone do not fit an int.
    LoadInstantGates({{1, 0x7FFFFFFF, GUILD_MAP, 2, 2, GUILD_ROOM},
                      {-2147483647 - 1, 5, GUILD_MAP, 4, 4, GUILD_ROOM},
                      {1, 7, GUILD_MAP, 6, 6, GUILD_ROOM}});
    const cltInstantGateManager* gates = maps->GetInstantGateManager();
    ASSERT_NE(gates, nullptr);
    EXPECT_EQ(gates->GetMaxVariant(), 1);
    EXPECT_NE(gates->GetEntryByUnique(INSTANTGATE_FIRST_UNIQUE + 7, 0)->siObjectUnique, 0);
    // A rejected row leaves an empty entry, object 0, and the valid row after it is still loaded.
    EXPECT_EQ(gates->GetEntryByUnique(INSTANTGATE_FIRST_UNIQUE + 5, 0)->siObjectUnique, 0);
}

TEST_F(InstanceMapTest, TheBossEndsTheRunEvacuatesRecordsAndReleases) {
    main->SetCountrySwitch(Switch_Server_Event, true);
    Member(1, GUILD_MAP);
    // A person with no life left is not warped; the pending warp request is cleared instead,
    // though the end of the run is still announced to them.
    Member(2, GUILD_ROOM).clIP.clCommon.siLife = 0;
    Member(3, GUILD_ROOM).clBI.siHomeVillage = kHomeVillage;
    // A member of the same guild outside the dungeon gets neither a message nor a warp.
    Member(4, FIELD);
    people.Put(3002, KIND_BOSS, FIELD);
    ASSERT_TRUE(maps->ClaimInstance(GUILD_MAP, 1));
    State(GUILD_MAP).siBossId = 3002;
    State(GUILD_MAP).siScore = 500;
    guildRecord = 100;
    std::vector<SI32> progress;
    serverEvents.addEventQuestProgress = [&](SI32 type, SI32 value, SI32 amount) {
        progress = {type, value, amount};
    };
    // Answers only for the claiming guild's number and name together, so the run has to pass on
    // both.
    guilds.findGuildLeaderName = [](SI32 guild, const char* name, char(&leader)[MAX_GUILD_LEADER_NAME]) {
        if (guild != kGuild || std::strcmp(name, "Raccoons") != 0) return false;
        std::strcpy(leader, "Chief");
        return true;
    };
    SetClock(kStart + 60000);
    // The boss still stands after a minute, so the run goes on.
    maps->InstanceStep1(GUILD_MAP);
    EXPECT_TRUE(warps.empty());

    people.Remove(3002);
    // Drops the run message of the step before, so that those recorded next belong to the end.
    sent.clear();
    maps->InstanceStep1(GUILD_MAP);
    // two right and two down from the gate to map 158 on map 0; with switch 124 the home village's start
    EXPECT_EQ(warps, (std::vector<Warp>{{1, 0, 32, 42}, {3, HOME_MAP, 7, 8}}));
    EXPECT_EQ(cleared, std::vector<SI32>{2});
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO), (std::vector<SI32>{1, 2, 3}));
    const auto ended = As<sMsgInstanceRunInfo>(Of(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO)[0].body);
    EXPECT_EQ(ended.uiStatus, INSTANCE_STATUS_ENDED);
    EXPECT_EQ(ended.siValueA, 500);

    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0].to, DB_SESSION_LOG);
    // The result carries the owner, the score and the time since the claim, 60000 ms, so it has to
    // be built before the release clears the state.
    const auto result = As<sDBRequest_InstanceMapResult>(db[0].body);
    EXPECT_EQ(GetPacketSize(db[0].body.data()), 40);
    EXPECT_EQ(GetPacketType(db[0].body.data()), DBMSG_REQUEST_INSTANCEMAP_RESULT);
    EXPECT_EQ(result.siValue, 1);
    EXPECT_EQ(result.siOwnerKey, kGuild);
    EXPECT_EQ(result.siScore, 500);
    EXPECT_EQ(result.uiServerValue, 3);
    EXPECT_EQ(result.siElapsed, 60000);

    // 500 beats the old record of 100, which is also the condition for the score message to
    // everybody.
    EXPECT_EQ(guildRecord, 500);
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE), std::vector<SI32>{kToAll});
    const auto score = As<sMsgGuildDungeonScore>(Of(GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE)[0].body);
    EXPECT_STREQ(score.szGuildName, "Raccoons");
    // Mark values are 60 + id, so 63 belongs to member 3.
    EXPECT_EQ(score.siMarkValue, 63);  // the last evacuated person's
    EXPECT_EQ(score.siRecord, 500);
    EXPECT_STREQ(score.szLeaderName, "Chief");

    // The new record is stored while the instance is still held, and the release comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"Start 20", "Record 20 500", "Release 20"}));
    EXPECT_EQ(progress, (std::vector<SI32>{8, 1, 1}));
    const cltInstanceMapState& s = State(GUILD_MAP);
    // After the release the state is that of a fresh instance, ready for another claim.
    EXPECT_EQ(s.siOwnerKey, 0);
    EXPECT_EQ(s.uiStartTime, 0u);
    EXPECT_EQ(s.siGateVariant, -1);
    EXPECT_EQ(s.siBossId, -1);
    EXPECT_EQ(s.siTimeLimit, 1800000);
    EXPECT_EQ(s.szOwnerName[0], 0);
}

TEST_F(InstanceMapTest, ARunWithoutABossEndsByTime) {
    Member(1, GUILD_MAP).clBI.siHomeVillage = kHomeVillage;  // switch 124 off: map 0
    ASSERT_TRUE(maps->ClaimInstance(GUILD_MAP, 1));
    guildRecord = 100;
    State(GUILD_MAP).siScore = 50;
    SetClock(kStart + 1799999);
    // One millisecond before the limit nothing ends. The boss id was never set, and that is not
    // taken for a beaten boss.
    maps->InstanceStep1(GUILD_MAP);
    EXPECT_TRUE(warps.empty());
    SetClock(kStart + 1800000);
    maps->InstanceStep1(GUILD_MAP);
    EXPECT_EQ(warps, (std::vector<Warp>{{1, 0, 32, 42}}));
    // A score of 50 stays below the record of 100, so nothing is announced and the record is kept.
    EXPECT_TRUE(Of(GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE).empty());  // no new record
    EXPECT_EQ(guildRecord, 100);
    EXPECT_EQ(calls.back(), "Release 20");
}

TEST_F(InstanceMapTest, ThreeTimeBonusMonstersAddNineHundredThousandMs) {
    people.Put(1, KIND_HERO, SHIP, "Sailor", 101);
    people.Put(2, KIND_HERO, FIELD, "Ashore", 102);
    party[1] = party[2] = 7;
    // An entry holds a flag, the person id and the character id. Member 2 is in the party but
    // ashore, so messages about the ship must skip that person.
    members[7] = {{true, 101, 1}, {true, 102, 2}};
    ASSERT_TRUE(maps->ClaimInstance(SHIP, 1));
    cltInstanceMapState& s = State(SHIP);
    // The progress stays 0 against this target, so the run cannot end as cleared.
    s.siTargetCount = 5;
    for (SI32 i = 0; i < 3; ++i) {
        s.siBonusMonsterId[i] = 3011 + i;
        people.Put(3011 + i, KIND_BONUS, SHIP);
    }
    maps->PirateShipStep(SHIP);
    // While the three monsters stand they add no time; they count once they are gone.
    EXPECT_EQ(s.siBonusCount, 0);
    for (SI32 i = 0; i < 3; ++i) people.Remove(3011 + i);
    sent.clear();
    // One millisecond before the extended limit: the three bonuses lengthen 1800000 ms by 900000.
    // The step on the deck works on the ship's state.
    SetClock(kStart + 1800000 + 899999);
    maps->PirateShipStep(SHIP_DECK);
    EXPECT_EQ(s.siBonusCount, 3);
    // the party's members on the ship only
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO), std::vector<SI32>{1});
    const auto run = As<sMsgInstanceRunInfo>(Of(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO)[0].body);
    EXPECT_EQ(run.siValueA, 5);
    EXPECT_EQ(run.siValueB, 3);
    EXPECT_EQ(run.siKind, 2);
    EXPECT_TRUE(warps.empty());  // the master was never set: only the time ends the run

    // At exactly 2700000 ms the run ends.
    SetClock(kStart + 1800000 + 900000);
    maps->PirateShipStep(SHIP);
    EXPECT_EQ(warps, (std::vector<Warp>{{1, 0, 32, 42}}));
    const std::string log = dir.Read("Config/PirateShiplog.log");
    EXPECT_NE(log.find("[END]\tPirateShip \t "), std::string::npos) << log;
    EXPECT_EQ(log.find("[CLEAR]"), std::string::npos);  // not cleared: no reward
    EXPECT_TRUE(db.empty());
    EXPECT_EQ(calls.back(), "Release 30");
    EXPECT_EQ(State(SHIP).siOwnerKey, 0);
}

TEST_F(InstanceMapTest, AClearedShipRewardsOneOnlineMember) {
    cltItemManager items;
    items.InitItemTypes();
    cltItem box;
    box.InitUnique(18527);
    cltItemMakeInfo make = {};
    cltItemConditionInfo condition = {};
    // The chest has to be known to the item manager; a result above 0 confirms that it was added,
    // so a missing reward later cannot be blamed on the table.
    ASSERT_GT(items.AddItemInfo(0, 0, "Chest", ITEMTYPE_BOX, 1, &make, &condition, nullptr, "", "", 1, 0, &box, 0, 0,
                                nullptr, false, 0),
              0);
    main->Managers().pclItemManager = &items;
    people.Put(1, KIND_HERO, SHIP, "Sailor", 101);
    people.Put(2, KIND_HERO, SHIP_DECK, "Mate", 102);
    people.Put(3, KIND_HERO, FIELD, "Stranger", 999);  // the member entry names another person
    party[1] = party[2] = party[3] = 7;
    // Two of the four count as online: entry 3 names person 103 while 999 stands on that id, and
    // entry 4 has its flag off.
    members[7] = {{true, 101, 1}, {true, 102, 2}, {true, 103, 3}, {false, 104, 4}};
    ASSERT_TRUE(maps->ClaimInstance(SHIP, 1));
    // Progress equals the target, which is one half of clearing the ship; the beaten master set
    // next is the other.
    State(SHIP).siTargetCount = State(SHIP).siProgress = 3;
    State(SHIP).siBossId = 3020;  // the master is gone as well
    platform::ScriptGameRand({5});  // 5 modulo two online members: the second
    maps->PirateShipStep(SHIP);

    const std::string log = dir.Read("Config/PirateShiplog.log");
    const size_t end = log.find("[END]\tPirateShip"), clear = log.find("[CLEAR]\tPirateShip"),
                 give = log.find("[GiveItem]\tPirateShip\tPersonID:102\tItemUnique:18527\tItemNum:1 \t ");
    ASSERT_NE(give, std::string::npos) << log;
    // The order of the log lines is part of the check: the end, then the clearing, then the gift.
    EXPECT_LT(end, clear);
    EXPECT_LT(clear, give);
    ASSERT_EQ(db.size(), 1u);
    // The gift goes to database session 0, unlike a guild run's result, which goes to the log
    // session.
    EXPECT_EQ(db[0].to, 0);
    const auto gift = As<sDBRequest_GiveGift>(db[0].body);
    EXPECT_EQ(GetPacketType(db[0].body.data()), DBMSG_REQUEST_GIVEGIFT);
    EXPECT_EQ(GetPacketSize(db[0].body.data()), 416);
    EXPECT_EQ(gift.siKind, 3);
    EXPECT_EQ(gift.siPersonID, 102);
    EXPECT_EQ(gift.siCharId, 2);
    EXPECT_EQ(gift.clGift.clItem.siUnique, 18527);
    EXPECT_STREQ(gift.clGift.szText, "The pirates' chest");
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_EVENTITEM_NOTICE), std::vector<SI32>{kToAll});
    const auto notice = As<sMsgEventItemNotice>(Of(GAMEMSG_RESPONSE_EVENTITEM_NOTICE)[0].body);
    EXPECT_STREQ(notice.szName, "Mate");
    EXPECT_EQ(notice.siItemUnique, 18527);
}

TEST_F(InstanceMapTest, NoMemberOnlineNothingIsGiven) {
    cltItemManager items;
    main->Managers().pclItemManager = &items;
    people.Put(1, KIND_HERO, SHIP, "Sailor", 101);  // in party 0
    // Party 0 is given an entry on purpose, so the empty result comes from nobody being online and
    // not from an unknown party.
    members[0] = {{true, 500, 9}};                   // nobody of it online
    // A person without a party has key 0 and cannot claim, so the next line sets the owner
    // directly.
    ASSERT_TRUE(maps->ClaimInstance(SHIP, 1) == false);
    Claimed(SHIP, 7);
    maps->PirateShipStep(SHIP);  // target 0 reached: cleared, party 0
    const std::string log = dir.Read("Config/PirateShiplog.log");
    EXPECT_NE(log.find("[CLEAR]\tPirateShip"), std::string::npos);
    EXPECT_EQ(log.find("[GiveItem]"), std::string::npos);
    EXPECT_TRUE(db.empty());
    EXPECT_TRUE(Of(GAMEMSG_RESPONSE_EVENTITEM_NOTICE).empty());
    SI32 ids[MAX_INSTANCE_PARTY_MEMBER];
    // An existing party with nobody online and a party that does not exist both give 0.
    EXPECT_EQ(maps->GetPartyMembersOnline(0, ids), 0);
    EXPECT_EQ(maps->GetPartyMembersOnline(55, ids), 0);  // no such party
}

TEST_F(InstanceMapTest, WavesFollowTheEntriesAndTheStatusGoesOutWhileTimeRemains) {
    main->SetCountrySwitch(Switch_Server_Event, true);
    people.Put(1, KIND_HERO, WAVE_MAP);
    people.Put(2, KIND_HERO, FIELD);
    std::vector<SI32> waveMap(MAX_INSTANCE_WAVE, 0);
    // Three entries lead to this map, with a gap after 5; the lookup answers 0 for the others.
    waveMap[4] = waveMap[5] = waveMap[9] = WAVE_MAP;
    server.getWaveEntryMap = [&](SI32 e) { return waveMap[e]; };
    // The counters depend on the id, so the message for person 1 must show 10 and 7.
    people.instanceCounters = [](SI32 id, SI32& a, SI32& b) {
        a = id * 10;
        b = 7;
    };
    std::vector<SI32> reported;
    serverEvents.reportEventInstanceResult = [&](SI32 index, const cltInstanceMapState& s) {
        reported = {index, s.siWave};
    };
    ASSERT_TRUE(maps->ClaimInstance(WAVE_MAP, 2));
    cltInstanceMapState& s = State(WAVE_MAP);
    // Target and progress are equal, so the first step already starts a wave.
    s.siTargetCount = 10;
    s.siProgress = 10;
    s.siScore = 44;
    // The cursor moves from 4 to the neighbouring 5; the next entry is another map's, so it
    // returns to 4 instead of going on to 9.
    const SI32 expectCursor[] = {4, 5, 4};
    for (SI32 wave = 1; wave <= 3; ++wave) {
        SetClock(kStart + 1000 * wave);
        maps->WaveStep(WAVE_MAP);
        EXPECT_EQ(s.siWaveCursor, expectCursor[wave - 1]);
        EXPECT_EQ(s.siWave, wave);
        EXPECT_EQ(s.siTargetCount, 0);
        // A new wave clears the target, and the test fills both numbers as if six monsters had
        // come and been beaten, so the next step moves on again.
        s.siTargetCount = 6;
        s.siProgress = 6;
    }
    s.siProgress = 2;
    SetClock(kStart + 5000);
    maps->WaveStep(WAVE_MAP);
    EXPECT_EQ(s.siWave, 3);  // progress below the target: the same wave
    // One start comes from the claim and three from the waves; the fourth step adds none.
    EXPECT_EQ(calls, (std::vector<std::string>{"Start 361", "Start 361", "Start 361", "Start 361"}));
    // 8112 every step, to the persons on the map
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO), (std::vector<SI32>{1, 1, 1, 1}));
    const auto info = As<sMsgServerEventIndunInfo>(Of(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO)[3].body);
    EXPECT_EQ(info.siServerValue, 3);
    EXPECT_EQ(info.siWave, 3);
    // The time left is the hour's limit less the 5000 ms since the claim.
    EXPECT_EQ(info.siTimeLeft, 3600000 - 5000);
    // Target 6 less progress 2.
    EXPECT_EQ(info.siMonstersLeft, 4);
    EXPECT_EQ(info.siCounter[0], 10);
    EXPECT_EQ(info.siCounter[1], 7);
    EXPECT_EQ(info.siScore, 44);

    SetClock(kStart + 3600000);
    maps->WaveStep(WAVE_MAP);
    // The result is reported with the wave still at 3, so the report has to come before the state
    // is reset.
    EXPECT_EQ(reported, (std::vector<SI32>{4, 3}));
    EXPECT_EQ(warps, (std::vector<Warp>{{1, 0, 32, 42}}));
    EXPECT_EQ(calls.back(), "Release 361");
    // The step that ends the run sends no further status, so the count stays at the four sent
    // before.
    EXPECT_EQ(Of(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO).size(), 4u);
    EXPECT_EQ(s.siOwnerKey, 0);
}

TEST_F(InstanceMapTest, ThePirateShipGateFollowsTheMinuteAndTheSantaGateTheEvent) {
    SI32 next = 5000;
    std::vector<std::vector<SI32>> created;
    std::vector<SI32> removed;
    // The created character is entered under the next id, 5001 first, so that later steps find a
    // gate standing under the id they kept.
    characters.createNPC = [&](SI32 kind, SI32 m, SI32 x, SI32 y) {
        created.push_back({kind, m, x, y});
        people.Put(++next, kind, m);
        return next;
    };
    characters.removeNPC = [&](SI32 id) {
        removed.push_back(id);
        people.Remove(id);
        return true;
    };
    bool christmas = false;
    events.isEventTime = [&](const char* name) { return christmas && std::strcmp(name, "ChristmasEvent") == 0; };
    // Starting from the manager's own timer makes each pass fall due, whatever value that timer
    // was built with.
    UI32 clock = maps->uiEventTimerStart;
    // Runs one event step at the given minute, 10000 ms after the last pass. The clock is kept
    // outside the lambda so that the passes follow each other.
    auto pass = [&](SI32 minute) {
        platform::SYSTEMTIME t{2024, 12, 0, 24, 18, static_cast<uint16_t>(minute), 0, 0};
        platform::SetFakeLocalTime(t);
        clock += 10000;
        SetClock(clock);
        maps->EventStep();
    };

    pass(0);  // the switch is off
    EXPECT_TRUE(created.empty());
    main->SetCountrySwitch(Switch_PirateShip, true);
    platform::ScriptGameRand({13});  // tile 1 of 12
    pass(0);
    // Character 5001 is made on map 0 at the drawn tile, and the notice to everybody carries the
    // same two coordinates, 169 and 96.
    ASSERT_EQ(created, (std::vector<std::vector<SI32>>{{KIND_PGATE, 0, 169, 96}}));
    EXPECT_EQ(maps->siPirateShipGateId, 5001);
    ASSERT_EQ(Receivers(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE), std::vector<SI32>{kToAll});
    const auto notice = As<sShort4>(Of(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE)[0].body);
    EXPECT_EQ(notice.siSecond, 2040);
    EXPECT_EQ(notice.siThird, 169);
    EXPECT_EQ(notice.siFourth, 96);
    // Minutes 0 and 30 call for a gate, but while one stands no second is made.
    pass(0);  // one exists
    pass(30);
    EXPECT_EQ(created.size(), 1u);
    // the timer: a pass within 10,000 ms does nothing
    SetClock(clock + 9999);
    // Minute 10 would remove the gate, so the untouched list below shows that the timer and not
    // the minute held it back.
    platform::SYSTEMTIME t10{2024, 12, 0, 24, 18, 10, 0, 0};
    platform::SetFakeLocalTime(t10);
    maps->EventStep();
    EXPECT_TRUE(removed.empty());
    pass(10);
    EXPECT_EQ(removed, std::vector<SI32>{5001});
    EXPECT_EQ(maps->siPirateShipGateId, 0);
    pass(40);  // nothing left to remove
    platform::ScriptGameRand({0});
    pass(30);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1], (std::vector<SI32>{KIND_PGATE, 0, 160, 160}));
    // The kept id is no longer enough: the character must still be a gate, or a reused id would
    // get a stranger removed.
    people.Put(maps->siPirateShipGateId, KIND_WOLF, 0);  // the id now names another kind
    pass(40);
    EXPECT_EQ(removed.size(), 1u);
    // Minute 5 neither creates nor removes.
    pass(5);
    EXPECT_EQ(created.size(), 2u);

    // With the ship's switch off, what is created from here on can only be the event's gate.
    main->SetCountrySwitch(Switch_PirateShip, false);
    christmas = true;
    pass(5);
    pass(6);
    ASSERT_EQ(created.size(), 3u);  // made once while the event runs
    EXPECT_EQ(created[2][0], KIND_SANTA);
    const SI32 santa = maps->siSantaGateId;
    EXPECT_EQ(santa, next);
    christmas = false;
    // The gate goes at the first pass after the event is over, whatever the minute.
    pass(7);
    EXPECT_EQ(removed.back(), santa);
    EXPECT_EQ(maps->siSantaGateId, 0);

    // a creation that makes nothing sends nothing
    characters.createNPC = [](SI32, SI32, SI32, SI32) { return 0; };
    main->SetCountrySwitch(Switch_PirateShip, true);
    // Cleared by hand so that this pass tries to create a gate instead of dealing with an id left
    // from before.
    maps->siPirateShipGateId = 0;
    sent.clear();
    pass(30);
    EXPECT_TRUE(sent.empty());
}

TEST_F(InstanceMapTest, TheEventStepRunsTheInstancesOnlyInTheServer) {
    Member(1, GUILD_MAP);
    // The step is due once 10000 ms have passed since the timer's start. The clock is set before
    // the claim, so the run begins at that moment and has its full time left.
    SetClock(maps->uiEventTimerStart + 10000);
    ASSERT_TRUE(maps->ClaimInstance(GUILD_MAP, 1));
    maps->EventStep();
    // both maps of the dungeon step their parent
    EXPECT_EQ(Of(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO).size(), 2u);

    auto client = std::make_unique<cltMapManager>(PROGRAMMODE_CLIENT, 0, nullptr);
    maptest::TakeReports();
    // With the timer at 0 the clock is well past the interval, so the client's step does nothing
    // because of its mode and not because it is too early.
    client->uiEventTimerStart = 0;
    EXPECT_EQ(client->FindInstanceMap(GUILD_MAP, 1), 0);
    EXPECT_FALSE(client->ClaimInstance(GUILD_MAP, 1));
    client->EventStep();
    // Still the two messages of the server's step: one person, reached once for each map of the
    // dungeon.
    EXPECT_EQ(Of(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO).size(), 2u);
}
