/*
 * Loads the smaller item tables from fixtures or from text built in place, and checks their
 * lookups, limits and error reports, along with the size check on database requests. Tables that
 * load in their constructor need the file written first, while others have a load call whose
 * result is tested. The main object supplies the service area, which decides whether a table is
 * read or which file is used. Random picks are made repeatable by scripting the rolls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "common/items/DBRequests.h"
#include "common/items/ItemServices.h"
#include "common/items/cltBookBox.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/items/cltGodHandItemList.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/items/cltItemManagerServer.h"
#include "platform/Random.h"
#include "tests/common/items/EconomyTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::Register;
using testsupport::FileForm;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

class ItemTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetErrorEcho(false); }
    // The random script and the recorded errors live outside the fixture. Leftovers would reach
    // the next test, and several tests here expect an exact or empty list of errors.
    void TearDown() override {
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    TempGameFolder dir;
};

}  // namespace

TEST_F(ItemTablesTest, GuildDungeonItemsByPoints) {
    TestMainObject main(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
    testsupport::WriteTableFromFixture("Data/GuildDungeonItem.txt", "items/economy/GuildDungeonItem.txt",
                                       FileForm::Container);
    // The constructor does the loading, so the file and the main object have to be in place before
    // this line.
    cltGuildDungeonItemInfo table;
    ASSERT_NE(table.pclInfo[2], nullptr);
    EXPECT_EQ(table.pclInfo[3], nullptr);
    // Key 1 has two records, so a record's slot is not its key; the lookup has to compare keys.
    EXPECT_EQ(table.pclInfo[2]->siItem[4], 7050);

    struct Case {
        SI32 key, points, item, value;
    };
    // A record without a fitting step passes the question on to the next one with the same key,
    // and the value comes from the last record asked: 100 for 0 points, 200 for -1.
    const Case cases[] = {
        {1, 50, 5050, 100},  // above limit 5: item 5, though lower limits pass too
        {1, 40, 5040, 100},  // the limit must lie below the points
        {1, 5, 5010, 100},
        {1, 0, 0, 100},      // points 0: answered at once, the second record (limit -1) is not asked
        {1, -1, 0, 200},     // no step below -1 in either record
        {2, 5, 0, 300},
        {2, 46, 7050, 300},
        {9, 50, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the value is written on a miss too: unknown key 9 must set
        // it to 0.
        SI32 value = -1;
        EXPECT_EQ(table.GetItem(c.key, c.points, &value), c.item) << c.key << "/" << c.points;
        EXPECT_EQ(value, c.value) << c.key << "/" << c.points;
    }
}

// Neither constructor may report a missing file, in contrast to the book box and god hand loaders,
// which do.
TEST_F(ItemTablesTest, MissingTablesStayEmptyWithoutAReport) {
    TestMainObject main(PROGRAMMODE_CLIENT);
    cltGuildDungeonItemInfo dungeon;
    cltEventStructureInfo events(nullptr);
    for (auto* p : dungeon.pclInfo) EXPECT_EQ(p, nullptr);
    for (auto* p : events.pclInfo) EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(itemtest::TakeCaptions().empty());
}

TEST_F(ItemTablesTest, EventStructureItemListsAllowTenThousand) {
    TestMainObject main(PROGRAMMODE_SERVER);
    cltItemManagerServer m(PROGRAMMODE_SERVER);
    m.SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
    // The items come before the table, because the table checks its uniques against the manager
    // while loading and drops unknown ones.
    Register(m, {5010, ITEMTYPE_HEAL, "Herb"});
    Register(m, {5020, ITEMTYPE_HEAL, "Tonic"});
    const SI32 brew = Register(m, {5030, ITEMTYPE_HEAL, "Brew", 0, 0, "5010(10000)"});
    testsupport::WriteTableFromFixture("Data/EventStructure.txt", "items/economy/EventStructure.txt");

    cltEventStructureInfo table(&m);
    // Find goes by the record's key. Zero, negative and unknown keys give a null pointer.
    const sEventStructure* e = table.Find(3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->clItem[0].siUnique, 5010);
    EXPECT_EQ(e->clItem[0].siNum, 10000);
    EXPECT_EQ(e->clItem[1].siUnique, 5020);
    EXPECT_EQ(e->clItem[1].siNum, 2);
    EXPECT_EQ(e->clItem[2].siUnique, 0);
    EXPECT_EQ(e->siValue1, 7);
    EXPECT_EQ(e->siValue2, 8);

    // 10,001, an unregistered unique and a count of 0 are dropped.
    e = table.Find(4);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->clItem[0].siUnique, 5020);
    EXPECT_EQ(e->clItem[0].siNum, 5);
    EXPECT_EQ(e->clItem[1].siUnique, 0);

    // "NULL" ends the list.
    e = table.Find(5);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->clItem[0].siUnique, 5020);
    EXPECT_EQ(e->clItem[1].siUnique, 0);

    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(-3), nullptr);
    EXPECT_EQ(table.Find(6), nullptr);

    // The same text as a material text stores nothing: materials stop at 9,999.
    m.pclItemInfo[brew]->SetMaterial(&m);
    EXPECT_EQ(m.pclItemInfo[brew]->clMaterial[0].siUnique, 0);
}

TEST_F(ItemTablesTest, BookBoxOnlyInChinaAndRolledByRunningChances) {
    testsupport::WriteGameFile("Data/BookBox/BookBox.txt", testsupport::ReadFixture("items/economy/BookBox.txt"));
    {
        // The inner scope ends this main object before the one for China is created.
        TestMainObject korea(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
        cltBookBox box;
        EXPECT_FALSE(box.Load());
        EXPECT_EQ(box.siBookNum, 0);
    }
    TestMainObject main(PROGRAMMODE_SERVER, ConstServiceArea_China);
    cltBookBox box;
    ASSERT_TRUE(box.Load());
    EXPECT_EQ(box.siFirstValue, 77);
    // The chances are stored as running sums, so a first roll of 0 to 49 picks group 1, 50 to 79
    // group 2 and 80 to 99 group 3.
    EXPECT_EQ(box.siGroupChance[0], 50);
    EXPECT_EQ(box.siGroupChance[1], 80);
    EXPECT_EQ(box.siGroupChance[2], 100);
    EXPECT_EQ(box.siBookNum, 3) << "the blank and the broken line are no books";
    EXPECT_EQ(box.siBookChance[0][2], 90);
    EXPECT_EQ(box.siBookUnique[2][2], 7320);

    struct Case {
        int a, c;
        SI32 book;
    };
    // The first roll picks the group and the second the book, by the first running chance above
    // the roll. In group 1, 39 is below 40 and gives 7100, while 45 passes 40 and stops at 70 for
    // 7110. The pair 110 and 189 becomes 10 and 89, just below 90, so 7120.
    const Case cases[] = {
        {10, 95, 0},     // group 1, above every running chance (40, 70, 90)
        {10, 45, 7110},
        {49, 39, 7100},
        {50, 5, 7200},   // group 2
        {79, 10, 7210},
        {80, 99, 7300},  // group 3
        {110, 189, 7120}, // the rolls are taken modulo 100
    };
    for (const Case& k : cases) {
        platform::ScriptGameRand({k.a, k.c});
        EXPECT_EQ(box.GetRandomBook(), k.book) << k.a << "/" << k.c;
    }
}

TEST_F(ItemTablesTest, BookBoxReaderBoundsItsFields) {
    TestMainObject main(PROGRAMMODE_SERVER, ConstServiceArea_China);
    cltBookBox box;
    EXPECT_FALSE(box.Load("Data\\BookBox\\Missing.txt"));
    const auto errors = itemtest::TakeCaptions();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "error|Load BookBox.txt Error");

    // A label far longer than any buffer, a line far longer than 256 characters, more than 30 books.
    std::string text = "1\n2\n3\n4\n" + std::string(5000, 'L') + " 12\n6\nA 10\nB 20\nC 30\n10\n11\n12\n";
    // The six numbers fit into the 256 characters kept, so this still counts as a book and takes
    // slot 0; the 7 is cut off.
    text += "1 2 3 4 5 6" + std::string(400, ' ') + "7\n";
    for (int i = 0; i < 40; ++i) text += std::to_string(8000 + i) + " 1 0 0 0 0\n";
    ASSERT_TRUE(box.LoadText(text.data(), text.size()));
    EXPECT_EQ(box.siFirstValue, 0) << "the number lies beyond the 256 characters kept";
    EXPECT_EQ(box.siGroupChance[2], 60);
    EXPECT_EQ(box.siBookNum, 30);
    EXPECT_EQ(box.siBookUnique[0][0], 1);
    EXPECT_EQ(box.siBookUnique[0][29], 8028);
    EXPECT_EQ(box.siBookChance[0][29], 2 + 29);
}

TEST_F(ItemTablesTest, GodHandListsRunTheirSumsAndReportMissingFiles) {
    TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    // Always the plain table, also in an edition that reads containers.
    testsupport::WriteTableFromFixture("ServerData/GodHandItemListK.txt", "items/economy/GodHandItemListK.txt");
    cltGodHandItemList list;
    ASSERT_TRUE(list.LoadGodHandItemList());
    ASSERT_EQ(list.GetCount(), 3u);
    // The third number is the running sum: 30, 50 and 100 stand for single chances of 30, 20 and
    // 50.
    const SI32 expected[3][4] = {{5010, 1, 30, 1}, {5020, 2, 50, 0}, {5030, 3, 100, 0}};
    for (size_t i = 0; i < 3; ++i) {
        const cltGodHandItem* r = list.Get(i);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->siValue1, expected[i][0]);
        EXPECT_EQ(r->siValue2, expected[i][1]);
        EXPECT_EQ(r->siValue3Sum, expected[i][2]);
        EXPECT_EQ(r->bFlag, expected[i][3]);
    }
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_TRUE(itemtest::TakeCaptions().empty());

    // The area selects the file's last letter, K or J. Area 0 has no file name, so its report
    // shows empty brackets.
    main.uiServiceArea = ConstServiceArea_Japan;
    EXPECT_FALSE(list.LoadGodHandItemList());
    main.uiServiceArea = 0;
    EXPECT_FALSE(list.LoadGodHandItemList());
    const std::vector<std::string> expectedErrors = {
        "LoadGodHandItemList()|LoadError:[ServerData/GodHandItemListJ.txt]",
        "LoadGodHandItemList()|LoadError:[]",
    };
    EXPECT_EQ(itemtest::TakeCaptions(), expectedErrors);
}

TEST_F(ItemTablesTest, DatabaseRequestsRefuseThirtyThousandAndOneBytes) {
    std::vector<std::pair<SI32, size_t>> sent;
    std::vector<uint8_t> packet(30001);
    // Just the size field changes; the buffer stays at 30001 bytes, enough for the largest size
    // claimed.
    auto sized = [&](size_t size) {
        SetPacketSize(packet.data(), static_cast<UI16>(size));
        return packet.data();
    };
    // Has to run before the main object below is created, as it tests the case without one.
    EXPECT_FALSE(SendDBMessage(0, sized(104))) << "no main object";
    TestMainObject main(PROGRAMMODE_SERVER);
    EXPECT_FALSE(SendDBMessage(0, nullptr));
    EXPECT_FALSE(SendDBMessage(0, sized(104))) << "no database link yet";

    main.onSendDBMsg = [&](SI32 index, const void*, size_t size) {
        sent.push_back({index, size});
        return true;
    };
    EXPECT_TRUE(SendDBMessage(2, sized(104)));
    EXPECT_TRUE(SendDBMessage(0, sized(30000)));
    EXPECT_FALSE(SendDBMessage(0, sized(30001)));
    EXPECT_FALSE(SendDBMessage(0, sized(4)));
    // The link saw two packets, so the ones with 30001 and 4 bytes were refused before reaching
    // it. 30000 itself is still allowed.
    const std::vector<std::pair<SI32, size_t>> expected = {{2, 104}, {0, 30000}};
    EXPECT_EQ(sent, expected);
}
