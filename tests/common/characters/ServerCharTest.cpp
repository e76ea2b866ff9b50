// The server character's set-up, its timed boundaries, warps, key renewal, first action and the small
// shared operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/map/cltGateManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/records/CharSlotInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"

using namespace chartest;

namespace {

class ServerCharTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        // A fixed clock makes each time difference in the tests exact; a test moves it by hand.
        main->CurrentClock = 1000000;
    }
    // A person in slot 7 (char unique 7, person id 70).
    cltCharServer* Person(SI32 x = 10, SI32 y = 10) {
        // The slot is added only once, so a later call within a test sets the same object up again
        // instead of making a second one.
        cltCharServer* s = cm->GetCharServer(7) ? cm->GetCharServer(7) : AddOwnSlot(7);
        Place(7, 7, KIND_HERO, x, y, nullptr, 0, 70);
        // A life above 0 matters to the warp tests, since a dead character takes no warp to a
        // gate.
        s->SetLife(50);
        return s;
    }
};

}  // namespace

TEST_F(ServerCharTest, ThePoolsHoldEveryOtherCharacterAndAPersonIsFoundByItsCharUnique) {
    // every other character's slot gets its server object when its id is first taken
    SI32 others = 0;
    // This scan has to run before any id is taken, as TakeChar creates the object that GetChar
    // then finds.
    for (SI32 id = 3000; id < 20000; ++id)
        if (cm->GetChar(id)) ++others;
    EXPECT_EQ(others, 0);
    for (SI32 id : {3000, 11111, 19999}) EXPECT_NE(dynamic_cast<cltCharServer*>(cm->TakeChar(id)), nullptr) << id;
    EXPECT_EQ(cm->GetChar(2999), nullptr) << "the persons' slots belong to the server's client pool";
    // Person slots are not filled by TakeChar here; the test adds the object itself, and the
    // look-up by char unique must return that same object.
    cltCharServer* last = AddOwnSlot(2999);
    Place(2999, 2999, KIND_HERO);
    EXPECT_EQ(cm->CharIdFromUnique(2999), 2999);
    EXPECT_EQ(cm->GetCharServer(2999), last);
}

TEST_F(ServerCharTest, InitRestartsTheTimersButTheFourthAndKeepsThePersonsSlotRecords) {
    cltCharServer* p = Person();
    sCharSlotInfo* records = p->GetSlotRecords();
    ASSERT_NE(records, nullptr);
    // Each value set here differs from what a set-up gives, so the checks after the second Person
    // call tell what was reset from what was kept.
    p->clTimer[0].uiLastStamp = 1;
    p->clTimer[3].uiLastStamp = 5;
    p->clTimer[3].uiEnabled = 0;
    p->SetUpdateSwitch(3, 1, 0);
    p->dwPassClock[4] = 44;
    main->CurrentClock = 2000000;
    Person();  // the id set up again
    EXPECT_EQ(p->GetSlotRecords(), records) << "allocated once";
    // The intervals are checked for each timer, but the timer at index 3 keeps its stamp of 5 and
    // stays disabled, while the others take the new clock and are enabled.
    for (SI32 i = 0; i < cltCharServer::kTimerCount; ++i) {
        EXPECT_EQ(p->clTimer[i].uiInterval, cltCharServer::kTimerIntervals[i]) << i;
        EXPECT_EQ(p->clTimer[i].uiLastStamp, i == 3 ? 5u : 2000000u) << i;
        EXPECT_EQ(p->clTimer[i].uiEnabled, i == 3 ? 0 : 1) << i;
    }
    EXPECT_EQ(p->GetUpdateSwitch(3).uiOn, 0);
    EXPECT_EQ(p->dwPassClock[0], 2000000u);
    EXPECT_EQ(p->dwPassClock[4], 44u) << "the fifth runs across set-ups";
    EXPECT_EQ(p->GetSpawnGroup(), -1);
    // a monster keeps none
    Place(8500, 8500, KIND_WOLF);
    EXPECT_EQ(Server(8500)->GetSlotRecords(), nullptr);
}

