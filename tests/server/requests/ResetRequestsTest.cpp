// The ability reset (free kinds, the reset items by edition, the worn equipment), the elixir's use
// and redistribution with the record the database gets, the maps of an NPC kind and the paid
// investment table.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg5200NPCPosition.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "common/systems/cltMarketManager.h"
#include "tests/server/requests/support/WarpHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

class ResetRequest : public requesttest::WarpTest {
protected:
    // The requests of a type sent since the last call.
    std::vector<Bytes> Sent(UI16 type) {
        std::vector<Bytes> out = DBSent(type);
        Server().dbSent.clear();
        return out;
    }
    static void Give(servertest::OnlinePerson& p, SI32 slot, SI16 unique, SI16 count = 1) {
        cltItem& item = p.character.GetPersonInfo()->clCharItem.clItem[slot];
        item.siUnique = unique;
        item.siItemNum = count;
    }
    // The reset's kind and slot, {-1, -1} when none was sent.
    std::pair<SI16, SI16> Reset(servertest::OnlinePerson& p) {
        Send(p.character.GetId(), GAMEMSG_REQUEST_INITSTATUS, {});
        const std::vector<Bytes> sent = Sent(DBMSG_REQUEST_RESETABILITY);
        if (sent.empty()) return {-1, -1};
        EXPECT_EQ(sent[0].size(), 104u);
        return {At<SI16>(sent[0], 12), At<SI16>(sent[0], 100)};
    }
};

TEST_F(ResetRequest, TheResetIsFreeAtLevels10And30AndElseTakesTheEditionsItem) {
    struct Case {
        SI32 level;
        UI32 area;
        std::vector<std::pair<SI32, SI16>> items;  // slot, unique
        std::pair<SI16, SI16> want;
    } cases[] = {
        {10, ConstServiceArea_Korea, {}, {1, 0}},
        {30, ConstServiceArea_Korea, {}, {3, 0}},
        {30, ConstServiceArea_China, {}, {-1, -1}},  // level 30 is not free in China
        {31, ConstServiceArea_Korea, {}, {-1, -1}},
        {31, ConstServiceArea_Korea, {{20, 24030}}, {2, 20}},
        {31, ConstServiceArea_Korea, {{20, 24031}}, {-1, -1}},  // the second item counts in China and Taiwan only
        {31, ConstServiceArea_Taiwan, {{20, 24030}, {22, 24031}}, {4, 22}},
        {31, ConstServiceArea_China, {{20, 24030}}, {2, 20}},
        {31, ConstServiceArea_Korea, {{20, 24030}, {2, 500}}, {-1, -1}},   // worn equipment
        {31, ConstServiceArea_Korea, {{20, 24030}, {10, 500}, {13, 501}}, {2, 20}},
        {10, ConstServiceArea_Korea, {{2, 500}}, {1, 0}},  // a free reset does not look at it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " in " << c.area << " with " << c.items.size());
        server->uiServiceArea = c.area;
        servertest::OnlinePerson& p = Person(static_cast<SI32>(people.size()) + 5, "Resetter", c.level);
        for (const auto& [slot, unique] : c.items) Give(p, slot, unique, 3);
        EXPECT_EQ(Reset(p), c.want);
    }
}

TEST_F(ResetRequest, APaidResetSendsTheUsedItemAsOne) {
    servertest::OnlinePerson& p = Person(5, "Resetter", 40);
    Give(p, 20, 24030, 3);
    Send(5, GAMEMSG_REQUEST_INITSTATUS, {});
    const std::vector<Bytes> sent = Sent(DBMSG_REQUEST_RESETABILITY);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<UI16>(sent[0], 6), 5);
    EXPECT_EQ(At<SI32>(sent[0], 8), 1005);
    EXPECT_EQ(At<SI16>(sent[0], 16), 24030);
    EXPECT_EQ(At<SI16>(sent[0], 18), 1);
}

