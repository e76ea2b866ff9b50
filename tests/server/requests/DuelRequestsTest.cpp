// Duels through the program's rows: the ask and its refusals, agree and refuse only against a
// waiting ask, the start of the stored pair (same map, palace, different maps), the defeat and the
// draw only between two who duel each other (a summon's owner counts), and the day's log lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NSectorGrid.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/DuelRequests.h"
#include "server/requests/PendingOffers.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Three players with the character numbers 1 to 3, which are also their places in p. In most tests
// 1 asks 2, and 3 is the outsider whose steps must change nothing.
class DuelRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        ASSERT_TRUE(area.Create(0, 10, 10, 1, 1, 0, 0, 64));
        // The grid is built from the area, so the area has to be created first.
        ASSERT_TRUE(grid.Build(100, 100));
        // Duels depend on this switch; with it off an ask reaches nobody, as the end of the
        // refusal test shows.
        server->SetCountrySwitch(Switch_IKillU, true);
        // A fixed day gives the log a fixed file name, the one Log() opens.
        server->sTime.wYear = 2026;
        server->sTime.wMonth = 3;
        server->sTime.wDay = 7;
        const char* names[] = {"", "Red", "Blue", "Green"};
        for (SI32 i = 1; i <= 3; ++i) {
            p[i] = &Sender(i, 1000 + i, names[i]);
            Info(i).clIP.clCommon.siLife = 40;
            // The three stand side by side at x 11, 12 and 13, so a notice sent around one of them
            // also reaches the others.
            grid.Place(10 + i, 10, &Char(i), nullptr);
        }
    }
    void TearDown() override {
        grid.Build(1, 1);  // out of the cells before the characters go
        RequestTest::TearDown();
    }
    cltPersonInfo& Info(SI32 i) { return *p[i]->character.GetPersonInfo(); }
    cltCharServer& Char(SI32 i) { return p[i]->character; }
    // The actions used here are 0 ask, 1 start, 2 refuse, 5 defeat, 6 agree and 7 draw. A start
    // passes 0 as the other player, because the server takes the opponent from the stored pair.
    void Step(SI32 from, SI16 action, SI32 other) {
        Send(from, GAMEMSG_REQUEST_PVP_STEP, BodyBuilder(8).Put(0, action).Put(4, other).bytes);
    }
    // The kinds (and for kind 3 the result) of the duel notices a person got.
    std::vector<SI32> Notices(SI32 i) {
        std::vector<SI32> out;
        // Reading empties the player's packets, so a second call shows only what came in between.
        for (const Bytes& m : p[i]->TakeSent()) {
            if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_PVP_DUEL) continue;
            const SI16 kind = At<SI16>(m, 5);
            // A result is folded into one number: kind 3 with result 4 becomes 304. Other kinds
            // stay as they are, which lets a test compare whole lists.
            out.push_back(kind == PVPDUEL_RESULT ? 300 + At<SI32>(m, 9) : kind);
        }
        return out;
    }
    void DrainAll() {
        for (SI32 i = 1; i <= 3; ++i) p[i]->TakeSent();
    }
    static std::vector<std::string> Log() { return LogLines("Config\\PVPLog_20260307.log"); }
    // 1 asks 2, 2 agrees and 1 starts.
    void Fight() {
        // The order matters: the agreement needs the waiting ask, and the start needs the pair the
        // agreement stored. The packets are dropped at the end, so a test sees only the notices of
        // its own steps.
        Step(1, 0, 2);
        Step(2, 6, 1);
        Step(1, 1, 0);
        DrainAll();
    }
    // Place 0 stays null and is not used, since the numbering starts at 1.
    servertest::OnlinePerson* p[4] = {};
    NAreaGrid area;
    // It is given the address of area and is declared after it; members are destroyed in reverse
    // order, so the grid goes first.
    NSectorGrid grid{&area};
};

