/*
 * Runs the PVP league against a simulated world: sign-up, matching, the timed cycle of a league
 * evening, and the results with their prizes and grades. The league reaches persons, clock,
 * database and messages through one world interface, which the fixture replaces with a recording
 * version before a test acts. Tests set the clock, run one action pass and then read the recorded
 * messages, warps, logs and requests. The league state moves on with the clock and the event
 * windows, so the steps of a cycle must be run in time order. The grade tests call the result
 * handler directly instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/records/cltItem.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "platform/ErrorSink.h"
#include "platform/SystemTime.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/TestMainObject.h"

namespace {

using platform::SYSTEMTIME;
using Bytes = std::vector<UI8>;

// The third value is the day of the week, 3 for Wednesday, and the fourth is the day of the month.
// The tests' event windows lie on this same date, 24 December 2008.
SYSTEMTIME At(int h, int mi, int s = 0) {
    return SYSTEMTIME{2008, 12, 3, 24, static_cast<uint16_t>(h), static_cast<uint16_t>(mi), static_cast<uint16_t>(s), 0};
}

// What the world knows about one person. The starting pvpState of 99 is neither 0 nor -100, the
// values that results write, so a missing write shows.
struct Person {
    bool valid = true, live = true, holds = true;
    sPVPLeagueInfo rec;
    SI32 level = 10;
    SI32 map = -1;
    UI32 tile = 0, block = 0;
    SI32 weapon = 0;
    SI32 pvpState = 99;
    SI32 pairA = 0, pairB = 0;
};

// Answers the league's questions from a map of persons and records what the league does in plain
// lists. Queries about an unknown or invalid person give empty answers instead of failing.
class LeagueWorld : public cltPVPLeagueWorld {
public:
    std::map<SI32, Person> people;
    struct Sent {
        SI32 to;
        UI16 type;
        Bytes body;
    };
    struct Warped {
        SI32 who, map, x, y;
        bool summon;
    };
    struct Given {
        SI32 who, unique, reason;
    };
    std::vector<Sent> sent, toAll;
    std::vector<Warped> warps;
    std::vector<Bytes> db;
    std::vector<std::string> notices, queued, logs, logFiles;
    std::vector<SI32> quests;
    std::vector<Given> given;
    std::map<std::string, SI64> values;
    SYSTEMTIME now = At(12, 0);
    cltEventTimeManager* events = nullptr;

    // Looks up without inserting. Using the map's brackets here would create a valid person for
    // each unknown id that is asked about.
    Person* P(SI32 id) {
        auto it = people.find(id);
        return it == people.end() ? nullptr : &it->second;
    }
    bool IsValid(SI32 id) override { return P(id) && P(id)->valid; }
    bool IsLive(SI32 id) override { return IsValid(id) && P(id)->live; }
    bool HoldsPerson(SI32 id) override { return IsValid(id) && P(id)->holds; }
    sPVPLeagueInfo* Record(SI32 id) override { return IsValid(id) ? &P(id)->rec : nullptr; }
    // Character ids and unique numbers are shifted by 1000 and 5000, so a person id used in their
    // place gives a visibly wrong number.
    SI32 CharId(SI32 id) override { return IsValid(id) ? id + 1000 : 0; }
    SI32 CharUnique(SI32 id) override { return IsValid(id) ? id + 5000 : 0; }
    SI32 Level(SI32 id) override { return IsValid(id) ? P(id)->level : 0; }
    std::string Name(SI32 id) override { return IsValid(id) ? "P" + std::to_string(id) : ""; }
    SI32 MapIndex(SI32 id) override { return IsValid(id) ? P(id)->map : -1; }
    UI32 TileWord(SI32 id) override { return IsValid(id) ? P(id)->tile : 0; }
    UI32 BlockFlags(SI32 id) override { return IsValid(id) ? P(id)->block : 0; }
    SI32 WeaponType(SI32 id) override { return IsValid(id) ? P(id)->weapon : 0; }
    // This and the next setter use the person without a check, so the id must already be in the
    // map.
    void SetPair(SI32 id, SI32 a, SI32 b) override { P(id)->pairA = a, P(id)->pairB = b; }
    void SetPVPState(SI32 id, SI32 v) override { P(id)->pvpState = v; }
    void IncQuestCondition(SI32 id, SI32 kind) override { quests.push_back(id * 1000 + kind); }
    // Records the body without the packet header, unlike SendDB, which is handed a whole packet. A
    // test that wants the full length adds kPacketHeaderSize.
    void SendToPerson(SI32 id, UI16 type, const void* body, size_t size) override {
        const auto* b = static_cast<const UI8*>(body);
        sent.push_back({id, type, Bytes(b, b + size)});
    }
    void SendToAll(UI16 type, const void* body, size_t size) override {
        const auto* b = static_cast<const UI8*>(body);
        toAll.push_back({0, type, Bytes(b, b + size)});
    }
    void Warp(SI32 id, SI32 map, SI32 x, SI32 y, bool summon) override {
        warps.push_back({id, map, x, y, summon});
        // The person really changes map, because later passes decide by the map whom to judge and
        // whom to send out.
        if (P(id)) P(id)->map = map;
    }
    void SendDB(SI32 session, const void* packet, size_t size) override {
        EXPECT_EQ(session, 4);
        const auto* b = static_cast<const UI8*>(packet);
        db.emplace_back(b, b + size);
    }
    void ChatNoticeToAll(const char* name, const char* text) override {
        notices.push_back(std::string(name) + "|" + text);
    }
    void QueueNotice(const char* text, const char* title, SI32 selector) override {
        queued.push_back(std::string(title) + "|" + text + "|" + std::to_string(selector));
    }
    void Log(const char* file, const char* line) override {
        logFiles.emplace_back(file);
        logs.emplace_back(line);
    }
    SYSTEMTIME Now() override { return now; }
    cltEventTimeManager* Events() override { return events; }
    // A key that is not set reads as 0. The keys are compared exactly, including upper and lower
    // case.
    SI64 GlobalValue(const char* key) override { return values.count(key) ? values[key] : 0; }
    bool MakeItem(SI32 unique, cltItem* item) override {
        // An item number of 0 or less makes no item, so an unset prize cannot be handed out.
        if (unique <= 0) return false;
        item->siUnique = static_cast<SI16>(unique);
        return true;
    }
    SI32 GiveItem(SI32 id, const cltItem& item, SI32 reason) override {
        given.push_back({id, item.siUnique, reason});
        return 0;
    }

    // The kinds of 8139 sent to a person, in order.
    std::vector<SI32> Kinds(SI32 id) const {
        std::vector<SI32> out;
        for (const Sent& s : sent)
            if (s.to == id && s.type == GAMEMSG_RESPONSE_PVP_DUEL) {
                // The body is copied into a struct instead of being cast, since the byte buffer
                // promises no alignment for it.
                sMsgPVPDuel d;
                std::memcpy(&d, s.body.data(), sizeof d);
                out.push_back(d.siKind);
            }
        return out;
    }
    // (person, opponent, result) of each request 9066.
    std::vector<std::vector<SI32>> Results() const {
        std::vector<std::vector<SI32>> out;
        for (const Bytes& b : db)
            if (GetPacketType(b.data()) == DBMSG_REQUEST_PVPLEAGUE_RESULT) {
                // These structs include the header, so the copy starts at the first byte of the
                // packet.
                sDBRequest_PVPLeagueResult r;
                std::memcpy(&r, b.data(), sizeof r);
                out.push_back({r.siPersonID, r.siOpponentPersonID, r.siResult});
            }
        return out;
    }
};

class PVPLeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        // The league finds its world through this static pointer, so it has to be set before any
        // pass runs.
        cltPVPLeagueWorld::Set(&world);
        world.events = &events;
    }
    void TearDown() override {
        // The world is a member of the fixture and dies with it, so the static pointer must not
        // outlive the test.
        cltPVPLeagueWorld::Set(nullptr);
        platform::TakeRecordedErrors();
    }
    // Gives the person a record and signs the same grade up. The assertion leaves this helper
    // alone on failure; the calling test goes on.
    void Add(SI32 id, SI32 grade, SI32 level = 10) {
        world.people[id].rec.uiGrade = static_cast<UI16>(grade);
        world.people[id].level = level;
        ASSERT_EQ(league.AddReservation(id, grade), 1);
    }
    // Fills the global text manager from rows of number and text. Init comes first, so that texts
    // from an earlier call are dropped.
    static void Texts(const char* rows) {
        const std::string bytes = testsupport::TableBytes(rows);
        g_clTextMgr.Init();
        g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1);
    }
    // Sets the clock and makes a single pass. State changes that need several passes need several
    // steps.
    void Step(int h, int mi, int s) {
        world.now = At(h, mi, s);
        league.Action();
    }
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    cltEventTimeManager events;
    LeagueWorld world;
    cltPVPLeagueManager league;
};

// The answers are 0 for an id that is not positive, 1 for accepted, 2 for already signed up and 3
// for a full list. The second sign-up of 7 is refused although its grade differs.
TEST_F(PVPLeagueTest, SignUpsAnswerByTheirPlaceInTheList) {
    EXPECT_EQ(league.AddReservation(0, 20), 0);
    EXPECT_EQ(league.AddReservation(-3, 20), 0);
    EXPECT_EQ(league.AddReservation(7, 20), 1);
    EXPECT_EQ(league.AddReservation(7, 25), 2);
    // Person 7 already holds one slot, so this adds one fewer than the maximum and fills the list
    // exactly.
    for (SI32 id = 8; id < 8 + cltPVPLeagueManager::kMaxReserve - 1; ++id) ASSERT_EQ(league.AddReservation(id, 20), 1);
    EXPECT_EQ(league.AddReservation(9999, 20), 3);
    EXPECT_EQ(league.GetReservationCount(), cltPVPLeagueManager::kMaxReserve);

    league.Withdraw(8);
    EXPECT_EQ(league.GetReservationCount(), cltPVPLeagueManager::kMaxReserve - 1);
    EXPECT_EQ(league.GetReserve(1).siPersonID, 9);  // moved up
    // Declining removes the person just as a withdrawal does, and those behind move up: 10 takes
    // slot 1 from 9.
    league.ConfirmReservation(9, false);
    EXPECT_EQ(league.GetReserve(1).siPersonID, 10);
}

// Distance counts steps in the list of grades. From 20 to 35 is three steps and still pairs; from
// 20 to 40 is four and does not. A grade that is not in the list, such as 7, pairs with its equal
// alone.
TEST_F(PVPLeagueTest, OpponentsAreFoundWithinThreeGradeStepsClosestFirst) {
    struct Case {
        std::vector<SI32> grades;  // the first one looks for an opponent
        SI32 expectB;              // the person id paired with 1, 0 for none
    } cases[] = {
        {{20, 35}, 2},
        {{20, 40}, 0},
        {{25, 20, 25}, 3},  // the same grade wins over a closer earlier one
        {{25, 15, 35}, 2},  // equal distances keep the earlier
        {{25, 30, 20}, 2},
        {{7, 7}, 2},        // off the list but equal
        {{7, 5}, 0},
    };
    for (const Case& c : cases) {
        // A new league for each case keeps sign-ups and matches of one case out of the next.
        cltPVPLeagueManager fresh;
        world.people.clear();
        for (size_t i = 0; i < c.grades.size(); ++i) {
            const SI32 id = static_cast<SI32>(i) + 1;
            world.people[id].rec.uiGrade = static_cast<UI16>(c.grades[i]);
            ASSERT_EQ(fresh.AddReservation(id, c.grades[i]), 1);
        }
        fresh.MakeMatches();
        SI32 b = 0;
        // Searches the matches for person 1 instead of relying on a slot, because matches are
        // ordered by score.
        for (SI32 m = 0; m < cltPVPLeagueManager::kMaxMatch; ++m)
            if (fresh.GetMatch(m).siPersonA == 1) b = fresh.GetMatch(m).siPersonB;
        EXPECT_EQ(b, c.expectB) << c.grades[0] << " " << c.grades[1];
    }
}

// One record is enough to forbid a pair, whichever side holds it and in whichever slot. Person 1
// is barred from 2 by its own record and from 3 by theirs, which leaves 2 and 3 for each other.
TEST_F(PVPLeagueTest, RecentOpponentsAndInvalidPersonsAreNeverPaired) {
    Add(1, 20), Add(2, 20), Add(3, 20);
    world.people[1].rec.siRecentOpponent[1] = 2;  // 1 fought 2
    world.people[3].rec.siRecentOpponent[0] = 1;  // 3 fought 1
    league.MakeMatches();
    EXPECT_EQ(league.GetMatch(0).siPersonA, 2);
    EXPECT_EQ(league.GetMatch(0).siPersonB, 3);
    EXPECT_EQ(league.GetMatch(1).siPersonA, 0);

    cltPVPLeagueManager other;
    // Person 4 can sign up while invalid, but matching passes over them, so person 1 finds nobody.
    world.people[4].valid = false;
    ASSERT_EQ(other.AddReservation(4, 20), 1);
    ASSERT_EQ(other.AddReservation(1, 20), 1);
    other.MakeMatches();
    EXPECT_EQ(other.GetMatch(0).siPersonA, 0);
}

// Matches are filled in sign-up order until five exist and are then sorted by score. That is why
// persons 11 and 12 are left over, although their grades of 15 would have ranked them above 1 and
// 2.
TEST_F(PVPLeagueTest, SixPairsGiveFiveMatchesBestFirstAndTheSixthWaitsUntilConfirmed) {
    events.AddPeriodEvent(cltPVPLeagueManager::kReserveEvent, 2008, 12, 24, 20, 0, 2008, 12, 24, 23, 0, 1);
    events.AddPeriodEvent(cltPVPLeagueManager::kMatchEvent, 2008, 12, 24, 20, 0, 2008, 12, 24, 23, 0, 1);
    // pairs of equal grades; the pair (5, 6) scores best by its grades, (1, 2) better than (3, 4) by level
    const SI32 grades[] = {10, 10, 10, 10, 45, 45, 0, 0, 5, 5, 15, 15};
    for (SI32 i = 0; i < 12; ++i) Add(i + 1, grades[i], i < 2 ? 50 : 10);
    // Sets the sign-up state by hand, so the pass at 20:04 goes straight to matching.
    league.SetState(1);
    Step(20, 4, 0);
    EXPECT_EQ(league.GetState(), 2);
    EXPECT_EQ(league.GetMatch(0).siPersonA, 5);
    // The sum of the grades weighs ten million and the sum of the levels ten thousand: 45 + 45 is
    // 90 and 10 + 10 is 20. Levels therefore decide between pairs of equal grades, as with 1 and
    // 3, whose level sums are 100 and 20.
    EXPECT_EQ(league.GetMatch(0).siScore, 90 * 10000000 + 20 * 10000);
    EXPECT_EQ(league.GetMatch(1).siPersonA, 1);
    EXPECT_EQ(league.GetMatch(2).siPersonA, 3);
    EXPECT_EQ(league.GetMatch(3).siPersonA, 9);
    EXPECT_EQ(league.GetMatch(4).siPersonA, 7);
    EXPECT_EQ(league.GetReservationCount(), 2);
    // State 2 marks a reservation that was left over and has to be confirmed before the next
    // matching.
    EXPECT_EQ(league.GetReserve(0).uiState, 2);
    EXPECT_EQ(world.Kinds(5), std::vector<SI32>{10});
    EXPECT_TRUE(world.Kinds(12).empty());
    ASSERT_FALSE(world.sent.empty());
    // The body plus its header makes 37 bytes, the full length of a duel message.
    EXPECT_EQ(world.sent[0].body.size() + kPacketHeaderSize, 37u);
    // the list is written from slot 0
    ASSERT_EQ(world.logs.size(), 5u);
    EXPECT_EQ(world.logs[0], " PVPLEAGUE_MATCHINGLIST \t PERSONNAME : [P5]\t PERSONNAME : [P6]\t Time");
    EXPECT_EQ(world.logFiles[0], "Config\\PVPLeagueLog_20081224.log");

    // unconfirmed, the left-over pair is dropped at the next pass; confirmed, it is matched
    cltPVPLeagueManager again = league;
    // Works on a copy, so the dropped pair is still there for the confirmed case. The five copied
    // matches are gone as well, since a matching pass starts from an empty list.
    again.MakeMatches();
    EXPECT_EQ(again.GetMatch(0).siPersonA, 0);
    league.ConfirmReservation(11, true);
    league.ConfirmReservation(12, true);
    league.MakeMatches();
    EXPECT_EQ(league.GetMatch(0).siPersonA, 11);
}

// Follows one evening from the opening notice to the closing one. The state runs from 0 to 1 for
// sign-up, 2 for matched, 4 once the fighters are sent in, 5 while they fight, 6 once judged and
// back to 0.
TEST_F(PVPLeagueTest, TheCycleMatchesWarnsSendsInStartsJudgesAndSendsOut) {
    Texts("5482\tLeague\n9728\tFights at #time#\n9581\tPVP\n9781\tLeague closed\n9633\t#user1# vs #user2#\n");
    // Sign-up opens at 20:50 and matching at 20:58, so there is time to add persons between the
    // first two steps.
    events.AddPeriodEvent(cltPVPLeagueManager::kReserveEvent, 2008, 12, 24, 20, 50, 2008, 12, 24, 22, 0, 1);
    events.AddPeriodEvent(cltPVPLeagueManager::kMatchEvent, 2008, 12, 24, 20, 58, 2008, 12, 24, 21, 30, 1);
    // The first row serves the first match and the second row the next. Each holds a start
    // position for fighter A and one for fighter B.
    const std::string rows = testsupport::TableBytes(
        "<data>\na\tb\tax\tay\tbx\tby\n1\t2\t10\t11\t12\t13\n3\t4\t20\t21\t22\t23\n");
    ASSERT_TRUE(league.LoadMapInfoBuffer(rows.data(), rows.size()));

    Step(20, 50, 1);  // a window opens just after its first instant
    EXPECT_EQ(league.GetState(), 1);
    // the match window opens at 20:58: five minutes later is in the next hour
    EXPECT_EQ(world.notices, std::vector<std::string>{"League|Fights at 21:03"});
    // Persons 1 and 2 have the higher grades, so their match comes first and gets the first map
    // row.
    Add(1, 40, 60), Add(2, 40, 60), Add(3, 20), Add(4, 20);

    Step(20, 59, 0);
    EXPECT_EQ(league.GetState(), 2);
    // Two matches exist, but the best one alone is announced to everybody.
    EXPECT_EQ(world.queued, std::vector<std::string>{"PVP|P1 vs P2|2"});
    // One second before the warning nothing has changed. At 20:59:50, ten seconds before the hour,
    // the fighters get kind 9.
    Step(20, 59, 49);
    EXPECT_EQ(league.GetState(), 2);
    Step(20, 59, 50);
    EXPECT_EQ(world.Kinds(1), (std::vector<SI32>{10, 9}));
    Step(21, 0, 0);
    EXPECT_EQ(league.GetState(), 4);
    // Two fighters in each of two matches, A before B: 1 and 2 go to map 0, then 3 and 4 to map
    // 380.
    ASSERT_EQ(world.warps.size(), 4u);
    EXPECT_EQ(world.warps[0].map, 0);
    EXPECT_EQ(world.warps[0].x, 10);
    EXPECT_EQ(world.warps[1].y, 13);
    EXPECT_EQ(world.warps[2].map, 380);
    EXPECT_EQ(world.warps[3].x, 22);
    // The opponent is written down when the fighters are sent in, before there is a result, so
    // this pair will not be matched again right away.
    EXPECT_EQ(world.people[1].rec.siRecentOpponent[1], 2);

    Step(21, 0, 30);
    EXPECT_EQ(league.GetState(), 5);
    EXPECT_EQ(world.Kinds(3), (std::vector<SI32>{10, 9, 6}));
    // Both fighters are given the same pair of character ids, A's first, while siOpponent holds
    // the person id of the other.
    EXPECT_EQ(world.people[4].pairA, 1003);
    EXPECT_EQ(world.people[4].pairB, 1004);
    EXPECT_EQ(world.people[4].rec.siOpponent, 3);

    // everyone on arena tiles but 3
    for (SI32 id : {1, 2, 4}) world.people[id].tile = 0x200;
    // Person 3 has left the arena's tiles, so 4 wins with result 1 and 3 loses with result 2. The
    // match of 1 and 2 goes on, because both stand on arena tiles.
    Step(21, 1, 0);
    EXPECT_EQ(world.Results(), (std::vector<std::vector<SI32>>{{4, 3, 1}, {3, 4, 2}}));
    // A decided match moves to the finished list with the winner as person A, and its old slot is
    // emptied.
    EXPECT_EQ(league.GetFinished(0).siPersonA, 4);
    EXPECT_EQ(league.GetMatch(1).siPersonA, 0);
    EXPECT_EQ(world.logs.back(),
              " PVPLEAGUE_RESULT \t Winner : [P4]\tLoser : [P3]\t \t WinnerWeapone vs LoserWeapone : [0] vs [0] \tTime");
    Step(21, 2, 0);
    EXPECT_EQ(world.Results().size(), 2u);  // still fighting

    world.db.clear();
    // Three minutes after the fight began both are still standing, so the match is closed as a
    // draw, result 3 for each.
    Step(21, 3, 30);
    EXPECT_EQ(league.GetState(), 6);
    EXPECT_EQ(world.Results(), (std::vector<std::vector<SI32>>{{2, 1, 3}, {1, 2, 3}}));
    // Persons 1 and 2 both still have the arena bit in their tile word. On map 0 the block flags
    // decide who is sent out, so this one leaves and 2 stays.
    world.people[1].block = 0x200;
    world.warps.clear();
    Step(21, 3, 31);
    EXPECT_EQ(league.GetState(), 0);
    ASSERT_EQ(world.warps.size(), 3u);  // 2 stands off the arena's tiles on map 0
    EXPECT_EQ(world.warps[0].who, 4);
    // On map 380 person 3 is sent out too, although standing off the arena's tiles. The exit
    // depends on the map: x is 49 from there and 313 from map 0.
    EXPECT_EQ(world.warps[0].x, 49);
    EXPECT_EQ(world.warps[1].who, 3);
    EXPECT_EQ(world.warps[2].who, 1);
    EXPECT_EQ(world.warps[2].x, 313);
    for (const auto& w : world.warps) EXPECT_TRUE(w.summon);

    // This late sign-up lets the end of the test show that closing the league empties the list.
    ASSERT_EQ(league.AddReservation(9, 20), 1);
    Step(21, 30, 0);
    EXPECT_EQ(league.GetState(), 0);
    // The closing notice comes once the match window has ended, and the count of two shows that it
    // was sent a single time.
    Step(21, 30, 20);
    EXPECT_EQ(world.notices.back(), "PVP|League closed");
    EXPECT_EQ(world.notices.size(), 2u);
    EXPECT_EQ(league.GetReservationCount(), 0);
}

TEST_F(PVPLeagueTest, BothFightersOffTheArenaDrawAndNothingRunsOutsideTheServer) {
    Add(1, 20), Add(2, 20);
    league.MakeMatches();
    events.AddPeriodEvent(cltPVPLeagueManager::kMatchEvent, 2008, 12, 24, 20, 0, 2008, 12, 24, 23, 0, 1);
    // Jumps straight to the fighting state. The match window above must be open and the match
    // already made, or there would be nothing to judge.
    league.SetState(5);
    // Person 1 is on the arena's map but not on its tiles, and person 2 is no longer live. With
    // neither left to win, both get a draw, which writes no result line to the log.
    world.people[1].map = 0;
    world.people[2].live = false;
    Step(21, 1, 0);
    EXPECT_EQ(world.Results(), (std::vector<std::vector<SI32>>{{2, 1, 3}, {1, 2, 3}}));
    EXPECT_TRUE(world.logs.empty());

    // the byte layout of a result request
    const Bytes& r = world.db[0];
    ASSERT_EQ(r.size(), 36u);
    // Little-endian: 36 is the size, 0x236A is type 9066 and starts at offset 3. Then come person
    // 2, opponent 1 and result 3, followed by the year 0x07D8, which is 2008, and the month 12.
    const UI8 head[] = {36, 0, 0, 0x6A, 0x23, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0xD8, 0x07, 12, 0};
    EXPECT_EQ(Bytes(r.begin(), r.begin() + sizeof head), Bytes(head, head + sizeof head));

    // In client mode a pass returns without touching the state, so 5 stays 5.
    main.siProgramMode = PROGRAMMODE_CLIENT;
    cltPVPLeagueManager idle;
    idle.SetState(5);
    idle.Action();
    EXPECT_EQ(idle.GetState(), 5);
}

TEST_F(PVPLeagueTest, MissingTablesAreReportedAndLeaveTheRowsZeroed) {
    main.siProgramMode = PROGRAMMODE_CLIENT;  // whose reports the error sink records
    cltPVPLeagueManager fresh;
    EXPECT_FALSE(fresh.LoadMapInfo());
    EXPECT_FALSE(fresh.LoadGradeInfo());
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].caption, "Not LoadFromFile PVPMapInfo");
    EXPECT_EQ(errors[1].caption, "Not LoadFromFile PVP_League_Grade");
    EXPECT_EQ(errors[1].text, "Error");
    // With the grade table zeroed, 20 is not found in it and comes back unchanged.
    EXPECT_EQ(fresh.GetNextGrade(20, 1, 1), 20);

    std::string rows = "<data>\na\tb\tax\tay\tbx\tby\n";
    // The third column carries the row number, so a stored row shows which line it came from.
    for (int i = 0; i < 7; ++i) rows += "0\t0\t" + std::to_string(i) + "\t0\t0\t0\n";
    const std::string bytes = testsupport::TableBytes(rows);
    ASSERT_TRUE(fresh.LoadMapInfoBuffer(bytes.data(), bytes.size()));
    EXPECT_EQ(fresh.GetMapInfo(4).siAX, 4);  // rows past the fifth are ignored
}

// ---- results, prizes and grades ----

class PVPGradeTest : public PVPLeagueTest {
protected:
    // Runs the base fixture first, because the league needs its world, and then adds a grade table
    // and prizes. The rows run from the best grade, 45 in row 0, down to 25 in row 4.
    void SetUp() override {
        PVPLeagueTest::SetUp();
        // ordinal, grade, wins to rise, losses to fall
        const std::string bytes = testsupport::TableBytes(
            "<data>\no\tg\tw\tl\n0\t45\t0\t3\n1\t40\t5\t3\n2\t35\t5\t3\n3\t30\t5\t3\n4\t25\t5\t3\n");
        ASSERT_TRUE(league.LoadGradeInfoBuffer(bytes.data(), bytes.size()));
        // Wins pay a small streak prize at steps of 10 and a big one at steps of 50. The draw
        // steps are 0, which turns streak prizes for draws off even though their items are set.
        world.values = {{"GV_PVP_League_Win_Unique", 100},   {"GV_PVP_League_Draw_Unique", 200},
                        {"GV_straight_win100", 10},          {"GV_straight_win1000", 50},
                        {"GV_straight_win100Unique", 110},   {"GV_straight_win1000Unique", 150},
                        {"GV_straight_Draw100", 0},          {"GV_straight_draw1000", 0},
                        {"GV_straight_Draw100Unique", 210}, {"GV_straight_draw1000Unique", 250}};
        // Person 1 already has the top grade, so long winning streaks cause no rise. Person 2 sits
        // in row 3, with room to move both ways.
        world.people[1].rec.uiGrade = 45;
        world.people[2].rec.uiGrade = 30;
    }
    // Picks the items handed out under one reason, in order, since normal and streak prizes land
    // in the same list.
    std::vector<SI32> Given(SI32 reason) const {
        std::vector<SI32> out;
        for (const auto& g : world.given)
            if (g.reason == reason) out.push_back(g.unique);
        return out;
    }
    // Lists the grades asked of the database, in the order of the requests.
    std::vector<SI32> Grades() const {
        std::vector<SI32> out;
        for (const Bytes& b : world.db)
            if (GetPacketType(b.data()) == DBMSG_REQUEST_PVPLEAGUE_GRADE) {
                sDBRequest_PVPLeagueGrade r;
                std::memcpy(&r, b.data(), sizeof r);
                out.push_back(r.siGrade);
            }
        return out;
    }
};

TEST_F(PVPGradeTest, WinStreaksPayTheSmallPrizeOnItsStepsAndTheBigOneOnItsOwn) {
    for (int i = 0; i < 50; ++i) league.OnResult(1, 2, PVPLEAGUE_RESULT_WIN);
    EXPECT_EQ(Given(44), std::vector<SI32>(50, 100));
    // Wins 10, 20, 30 and 40 pay item 110. The fiftieth fits both steps, yet pays the big prize
    // alone.
    EXPECT_EQ(Given(45), (std::vector<SI32>{110, 110, 110, 110, 150}));
    ASSERT_EQ(world.toAll.size(), 5u);
    // Streak prizes are also announced to everybody, so there are five broadcasts for fifty wins.
    EXPECT_EQ(world.toAll[0].type, 137);
    EXPECT_EQ(world.toAll[0].body.size() + kPacketHeaderSize, 121u);
    cltItemGiveRecord rec;
    std::memcpy(&rec, world.toAll[4].body.data(), sizeof rec);
    EXPECT_STREQ(rec.szName, "P1");
    EXPECT_EQ(rec.siPersonID, 1);
    EXPECT_EQ(rec.clItem.siUnique, 150);
    EXPECT_EQ(rec.siReason, 7);
    EXPECT_EQ(world.people[1].rec.uiWinStreak, 50);
    EXPECT_EQ(world.quests.size(), 50u);
    // the answer to the winner's client
    sMsgPVPDuel d;
    std::memcpy(&d, world.sent.back().body.data(), sizeof d);
    EXPECT_EQ(d.siKind, 3);
    // A win answers with 4 and the winner's own unique number, 1 + 5000.
    EXPECT_EQ(d.siValue1, 4);
    EXPECT_EQ(d.siValue2, 5001);

    // draw steps of 0 pay no streak prize, only the per-draw item
    world.given.clear();
    world.toAll.clear();
    for (int i = 0; i < 3; ++i) league.OnResult(1, 2, PVPLEAGUE_RESULT_DRAW);
    // The item for a draw is given under reason 45, the same one that streak prizes use for wins.
    EXPECT_EQ(Given(45), std::vector<SI32>(3, 200));
    EXPECT_TRUE(world.toAll.empty());
}

// Starts with counters that are not zero, so a reset can be told from a counter that was never
// touched.
TEST_F(PVPGradeTest, EachResultResetsItsOwnCounters) {
    Person& p = world.people[2];
    p.rec.uiGradeLosses = 2;
    p.rec.uiGradeWins = 3;
    p.rec.uiWinStreak = 3;
    p.rec.siOpponent = 9;
    league.OnResult(2, 1, PVPLEAGUE_RESULT_DRAW);
    EXPECT_EQ(p.rec.uiWinStreak, 0);
    EXPECT_EQ(p.rec.uiGradeWins, 0);
    // A draw ends the run of wins but leaves the losses counted toward a lower grade.
    EXPECT_EQ(p.rec.uiGradeLosses, 2);
    EXPECT_EQ(p.rec.uiDrawStreak, 1);
    EXPECT_EQ(p.rec.siOpponent, 0);
    EXPECT_EQ(p.pvpState, 0);

    p.rec.uiGradeWins = 4;
    // The arena tile bit together with map 380 counts as being inside, so the loss leaves the
    // person at -100 instead of 0.
    p.tile = 0x200, p.map = 380;
    league.OnResult(2, 1, PVPLEAGUE_RESULT_LOSS);
    EXPECT_EQ(p.rec.uiGradeWins, 0);
    EXPECT_EQ(p.rec.uiDrawStreak, 0);
    EXPECT_EQ(p.rec.uiLossStreak, 1);
    EXPECT_EQ(p.pvpState, -100);  // still in the arena
    // A loss pays the same item as a draw, but under reason 44. The item from the earlier draw is
    // therefore not in this list.
    EXPECT_EQ(Given(44), std::vector<SI32>{200});
    // The tile word still has the arena bit, but map 5 is no arena map, so the state goes back to
    // 0.
    p.map = 5;
    league.OnResult(2, 1, PVPLEAGUE_RESULT_LOSS);
    EXPECT_EQ(p.pvpState, 0);
    sMsgPVPDuel d;
    std::memcpy(&d, world.sent.back().body.data(), sizeof d);
    EXPECT_EQ(d.siValue1, 5);

    world.people[2].valid = false;  // not online: nothing
    world.sent.clear();
    league.OnResult(2, 1, PVPLEAGUE_RESULT_WIN);
    EXPECT_TRUE(world.sent.empty());
}

// The fifth win moves person 2 from 30 to 35. Four wins send no request, so a rise is asked for at
// the moment the count is reached.
TEST_F(PVPGradeTest, GradesRiseOnTheExactCountAndTheEndsOfTheTableHold) {
    // row 3 asks five wins: the fifth rises to row 2 and restarts the count
    for (int i = 0; i < 4; ++i) league.OnResult(2, 1, PVPLEAGUE_RESULT_WIN);
    EXPECT_TRUE(Grades().empty());
    league.OnResult(2, 1, PVPLEAGUE_RESULT_WIN);
    EXPECT_EQ(Grades(), std::vector<SI32>{35});
    // Starting again from 0 means that the next rise needs its full number of wins.
    EXPECT_EQ(world.people[2].rec.uiGradeWins, 0);
    const Bytes& req = world.db.back();
    ASSERT_EQ(req.size(), 32u);
    // Size 32, type 0x2374, which is 9076, then person 2 and the new grade 35.
    const UI8 head[] = {32, 0, 0, 0x74, 0x23, 0, 0, 0, 2, 0, 0, 0, 35, 0, 0, 0};
    EXPECT_EQ(Bytes(req.begin(), req.begin() + sizeof head), Bytes(head, head + sizeof head));
    EXPECT_EQ(world.logs.back(), " PVPLEAGUE_GRADEUP \t PERSONNAME:[P2] \t BEFOREGRADE:[30] \t AFTERGRADE:[35] \t Time");

    // Direction 1 asks for a rise by wins and 2 for a fall by losses. Four wins at 35 are one too
    // few and change nothing, while three losses there lead to 30.
    struct Case {
        SI32 grade, count, direction, expect;
    } cases[] = {
        {40, 5, 1, 40},  // row 1 never rises
        {35, 5, 1, 40},  {35, 4, 1, 35}, {35, 3, 2, 30},
        {25, 3, 2, 25},  // the last row never falls
        {30, 3, 2, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(league.GetNextGrade(c.grade, c.count, c.direction), c.expect) << c.grade << " " << c.direction;
}

}  // namespace