// The client sends the chat settings' six bytes (11 in all): they are taken, the pad bytes kept,
// and the database gets the first four as one word and the next two.
TEST_F(ResetRequest, TheSixChatSettingBytesAreTakenAndSaved) {
    servertest::OnlinePerson& p = Person(5, "Talker", 20);
    cltChatOption& options = p.character.GetPersonInfo()->clChatOption;
    options.uiPad[0] = 0x77;
    Send(5, GAMEMSG_REQUEST_SETCHAT, {0, 1, 0, 1, 1, 9});
    EXPECT_EQ(Bytes(options.uiOption, options.uiOption + 6), (Bytes{0, 1, 0, 1, 1, 9}));
    EXPECT_EQ(options.uiPad[0], 0x77);
    const std::vector<Bytes> sent = Sent(DBMSG_REQUEST_SETCHATOPTIONS);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 8), 1005);
    EXPECT_EQ(At<SI32>(sent[0], 12), 0x01000100);
    EXPECT_EQ(At<SI16>(sent[0], 16), 0x0901);
}

class ElixirRequest : public ResetRequest {
protected:
    static Bytes Use(SI32 waterUnique, SI32 amount, UI8 grade) {
        return BodyBuilder(sizeof(sElixirRequest))
            .Put<SI32>(0, 13634).Put<SI32>(4, 20).Put<SI32>(8, waterUnique).Put<SI32>(12, 21).Put<SI32>(16, amount)
            .Put<UI8>(24, grade).Put<UI8>(40, 1).bytes;
    }
};

TEST_F(ElixirRequest, TheUseStatesTheWaterByLevelAndGradeCappedAt10000) {
    struct Case {
        SI32 level, amount;
        UI8 grade;
        bool sent;
    } cases[] = {
        {120, 3600, 3, true}, {120, 3599, 3, false}, {120, 3600, 2, false}, {400, 10000, 3, true},
        {400, 12000, 3, false}, {120, 1200, 1, true}, {120, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.amount << " " << int{c.grade});
        servertest::OnlinePerson& p = Person(static_cast<SI32>(people.size()) + 5, "Drinker", c.level);
        Give(p, 20, 13634);
        Give(p, 21, 2789, 10000);
        Send(p.character.GetId(), GAMEMSG_REQUEST_ELIXIR_SET, Use(2789, c.amount, c.grade));
        EXPECT_EQ(Sent(DBMSG_REQUEST_ELIXIRSET).size(), c.sent ? 1u : 0u);
    }
    // the water must be there in the amount stated, the elixir be the elixir
    servertest::OnlinePerson& p = Person(50, "Short", 120);
    Give(p, 20, 13634);
    Give(p, 21, 2789, 3599);
    Send(50, GAMEMSG_REQUEST_ELIXIR_SET, Use(2789, 3600, 3));
    Give(p, 21, 2789, 3600);
    Give(p, 20, 13635);
    Send(50, GAMEMSG_REQUEST_ELIXIR_SET, BodyBuilder(sizeof(sElixirRequest)).Put<SI32>(0, 13635).Put<SI32>(4, 20)
                                             .Put<SI32>(8, 2789).Put<SI32>(12, 21).Put<SI32>(16, 3600).Put<UI8>(24, 3)
                                             .Put<UI8>(40, 1).bytes);
    EXPECT_TRUE(Sent(DBMSG_REQUEST_ELIXIRSET).empty());
}

TEST_F(ElixirRequest, TheUsedElixirsRecordRunsAGameYear) {
    server->clDate.Set(5, 3, 10, 4, 20);
    servertest::OnlinePerson& p = Person(5, "Drinker", 120);
    Give(p, 20, 13634);
    Give(p, 21, 2789, 5000);
    Send(5, GAMEMSG_REQUEST_ELIXIR_SET, Use(2789, 3600, 3));
    const std::vector<Bytes> sent = Sent(DBMSG_REQUEST_ELIXIRSET);
    ASSERT_EQ(sent.size(), 1u);
    // year 6, month 3, day 10, 4:20 as minutes: 6 x 518,400 + 2 x 43,200 + 9 x 1,440 + 260
    const SI32 end = 6 * 518400 + 2 * 43200 + 9 * 1440 + 4 * 60 + 20;
    Bytes want(56, 0);
    const auto put = [&want](size_t at, auto v) { std::memcpy(want.data() + at, &v, sizeof v); };
    put(0, UI16{56}), put(3, UI16{9084}), put(6, UI16{5}), put(8, SI32{1005});
    put(12, SI32{13634}), put(16, SI32{20}), put(20, SI32{2789}), put(24, SI32{21}), put(28, SI32{3600});
    put(32, end), put(36, UI8{3}), put(38, SI16{360}), put(52, UI8{1});
    EXPECT_EQ(sent[0], want);
}

