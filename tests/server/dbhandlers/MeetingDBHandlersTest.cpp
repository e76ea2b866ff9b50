// The general meeting: the closing thresholds of votes and answers, one closing request per answer,
// the elected chief replacing the previous one, and the meeting letters' deadline.
#include <gtest/gtest.h>

#include "common/protocol/DbMsg1100CityHall.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltLetterUnit.h"
#include "tests/server/dbhandlers/VillageDBFixture.h"

namespace {

using dbtest::Record;
using villagetest::Person;

constexpr SI32 kVillage = 5;

// Open writes a meeting straight into the village's hall, a vote or answer goes through Db, and
// Closings reads the outcomes the handlers asked the database for. With 100 shares in total, a
// voter's shares are also a percentage.
class MeetingDB : public villagetest::VillageDBTest {
protected:
    // An open meeting over 100 shares: person 1 holds `first`, person 2 the rest.
    cltGeneralMeeting& Open(SI32 first, SI32 firstAnswer = 0, SI32 secondAnswer = 0) {
        cltGeneralMeeting& m = Hall(kVillage).clMeeting;
        // Clears votes and answers left by an earlier case, so one test can open several meetings
        // in a row.
        m = cltGeneralMeeting{};
        m.siStatus = 1;
        m.siValue12 = 100;
        m.siCount = 1;
        // The fields are the person, the shares, the vote (0 for none yet) and the answer (0 for
        // none yet).
        m.clVoter[0] = {Person(1), first, 0, firstAnswer};
        m.clVoter[1] = {Person(2), 100 - first, 0, secondAnswer};
        return m;
    }
    // Result 1 at offset 8 marks the vote as accepted; the voter's ID and name are at 16 and the
    // vote at 40, where 1 is for and 2 against.
    static Record Vote(SI32 personId, SI32 vote) {
        return Record(DBMSG_RESPONSE_GENERALMEETINGVOTE, sizeof(sDBResponse_GeneralMeetingVote)).Put<SI32>(8, 1)
            .Put<SI32>(12, kVillage).Put(16, Person(personId)).Put<SI32>(40, vote);
    }
    // The outcomes of the closing requests sent so far.
    std::vector<SI32> Closings() const {
        // Returns a list rather than a single value, so that an absent closing and a doubled one
        // both fail the comparison.
        std::vector<SI32> out;
        for (const auto& b : DbSent(DBMSG_REQUEST_GENERALMEETINGCLOSE)) {
            EXPECT_EQ(b.size(), 20u);
            out.push_back(requesttest::At<SI32>(b, 16));
        }
        return out;
    }
};

}  // namespace

TEST_F(MeetingDB, AVoteClosesTheMeetingAtItsThresholds) {
    // Passing (1) needs more than half: 51 shares close it, 50 do not. Rejecting (2) needs just
    // half, since 50 against leave at most 50 for; 49 against still leave 51.
    const struct {
        SI32 shares, vote;
        std::vector<SI32> closings;
    } cases[] = {{51, 1, {1}}, {50, 1, {}}, {50, 2, {2}}, {49, 2, {}}};
    for (const auto& c : cases) {
        Open(c.shares);
        // Requests pile up in dbSent, so the previous case's closing would otherwise be read as
        // this one's.
        server->dbSent.clear();
        Db(Vote(1, c.vote));
        EXPECT_EQ(Closings(), c.closings) << c.shares << " vote " << c.vote;
    }
}

TEST_F(MeetingDB, EveryShareAnsweredWithAMajorityForClosesOnceAsPassed) {
    // The 51 shares voted for meet the majority rule while the answers of both voters cover all
    // 100 shares. Two reasons to close must still give one request, with the majority's outcome.
    Open(51, 2, 2);
    Db(Vote(1, 1));
    EXPECT_EQ(Closings(), std::vector<SI32>{1});
    // without the majority the answers close it unchanged, once
    server->dbSent.clear();
    // 30 shares for are no majority, but 30 + 70 shares have answered, so the meeting closes with
    // outcome 2.
    Open(30, 2, 2);
    Db(Vote(1, 1));
    EXPECT_EQ(Closings(), std::vector<SI32>{2});
}