TEST_F(ServerCharTest, TheBoundariesOfSilenceWarpDistanceThrottleAndSwitches) {
    cltCharServer* p = Person();
    // The limit is 180,000 ms and is itself still allowed: from 1000 to 181000 nothing closes, one
    // ms later it does. A last clock of 0 stands for no message yet and never closes. In the last
    // row the clock lies before the stamp, so the unsigned difference wraps to a huge value and
    // closes.
    struct Silence {
        UI32 last, now;
        bool closes;
    };
    // 0xFFFFFF00 + 180,000 wraps past zero
    for (const Silence& c : {Silence{1000, 181000, false}, Silence{1000, 181001, true}, Silence{0, 900000, false},
                             Silence{0xFFFFFF00u, 0xFFFFFF00u + 180000u, false},
                             Silence{0xFFFFFF00u, 0xFFFFFF00u + 180001u, true}, Silence{181001, 1000, true}}) {
        p->dwLastMsgClock = c.last;
        main->CurrentClock = c.now;
        EXPECT_EQ(p->CheckSilence(), c.closes) << c.last << " " << c.now;
    }
    Place(8500, 8500, KIND_WOLF);
    // The silence here is 899,999 ms, far over the limit, so only the kind of character can make
    // the result false.
    Server(8500)->dwLastMsgClock = 1;
    main->CurrentClock = 900000;
    EXPECT_FALSE(Server(8500)->CheckSilence()) << "only persons";

    struct Warp {
        SI32 sx, sy;
        bool ready;
    };
    // The person stands at 10,10 and each axis is judged alone: 21,15 is 11 and 5 away and ready,
    // while 22,10 is 12 away on one axis and refused. In a straight line the first would be the
    // longer way, about 12.08 against 12. The pair -1,-1 is ready too.
    for (const Warp& c : {Warp{21, 15, true}, Warp{22, 10, false}, Warp{10, -2, false}, Warp{-1, -1, true}}) {
        sWarpInfo warp;
        warp.Set(1, 5, 0, 0, 30, 30, static_cast<SI16>(c.sx), static_cast<SI16>(c.sy));
        p->SetWarp(warp, 7);
        EXPECT_EQ(p->IsWarpReady(), c.ready) << c.sx << "," << c.sy;
    }
    p->ClearWarp();
    EXPECT_FALSE(p->IsWarpReady());

    for (UI32 now : {500000u, 0xFFFFFE00u}) {
        main->CurrentClock = now;
        // A stamp 5000 ms back lets the first call pass. That call takes the current clock as its
        // stamp, so the second one at the same time is throttled.
        p->dwThrottleClock = now - 5000;
        EXPECT_FALSE(p->IsThrottled(1000)) << now;
        EXPECT_TRUE(p->IsThrottled(1000)) << now;
        main->CurrentClock = now + 999;  // wraps in the second round
        EXPECT_TRUE(p->IsThrottled(1000)) << now;
        main->CurrentClock = now + 1000;
        // A throttled call must not move the stamp: if the one at 999 ms had done so, this one
        // would come only 1 ms later and be refused.
        EXPECT_FALSE(p->IsThrottled(1000)) << now;
    }

    p->SetUpdateSwitch(17, 1, 4);
    p->SetUpdateSwitch(18, 1, 4);
    // The calls with 18 and -1 must pass without harm; only switch 17 is read back.
    p->SetUpdateSwitch(-1, 1, 4);
    EXPECT_EQ(p->GetUpdateSwitch(17).uiOn, 1);
    EXPECT_EQ(p->GetUpdateSwitch(17).siArgument, 4);
}

