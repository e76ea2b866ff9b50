/*
 * Checks how the lists for restoring elements and powders are read from tab-separated tables and
 * when they are handed out. A server's manager reads both files while it is being constructed,
 * choosing them by the service area, and a client's reads none. The lists come out as one object,
 * and only once both parts have been loaded, from files or from buffers. Reports of missing files
 * are gathered through the error sink, which the tests empty before the step they want to watch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "common/systems/cltRestoreListManager.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

// The element list: level, three uniques, three minimum and three maximum counts, three limits.
const char* const kElementList =
    "element restore\n<data>\nlevel\tu1\tu2\tu3\tmin1\tmin2\tmin3\tmax1\tmax2\tmax3\tlim1\tlim2\tlim3\n"
    "1\t5350\t5351\t5352\t1\t2\t3\t4\t5\t6\t100\t40\t10\n"
    "2\t5360\n";  // a short row: its missing cells are 0
// The powder list: level, five uniques, five minimum and five maximum counts, five limits.
const char* const kPowderList =
    "powder restore\n<data>\nlevel\tu1\tu2\tu3\tu4\tu5\tmin1\tmin2\tmin3\tmin4\tmin5\tmax1\tmax2\tmax3\tmax4\tmax5"
    "\tlim1\tlim2\tlim3\tlim4\tlim5\n"
    "1\t5400\t5401\t5402\t5403\t5404\t1\t1\t2\t2\t3\t2\t3\t4\t5\t6\t90\t80\t70\t60\t50\n";

class RestoreListManagerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetErrorEcho(false); }
    void TearDown() override { platform::TakeRecordedErrors(); }
    // Takes the reports out of the sink and joins caption and text with a bar, so one comparison
    // covers their number, order and wording.
    static std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
        return out;
    }
    testsupport::TempGameFolder dir;
};

TEST_F(RestoreListManagerTest, TheServerReadsBothListsOfItsAreaRowByRowInTheFilesColumns) {
    testsupport::WriteTable("ServerData/ElementRestoreListK.txt", kElementList);
    testsupport::WriteTable("ServerData/PowderRestoreListK.txt", kPowderList);
    testsupport::TestMainObject main(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
    // Drops whatever building the main object reported, so that the empty list expected below
    // speaks for the manager alone.
    platform::TakeRecordedErrors();
    // No load call follows: the constructor reads the files, so they have to be written before
    // this line. Their names end in K for the Korean area.
    auto* manager = main.Install(MainManagerMember<cltRestoreListManager>(), new cltRestoreListManager());
    EXPECT_EQ(Reports(), std::vector<std::string>{});

    const cltRestoreLists* lists = MainService<cltRestoreListQueries>().GetRestoreLists();
    // The service and the installed manager must give the same object, not two lists with equal
    // contents.
    ASSERT_EQ(lists, manager->GetRestoreLists());
    ASSERT_NE(lists, nullptr);
    const cltElementRestoreRow& e = lists->clElement[0];
    EXPECT_EQ(e.siValue, 1);
    // The columns are grouped by kind, not by item: three uniques, then three minimums, three
    // maximums and three limits. Index 2 of the uniques is therefore the fourth column, 5352.
    EXPECT_EQ(e.siUnique[2], 5352);
    EXPECT_EQ(e.siMinNum[1], 2);
    EXPECT_EQ(e.siMaxNum[0], 4);
    EXPECT_EQ(e.siLimit[0], 100);
    EXPECT_EQ(e.siLimit[2], 10);
    EXPECT_EQ(lists->clElement[1].siUnique[0], 5360);
    EXPECT_EQ(lists->clElement[1].siLimit[0], 0);
    // The file has two rows, so the third entry stays zero; a unique of 0 is how an unused row
    // looks.
    EXPECT_EQ(lists->clElement[2].siUnique[0], 0);
    // Powder rows have five of each kind where element rows have three, so index 4 is the last
    // one: its limit of 50 is the final cell of the line.
    const cltPowderRestoreRow& p = lists->clPowder[0];
    EXPECT_EQ(p.siUnique[4], 5404);
    EXPECT_EQ(p.siMinNum[4], 3);
    EXPECT_EQ(p.siMaxNum[3], 5);
    EXPECT_EQ(p.siLimit[0], 90);
    EXPECT_EQ(p.siLimit[4], 50);
}

TEST_F(RestoreListManagerTest, AMissingListIsReportedAndNoListsAreGiven) {
    testsupport::WriteTable("ServerData/ElementRestoreListK.txt", kElementList);
    // a client's main object shows the report (the server's logs it)
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    platform::TakeRecordedErrors();
    cltRestoreListManager manager;
    // Called by hand, since a client's constructor loads nothing. The call covers both lists, puts
    // the given letter into the file names, and fails if one of them is missing.
    EXPECT_FALSE(manager.LoadElementRestoreDataFromTxt('K'));
    EXPECT_EQ(Reports(), std::vector<std::string>{"Error|Not LoadFromFile ServerData/PowderRestoreListK.txt"});
    // The element list did load, but half a set is not handed out. It is kept all the same, which
    // the unique 5350 below shows once the powder list has arrived.
    EXPECT_EQ(manager.GetRestoreLists(), nullptr);

    // the missing one given afterwards completes them
    const std::string powder = testsupport::TableBytes(kPowderList);
    ASSERT_TRUE(manager.LoadPowderBuffer(powder.data(), powder.size()));
    ASSERT_NE(manager.GetRestoreLists(), nullptr);
    EXPECT_EQ(manager.GetRestoreLists()->clElement[0].siUnique[0], 5350);
    EXPECT_EQ(manager.GetRestoreLists()->clPowder[0].siUnique[0], 5400);
}

TEST_F(RestoreListManagerTest, TheClientReadsNoLists) {
    testsupport::WriteTable("ServerData/ElementRestoreListK.txt", kElementList);
    testsupport::WriteTable("ServerData/PowderRestoreListK.txt", kPowderList);
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    platform::TakeRecordedErrors();
    cltRestoreListManager manager;
    // Both files are in place, so null lists and no report together mean that the client did not
    // try to read, not that reading failed.
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    EXPECT_EQ(manager.GetRestoreLists(), nullptr);
}

TEST_F(RestoreListManagerTest, RowsBeyondTheListsEndAreLeftOut) {
    // Three lines come before the data: a name, the <data> mark and the column titles.
    std::string element = "element restore\n<data>\ntitles\n";
    // Five rows more than the array can hold. Each unique is 5000 plus its level, so a row that
    // landed in the wrong entry would show.
    for (int level = 1; level <= MAX_ELEMENT_RESTORE_ROW + 5; ++level)
        element += std::to_string(level) + "\t" + std::to_string(5000 + level) + "\n";
    const std::string bytes = testsupport::TableBytes(element);
    cltRestoreListManager manager;
    // Too many rows are no error: the load succeeds and keeps the first ones, so the last entry
    // holds the level equal to the row limit.
    ASSERT_TRUE(manager.LoadElementBuffer(bytes.data(), bytes.size()));
    const std::string powder = testsupport::TableBytes(kPowderList);
    // The powder list is needed even though the element rows are under test, because
    // GetRestoreLists gives null until both are loaded.
    ASSERT_TRUE(manager.LoadPowderBuffer(powder.data(), powder.size()));
    const cltRestoreLists* lists = manager.GetRestoreLists();
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->clElement[MAX_ELEMENT_RESTORE_ROW - 1].siValue, MAX_ELEMENT_RESTORE_ROW);
    EXPECT_EQ(lists->clElement[MAX_ELEMENT_RESTORE_ROW - 1].siUnique[0], 5000 + MAX_ELEMENT_RESTORE_ROW);
    EXPECT_EQ(lists->clPowder[1].siUnique[0], 0);  // the powder rows beyond the file stay empty
}

}  // namespace
