// Item making requests: the make's checks, time and mini-game offer, the reset of a refused make,
// the partner's making shop, the score and points of the mini game with its log, the roulette
// board and the make dialog's list.
#include <gtest/gtest.h>

#include <algorithm>

#include "NLib/ServiceArea.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/MakingRules.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg0300MiniGame.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "platform/SystemTime.h"
#include "server/requests/MakingRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5, kPartner = 6;
// The product and its one material. Both are test items added in SetUp.
constexpr SI16 kCake = 6400, kFlour = 6401;

// Fixture with a baker who carries five pieces of flour in slot 20 and a cake that takes one.
// Tests send requests, then compare the character's making fields with the answers it received.
// The timed state, the two timed steps and the bonus are the shared state that the make, the
// points and the score pass along.
class MakingRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kCake, kFlour}, ITEMTYPE_ETC);
        // The price tables have to exist before SetItemPrice below puts the cake's price of 50
        // into them. That price decides the making time.
        if (!items->pclItemPrice) items->CreatePriceTables();
        cltItemInfo* info = items->GetItemInfo(kCake);
        info->clMaterial[0] = {kFlour, 1};
        info->siProductionCount = 1;
        items->SetItemPrice(kCake, 50, 1, true);
        p = &Sender(kId, 501, "Baker", {{20, kFlour, 5}});
        p->character.SetLife(100);
        p->character.Init();
        // Throws away whatever the preparation sent, so the tests find only the answers to their
        // own requests.
        p->TakeSent();
    }
    void Make(SI16 unique, SI16 count, SI16 partner = 0, UI8 state = 1, UI8 skip = 0) {
        Send(kId, GAMEMSG_REQUEST_MAKEITEM,
             BodyBuilder(8).Put<SI16>(0, unique).Put<SI16>(2, count).Put<SI16>(4, partner).Put<UI8>(6, state).Put<UI8>(7, skip).bytes);
    }
    // The bodies of one answer type the sender received.
    std::vector<Bytes> Answers(UI16 type) {
        std::vector<Bytes> out;
        for (const Bytes& m : p->TakeSent())
            if (GetPacketType(m.data()) == type) out.emplace_back(m.begin() + kPacketHeaderSize, m.end());
        return out;
    }
    // The final score the client reports at the end of the game. The server compares it with the
    // points it has added up itself through Points.
    void Score(SI32 score) { Send(kId, GAMEMSG_REQUEST_MINIGAME_RESULT, BodyBuilder(4).Put<SI32>(0, score).bytes); }
    void Points(SI32 points, SI32 multiplier) {
        Send(kId, GAMEMSG_REQUEST_MINIGAME_SCORE, BodyBuilder(8).Put<SI32>(0, points).Put<SI32>(4, multiplier).bytes);
    }
    cltCharServer& C() { return p->character; }

    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(MakingRequest, AMakeStartsItsTimerAndTellsTheTime) {
    Make(kCake, 1);
    EXPECT_EQ(C().bTimedState, 1);
    EXPECT_EQ(C().uiMakingState, 1);
    EXPECT_EQ(C().clTimedRecord.siItemUnique, kCake);
    const auto sent = p->TakeSent();
    std::vector<UI16> types;
    for (const Bytes& m : sent) types.push_back(GetPacketType(m.data()));
    // the state, then the time: price 50 makes the least 10 s
    ASSERT_EQ(types, (std::vector<UI16>{GAMEMSG_RESPONSE_OWN_FORM, GAMEMSG_RESPONSE_OWN_SHOWVALUE}));
    EXPECT_EQ(At<UI8>(sent[0], kPacketHeaderSize), 1);
    EXPECT_EQ(At<SI32>(sent[1], kPacketHeaderSize), 10000);
    EXPECT_EQ(C().bTimedStep[0], 1);  // no mini game: the time alone makes the item
}

