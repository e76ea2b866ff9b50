#include <gtest/gtest.h>

#include <string>

#include "common/items/cltSetItemStepInfo.h"
#include "platform/Random.h"
#include "common/items/cltItemManager.h"
#include "tests/common/items/ItemFolderTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::TakeCaptions;
using testsupport::FileForm;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

// Row n holds the values n * 100 + k.
std::string StepTable(SI32 rows) {
    std::string text = "set item steps\n<data>\nlabel";
    for (SI32 k = 0; k < MAX_SETITEM_STEP_VALUE; ++k) text += "\tv" + std::to_string(k);
    text += "\n";
    for (SI32 n = 0; n < rows; ++n) {
        text += "row" + std::to_string(n);
        for (SI32 k = 0; k < MAX_SETITEM_STEP_VALUE; ++k) text.append("\t").append(std::to_string(n * 100 + k));
        text += "\n";
    }
    return text;
}

cltCharSetItemState Wearing(SI16 set1, SI16 step1, SI16 set2 = 0, SI16 step2 = 0) {
    return {{{set1, step1}, {set2, step2}}};
}

class SetItemStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }
    TempGameFolder dir;
};

}  // namespace

TEST_F(SetItemStepTest, RowsFillTheRecordsFromSetOneAndExtraRowsAreIgnored) {
    struct Case {
        const char* name;
        UI32 area;
        FileForm form;
    };
    for (const Case& c : {Case{"plain without an area", 0, FileForm::Plain},
                          Case{"container for Korea", ConstServiceArea_Korea, FileForm::Container}}) {
        SCOPED_TRACE(c.name);
        TestMainObject main(PROGRAMMODE_CLIENT, c.area);
        // one row more than the table holds, and a path written with the other slashes and case
        testsupport::WriteTable("item\\data\\SETITEMSTEPINFO.txt", StepTable(49), c.form);
        cltSetItemStepInfo info;
        info.LoadSetItemStepInfo();
        EXPECT_TRUE(TakeCaptions().empty());
        for (SI32 r = 0; r < SETITEM_FIRST_FILLED_RECORD; ++r)
            for (SI32 k = 0; k < MAX_SETITEM_STEP_VALUE; ++k) EXPECT_EQ(info.clStep[r].siValue[k], 0);
        EXPECT_EQ(info.clStep[4].siValue[0], 0);
        EXPECT_EQ(info.clStep[4].siValue[28], 28);
        EXPECT_EQ(info.clStep[13].siValue[5], 905);     // set 3 step 5 is row 9
        EXPECT_EQ(info.clStep[51].siValue[28], 4728);   // row 47 is the last kept
    }
}

TEST_F(SetItemStepTest, AMissingFileIsReportedAndLeavesEveryValueZero) {
    TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_English);
    cltSetItemStepInfo info;
    info.LoadSetItemStepInfo();
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"LoadSetItemStepInfo()|LoadError:[Item/Data/SetItemStepInfo.txt]"});
    for (const sSetItemStep& s : info.clStep)
        for (SI32 v : s.siValue) EXPECT_EQ(v, 0);
}

TEST_F(SetItemStepTest, ShortRowsZeroTheirMissingValues) {
    TestMainObject main(PROGRAMMODE_CLIENT);
    testsupport::WriteTable("Item/Data/SetItemStepInfo.txt", "<data>\nlabel\tv0\tv1\nshort\t7\t8\n");
    cltSetItemStepInfo info;
    info.LoadSetItemStepInfo();
    EXPECT_EQ(info.clStep[4].siValue[0], 7);
    EXPECT_EQ(info.clStep[4].siValue[1], 8);
    EXPECT_EQ(info.clStep[4].siValue[2], 0);
    EXPECT_EQ(info.clStep[5].siValue[0], 0);
}

TEST_F(SetItemStepTest, GetStepPicksTheSlotsRecord) {
    cltSetItemStepInfo info;
    struct Case {
        cltCharSetItemState character;
        SI32 slot;
        SI32 record;
    };
    const Case cases[] = {
        {Wearing(3, 5), 1, 13},
        {Wearing(3, 0), 1, 12},   // a valid set at step 0 counts as step 4
        {Wearing(0, 0, 3, 7), 2, 15},
        {Wearing(12, 7), 1, 51},
        {Wearing(1, 4), 1, 4},
        {Wearing(13, 5), 1, 0},
        {Wearing(-1, 5), 1, 0},
        {Wearing(3, 8), 1, 0},
        {Wearing(3, 3), 1, 0},
        {Wearing(0, 0), 1, 0},    // set 0 step 0 stays out of range
        {Wearing(3, 5), 0, 0},
        {Wearing(3, 5), 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.character.clSlot[c.slot == 2 ? 1 : 0].siSetNum << " slot " << c.slot);
        EXPECT_EQ(&info.GetStep(c.character, c.slot), &info.clStep[c.record]);
    }
}

