// The warp of a server character and the server's character maker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/NotBuilt.h"
#include "common/characters/CharOrders.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/records/CharMakeInfo.h"
#include "platform/SystemTime.h"
#include "common/map/cltGateManager.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeSocialQueries.h"
#include "tests/support/FakeSystemQueries.h"

namespace {

using namespace chartest;

// Drives server characters through warps, creation and revival on a few small maps. A test builds
// a character with Person, stores a pending warp through Warp, and then calls WarpToMap, which
// carries it out and returns 1, or returns 0 and leaves everything as it was. The outcome is read
// back from the character, the map tiles and the messages caught by its client. Revivals differ in
// that they are started by one call and leave their reason on the character.
class ServerCharWarpTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        // A fixed, large clock lets a test place a start time in the past without going below
        // zero, as the instance test does with 500000 - 60000.
        main->CurrentClock = 500000;
        maps = MainManager<cltMapManager>(main.get());
        // The start village gets its own 100 by 100 map because its drawn place, such as (27, 87),
        // has to lie inside it. The file must be saved before LoadMapFile reads it below.
        cltMapClient(kStartMap, mapType, 100, 100, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\Big.Map");
        for (SI32 m : {6, 7, 8}) ASSERT_NE(maps->LoadMapFile(m, mapType, "map\\Test\\Test.Map", cm, nullptr, nullptr), nullptr);
        ASSERT_NE(maps->LoadMapFile(kStartMap, mapType, "map\\Test\\Big.Map", cm, nullptr, nullptr), nullptr);
    }
    void TearDown() override {
        // The faked time lives outside the fixture, so it is cleared here to keep it from reaching
        // the next test.
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }
    // A person of the id (person id ten times the id) standing on a map.
    cltCharServer* Person(SI32 id, SI32 mapIndex = kMapIndex, SI32 x = 10, SI32 y = 10) {
        cltCharServer* p = AddOwnSlot(id);
        auto person = std::make_unique<cltPersonInfo>();
        person->clBI.SetKind(KIND_HERO);
        // Map and place go into the record as well as the map into SetCharInfo, and PlaceOnMap
        // follows once both are set. The id serves as slot and as char unique, so expected packets
        // can name it directly.
        person->clBI.SetMapIndex(static_cast<SI16>(mapIndex));
        person->clBI.SetX(static_cast<SI16>(x));
        person->clBI.SetY(static_cast<SI16>(y));
        person->clBI.clPerson.Set(id * 10, "Someone");
        p->SetCharInfo(id, id, 0, 0, 1, maps->GetMap(mapIndex), nullptr, person.get(), nullptr);
        p->PlaceOnMap();
        p->SetLife(50);
        return p;
    }
    // This stores the warp and does not move the character; the move happens when the test calls
    // WarpToMap. The reason matters to the free match test, where 10000 is treated differently
    // from the default 3000.
    static void Warp(cltCharServer* c, SI32 mapIndex, SI32 x, SI32 y, bool exact, SI32 reason = 3000) {
        sWarpInfo warp;
        warp.Set(1, mapIndex, exact ? 1 : 0, 0, x, y, -1, -1);
        c->SetWarp(warp, reason);
    }
    // The other columns are zero, so a map limited this way has map type 1 and a user limit and
    // nothing else set.
    void Limit(SI32 mapIndex, SI32 users) {
        sMapInfoColumns cols = {};
        cols.siMapType = 1;
        cols.siMaxUsers = users;
        maps->SetMapInfo(mapIndex, cols);
    }

    // This index lies between 89 and 299, so landing in the start village also counts as a map
    // entry in the test of those maps.
    static constexpr SI32 kStartMap = 158;
    cltMapManager* maps = nullptr;
};

