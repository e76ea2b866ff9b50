#include <gtest/gtest.h>

#include <memory>

#include "common/records/PSkillInfoOps.h"
#include "common/records/SkillLevelUpExp.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "tests/common/records/PersonTestSupport.h"
#include "tests/common/records/SkillsTestSupport.h"
#include "tests/support/TestMainObject.h"

using skilltest::SkillFolder;
using testsupport::TestMainObject;

namespace {

// Cumulative experience of an experience level in the fixture table (rows 0, 100, 250, 450, ...).
SI32 ExpOfLevel(SI32 n) { return 100 * n + 25 * n * (n - 1); }

// A manager built from the fixtures and one person (id 5) in a fake character table.
class SkillLearningTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.LoadTexts();
        ASSERT_TRUE(manager.Init());
        person = std::make_unique<cltPersonInfo>();
        chars.Add(kId, 1005, person.get());
        SetPersonLevel(1);
    }
    void TearDown() override { g_clSkillExpTable.Clear(); }

    void SetPersonLevel(SI16 level) { person->clIP.clCommon.siLevel = level; }
    void SetSkill(SI32 skill, SI32 base, SI32 expLevel = 0) {
        cltSkillEntry& e = person->clCharSkill.clSkill[skill];
        e.uiSkillUnique = static_cast<UI8>(skill);
        e.uiLevel = static_cast<UI8>(base);
        e.siSkillExp = ExpOfLevel(expLevel);
    }
    bool Fight(SI32 skill, SI32 level) { return manager.CanLearnFightSkill(&chars, skill, level, kId); }
    bool Mixed(SI32 skill, SI32 level) { return manager.CanLearnMixedSkill(&chars, skill, level, kId); }

    static constexpr SI32 kId = 5;
    SkillFolder folder;
    TestMainObject main{PROGRAMMODE_CLIENT};
    cltSkillManager manager;
    persontest::FakeCharTable chars;
    std::unique_ptr<cltPersonInfo> person;
};

}  // namespace

TEST_F(SkillLearningTest, PersonSkillOperations) {
    cltPSkillInfo& ps = person->clCharSkill;
    EXPECT_EQ(LearnSkill(&ps, 36), 1);
    EXPECT_EQ(ps.clSkill[36].uiSkillUnique, 36);
    EXPECT_EQ(GetSkillLevel(&ps, 36), 1);
    EXPECT_EQ(LearnSkill(&ps, 36), 0);  // already learned: nothing changes
    EXPECT_EQ(GetSkillLevel(&ps, 36), 1);
    EXPECT_EQ(LearnSkill(&ps, 0), 0);
    EXPECT_EQ(LearnSkill(&ps, 120), 0);
    EXPECT_EQ(LearnSkill(nullptr, 1), 0);

    IncreaseSkillLevel(&ps, 36, 3);
    EXPECT_EQ(GetSkillLevel(&ps, 36), 4);
    // The byte level never wraps, and entries outside 1..119 do not exist.
    IncreaseSkillLevel(&ps, 36, 300);
    EXPECT_EQ(GetSkillLevel(&ps, 36), 255);
    IncreaseSkillLevel(&ps, 36, 1);
    EXPECT_EQ(GetSkillLevel(&ps, 36), 255);
    IncreaseSkillLevel(&ps, 36, -1000);
    EXPECT_EQ(GetSkillLevel(&ps, 36), 0);
    const cltPSkillInfo before = ps;
    IncreaseSkillLevel(&ps, 0, 5);
    IncreaseSkillLevel(&ps, 120, 5);
    IncreaseSkillLevel(&ps, -3, 5);
    EXPECT_EQ(std::memcmp(&before, &ps, sizeof ps), 0);
    EXPECT_EQ(GetSkillLevel(&ps, 500), 0);

    ps.clSkill[16].siSkillExp = 99;
    EXPECT_EQ(GetSkillExpLevel(&ps, 16), 0);
    ps.clSkill[16].siSkillExp = 100;
    EXPECT_EQ(GetSkillExpLevel(&ps, 16), 1);
    ps.clSkill[16].siSkillExp = ExpOfLevel(12);
    EXPECT_EQ(GetSkillExpLevel(&ps, 16), 12);
    EXPECT_EQ(GetSkillExpLevel(&ps, 0), 0);
    EXPECT_EQ(GetSkillExpLevel(nullptr, 16), 0);

    cltPSkillInfo copy;
    copy.Copy(&ps);
    EXPECT_EQ(std::memcmp(&copy, &ps, sizeof ps), 0);
}

