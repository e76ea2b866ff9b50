/*
 * Runs the city hall manager through its daily step and its tables, and checks the database
 * requests that come out. A test calls Begin first, writes dates, states and chiefs straight into
 * the records, steps to a chosen date with Day and decodes the packets collected in db. Nothing
 * answers those requests, so a record stays as it was until the test changes it, and the same
 * request can come again on the next step. Expected dates rest on months of 30 days and years of
 * 360.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/DbMsg0400Guardians.h"
#include "common/protocol/DbMsg1100CityHall.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltVillageSystem.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FixtureWriter.h"

namespace {

using chartest::KIND_BOMB;
using chartest::KIND_DOG;
using chartest::KIND_JOKER;
using chartest::KIND_WOLF;

cltDate Date(SI32 year, SI32 month, SI32 day) {
    cltDate d;
    d.Set(year, month, day, 0, 0);
    return d;
}
// Records keep dates as this packed number in SI32 fields, so the tests compare and store dates in
// that form.
SI32 Word(const cltDate& d) { return static_cast<SI32>(d.GetWord()); }
// The date a number of days after another.
cltDate After(const cltDate& d, SI32 days) {
    // Goes through the running day count, so months and years carry over, and a negative number of
    // days leads back in time.
    cltDate out;
    out.SetFromDays(d.GetDateVary() + days);
    return out;
}

// The size check doesn't stop the test, so the copy is limited to the smaller of the two sizes and
// a packet of the wrong length can't be read or written past its end.
template <class T>
T As(const std::vector<UI8>& bytes) {
    T out;
    EXPECT_EQ(bytes.size(), sizeof out);
    std::memcpy(&out, bytes.data(), std::min(bytes.size(), sizeof out));
    return out;
}

// Villages 1 ("One"), 2 ("Two") and 3 ("Three") with their city halls, the posts, the database
// requests recorded, and texts that show their numbers.
class CityHallTest : public chartest::CharTest {
protected:
    // Start has to come first, since it sets up the main object and the character manager that the
    // lines below use.
    void Begin(SI32 mode = PROGRAMMODE_SERVER) {
        Start(mode);
        // The log is installed just when Start has left none, so an existing one isn't replaced.
        if (!MainManager<cltLog>(main.get())) main->Install(MainManagerMember<cltLog>(), new cltLog());
        hall = main->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, mode, 1, ""));
        ranks = main->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        cltStrManager* managers[kStructureManagerCount] = {};
        // The village system reaches the city halls through this slot of the structure managers,
        // so it has to be filled before the system is built.
        managers[2] = hall;
        villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageSystem(mode, managers));
        villages->AddVillage(1, "One", 10, 10, 0, 0, false, false);
        villages->AddVillage(2, "Two", 20, 10, 0, 0, false, false);
        villages->AddVillage(3, "Three", 30, 10, 0, 0, false, false);
        // Copies the bytes, because the packet belongs to the sender and may be gone once the call
        // returns. Returning true reports the request as sent.
        main->onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            db.emplace_back(b, b + n);
            return true;
        };
        // These two names are mapped to kinds of the test table, so a joker plays the Halloween
        // statue and a bomb the return tower in the tests below.
        main->hashValues["KIND_HALLOWEEN"] = KIND_JOKER;
        main->hashValues["KIND_RETURNTOWER"] = KIND_BOMB;
        g_clTextMgr.Init();
        // Each line is a text number, a tab and the text. The deadline format and the village text
        // keep their placeholders, so a test can see the values that were put in.
        const std::string texts = testsupport::TableBytes(
            "5239\tWaiting\n5240\tApplying\n5241\tVoting\n5242\tRuling\n1223\t(stock)\n"
            "1644\t%dy %dm %dd\n1606\tStatue\n1607\tA statue\n6721\tfor the village\n7068\tTree\n"
            "7069\tA tree\n7070\tfor winter\n8117\tTower\n8118\tA tower\n1574\tto %s\n1610\tCity hall\n");
        // A failed assertion here leaves Begin, not the calling test, which then goes on without
        // texts.
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    }
    void TearDown() override {
        // The text manager is global, so it is emptied here to keep these texts out of the tests
        // that follow.
        g_clTextMgr.Init();
        chartest::CharTest::TearDown();
    }
    cltCityHallPart& Record(SI32 v) { return hall->GetCityHallUnit(v)->Record(); }
    // The chief isn't part of the city hall record: the rank manager holds that post under the
    // rank type and the village number. Giving a village a chief is also how tests keep its
    // succession requests away.
    void SetChief(SI32 village, SI32 personId) {
        sBytePair rank;
        rank.Set(RANKTYPE_CITYHALL, village);
        sPersonIdName person;
        person.Set(personId, "Chief");
        ranks->SetRank(&rank, &person);
    }
    // One day step with today's date; the record's date is today's.
    void Day(const cltDate& today) {
        // The game date and the date in the change are set together so that code reading either
        // sees the same day. A jump from one date to another runs one step, not one for each day
        // between.
        main->uiGameDate = today.GetWord();
        sDayChange change;
        change.bNewDay = true;
        change.clDate = today;
        hall->DayStep(&change);
    }
    // The type sits in bytes 3 and 4 of a packet, an odd offset, which is why it is copied out and
    // not read through a pointer. The order of sending is kept, so index 0 is the earliest request
    // since db was last cleared.
    std::vector<std::vector<UI8>> Sent(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : db) {
            UI16 t = 0;
            if (m.size() >= 5) std::memcpy(&t, m.data() + 3, 2);
            if (t == type) out.push_back(m);
        }
        return out;
    }

    cltCityHallManager* hall = nullptr;
    cltRankManager* ranks = nullptr;
    cltVillageSystem* villages = nullptr;
    std::vector<std::vector<UI8>> db;
    testsupport::FakeEventTimeQueries events;
};

TEST_F(CityHallTest, AChiefsTermEndsTheDayAfterTwoYearsNotOnIt) {
    Begin();
    SetChief(2, 77);
    // A term that starts on 3-4-10 still holds on 5-4-10, the very day two years later, and is
    // over on 5-4-11.
    Record(2).siChiefDate = Word(Date(3, 4, 10));
    Day(Date(5, 4, 10));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_CHIEFTERMEND).empty());
    Day(Date(5, 4, 11));
    const auto sent = Sent(DBMSG_REQUEST_CHIEFTERMEND);
    ASSERT_EQ(sent.size(), 1u);
    const auto r = As<sDBRequest_ChiefTermEnd>(sent[0]);
    // The plus turns the header field into a temporary value, as the macro takes its arguments by
    // reference.
    EXPECT_EQ(+r.clHeader.uiSize, 16);
    EXPECT_EQ(r.siPersonID, 77);
    EXPECT_EQ(r.uiRankType, 1);
    EXPECT_EQ(r.uiVillage, 2);
}

TEST_F(CityHallTest, WithoutAChiefTheSuccessionNoticeComesAtSixMonthsAndTheStateMovesAfterAYear) {
    Begin();
    const cltDate succession = Date(4, 2, 5);
    for (SI32 v : {1, 2, 3}) Record(v).siSuccessionDate = Word(succession);
    SetChief(3, 9);  // village 3 has a chief: none of this
    // The meeting is kept alive over all the steps below: it ends on day 500, after the last step
    // on day 360, and one voter keeps it from lapsing for lack of voters.
    hall->GetCityHallUnit(2)->clMeeting.siStatus = 1;  // a meeting runs in village 2
    hall->GetCityHallUnit(2)->clMeeting.siStartDate = Word(After(succession, 100));
    hall->GetCityHallUnit(2)->clMeeting.siEndDate = Word(After(succession, 500));
    hall->GetCityHallUnit(2)->clMeeting.siCount = 1;

    Day(After(succession, 179));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_SUCCESSIONNOTICE).empty());
    Day(After(succession, 180));
    auto notices = Sent(DBMSG_REQUEST_SUCCESSIONNOTICE);
    ASSERT_EQ(notices.size(), 2u);  // villages 1 and 2
    EXPECT_EQ(As<sDBRequest_SuccessionNotice>(notices[0]).siVillage, 1);
    EXPECT_EQ(As<sDBRequest_SuccessionNotice>(notices[0]).uiZero, 0);
    // The count is still two since db isn't cleared: the notice goes out on day 180 and isn't
    // repeated on day 181.
    Day(After(succession, 181));
    EXPECT_EQ(Sent(DBMSG_REQUEST_SUCCESSIONNOTICE).size(), 2u);

    EXPECT_TRUE(Sent(DBMSG_REQUEST_CITYHALLSTATE).empty());
    // Day 360 moves village 1 from state 0 to 1. Village 2 has waited just as long, but its
    // running meeting holds it back, and village 3 has a chief.
    Day(After(succession, 360));
    const auto states = Sent(DBMSG_REQUEST_CITYHALLSTATE);
    ASSERT_EQ(states.size(), 1u);  // village 2's meeting runs
    const auto s = As<sDBRequest_CityHallState>(states[0]);
    EXPECT_EQ(+s.clHeader.uiSize, 12);
    EXPECT_EQ(s.uiOldState, 0);
    EXPECT_EQ(s.uiNewState, 1);
    EXPECT_EQ(s.siVillage, 1);
}

TEST_F(CityHallTest, TheStockStatesWithNoStockAndTheRulingStateAfterAYearWaitForTheDatabase) {
    Begin();
    // Villages 1 and 2 have no stock, so they ask to go from 1 to 2 and from 2 to 3. The 10 shares
    // of village 3 keep it in state 1.
    Record(1).uiSuccessionState = 1;
    Record(2).uiSuccessionState = 2;
    Record(3).uiSuccessionState = 1;
    Record(3).siTotalStock = 10;
    Day(Date(6, 1, 2));
    const auto states = Sent(DBMSG_REQUEST_CITYHALLSTATE);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(As<sDBRequest_CityHallState>(states[0]).uiOldState, 1);
    EXPECT_EQ(As<sDBRequest_CityHallState>(states[0]).uiNewState, 2);
    EXPECT_EQ(As<sDBRequest_CityHallState>(states[1]).uiOldState, 2);
    EXPECT_EQ(As<sDBRequest_CityHallState>(states[1]).uiNewState, 3);
    // Once the request is out, GetState answers 4 until the database replies. Village numbers
    // without a city hall, such as 0 and 50, give 5.
    EXPECT_EQ(hall->GetState(1), 4);
    EXPECT_EQ(hall->GetState(2), 4);
    EXPECT_EQ(hall->GetState(3), 1);
    EXPECT_EQ(hall->GetState(0), 5);
    EXPECT_EQ(hall->GetState(50), 5);

    db.clear();
    Record(3).uiSuccessionState = 3;
    SetChief(3, 9);
    Record(3).siChiefDate = Word(Date(5, 1, 2));
    // Villages 1 and 2 still have no stock, yet they send nothing here: a village that waits for
    // the database doesn't ask a second time.
    Day(Date(6, 1, 2));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_CITYHALLSTATE).empty());
    // The ruling began on 5-1-2, so a full year is reached on 6-1-2 and passed on 6-1-3, when the
    // state goes from 3 back to 0.
    Day(Date(6, 1, 3));
    const auto ruling = Sent(DBMSG_REQUEST_CITYHALLSTATE);
    ASSERT_EQ(ruling.size(), 1u);
    EXPECT_EQ(As<sDBRequest_CityHallState>(ruling[0]).uiOldState, 3);
    EXPECT_EQ(As<sDBRequest_CityHallState>(ruling[0]).uiNewState, 0);
    EXPECT_EQ(hall->GetState(3), 4);
}

TEST_F(CityHallTest, AMeetingClosesWithItsVoteWhenOverAndLapsesAfterAMonthWithoutVoters) {
    Begin();
    for (SI32 v : {1, 2, 3}) SetChief(v, 10 + v);  // no succession traffic
    cltGeneralMeeting& over = hall->GetCityHallUnit(1)->clMeeting;
    over.siStatus = 1;
    over.siStartDate = Word(Date(6, 1, 1));
    over.siEndDate = Word(Date(6, 2, 1));
    over.siCount = 2;
    over.clVoter[0].clPerson.Set(5, "A");
    over.clVoter[0].siShares = 500;
    over.clVoter[0].siVote = 1;
    over.clVoter[1].clPerson.Set(6, "B");
    over.clVoter[1].siShares = 500;
    over.clVoter[1].siVote = 2;
    // Choice 1 needs more shares than choice 2: at 500 against 500 the result is 2, and one share
    // more turns it to 1.
    EXPECT_EQ(over.CountVotes(), 2);  // equal shares
    over.clVoter[0].siShares = 501;
    EXPECT_EQ(over.CountVotes(), 1);
    EXPECT_EQ(over.SumShares(1), 501);

    cltGeneralMeeting& empty = hall->GetCityHallUnit(2)->clMeeting;
    empty.siStatus = 1;
    empty.siStartDate = Word(Date(6, 1, 1));
    // The end lies months ahead, so when this meeting closes below, the reason is its lack of
    // voters and not its date.
    empty.siEndDate = Word(Date(6, 6, 1));

    // Day 19 of both meetings: the first hasn't reached its end and the second is less than a
    // month old.
    Day(Date(6, 1, 20));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_GENERALMEETINGCLOSE).empty());
    Day(Date(6, 2, 2));  // village 1's is over, village 2's started more than a month ago with no one
    const auto closes = Sent(DBMSG_REQUEST_GENERALMEETINGCLOSE);
    ASSERT_EQ(closes.size(), 2u);
    const auto a = As<sDBRequest_GeneralMeetingClose>(closes[0]), b = As<sDBRequest_GeneralMeetingClose>(closes[1]);
    EXPECT_EQ(+a.clHeader.uiSize, 20);
    EXPECT_EQ(a.siDate, Word(Date(6, 2, 2)));
    EXPECT_EQ(a.siVillage, 1);
    // The first meeting carries the result of its vote, 501 against 500. The lapsed one reports 0,
    // which is neither choice.
    EXPECT_EQ(a.siResult, 1);
    EXPECT_EQ(b.siVillage, 2);
    EXPECT_EQ(b.siResult, 0);
}

TEST_F(CityHallTest, TheFirstDayOfAMonthAsksForEachVillageFromYearThreeAndSwitch98SkipsVillageOne) {
    Begin();
    for (SI32 v : {1, 2, 3}) SetChief(v, 10 + v);
    // The three steps change one condition at a time: the first of a month in year two, the second
    // of a month in year three, then the first of a month in year three. The last date lies before
    // the one stepped to previously, which the step accepts.
    Day(Date(2, 5, 1));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_CITYHALLMONTH).empty());
    Day(Date(3, 5, 2));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_CITYHALLMONTH).empty());
    Day(Date(3, 5, 1));
    auto months = Sent(DBMSG_REQUEST_CITYHALLMONTH);
    ASSERT_EQ(months.size(), 3u);
    const auto m = As<sDBRequest_CityHallMonth>(months[0]);
    EXPECT_EQ(+m.clHeader.uiSize, 16);
    EXPECT_EQ(m.siVillage, 1);
    // The request names the same day one year back, 2-5-1 for 3-5-1.
    EXPECT_EQ(m.siYearAgo, Word(Date(2, 5, 1)));

    db.clear();
    main->SetCountrySwitch(98, true);
    // Without stock, state 1 asks for state 2, so the missing state request shows that switch 98
    // leaves village 1 out of the whole step and not just out of the monthly request.
    Record(1).uiSuccessionState = 1;  // would move with no stock
    Day(Date(3, 6, 1));
    months = Sent(DBMSG_REQUEST_CITYHALLMONTH);
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(As<sDBRequest_CityHallMonth>(months[0]).siVillage, 2);
    EXPECT_TRUE(Sent(DBMSG_REQUEST_CITYHALLSTATE).empty());
    // no step without a new day or outside the server
    db.clear();
    sDayChange same;
    hall->DayStep(&same);
    hall->DayStep(nullptr);
    EXPECT_TRUE(db.empty());
}

TEST_F(CityHallTest, HiredNPCsGoAfterAYearAndEventStructuresByTheirEventOrTheirAge) {
    Begin();
    for (SI32 v : {1, 2, 3}) SetChief(v, 10 + v);
    const cltDate today = Date(8, 3, 3);
    sCityHallSlot* hired = GetHiredNPCs(&Record(2));
    // The limit is 360 days and has to be passed: the NPC of 361 days goes and the one of 360
    // stays. Slot 3 is older than both, but kind 0 marks it as empty.
    hired[0] = {KIND_DOG, {}, Word(After(today, -361)), 0};
    hired[1] = {KIND_DOG, {}, Word(After(today, -360)), 0};
    hired[3] = {0, {}, Word(After(today, -900)), 0};  // empty
    sCityHallSlot* built = GetEventStructures(&Record(3));
    // Each slot meets a different rule: the statue stays while its event runs, the tower may pass
    // 360 days, another kind goes at 361, and a number missing from the kind table is left alone
    // whatever its age.
    built[0] = {KIND_JOKER, {}, Word(today), 0};                  // the Halloween statue
    built[1] = {KIND_BOMB, {}, Word(After(today, -400)), 0};      // the return tower
    built[2] = {KIND_WOLF, {}, Word(After(today, -361)), 0};      // any other kind
    built[3] = {999, {}, Word(After(today, -900)), 0};            // no such kind
    bool halloween = true;
    // The flag is captured by reference, so clearing it later ends the event without a new
    // function.
    events.isEventTime = [&](const char* name) { return halloween && std::strcmp(name, "HalloweenEvent") == 0; };

    struct Removal {
        SI32 village, index, flag;
    };
    // Reduces each removal request to village, slot index and the flag that is 0 for a hired NPC
    // and 1 for an event structure, and checks the date in each on the way.
    auto removals = [&] {
        std::vector<Removal> out;
        for (const auto& bytes : Sent(DBMSG_REQUEST_CITYHALLREMOVE)) {
            const auto r = As<sDBRequest_CityHallRemove>(bytes);
            EXPECT_EQ(r.siToday, static_cast<SI32>(main->uiGameDate));
            out.push_back({r.siVillage, r.siIndex, r.uiEventStructure});
        }
        return out;
    };
    Day(today);
    auto r = removals();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ((std::vector<SI32>{r[0].village, r[0].index, r[0].flag}), (std::vector<SI32>{2, 0, 0}));
    EXPECT_EQ((std::vector<SI32>{r[1].village, r[1].index, r[1].flag}), (std::vector<SI32>{3, 2, 1}));
    ASSERT_EQ(Sent(DBMSG_REQUEST_CITYHALLREMOVE)[0].size(), 56u);

    db.clear();
    halloween = false;  // the statue goes with its event
    // The step just asks for a removal and leaves the slot filled. The wolf is cleared by hand so
    // that it isn't asked for again, while hired NPC 0 is left in and does come again.
    built[2].siKind = 0;
    built[1].siDate = Word(After(today, -730));  // the tower goes past 720 days
    Day(today);
    r = removals();
    ASSERT_EQ(r.size(), 3u);  // hired NPC 0 again, the statue, the tower
    EXPECT_EQ((std::vector<SI32>{r[1].village, r[1].index, r[1].flag}), (std::vector<SI32>{3, 0, 1}));
    EXPECT_EQ((std::vector<SI32>{r[2].village, r[2].index, r[2].flag}), (std::vector<SI32>{3, 1, 1}));
}

TEST_F(CityHallTest, TheStateLogListsEveryVillageWithItsStateDeadlineChiefMeetingAndStock) {
    Begin();
    dir.MakeDir("Config");
    const cltDate today = Date(10, 1, 1);
    main->uiGameDate = today.GetWord();
    // The deadline is one year after the stored date: 9-7-1 gives 10-7-1, six months after today.
    // For village 3 the chief's date 9-3-11 gives 10-3-11, two months and ten days away.
    Record(1).siSuccessionDate = Word(Date(9, 7, 1));  // half a year left
    Record(1).siTotalStock = 0;
    // State 1 has no date to wait for, so its deadline column names what it waits for, built from
    // the texts Voting and (stock).
    Record(2).uiSuccessionState = 1;
    Record(2).siTotalStock = 250;
    Record(3).uiSuccessionState = 3;
    Record(3).siChiefDate = Word(Date(9, 3, 11));
    SetChief(3, 9);
    hall->GetCityHallUnit(3)->clMeeting.siStatus = 1;
    hall->WriteStateLog();
    EXPECT_EQ(dir.Read("Config/CityHallState.log"),
              "Name\t\t\tState\tDeadLine\tChief\tGeneralMeeting\tTotalStock\n"
              "One\t\t\tWaiting\t0y 6m 0d\tX\tX\t0\n"
              "Two\t\t\tApplying\tVoting(stock)\tX\tX\t250\n"
              "Three\t\t\tRuling\t0y 2m 10d\tO\tO\t0\n");

    // a village without a name ends the log; an unknown state shows "Error"
    Record(1).uiSuccessionState = 4;
    villages->GetVillage(2)->szName[0] = 0;
    hall->WriteStateLog();
    const std::string log = dir.Read("Config/CityHallState.log");
    EXPECT_NE(log.find("One\t\t\tError\t0y 0m 0d\tX\tX\t0\n"), std::string::npos) << log;
    // The first log did list Three, so its absence also shows that the file is written anew and
    // not appended to.
    EXPECT_EQ(log.find("Three"), std::string::npos) << log;
}

TEST_F(CityHallTest, AFallenGuardianIsStoredAnew) {
    Begin();
    cltCityHallUnit* unit = hall->GetCityHallUnit(2);
    unit->SetGod(KIND_DOG, 500, 40, 120);
    unit->SetCastle(KIND_WOLF, 300, 20, 102);
    // Marks the horse as a default castle kind, so a fallen castle comes back as a horse although
    // a wolf stood there.
    kinds->GetKindInfo(chartest::KIND_HORSE)->uiAtb |= ATB_DEFAULTCASTLE;
    // SetGod and SetCastle send requests of their own, which would otherwise count among those
    // checked below.
    db.clear();
    MainService<cltVillageQueries>().EndGuardian(2, false);
    MainService<cltVillageQueries>().EndGuardian(2, true);
    MainService<cltVillageQueries>().EndGuardian(50, true);  // no city hall: nothing
    auto values = [](const sDBRequest_SetGuardian& r) {
        return std::vector<SI32>{r.siVillage, r.siKind, r.siLife, r.siMana, r.siLevel};
    };
    ASSERT_EQ(db.size(), 2u);
    // The god, stored by message 410, keeps its kind and drops five levels, from 120 to 115, with
    // life and mana at 0. The castle goes through message 414; its 102 would become 97 and is held
    // at 100.
    EXPECT_EQ(values(As<sDBRequest_SetGuardian>(Sent(410).at(0))), (std::vector<SI32>{2, KIND_DOG, 0, 0, 115}));
    // the first castle kind, five levels down but not below 100
    EXPECT_EQ(values(As<sDBRequest_SetGuardian>(Sent(414).at(0))), (std::vector<SI32>{2, chartest::KIND_HORSE, 0, 0, 100}));
}

TEST_F(CityHallTest, TheRecordsTablesKeepTheirLatestEntriesAndTheGuardiansAreStored) {
    Begin();
    cltAccountBook* book = GetAccountBook(&Record(1));
    for (SI32 i = 1; i <= 31; ++i) {
        // Keeps the day between 1 and 30: entry 30 gets day 1 and entry 31 day 2.
        const cltDate d = Date(5, 1, i % 30 + 1);
        book->Add(i, 4, &d, i * 10, i * 100);
    }
    // The book holds 30 entries with the oldest first, so the 31st pushes out number 1 and the
    // list runs from 2 to 31.
    EXPECT_EQ(book->siCount, 30);
    EXPECT_EQ(book->clEntry[0].siCounterpart, 2);
    EXPECT_EQ(book->clEntry[29].siCounterpart, 31);
    EXPECT_EQ(book->clEntry[29].siBalance, 3100);

    cltDividendList* dividends = GetDividendList(&Record(1));
    for (SI32 i = 1; i <= 25; ++i) {
        const cltDate d = Date(5, 2, i);
        dividends->AddFirst(&d, i, i * 1000LL);
    }
    // Dividends are kept the other way round, the newest first, with room for 24: the 25th lands
    // at index 0 and number 1 drops off the end.
    EXPECT_EQ(dividends->siCount, 24);
    EXPECT_EQ(dividends->clEntry[0].siShares, 25);
    EXPECT_EQ(dividends->clEntry[23].siShares, 2);

    cltCityHallUnit* unit = hall->GetCityHallUnit(2);
    unit->SetGod(KIND_DOG, 500, 40, 120);
    // Changing one castle value sends the castle request at once and updates the record without
    // waiting for a reply.
    unit->SetCastleMana(70);
    ASSERT_EQ(db.size(), 2u);
    const auto god = As<sDBRequest_SetGuardian>(Sent(410).at(0));
    EXPECT_EQ(+god.clHeader.uiSize, 28);
    EXPECT_EQ((std::vector<SI32>{god.siVillage, god.siKind, god.siLife, god.siMana, god.siLevel}),
              (std::vector<SI32>{2, KIND_DOG, 500, 40, 120}));
    const auto castle = As<sDBRequest_SetGuardian>(Sent(414).at(0));
    EXPECT_EQ(castle.siMana, 70);
    EXPECT_EQ(Record(2).siCastleMana, 70);
    // the villages' guardian queries read the event structures of the unit
    GetEventStructures(&Record(2))[1].siKind = KIND_JOKER;
    SI32 towers[MAX_VILLAGE_TOWER] = {};
    ASSERT_TRUE(MainService<cltVillageQueries>().GetVillageTowers(2, towers));
    // The tower keeps the index of its event structure slot, here 1.
    EXPECT_EQ(towers[1], KIND_JOKER);
    EXPECT_TRUE(MainService<cltVillageQueries>().HasEventStatue(2, KIND_JOKER));
    EXPECT_FALSE(MainService<cltVillageQueries>().HasEventStatue(3, KIND_JOKER));
    EXPECT_FALSE(MainService<cltVillageQueries>().GetVillageTowers(50, towers));

    // the top village by its value, the first of equals
    Record(2).siTopValue = 7;
    Record(3).siTopValue = 7;
    SI32 village = 0, value = 0;
    // Villages 2 and 3 both have 7, so a later village has to exceed the best value so far to
    // replace it.
    ASSERT_TRUE(hall->FindTopVillage(village, value));
    EXPECT_EQ(village, 2);
    EXPECT_EQ(value, 7);
}

TEST_F(CityHallTest, AttendeesResidentsAndCandidatesOfTheUnit) {
    Begin();
    cltCityHallUnit* unit = hall->GetCityHallUnit(1);
    // Adds a character id and a person id. The list takes 200, so person 1201 is turned away here
    // and gets in after person 1001 has left.
    for (SI32 i = 1; i <= 201; ++i) unit->clAttendees.Add(i, 1000 + i);
    EXPECT_EQ(unit->clAttendees.Count(), 200);
    unit->clAttendees.Remove(1001);
    unit->clAttendees.Add(7, 1201);  // the 201st takes the freed entry
    EXPECT_EQ(unit->clAttendees.Get(0).siPersonId, 1201);
    // A person who is already listed gets the new character id in the same entry, so the count
    // stays at 200.
    unit->clAttendees.Add(8, 1201);  // once per person
    EXPECT_EQ(unit->clAttendees.Count(), 200);
    EXPECT_EQ(unit->clAttendees.Get(0).siCharId, 8);

    sCityHallResident resident;
    resident.clPerson.Set(55, "Res");
    // The same resident is accepted for every free place, so the list doesn't look for duplicates.
    // When it is full, adding returns 0.
    for (SI32 i = 0; i < cltCityHallUnit::kMaxResidents; ++i) EXPECT_EQ(unit->AddResidentRecord(&resident), 1);
    EXPECT_EQ(unit->AddResidentRecord(&resident), 0);
    EXPECT_EQ(unit->DeleteResident(55), 1);
    EXPECT_EQ(unit->DeleteResident(56), 0);

    sBytePair rank;
    rank.Set(4, 1);
    sPersonIdName ann;
    ann.Set(77, "Ann");
    EXPECT_EQ(hall->SetCandidate(&rank, &ann, 3), 1);
    EXPECT_EQ(unit->GetCandidateCount(4), 1);
    EXPECT_EQ(hall->DeleteCandidate(1, 77), 1);
    EXPECT_EQ(unit->GetCandidateCount(4), 0);
    rank.Set(4, 50);
    EXPECT_EQ(hall->SetCandidate(&rank, &ann, 3), 0);  // no unit
}

TEST_F(CityHallTest, TheManagersTablesFollowTheSwitchesAndTheApplyLevels) {
    Begin();
    EXPECT_EQ(hall->GetEventStructureOfferCount(), 0);
    main->SetCountrySwitch(14, true);
    main->SetCountrySwitch(106, true);
    // A manager picks its offers from the switches when it is built, so each new combination of
    // switches is tested on a new manager.
    cltCityHallManager two(nullptr, PROGRAMMODE_SERVER, 1, "");
    ASSERT_EQ(two.GetEventStructureOfferCount(), 2);
    EXPECT_EQ(two.GetEventStructureOffer(0)->siNumber, 1);
    EXPECT_EQ(two.GetEventStructureOffer(0)->siPrice, 20000000);
    EXPECT_STREQ(two.GetEventStructureOffer(0)->szName, "Statue");
    EXPECT_STREQ(two.GetEventStructureOffer(0)->szExplain, "A statue\r\nfor the village");
    EXPECT_EQ(two.GetEventStructureOffer(1)->siNumber, 3);
    EXPECT_EQ(two.GetEventStructureOffer(1)->siPrice, 26000000);
    EXPECT_STREQ(two.GetEventStructureOffer(1)->szExplain, "A tower");
    main->SetCountrySwitch(15, true);
    cltCityHallManager three(nullptr, PROGRAMMODE_SERVER, 1, "");
    // Switch 15 puts the tree at index 1, where the tower stood before, so an offer's index is not
    // a lasting key for it.
    ASSERT_EQ(three.GetEventStructureOfferCount(), 3);
    EXPECT_EQ(three.GetEventStructureOffer(1)->siPrice, 30000000);
    EXPECT_STREQ(three.GetEventStructureOffer(1)->szExplain, "A tree\r\nfor winter");

    EXPECT_EQ(hall->GetApplyLevel(1), 35);
    // Rank types 2 and 18 need level 30, type 1 needs 35, and 19 lies past the table and gives 0.
    EXPECT_EQ(hall->GetApplyLevel(2), 30);
    EXPECT_EQ(hall->GetApplyLevel(18), 30);
    EXPECT_EQ(hall->GetApplyLevel(19), 0);
    // The title search reads the second name of a row and the name search doesn't, so the same
    // word gives row 5 in one and 0 in the other.
    std::strcpy(hall->GetStrKindRow(5)->szSecondName, "Houses");
    EXPECT_EQ(hall->GetRankTypeByTitle("Houses"), 5);
    EXPECT_EQ(hall->GetRankTypeByName("Houses"), 0);

    char text[64];
    GetAccountBookText(22, 0, 0, text, sizeof text);
    // The expected text is spelled as escaped bytes, so the comparison doesn't depend on the
    // encoding of the source file.
    EXPECT_STREQ(text, "\xC1\xA6\xB1\xB9\xB0\xC7\xBC\xB3");
    GetAccountBookText(23, 0, 0, text, sizeof text);
    EXPECT_STREQ(text, "\xC1\xA6\xB1\xB9\xC0\xDA\xBA\xBB\xB1\xDD");
    // Type 7 puts the name of village 2 into the text "to %s". Type 9 has nothing to show and
    // leaves the buffer empty.
    GetAccountBookText(7, 2, 0, text, sizeof text);
    EXPECT_STREQ(text, "to Two");
    GetAccountBookText(9, 0, 0, text, sizeof text);
    EXPECT_STREQ(text, "");
}

TEST_F(CityHallTest, OpeningTheWindowAsksForTheDetailsAndTheTimeLeftIsCountedToTheDeadline) {
    mapType = 2;
    Begin(PROGRAMMODE_CLIENT);
    auto own = std::make_unique<cltCharClient>();
    ASSERT_TRUE(cm->SetForeignChar(1, own.get()));
    // The character manager was given a plain pointer, so the character is moved into owned to
    // outlive this function's local variable.
    owned.push_back(std::move(own));
    // Has to equal the unique given to Place, so that the client takes character 1 for its own.
    main->myCharUnique = 100;
    Place(1, 100, chartest::KIND_HERO);
    // Drops whatever the set-up has sent, so the search below sees just what opening the window
    // sends.
    main->sent.clear();
    hall->OnOpenDlg(0);
    EXPECT_EQ(hall->siOpenVillage, 2);
    std::vector<UI8> details;
    for (const auto& m : main->sent)
        if (m.size() >= 5 && m[3] + (m[4] << 8) == 1150) details = m;
    ASSERT_EQ(details.size(), 9u);
    SI32 village = 0;
    std::memcpy(&village, details.data() + 5, 4);
    EXPECT_EQ(village, 2);
    ASSERT_NE(hall->pclCandidates, nullptr);  // the client keeps the open city hall's candidates

    main->uiGameDate = Date(10, 1, 1).GetWord();
    cltCityHallPart& open = *hall->clOpenStrInfo.CityHall();
    open.uiSuccessionState = 3;
    open.siChiefDate = Word(Date(9, 3, 11));
    SI32 y = -1, m = -1, d = -1;
    // The ruling ends one year after the chief's date, on 10-3-11, so from 10-1-1 two months and
    // ten days are left.
    EXPECT_TRUE(hall->GetTimeLeft(y, m, d));
    EXPECT_EQ((std::vector<SI32>{y, m, d}), (std::vector<SI32>{0, 2, 10}));
    // This start puts the deadline at 9-3-11, already past, so there is no time left to report.
    // State 1 below has no dated deadline and fails as well.
    open.siChiefDate = Word(Date(8, 3, 11));
    EXPECT_FALSE(hall->GetTimeLeft(y, m, d));
    open.uiSuccessionState = 1;
    EXPECT_FALSE(hall->GetTimeLeft(y, m, d));
}

}  // namespace