TEST_F(ServerCharWarpTest, TheWarpPicksItsPlace) {
    // Character 20 occupies the target tile, so the two cases can be told apart: a search must end
    // elsewhere, while an exact warp must end on (12, 12) in spite of it.
    cltCharServer* other = Person(20, kMapIndex, 12, 12);
    ASSERT_EQ(map->GetCharAt(12, 12), 20);
    struct Case {
        const char* what;
        bool exact;
        bool landsOnTile;
    } cases[] = {
        {"without the exact bit a free place is looked for", false, false},
        {"the exact bit lands on the occupied tile", true, true},
    };
    SI32 id = 7;
    for (const Case& c : cases) {
        cltCharServer* p = Person(id, 6, 5, 5);
        Warp(p, kMapIndex, 12, 12, c.exact);
        EXPECT_EQ(p->WarpToMap(false), 1) << c.what;
        EXPECT_EQ(p->GetMapIndex(), kMapIndex) << c.what;
        EXPECT_EQ(p->GetPersonInfo()->clBI.siMapIndex, kMapIndex) << c.what;
        EXPECT_EQ(p->GetX() == 12 && p->GetY() == 12, c.landsOnTile) << c.what;
        // A completed warp uses up the pending one. A failed warp keeps it, as the missing map
        // test shows.
        EXPECT_FALSE(p->clPendingWarp.GetWarp()) << c.what;
        EXPECT_EQ(map->GetCharAt(p->GetX(), p->GetY()), id) << c.what;
        EXPECT_EQ(maps->GetMap(6)->GetCharAt(5, 5), 0) << c.what << ": the old tile is released";
        EXPECT_EQ(p->bReady, 0);
        // Leaving the map keeps the first case's character from standing near the target when the
        // second case runs.
        p->RemoveFromMap();
        ++id;
    }
    (void)other;
}

// A warp into a running guild dungeon or pirate ship gives the newcomer its open gates and the run's
// start record with the time the run has already taken, so its overlay's clock starts there.
TEST_F(ServerCharWarpTest, AWarpIntoARunningInstanceStartsTheRunsClockWhereItStands) {
    // the gates' name text, read in the Korean edition's column
    testsupport::WriteTable("TextMgr\\TextMgr.txt", "Key\tKorea\n10\tPortal\n", testsupport::FileForm::Container);
    main->uiServiceArea = 1;
    main->LoadTexts();
    // The row opens a gate on map 8 at (5, 5) that leads to map 6 at (3, 4), named by text key 10.
    // The text table is loaded before this and the gate manager is made after it, so that both
    // find their input. The service area stays 1 until then, since it selects the edition that is
    // read.
    testsupport::WriteTable("ServerData/InstantMap/InstantMapGateInfoK.txt",
                            "i\n<data>\nv\tn\tname\tobj\tmap\tx\ty\tdest\tdx\tdy\n1\t1\t10\t900\t8\t5\t5\t6\t3\t4\n");
    maps->SetInstantGateManager(std::make_unique<cltInstantGateManager>(maps));
    main->uiServiceArea = 0;
    for (const SI16 kind : {SI16(1), SI16(2)}) {
        SCOPED_TRACE(kind);
        // The map information is changed in place through the const_cast because the manager hands
        // it out as const. Map 8 becomes its own parent, the same map that the gate row names.
        sMapInfo* info = const_cast<sMapInfo*>(maps->GetMapInfo(8));
        info->siInstanceKind = kind;
        info->siParentMap = 8;
        cltInstanceMapState& state = maps->GetMap(8)->clInstance;
        state.siGateVariant = 0;  // the first variant's gates are open
        // The clock stands at 500000, so the run began at 440000 and the record must report 60000
        // as time spent.
        state.uiStartTime = main->CurrentClock - 60000;
        cltCharServer* p = Person(6 + kind, 6, 5, 5);
        OwnClient& own = Client(6 + kind);
        // Drops whatever the client received while the character was being set up, so that the
        // search below sees the warp's messages alone.
        own.clear();
        Warp(p, 8, 10, 10, true);
        ASSERT_EQ(p->WarpToMap(false), 1);
        const sMsgInstanceRunInfo* run = nullptr;
        sMsgInstanceRunInfo got{};
        // The warp sends several kinds of message, so the run record is looked for by type. Its
        // body is copied into a local struct, and the pointer stays null when no such message
        // came.
        for (const auto& m : own.All())
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO) {
                std::memcpy(&got, m.data() + kPacketHeaderSize, sizeof got);
                run = &got;
            }
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->uiStatus, INSTANCE_STATUS_START);
        EXPECT_EQ(run->siTimeSpent, 60000);
        EXPECT_EQ(run->siKind, kind);
        p->RemoveFromMap();
    }
}

TEST_F(ServerCharWarpTest, AMissingMapChangesNothing) {
    cltCharServer* p = Person(7);
    Warp(p, 77, 3, 3, false);
    // Set to 1 after the warp is stored, because a successful warp resets it to 0. Still finding 1
    // proves that the failure was noticed before any state was changed.
    p->bReady = 1;
    EXPECT_EQ(p->WarpToMap(false), 0);
    EXPECT_EQ(p->GetMapIndex(), kMapIndex);
    EXPECT_EQ(p->GetX(), 10);
    EXPECT_EQ(map->GetCharAt(10, 10), 7);
    EXPECT_TRUE(p->clPendingWarp.GetWarp());
    EXPECT_EQ(p->bReady, 1);
}

