/*
 * Plays the block game without a window, over a host that records sounds, messages and the close
 * request. The fake clock and scripted random numbers make each run repeatable: the fixture fills
 * the field with a pattern that has no line, and a test then plants the kinds it needs, clicks
 * cells and steps frames. Results are read from the board, from the recorded state changes and
 * from the messages the host received. Clicks act at once and do not move the clock, while slides,
 * falls and the end of the game need frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/menus/games/CMonsterCorporationGame.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "tests/dialogs/menus/games/MiniGameHost.h"

namespace {

using Board = CMonsterCorporationBoard;

// A fill without any line: neighbours in a row differ by 1, in a column by 3 (modulo 6).
SI32 PatternKind(SI32 row, SI32 col) { return (col + 3 * row) % 6; }

// The fill takes one draw per cell, row by row, so the values are listed in that order. They stay
// within 0 to 5 and so never place the special kind 7. Row 2, column 1 gets (1 + 6) % 6 = 1.
std::vector<int> PatternScript() {
    std::vector<int> values;
    for (SI32 r = 0; r < Board::kField; ++r)
        for (SI32 c = 0; c < Board::kField; ++c) values.push_back(PatternKind(r, c));
    return values;
}

// A click position inside the given cell.
SI32 CellX(SI32 col) { return 150 + col * 52 + 10; }
// The field starts at 150,116 and a cell is 52 wide and high; the 10 moves the point off the
// cell's edge. Row 2 gives 116 + 104 + 10 = 230.
SI32 CellY(SI32 row) { return 116 + row * 52 + 10; }

class BlockGameTest : public ::testing::Test {
protected:
    // The script has to be in place before Init, which draws the fill. It is cleared afterwards so
    // that later refills come from the generator seeded with 7.
    void SetUp() override {
        platform::SetFakeClock(10000);
        platform::SeedGameRand(7);
        platform::ScriptGameRand(PatternScript());
        game_ = std::make_unique<CMonsterCorporationGame>(host_);
        EXPECT_TRUE(game_->Init());
        platform::ClearGameRandScript();
    }
    // The clock and the random script belong to the platform layer, not to the game object, so
    // they would carry over into the next test.
    void TearDown() override {
        platform::ClearGameRandScript();
        platform::ClearFakeClock();
    }

    // One frame: the host's Action then its DrawBack.
    void Frame(UI32 ms = 20) {
        // The clock moves first so that Update sees the elapsed time. The state is noted once
        // after drawing and only when it differs from the last one, so a state entered and left
        // within one frame does not show up in states_.
        platform::AdvanceFakeClock(ms);
        game_->Update();
        game_->Draw(0, 0);
        if (states_.empty() || states_.back() != game_->GetState()) states_.push_back(game_->GetState());
    }
    // Returns at once if the state is already reached. The default limit is 2000 frames of 20 ms,
    // 40 seconds of game time. A failed ASSERT here leaves only this helper; the calling test goes
    // on.
    void RunUntil(SI32 state, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && game_->GetState() != state; ++i) Frame();
        ASSERT_EQ(game_->GetState(), state);
    }
    // The board holds each kind in three copies, and all of them must agree. Only the kind is
    // changed: a test that plants the special block has to set siSpecialOnBoard itself.
    void SetKind(SI32 row, SI32 col, SI32 kind) {
        Board& b = game_->Board();
        b.A[row][col].kind = b.B[row][col].kind = b.C[row][col].kind = kind;
    }
    // Takes the column first, unlike SetKind and the board arrays: Click(3, 2) hits A[2][3].
    void Click(SI32 col, SI32 row) { game_->OnClick(CellX(col), CellY(row), 0); }

    // Declared before game_, which is constructed over it, so that the host is destroyed last.
    cltRecordingGameHost host_;
    std::unique_ptr<CMonsterCorporationGame> game_;
    std::vector<SI32> states_;
};

TEST_F(BlockGameTest, FillWithoutLineSlidesInAndWaitsForInput) {
    Board& b = game_->Board();
    // Runs over kSize, not kField, to take in the border in row 8 and column 8.
    for (SI32 r = 0; r < Board::kSize; ++r) {
        for (SI32 c = 0; c < Board::kSize; ++c) {
            const SI32 want = (r == 8 || c == 8) ? Board::kBorder : PatternKind(r, c);
            ASSERT_EQ(b.A[r][c].kind, want) << r << "," << c;
            EXPECT_EQ(b.B[r][c].kind, want);
            EXPECT_EQ(b.C[r][c].kind, want);
            EXPECT_EQ(b.A[r][c].homeX, c * 52);
            EXPECT_EQ(b.C[r][c].homeY, r * 52);
        }
    }
    RunUntil(5);
    EXPECT_EQ(b.siBoardTop, 116);
    EXPECT_EQ(states_, (std::vector<SI32>{0, 1, 5}));
    EXPECT_TRUE(host_.Played("SOUND_EFFECT_MINIGAME_MONSTERCORP_DOWN"));
    EXPECT_TRUE(host_.sent_.empty());
}

// Uses a game of its own because the fixture's field is already filled. The first 7 is kept as the
// special block; the same draw for the next cell then gives 7 % 7 = 0, so a second special cannot
// appear.
TEST_F(BlockGameTest, FirstDrawOfSevenPlacesTheOnlySpecialBlock) {
    std::vector<int> script(64, 7);
    platform::ScriptGameRand(script);
    CMonsterCorporationGame game(host_);
    game.Init();
    // after one special every draw is modulo 7: 7 % 7
    EXPECT_EQ(game.Board().A[0][0].kind, 7);
    EXPECT_EQ(game.Board().A[0][1].kind, 0);
    EXPECT_EQ(game.Board().siSpecialOnBoard, 1);
}

// The field spans 8 * 52 = 416 pixels each way, so 565 and 531 are the last points inside, and 566
// and 532 the first outside.
TEST_F(BlockGameTest, ClicksOutsideThePlayFieldDoNothing) {
    RunUntil(5);
    struct Case {
        SI32 x, y;
        bool inside;
    } cases[] = {
        {150, 116, true},  {565, 531, true},  {566, 200, false},
        {300, 532, false}, {149, 200, false}, {300, 115, false},
    };
    for (const Case& c : cases) {
        // 42 is a marker: a click outside has to reset it to 0, even though it selects nothing.
        game_->Board().siSecondKind = 42;
        host_.sounds_.clear();
        game_->OnClick(c.x, c.y, 0);
        EXPECT_EQ(game_->Board().siOneSelected, c.inside ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(host_.Played("SOUND_EFFECT_MINIGAME_MONSTERCORP_CLICK"), c.inside);
        if (!c.inside) {
            EXPECT_EQ(game_->Board().siSecondKind, 0);
        }
        // deselect again for the next case
        if (c.inside) game_->OnClick(c.x, c.y, 0);
    }
}

// No frame runs between the clicks, so the gauge changes by the penalties alone: 50, 48, 46.
TEST_F(BlockGameTest, ReselectingOrANonNeighbourCostsTwentyPointsAndTwoSeconds) {
    RunUntil(5);
    Board& b = game_->Board();
    game_->SetScore(100);
    b.fGauge = 50.0f;

    Click(2, 2);
    EXPECT_EQ(b.A[2][2].selected, 1);
    Click(2, 2);  // the same block: deselected
    EXPECT_EQ(b.A[2][2].selected, 0);
    EXPECT_EQ(b.A[2][2].highlight, 0);
    EXPECT_EQ(b.siOneSelected, 0);
    EXPECT_EQ(b.siScore, 80);
    EXPECT_FLOAT_EQ(b.fGauge, 48.0f);

    Click(2, 2);
    Click(4, 4);  // not a neighbour: the selection stays
    EXPECT_EQ(b.A[2][2].selected, 1);
    EXPECT_EQ(b.siOneSelected, 1);
    EXPECT_EQ(b.siScore, 60);
    EXPECT_FLOAT_EQ(b.fGauge, 46.0f);
    Click(3, 3);  // a diagonal is no neighbour either
    EXPECT_EQ(b.siScore, 40);
    EXPECT_EQ(game_->GetState(), 5);

    const auto scores = host_.Sent(GAMEMSG_REQUEST_MINIGAME_SCORE);
    ASSERT_EQ(scores.size(), 3u);
    for (const sSentMsg& m : scores) {
        // A header of 5 bytes and two words of 4 bytes make 13. The words are the sign of the
        // change and its size, here -1 and 20.
        EXPECT_EQ(m.size, 13);
        EXPECT_EQ(m.Word(0), -1);
        EXPECT_EQ(m.Word(1), 20);
    }
}

// From 10 the penalty of 20 would lead to -10; the score stops at 0, and a second penalty leaves
// it there.
TEST_F(BlockGameTest, ScoreNeverFallsBelowZero) {
    RunUntil(5);
    game_->SetScore(10);
    Click(1, 1);
    Click(1, 1);
    EXPECT_EQ(game_->Board().siScore, 0);
    Click(1, 1);
    Click(1, 1);
    EXPECT_EQ(game_->Board().siScore, 0);
    EXPECT_EQ(game_->GetResult(), 0);
}

TEST_F(BlockGameTest, SwapWithoutLineSlidesBackAndCostsThePenalty) {
    RunUntil(5);
    Board& b = game_->Board();
    game_->SetScore(100);
    b.fGauge = 50.0f;
    states_.clear();
    Click(0, 0);
    Click(1, 0);
    EXPECT_EQ(game_->GetState(), 6);
    EXPECT_EQ(b.A[0][0].dir, 2);
    EXPECT_EQ(b.A[0][1].dir, 1);
    // the penalty comes only once the blocks are back
    Frame();
    EXPECT_TRUE(host_.Sent(GAMEMSG_REQUEST_MINIGAME_SCORE).empty());
    RunUntil(5);
    // 6 is the swap, 4 the slide back and 5 the wait for input. State 6 is set by the second click
    // and noted by the frame after it.
    EXPECT_EQ(states_, (std::vector<SI32>{6, 4, 5}));
    EXPECT_TRUE(host_.Played("SOUND_EFFECT_MINIGAME_MONSTERCORP_FAIL"));
    for (auto* board : {&b.A, &b.B, &b.C}) {
        EXPECT_EQ((*board)[0][0].kind, PatternKind(0, 0));
        EXPECT_EQ((*board)[0][1].kind, PatternKind(0, 1));
    }
    EXPECT_EQ(b.A[0][0].x, 0);
    EXPECT_EQ(b.A[0][1].x, 52);
    EXPECT_EQ(b.A[0][0].highlight, 0);
    EXPECT_EQ(b.siScore, 80);
    // Exactly the penalty of 2 is gone although several frames have passed, so the slides
    // themselves cost no time.
    EXPECT_FLOAT_EQ(b.fGauge, 48.0f);
    ASSERT_EQ(host_.Sent(GAMEMSG_REQUEST_MINIGAME_SCORE).size(), 1u);
}

TEST_F(BlockGameTest, ABlockInTwoLinesScoresTwiceAndTheGameRunsThroughItsStates) {
    RunUntil(5);
    Board& b = game_->Board();
    // after swapping (2,2) with (2,3): row 2 starts 6 6 6 and column 2 starts 6 6 6
    SetKind(2, 0, 6);
    SetKind(2, 1, 6);
    SetKind(0, 2, 6);
    SetKind(1, 2, 6);
    SetKind(2, 3, 6);
    b.fGauge = 119.0f;
    states_.clear();
    Click(3, 2);
    Click(2, 2);
    RunUntil(1);
    EXPECT_TRUE(host_.Played("SOUND_EFFECT_MINIGAME_MONSTERCORP_MOVE"));
    // Each line pays 3 blocks at 10 points, and the shared cell (2,2) counts in both: 60 points
    // and 6 messages for 5 broken cells.
    EXPECT_EQ(b.siScore, 60);
    EXPECT_EQ(b.siLines, 2);
    // The gain is cut off at the gauge's ceiling of 120.
    EXPECT_FLOAT_EQ(b.fGauge, 120.0f);
    const auto scores = host_.Sent(GAMEMSG_REQUEST_MINIGAME_SCORE);
    ASSERT_EQ(scores.size(), 6u);
    for (const sSentMsg& m : scores) {
        EXPECT_EQ(m.Word(0), 1);
        EXPECT_EQ(m.Word(1), 10);
    }
    // A broken cell keeps its colour as a negative number: 6 becomes -(6 + 2) = -8.
    EXPECT_EQ(b.B[2][2].kind, -8);
    EXPECT_EQ(b.C[2][2].kind, -8);

    RunUntil(7);
    RunUntil(2);
    // the broken cells refill from above and fall into place
    for (int i = 0; i < 2000 && game_->GetState() == 2; ++i) Frame();
    EXPECT_GE(b.siCascade, 2);
    for (SI32 r = 0; r < Board::kField; ++r)
        for (SI32 c = 0; c < Board::kField; ++c) {
            // The refill is not scripted, so only the range is checked; a negative kind would be a
            // broken cell left unfilled.
            EXPECT_GE(b.A[r][c].kind, 0);
            EXPECT_LE(b.A[r][c].kind, 7);
            EXPECT_EQ(b.A[r][c].y, r * 52);
        }
    // Compares just the first five states, since further lines in the refill may add more.
    EXPECT_EQ(std::vector<SI32>(states_.begin(), states_.begin() + 5), (std::vector<SI32>{6, 1, 7, 2, 1}));
}

// One click is enough here, with no second block to choose. Colour 2 occurs once in each of the 8
// rows, so with the special block itself 9 cells break for 90 points. They are reported in a
// single message of 9 times 10, not block by block as for a line.
TEST_F(BlockGameTest, SpecialBlockBreaksOneColourAndItselfAtTenPointsEach) {
    RunUntil(5);
    Board& b = game_->Board();
    SetKind(3, 3, 7);
    b.siSpecialOnBoard = 1;
    SI32 colourTwo = 0;
    for (SI32 r = 0; r < Board::kField; ++r)
        for (SI32 c = 0; c < Board::kField; ++c) colourTwo += PatternKind(r, c) == 2 && !(r == 3 && c == 3);
    platform::ScriptGameRand({9});  // colour 9 % 7 = 2
    Click(3, 3);
    EXPECT_EQ(game_->GetState(), 3);
    EXPECT_EQ(b.siSpecialOnBoard, 0);
    const SI32 count = colourTwo + 1;
    EXPECT_EQ(b.siScore, 10 * count);
    EXPECT_FLOAT_EQ(b.fGauge, 120.0f);
    const auto scores = host_.Sent(GAMEMSG_REQUEST_MINIGAME_SCORE);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].Word(0), count);
    EXPECT_EQ(scores[0].Word(1), 10);
    // The special block takes the mark of the colour it broke, -(2 + 2), not one made from its own
    // kind 7.
    EXPECT_EQ(b.A[3][3].kind, -4);
    for (SI32 r = 0; r < Board::kField; ++r)
        for (SI32 c = 0; c < Board::kField; ++c) {
            if (PatternKind(r, c) == 2) {
                EXPECT_EQ(b.A[r][c].kind, -4);
            } else if (!(r == 3 && c == 3)) {
                EXPECT_EQ(b.A[r][c].kind, PatternKind(r, c));
            }
        }
    RunUntil(7);
    EXPECT_TRUE(host_.Played("SOUND_EFFECT_MINIGAME_MONSTERCORP_SPECIAL"));
}

// One second empties the half-second gauge and sets state 8. The window stays for two more frames
// of a second and closes on the third, with the result sent once.
TEST_F(BlockGameTest, GaugeRunsOutThenTheGuardedScoreIsSentAndTheWindowCloses) {
    RunUntil(5);
    Board& b = game_->Board();
    game_->SetScore(340);
    b.fGauge = 0.5f;
    Frame(1000);
    EXPECT_EQ(game_->GetState(), 8);
    Click(1, 1);  // no input once over
    EXPECT_EQ(b.siOneSelected, 0);
    Frame(1000);
    Frame(1000);
    EXPECT_EQ(host_.closed_, 0);
    Frame(1000);
    EXPECT_EQ(host_.closed_, 1);
    const auto results = host_.Sent(GAMEMSG_REQUEST_MINIGAME_RESULT);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].size, 9);
    EXPECT_EQ(results[0].Word(0), 340);
}

// SetScore keeps the guard in step with the score; once they disagree the result is 0, not the
// altered number.
TEST_F(BlockGameTest, TamperedScoreFailsTheGuard) {
    game_->SetScore(120);
    EXPECT_EQ(game_->GetResult(), 120);
    game_->TamperScore(99999);
    EXPECT_EQ(game_->GetResult(), 0);
}

}  // namespace
