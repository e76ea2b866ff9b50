/*
 * Drives a cltPrivateTradeManager through whole trades: starting and ending them, filling the
 * offers, accepting and withdrawing. The fixture opens one trade between A and B, and the index
 * and serial it gets back identify that trade in the later calls. Calls name the acting person
 * first and the partner second, so swapping A and B addresses the other side's offer. The last
 * test also places two characters and a fake server core, because stock, horse and notification
 * checks need person records and clients.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/cltGlobalValueTable.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"

namespace {

using chartest::KIND_HERO;

// These are person ids, not character ids. The acceptance test gives its characters 11 and 12 the
// same values, 1001 and 1002.
constexpr SI32 A = 1001, B = 1002;
constexpr SI64 kLimit = 1000000;

// Leaves each test with one running trade whose two offers are still empty.
class PrivateTradeTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // The table is installed if Start has not already done so. The limit has to be in it
        // before a test offers money.
        if (!MainManager<cltGlobalValueTable>(main.get()))
            main->Install(MainManagerMember<cltGlobalValueTable>(), new cltGlobalValueTable());
        MainManager<cltGlobalValueTable>(main.get())->Set("GV_PrivateTradeMoneyLimit", kLimit);
        trades = std::make_unique<cltPrivateTradeManager>();
        ASSERT_TRUE(trades->StartTrade(A, B, 0, &index, &serial));
    }
    static cltItem Item(SI16 unique) {
        cltItem item{};
        // Zeroing all bytes, padding included, leaves the unique and the count of 1 as the item's
        // sole content.
        std::memset(&item, 0, sizeof item);
        item.siUnique = unique;
        item.siItemNum = 1;
        return item;
    }
    // Dereferences the found trade without a null check, so it may be used only while the
    // fixture's trade is running.
    cltPrivateTradeSide& SideA() { return trades->FindTrade(index, serial)->Info().GetSideOf(A); }

    std::unique_ptr<cltPrivateTradeManager> trades;
    SI16 index = 0, serial = 0;
};

}  // namespace

TEST_F(PrivateTradeTest, TwoHundredRunAtOnceAndAnEndedNodeComesBackWithANewSerial) {
    EXPECT_EQ(index, 1);
    EXPECT_EQ(serial, 1);
    // a person in a trade cannot start another
    SI16 i = 0, s = 0;
    EXPECT_FALSE(trades->StartTrade(B, 5000, 0, &i, &s));
    EXPECT_FALSE(trades->StartTrade(0, 5000, 0, &i, &s));
    // Counting starts at 2 because the fixture's trade already takes one place. The ids never
    // collide: n = 2 gives persons 100004 and 100005, n = 3 gives 100006 and 100007.
    for (SI32 n = 2; n <= MAX_PRIVATETRADE_NUMBER; ++n) ASSERT_TRUE(trades->StartTrade(100000 + 2 * n, 100001 + 2 * n, 0, &i, &s));
    EXPECT_FALSE(trades->StartTrade(7, 8, 0, &i, &s));
    // The first call ends the trade in node 2. The second returns 0 because the person is no
    // longer trading.
    EXPECT_EQ(trades->EndTrade(100004), 1);
    EXPECT_EQ(trades->EndTrade(100004), 0);
    // With the other nodes still busy, the freed node 2 is the one handed out. Its serial has
    // moved from 1 to 2, which tells this trade from the ended one.
    ASSERT_TRUE(trades->StartTrade(7, 8, 1, &i, &s));
    EXPECT_EQ(i, 2);
    EXPECT_EQ(s, 2);
    // the old serial finds nothing
    EXPECT_EQ(trades->FindTrade(2, 1), nullptr);
    EXPECT_NE(trades->FindTrade(2, 2), nullptr);
    EXPECT_FALSE(trades->IsInSession(100004, 100005, 2, 1));
    // A stale serial gives -1, while a live trade without a money offer gives 0.
    EXPECT_EQ(trades->GetMoney(100004, 100005, 2, 1), -1);
}

TEST_F(PrivateTradeTest, TheSerialWrapsToZeroAfterThirtyThousandResets) {
    cltPrivateTradeNode node(1);
    EXPECT_EQ(node.GetSerial(), 1);  // the node's first reset
    // Construction already counted as one reset, so PRIVATETRADE_MAX_SERIAL - 1 further resets
    // reach the maximum and the next one gives 0.
    for (SI32 n = 1; n < PRIVATETRADE_MAX_SERIAL; ++n) node.Reset();
    EXPECT_EQ(node.GetSerial(), PRIVATETRADE_MAX_SERIAL);
    node.Reset();
    EXPECT_EQ(node.GetSerial(), 0);
}

TEST_F(PrivateTradeTest, OffersOfItemsMoneyStocksAndTheHorse) {
    // The return value is the slot taken in the person's own offer, or -1. Position 20 can be used
    // by both A and B because duplicates are looked for per side.
    EXPECT_EQ(trades->AddItem(A, B, index, serial, Item(500), 20), 0);
    EXPECT_EQ(trades->AddItem(B, A, index, serial, Item(501), 20), 0);  // the other side's own
    // a position already offered, and a sixth item
    EXPECT_EQ(trades->AddItem(A, B, index, serial, Item(502), 20), -1);
    // Positions 21 to 24 fill slots 1 to 4, hence p - 20. That makes five items, so position 25 is
    // refused.
    for (SI16 p = 21; p <= 24; ++p) EXPECT_EQ(trades->AddItem(A, B, index, serial, Item(502), p), p - 20);
    EXPECT_EQ(trades->AddItem(A, B, index, serial, Item(503), 25), -1);
    EXPECT_EQ(SideA().siItemPos[4], 24);
    EXPECT_EQ(trades->AddItem(A, 9999, index, serial, Item(503), 26), -1);

    // item slots outside 0..4 are refused
    cltItem out{};
    EXPECT_FALSE(trades->RemoveEntry(A, B, 1, 5, index, serial));
    EXPECT_FALSE(trades->RemoveItem(A, B, index, serial, -1));
    EXPECT_FALSE(trades->GetItem(A, B, 5, index, serial, &out));
    // A slot out of range yields position 0 here, not -1.
    EXPECT_EQ(trades->GetItemPosition(A, B, index, serial, 5), 0);
    EXPECT_TRUE(trades->GetItem(A, B, 1, index, serial, &out));
    EXPECT_EQ(trades->GetItemPosition(A, B, index, serial, 1), 21);
    // The third argument selects what is removed: 1 an item, with its slot next, and 4 the horse.
    // Kind 0 is refused at the end of this test.
    EXPECT_TRUE(trades->RemoveEntry(A, B, 1, 1, index, serial));
    EXPECT_FALSE(trades->GetItem(A, B, 1, index, serial, &out));

    // money: within 1..the limit, once
    for (SI64 bad : {SI64{0}, SI64{-5}, kLimit + 1}) EXPECT_FALSE(trades->SetMoney(A, B, index, serial, bad)) << bad;
    EXPECT_EQ(trades->GetMoney(A, B, index, serial), 0);
    EXPECT_TRUE(trades->SetMoney(A, B, index, serial, kLimit));
    // The amount is within range, but a second offer does not replace the first.
    EXPECT_FALSE(trades->SetMoney(A, B, index, serial, 10));
    EXPECT_EQ(trades->GetMoney(A, B, index, serial), kLimit);
    // The last two arguments are what A and B own. B has offered nothing, so 0 is enough for B,
    // while A needs the full offered amount.
    EXPECT_TRUE(trades->HasEnoughMoney(A, B, index, serial, kLimit, 0));
    EXPECT_FALSE(trades->HasEnoughMoney(A, B, index, serial, kLimit - 1, 0));

    EXPECT_FALSE(trades->SetStock(A, B, index, serial, 3, 0));
    EXPECT_FALSE(trades->SetStock(A, B, index, serial, 3, -1));
    EXPECT_TRUE(trades->SetStock(A, B, index, serial, 3, 40));
    SI32 va = 0, aa = 0, vb = 0, ab = 0;
    // Fills A's village and share count first, then B's. A side without an offer reports 0 shares.
    EXPECT_TRUE(trades->GetStock(A, B, index, serial, &va, &aa, &vb, &ab));
    EXPECT_EQ(va, 3);
    EXPECT_EQ(aa, 40);
    EXPECT_EQ(ab, 0);

    cltHorse horse{};
    std::memset(static_cast<void*>(&horse), 7, sizeof horse);
    EXPECT_TRUE(trades->SetHorse(A, B, index, serial, 2, &horse));
    EXPECT_TRUE(trades->RemoveEntry(A, B, 4, 0, index, serial));
    SI16 ha = 0, hb = 0;
    EXPECT_TRUE(trades->GetHorseIndex(A, B, index, serial, &ha, &hb));
    // No horse is shown by -1, so index 0 stays distinct from an empty offer.
    EXPECT_EQ(ha, -1);
    EXPECT_EQ(hb, -1);
    EXPECT_FALSE(trades->RemoveEntry(A, B, 0, 0, index, serial));
}

TEST_F(PrivateTradeTest, TheOfferRecordsMoneyStaysWithinTheLimit) {
    // The record applies the limit itself, without a manager in between, and a refused amount
    // leaves the money at 0.
    cltPrivateTradeInfo info;
    for (SI64 bad : {SI64{0}, SI64{-5}, kLimit + 1}) {
        info.SetFirstMoney(bad);
        EXPECT_EQ(info.GetFirstSide().siMoney, 0) << bad;
    }
    info.SetFirstMoney(kLimit);
    EXPECT_EQ(info.GetFirstSide().siMoney, kLimit);
    EXPECT_EQ(info.GetSecondSide().siHorseIndex, -1);
}

TEST_F(PrivateTradeTest, AcceptancesTimeOutAfterSixtyFramesAndAreWithdrawnTogether) {
    // The time runs from the latest acceptance of either side. B accepts at 1000, so 1060 is still
    // in time and 1061 is over. A then accepts at 1061, which keeps 1121 in time.
    main->uiFrame = 1000;
    EXPECT_TRUE(trades->IsAcceptTimeOver(A, B, index, serial));
    EXPECT_TRUE(trades->Accept(B, A, index, serial));
    main->uiFrame = 1060;
    EXPECT_FALSE(trades->IsAcceptTimeOver(A, B, index, serial));
    main->uiFrame = 1061;
    EXPECT_TRUE(trades->IsAcceptTimeOver(A, B, index, serial));
    EXPECT_TRUE(trades->Accept(A, B, index, serial));
    EXPECT_TRUE(trades->IsBothAccepted(A, B, index, serial));
    main->uiFrame = 1121;
    EXPECT_FALSE(trades->IsAcceptTimeOver(A, B, index, serial));

    for (SI32 n : {1, 2}) {
        AddOwnSlot(10 + n);
        Place(10 + n, 100 + n, KIND_HERO, 10, 10, nullptr, 0, 1000 + n);
        Client(10 + n);
    }
    // the offered shares must still be held; the other side offers none
    EXPECT_TRUE(trades->SetStock(A, B, index, serial, 3, 40));
    cltStockAccount& stocks = cm->GetChar(11)->GetPersonInfo()->clStockAccount;
    EXPECT_FALSE(trades->HasEnoughStock(A, B, index, serial, 11, 12));
    const SI32 holding[2][2] = {{5, 100}, {3, 40}};  // village, shares in holdings 0 and 1
    // Each holding begins 16 elements after the one before. The matching village 3 is put second,
    // so the check has to look past the 100 shares of village 5.
    for (SI32 i = 0; i < 2; ++i) std::memcpy(stocks.uiHoldings + i * 16, holding[i], sizeof holding[i]);
    EXPECT_TRUE(trades->HasEnoughStock(A, B, index, serial, 11, 12));
    EXPECT_TRUE(trades->SetStock(B, A, index, serial, 5, 1));  // B holds nothing
    EXPECT_FALSE(trades->HasEnoughStock(A, B, index, serial, 11, 12));
    // A serial that matches no trade fails the check as well.
    EXPECT_FALSE(trades->HasEnoughStock(A, B, index, 99, 11, 12));
    testsupport::FakeServerCore core;
    trades->CancelAcceptances(A, B, 11, 12, index, serial, 7300);
    // the reason goes to both characters as the server's answer
    EXPECT_EQ(core.responses, (std::vector<testsupport::FakeServerCore::Response>{{7300, 0, 0, 11}, {7300, 0, 0, 12}}));
    EXPECT_FALSE(trades->IsAccepted(A, B, index, serial));
    EXPECT_FALSE(trades->IsAccepted(B, A, index, serial));
    EXPECT_TRUE(trades->IsSameChangeCount(A, B, index, serial, 1));
    // In the order of the ids below: character 11, whose side cancels, gets the ME message and
    // character 12 the OTHER one. The number each packet carries equals the change count of 1
    // checked above.
    const UI16 types[] = {GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME, GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER};
    SI32 n = 0;
    for (SI32 id : {11, 12}) {
        const auto& sent = Client(id).All();
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 7u);
        EXPECT_EQ(GetPacketType(sent[0].data()), types[n++]);
        SI16 value = 0;
        std::memcpy(&value, sent[0].data() + kPacketHeaderSize, sizeof value);
        EXPECT_EQ(value, 1);
    }
    // the offered horse must still be the owner's current one
    EXPECT_TRUE(trades->IsHorseUnchanged(A, B, index, serial, 11, 12));
    cltPersonHorseInfo& horses = cm->GetChar(11)->GetPersonInfo()->clHorseInfo;
    horses.siCurrentHorseIndex = 1;
    std::memset(static_cast<void*>(&horses.clHorse[1]), 3, sizeof horses.clHorse[1]);
    EXPECT_TRUE(trades->SetHorse(A, B, index, serial, 1, &horses.clHorse[1]));
    EXPECT_TRUE(trades->IsHorseUnchanged(A, B, index, serial, 11, 12));
    // Changing one byte of the owner's horse is noticed because the trade compares it with its own
    // copy from the time of the offer.
    std::memset(static_cast<void*>(&horses.clHorse[1]), 4, 1);
    EXPECT_FALSE(trades->IsHorseUnchanged(A, B, index, serial, 11, 12));
    horses.siCurrentHorseIndex = 5;
    EXPECT_FALSE(trades->IsHorseUnchanged(A, B, index, serial, 11, 12));
    // Either side can cancel, and the trade is then gone for the partner too.
    EXPECT_TRUE(trades->CancelTrade(B, A, index, serial));
    EXPECT_EQ(trades->FindTradeOfPerson(A), nullptr);
}
