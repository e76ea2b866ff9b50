/*
 * Drives the animation manager of a character kind through adding, querying, drawing, measuring
 * and freeing animations, and checks both the results and the error reports. The fixture writes a
 * small real sprite into a temporary game folder, so that loading runs against a file the test can
 * replace. Adding only records a row and a file slot; the sprite is read at the first draw or
 * measure. Reports gather in a shared list that TakeReports empties, so a test has to take them
 * before the next group of calls it wants to judge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NSprFile.h"
#include "common/records/KindConstants.h"
#include "common/records/cltCharAnimationManager.h"
#include "tests/common/records/KindTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using kindtest::TakeReports;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

// A sprite of w x h pixels with two empty frames.
std::vector<UI8> SpriteBytes(SI32 w, SI32 h) {
    // Every pixel holds the value that is also handed to AddFrame as its second argument, which is
    // what makes the frames empty. The size still matters: a 6 x 4 image is later recognised by
    // its measured width 6 and height 4.
    sSprImage image;
    image.width = w;
    image.height = h;
    std::vector<UI8> pixels(static_cast<size_t>(w * h), SPR_TRANSPARENT_RUN);
    image.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    image.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    return image.Bytes();
}

// Holds the folder, the main object and the manager that a test needs. GoogleTest builds a new
// fixture for each test, so animations and slots start empty every time, while the recorded errors
// and the count of loaded image bytes live outside it.
class CharAnimationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // Throws away whatever was recorded earlier, so that the exact report lists compared in
        // the tests hold only their own calls.
        platform::TakeRecordedErrors();
        // the kinds' sprites are read through the graphics core from the game folder
        dir.Write("body.spr", SpriteBytes(6, 4));
    }
    void TearDown() override {
        // Frees the images while the main object and the folder still exist, then drops reports a
        // test did not take.
        m.Free();
        platform::TakeRecordedErrors();
    }
    // False for a slot without an image object as well as for an object whose file has not been
    // read yet.
    bool Loaded(SI32 slot) const { return m.GetImage(slot) && m.GetImage(slot)->IsLoaded(); }

    // Fixes everything but the type and the file: directional, start frame 0, 4 frames, step limit
    // 2, delay 1, flags 2, no light frames and no second animation. The order of the arguments is
    // spelled out by the field checks in the first test.
    SI32 AddSimple(SI32 type, const char* file) { return m.Add(type, 1, file, 0, 4, 2, 1, 2, -1, 0, 0, 0, -1); }
    // One directional animation of the layout.
    void AddLayout(SI32 type, SI32 start, SI32 frames, UI32 flags, SI32 light = -1, SI32 second = 0,
                   SI32 secondBase = -1) {
        // A failed ASSERT leaves only this helper, not the calling test, so a refused row shows up
        // as a failure here and the test runs on.
        ASSERT_EQ(m.Add(type, 1, "body.spr", start, frames, 2, 1, static_cast<SI32>(flags), light, 0, 0, second,
                        secondBase),
                  1);
    }
    cltCharDrawImage Draw(SI32 type, SI32 direction, SI32 step, UI32 time = 0) {
        cltCharDrawImage out;
        // EXPECT rather than ASSERT, because ASSERT may only be used in a function returning void.
        // The result must be 1 even when the chosen frame number lies beyond the sprite's two
        // frames.
        EXPECT_EQ(m.DecideDrawImg(type, direction, step, nullptr, time, &out), 1);
        return out;
    }

    // Members are destroyed in reverse order: the manager goes first, then the main object, then
    // the folder. Keep the manager last.
    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_CLIENT};
    cltCharAnimationManager m;
};

}  // namespace

TEST_F(CharAnimationManagerTest, OneAnimationPerTypeWithTheRowsValues) {
    // The values differ from one another where possible, so that two swapped arguments would fail
    // one of the field checks below.
    ASSERT_EQ(m.Add(ANITYPE_MOVE, 1, "move.spr", 8, 6, 3, 2, 0x12, 30, TRANSPARENT_MODE_ADD, 128, ANITYPE_HIT, 40), 1);
    // A second row for a type already present returns 0, changes none of the stored values and, as
    // the report list below shows, is not reported.
    EXPECT_EQ(m.Add(ANITYPE_MOVE, 0, "other.spr", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
    const cltCharAnimation* a = m.GetAnimation(ANITYPE_MOVE);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->siAniType, ANITYPE_MOVE);
    EXPECT_EQ(a->siDirectional, 1);
    EXPECT_EQ(a->siStartFrame, 8);
    EXPECT_EQ(a->siFrameNum, 6);
    EXPECT_EQ(a->siStepLimit, 3);
    EXPECT_EQ(a->siFrameDelay, 2);
    EXPECT_EQ(a->uiFlags, 0x12u);
    EXPECT_EQ(a->siLightFrameBase, 30);
    EXPECT_EQ(a->siBlendMode, TRANSPARENT_MODE_ADD);
    EXPECT_EQ(a->siAlpha, 128);
    EXPECT_EQ(a->siSecondAni, ANITYPE_HIT);
    EXPECT_EQ(a->siSecondFrameBase, 40);
    EXPECT_EQ(a->siFileSlot, 0);
    EXPECT_EQ(a->pclManager, &m);
    EXPECT_EQ(a->pclImage, m.GetImage(0));
    EXPECT_STREQ(m.GetFileName(0), "move.spr");
    // the image object exists, empty, until the animation is first drawn
    ASSERT_NE(m.GetImage(0), nullptr);
    EXPECT_FALSE(m.GetImage(0)->IsLoaded());

    // types outside the 50 places are refused
    EXPECT_EQ(AddSimple(50, "x.spr"), 0);
    EXPECT_EQ(AddSimple(-1, "x.spr"), 0);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"cltCharAnimationManager::Add|50",
                                                       "cltCharAnimationManager::Add|-1"}));
    EXPECT_EQ(m.GetAnimationCount(), 1);
}

TEST_F(CharAnimationManagerTest, AtMostSixDistinctFilesShared) {
    const char* files[] = {"a.spr", "b.spr", "c.spr", "d.spr", "e.spr", "f.spr"};
    // Types 1 to 6 take slots 0 to 5 in the order of adding, which is why "c.spr" is expected in
    // slot 2 below.
    for (SI32 i = 0; i < 6; ++i) ASSERT_EQ(AddSimple(i + 1, files[i]), 1);
    // an animation of a file already held shares its slot
    ASSERT_EQ(AddSimple(ANITYPE_HIT, "c.spr"), 1);
    EXPECT_EQ(m.GetAnimation(ANITYPE_HIT)->siFileSlot, 2);
    EXPECT_EQ(m.GetAnimationImage(ANITYPE_HIT), m.GetImage(2));
    // the seventh distinct file is refused: reported, and the animation has no image
    EXPECT_EQ(AddSimple(ANITYPE_MAGIC, "g.spr"), 1);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"vcecxd|Vdfsd:g.spr"});
    EXPECT_EQ(m.GetAnimation(ANITYPE_MAGIC)->siFileSlot, -1);
    EXPECT_EQ(m.GetAnimationImage(ANITYPE_MAGIC), nullptr);
    EXPECT_EQ(m.GetFileCount(), 6);
    // names compare byte for byte
    EXPECT_EQ(AddSimple(ANITYPE_FISH, "A.spr"), 1);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"vcecxd|Vdfsd:A.spr"});
    // an empty file name takes no slot
    ASSERT_EQ(AddSimple(ANITYPE_SITDOWN, ""), 1);
    EXPECT_EQ(m.GetAnimation(ANITYPE_SITDOWN)->siFileSlot, -1);

    // each use of an animation without image is reported with its slot -1
    cltCharDrawImage out;
    // The draw succeeds with a null image, so whoever uses the result has to check pclImage. The
    // measure below gives 0 instead, and the two calls leave one report each.
    EXPECT_EQ(m.DecideDrawImg(ANITYPE_MAGIC, 1, 0, nullptr, 0, &out), 1);
    EXPECT_EQ(out.pclImage, nullptr);
    EXPECT_EQ(m.GetImageXsize(ANITYPE_MAGIC, 0), 0);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"cltCharAnimation::Load|13975:anitype:9 ref:-1",
                                                       "cltCharAnimation::Load|13975:anitype:9 ref:-1"}));

    m.Free();
    EXPECT_EQ(m.GetAnimationCount(), 0);
    EXPECT_EQ(m.GetFileCount(), 0);
    EXPECT_EQ(m.GetImage(0), nullptr);
}

TEST_F(CharAnimationManagerTest, AFileIsReadOnceAtTheFirstDrawOrMeasure) {
    // The byte count covers more than this manager, so the checks compare against its value at the
    // start instead of against 0.
    const SI64 before = GetLoadedCharImageBytes();
    AddLayout(ANITYPE_MOVE, 0, 4, 0);
    // Both animations name the same file and share slot 0, so loading through one makes the image
    // ready for the other.
    AddLayout(ANITYPE_WAIT0, 8, 4, 0);
    EXPECT_FALSE(Loaded(0));
    // Measuring alone triggers the load. The time 100 is also stored as this animation's last use.
    EXPECT_EQ(m.GetImageYsize(ANITYPE_WAIT0, 100), 4);
    EXPECT_TRUE(Loaded(0));
    // one file, read once: the later uses do not read it again
    const std::vector<UI8> body = SpriteBytes(6, 4);
    // With the file now empty, a second read could not deliver a 6-pixel-wide image. The correct
    // width below therefore proves that the loaded image was reused.
    dir.Write("body.spr", std::string_view());
    const cltCharDrawImage out = Draw(ANITYPE_MOVE, 1, 0, 200);
    EXPECT_EQ(out.pclImage, m.GetImage(0));
    EXPECT_EQ(m.GetImageXsize(ANITYPE_MOVE, 300), 6);
    const SI64 size = m.GetImage(0)->Header.uiDataSize;
    EXPECT_GT(size, 0);
    EXPECT_EQ(GetLoadedCharImageBytes(), before + size);
    EXPECT_EQ(m.GetAnimation(ANITYPE_MOVE)->uiLastUse, 300u);
    EXPECT_EQ(m.GetAnimation(ANITYPE_WAIT0)->uiLastUse, 100u);

    // kept while any animation was used within five minutes, then given back and read again
    EXPECT_FALSE(m.FreeOldImages(100 + CHARANI_IMAGE_KEEP_MS));
    EXPECT_TRUE(m.GetImage(0)->IsLoaded());
    EXPECT_TRUE(m.FreeOldImages(300 + CHARANI_IMAGE_KEEP_MS));
    EXPECT_FALSE(m.GetImage(0)->IsLoaded());
    EXPECT_EQ(GetLoadedCharImageBytes(), before);
    EXPECT_FALSE(m.FreeOldImages(900000));  // nothing loaded
    // The real sprite has to be back before the next draw, because the image was given back and
    // will be read anew.
    dir.Write("body.spr", body);
    Draw(ANITYPE_MOVE, 1, 0, 1000);
    EXPECT_TRUE(Loaded(0));
    m.Free();
    EXPECT_EQ(GetLoadedCharImageBytes(), before);

    // the kind lacks the type: reported, outputs untouched
    cltCharDrawImage untouched;
    untouched.siFrame = 77;
    // Free has removed the animations, so this type is absent. The sentinel 77 shows that the
    // output is not even reset, and a caller has to look at the return value. The measure that
    // follows gives 0 without adding a report.
    EXPECT_EQ(m.DecideDrawImg(ANITYPE_HIT, 4, 3, nullptr, 0, &untouched), 0);
    EXPECT_EQ(untouched.siFrame, 77);
    EXPECT_EQ(m.GetImageXsize(ANITYPE_HIT, 0), 0);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"cltCharAnimationManager::DecideDrawImg|8 4 3"});
}

TEST_F(CharAnimationManagerTest, DrawnFrameAndMirrorByLayout) {
    // The start frames and frame counts are chosen so that block, start and step can be told apart
    // in the result. The numbers run far past the two frames in the file, since the choice is
    // plain arithmetic and is not limited by the image.
    AddLayout(ANITYPE_MOVE, 16, 8, 0);                                  // five blocks
    AddLayout(ANITYPE_WAIT0, 0, 4, CHARANI_FLAG_NINEBLOCK);             // nine blocks
    AddLayout(ANITYPE_WAIT1, 10, 4, CHARANI_FLAG_ONEBLOCK);             // one block
    AddLayout(ANITYPE_HIT, 0, 6, CHARANI_FLAG_STILL);                   // still, five blocks
    AddLayout(ANITYPE_DYING, 3, 0, 0);                                  // no frames
    ASSERT_EQ(m.Add(ANITYPE_FISH, 0, "body.spr", 5, 4, 0, 1, 0, -1, 0, 0, 0, -1), 1);  // not directional
    // The frame is start + block * frame count + step modulo frame count. MOVE at direction 4 uses
    // block 3: 16 + 3 * 8 + 3 = 43, and direction 16 mirrors the same frame. WAIT0 at direction 20
    // uses block 8: 8 * 4 + 5 % 4 = 33. A still animation ignores the step, so HIT gives 3 * 6 =
    // 18. Directions 1000 and 1001 give frame 0 rather than the start frame in the layouts tried
    // here. DYING has no frames to wrap by and stays at its start, 3.
    const struct {
        SI32 type, direction, step, frame;
        bool mirror;
    } cases[] = {
        {ANITYPE_MOVE, 4, 3, 43, false},    {ANITYPE_MOVE, 16, 3, 43, true},   {ANITYPE_MOVE, 1000, 3, 0, false},
        {ANITYPE_MOVE, 65, 11, 19, false},  // the step wraps by the frame count
        {ANITYPE_WAIT0, 1003, 5, 29, true}, {ANITYPE_WAIT0, 20, 5, 33, false}, {ANITYPE_WAIT0, 2, 5, 1, false},
        {ANITYPE_WAIT1, 20, 2, 12, false},  {ANITYPE_WAIT1, 80, 2, 12, true},  {ANITYPE_WAIT1, 1001, 2, 0, false},
        {ANITYPE_HIT, 4, 5, 18, false},     {ANITYPE_HIT, 65, 3, 0, false},    {ANITYPE_HIT, 16, 2, 18, true},
        {ANITYPE_DYING, 4, 7, 3, false},    {ANITYPE_FISH, 16, 2, 7, false},
    };
    for (const auto& c : cases) {
        const cltCharDrawImage out = Draw(c.type, c.direction, c.step);
        EXPECT_EQ(out.siFrame, c.frame) << c.type << " " << c.direction << " " << c.step;
        EXPECT_EQ(out.bMirror, c.mirror) << c.type << " " << c.direction << " " << c.step;
    }
}

TEST_F(CharAnimationManagerTest, LightAndSecondFramesFollowTheDrawnFrame) {
    AddLayout(ANITYPE_MOVE, 16, 8, 0, 100, ANITYPE_HIT, 200);
    AddLayout(ANITYPE_WAIT0, 16, 8, 0, -1, ANITYPE_HIT, -1);
    cltCharDrawImage out = Draw(ANITYPE_MOVE, 4, 3);
    // Light and second frames keep the drawn frame's distance from the start frame: 43 - 16 = 27,
    // so 127 and 227.
    EXPECT_EQ(out.siLightFrame, 100 + 43 - 16);
    EXPECT_EQ(out.siSecondAni, ANITYPE_HIT);
    EXPECT_EQ(out.siSecondFrame, 200 + 43 - 16);
    out = Draw(ANITYPE_WAIT0, 4, 3);
    EXPECT_EQ(out.siLightFrame, -1);
    // A second base of -1 switches the second animation off altogether: its type comes back as 0
    // although the row names ANITYPE_HIT.
    EXPECT_EQ(out.siSecondAni, 0);
    EXPECT_EQ(out.siSecondFrame, -1);
    // without the second outputs they stay as they were
    cltCharDrawImage keep;
    keep.siSecondAni = 9;
    // The last argument, false, asks for no second outputs, so the preset 9 has to survive a
    // successful draw.
    ASSERT_EQ(m.DecideDrawImg(ANITYPE_MOVE, 4, 3, nullptr, 0, &keep, false), 1);
    EXPECT_EQ(keep.siSecondAni, 9);
}

TEST_F(CharAnimationManagerTest, QueriesOfTheAnimations) {
    // An empty manager answers -1, so this has to be asked before the first Add.
    EXPECT_EQ(m.GetFirstAniIndex(), -1);
    ASSERT_EQ(m.Add(0, 0, "z.spr", 0, 3, 1, 2, 0, -1, 0, 0, 0, -1), 1);
    ASSERT_EQ(m.Add(ANITYPE_MOVE, 1, "z.spr", 0, 6, 5, 3, 0, -1, 0, 0, 0, -1), 1);
    ASSERT_EQ(m.Add(ANITYPE_HIT, 0, "z.spr", 0, 6, 0, 1, CHARANI_FLAG_STILL, -1, 0, 0, 0, -1), 1);
    ASSERT_EQ(m.Add(ANITYPE_DYING, 0, "z.spr", 0, 0, 0, 1, CHARANI_FLAG_STILL, -1, 0, 0, 0, -1), 1);
    // Type 0 is found here as the first animation, yet GetAniIndex turns it down just below. The
    // two queries treat type 0 differently.
    EXPECT_EQ(m.GetFirstAniIndex(), 0);
    EXPECT_EQ(m.GetAniIndex(0), -1);  // type 0 never counts
    EXPECT_EQ(m.GetAniIndex(ANITYPE_MOVE), ANITYPE_MOVE);
    EXPECT_EQ(m.GetAniIndex(ANITYPE_WAIT0), -1);
    EXPECT_EQ(m.GetFrameNum(ANITYPE_MOVE), 6);
    // A still animation counts as one frame however many its row has, here 6. With 0 frames in the
    // row it remains 0, as DYING shows.
    EXPECT_EQ(m.GetFrameNum(ANITYPE_HIT), 1);
    EXPECT_EQ(m.GetFrameNum(ANITYPE_DYING), 0);
    EXPECT_EQ(m.GetFrameNum(ANITYPE_WAIT0), 0);
    EXPECT_EQ(m.GetFrameDelay(ANITYPE_MOVE), 3);
    EXPECT_EQ(m.GetStepLimit(ANITYPE_MOVE), 5);
    EXPECT_TRUE(m.IsDirectional(ANITYPE_MOVE));
    EXPECT_FALSE(m.IsDirectional(ANITYPE_HIT));
    EXPECT_FALSE(m.IsDirectional(ANITYPE_WAIT0));
}

TEST_F(CharAnimationManagerTest, ShadowOffsetsOfAnExistingAnimation) {
    ASSERT_EQ(AddSimple(ANITYPE_DYING, "die.spr"), 1);
    EXPECT_EQ(m.SetShadowIndentXY(ANITYPE_DYING, -3, 7), 1);
    SI32 x = 0, y = 0;
    m.GetShadowIndentXY(ANITYPE_DYING, &x, &y);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, 7);
    // A type without an animation and a type beyond the 50 places are handled alike: result 0 and
    // a report naming the type.
    EXPECT_EQ(m.SetShadowIndentXY(ANITYPE_MOVE, 1, 1), 0);
    EXPECT_EQ(m.SetShadowIndentXY(99, 1, 1), 0);
    // The getter has no return value checked here; for a missing animation it leaves the caller's
    // variables alone, so x is still -3 from before.
    m.GetShadowIndentXY(ANITYPE_MOVE, &x, &y);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"cltCharAnimationManager::SetShadowIndentXY|4",
                                                       "cltCharAnimationManager::SetShadowIndentXY|99",
                                                       "cltCharAnimationManager::GetShadowIndentXY|4"}));
}
