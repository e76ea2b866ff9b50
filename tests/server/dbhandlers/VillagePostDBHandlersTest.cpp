// The village posts: the tutorial village's chief application, the start-up holders, appointments
// with their letters, resignations and the refused results.
#include <gtest/gtest.h>

#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/records/cltPersonInfo.h"
#include "tests/server/dbhandlers/VillageDBFixture.h"

namespace {

using dbtest::Record;
using villagetest::Person;

// The character id in the head of the records. Online(kActing, ...) puts a person behind it who
// can be answered, and the requests that follow from a record carry it as usCharID.
constexpr UI16 kActing = 3;

// Builds the answers about candidates and appointments, and reads the resulting letters back from
// the requests to the database. The tests compare these with the rank table, the halls' candidate
// lists and the rank held by the person online.
class VillagePostDB : public villagetest::VillageDBTest {
protected:
    // The slot is a full unsigned 32-bit number, so a test can send one far beyond the candidate
    // list. Rank type and village are single bytes at 40 and 41, after the person at 16.
    static Record Candidate(UI16 type, SI32 result, UI8 rankType, UI8 village, UI32 slot, SI32 personId) {
        return Record(type, sizeof(sDBResponse_Candidate), kActing).Put<SI32>(8, result).Put<UI32>(12, slot)
            .Put(16, Person(personId)).Put<UI8>(40, rankType).Put<UI8>(41, village);
    }
    // The person at 16 is the new holder. The one at 44 has id 0, so a dismissal seen in the tests
    // has to come from the holder kept in the rank table.
    static Record BeRank(SI32 result, UI8 rankType, UI8 village, SI32 holder, UI32 slot = 4) {
        return Record(DBMSG_RESPONSE_BERANK, sizeof(sDBResponse_BeRank), kActing).Put<SI32>(8, result).Put<UI8>(12, rankType)
            .Put<UI8>(13, village).Put(16, Person(holder, "Holder")).Put<UI32>(40, slot).Put(44, Person(0));
    }
    // The kinds of the letters kept by the database for persons offline, in order.
    std::vector<SI16> KeptLetterKinds() const {
        std::vector<SI16> kinds;
        // The letter's kind is at byte 12 of the request, after the receiver's id at byte 8.
        for (const auto& b : DbSent(DBMSG_REQUEST_PUSHLETTER)) kinds.push_back(requesttest::At<SI16>(b, 12));
        return kinds;
    }
};

}  // namespace

TEST_F(VillagePostDB, TheTutorialVillagesChiefIsAppointedAtOnceElsewhereTheCandidateIsListed) {
    server->SetCountrySwitch(Switch_TutorialVillage, true);
    // Called only for their effect: both villages need a city hall before the records arrive.
    Hall(1);
    Hall(2);
    Db(Candidate(DBMSG_RESPONSE_APPLYCANDIDATE, 1, 1, 1, 7, 500));
    const auto asked = DbSent(DBMSG_REQUEST_BERANK);
    ASSERT_EQ(asked.size(), 1u);
    const auto request = As<sDBRequest_BeRank>(asked[0]);
    EXPECT_EQ(request.usCharID, kActing);
    EXPECT_EQ(request.siPersonID, 500);
    EXPECT_EQ(request.uiSlot, 7u);
    // A post is a pair, rank type first and village second; both are 1 here, the chief of village
    // 1.
    EXPECT_EQ(request.clRank.uiFirst, 1);
    EXPECT_EQ(request.clRank.uiSecond, 1);
    // The candidate is not listed as well: the appointment request takes the place of the list
    // entry.
    EXPECT_EQ(Hall(1).GetCandidateCount(1), 0);
    Db(Candidate(DBMSG_RESPONSE_APPLYCANDIDATE, 1, 1, 2, 7, 500));
    ASSERT_NE(Hall(2).GetCandidate(1, 7), nullptr);
    EXPECT_EQ(Hall(2).GetCandidate(1, 7)->siPersonID, 500);
    // Still the single request from village 1, so the application in village 2 asked for no
    // appointment.
    EXPECT_EQ(DbSent(DBMSG_REQUEST_BERANK).size(), 1u);
}

