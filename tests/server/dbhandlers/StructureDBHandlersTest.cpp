// The structure information answers: the city hall's record at start-up with its placements and war
// declarations, taxes and their payment, dividends, the city hall's spending, durability running out,
// repair values and the refusals of unknown rank types, bad villages and short records.
#include <gtest/gtest.h>

#include <cstdint>

#include "NLib/CountrySwitches.h"
#include "NLib/NDate.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;

class StructureDB : public dbtest::StructureDBTest {
protected:
    // 5303 (or 5301) of a structure of the rank type.
    static Record StrInfo(SI32 village, SI32 rankType, UI16 type = 5303) {
        // A result of 1 at 8, the village at 12 and the rank type at 16; tests put the parts they
        // examine on top of these.
        return Record(type, 5680).Put<SI32>(8, 1).Put<SI32>(12, village).Put<SI32>(16, rankType);
    }
    static Record PayTax(SI32 result, SI32 rankType, UI16 charId = 0) {
        // The amounts differ from one another so that a field stored in the wrong place shows up:
        // 900 is the tax paid, 4000 the structure's money afterwards, 7000 the city hall's profit
        // and 55 the payer's money. The key at 40 is 12, the same key the 5305 record enters.
        return Record(5307, 72, charId)
            .Put<SI32>(8, result)
            .Put<SI32>(12, kVillage)
            .Put<SI32>(16, rankType)
            .Put<SI64>(24, 900)
            .Put<SI64>(32, 100)
            .Put<UI16>(40, 12)
            .Put<SI64>(48, 4000)
            .Put<SI64>(56, 7000)
            .Put<SI64>(64, 55);
    }
    static Record Dividend(SI32 village) {
        // Three sums leave the city hall: 10 shares of 30 make 300, 2 for each resident make 8
        // when there are four, and the chief gets 50. The 9999 at 88 becomes the profit.
        return Record(5311, 14528)
            .Put<SI32>(8, 1)
            .Put<SI32>(12, village)
            .Put<SI32>(16, 10)
            .Put<SI64>(24, 30)
            .Put<SI64>(32, 2)
            .Put<SI64>(40, 50)
            .Put<SI64>(88, 9999);
    }
    static Record Durability(SI32 village, SI32 rankType, SI32 durability) {
        return Record(5327, 20).Put<SI32>(8, village).Put<SI32>(12, rankType).Put<SI32>(16, durability);
    }
    void Build(SI32 rankType, SI32 site) {
        // The site matters later, as the request to take a structure down names it. A failed
        // assertion here ends this helper but not the test that called it.
        ASSERT_TRUE(villages->GetVillage(kVillage)->clStrSlots.Add(kinds->FindUniqueByRankType(rankType), site));
    }
};

TEST_F(StructureDB, TheCityHallRecordPlacesItsSlotsAndKeepsTheVillageInformation) {
    Record r = StrInfo(kVillage, RANKTYPE_CITYHALL);
    // An entry takes 32 bytes, so 2112 + 32 is slot 1 of the first table, and 2240 + 64 and 2240 +
    // 96 are slots 2 and 3 of the second.
    r.Put<SI32>(2112 + 32, 44).Put<SI32>(2240 + 64, 1).Put<SI32>(2240 + 96, -5);
    r.Put<SI32>(16 + 544 + 1808, 12);  // resident count
    Db(r);
    // The whole vector is compared, so a placement for a slot the record leaves unset would fail
    // here too.
    EXPECT_EQ(placing->structures, (std::vector<dbtest::PlacingServer::Placed>{{kVillage, 1, 44}}));
    // kind 1 is a valid kind, -5 is not
    EXPECT_EQ(placing->seasonal, (std::vector<dbtest::PlacingServer::Placed>{{kVillage, 2, 1}}));
    EXPECT_EQ(Hall().siResidentNum, 12);
}

