// Dismantling's stored results: the list asked by mode, and a result taken into a free slot with its
// list index, from a request of the least size the client sends.
#include <gtest/gtest.h>

#include "NLib/NStatistics.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg5800Dismantle.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "common/records/ItemTypeNumbers.h"
#include "NLib/CountrySwitches.h"
#include "server/requests/DismantleRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;
constexpr SI16 kOre = 5010;

// Fixture with one person and one stacking material. Requests are built byte by byte, and the
// tests read what the server passes on to the database.
class DismantleRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kOre}, ITEMTYPE_ETC);
        Sender(kId, 501, "Tinker").character.SetLife(100);
    }
    // The index is at 0, the 84-byte item at 4 and the mode at 88. 90 bytes is the least size
    // accepted: 89 is dropped and 92 passes.
    void Take(SI16 index, SI16 unique, UI8 mode, size_t size = 90) {
        cltItem item;
        item.InitUnique(unique);
        item.SetItemNum(3);
        Send(kId, GAMEMSG_REQUEST_TAKEDISMANTLED, BodyBuilder(size).Put<SI16>(0, index).Put(4, item).Put<UI8>(88, mode).bytes);
    }
    cltItemManager* items = nullptr;
};

TEST_F(DismantleRequest, TheListIsAskedByMode) {
    for (SI16 mode : {SI16{0}, SI16{1}, SI16{2}}) Send(kId, GAMEMSG_REQUEST_DISMANTLELIST, BodyBuilder(2).Put<SI16>(0, mode).bytes);
    const auto sent = Server().DBOn(0);
    // Three requests give two messages: mode 0 and mode 1 each have their own type, and mode 2 is
    // dropped.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(GetPacketType(sent[0].data()), DBMSG_REQUEST_GETDISMANTLELIST);
    EXPECT_EQ(GetPacketType(sent[1].data()), DBMSG_REQUEST_GETDISMANTLELIST2);
    EXPECT_EQ(sent[1].size(), 12u);
    EXPECT_EQ(At<UI16>(sent[1], 6), kId);
    EXPECT_EQ(At<SI32>(sent[1], 8), 501);
}

TEST_F(DismantleRequest, AResultIsTakenIntoAFreeSlot) {
    // 19 is the highest index accepted, as 20 is refused in the test of bad takes. Mode 1 asks for
    // a resolved result, mode 0 for a tuned one.
    Take(19, kOre, 1);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    ASSERT_EQ(r.size(), 108u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_TAKERESOLVED);
    EXPECT_EQ(At<SI16>(r, 8), 19);
    EXPECT_EQ(At<UI32>(r, 12), 501u);
    // The request names no slot; the server looks for a free one and writes it into the message.
    const SI16 slot = At<SI16>(r, 16);
    EXPECT_GE(slot, 15);
    EXPECT_EQ(At<SI16>(r, 20), kOre);
    EXPECT_EQ(At<SI16>(r, 22), 3);
    // The flag directly follows the item, at 20 + 84 = 104.
    EXPECT_EQ(r[104], 1) << "a count item";
}

TEST_F(DismantleRequest, BadTakesAreDropped) {
    // One fault each: index too high, index below zero, no item, unknown mode, one byte short.
    Take(20, kOre, 0);
    Take(-1, kOre, 0);
    Take(0, 0, 0);
    Take(0, kOre, 2);
    Take(0, kOre, 0, 89);
    EXPECT_TRUE(Server().DBOn(0).empty());
    Take(0, kOre, 0, 92);
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    EXPECT_EQ(GetPacketType(Server().DBOn(0)[0].data()), DBMSG_REQUEST_TAKETUNED);
}