TEST_F(ServerCharWarpTest, AFullMapSendsPersonsToTheFullestOverflowMapWithRoom) {
    // Maps 7 and 8 are overflow maps of 6. With a limit of 2, the users start at 2, 1 and 0. The
    // first newcomer goes to 7, the fuller one with room, and brings it to 2, so the second must
    // go to 8.
    maps->AddCloneMap(6, 7);
    maps->AddCloneMap(6, 8);
    for (SI32 m : {6, 7, 8}) Limit(m, 2);
    Person(20, 6), Person(21, 6);  // 6 is full
    Person(22, 7);                 // 7 holds one, 8 none
    cltCharServer* p = Person(7);
    Warp(p, 6, 10, 10, false);
    ASSERT_EQ(p->WarpToMap(false), 1);
    EXPECT_EQ(p->GetMapIndex(), 7);
    // with 7 full too, the emptier 8 takes the next
    cltCharServer* q = Person(9);
    Warp(q, 6, 10, 10, false);
    ASSERT_EQ(q->WarpToMap(false), 1);
    EXPECT_EQ(q->GetMapIndex(), 8);
}

TEST_F(ServerCharWarpTest, TheStartVillageDrawsItsOwnPlace) {
    cltCharServer* p = Person(7);
    // The two scripted draws fix the village place at (27, 87). The warp asks for (60, 10) with
    // the exact bit set, and the start village must override both.
    platform::ScriptGameRand({3, 19});
    Warp(p, kStartMap, 60, 10, true);
    ASSERT_EQ(p->WarpToMap(false), 1);
    EXPECT_EQ(p->GetMapIndex(), kStartMap);
    EXPECT_EQ(p->GetX(), 27);
    EXPECT_EQ(p->GetY(), 87);
}