TEST_F(VillagePostDB, CandidateResultsStoreAnswerOrReport) {
    Online(kActing, 77);
    Hall(5);
    // Each row gives the list size, answers and reports expected. An application with 1 is stored
    // and answered, with -2 only answered, with 3 only reported; a cancellation with 0 is answered
    // and with -1 reported.
    const struct {
        UI16 type;
        SI32 result;
        size_t candidates;
        size_t responses;
        size_t errors;
    } cases[] = {
        {DBMSG_RESPONSE_APPLYCANDIDATE, 1, 1, 1, 0}, {DBMSG_RESPONSE_APPLYCANDIDATE, -2, 0, 1, 0},
        {DBMSG_RESPONSE_APPLYCANDIDATE, 3, 0, 0, 1}, {DBMSG_RESPONSE_CANCELCANDIDATE, 0, 0, 1, 0},
        {DBMSG_RESPONSE_CANCELCANDIDATE, -1, 0, 0, 1},
    };
    // Reports are never cleared between rounds, so this holds the running total, while candidates
    // and responses start afresh each time.
    size_t reports = 0;
    for (const auto& c : cases) {
        Hall(5).ClearCandidates(2);
        Server().responses.clear();
        Db(Candidate(c.type, c.result, 2, 5, 3, 600));
        EXPECT_EQ(static_cast<size_t>(Hall(5).GetCandidateCount(2)), c.candidates) << c.type << " " << c.result;
        EXPECT_EQ(Server().responses.size(), c.responses) << c.type << " " << c.result;
        // The += adds this row's errors to the total before the comparison; EXPECT_EQ evaluates
        // its arguments once.
        EXPECT_EQ(Reports().size(), reports += c.errors) << c.type << " " << c.result;
    }
    // a withdrawal stores the emptied entry in the slot
    Db(Candidate(DBMSG_RESPONSE_APPLYCANDIDATE, 1, 2, 5, 3, 600));
    // Person id 0 makes the entry empty. Writing it into slot 3 is what removes candidate 600, so
    // the count falls back to zero.
    Db(Candidate(DBMSG_RESPONSE_CANCELCANDIDATE, 1, 2, 5, 3, 0));
    EXPECT_EQ(Hall(5).GetCandidateCount(2), 0);
    // a slot past the list changes nothing
    Db(Candidate(DBMSG_RESPONSE_APPLYCANDIDATE, 1, 2, 5, 50, 600));
    // As a signed number this slot is -1, which would pass a check that only compares with the
    // upper end.
    Db(Candidate(DBMSG_RESPONSE_APPLYCANDIDATE, 1, 2, 5, 0xFFFFFFFFu, 600));
    EXPECT_EQ(Hall(5).GetCandidateCount(2), 0);
}

TEST_F(VillagePostDB, TheStartUpHoldersSkipAnAllZeroRecord) {
    Record many(DBMSG_RESPONSE_MANYRANK, sizeof(sDBResponse_ManyRank));
    many.Put<SI32>(8, 1);
    sRankInfo held;
    sBytePair rank;
    rank.Set(3, 9);
    const sPersonIdName holder = Person(42, "Chief");
    held.Set(&rank, &holder);
    // Entries are 28 bytes each from byte 12, so this is the third one; the entries left zero
    // around it must be passed over without ending the loop.
    many.Put(12 + 28 * 2, held);
    // a record whose post is (0, 0) but names a holder is an empty one
    sRankInfo empty;
    const sPersonIdName stray = Person(43, "Stray");
    empty.Set(nullptr, &stray);
    many.Put(12, empty);
    Db(many);
    EXPECT_EQ(ranks->GetRank(3, 9)->clPerson.siPersonID, 42);
    // Person 43 must not be stored under post (0, 0), although the record names him.
    EXPECT_EQ(ranks->GetRank(0, 0)->clPerson.siPersonID, 0);
}