// Adds to the base fixture a sword that can be taken apart: priced, with a recipe of 3 ore, and
// lying dated in slot 20. The tests script the random draws, send the sword and check the message
// and the statistics.
class TuneRequest : public DismantleRequest {
protected:
    void SetUp() override {
        DismantleRequest::SetUp();
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(server.get(), {kRing}, ITEMTYPE_RING);
        testsupport::AddGiftItems(server.get(), {24107});
        // Prices can only be set once the tables exist, so they are created here if the item
        // manager has none.
        if (!items->pclItemPrice) items->CreatePriceTables();
        items->SetItemPrice(kSword, 1000, 1, true);
        items->clStatistic.siReferencePrice = 1000;  // the sword at 100 %: grade 1
        cltItemInfo* sword = items->GetItemInfo(kSword);
        sword->clMaterial[0] = {kOre, 3};
        sword->sCondition.siLevel = 40;
        statistics = server->Install(MainManagerMember<NStatistics>(), new NStatistics());
        cltItem& held = Slot(20);
        held = sword->clItem;
        // The date is needed: an undated sword is refused by CanDismantle.
        held.uiDateYear = 26, held.uiDateMonth = 1, held.uiDateDay = 1;
    }
    cltItem& Slot(SI32 slot) { return people.front()->character.GetPersonInfo()->clCharItem.clItem[slot]; }
    // Sends the item exactly as it lies in the slot, so a refusal comes from the slot, the mode or
    // the person's state and not from a mismatch.
    void Tune(SI32 slot = 20, SI16 mode = 0, size_t size = 90) {
        Send(kId, GAMEMSG_REQUEST_DISMANTLEITEM, BodyBuilder(size).Put<SI32>(0, slot).Put(4, Slot(slot)).Put<SI16>(88, mode).bytes);
    }
    SI64 Stat(SI32 unique, const char* column) const { return statistics->GetValue("Item", unique, column); }
    static constexpr SI16 kSword = 6600, kRing = 6601;
    NStatistics* statistics = nullptr;
};

TEST_F(TuneRequest, AFullShareOfTheRecipeIsAskedForWithTheTakenItem) {
    // The script must be set before the request, which draws while it is handled.
    ScriptRandom({0});  // 1 of 100 within grade 1: kind 4 at 200 %
    Tune();
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    // golden: 1,812 bytes, the person, the slot, the taken item of count 1, the results, the flags,
    // the kind and the percentage
    ASSERT_EQ(r.size(), 1812u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_TUNEITEM);
    EXPECT_EQ(At<UI16>(r, 6), kId);
    EXPECT_EQ(At<UI32>(r, 8), 501u);
    EXPECT_EQ(At<SI16>(r, 12), 20);
    EXPECT_EQ(At<SI16>(r, 16), kSword);
    EXPECT_EQ(At<SI16>(r, 18), 1);
    EXPECT_EQ(At<SI16>(r, 100), kOre);
    // A recipe of 3 at 200 % gives 6.
    EXPECT_EQ(At<SI16>(r, 102), 6);
    EXPECT_EQ(At<SI16>(r, 100 + 84), 0);
    // The results fill 100 to 1,780 as twenty items of 84 bytes, and the flags start there. This
    // flag is 0 for ore, while the take message has 1 for the same item.
    EXPECT_EQ(r[1780], 0) << "ore stacks";
    EXPECT_EQ(At<SI16>(r, 1800), 4);
    EXPECT_EQ(At<SI32>(r, 1804), 200);
    EXPECT_EQ(Stat(kSword, "TuneNum"), 1);
    // TuneNum counts tunes of the source, whereas FromTuneNum adds up the pieces gained, hence 1
    // against 6.
    EXPECT_EQ(Stat(kOre, "FromTuneNum"), 6);
    EXPECT_EQ(statistics->GetText("Item", kOre, "Name"), "Gift");
}

TEST_F(TuneRequest, NothingToGiveEndsTheRequest) {
    // a recipe count of 3 at 31 %: nothing, but the source is counted
    ScriptRandom({50, 0});
    Tune();
    EXPECT_TRUE(Server().DBOn(0).empty());
    // Counted although no message goes out, so this figure can exceed the number of tunes the
    // database was asked for.
    EXPECT_EQ(Stat(kSword, "TuneNum"), 1);
    EXPECT_EQ(Stat(kOre, "FromTuneNum"), 0);
    cltItem results[kDismantleItems] = {};
    // Shares are cut, not rounded: 3 x 30 / 100 = 0.9 gives nothing, and 3 x 34 / 100 = 1.02 gives
    // one.
    EXPECT_EQ(items->GetDismantleResults(30, kSword, results, kDismantleItems), 0);
    EXPECT_EQ(items->GetDismantleResults(34, kSword, results, kDismantleItems), 1);
    EXPECT_EQ(results[0].siItemNum, 1);
    // kind 8 (no reference price yet): no statistics either
    items->clStatistic.siReferencePrice = 0;
    Tune();
    EXPECT_TRUE(Server().DBOn(0).empty());
    // Still 1 from the first tune: without a reference price the request ends before the source is
    // counted.
    EXPECT_EQ(Stat(kSword, "TuneNum"), 1);
}

