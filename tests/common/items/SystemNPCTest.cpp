/*
 * Exercises the table of system NPCs: loading it from its text file, finding records by kind,
 * quest type, category or guide order, and building a record's explanation text. A load turns the
 * words of a row into numbers through the registered kind names and the quest lookup, so the
 * fixture supplies both beforehand. The table has 70 records and kind 0 marks a free one, which
 * the searches must not return. The kind also decides how an explanation text is filled in, again
 * by way of the registered names.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "tests/support/FakeQuestQueries.h"
#include "common/records/cltSystemNPCManager.h"
#include "tests/common/items/NPCTestSupport.h"

using npctest::TakeReports;
using testsupport::FileForm;

namespace {

constexpr SI32 KIND_MERCHANT = 20, KIND_WAITINGWOMAN = 21, KIND_WENNYOLDMAN = 22, KIND_GUIDE = 23,
               KIND_INVESTMENT = 24, KIND_OUTLAW = 25;

class SystemNPCTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [name, kind] : std::vector<std::pair<const char*, SI32>>{{"KIND_MERCHANT", KIND_MERCHANT},
                                                                          {"KIND_WAITINGWOMAN", KIND_WAITINGWOMAN},
                                                                          {"KIND_WENNYOLDMAN", KIND_WENNYOLDMAN},
                                                                          {"KIND_GUIDE", KIND_GUIDE},
                                                                          {"KIND_INVESTMENT", KIND_INVESTMENT},
                                                                          {SYSTEMNPC_OUTLAW_KIND_NAME, KIND_OUTLAW}})
            world.names.Add(name, kind);
        // A quest word that isn't in the map answers -1, which is also what the merchant's record
        // holds after the load.
        quests.findQuestType = [](const char* name) {
            static const std::map<std::string, SI32> types = {
                {"QUEST_TYPE_SPECIAL", 0}, {"QUEST_TYPE_BATTLE1", 1}, {"QUEST_TYPE_MAKEHEAL1", 2}};
            auto it = types.find(name);
            return it == types.end() ? -1 : it->second;
        };
    }

    testsupport::FakeQuestQueries quests;

    // Stops at the first kind 0, so it gives just the filled part of a result, provided the caller
    // zeroed the array beforehand.
    static std::vector<SI32> Kinds(const sSystemNPCInfo* list, SI32 n) {
        std::vector<SI32> out;
        for (SI32 i = 0; i < n && list[i].siKind; ++i) out.push_back(list[i].siKind);
        return out;
    }

    npctest::World world{PROGRAMMODE_CLIENT, ConstServiceArea_Korea};
};

}  // namespace

TEST_F(SystemNPCTest, LoadsRowsAndAnswersQueries) {
    testsupport::WriteTableFromFixture("Data\\SystemNPCInfo.txt", "npcs/SystemNPCInfo.txt", FileForm::Container);
    cltSystemNPCManager* m = CreateSystemNPCManager(world.main.get());
    // CreateSystemNPCManager must also install the manager on the main object, not only return it.
    ASSERT_EQ(MainManager<cltSystemNPCManager>(world.main), m);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{});

    // the row of an unregistered kind was taken over by the next row
    const sSystemNPCInfo* first = m->GetRecord(0);
    EXPECT_EQ(first->siKind, KIND_MERCHANT);
    EXPECT_EQ(first->siQuestType, -1);
    EXPECT_EQ(first->siExplainText, 8001);
    EXPECT_EQ(first->siFunctionText, 901);
    EXPECT_EQ(first->siPlaceText, 801);
    EXPECT_EQ(first->siCategory, SYSTEMNPC_CATEGORY_WORLD);
    EXPECT_EQ(first->siGuideOrder, 0);
    EXPECT_EQ(first->siValue8, 1);
    EXPECT_EQ(first->siValue9, 2);
    EXPECT_EQ(first->siValue10, 3);
    EXPECT_EQ(first->siValue11, 4);
    EXPECT_EQ(m->GetRecord(1)->siKind, KIND_WAITINGWOMAN);
    // Record 5 is in range but free, whereas 70 is the first index past the table and gives null.
    EXPECT_EQ(m->GetRecord(5)->siKind, 0);
    EXPECT_EQ(m->GetRecord(70), nullptr);

    sSystemNPCInfo list[8] = {};
    ASSERT_TRUE(m->GetListByCategory(SYSTEMNPC_CATEGORY_WORLD, list, 8));
    EXPECT_EQ(Kinds(list, 8), (std::vector<SI32>{KIND_MERCHANT, KIND_INVESTMENT}));
    // The array has two entries but the call is told of one. The second must stay zero, which
    // shows that the limit was kept and also ends the walk in Kinds.
    sSystemNPCInfo one[2] = {};
    ASSERT_TRUE(m->GetListByCategory(SYSTEMNPC_CATEGORY_WORLD, one, 1));
    EXPECT_EQ(Kinds(one, 2), std::vector<SI32>{KIND_MERCHANT});
    // the category word in small letters counts as none; free records are never listed
    sSystemNPCInfo none[8] = {};
    ASSERT_TRUE(m->GetListByCategory(SYSTEMNPC_CATEGORY_NONE, none, 8));
    EXPECT_EQ(Kinds(none, 8), std::vector<SI32>{KIND_WENNYOLDMAN});
    EXPECT_FALSE(m->GetListByCategory(4, list, 8));
    EXPECT_FALSE(m->GetListByCategory(-1, list, 8));
    EXPECT_FALSE(m->GetListByCategory(1, nullptr, 8));
    EXPECT_FALSE(m->GetListByCategory(1, list, 0));

    sSystemNPCInfo guides[8] = {};
    // The merchant has guide order 0 and must be left out of this list.
    ASSERT_TRUE(m->GetGuideList(guides, 8));
    EXPECT_EQ(Kinds(guides, 8), (std::vector<SI32>{KIND_WAITINGWOMAN, KIND_GUIDE}));
    EXPECT_FALSE(m->GetGuideList(guides, 0));

    sSystemNPCInfo found = {};
    ASSERT_TRUE(m->FindByKind(KIND_GUIDE, &found));
    EXPECT_EQ(found.siQuestType, 2);
    EXPECT_FALSE(m->FindByKind(99, &found));
    // Free records hold kind 0, so a search for 0 would match one of them if it weren't refused.
    // The same goes for quest type -1 further down, which the merchant's record holds.
    EXPECT_FALSE(m->FindByKind(0, &found));
    ASSERT_TRUE(m->FindByQuestType(1, &found));
    EXPECT_EQ(found.siKind, KIND_WAITINGWOMAN);
    ASSERT_TRUE(m->FindByQuestType(0, &found));
    EXPECT_EQ(found.siKind, KIND_WENNYOLDMAN);
    EXPECT_FALSE(m->FindByQuestType(43, &found));
    EXPECT_FALSE(m->FindByQuestType(-1, &found));
}

TEST_F(SystemNPCTest, CategoryWords) {
    EXPECT_EQ(GetSystemNPCCategory("CATEGORY_NONE"), 0);
    EXPECT_EQ(GetSystemNPCCategory("CATEGORY_BEGINNER"), 1);
    EXPECT_EQ(GetSystemNPCCategory("CATEGORY_MANUFACTURE"), 2);
    EXPECT_EQ(GetSystemNPCCategory("CATEGORY_WORLD"), 3);
    // The match is case-sensitive, and an unknown word or null falls back to category 0 instead of
    // signalling an error.
    EXPECT_EQ(GetSystemNPCCategory("category_world"), 0);
    EXPECT_EQ(GetSystemNPCCategory(nullptr), 0);
}

TEST_F(SystemNPCTest, The71stRowIsDropped) {
    std::string rows = "<data>\nkind\tquest\texplain\tfunction\tcategory\tplace\tguide\tv8\tv9\tv10\tv11\n";
    // The kinds run from 101 to 171, so row 70, in record 69, holds 170, and row 71 with kind 171
    // finds no place. The load still succeeds and reports nothing.
    for (int i = 1; i <= 71; ++i) {
        world.names.Add("KIND_N" + std::to_string(i), 100 + i);
        rows += "KIND_N" + std::to_string(i) + "\tQUEST_TYPE_NONE\t8001\t0\tCATEGORY_WORLD\t0\t0\t0\t0\t0\t0\n";
    }
    testsupport::WriteTable("Data\\SystemNPCInfo.txt", rows + "<end>\n", FileForm::Container);
    cltSystemNPCManager m;
    ASSERT_TRUE(m.LoadSystemNPCInfo());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{});
    EXPECT_EQ(m.GetRecord(69)->siKind, 170);
    sSystemNPCInfo out = {};
    EXPECT_FALSE(m.FindByKind(171, &out));
    sSystemNPCInfo extra = {};
    extra.siKind = 5;
    EXPECT_FALSE(m.Add(&extra));
}

TEST_F(SystemNPCTest, MissingFileIsReported) {
    cltSystemNPCManager m;
    EXPECT_FALSE(m.LoadSystemNPCInfo());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"LoadSystemNPCInfo()|LoadError:[Data\\SystemNPCInfo.txt]"});
    EXPECT_EQ(m.GetRecord(0)->siKind, 0);
}

TEST_F(SystemNPCTest, ExplanationTexts) {
    struct Case {
        SI32 kind;
        SI32 text;
        bool ok;
        const char* expected;
    };
    // The text number picks the format and the kind picks the values put into it. Where the two
    // don't fit the call must fail, as text 8003 does for the waiting woman although the
    // investment kind accepts it.
    const Case cases[] = {
        {KIND_MERCHANT, 8001, true, "Sells potions."},
        {KIND_WAITINGWOMAN, 8002, true, "Takes a 5% fee."},
        {KIND_OUTLAW, 8002, true, "Takes a 5% fee."},
        {KIND_WENNYOLDMAN, 8003, true, "Keeps 5,000 coins for you."},
        {KIND_INVESTMENT, 8003, true, "Keeps 5,000 coins for you."},
        {KIND_GUIDE, 8002, true, "Takes a %d%c fee."},  // other kinds show the text as it is
        {KIND_INVESTMENT, 8004, false, ""},             // the fields do not fit the fee
        {KIND_WAITINGWOMAN, 8003, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        sSystemNPCInfo info = {};
        info.siKind = c.kind;
        info.siExplainText = c.text;
        // The old content shows that a failed call leaves an empty string and not the previous
        // text.
        char out[64] = "old";
        EXPECT_EQ(info.GetExplainText(out, sizeof out), c.ok);
        EXPECT_STREQ(out, c.expected);
    }
    sSystemNPCInfo info = {};
    info.siKind = KIND_WAITINGWOMAN;
    info.siExplainText = 8002;
    // Eight bytes hold seven characters and the terminator, so "Takes a 5% fee." becomes "Takes a"
    // and the call still succeeds.
    char small[8];
    ASSERT_TRUE(info.GetExplainText(small, sizeof small));
    EXPECT_STREQ(small, "Takes a");
    EXPECT_FALSE(info.GetExplainText(nullptr, 8));
    EXPECT_FALSE(info.GetExplainText(small, 0));

    // an empty record never matches a kind name that is not registered
    world.names = npctest::FakeNames();
    // The reset above drops the registered names, so this part has to come after the cases that
    // need them.
    sSystemNPCInfo empty = {};
    empty.siExplainText = 8002;
    char out[64];
    ASSERT_TRUE(empty.GetExplainText(out, sizeof out));
    EXPECT_STREQ(out, "Takes a %d%c fee.");
}

TEST(SystemNPCRecord, SetAndClear) {
    sSystemNPCInfo a = {};
    a.siKind = 7;
    a.siGuideOrder = 3;
    sSystemNPCInfo b;
    b.Set(&a);
    EXPECT_EQ(b.siKind, 7);
    EXPECT_EQ(b.siGuideOrder, 3);
    // A null source is a valid call and resets the record instead of leaving the old values.
    b.Set(nullptr);
    EXPECT_EQ(b.siKind, 0);
    EXPECT_EQ(b.siGuideOrder, 0);
}
