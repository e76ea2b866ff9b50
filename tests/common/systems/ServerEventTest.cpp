/*
 * Checks the manager of the server event: the daily buff, the event's state and maps, the ranking
 * record and the quest all players work on. Calls go to the manager directly or through the
 * service it is installed under. Its requests to the database are caught as bytes, and random
 * numbers come from a script, so that exact messages can be compared. The buff of a winning server
 * takes a round trip: the manager asks for one and keeps the old value until an answer sets the
 * new.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/systems/cltServerEventManager.h"
#include "platform/Random.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/TestMainObject.h"

namespace {

class ServerEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bytes and session numbers go into two lists in step, so entry i of both belongs to the
        // same message.
        main.onSendDBMsg = [this](SI32 session, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            db.push_back(std::vector<UI8>(b, b + n));
            sessions.push_back(session);
            return true;
        };
        // The server's own number, which the buff request carries at offset 6.
        core.getServerValue = [] { return 3; };
        events = main.Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    }
    // The script of random numbers is shared by the whole program, and leftovers would reach the
    // next test.
    void TearDown() override { platform::ClearGameRandScript(); }

    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    testsupport::FakeServerCore core;
    cltServerEventManager* events = nullptr;
    std::vector<std::vector<UI8>> db;
    std::vector<SI32> sessions;
};

// The braces set the remaining fields to zero, so a quest differs only in the three values given.
sServerEventQuestRecord Quest(SI32 kind, SI32 param, SI32 need) {
    sServerEventQuestRecord r{};
    r.siKind = kind;
    r.siParam1 = param;
    r.siNeedAmount = need;
    return r;
}

}  // namespace

TEST_F(ServerEventTest, TheBuffTypeAndTheEventStateKeepOnlyTheirRanges) {
    // The rows build on each other: 6 and -1 are refused, and what remains is the 5 of the first
    // row. 0 is a valid buff, meaning none.
    for (const auto& [given, kept] : {std::pair{5, 5}, {6, 5}, {-1, 5}, {0, 0}}) {
        events->SetBufType(given);
        EXPECT_EQ(events->GetBufType(), kept) << given;
    }
    events->SetState(2);  // the client's name of the same value
    EXPECT_EQ(events->GetBufType(), 2);
    // Unlike the buff, the state does not accept 0: its range is 1 to 8, and 9 and 0 both leave
    // the 8 set before.
    for (const auto& [given, kept] : {std::pair{1, 1}, {8, 8}, {9, 8}, {0, 8}}) {
        events->SetEventState(given);
        EXPECT_EQ(events->GetEventState(), kept) << given;
    }
    for (const auto& [map, event] : {std::pair{360, false}, {361, true}, {365, true}, {366, false}})
        EXPECT_EQ(cltServerEventManager::IsEventMap(map), event) << map;
}

TEST_F(ServerEventTest, TheWinningServerAsksForARandomBuffAndTheOthersForNone) {
    events->SetBufType(4);
    platform::ScriptGameRand({7});
    // The scripted 7 gives 1 + 7 % 5 = 3. The added 1 keeps the result within 1 to 5, so a winner
    // can't draw 0, the value for no buff.
    EXPECT_EQ(events->ChooseDailyBuf(true), 1 + 7 % 5);
    EXPECT_EQ(events->GetBufType(), 4);  // until the database's answer sets it
    EXPECT_EQ(events->ChooseDailyBuf(false), 0);
    // A server that did not win drops its old buff at once, without waiting for the database.
    EXPECT_EQ(events->GetBufType(), 0);
    ASSERT_EQ(db.size(), 2u);
    // 9031: size 10, the server's number at 6, the buff at 8
    EXPECT_EQ(db[0], (std::vector<UI8>{10, 0, 0, 0x47, 0x23, 0, 3, 0, 3, 0}));
    // The losing server sends a request too, with buff 0. Bytes 3 and 4 are the message number,
    // low byte first: 0x2347 is 9031.
    EXPECT_EQ(db[1], (std::vector<UI8>{10, 0, 0, 0x47, 0x23, 0, 3, 0, 0, 0}));
    EXPECT_EQ(sessions, (std::vector<SI32>{0, 0}));
}

TEST_F(ServerEventTest, TheRankRecordNamesTheFirstAndSecondServers) {
    cltServerEventRankInfo info;
    info.clServerRank[0].siEdition = 3;
    info.clServerRank[1].siEdition = 5;
    events->SetRankInfo(info);
    EXPECT_TRUE(events->IsFirstRankServer(3));
    EXPECT_FALSE(events->IsSecondRankServer(3));
    EXPECT_TRUE(events->IsSecondRankServer(5));
    EXPECT_FALSE(events->IsFirstRankServer(0));  // an empty entry names no server
    // A manager that has not been given a record names no server.
    EXPECT_FALSE(cltServerEventManager().IsSecondRankServer(5));

    // the record's bytes: a server entry, a daily one and a personal one at their places
    cltServerEventRankInfo bytes;
    bytes.clServerRank[3].siEdition = 0x0102;
    bytes.clServerRank[3].uiScore = 0x0A0B0C0D;
    bytes.clServerDailyRank[0].siValue = 0x0304;
    bytes.clPersonalRank[4].siScore = -2;
    std::memcpy(bytes.clPersonalRank[4].szName, "Lee", 4);
    // All 528 bytes are compared, so a field that moved, a stray byte in a gap or a changed total
    // size fails the test. Numbers lie low byte first: 0x0102 becomes 02 01, and -2 becomes FE FF
    // FF FF.
    std::vector<UI8> want(528, 0);
    want[120] = 0x02, want[121] = 0x01;
    want[128] = 0x0D, want[129] = 0x0C, want[130] = 0x0B, want[131] = 0x0A;
    want[162] = 0x04, want[163] = 0x03;
    want[488] = 0xFE, want[489] = 0xFF, want[490] = 0xFF, want[491] = 0xFF;
    want[496] = 'L', want[497] = 'e', want[498] = 'e';
    std::vector<UI8> got(sizeof bytes);
    std::memcpy(got.data(), &bytes, sizeof bytes);
    EXPECT_EQ(got, want);
}

TEST_F(ServerEventTest, TheQuestCountsItsOwnConditionUntilItIsCleared) {
    ASSERT_NE(events->GetQuest(), nullptr);
    EXPECT_EQ(InstalledService<cltServerEventQueries>(), events);
    cltServerEventQuest& quest = *events->GetQuest();
    EXPECT_FALSE(quest.AddProgress(2, 0, 1));  // no quest set yet
    quest.Set(Quest(2, 8500, 5));
    EXPECT_EQ(quest.GetState(), cltServerEventQuest::STATE_RUNNING);
    // The rows run in order on one quest, so the count carries over: the last row expects the 2
    // reached in the row before it.
    struct Case {
        SI32 kind, value, amount;
        bool counted;
        SI32 reached;
    } cases[] = {
        {3, 8500, 1, false, 0},  // another kind
        {2, 8501, 1, false, 0},  // another value
        {2, 8500, 0, false, 0},  // nothing to add
        {2, 8500, 2, true, 2},
        {18, 8500, 1, false, 2},  // no such kind
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quest.AddProgress(c.kind, c.value, c.amount), c.counted) << c.kind << " " << c.value;
        EXPECT_EQ(quest.GetReached(), c.reached);
    }
    // through the service, as the instance maps report their clears
    MainService<cltServerEventQueries>().AddEventQuestProgress(2, 8500, 3);
    EXPECT_EQ(quest.GetReached(), 5);
    // 2 and 3 make exactly the 5 needed, and reaching the amount is enough to clear the quest.
    EXPECT_EQ(quest.GetState(), cltServerEventQuest::STATE_CLEARED);
    EXPECT_FALSE(quest.AddProgress(2, 8500, 1));  // a cleared quest counts no more
    EXPECT_EQ(quest.GetReached(), 5);

    // a condition whose value is 0 takes any value
    quest.Set(Quest(12, 0, 100));
    // Setting a new quest starts over: the cleared state is gone and the count begins at 0, so 4
    // is the whole progress.
    EXPECT_TRUE(quest.AddProgress(12, 37, 4));
    EXPECT_EQ(quest.GetReached(), 4);
}

TEST(ServerEventOfTheClient, TheClientKeepsNoQuest) {
    testsupport::TestMainObject client(PROGRAMMODE_CLIENT);
    cltServerEventManager events;
    EXPECT_EQ(events.GetQuest(), nullptr);
    // With no quest object behind it, the call has to return without touching one.
    events.AddEventQuestProgress(2, 1, 1);  // nothing to count
}
