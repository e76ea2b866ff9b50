// The PVP league through the program's rows: the record request's bytes, who may reserve (the
// period, the level limit, prison), a first reservation's record at grade 20, a second one, and
// the cancel and confirmation by period.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/cltGlobalValueTable.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "server/requests/LeagueRequests.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;

// The reservation period runs on 2026-03-07 from 10:00 to 11:00, the match period from 11:00 to 12:00.
class LeagueRequest : public requesttest::RequestTest {
protected:
    // Both managers go into the server's own manager slots and the fixture keeps the returned
    // pointers, so the tests look into the same objects that the request handlers work on.
    void SetUp() override {
        RequestTest::SetUp();
        league = server->Install(MainManagerMember<cltPVPLeagueManager>(), new cltPVPLeagueManager());
        events = server->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
        // The two periods meet at 11:00. The tests stand at 10:30, 10:40, 11:30 and 12:30, well
        // inside or outside a period, so none of them depends on which side owns a boundary
        // minute.
        ASSERT_TRUE(events->AddPeriodEvent(cltPVPLeagueManager::kReserveEvent, 2026, 3, 7, 10, 0, 2026, 3, 7, 11, 0, 1));
        ASSERT_TRUE(events->AddPeriodEvent(cltPVPLeagueManager::kMatchEvent, 2026, 3, 7, 11, 0, 2026, 3, 7, 12, 0, 1));
        auto* globals = server->Install(MainManagerMember<cltGlobalValueTable>(), new cltGlobalValueTable());
        // The limit equals the level both fighters get below. Level 50 reserves and 49 does not,
        // so the limit itself is still allowed.
        globals->Set("GV_PVPLeague_LimitLevel", 50);
        At(10, 30);
        // Counting from 1 keeps the numbers in step: p[1] is session 1 and person 1001, p[2] is
        // session 2 and person 1002. p[0] stays null.
        for (SI32 i = 1; i <= 2; ++i) {
            p[i] = &Sender(i, 1000 + i, "Fighter");
            p[i]->character.GetPersonInfo()->clIP.clCommon.siLevel = 50;
        }
    }
    // Moves the server's clock within the one event day. The whole time is cleared first, so
    // seconds left from an earlier call cannot stay behind. Only the server's time is set; no
    // clock ticks are advanced.
    void At(UI16 hour, UI16 minute) {
        server->sTime = {};
        server->sTime.wYear = 2026;
        server->sTime.wMonth = 3;
        server->sTime.wDay = 7;
        server->sTime.wHour = hour;
        server->sTime.wMinute = minute;
    }
    // Looks through the full table by person id, so the answer does not depend on which slot a
    // reservation took or on the count being right.
    bool Reserved(SI32 personId) const {
        for (SI32 i = 0; i < cltPVPLeagueManager::kMaxReserve; ++i)
            if (league->GetReserve(i).siPersonID == personId) return true;
        return false;
    }
    // Returns what went to one database session, then empties the list for every session. A second
    // call therefore sees only records sent since the first, and records on other sessions are
    // lost if not read before.
    std::vector<Bytes> DB(SI32 session) {
        std::vector<Bytes> out = Server().DBOn(session);
        Server().dbSent.clear();
        return out;
    }
    cltPVPLeagueManager* league = nullptr;
    cltEventTimeManager* events = nullptr;
    servertest::OnlinePerson* p[3] = {};
};

TEST_F(LeagueRequest, TheRecordIsAskedForTheSender) {
    Send(2, GAMEMSG_REQUEST_PVPLEAGUE_DIALOG, {});
    const std::vector<Bytes> db = DB(0);
    ASSERT_EQ(db.size(), 1u);
    // The whole record is compared, so a stray byte between the fields fails too. The person id
    // 1002 stands at 8 and the session number 2 at 12.
    EXPECT_EQ(db[0], (BodyBuilder(16).Put<UI16>(0, 16).Put<UI16>(3, DBMSG_REQUEST_PVPLEAGUE_INFO).Put<SI32>(8, 1002)
                          .Put<SI32>(12, 2).bytes));
}

