/*
 * Checks how government posts are stored, given up and turned into text, and how the table of
 * candidates for them treats its rows and slots. The fixture loads a small text table and two
 * villages, then the tests give posts to persons through the rank manager and read them back by
 * post or by person. A resignation is followed into its log file, and the text functions into
 * caller-owned buffers, where a refusal must leave the old contents alone. The candidate table is
 * tested by itself, without a main object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltRankManager.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

sBytePair Rank(SI32 type, SI32 village) {
    sBytePair p;
    p.Set(type, village);
    return p;
}

sPersonIdName Person(SI32 id, const char* name) {
    sPersonIdName p;
    p.Set(id, name);
    return p;
}

// A client main object with its log writer, villages 3 ("Oak") and 4 (no name), and post texts
// that show their numbers.
class RankManagerTest : public ::testing::Test {
protected:
    // Reports and texts live outside the fixture, so both are cleared here and again in TearDown;
    // otherwise one test's reports would be counted by the next. A failed ASSERT in here keeps the
    // test body from running.
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        if (!MainManager<cltLog>(&main)) main.Install(MainManagerMember<cltLog>(), new cltLog());
        villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        villages->AddVillage(3, "Oak", 10, 10, 0, 0, false, false);
        villages->AddVillage(4, "", 20, 10, 0, 0, false, false);
        g_clTextMgr.Init();
        const std::string texts = testsupport::TableBytes(
            "3924\tNoPost\n1123\t<1123>\n599\t<599>\n1947\tChief\n3796\tMarketChief\n9832\tNewMarket\n"
            "9835\tNewMarketTitle\n5361\tGuildChief\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    }
    void TearDown() override {
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }

    // Declared before main, so the folder exists while main is built and goes away only after main
    // is destroyed.
    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};  // the report shows as a box
    cltVillageManager* villages = nullptr;
    cltRankManager ranks;
};

TEST_F(RankManagerTest, PostsAreHeldByTypeAndVillageAndFoundAtTheLowerType) {
    // The posts lie in one block: the last valid pair, type 19 and village 99, is the final entry,
    // while type 20, village 100 and type -1 get null instead of a neighbouring entry.
    EXPECT_EQ(ranks.GetRank(19, 99), &ranks.GetRank(0, 0)[MAX_RANKTYPE_NUMBER * MAX_RANK_VILLAGE_NUMBER - 1]);
    EXPECT_EQ(ranks.GetRank(20, 0), nullptr);
    EXPECT_EQ(ranks.GetRank(0, 100), nullptr);
    EXPECT_EQ(ranks.GetRank(-1, 0), nullptr);
    EXPECT_STREQ(ranks.GetRank(5, 5)->clPerson.GetName(), "NOPERSONNAME");

    const sBytePair market = Rank(4, 3), chief = Rank(1, 7), outside = Rank(20, 3);
    const sPersonIdName ann = Person(77, "Ann");
    EXPECT_EQ(ranks.SetRank(nullptr, &ann), -1);
    EXPECT_EQ(ranks.SetRank(&market, nullptr), -1);
    // A post outside the table returns 0, just like a stored one; only a null argument gives -1.
    // The return value therefore can't show whether anything was stored, and the lookup by person
    // has to.
    EXPECT_EQ(ranks.SetRank(&outside, &ann), 0);  // nothing stored
    EXPECT_EQ(ranks.FindRankOfPerson(77), nullptr);
    EXPECT_EQ(ranks.SetRank(&market, &ann), 0);
    EXPECT_EQ(ranks.SetRank(&chief, &ann), 0);
    ASSERT_NE(ranks.FindRankOfPerson(77), nullptr);
    // Person 77 now holds types 4 and 1. The search returns type 1 although it was set second, so
    // the order of the types decides and not the order of the calls.
    EXPECT_EQ(ranks.FindRankOfPerson(77), ranks.GetRank(1, 7));
    // IsHolder looks at the post it is given, so the type 4 post still counts even though the
    // search by person stops at type 1.
    EXPECT_TRUE(ranks.IsHolder(77, &market));
    EXPECT_FALSE(ranks.IsHolder(78, &market));
    EXPECT_FALSE(ranks.IsHolder(77, nullptr));
    EXPECT_FALSE(ranks.IsHolder(77, &outside));
}

TEST_F(RankManagerTest, AResignationWritesTheHolderThenTheEmptiedPostAndAPostNotHeldIsRefusedSilently) {
    const sBytePair market = Rank(4, 3);
    const sPersonIdName ann = Person(77, "Ann");
    ranks.SetRank(&market, &ann);
    // Person 78 does not hold the post, so nothing changes and not even the log file is created.
    EXPECT_FALSE(ranks.DeleteRank(78, &market));
    EXPECT_FALSE(dir.Exists("ResignLog.txt"));
    ASSERT_TRUE(ranks.DeleteRank(77, &market));
    EXPECT_EQ(ranks.GetRank(4, 3)->clPerson.GetPersonID(), 0);
    EXPECT_EQ(ranks.GetRank(4, 3)->GetRankType(), 0);
    // The post is already empty, so a repeated resignation fails; the count of two lines below
    // shows that it logs nothing either.
    EXPECT_FALSE(ranks.DeleteRank(77, &market));

    const std::string log = dir.Read("ResignLog.txt");
    const size_t first = log.find("DeleteRank0 Person[Ann 77] Vill[3] rank[4]");
    // The second line shows the emptied holder but still village 3 and rank 4. The entry's own
    // type is 0 by then, so these numbers have to come from the request.
    const size_t second = log.find("DeleteRank1 Person[NOPERSONNAME 0] Vill[3] rank[4]");
    ASSERT_NE(first, std::string::npos) << log;
    // Both finds must succeed before the order is compared: a missing second line would give npos,
    // the largest size_t, and the comparison would pass.
    ASSERT_NE(second, std::string::npos) << log;
    EXPECT_LT(first, second);
    size_t lines = 0;
    for (char c : log) lines += c == '\n';
    EXPECT_EQ(lines, 2u);
}

TEST_F(RankManagerTest, PostTextsByKindAndRankType) {
    // A kind other than 0 decides the text even when a post is given: type 4 in village 3 with
    // kind 1 gives <599>. With kind 0 the post's type picks the title and the village name goes in
    // front.
    struct Case {
        bool hasRank;
        SI32 type, village, kind;
        const char* before;
        bool ok;
        const char* text;
    } cases[] = {
        {false, 0, 0, 0, "keep", false, "keep"},
        {true, 0, 3, 0, "keep", true, "NoPost"},
        {false, 0, 0, 3, "Mr ", true, "Mr <1123>"},
        {true, 4, 3, 1, "", true, "<599>"},
        {false, 0, 0, 8, "keep", false, "keep"},
        {true, 1, 3, 0, "", true, "Oak Chief"},
        {true, 17, 3, 0, "", true, "Oak GuildChief"},
        {true, 18, 3, 0, "", true, "Oak NewMarket"},
        {true, 4, 4, 0, "keep", false, "keep"},   // the village has no name
        {true, 4, 9, 0, "keep", false, "keep"},   // no such village
        {true, 8, 3, 0, "keep", false, "keep"},   // no title for the type: reported
    };
    for (const Case& c : cases) {
        char buffer[64];
        // The buffer starts with known contents because a kind's text is appended ("Mr " becomes
        // "Mr <1123>"), a post's text replaces them ("keep" becomes "NoPost"), and a failure
        // leaves them as they were.
        std::strcpy(buffer, c.before);
        const sBytePair rank = Rank(c.type, c.village);
        EXPECT_EQ(GetRankNameText(c.hasRank ? &rank : nullptr, buffer, sizeof buffer, c.kind), c.ok)
            << c.type << "/" << c.kind;
        EXPECT_STREQ(buffer, c.text) << c.type << "/" << c.kind;
    }
    const auto errors = platform::TakeRecordedErrors();
    // One report for the whole table: a village that is missing or has no name fails without one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "fd9872j");
    EXPECT_EQ(errors[0].text, "fd9872h:8");

    char title[64] = {};
    const sBytePair newMarket = Rank(18, 3), none = Rank(8, 3);
    // The same post has a second text here: type 18 reads "NewMarketTitle" where GetRankNameText
    // gave "NewMarket".
    EXPECT_TRUE(GetRankTitleText(&newMarket, title, sizeof title));
    EXPECT_STREQ(title, "Oak NewMarketTitle");
    EXPECT_FALSE(GetRankTitleText(&none, title, sizeof title));
    EXPECT_FALSE(GetGovernmentPostText(8, title, sizeof title));
    // an append never passes the buffer
    char small[8] = "Mr ";
    // Eight bytes hold the three of "Mr ", four of the new text and the terminator. The text is
    // cut to fit, and the call still returns true.
    EXPECT_TRUE(GetGovernmentPostText(3, small, sizeof small));
    EXPECT_STREQ(small, "Mr <112");
}

TEST(RankCandidateTable, RowsOfFiftyRefuseRowZeroAndIndexesOutsideTheRow) {
    cltRankCandidateTable table;
    const sPersonIdName ann = Person(77, "Ann"), bo = Person(78, "Bo");
    EXPECT_EQ(table.Set(0, 0, &ann), 0);
    EXPECT_EQ(table.Set(20, 0, &ann), 0);
    EXPECT_EQ(table.Set(3, 50, &ann), 0);
    EXPECT_EQ(table.Set(3, -1, &ann), 0);
    EXPECT_EQ(table.Set(3, 0, nullptr), 0);
    // Slots may be filled with gaps between them: with 49 and 2 taken, Count gives 2, the number
    // of persons and not the highest index.
    EXPECT_EQ(table.Set(3, 49, &ann), 1);
    EXPECT_EQ(table.Set(3, 2, &bo), 1);
    EXPECT_EQ(table.Set(5, 0, &ann), 1);
    EXPECT_EQ(table.Count(3), 2);
    SI32 index = 0;
    ASSERT_NE(table.Find(3, 77, &index), nullptr);
    EXPECT_EQ(index, 49);
    // Id 0 stands for an empty slot, so searching for it must fail although the row has 48 of
    // them; a failed search sets the index to -1.
    EXPECT_EQ(table.Find(3, 0, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(table.Get(3, 50), nullptr);

    // The result is 1 although two entries go, one in row 3 and one in row 5, so it tells that
    // something was removed and not how much.
    EXPECT_EQ(table.RemovePerson(77), 1);  // from every row
    EXPECT_EQ(table.Find(3, 77, nullptr), nullptr);
    EXPECT_EQ(table.Count(5), 0);
    EXPECT_EQ(table.Count(3), 1);
    EXPECT_EQ(table.ClearRow(3), 1);
    EXPECT_EQ(table.Count(3), 0);
    EXPECT_STREQ(table.Get(3, 2)->GetName(), "NOPERSONNAME");
    EXPECT_EQ(table.ClearRow(20), 0);
}

}  // namespace