TEST_F(MeetingDB, AnAnswerBringingTheAnsweredStockToHalfClosesTheMeeting) {
    Online(3, 1);
    // Sends answer 2 of the given person, addressed to character 3, who is online as person 1.
    auto answer = [&](SI32 personId) {
        Db(Record(DBMSG_RESPONSE_GENERALMEETINGANSWER, sizeof(sDBResponse_GeneralMeetingAnswer), 3).Put<SI32>(8, 1)
               .Put<SI32>(12, kVillage).Put<SI32>(16, personId).Put<SI32>(20, 2));
    };
    // 49 answered shares of 100 stay below half; the next meeting's 50 reach it, and half is
    // enough.
    Open(49);
    answer(1);
    EXPECT_TRUE(Closings().empty());
    Open(50);
    answer(1);
    EXPECT_EQ(Closings(), std::vector<SI32>{2});
}

TEST_F(MeetingDB, TheElectedChiefLosesItsOtherPostAndThePreviousChiefIsDismissed) {
    Hall(kVillage).clMeeting.siStatus = 1;
    // The pair is the post's type and its unit: type 2 of unit 9 is the other post, type 1 of
    // village 5 the chief's.
    sBytePair bank, chief;
    bank.Set(2, 9);
    chief.Set(1, kVillage);
    const sPersonIdName elected = Person(50, "Elected"), previous = Person(60, "Previous");
    // The elected person starts with another post, so that the handler has one to clear before
    // giving the new one.
    ranks->SetRank(&bank, &elected);
    ranks->SetRank(&chief, &previous);
    servertest::OnlinePerson& old = Online(4, 60);
    // The rank is held twice, in the rank manager and in the online character's record, and
    // dismissal has to clear both.
    old.character.GetPersonInfo()->clCharRank.Set(1, kVillage);
    // Offset 16 is the village, 20 the outcome (1, passed) and 24 the elected person.
    auto close = [&](SI32 personId) {
        Db(Record(DBMSG_RESPONSE_CLOSEGENERALMEETING, sizeof(sDBResponse_CloseGeneralMeeting)).Put<SI32>(8, 1)
               .Put<UI32>(12, 1234).Put<SI32>(16, kVillage).Put<SI32>(20, 1).Put(24, Person(personId, "Elected")));
    };
    close(50);
    EXPECT_EQ(Hall(kVillage).clMeeting.siStatus, 0);
    EXPECT_EQ(ranks->GetRank(2, 9)->clPerson.siPersonID, 0);
    EXPECT_EQ(ranks->GetRank(1, kVillage)->clPerson.siPersonID, 50);
    EXPECT_EQ(old.character.GetPersonInfo()->clCharRank.GetRankType(), 0);
    const auto kept = DbSent(DBMSG_REQUEST_PUSHLETTER);  // the elected person is offline
    // One kept letter means the dismissal did not also go through the database: the previous chief
    // is online and got it directly.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(requesttest::At<SI32>(kept[0], 8), 50);
    EXPECT_EQ(requesttest::At<SI16>(kept[0], 12), LETTER_BERANK);
    EXPECT_FALSE(old.TakeSent().empty());  // letter 1 reached the previous chief online
    // re-electing the chief sends no dismissal
    server->dbSent.clear();
    // Person 50 is the chief by now, so elected and previous are the same person and one
    // appointment letter is all that is sent.
    close(50);
    const auto again = DbSent(DBMSG_REQUEST_PUSHLETTER);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(requesttest::At<SI16>(again[0], 12), LETTER_BERANK);
}

