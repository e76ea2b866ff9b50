/*
 * Drives the roulette engine through whole rounds on a fake clock, with a recording host in place
 * of the window. Clicks mark numbers or start the spin, Frame moves time and lets the engine step,
 * and the tests read the board, the markers and the host's records. The states seen are 1 for open
 * bets, 2 for running markers, 3 for the outcome, 4 for the closing phase and 0 just before the
 * next round. The clock and the draw recorder are global, so each test has to leave them reset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dialogs/menus/games/CRouletteGame.h"
#include "graphics/CGraphics.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "tests/dialogs/menus/games/MiniGameHost.h"

namespace {

// The position of a click inside the cell of a number.
SI32 NumberX(SI32 n) { return ((n - 1) % 5) * 60 + 30; }
// Numbers run from 1 to 25, five to a row, in cells of 60 pixels, and the click lands in the
// middle. Number 24 has index 23: column 3 and row 4, so x is 210 and y is 270.
SI32 NumberY(SI32 n) { return ((n - 1) / 5) * 60 + 30; }

class DrawLog : public ISprDrawRecorder {
public:
    void OnSprDraw(const sSprDrawRecord& record) override { records.push_back(record); }
    bool Has(SI32 frame, SI32 x, SI32 y) const {
        for (const sSprDrawRecord& r : records)
            if (r.frame == frame && r.x == x && r.y == y) return true;
        return false;
    }
    std::vector<sSprDrawRecord> records;
};

class RouletteGameTest : public ::testing::Test {
protected:
    // The clock and the ticket count must be set before the first Frame, since that frame reads
    // the tickets and moves the game to state 1.
    void SetUp() override {
        platform::SetFakeClock(50000);
        host_.itemUnique_ = ROULETTE_TICKET_ITEM;
        host_.itemCount_ = 3;
        game_ = std::make_unique<CRouletteGame>(host_);
        ASSERT_TRUE(game_->Init());
        Frame();  // the new game counts the tickets and opens the bets
        ASSERT_EQ(game_->GetState(), 1);
    }
    void TearDown() override {
        g_Graphics.SetDrawRecorder(nullptr);
        platform::ClearGameRandScript();
        platform::ClearFakeClock();
    }
    // Time moves before Update, so the engine already sees the new time in this step.
    void Frame(UI32 ms = 10) {
        platform::AdvanceFakeClock(ms);
        game_->Update();
        game_->Draw(0, 0);
    }
    // A third argument of 0 is a click on the board; the tests pass 1 to start the spin.
    void Mark(SI32 n) { game_->OnClick(NumberX(n), NumberY(n), 0); }
    bool Marked(SI32 n) const { return game_->Board().aCells[n - 1].uiBet != 0; }

    cltRecordingGameHost host_;
    std::unique_ptr<CRouletteGame> game_;
};

TEST_F(RouletteGameTest, TicketsLimitTheMarksAndUnmarkingFreesOne) {
    EXPECT_EQ(game_->Tickets(), 3);
    EXPECT_TRUE(host_.spinEnabled_);
    Mark(1);
    Mark(7);
    Mark(13);
    // Three tickets are already used up by 1, 7 and 13, so this mark is refused until 7 is taken
    // off.
    Mark(25);
    EXPECT_FALSE(Marked(25));
    EXPECT_EQ(game_->Board().siBetCount, 3);
    Mark(7);
    EXPECT_FALSE(Marked(7));
    Mark(25);
    EXPECT_TRUE(Marked(25));
    EXPECT_EQ(game_->Board().siBetCount, 3);
}

TEST_F(RouletteGameTest, ClicksOnTheBoardEdgeAreOutside) {
    // With 25 tickets the ticket limit cannot be the reason for a refused click; a new game is
    // made so that its first frame counts them.
    host_.itemCount_ = 25;
    game_ = std::make_unique<CRouletteGame>(host_);
    Frame();
    struct Case {
        SI32 x, y, cell;  // -1: outside
    } cases[] = {{0, 0, 0}, {299, 299, 24}, {59, 60, 5}, {300, 10, -1}, {10, 300, -1}, {-1, 10, -1}};
    // Each inside click hits a different cell, so none of them takes an earlier mark off. The
    // point (59, 60) is still column 0 but already row 1, which gives cell 5.
    for (const Case& c : cases) {
        const SI32 before = game_->Board().siBetCount;
        game_->OnClick(c.x, c.y, 0);
        if (c.cell < 0) {
            EXPECT_EQ(game_->Board().siBetCount, before) << c.x << "," << c.y;
        } else {
            EXPECT_TRUE(game_->Board().aCells[c.cell].uiBet) << c.x << "," << c.y;
        }
    }
}

TEST_F(RouletteGameTest, SpinWithoutMarkDoesNothingAndABetSendsTheBoard) {
    // Nothing is marked yet, so the spin must neither change the state nor send a message.
    game_->OnClick(0, 0, 1);
    EXPECT_EQ(game_->GetState(), 1);
    EXPECT_TRUE(host_.sent_.empty());

    Mark(2);
    Mark(24);
    game_->OnClick(0, 0, 1);
    EXPECT_EQ(game_->GetState(), 2);
    EXPECT_FALSE(host_.spinEnabled_);
    const auto bets = host_.Sent(GAMEMSG_REQUEST_ROULETTE_BET);
    ASSERT_EQ(bets.size(), 1u);
    // The body is 25 cells of 10 bytes; the other 5 bytes match the size of the leave message,
    // which carries no body.
    EXPECT_EQ(bets[0].size, 255);
    ASSERT_EQ(bets[0].body.size(), 250u);
    // cell of number 24: row 4, column 3
    const UI8* cell = bets[0].body.data() + 23 * 10;
    // Within a cell, byte 0 is the mark, and 16-bit values at offsets 4, 6 and 8 hold x, y and the
    // number. For 24 that is x 312 and y 466.
    EXPECT_EQ(cell[0], 1);
    SI16 x = 0, y = 0, n = 0;
    std::memcpy(&x, cell + 4, 2);
    std::memcpy(&y, cell + 6, 2);
    std::memcpy(&n, cell + 8, 2);
    EXPECT_EQ(x, 3 * 54 + 150);
    EXPECT_EQ(y, 4 * 54 + 250);
    EXPECT_EQ(n, 24);
    EXPECT_EQ(bets[0].body[0], 0);  // number 1 not marked
    // marks are refused while the markers run
    Mark(5);
    EXPECT_FALSE(Marked(5));
}

TEST(RouletteMarkers, NeverShareARowOrAColumnWhileRunning) {
    cltRecordingGameHost host;
    host.itemUnique_ = ROULETTE_TICKET_ITEM;
    host.itemCount_ = 1;
    // Sixty seeds give sixty different but repeatable runs; the seed is printed on failure so that
    // the run can be replayed.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        platform::SetFakeClock(1000);
        platform::SeedGameRand(seed);
        CRouletteGame game(host);
        game.Init();
        game.Update();
        // One mark is needed first, because a spin without a mark is ignored.
        game.OnClick(10, 10, 0);
        game.OnClick(0, 0, 1);
        ASSERT_EQ(game.GetState(), 2);
        // 300 steps of 97 ms make 29.1 s, which stays below the 30 s at which the first number is
        // revealed.
        for (int step = 0; step < 300; ++step) {
            platform::AdvanceFakeClock(97);
            game.Update();
            for (SI32 i = 0; i < CRouletteGame::kMarkers; ++i) {
                const sRouletteMarker& a = game.Marker(i);
                if (a.siCol < 0) continue;
                ASSERT_LT(a.siCol, 5);
                ASSERT_LT(a.siRow, 5);
                // Comparing only with the earlier markers still covers every pair once.
                for (SI32 j = 0; j < i; ++j) {
                    ASSERT_NE(game.Marker(j).siCol, a.siCol) << "seed " << seed;
                    ASSERT_NE(game.Marker(j).siRow, a.siRow) << "seed " << seed;
                }
            }
        }
    }
    // This test has no fixture to put the real clock back.
    platform::ClearFakeClock();
}

TEST_F(RouletteGameTest, RevealsOneNumberASecondAndAMarkedNumberHits) {
    Mark(7);
    Mark(9);
    game_->OnClick(0, 0, 1);
    // the answer arrives while the markers run; the fourth number never came
    game_->SetResults({7, 3, 25, 0, 12});
    for (int i = 0; i < 299; ++i) Frame(100);  // 29.9 s
    for (SI32 k = 0; k < 5; ++k) EXPECT_FALSE(game_->Marker(k).uiRevealed);
    Frame(200);  // 30.1 s
    EXPECT_TRUE(game_->Marker(0).uiRevealed);
    // Number 7 has index 6, and both 6 % 5 and 6 / 5 give 1.
    EXPECT_EQ(game_->Marker(0).siCol, 1);
    EXPECT_EQ(game_->Marker(0).siRow, 1);
    EXPECT_FALSE(game_->Marker(1).uiRevealed);
    // Marker k is due at 30 + k seconds, so at 34.1 s all five have had their turn while the
    // outcome is still ahead.
    for (int i = 0; i < 40; ++i) Frame(100);  // 34.1 s
    EXPECT_EQ(game_->Marker(2).siCol, 4);
    EXPECT_EQ(game_->Marker(2).siRow, 4);
    const sRouletteMarker& missing = game_->Marker(3);
    // A result of 0 leaves its marker unrevealed, yet it must still stand on a cell of the board.
    EXPECT_FALSE(missing.uiRevealed);
    EXPECT_GE(missing.siCol, 0);
    EXPECT_LT(missing.siCol, 5);
    EXPECT_GE(missing.siRow, 0);
    EXPECT_LT(missing.siRow, 5);
    EXPECT_TRUE(game_->Marker(4).uiRevealed);
    EXPECT_EQ(game_->GetState(), 2);

    // The count changes before the outcome frame, after which Tickets() must show the new value.
    host_.itemCount_ = 1;
    Frame(1000);  // 35.1 s: the outcome
    EXPECT_EQ(game_->GetState(), 3);
    EXPECT_TRUE(game_->Board().aCells[6].uiHit);
    // Number 9 was marked but not drawn, so a hit needs both the mark and the result.
    EXPECT_FALSE(game_->Board().aCells[8].uiHit);
    EXPECT_FALSE(game_->Board().aCells[2].uiHit);  // drawn but not marked
    EXPECT_EQ(game_->Tickets(), 1);
    // The bets are already cleared here, while the hit flags stay for drawing.
    EXPECT_EQ(game_->Board().siBetCount, 0);

    DrawLog log;
    // The recorder is global and points at a local object, so it is removed again before log goes
    // out of scope.
    g_Graphics.SetDrawRecorder(&log);
    game_->Draw(0, 0);
    g_Graphics.SetDrawRecorder(nullptr);
    // the hit frame under the marker on number 7 (cell x 204, y 304) and over the first top cell
    EXPECT_TRUE(log.Has(5, 3 * 1 + 204 - 6, 3 * 1 + 304 - 14));
    EXPECT_TRUE(log.Has(5, 150 + 10 - 15, 250 - 90));
    // the marker on 25 did not hit: the plain marker frame
    EXPECT_TRUE(log.Has(4, 3 * 4 + 366 - 6, 3 * 4 + 466 - 14));

    // 51 frames of 100 ms are 5.1 s, enough to take the outcome display into state 4.
    for (int i = 0; i < 51; ++i) Frame(100);
    EXPECT_EQ(game_->GetState(), 4);
    while (game_->GetState() == 4) Frame();
    EXPECT_EQ(game_->GetState(), 0);
    EXPECT_EQ(game_->CrossingX(), 1000);
    EXPECT_TRUE(host_.Played("SOUND_EFFECT_SWALLOW"));
    // One more frame opens the next round: the old marks go and the spin button is enabled again.
    Frame();
    EXPECT_EQ(game_->GetState(), 1);
    EXPECT_FALSE(Marked(7));
    EXPECT_TRUE(host_.spinEnabled_);
}

TEST_F(RouletteGameTest, ALateFramePastTheRevealsStillEndsTheSpin) {
    Mark(4);
    game_->OnClick(0, 0, 1);
    game_->SetResults({4, 5, 6, 7, 8});
    Frame(1000);
    // This single step lies 41 s after the spin, so one Update has to handle all five reveals and
    // the outcome together.
    Frame(40000);  // the client stalled past the whole reveal window
    EXPECT_EQ(game_->GetState(), 3);
    EXPECT_TRUE(game_->Board().aCells[3].uiHit);
    EXPECT_EQ(game_->Board().uiSpinning, 0);
}

TEST_F(RouletteGameTest, LeaveSendsAnEmptyMessage) {
    game_->Board().SendLeave(host_);
    const auto leaves = host_.Sent(GAMEMSG_REQUEST_ROULETTE_LEAVE);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].size, 5);
}

}  // namespace