TEST_F(ServerCharTest, AWarpToAMapsEntryGateStopsTheCharacterAndSkipsWhatItCannotTake) {
    cltGateManager* gates = MainManager<cltMapManager>(main)->GetGateManager();
    ASSERT_NE(gates, nullptr);
    sGateInfo gate;
    // The gate stands on map 2 at 3,3 and leads to map 7 at 20,21; the warp must carry the far
    // end, not the place of the gate.
    gate.Set(5, "in", 1, 0, 0, 2, 3, 3, 7, 20, 21, 0);
    ASSERT_TRUE(gates->SetGate(&gate));
    gate.Set(6, "second", 1, 0, 0, 2, 4, 4, 7, 30, 31, 0);
    gates->SetGate(&gate);
    // This is the only gate into map 8, and the cases below expect that a warp to map 8 is
    // ignored.
    gate.Set(200, "far", 1, 0, 0, 2, 5, 5, 8, 22, 23, 0);
    gates->SetGate(&gate);
    cltMapManager* maps = MainManager<cltMapManager>(main);
    cltCharServer* p = Person();
    // The call goes through the base class to show that the server's override is reached by
    // virtual dispatch.
    static_cast<cltCharCommon*>(p)->SetWarpToGate(maps, 7, 12);  // through the base's slot
    EXPECT_TRUE(HasWarp(p, 7, 20, 21, 12)) << "the lowest gate into the map";
    EXPECT_EQ(p->clPendingWarp.GetValueA(), -1);
    EXPECT_EQ(p->clReservedOrder.uiKind, ORDER_STOP);
    struct Ignored {
        SI16 map;
        bool dead;
    };
    for (const Ignored& c : {Ignored{8, false}, Ignored{100, false}, Ignored{-1, false}, Ignored{7, true}}) {
        // The warp from the case before would otherwise still be pending and hide the result.
        p->ClearWarp();
        p->SetLife(c.dead ? 0 : 50);
        p->SetWarpToGate(maps, c.map, 12);
        EXPECT_FALSE(p->clPendingWarp.GetWarp()) << c.map << " " << c.dead;
    }
}

TEST_F(ServerCharTest, KeyRenewalSendsMessage1WithTheNewKeysAndReKeysTheCoder) {
    testsupport::FakeServerCore core;
    core.getServerValue = [] { return 0x0203; };
    cltCharServer* p = Person();
    OwnClient& client = Client(7);
    // RenewCoderKey acts only while a renewal is raised, so without this call nothing would be
    // sent.
    p->OnConnect();  // the connection raises the renewal
    // The two scripted draws become the two keys. A key is one byte, so 0x1234 leaves 0x34.
    platform::ScriptGameRand({0x1234, 0x56});
    p->RenewCoderKey();
    // Size 13, type 1, then 7 in four bytes, the two keys, and the server value 0x0203 with its
    // low byte first.
    const std::vector<UI8> expected = {13, 0, 0, 1, 0, 7, 0, 0, 0, 0x34, 0x56, 0x03, 0x02};
    EXPECT_EQ(client.All(), std::vector<std::vector<UI8>>{expected});
    EXPECT_EQ(client.Session().GetCoderA().GetKeyA(), 0x34);
    EXPECT_EQ(client.Session().GetCoderA().GetKeyB(), 0x56);
    p->RenewCoderKey();
    // The client was not cleared, so a count of 1 means that the second call added nothing.
    EXPECT_EQ(client.All().size(), 1u) << "once per renewal";
}

