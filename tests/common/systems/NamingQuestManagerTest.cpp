/*
 * Loads the naming-quest tables from fixture files and checks what the manager keeps, rejects and
 * reports. The fixture writes a list table that names one level table per quest type; each test
 * then loads the list through a fresh manager and looks levels up by type and number. Reports
 * raised while loading collect in a shared error sink and are taken after the load as text. The
 * first test also reads a level through the service that characters use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/Services.h"
#include "common/systems/cltNamingQuestManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FixtureWriter.h"

namespace {

class NamingQuestManagerTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_CLIENT);  // a client main object shows the loaders' reports
        main->SetCountrySwitch(Switch_NamingQuest, true);
        // Hunter's target column holds this name, so it must be registered before the load can
        // turn it into the number 66.
        main->hashValues["KIND_DOG"] = 66;
        // Type 2 names a file that the fixture does not write. That gives a load error, yet the
        // load as a whole still returns true.
        testsupport::WriteTable("Quest\\NamingQuest.txt",
                                "<data>\ntype\tfile\tkind\n0\tHunter\t1\n1\tGather\t2\n2\tMissing\t3\n");
        // Levels 15 and -1 are reported as out of range, while level 0 raises no report but cannot
        // be looked up. The accepted rows run 1, 9, 5, so the last row and the highest number
        // differ.
        testsupport::WriteTable("Quest\\Naming\\Hunter.txt",
                                "<data>\nlevel\ttitle\tg\ttarget\tcount\tdesc\tb1\tb2\tb3\tb4\n"
                                "0\tZero\t0\tKIND_DOG\t1\td\t0\t0\t0\t0\n"
                                "1\tPup\t0\tKIND_DOG\t10\tFirst\t5\t6\t7\t8\n"
                                "9\tNine\t0\tKIND_DOG\t90\td\t0\t0\t0\t0\n"
                                "15\tOver\t0\tKIND_DOG\t1\td\t0\t0\t0\t0\n"
                                "-1\tUnder\t0\tKIND_DOG\t1\td\t0\t0\t0\t0\n"
                                "5\tFive\t0\tKIND_DOG\t50\td\t0\t0\t0\t0\n");
        testsupport::WriteTable("Quest\\Naming\\Gather.txt",
                                "<data>\nlevel\ttitle\tg\ttarget\tcount\tdesc\tb1\tb2\tb3\tb4\n"
                                "1\tA\t1\t5030\t1\td\t0\t0\t0\t0\n2\tB\t2\t5040\t2\td\t0\t0\t0\t0\n"
                                "3\tC\t3\t5050\t3\td\t0\t0\t0\t0\n4\tD\t7\t5060\t4\td\t0\t0\t0\t0\n");
    }
    // Joins caption and text with a bar, so one comparison checks the wording, number and order of
    // the reports.
    static std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const auto& e : platform::TakeRecordedErrors()) out.push_back(e.caption + "|" + e.text);
        return out;
    }
};

TEST_F(NamingQuestManagerTest, TheLevelsTakeTheirConditionsByKindAndTheLastRowIsTheHighest) {
    cltNamingQuestManager q;
    EXPECT_TRUE(q.LoadNamingQuest(cltNamingQuestManager::kListFile));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Error|NamingQuest : Max Level Over",
                                                   "Error|NamingQuest : Max Level Over",
                                                   "LoadNamingQuestFile()|LoadError:[Quest\\Naming\\Missing.txt]"}));
    // the rows end at 5 after a 9
    EXPECT_EQ(q.GetMaxLevel(0), 5);
    EXPECT_EQ(q.GetKind(0), 1);
    EXPECT_EQ(q.GetLevelInfo(0, 0), nullptr);
    // Level 6 is above the maximum of 5 that the last row left, even though a row for level 9 was
    // read.
    EXPECT_EQ(q.GetLevelInfo(0, 6), nullptr);
    EXPECT_EQ(q.GetLevelInfo(15, 1), nullptr);
    const cltNamingLevelRecord* pup = q.GetLevelInfo(0, 1);
    ASSERT_NE(pup, nullptr);
    EXPECT_STREQ(pup->szTitle, "Pup");
    EXPECT_STREQ(pup->szDescription, "First");
    EXPECT_EQ(pup->clClearCond.siKind, 3);
    EXPECT_EQ(pup->clClearCond.siPara1, 66);  // the target's registered number
    EXPECT_EQ(pup->clClearCond.siPara2, 10);
    EXPECT_EQ(pup->siBonus[0], 5);
    EXPECT_EQ(pup->siBonus[3], 8);

    // Gather's g values 1, 2, 3 and 7 select these condition kinds, so level 4 with g 7 gives 118.
    // Its targets are plain numbers: level 2 has 5020 + 2 * 10 = 5040.
    const SI32 conditions[4] = {76, 78, 56, 118};
    for (SI32 level = 1; level <= 4; ++level) {
        const cltNamingLevelRecord* r = q.GetLevelInfo(1, level);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->clClearCond.siKind, conditions[level - 1]);
        EXPECT_EQ(r->clClearCond.siPara1, 5020 + level * 10);
        EXPECT_EQ(r->clClearCond.siPara2, level);
    }

    // the characters' view: the two percents and the title
    SetService<cltNamingQuestQueries>(&q);
    cltNamingLevelInfo info;
    EXPECT_TRUE(MainService<cltNamingQuestQueries>().GetLevelInfo(0, 1, &info));
    EXPECT_EQ(info.siAttackPercent, 5);
    EXPECT_EQ(info.siDefencePercent, 6);
    EXPECT_STREQ(info.szTitle, "Pup");
    // A failed lookup also clears the title that the successful call left in info, so a caller
    // cannot go on showing Pup.
    EXPECT_FALSE(MainService<cltNamingQuestQueries>().GetLevelInfo(0, 0, &info));
    EXPECT_EQ(info.szTitle, nullptr);
    // The service holds the address of the local q, so it is withdrawn before q goes out of scope.
    ClearService<cltNamingQuestQueries>(&q);
}

TEST_F(NamingQuestManagerTest, WithTheSwitchOffNothingIsRead) {
    main->SetCountrySwitch(Switch_NamingQuest, false);
    cltNamingQuestManager q;
    EXPECT_FALSE(q.LoadNamingQuest(cltNamingQuestManager::kListFile));
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    for (SI32 t = 0; t < MAX_NAMINGQUEST_TYPE; ++t) EXPECT_EQ(q.GetMaxLevel(t), 0);
    EXPECT_EQ(q.GetLevelInfo(0, 1), nullptr);
}

TEST_F(NamingQuestManagerTest, AListRowOutsideTheTypesIsReportedAndSkipped) {
    // Replaces the fixture's list. Hunter.txt exists, so the type numbers 15 and -1 are the sole
    // cause of the reports.
    testsupport::WriteTable("Quest\\NamingQuest.txt", "<data>\ntype\tfile\tkind\n15\tHunter\t1\n-1\tHunter\t1\n");
    cltNamingQuestManager q;
    EXPECT_TRUE(q.LoadNamingQuest(cltNamingQuestManager::kListFile));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"LoadNamingQuest()|NamingType:[15]", "LoadNamingQuest()|NamingType:[-1]"}));
}

}  // namespace
