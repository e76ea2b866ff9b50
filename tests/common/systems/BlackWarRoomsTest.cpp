/*
 * Runs the fifteen-room black war through its manager against a recorded world: people apply,
 * Start shares them out among the rooms, Action moves the rooms on as the clock advances, and a
 * room ends by a win or through EndAll. The tests do the battle code's part themselves, lowering
 * the alive counts and setting a room's state by hand. Results are read both from the manager and
 * from the lists the world keeps of messages, database requests, items, warps and logs. Those
 * lists grow until cleared, so tests that count one step's output clear them just before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg7300BlackWar.h"
#include "common/systems/cltBlackWarReformManager.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/common/systems/BlackWarTestWorld.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

using namespace blackwartest;

constexpr SI32 kCatar = 40, kRifle = 41, kDaegum = 42, kBoss = 30;

class BlackWarRoomsTest : public ::testing::Test {
protected:
    // The error list is drained as well as silenced, because tests count the reports exactly and
    // one left from earlier would shift them. The texts go into the global text manager, which the
    // room messages are built from; strength 300 is the default that single tests override.
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        world.kinds = {{"KIND_CATAR", kCatar}, {"KIND_RIFLE", kRifle}, {"KIND_DAEGUM", kDaegum}, {"KIND_BLACKBOSS", kBoss}};
        const std::string texts = testsupport::TableBytes(
            "5857\tBossName\n5858\tThe boss is here\n5883\t%s won in %s by %s\n5884\tBlack army\n5885\t%s lost\n");
        g_clTextMgr.Init();
        g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1);
        world.hasMinister = true;
        world.minister.siWarStrength = 300;
    }
    void TearDown() override { platform::ClearGameRandScript(); }

    void LoadUnits() {
        const std::string table = testsupport::TableBytes(
            "<data>\nKind\tNum\tBasicLevel\tRandomLevel\nKIND_BLACKBOSS\t1\t80\t5\nKIND_CATAR\t100\t20\t5\n"
            "KIND_RIFLE\t100\t25\t5\nKIND_DAEGUM\t100\t30\t5\n");
        ASSERT_TRUE(rooms.LoadUnitBuffer(table.data(), table.size()));
    }
    // A connected person who applied, in a party (0 none).
    SI32 Apply(SI32 id, SI32 party = 0) {
        // The character's number is id, but its person number is 1000 + id, and applicants are
        // looked up by the person number.
        world.AddPerson(id, "P" + std::to_string(id));
        world.chars[id].party = party;
        sPersonIdName person;
        person.Set(world.chars[id].person, world.chars[id].name.c_str());
        return rooms.AddApplicant(person);
    }
    void Tick() {
        // One millisecond more than ten seconds, since a wait here ends only once more than 10000
        // ms have passed.
        world.clock += 10001;
        rooms.Action();
    }
    // The battle code's count of kills in a room: the live ones until `alive` are left.
    void KillDownTo(SI32 room, SI32 alive) {
        // GetRoom hands out a reference to the manager's own room, so the counts lowered here are
        // the ones the next Action reads. From 150 alive, KillDownTo(room, 21) kills 129.
        sBlackWarRoom& r = rooms.GetRoom(room);
        for (SI32 id : world.LiveMonsters(-1)) {
            if (r.siAliveUnits <= alive) return;
            Char& c = world.chars[id];
            if (c.roomMonster != room) continue;
            c.live = false;
            --r.siAliveUnits;
            // A kind without a row in the unit table gives a negative index; it still counts as a
            // death in the room but has no row count to lower.
            const SI32 row = rooms.FindUnitRow(c.kind);
            if (row >= 0 && r.clUnit[row].siAlive > 0) --r.clUnit[row].siAlive;
        }
    }
    std::vector<SI32> FighterCounts() const {
        std::vector<SI32> counts;
        for (SI32 n = 0; n < kBlackWarRooms; ++n) counts.push_back(rooms.GetRoom(n).siFighterCount);
        return counts;
    }

    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};  // reports are recorded
    RecordingWorld world;
    // Holds the address of world, so world has to be declared before it; members are destroyed in
    // reverse order, which takes rooms down while the world is still there.
    WorldScope scope{&world};
    cltBlackWarReformManager rooms;
};

// The table names the boss first, yet it must end up at index 3, right behind the three ordinary
// rows, and not be counted among them.
TEST_F(BlackWarRoomsTest, TheUnitFileListsOrdinaryRowsFirstAndTheBossBehindThem) {
    LoadUnits();
    EXPECT_EQ(rooms.GetOrdinaryRowCount(), 3);
    EXPECT_EQ(rooms.GetUnitRow(0).siKind, kCatar);
    EXPECT_EQ(rooms.GetUnitRow(2).siKind, kDaegum);
    EXPECT_EQ(rooms.GetUnitRow(3).siKind, kBoss);
    EXPECT_EQ(rooms.GetUnitRow(3).siBasicLevel, 80);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());

    // Ten ordinary rows is the limit: of these eleven the last is dropped with a report, and the
    // boss after it finds no row either.
    std::string many = "<data>\nKind\tNum\tBasicLevel\tRandomLevel\n";
    for (int i = 0; i < 11; ++i) many += "KIND_CATAR\t10\t1\t1\n";
    many += "KIND_BLACKBOSS\t1\t80\t5\n";
    const std::string table = testsupport::TableBytes(many);
    // Loading still returns true when rows are dropped. It also starts from an empty table: were
    // the three earlier rows kept, five rows would be refused here instead of two.
    ASSERT_TRUE(rooms.LoadUnitBuffer(table.data(), table.size()));
    EXPECT_EQ(rooms.GetOrdinaryRowCount(), 10);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);  // the eleventh ordinary row and the boss row
    EXPECT_EQ(errors[0].caption, "fdj82jfd");
    EXPECT_EQ(errors[0].text, "dsif83jf");

    testsupport::TempGameFolder empty;
    EXPECT_FALSE(rooms.LoadUnitFile());
    const auto missing = platform::TakeRecordedErrors();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].caption, "Error");
    EXPECT_EQ(missing[0].text, "Don't LoadFile: WarInfo.txt");
}

// Strengths of 300 and 600 are kept, while 99 and 700 both become 100. A value that is too high
// therefore falls to 100 and is not cut to 600, and having no minister gives 100 too.
TEST_F(BlackWarRoomsTest, TheMinistrysStrengthOutsideItsRangeBecomes100) {
    struct Case {
        bool minister;
        SI32 strength, expect;
    };
    for (const Case c : {Case{true, 700, 100}, Case{true, 300, 300}, Case{true, 99, 100}, Case{true, 600, 600},
                         Case{false, 0, 100}}) {
        // A new manager for each case, because Start refuses while a war is running.
        cltBlackWarReformManager fresh;
        const std::string table =
            testsupport::TableBytes("<data>\nKind\tNum\tBasicLevel\tRandomLevel\nKIND_CATAR\t10\t1\t1\n");
        ASSERT_TRUE(fresh.LoadUnitBuffer(table.data(), table.size()));
        world.hasMinister = c.minister;
        world.minister.siWarStrength = c.strength;
        ASSERT_TRUE(fresh.Start(0));
        EXPECT_EQ(fresh.GetStrength(), c.expect) << c.strength;
        EXPECT_EQ(fresh.GetRoom(14).siStrength, c.expect);
        // A room's map is 180 plus its number, so room 14 has 194.
        EXPECT_EQ(fresh.GetRoom(14).siMap, 194);
        EXPECT_EQ(fresh.GetRoom(14).siExitGate, 414);
        EXPECT_FALSE(fresh.Start(0));  // already running
    }
    testsupport::TempGameFolder empty;
    cltBlackWarReformManager noUnits;
    // With no rows loaded and no unit file in the folder, Start has to refuse.
    EXPECT_FALSE(noUnits.Start(0));
}

// AddApplicant returns the applicant's index on success, -2 for somebody already listed and -1
// when the list is full. The list holds 750, which is fifteen rooms of fifty.
TEST_F(BlackWarRoomsTest, ApplicationsRefuseARepeatAndAFullList) {
    EXPECT_EQ(Apply(1), 0);
    EXPECT_EQ(Apply(1), -2);
    for (SI32 id = 2; id <= 750; ++id) ASSERT_EQ(Apply(id), id - 1);
    EXPECT_EQ(Apply(751), -1);
    EXPECT_EQ(rooms.FindApplicant(1000 + 750), 749);
    // 5 is a character's number, not a person's, so nothing is found although character 5 did
    // apply.
    EXPECT_EQ(rooms.FindApplicant(5), -1);
}

// People without a party go in order of application, five to a room before the next room is
// opened: 1 to 5 into room 0, 6 to 10 into room 1, and 51 to 55 into room 10. Rooms 11 to 14 stay
// empty.
TEST_F(BlackWarRoomsTest, SinglesFillTheRoomsFiveAtATime) {
    LoadUnits();
    for (SI32 id = 1; id <= 55; ++id) Apply(id);
    // A busy person still gets his place and the state message, but not the response sent to the
    // other 54.
    world.chars[1].busy = true;
    ASSERT_TRUE(rooms.Start(0));
    std::vector<SI32> expect(kBlackWarRooms, 0);
    for (SI32 n = 0; n <= 10; ++n) expect[n] = 5;
    EXPECT_EQ(FighterCounts(), expect);
    EXPECT_EQ(world.chars[1].room, 0);
    EXPECT_EQ(world.chars[6].room, 1);
    EXPECT_EQ(world.chars[55].room, 10);
    EXPECT_EQ(rooms.GetApplicant(54).siMap, 190);
    EXPECT_EQ(rooms.GetApplicant(54).uiPlaced, 1);

    const auto infos = world.SentOf(GAMEMSG_RESPONSE_BLACKARMY_STATE);
    ASSERT_EQ(infos.size(), 55u);
    EXPECT_EQ(infos[0].body.size() + 5, 141u);
    const auto info = RecordingWorld::BodyAs<sMsgBlackArmyState>(infos[0].body);
    EXPECT_EQ(info.siState, 1);
    // 1800000 ms, half an hour.
    EXPECT_EQ(info.siTimeLeft, 1800000);
    EXPECT_EQ(info.siMapIndex, 0);
    EXPECT_STREQ(info.szName[0], "P1");
    ASSERT_EQ(world.responses.size(), 54u);  // not the busy one
    EXPECT_EQ(world.responses[0], (std::vector<SI32>{2, 1910, 400, 0}));
    EXPECT_TRUE(world.db.empty());  // nobody left over
}

// A room takes at most 50 fighters and a party is never split, so a party can be left over while
// single places remain. Whoever gets no place has his 5000 asked back through the database.
TEST_F(BlackWarRoomsTest, APartyGoesWholeToTheNextRoomWithPlacesAndOneThatFitsNowhereIsPaidBack) {
    LoadUnits();
    SI32 id = 1, party = 1;
    // Adds one party and returns its number. Numbering starts at 1 because 0 means no party.
    auto addParty = [&](SI32 size) {
        for (SI32 i = 0; i < size; ++i) Apply(id++, party);
        return party++;
    };
    // 105 parties over 15 rooms make 7 parties, or 42 people, per room. With the later ones the
    // total is 729 applicants, still below the list's 750.
    for (SI32 i = 0; i < 105; ++i) addParty(6);  // seven rounds: 42 in every room
    for (SI32 n = 0; n < kBlackWarRooms; ++n) addParty(n == 2 ? 2 : 6);  // 48 each, room 2 44
    const SI32 late = addParty(6);  // rooms 0 and 1 have 2 places left: room 2
    const SI32 left = addParty(6);  // nowhere
    Apply(id++);  // an applicant whose character is gone
    const SI32 gone = id - 1;
    // Room 0 still has two places, so a single person would fit; he is left out because his
    // character is no longer valid, and his money is asked back all the same.
    world.chars[gone].valid = false;
    ASSERT_TRUE(rooms.Start(0));

    for (auto& [cid, c] : world.chars) {
        if (c.party == late) {
            EXPECT_EQ(c.room, 2) << cid;
        }
        if (c.party == left) {
            EXPECT_EQ(c.room, -1) << cid;
        }
    }
    EXPECT_EQ(rooms.GetRoom(2).siFighterCount, 50);
    EXPECT_EQ(rooms.GetRoom(0).siFighterCount, 48);

    std::vector<SI32> refused;
    for (const auto& r : world.responses)
        if (r[1] == 1914) refused.push_back(r[0]);
    EXPECT_EQ(refused.size(), 6u);  // the gone one is not online
    ASSERT_EQ(world.db.size(), 7u);
    for (const Bytes& b : world.db) {
        const auto back = RecordingWorld::BodyAs<sDBRequest_BlackWarMoney>(b);
        EXPECT_EQ(b.size(), 152u);
        EXPECT_EQ(back.siReason, 20);
        EXPECT_EQ(back.siMoney, 5000);
    }
    // Seven refunds of 5000: the six of the party that did not fit and the one whose character is
    // gone.
    EXPECT_EQ(world.feeLowered, 35000);
    SI32 leftLogs = 0, roomLogs = 0;
    for (const auto& g : world.gameLogs) {
        // Each comparison yields 0 or 1, so the sums count the matching log entries: one per
        // refund and one per room.
        leftLogs += g == std::vector<SI32>{53, 1};
        roomLogs += g == std::vector<SI32>{53, 2};
    }
    EXPECT_EQ(leftLogs, 7);
    EXPECT_EQ(roomLogs, 15);
}

// With a strength of 400 the units come in three lots: 150, then 130 to fill up from 20, then the
// last 120, which leaves 140 alive. The boss needs both the full 400 made and no more than 20
// alive.
TEST_F(BlackWarRoomsTest, ARoomKeeps150AliveTopsUpAt20AndGetsItsBossAfterAllItsUnits) {
    LoadUnits();
    world.minister.siWarStrength = 400;
    Apply(1);
    ASSERT_TRUE(rooms.Start(0));
    const sBlackWarRoom& room = rooms.GetRoom(0);
    Tick();
    EXPECT_EQ(room.siAliveUnits, 150);
    EXPECT_EQ(room.siMadeUnits, 150);
    EXPECT_EQ(room.siState, 4);
    KillDownTo(0, 21);
    Tick();
    EXPECT_EQ(room.siMadeUnits, 150);  // 21 alive: no top-up
    KillDownTo(0, 20);
    Tick();
    EXPECT_EQ(room.siAliveUnits, 150);
    EXPECT_EQ(room.siMadeUnits, 280);
    KillDownTo(0, 20);
    Tick();
    EXPECT_EQ(room.siMadeUnits, 400);  // the strength reached
    EXPECT_EQ(room.siAliveUnits, 140);
    EXPECT_FALSE(room.uiBossMade);
    KillDownTo(0, 21);
    Tick();
    EXPECT_FALSE(room.uiBossMade);
    for (const auto& m : world.made) ASSERT_NE(m[0], kBoss);
    KillDownTo(0, 20);
    // Emptied so that the next tick's list holds just the boss's arrival: twenty guards first,
    // then the boss.
    world.made.clear();
    Tick();
    EXPECT_TRUE(room.uiBossMade);
    ASSERT_EQ(world.made.size(), 21u);
    for (SI32 i = 0; i < 20; ++i) {
        EXPECT_EQ(world.made[i][0], kDaegum);
        EXPECT_EQ(world.made[i][1], 30);
    }
    EXPECT_EQ(world.made[20][0], kBoss);
    // Basic level 80 with a random part of 5 gives 80 to 84, while the guards beside him stand at
    // exactly their basic level of 30.
    EXPECT_GE(world.made[20][1], 80);
    EXPECT_LE(world.made[20][1], 84);
    EXPECT_EQ(world.made[20][2], 180);
    // The 20 still standing plus the 21 just made.
    EXPECT_EQ(room.siAliveUnits, 41);
    EXPECT_EQ(world.chats, std::vector<std::string>{"1 BossName The boss is here"});
    // every room makes its own army
    EXPECT_EQ(rooms.GetRoom(14).siMadeUnits, 150);
}

// Placing has a bounded number of tries, so a step without any free tile ends with nothing made.
// Units that failed are not counted as made, and the next tick brings the full 150.
TEST_F(BlackWarRoomsTest, UnitsThatCannotStandWaitForTheNextTick) {
    LoadUnits();
    Apply(1);
    ASSERT_TRUE(rooms.Start(0));
    world.findsTile = false;
    Tick();  // every draw fails: the step ends within its bound
    EXPECT_EQ(rooms.GetRoom(0).siMadeUnits, 0);
    world.findsTile = true;
    Tick();
    EXPECT_EQ(rooms.GetRoom(0).siAliveUnits, 150);
}

TEST_F(BlackWarRoomsTest, AWonRoomEndsAtTheNextTickAndPaysItsBestWhileTheOthersGoOn) {
    LoadUnits();
    for (SI32 id = 1; id <= 6; ++id) Apply(id);  // room 0 takes five, room 1 the sixth
    ASSERT_TRUE(rooms.Start(0));
    const SI32 points[] = {60, 50, 40, 30, 20};
    for (SI32 id = 1; id <= 5; ++id) {
        world.chars[id].roomPoints = points[id - 1];
        // Puts the five on room 0's map, from which the living ones are warped out at the end.
        world.chars[id].map = 180;
    }
    world.chars[1].tired = true;
    world.chars[5].live = false;  // dead fighters are not warped out
    Tick();
    world.sent.clear();
    world.db.clear();
    // Setting the state stands in for the battle code; the room is closed and paid by the
    // following Action, not at this moment.
    rooms.GetRoom(0).siState = 2;  // the boss died
    Tick();

    EXPECT_FALSE(rooms.GetRoom(0).uiActive);
    EXPECT_EQ(rooms.GetRoom(0).siFighterCount, 0);
    EXPECT_TRUE(rooms.GetRoom(1).uiActive);
    for (const auto& [id, c] : world.chars) {
        if (id >= 3000) {
            EXPECT_NE(c.roomMonster, 0) << "room 0's monsters are gone";
        }
    }

    ASSERT_EQ(world.db.size(), 6u);  // the ranking, then one money request per fighter
    EXPECT_EQ(world.db[0].size(), 172u);
    const auto rank = RecordingWorld::BodyAs<sDBRequest_BlackWarRank>(world.db[0]).clRank;
    EXPECT_EQ(rank.siRoom, 0);
    EXPECT_EQ(rank.clEntry[0].siPlace, 1);
    EXPECT_EQ(rank.clEntry[0].siPersonID, 1001);
    EXPECT_STREQ(rank.clEntry[0].szName, "P1");
    EXPECT_EQ(rank.clEntry[4].siPoints, 20);

    // Counts fall with the place, 40, 30, 20 and 10 from the second on; the first gets 25 because
    // he is tired.
    EXPECT_EQ(world.given, (std::vector<std::vector<SI32>>{{1, 5045, 25, 11}, {2, 5045, 40, 11}, {3, 5045, 30, 11},
                                                            {4, 5045, 20, 11}, {5, 5045, 10, 11}}));
    const auto notices = world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_ITEMNOTICE);
    ASSERT_EQ(notices.size(), 5u);
    EXPECT_EQ(notices[0].body.size() + 5, 45u);
    EXPECT_EQ(RecordingWorld::BodyAs<sMsgBlackWarItemNotice>(notices[0].body).siMoney, 1500);  // 60 x 50, tired
    // Index 2 is the second fighter, as index 0 is the ranking: 50 points x 50 = 2500.
    EXPECT_EQ(RecordingWorld::BodyAs<sDBRequest_BlackWarMoney>(world.db[2]).siMoney, 2500);
    EXPECT_EQ(RecordingWorld::BodyAs<sDBRequest_BlackWarMoney>(world.db[2]).siReason, 5);
    EXPECT_EQ(world.payouts, 1500 + 2500 + 2000 + 1500 + 1000);
    ASSERT_EQ(world.warps.size(), 4u);
    EXPECT_EQ(world.warps[0], (std::vector<SI32>{1, 0, 400, 401, 56}));

    std::vector<SI32> states;
    for (const Sent& s : world.SentOf(GAMEMSG_RESPONSE_BLACKARMY_STATE))
        states.push_back(RecordingWorld::BodyAs<sMsgBlackArmyState>(s.body).siState);
    EXPECT_EQ(states, (std::vector<SI32>{2, 2, 2, 2, 2, 4}));  // room 0's five, then room 1
    EXPECT_EQ(world.queued, std::vector<std::string>{"Black army|Room180 won in Room180 by P1|2"});

    // the hero's mark goes out ten seconds later
    world.sent.clear();
    // Exactly ten seconds is still too early; the mark goes out one millisecond later and its
    // entry leaves the waiting list.
    world.clock += 10000;
    rooms.Action();
    EXPECT_TRUE(world.SentOf(GAMEMSG_RESPONSE_MVP_EFFECT).empty());
    world.clock += 1;
    rooms.Action();
    const auto hero = world.SentOf(GAMEMSG_RESPONSE_MVP_EFFECT);
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_EQ(hero[0].to, 1);
    EXPECT_EQ(hero[0].body.size() + 5, 7u);
    EXPECT_EQ(rooms.GetHeroListSize(), 0u);
}

// The minister's date names an hour. Within it Action first reports the war hour, and it starts
// the rooms when minute 59 is reached, after which the hour no longer counts as waiting.
TEST_F(BlackWarRoomsTest, TheMinistrysWarDateStartsTheWarAtMinute59AndEndAllCountsIt) {
    LoadUnits();
    Apply(1);
    world.minister.uiSetCount = 3;
    world.minister.clHead.siPersonID = 11;
    world.minister.siValue = 7;
    world.minister.siRate = 50;
    std::snprintf(world.minister.clHead.szGreeting, sizeof world.minister.clHead.szGreeting, "orders");
    platform::SYSTEMTIME date = {2009, 3, 0, 10, 12, 0, 0, 0};
    world.minister.siWarDate = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(date));
    world.now = date;
    world.now.wMinute = 30;
    rooms.Action();
    EXPECT_TRUE(rooms.IsWarHour());
    EXPECT_FALSE(rooms.IsRunning());
    world.now.wMinute = 59;
    rooms.Action();
    EXPECT_TRUE(rooms.IsRunning());
    EXPECT_TRUE(rooms.IsStartedBySchedule());
    EXPECT_FALSE(rooms.IsWarHour());
    world.now.wHour = 13;

    rooms.EndAll();
    EXPECT_FALSE(rooms.IsRunning());
    EXPECT_EQ(rooms.GetApplicantCount(), 0);
    EXPECT_EQ(world.minister.uiSetCount, 4);
    EXPECT_EQ(world.minister.siWarDate, 0);
    // Ending the war raises the minister's count from 3 to 4, clears the date and sends his whole
    // record once, so the fields set above must come back unchanged in it.
    ASSERT_EQ(world.link.size(), 1u);
    EXPECT_EQ(world.link[0].first, 0);
    ASSERT_EQ(world.link[0].second.size(), 288u);
    const auto saved = RecordingWorld::BodyAs<sDBRequest_BlackWarMinister>(world.link[0].second);
    EXPECT_EQ(static_cast<int>(saved.clHeader.uiType), 5814);
    EXPECT_EQ(saved.siWarCount, 4);
    EXPECT_EQ(saved.siValue1, 11);
    EXPECT_STREQ(saved.szText, "orders");
    EXPECT_EQ(saved.siValue2, 7);
    EXPECT_EQ(saved.siValue3, 50);
    EXPECT_EQ(saved.siStrength, 300);
    EXPECT_EQ(rooms.GetRoom(0).siState, 3);
    EXPECT_EQ(world.queued.size(), 15u);  // every room lost
    EXPECT_EQ(world.queued[0], "Black army|Room180 lost|2");
    rooms.EndAll();  // not running: nothing
    EXPECT_EQ(world.link.size(), 1u);
}

// Storing a record also marks the first place's character at once if he is present. Room numbers
// run from 0 to 14, so a record for room 15 is dropped and its person stays unknown; person number
// 0 never matches.
TEST_F(BlackWarRoomsTest, AStoredRankingMarksItsFirstPlaceAndFindsHimAgain) {
    world.AddPerson(1, "P1");
    cltBlackWarRecordTable table;
    sBlackWarRank record;
    record.siRoom = 4;
    record.clEntry[0].siPersonID = 1001;
    rooms.StoreRank(table, record);
    EXPECT_TRUE(world.chars[1].hero);
    EXPECT_TRUE(cltBlackWarReformManager::FindHero(table, 1001));
    EXPECT_FALSE(cltBlackWarReformManager::FindHero(table, 1002));
    EXPECT_FALSE(cltBlackWarReformManager::FindHero(table, 0));
    record.siRoom = 15;  // no such room
    record.clEntry[0].siPersonID = 1002;
    rooms.StoreRank(table, record);
    EXPECT_FALSE(cltBlackWarReformManager::FindHero(table, 1002));
}

TEST_F(BlackWarRoomsTest, TheClientsPictureAndSoundFollowTheRoomsState) {
    struct Case {
        SI32 state, frame;
        const char* sound;
        std::vector<SI32> music;
    };
    for (const Case& c : {Case{1, 0, "SOUND_EFFECT_WARBREAK", {0}}, Case{2, 1, "SOUND_EFFECT_WARWIN", {7}},
                          Case{3, 2, "SOUND_EFFECT_WARLOSE", {7}}}) {
        world.sounds.clear();
        world.music.clear();
        rooms.ShowResult(c.state);
        EXPECT_EQ(rooms.GetPicture().GetFrame(), c.frame);
        EXPECT_EQ(world.sounds, std::vector<std::string>{c.sound});
        EXPECT_EQ(world.music, c.music);
    }
    // The last case left frame 2 showing, and the picture is drawn 50 below the given height.
    rooms.DrawResult(0, 0);
    EXPECT_EQ(world.pictures, (std::vector<std::vector<SI32>>{{2, 0, 50}}));
}

}  // namespace