TEST_F(ServerCharTest, TheFirstActionWaitsUntilReadyThenEntersItsCellAndAsksForTheLettersOnce) {
    std::vector<std::vector<UI8>> db;
    // Requests to the database go out on session 0; the bytes are copied, as the packet belongs to
    // the sender.
    main->onSendDBMsg = [&](SI32 session, const void* packet, size_t size) {
        EXPECT_EQ(session, 0);
        db.emplace_back(static_cast<const UI8*>(packet), static_cast<const UI8*>(packet) + size);
        return true;
    };
    cltCharServer* p = Person(12, 14);
    Client(7);
    p->FirstActionStep();
    EXPECT_EQ(p->pclSectorCell, nullptr) << "not ready yet";
    EXPECT_TRUE(db.empty());
    p->bReady = 1;
    p->FirstActionStep();
    // The second call checks that the letters are asked for once; db is compared as a whole, so a
    // repeated request would show.
    p->FirstActionStep();
    ASSERT_NE(p->pclSectorGrid, nullptr);
    EXPECT_EQ(p->pclSectorCell, p->pclSectorGrid->CellAt(12, 14));
    const std::vector<UI8> letters = {12, 0, 0, 0xEE, 0x13, 0, 0, 0, 70, 0, 0, 0};  // 5102, person 70
    EXPECT_EQ(db, std::vector<std::vector<UI8>>{letters});
    // a character without a connection enters at once and asks nothing
    Place(8500, 8500, KIND_WOLF);
    Server(8500)->FirstActionStep();
    EXPECT_NE(Server(8500)->pclSectorCell, nullptr);
    EXPECT_EQ(db.size(), 1u);
}