TEST_F(StructureDB, AWarDeclaredTwoDaysAgoIsActiveAndOneDayAgoOnlyDeclared) {
    // The clock says 10 March 2024; the days in the loop are counted back from it.
    server->sTime.wYear = 2024;
    server->sTime.wMonth = 3;
    server->sTime.wDay = 10;
    // Day 8 is two days back and makes village 7 the active target; day 9 is one day back, so the
    // declaration is stored while the target stays 0.
    for (const auto& [day, active] : {std::pair{8, 7}, std::pair{9, 0}}) {
        // Both rounds use the same village. Without the reset the 7 left by the first round would
        // fail the second round's check for 0.
        villages->siDeclareWar[kVillage] = 0;
        villages->GetVillage(kVillage)->siWarTarget = 0;
        Record r = StrInfo(kVillage, RANKTYPE_CITYHALL);
        // The flags hold four bytes a village from 2404, so a 1 at 2404 + 28 names village 7. The
        // date follows as year, month and day at 2804, 2806 and 2807.
        r.Put<SI32>(2404 + 7 * 4, 1).Put<SI16>(2804, 2024).Put<UI8>(2806, 3).Put<UI8>(2807, static_cast<UI8>(day));
        Db(r);
        EXPECT_EQ(villages->siDeclareWar[kVillage], 7) << day;
        EXPECT_EQ(villages->clDeclareDate[kVillage].uiDay, day);
        EXPECT_EQ(villages->GetVillage(kVillage)->siWarTarget, active) << day;
    }
    // The stored year counts from 2000, so 2024 becomes 24.
    EXPECT_EQ(server->clRealDate.uiYear, 24u);
    EXPECT_EQ(server->clRealDate.uiMonth, 3u);
    EXPECT_EQ(server->clRealDate.uiDay, 10u);
}

TEST_F(StructureDB, UnknownRankTypesAreReported) {
    // The caption is used just to name a failing case; the log is compared with the text alone.
    struct Case {
        Record record;
        const char* caption;
        const char* text;
    };
    // Four record types with a rank type they have no structure for. The text ends in the rank
    // type received, so it also proves which record was reported.
    const Case cases[] = {
        {StrInfo(kVillage, 8, 5301), "fdsv8dfjfd", "fdskf83j:8"},
        {StrInfo(kVillage, 12), "fdjfd1", "fdskf83j:12"},
        {Record(5305, 32).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, 19), "fdjfd2", "fdskf83j:19"},
        {PayTax(1, 12), "fdjfd3", "fdskf83j:12"},
    };
    // the server writes a report's text to its report log
    for (const Case& c : cases) {
        // The log grows from case to case, so the check is for one line more than before, not for
        // a fixed count.
        const size_t before = LogLines("Config\\MsgBoxError.log").size();
        Db(c.record);
        const auto lines = LogLines("Config\\MsgBoxError.log");
        // Must stop the test on failure, since back() on an empty vector is undefined.
        ASSERT_EQ(lines.size(), before + 1) << c.caption;
        EXPECT_EQ(lines.back(), c.text) << c.caption;
    }
}

TEST_F(StructureDB, ATaxIsEnteredAndItsPaymentSharedWithTheHolderAndTheCityHall) {
    // Enters 800 under key 12 for rank type 2, the bank. The payment below carries the same key
    // and so lands in the same keyed entry.
    Db(Record(5305, 32, 4).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, 2).Put<SI16>(20, 12).Put<SI64>(24, 800));
    EXPECT_EQ(Info(banks).clKeyed[0].uiKey, 12);
    EXPECT_EQ(Info(banks).clKeyed[0].clMoneyA.itMoney, 800);
    // Person 321 holds the bank but is not online, so the news has to leave as a kept letter.
    SetChief(RANKTYPE_BANK, kVillage, 321);
    servertest::OnlinePerson& payer = Online(4, 500);
    // Drops what came before the payment, so the letters and 1136 requests counted below are the
    // payment's own.
    server->dbSent.clear();
    Db(PayTax(1, RANKTYPE_BANK, 4));
    // The money is set to the record's value, not reduced by the tax.
    EXPECT_EQ(payer.character.GetPersonInfo()->clIP.siMoney, 55);
    // The paid sum goes into clMoneyB, beside the 800 entered in clMoneyA.
    EXPECT_EQ(Info(banks).clKeyed[0].clMoneyB.itMoney, 900);
    EXPECT_EQ(Info(banks).clMoney.itMoney, 4000);
    EXPECT_EQ(Hall().clProfit.itMoney, 7000);
    EXPECT_EQ(Letters(), (std::vector<std::pair<SI32, SI16>>{{321, 13}}));
    ASSERT_EQ(Book().siCount, 1);
    EXPECT_EQ(Book().clEntry[0].siCounterpart, RANKTYPE_BANK);
    EXPECT_EQ(Book().clEntry[0].siKind, 2);
    EXPECT_EQ(Book().clEntry[0].siAmount, 800);
    ASSERT_EQ(Sent(1136).size(), 1u);
    // The 1136 request carries the amount of the new account book entry at 24.
    EXPECT_EQ(At<SI64>(Sent(1136)[0], 24), 800);
    EXPECT_EQ(placing->responses, (std::vector<SI32>{4, 4}));
}