TEST_F(ElixirRequest, ARedistributionMovesOnlyTheServersOwnPoints) {
    servertest::OnlinePerson& p = Person(5, "Drinker", 120);
    p.character.pclElixir = std::make_unique<cltElixirInfo>();
    cltElixirInfo& held = *p.character.pclElixir;
    held.uiEndDate = 777, held.uiMultiple = 2, held.siBonus = 200, held.siStr = 40;
    const auto move = [&](SI16 bonus, SI16 str, SI16 dex, UI8 grade, SI32 end) {
        Send(5, GAMEMSG_REQUEST_ELIXIR_SET, BodyBuilder(sizeof(sElixirRequest)).Put<SI32>(20, end).Put<UI8>(24, grade)
                                                .Put<SI16>(26, bonus).Put<SI16>(28, str).Put<SI16>(30, dex).bytes);
        return Sent(DBMSG_REQUEST_ELIXIRSET);
    };
    EXPECT_TRUE(move(200, 40, 1, 2, 777).empty());   // a point made
    EXPECT_TRUE(move(250, -10, 0, 2, 777).empty());  // a negative share
    const std::vector<Bytes> sent = move(100, 100, 40, 3, 999999);
    ASSERT_EQ(sent.size(), 1u);
    // the end and the grade stay the server's
    EXPECT_EQ(At<SI32>(sent[0], 32), 777);
    EXPECT_EQ(At<UI8>(sent[0], 36), 2);
    EXPECT_EQ(At<SI16>(sent[0], 38), 100);
    EXPECT_EQ(At<SI16>(sent[0], 42), 40);
    EXPECT_EQ(At<UI8>(sent[0], 52), 0);
}

TEST_F(ElixirRequest, AResetFreesTheElixirsPointsUnderItsSwitch) {
    server->SetCountrySwitch(Switch_Elixir, true);
    servertest::OnlinePerson& p = Person(5, "Resetter", 10);
    p.character.pclElixir = std::make_unique<cltElixirInfo>();
    cltElixirInfo& held = *p.character.pclElixir;
    held.uiEndDate = 777, held.uiMultiple = 1, held.siBonus = 5, held.siStr = 40, held.siWis = 3;
    Send(5, GAMEMSG_REQUEST_INITSTATUS, {});
    const std::vector<Bytes> sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(At<UI16>(sent[1], 3), DBMSG_REQUEST_ELIXIRSET);
    EXPECT_EQ(At<SI32>(sent[1], 32), 777);
    EXPECT_EQ(At<SI16>(sent[1], 38), 48);
    EXPECT_EQ(At<SI16>(sent[1], 40), 0);
    EXPECT_EQ(At<SI16>(sent[1], 50), 0);
    EXPECT_EQ(At<UI8>(sent[1], 52), 0);
}