TEST_F(TuneRequest, TheDungeonTicketJoinsEveryTuneOfALevelNinetySource) {
    server->SetCountrySwitch(Switch_InstanceDungeonTicket, true);
    items->GetItemInfo(kSword)->sCondition.siLevel = 90;
    // The second draw is 99, and the ticket still comes.
    ScriptRandom({0, 99});
    Tune();
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    // The ticket takes the second result, 84 bytes after the ore.
    EXPECT_EQ(At<SI16>(Server().DBOn(0)[0], 100 + 84), 24107);
}

TEST_F(TuneRequest, BadTunesAreDropped) {
    // Slot 5 gets a good sword, so that it is refused for its place and not for being empty.
    Slot(5) = Slot(20);
    for (SI32 slot : {5, 79, 21}) {
        // The script is renewed before each tune with the draw that yields 6 ore above, so a
        // request that slipped through would show up as a message.
        ScriptRandom({0});
        Tune(slot);  // equipped, outside the inventory, empty
    }
    ScriptRandom({0});
    Tune(20, 2);  // no such mode
    ScriptRandom({0});
    Tune(20, 1);  // nothing can be resolved
    // An open personal shop blocks tuning. It is set last because it would also hide the reasons
    // tested before it.
    people.front()->character.uiPersonalShop[0] = 1;
    ScriptRandom({0});
    Tune();
    EXPECT_TRUE(Server().DBOn(0).empty());
}

// Asks CanDismantle directly, with no request. The swords are copies, but the item info and the
// switches are shared and keep each change, so the order of the steps matters.
TEST_F(TuneRequest, WhatTheNPCTakesApart) {
    cltItem sword = Slot(20);
    EXPECT_TRUE(sword.CanDismantle(items, DismantleAskOf(sword)));
    cltItem sealed = sword;
    sealed.uiDateDay = 0;
    EXPECT_FALSE(sealed.CanDismantle(items, DismantleAskOf(sealed))) << "not dated";
    cltItem::sDismantleAsk rare;
    // This flag alone lets the undated sword through; no other field of the ask is set.
    rare.bGachaRare = true;
    EXPECT_TRUE(sealed.CanDismantle(items, rare)) << "a gacha rare item";
    server->SetCountrySwitch(Switch_NotScailed, true);
    EXPECT_FALSE(sealed.CanDismantle(items, DismantleAskOf(sealed))) << "level 40 is no beginner's item";
    // The switch stays on, so the lower level alone turns the answer.
    items->GetItemInfo(kSword)->sCondition.siLevel = 29;
    EXPECT_TRUE(sealed.CanDismantle(items, DismantleAskOf(sealed))) << "a beginner's object item under switch 10";
    server->SetCountrySwitch(Switch_WENNYDISASSEMBLELEVEL, true);
    EXPECT_TRUE(sword.CanDismantle(items, DismantleAskOf(sword)));
    items->GetItemInfo(kSword)->sCondition.siLevel = 20;
    EXPECT_FALSE(sword.CanDismantle(items, DismantleAskOf(sword))) << "level 20 or below under switch 12";
    // Back to 40, so that the next refusal comes from the no-trade flag and not from the level.
    items->GetItemInfo(kSword)->sCondition.siLevel = 40;
    items->GetItemInfo(kSword)->uiAtb |= ITEMINFOATB_NOTTRADE;
    EXPECT_FALSE(sword.CanDismantle(items, DismantleAskOf(sword)));
    cltItem ring = items->GetItemInfo(kRing)->clItem;
    // Dated like the sword, so the missing date can't be what refuses the ring.
    ring.uiDateYear = 26, ring.uiDateMonth = 1, ring.uiDateDay = 1;
    EXPECT_FALSE(ring.CanDismantle(items, DismantleAskOf(ring)));
    cltItem ore;
    ore.InitUnique(kOre);
    EXPECT_FALSE(ore.CanDismantle(items, DismantleAskOf(ore))) << "a plain material";
}

}  // namespace
