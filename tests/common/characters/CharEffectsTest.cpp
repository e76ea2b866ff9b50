// The four small drawing classes of the client character.
#include <gtest/gtest.h>

#include "common/characters/CharEffects.h"
#include "tests/common/characters/ClientCharTestSupport.h"

namespace {

using namespace clienttest;

class CharEffectsTest : public ClientCharTest {};

// The spark takes its image from the weapon kind given to Start and counts frames up from 0, so a
// start that wrongly got through would show in both the image and the frame.
TEST_F(CharEffectsTest, AHitSparkIgnoresAStartWhileItRunsAndEndsAtTheSixthStep) {
    CSprFile* sword = Image(115, 6, 20, 20);
    CSprFile* cut = Image(2, 3, 20, 20);
    CHitEffect hit;
    EXPECT_TRUE(hit.IsFinished());
    hit.Start(2);
    EXPECT_EQ(hit.pclImage, sword);
    // Had Start(0) been taken during the run, the frame would drop back to 0 and the image would
    // become the cut.
    for (SI32 i = 1; i <= 5; ++i) {
        hit.Step();
        hit.Start(0);  // ignored while the spark runs
        EXPECT_FALSE(hit.IsFinished()) << i;
        EXPECT_EQ(hit.siFrame, i);
    }
    EXPECT_EQ(hit.pclImage, sword);
    // The image has six frames, 0 to 5, so the sixth step runs past the last one.
    hit.Step();
    EXPECT_TRUE(hit.IsFinished());
    hit.Start(0);
    EXPECT_EQ(hit.pclImage, cut);
    EXPECT_EQ(hit.siFrame, 0);
    // drawn lightened and centred, only while it runs
    {
        testsupport::RecordingGraphics rec;
        hit.DrawAt(100, 50);
        // The given point is the centre of the 20 by 20 image: 100 - 10 = 90 and 50 - 10 = 40.
        EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{eSprDraw::Lighten, cut, 0, 90, 40, false}}));
    }
    hit.Start(42);  // not taken while running; when finished it keeps the last image
    EXPECT_EQ(hit.pclImage, cut);
}

TEST_F(CharEffectsTest, HitSparkImagesByWeaponKind) {
    // Kind 0 stands apart from the run; kinds 1 to 10 take image 113 + kind, so kind 2 gives 115.
    const SI32 expected[] = {2, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123};
    for (SI32 kind = 0; kind <= 10; ++kind) EXPECT_EQ(HitEffectImageOfKind(kind), expected[kind]);
    EXPECT_EQ(HitEffectImageOfKind(11), -1);
    EXPECT_EQ(HitEffectImageOfKind(-1), -1);
    // without an image the spark ends at once
    CHitEffect hit;
    // Kind 3 asks for image 116, which this test has not made.
    hit.Start(3);
    hit.Step();
    EXPECT_TRUE(hit.IsFinished());
}

TEST_F(CharEffectsTest, AClaimMarkOfAnotherAlternatesFramesTwoAndThreeThreeStepsEach) {
    CSprFile* jim = Image(18, 4, 16, 8);
    CJimMark mark;
    EXPECT_FALSE(mark.IsShown());
    mark.Set(true, 0);
    std::vector<SI32> frames;
    for (SI32 i = 0; i < 9; ++i) {
        testsupport::RecordingGraphics rec;
        mark.DrawAt(50, 20);
        ASSERT_EQ(rec.Records().size(), 1u);
        EXPECT_EQ(rec.Records()[0].image, jim);
        // Only x is centred, 50 - 16 / 2 = 42; y is passed on as it is.
        EXPECT_EQ(rec.Records()[0].x, 42);
        EXPECT_EQ(rec.Records()[0].y, 20);
        frames.push_back(rec.Records()[0].frame);
        mark.Step();
    }
    // Each frame is drawn before its step, so the change shows on the fourth and seventh drawings,
    // after three and six steps.
    EXPECT_EQ(frames, (std::vector<SI32>{2, 2, 2, 3, 3, 3, 2, 2, 2}));
    mark.Set(false, 1);
    testsupport::RecordingGraphics rec;
    mark.DrawAt(50, 20);
    EXPECT_TRUE(rec.Records().empty());
}

TEST_F(CharEffectsTest, TheCriticalFlashRunsItsFramesOnceAndThePartyMarkFollowsTheClock) {
    CSprFile* flash = Image(13, 3, 10, 10);
    CCriticalEffect critical;
    critical.Start();
    std::vector<SI32> frames;
    // Four passes over three frames: the fourth draws nothing, which is why only three frames are
    // collected.
    for (SI32 i = 0; i < 4; ++i) {
        testsupport::RecordingGraphics rec;
        critical.DrawAt(0, 0);
        for (const auto& d : rec.Records()) {
            EXPECT_EQ(d.call, eSprDraw::Screen);
            EXPECT_EQ(d.image, flash);
            frames.push_back(d.frame);
        }
        critical.Step();
    }
    EXPECT_EQ(frames, (std::vector<SI32>{0, 1, 2}));
    EXPECT_TRUE(critical.IsFinished());
    EXPECT_EQ(critical.siFrame, 0);

    // The mark gets no Start or Step: the clock alone picks the frame, and the image's five frames
    // give the modulo.
    CSprFile* party = Image(57, 5, 10, 10);
    CPartyMark mark;
    main->CurrentClock = 1400;  // (1400 / 50) / 4 = 7, mod 5 = 2
    testsupport::RecordingGraphics rec;
    mark.DrawAt(party, 30, 40);
    EXPECT_EQ(DrawnOf(rec), (std::vector<Drawn>{{eSprDraw::Spr, party, 2, 30, 40, false}}));
}

}  // namespace
