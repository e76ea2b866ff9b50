// Item dismantling: the result window and the slot, the village's fee by the profit switch, the
// second form's statistics and quest items, a count of 0, and the exchanges' windows.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NStatistics.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg5800Dismantle.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/records/ItemTypeNumbers.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Record;
using dbtest::Types;

// The character id is 16 bits wide because these records carry it in the header at offset 6, where
// the Record constructor puts it.
constexpr SI32 kPerson = 420;
constexpr UI16 kChar = 6;
constexpr SI16 kSword = 1100;
constexpr UI16 kProfitRequest = 1144;

class DismantleDB : public dbtest::DBHandlerTest {
protected:
    // The sword's type is registered before the sword and the price is set once the tables exist.
    // The price of 40 is part of the fee worked out in the test with the switch on.
    void SetUp() override {
        DBHandlerTest::SetUp();
        items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
        items->SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
        ASSERT_GT(itemtest::Register(*items, {kSword, ITEMTYPE_SWORD, "Blade"}), 0);
        items->CreatePriceTables();
        items->SetItemPrice(kSword, 40, 1, true);
    }
    // A person standing on a map of the type (the village of that number below 100).
    servertest::OnlinePerson& OnMapType(SI32 mapType) {
        // The map is loaded before the person goes online, so that he has it to stand on. Its type
        // is what decides whether a village is paid, and which.
        cltMapManager* maps = MainManager<cltMapManager>(server.get());
        map = maps->LoadMapFile(1, mapType, "map\\Test\\Test.Map", cm, nullptr, nullptr);
        // ASSERT would need a function returning void, so a failed load is recorded here and the
        // test goes on.
        EXPECT_NE(map, nullptr);
        return Online(kChar, kPerson, "Smith");
    }
    static Record Dismantle(SI32 count) {
        // The first form has a 32-bit count at 16, the first item produced at 108 and the item
        // taken apart at 1788. Tests change single fields by a further Put on the returned record.
        return Record(DBMSG_RESPONSE_DISMANTLEITEM, sizeof(sDBResponse_DismantleItem), kChar).Put<SI32>(8, kPerson)
            .Put<SI16>(12, 9).Put<SI32>(16, count).Put<SI16>(20, 3).Put(108, dbtest::Item(5010, 2)).Put<SI16>(1788, kSword)
            .Put<SI32>(1792, 1);
    }
    static Record Dismantle2(SI16 produced, SI16 count) {
        // The second form has a 16-bit count at 14, the first item produced at 104 and the item
        // taken apart at 524. That item's own number, at 528, is left 0 unless a test sets it.
        return Record(DBMSG_RESPONSE_DISMANTLEITEM2, sizeof(sDBResponse_DismantleItem2), kChar).Put<SI32>(8, kPerson)
            .Put<SI16>(12, 9).Put<SI16>(14, 1).Put(104, dbtest::Item(produced, count)).Put<SI16>(524, kSword);
    }
    std::vector<sMsgCharValue> Fees() const {
        std::vector<sMsgCharValue> out;
        for (const auto& s : server->dbSent) {
            if (GetPacketType(s.bytes.data()) != kProfitRequest) continue;
            sMsgCharValue v;
            // The cast to void* tells the compiler that copying raw bytes over a class type is
            // meant.
            std::memcpy(static_cast<void*>(&v), s.bytes.data(), sizeof v);
            out.push_back(v);
        }
        return out;
    }
    // The quest of the condition is going in the person's quest row 3.
    static void GoesInQuestRow3(testsupport::FakeQuestQueries& quests, SI32 wanted) {
        // The wanted condition is captured by value, since the function is called long after this
        // helper has returned. Any other condition is answered as not going.
        quests.isQuestGoing = [wanted](SI32, SI32 condition, cltQuestGoing* going) {
            if (condition != wanted) return false;
            going->siQuestType = 3;
            return true;
        };
    }
    cltItemManager* items = nullptr;
};

}  // namespace

