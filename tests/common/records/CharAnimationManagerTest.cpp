#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/records/KindConstants.h"
#include "common/records/KindServices.h"
#include "common/records/cltCharAnimationManager.h"
#include "tests/common/records/KindTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using kindtest::TakeReports;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

class CharAnimationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        KindServices().LoadCharSprite = [this](const char* name) {
            loaded.push_back(name);
            return std::make_shared<std::string>(name);
        };
    }
    void TearDown() override {
        KindServices().LoadCharSprite = nullptr;
        platform::TakeRecordedErrors();
    }

    SI32 AddSimple(SI32 type, const char* file) {
        return m.Add(type, 1, file, 0, 4, 2, 1, 2, -1, 0, 0, 0, -1);
    }

    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_CLIENT};
    cltCharAnimationManager m;
    std::vector<std::string> loaded;
};

}  // namespace

TEST_F(CharAnimationManagerTest, OneAnimationPerTypeWithTheRowsValues) {
    ASSERT_EQ(m.Add(ANITYPE_MOVE, 1, "move.spr", 8, 6, 3, 2, 0x12, 30, TRANSPARENT_MODE_ADD, 128, ANITYPE_HIT, 40), 1);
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
    EXPECT_STREQ(m.GetFileName(0), "move.spr");
    // the refused row loaded nothing
    EXPECT_EQ(loaded, std::vector<std::string>{"move.spr"});
    EXPECT_EQ(*static_cast<std::string*>(m.GetAnimationImage(ANITYPE_MOVE)), "move.spr");

    // types outside the 50 places are refused
    EXPECT_EQ(AddSimple(50, "x.spr"), 0);
    EXPECT_EQ(AddSimple(-1, "x.spr"), 0);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"cltCharAnimationManager::Add|50",
                                                       "cltCharAnimationManager::Add|-1"}));
    EXPECT_EQ(m.GetAnimationCount(), 1);
}

TEST_F(CharAnimationManagerTest, AtMostSixDistinctFilesShared) {
    const char* files[] = {"a.spr", "b.spr", "c.spr", "d.spr", "e.spr", "f.spr"};
    for (SI32 i = 0; i < 6; ++i) ASSERT_EQ(AddSimple(i + 1, files[i]), 1);
    // an animation of a file already held shares its slot and loads nothing
    ASSERT_EQ(AddSimple(ANITYPE_HIT, "c.spr"), 1);
    EXPECT_EQ(m.GetAnimation(ANITYPE_HIT)->siFileSlot, 2);
    EXPECT_EQ(m.GetAnimationImage(ANITYPE_HIT), m.GetImage(2));
    // the seventh distinct file is refused: reported, and the animation has no image
    EXPECT_EQ(AddSimple(ANITYPE_MAGIC, "g.spr"), 1);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"vcecxd|Vdfsd:g.spr"});
    EXPECT_EQ(m.GetAnimation(ANITYPE_MAGIC)->siFileSlot, -1);
    EXPECT_EQ(m.GetAnimationImage(ANITYPE_MAGIC), nullptr);
    EXPECT_EQ(m.GetFileCount(), 6);
    EXPECT_EQ(loaded.size(), 6u);
    // names compare byte for byte
    EXPECT_EQ(AddSimple(ANITYPE_FISH, "A.spr"), 1);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"vcecxd|Vdfsd:A.spr"});

    m.Free();
    EXPECT_EQ(m.GetAnimationCount(), 0);
    EXPECT_EQ(m.GetFileCount(), 0);
    EXPECT_EQ(m.GetImage(0), nullptr);
}

TEST_F(CharAnimationManagerTest, WithoutALoaderFilesAreNamedButNotLoaded) {
    KindServices().LoadCharSprite = nullptr;
    ASSERT_EQ(AddSimple(ANITYPE_WAIT0, "wait.spr"), 1);
    EXPECT_EQ(m.GetAnimation(ANITYPE_WAIT0)->siFileSlot, 0);
    EXPECT_EQ(m.GetImage(0), nullptr);
    // an empty file name takes no slot
    ASSERT_EQ(AddSimple(ANITYPE_WAIT1, ""), 1);
    EXPECT_EQ(m.GetAnimation(ANITYPE_WAIT1)->siFileSlot, -1);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(CharAnimationManagerTest, ShadowOffsetsOfAnExistingAnimation) {
    ASSERT_EQ(AddSimple(ANITYPE_DYING, "die.spr"), 1);
    EXPECT_EQ(m.SetShadowIndentXY(ANITYPE_DYING, -3, 7), 1);
    EXPECT_EQ(m.GetAnimation(ANITYPE_DYING)->siShadowIndentX, -3);
    EXPECT_EQ(m.GetAnimation(ANITYPE_DYING)->siShadowIndentY, 7);
    EXPECT_EQ(m.SetShadowIndentXY(ANITYPE_MOVE, 1, 1), 0);
    EXPECT_EQ(m.SetShadowIndentXY(99, 1, 1), 0);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"cltCharAnimationManager::SetShadowIndentXY|4",
                                                       "cltCharAnimationManager::SetShadowIndentXY|99"}));
}
