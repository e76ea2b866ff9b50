// The city hall's event structures and seasonal characters: a purchase charged twelve months, the
// Hina doll's effect, the seasonal upgrade with its fallback slot, and what a missing unit stops.
#include <gtest/gtest.h>

#include <limits>

#include "common/records/cltNameValueTable.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;

class EventStructureDB : public dbtest::StructureDBTest {
protected:
    void SetUp() override {
        StructureDBTest::SetUp();
        cltNameValueTable* names = MainManager<cltNameValueTable>(server.get());
        // The numbers 300, 302 and 303 in the tests below are these entries, so a change here must
        // be made there too.
        for (const auto& [name, kind] : {std::pair{"KIND_HINADOLL", 300}, std::pair{"KIND_PINE_TREE", 301},
                                         std::pair{"KIND_CHRISTMASTREE", 302}, std::pair{"KIND_ROULETTESTATUEBASE", 303}})
            names->Add(name, kind);
    }
    // The list number decides both the charge and the place. List 0 is charged twelve times
    // monthly and fills the hired NPC slots; list 1 is charged price once and fills the event
    // structures. The 5000 at 56 is the hall's new balance, and the 66 at 48 is stored with the
    // slot.
    static Record Buy(SI32 list, SI32 slot, UI32 kind, SI64 price, SI64 monthly, UI16 charId = 4, SI32 result = 1) {
        return Record(1119, 72, charId)
            .Put<SI32>(8, result)
            .Put<SI32>(12, kVillage)
            .Put<UI16>(16, static_cast<UI16>(slot))
            .Put<UI32>(24, kind)
            .Put<SI64>(32, price)
            .Put<SI64>(40, monthly)
            .Put<SI32>(48, 66)
            .Put<SI64>(56, 5000)
            .Put<UI8>(64, static_cast<UI8>(list));
    }
    // This record names person 500 and the village in its body. The item 900 at 28 goes to
    // invSlot, where 0 means that no slot is updated.
    static Record Upgrade(SI32 village, SI16 type, SI16 invSlot, SI32 result = 1) {
        return Record(455, 112, 4)
            .Put<SI32>(8, result)
            .Put<SI32>(12, 500)
            .Put<SI32>(16, village)
            .Put<SI16>(20, type)
            .Put<SI16>(22, invSlot)
            .Put<SI16>(28, 900)
            .Put<SI16>(30, 1);
    }
    static std::vector<UI16> TypesOf(servertest::OnlinePerson& p) { return dbtest::Types(p.TakeSent()); }
};

TEST_F(EventStructureDB, AnEventStructureCostsTwelveMonthsAndFillsItsSlot) {
    servertest::OnlinePerson& buyer = Online(4, 500);
    // A monthly price of 1000 makes 12 * 1000 = 12000, booked as a negative amount and added to
    // the server's total of money spent. The hall's balance is not worked out from that: it is the
    // 5000 the record brings.
    Db(Buy(0, 2, 44, 0, 1000));
    EXPECT_EQ(placing->structures, (std::vector<dbtest::PlacingServer::Placed>{{kVillage, 2, 44}}));
    EXPECT_EQ(Info(halls).clMoney.itMoney, 5000);
    ASSERT_EQ(Book().siCount, 1);
    EXPECT_EQ(Book().clEntry[0].siAmount, -12000);
    EXPECT_EQ(Book().clEntry[0].siKind, 10);
    EXPECT_EQ(Book().clEntry[0].siCounterpart, 44);
    EXPECT_EQ(server->clEventStructureSpentMoney.itMoney, 12000);
    EXPECT_EQ(GetHiredNPCs(&Hall())[2].siKind, 44);
    EXPECT_EQ(GetHiredNPCs(&Hall())[2].siDate, 66);  // the further value at +24
    EXPECT_EQ(placing->responses, (std::vector<SI32>{4}));
    EXPECT_EQ(TypesOf(buyer), (std::vector<UI16>{1122}));
    // kind 0 removes it
    Db(Buy(0, 2, 0, 0, 0));
    EXPECT_EQ(placing->structures.back(), (dbtest::PlacingServer::Placed{kVillage, 2, 0}));
    EXPECT_EQ(GetHiredNPCs(&Hall())[2].siKind, 0);
    // a buyer who died meanwhile still has the slot filled but hears nothing
    buyer.TakeSent();
    // Life 0 makes the buyer dead. The purchase is already paid for, so the slot must be filled
    // even though nobody is told.
    buyer.character.SetLife(0);
    Db(Buy(0, 3, 45, 0, 1000));
    EXPECT_EQ(GetHiredNPCs(&Hall())[3].siKind, 45);
    EXPECT_TRUE(buyer.TakeSent().empty());
}