TEST_F(StructureDB, ATaxPaymentFailedOrUnknownChangesOnlyWhatItShould) {
    servertest::OnlinePerson& payer = Online(4, 500);
    // A result of 0 passes without any answer, while -1 below is answered to the payer. Neither
    // takes the record's money or marks the tax as paid.
    Db(PayTax(0, RANKTYPE_BANK, 4));
    EXPECT_TRUE(placing->responses.empty());
    Db(PayTax(-1, RANKTYPE_BANK, 4));
    EXPECT_EQ(placing->responses, (std::vector<SI32>{4}));
    EXPECT_EQ(payer.character.GetPersonInfo()->clIP.siMoney, 0);
    EXPECT_EQ(Info(banks).clKeyed[0].clMoneyB.itMoney, 0);
    // A refused payment must not reach the database either: no letter and no account book request.
    EXPECT_TRUE(server->dbSent.empty());
    // the payer has gone: the tax is still recorded, nobody is answered
    Db(PayTax(1, RANKTYPE_BANK, 9));
    // No 5305 record was sent in this test, so the payment itself takes the first keyed entry.
    EXPECT_EQ(Info(banks).clKeyed[0].clMoneyB.itMoney, 900);
    EXPECT_EQ(placing->responses, (std::vector<SI32>{4}));
}

TEST_F(StructureDB, ADividendPaysTheCityHallsListsAndAtMostThreeHundredPayees) {
    SetChief(RANKTYPE_CITYHALL, kVillage, 77);
    // Four residents at 2 each give the 8 in the second account book entry.
    Hall().siResidentNum = 4;
    Record r = Dividend(kVillage);
    // Claims 400 payees where the list holds 300: 112 + 300 * 24 is 7312, exactly where the second
    // list begins. Trusting the count would read the second list as payees of the first.
    r.Put<UI16>(104, 400);
    // A payee takes 24 bytes, the person id first and the amount 8 bytes in.
    for (SI32 i = 0; i < 300; ++i) r.Put<SI32>(112 + 24 * i, 1000 + i).Put<SI64>(112 + 24 * i + 8, 5);
    r.Put<SI64>(112 + 8, 0).Put<SI32>(112 + 24, 0).Put<SI32>(112 + 48, -1);  // amount 0, person 0, person -1
    // The second list is laid out like the first: its count at 7312, then the person at 7320 and
    // the amount at 7328.
    r.Put<UI16>(7312, 1).Put<SI32>(7320, 2000).Put<SI64>(7328, 9);
    Db(r);
    EXPECT_EQ(Hall().clProfit.itMoney, 9999);
    // The dividend list gains one entry for the whole dividend, not one for each payee.
    EXPECT_EQ(GetDividendList(&Hall())->siCount, 1);
    ASSERT_EQ(Book().siCount, 3);
    // Money leaving the city hall is entered as negative: -(10 * 30), -(4 * 2) and -50.
    EXPECT_EQ(Book().clEntry[0].siAmount, -300);
    EXPECT_EQ(Book().clEntry[1].siAmount, -8);
    EXPECT_EQ(Book().clEntry[2].siAmount, -50);
    EXPECT_EQ(Book().clEntry[2].siKind, 18);
    const auto letters = Letters();
    // One letter to the chief, 300 payees less the three unusable ones, and one from the second
    // list.
    ASSERT_EQ(letters.size(), 1u + 297u + 1u);
    EXPECT_EQ(letters.front(), (std::pair<SI32, SI16>{77, 13}));
    // Payees 1000 to 1002 are the three spoiled entries, so 1003 is the first to get a letter.
    EXPECT_EQ(letters[1], (std::pair<SI32, SI16>{1003, 10}));
    EXPECT_EQ(letters.back(), (std::pair<SI32, SI16>{2000, 10}));
}

