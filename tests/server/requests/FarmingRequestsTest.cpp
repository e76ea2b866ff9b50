// Farming and mining: the level floor, the work time by prices, the rent price and its payment, and
// the mine's payment that needs both structures' information.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltRentList.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/Msg1800GatheringRequests.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltMineItemManager.h"
#include "common/systems/cltRentalManagers.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5, kPerson = 501, kVillage = 4;
constexpr SI16 kFarmTool = 3100, kMineTool = 3105, kCrop = 3605, kOre = 5100;

// A level 20 player with money, both gathering skills and a farming tool, in a village with its
// land and mine ranks switched on. SetUp makes a farm start pass, so a test can change one
// condition and see its effect. No rent runs and no land or mine unit exists until a test makes
// one.
class FarmingRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kCrop, kOre});
        testsupport::AddGiftItems(server.get(), {kFarmTool, kMineTool}, ITEMTYPE_AXE);
        items->GetItemInfo(kFarmTool)->uiAtb = 1;  // a farming tool
        items->GetItemInfo(kMineTool)->uiAtb = 2;  // a mining tool
        // Rents are a base amount taken by this index as a percentage: 10,000 becomes 15,000 here.
        items->clStatistic.siNPCPriceRate = 150;
        auto* villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        villages->AddVillage(kVillage, "Four", 10, 10, 0, 0, false, false);
        villages->AddVillage(30, "Far", 400, 400, 0, 0, false, false);
        villages->GetVillage(kVillage)->clStrSlots.siRankTypeFlag[RANKTYPE_LAND] = 1;
        villages->GetVillage(kVillage)->clStrSlots.siRankTypeFlag[RANKTYPE_MINE] = 1;
        lands = server->Install(MainManagerMember<cltLandManager>(), new cltLandManager(cm, PROGRAMMODE_SERVER, 13, ""));
        mines = server->Install(MainManagerMember<cltMineManager>(), new cltMineManager(cm, PROGRAMMODE_SERVER, 16, ""));
        auto* table = server->Install(MainManagerMember<cltMineItemManager>(), new cltMineItemManager());
        // The row comes after six line breaks. Its first two numbers are kVillage and kOre, which
        // is how a mining answer comes to name the ore.
        const std::string text = "\n\n\n\n\n\n4 5100 0 0 0 0 0 0 0 0 9\n";
        table->LoadBuffer(text.data(), text.size());
        map->GetTileLayer(0)->SetField3(10, 10, TILESET_FARMLAND);
        p = &Sender(kId, kPerson, "Farmer");
        Person().clIP.clCommon.siLevel = 20;
        Person().clIP.siMoney = 100000;
        Person().clCharSkill.clSkill[SKILL_FARM].uiLevel = 1;
        Person().clCharSkill.clSkill[SKILL_MINE].uiLevel = 1;
        p->character.pclEventData = std::make_unique<cltRentList>();
        Tool(kFarmTool);
        // The clock is fixed, because Now() reads it and the ends of rents are compared to the
        // minute.
        platform::SYSTEMTIME now{};
        now.wYear = 2010, now.wMonth = 3, now.wDay = 10, now.wHour = 12;
        server->sTime = now;
    }
    cltPersonInfo& Person() { return *p->character.GetPersonInfo(); }
    void Tool(SI16 unique) { Person().clCharItem.clItem[2].InitUnique(unique); }
    SI32 Now() const { return static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(server->sTime)); }
    // The reserved order is cleared first, so Stood() afterwards speaks of this request and not of
    // an earlier refusal.
    std::vector<Bytes> Answers(UI16 type, const Bytes& body) {
        p->character.clReservedOrder.uiKind = 0;
        Send(kId, type, body);
        return p->TakeSent();
    }
    bool Stood() const { return p->character.clReservedOrder.uiKind == ORDER_STAND; }
    Bytes FarmPay(SI64 price) { return BodyBuilder(16).Put<SI64>(0, price).Put<SI16>(8, kCrop).bytes; }

    cltItemManager* items = nullptr;
    cltLandManager* lands = nullptr;
    cltMineManager* mines = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