TEST_F(ServerCharWarpTest, NoFreePlaceSendsToTheStartVillageWithALogLine) {
    cltCharServer* p = Person(7);
    // every tile within 30 of the target lies outside the map
    platform::ScriptGameRand({3, 19});
    Warp(p, 6, 900, 900, false);
    ASSERT_EQ(p->WarpToMap(false), 1);
    EXPECT_EQ(p->GetMapIndex(), kStartMap);
    EXPECT_EQ(p->GetX(), 27);
    EXPECT_EQ(p->GetY(), 87);
    // the line's layout is text 2818's, which this fixture leaves out: a line after the start's
    const std::string log = dir.Read("Config/ErrorLog.log");
    EXPECT_GE(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

TEST_F(ServerCharWarpTest, APlayerWarpingOutOfAFreeMatchLosesIt) {
    platform::SYSTEMTIME today = {};
    today.wYear = 2026, today.wMonth = 5, today.wDay = 6;
    platform::SetFakeLocalTime(today);
    for (SI32 reason : {10000, 3000}) {
        // Each round uses its own pair, 17 and 18 or 7 and 8, so the match kept in the first round
        // cannot affect the second. In the round that ends the match the winner is 8, the value
        // expected in the packet.
        const SI32 l = reason == 10000 ? 17 : 7, w = l + 1;
        cltCharServer* loser = Person(l);
        cltCharServer* winner = Person(w, kMapIndex, 20, 20);
        loser->siPVPOpponent = static_cast<SI16>(w), winner->siPVPOpponent = static_cast<SI16>(l);
        SentAround& around = Watch(w);
        // The target is on the map where the loser already stands, so it is the warp itself that
        // loses the match and not a change of map.
        Warp(loser, kMapIndex, 30, 30, true, reason);
        ASSERT_EQ(loser->WarpToMap(false), 1);
        if (reason == 10000) {
            EXPECT_EQ(loser->siPVPOpponent, w) << "a re-place keeps the match";
            EXPECT_EQ(winner->siPVPOpponent, l);
            EXPECT_TRUE(around.empty());
            continue;
        }
        EXPECT_EQ(loser->siPVPOpponent, 0);
        EXPECT_EQ(winner->siPVPOpponent, 0);
        ASSERT_FALSE(around.empty());
        // 8139 around the winner: kind 3, result 4, the winner's unique
        const std::vector<UI8>& bytes = around.back().bytes;
        ASSERT_EQ(bytes.size(), 37u);
        EXPECT_EQ(GetPacketType(bytes.data()), GAMEMSG_RESPONSE_PVP_DUEL);
        // golden: kind 3, result 4, the winner's char unique, an empty name
        UI8 duel[32] = {3, 0, 0, 0, 4, 0, 0, 0, 8, 0, 0, 0};
        EXPECT_EQ(std::vector<UI8>(bytes.begin() + kPacketHeaderSize, bytes.end()), std::vector<UI8>(duel, duel + 32));
        EXPECT_NE(dir.Read("Config/PVPLog_20260506.log")
                      .find(" PVPEND_WARP \tWINOPERSON : \t[Someone]\t \t LOSEPERSON2 : \t[Someone]\t Time"),
                  std::string::npos);
    }
}

TEST_F(ServerCharWarpTest, AnOpenShopIsClosedOnTheWayIntoAVillageAtItsShopLimit) {
    cltVillageManager* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(6, "Six", 120, 140, 0, 0, false, false);
    testsupport::FakeMinisterQueries ministers;
    SI32 limit = 1;
    // The comma expression first writes the limit to the out parameter and then returns true. The
    // lambda captures the variable by reference, so setting it in the loop changes the answer for
    // the next warp.
    ministers.getShopLimit = [&](SI32& out) { return out = limit, true; };
    cltCharServer* seller = Person(8, 6, 20, 20);
    // This one open shop in village 6 is what the limits are measured against: a limit of 2 leaves
    // room for the newcomer's, a limit of 1 does not.
    seller->uiPersonalShop[0] = 1;
    struct Case {
        const char* what;
        SI32 limit, mapIndex;
        bool closed;
    } cases[] = {
        {"the village has room", 2, 6, false},
        {"the village is at its limit", 1, 6, true},
        {"not a village", 0, 7, false},
    };
    cltCharServer* p = Person(7);
    for (const Case& c : cases) {
        // A new recorder per case keeps an earlier closing message from being found again. The
        // shop is also opened anew, because the case at the limit closes it.
        OwnClient own(p);
        p->uiPersonalShop[0] = 1;
        limit = c.limit;
        Warp(p, c.mapIndex, 10, 10, true);
        ASSERT_EQ(p->WarpToMap(false), 1) << c.what;
        EXPECT_EQ(p->uiPersonalShop[0], c.closed ? 0 : 1) << c.what;
        const auto& got = own.All();
        const auto shop = std::find_if(got.begin(), got.end(), [](const std::vector<UI8>& m) {
            return GetPacketType(m.data()) == GAMEMSG_RESPONSE_STARTPERSONALSHOP;
        });
        ASSERT_EQ(shop != got.end(), c.closed) << c.what;
        // The iterator is the end of the list when no shop message came, so the open cases must
        // leave before it is read.
        if (!c.closed) continue;
        ASSERT_EQ(shop->size(), 11u);
        sShopStartAnswer body;
        std::memcpy(&body, shop->data() + kPacketHeaderSize, sizeof body);
        EXPECT_EQ(body.siCharUnique, 7);
        EXPECT_EQ(body.siResult, -4);
    }
}

TEST_F(ServerCharWarpTest, AWarpTellsTheWholePartyAndMarksTheStatusFlags) {
    testsupport::FakePartyQueries parties;
    std::vector<std::vector<SI32>> told;
    parties.notifyPartyWarp = [&](SI32 party, SI32 unique, SI32 x, SI32 y) { told.push_back({party, unique, x, y}); };
    cltCharServer* p = Person(7);
    Warp(p, 6, 15, 16, true);
    ASSERT_EQ(p->WarpToMap(false), 1);
    EXPECT_TRUE(told.empty()) << "no party";
    // The status value is set by a warp without a party too; the party decides only whether the
    // notice goes out.
    EXPECT_EQ(p->clStatus.siValue2, 22);
    p->siPartyIndex = 3;
    Warp(p, 7, 12, 13, true);
    ASSERT_EQ(p->WarpToMap(false), 1);
    // The notice carries the party, the warping character's unique and the new place. One entry
    // means that the first warp added nothing.
    EXPECT_EQ(told, (std::vector<std::vector<SI32>>{{3, 7, 12, 13}}));
}

TEST_F(ServerCharWarpTest, TheOwnClientLearnsItsNewState) {
    cltCharServer* p = Person(7);
    OwnClient own(p);
    // Both flags start at 1 so that the zeros expected at the end must come from the warp.
    p->bReady = p->bEnteredCell = 1;
    p->GetPersonInfo()->clCharItem.clItem[9].InitUnique(900);  // a mantle
    p->GetPersonInfo()->clCharItem.clItem[9].SetItemNum(1);
    Warp(p, 6, 15, 16, true);
    ASSERT_EQ(p->WarpToMap(false), 1);
    const auto& got = own.All();
    ASSERT_FALSE(got.empty());
    // The make record has to be the last message of the warp, so it is taken from the back and not
    // searched for.
    const std::vector<UI8>& make = got.back();
    EXPECT_EQ(GetPacketType(make.data()), GAMEMSG_RESPONSE_SETMYCHAR);
    EXPECT_EQ(make.size(), kPacketHeaderSize + sizeof(sCharMakeInfo));
    EXPECT_EQ(make.size(), 349u);
    sCharMakeInfo info;
    std::memcpy(&info, make.data() + kPacketHeaderSize, sizeof info);
    // golden: the person flag and kind 1, char unique 7, level 1, life 50 with x 15, y 16 with map 6,
    // home village 0, then the stop order
    const UI8 head[40] = {3, 0, 0, 0, 7, 0, 1, 0, 0x32, 0, 0xF0, 0, 0x10, 0x18, 0, 0, 0, 0, 0, 0,
                          2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<UI8>(make.begin() + kPacketHeaderSize, make.begin() + kPacketHeaderSize + 40),
              std::vector<UI8>(head, head + 40));
    bool mantleShown = false;
    // The entries are searched as a whole, so the test does not depend on which packed position
    // the mantle takes.
    for (const sPackedEntry& e : info.clPacked.clEntry) mantleShown |= e.siValue == 900;
    EXPECT_TRUE(mantleShown) << "the make record carries the worn looks";
    EXPECT_EQ(p->bReady, 0);
    EXPECT_EQ(p->bEnteredCell, 0);
}

TEST_F(ServerCharWarpTest, TheMakeRecordShowsWhatTheCharacterIsDoing) {
    cltCharServer* p = Person(7);
    cltCharServer* target = Person(20, kMapIndex, 14, 15);
    auto place = [](SI32 x, SI32 y) { return PackOrderPlace(x, y); };
    struct Case {
        const char* what;
        UI8 now;
        SI16 moveMap;
        UI8 kind;
        SI32 place;
        SI16 target;
    } cases[] = {
        {"a move on this map goes on to its goal", ORDER_MOVE, kMapIndex, ORDER_MOVE, place(30, 31), 0},
        {"a straight move too", ORDER_STRAIGHTMOVE, kMapIndex, ORDER_STRAIGHTMOVE, place(30, 31), 0},
        {"a goal on another map shows a stop", ORDER_MOVE, 6, ORDER_STOP, 0, 0},
        {"an attack names its target's place and char unique", ORDER_ATTACK, kMapIndex, ORDER_ATTACK, place(14, 15), 20},
        {"so does an unforced one", ORDER_ATTACK_NOFORCE, kMapIndex, ORDER_ATTACK_NOFORCE, place(14, 15), 20},
        {"the dead are shown dying", ORDER_DEAD, kMapIndex, ORDER_DYING, 0, 0},
        {"a farm order keeps its tile", ORDER_FARM, kMapIndex, ORDER_FARM, place(3, 4), 0},
        {"a seat keeps its value", ORDER_SIT, kMapIndex, ORDER_SIT, place(3, 4), 0},
        {"an action shows itself alone", ORDER_ACTION, kMapIndex, ORDER_ACTION, 0, 0},
        {"a magic shows a stop", ORDER_MAGIC, kMapIndex, ORDER_STOP, 0, 0},
        {"standing shows a stop", ORDER_WAIT, kMapIndex, ORDER_STOP, 0, 0},
    };
    p->SetAttackTarget(target->GetId(), false);
    // The three possible sources hold different places: the move goal is (30, 31), the target
    // stands at (14, 15) and the order itself holds (3, 4). The expected place therefore tells
    // which source was used.
    p->siMoveGoalX = 30, p->siMoveGoalY = 31;
    for (const Case& c : cases) {
        p->clCurrentOrder.Set(c.now, 0, place(3, 4), 0, 0, 0);
        p->siMoveMapIndex = c.moveMap;
        sCharMakeInfo info;
        ASSERT_TRUE(p->GetMakeInfo(&info, true, 0)) << c.what;
        EXPECT_EQ(info.clOrder.uiKind, c.kind) << c.what;
        EXPECT_EQ(info.clOrder.siPlace, c.place) << c.what;
        EXPECT_EQ(info.clOrder.siTarget, c.target) << c.what;
    }
    sCharMakeInfo info;
    ASSERT_TRUE(p->GetMakeInfo(&info, false, 0));
    EXPECT_EQ(info.clOrder.uiKind, ORDER_WAIT) << "without the flag, the record's own first order";

    // a warp's own record always shows the stop it gave, whatever still runs
    OwnClient own(p);
    // The running move has its goal on map 6, which is also where the warp ends. After landing, it
    // would pass as a move on the current map and be shown, so the stop must come from the warp.
    p->clCurrentOrder.Set(ORDER_MOVE, 0, 0, 0, 0, 0);
    p->siMoveMapIndex = 6;
    Warp(p, 6, 15, 16, true);
    ASSERT_EQ(p->WarpToMap(false), 1);
    ASSERT_FALSE(own.All().empty());
    std::memcpy(&info, own.All().back().data() + kPacketHeaderSize, sizeof info);
    EXPECT_EQ(info.clOrder.uiKind, ORDER_STOP);
}

TEST_F(ServerCharWarpTest, TheMakeRecordCarriesTheHorseAndTheOpenShopAndLeavesOutTheDead) {
    cltCharServer* p = Person(7);
    sCharMakeInfo info;
    // This first record is the baseline without horse or shop. The struct is used again below, so
    // later values must be written by the later calls.
    ASSERT_TRUE(p->GetMakeInfo(&info, false, 0));
    EXPECT_EQ(info.GetHorseType(), 0) << "no horse";
    EXPECT_EQ(info.uiValue17a, 0);
    EXPECT_EQ(info.siValue19[6], 0);
    EXPECT_EQ(info.GetFlags9(), 0u);

    cltPersonHorseInfo& horses = p->GetPersonInfo()->clHorseInfo;
    // Horse 2 rather than 0 makes sure that the record follows the current index.
    horses.siCurrentHorseIndex = 2;
    cltHorse& horse = horses.clHorse[2];
    horse.siHorseType = 5;
    horse.clPremiumStartDate.Set(6, 3, 2, 0, 0);
    horse.siPremiumYears = 2;
    cltDate partDate;
    partDate.Set(7, 4, 9, 0, 0);
    horse.AddPart(&partDate, 13600);
    horse.AddPart(&partDate, 13601);
    for (const UI8 riding : {UI8(0), UI8(1)}) {
        horses.uiRiding = riding;
        ASSERT_TRUE(p->GetMakeInfo(&info, false, 0));
        EXPECT_EQ(info.GetHorseType(), 5);
        EXPECT_EQ(info.uiValue17a, riding) << "the receiver mounts only a rider";
        EXPECT_EQ(info.siValue14[0], horse.clPremiumStartDate.GetDateVary());
        EXPECT_EQ(info.siValue14[1], 2);
        // The first six values are three pairs of a part's date and its item. Two parts were
        // added, so the third pair must be zero in both values.
        const std::vector<SI32> parts(info.siValue19, info.siValue19 + 7);
        EXPECT_EQ(parts, (std::vector<SI32>{partDate.GetDateVary(), 13600, partDate.GetDateVary(), 13601, 0, 0, 2}))
            << "an empty part's date is no day count";
    }

    p->uiPersonalShop[0] = 1;
    cltPersonInfo* record = p->GetPersonInfo();
    record->clBI.clGuild.Set(1, 4, 77, "Guild", 2, 0, 0, 0);
    record->clCharRank.Set(3, 4);
    record->clBlock68.siValue[14] = 99;
    ASSERT_TRUE(p->GetMakeInfo(&info, false, 0));
    EXPECT_TRUE((info.uiWord9 >> 20) & 1u) << "the receiver asks for the shop's banner";
    EXPECT_EQ(info.clGuild.siGuildUnique, 77);
    EXPECT_STREQ(info.clGuild.szGuildName, "Guild");
    EXPECT_EQ(info.clRank.uiRankType, 3);
    EXPECT_EQ(info.clRank.uiVillageUnique, 4);
    EXPECT_EQ(info.clBlock68.siValue[14], 99);

    p->SetLife(0);
    EXPECT_FALSE(p->GetMakeInfo(&info, false, 0));
    // Life stays 0 here, so the status bit alone turns the refusal into a record.
    p->clStatus.siStatus |= 2;
    EXPECT_TRUE(p->GetMakeInfo(&info, false, 0)) << "status 2 keeps the dead in view";
}

TEST_F(ServerCharWarpTest, LandingOnMaps89To299CountsAnEntryAndARiderRidesOn) {
    testsupport::FakeServerCore core;
    for (SI32 m : {88, 89, 299, 300}) ASSERT_NE(maps->LoadMapFile(m, mapType, "map\\Test\\Test.Map", cm, nullptr, nullptr), nullptr);
    cltCharServer* p = Person(7);
    cltPersonHorseInfo& horses = p->GetPersonInfo()->clHorseInfo;
    horses.siCurrentHorseIndex = 0;
    horses.clHorse[0].siHorseType = 5;
    horses.uiRiding = 1;
    // The counts are running totals, since one character goes through the maps in turn: 88 adds
    // nothing, 89, 158 and 299 add one apiece, and 300 leaves the total at 3. Both ends of the
    // range are thus counted, and their outer neighbours are not.
    const std::pair<SI32, SI32> cases[] = {{6, 0}, {88, 0}, {89, 1}, {kStartMap, 2}, {299, 3}, {300, 3}};
    for (const auto& [mapIndex, counted] : cases) {
        Warp(p, mapIndex, 15, 16, true);
        ASSERT_EQ(p->WarpToMap(false), 1) << mapIndex;
        EXPECT_EQ(core.mapEntries, counted) << mapIndex;
        EXPECT_TRUE(p->IsRiding()) << mapIndex;
        ASSERT_NE(p->pclSectorGrid, nullptr) << mapIndex;
        // The cell is looked up from the character's actual place, because the start village does
        // not use the requested (15, 16).
        EXPECT_EQ(p->pclSectorCell, p->pclSectorGrid->CellAt(p->GetX(), p->GetY())) << mapIndex << ": placed anew";
    }
}

TEST_F(ServerCharWarpTest, TheMakerPlacesACharacterAndGivesItsId) {
    ClearNotBuiltReached();
    sCharOrder attack;
    attack.Set(ORDER_ATTACK, 0, 0, 7, 0, 0);
    const SI32 id = cltCharServer::MakeChar(KIND_WOLF, kMapIndex, 20, 21, nullptr, nullptr, 4, 3, &attack);
    ASSERT_GE(id, 8500);
    cltCharServer* c = Server(id);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetKind(), KIND_WOLF);
    EXPECT_EQ(c->GetCharUnique(), id);
    EXPECT_EQ(c->GetX(), 20);
    EXPECT_EQ(c->GetY(), 21);
    EXPECT_EQ(c->GetLevel(), 4);
    EXPECT_EQ(c->GetPersonInfo()->clBI.siHomeVillage, 3);
    EXPECT_EQ(map->GetCharAt(20, 21), id);
    // The order handed to the maker waits in the reserved slot.
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_ATTACK);
    // the NPC form, and its removal
    const SI32 npc = MainService<cltCharacterServices>().CreateNPC(KIND_DOG, kMapIndex, 30, 30);
    // The wolf still holds its id, so the NPC must get a higher one. Removing the NPC has to free
    // both its id and its tile.
    ASSERT_GT(npc, id);
    EXPECT_TRUE(MainService<cltCharacterServices>().RemoveNPC(npc));
    EXPECT_FALSE(cm->IsValidCharId(npc));
    EXPECT_EQ(map->GetCharAt(30, 30), 0);
    EXPECT_TRUE(NotBuiltReached().empty());
    // no map, or no tile of it: nothing
    EXPECT_EQ(cltCharServer::MakeChar(KIND_WOLF, 77, 1, 1, nullptr, nullptr, 1, 0, nullptr), 0);
    EXPECT_EQ(cltCharServer::MakeChar(KIND_WOLF, kMapIndex, 400, 1, nullptr, nullptr, 1, 0, nullptr), 0);
}

