// The daily quest boards: the fee board's take against the entry's counter, one quest at a time and
// the fee against the purse; the hunting board's rewards by level and price, its double form and
// the list's values over the taker's; the fee share charged to the taker; giving up.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg5100DailyQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltDailyQuestBoards.h"
#include "server/requests/DailyQuestRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Requests are sent under kId; kPid is the number that the database messages carry for the same
// person.
constexpr SI32 kId = 5, kPid = 800;
constexpr SI16 kReward = 6000;

// Every draw takes kind 77 at level 50 and the fee board's reward 6000.
class FixedPicks : public cltDailyQuestPicks {
public:
    bool PickHuntKind(SI32& kind, SI32& lv) override { return Pick(kind, lv); }
    bool PickFeeKind(SI32& kind, SI32& lv) override { return Pick(kind, lv); }
    bool IsKindOutsideArea(SI32) override { return false; }
    bool PickHuntReward(SI32, SI32& unique) override {
        unique = kReward;
        return true;
    }
    // The count is never below one for a value of zero or more. A value of 1,200 gives 1,200 / 600
    // + 1 = 3 items, worth 300.
    bool PickFeeReward(SI64 value, SI32& unique, SI32& count, SI64& worth) override {
        unique = kReward;
        count = static_cast<SI32>(value / 600) + 1;
        worth = count * 100;
        return true;
    }

private:
    // A kind that is already set is kept and only 0 becomes 77, while the level is overwritten
    // with 50 in both cases.
    static bool Pick(SI32& kind, SI32& lv) {
        if (kind == 0) kind = 77;
        lv = 50;
        return true;
    }
};

