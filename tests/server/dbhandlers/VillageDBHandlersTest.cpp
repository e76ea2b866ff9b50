// The village answers: the structure sites' slot rules, war declarations and their cancellation,
// the first guardian replaced, the village mark's price, the pot, a stock payment's letters, a
// donation, and the bad villages and short records refused.
#include <gtest/gtest.h>

#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;

// Each builder below writes its fields at fixed byte offsets, so a test can replace a field with
// one more Put. A test hands the finished record to Db, then reads the city halls, the profit
// book, the packets of the person online, and the requests the server recorded in dbSent.
class VillageDB : public dbtest::StructureDBTest {
protected:
    // Result at byte 8 and village at 12 are shared by most of the village answers. The default
    // charId 4 is the one the tests put online with Online(4, 500), so that person gets the reply.
    static Record Head(UI16 type, size_t size, SI32 result, SI32 village, UI16 charId = 4) {
        return Record(type, size, charId).Put<SI32>(8, result).Put<SI32>(12, village);
    }
    // The date is packed as a 16-bit year, a month byte and a day byte: 2024, 5, 6. The same four
    // bytes come back at the end of packet 5111.
    static Record War(UI16 type, SI32 village, SI32 target) {
        return Head(type, 24, 1, village).Put<SI32>(16, target).Put<UI16>(20, 2024).Put<UI8>(22, 5).Put<UI8>(23, 6);
    }
    // The setting at 16 chooses which guardian value changes. The new value is sent in 32 bits
    // although the hall keeps 16, which the tests use to try values that do not fit. The price 300
    // is at 24, the date 9 at 32 and the money left, 4000, at 40.
    static Record Guardian(UI16 type, SI32 village, SI16 setting, SI32 value, SI32 result = 1) {
        return Head(type, 48, result, village).Put<SI16>(16, setting).Put<SI32>(20, value).Put<UI32>(24, 300).Put<UI32>(32, 9).Put<SI64>(40, 4000);
    }
    // Keeps the order of sending, so a test can check which request goes first; Sent(type) only
    // picks out one type.
    std::vector<UI16> SentTypes() const {
        std::vector<UI16> out;
        for (const auto& s : server->dbSent) out.push_back(GetPacketType(s.bytes.data()));
        return out;
    }
};

TEST_F(VillageDB, StructureSitesTakeAKindOnceAndOnlyWhenEmpty) {
    cltVillageStrSlots& slots = villages->GetVillage(kVillage)->clStrSlots;
    const SI32 bank = kinds->FindUniqueByRankType(RANKTYPE_BANK);
    const SI32 hunt = kinds->FindUniqueByRankType(RANKTYPE_HUNT);
    const SI32 hall = kinds->FindUniqueByRankType(RANKTYPE_CITYHALL);
    // The hall takes slot 4 beforehand, so the record's entry for that slot meets a slot already
    // in use.
    ASSERT_TRUE(slots.Add(hall, 4));
    // The entries are 16-bit kinds starting at byte 16, so 16 + 8 is slot 4 and 16 + 10 is slot 5.
    // The bank is offered to slots 0 and 1, the hunting ground to slots 4 and 5.
    Db(Head(401, 36, 1, kVillage).Put<UI16>(16, static_cast<UI16>(bank)).Put<UI16>(18, static_cast<UI16>(bank))
           .Put<UI16>(16 + 8, static_cast<UI16>(hunt)).Put<UI16>(16 + 10, static_cast<UI16>(hunt)));
    EXPECT_EQ(slots.GetStr(0), bank);
    // The bank already stands in slot 0, so the second one is refused as a repeated kind.
    EXPECT_EQ(slots.GetStr(1), 0);
    EXPECT_EQ(slots.GetStr(4), hall);  // taken: the hunting ground is skipped here only
    EXPECT_EQ(slots.GetStr(5), hunt);
    EXPECT_TRUE(slots.HasRankType(RANKTYPE_BANK));
    EXPECT_TRUE(slots.HasRankType(RANKTYPE_HUNT));
}

TEST_F(VillageDB, AWarDeclarationMarksBothTablesAndItsCancellationClearsEverything) {
    servertest::OnlinePerson& p = Online(4, 500);
    Db(War(407, kVillage, kOther));
    // The two sides are marked differently: 1 in the declaring village's table, 2 in the target's.
    EXPECT_EQ(Hall().siWarDeclare[kOther], 1);
    EXPECT_EQ(Hall(kOther).siWarDeclare[kVillage], 2);
    EXPECT_EQ(villages->siDeclareWar[kVillage], kOther);
    EXPECT_EQ(villages->clDeclareDate[kVillage].uiDay, 6);
    auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{5111}));
    // Little-endian: village 3, target 7, then 0x07E8 = 2024, month 5 and day 6.
    EXPECT_EQ(dbtest::BodyOf(sent[0]), (Bytes{3, 0, 0, 0, 7, 0, 0, 0, 0xE8, 0x07, 5, 6}));
    EXPECT_EQ(placing->responses, (std::vector<SI32>{4}));

    // Set by hand, so that the zero expected below can only come from the cancellation.
    villages->GetVillage(kVillage)->siWarTarget = kOther;
    Db(War(409, kVillage, kOther));
    EXPECT_EQ(Hall().siWarDeclare[kOther], 0);
    EXPECT_EQ(Hall(kOther).siWarDeclare[kVillage], 0);
    EXPECT_EQ(villages->siDeclareWar[kVillage], 0);
    EXPECT_EQ(villages->GetVillage(kVillage)->siWarTarget, 0);
    EXPECT_EQ(dbtest::Types(p.TakeSent()), (std::vector<UI16>{5113}));
}