// With the switch off the fee is a flat 5000, whatever the item. The map's type, 12, is passed on
// as the village to be paid.
TEST_F(DismantleDB, WithTheProfitSwitchOffAVillageGetsFiveThousandAndNoVillageNothing) {
    servertest::OnlinePerson& smith = OnMapType(12);
    Db(Dismantle(1));
    const auto sent = smith.TakeSent();
    // The order matters too: the result window comes first, then the 7210 message.
    ASSERT_EQ(Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_DISMANTLERESULT, 7210}));
    EXPECT_EQ(sent[0].size(), 1697u);
    const auto fees = Fees();
    ASSERT_EQ(fees.size(), 1u);
    EXPECT_EQ(fees[0].siValue3, 12);
    EXPECT_EQ(fees[0].siValue64, 5000);
}

TEST_F(DismantleDB, OutsideAVillageNoFeeIsAsked) {
    // Type 150 is above the village numbers. The person still gets his window, but no money is
    // asked for anyone.
    servertest::OnlinePerson& smith = OnMapType(150);
    Db(Dismantle(1));
    EXPECT_FALSE(smith.TakeSent().empty());
    EXPECT_TRUE(Fees().empty());
}

TEST_F(DismantleDB, WithTheSwitchOnTheFeeFollowsTheBasePriceAndMaterials) {
    OnMapType(12);
    server->SetCountrySwitch(Switch_WennyOldMan_CityhallProfitMoney, true);
    items->siDismantleBase = 300;
    cltItemInfo* info = items->GetItemInfo(kSword);
    // The fee counts the material rows in use, so three are given a unique; which items they are
    // doesn't matter here.
    for (SI32 i = 0; i < 3; ++i) info->clMaterial[i].siUnique = 5000 + i;
    Db(Dismantle(1));
    ASSERT_EQ(Fees().size(), 1u);
    // 500 * 40 is 20000, / 10 is 2000, and three materials make 6000. The 40 is the sword's price
    // from the set-up.
    EXPECT_EQ(Fees()[0].siValue64, 500 * 40 / 10 * 3);
    // an unknown item pays nothing
    server->dbSent.clear();
    // The request is still sent for an item without item info, but with an amount of 0.
    Db(Dismantle(1).Put<SI16>(1788, 4321));
    ASSERT_EQ(Fees().size(), 1u);
    EXPECT_EQ(Fees()[0].siValue64, 0);
}

TEST_F(DismantleDB, ACountOfZeroAnswersOnlyTheResponse) {
    servertest::OnlinePerson& smith = OnMapType(12);
    Db(Dismantle(0));
    // Each form is given a count of 0 in its own field: 16 for the first, 14 for the second.
    // Neither may send a window, ask for a fee or touch the inventory.
    Db(Dismantle2(1703, 2).Put<SI16>(14, 0));
    EXPECT_TRUE(smith.TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(smith.character.GetPersonInfo()->clCharItem.clItem[9].siUnique, 0);
}

TEST_F(DismantleDB, TheSecondFormShowsItsWindowAndTheStoredListsTheirForm) {
    servertest::OnlinePerson& smith = OnMapType(12);
    Db(Dismantle2(1703, 2));
    auto sent = smith.TakeSent();
    ASSERT_FALSE(sent.empty());
    sMsgDismantleResult result;
    std::memcpy(&result, sent[0].data() + kPacketHeaderSize, sizeof result);
    // The form number tells the client which of the two dismantlings the window belongs to; the
    // second is 1.
    EXPECT_EQ(result.siForm, 1);
    EXPECT_EQ(result.clItem[0].siUnique, 1703);
    // Rows the record left at zero stay empty in the window.
    EXPECT_EQ(result.clItem[5].siUnique, 0);

    Record list(DBMSG_RESPONSE_GETDISMANTLELIST2, sizeof(sDBResponse_GetDismantleList), kChar);
    // The -1 at 14 sits right behind the 16-bit count. Read together as 32 bits, the two would
    // give -65532 instead of 4.
    Db(list.Put<SI16>(12, 4).Put<SI16>(14, -1).Put(16, dbtest::Item(5010, 1)));
    sent = smith.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_DISMANTLELIST});
    ASSERT_EQ(sent[0].size(), 1693u);
    sMsgDismantleList shown;
    std::memcpy(&shown, sent[0].data() + kPacketHeaderSize, sizeof shown);
    EXPECT_EQ(shown.siCount, 4);  // the 16-bit count alone
    EXPECT_EQ(shown.siForm, 1);
}