// Fixture with both boards on the test server and one rich sender. Tests read or edit a board
// entry directly, send it back as the client would, then look at the messages queued for the
// database.
class DailyQuestRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // The picks are replaced before the boards exist, so no board can draw from anything but
        // FixedPicks.
        cltDailyQuestPicks::Set(&picks);
        fee = server->Install(MainManagerMember<cltFeeDailyQuestBoard>(), new cltFeeDailyQuestBoard());
        hunt = server->Install(MainManagerMember<cltDailyQuestBoard>(), new cltDailyQuestBoard());
        items = testsupport::AddGiftItems(server.get(), {kReward, kDailyQuest2Ticket, 5380}, ITEMTYPE_ETC);
        // Only the ticket gets a price here. The reward stays unpriced until a test prices it, and
        // the test of the stored values depends on that.
        items->pclItemPrice = new cltItemPriceTable(items);
        items->pclItemPrice->SetPrice(kDailyQuest2Ticket, 1000, 1, true);
        p = &Sender(kId, kPid, "Hunter");
        Money(1000000);
    }
    void TearDown() override {
        RequestTest::TearDown();
        // The picks object is a member of this fixture, so the global pointer must be cleared
        // before the fixture goes, or the next test would draw through a dangling pointer.
        cltDailyQuestPicks::Set(nullptr);
    }
    void Money(SI64 m) { p->character.GetPersonInfo()->clIP.siMoney = m; }
    void Level(SI32 l) { p->character.GetPersonInfo()->clIP.clCommon.siLevel = l; }
    // Filters the database messages by type. Nothing is removed by reading, so counts add up over
    // a test: a refused request shows as a count that stays the same.
    std::vector<Bytes> OfType(UI16 type) {
        std::vector<Bytes> out;
        for (const Bytes& b : Server().DBOn(0))
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // The fee board's first entry as the client shows it back.
    Bytes FeeOffer(SI32 value = 9) {
        Bytes body(52, 0);
        std::memcpy(body.data(), &fee->GetEntry(0), sizeof(sFeeDailyQuestEntry));
        // The value fills the last four bytes of the 52-byte body. The default 9 is what the add
        // message is expected to carry at offset 76.
        std::memcpy(body.data() + 48, &value, sizeof value);
        return body;
    }
    // A hunting entry: 30 monsters, base money 100, the reward item.
    sDailyQuestBoardEntry& HuntEntry(SI16 reward = kReward) {
        EXPECT_TRUE(hunt->Make(0, 0));
        // The board hands out its entries as const. The cast lets a test write into the stored
        // entry itself, so changes through the returned reference reach the board.
        auto& e = const_cast<sDailyQuestBoardEntry&>(hunt->GetEntry(0));
        e.siCount = 30;
        // siLevel holds the base money here, not a level: with 1,000 in it, the doubled take below
        // sends 2,000.
        e.siLevel = 100;
        e.siRewardUnique = reward;
        e.siRewardCount = 5;
        return e;
    }
    // 8076 from the entry as stored, with the double flag.
    void TakeHunt(const sDailyQuestBoardEntry& e, UI8 doubled, SI32 moneyShown) {
        Bytes body(64, 0);
        std::memcpy(body.data(), &e, sizeof e);
        // Written after the entry is copied, so that the money shown replaces whatever the entry
        // holds at that place and a test can send a false figure.
        std::memcpy(body.data() + 24, &moneyShown, sizeof moneyShown);
        body[52] = doubled;
        Send(kId, GAMEMSG_REQUEST_DAILYQUEST2_SELECT, body);
    }

    FixedPicks picks;
    cltFeeDailyQuestBoard* fee = nullptr;
    cltDailyQuestBoard* hunt = nullptr;
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(DailyQuestRequest, TheFeeBoardTakesTheEntryShownOnceAndRedrawsIt) {
    ASSERT_TRUE(fee->Roll(0, 0));
    // A copy, not a reference: the accepted take redraws the entry in place, and the checks below
    // need the values from before it.
    const sFeeDailyQuestEntry shown = fee->GetEntry(0);
    Bytes stale = FeeOffer();
    // Flipping one bit makes the counter differ from the stored one while the rest of the offer
    // still matches, so the refusal can come only from the counter.
    stale[2] ^= 1;  // another counter
    Send(kId, GAMEMSG_REQUEST_DAILYQUEST_SELECT, stale);
    EXPECT_TRUE(Server().DBOn(0).empty());
    Send(kId, GAMEMSG_REQUEST_DAILYQUEST_SELECT, FeeOffer());
    const auto add = OfType(DBMSG_REQUEST_DAILYQUEST_ADD);
    ASSERT_EQ(add.size(), 1u);
    const Bytes& r = add[0];
    ASSERT_EQ(r.size(), 80u);
    EXPECT_EQ(At<UI16>(r, 6), 0) << "the board index";
    EXPECT_EQ(At<SI32>(r, 8), kPid);
    EXPECT_EQ(At<SI16>(r, 16), 77);
    EXPECT_EQ(At<SI16>(r, 18), shown.siCount);
    EXPECT_EQ(At<SI64>(r, 40), shown.siFee);
    EXPECT_EQ(At<SI32>(r, 48), shown.siTimeLimit);
    EXPECT_EQ(At<SI32>(r, 52), shown.siTimeLimit);
    EXPECT_EQ(At<SI32>(r, 60), 1);
    // The share is 5 percent of the fee in whole numbers, rounded down: a fee of 1,010 gives 50.
    EXPECT_EQ(At<SI64>(r, 64), shown.siFee * 5 / 100);
    EXPECT_EQ(At<SI32>(r, 76), 9);
    EXPECT_NE(fee->GetEntry(0).siSerial, shown.siSerial) << "drawn anew";
    // The stale request is not counted, only the accepted one.
    EXPECT_EQ(server->clServerStatistics.siDailyQuestsTaken, 1);
}

TEST_F(DailyQuestRequest, OneFeeQuestAtATimeAndTheFeeWithinThePurse) {
    ASSERT_TRUE(fee->Roll(0, 0));
    // The purse is set from the drawn fee, so the test holds whatever fee the board rolls. The
    // refused take leaves the entry as it was.
    Money(fee->GetEntry(0).siFee - 1);
    Send(kId, GAMEMSG_REQUEST_DAILYQUEST_SELECT, FeeOffer());
    EXPECT_TRUE(Server().DBOn(0).empty()) << "one short";
    // A purse equal to the fee is enough, so the 5 percent share is not asked for on top of it.
    Money(fee->GetEntry(0).siFee);
    Send(kId, GAMEMSG_REQUEST_DAILYQUEST_SELECT, FeeOffer());
    EXPECT_EQ(OfType(DBMSG_REQUEST_DAILYQUEST_ADD).size(), 1u) << "the whole purse";
    // Taking a quest only asks the database to add it. The test sets the held kind by hand, and
    // from then on the request finds a quest in hand.
    p->character.GetPersonInfo()->clDailyQuest.siShort[0] = 77;  // the database stored it
    // The purse is filled again so that the next refusal can't be put down to money.
    Money(1000000);
    Send(kId, GAMEMSG_REQUEST_DAILYQUEST_SELECT, FeeOffer());
    EXPECT_EQ(OfType(DBMSG_REQUEST_DAILYQUEST_ADD).size(), 1u) << "one held already";
    Send(kId, GAMEMSG_REQUEST_DAILYQUEST_SITUATION, {});
    const auto out = p->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    // Five bytes in front of the data and 48 bytes of quest.
    EXPECT_EQ(out[0].size(), 53u);
    Send(kId, GAMEMSG_REQUEST_DAILYQUEST_GIVEUP, {});
    Send(kId, GAMEMSG_REQUEST_DAILYQUEST_GIVEUP, {});
    const auto end = OfType(DBMSG_REQUEST_DAILYQUEST_END);
    ASSERT_EQ(end.size(), 1u) << "the first end still waits";
    // Only the low byte is compared, since the other three are not part of what is checked.
    EXPECT_EQ(At<SI32>(end[0], 104) & 0xff, 1);
    EXPECT_EQ(At<SI64>(end[0], 112), 0);
}

// Price 10 would give 31,200 / 100 = 312 items and price 12 gives 260, yet both end at the ceiling
// of 60. Price 1,000 gives 3.12, cut to 3. At level 75 the money is 0, and the count is still
// raised to 1.
TEST_F(DailyQuestRequest, TheHuntingListFollowsTheLevelAndThePrice) {
    HuntEntry();
    struct Case {
        SI32 level;
        SI64 price;
        SI32 money, count;
    };
    // 30 x 100 x 130 / 100 = 3,900: level 95 doubles it; (7,800 x 4) / (price x 10) counts the items
    for (const Case& k : {Case{95, 10, 7800, 60}, Case{95, 12, 7800, 60}, Case{95, 1000, 7800, 3}, Case{75, 10, 0, 1}}) {
        Level(k.level);
        items->pclItemPrice->SetPrice(kReward, k.price, 1, true);
        Send(kId, GAMEMSG_REQUEST_DAILYQUEST2_LIST, {});
        const auto out = p->TakeSent();
        ASSERT_EQ(out.size(), 1u);
        ASSERT_EQ(out[0].size(), 1685u);
        // Offsets are those of the first entry, which starts after the five bytes in front of the
        // list.
        EXPECT_EQ(At<SI32>(out[0], 5 + 24), k.money) << k.level << " " << k.price;
        EXPECT_EQ(At<SI16>(out[0], 5 + 10), k.count) << k.level << " " << k.price;
        // One percent of the money: 7,800 shows 78.
        EXPECT_EQ(At<SI32>(out[0], 5 + 48), k.money / 100);
    }
}

TEST_F(DailyQuestRequest, AHuntingTakeSendsTheListsValuesDoubledWithATicket) {
    const sDailyQuestBoardEntry e = HuntEntry();
    // At this price 31,200 / 10,000,000 is 0, so the list's lowest count of 1 applies and the
    // doubled take carries 2.
    items->pclItemPrice->SetPrice(kReward, 1000000, 1, true);
    Level(95);  // money 7,800, one item
    // The false 999,999 goes with both takes. Without a ticket nothing at all is sent, so no money
    // is taken either.
    TakeHunt(e, 1, 999999);
    EXPECT_TRUE(Server().DBOn(0).empty()) << "a double quest asks for the ticket";
    cltItem& ticket = p->character.GetPersonInfo()->clCharItem.clItem[20];
    ticket.siUnique = kDailyQuest2Ticket;
    ticket.siItemNum = 2;
    TakeHunt(e, 1, 999999);
    const auto sent = Server().DBOn(0);
    // The order is fixed: ticket, money, city hall profit, then the quest itself.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(GetPacketType(sent[0].data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(sent[0].size(), 104u);
    EXPECT_EQ(At<SI16>(sent[0], 16), kDailyQuest2Ticket);
    EXPECT_EQ(At<SI16>(sent[0], 18), 1) << "one ticket of the two";
    EXPECT_EQ(At<UI16>(sent[0], 100), 8) << "the hunting board's reason";
    EXPECT_EQ(At<SI16>(sent[0], 12), 20);
    EXPECT_EQ(GetPacketType(sent[1].data()), DBMSG_REQUEST_CHANGEMONEY);
    EXPECT_EQ(At<SI64>(sent[1], 16), -100) << "a tenth of the ticket's 1,000";
    EXPECT_EQ(GetPacketType(sent[2].data()), DBMSG_REQUEST_CHANGECITYHALLPROFIT);
    // The sum taken from the person is the sum the city hall gains, and the quest message repeats
    // it at offset 64.
    EXPECT_EQ(At<SI64>(sent[2], 24), 100);
    const Bytes& r = sent[3];
    ASSERT_EQ(r.size(), 88u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_DAILYQUEST2_ADD);
    EXPECT_EQ(At<SI16>(r, 18), 60);
    EXPECT_EQ(At<SI16>(r, 22), 2);
    // 7,800 from the list, doubled. The shown 999,999 leaves no trace.
    EXPECT_EQ(At<SI32>(r, 32), 15600) << "the list's money, not the request's";
    EXPECT_EQ(At<SI64>(r, 64), 100);
    EXPECT_EQ(At<SI32>(r, 80), 1);
}

TEST_F(DailyQuestRequest, DoubleModeDoublesTheCountsAndMoney) {
    // no price for the reward: the entry goes as stored (30 monsters, 5 items, money 1,000)
    sDailyQuestBoardEntry& e = HuntEntry();
    // Changed through the reference, so the board's entry and the request built from it agree.
    e.siLevel = 1000;
    cltItem& ticket = p->character.GetPersonInfo()->clCharItem.clItem[20];
    ticket.siUnique = kDailyQuest2Ticket;
    ticket.siItemNum = 1;
    TakeHunt(e, 1, 1000);
    const auto add = OfType(DBMSG_REQUEST_DAILYQUEST2_ADD);
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(At<SI16>(add[0], 18), 60);
    // 5 items doubled; without a price the count is not worked out anew.
    EXPECT_EQ(At<SI16>(add[0], 22), 10);
    EXPECT_EQ(At<SI32>(add[0], 32), 2000);
}

TEST_F(DailyQuestRequest, WithoutATicketASingleTakeStillPaysTheShare) {
    const sDailyQuestBoardEntry e = HuntEntry();
    TakeHunt(e, 0, 0);
    EXPECT_EQ(OfType(DBMSG_REQUEST_USEITEM).size(), 0u);
    EXPECT_EQ(OfType(DBMSG_REQUEST_CHANGECITYHALLPROFIT).size(), 1u);
    EXPECT_EQ(OfType(DBMSG_REQUEST_DAILYQUEST2_ADD).size(), 1u);
    // One less than the share of 100, a tenth of the ticket's price, which is due even when no
    // ticket is used.
    Money(99);
    TakeHunt(e, 0, 0);
    EXPECT_EQ(OfType(DBMSG_REQUEST_DAILYQUEST2_ADD).size(), 1u) << "the share is more than the purse";
}

}  // namespace