// The rent runs before the first try, so the level alone decides: 19 is refused and 20 accepted
// with the same body.
TEST_F(FarmingRequest, UnderLevel20TheWorkerStandsEvenWithARunningRent) {
    p->character.pclEventData->Set(kVillage, Now() + 100);
    Person().clIP.clCommon.siLevel = 19;
    EXPECT_TRUE(Answers(GAMEMSG_REQUEST_FARMING_START, BodyBuilder(2).Put<SI16>(0, kCrop).bytes).empty());
    EXPECT_TRUE(Stood());
    Person().clIP.clCommon.siLevel = 20;
    const auto sent = Answers(GAMEMSG_REQUEST_FARMING_START, BodyBuilder(2).Put<SI16>(0, kCrop).bytes);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_AGRICULTURE_START);
    // Offsets count from the packet's start; the body begins at 5, after the header.
    EXPECT_EQ(At<SI16>(sent[0], 5), kCrop);
    EXPECT_EQ(At<SI16>(sent[0], 9), RANKTYPE_LAND);
    EXPECT_EQ(At<SI32>(sent[0], 17), 100);  // minutes of rent left
    EXPECT_EQ(p->character.siFarmItem, kCrop);
    EXPECT_EQ(p->character.pclEventData->siCurrentVillage, kVillage);
    // not a crop of the farm list
    EXPECT_TRUE(Answers(GAMEMSG_REQUEST_FARMING_START, BodyBuilder(2).Put<SI16>(0, kOre).bytes).empty());
    EXPECT_TRUE(Stood());
}

// Farming falls from 40,000 to 30,000 as the average goes from 0 to 1,000,000, but a hundred times
// that average takes off just another 10,000, down to the floor. Mining takes 20,000 longer than
// farming at these three averages.
TEST_F(FarmingRequest, TheWorkTimeShortensWithPricesDownToItsFloor) {
    struct Case {
        SI64 average;
        SI32 farm, mine;
    };
    for (const Case& k : {Case{0, 40000, 60000}, Case{1000000, 30000, 50000}, Case{100000000, 20000, 40000}}) {
        items->clStatistic.siReferencePrice = k.average;
        lands->MakeUnit(kVillage);  // a tenant starts at once
        mines->MakeUnit(kVillage);
        sPersonIdName me;
        me.Set(kPerson, "Farmer");
        cltRentContract c;
        // The units must be made before they can be fetched. Owning slot 0 lets the work start
        // without a paid rent, for the fixture's rent list is still empty.
        lands->GetRentalUnit(kVillage)->SetHouseOwner(0, &me, &c);
        mines->GetRentalUnit(kVillage)->SetHouseOwner(0, &me, &c);
        // The previous turn ended with the mining tool in the slot, so the farming tool has to go
        // back first.
        Tool(kFarmTool);
        auto sent = Answers(GAMEMSG_REQUEST_FARMING_START, BodyBuilder(2).Put<SI16>(0, kCrop).bytes);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(At<SI32>(sent[0], 13), k.farm) << k.average;
        EXPECT_EQ(At<SI32>(sent[0], 17), 0);  // a tenant has no rent running out
        Tool(kMineTool);
        // This body names the village where the farming body names the crop; the ore in the answer
        // comes from the mine table.
        sent = Answers(GAMEMSG_REQUEST_MINING_START, BodyBuilder(8).Put<SI16>(0, kVillage).bytes);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(At<SI16>(sent[0], 5), kOre);
        EXPECT_EQ(At<SI32>(sent[0], 13), k.mine) << k.average;
    }
}

TEST_F(FarmingRequest, WithoutARentTheStartTellsThePriceAndThePaymentMustMatchIt) {
    const auto sent = Answers(GAMEMSG_REQUEST_FARMING_START, BodyBuilder(2).Put<SI16>(0, kCrop).bytes);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO);
    EXPECT_EQ(At<SI16>(sent[0], 5), kVillage);
    EXPECT_EQ(At<SI16>(sent[0], 7), kCrop);
    const SI64 price = At<SI64>(sent[0], 13);
    EXPECT_EQ(price, 15000);  // no structure information: 10,000 by the index 150
    // One less and one more are both refused, so paying too much does not count as paying.
    for (SI64 wrong : {price - 1, price + 1}) {
        Answers(GAMEMSG_REQUEST_FARMING_PAYRENT, FarmPay(wrong));
        EXPECT_TRUE(Stood());
    }
    EXPECT_TRUE(Server().dbSent.empty());
    Answers(GAMEMSG_REQUEST_FARMING_PAYRENT, FarmPay(price));
    const auto db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    // size 40, type 1564, 6 zero, person 501, char 5, village 4, rank 13, price, crop, now + 600
    Bytes golden = {40, 0, 0, 0x1C, 0x06, 0, 0, 0, 0xF5, 1, 0, 0, kId, 0, 0, 0, kVillage, 0, 13, 0, 0, 0, 0, 0};
    // The list above fills the first 24 bytes. Resizing adds 16 zeros, into which go the price at
    // 24, the crop at 32 and the rent's end at 36; the two bytes after the crop stay zero.
    golden.resize(40);
    std::memcpy(golden.data() + 24, &price, sizeof price);
    std::memcpy(golden.data() + 32, &kCrop, sizeof kCrop);
    const UI32 end = static_cast<UI32>(Now() + 600);
    std::memcpy(golden.data() + 36, &end, sizeof end);
    EXPECT_EQ(db[0], golden);
    EXPECT_EQ(server->clMoneyFlow.Get(1), price);
}

