/*
 * Runs the laser beam and the falling meteors frame by frame and checks what they draw, play and
 * strike. A test casts a magic between two placed characters, advances it with Frame and reads
 * recorded sprites, smoke, sounds or hits. The client tests look at the pictures and the movement,
 * while those in server mode look at the frame and the area of the strike. Random draws for the
 * meteors are scripted after the cast and before the first frame, because that is when their
 * starting counters are still to be rolled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/combat/cltMagicBeams.h"
#include "graphics/CGraphics.h"
#include "tests/NLib/SprFixture.h"
#include "platform/Random.h"
#include "tests/common/combat/MagicClassSupport.h"

using namespace magictest;

namespace {

class MagicBeamsTest : public MagicClassTest {};

TEST_F(MagicBeamsTest, TheStrandsTurnWithTheBeam) {
    // The colours mirror around the middle strand, index 16, which runs along the axis itself.
    const SI32 colours[LASER_STRAND_COUNT] = {118, 118, 140, 140, 46,  46,  181, 181, 152, 152, 152,
                                              18,  18,  18,  255, 255, 255, 255, 255, 18,  18,  18,
                                              152, 152, 152, 181, 181, 46,  46,  140, 140, 118, 118};
    sLaserStrand s[LASER_STRAND_COUNT];
    ASSERT_EQ(cltMagicLaserBeam::Strands(100, 200, 130, 240, s), LASER_STRAND_COUNT);
    for (SI32 i = 0; i < LASER_STRAND_COUNT; ++i) {
        EXPECT_EQ(s[i].colour, colours[i]) << i;
        EXPECT_EQ(s[i].x2 - s[i].x1, 30) << "parallel to the axis";
        EXPECT_EQ(s[i].y2 - s[i].y1, 40);
    }
    // cos 0.6, sin 0.8: the offsets (3.2, -22.4), (0, 0), (-1.4, -0.2), (-22.4, -3.2) cut toward
    // zero
    EXPECT_EQ(s[0].x1, 103);
    EXPECT_EQ(s[0].y1, 178);
    EXPECT_EQ(s[16].x1, 100);
    EXPECT_EQ(s[16].y1, 200);
    EXPECT_EQ(s[17].x1, 99);
    EXPECT_EQ(s[17].y1, 200);
    EXPECT_EQ(s[32].x1, 78);
    EXPECT_EQ(s[32].y1, 197);
    // upward the angle runs the other way round: cos 0.6, sin -0.8
    ASSERT_EQ(cltMagicLaserBeam::Strands(100, 200, 130, 160, s), LASER_STRAND_COUNT);
    EXPECT_EQ(s[0].x1, 78);
    EXPECT_EQ(s[0].y1, 203);
    EXPECT_EQ(s[32].x1, 103);
    EXPECT_EQ(s[32].y1, 222);
    // straight right: (i, i) and (-i, i)
    ASSERT_EQ(cltMagicLaserBeam::Strands(0, 0, 50, 0, s), LASER_STRAND_COUNT);
    // Unturned, the starting points form an arrowhead with its tip at strand 16 and both outer
    // strands 16 pixels behind it.
    EXPECT_EQ(s[0].x1, -16);
    EXPECT_EQ(s[0].y1, -16);
    EXPECT_EQ(s[32].x1, -16);
    EXPECT_EQ(s[32].y1, 16);
    EXPECT_EQ(cltMagicLaserBeam::Strands(7, 7, 7, 7, s), 0) << "one point has no direction";
}

TEST_F(MagicBeamsTest, TheHeadReachesTheTargetInTenDrawnFrames) {
    // Without palette slots the device keeps the last drawn sprite's palette as the lines' palette,
    // which may be one freed by an earlier test: a sprite of this test's own stands in while it runs.
    testsupport::SprFixture fixture;
    fixture.version = SPR_VERSION_WITH_PALETTE;
    fixture.width = fixture.height = 2;
    ASSERT_TRUE(fixture.AddPixels(std::vector<UI8>(4, 1)));
    const std::vector<UI8> bytes = fixture.Bytes();
    CSprFile palette;
    ASSERT_TRUE(palette.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
    g_Graphics.PutSpr(&palette, 0, 0, 0, false);
    Char(Id(1), 8501, 10, 10);
    cltCharCommon* target = Char(Id(2), 8502, 12, 10);  // 80 and 40 pixels away
    ASSERT_TRUE(Cast(Kind(24, 6, 2), 8501, 8502));
    auto* laser = dynamic_cast<cltMagicLaserBeam*>(Running(24));
    ASSERT_NE(laser, nullptr);
    std::vector<SI32> strands;
    for (SI32 f = 1; f <= 11; ++f) {
        Frame();
        strands.push_back(laser->GetDrawnStrands());
        if (f == 10) {
            EXPECT_EQ(laser->GetPosX(), target->GetPixelX());
            EXPECT_EQ(laser->GetPosY(), target->GetPixelY());
        }
    }
    std::vector<SI32> expected(11, LASER_STRAND_COUNT);
    // With the head on the target both ends of the beam's line meet, and a single point yields no
    // strands. By frame 11 the strands are drawn again, so only this one entry is 0.
    expected[9] = 0;  // the head on the target: no strand
    EXPECT_EQ(strands, expected);
    EXPECT_EQ(main->sounds, (std::vector<SI32>{9, 9}));
    RunOut(24);
}

TEST_F(MagicBeamsTest, TheLaserStrikesTheSquareTwoStepsBeforeItsEnd) {
    ServerMode();
    Char(Id(1), 8501, 10, 10);
    cltCharCommon* target = Char(Id(2), 8502, 12, 10);
    ASSERT_TRUE(Cast(Kind(24, 6, 1, 2), 8501, 8502));
    std::vector<SI32> frames;
    for (SI32 f = 1; magics->GetActiveCount(24) > 0; ++f) {
        Frame();
        for (const Hit& h : TakeHits()) {
            frames.push_back(f);
            EXPECT_EQ(h, (Hit{36, MAGIC_HIT_SQUARE, 10, 2, 12, 10}));
        }
    }
    // Six steps of one frame each put the strike at 6 - 2 = frame 4, and it happens once.
    EXPECT_EQ(frames, std::vector<SI32>{4});
    // A dead target does not stop the cast, but the beam then runs out without a strike.
    target->SetLife(0);
    ASSERT_TRUE(Cast(Kind(24, 6, 1, 2), 8501, 8502));
    RunOut(24);
    EXPECT_TRUE(TakeHits().empty());
}

TEST_F(MagicBeamsTest, SwordMeteorsFallAtFourPointsAndLand) {
    CSprFile* sword = Image(111, 3, 20, 30);
    CSprFile* shadow = Image(72, 1, 10, 4);
    Char(Id(1), 8501, 10, 10);
    cltCharCommon* target = Char(Id(2), 8502, 12, 10);
    const auto [cx, cy] = Centre(target);
    ASSERT_TRUE(Cast(Kind(14, 4, 2, 4), 8501, 8502));  // falls of d = 4 frames from step 2
    // The draws are multiples of d = 4, so each leaves remainder 0 and the four meteors fall
    // together.
    platform::ScriptGameRand({4, 8, 12, 16});          // every delay 0
    testsupport::RecordingGraphics rec;
    for (SI32 f = 1; f <= 3; ++f) Frame();
    EXPECT_EQ(rec.OfImage(sword).size(), 0u);
    EXPECT_EQ(rec.OfImage(shadow).size(), 12u) << "four shadows a frame before the fall";
    EXPECT_TRUE(Smokes().empty());
    rec.Clear();
    Frame();  // step 2: counter 1
    const std::vector<std::pair<SI32, SI32>> points = {{0, -50}, {-80, 0}, {-80, 50}, {80, 50}};
    std::vector<Drawn> expected;
    for (const auto& [ox, oy] : points) {
        SI32 sx = 0, sy = 0;
        view->MapPixelToScreen(cx + ox, cy + oy, sx, sy);
        expected.push_back({eSprDraw::Multiply, shadow, 0, sx - 5, sy - 2, false});
        // At counter 1 of 4 the sword has come 1 * 700 / 4 = 175 of its 700 pixels. The -10 and
        // -30 centre the 20 by 30 image and stand it on the point; the shadow is centred by half
        // its 10 by 4.
        expected.push_back({eSprDraw::Spr, sword, 1, sx - 10, 1 * 700 / 4 + sy - 30 - 700, false});
    }
    EXPECT_EQ(DrawnOf(rec), expected);
    for (SI32 f = 5; f <= 7; ++f) Frame();  // the landing frame: counter 4
    std::vector<SmokeSet> impacts, trails;
    // Kind 63 is the trail: four points over four falling frames make 16. The rest belong to the
    // landing, two for each point.
    for (const SmokeSet& s : Smokes()) (s.kind == 63 ? trails : impacts).push_back(s);
    EXPECT_EQ(trails.size(), 16u);
    std::vector<SmokeSet> landed;
    for (const auto& [ox, oy] : points) {
        landed.push_back({62, cx + ox + 10, cy + oy});
        landed.push_back({64, cx + ox, cy + oy});
    }
    EXPECT_EQ(impacts, landed);
    EXPECT_EQ(main->sounds, (std::vector<SI32>{10, 10}));
    RunOut(14);
}

TEST_F(MagicBeamsTest, DelaysByPatternAndShadowsOnlyWithoutAFall) {
    Image(71, 2);
    CSprFile* shadow = Image(72, 1);
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 12, 10);
    ASSERT_TRUE(Cast(Kind(14, 4, 2, 6), 8501, 8502));
    std::vector<int> rolls;
    for (int i = 0; i < 13; ++i) rolls.push_back(100 + 3 * i);
    platform::ScriptGameRand(rolls);
    auto* meteor = dynamic_cast<cltMagicMeteor*>(Running(14));
    ASSERT_NE(meteor, nullptr);
    for (SI32 f = 1; f <= 4; ++f) Frame();
    // The counter starts at the roll's remainder and has moved on once by frame 4. The first roll
    // gives 100 % 13 = 9, so the counter reads 10.
    for (SI32 i = 0; i < METEOR_POINT_COUNT; ++i) EXPECT_EQ(meteor->GetFall(i), (100 + 3 * i) % 13 + 1) << i;
    RunOut(14);
    // Leftover smoke from the first cast would spoil the check below that the second one makes
    // none.
    smokes->ClearAll();
    // no frames per step: d = 0, the meteors never fall
    testsupport::RecordingGraphics rec;
    ASSERT_TRUE(Cast(Kind(14, 4, 0, 1), 8501, 8502));
    RunOut(14);
    EXPECT_FALSE(rec.Records().empty());
    // Equal counts mean that whatever was drawn was a shadow.
    EXPECT_EQ(rec.OfImage(shadow).size(), rec.Records().size());
    EXPECT_TRUE(Smokes().empty());
    // without its image a meteor is not drawn; its shadow and trail still are
    main->images.erase(71);
    rec.Clear();
    ASSERT_TRUE(Cast(Kind(14, 4, 2, 1), 8501, 8502));
    RunOut(14);
    EXPECT_EQ(rec.OfImage(shadow).size(), rec.Records().size());
    EXPECT_EQ(Smokes().size(), 5u) << "four trails and the impact";
}

TEST_F(MagicBeamsTest, TheServerStrikesAtTheLastStepAndNeverMovesTheCounters) {
    ServerMode();
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 12, 10);
    ASSERT_TRUE(Cast(Kind(14, 4, 2, 4), 8501, 8502));
    auto* meteor = dynamic_cast<cltMagicMeteor*>(Running(14));
    ASSERT_NE(meteor, nullptr);
    std::vector<SI32> frames;
    for (SI32 f = 1; magics->GetActiveCount(14) > 0; ++f) {
        Frame();
        // The counters serve the drawing only, so the server leaves them at 0 and times the strike
        // by steps.
        for (SI32 i = 0; i < METEOR_POINT_COUNT; ++i) EXPECT_EQ(meteor->GetFall(i), 0);
        for (const Hit& h : TakeHits()) {
            frames.push_back(f);
            EXPECT_EQ(h, (Hit{36, MAGIC_HIT_SQUARE, 10, 4, 12, 10})) << "a square of half side 4";
        }
    }
    // With two frames a step, the last of the four steps, number 3, begins at frame 3 * 2 = 6.
    EXPECT_EQ(frames, std::vector<SI32>{6});
}

}  // namespace