TEST_F(StructureDB, ASumNoAccountCouldHoldIsRefusedNotWrapped) {
    SetChief(RANKTYPE_CITYHALL, kVillage, 77);
    Hall().siResidentNum = 4;
    // A starting value unlike any in the records, so the last check can tell whether the money was
    // replaced.
    Info(halls).clMoney.itMoney = 123;
    // ten shares of a sixth of the 64-bit range wrap; a chief's sum or a spending of the lowest
    // value cannot be negated; a transfer beyond the money cap
    const Record cases[] = {
        Dividend(kVillage).Put<SI64>(24, INT64_MAX / 6),
        Dividend(kVillage).Put<SI64>(32, cltMoney::kMaxMoney),
        Dividend(kVillage).Put<SI64>(40, INT64_MIN),
        Record(5315, 48).Put<SI32>(8, 1).Put<SI32>(12, 2).Put<SI32>(20, kVillage).Put<SI32>(24, 1).Put<SI64>(32, 600)
            .Put<SI64>(40, INT64_MIN),
        Record(5329, 48).Put<SI32>(8, 1).Put<SI32>(16, kVillage).Put<SI32>(20, 2).Put<SI64>(32, INT64_MIN)
            .Put<SI64>(40, 700),
    };
    // State is not reset between cases, so whatever one record let through would show in the
    // following rounds as well.
    for (const Record& r : cases) {
        Db(r);
        // Even the plain 9999 in the dividend records is not taken: a dividend with one impossible
        // sum is refused as a whole, before anything is stored.
        EXPECT_EQ(Hall().clProfit.itMoney, 0);
        EXPECT_EQ(Book().siCount, 0);
        EXPECT_EQ(server->clEventStructureSpentMoney.itMoney, 0);
        EXPECT_TRUE(Letters().empty());
    }
    // the spending's money after is the database's own; the refused transfer's is not taken
    EXPECT_EQ(Info(halls).clMoney.itMoney, 600);
}

