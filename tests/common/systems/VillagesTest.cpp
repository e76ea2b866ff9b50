/*
 * Checks the village system from its table file up to its per-frame work: which rows become
 * villages and which are reported, how names are cut, and how wars, ranks, sites and allegiance
 * are answered. Villages come from a fixture file, from table text built in the test or from
 * AddVillage directly. Failures show up in the platform's recorded error list, which outlives a
 * test, so it is emptied before reports are counted. The last test passes working structure
 * managers and drives Action by hand with a set frame and clock.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltVillageSystem.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

class VillagesTest : public ::testing::Test {
protected:
    // Taking the recorded errors throws away what earlier tests left, so a test that expects
    // exactly one report counts only its own.
    void SetUp() override { platform::SetErrorEcho(false), platform::TakeRecordedErrors(); }
    // Writes the fixture into the temporary game folder and loads it into a new system for the
    // given program mode. The structure managers are all null, so only the table's data is under
    // test. The load is checked with EXPECT because ASSERT can't be used in a function that
    // returns a value.
    std::unique_ptr<cltVillageSystem> Load(SI32 mode) {
        testsupport::WriteTableFromFixture("Data/VillageInfoE.txt", "villages/VillageInfoE.txt",
                                           testsupport::FileForm::Container);
        cltStrManager* const none[kStructureManagerCount] = {};
        auto v = std::make_unique<cltVillageSystem>(mode, none);
        EXPECT_TRUE(v->LoadVillageInfo(mode, ConstServiceArea_English));
        return v;
    }
    testsupport::TempGameFolder dir;
};

TEST_F(VillagesTest, TheTableLoadsItsRowsWithTheirKindValuesAndSkipsTheRest) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    auto v = Load(PROGRAMMODE_CLIENT);
    // The client loads unique 88 and leaves out 89, while the same file loaded in map editor mode
    // below does give a village 89, so the limit depends on the mode.
    EXPECT_EQ(v->GetVillage(89), nullptr);
    EXPECT_NE(v->GetVillage(88), nullptr);
    EXPECT_EQ(v->GetVillage(4), nullptr);  // empty key
    struct Case {
        SI32 unique, a, b;
    } cases[] = {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {5, 0, 0}, {7, 0, 0}};
    for (const Case& c : cases) {
        ASSERT_NE(v->GetVillage(c.unique), nullptr) << c.unique;
        EXPECT_EQ(v->GetVillage(c.unique)->siKindValueA, c.a) << c.unique;
        EXPECT_EQ(v->GetVillage(c.unique)->siKindValueB, c.b) << c.unique;
    }
    EXPECT_TRUE(v->GetVillage(1)->bFlag8);
    EXPECT_TRUE(v->GetVillage(2)->bFlag9);
    EXPECT_STREQ(v->GetName(2), "Birch");
    EXPECT_EQ(v->GetVillageUnique("Fir"), 7);
    // the row of unique 0 has no slot: reported
    bool reported = false;
    for (const auto& e : platform::TakeRecordedErrors()) {
        EXPECT_NE(e.caption, "Not LoadFromFile VillageInfo");
        if (e.caption == "VillageInfo") reported = true;
    }
    EXPECT_TRUE(reported);

    auto editor = Load(PROGRAMMODE_MAPEDIT);
    EXPECT_NE(editor->GetVillage(89), nullptr);

    // in the map editor a unique of 100 is read but has no slot either: reported
    platform::TakeRecordedErrors();
    // Row 99 fills a slot and row 100 doesn't, yet the load still returns true: a refused row
    // costs only itself. Looking up its name then gives -1.
    const std::string bytes = testsupport::TableBytes(
        "<data>\nu\tk\tn\tx\ty\tc\tkind\tf8\tf9\n99\tA\tNine\t1\t1\t0\t0\t0\t0\n100\tB\tHundred\t2\t2\t0\t0\t0\t0\n");
    cltStrManager* const none[kStructureManagerCount] = {};
    cltVillageSystem hundred(PROGRAMMODE_MAPEDIT, none);
    EXPECT_TRUE(hundred.LoadVillageInfoBuffer(bytes.data(), bytes.size()));
    EXPECT_NE(hundred.GetVillage(99), nullptr);
    EXPECT_EQ(hundred.FindVillageUnique("Hundred"), -1);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "VillageInfo");
    EXPECT_EQ(errors[0].text, "unique:100");
}

TEST_F(VillagesTest, ATableCutShortOrShortOfColumnsLoadsItsWholeRowsAndReportsTheRest) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltStrManager* const none[kStructureManagerCount] = {};
    struct Case {
        const char* text;
        std::vector<SI32> kept;
        size_t reports;
    } cases[] = {
        // the last row stops in its eighth column
        {"<data>\nu\tk\tn\tx\ty\tc\tkind\tf8\tf9\n1\tA\tAsh\t1\t1\t0\t0\t0\t0\n2\tB\tBirch\t2\t2\t0\t1\t1",
         {1}, 1},
        // a table of eight columns: nothing is whole
        {"<data>\nu\tk\tn\tx\ty\tc\tkind\tf8\n1\tA\tAsh\t1\t1\t0\t0\t0\n2\tB\tBirch\t2\t2\t0\t1\t1\n", {}, 2},
        // one short row among whole ones
        {"<data>\nu\tk\tn\tx\ty\tc\tkind\tf8\tf9\n1\tA\tAsh\t1\t1\t0\t0\t0\t1\n2\tB\tBirch\n3\tC\tCedar\t3\t3\t0\t2\t0\t0\n",
         {1, 3}, 1},
    };
    for (const Case& c : cases) {
        platform::TakeRecordedErrors();
        const std::string bytes = testsupport::TableBytes(c.text);
        cltVillageSystem v(PROGRAMMODE_CLIENT, none);
        EXPECT_TRUE(v.LoadVillageInfoBuffer(bytes.data(), bytes.size()));
        std::vector<SI32> kept;
        for (SI32 u = 1; u < MAX_VILLAGE_NUMBER; ++u)
            if (v.GetVillage(u)) kept.push_back(u);
        EXPECT_EQ(kept, c.kept) << c.text;
        size_t reports = 0;
        for (const auto& e : platform::TakeRecordedErrors()) reports += e.caption == "VillageInfo";
        EXPECT_EQ(reports, c.reports) << c.text;
    }
    // a whole row's last flag still counts
    const std::string bytes = testsupport::TableBytes(cases[2].text);
    cltVillageSystem v(PROGRAMMODE_CLIENT, none);
    v.LoadVillageInfoBuffer(bytes.data(), bytes.size());
    EXPECT_TRUE(v.GetVillage(1)->bFlag9);
    EXPECT_EQ(v.GetVillage(3)->siKindValueA, 3);
}

TEST_F(VillagesTest, AMissingTableIsReportedOnceAndLeavesNoVillage) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltStrManager* const none[kStructureManagerCount] = {};
    cltVillageSystem v(PROGRAMMODE_CLIENT, none);
    EXPECT_FALSE(v.LoadVillageInfo(PROGRAMMODE_CLIENT, ConstServiceArea_English));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Not LoadFromFile VillageInfo");
    EXPECT_EQ(errors[0].text, "Error");
    for (SI32 u = 0; u < MAX_VILLAGE_NUMBER; ++u) EXPECT_EQ(v.GetVillage(u), nullptr);
}

TEST_F(VillagesTest, NearestWarRanksAndGrades) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltStrManager* const none[kStructureManagerCount] = {};
    cltVillageSystem v(PROGRAMMODE_CLIENT, none);
    v.AddVillage(5, "Five", 100, 100, 0, 0, false, false);
    v.AddVillage(7, "Seven", 120, 100, 0, 0, false, false);
    EXPECT_EQ(v.FindNearVillage(110, 100), 5);  // a tie goes to the lower unique
    // Only village 7 holds a target, yet the war counts for village 5 as well: IsWarBetween finds
    // it with 5 given first, and IsAtWar(5) turns true once uiWarSwitch is set.
    v.GetVillage(7)->siWarTarget = 5;
    EXPECT_TRUE(v.IsWarBetween(5, 7));
    EXPECT_FALSE(v.IsAtWar(5));  // outside the war time
    main.uiWarSwitch = 1;
    EXPECT_TRUE(v.IsAtWar(5));
    EXPECT_EQ(v.GetVillageRank(6), 0);

    cltVillageSystem g(PROGRAMMODE_SERVER, none);
    // The two scores are set apart to show which answer uses which. Grade scores fall from 99 to
    // 80 without a tie, while village scores tie at 50 for villages 1 and 2 and are 10 for the
    // rest.
    for (SI32 u = 1; u <= 20; ++u) {
        g.AddVillage(u, "V", 0, 0, 0, 0, false, false);
        g.GetVillage(u)->siGradeScore = 100 - u;
        g.GetVillage(u)->siVillageScore = u <= 2 ? 50 : 10;
    }
    SI32 grade = 0;
    EXPECT_FALSE(g.GetGrade(1, grade));
    g.GradeVillages();
    ASSERT_TRUE(g.GetGrade(1, grade));
    EXPECT_EQ(grade, 10);
    ASSERT_TRUE(g.GetGrade(12, grade));
    EXPECT_EQ(grade, 8);
    EXPECT_EQ(g.GetVillageRank(1), 1);
    EXPECT_EQ(g.GetVillageRank(2), 1);  // ties share
    // Two villages share first place, so the next one is third and not second: a rank is one more
    // than the number of villages with a higher score.
    EXPECT_EQ(g.GetVillageRank(3), 3);
}

TEST_F(VillagesTest, ANameKeepsTwentyNineBytesWithoutHalfACharacter) {
    cltStrManager* const none[kStructureManagerCount] = {};
    cltVillageSystem v(PROGRAMMODE_CLIENT, none);
    const std::string longName(40, 'a');
    v.AddVillage(1, longName.c_str(), 0, 0, 0, 0, false, false);
    EXPECT_EQ(std::strlen(v.GetName(1)), 29u);
    // 28 single bytes then a double-byte character: the character would end at byte 30, so it goes
    const platform::CodePage before = platform::GetCodePage();
    platform::SetCodePage(platform::CodePage::CP949);
    // In CP949 the bytes B0 A1 form one character, here bytes 29 and 30. The cut drops both, and
    // the c behind them isn't moved up into the free byte.
    const std::string wide = std::string(28, 'b') + "\xB0\xA1" + "c";
    v.AddVillage(2, wide.c_str(), 0, 0, 0, 0, false, false);
    platform::SetCodePage(before);
    EXPECT_EQ(std::string(v.GetName(2)), std::string(28, 'b'));
}

TEST_F(VillagesTest, SitesBelongingMoneyTopVillagesAndTheWarTables) {
    cltStrManager* const none[kStructureManagerCount] = {};
    cltVillageSystem v(PROGRAMMODE_CLIENT, none);
    EXPECT_EQ(v.clWarScore[0].siVillageUnique, 1);
    EXPECT_EQ(v.clWarScore[99].siVillageUnique, 100);
    EXPECT_EQ(v.clWarScore[99].siWarPoints, 0);
    for (SI32 u = 1; u <= 7; ++u) v.AddVillage(u, "V", 0, 0, 0, 0, false, false);

    // kind 12 stands on sites 3 and 6: the first answers
    v.GetVillage(2)->clStrSlots.siStr[3] = 12;
    v.GetVillage(2)->clStrSlots.siStr[6] = 12;
    SI32 x = -1, y = -1;
    ASSERT_TRUE(v.FindStructureSite(2, 12, x, y));
    EXPECT_EQ(x, 24);
    EXPECT_EQ(y, 40);
    x = y = -1;
    EXPECT_FALSE(v.FindStructureSite(2, 13, x, y));
    EXPECT_FALSE(v.FindStructureSite(9, 12, x, y));  // no village
    EXPECT_EQ(x, -1);
    v.GetVillage(2)->clStrSlots.siRankTypeFlag[4] = 1;
    EXPECT_TRUE(v.IsStructureBuilt(2, 4));
    EXPECT_FALSE(v.IsStructureBuilt(2, 5));
    EXPECT_FALSE(v.IsStructureBuilt(9, 4));

    // 3 belongs to 2, 2 to 1; 5 and 6 belong to each other
    v.GetVillage(3)->siParentVillage = 2;
    v.GetVillage(2)->siParentVillage = 1;
    v.GetVillage(5)->siParentVillage = 6;
    v.GetVillage(6)->siParentVillage = 5;
    // The first argument is the upper village. The search starts at the parent of the second and
    // climbs, 3 to 2 to 1, so a village isn't its own subordinate unless a loop leads back to it,
    // as 5 to 6 to 5 does.
    EXPECT_TRUE(v.IsSubordinate(2, 3));
    EXPECT_TRUE(v.IsSubordinate(1, 3));
    EXPECT_FALSE(v.IsSubordinate(3, 1));
    EXPECT_FALSE(v.IsSubordinate(3, 3));
    EXPECT_FALSE(v.IsSubordinate(4, 5));  // the loop ends
    EXPECT_TRUE(v.IsSubordinate(5, 5));

    v.SetVillageMoney(4, 30000000000LL);
    v.SetVillageMoney(9, 1);  // no village: nothing
    EXPECT_EQ(v.GetVillage(4)->siMoney, 30000000000LL);

    // The scores are indexed by unique, so the first entry is a filler. Villages 2 and 3 tie at 9
    // and come out with the lower unique first, then 7 with 8, 5 with 7 and 1 with 5.
    const SI32 scores[] = {0, 5, 9, 9, 1, 7, 3, 8};
    for (SI32 u = 1; u <= 7; ++u) v.GetVillage(u)->siVillageScore = scores[u];
    SI32 top[kTopVillageCount] = {};
    ASSERT_EQ(v.GetTopVillages(top), kTopVillageCount);
    EXPECT_EQ(std::vector<SI32>(top, top + kTopVillageCount), (std::vector<SI32>{2, 3, 7, 5, 1}));

    v.siDeclareWar[3] = 4;
    v.clDeclareDate[3] = {2026, 12, 27};
    v.GetVillage(4)->siWarTarget = 3;
    // Clearing covers the targets held in the villages as well as the two tables: a target alone
    // makes a war, so IsWarBetween would still be true if village 4 kept its 3.
    v.ClearWarTables();
    EXPECT_EQ(v.siDeclareWar[3], 0);
    EXPECT_EQ(v.clDeclareDate[3].siYear, 0);
    EXPECT_FALSE(v.IsWarBetween(3, 4));
}

TEST_F(VillagesTest, InTheServerEachVillageMakesItsSixteenUnitsAndAsksForItsRecordInTurn) {
    testsupport::TestMainObject main(PROGRAMMODE_SERVER);
    // each manager notes its place in the managers' order when it makes a unit
    struct OrderedManager : cltStrManager {
        OrderedManager(SI32 place, std::vector<SI32>& log) : cltStrManager(4, nullptr, place + 1, ""), log(log) {}
        SI32 MakeUnit(SI32 village) override {
            log.push_back(siRankType - 1);
            return cltStrManager::MakeUnit(village);
        }
        std::vector<SI32>& log;
    };
    // The log is declared before the managers that keep a reference to it, and the managers before
    // the system that gets their bare pointers, so each outlives its users.
    std::vector<SI32> made;
    std::vector<std::unique_ptr<cltStrManager>> owned;
    cltStrManager* managers[kStructureManagerCount] = {};
    for (SI32 i = 0; i < kStructureManagerCount; ++i) {
        owned.push_back(std::make_unique<OrderedManager>(i, made));
        managers[i] = owned.back().get();
    }
    cltVillageSystem v(PROGRAMMODE_SERVER, managers);
    v.AddVillage(7, "Seven", 10, 10, 0, 0, false, false);
    // city hall (2) first, then bank and stock, the rest in order, the new market (15) last
    EXPECT_EQ(made, (std::vector<SI32>{2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // Each manager now has a unit for village 7 and none for 0 or 100. A second MakeUnit for the
    // same village returns 0, but it still writes to the log, so the order has to be checked
    // before this loop.
    for (auto* m : managers) {
        EXPECT_NE(m->GetStrUnit(7), nullptr);
        EXPECT_EQ(m->GetStrUnit(0), nullptr);
        EXPECT_EQ(m->GetStrUnit(100), nullptr);
        EXPECT_EQ(m->MakeUnit(7), 0);
    }
    std::vector<UI32> frames;
    std::vector<std::vector<UI8>> sent;
    main.onSendDBMsg = [&](SI32, const void* p, size_t n) {
        frames.push_back(main.uiFrame);
        sent.emplace_back(static_cast<const UI8*>(p), static_cast<const UI8*>(p) + n);
        return true;
    };
    // Steps of 100 frames meet village 7's turn at 700, which is 7 times 100, and again 10000
    // frames later. The other 199 calls of Action send nothing.
    for (UI32 f = 0; f <= 20000; f += 100) {
        main.uiFrame = f;
        v.Action();
    }
    EXPECT_EQ(frames, (std::vector<UI32>{700, 10700}));
    ASSERT_FALSE(sent.empty());
    // The first byte is the message's whole length, 12, and the last four hold the village's
    // unique, 7, low byte first.
    const std::vector<UI8> expected = {12, 0, 0, 0x4C, 0x04, 0, 0, 0, 7, 0, 0, 0};
    EXPECT_EQ(sent[0], expected);

    // the pending village notice goes to every character, once
    testsupport::FakeServerCore core;
    const std::string texts = testsupport::TableBytes("1436\t%s calls its people\n");
    // The text manager is global, so it is emptied before the load and again at the end, which
    // keeps this line out of other tests.
    g_clTextMgr.Init();
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    v.GetVillage(7)->siNoticePending = 1;
    main.CurrentClock = 60000;
    v.Action();
    main.CurrentClock = 61000;
    v.Action();
    ASSERT_EQ(core.chatNotices.size(), 1u);
    EXPECT_EQ(core.chatNotices[0].mapType, -1);
    EXPECT_EQ(core.chatNotices[0].text, "Seven calls its people");
    EXPECT_EQ(v.GetVillage(7)->siNoticePending, 0);
    g_clTextMgr.Init();
}

}  // namespace
