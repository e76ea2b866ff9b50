// Trade with NPCs: a sale to any NPC (its refusals, the slot guard, the tired rate and the totals),
// a purchase from a shop (the count limits, the money check, a non-piling count, the goods copy),
// the goods list, the recommendation requests, the manufacture NPC's fee and the beginner's weapon.
#include <gtest/gtest.h>

#include <cstring>

#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltNPCItemList.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/Msg5200ManufactureNPC.h"
#include "common/protocol/Msg5200NPCShop.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/NPCShopRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"
#include "tests/support/FixtureWriter.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// The person under test and two NPCs, all set up as online persons. An NPC's kind, set in SetUp,
// decides which goods list it sells from.
constexpr SI32 kId = 5, kNPC = 6, kShopNPC = 7;
constexpr SI32 kWomanKind = 201, kInvestKind = 202;
constexpr SI16 kPotion = 2565, kSword = 1, kAxe = 400, kNotSell = 3000, kGMOnly = 3001, kRing = 3002;

// Fixture with one trader, two NPCs and their goods lists. Sell and Buy send the request, DB shows
// what went on to the database and Answers what went back to the client. The database never
// replies, so inventory and money stay as a test set them.
class NPCShopRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kPotion, kNotSell, kGMOnly, 7850});
        testsupport::AddGiftItems(server.get(), {kSword, kAxe}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(server.get(), {kRing}, ITEMTYPE_RING);
        items->GetItemInfo(kNotSell)->uiAtb |= ITEMINFOATB_NOTSELL;
        // A sale of an item with this bit is answered with code 6, unless the seller is a game
        // master of level 100.
        items->GetItemInfo(kGMOnly)->uiAtb |= 0x800;
        if (!items->pclItemPrice) items->CreatePriceTables();
        shops = server->Install(MainManagerMember<cltNPCItemList>(), new cltNPCItemList());
        shops->pclItemManager = items;
        // Both entries have to exist before Goods runs, because it uses the result of FindEntry
        // without a check.
        shops->Add(kWomanKind, nullptr);
        shops->Add(kInvestKind, nullptr);
        // The woman sells potions at entry 0 and the banker rings at entry 3. The entries between
        // are left empty for the refusal tests.
        Goods(kWomanKind, 0, kPotion, 30);
        Goods(kInvestKind, 3, kRing, 1000);
        // Each triple is position, item and count: five potions in slot 20, one ring in 21, and so
        // on.
        p = &Sender(kId, 501, "Seller", {{20, kPotion, 5}, {21, kRing, 1}, {22, kNotSell, 1}, {23, kGMOnly, 1}, {24, 7850, 3}});
        C().SetLife(100);
        // Exactly the price of 1000 potions at 30, so the largest purchase just passes and one
        // coin less fails.
        C().GetPersonInfo()->clIP.siMoney = 30 * 1000;
        Sender(kNPC, 502, "Woman").character.GetPersonInfo()->clBI.SetKind(kWomanKind);
        Sender(kShopNPC, 503, "Banker").character.GetPersonInfo()->clBI.SetKind(kInvestKind);
        // Drops whatever the setup itself sent, so that later answers belong to the test's own
        // requests.
        p->TakeSent();
    }
    // The goods entry takes a copy of the item's template. Item starts from the same template, so
    // an order built with it names the same goods.
    void Goods(SI32 kind, SI32 index, SI16 unique, SI64 price) {
        cltNPCPreparedItem& g = shops->FindEntry(kind)->clItem[index];
        g.clItem = items->GetItemInfo(unique)->clItem;
        g.siPrice = price;
    }
    cltItem Item(SI16 unique, SI16 count) {
        cltItem item = items->GetItemInfo(unique)->clItem;
        item.siItemNum = count;
        return item;
    }
    // Sale and purchase share this body. The index is the inventory position in a sale and the
    // goods entry in a purchase.
    Bytes Order(SI32 index, SI32 npc, const cltItem& item) {
        return BodyBuilder(96).Put<SI32>(0, 25000).Put<SI32>(4, index).Put<SI32>(8, npc).Put(12, item).bytes;
    }
    void Sell(SI32 pos, const cltItem& item, SI32 npc = kNPC) { Send(kId, MSG_NPCTRADE_5200, Order(pos, npc, item)); }
    void Buy(SI32 index, const cltItem& item, SI32 npc = kNPC) { Send(kId, MSG_NPCTRADE_5202, Order(index, npc, item)); }
    // TakeSent empties the person's queue, so messages of other types are lost here and a second
    // call sees just what arrived since.
    std::vector<Bytes> Answers(UI16 type) {
        std::vector<Bytes> out;
        for (const Bytes& m : p->TakeSent())
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
    // Unlike Answers this does not empty the queue. Tests that count several rounds clear dbSent
    // between them.
    std::vector<Bytes> DB() { return Server().DBOn(0); }
    cltCharServer& C() { return p->character; }

    cltItemManager* items = nullptr;
    cltNPCItemList* shops = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(NPCShopRequest, ASaleAsksTheDatabaseWithThePriceOfOneAndCountsTheTotals) {
    Sell(20, Item(kPotion, 4));
    const auto sent = DB();
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    // golden: 120 bytes, the person, the position, the item sold with its count, 20 per item, the
    // NPC's map type and kind
    ASSERT_EQ(r.size(), 120u);
    // The message carries the price of one item at 104 and the count at 18; the sum is left to the
    // receiver.
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_SELLNPC);
    EXPECT_EQ(At<UI16>(r, 6), kId);
    EXPECT_EQ(At<SI32>(r, 8), 501);
    EXPECT_EQ(At<SI16>(r, 12), 20);
    EXPECT_EQ(At<SI16>(r, 16), kPotion);
    EXPECT_EQ(At<SI16>(r, 18), 4);
    EXPECT_EQ(At<SI64>(r, 104), 20);
    EXPECT_EQ(At<SI32>(r, 112), kMapType);
    EXPECT_EQ(At<SI32>(r, 116), kWomanKind);
    // Four potions at 20 each. The total is counted when the request goes out, before any database
    // answer.
    EXPECT_EQ(server->clSellToNPCMoney.itMoney, 80);
    EXPECT_EQ(server->clMoneyFlow.Get(9), 20);
}