// SWORD_INCDR: level 1 needs person level 10 and sword use 5; level 2 needs 20 and 10.
TEST_F(SkillLearningTest, FightSkillLevelByLevel) {
    EXPECT_FALSE(Fight(36, 1));  // person level 1
    SetPersonLevel(10);
    EXPECT_FALSE(Fight(36, 1));  // no sword use yet
    SetSkill(16, 3, 2);          // base 3 + experience level 2 = 5
    EXPECT_TRUE(Fight(36, 1));
    EXPECT_FALSE(Fight(36, 2));  // one level at a time
    SetSkill(36, 1);
    EXPECT_FALSE(Fight(36, 1));
    EXPECT_FALSE(Fight(36, 2));  // person level 10 < 20
    SetPersonLevel(20);
    EXPECT_FALSE(Fight(36, 2));  // sword use 5 < 10
    SetSkill(16, 3, 7);
    EXPECT_TRUE(Fight(36, 2));

    // Level 4 has no row in the data: its record names no skill.
    SetSkill(36, 3);
    SetPersonLevel(100);
    SetSkill(16, 30, 70);
    EXPECT_FALSE(Fight(36, 4));

    // Refusals before anything is read.
    EXPECT_FALSE(Fight(36, 0));
    EXPECT_FALSE(Fight(36, 6));
    EXPECT_FALSE(Fight(16, 1));   // a use skill has no level records
    EXPECT_FALSE(Fight(13, 1));
    EXPECT_FALSE(Fight(120, 1));
    EXPECT_FALSE(manager.CanLearnFightSkill(&chars, 36, 1, 6));  // nobody there
    EXPECT_FALSE(manager.CanLearnFightSkill(&chars, 36, 1, 0));
    EXPECT_FALSE(manager.CanLearnFightSkill(nullptr, 36, 1, kId));
    EXPECT_EQ(chars.outOfRangeQueries, 0);
}

// SWORD_INCVIT level 1 also needs SWORD_INCDR at 3 (base and experience level together).
TEST_F(SkillLearningTest, FightSkillWithAnotherSkillRequired) {
    SetPersonLevel(40);
    SetSkill(16, 20);
    SetSkill(36, 2);
    EXPECT_FALSE(Fight(37, 1));
    person->clCharSkill.clSkill[36].siSkillExp = ExpOfLevel(1);
    EXPECT_TRUE(Fight(37, 1));
    SetSkill(16, 19);
    EXPECT_FALSE(Fight(37, 1));
}

// SWORD_SPEAR_INCAC (56) uses SPEAR_INCAC's level 1: mixed allowed, person level 45, and an
// experience level of 12 in the learner's own sword use skill; base levels do not count there.
TEST_F(SkillLearningTest, MixedSkill) {
    SetPersonLevel(45);
    SetSkill(16, 30, 11);
    EXPECT_FALSE(Mixed(56, 1));
    SetSkill(16, 0, 12);
    EXPECT_TRUE(Mixed(56, 1));
    SetPersonLevel(44);
    EXPECT_FALSE(Mixed(56, 1));
    SetPersonLevel(45);
    EXPECT_FALSE(Mixed(56, 2));  // not the next level
    EXPECT_FALSE(Mixed(56, 0));

    // Another first-tier mixed skill of the sword blocks it, whichever it is.
    for (SI32 other = 57; other <= 60; ++other) {
        SetSkill(other, 1);
        EXPECT_FALSE(Mixed(56, 1)) << other;
        SetSkill(other, 0);
    }
    // Second-tier mixed skills of the sword, and the spear user's own mixed skills, do not.
    SetSkill(61, 1);
    SetSkill(67, 1);
    EXPECT_TRUE(Mixed(56, 1));

    // SPEAR_INCAC level 2 does not allow mixed learning.
    SetSkill(56, 1);
    EXPECT_FALSE(Mixed(56, 2));

    // A skill whose parent has no level records, or no parent.
    EXPECT_FALSE(Mixed(16, 1));
    EXPECT_FALSE(Mixed(36, 1));
    EXPECT_FALSE(Mixed(119, 1));
    EXPECT_FALSE(manager.CanLearnMixedSkill(&chars, 57, 1, 20000));
    EXPECT_FALSE(manager.CanLearnMixedSkill(nullptr, 56, 1, kId));
    EXPECT_EQ(chars.outOfRangeQueries, 0);
}

// SPEAR_SWORD_INCDR (66) reads SWORD_INCDR's mixed fields: level 2 needs person level 50 and spear
// use experience level 20. Its own level 1 does not block level 2.
TEST_F(SkillLearningTest, MixedSkillOfAnotherBlock) {
    SetPersonLevel(50);
    SetSkill(66, 1);
    SetSkill(17, 0, 20);
    EXPECT_TRUE(Mixed(66, 2));
    SetSkill(16, 0, 70);
    SetSkill(17, 0, 19);
    EXPECT_FALSE(Mixed(66, 2));  // the sword's experience does not stand in for the spear's
    EXPECT_FALSE(Mixed(66, 3));  // SWORD_INCDR level 3 does not allow mixed learning
}
