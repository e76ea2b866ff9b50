// The village ranking list: each kind's layout and scale over the villages, the city halls and the
// structure managers, the kinds without an answer, and the request clock.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GoingQuests.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

class VillageDataRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        halls = server->Install(MainManagerMember<cltCityHallManager>(),
                                new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        for (SI32 v : {1, 2, 3, 4}) villages->AddVillage(v, "V", 1, 1, 0, 0, false, false);
        for (SI32 v : {1, 2, 3}) halls->MakeUnit(v);
        asker = &Sender(5, 501);
    }
    // The answer to a kind; empty when none came.
    Bytes Ask(SI16 kind) {
        Advance(1000);
        Send(5, GAMEMSG_REQUEST_SIEGE_INFO, BodyBuilder(2).Put<SI16>(0, kind).bytes);
        std::vector<Bytes> sent = asker->TakeSent();
        EXPECT_LE(sent.size(), 1u);
        if (sent.empty()) return {};
        EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_SIEGE_INFO);
        EXPECT_EQ(sent[0].size(), 813u);
        EXPECT_EQ(At<SI16>(sent[0], 5), kind);
        return sent[0];
    }
    cltCityHallPart& Hall(SI32 v) { return *halls->GetStrUnit(v)->CityHall(); }

    cltVillageManager* villages = nullptr;
    cltCityHallManager* halls = nullptr;
    servertest::OnlinePerson* asker = nullptr;
};

TEST_F(VillageDataRequest, VisitorsCountPerStartedHundredOfResidents) {
    const SI32 residents[] = {250, 0, 100, 101};
    for (SI32 v : {1, 2, 3, 4}) villages->GetVillage(v)->siRankCount[0] = 450;
    for (SI32 v : {1, 2, 3}) Hall(v).siResidentNum = residents[v - 1];
    // a taken quest of sorting the residents (140)
    testsupport::GoingQuests quests;
    quests.Take(asker->character.GetId(), *asker->character.GetPersonInfo(), 6, 140);
    const Bytes a = Ask(9);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(At<SI32>(a, 13 + 4 * 1), 150);  // D = 3
    EXPECT_EQ(At<SI32>(a, 13 + 4 * 2), 450);  // no residents: D = 1
    EXPECT_EQ(At<SI32>(a, 13 + 4 * 3), 450);  // 100: D = 1
    EXPECT_EQ(At<SI32>(a, 13 + 4 * 4), 450);  // no city hall: undivided
    Hall(3).siResidentNum = 101;
    EXPECT_EQ(At<SI32>(Ask(9), 13 + 4 * 3), 225);  // D = 2
    const Bytes residentsList = Ask(10);
    EXPECT_EQ(At<SI32>(residentsList, 13 + 4 * 1), 250);
    EXPECT_EQ(At<SI32>(residentsList, 13 + 4 * 4), 0);
    // the residents' list (kind 10) met the quest, and saved it; the visitors' list did not
    EXPECT_EQ(testsupport::GoingQuests::Count(*asker->character.GetPersonInfo(), 6), 1);
    EXPECT_EQ(Server().DBOfType(DBMSG_REQUEST_SETQUESTINFO).size(), 1u);
}

TEST_F(VillageDataRequest, KindsReadTheirLayoutAndScale) {
    villages->GetVillage(2)->siVillageScore = 77;
    Hall(2).siCurrentPrice = -5000000000LL * 1000;
    halls->GetStrUnit(2)->clMoney.itMoney = 123456;
    Hall(2).siValues[0] = 8;
    Hall(2).siValues[1] = 9;
    Hall(2).uiSuccessionState = 2;
    EXPECT_EQ(At<SI32>(Ask(2), 13 + 4 * 2), 77);
    // -5,000,000,000 cut to its low 32 bits
    EXPECT_EQ(At<SI64>(Ask(4), 13 + 8 * 2), SI64{static_cast<SI32>(-5000000000LL)});
    EXPECT_EQ(At<SI64>(Ask(5), 13 + 8 * 2), 123);
    const Bytes states = Ask(24);
    EXPECT_EQ(states[13 + 0], 5);  // village 0
    EXPECT_EQ(states[13 + 2], 2);
    EXPECT_EQ(states[13 + 4], 5);  // no city hall
    const Bytes two = Ask(25);
    EXPECT_EQ(At<SI16>(two, 13 + 2 * 2), 8);
    EXPECT_EQ(At<SI16>(two, 13 + 200 + 2 * 2), 9);
}

TEST_F(VillageDataRequest, AStructuresFeeRateCountsOneUpAndOtherKindsSendNothing) {
    auto* horses = server->Install(MainManagerMember<cltHorseMarketManager>(),
                                   new cltHorseMarketManager(cm, PROGRAMMODE_SERVER, 9, ""));
    horses->MakeUnit(2);
    horses->MakeUnit(3);  // a unit, but the village has no horse market
    villages->GetVillage(2)->clStrSlots.siRankTypeFlag[9] = 1;
    const SI32 rate = 7;
    std::memcpy(horses->GetStrUnit(2)->uiKindPart.uiBytes, &rate, sizeof rate);
    std::memcpy(horses->GetStrUnit(3)->uiKindPart.uiBytes, &rate, sizeof rate);
    const Bytes a = Ask(15);
    EXPECT_EQ(At<SI64>(a, 13 + 8 * 2), 8);
    EXPECT_EQ(At<SI64>(a, 13 + 8 * 3), 0);
    for (SI16 kind : {1, 14, 23, 27}) EXPECT_TRUE(Ask(kind).empty()) << kind;
    // within a second of the last answer
    Advance(1000);
    Send(5, GAMEMSG_REQUEST_SIEGE_INFO, BodyBuilder(2).Put<SI16>(0, 2).bytes);
    Send(5, GAMEMSG_REQUEST_SIEGE_INFO, BodyBuilder(2).Put<SI16>(0, 2).bytes);
    EXPECT_EQ(asker->TakeSent().size(), 1u);
}

}  // namespace
