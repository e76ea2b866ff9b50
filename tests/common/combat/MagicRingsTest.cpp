/*
 * Runs the ring, fire ground and whirlpool magics frame by frame and checks when they strike,
 * where they move and what they draw. Characters are placed first, then Kind sets the timing, Cast
 * starts the magic and Frame or RunOut advances it. In server mode the results are the hits taken
 * from the queue; in client mode they are sprite records, sounds and smokes. A magic's own
 * position is read through Running, which needs the magic still active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/combat/cltMagicRings.h"
#include "tests/common/combat/MagicClassSupport.h"

using namespace magictest;

namespace {

class MagicRingsTest : public MagicClassTest {
protected:
    // The rings of the hits queued while the type's magic runs to its end.
    std::vector<SI32> Rings(SI32 type) {
        std::vector<SI32> rings;
        // The cap of 200 frames keeps an endless magic from hanging the test. Frame comes before
        // TakeHits because the hits are queued while the magic acts.
        for (SI32 f = 1; magics->GetActiveCount(type) > 0 && f < 200; ++f) {
            Frame();
            for (const Hit& h : TakeHits()) {
                EXPECT_EQ(h.length, 32);
                EXPECT_EQ(h.code, MAGIC_HIT_RING);
                rings.push_back(h.e0);
            }
        }
        return rings;
    }
};

TEST_F(MagicRingsTest, RingsGrowByTheHitInterval) {
    ServerMode();
    Char(Id(1), 8501);
    cltCharCommon* target = Char(Id(2), 8502, 14, 12);
    // Nine steps of one frame with hit interval 2: the ring is step / 2, struck at the steps
    // divisible by 2. Step 0 passes unseen because a magic moves on before it acts, and the ninth
    // frame ends it, so rings 1 to 4 come in frames 2 to 8.
    ASSERT_TRUE(Cast(Kind(6, 9, 1, 2), 8501, 8502));
    std::vector<Hit> hits;
    std::vector<SI32> frames;
    for (SI32 f = 1; f <= 9; ++f) {
        Frame();
        for (const Hit& h : TakeHits()) {
            hits.push_back(h);
            frames.push_back(f);
        }
    }
    EXPECT_EQ(frames, (std::vector<SI32>{2, 4, 6, 8}));
    EXPECT_EQ(hits, (std::vector<Hit>{{32, MAGIC_HIT_RING, 10, 1, 2, 0},
                                      {32, MAGIC_HIT_RING, 10, 2, 2, 0},
                                      {32, MAGIC_HIT_RING, 10, 3, 2, 0},
                                      {32, MAGIC_HIT_RING, 10, 4, 2, 0}}));
    // the first frame of a step only; the earthquake alike
    ASSERT_TRUE(Cast(Kind(6, 5, 3, 2), 8501, 8502));
    EXPECT_EQ(Rings(6), (std::vector<SI32>{1, 2}));
    ASSERT_TRUE(Cast(Kind(49, 5, 3, 2), 8501, 8502));
    EXPECT_EQ(Rings(49), (std::vector<SI32>{1, 2}));
    // poison flame and fire burn: every frame of a ring step, step 0 included, while the target
    // lives
    ASSERT_TRUE(Cast(Kind(13, 5, 3, 2), 8501, 8502));
    // Rings 1 and 2 get all three frames of steps 2 and 4. Ring 0 gets only two, since the first
    // frame of step 0 is never acted on; with one frame a step, as in the next cast, it is gone
    // altogether.
    EXPECT_EQ(Rings(13), (std::vector<SI32>{0, 0, 1, 1, 1, 2, 2, 2}));
    ASSERT_TRUE(Cast(Kind(13, 5, 1, 2), 8501, 8502));
    EXPECT_EQ(Rings(13), (std::vector<SI32>{1, 2}));
    ASSERT_TRUE(Cast(Kind(64, 5, 1, 2), 8501, 8502));
    EXPECT_EQ(Rings(64), (std::vector<SI32>{1, 2}));
    ASSERT_TRUE(Cast(Kind(41, 3, 2, 1), 8501, 8502));
    EXPECT_EQ(Rings(41), (std::vector<SI32>{0, 1, 1, 2, 2}));
    target->SetLife(0);
    ASSERT_TRUE(Cast(Kind(41, 3, 2, 1), 8501, 8502));
    EXPECT_TRUE(Rings(41).empty());
    ASSERT_TRUE(Cast(Kind(6, 9, 1, 2), 8501, 8502));
    EXPECT_EQ(Rings(6), (std::vector<SI32>{1, 2, 3, 4})) << "the flame does not look at the target";
    // a kind without a hit interval has no ring to strike
    for (SI32 type : {6, 49, 13, 41}) {
        ASSERT_TRUE(Cast(Kind(type, 4, 2, 0), 8501, 8502)) << type;
        EXPECT_TRUE(Rings(type).empty()) << type;
    }
}

TEST_F(MagicRingsTest, ThePicturesRoundTheCasterAndTheToadDrawsNothing) {
    CSprFile* flame = Image(41, 4, 20, 10);
    CSprFile* poison = Image(66, 4, 20, 10);
    CSprFile* ring = Image(107, 4, 40, 20);
    CSprFile* burn = Image(106, 4, 20, 30);
    cltCharCommon* caster = Char(Id(1), 8501, 12, 10);
    Char(Id(2), 8502, 14, 12);
    dynamic_cast<cltCharClient*>(caster)->siImageHeight = 52;  // raised by 10
    const auto [sx, sy] = Screen(caster);
    testsupport::RecordingGraphics rec;
    ASSERT_TRUE(Cast(Kind(6, 2, 2, 1), 8501, 8502));
    // Four frames give three pictures: one of step 0, two of step 1, and the last frame ends the
    // magic without drawing.
    RunOut(6);
    EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{eSprDraw::Lighten, flame, 0, sx - 10, sy - 5, false},
                                                {eSprDraw::Lighten, flame, 1, sx - 10, sy - 5, false},
                                                {eSprDraw::Lighten, flame, 1, sx - 10, sy - 5, false}}));
    EXPECT_EQ(main->sounds, (std::vector<SI32>{7, 7})) << "each frame of step 1";
    rec.Clear();
    ASSERT_TRUE(Cast(Kind(13, 2, 1, 1), 8501, 8502));
    ASSERT_TRUE(Cast(Kind(64, 2, 1, 1), 8501, 8502));
    ASSERT_TRUE(Cast(Kind(41, 2, 1, 1), 8501, 8502));
    Frame();
    // The raise of 10 shows only in these three: heights 10, 20 and 30 give sy - 5 - 10, sy - 10 -
    // 10 and sy - 15 - 10, while type 6 above stays at sy - 5.
    EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{eSprDraw::Lighten, poison, 1, sx - 10, sy - 15, false},
                                                {eSprDraw::Screen, ring, 1, sx - 20, sy - 20, false},
                                                {eSprDraw::Screen, burn, 1, sx - 10, sy - 25, false}}));
    EXPECT_TRUE(TakeHits().empty());
}

TEST_F(MagicRingsTest, TheFireGroundRunsToTheTargetInMovesOfAtMostSixtyPixels) {
    Char(Id(1), 8501, 10, 10);
    auto* target = dynamic_cast<cltCharClient*>(Char(Id(2), 8502, 10, 10));
    ASSERT_NE(target, nullptr);
    for (const auto& [distance, moves] : {std::pair<SI32, SI32>{59, 1}, {60, 2}, {179, 3}}) {
        // Both characters stand on one tile, so this offset is the whole distance. CalcPixelPos
        // must follow it before the cast, to carry it into the pixel position.
        target->siMoveDrawX = distance;
        target->CalcPixelPos();
        ASSERT_TRUE(Cast(Kind(26, 10, 2), 8501, 8502));
        auto* fire = dynamic_cast<cltMagicFireGround*>(Running(26));
        ASSERT_NE(fire, nullptr);
        // The count is distance / 60 + 1 in whole numbers: 59 gives 1, 60 gives 2 and 179 gives 3,
        // with steps of 59, 30 and 59 pixels.
        EXPECT_EQ(fire->GetMoveNum(), moves) << distance;
        EXPECT_EQ(fire->GetStepX(), distance / moves);
        EXPECT_EQ(RunOut(26), 2 * moves) << "one move a step, ending on arrival";
    }
}

TEST_F(MagicRingsTest, TheFireGroundStrikesOnArrivalAndLeavesItsSmokes) {
    ServerMode();
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 12, 10);  // 80, 40 pixels away: 2 moves
    ASSERT_TRUE(Cast(Kind(26, 10, 1, 1), 8501, 8502));
    EXPECT_EQ(RunOut(26), 2);
    EXPECT_EQ(TakeHits(), (std::vector<Hit>{{36, MAGIC_HIT_SQUARE, 10, 1, 12, 10}}));
    cm->GetChar(Id(2))->SetLife(0);
    ASSERT_TRUE(Cast(Kind(26, 10, 1, 1), 8501, 8502));
    EXPECT_EQ(RunOut(26), 2) << "the trail still ends";
    EXPECT_TRUE(TakeHits().empty());
}

TEST_F(MagicRingsTest, TheFireGroundsSmokesInTheClient) {
    cltCharCommon* caster = Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 12, 10);
    ASSERT_TRUE(Cast(Kind(26, 10, 1, 1), 8501, 8502));
    RunOut(26);
    const SI32 x = caster->GetPixelX(), y = caster->GetPixelY() + 20;
    // the head at each move, and once more at the last two
    EXPECT_EQ(Smokes(), (std::vector<SmokeSet>{{40, x + 40, y + 20}, {41, x + 80, y + 40}}));
}

TEST_F(MagicRingsTest, TheWhirlPoolChasesStrikesEveryFortyTicksAndEndsByItsDuration) {
    ServerMode();
    Char(Id(1), 8501, 10, 10);                          // (0, 400)
    cltCharCommon* target = Char(Id(2), 8502, 12, 10);  // (80, 440)
    ASSERT_TRUE(Cast(Kind(5, 4, 1, 1, 120), 8501, 8502));
    auto* pool = dynamic_cast<cltMagicWhirlPool*>(Running(5));
    ASSERT_NE(pool, nullptr);
    std::vector<SI32> hitTicks;
    std::vector<std::pair<SI32, SI32>> path;
    SI32 frames = 0;
    while (magics->GetActiveCount(5) > 0 && frames < 300) {
        Frame();
        ++frames;
        // pool points at the running magic, so it is read only in early frames, long before the
        // end at frame 120.
        if (frames == 1 || frames == 6 || frames == 13) path.emplace_back(pool->GetPosX(), pool->GetPosY());
        for (const Hit& h : TakeHits()) {
            hitTicks.push_back(frames);
            EXPECT_EQ(h.code, MAGIC_HIT_SQUARE);
            EXPECT_EQ(h.e0, 1);
        }
    }
    EXPECT_EQ(frames, 120);
    // 120 is a multiple of 40 as well, but the pool ends in that frame and strikes no more.
    EXPECT_EQ(hitTicks, (std::vector<SI32>{40, 80}));
    // aimed at once, five pixels an axis a frame, aimed again every sixth frame
    EXPECT_EQ(path, (std::vector<std::pair<SI32, SI32>>{{5, 405}, {30, 430}, {65, 455}}));
    // a dead target stops the hits, and the life still runs out; no duration: its steps
    target->SetLife(0);
    ASSERT_TRUE(Cast(Kind(5, 4, 1, 1, 120), 8501, 8502));
    EXPECT_EQ(RunOut(5), 120);
    EXPECT_TRUE(TakeHits().empty());
    target->SetLife(100);
    ASSERT_TRUE(Cast(Kind(5, 4, 2, 1, 0), 8501, 8502));
    // Without a duration the length is 4 steps x 2 frames = 8.
    EXPECT_EQ(RunOut(5), 8);
    EXPECT_FALSE(Cast(Kind(5, 4, 2, 1, 0), 9999, 8502)) << "the caster must be alive";
}

TEST_F(MagicRingsTest, TheWhirlPoolSoundsAtTheCast) {
    CSprFile* image = Image(42, 4, 20, 10);
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 12, 10);
    testsupport::RecordingGraphics rec;
    ASSERT_TRUE(Cast(Kind(5, 4, 1, 1, 3), 8501, 8502));
    // No frame has run yet, so the sound belongs to the cast and not to a step.
    EXPECT_EQ(main->sounds, std::vector<SI32>{8});
    Frame();
    auto* pool = dynamic_cast<cltMagicWhirlPool*>(Running(5));
    ASSERT_NE(pool, nullptr);
    SI32 sx = 0, sy = 0;
    view->MapPixelToScreen(pool->GetPosX(), pool->GetPosY(), sx, sy);
    EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{eSprDraw::Lighten, image, 2, sx - 10, sy - 5, false}}))
        << "the picture's frame cycles twice a frame while it moves";
}

}  // namespace
