/*
 * Checks the rental managers for land and mines: when rent is paid, when a contract ends, who is
 * warned before that, and how applicants and renters are kept. A test puts a contract on a place
 * of village 4, hands the manager a day, and looks at what went out. Database messages are caught
 * as raw bytes in one list, while the fake server core collects letters and counted money. The
 * month arithmetic of the date type, on which contract ends depend, is tested first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/protocol/DbMsg2300Land.h"
#include "common/protocol/DbMsg2600Mine.h"
#include "common/systems/cltRentalManagers.h"
#include "platform/ErrorSink.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/TestMainObject.h"

namespace {

cltDate Date(SI32 year, SI32 month, SI32 day) {
    cltDate d;
    d.Set(year, month, day, 0, 0);
    return d;
}

// The type is two bytes at offset 3 of the message, an odd offset, so it is copied out rather than
// read through a cast pointer.
UI16 TypeOf(const std::vector<UI8>& m) {
    UI16 t;
    std::memcpy(&t, m.data() + 3, sizeof t);
    return t;
}

TEST(GameDate, AddMonthCarriesIntoTheYearBothWays) {
    // Month 11 plus 3 is 14, which is month 2 of the next year; month 1 less 1 is month 12 of the
    // year before. Adding 0 to month 12 guards the edge where a plain remainder by 12 would give
    // month 0. From month 3, 25 months lead to month 4 two years on.
    struct Case {
        SI32 year, month, n, wantYear, wantMonth;
    } cases[] = {{5, 3, 12, 6, 3}, {5, 11, 3, 6, 2}, {5, 1, -1, 4, 12}, {5, 12, 0, 5, 12}, {5, 3, 25, 7, 4}};
    for (const Case& c : cases) {
        cltDate d = Date(c.year, c.month, 10);
        d.AddMonth(c.n);
        EXPECT_EQ(static_cast<SI32>(d.uiYear), c.wantYear) << c.month << " " << c.n;
        EXPECT_EQ(static_cast<SI32>(d.uiMonth), c.wantMonth) << c.month << " " << c.n;
        EXPECT_EQ(d.uiDay, 10u);
    }
}

class RentalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The bytes are copied into the list, so a test can read a message after the send call has
        // returned. Returning true tells the sender that it went out.
        main.onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            sent.emplace_back(b, b + n);
            return true;
        };
        // The casts give both list elements one type, which the braced list needs. Village 4 gets
        // its unit here, since Rent asks for that unit without checking that it exists.
        for (cltRentalManager* m : {static_cast<cltRentalManager*>(&land), static_cast<cltRentalManager*>(&mine)})
            ASSERT_EQ(m->MakeUnit(4), 1);
    }
    void TearDown() override { platform::TakeRecordedErrors(); }
    // A failed ASSERT leaves only this helper and not the test that called it, so a later check
    // may fail as a consequence.
    static void Rent(cltRentalManager& m, SI32 place, SI32 person, SI64 rent, SI32 years, const cltDate& start) {
        sPersonIdName who;
        who.Set(person, "Renter");
        cltRentContract contract;
        contract.siRentFee = rent;
        contract.siRentPeriod = years;
        contract.clDate = start;
        ASSERT_EQ(m.GetRentalUnit(4)->SetHouseOwner(place, &who, &contract), 1);
    }
    // Stands for the arrival of one game day. Despite the name MonthlyStep it is called for single
    // days, and the manager picks the contracts that are due by the day of the month.
    void Step(cltRentalManager& m, const cltDate& today) {
        sDayChange day;
        day.bNewDay = true;
        day.clDate = today;
        m.MonthlyStep(&day);
    }
    std::vector<UI16> Types() const {
        std::vector<UI16> out;
        for (const auto& m : sent) out.push_back(TypeOf(m));
        return out;
    }
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    testsupport::FakeServerCore core;  // the letters and the money counter of the server
    cltLandManager land{nullptr, PROGRAMMODE_SERVER, RANKTYPE_LAND, ""};
    cltMineManager mine{nullptr, PROGRAMMODE_SERVER, RANKTYPE_MINE, ""};
    std::vector<std::vector<UI8>> sent;
};

TEST_F(RentalsTest, TheRentIsPaidOnTheContractsDayBoundedToOneToThirty) {
    Rent(land, 0, 11, 500, 3, Date(5, 3, 0));
    Rent(land, 1, 12, 600, 3, Date(5, 3, 31));
    Step(land, Date(5, 6, 2));
    // Day 2 belongs to neither contract: day 0 is moved up to 1 and day 31 down to 30, so that
    // every month has a day on which they pay.
    EXPECT_TRUE(sent.empty());
    Step(land, Date(5, 6, 1));
    Step(land, Date(5, 6, 30));
    ASSERT_EQ(Types(), (std::vector<UI16>{2314, 2314}));
    SI32 person = 0, place = -1, village = 0;
    SI64 rent = 0;
    // The rent message is read by offset: person at 8, the eight-byte rent at 16, village at 24
    // and place at 28, which makes 32 bytes. The second message belongs to the day 31 contract,
    // paid on day 30.
    std::memcpy(&person, sent[1].data() + 8, 4);
    std::memcpy(&rent, sent[1].data() + 16, 8);
    std::memcpy(&village, sent[1].data() + 24, 4);
    std::memcpy(&place, sent[1].data() + 28, 4);
    EXPECT_EQ(sent[1].size(), 32u);
    EXPECT_EQ(person, 12);
    EXPECT_EQ(rent, 600);
    EXPECT_EQ(village, 4);
    EXPECT_EQ(place, 1);
    // the land's rents go to the server's money counter with kind 1; the mine's do not
    ASSERT_EQ(core.moneyCounts.size(), 2u);
    EXPECT_EQ(core.moneyCounts[0].kind, 1);
    EXPECT_EQ(core.moneyCounts[0].amount, 500);
}

TEST_F(RentalsTest, AOneYearContractIsPaidAndEndedOnItsDayAYearLater) {
    for (cltRentalManager* m : {static_cast<cltRentalManager*>(&land), static_cast<cltRentalManager*>(&mine)})
        Rent(*m, 7, 21, 100, 1, Date(5, 3, 10));
    Step(land, Date(6, 3, 10));
    Step(mine, Date(6, 3, 10));
    // On the last day the rent goes out before the end of the contract, for land (2314, 2316) and
    // for mines (2614, 2616) alike.
    ASSERT_EQ(Types(), (std::vector<UI16>{2314, 2316, 2614, 2616}));
    // Entries 1 and 3 are the two end messages. Both have the same body of four numbers, with the
    // person first, then the village third and the place last.
    for (size_t i : {1u, 3u}) {
        ASSERT_EQ(sent[i].size(), 24u);
        SI32 body[4];
        std::memcpy(body, sent[i].data() + 8, sizeof body);
        EXPECT_EQ(body[0], 21);
        EXPECT_EQ(body[1], 2);
        EXPECT_EQ(body[2], 4);
        EXPECT_EQ(body[3], 7);
    }
    EXPECT_TRUE(core.letters.empty());
    ASSERT_EQ(core.moneyCounts.size(), 1u);  // the land's one rent
    EXPECT_EQ(core.moneyCounts[0].amount, 100);
}

TEST_F(RentalsTest, OnlyALandRenterWithinNinetyDaysOfTheEndIsWarned) {
    // day 0 pays on day 1: the end lies 89 days after (5, 12, 1); day 31 pays on day 30, 91 days
    // before its end on (6, 3, 31)
    Rent(land, 2, 31, 10, 1, Date(5, 3, 0));
    Rent(land, 3, 32, 10, 1, Date(5, 3, 31));
    // The same dates as the land contract that is warned, so the kind of manager is the only thing
    // that can keep this letter back.
    Rent(mine, 2, 33, 10, 1, Date(5, 3, 0));
    Step(land, Date(5, 12, 1));
    // Place 2 is still within its last ninety days here, but this is not its pay day and it gets
    // no second letter.
    Step(land, Date(5, 12, 30));
    Step(mine, Date(5, 12, 1));
    // through the server core, the land's letter alone
    ASSERT_EQ(core.letters.size(), 1u);
    const auto& letter = core.letters[0];
    EXPECT_EQ(letter.personId, 31);
    ASSERT_EQ(letter.bytes.size(), 10u);
    sLetterRentEnd body;
    std::memcpy(&body, letter.bytes.data(), sizeof body);
    EXPECT_EQ(body.siKind, 37);
    EXPECT_EQ(body.siSize, 10);
    EXPECT_EQ(body.siVillage, 4);
    EXPECT_EQ(body.siIndex, 2);
    // The 89 days left are given as 2 months, so a begun month is not counted.
    EXPECT_EQ(body.siMonths, 2);
}

TEST_F(RentalsTest, ApplicantsFillFiftyEntriesAndRentersAreFoundByPlace) {
    cltRentalUnit* unit = land.GetRentalUnit(4);
    cltRentContract contract;
    contract.siRentFee = 10;
    contract.siRentPeriod = 2;
    for (SI32 i = 1; i <= 50; ++i) {
        sPersonIdName who;
        who.Set(i, "Applicant");
        ASSERT_EQ(unit->AddApplicant(&who, &contract), 1);
    }
    sPersonIdName late;
    late.Set(51, "Late");
    EXPECT_EQ(unit->AddApplicant(&late, &contract), 0);
    // The refused applicant left no trace, so there is nothing to delete.
    EXPECT_EQ(unit->DeleteApplicant(51), 0);
    EXPECT_EQ(unit->DeleteApplicant(5), 1);
    EXPECT_EQ(unit->FindApplicant(5), nullptr);
    // Ids started at 1, so applicant 5 sat in entry 4. The entry is emptied where it is, and
    // applicant 6 does not move down into it.
    EXPECT_STREQ(unit->clApplicant[4].clPerson.szName, "NOPERSONNAME");
    unit->ClearApplicants();
    EXPECT_EQ(unit->FindApplicant(6), nullptr);

    Rent(land, 9, 70, 10, 1, Date(5, 1, 1));
    EXPECT_TRUE(land.IsRenter(4, 70));
    // Village 5 has no unit, which must read as "not a renter".
    EXPECT_FALSE(land.IsRenter(5, 70));
    EXPECT_TRUE(unit->IsRenterAt(70, 9));
    EXPECT_FALSE(unit->IsRenterAt(70, 8));
    // Place 0 is empty, and person 0 must not be taken for its renter.
    EXPECT_FALSE(unit->IsRenterAt(0, 0));
    EXPECT_FALSE(unit->IsHouseEmpty(9));
    EXPECT_TRUE(unit->IsHouseEmpty(8));

    cltRentContract offered = contract;
    EXPECT_EQ(unit->SetContract(&offered), 1);
    offered.clDate = Date(9, 9, 9);  // the date does not count
    EXPECT_TRUE(unit->IsSameContract(&offered));
    // The fee is unchanged, so a different period is enough to make the contracts differ.
    offered.siRentPeriod = 3;
    EXPECT_FALSE(unit->IsSameContract(&offered));
}

}  // namespace