// The farm falls back to a base of 10,000 without structure information, but the mine takes no
// payment at all in that state.
TEST_F(FarmingRequest, TheMineIsPaidOnlyWithTheMinesAndTheCityHallsInformation) {
    Tool(kMineTool);
    // This one body is refused twice for different reasons. First there is no mine or city hall
    // unit; later its 15,000 does not match the fee of 20,000 at the index 150, which is 30,000.
    const Bytes pay = BodyBuilder(8).Put<SI64>(0, 15000).bytes;
    Answers(GAMEMSG_REQUEST_MINING_PAYRENT, pay);
    EXPECT_TRUE(Stood());
    EXPECT_TRUE(Server().dbSent.empty());
    mines->MakeUnit(kVillage);
    auto* halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
    halls->MakeUnit(kVillage);
    const SI64 fee = 20000;
    // The fee sits in the first eight bytes of the unit's kind part and is copied in raw, so the
    // unit has to be made before this.
    std::memcpy(mines->GetStrUnit(kVillage)->uiKindPart.uiBytes, &fee, sizeof fee);
    Answers(GAMEMSG_REQUEST_MINING_PAYRENT, pay);  // the base is now the mine's fee
    EXPECT_TRUE(Stood());
    Answers(GAMEMSG_REQUEST_MINING_PAYRENT, BodyBuilder(8).Put<SI64>(0, 30000).bytes);
    EXPECT_FALSE(Stood());
    const auto db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI16>(db[0], 18), RANKTYPE_MINE);
    EXPECT_EQ(At<SI64>(db[0], 24), 30000);
    // The payment body holds just a price, so the ore in the record is the server's own finding
    // from the mine table.
    EXPECT_EQ(At<SI16>(db[0], 32), kOre);
}

// The bytes are set one at a time and put back, so a byte without effect would fail under its own
// trace number. The accepted start at the end proves that nothing else was in the way.
TEST_F(FarmingRequest, AnyOfTheFourBlockingBytesStopsTheFarmStart) {
    p->character.pclEventData->Set(kVillage, Now() + 100);
    for (size_t b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        p->character.uiFarmBlock[b] = 1;
        EXPECT_TRUE(Answers(GAMEMSG_REQUEST_FARMING_START, BodyBuilder(2).Put<SI16>(0, kCrop).bytes).empty());
        EXPECT_TRUE(Stood());
        p->character.uiFarmBlock[b] = 0;
    }
    EXPECT_EQ(Answers(GAMEMSG_REQUEST_FARMING_START, BodyBuilder(2).Put<SI16>(0, kCrop).bytes).size(), 1u);
}

TEST_F(FarmingRequest, TheFixedAreaRentHoldsWhereTheCityHallDoesNotWaiveIt) {
    // Gives the price in the lease answer, or -1, which no case expects, when the start did not
    // bring exactly one message.
    const auto price = [&] {
        const auto sent = Answers(GAMEMSG_REQUEST_FARMING_START, BodyBuilder(2).Put<SI16>(0, kCrop).bytes);
        return sent.size() == 1 ? At<SI64>(sent[0], 13) : -1;
    };
    server->uiServiceArea = ConstServiceArea_Taiwan;
    EXPECT_EQ(price(), 15000) << "no city hall record";
    auto* halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
    halls->MakeUnit(kVillage);
    EXPECT_EQ(price(), 250000);
    // SetUp's 100,000 would not cover the fixed rent; exactly 250,000 is enough.
    Person().clIP.siMoney = 250000;
    Answers(GAMEMSG_REQUEST_FARMING_PAYRENT, FarmPay(250000));
    EXPECT_EQ(Server().DBOn(0).size(), 1u) << "the payment matches the fixed rent";
    // The payment sent a database record but no rent runs yet, so the next start still answers
    // with a price.
    halls->GetCityHallUnit(kVillage)->bFeeFree = true;
    EXPECT_EQ(price(), 15000);
    halls->GetCityHallUnit(kVillage)->bFeeFree = false;
    server->uiServiceArea = ConstServiceArea_Korea;
    EXPECT_EQ(price(), 15000) << "another service area";
}

}  // namespace