TEST_F(DuelRequest, AskAgreeAndStartSetBothOpponents) {
    Step(1, 0, 2);
    const std::vector<Bytes> ask = p[2]->TakeSent();
    ASSERT_EQ(ask.size(), 1u);
    // The whole packet is compared: length at 0, type at 3, then the body with kind 0 for an ask,
    // the asker's number at 9 and the name at 17.
    EXPECT_EQ(ask[0], (BodyBuilder(37).Put<UI16>(0, 37).Put<UI16>(3, GAMEMSG_RESPONSE_PVP_DUEL).Put<SI16>(5, 0)
                           .Put<SI32>(9, 1).Text(17, "Red").bytes));
    Step(2, 6, 1);
    EXPECT_EQ(Notices(1), std::vector<SI32>{6});
    EXPECT_EQ(Notices(2), std::vector<SI32>{6});
    // The agreement stores the same pair on both sides, the asker first and the asked second.
    // siDuelValue gets the opponent's number only at the start.
    EXPECT_EQ(Char(1).siDuelPair[0], 1);
    EXPECT_EQ(Char(2).siDuelPair[1], 2);
    EXPECT_EQ(Char(1).siDuelValue, 0) << "agreed, not started";

    // the start recomputes the parameters before filling life: a stale maximum is not used
    Char(1).UpdateParam();
    const SI32 fresh = Char(1).clParam.GetMaxLife();
    // Makes sure that a life of 5 is below the maximum; otherwise the test could not tell whether
    // life was filled.
    ASSERT_GT(fresh, 5);
    Char(1).SetLife(5);
    // A maximum 210 too high. If the start filled life before recomputing, the checks below would
    // find more than fresh.
    Char(1).clParam.siMaxLife = Char(1).clParam.siClassicMaxLife = fresh + 210;
    // This time the asked player starts, so either side of the pair may do it.
    Step(2, 1, 0);
    EXPECT_EQ(Char(1).siDuelValue, 2);
    EXPECT_EQ(Char(2).siDuelValue, 1);
    EXPECT_EQ(Char(1).clParam.GetMaxLife(), fresh);
    EXPECT_EQ(Char(1).GetLife(), fresh);
    const std::vector<Bytes> start = p[1]->TakeSent();
    ASSERT_EQ(start.size(), 2u) << "its own start and 2's, sent around each";
    EXPECT_EQ(At<SI16>(start[0], 5), PVPDUEL_START);
    EXPECT_EQ(At<SI32>(start[0], 9), 2);
    EXPECT_EQ(At<SI32>(start[0], 13), 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{" PVPREQUEST \tRequestPerson : \t[Red]\t \tACCEPTPERSON : \t[Blue]\t Time",
                                               " PVPSTART \tRequestPerson : \t[Red]\t \tACCEPTPERSON : \t[Blue]\t Time"}));
}

TEST_F(DuelRequest, AnswersNeedAWaitingAskAndRefusersAreNotAsked) {
    Step(2, 6, 1);
    Step(2, 2, 1);
    EXPECT_TRUE(Notices(1).empty()) << "nobody asked";
    EXPECT_EQ(Char(2).siDuelPair[0], 0);

    // With this option set, player 3 is not asked at all.
    Info(3).clBI.uiOption[5] = 1;
    Step(1, 0, 3);
    EXPECT_TRUE(Notices(3).empty());
    Char(2).uiPersonalShop[0] = 1;
    Step(1, 0, 2);
    EXPECT_TRUE(Notices(2).empty()) << "a shop is open";
    Char(2).uiPersonalShop[0] = 0;
    sMapInfoColumns pvpField{};
    pvpField.siPKField = 1;
    // Map 5 becomes a PVP field and player 2 is put on it; the asker stays on the old map, so the
    // asked player's map is checked too.
    MainManager<cltMapManager>(server.get())->SetMapInfo(5, pvpField);
    Info(2).clBI.SetMapIndex(5);
    Step(1, 0, 2);
    EXPECT_TRUE(Notices(2).empty()) << "2 stands on a PVP field";
    Info(2).clBI.SetMapIndex(0);
    // A refused ask must leave nothing waiting, or a later agreement could start a duel nobody was
    // told about.
    EXPECT_EQ(PendingOffers(server.get()).Count(), 0u);

    // The same ask goes through once the shop is closed and the map is changed back, so those were
    // the reasons for the refusals above.
    Step(1, 0, 2);
    DrainAll();
    Step(3, 6, 1);
    EXPECT_TRUE(Notices(1).empty()) << "3 was not asked";
    Step(2, 2, 1);
    // The second refusal finds no ask any more, hence the single notice below.
    Step(2, 2, 1);
    const std::vector<Bytes> refused = p[1]->TakeSent();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(At<SI16>(refused[0], 5), PVPDUEL_REFUSE);
    EXPECT_EQ(At<SI32>(refused[0], 9), 2);
    Step(2, 6, 1);
    EXPECT_EQ(Char(1).siDuelPair[0], 0) << "the refusal ended the ask";
    EXPECT_EQ(Log().back(), " PVPREFUSE \tRequestPerson : \t[Red]\t \tACCEPTPERSON : \t[Blue]\t Time");

    server->SetCountrySwitch(Switch_IKillU, false);
    Step(1, 0, 2);
    EXPECT_TRUE(Notices(2).empty());
}