TEST_F(VillageDB, TheFirstGuardiansKindResetsItsValuesAndIsPaidFor) {
    servertest::OnlinePerson& p = Online(4, 500);
    // Starting values other than the expected ones, so that each reset below is visible.
    Hall().siGodLife = 50;
    Hall().siGodMana = 60;
    Hall().siGodLevel = 250;
    // 0x10000 + 33 is 65569; its low 16 bits are 33, and that is the kind stored.
    Db(Guardian(413, kVillage, 1, 0x10000 + 33));
    EXPECT_EQ(Hall().siGodKind, 33);
    EXPECT_EQ(Hall().siGodLevel, 100);
    EXPECT_EQ(Hall().siGodLife, 0);
    EXPECT_EQ(Hall().siGodMana, 0);
    // The hall's money becomes the balance carried by the record; the price is not subtracted from
    // it here.
    EXPECT_EQ(Info(halls).clMoney.itMoney, 4000);
    EXPECT_EQ(Hall().siGodDate, 9);
    ASSERT_EQ(Book().siCount, 1);
    EXPECT_EQ(Book().clEntry[0].siKind, 5);
    // Spending is booked as a negative amount, while the server's running total on the next check
    // counts it as positive.
    EXPECT_EQ(Book().clEntry[0].siAmount, -300);
    EXPECT_EQ(server->clGuardianSpentMoney.itMoney, 300);
    const auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{1116}));
    // A packet's body starts after a five-byte header, hence the 5 in the offset.
    EXPECT_EQ(At<SI64>(sent[0], 5 + 16), 300);
    // the second guardian's level; its type 1 does nothing
    Db(Guardian(417, kVillage, 4, 180));
    EXPECT_EQ(Hall().siCastleLevel, 180);
    EXPECT_EQ(Book().clEntry[1].siKind, 6);
    const SI16 castleKind = Hall().siCastleKind;
    Db(Guardian(417, kVillage, 1, 99));
    EXPECT_EQ(Hall().siCastleKind, castleKind);
    // a level that 16 bits cannot keep changes nothing
    const SI32 entries = Book().siCount;
    // Cut to 16 bits, 70000 would turn into 4464, a believable level. It has to be refused before
    // anything is stored or booked, so the book's count is compared as well.
    Db(Guardian(417, kVillage, 4, 70000));
    EXPECT_EQ(Hall().siCastleLevel, 180);
    EXPECT_EQ(Book().siCount, entries);
    // result 2: only the answer
    Db(Guardian(413, kVillage, 2, 5, 2));
    // The same setting with value 5 would show here if result 2 were treated as success.
    EXPECT_EQ(Hall().siGodLife, 0);
    EXPECT_EQ(placing->responses.back(), 4);
}

TEST_F(VillageDB, TheVillageMarkIsPaidOnceAndThePotOfNothingOnlyClears) {
    Online(4, 500);
    Db(Head(423, 20, 1, kVillage).Put<SI32>(16, 12));
    EXPECT_EQ(villages->GetVillage(kVillage)->siMarkNumber, 12);
    ASSERT_EQ(Sent(5314).size(), 1u);
    EXPECT_EQ(At<SI32>(Sent(5314)[0], 8), 5);
    // The price goes out as a negative change of money.
    EXPECT_EQ(At<SI64>(Sent(5314)[0], 24), -1000000);
    // Emptied so that the next check sees only what the refused record causes.
    server->dbSent.clear();
    Db(Head(423, 20, 2, kVillage).Put<SI32>(16, 13));
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(villages->GetVillage(kVillage)->siMarkNumber, 12);

    // Answer 429 carries no village of its own; it relies on the one that 427 leaves in
    // siAnswerVillage, so 427 has to come first.
    Db(Head(427, 20, 1, kOther));
    EXPECT_EQ(villages->siAnswerVillage, kOther);
    Db(Record(429, 40).Put<SI32>(8, 1).Put<UI8>(32, 1));
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(villages->siAnswerVillage, 0);
    // The empty pot has already cleared the remembered village, so it must be set again before the
    // next 429.
    Db(Head(427, 20, 1, kOther));
    // Differs from the earlier 429 only by the 500 at byte 24, which is what brings out the two
    // requests.
    Db(Record(429, 40).Put<SI32>(8, 1).Put<UI32>(24, 500).Put<UI8>(32, 1));
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{1144, 428}));
    EXPECT_EQ(At<SI32>(Sent(1144)[0], 16), kOther);
    EXPECT_EQ(At<SI64>(Sent(428)[0], 8), -500);
}