TEST_F(DismantleDB, TheSecondFormCountsTheDismantledItemByItsOwnCountAndEachProducedOne) {
    // The statistics are optional: the other tests here run without installing them.
    auto* statistics = server->Install(MainManagerMember<NStatistics>(), new NStatistics());
    OnMapType(12);
    // one dismantling (14) of three swords (528) gives two of item 1703
    Db(Dismantle2(1703, 2).Put<SI16>(528, 3));
    // The 3 comes from the item's own number at 528, not from the 1 dismantling at 14.
    EXPECT_EQ(statistics->GetValue("Item", kSword, "ResolveNum"), 3);
    EXPECT_EQ(statistics->GetText("Item", kSword, "Name"), "Blade");
    EXPECT_EQ(statistics->GetValue("Item", 1703, "FromResolve"), 2);
    // the first form keeps no statistics
    Db(Dismantle(1));
    // Still 3, since the first form would have added to it if it counted.
    EXPECT_EQ(statistics->GetValue("Item", kSword, "ResolveNum"), 3);
}

TEST_F(DismantleDB, AnOddItemOfItsRangeAdvancesTheRunningQuestByItsCount) {
    servertest::OnlinePerson& smith = OnMapType(12);
    testsupport::FakeQuestQueries quests;
    // Condition 182 is reported as going in row 3, but the row itself must also name quest 182, as
    // the first dismantling shows.
    GoesInQuestRow3(quests, 182);
    cltQuestRecord& row = smith.character.GetPersonInfo()->clQuestInfo.clQuest[3];
    row.siValue[0] = 20;  // taken
    Db(Dismantle2(1703, 2));
    EXPECT_EQ(row.siValue[3], 0);  // quest 182 is not running
    row.siCurQuestUnique = 182;
    // Two pieces of item 1703 move the count from 0 to 2, so it grows by the number produced and
    // not by one per dismantling.
    Db(Dismantle2(1703, 2));
    EXPECT_EQ(row.siValue[3], 2);
    // 1702 is even and 1721, though odd, lies beyond the range, so neither moves the count.
    Db(Dismantle2(1702, 2));
    Db(Dismantle2(1721, 2));
    EXPECT_EQ(row.siValue[3], 2);
}

TEST_F(DismantleDB, AFinishedDismantlingAsksForTheItemsAndTheListOfItsForm) {
    OnMapType(12);
    // The second form's result is 16 bits wide, the first form's below 32. Success sends two
    // requests, the list coming second; a result of 0 sends none.
    Db(Record(DBMSG_RESPONSE_DISMANTLEDONE2, sizeof(sDBResponse_DismantleDone2), kChar).Put<SI16>(8, 1));
    ASSERT_EQ(server->dbSent.size(), 2u);
    EXPECT_EQ(GetPacketType(server->dbSent[1].bytes.data()), DBMSG_REQUEST_GETDISMANTLELIST2);
    server->dbSent.clear();
    Db(Record(DBMSG_RESPONSE_DISMANTLEDONE, sizeof(sDBResponse_DismantleDone), kChar).Put<SI32>(8, 0));
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(DismantleDB, TheTwoItemExchangePutsBothItemsAndShowsThemUnaligned) {
    servertest::OnlinePerson& smith = OnMapType(12);
    const cltItem second = dbtest::Item(5010, 3);
    Record r(DBMSG_RESPONSE_ITEMEXCHANGE2, sizeof(sDBResponse_ItemExchange2), kChar);
    // Slot 2 with its item, then slot 3 at 100. The second item follows directly at 102, which is
    // no multiple of 4, so it is copied in as bytes.
    r.Put<SI16>(14, 2).Put(16, dbtest::Item(kSword, 1)).Put<SI16>(100, 3);
    std::memcpy(r.bytes.data() + 102, &second, sizeof second);
    Db(r);
    const cltItem* inventory = smith.character.GetPersonInfo()->clCharItem.clItem;
    EXPECT_EQ(inventory[2].siUnique, kSword);
    EXPECT_EQ(inventory[3].siUnique, 5010);
    EXPECT_EQ(inventory[3].GetItemNum(), 3);
    const auto sent = smith.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 181u);
    cltItem shown;
    // In the message the second item starts at body offset 90, again unaligned, so it must be
    // copied out before its fields are read.
    std::memcpy(static_cast<void*>(&shown), sent[0].data() + kPacketHeaderSize + 90, sizeof shown);
    EXPECT_EQ(shown.siUnique, 5010);
}