TEST_F(NPCShopRequest, TheTiredStateLowersTheSalePrice) {
    // Full price, half price and nothing. State 2 does not refuse the sale; the request still goes
    // out with a price of 0.
    const struct {
        UI8 state;
        SI64 price;
    } cases[] = {{0, 100}, {1, 50}, {2, 0}};  // a ring: 100
    for (const auto& t : cases) {
        // Needed because DB keeps earlier messages; without it the count of one fails in the
        // second round.
        Server().dbSent.clear();
        C().uiTiredState = t.state;
        Sell(21, Item(kRing, 1));
        ASSERT_EQ(DB().size(), 1u) << int(t.state);
        EXPECT_EQ(At<SI64>(DB()[0], 104), t.price) << int(t.state);
    }
}

TEST_F(NPCShopRequest, RefusedSalesAnswerTheirCodeOrAreDropped) {
    Sell(24, Item(7850, 1));
    Sell(22, Item(kNotSell, 1));
    Sell(23, Item(kGMOnly, 1));
    std::vector<SI32> codes;
    // The answer is the 5-byte header and a 4-byte code. The codes 4, 5 and 6 follow the order of
    // the three sales above.
    for (const Bytes& m : Answers(GAMEMSG_RESPONSE_SELLNPC)) {
        EXPECT_EQ(m.size(), 9u);
        codes.push_back(At<SI32>(m, kPacketHeaderSize));
    }
    EXPECT_EQ(codes, (std::vector<SI32>{4, 5, 6}));
    C().SetGMLevel(100);
    Sell(23, Item(kGMOnly, 1));
    EXPECT_EQ(DB().size(), 1u) << "a game master of level 100 sells it";
    Server().dbSent.clear();

    // From here on the requests are dropped without any code. Slot 20 holds five potions, so six
    // is just one too many.
    Sell(20, Item(kPotion, 6));               // more than the slot holds
    Sell(20, Item(kPotion, 0));               // nothing
    Sell(20, Item(kRing, 1));                 // another item than the slot's
    Sell(80, Item(kPotion, 1));               // no such position
    Sell(20, Item(kPotion, 1), 99);           // no such NPC
    C().GetPersonInfo()->clCharItem.clItem[21].uiDurabilityWord |= 1u << 25;
    Sell(21, Item(kRing, 1));                 // may not leave its owner
    C().SetTradeServerSlot(20, 1);
    Sell(20, Item(kPotion, 1));               // offered on the trade server
    // Both queues are checked, because a silent drop has to differ from the coded refusals above.
    EXPECT_TRUE(DB().empty());
    EXPECT_TRUE(Answers(GAMEMSG_RESPONSE_SELLNPC).empty());
}