TEST_F(MeetingDB, AnnouncementsInTheTenthMonthCarryTheFourthMonthOfTheNextYear) {
    server->clDate.Set(7, 10, 15, 0, 0);
    Record letters(DBMSG_RESPONSE_GENERALMEETINGLETTERS, sizeof(sDBResponse_GeneralMeetingLetters));
    // The receivers are 500 four-byte IDs from 16. Filling the first and last (16 + 4 x 499 =
    // 2012) shows that the zeros between are skipped and do not end the list. The kind byte
    // follows at 2016.
    letters.Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, 70).Put<SI32>(16 + 4 * 499, 71).Put<UI8>(2016, 0);
    Db(letters);
    const auto kept = DbSent(DBMSG_REQUEST_PUSHLETTER);
    ASSERT_EQ(kept.size(), 2u);
    cltDate date;
    // The letter starts at 12 in the request, and its deadline is a packed date 8 bytes into it.
    date.MakeFromWord(requesttest::At<UI32>(kept[0], 12 + 8));
    EXPECT_EQ(date.uiYear, 8u);
    EXPECT_EQ(date.uiMonth, 4u);
    EXPECT_EQ(requesttest::At<SI16>(kept[0], 12), static_cast<SI16>(LETTER_SUCCESSION));
    // another kind sends none
    server->dbSent.clear();
    Db(letters.Put<UI8>(2016, 2));
    EXPECT_TRUE(DbSent(DBMSG_REQUEST_PUSHLETTER).empty());
}

TEST_F(MeetingDB, TheElectionStateFollowsItsKindsInTheLookedUpUnit) {
    cltCityHallUnit& unit = LookedUp(kVillage);
    // Sends one answer and returns the state it leaves. The unit keeps its state between calls, so
    // the expectations below depend on their order.
    auto state = [&](SI32 result, UI8 kind, UI8 value) {
        Db(Record(DBMSG_RESPONSE_SETCHIEFELECTIONSTATE, sizeof(sDBResponse_SetChiefElectionState)).Put<UI8>(5, value)
               .Put<UI8>(6, kind).Put<UI32>(8, kVillage).Put<SI32>(12, result));
        return unit.Record().uiSuccessionState;
    };
    EXPECT_EQ(state(1, 0, 3), 0);
    EXPECT_EQ(state(1, 0, 1), 3);
    EXPECT_EQ(state(1, 1, 0), 1);
    EXPECT_EQ(DbSent(DBMSG_REQUEST_SUCCESSIONNOTICE).size(), 1u);
    // The same kind and value give 2 while the unit has no stock, and 1 once siTotalStock is above
    // 0, as the next call shows.
    EXPECT_EQ(state(1, 2, 1), 2);
    unit.Record().siTotalStock = 5;  // as the stock payment (419) sets it
    EXPECT_EQ(state(1, 2, 1), 1);
    EXPECT_EQ(state(1, 3, 2), 3);
    // A result of 0 does not leave the state at 3; with kind 2 it puts it to 2.
    EXPECT_EQ(state(0, 2, 0), 2);
}

TEST_F(MeetingDB, EachAnswerOneByteShortIsDropped) {
    // The full size of each answer is listed, and the helper is given these to test one byte less.
    ExpectShortDropped({{DBMSG_RESPONSE_GENERALMEETINGINFO, sizeof(sDBResponse_GeneralMeetingInfo)},
                        {DBMSG_RESPONSE_GENERALMEETINGSUGGEST, sizeof(sDBResponse_GeneralMeetingSuggest)},
                        {DBMSG_RESPONSE_GENERALMEETINGVOTE, sizeof(sDBResponse_GeneralMeetingVote)},
                        {DBMSG_RESPONSE_GENERALMEETINGOPEN, sizeof(sDBResponse_GeneralMeetingOpen)},
                        {DBMSG_RESPONSE_CLOSEGENERALMEETING, sizeof(sDBResponse_CloseGeneralMeeting)},
                        {DBMSG_RESPONSE_SETCHIEFELECTIONSTATE, sizeof(sDBResponse_SetChiefElectionState)},
                        {DBMSG_RESPONSE_GENERALMEETINGLETTERS, sizeof(sDBResponse_GeneralMeetingLetters)},
                        {DBMSG_RESPONSE_GENERALMEETINGANSWER, sizeof(sDBResponse_GeneralMeetingAnswer)}});
}