TEST_F(ServerCharWarpTest, AFullRangeMakesNothing) {
    cltIDManager* ids = cm->GetIDManager();
    // Marks all 11500 ids from 8500 to 19999 as used without making characters for them. The
    // entries are cleared again at the end, before the fixture is torn down.
    for (SI32 id = 8500; id < 20000; ++id) ids->SetEntry(id, KIND_WOLF, false, false);
    EXPECT_EQ(cltCharServer::MakeChar(KIND_WOLF, kMapIndex, 1, 1, nullptr, nullptr, 1, 0, nullptr), 0);
    EXPECT_EQ(cltCharServer::CreateNPC(KIND_DOG, kMapIndex, 2, 2), 0);
    EXPECT_EQ(map->GetCharAt(1, 1), 0);
    for (SI32 id = 8500; id < 20000; ++id) ids->ClearEntry(id);
}

}  // namespace

namespace {

TEST_F(ServerCharWarpTest, TheDeadAreRevivedByTheirLevelAndCause) {
    sMapInfoColumns village = {};
    village.siMapType = 6;  // map 6 is village 6's
    maps->SetMapInfo(6, village);
    // outside any village: the village nearest the gate that leads into map 7 (village 6), whose map
    // has an entry gate; village 8 lies by the place kept on the world map
    cltVillageManager* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(6, "Six", 101, 100, 0, 0, false, false);
    villages->AddVillage(8, "Eight", 0, 0, 0, 0, false, false);
    cltGateManager* gates = maps->GetGateManager();
    sGateInfo gate;
    // The gate into map 7 stands at (100, 100), one step from village 6 at (101, 100). Village 8
    // at (0, 0) is the decoy: a search that starts from a zero place instead of the gate would
    // choose it.
    gate.Set(40, "into map 7", 1, 0, 0, 0, 100, 100, 7, 1, 1, 0);
    ASSERT_TRUE(gates->SetGate(&gate));
    gate.Set(41, "into village 6", 1, 0, 0, 0, 3, 3, 6, 20, 20, 0);
    ASSERT_TRUE(gates->SetGate(&gate));
    gate.Set(42, "into village 8", 1, 0, 0, 0, 4, 4, 8, 20, 20, 0);
    ASSERT_TRUE(gates->SetGate(&gate));
    // Levels 9 and 10 sit on either side of the boundary. The level 40 case shows that cause 10
    // outranks the level. The starting map is 6 unless a case names another, as the last one does.
    struct Case {
        const char* what;
        SI32 level, cause;
        SI32 map;
        SI32 from = 6;
    } cases[] = {
        {"below level 10 in a village: the start village", 9, 0, kStartMap},
        {"cause 10 always goes to the start village", 40, 10, kStartMap},
        {"from level 10 in a village: that village's entry", 10, 0, 6},
        {"from level 10 outside: the village nearest its map's gate", 10, 0, 6, 7},
    };
    SI32 id = 7;
    for (const Case& c : cases) {
        cltCharServer* p = Person(id++, c.from, 10, 10);
        p->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(c.level);
        // The maximum is raised above the 50 that Person gives, so a revival that restored the old
        // life would not pass as full.
        p->clParam.siMaxLife = p->clParam.siClassicMaxLife = 300;
        p->SetLife(0);
        p->siDeathCause = static_cast<SI16>(c.cause);
        std::strcpy(p->szKillerName, "Wolf");
        p->ReviveAtVillage();
        EXPECT_EQ(p->GetMapIndex(), c.map) << c.what;
        if (c.map == kStartMap) {
            // These values come from the warp that the revival stored, not from where the
            // character stands. No draws are scripted here, so the tile it was finally given is
            // not checked.
            EXPECT_EQ(p->clPendingWarp.GetMapIndex(), kStartMap) << c.what;
            EXPECT_EQ(p->clPendingWarp.GetX(), 27) << c.what;
            EXPECT_EQ(p->clPendingWarp.GetY(), 87) << c.what;
            EXPECT_EQ(p->siWarpReason, 56) << c.what;
        }
        EXPECT_EQ(p->GetLife(), p->clParam.GetMaxLife()) << c.what;
        EXPECT_EQ(p->siDeathCause, 0) << c.what;
        EXPECT_STREQ(p->szKillerName, "") << c.what;
    }
}

TEST_F(ServerCharWarpTest, ARevivalInPlaceStaysExactlyThere) {
    cltCharServer* p = Person(7, 6, 10, 10);
    Person(8, 6, 11, 11);
    p->SetLife(0);
    // The character leaves the map while its coordinates still name its old tile (10, 10), and
    // only then takes the place where character 8 stands. A revival that looked for a free tile
    // would move it off (11, 11).
    p->RemoveFromMap();
    p->SetX(11), p->SetY(11);  // where the other stands
    p->ReviveInPlace(true);
    EXPECT_EQ(p->GetMapIndex(), 6);
    EXPECT_EQ(p->GetX(), 11);
    EXPECT_EQ(p->GetY(), 11);
    EXPECT_EQ(p->siWarpReason, 200);
    EXPECT_GT(p->GetLife(), 0);
}

}  // namespace
