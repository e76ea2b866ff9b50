// The village residents: acceptance of an applicant still listed or not, removal of a person of
// another village, many removals past the count, the share's clamp and the resident list's size.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEmpireManager.h"
#include "tests/server/dbhandlers/VillageDBFixture.h"

namespace {

using dbtest::Record;
using dbtest::Types;
using villagetest::Person;

// Delivers the database's answers about village residents and checks the village's count and
// applicant list, the home village and empire of the persons online, and the letters and money
// bookings requested in turn. Most records carry the chief's character slot in their head, and the
// reply is looked for there, while the resident concerned is named by person id in the body. The
// applicant list links the tests: List enters a person, and an acceptance or a removal takes that
// person out again. TakeSent empties a queue, so each check covers the answers since the last one.
constexpr UI16 kChief = 3;

class ResidentDB : public villagetest::VillageDBTest {
protected:
    // The village is a full 32-bit field at offset 12, so the tests can also name villages such as
    // 0 and 100 that do not exist.
    static Record BeResident(SI32 village, SI32 personId) {
        return Record(DBMSG_RESPONSE_BERESIDENT, sizeof(sDBResponse_BeResident), kChief).Put<SI32>(8, 1).Put<SI32>(12, village)
            .Put(16, Person(personId));
    }
    // An acceptance outside the tutorial village counts only after this call; the name given here
    // plays no part in the checks.
    void List(SI32 village, SI32 personId) {
        sCityHallResident applicant{};
        applicant.clPerson.Set(personId, "Applicant");
        Hall(village).AddResidentRecord(&applicant);
    }
};

}  // namespace

TEST_F(ResidentDB, AnAcceptanceCountsOnlyAnApplicantStillListed) {
    servertest::OnlinePerson& chief = Online(kChief, 10);
    servertest::OnlinePerson& newcomer = Online(5, 600);
    // Starting from 2 tells an untouched count from one that was set or cleared.
    Hall(4).Record().siResidentNum = 2;
    Db(BeResident(4, 600));
    EXPECT_EQ(Hall(4).Record().siResidentNum, 2);
    // The chief still gets a reply for an applicant no longer listed, but it is the cancel message
    // and not the acceptance.
    EXPECT_EQ(Types(chief.TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL});
    List(4, 600);
    Db(BeResident(4, 600));
    EXPECT_EQ(Hall(4).Record().siResidentNum, 3);
    EXPECT_EQ(newcomer.character.GetPersonInfo()->clBI.siHomeVillage, 4);
    const auto done = chief.TakeSent();
    ASSERT_EQ(done.size(), 1u);
    // The body of the acceptance begins with the new resident's person id.
    EXPECT_EQ(requesttest::At<SI32>(done[0], kPacketHeaderSize), 600);
    // the tutorial village counts whoever it accepts
    server->SetCountrySwitch(Switch_TutorialVillage, true);
    Hall(1);
    Hall(2);
    // Person 601 applied nowhere. Village 1 counts the person all the same, while village 2 stays
    // at 0 with the same switch on, so the exception holds for the one village and not for the
    // whole server.
    Db(BeResident(1, 601));
    EXPECT_EQ(Hall(1).Record().siResidentNum, 1);
    Db(BeResident(2, 601));
    EXPECT_EQ(Hall(2).Record().siResidentNum, 0);
    // Both acceptances were answered, the one that did not count included.
    EXPECT_EQ(chief.TakeSent().size(), 2u);
    // a village outside 1..99 changes nothing
    Db(BeResident(100, 601));
    Db(BeResident(0, 601));
    EXPECT_TRUE(chief.TakeSent().empty());
}

TEST_F(ResidentDB, ANewResidentOfAnEmpiresVillageJoinsTheEmpireAndLeavesItWithTheVillage) {
    auto* empires = server->Install(MainManagerMember<cltEmpireManager>(), new cltEmpireManager());
    cltEmpireInfo info;
    info.siUnique = 8;
    // The empire must hold village 4 before the acceptance arrives, since the new resident's
    // standing is taken from it.
    info.siVillage[0] = 4;
    ASSERT_TRUE(empires->AddEmpire(info));
    Online(kChief, 10);
    servertest::OnlinePerson& newcomer = Online(5, 600);
    // A reference, so the checks below read the standing as it is after each answer.
    const auto& standing = newcomer.character.clAnswers;
    List(4, 600);
    Db(BeResident(4, 600));
    EXPECT_EQ(standing.uiEmpireStatus, 1);
    EXPECT_EQ(standing.siEmpire, 8);
    // Offset 12 names the person, 16 the village and 20 the number of residents left.
    Db(Record(DBMSG_RESPONSE_CANCELRESIDENT, sizeof(sDBResponse_CancelResident), kChief).Put<SI32>(8, 1).Put<SI32>(12, 600)
           .Put<SI32>(16, 4).Put<SI32>(20, 0));
    EXPECT_EQ(standing.uiEmpireStatus, 0);
    EXPECT_EQ(standing.siEmpire, 0);
}

