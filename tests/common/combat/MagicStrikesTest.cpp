/*
 * Steps the strike, heal and picture magics through their frames and compares the outcome with
 * tables. In server mode HitsOf collects the queued hits together with the frames they came in; in
 * client mode the same stepping yields sprite records, sounds and smokes. Expected positions are
 * worked out from the image sizes a test sets up and from the target's Screen or Centre. Images
 * have to be registered before the frames that draw them, and a magic run out before the next
 * records are compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/combat/cltMagicStrikes.h"
#include "tests/common/combat/MagicClassSupport.h"

using namespace magictest;

namespace {

class MagicStrikesTest : public MagicClassTest {
protected:
    // Runs the type's magic to its end: the frames (1-based) in which hits were queued, and the
    // hits.
    std::pair<std::vector<SI32>, std::vector<Hit>> HitsOf(SI32 type) {
        std::vector<SI32> frames;
        std::vector<Hit> hits;
        for (SI32 f = 1; magics->GetActiveCount(type) > 0 && f < 200; ++f) {
            Frame();
            for (const Hit& h : TakeHits()) {
                frames.push_back(f);
                hits.push_back(h);
            }
        }
        return {frames, hits};
    }
};

TEST_F(MagicStrikesTest, TheHitComesAtItsStepOnlyWhenThatStepIsSeen) {
    ServerMode();
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 14, 12);  // centre (80, 520): tile (14, 12)
    struct Case {
        SI32 type, steps, framesPerStep;
        std::vector<SI32> frames;
        std::vector<Hit> hits;
    };
    const Hit target{24, MAGIC_HIT_TARGET, 10, 0, 0, 0};
    // The 3 is the fourth argument of Kind in the loop below. Only the square hits carry it, with
    // the target's tile; the target hit leaves its last fields 0.
    const Hit square{36, MAGIC_HIT_SQUARE, 10, 3, 14, 12};
    // Types 3, 4, 7, 27, 29 and 46 strike at the start of step steps / 3: 9 / 3 is step 3, while 2
    // / 3 is step 0, whose first frame is never seen, so no hit comes. For 16, 18 and 92 the table
    // pairs a count without a hit with the next one up that has it, such as 7 and 8 steps for type
    // 92.
    const Case cases[] = {
        {3, 6, 2, {4}, {target}},  // step 2 begins in the fourth frame
        {3, 2, 2, {}, {}},         {4, 9, 1, {3}, {target}},  {7, 3, 1, {1}, {target}},  {27, 6, 1, {2}, {target}},
        {46, 6, 1, {2}, {target}}, {29, 6, 1, {2}, {target}}, {15, 7, 3, {}, {}},        {15, 9, 1, {2}, {square}},
        {17, 7, 1, {}, {}},        {92, 7, 1, {}, {}},        {92, 8, 2, {2}, {square}}, {16, 3, 1, {}, {}},
        {16, 4, 1, {1}, {square}}, {18, 2, 1, {}, {}},        {18, 3, 1, {1}, {square}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Cast(Kind(c.type, c.steps, c.framesPerStep, 3), 8501, 8502)) << c.type;
        const auto [frames, hits] = HitsOf(c.type);
        EXPECT_EQ(frames, c.frames) << c.type << " of " << c.steps;
        EXPECT_EQ(hits, c.hits) << c.type << " of " << c.steps;
    }
    // a target dead at the hit step takes nothing; the magic runs on
    ASSERT_TRUE(Cast(Kind(3, 6, 1), 8501, 8502));
    // The target dies after the cast, so it is the check at the hit step that is tested here, not
    // one made while casting.
    cm->GetChar(Id(2))->SetLife(0);
    EXPECT_TRUE(HitsOf(3).second.empty());
    // a target not in the table refuses the cast
    EXPECT_FALSE(Cast(Kind(3, 6, 1), 8501, 9999));
}

TEST_F(MagicStrikesTest, TheHealGivesFourTimesTheManaAtMostWhatIsMissing) {
    ServerMode();
    Char(Id(1), 8501);
    cltCharCommon* target = Char(Id(2), 8502, 14, 12);
    const SI32 kind = Kind(8, 3, 1);
    // Full life is 1000 and the mana 30, so the heal is the smaller of 4 * 30 and 1000 - life: 950
    // lacks 50, 800 lacks 200 but gets 120. At full life a hit of 0 is still queued, unlike the
    // cast without mana.
    const struct { SI32 life, healed; } cases[] = {{950, 50}, {800, 120}, {1000, 0}};
    for (const auto& c : cases) {
        target->SetLife(c.life);
        ASSERT_TRUE(Cast(kind, 8501, 8502, 30));
        const auto [frames, hits] = HitsOf(8);
        EXPECT_EQ(frames, std::vector<SI32>{1});
        EXPECT_EQ(hits, (std::vector<Hit>{{24, MAGIC_HIT_HEAL, c.healed, 0, 0, 0}})) << c.life;
    }
    ASSERT_TRUE(Cast(kind, 8501, 8502, 0));
    EXPECT_TRUE(HitsOf(8).first.empty()) << "no mana spent, no heal";
    EXPECT_FALSE(Cast(kind, 9999, 8502, 30)) << "the caster must be there";
}

TEST_F(MagicStrikesTest, TheThunderDrawsOnTheTargetAndSoundsThroughStepOne) {
    CSprFile* image = Image(39, 6, 20, 10);
    Char(Id(1), 8501, 10, 10);
    cltCharCommon* target = Char(Id(2), 8502, 14, 12);
    const auto [sx, sy] = Screen(target);
    ASSERT_TRUE(Cast(Kind(3, 3, 2), 8501, 8502));
    testsupport::RecordingGraphics rec;
    EXPECT_EQ(RunOut(3), 6);
    std::vector<Drawn> expected;
    // Step 0 shows once, since its first frame is passed over, and the sixth frame ends the magic
    // undrawn. The image's 6 frames serve as two layers of three, step and step + 3.
    for (SI32 step : {0, 1, 1, 2, 2}) {
        expected.push_back({eSprDraw::Spr, image, step, sx - 10, sy - 10, false});
        expected.push_back({eSprDraw::Lighten, image, step + 3, sx - 10, sy - 10, false});
    }
    EXPECT_EQ(DrawnOf(rec), expected);
    EXPECT_EQ(main->sounds, (std::vector<SI32>{1, 1})) << "each frame of step 1";
    EXPECT_TRUE(TakeHits().empty()) << "the client queues no hit";
    // the sound needs the target alive; the sword bomb's does not
    target->SetLife(0);
    main->sounds.clear();
    ASSERT_TRUE(Cast(Kind(3, 3, 2), 8501, 8502));
    RunOut(3);
    ASSERT_TRUE(Cast(Kind(27, 3, 2), 8501, 8502));
    RunOut(27);
    // Both entries are the sword bomb's; the thunder cast before it added none.
    EXPECT_EQ(main->sounds, (std::vector<SI32>{3, 3}));
}

TEST_F(MagicStrikesTest, TwoImagesAtOnePlace) {
    CSprFile* bomb1 = Image(84, 2, 20, 30);
    CSprFile* bomb2 = Image(85, 3, 40, 10);
    CSprFile* dracula = Image(148, 4, 20, 10);
    CSprFile* fx = Image(149, 1, 30, 30);
    Char(Id(1), 8501, 10, 10);
    const auto [sx, sy] = Screen(Char(Id(2), 8502, 14, 12));
    ASSERT_TRUE(Cast(Kind(27, 3, 1), 8501, 8502));
    testsupport::RecordingGraphics rec;
    Frame();
    Frame();  // step 2
    // x = sx - 20 / 2, y = sy - 2 * 30 / 3, each frame the step modulo the image's own count
    EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{eSprDraw::Spr, bomb1, 1, sx - 10, sy - 20, false},
                                                {eSprDraw::Screen, bomb2, 1, sx - 10, sy - 20, false},
                                                {eSprDraw::Spr, bomb1, 0, sx - 10, sy - 20, false},
                                                {eSprDraw::Screen, bomb2, 2, sx - 10, sy - 20, false}}));
    RunOut(27);
    rec.Clear();
    ASSERT_TRUE(Cast(Kind(70, 3, 1), 8501, 8502));
    Frame();
    // fx is 30 x 30 but follows the 20 x 10 of dracula, and its single frame makes 1 % 1 = 0.
    EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{eSprDraw::Spr, dracula, 1, sx - 10, sy - 10 + 170, false},
                                                {eSprDraw::Screen, fx, 0, sx - 10, sy - 10 + 170, false}}));
}

// One picture of 4 frames of 20 x 30 on the target, x = sx - 10, in the first frame of step 1.
TEST_F(MagicStrikesTest, EachPictureByItsRow) {
    Char(Id(1), 8501, 10, 10);
    const auto [sx, sy] = Screen(Char(Id(2), 8502, 14, 12));
    struct Row {
        SI32 type, image;
        eSprDraw call;
        SI32 y;  // relative to sy
    };
    // With a height of 30, -30 puts the picture's bottom edge at sy and -20 is two thirds of the
    // height; a number added after it moves the picture down.
    const Row rows[] = {
        {4, 129, eSprDraw::Screen, -30 + 80},  {7, 40, eSprDraw::Spr, -30 + 35},
        {15, 74, eSprDraw::Screen, -20},       {16, 75, eSprDraw::Multiply, -20},
        {17, 76, eSprDraw::Screen, -20},       {92, 301, eSprDraw::Spr, -25},
        {31, 293, eSprDraw::Screen, -30 + 50}, {40, 124, eSprDraw::Screen, -20},
        {53, 142, eSprDraw::Screen, -30 + 80}, {57, 140, eSprDraw::Screen, -30 + 45},
        {59, 141, eSprDraw::Screen, -30 + 50}, {60, 143, eSprDraw::Screen, -30 + 20},
        {74, 186, eSprDraw::Screen, -30 + 55}, {79, 251, eSprDraw::Screen, -30 + 80},
        {81, 259, eSprDraw::Screen, -30 + 80}, {87, 267, eSprDraw::Screen, -30 + 45},
        {88, 268, eSprDraw::Screen, -30 + 50}, {89, 2, eSprDraw::Screen, -30},
    };
    for (const Row& r : rows) {
        CSprFile* image = Image(r.image, 4, 20, 30);
        testsupport::RecordingGraphics rec;
        ASSERT_TRUE(Cast(Kind(r.type, 3, 1), 8501, 8502)) << r.type;
        Frame();
        EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{r.call, image, 1, sx - 10, sy + r.y, false}})) << r.type;
        // The magic must end before the next row, or its picture would be drawn and recorded in
        // that row's Frame as well.
        RunOut(r.type);
    }
    // the fork's two images each by its own size; the dragon of type 29 with two more under it; the
    // mandragora's two halves
    CSprFile* front = Image(77, 4, 20, 30);
    CSprFile* back = Image(78, 4, 40, 60);
    CSprFile* dragon = Image(99, 4, 20, 30);
    CSprFile* tail1 = Image(100, 2, 10, 10);
    CSprFile* tail2 = Image(101, 3, 40, 20);
    CSprFile* halves = Image(176, 6, 20, 30);
    testsupport::RecordingGraphics rec;
    for (SI32 type : {18, 29, 72}) ASSERT_TRUE(Cast(Kind(type, 3, 1), 8501, 8502)) << type;
    Frame();
    const SI32 top = sy - 20 - 80;  // image 99: sy - 2h / 3 - 80; its bottom edge top + 30
    // The two tail images hang from the bottom edge of image 99, each less its own height: 40 - 10
    // and 20 - 20 below top + 30. The mandragora's halves share one image of 6 frames and lie 6 /
    // 2 = 3 apart, hence frames 1 and 4.
    EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{eSprDraw::Spr, front, 1, sx - 10, sy - 20, false},
                                                {eSprDraw::Screen, back, 1, sx - 20, sy - 40, false},
                                                {eSprDraw::Screen, dragon, 1, sx - 10, top, false},
                                                {eSprDraw::Screen, tail1, 1, sx - 5, top + 30 + 40 - 10, false},
                                                {eSprDraw::Screen, tail2, 1, sx - 20, top + 30 + 20 - 20, false},
                                                {eSprDraw::Spr, halves, 1, sx - 10, sy - 30 + 45, false},
                                                {eSprDraw::Screen, halves, 4, sx - 10, sy - 30 + 45, false}}));
}

TEST_F(MagicStrikesTest, ThreeDragonTypesSoundForTheOwnCharacterThroughStepOne) {
    Image(150, 2);
    Image(148, 2);
    Image(261, 2);
    cltCharCommon* own = Char(1, 7);
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 14, 12);
    for (SI32 type : {67, 70, 83, 31}) {
        main->sounds.clear();
        ASSERT_TRUE(Cast(Kind(type, 4, 3), 8501, 8502));
        RunOut(type);
        const SI32 sound = type == 67 ? 4 : type == 70 ? 5 : 6;
        // The parentheses matter: vector(3, sound) holds sound three times, once for each frame of
        // step 1, where braces would hold the two numbers 3 and sound.
        EXPECT_EQ(main->sounds, type == 31 ? std::vector<SI32>{} : std::vector<SI32>(3, sound)) << type;
    }
    // own takes no part in the cast, yet its death silences the sound while caster and target
    // still live.
    own->SetLife(0);
    main->sounds.clear();
    ASSERT_TRUE(Cast(Kind(67, 4, 3), 8501, 8502));
    RunOut(67);
    EXPECT_TRUE(main->sounds.empty());
}

TEST_F(MagicStrikesTest, ImagesWithoutFramesAreNotDrawn) {
    Char(Id(1), 8501, 10, 10);
    const auto [cx, cy] = Centre(Char(Id(2), 8502, 14, 12));
    CSprFile empty;  // no frames
    main->images[99] = &empty;
    main->images[113] = &empty;
    testsupport::RecordingGraphics rec;
    ASSERT_TRUE(Cast(Kind(29, 3, 1), 8501, 8502));
    ASSERT_TRUE(Cast(Kind(46, 3, 1), 8501, 8502));
    ASSERT_TRUE(Cast(Kind(72, 3, 1), 8501, 8502));  // image 176 missing
    RunOut(29);
    RunOut(46);
    RunOut(72);
    EXPECT_TRUE(rec.Records().empty());
    // the fire whirlwind's smoke still rises through its last step, 70 pixels over the anchor
    EXPECT_EQ(Smokes(), (std::vector<SmokeSet>{{68, cx, cy - 70 + 20}}));
}

}  // namespace
