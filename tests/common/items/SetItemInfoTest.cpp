#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/items/ItemServices.h"
#include "common/items/cltItemManagerServer.h"
#include "common/items/cltSetItemInfo.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/common/items/TotalsTestSupport.h"
#include "tests/support/FakeItemServices.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::TakeCaptions;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;
using totalstest::MakeItem;

namespace {

constexpr const char* kFile = "Item/Data/SetItemInfo.txt";
constexpr SI32 kPeriodSwitch = 6;

// Set 1 (record 0, partial): helmet 5001, armour 5002, neck 5003, belt 5004, shoes 5005, mantle 5006.
// Set 2 (record 1, full): helmet 5101, armour 5102, ring A 5104 at 4, ring B 5105 at 5.
class SetItemInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        testsupport::WriteTableFromFixture(kFile, "items/totals/SetItemInfo.txt");
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        platform::TakeRecordedErrors();
    }

    cltSetItemInfo Loaded() {
        cltSetItemInfo info;
        info.LoadSetItemInfo();
        return info;
    }

    // Wears the full set 2 on a slot array.
    static void WearSet2(cltItem* items) {
        items[eHelmet] = MakeItem(5101);
        items[eArmor] = MakeItem(5102);
        items[eRing1] = MakeItem(5104);
        items[eRing2] = MakeItem(5105);
    }

    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_SERVER};
};

std::string Table(const std::string& rows) {
    return "<data>\nid\tname\th\ta\tw\tn\tr1\tr2\tb\ts\tw2\tm\tbag\that\tdress\n" + rows;
}
std::string Row(SI32 first, const std::vector<SI32>& uniques = {}) {
    std::string row = std::to_string(first) + "\tname";
    for (SI32 i = 0; i < MAX_SETITEM_POSITION; ++i)
        row.append("\t").append(std::to_string(i < static_cast<SI32>(uniques.size()) ? uniques[i] : 0));
    return row + "\n";
}

}  // namespace

TEST_F(SetItemInfoTest, TheServerFormLoadsTheFileAtConstruction) {
    cltItemManagerServer server(PROGRAMMODE_SERVER);
    ASSERT_NE(server.pclSetItemInfo, nullptr);
    const cltSetItemInfo& info = *server.pclSetItemInfo;
    // Three records announced, two set rows before the end row: count 2.
    EXPECT_EQ(info.siAllocated, 3);
    EXPECT_EQ(info.siCount, 2);
    ASSERT_NE(info.GetSetItem(1), nullptr);
    EXPECT_EQ(info.GetSetItem(0)->siSetID, 11);
    EXPECT_EQ(info.GetSetItem(0)->siUnique[eCloak], 5006);
    EXPECT_EQ(info.GetSetItem(1)->siSetID, 12);
    EXPECT_EQ(info.GetSetItem(1)->siUnique[eRing2], 5105);
    EXPECT_EQ(info.GetSetItem(2), nullptr);  // allocated but never filled
    EXPECT_TRUE(TakeCaptions().empty());
}

TEST_F(SetItemInfoTest, AnyServiceAreaReadsTheContainerForm) {
    TempGameFolder other;
    main.uiServiceArea = ConstServiceArea_Korea;
    testsupport::WriteTableFromFixture(kFile, "items/totals/SetItemInfo.txt", testsupport::FileForm::Container);
    EXPECT_EQ(Loaded().siCount, 2);

    // A plain table where the container is expected is not read (reported as a box in the client).
    main.siProgramMode = PROGRAMMODE_CLIENT;
    testsupport::WriteTableFromFixture(kFile, "items/totals/SetItemInfo.txt");
    EXPECT_EQ(Loaded().siCount, 0);
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"LoadSetItemInfo()|LoadError:[Item/Data/SetItemInfo.txt]"});
}

TEST_F(SetItemInfoTest, TheFirstRowsCountIsCheckedBeforeAllocating) {
    const std::string twoSets = Row(1, {5001}) + Row(2, {5101});
    struct Case {
        SI32 first;
        SI32 allocated;
        SI32 count;
    } cases[] = {{0, 0, 0}, {-5, 0, 0}, {1, 1, 1}, {2, 2, 2}, {1000000, MAX_SETITEM_INFO_NUMBER, 2}};
    for (const Case& c : cases) {
        testsupport::WriteTable(kFile, Table(Row(c.first) + twoSets));
        cltSetItemInfo info = Loaded();
        EXPECT_EQ(info.siAllocated, c.allocated) << c.first;
        EXPECT_EQ(info.siCount, c.count) << c.first;
        EXPECT_EQ(info.FindSet(nullptr), 0);
    }
    EXPECT_TRUE(TakeCaptions().empty());
}

TEST_F(SetItemInfoTest, AMissingFileIsReportedAndLeavesNoSets) {
    TempGameFolder empty;
    main.siProgramMode = PROGRAMMODE_CLIENT;  // reports become boxes, which the tests record
    cltItemManagerServer server(PROGRAMMODE_SERVER);
    EXPECT_EQ(server.pclSetItemInfo->siCount, 0);
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"LoadSetItemInfo()|LoadError:[Item/Data/SetItemInfo.txt]"});
    cltItem items[MAX_ITEM_PER_PERSON] = {};
    EXPECT_EQ(server.pclSetItemInfo->FindSet(items), 0);
    EXPECT_FALSE(server.pclSetItemInfo->IsSetEquipped(0, items));
}