TEST_F(VillageDB, AStockPaymentWritesToThirtyHoldersAtMost) {
    Hall(kOther).siResidentNum = 4;
    // The count at byte 32 says 45, more than the thirty holder ids filled in from byte 36, so the
    // loop over holders has to stop at thirty.
    Record r = Head(419, 276, 1, kVillage).Put<SI32>(16, kOther).Put<SI32>(20, 77).Put<SI32>(24, 10).Put<UI16>(32, 45);
    for (SI32 i = 0; i < 30; ++i) r.Put<SI32>(36 + 4 * i, 100 + i);
    Db(r);
    EXPECT_EQ(Hall().siTotalStock, 77);
    // Nobody is online in this test, so every holder paid shows up as a stored letter.
    EXPECT_EQ(Letters().size(), 30u);
    ASSERT_EQ(Sent(1328).size(), 1u);
    const Bytes offer = Sent(1328)[0];
    EXPECT_EQ(At<SI32>(offer, 8), kVillage);
    EXPECT_EQ(At<SI32>(offer, 16), 2);
    EXPECT_EQ(At<SI64>(offer, 24), 5000);
    EXPECT_EQ(offer[32], 1);
    EXPECT_EQ(At<SI32>(offer, 36), kOther);
}

TEST_F(VillageDB, ADonationTellsTheAmountsHighHalfThenAsksForTheDonors) {
    servertest::OnlinePerson& donor = Online(4, 500);
    // High half 3 and low half 5, so a field holding the wrong half is noticed at once.
    const SI64 amount = (SI64{3} << 32) + 5;
    Db(Record(447, 80).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(20, kVillage).Put<SI64>(32, amount).Put<SI64>(64, 9000).Put<SI64>(72, 11));
    EXPECT_EQ(donor.character.GetPersonInfo()->clIP.siMoney, 11);
    EXPECT_EQ(Hall().clProfit.itMoney, 9000);
    EXPECT_EQ(Book().clEntry[0].siKind, 21);
    const auto sent = donor.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{1187}));
    EXPECT_EQ(At<SI32>(sent[0], 5 + 4), 3);
    EXPECT_EQ(At<SI64>(sent[0], 5 + 8), amount);
    // The order matters to the check: 1136 is sent before the donors are asked for with 448.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{1136, 448}));
    const Bytes ask = Sent(448)[0];
    EXPECT_EQ(At<SI32>(ask, 8), 4);
    EXPECT_EQ(At<SI32>(ask, 12), kVillage);
    EXPECT_EQ(At<SI32>(ask, 16), 1);
    // no city hall unit: nothing at all
    server->dbSent.clear();
    // Village 50 has no hall here. The donor is online and matches, yet the 99 must not reach his
    // money, so the hall is needed before the person is touched.
    Db(Record(447, 80).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(20, 50).Put<SI64>(72, 99));
    EXPECT_EQ(donor.character.GetPersonInfo()->clIP.siMoney, 11);
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(VillageDB, BadVillagesAndShortRecordsChangeNothing) {
    Online(4, 500);
    // One value below and one above the village numbers, the two that an incomplete range check
    // would let through.
    for (SI32 village : {-1, 100}) {
        Db(Guardian(413, village, 2, 5));
        Db(Guardian(417, village, 2, 5));
        Db(Head(421, 20, 1, village).Put<SI32>(16, 5));
        Db(Head(423, 20, 1, village).Put<SI32>(16, 5));
        Db(Record(447, 80).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(20, village).Put<SI64>(72, 99));
        // Here the paying village is good and only the second one, at byte 16, is bad; the war
        // record below does the same. Both numbers need checking before either table is written.
        Db(Head(419, 276, 1, kVillage).Put<SI32>(16, village).Put<SI32>(24, 10).Put<UI16>(32, 1).Put<SI32>(36, 100));
        Db(War(407, kVillage, village));
        Db(Record(457, 20).Put<SI32>(12, village).Put<UI32>(16, 5));
    }
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(Book().siCount, 0);
    EXPECT_EQ(Hall().siGodLife, 0);
    // Person 4 is online, so an answer sent in spite of the bad village would be recorded here.
    EXPECT_TRUE(placing->responses.empty());
    const std::pair<UI16, size_t> sizes[] = {{401, 36}, {403, 36}, {407, 24}, {409, 24}, {413, 48}, {417, 48},
                                             {419, 276}, {421, 20}, {423, 20}, {425, 40}, {427, 20}, {429, 40},
                                             {435, 12}, {437, 20}, {447, 80}, {449, 348}, {451, 104}, {453, 64},
                                             {457, 20}};
    // Each record is one byte shorter than its full size, the closest length that still has to be
    // dropped.
    for (const auto& [type, size] : sizes) DbShort(Record(type, size - 1), size);
}

}  // namespace
