// Who stands first in a skill's ranking as persons enter: a higher level takes the place, a tie stays
// with the earlier holder, the holder's own entry takes its new level, and bad entries change nothing.
#include <gtest/gtest.h>

#include "common/systems/cltSkillRankManager.h"

TEST(SkillRankManager, TheFirstPlaceGoesToAHigherLevelOnly) {
    cltSkillRankManager ranks;
    struct Step {
        const char* what;
        SI32 skill, person, level;
        bool first;
        SI32 leader, leaderLevel;
    };
    const Step steps[] = {
        {"the first entry leads", 30, 10, 20, true, 10, 20},
        {"a tie stays with the earlier holder", 30, 11, 20, false, 10, 20},
        {"a higher level takes the place", 30, 11, 21, true, 11, 21},
        {"the holder's own entry takes its new level", 30, 11, 15, true, 11, 15},
        {"no person", 30, 0, 99, false, 11, 15},
        {"skill 0 is no skill", 0, 12, 99, false, 0, 0},
        {"skill 120 is out of range", 120, 12, 99, false, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(ranks.Enter(s.skill, s.person, s.level), s.first);
        EXPECT_EQ(ranks.GetFirstPersonId(s.skill), s.leader);
        EXPECT_EQ(ranks.GetFirstLevel(s.skill), s.leaderLevel);
    }
    EXPECT_TRUE(ranks.IsFirst(30, 11));
    EXPECT_FALSE(ranks.IsFirst(30, 10));
    EXPECT_EQ(ranks.GetFirstPersonId(31), 0);  // each skill has its own ranking
}