TEST_F(DuelRequest, StartOnDifferentMapsOnlyLogsAndThePalaceRefuses) {
    Step(1, 0, 2);
    Step(2, 6, 1);
    DrainAll();
    // Player 2 changes the map after agreeing, so the start has to compare the maps itself and
    // cannot rely on the agreement.
    Info(2).clBI.SetMapIndex(5);
    Step(1, 1, 0);
    EXPECT_EQ(Char(1).siDuelValue, 0);
    EXPECT_EQ(Char(2).siDuelValue, 0);
    EXPECT_TRUE(Notices(1).empty());
    EXPECT_EQ(Log().back(), " PVPWARPBEFORESTART \tRequestPerson : \t[Red]\t \tACCEPTPERSON : \t[Blue]\t Time");

    // Both are on one map again. The notices of kind 8 reach both without a new ask, so the failed
    // start kept the pair.
    Info(1).clBI.SetMapIndex(158);
    Info(2).clBI.SetMapIndex(158);
    Step(1, 1, 0);
    EXPECT_EQ(Notices(1), std::vector<SI32>{8});
    EXPECT_EQ(Notices(2), std::vector<SI32>{8});
    EXPECT_EQ(Char(1).siDuelValue, 0);
}

TEST_F(DuelRequest, ADefeatNeedsMutualOpponentsAndASummonsOwnerLoses) {
    Fight();
    // The sender of a defeat is the loser and names the winner. Here 3 loses to 1 and then 1 to 3;
    // neither may touch the duel between 1 and 2.
    Step(3, 5, 1);
    Step(1, 5, 3);
    EXPECT_EQ(Char(1).siDuelValue, 2) << "3 is nobody's opponent";
    EXPECT_TRUE(Notices(3).empty());

    // A summon whose owner is player 2. The link is set on both sides: the summon names its owner,
    // and the owner's record below names the summon.
    servertest::OnlinePerson& pet = Sender(9, 1009, "Pet");
    sCharIdentity who;
    who.uiIdentity = IDENTITY_SUMMON;
    who.siOwnerCharUnique = 2;
    who.siOwnerPersonID = 1002;
    pet.character.SetCharInfo(9, 9, 0, 0, 1, map, &who, pet.character.GetPersonInfo(), nullptr);
    pet.character.SetLife(10);
    Char(2).SetChildSummonUnique(9);
    ASSERT_EQ(pet.character.GetParentCharId(), 2);
    // The summon reports its own defeat by 1, and its owner 2 loses the duel.
    Step(9, 5, 1);
    // The loser ends at -100 and the winner at 0, so the two sides can be told apart afterwards.
    EXPECT_EQ(Char(2).siDuelValue, -100);
    EXPECT_EQ(Char(1).siDuelValue, 0);
    // the win around the winner, then the defeat around the loser: both stand near each other
    EXPECT_EQ(Notices(1), (std::vector<SI32>{304, 305}));
    EXPECT_EQ(Notices(2), (std::vector<SI32>{304, 305}));
    // Another start without a new ask and agreement does nothing.
    Step(1, 1, 0);
    EXPECT_EQ(Char(1).siDuelValue, 0) << "the pair was spent by the start";
}

TEST_F(DuelRequest, ADrawClearsBothSidesStatusAndNeedsBothInTheDuel) {
    Fight();
    // The status is set on player 1 while 2 sends the draw, so the clearing must reach the other
    // side too.
    Char(1).clStatus.siStatus = 1 | 64;
    Step(2, 7, 3);
    EXPECT_EQ(Char(2).siDuelValue, 1) << "3 is not 2's opponent";
    // Only one side still points at the other. A draw needs both, so 2's duel stays as it is.
    Char(1).siDuelValue = 0;
    Step(2, 7, 1);
    EXPECT_EQ(Char(2).siDuelValue, 1) << "1 left the duel already";
    Char(1).siDuelValue = 2;
    DrainAll();
    Step(2, 7, 1);
    EXPECT_EQ(Char(1).siDuelValue, 0);
    EXPECT_EQ(Char(2).siDuelValue, 0);
    EXPECT_EQ(Char(1).clStatus.siStatus, 0);
    for (SI32 i : {1, 2}) {
        const std::vector<SI32> n = Notices(i);
        // Stops before back() is called on an empty list.
        ASSERT_FALSE(n.empty());
        EXPECT_EQ(n.back(), 307);
    }
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(platform::ReadWholeFile("Config\\PVPLog_20260307.log", bytes));
    const std::string text(bytes.begin(), bytes.end());
    // Looks for the line anywhere in the file, since the request and the start were logged before
    // it.
    EXPECT_NE(text.find(" PVPDRAW \tPerson1 : \t[Red]\t \t PERSON2 : \t[Blue]\t Time"), std::string::npos);
}

}  // namespace