TEST_F(LeagueRequest, AFirstReservationMakesTheRecordAtGrade20AndASecondAddsNothing) {
    p[1]->character.GetPersonInfo()->clIP.clCommon.siLevel = 49;
    Send(1, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    EXPECT_FALSE(Reserved(1001)) << "below the limit";
    p[1]->character.GetPersonInfo()->clIP.clCommon.siLevel = 50;
    Send(1, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    ASSERT_TRUE(Reserved(1001));
    EXPECT_EQ(league->GetReserve(0).siGrade, 20);
    // This is the first reading of the list, so a size of one also shows that the refused request
    // at level 49 sent no record.
    const std::vector<Bytes> made = DB(cltPVPLeagueManager::kSession);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].size(), 32u);
    EXPECT_EQ(requesttest::At<UI16>(made[0], 3), 9076);
    EXPECT_EQ(requesttest::At<SI32>(made[0], 8), 1001);
    EXPECT_EQ(requesttest::At<SI32>(made[0], 12), 20);
    EXPECT_EQ(requesttest::At<UI16>(made[0], 16), 2026);
    EXPECT_EQ(requesttest::At<UI16>(made[0], 24), 10) << "the hour";

    Send(1, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    // The person already holds a slot, so the count stays at 1. Grade 20 went into the reservation
    // and the record only; the character's own grade is what decides whether a record is sent
    // again.
    EXPECT_EQ(league->GetReservationCount(), 1);
    EXPECT_EQ(DB(cltPVPLeagueManager::kSession).size(), 1u) << "the grade is still 0: asked again";

    // A character that already has a grade brings it into the reservation: 5 lands in slot 1
    // instead of the starting 20, and no record needs making.
    p[2]->character.SetPVPGrade(5);
    Send(2, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    EXPECT_EQ(league->GetReserve(1).siGrade, 5);
    EXPECT_TRUE(DB(cltPVPLeagueManager::kSession).empty());
}

TEST_F(LeagueRequest, NoReservationFromPrisonOrOutsideThePeriod) {
    // The bit is added to the status word, leaving other bits alone. The second sender is not held
    // and has the level, so at 11:30 only the period can refuse him.
    p[1]->character.clStatus.siStatus |= 32;
    Send(1, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    At(11, 30);
    Send(2, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    EXPECT_EQ(league->GetReservationCount(), 0);
    EXPECT_TRUE(DB(cltPVPLeagueManager::kSession).empty());
}

TEST_F(LeagueRequest, CancelRunsInBothPeriodsConfirmOnlyInTheReservation) {
    Send(1, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    Send(2, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    At(11, 30);
    // An answer byte of 0 gives the reservation up. The same message is sent again at 10:40 below
    // and empties the table, so here it is the match period alone that stops it.
    Send(2, GAMEMSG_REQUEST_EVENT_ANSWER, BodyBuilder(1).Put<UI8>(0, 0).bytes);
    EXPECT_TRUE(Reserved(1002)) << "a confirmation in the match period is dropped";
    Send(1, GAMEMSG_REQUEST_PVPLEAGUE_CANCEL, {});
    EXPECT_FALSE(Reserved(1001));
    // Person 1002 reserved second and stood in slot 1; the cancel of slot 0 moved him down, so the
    // entries stay packed from the front.
    EXPECT_EQ(league->GetReserve(0).siPersonID, 1002) << "the gap closed";
    At(10, 40);
    Send(2, GAMEMSG_REQUEST_EVENT_ANSWER, BodyBuilder(1).Put<UI8>(0, 0).bytes);
    EXPECT_EQ(league->GetReservationCount(), 0);
    // Past the end of both periods the table is empty and the level still fits, so the refusal
    // comes from the time.
    At(12, 30);
    Send(1, GAMEMSG_REQUEST_PVPLEAGUE_JOIN, {});
    EXPECT_EQ(league->GetReservationCount(), 0);
}

}  // namespace
