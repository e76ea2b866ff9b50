/*
 * Checks the table of GM commands: loading it from text, looking commands up by name, their
 * attributes and help text, and the extras the same manager keeps, namely a timed gift, an item
 * and a text. Most tests start from an empty manager and fill it with Load, which parses a whole
 * table, or with Add, which appends one command. Command indexes start at 1, and 0 stands for not
 * found. Reports go to the platform's global error sink, which the fixture empties before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "common/systems/cltGMInfoManager.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

class GMInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }
    void Load(const std::string& rows) {
        const std::string bytes =
            testsupport::TableBytes("<data>\nlevel\tname\tusage\tdescription\tatb\n" + rows + "<end>\n");
        ASSERT_TRUE(gm.LoadFromBuffer(bytes.data(), bytes.size()));
    }
    // The tag constructor keeps the fixture from reading Data/GMInfo.dat, which the default
    // constructor opens by itself.
    cltGMInfoManager gm{cltGMInfoManager::NoFile{}};
};

TEST_F(GMInfoTest, RowsKeepTheirLevelAndOnlyResolvedAttributesLoad) {
    // Attribute names may be joined by | or by a space. One name that does not resolve drops the
    // whole row, as with the row named eight, where GM_ATB_ITEM alone would have been fine. A row
    // without a name is dropped too.
    Load("100\tkick\t/kick name\tthrows out\tGM_ATB_CHARUNIQUE\n"
         "50\tkick\t/kick other\tsecond\tGM_ATB_NONE\n"
         "10\tsummon\t/summon kind\tmakes\tGM_ATB_MONSTER|GM_ATB_ITEM GM_ATB_ETC\n"
         "10\tbad\t/bad\tunknown name\tGM_ATB_NOTHING\n"
         "10\teight\t/eight\tunnamed bit\tGM_ATB_ITEM GM_ATB_EIGHT\n"
         "10\t\t/empty\tno name\tGM_ATB_NONE\n");
    const SI32 kick = gm.FindCommand("kick");
    ASSERT_EQ(kick, 1);  // the first of two rows of one name
    const sGMCommandInfo* c = gm.GetCommand(kick);
    EXPECT_EQ(c->siAttribute, GM_ATB_CHARUNIQUE);
    // the server refuses a GM below the command's level
    for (const auto& [level, allowed] : {std::pair{99, false}, std::pair{100, true}, std::pair{101, true}})
        EXPECT_EQ(level >= c->siLevel, allowed) << level;
    EXPECT_EQ(gm.GetCommand(gm.FindCommand("summon"))->siAttribute, GM_ATB_MONSTER | GM_ATB_ITEM | GM_ATB_ETC);
    EXPECT_EQ(gm.FindCommand("bad"), 0);
    EXPECT_EQ(gm.FindCommand("eight"), 0);
    EXPECT_EQ(gm.FindCommand(""), 0);
    // Names are compared with their case.
    EXPECT_EQ(gm.FindCommand("Kick"), 0);
    // The second kick row still takes slot 2, although a lookup by name stops at the first, so
    // summon lands in slot 3.
    EXPECT_EQ(gm.FindCommand("summon"), 3);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(GMInfoTest, ATableOfTwoHundredSlotsHoldsOneHundredNinetyNine) {
    // Slot 0 is kept free as the not-found answer, so c0 to c198 fill slots 1 to 199. The adds
    // from c199 on change nothing.
    for (SI32 i = 0; i < 205; ++i) gm.Add(1, ("c" + std::to_string(i)).c_str(), "", "", 0);
    EXPECT_EQ(gm.FindCommand("c198"), 199);
    EXPECT_EQ(gm.FindCommand("c199"), 0);
}

TEST_F(GMInfoTest, LongTextsAreReportedAndKeptWhole) {
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT, 0};  // the client shows reports
    // The limit is probed from both sides in one call: a usage of 1,024 characters is reported
    // while a description of 1,023 is not, hence a single error.
    const std::string usage(1024, 'u');
    gm.Add(5, "long", usage.c_str(), std::string(1023, 'd').c_str(), 0);
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "fdf2");
    EXPECT_EQ(errors[0].text, "fdsfd:long");
    EXPECT_EQ(gm.GetCommand(gm.FindCommand("long"))->strUsage, usage);
    gm.Add(5, "longer", "", std::string(2000, 'd').c_str(), 0);
    errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "fdsfdss:longer");
    EXPECT_EQ(gm.GetCommand(gm.FindCommand("longer"))->strDescription.size(), 2000u);
}

TEST_F(GMInfoTest, TheHelpTextShowsNameLevelUsageAndDescription) {
    g_clTextMgr.Init();
    // The manager fills this format with name, level, usage and description in that order, so a
    // text with other placeholders or another order would not match the values passed.
    const std::string texts = testsupport::TableBytes("6337\t%s (%d): %s - %s\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    gm.Add(30, "warp", "/warp map", "moves", GM_ATB_HUNTMAP);
    char out[128] = {};
    ASSERT_TRUE(gm.GetHelpText("warp", out, sizeof out));
    EXPECT_STREQ(out, "warp (30): /warp map - moves");
    EXPECT_FALSE(gm.GetHelpText("none", out, sizeof out));
    // The text manager is global and outlives the fixture, so it is initialised again before the
    // next test.
    g_clTextMgr.Init();
}

TEST_F(GMInfoTest, AMissingFileIsShownAndLeavesTheTableEmpty) {
    testsupport::TempGameFolder dir;
    // The temporary game folder holds no table, so the constructor's own load fails. The manager
    // must still be usable and answer lookups with 0.
    cltGMInfoManager loaded;
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "file open fail");
    EXPECT_EQ(errors[0].text, "Data/GMInfo.dat");
    EXPECT_EQ(loaded.FindCommand("kick"), 0);
}

TEST_F(GMInfoTest, TheTimedGiftRunsOnceWhenBothClockValuesMatch) {
    testsupport::TestMainObject main{PROGRAMMODE_SERVER, 0};
    // The first two numbers are compared with siWorldValue[0] and siWorldValue[1]. At 12 and 29
    // the gift stays pending; at 12 and 30 it runs and is used up.
    gm.SetTimedGift(12, 30, 5000, 3, 7);
    main.siWorldValue[0] = 12;
    main.siWorldValue[1] = 29;
    gm.RunTimedGift();
    EXPECT_TRUE(gm.IsGiftPending());
    main.siWorldValue[1] = 30;
    gm.RunTimedGift();
    EXPECT_FALSE(gm.IsGiftPending());
}

TEST_F(GMInfoTest, TheKeptItemAndText) {
    cltItem item;
    EXPECT_FALSE(gm.GetItem(&item));
    // A null item is refused, and GetItem keeps answering false until a real one has been set.
    EXPECT_FALSE(gm.SetItem(nullptr));
    item.siUnique = 42;
    ASSERT_TRUE(gm.SetItem(&item));
    cltItem out;
    ASSERT_TRUE(gm.GetItem(&out));
    EXPECT_EQ(out.siUnique, 42);
    // Unlike the command texts, this one is cut: of 300 characters 255 remain, which leaves room
    // for the terminator in 256 bytes.
    const std::string longText(300, 'x');
    gm.SetText(longText.c_str());
    EXPECT_EQ(std::string(gm.GetText()).size(), 255u);
}

}  // namespace