TEST_F(ServerCharTest, TheSharedRateNameCopyAndExperienceCut) {
    cltCharServer* p = Person();
    for (UI32 start : {50000u, 0xFFFFFE00u}) {  // the second window wraps the clock
        // The rate belongs to the character manager and not to one person, so calls made earlier
        // through any character would count into this window.
        p->GetCharManager()->clGlobalRate.Reset();
        main->CurrentClock = start;
        for (SI32 i = 0; i < 10; ++i) EXPECT_TRUE(p->CheckGlobalRate()) << i;
        main->CurrentClock = start + 999;
        EXPECT_FALSE(p->CheckGlobalRate()) << "the eleventh within the window";
        main->CurrentClock = start + 1000;
        // The window is 1000 ms long from its first call: ten calls pass at the start, 999 ms
        // later it is still closed, and at 1000 ms a new window opens.
        EXPECT_TRUE(p->CheckGlobalRate());
    }
    p->GetCharManager()->clGlobalRate.Reset();

    char name[20];
    // Filled without a terminator, so reading the name back as a string works only if the copy
    // writes the zero itself. Of the 25 letters 19 fit, with the zero in the last byte.
    std::memset(name, 'x', sizeof name);
    CopyName20(name, "abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(std::string(name), "abcdefghijklmnopqrs");
    CopyName20(name, nullptr);
    EXPECT_EQ(std::string(name), "abcdefghijklmnopqrs") << "nothing without a text";

    cltPIPInfo ip;
    struct Cut {
        SI64 exp, amount, left, taken;
    };
    // An experience below the amount drops to 0 and the result is 0: 150 cut by 200 gives 0 and 0,
    // whereas an exact 200 gives 0 left and 200 taken.
    for (const Cut& c : {Cut{150, 200, 0, 0}, Cut{300, 200, 100, 200}, Cut{200, 200, 0, 200}}) {
        ip.clCommon.siExp = c.exp;
        EXPECT_EQ(ip.DecreaseExp(c.amount), c.taken) << c.exp;
        EXPECT_EQ(ip.clCommon.siExp, c.left) << c.exp;
    }
}

TEST_F(ServerCharTest, InTheVillageWarAnEnemyOnAVillageMapWithALiveGodIsPutOutNearTheVillage) {
    // The type has to be set before the start and the map load that follow, so the server is
    // started a second time here.
    mapType = 9;  // the test map is village 9's
    Start(PROGRAMMODE_SERVER);
    ASSERT_NE(MainManager<cltMapManager>(main)->LoadMapFile(0, 0, "map\\Test\\Test.Map", cm, nullptr, nullptr), nullptr);
    // The test's own village manager replaces the installed one; its two fields say which
    // character is the god of which village.
    auto* villages = main->Install(MainManagerMember<cltVillageManager>(), new GodVillages);
    villages->AddVillage(9, "Nine", 5, 5, 0, 0, false, false);
    villages->AddVillage(4, "Four", 8, 8, 0, 0, false, false);
    villages->AddVillage(6, "Six", 9, 9, 0, 0, false, false);
    // Village 9 is at war with village 4, which makes a person whose home is 4 an enemy on this
    // map.
    villages->GetVillage(9)->siWarTarget = 4;
    Place(8500, 8500, KIND_WOLF, 30, 30);  // the god on its tile
    villages->godVillage = 9;
    villages->godId = 8500;
    struct Case {
        UI8 war;
        SI8 home;
        bool godAlive, pending, placed;
    };
    // Each row after the first changes a single condition of it, so each condition is shown to be
    // needed on its own.
    const Case cases[] = {
        {1, 4, true, false, true},    // an enemy is put out
        {0, 4, true, false, false},   // no war time
        {1, 6, true, false, false},   // a village not at war with it
        {1, 9, true, false, false},   // its own village
        {1, 4, false, false, false},  // the god is dead
        {1, 4, true, true, false},    // a warp already pending stays
    };
    for (const Case& c : cases) {
        main->uiWarSwitch = c.war;
        Server(8500)->SetLife(c.godAlive ? 100 : 0);
        cltCharServer* p = Person(12, 12);
        // The home is set after Person has set the character up again for this case.
        p->GetPersonInfo()->clBI.siHomeVillage = c.home;
        sWarpInfo other;
        other.Set(1, 3, 0, 0, 1, 1, -1, -1);
        // A warp to another map with reason 7; it must come through the step untouched, neither
        // replaced nor cleared.
        if (c.pending) p->SetWarp(other, 7);
        p->PassStep();
        const sWarpInfo& w = p->clPendingWarp;
        if (c.placed) {
            ASSERT_TRUE(w.GetWarp());
            EXPECT_EQ(w.GetMapIndex(), 0) << "the world map";
            EXPECT_EQ(p->siWarpReason, 300);
            // The place is not one fixed tile, so the check allows 20 tiles either way from
            // village 9's position 5,5.
            EXPECT_LE(std::abs(w.GetX() - 5), 20) << "near the village's place on it";
            EXPECT_LE(std::abs(w.GetY() - 5), 20);
        } else if (c.pending) {
            EXPECT_TRUE(HasWarp(p, 3, 1, 1, 7));
        } else {
            EXPECT_FALSE(w.GetWarp()) << int(c.war) << " " << int(c.home) << " " << c.godAlive;
        }
        p->ClearWarp();
    }
}

TEST_F(ServerCharTest, APersonOnAnInstanceDungeonItsSlotDoesNotHoldGoesBackToTheEntranceGate) {
    testsupport::FakeServerCore server;
    std::vector<std::pair<SI32, SI32>> asked;
    bool holds = false;
    // The callback reads holds by reference, so each case can change the answer, and it records
    // the question to show when the server is asked at all.
    server.holdsInstanceSlot = [&](SI32 id, SI32 mapIndex) {
        asked.emplace_back(id, mapIndex);
        return holds;
    };
    sGateInfo gate;
    gate.Set(405, "dungeon", 1, 0, 0, 2, 33, 44, 185, 5, 5, 0);  // stands on map 2, leads into 185
    MainManager<cltMapManager>(main)->GetGateManager()->SetGate(&gate);
    struct Case {
        SI32 id, mapIndex;
        bool holds, asks, leaves;
    };
    const Case cases[] = {
        {7, 185, false, true, true},     // back to the gate of 185 + 220
        {7, 185, true, true, false},     // its instance runs there
        {7, 179, false, false, false},   // below the dungeons
        {7, 195, false, false, false},   // above them
        {8500, 185, false, false, false} // not a person
    };
    for (const Case& c : cases) {
        asked.clear();
        holds = c.holds;
        if (c.id != 7) Place(c.id, c.id, KIND_WOLF);
        cltCharServer* s = c.id == 7 ? Person() : Server(c.id);
        s->GetPersonInfo()->clBI.SetMapIndex(static_cast<SI16>(c.mapIndex));
        s->PassStep();
        // Outside the dungeon maps, and for a character that is no person, the question must not
        // even be put.
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.id << " " << c.mapIndex;
        // The target is where gate 405 itself stands, map 2 at 33,44, and not the 5,5 inside the
        // dungeon; 56 is the reason given with the warp.
        if (c.leaves) EXPECT_TRUE(HasWarp(s, 2, 33, 44, 56));
        else EXPECT_FALSE(s->clPendingWarp.GetWarp()) << c.id << " " << c.mapIndex << " " << c.holds;
        s->ClearWarp();
    }
    // a dungeon whose entrance gate is not in the table keeps the person where it is
    cltCharServer* p = Person();
    // Map 190 would need gate 190 + 220 = 410, which was never set. The server still answers that
    // the slot is not held, as the last case left holds false.
    p->GetPersonInfo()->clBI.SetMapIndex(190);
    p->PassStep();
    EXPECT_FALSE(p->clPendingWarp.GetWarp());
}

TEST_F(ServerCharTest, TheServersFrameFollowsTheTimeSinceTheAnimationStarted) {
    cltKindInfo* dog = kinds->GetKindInfo(KIND_DOG);
    ASSERT_EQ(dog->clCharAniManager.Add(ANITYPE_MOVE, 0, nullptr, 0, 4, 3, 2, 0, 0, 0, 0, 0, 0), 1);  // 4 frames, delay 2
    Place(8500, 8500, KIND_DOG);
    cltCharServer* s = Server(8500);
    s->SetAnimation(ANITYPE_MOVE);
    // The start is set by hand so that the steps below can be counted from a known clock.
    s->clAni.uiRestartClock = 1000000;
    // The result is 1 when the call changed the frame and 0 when it stayed.
    struct Step {
        UI32 at;  // ms since the start
        SI32 result, frame;
    };
    // 100 ms a frame; the last frame ends in a restart
    const Step steps[] = {{0, 0, 0}, {99, 0, 0}, {100, 1, 1}, {150, 0, 1}, {350, 1, 3}, {351, 1, 0}};
    for (const Step& st : steps) {
        main->CurrentClock = 1000000 + st.at;
        EXPECT_EQ(s->GetFrameNum(0), st.result) << st.at;
        EXPECT_EQ(s->clAni.siAniStep, st.frame) << st.at;
    }
    EXPECT_EQ(s->clAni.uiRestartClock, 1000351u) << "the restart takes a new start";
    // a start in the future counts as 10,000 ms: the last frame
    s->clAni.uiRestartClock = main->CurrentClock + 5;
    // 10,000 ms at 100 ms a frame would be frame 100, which is held to the last one, 3.
    EXPECT_EQ(s->GetFrameNum(0), 1);
    EXPECT_EQ(s->clAni.siAniStep, 3);
    // without a delay the frame stays 0
    s->clAni.siAniStep = 0;
    s->clAni.siDelay = 0;
    main->CurrentClock += 5000;
    EXPECT_EQ(s->GetFrameNum(0), 0);
    // an animation the set lacks gives 0 without a log line; one of no frames is logged
    s->SetAnimation(ANITYPE_FARM);
    platform::TakeRecordedErrors();
    EXPECT_EQ(s->GetFrameNum(0), 0);
    // An animation that is in the set but has no frames, unlike the one above, which the set does
    // not have.
    ASSERT_EQ(dog->clCharAniManager.Add(ANITYPE_WAIT0, 0, nullptr, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0), 1);
    s->SetAnimation(ANITYPE_WAIT0);
    EXPECT_EQ(s->GetFrameNum(0), 0);
    const std::string log = dir.Read("Config/ErrorLog.log");
    const std::string line = "GetFrameNum() Kind:6 ani:" + std::to_string(ANITYPE_WAIT0);
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // First and last hit at the same place mean a single line, so the missing animation before it
    // logged nothing.
    EXPECT_EQ(log.find("GetFrameNum()"), log.rfind("GetFrameNum()")) << "one line only";
}