TEST_F(EventStructureDB, APurchaseWhoseCostIsBeyondAnyAccountIsRefusedWhole) {
    servertest::OnlinePerson& buyer = Online(4, 500);
    // twelve months of the first price wrap; the second is its own limit; the seasonal price likewise
    const Record cases[] = {Buy(0, 2, 44, 0, std::numeric_limits<SI64>::max() / 6),
                            Buy(0, 2, 44, 0, cltMoney::kMaxMoney / 12 + 1),
                            Buy(1, 1, 300, std::numeric_limits<SI64>::min(), 0)};
    // The first price times twelve is 2^64 - 4, which kept in 64 bits would look like a harmless
    // -4. The second passes kMaxMoney without needing to wrap. The third is the lowest SI64, which
    // has no positive counterpart. A refusal must come before any step, so structures, book, total
    // and messages all stay untouched.
    for (const Record& r : cases) {
        Db(r);
        EXPECT_TRUE(placing->structures.empty());
        EXPECT_TRUE(placing->seasonal.empty());
        EXPECT_EQ(Book().siCount, 0);
        EXPECT_EQ(server->clEventStructureSpentMoney.itMoney, 0);
        EXPECT_TRUE(placing->responses.empty());
        EXPECT_TRUE(buyer.TakeSent().empty());
    }
    // This is the highest monthly price still accepted. The division rounds down, so twelve times
    // the quotient never exceeds kMaxMoney, and the booked amount is that product, not the limit
    // itself.
    Db(Buy(0, 2, 44, 0, cltMoney::kMaxMoney / 12));
    EXPECT_EQ(Book().clEntry[0].siAmount, -(cltMoney::kMaxMoney / 12) * 12);
}

TEST_F(EventStructureDB, AHinaDollShowsItsEffectAroundTheBuyerAndTheResidentsHearTheKinds) {
    servertest::OnlinePerson& buyer = Online(4, 500, "Buyer", kVillage);
    // The buyer must stand in a map cell, since the effect is shown to those around him.
    ASSERT_EQ(buyer.character.EnterCell(), 1);
    Db(Buy(1, 1, 300, 700, 0));
    EXPECT_EQ(placing->seasonal, (std::vector<dbtest::PlacingServer::Placed>{{kVillage, 1, 300}}));
    EXPECT_EQ(GetEventStructures(&Hall())[1].siKind, 300);
    EXPECT_EQ(Book().clEntry[0].siAmount, -700);
    bool effect = false, kindsHeard = false;
    // The order of the messages is left open; the two of interest are picked by type. The 5 in
    // each offset is the packet header, so 5 + 4 is the second SI32 of the body.
    for (const Bytes& m : buyer.TakeSent()) {
        const UI16 type = GetPacketType(m.data());
        if (type == 231) effect = At<SI32>(m, 5 + 4) == 5 && m[5 + 8] == 1;
        if (type == 5217) kindsHeard = At<SI32>(m, 5 + 4) == 300;
    }
    EXPECT_TRUE(effect);
    EXPECT_TRUE(kindsHeard);
}