TEST_F(NPCShopRequest, AnEquippedPositionIsJudgedLikeAnyOther) {
    // Position 0 is a real slot, so it must not be taken for a missing position.
    C().GetPersonInfo()->clCharItem.clItem[0] = Item(kSword, 1);
    Sell(0, Item(kSword, 1));
    ASSERT_EQ(DB().size(), 1u);
    EXPECT_EQ(At<SI16>(DB()[0], 12), 0);
}

TEST_F(NPCShopRequest, APurchaseAsksTheDatabaseForTheShopsItemAndCountsItsTotal) {
    // 1000 is the most the waiting woman sells at once, and 1000 times 30 uses up all of the
    // trader's 30000.
    Buy(0, Item(kPotion, 1000));
    const auto sent = DB();
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    // golden: 120 bytes, the person, the item with the count, the pile flag, 30 per item, the slot
    // found and the shop's kind
    ASSERT_EQ(r.size(), 120u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_BUYNPC);
    EXPECT_EQ(At<SI32>(r, 8), 501);
    EXPECT_EQ(At<SI16>(r, 12), kPotion);
    EXPECT_EQ(At<SI16>(r, 14), 1000);
    EXPECT_EQ(r[96], 1);
    EXPECT_EQ(At<SI64>(r, 104), 30);
    EXPECT_EQ(At<SI16>(r, 112), 20) << "stacks onto the potions held";
    EXPECT_EQ(At<SI32>(r, 116), kWomanKind);
    // The total is the unit price times the count, 30 * 1000, while the message itself carries
    // just the 30.
    EXPECT_EQ(server->clBuyFromNPCMoney.itMoney, 30000);
    EXPECT_EQ(server->clMoneyFlow.Get(9), 30000);
}

TEST_F(NPCShopRequest, ThePurchaseCountLimitsAndTheMoneyCheck) {
    Buy(0, Item(kPotion, 1001));
    EXPECT_TRUE(DB().empty()) << "1,001 at the waiting woman";
    // A price of 1 keeps money out of the question: 301 potions cost 301, so only the count can
    // refuse them.
    Goods(kInvestKind, 4, kPotion, 1);
    Buy(4, Item(kPotion, 301), kShopNPC);
    EXPECT_TRUE(DB().empty()) << "301 elsewhere";
    Buy(4, Item(kPotion, 300), kShopNPC);
    EXPECT_EQ(DB().size(), 1u);

    Server().dbSent.clear();
    // One coin short of the 30000 that the purchase costs.
    C().GetPersonInfo()->clIP.siMoney = 30 * 1000 - 1;
    Buy(0, Item(kPotion, 1000));
    EXPECT_TRUE(DB().empty());
    const auto answers = Answers(GAMEMSG_RESPONSE_BUYNPC);
    // The answers are first read here, so a single one also shows that the two count refusals
    // above sent nothing. The 1001 potions would have cost 30030, so the count is judged before
    // the money.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].size(), 9u);
    EXPECT_EQ(At<SI32>(answers[0], kPacketHeaderSize), 2);
}

TEST_F(NPCShopRequest, ANonPilingItemIsBoughtOneAtATime) {
    // Fifty rings would cost 50000, more than the trader has. The purchase still passes, so the
    // count is cut to 1 before the money is checked.
    Buy(3, Item(kRing, 50), kShopNPC);
    ASSERT_EQ(DB().size(), 1u);
    EXPECT_EQ(At<SI16>(DB()[0], 14), 1);
    // The pile flag is 0 for a ring, where the potions had 1.
    EXPECT_EQ(DB()[0][96], 0);
    EXPECT_EQ(server->clBuyFromNPCMoney.itMoney, 1000);
}

