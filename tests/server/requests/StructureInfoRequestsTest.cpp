// A structure's information: the hunting grounds' bonus, the chief's tax, the city hall's block,
// the post holder asked on its session and the top village with its clock.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/Managers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltHuntManager.h"
#include "common/systems/cltRankManager.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

class StructureInfoRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        for (SI32 v : {3, kMapType, 9}) halls->MakeUnit(v);
        asker = &Sender(5, 501, "Asker");
    }
    std::vector<Bytes> Answers(UI16 type, const Bytes& body = {}) {
        Send(5, type, body);
        return asker->TakeSent();
    }
    cltCityHallManager* halls = nullptr;
    cltRankManager* ranks = nullptr;
    servertest::OnlinePerson* asker = nullptr;
};

TEST_F(StructureInfoRequest, TheHuntingGroundsAnswerTheirBonusOtherStructuresNothing) {
    auto* hunts = server->Install(MainManagerMember<cltHuntManager>(), new cltHuntManager(cm, PROGRAMMODE_SERVER, 6, ""));
    hunts->siValue = 35;
    auto sent = Answers(GAMEMSG_REQUEST_STRINFO, BodyBuilder(8).Put<SI32>(0, 3).Put<SI32>(4, 6).bytes);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Bytes({9, 0, 0, 0x75, 7, 35, 0, 0, 0}));
    EXPECT_TRUE(Answers(GAMEMSG_REQUEST_STRINFO, BodyBuilder(8).Put<SI32>(0, 3).Put<SI32>(4, 2).bytes).empty());
}

TEST_F(StructureInfoRequest, OnlyTheChiefSetsTheTax) {
    server->clDate.uiYear = 12;
    const Bytes body = BodyBuilder(24).Put<SI32>(4, 2).Put<SI64>(16, 5000000000LL).bytes;
    Send(5, GAMEMSG_REQUEST_SETSTRTAX, body);
    EXPECT_TRUE(Server().dbSent.empty());
    sBytePair chief;
    chief.Set(1, kMapType);
    sPersonIdName me;
    me.Set(501, "Asker");
    ranks->SetRank(&chief, &me);
    Send(5, GAMEMSG_REQUEST_SETSTRTAX, body);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    Bytes golden = {32, 0, 0, 0xB8, 0x14, 0, 5, 0, kMapType, 0, 0, 0, 2, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0};
    const SI64 amount = 5000000000LL;
    golden.resize(32);
    std::memcpy(golden.data() + 24, &amount, sizeof amount);
    EXPECT_EQ(sent[0], golden);
}

TEST_F(StructureInfoRequest, TheCityHallBlockAndThePostHolderRequest) {
    halls->GetCityHallUnit(kMapType)->Record().uiDividends[583] = 0xAB;
    auto sent = Answers(GAMEMSG_REQUEST_CITYHALLSTRINFO);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 597u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_CITYHALLCHIEFINFO);
    EXPECT_EQ(At<SI32>(sent[0], 5), 1);
    EXPECT_EQ(At<SI32>(sent[0], 9), kMapType);
    EXPECT_EQ(sent[0][596], 0xAB);

    Send(5, GAMEMSG_REQUEST_GETSTRCHIEFINFO, {2, 0});
    Send(5, GAMEMSG_REQUEST_GETSTRCHIEFINFO, {2, 9});
    const auto asked = Server().DBOn(2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], Bytes({16, 0, 0, 0xC6, 0x14, 0, 5, 0, 0xF5, 1, 0, 0, 2, 9, 0, 0}));
}

TEST_F(StructureInfoRequest, TheTopVillageIsAnsweredOnceASecondAndIsOneWithoutValues) {
    const auto top = [&] {
        const auto sent = Answers(GAMEMSG_REQUEST_TOPVILLAGE);
        EXPECT_LE(sent.size(), 1u);
        return sent.empty() ? -1 : At<SI32>(sent[0], 5);
    };
    EXPECT_EQ(top(), 1);
    Advance(500);
    EXPECT_EQ(top(), -1);
    halls->GetCityHallUnit(kMapType)->Record().siTopValue = 4;
    halls->GetCityHallUnit(9)->Record().siTopValue = 4;  // a tie keeps the lower village
    Advance(1000);
    EXPECT_EQ(top(), kMapType);
}

}  // namespace