TEST_F(StructureDB, TheTutorialVillagesDividendChangesNothing) {
    // The fixture makes units for villages 3 and 7 alone, and Hall(1) and Book(1) need one.
    halls->MakeUnit(1);
    SetChief(RANKTYPE_CITYHALL, 1, 77);
    server->SetCountrySwitch(Switch_TutorialVillage, true);
    Record r = Dividend(1);
    // A usable payee and the chief set above give a dividend that did go through letters to send,
    // so the empty request list means something.
    r.Put<UI16>(104, 1).Put<SI32>(112, 1000).Put<SI64>(120, 5);
    Db(r);
    EXPECT_EQ(Hall(1).clProfit.itMoney, 0);
    EXPECT_EQ(Book(1).siCount, 0);
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(StructureDB, DurabilityRunningOutTakesDownADestroyableStructureOrSpendsHalfTheCityHallsMoney) {
    // Site 2 comes back in the request to take the bank down.
    Build(RANKTYPE_BANK, 2);
    Build(RANKTYPE_CITYHALL, 0);
    // An odd sum, to show the rounding: half of 3 is 1.
    Info(halls).clMoney.Set(3);
    // Durability above 0 is just stored; no request follows.
    Db(Durability(kVillage, RANKTYPE_BANK, 5));
    EXPECT_EQ(Info(banks).siDura, 5);
    EXPECT_TRUE(server->dbSent.empty());

    Db(Durability(kVillage, RANKTYPE_BANK, 0));
    EXPECT_EQ(dbtest::Types({server->dbSent[0].bytes}), (std::vector<UI16>{1142}));
    ASSERT_EQ(server->dbSent.size(), 1u);
    const Bytes& destroy = server->dbSent[0].bytes;
    EXPECT_EQ(destroy.size(), 28u);
    EXPECT_EQ(At<SI32>(destroy, 8), kVillage);
    EXPECT_EQ(At<SI32>(destroy, 12), 2);
    // The request names the kind found for the bank's rank type, together with its site, rank type
    // and the game date.
    EXPECT_EQ(At<SI32>(destroy, 16), kinds->FindUniqueByRankType(RANKTYPE_BANK));
    EXPECT_EQ(At<SI32>(destroy, 20), RANKTYPE_BANK);
    EXPECT_EQ(At<SI32>(destroy, 24), server->clDate.GetDateVary());

    server->dbSent.clear();
    // The city hall is not taken down. Its durability of 0 is written with 5324 first, and then
    // 5314 asks for the spending.
    Db(Durability(kVillage, RANKTYPE_CITYHALL, 0));
    ASSERT_EQ(server->dbSent.size(), 2u);
    const Bytes& zero = server->dbSent[0].bytes;
    EXPECT_EQ(zero.size(), 20u);
    EXPECT_EQ(GetPacketType(zero.data()), 5324);
    EXPECT_EQ(At<SI32>(zero, 12), RANKTYPE_CITYHALL);
    EXPECT_EQ(At<SI32>(zero, 16), 0);
    const Bytes& spend = server->dbSent[1].bytes;
    EXPECT_EQ(GetPacketType(spend.data()), 5314);
    EXPECT_EQ(At<SI32>(spend, 8), 8);
    // 3 / 2 is 1 in whole numbers, sent as -1 because it is spent.
    EXPECT_EQ(At<SI64>(spend, 24), -1);
}

TEST_F(StructureDB, AFailedEventStructurePurchaseEmptiesItsSlotAgain) {
    // A result of 0 for kind 2, with slot 3 at 16. The purchase did not happen, so the slot has to
    // be emptied in the database.
    Db(Record(5315, 48).Put<SI32>(8, 0).Put<SI32>(12, 2).Put<SI16>(16, 3).Put<SI32>(20, kVillage).Put<SI32>(24, 1));
    ASSERT_EQ(server->dbSent.size(), 1u);
    const Bytes& clear = server->dbSent[0].bytes;
    EXPECT_EQ(GetPacketType(clear.data()), 1118);
    EXPECT_EQ(clear.size(), 56u);
    EXPECT_EQ(At<SI32>(clear, 8), kVillage);
    EXPECT_EQ(At<SI16>(clear, 12), 3);
    // Kind 0 in the slot is what empties it.
    EXPECT_EQ(At<SI32>(clear, 16), 0);
    EXPECT_EQ(At<UI32>(clear, 40), server->clDate.GetWord());
}

TEST_F(StructureDB, CityHallSpendingsGoIntoTheInOutListByKind) {
    // A reason of 0 marks a spending that must not be entered in the account book.
    struct Case {
        SI32 kind, rankType, reason;
    };
    // Kind 6 appears twice because the rank type decides: it is entered for rank type 1 and not
    // for 2. Kind 9 has no reason at all.
    for (const Case& c : {Case{2, 1, 10}, Case{3, 1, 13}, Case{5, 1, 14}, Case{6, 1, 15}, Case{6, 2, 0}, Case{7, 1, 16},
                          Case{8, 1, 17}, Case{9, 1, 0}}) {
        server->dbSent.clear();
        // Entries pile up over the cases, so each case is measured against the count before it.
        const SI32 before = Book().siCount;
        Db(Record(5315, 48)
               .Put<SI32>(8, 1)
               .Put<SI32>(12, c.kind)
               .Put<UI16>(18, 44)
               .Put<SI32>(20, kVillage)
               .Put<SI32>(24, c.rankType)
               .Put<SI64>(32, 600)
               .Put<SI64>(40, -25));
        if (c.reason == 0) {
            EXPECT_TRUE(Sent(1136).empty()) << c.kind;
            continue;
        }
        ASSERT_EQ(Book().siCount, before + 1) << c.kind;
        const sAccountBookEntry& e = Book().clEntry[Book().siCount - 1];
        EXPECT_EQ(e.siKind, c.reason);
        // The value 44 is in every record, but kind 2 alone uses it as the counterpart.
        EXPECT_EQ(e.siCounterpart, c.kind == 2 ? 44 : 0);
        EXPECT_EQ(e.siAmount, -25);
        EXPECT_EQ(Info(halls).clMoney.itMoney, 600);
    }
    // All the records carry -25, so a total of 25 means that one of them was counted as event
    // structure money, with its sign turned.
    EXPECT_EQ(server->clEventStructureSpentMoney.itMoney, 25);
}

TEST_F(StructureDB, RepairValuesAreStoredAndToldGolden) {
    servertest::OnlinePerson& p = Online(4, 500);
    // The three values differ so that their order can be followed: 20, 30 and 10 at 32, 36 and 40.
    // The last is the one kept in siValue532.
    Db(Record(5321, 132, 4)
           .Put<SI32>(8, 1)
           .Put<SI32>(12, kVillage)
           .Put<SI32>(16, RANKTYPE_BANK)
           .Put<UI32>(32, 20)
           .Put<UI32>(36, 30)
           .Put<UI32>(40, 10));
    EXPECT_EQ(Info(banks).siValue532, 10);
    const auto sent = p.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // 5 bytes of header and four 32-bit values.
    EXPECT_EQ(sent[0].size(), 21u);
    // The packet's order is not the record's: the rank type 2 comes first, then the stored 10,
    // then 20 and 30.
    EXPECT_EQ(dbtest::BodyOf(sent[0]), (Bytes{2, 0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0}));
    EXPECT_EQ(GetPacketType(sent[0].data()), 5132);
    // 5331 carries no value, just the structure, and sets the stored one back to 0.
    Db(Record(5331, 16).Put<SI32>(8, kVillage).Put<SI32>(12, RANKTYPE_BANK));
    EXPECT_EQ(Info(banks).siValue532, 0);
}

TEST_F(StructureDB, BadVillagesAndShortRecordsChangeNothing) {
    // A village below 0 and one too high; both must be turned down before they index a table.
    for (SI32 village : {-1, 100}) {
        // For a good village several of these would act: durability 0 on a built bank asks for it
        // to be taken down, and the failed purchase below clears a slot. An empty request list
        // therefore shows the village check at work.
        Db(Durability(village, RANKTYPE_BANK, 0));
        Db(Record(5325, 20).Put<SI32>(8, village).Put<SI32>(12, RANKTYPE_BANK).Put<SI32>(16, 9));
        Db(Record(5323, 24).Put<SI32>(8, village).Put<SI32>(12, RANKTYPE_BANK).Put<SI32>(16, 9));
        Db(StrInfo(village, RANKTYPE_BANK, 5301));
        Db(Record(5315, 48).Put<SI32>(8, 0).Put<SI32>(12, 2).Put<SI32>(20, village));
    }
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(Info(banks).siValue524, 0);
    // The full length of each answer; the loop sends every one a byte shorter.
    const std::pair<UI16, size_t> sizes[] = {{5301, 5680}, {5303, 5680}, {5305, 32}, {5307, 72}, {5311, 14528},
                                             {5313, 56},   {5315, 48},   {5319, 64}, {5321, 132}, {5323, 24},
                                             {5325, 20},   {5327, 20},   {5329, 48}, {5331, 16}};
    for (const auto& [type, size] : sizes) DbShort(Record(type, size - 1), size);
}

TEST_F(StructureDB, TheUnitLookupAnswersTheVillagesUnitOfTheRankType) {
    // The rank type selects the manager and the village selects the unit in it.
    EXPECT_EQ(server->ReturnZeroStub2(kVillage, RANKTYPE_CITYHALL), halls->GetUnit(kVillage));
    EXPECT_EQ(server->ReturnZeroStub2(kVillage, RANKTYPE_BANK), banks->GetUnit(kVillage));
    EXPECT_EQ(server->GetStrInfo(kOther, RANKTYPE_HUNT), hunts->GetStrUnit(kOther));
    // No unit is found for rank types 8, 19 and 3, nor for villages without a unit or outside the
    // range. Callers get null and must check for it.
    for (const auto& [village, rankType] : {std::pair{kVillage, 8}, std::pair{kVillage, 19}, std::pair{kVillage, 3},
                                            std::pair{50, 1}, std::pair{0, 1}, std::pair{100, 1}})
        EXPECT_EQ(server->GetStrInfo(village, rankType), nullptr) << village << " " << rankType;
}

}  // namespace