TEST_F(NPCShopRequest, BadPurchasesAreDropped) {
    Buy(0, Item(kRing, 1));              // not the goods of the entry
    Buy(1, Item(kPotion, 1));            // an empty entry
    // A list has the entries 0 to 19, so 20 is the first index past its end.
    Buy(20, Item(kPotion, 1));           // no such entry
    Buy(0, Item(kPotion, 0));            // nothing
    Buy(0, Item(kPotion, 1), 99);        // no such NPC
    Buy(0, Item(kPotion, 1), kId);       // not a shop
    Goods(kWomanKind, 2, kAxe, 1);
    // The stump is an axe record under another number. The same record goes into the goods entry
    // and the order, so the two match and the campaign flag alone decides.
    cltItem stump = Item(kAxe, 1);
    stump.siUnique = 24080;
    shops->FindEntry(kWomanKind)->clItem[2].clItem = stump;
    Buy(2, stump);  // the election stump out of the campaign
    EXPECT_TRUE(DB().empty());
    EXPECT_TRUE(Answers(GAMEMSG_RESPONSE_BUYNPC).empty());
    // The order that was just refused passes once the flag is set.
    server->bElectionStump = 1;
    Buy(2, stump);
    EXPECT_EQ(DB().size(), 1u);
}

TEST_F(NPCShopRequest, TheGoodsListWaitsForTheFirstPriceUpdate) {
    // The kind of the shop is at offset 4 of the body.
    auto ask = [&](SI32 kind) { Send(kId, GAMEMSG_REQUEST_NPCGOODS, BodyBuilder(8).Put<SI32>(0, 1).Put<SI32>(4, kind).bytes); };
    ask(kWomanKind);
    EXPECT_TRUE(Answers(GAMEMSG_RESPONSE_NPCGOODS).empty());
    // Until a rate is set, even a known shop gets no answer. The two asks that follow show that an
    // unknown kind and kind 0 stay silent afterwards too.
    items->clStatistic.siNPCPriceRate = 100;
    ask(kWomanKind + 50);
    ask(0);
    EXPECT_TRUE(Answers(GAMEMSG_RESPONSE_NPCGOODS).empty());
    ask(kInvestKind);
    const auto answers = Answers(GAMEMSG_RESPONSE_NPCGOODS);
    ASSERT_EQ(answers.size(), 1u);
    const Bytes& m = answers[0];
    // 5 bytes of header, 8 before the entries and 20 entries of 96 bytes make 1933. The ring is at
    // entry 3, with its price at 88 inside the entry.
    ASSERT_EQ(m.size(), 1933u);
    EXPECT_EQ(At<SI32>(m, 5), kInvestKind);
    EXPECT_EQ(At<SI16>(m, 5 + 8 + 3 * 96), kRing);
    EXPECT_EQ(At<SI64>(m, 5 + 8 + 3 * 96 + 88), 1000);
}

TEST_F(NPCShopRequest, TheRecommendationRequests) {
    // Product 0 is three potions for 40 points; product 1 is an axe whose point price is 0. The
    // table has to be written before it is loaded below.
    testsupport::WriteTable("Data\\RecommandProductK.txt", "<data>\na\tb\tc\td\n2565\t3\t0\t40\n400\t1\t0\t0\n",
                            testsupport::FileForm::Container);
    server->uiServiceArea = ConstServiceArea_Korea;
    auto* products = server->Install(MainManagerMember<cltRecommandProductInfo>(), new cltRecommandProductInfo());
    ASSERT_TRUE(products->LoadRecommandProductInfo());

    Send(kId, GAMEMSG_REQUEST_RPPOINT, {});
    auto rpbuy = [&](SI32 index, const cltItem& item) { Send(kId, GAMEMSG_REQUEST_RPBUY, BodyBuilder(88).Put<SI32>(0, index).Put(4, item).bytes); };
    rpbuy(0, Item(kPotion, 3));
    rpbuy(0, Item(kPotion, 2));  // another count than the product's
    rpbuy(1, Item(kAxe, 1));     // no point price
    // The table fills indexes 0 and 1, so there is no product at 16.
    rpbuy(16, Item(kPotion, 3));
    Send(kId, GAMEMSG_REQUEST_RPLIST, BodyBuilder(2).Put<SI16>(0, 7).bytes);
    Send(kId, GAMEMSG_REQUEST_RPLIST, BodyBuilder(2).Put<SI16>(0, 8).bytes);  // too soon
    const auto sent = DB();
    // Seven requests were sent and three reach the database: the points, the one valid purchase
    // and the first list.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(GetPacketType(sent[0].data()), DBMSG_REQUEST_GETRECOMMANDPOINT);
    EXPECT_EQ(sent[0].size(), 16u);
    // This message leaves the usual id field at 0 and carries the id at offset 8 instead.
    EXPECT_EQ(At<UI16>(sent[0], 6), 0);
    EXPECT_EQ(At<SI32>(sent[0], 8), kId);
    EXPECT_EQ(At<SI32>(sent[0], 12), 501);
    const Bytes& buy = sent[1];
    ASSERT_EQ(buy.size(), 108u);
    EXPECT_EQ(GetPacketType(buy.data()), DBMSG_REQUEST_BUYRECOMMANDPRODUCT);
    EXPECT_EQ(At<SI16>(buy, 12), kPotion);
    EXPECT_EQ(At<SI16>(buy, 14), 3);
    EXPECT_EQ(buy[96], 1);
    // The 40 points are the price of the whole product, not of each of its three potions.
    EXPECT_EQ(At<SI32>(buy, 100), 40);
    EXPECT_EQ(At<SI16>(buy, 104), 20);
    EXPECT_EQ(GetPacketType(sent[2].data()), DBMSG_REQUEST_RECOMMANDPERSONLIST);
    EXPECT_EQ(sent[2].size(), 16u);
    EXPECT_EQ(At<SI32>(sent[2], 8), 501);
    // The 7 comes from the first list request; the second one, with 8, came too soon.
    EXPECT_EQ(At<SI32>(sent[2], 12), 7);
}