TEST_F(MakingRequest, TheServersRulesTakeTheItemAndTheMaker) {
    const SI32 level = C().GetLevel();
    // The time has a floor: one piece at 50 still takes 10 seconds. A hundred pieces at 1000 take
    // 50.
    EXPECT_EQ(server->GetMakeTime(&C(), 0, kCake, 1, 50), 10000);
    EXPECT_EQ(server->GetMakeTime(&C(), 0, kCake, 100, 1000), 50000);
    // The experience grows with the maker's level at 20 a level and stops at 200, which is reached
    // at level 10. The skill experience below works from the total price, 10 x 1000 = 10000.
    EXPECT_EQ(server->GetMakeExp(&C(), 0, kCake, 10, 1000), std::min(200, 20 * level));
    EXPECT_EQ(server->GetMakeSkillExp(&C(), 0, kCake, 10, 1000), items->GetMakeExp2(10000, level));
    server->SetCountrySwitch(108, true);
    EXPECT_EQ(server->MakeRuleOf(kCake), eMakeRule::Skill);
    server->SetCountrySwitch(108, false);
}

TEST_F(MakingRequest, TheMiniGameIsOfferedEvenWhenTheClientAsksToSkipIt) {
    items->GetItemInfo(kCake)->bMiniGame = 1;
    Make(kCake, 1, 0, 1, /*skip=*/1);
    // The offer is a single byte 1, and the skip byte does not turn the order into a service make.
    // The first step stays 0, so running out of time alone will not finish the item as it does
    // without a game.
    EXPECT_EQ(Answers(GAMEMSG_RESPONSE_MINIGAMESTART), std::vector<Bytes>{{1}});
    EXPECT_EQ(C().clTimedRecord.bServiceMake, 0);
    EXPECT_EQ(C().bTimedStep[0], 0);
}

TEST_F(MakingRequest, TheServersOwnServiceMakeTakesAMinuteWithoutAGame) {
    items->GetItemInfo(kCake)->bMiniGame = 1;
    // The order is built by hand and given to MakeItem directly, since the client's request cannot
    // ask for this. The flag replaces the usual 10 seconds for this price with 60 and leaves the
    // game out.
    sMakeOrder order;
    order.siItemUnique = kCake, order.siItemNum = 1, order.bServiceMake = 1;
    ASSERT_TRUE(MakeItem(server.get(), C(), order));
    EXPECT_TRUE(Answers(GAMEMSG_RESPONSE_MINIGAMESTART).empty());
    EXPECT_EQ(C().dwTimedDuration, 60000u);
}

TEST_F(MakingRequest, RefusedMakesResetTheStateAndSendZero) {
    struct sCase {
        const char* what;
        SI16 unique, count, partner;
    };
    // The partner is online and alive, so in the third row only the missing shop can be the
    // reason. In the last row nobody uses number 40.
    Sender(kPartner, 502, "Customer").character.SetLife(100);
    // The first row asks for nine cakes at one flour each while five are carried.
    const sCase cases[] = {
        {"no materials for the count (a refusal without a reason)", kCake, 9, 0},
        {"unknown unique", 7777, 1, 0},
        {"a partner without an open making shop", kCake, 1, kPartner},
        {"a partner not in use", kCake, 1, 40},
    };
    for (const sCase& c : cases) {
        Make(c.unique, c.count, c.partner);
        EXPECT_EQ(C().uiMakingState, 0) << c.what;
        EXPECT_EQ(C().bTimedState, 0) << c.what;
        const auto states = Answers(GAMEMSG_RESPONSE_OWN_FORM);
        ASSERT_FALSE(states.empty()) << c.what;
        // Only the last state counts, because a refused make may have announced another one before
        // it. The client must be left with 0, or it would go on showing a make that does not run.
        EXPECT_EQ(states.back(), Bytes{0}) << c.what;
    }
}

TEST_F(MakingRequest, AMaterialOnlyInSealedSlotsResetsTheMake) {
    // The same five pieces still lie in slot 20 and only their type changes, which is enough for
    // them not to be taken as material.
    items->GetItemInfo(kFlour)->siType = ITEMTYPE_SWORD;
    Make(kCake, 1);
    EXPECT_EQ(C().uiMakingState, 0);
    EXPECT_EQ(C().bTimedState, 0);
}