TEST_F(SetItemStepTest, GetValueAppliesTheChancesAndTheRanges) {
    cltSetItemStepInfo info;
    for (SI32 k = 0; k < MAX_SETITEM_STEP_VALUE; ++k) info.clStep[13].siValue[k] = 1000 + k;
    info.clStep[13].siValue[13] = 30;   // chance of value 14
    info.clStep[13].siValue[19] = 25;
    info.clStep[13].siValue[20] = 100;
    info.clStep[13].siValue[21] = 0;
    const cltCharSetItemState c = Wearing(3, 5, 3, 0);

    EXPECT_EQ(info.GetValue(c, 0, 1), 1000);
    EXPECT_EQ(info.GetValue(c, 13, 1), 30);
    EXPECT_EQ(info.GetValue(c, 28, 1), 1028);
    EXPECT_EQ(info.GetValue(c, 29, 1), 0);
    EXPECT_EQ(info.GetValue(c, -1, 1), 0);
    EXPECT_EQ(info.GetValue(c, 0, 2), 0);   // step 0 is not raised here
    EXPECT_EQ(info.GetValue(c, 0, 3), 0);

    platform::ScriptGameRand({129, 130, 24, 25, 99, 0});
    EXPECT_EQ(info.GetValue(c, 14, 1), 1014);   // 129 % 100 = 29 < 30
    EXPECT_EQ(info.GetValue(c, 14, 1), 0);      // 30
    EXPECT_EQ(info.GetValue(c, 19, 1), 25);
    EXPECT_EQ(info.GetValue(c, 19, 1), 0);
    EXPECT_EQ(info.GetValue(c, 20, 1), 100);    // value 100 always passes
    EXPECT_EQ(info.GetValue(c, 21, 1), 0);      // value 0 never does
}

TEST_F(SetItemStepTest, SetImagesBySetAndStep) {
    cltSetItemStepInfo info;
    struct Case {
        SI16 set, step;
        SI32 image, step6, step7;
    };
    const Case cases[] = {
        {1, 4, 91, -1, -1},   {8, 6, 91, 271, -1},   {9, 7, 93, 273, 280},  {10, 7, 94, 274, 281},
        {11, 7, 95, 275, 282}, {12, 7, 92, 272, 279}, {12, 6, 92, 272, -1},  {0, 7, -1, -1, -1},
        {13, 7, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " step " << c.step);
        const cltCharSetItemState slot2 = Wearing(0, 0, c.set, c.step);
        EXPECT_EQ(info.GetSetImage(slot2, 2), c.image);
        EXPECT_EQ(info.GetStep6Image(slot2, 2), c.step6);
        EXPECT_EQ(info.GetStep7Image(slot2, 2), c.step7);
    }
    EXPECT_EQ(info.GetSetImage(Wearing(1, 4), 3), -1);
}

namespace {
class SetItemStepStartupTest : public itemtest::ItemFolderTest {};
}  // namespace

TEST_F(SetItemStepStartupTest, TheStartUpBuildsTheTableOnlyUnderItsSwitch) {
    Start(ConstServiceArea_Korea);
    main->SetCountrySwitch(Switch_Set_Item_Add, true);
    cltItemManager* m = CreateItemManager(main.get(), nullptr);
    m->Init();
    ASSERT_NE(m->pclSetItemStepInfo, nullptr);
    const cltSetItemStepInfo& steps = *m->pclSetItemStepInfo;
    EXPECT_EQ(steps.GetStep(Wearing(1, 5), 1).siValue[0], 150);
    EXPECT_EQ(steps.GetStep(Wearing(0, 0, 2, 7), 2).siValue[28], 298);
    EXPECT_EQ(steps.GetStep(Wearing(3, 4), 1).siValue[0], 0);   // the fixture fills two sets
    EXPECT_EQ(steps.GetValue(Wearing(2, 6), 19, 1), 100);       // a chance of 100 always passes
    EXPECT_EQ(steps.GetValue(Wearing(2, 6), 20, 1), 0);
    EXPECT_EQ(steps.GetStep7Image(Wearing(12, 7), 1), 279);
    EXPECT_EQ(steps.GetStep7Image(Wearing(12, 6), 1), -1);
    EXPECT_EQ(steps.GetStep6Image(Wearing(12, 6), 1), 272);

    MakeMain(ConstServiceArea_English);
    cltItemManager* off = CreateItemManager(main.get(), nullptr);
    off->Init();
    EXPECT_EQ(off->pclSetItemStepInfo, nullptr);
}
