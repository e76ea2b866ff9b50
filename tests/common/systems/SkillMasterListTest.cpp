/*
 * Checks the ranked list of masters kept for each skill: who gets in, who is pushed out, and who
 * moves up when someone leaves. Insert places a person by level and Remove closes the gap, so the
 * first entry is the master and the second the runner-up. The tests also cover the index sort and
 * the fixed capacity of a block.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/systems/cltSkillMasterList.h"

namespace {

// Reads only the first siCount entries, in rank order; entries after them are free and hold id 0.
std::vector<SI32> Ids(const cltSkillMasterList& list, SI32 skill) {
    std::vector<SI32> out;
    const cltSkillMasterBlock* b = list.GetBlock(skill);
    for (SI32 i = 0; i < b->siCount; ++i) out.push_back(b->clEntry[i].siCharId);
    return out;
}

}  // namespace

TEST(SkillMasterListTest, TwentyByLevelWithTiesInInsertionOrder) {
    auto list = std::make_unique<cltSkillMasterList>();
    constexpr SI32 kSkill = 7;
    // Person n gets level 100 - n, so the list runs from person 1 at 99 down to person 20 at 80.
    for (SI32 id = 1; id <= 20; ++id) ASSERT_TRUE(list->Insert(id, kSkill, 100 - id, 1000 + id));
    EXPECT_TRUE(list->IsMaster(1, kSkill));
    EXPECT_EQ(list->GetRunnerUp(kSkill), 2);
    // a lower 21st is not listed; a higher one pushes the twentieth out
    EXPECT_FALSE(list->Insert(21, kSkill, 10, 1021));
    EXPECT_FALSE(list->IsListed(21, kSkill));
    EXPECT_TRUE(list->Insert(22, kSkill, 85, 1022));
    EXPECT_FALSE(list->IsListed(20, kSkill));
    EXPECT_EQ(list->GetBlock(kSkill)->siCount, 20);
    // equal levels keep the earlier one above: 15 (level 85) stays before 22
    const std::vector<SI32> ids = Ids(*list, kSkill);
    EXPECT_EQ(ids[14], 15);
    EXPECT_EQ(ids[15], 22);
    // listed already: nothing changes
    EXPECT_FALSE(list->Insert(22, kSkill, 200, 1022));
    EXPECT_EQ(Ids(*list, kSkill), ids);
    // the master goes: the runner-up is the new master
    EXPECT_TRUE(list->Remove(1, kSkill));
    EXPECT_TRUE(list->IsMaster(2, kSkill));
    EXPECT_EQ(list->GetBlock(kSkill)->siCount, 19);
    EXPECT_EQ(list->GetBlock(kSkill)->clEntry[19].siCharId, 0);
    EXPECT_FALSE(list->Remove(1, kSkill));
    // Person 2 now stands in skills 7 and 8, so RemoveFromAll has two lists to clear.
    EXPECT_TRUE(list->Insert(2, 8, 5, 1002));
    EXPECT_TRUE(list->RemoveFromAll(2));
    EXPECT_FALSE(list->IsListed(2, kSkill));
    EXPECT_FALSE(list->IsListed(2, 8));
    EXPECT_FALSE(list->Insert(1, MAX_SKILLMASTER_SKILL, 5, 1));
    // Free entries hold id 0, so a plain search for 0 would find one; it must still count as not
    // listed.
    EXPECT_FALSE(list->IsListed(0, kSkill));
}

TEST(SkillMasterListTest, SortOrderIsHighestFirstWithTiesByIndex) {
    cltSkillMasterList list;
    SI32 values[MAX_SKILLMASTER_ENTRY] = {};
    values[3] = 9;
    values[5] = 9;
    values[7] = 12;
    // The result is a list of indexes, not of values: 12 at index 7 comes first, then the two 9s
    // at 3 and 5, then the zeros.
    list.SortOrder(values);
    EXPECT_EQ(list.GetOrder()[0], 7);
    EXPECT_EQ(list.GetOrder()[1], 3);
    EXPECT_EQ(list.GetOrder()[2], 5);
    cltSkillMasterBlock block{};
    sSkillMasterEntry e{};
    e.siCharId = 4;
    // Append does not look for duplicates: the same person fits until the block is full, and only
    // then is an entry refused.
    for (SI32 i = 0; i < MAX_SKILLMASTER_ENTRY; ++i) EXPECT_TRUE(block.Append(e));
    EXPECT_FALSE(block.Append(e));
}
