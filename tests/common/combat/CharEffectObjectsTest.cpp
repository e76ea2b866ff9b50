/*
 * Checks the combat effects (emoticon, quest, cushion, warp, MVP, boss mark, heal and experience
 * numbers) by the sprite draws they issue and the state they report. A test builds an effect on
 * header-only sprites, starts it, moves the main object's clock by hand and compares the recorded
 * frame and position of each draw with worked values. Time passes only through Advance, and an
 * effect notices it at its next Draw or Step, so the order of Advance and these calls decides
 * which frame is expected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "common/combat/CharEffectObjects.h"
#include "platform/ErrorSink.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestMainObject.h"

namespace {

// A sprite header alone: the effects read sizes and frame counts, and the recorder sees the draws.
struct FakeSpr {
    CSprFile spr;
    FakeSpr(SI32 w, SI32 h, SI32 frames) {
        spr.Header.siXSize = w;
        spr.Header.siYSize = h;
        spr.Header.siFrameCount = frames;
    }
};

using Draw = std::tuple<eSprDraw, SI32, SI32, SI32>;  // call, frame, x, y

class CharEffectObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT);
        // Animation periods are measured on this clock; it stands still between calls of Advance,
        // so repeated draws without one see no time pass.
        main->CurrentClock = 1000;
    }
    void TearDown() override {
        // The main object goes first, so that errors recorded while it is destroyed are taken too
        // and do not reach the next test.
        main.reset();
        platform::TakeRecordedErrors();
    }
    void Advance(UI32 ms) { main->CurrentClock += ms; }
    // The draws of one call of f, in order.
    template <class F>
    std::vector<Draw> DrawsOf(F&& f) {
        // The recorder lives for this one call, so draws made before or after f are not in the
        // list.
        testsupport::RecordingGraphics record;
        f();
        std::vector<Draw> out;
        for (const auto& r : record.Records()) out.emplace_back(r.call, r.frame, r.x, r.y);
        return out;
    }

    std::unique_ptr<testsupport::TestMainObject> main;
};

}  // namespace

TEST_F(CharEffectObjectsTest, AnEmoticonShowsEachFrameAPeriodKeepsTheLastThreeMoreAndStops) {
    FakeSpr image(40, 30, 60);
    CEffectEmoticon emoticon(&image.spr);
    emoticon.Set(10, 12, 2);  // three frames, two holds
    std::vector<SI32> shown;
    for (SI32 period = 0; period < 8; ++period) {
        // A period here is 100 + 101 = 201 ms. The second draw's output is not looked at, but if
        // it moved the animation on, the frames collected in shown would skip.
        for (UI32 within : {0u, 100u}) {  // a draw inside the period changes nothing
            const auto draws = DrawsOf([&] { emoticon.Draw(200, 100); });
            if (within == 0 && !draws.empty()) {
                shown.push_back(std::get<1>(draws[0]));
                // The offset from the anchor is fixed at (-50, -10): (200, 100) gives (150, 90).
                // Centring the 40 x 30 image would give (180, 85).
                EXPECT_EQ(draws[0], (Draw{eSprDraw::Spr, std::get<1>(draws[0]), 150, 90}));  // top-left, not centred
            }
            Advance(within == 0 ? 100 : 101);
        }
    }
    // Frame 12 is drawn once in its turn and three times more with a hold of 2. The last two of
    // the eight periods draw nothing.
    EXPECT_EQ(shown, (std::vector<SI32>{10, 11, 12, 12, 12, 12}));
    EXPECT_FALSE(emoticon.IsOn());
}

TEST_F(CharEffectObjectsTest, AQuestReceiveDrawsItsPlainCopyFromZeroAndItsScreenCopyFromThirty) {
    FakeSpr receive(20, 20, 60), clear(20, 20, 8);
    CEffectQuest quest(&receive.spr, &clear.spr);
    // The 20 x 20 image is centred on (100 - 3, 50 + 34) = (97, 84), which puts its corner at (87,
    // 74).
    quest.StartReceive(30);
    // centred at the head point moved (-3, +34)
    EXPECT_EQ(DrawsOf([&] { quest.Draw(100, 50); }),
              (std::vector<Draw>{{eSprDraw::Spr, 0, 87, 74}, {eSprDraw::Screen, 30, 87, 74}}));
    SI32 steps = 0;
    // The cap of 100 makes an effect that never ends fail the count below instead of hanging the
    // test.
    while (quest.IsPlaying() && steps < 100) {
        Advance(81);
        const auto draws = DrawsOf([&] { quest.Draw(100, 50); });
        ++steps;
        if (quest.IsPlaying()) {
            ASSERT_EQ(draws.size(), 2u);
            EXPECT_EQ(std::get<1>(draws[0]) + 30, std::get<1>(draws[1]));
            EXPECT_LT(std::get<1>(draws[1]), 60);
        } else {
            EXPECT_TRUE(draws.empty());
        }
    }
    // The screen copy shows frames 30 to 59, one per step of 81 ms; the thirtieth step ends the
    // effect and draws nothing.
    EXPECT_EQ(steps, 30);  // the step reached 60
    quest.StartClear();
    EXPECT_EQ(DrawsOf([&] { quest.Draw(100, 50); }), (std::vector<Draw>{{eSprDraw::Screen, 0, 87, 74}}));
}

TEST_F(CharEffectObjectsTest, CushionsShowOnlyForTheirItems) {
    // Each sprite has its own allocation, so the pointers in images stay valid when this vector
    // grows and moves its elements.
    std::vector<std::unique_ptr<FakeSpr>> owned;
    std::vector<const CSprFile*> images;
    for (SI32 i = 0; i < 8; ++i) {
        owned.push_back(std::make_unique<FakeSpr>(20, 10, 4));
        images.push_back(&owned.back()->spr);
    }
    CEffectCushion cushion(images, false), pet(images, true);
    for (SI32 item : {0, 13607, 13612, 13616, 13621}) {
        cushion.Step(item);
        pet.Step(item);
        EXPECT_TRUE(DrawsOf([&] {
                        cushion.Draw(100, 200);
                        pet.Draw(100, 200);
                    }).empty())
            << item;
    }
    // 13609: the second image, the cushion 20 higher, the pet moved (0, 25)
    cushion.Step(13609);
    pet.Step(13609);
    EXPECT_EQ(DrawsOf([&] { cushion.Draw(100, 200); }), (std::vector<Draw>{{eSprDraw::Spr, 0, 90, 140}}));
    // (its first step with the item already moved it on)
    EXPECT_EQ(DrawsOf([&] { pet.Draw(100, 200); }), (std::vector<Draw>{{eSprDraw::Spr, 1, 110, 185}}));
    EXPECT_EQ(cushion.ImageOf(13620), images[7]);
    // the pet cycles 0 .. frame count - 2 every 100 ms
    std::vector<SI32> frames;
    for (SI32 i = 0; i < 4; ++i) {
        Advance(101);
        pet.Step(13609);
        frames.push_back(pet.GetFrame());
    }
    EXPECT_EQ(frames, (std::vector<SI32>{2, 0, 1, 2}));
}

TEST_F(CharEffectObjectsTest, TheWarpFlashStopsAtHalfItsFramesAndTheMVPGlowOnceItsFramePasses60) {
    FakeSpr flash(30, 30, 8);
    CEffectWarp warp(&flash.spr);
    warp.Start();
    SI32 ticks = 0;
    bool ended = false;
    while (!ended && ticks < 100) {
        Advance(51);
        // Step reports the end by returning true on the tick that stops the flash.
        ended = warp.Step();
        ++ticks;
    }
    EXPECT_EQ(ticks, 8);  // a frame every second tick, up to 4 of 8
    EXPECT_FALSE(warp.IsPlaying());

    FakeSpr glow(10, 10, 4), around(10, 10, 6);
    CEffectMVP mvp(&glow.spr, &around.spr);
    mvp.Start();
    ticks = 0;
    while (mvp.IsPlaying() && ticks < 200) {
        Advance(51);
        const auto draws = DrawsOf([&] { mvp.Draw(50, 50); });
        ++ticks;
        const SI32 f = mvp.GetFrame();
        // On the ending tick the frame reads 0 again, for which the formula below would ask for
        // two draws, so that tick is left out.
        if (!mvp.IsPlaying()) break;
        // One image is drawn up to frame 2 and the other up to frame 5: frame 2 gives two draws,
        // frame 4 one, and frame 6 none although the effect still runs.
        EXPECT_EQ(draws.size(), static_cast<size_t>((f <= 2) + (f <= 5))) << f;
    }
    // every second tick up to frame 5 (10 ticks), then every tick until it passes 60
    EXPECT_EQ(ticks, 10 + 56);
    // The 56 later ticks carry the frame from 5 to 61, and ending sets it back to 0.
    EXPECT_EQ(mvp.GetFrame(), 0);
}

TEST_F(CharEffectObjectsTest, BossMarkKindOneIsBigAnyOtherNonZeroSmall) {
    FakeSpr big(40, 40, 3), small(20, 20, 3);
    CEffectBossMark mark(&big.spr, &small.spr);
    const std::tuple<SI32, const CSprFile*> cases[] = {{0, nullptr}, {1, &big.spr}, {2, &small.spr}, {-3, &small.spr}};
    for (const auto& [kind, image] : cases) {
        mark.Set(kind);
        EXPECT_EQ(mark.Image(), image) << kind;
    }
    mark.Set(1);
    EXPECT_EQ(DrawsOf([&] { mark.Draw(100, 100); }), (std::vector<Draw>{{eSprDraw::Lighten, 0, 80, 80}}));
    // a frame every third tick, true when it wraps after three frames
    SI32 wraps = 0;
    for (SI32 tick = 1; tick <= 9; ++tick) {
        Advance(51);
        // A true result adds 1. The frame becomes 1 at tick 3, 2 at tick 6 and 0 at tick 9, so
        // only the ninth tick counts as a wrap.
        wraps += mark.Step();
        EXPECT_EQ(mark.GetFrame(), (tick / 3) % 3) << tick;
    }
    EXPECT_EQ(wraps, 1);
}

TEST_F(CharEffectObjectsTest, NumbersDrawTheSignThenTheDigitsAroundTheAnchor) {
    FakeSpr digits(10, 8, 12);
    struct Case {
        SI32 value;
        // Frames 0 to 9 are the digits, 10 the plus and 11 the minus. A row of n glyphs, each 10
        // wide, starts at 100 - 5n: 123 with its sign has four and starts at 80. An empty list
        // means the value stays hidden, as for 0 and for more than five digits.
        std::vector<std::pair<SI32, SI32>> glyphs;  // frame, x
    } cases[] = {
        {5, {{10, 90}, {5, 100}}},
        {123, {{10, 80}, {1, 90}, {2, 100}, {3, 110}}},
        {-42, {{11, 85}, {4, 95}, {2, 105}}},
        {99999, {{10, 70}, {9, 80}, {9, 90}, {9, 100}, {9, 110}, {9, 120}}},
        {0, {}},
        {100000, {}},
        {-100000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CEffectHealCounter heal(&digits.spr);
        heal.Set(c.value, 20);
        EXPECT_EQ(heal.IsVisible(), !c.glyphs.empty());
        std::vector<Draw> expected;
        // The row is centred vertically as well: 50 less half the glyph height of 8 is 46.
        for (const auto& [frame, x] : c.glyphs) expected.emplace_back(eSprDraw::Spr, frame, x, 46);
        EXPECT_EQ(DrawsOf([&] { heal.Draw(100, 50); }), expected);
    }
}

TEST_F(CharEffectObjectsTest, TheExperienceNumberHidesAfter30TicksAndASkillLineAfter31Frames) {
    FakeSpr digits(10, 8, 12), names(30, 12, 120), skillDigits(6, 6, 12);
    CEffectExpCounter exp(&digits.spr, &names.spr, &skillDigits.spr);
    exp.Set(7, 30);
    exp.AddSkill(5, 9, 30);
    for (SI32 frame = 1; frame <= 31; ++frame) {
        // A skill line ages on every Step, the number only when enough time has passed. The uneven
        // advances keep the two counts apart: after 31 steps the line is gone, while the number
        // has had 16 ticks.
        Advance(frame % 2 ? 51 : 20);  // every second frame is too soon for a tick
        exp.Step();
        EXPECT_EQ(exp.Line(0).bActive, frame <= 30) << frame;
    }
    EXPECT_TRUE(exp.IsVisible());  // 16 ticks so far
    for (SI32 tick = 17; tick <= 31; ++tick) {
        Advance(51);
        exp.Step();
        EXPECT_EQ(exp.IsVisible(), tick <= 30) << tick;
    }
    // Hiding also clears the value, so the draws below hold skill lines alone.
    EXPECT_EQ(exp.GetValue(), 0);

    // a skill line: centred at x + 15, its name left of the sign, line i 13 pixels higher each
    exp.AddSkill(5, 9, 30);
    exp.Step();
    exp.AddSkill(7, 8, 30);
    const auto draws = DrawsOf([&] { exp.Draw(100, 50); });
    const SI32 top0 = 50 - 12 - 3, top1 = top0 - 13;
    // The sign and one digit, each 6 wide, centred on 115 start at 109; the 30 wide name ends
    // there and so starts at 79.
    EXPECT_EQ(draws, (std::vector<Draw>{{eSprDraw::Spr, 10, 109, top0}, {eSprDraw::Spr, 9, 115, top0},
                                        {eSprDraw::Spr, 5, 79, top0}, {eSprDraw::Spr, 10, 109, top1},
                                        {eSprDraw::Spr, 8, 115, top1}, {eSprDraw::Spr, 7, 79, top1}}));
}

TEST_F(CharEffectObjectsTest, AFourthSkillLineReplacesTheNewest) {
    FakeSpr digits(10, 8, 12);
    CEffectExpCounter exp(&digits.spr, &digits.spr, &digits.spr);
    // The Step after each of the first three adds gives the lines different ages, which decide the
    // one to be replaced.
    exp.AddSkill(1, 10, 30);
    exp.Step();
    exp.AddSkill(2, 20, 30);
    exp.Step();
    exp.AddSkill(3, 30, 30);
    exp.Step();  // ages 3, 2, 1
    exp.AddSkill(4, 40, 30);
    EXPECT_EQ(std::make_tuple(exp.Line(0).siSkillFrame, exp.Line(1).siSkillFrame, exp.Line(2).siSkillFrame),
              std::make_tuple(1, 2, 4));
    EXPECT_EQ(exp.Line(2).siAge, 0);
    // The smallest age above 0 loses its line, so the line just taken, at age 0, is passed over.
    exp.AddSkill(5, 50, 30);  // ages 3, 2, 0: the line of age 2
    EXPECT_EQ(exp.Line(1).siSkillFrame, 5);
    exp.AddSkill(6, 0, 30);  // nothing to show: no line taken
    EXPECT_EQ(std::make_tuple(exp.Line(0).siSkillFrame, exp.Line(1).siSkillFrame, exp.Line(2).siSkillFrame),
              std::make_tuple(1, 5, 4));
    // with no positive age the first line goes
    CEffectExpCounter fresh(&digits.spr, &digits.spr, &digits.spr);
    // No Step runs between these adds, so the three lines all have age 0 when the fourth skill
    // comes.
    for (SI16 skill : {1, 2, 3, 4}) fresh.AddSkill(skill, 10, 30);
    EXPECT_EQ(std::make_tuple(fresh.Line(0).siSkillFrame, fresh.Line(1).siSkillFrame, fresh.Line(2).siSkillFrame),
              std::make_tuple(4, 2, 3));
}