class ElixirExchange : public ElixirRequest {
protected:
    static constexpr SI32 kBlade = 6001, kCheap = 6002, kAxe = 6003, kUnmarked = 6004, kDear = 6005;
    void SetUp() override {
        ElixirRequest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {});
        items->CreatePriceTables();
        Add(5050, "Reference", ITEMTYPE_ETC, 100, false);
        Add(kBlade, "Blade", ITEMTYPE_SWORD, 5000);          // 5,000 / 200: 25
        Add(kCheap, "Cheap", ITEMTYPE_SWORD, 100);           // worth less than one
        Add(kAxe, "Axe", ITEMTYPE_AXE, 5000);
        Add(kUnmarked, "Unmarked", ITEMTYPE_SWORD, 5000, false);
        Add(kDear, "Dear", ITEMTYPE_SWORD, 10000000);        // 50,000, held to 10,000
        server->Install(MainManagerMember<cltMarketManager>(), new cltMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_MARKET, ""));
        p = &Person(5, "Trader", 50);
    }
    void Add(SI32 unique, const char* name, SI32 type, SI64 price, bool marked = true) {
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, name, type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
        items->GetItemInfo(unique)->bExchangeMark = marked ? 1 : 0;
        items->SetItemPrice(unique, price, 1, true);
    }
    void WithMaterial() { testsupport::AddGiftItems(server.get(), {2789}); }
    std::vector<std::pair<SI32, SI32>> RateList(SI32 type) {
        Send(5, GAMEMSG_REQUEST_ELIXIR_RATELIST, BodyBuilder(4).Put<SI32>(0, type).bytes);
        const std::vector<Bytes> got = Received(*p, GAMEMSG_RESPONSE_ELIXIR_NPC);
        std::vector<std::pair<SI32, SI32>> out;
        if (got.size() != 1 || got[0].size() != 389u) return {{-1, -1}};
        for (SI32 i = 0; i < MAX_ELIXIR_NPC_ITEM && BodyAt<SI32>(got[0], 4 * i) != 0; ++i)
            out.emplace_back(BodyAt<SI32>(got[0], 4 * i), BodyAt<SI32>(got[0], 192 + 4 * i));
        return out;
    }
    void Exchange(SI32 unique, SI32 slot) {
        Send(5, GAMEMSG_REQUEST_ELIXIR_EXCHANGE, BodyBuilder(8).Put<SI32>(0, unique).Put<SI32>(4, slot).bytes);
    }
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(ElixirExchange, TheRateListHoldsTheMarkedItemsOfTheTypeWithTheirRates) {
    EXPECT_EQ(RateList(ITEMTYPE_SWORD), (std::vector<std::pair<SI32, SI32>>{{kBlade, 25}, {kCheap, 0}, {kDear, 10000}}));
    EXPECT_EQ(RateList(ITEMTYPE_AXE), (std::vector<std::pair<SI32, SI32>>{{kAxe, 25}}));
    // beyond 48 marked items the first 48 in table order
    for (SI32 i = 0; i < 50; ++i) Add(7000 + i, ("Spear " + std::to_string(i)).c_str(), ITEMTYPE_SPEAR, 5000);
    const auto spears = RateList(ITEMTYPE_SPEAR);
    ASSERT_EQ(spears.size(), 48u);
    EXPECT_EQ(spears.back().first, 7047);
}

TEST_F(ElixirExchange, AnExchangeGivesTheRateInMaterialAndTakesTheItemAtOnce) {
    WithMaterial();
    Give(*p, 20, kBlade);
    Exchange(kBlade, 20);
    const std::vector<Bytes> sent = Server().DBOn(0);
    EXPECT_EQ(testsupport::GiftLines(sent, 5), std::vector<std::string>{"Gift 2789 25 47"});
    const std::vector<Bytes> used = Sent(DBMSG_REQUEST_USEITEM);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(At<SI16>(used[0], offsetof(sDBRequest_UseItem, siItemPos)), 20);
    EXPECT_EQ(At<SI16>(used[0], offsetof(sDBRequest_UseItem, clItem)), kBlade);
    EXPECT_EQ(At<SI16>(used[0], offsetof(sDBRequest_UseItem, siUseReason)), 22);
    EXPECT_EQ(p->character.GetPersonInfo()->clCharItem.clItem[20].siUnique, 0);
    EXPECT_EQ(items->GetItemStat(15, kBlade), 25);  // material given for it
    EXPECT_EQ(items->GetItemStat(14, kBlade), 1);   // exchanges
    // the item is gone: asking again gives nothing
    Exchange(kBlade, 20);
    EXPECT_TRUE(Server().DBOn(0).empty());
}