TEST_F(DismantleDB, AFiveItemExchangeOfAKnownMainItemAdvancesTheExchangeQuestByOne) {
    servertest::OnlinePerson& smith = OnMapType(12);
    testsupport::FakeQuestQueries quests;
    GoesInQuestRow3(quests, 187);
    cltQuestRecord& row = smith.character.GetPersonInfo()->clQuestInfo.clQuest[3];
    // The row holds quest 900, not 187: this quest is found by its condition alone, unlike the
    // dismantling quest, whose row must carry the number 182.
    row.siCurQuestUnique = 900, row.siValue[0] = 20;  // taken
    const auto exchange = [](SI16 mainUnique) {
        return Record(DBMSG_RESPONSE_ITEMEXCHANGE5, sizeof(sDBResponse_ItemExchange5), kChar).Put<SI16>(14, 4)
            .Put(16, dbtest::Item(mainUnique, 1)).Put<SI16>(100, 5).Put(112, dbtest::Item(5010, 2));
    };
    Db(exchange(5010));  // not an item the manager knows
    EXPECT_EQ(row.siValue[3], 0);
    Db(exchange(kSword));
    // One exchange counts as 1, although the other item received has 2 pieces.
    EXPECT_EQ(row.siValue[3], 1);
    const cltItem* inventory = smith.character.GetPersonInfo()->clCharItem.clItem;
    EXPECT_EQ(inventory[4].siUnique, kSword);
    EXPECT_EQ(inventory[5].siUnique, 5010);
}

TEST_F(DismantleDB, TheRecommendationListGoesAsItStandsToItsOwnPersonOnly) {
    servertest::OnlinePerson& smith = OnMapType(12);
    Record r(DBMSG_RESPONSE_GETRPLIST, sizeof(sDBResponse_GetRPList), kChar);
    r.Put<SI32>(8, kPerson).Put<SI16>(12, 7).Put<SI16>(14, 9);
    std::memcpy(r.bytes.data() + 16, "Ann", 3);
    r.Put<SI16>(36, 40);
    // Marks the very last byte, so that a body cut short or padded differently would not compare
    // equal.
    r.bytes.back() = 0x5a;
    // Sent from a copy with another person id under the same character id. The original stays as
    // it is for the answer that is accepted.
    Db(Record(r).Put<SI32>(8, kPerson + 1));
    EXPECT_TRUE(smith.TakeSent().empty());
    Db(r);
    const auto sent = smith.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_RPLIST});
    // The body is the record from offset 12 on, without the header and the person id, byte for
    // byte.
    EXPECT_EQ(dbtest::BodyOf(sent[0]), dbtest::Bytes(r.bytes.begin() + 12, r.bytes.end()));
    EXPECT_EQ(dbtest::BodyOf(sent[0]).size(), 224u);
}

TEST_F(DismantleDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    OnMapType(12);
    // The types are given as plain numbers, which also holds the protocol's constants to them.
    // Both list answers, 5865 and 8915, share one record.
    const std::pair<UI16, size_t> rows[] = {
        {5861, sizeof(sDBResponse_DismantleItem)},      {8917, sizeof(sDBResponse_DismantleItem2)},
        {5863, sizeof(sDBResponse_DismantleDone)},      {8919, sizeof(sDBResponse_DismantleDone2)},
        {5865, sizeof(sDBResponse_GetDismantleList)},   {8915, sizeof(sDBResponse_GetDismantleList)},
        {8921, sizeof(sDBResponse_ItemExchange5)},      {8923, sizeof(sDBResponse_ItemExchange10)},
        {8925, sizeof(sDBResponse_ItemExchange2)},      {5869, sizeof(sDBResponse_GetRPList)},
    };
    for (const auto& [type, size] : rows) {
        // Names the type in a failure message, since the rows run through the same check.
        SCOPED_TRACE(type);
        DbShort(Record(type, size - 1, kChar), size);
    }
}
