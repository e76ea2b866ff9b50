#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/systems/cltQuestManager.h"
#include "platform/Paths.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FixtureWriter.h"

namespace {

using chartest::KIND_DOG;
constexpr SI32 kType = 3;  // folder MakeSword1

// A quest file of 37 lines with its image frames on the last line.
std::string QuestFile(const std::string& frames) {
    std::vector<std::string> lines(37, "-");
    lines[14] = "Condition QUEST_CLEAR_COND_LEVEL";
    lines[16] = "0 5";
    lines[36] = frames;
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

class QuestDialogTextsTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_CLIENT);
        quests = main->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
        // the lists of the first types up to this one name the folders (the later ones are missing)
        const std::string head = "h\nh\nh\nh\nh\nh\nh\nh\n";
        dir.MakeDir("Quest");
        auto write = [](const char* path, const std::string& text) {
            ASSERT_TRUE(platform::WriteFileAtomic(path, text.data(), text.size()));
        };
        write("Quest/Battle1.txt", head);
        write("Quest/MakeHeal1.txt", head);
        write("Quest/MakeSword1.txt", head + "0 7\n1 8\n");
        EXPECT_FALSE(quests->LoadQuestTypeList());
        ASSERT_STREQ(quests->GetQuestTypeDirName(kType), "MakeSword1");
        ASSERT_EQ(quests->GetQuestUnique(kType, 1), 8);
        cltTextMgr texts;
        texts.Init();
        const std::string bytes = testsupport::TableBytes("7_Greeting\tHello\n7_Middle\tGo on\n7_Clear\tWell done\n");
        ASSERT_TRUE(texts.LoadFromMemory(bytes.data(), bytes.size(), 1));
        for (SI32 unique : {7, 8}) {
            const std::string file = QuestFile(unique == 7 ? "4 -1 6" : "1 1 1");
            quests->ReadQuestText(kType, unique, file.data(), file.size(), unique == 7 ? &texts : nullptr);
        }
        AddOwnSlot(1);  // the player's own character
        cltCharCommon* c = Place(1, 1, KIND_DOG);
        ASSERT_NE(c, nullptr);
        person = c->GetPersonInfo();
        quests->siCurQuestType = kType;
        const std::string main5064 = testsupport::TableBytes("5064\tNo more quests\n");
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(main5064.data(), main5064.size(), 1));
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        g_clTextMgr.Init();
        chartest::CharTest::TearDown();
    }
    cltQuestManager* quests = nullptr;
    cltPersonInfo* person = nullptr;
};

TEST_F(QuestDialogTextsTest, TheStageTextGivesWayToTheNoMoreTextOnceTheTypeIsCleared) {
    EXPECT_STREQ(quests->GetQuestText(7, 10), "Hello");
    EXPECT_STREQ(quests->GetQuestText(7, 20), "Go on");
    EXPECT_STREQ(quests->GetQuestText(7, 40), "Well done");
    EXPECT_STREQ(quests->GetQuestText(7, 30), "NoText");
    EXPECT_STREQ(quests->GetQuestText(99, 10), "NoText");
    EXPECT_STREQ(quests->GetQuestText(0, 0), "No more quests");
    person->clQuestInfo.clQuest[kType].siValue1 = 0b11;  // both quests cleared
    EXPECT_STREQ(quests->GetQuestText(7, 10), "No more quests");
}

TEST_F(QuestDialogTextsTest, TheImageAndThePageNeedTheirFiles) {
    SI32 frame = 0;
    char path[260] = "stale";
    EXPECT_FALSE(quests->GetQuestImage(7, 10, &frame, path));  // no sprite file yet
    EXPECT_STREQ(path, "");
    EXPECT_EQ(frame, -1);
    dir.MakeDir("Quest/MakeSword1");
    testsupport::WriteTable("Quest/MakeSword1/MakeSword1.spr", "sprite");
    platform::ForgetDirectoryCache();  // written within the second of the last look
    ASSERT_TRUE(quests->GetQuestImage(7, 10, &frame, path));
    EXPECT_STREQ(path, "Quest/MakeSword1/MakeSword1.spr");
    EXPECT_EQ(frame, 4);
    EXPECT_FALSE(quests->GetQuestImage(7, 20, &frame, path));  // the middle stage has no frame
    EXPECT_FALSE(quests->GetQuestImage(0, 0, &frame, path));
    EXPECT_FALSE(quests->GetQuestImage(99, 10, &frame, path));

    EXPECT_FALSE(quests->GetQuestPagePath(7, 10, path));
    EXPECT_STREQ(path, "");
    testsupport::WriteTable("Quest/MakeSword1/007g.htm", "page");
    platform::ForgetDirectoryCache();
    ASSERT_TRUE(quests->GetQuestPagePath(7, 10, path));
    const std::string page = path;
    const std::string tail = "Quest/MakeSword1/007g.htm";
    ASSERT_GE(page.size(), tail.size());
    EXPECT_EQ(page.substr(page.size() - tail.size()), tail);
    EXPECT_EQ(page.rfind(platform::GetCurrentDirectory(), 0), 0u);
    EXPECT_FALSE(quests->GetQuestPagePath(7, 20, path));  // no middle page
    EXPECT_FALSE(quests->GetQuestPagePath(99, 10, path));
    testsupport::WriteTable("Quest/nomore.htm", "page");
    platform::ForgetDirectoryCache();
    ASSERT_TRUE(quests->GetQuestPagePath(0, 0, path));
    EXPECT_NE(std::strstr(path, "Quest/nomore.htm"), nullptr);
}

}  // namespace