TEST_F(SetItemInfoTest, OneRingAtItsOwnPositionIsEnough) {
    const cltSetItemInfo info = Loaded();
    struct Case {
        SI32 at4;
        SI32 at5;
        bool worn;
    } cases[] = {{5104, 5105, true}, {5104, 0, true}, {5104, 7777, true}, {0, 5105, true},
                 {5105, 5104, false}, {0, 0, false}, {7777, 7777, false}};
    for (const Case& c : cases) {
        cltItem items[MAX_ITEM_PER_PERSON] = {};
        WearSet2(items);
        items[eRing1] = MakeItem(c.at4);
        items[eRing2] = MakeItem(c.at5);
        EXPECT_EQ(info.IsSetEquipped(1, items), c.worn) << c.at4 << " " << c.at5;
        EXPECT_EQ(info.FindSet(items), c.worn ? 2 : 0);
    }

    // The other pieces must sit exactly at their positions.
    cltItem items[MAX_ITEM_PER_PERSON] = {};
    WearSet2(items);
    std::swap(items[eHelmet], items[eArmor]);
    EXPECT_FALSE(info.IsSetEquipped(1, items));
}

TEST_F(SetItemInfoTest, ASetAskingForOneRingNeverFailsOnTheRings) {
    testsupport::WriteTable(kFile, Table(Row(1) + Row(7, {5101, 0, 0, 0, 5104})));
    const cltSetItemInfo info = Loaded();
    cltItem items[MAX_ITEM_PER_PERSON] = {};
    items[eHelmet] = MakeItem(5101);
    EXPECT_TRUE(info.IsSetEquipped(0, items));  // no ring worn at all
}

TEST_F(SetItemInfoTest, PeriodItemsWithTheSwitchOn) {
    const cltSetItemInfo info = Loaded();
    cltItem items[MAX_ITEM_PER_PERSON] = {};
    WearSet2(items);
    items[eArmor].uiDateUseDay = 30;
    EXPECT_TRUE(info.IsSetEquipped(1, items));  // switch off: periods do not matter

    main.SetCountrySwitch(kPeriodSwitch, true);
    // The server asks its calendar; without an answer the piece does not count.
    EXPECT_FALSE(info.IsSetEquipped(1, items));
    SI32 days = 3;
    testsupport::FakeItemCalendar calendar;
    calendar.getItemRemainDays = [&](const cltItem&, SI32& out) {
        out = days;
        return true;
    };
    EXPECT_TRUE(info.IsSetEquipped(1, items));
    days = 0;
    EXPECT_TRUE(info.IsSetEquipped(1, items));
    days = -1;
    EXPECT_FALSE(info.IsSetEquipped(1, items));

    // A client never recognises a set holding a period item, whatever the calendar says.
    days = 3;
    main.siProgramMode = PROGRAMMODE_CLIENT;
    EXPECT_FALSE(info.IsSetEquipped(1, items));
    items[eArmor].uiDateUseDay = 0;
    EXPECT_TRUE(info.IsSetEquipped(1, items));
    // Rings are not checked for a period.
    items[eRing1].uiDateUseDay = 30;
    EXPECT_TRUE(info.IsSetEquipped(1, items));
}

TEST_F(SetItemInfoTest, PartialSetsNeedFourPieces) {
    const cltSetItemInfo info = Loaded();
    totalstest::CharTable chars;
    chars.Add(5);
    cltItem* items = chars.Items(5);
    items[eHelmet] = MakeItem(5001);
    items[eArmor] = MakeItem(5002);
    items[eNecklace] = MakeItem(5003);

    SI32 matched = -1;
    EXPECT_FALSE(info.CountPartialSet(0, &chars, 5, matched));
    EXPECT_EQ(matched, 0);
    EXPECT_EQ(info.FindSetOfPerson(&chars, 5, matched, 0), 0);

    items[eShoes] = MakeItem(5005);
    EXPECT_TRUE(info.CountPartialSet(0, &chars, 5, matched));
    EXPECT_EQ(matched, 4);
    matched = 0;
    EXPECT_EQ(info.FindSetOfPerson(&chars, 5, matched, 0), 1);
    EXPECT_EQ(matched, 4);

    items[eBelt] = MakeItem(5004);
    items[eCloak] = MakeItem(5006);
    EXPECT_TRUE(info.CountPartialSet(0, &chars, 5, matched));
    EXPECT_EQ(matched, 6);

    // A partial piece with a period fails the whole test in the client.
    main.siProgramMode = PROGRAMMODE_CLIENT;
    main.SetCountrySwitch(kPeriodSwitch, true);
    items[eShoes].uiDateUseDay = 7;
    EXPECT_FALSE(info.CountPartialSet(0, &chars, 5, matched));
    EXPECT_EQ(matched, 0);

    // No valid character: nothing.
    EXPECT_FALSE(info.CountPartialSet(0, &chars, 6, matched));
    EXPECT_EQ(info.FindSetOfPerson(&chars, 6, matched, 0), 0);
    EXPECT_EQ(info.FindSetOfPerson(nullptr, 5, matched, 0), 0);
}

TEST_F(SetItemInfoTest, ModeTwoLooksForASetBesideTheCurrentOne) {
    const cltSetItemInfo info = Loaded();
    totalstest::CharTable chars;
    chars.Add(5);
    WearSet2(chars.Items(5));
    SI32 matched = 0;

    EXPECT_EQ(info.FindSetOfPerson(&chars, 5, matched, 0), 2);
    EXPECT_EQ(info.FindSetOfPerson(&chars, 5, matched, 2), 0);  // no current set
    chars.Get(5).set.siCurrentSet = 2;
    EXPECT_EQ(info.FindSetOfPerson(&chars, 5, matched, 2), 0);  // the current set is skipped
    chars.Get(5).set.siCurrentSet = 1;
    EXPECT_EQ(info.FindSetOfPerson(&chars, 5, matched, 2), 2);
}