TEST_F(EventStructureDB, WithoutACityHallUnitASeasonalPurchaseStopsAndAFailureIsAnswered) {
    Online(4, 500);
    Record r = Buy(1, 1, 300, 700, 0);
    // Village 50 overwrites the one Buy has put in and has no city hall unit. The purchase must
    // stop before anything is placed or requested.
    r.Put<SI32>(12, 50);
    Db(r);
    EXPECT_TRUE(placing->seasonal.empty());
    EXPECT_TRUE(server->dbSent.empty());
    // A failed result is passed on for list 1 but not for list 0, so the count of responses stays
    // at one after the next call.
    Db(Buy(1, 1, 300, 700, 0, 4, -1));
    EXPECT_EQ(placing->responses, (std::vector<SI32>{4}));
    Db(Buy(0, 1, 300, 700, 0, 4, -1));
    EXPECT_EQ(placing->responses.size(), 1u);
}

TEST_F(EventStructureDB, AnUpgradeWithoutItsBaseUsesTheFallbackSlotOrAnswersOnly) {
    servertest::OnlinePerson& p = Online(4, 500);
    // Kind 303 is not the base that type 1 looks for, so the upgrade falls back to slot 0.
    GetEventStructures(&Hall())[2].siKind = 303;
    Db(Upgrade(kVillage, 1, 20));
    EXPECT_EQ(p.character.GetPersonInfo()->clCharItem.clItem[20].siUnique, 900);
    const auto requests = Sent(1118);
    ASSERT_EQ(requests.size(), 2u);
    for (const Bytes& b : requests) {
        EXPECT_EQ(At<SI16>(b, 6), 4);
        EXPECT_EQ(At<SI16>(b, 12), 0);
        EXPECT_EQ(b[48], 1);
    }
    // The order of the two requests matters: the first clears the slot with kind 0, the second
    // puts kind 302 in it. Sent the other way round, they would leave the slot empty.
    EXPECT_EQ(At<SI32>(requests[0], 16), 0);
    EXPECT_EQ(At<SI32>(requests[1], 16), 302);
    EXPECT_EQ(TypesOf(p), (std::vector<UI16>{7210, 5143}));

    // type 2: the roulette statue's base stands in slot 2 and is replaced
    server->dbSent.clear();
    Db(Upgrade(kVillage, 2, 0));
    ASSERT_EQ(Sent(1118).size(), 2u);
    EXPECT_EQ(At<SI16>(Sent(1118)[0], 12), 2);
    p.TakeSent();
    // without it nothing changes, and 5142 answers
    GetEventStructures(&Hall())[2].siKind = 0;
    server->dbSent.clear();
    // Type 2 has no fallback slot. With its base gone, it requests nothing and answers with three
    // SI32 values, 1, 3 and 2, in little-endian bytes.
    Db(Upgrade(kVillage, 2, 0));
    EXPECT_TRUE(server->dbSent.empty());
    const auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{5142}));
    EXPECT_EQ(dbtest::BodyOf(sent[0]), (Bytes{1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(EventStructureDB, SlotZeroUpdatesNoSlotAndAVillageWithoutCityHallSendsNothing) {
    servertest::OnlinePerson& p = Online(4, 500);
    // The record still carries item 900, but inventory slot 0 means there is nothing to update, so
    // clItem[0] stays empty. Type 7 requests no structure and gets the 5142 answer.
    Db(Upgrade(kVillage, 7, 0));
    EXPECT_TRUE(p.character.GetPersonInfo()->clCharItem.clItem[0].IsEmpty());
    EXPECT_EQ(TypesOf(p), (std::vector<UI16>{5142}));
    // Without a city hall the handler stops earlier still, and not even 5142 is sent.
    Db(Upgrade(50, 1, 0));
    EXPECT_TRUE(p.TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
    // an inventory slot out of range ends it
    Db(Upgrade(kVillage, 1, 80));
    EXPECT_TRUE(p.TakeSent().empty());
}

TEST_F(EventStructureDB, ShortRecordsAreDropped) {
    // The full lengths 72 and 112 are the ones Buy and Upgrade build, so they must change
    // together.
    DbShort(Record(1119, 71), 72);
    DbShort(Record(455, 111), 112);
}

}  // namespace