TEST_F(VillagePostDB, AReappointmentSendsOnlyTheAppointmentLetter) {
    sBytePair rank;
    rank.Set(2, 6);
    const sPersonIdName holder = Person(300, "Holder");
    // Person 300 already holds the post before the answer arrives, which makes the first record a
    // reappointment.
    ranks->SetRank(&rank, &holder);
    Db(BeRank(1, 2, 6, 300));
    // The old and the new holder are the same person, so no dismissal is written.
    EXPECT_EQ(KeptLetterKinds(), std::vector<SI16>{LETTER_BERANK});
    // another holder is dismissed first; the new one online takes the post itself
    server->dbSent.clear();
    // Being online, person 301 gets his rank directly, so no appointment letter for him is among
    // the kept ones.
    servertest::OnlinePerson& p = Online(5, 301);
    Db(BeRank(1, 2, 6, 301));
    // Only the dismissal is left, for the former holder 300, who is offline.
    EXPECT_EQ(KeptLetterKinds(), std::vector<SI16>{LETTER_DISMISSRANK});
    EXPECT_EQ(ranks->GetRank(2, 6)->clPerson.siPersonID, 301);
    EXPECT_EQ(p.character.GetPersonInfo()->clCharRank.GetRankType(), 2);
    EXPECT_EQ(p.character.GetPersonInfo()->clCharRank.GetVillageUnique(), 6);
    // another result is reported and changes nothing
    Db(BeRank(5, 2, 6, 300));
    EXPECT_EQ(Reports(), std::vector<std::string>{"F11d099:5"});
    EXPECT_EQ(ranks->GetRank(2, 6)->clPerson.siPersonID, 301);
}

TEST_F(VillagePostDB, AnEmptyPostsAppointmentWritesNoLetterToNobody) {
    ASSERT_NE(ranks->GetRank(2, 7), nullptr);
    // Id 0 marks a vacant post; without this check the test could pass on a post that had a
    // holder.
    ASSERT_EQ(ranks->GetRank(2, 7)->clPerson.siPersonID, 0);
    Db(BeRank(1, 2, 7, 300));
    EXPECT_EQ(KeptLetterKinds(), std::vector<SI16>{LETTER_BERANK});
    // A vacant post has nobody to dismiss, so no letter may be addressed to person 0.
    for (const auto& b : DbSent(DBMSG_REQUEST_PUSHLETTER)) EXPECT_EQ(requesttest::At<SI32>(b, 8), 300);
    EXPECT_EQ(ranks->GetRank(2, 7)->clPerson.siPersonID, 300);
}

TEST_F(VillagePostDB, AChiefsResignationKeepsItsValueInTheLookedUpCityHallOnly) {
    // Two kinds of unit: the lookup finds the one for village 4, while the one held for village 8
    // exists but is not returned by it.
    cltCityHallUnit& looked = LookedUp(4);
    cltCityHallUnit& held = Hall(8);
    servertest::OnlinePerson& p = Online(kActing, 400);
    // The acting person starts as chief of village 4, so that losing the post can be seen after
    // the first resignation.
    p.character.GetPersonInfo()->clCharRank.Set(1, 4);
    // The village is sent twice, as a byte at 13 and as 32 bits at 44, with the value 777 between
    // them at 40.
    auto resign = [&](UI8 rankType, UI32 village) {
        Db(Record(DBMSG_RESPONSE_RESIGNRANK, sizeof(sDBResponse_ResignRank), kActing).Put<SI32>(8, 1).Put<UI8>(12, rankType)
               .Put<UI8>(13, static_cast<UI8>(village)).Put<UI32>(40, 777).Put<UI32>(44, village));
    };
    resign(1, 4);
    EXPECT_EQ(looked.uiResignValue, 777u);
    EXPECT_EQ(p.character.GetPersonInfo()->clCharRank.GetRankType(), 0);
    resign(2, 4);
    resign(1, 8);  // the lookup gives no unit for village 8
    // A village number that fits the byte but has no hall; the record must pass without effect.
    resign(1, 200);
    EXPECT_EQ(held.uiResignValue, 0u);
}

TEST_F(VillagePostDB, EachAnswerOneByteShortIsDropped) {
    // Each type is paired with the size of its structure, so the limit follows when a structure
    // grows.
    ExpectShortDropped({{DBMSG_RESPONSE_APPLYCANDIDATE, sizeof(sDBResponse_Candidate)},
                        {DBMSG_RESPONSE_CANCELCANDIDATE, sizeof(sDBResponse_Candidate)},
                        {DBMSG_RESPONSE_MANYCANDIDATEINFO, sizeof(sDBResponse_ManyCandidateInfo)},
                        {DBMSG_RESPONSE_MANYRANK, sizeof(sDBResponse_ManyRank)},
                        {DBMSG_RESPONSE_SETPERSONRANK, sizeof(sDBResponse_SetPersonRank)},
                        {DBMSG_RESPONSE_BERANK, sizeof(sDBResponse_BeRank)},
                        {DBMSG_RESPONSE_DELETECANDIDATES, sizeof(sDBResponse_DeleteCandidates)},
                        {DBMSG_RESPONSE_RESIGNRANK, sizeof(sDBResponse_ResignRank)}});
}