TEST_F(ElixirExchange, NoExchangeWithoutTheItemARateRoomOrTheMaterialGiven) {
    const auto refused = [&](const char* what, SI32 unique, SI32 slot) {
        SCOPED_TRACE(what);
        Server().dbSent.clear();
        Exchange(unique, slot);
        EXPECT_TRUE(Server().dbSent.empty());
    };
    Give(*p, 20, kBlade);
    refused("no material item to give", kBlade, 20);
    EXPECT_EQ(p->character.GetPersonInfo()->clCharItem.clItem[20].siUnique, kBlade);
    WithMaterial();
    refused("another item in the slot", kDear, 20);
    refused("a slot outside the inventory", kBlade, 80);
    Give(*p, 21, kCheap);
    refused("worth nothing", kCheap, 21);
    for (SI32 slot = 15; slot <= 34; ++slot)
        if (slot != 20) Give(*p, slot, 5050);
    refused("no free slot", kBlade, 20);
    EXPECT_EQ(p->character.GetPersonInfo()->clCharItem.clItem[20].siUnique, kBlade);
}

class InfoRequest : public ResetRequest {
protected:
    void SetUp() override {
        ResetRequest::SetUp();
        AddKinds({{60, "KIND_INVESTMENT"}});
        AddMap(120, 51);
        AddMap(130, 52);
        AddMap(140, 53);
    }
};

TEST_F(InfoRequest, AKindsMapsAreListedOnceAndNeverFromAMapGroup) {
    Place(Gate(90, 60), 120, 1, 1);
    Place(Gate(91, 60), 120, 2, 2);
    Place(Gate(92, 60), 130, 2, 2);
    Place(Gate(93, 60), 140, 2, 2);
    maps->clMapGroup[4].siKey = 7;
    maps->clMapGroup[4].siMap[3] = 140;
    servertest::OnlinePerson& p = Person(5, "Asker");
    Send(5, GAMEMSG_REQUEST_NPCPOSITION, BodyBuilder(2).Put<SI16>(0, 60).bytes);
    const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_NPCPOSITION);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], requesttest::RequestMsg(GAMEMSG_RESPONSE_NPCPOSITION, {60, 0, 2, 0, 120, 130}));
}

TEST_F(InfoRequest, AnInvestmentOnAMapOfType0CostsTheFeeAndGivesNoVillageAShare) {
    cltItemManager* items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    items->clInvestment[0].siItemUnique = 5050;
    items->clInvestment[0].siValue[1] = 77;
    AddMap(150, 0);
    servertest::OnlinePerson& npc = Gate(90, 60);
    Place(npc, 150, 3, 3);
    servertest::OnlinePerson& p = Person(5, "Investor");
    p.character.GetPersonInfo()->clIP.siMoney = 9999;
    const Bytes ask = BodyBuilder(4).Put<SI32>(0, npc.character.GetCharUnique()).bytes;
    Send(5, GAMEMSG_REQUEST_INVESTMENTLIST, ask);
    EXPECT_TRUE(Server().DBOn(0).empty());
    p.character.GetPersonInfo()->clIP.siMoney = 10000;
    const SI64 treasury = server->clTreasury.itMoney;
    Send(5, GAMEMSG_REQUEST_INVESTMENTLIST, ask);
    const std::vector<Bytes> sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<UI16>(sent[0], 3), DBMSG_REQUEST_CHANGEMONEY);
    EXPECT_EQ(At<SI16>(sent[0], 14), 17);
    EXPECT_EQ(At<SI64>(sent[0], 16), -10000);
    EXPECT_EQ(server->clTreasury.itMoney, treasury + 5000);
    EXPECT_EQ(server->clMoneyFlow.Get(2), 10000);
    const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_INVESTMENTLIST);
    // an NPC in a village gives that village its share
    Place(npc, kMapIndex, 3, 3);
    Send(5, GAMEMSG_REQUEST_INVESTMENTLIST, ask);
    ASSERT_EQ(Server().DBOn(0).size(), 3u);
    EXPECT_EQ(At<UI16>(Server().DBOn(0)[2], 3), DBMSG_REQUEST_CHANGECITYHALLPROFIT);
    EXPECT_EQ(At<SI32>(Server().DBOn(0)[2], 16), kMapType);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 5205u);
    EXPECT_EQ(At<SI32>(got[0], 5), 5050);
    EXPECT_EQ(At<SI64>(got[0], 5 + 16), 77);
}

}  // namespace