TEST_F(ResidentDB, ARemovalOfAnotherVillagesPersonStillSetsTheCountAndAnswers) {
    servertest::OnlinePerson& chief = Online(kChief, 10);
    servertest::OnlinePerson& other = Online(5, 700, "Other", 9);
    // Person 700 lives in village 9 and is an applicant in village 4, so the removal from village
    // 4 has a list entry to clear but no home village to take away.
    List(4, 700);
    Db(Record(DBMSG_RESPONSE_CANCELRESIDENT, sizeof(sDBResponse_CancelResident), kChief).Put<SI32>(8, 1).Put<SI32>(12, 700)
           .Put<SI32>(16, 4).Put<SI32>(20, 12));
    EXPECT_EQ(other.character.GetPersonInfo()->clBI.siHomeVillage, 9);
    EXPECT_TRUE(other.TakeSent().empty());
    // The count is set to the answer's 12 outright, not lowered by one.
    EXPECT_EQ(Hall(4).Record().siResidentNum, 12);
    // A return of 0 shows that there was nothing left to delete: the handler had already taken the
    // person off the list.
    EXPECT_EQ(Hall(4).DeleteResident(700), 0);  // out of the applicants
    const auto done = chief.TakeSent();
    ASSERT_EQ(Types(done), std::vector<UI16>{GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL});
    EXPECT_EQ(Server().responses, (std::vector<std::pair<SI32, SI32>>{{kChief, 1}}));
    // a resident of this village loses its home village
    Db(Record(DBMSG_RESPONSE_CANCELRESIDENT, sizeof(sDBResponse_CancelResident), kChief).Put<SI32>(8, 1).Put<SI32>(12, 700)
           .Put<SI32>(16, 9).Put<SI32>(20, 5));
    EXPECT_EQ(other.character.GetPersonInfo()->clBI.siHomeVillage, 0);
}

TEST_F(ResidentDB, ManyRemovalsLetterEachAndStopTheCountAtZero) {
    LookedUp(6).Record().siResidentNum = 3;
    Record out(DBMSG_RESPONSE_MANYRESIDENTOUT, sizeof(sDBResponse_ManyResidentOut));
    out.Put<SI32>(8, 1).Put<UI32>(12, 6).Put<UI16>(20, 5);
    // The ids read 800, 801, -1, 803, 804. The -1 is passed over, which leaves four letters for a
    // count of five.
    for (SI32 i = 0; i < 5; ++i) out.Put<SI32>(24 + 4 * i, i == 2 ? -1 : 800 + i);
    Db(out);
    // More residents leave than the 3 on record, so a plain subtraction would fall below zero.
    EXPECT_EQ(Hall(6).Record().siResidentNum, 0);
    const auto letters = DbSent(DBMSG_REQUEST_PUSHLETTER);
    ASSERT_EQ(letters.size(), 4u);
    // A letter request holds the receiver at offset 8, the kind at 12 and the village at 16.
    EXPECT_EQ(requesttest::At<SI32>(letters[0], 8), 800);
    EXPECT_EQ(requesttest::At<SI16>(letters[0], 12), LETTER_RESIDENTOUT);
    EXPECT_EQ(requesttest::At<SI32>(letters[0], 16), 6);
    // a count above 200 reads 200 ids
    server->dbSent.clear();
    // The ids are left at zero here. Zero gets a letter, unlike -1, so the number of letters shows
    // how many ids were read.
    Db(Record(DBMSG_RESPONSE_MANYRESIDENTOUT, sizeof(sDBResponse_ManyResidentOut)).Put<SI32>(8, 1).Put<UI32>(12, 6)
           .Put<UI16>(20, 60000));
    EXPECT_EQ(DbSent(DBMSG_REQUEST_PUSHLETTER).size(), 200u);
}