TEST_F(MakingRequest, TheOptionGatedAndEventUniquesAreRefusedBeforeAnyChange) {
    for (SI16 unique : {SI16{17160}, SI16{13047}}) {
        Make(unique, 1);
        // Not even a state of 0 is sent here, unlike the refusals above: these uniques are turned
        // away before the making state is touched.
        EXPECT_TRUE(p->TakeSent().empty()) << unique;
        EXPECT_EQ(C().uiMakingState, 0);
    }
}

TEST_F(MakingRequest, TheMakingStateCannotBeClearedWhileMaking) {
    Make(kCake, 1);
    p->TakeSent();
    // While the timer runs the request is ignored without an answer. Clearing the state now would
    // leave a running make that no longer counts as one.
    Send(kId, MSG_MAKING_STATE_OFF, {0});
    EXPECT_EQ(C().uiMakingState, 1);
    EXPECT_TRUE(p->TakeSent().empty());
    C().bTimedState = 0;  // the make's time ran out
    Send(kId, MSG_MAKING_STATE_OFF, {0});
    EXPECT_EQ(C().uiMakingState, 0);
}

TEST_F(MakingRequest, TheScoreIsKeptWithinTenThousandWhenItMatchesThePoints) {
    items->GetItemInfo(kCake)->bMiniGame = 1;
    Make(kCake, 1);
    // The bonus is set directly to match the score. The comparison uses the full 12000 and the cut
    // to 10000 comes after it; cut first, the two would differ and the score would count as zero.
    C().siMakeBonus = 12000;
    Score(12000);
    EXPECT_EQ(C().siMakeBonus, 10000);
    EXPECT_EQ(C().bTimedStep[1], 1);
    EXPECT_EQ(C().dwMakeGameClock, 0u);
}

TEST_F(MakingRequest, AScoreOtherThanThePointsCountsZero) {
    items->GetItemInfo(kCake)->bMiniGame = 1;
    Make(kCake, 1);
    // This gives 5 x 20 = 100 points, so the reported 500 does not match. The second step is still
    // marked done: a wrong score ends the game without a bonus and does not hold up the make.
    Points(5, 20);
    Score(500);
    EXPECT_EQ(C().siMakeBonus, 0);
    EXPECT_EQ(C().bTimedStep[1], 1);
}

TEST_F(MakingRequest, PointsCountOnlyForTheGamesStepsWhileItRuns) {
    Points(5, 10);
    EXPECT_EQ(C().siMakeBonus, 0) << "no make running";
    items->GetItemInfo(kCake)->bMiniGame = 1;
    Make(kCake, 1);
    Points(5, 10);
    Points(-1, 20);
    // Points are multiplied and added up: 5 x 10 = 50, then -1 x 20 = -20, which leaves 30.
    EXPECT_EQ(C().siMakeBonus, 30);
    Points(5, 15);
    Points(65, 10);
    Points(-2, 10);
    EXPECT_EQ(C().siMakeBonus, 30) << "another multiplier or more than one step's points";
    // The score matches the 30 points and ends the game, so the bonus is kept and the points sent
    // after it are ignored.
    Score(30);
    Points(5, 10);
    EXPECT_EQ(C().siMakeBonus, 30) << "after the score";
}

TEST_F(MakingRequest, AHighScoreIsLoggedDatedInServiceAreaTwo) {
    server->uiServiceArea = ConstServiceArea_China;
    // The fields are year, month, day of the week, day and hour, so this is 25 December 2009. The
    // log's folders and file name are built from it.
    platform::SetFakeLocalTime({2009, 12, 5, 25, 8, 0, 0, 0});
    items->GetItemInfo(kCake)->bMiniGame = 1;
    Make(kCake, 1);
    Advance(7000);
    // Ten steps of 6 x 20 make exactly the 1200 reported below; with any other sum the score would
    // count as zero. The 7000 ms passed before it appear in the log as 7 seconds.
    for (SI32 i = 0; i < 10; ++i) Points(6, 20);
    Score(1200);
    platform::ClearFakeLocalTime();
    EXPECT_EQ(LogLines("Config/2009Year/12Month/MiniGameLog/MiniGameLog20091225.txt"),
              std::vector<std::string>{"Name : [Baker], Score : [1200] Time : [7]"});
}