TEST_F(NPCShopRequest, TheBeginnersWeaponIsOneOfTheListOncePerPerson) {
    auto ask = [&](SI32 unique) {
        // Time moves on before each ask, so a refusal is not caused by requests that follow too
        // closely.
        Advance(1000);
        Send(kId, GAMEMSG_REQUEST_BEGINNERWEAPON, BodyBuilder(4).Put<SI32>(0, unique).bytes);
    };
    ask(kPotion);  // not a beginner's weapon
    EXPECT_TRUE(testsupport::GiftLines(DB(), kId).empty());
    ask(kAxe);
    ask(kSword);  // a second one before the database answered
    // DB still holds everything since the start, so the single line for the axe shows that the
    // sword added none.
    EXPECT_EQ(testsupport::GiftLines(DB(), kId), (std::vector<std::string>{"Gift 400 1 25"}));
}

TEST_F(NPCShopRequest, TheManufactureNPCMakesBeginnersWeaponsForATenthOfThePrice) {
    // The fee is a tenth of this price, 500. The potion gets the same price, so it is not refused
    // for lack of one.
    items->SetItemPrice(kAxe, 5000, 1, true);
    items->SetItemPrice(kPotion, 5000, 1, true);
    cltItemInfo* axe = items->GetItemInfo(kAxe);
    // The axe needs one potion, and the trader holds five in slot 20.
    axe->clMaterial[0] = {kPotion, 1};
    axe->siProductionCount = 1;
    EXPECT_TRUE(IsNPCMakeItem(items, kAxe));
    EXPECT_FALSE(IsNPCMakeItem(items, kPotion)) << "not a weapon";
    // The highest level allowed is 30, so 31 is the first that fails.
    items->GetItemInfo(kSword)->sCondition.siLevel = 31;
    EXPECT_FALSE(IsNPCMakeItem(items, kSword)) << "above level 30";

    auto ask = [&](SI32 unique) {
        Advance(1000);
        Send(kId, GAMEMSG_REQUEST_MANUFACTURENPC, BodyBuilder(4).Put<SI32>(0, unique).bytes);
    };
    ask(kPotion);
    // bTimedState tells whether a making has started; it stays 0 after a refusal.
    EXPECT_EQ(C().bTimedState, 0);
    C().GetPersonInfo()->clIP.siMoney = 499;
    ask(kAxe);
    EXPECT_EQ(C().bTimedState, 0) << "the fee is 500";
    C().GetPersonInfo()->clIP.siMoney = 500;
    ask(kAxe);
    EXPECT_EQ(C().bTimedState, 1);
    // Marks the running work as made by the NPC's service and not by the player.
    EXPECT_EQ(C().clTimedRecord.bServiceMake, 1);
    // no money moves at the start: the making's request carries the fee once the item is made
    for (const Bytes& r : DB()) EXPECT_NE(GetPacketType(r.data()), DBMSG_REQUEST_CHANGEMONEY);
}

}  // namespace