TEST_F(ResidentDB, AShareOfAHundredAndFiftyPaysTheFirstHundred) {
    LookedUp(7);
    std::vector<std::unique_ptr<servertest::OnlinePerson>> keep;
    Record share(DBMSG_RESPONSE_PAYRESIDENTSHARE, sizeof(sDBResponse_PayResidentShare));
    // 5000 is the sum paid out, 95000 what the village keeps, and 150 the claimed number of
    // entries.
    share.Put<SI32>(8, 1).Put<SI32>(12, 7).Put<SI64>(16, 5000).Put<SI64>(24, 95000).Put<SI32>(32, 150);
    // Four parallel arrays of 100: character slots from 36, person ids from 436, shares from 840
    // and new balances from 1640. The ids end at 836, and the 64-bit values begin at the next
    // multiple of eight. Entry 99 is slot 109, person 1099, balance 9099.
    for (SI32 i = 0; i < 100; ++i)
        share.Put<SI32>(36 + 4 * i, 10 + i).Put<SI32>(436 + 4 * i, 1000 + i).Put<SI64>(840 + 8 * i, 50).Put<SI64>(1640 + 8 * i, 9000 + i);
    servertest::OnlinePerson& first = Online(10, 1000);
    servertest::OnlinePerson& last = Online(109, 1099);
    // Slot 50 belongs to entry 40, which names person 1040. Person 5 sits there instead and must
    // not receive that entry's 9040.
    servertest::OnlinePerson& stranger = Online(50, 5);  // not the person the share names
    Db(share);
    EXPECT_EQ(first.character.GetPersonInfo()->clIP.siMoney, 9000);
    EXPECT_EQ(last.character.GetPersonInfo()->clIP.siMoney, 9099);
    EXPECT_EQ(stranger.character.GetPersonInfo()->clIP.siMoney, 0);
    EXPECT_EQ(Hall(7).Record().clProfit.itMoney, 95000);
    const auto saved = DbSent(DBMSG_REQUEST_INOUTMONEY);
    ASSERT_EQ(saved.size(), 1u);
    const auto entry = As<sDBRequest_InOutMoney>(saved[0]);
    EXPECT_EQ(entry.siValue3, 11);
    // The payout is booked as a negative amount, beside the village's money after it.
    EXPECT_EQ(entry.clMoney1.itMoney, -5000);
    EXPECT_EQ(entry.clMoney2.itMoney, 95000);

    // a share of the lowest 64-bit amount cannot be booked as paid out: the answer is refused
    server->dbSent.clear();
    // Negating the lowest 64-bit value overflows, as the highest one is smaller by one. The two
    // amounts of 1 would replace the 95000 and the 9000 if part of the answer were still applied.
    // The record keeps its other fields from above.
    Db(share.Put<SI64>(16, INT64_MIN).Put<SI64>(24, 1).Put<SI64>(1640, 1));
    EXPECT_EQ(Hall(7).Record().clProfit.itMoney, 95000);
    EXPECT_EQ(first.character.GetPersonInfo()->clIP.siMoney, 9000);
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(ResidentDB, TheResidentListCarriesOnlyThePresentEntries) {
    servertest::OnlinePerson& asker = Online(kChief, 10);
    Record list(DBMSG_RESPONSE_GETRESIDENTLIST, sizeof(sDBResponse_GetResidentList), kChief);
    list.Put<UI32>(12, 8);
    // Entries of 40 bytes start at offset 16. The first, one in the middle and the last of a
    // hundred are filled, so the gaps between them have to be closed up.
    for (SI32 i : {0, 40, 99}) list.Put(16 + 40 * i, Person(900 + i));
    Db(list);
    const auto sent = asker.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_RESIDENTLIST);
    // Eight bytes for the village and the count, then 3 x 40 = 120 for the entries.
    EXPECT_EQ(sent[0].size(), kPacketHeaderSize + 8 + 120);
    EXPECT_EQ(requesttest::At<SI32>(sent[0], kPacketHeaderSize + 4), 3);
    // The third entry lies at 8 + 80 and holds 999, so the packed entries keep their order.
    EXPECT_EQ(requesttest::At<SI32>(sent[0], kPacketHeaderSize + 8 + 80), 999);
}

TEST_F(ResidentDB, EachAnswerOneByteShortIsDropped) {
    // The lengths come from the structs themselves, so this list follows a change of their layout.
    ExpectShortDropped({{DBMSG_RESPONSE_APPLYRESIDENT, sizeof(sDBResponse_ApplyResident)},
                        {DBMSG_RESPONSE_GETRESIDENTAPPLYERLIST, sizeof(sDBResponse_GetResidentApplyerList)},
                        {DBMSG_RESPONSE_GETRESIDENTLIST, sizeof(sDBResponse_GetResidentList)},
                        {DBMSG_RESPONSE_BERESIDENT, sizeof(sDBResponse_BeResident)},
                        {DBMSG_RESPONSE_CANCELRESIDENT, sizeof(sDBResponse_CancelResident)},
                        {DBMSG_RESPONSE_GETRESIDENTINFO, sizeof(sDBResponse_GetResidentInfo)},
                        {DBMSG_RESPONSE_MANYRESIDENTOUT, sizeof(sDBResponse_ManyResidentOut)},
                        {DBMSG_RESPONSE_PAYRESIDENTSHARE, sizeof(sDBResponse_PayResidentShare)}});
}