TEST_F(MakingRequest, TheBoardDrawsFiveNumbersAndMarksTheirCells) {
    BodyBuilder board(kMiniGameBoardBody);
    // A cell takes 10 bytes with its number at 8, and cell i holds i + 1. The marks at bytes 0 and
    // 30 therefore choose cells 1 and 4, which gives the two chosen cells.
    for (SI32 i = 0; i < 25; ++i) board.Put<SI16>(i * 10 + 8, static_cast<SI16>(i + 1));
    board.Put<UI8>(0, 1).Put<UI8>(30, 1);
    ScriptRandom({2, 2, 9, 0, 24, 2, 14});  // 3, 3 again, 10, 1, 25, 3 again, 15
    Send(kId, GAMEMSG_REQUEST_ROULETTE_BET, board.bytes);
    EXPECT_EQ(C().siMakeBoardChosen, 2);
    const std::vector<SI16> drawn(std::begin(C().siMakeBoardDrawn), std::end(C().siMakeBoardDrawn));
    EXPECT_EQ(drawn, (std::vector<SI16>{3, 10, 1, 25, 15}));
    std::vector<SI32> hit;
    for (SI32 i = 0; i < 25; ++i)
        if (C().clMakeBoard[i].uiHit) hit.push_back(i + 1);
    // The cells are listed in board order, while the drawn numbers above keep the order of the
    // draw.
    EXPECT_EQ(hit, (std::vector<SI32>{1, 3, 10, 15, 25}));
    EXPECT_EQ(C().dwMakeBoardDuration, 30000u);

    // Leaving resets the state and the hit marks but keeps the numbers on the board.
    Send(kId, GAMEMSG_REQUEST_ROULETTE_LEAVE, {});
    EXPECT_EQ(C().uiMakeBoardState, 0);
    EXPECT_EQ(C().clMakeBoard[24].siNumber, 25);
    EXPECT_EQ(C().clMakeBoard[0].uiHit, 0);
}

TEST_F(MakingRequest, ABoardWithAMarkedCellStopsThereAndDrawsNothing) {
    BodyBuilder board(kMiniGameBoardBody);
    for (SI32 i = 0; i < 25; ++i) board.Put<SI16>(i * 10 + 8, static_cast<SI16>(i + 1));
    // The mark sits in byte 2 of the cell, not in byte 0 where a choice is made. Cells before it
    // are already stored, so number 3 is kept, while cell 4 and the draw are never reached.
    board.Put<UI8>(30 + 2, 1);  // cell 4's second mark
    Send(kId, GAMEMSG_REQUEST_ROULETTE_BET, board.bytes);
    EXPECT_EQ(C().clMakeBoard[2].siNumber, 3);
    EXPECT_EQ(C().clMakeBoard[3].siNumber, 0);
    EXPECT_EQ(C().siMakeBoardDrawn[0], 0);
    EXPECT_EQ(C().uiMakeBoardState, 0);
}

TEST_F(MakingRequest, TheMakeListTakesIndexesZeroToTwentyEight) {
    // Each index sends 40 plus itself, so a value stored in the wrong place would show. 29 and -1
    // lie just outside the list and must not be written.
    for (SI32 index : {0, 28, 29, -1})
        Send(kId, MSG_MAKING_SELECT, BodyBuilder(8).Put<SI32>(0, index).Put<SI32>(4, 40 + index).bytes);
    EXPECT_EQ(C().siMakeMaterialSlot[0], 40);
    EXPECT_EQ(C().siMakeMaterialSlot[28], 68);
    // Cut to 16 bits, 65536 + 20 would become 20, the very slot where the flour lies. The value
    // has to be checked at full width before it is stored.
    Send(kId, MSG_MAKING_SELECT, BodyBuilder(8).Put<SI32>(0, 1).Put<SI32>(4, 65536 + 20).bytes);
    EXPECT_EQ(C().siMakeMaterialSlot[1], 0) << "no slot aliased from a wide value";
}

}  // namespace
