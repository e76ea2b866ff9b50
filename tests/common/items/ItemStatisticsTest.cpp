/*
 * Drives an item manager through counting, daily logs, backups and restarts inside a temporary
 * game folder, and compares memory and files with fixed numbers. The adders fill arrays by item
 * index; the write calls turn these into logs named by date and into a backup, which a second
 * manager reads back as a simulated restart. Dates are passed in, or faked where the clock is
 * read, because the day decides whether a backup is resumed and when counters are cleared. Item
 * and enchant statistics use separate backups and treat a refused one differently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/items/cltItemManagerServer.h"
#include "tests/common/items/EconomyTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using economytest::Date;
using economytest::Get;
using economytest::Lines;
using economytest::Put;
using itemtest::Register;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

// The body is 16 bytes of prices and 16 columns of 1500 four-byte counters: 16 + 16 * 1500 * 4 =
// 96016. The 36 bytes in front are the header, which has the same layout in both backups.
constexpr size_t kStatBackupSize = 36 + 96016;
// Nine blocks of 10 levels of 1500 four-byte counters: 9 * 10 * 1500 * 4 = 540000. No price bytes
// lie between the header and the counters here.
constexpr size_t kEnchantBackupSize = 36 + 540000;

// Offset of a counter in the item statistics backup: header, 16 bytes of prices, then the columns.
size_t StatOffset(size_t column, size_t index) { return 36 + 16 + (column * 1500 + index) * 4; }
// Offset of a counter in the enchant backup.
size_t EnchantOffset(size_t block, size_t level, size_t index) {
    // A block spans 10 levels of 1500 indexes, hence 15000. Block 0, level 2, index 2 gives 36 +
    // 3002 * 4 = 12044.
    return 36 + (block * 15000 + level * 1500 + index) * 4;
}

class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The folder must exist before a write, since the statistics code does not create it.
        dir.MakeDir("Config");
        m = MakeManager();
    }

    // Returns a manager with empty counters, so a second call within a test stands in for a server
    // restart. The items must be registered in the same order each time, because the backups store
    // counters by index and not by unique.
    std::unique_ptr<cltItemManagerServer> MakeManager() {
        auto mm = std::make_unique<cltItemManagerServer>(PROGRAMMODE_SERVER);
        mm->SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
        mm->SetItemType(ITEMTYPE_NECK, 0x1001, 0x9, "NECK", "Neck");
        mm->SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
        mm->SetItemType(ITEMTYPE_CRYSTAL, 0x10000000000LL, 0, "ATIFACTCRYSTAL", "Crystal");
        // The index follows the order of registration. An item inserted before these four would
        // shift the backup offsets and the log lines the tests expect.
        Register(*mm, {5010, ITEMTYPE_HEAL, "Herb"});       // index 1
        Register(*mm, {1100, ITEMTYPE_SWORD, "Blade"});     // index 2
        Register(*mm, {2000, ITEMTYPE_NECK, "Amulet"});     // index 3
        Register(*mm, {9000, ITEMTYPE_CRYSTAL, "Shard"});   // index 4
        mm->CreatePriceTables();
        return mm;
    }

    // Members are destroyed in reverse order: the manager first, then the main object, and the
    // folder last.
    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_SERVER};
    std::unique_ptr<cltItemManagerServer> m;
};

using AddFn = void (cltItemManager::*)(SI32, SI32);
// The position in this table is the column number in memory and in the backup, so the order
// matters. An entry missing at the end would compile but leave a null member pointer, which the
// loop over the columns would then call.
const AddFn kAdders[MAX_ITEM_STATISTIC_COLUMN] = {
    &cltItemManager::AddItemStatTradeNum,       &cltItemManager::AddItemStatUseNum,
    &cltItemManager::AddItemStatMakeNum,        &cltItemManager::AddItemStatTuneNum,
    &cltItemManager::AddItemStatFromTuneNum,    &cltItemManager::AddItemStatMonNum,
    &cltItemManager::AddItemStatEquipNum,       &cltItemManager::AddItemStatQuest,
    &cltItemManager::AddItemStatItemMall,       &cltItemManager::AddItemStatProductionNum,
    &cltItemManager::AddItemStatTradeIncome,    &cltItemManager::AddItemStatTradeExport,
    &cltItemManager::AddItemStatForeignMerchant, &cltItemManager::AddItemStatBookBox,
    &cltItemManager::AddItemStatElixirEquip,    &cltItemManager::AddItemStatMagicalNostrum,
};

}  // namespace

// Each column gets a different amount, col + 1 + 10 - 10, so column 3 must end at 4. Two adders
// that share or swap a column would therefore show. The uniques 0, 30000 and 4444 must add
// nothing.
TEST_F(StatisticsTest, EachAdderCountsItsOwnColumnForKnownUniquesOnly) {
    for (SI32 col = 0; col < MAX_ITEM_STATISTIC_COLUMN; ++col) {
        (m.get()->*kAdders[col])(5010, col + 1);
        (m.get()->*kAdders[col])(5010, 10);
        (m.get()->*kAdders[col])(5010, -10);  // a negative amount lowers the counter
        (m.get()->*kAdders[col])(0, 100);
        (m.get()->*kAdders[col])(30000, 100);
        (m.get()->*kAdders[col])(4444, 100);  // unregistered
    }
    // Checked in a loop of its own, after the last adder has run, so that an adder which also
    // writes into an earlier column is caught.
    for (SI32 col = 0; col < MAX_ITEM_STATISTIC_COLUMN; ++col) {
        EXPECT_EQ(m->GetItemStat(col, 5010), col + 1) << col;
        // The array is read directly as well, because GetItemStat could hide a wrong index by
        // making the same mapping error as the adder. Index 1 is the herb, 5010.
        EXPECT_EQ(m->clStatistic.siItemStatistic[col][1], col + 1) << col;
        EXPECT_EQ(m->clStatistic.siItemStatistic[col][0], 0) << "index 0 is never counted";
    }
}

TEST_F(StatisticsTest, DailyLogHasTheHeadersAndOneLinePerItem) {
    m->AddItemStatTradeNum(1100, 3);
    m->AddItemStatUseNum(1100, 4);
    m->AddItemStatProductionNum(1100, 9);
    m->AddItemStatTradeIncome(1100, 11);
    m->AddItemStatMagicalNostrum(1100, 16);
    // The price needs more than 32 bits, so a log that narrows it would print another number.
    m->SetItemPrice(1100, 123456789012LL, 1, true);
    m->WriteItemStatistics(Date(2024, 5, 3));

    const std::vector<std::string> lines = Lines(dir.Read("Config/Item_20240503.log"));
    ASSERT_EQ(lines.size(), 5u) << "a header and the four items; nothing for index 0";
    // The price stands between ProductionNum (column 9) and Trade Income (column 10), so from
    // there on a log field lies one place further right than its column number suggests.
    EXPECT_EQ(lines[0],
              "Unique\tName\tTradeNum\tUseNum\tMakeNum\tTuneNum\tFromTuneNum\tMonNum\tEquipNum\tQuest\tItemMall\t"
              "ProductionNum\tPrice\tTrade Income\tTrade Export\tForeignMerchant\tBookBox\tELIXIREquip\t"
              "MagicalNostrumNUM");
    // An item with no counts still gets its line; rows follow the index order and not the uniques.
    EXPECT_EQ(lines[1], "5010\tHerb\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    EXPECT_EQ(lines[2], "1100\tBlade\t3\t4\t0\t0\t0\t0\t0\t0\t0\t9\t123456789012\t11\t0\t0\t0\t0\t16");
    EXPECT_EQ(lines[3].substr(0, 11), "2000\tAmulet");
    EXPECT_TRUE(dir.Exists("Config/Item_backup.bak"));
}

TEST_F(StatisticsTest, ChinaWritesTheLogUnderConfigItem) {
    // The area is changed after the manager was built, so the log's folder has to be chosen at the
    // time of writing.
    main.uiServiceArea = ConstServiceArea_China;
    dir.MakeDir("Config/Item");
    m->WriteItemStatistics(Date(2024, 12, 31));
    EXPECT_TRUE(dir.Exists("Config/Item/Item_20241231.log"));
    EXPECT_FALSE(dir.Exists("Config/Item_20241231.log"));
}

TEST_F(StatisticsTest, BackupIsByteExact) {
    m->clStatistic.siReferencePrice = 123456;
    m->clStatistic.siNPCPriceRate = 300;
    m->clStatistic.bNPCRateComputed = 1;
    m->AddItemStatTradeNum(5010, 7);             // column 0, index 1
    m->AddItemStatMagicalNostrum(9000, -2);      // column 15, index 4
    // Four different bytes make the byte order visible in the file, and the -2 above does the same
    // for the sign.
    m->AddItemStatMonNum(1100, 0x01020304);      // column 5, index 2
    m->WriteItemStatistics(Date(2024, 5, 3));

    // Starting from zeros means that any counter written to a wrong place breaks the comparison,
    // not just a wrong value at the three offsets. These are 56, 90068 and 30060.
    std::vector<uint8_t> expected(kStatBackupSize, 0);
    const std::vector<uint8_t> head = economytest::ReadHexFixture("items/economy/backup_header.hex");
    // 36 bytes of header and the 16 bytes of prices set above; the counters start right behind
    // them.
    ASSERT_EQ(head.size(), 52u);
    std::copy(head.begin(), head.end(), expected.begin());
    Put<SI32>(expected, StatOffset(0, 1), 7);
    Put<SI32>(expected, StatOffset(15, 4), -2);
    Put<SI32>(expected, StatOffset(5, 2), 0x01020304);

    EXPECT_EQ(economytest::Bytes(dir.Read("Config/Item_backup.bak")), expected);
}

// A manager's first write looks for a backup of the same day before it writes. Counters and the
// rate flag come from that backup, while the reference price and the NPC rate keep the values in
// memory.
TEST_F(StatisticsTest, RestartOnTheSameDayResumesAndKeepsMemoryPrices) {
    m->clStatistic.siReferencePrice = 111;
    m->clStatistic.siNPCPriceRate = 222;
    m->clStatistic.bNPCRateComputed = 1;
    m->AddItemStatUseNum(1100, 5);
    m->WriteItemStatistics(Date(2024, 5, 3, 10));

    struct Case {
        const char* what;
        platform::SYSTEMTIME now;
        SI32 useNum;           // of item 1100 after the restart's first write
        UI8 rateComputed;
    };
    // The third case has the same day number in another month, so comparing the day of the month
    // alone would wrongly resume it.
    const Case cases[] = {
        {"same day", Date(2024, 5, 3, 23), 5, 1},
        {"next day", Date(2024, 5, 4, 0), 0, 0},
        {"same day of another month", Date(2024, 6, 3, 9), 0, 0},
    };
    const std::string backup = dir.Read("Config/Item_backup.bak");
    for (const Case& c : cases) {
        // The write in each case replaces the backup with its own date, so the original has to be
        // put back before the next one.
        dir.Write("Config/Item_backup.bak", backup);
        auto restarted = MakeManager();
        // These differ from the 111 and 222 in the backup; otherwise a price taken from the file
        // would go unnoticed.
        restarted->clStatistic.siReferencePrice = 9999;
        restarted->clStatistic.siNPCPriceRate = 150;
        restarted->WriteItemStatistics(c.now);
        EXPECT_EQ(restarted->GetItemStat(1, 1100), c.useNum) << c.what;
        EXPECT_EQ(restarted->clStatistic.bNPCRateComputed, c.rateComputed) << c.what;
        EXPECT_EQ(restarted->clStatistic.siReferencePrice, 9999) << c.what;
        EXPECT_EQ(restarted->clStatistic.siNPCPriceRate, 150) << c.what;
    }
}

// A refused backup returns false and still clears the counters, yet leaves the reference price
// alone. A missing file is another case and touches nothing.
TEST_F(StatisticsTest, BadBackupsAreIgnoredWholeAndLeaveTheCountersCleared) {
    m->AddItemStatQuest(5010, 8);
    m->clStatistic.bNPCRateComputed = 1;
    // The path is given with a backslash and read back below with a forward slash; both must reach
    // the same file.
    ASSERT_TRUE(m->WriteItemStatisticsBackup("Config\\Item_backup.bak", Date(2024, 5, 3)));
    const std::vector<uint8_t> good = economytest::Bytes(dir.Read("Config/Item_backup.bak"));
    ASSERT_EQ(good.size(), kStatBackupSize);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> version99 = good;
    // The version is the last four bytes of the 36-byte header, at offsets 32 to 35.
    Put<SI32>(version99, 32, 99);
    std::vector<uint8_t> truncated(good.begin(), good.end() - 4);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> tagCut = good;  // the tag's text must end where the date ends
    tagCut[18] = 'x';
    const Case cases[] = {
        {"version 99", version99},
        {"truncated", truncated},
        {"one byte more", longer},
        {"tag with more text", tagCut},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 36)},
    };
    for (const Case& c : cases) {
        auto restarted = MakeManager();
        // The count of 3 is there to be cleared: the 0 expected below then proves a reset, and an
        // 8 would mean the refused bytes were taken.
        restarted->AddItemStatQuest(5010, 3);
        restarted->clStatistic.siReferencePrice = 500;
        EXPECT_FALSE(restarted->RestoreItemStatisticsFrom(c.bytes.data(), c.bytes.size(), Date(2024, 5, 3)))
            << c.what;
        EXPECT_EQ(restarted->GetItemStat(7, 5010), 0) << c.what;
        EXPECT_EQ(restarted->clStatistic.bNPCRateComputed, 0) << c.what;
        EXPECT_EQ(restarted->clStatistic.siReferencePrice, 500) << c.what;
    }

    // A missing file changes nothing at all.
    m->AddItemStatQuest(5010, 1);
    EXPECT_FALSE(m->RestoreItemStatistics("Config\\Missing_backup.bak", Date(2024, 5, 3)));
    // The 8 from the start plus the 1 just added.
    EXPECT_EQ(m->GetItemStat(7, 5010), 9);

    EXPECT_TRUE(m->RestoreItemStatisticsFrom(good.data(), good.size(), Date(2024, 5, 3)));
    // Restoring replaces the counters: 9 becomes the stored 8 and not 17.
    EXPECT_EQ(m->GetItemStat(7, 5010), 8);
}

TEST_F(StatisticsTest, NewDayClearsTheCountersButNotThePrices) {
    // This first write settles the day that the later writes are compared with.
    m->WriteItemStatistics(Date(2024, 5, 3));
    m->clStatistic.siReferencePrice = 70;
    m->clStatistic.siNPCPriceRate = 120;
    m->clStatistic.bNPCRateComputed = 1;
    m->AddItemStatTradeNum(5010, 4);
    // Still the same day one minute before midnight, so the 4 stays; the write two minutes later
    // falls on the 4th and clears it.
    m->WriteItemStatistics(Date(2024, 5, 3, 23, 59));
    EXPECT_EQ(m->GetItemStat(0, 5010), 4);
    m->WriteItemStatistics(Date(2024, 5, 4, 0, 1));
    EXPECT_EQ(m->GetItemStat(0, 5010), 0);
    EXPECT_EQ(m->clStatistic.siReferencePrice, 70);
    EXPECT_EQ(m->clStatistic.siNPCPriceRate, 120);
    EXPECT_EQ(m->clStatistic.bNPCRateComputed, 1);
    EXPECT_TRUE(dir.Exists("Config/Item_20240504.log"));
}

// ---- enchant statistics ----

namespace {

cltItemManager::cltEnchantMaterialUse Mat(SI32 unique, SI32 num) { return {0, unique, num}; }

}  // namespace

// Results 1, 0, -1 and -2 go to blocks 0 to 3, and the materials 5350 to 5370, in steps of 5, to
// blocks 4 to 8. A material adds its number and not 1, and 5010 is no enchant material, so its 9
// is ignored.
TEST_F(StatisticsTest, EnchantResultsAndMaterialsAreCountedPerLevel) {
    const cltItemManager::cltEnchantMaterialUse materials[4] = {Mat(5350, 5), Mat(5370, 3), Mat(5010, 9),
                                                                Mat(5365, 2)};
    m->AddEnchantResult(1100, 0, materials, 1);
    m->AddEnchantResult(1100, 0, nullptr, 1);
    m->AddEnchantResult(1100, 9, materials, 0);
    m->AddEnchantResult(1100, 3, nullptr, -1);
    m->AddEnchantResult(1100, 3, nullptr, -2);
    m->AddEnchantResult(1100, 3, materials, 7);      // no result column, the materials count
    m->AddEnchantResult(1100, 10, materials, 1);     // level 10: nothing
    m->AddEnchantResult(1100, -1, materials, 1);
    m->AddEnchantResult(2000, 0, materials, 1);      // NECK: nothing
    m->AddEnchantResult(9000, 0, nullptr, 1);        // crystal counts
    m->AddEnchantResult(5010, 0, nullptr, 1);        // HEAL: nothing
    m->AddEnchantResult(4444, 0, nullptr, 1);        // unregistered

    struct Expect {
        SI32 block, level, unique, value;
    };
    // At level 0 the sword has 2 in block 0 from two calls, but 5, 3 and 2 in blocks 4, 8 and 7
    // from the one call that passed materials.
    const Expect expects[] = {
        {0, 0, 1100, 2}, {4, 0, 1100, 5}, {8, 0, 1100, 3}, {7, 0, 1100, 2}, {1, 9, 1100, 1}, {4, 9, 1100, 5},
        {2, 3, 1100, 1}, {3, 3, 1100, 1}, {4, 3, 1100, 5}, {0, 3, 1100, 0}, {0, 0, 9000, 1}, {0, 0, 2000, 0},
        {4, 0, 2000, 0}, {0, 0, 5010, 0},
    };
    for (const Expect& e : expects)
        EXPECT_EQ(m->GetEnchantStat(e.block, e.level, e.unique), e.value)
            << "block " << e.block << " level " << e.level << " unique " << e.unique;
    // The list above looks at 14 cells; the sum over the whole array catches a count that landed
    // anywhere else. A call with a result and materials gives 1 + 5 + 3 + 2 = 11, the one with
    // result 7 just the 10.
    SI64 total = 0;
    for (const auto& block : m->siEnchantStatistic)
        for (SI32 v : block) total += v;
    EXPECT_EQ(total, 11 + 1 + 11 + 1 + 1 + 10 + 1) << "nothing else was counted";
}

TEST_F(StatisticsTest, EnchantLogsListTheEnchantableItemsOnly) {
    const cltItemManager::cltEnchantMaterialUse materials[4] = {Mat(5355, 4), Mat(5360, 6), {}, {}};
    m->AddEnchantResult(1100, 9, materials, 1);
    m->SaveEnchantStatistics(false, Date(2024, 5, 3));

    const std::vector<std::string> sfdb = Lines(dir.Read("Config/Enchant_Result_SFDB_20240503.log"));
    const std::vector<std::string> mat = Lines(dir.Read("Config/Enchant_Result_Material_20240503.log"));
    ASSERT_EQ(sfdb.size(), 3u) << "header, the sword and the crystal; not the neck or the herb";
    ASSERT_EQ(mat.size(), 3u);

    std::string header = "Name\tUnique\t";
    std::string materialHeader = "Name\tUnique\t";
    // Levels are stored from 0 and printed from 1, so the attempt at level 9 appears under the 10_
    // columns.
    for (int level = 1; level <= 10; ++level) {
        for (const char* c : {"S", "F", "D", "B"}) header += std::to_string(level) + "_Lv_" + c + "\t";
        for (const char* c : {"EM_F", "EM_WT", "EM_WD", "EM_L", "BS"})
            materialHeader += std::to_string(level) + "_" + c + "\t";
    }
    EXPECT_EQ(sfdb[0], header);
    EXPECT_EQ(mat[0], materialHeader);

    std::string row = "Blade\t1100\t";
    std::string materialRow = "Blade\t1100\t";
    // Rows end with a tab like the headers. 5355 and 5360 fill the second and third material
    // fields, and the two empty entries add nothing.
    for (int level = 0; level < 10; ++level) {
        row += level == 9 ? "1\t0\t0\t0\t" : "0\t0\t0\t0\t";
        materialRow += level == 9 ? "0\t4\t6\t0\t0\t" : "0\t0\t0\t0\t0\t";
    }
    EXPECT_EQ(sfdb[1], row);
    EXPECT_EQ(mat[1], materialRow);
    EXPECT_EQ(sfdb[2].substr(0, 11), "Shard\t9000\t");
}

// With loaded false, a save first takes over a backup of the same day, replacing what was counted
// so far; with loaded true it does not read the file.
TEST_F(StatisticsTest, EnchantRestartResumesTheSameDayOnly) {
    m->AddEnchantResult(1100, 2, nullptr, 1);
    m->AddEnchantResult(1100, 2, nullptr, 1);
    m->SaveEnchantStatistics(false, Date(2024, 5, 3, 8));

    const std::vector<uint8_t> backup = economytest::Bytes(dir.Read("Config/Enchant_backup.bak"));
    ASSERT_EQ(backup.size(), kEnchantBackupSize);
    const std::vector<uint8_t> head = economytest::ReadHexFixture("items/economy/backup_header.hex");
    // Just the 36 header bytes are compared, since the fixture's other 16 are prices, which this
    // backup does not have.
    EXPECT_TRUE(std::equal(head.begin(), head.begin() + 36, backup.begin()));
    EXPECT_EQ(Get<SI32>(backup, EnchantOffset(0, 2, 2)), 2);

    // The server counts the first attempt, then saves with loaded false, then counts it again.
    auto sameDay = MakeManager();
    sameDay->AddEnchantResult(1100, 2, nullptr, 1);
    sameDay->SaveEnchantStatistics(false, Date(2024, 5, 3, 20));
    sameDay->AddEnchantResult(1100, 2, nullptr, 1);
    // The save swaps the 1 counted before it for the stored 2, and the repeated count makes 3.
    // Adding the backup instead of replacing would give 4.
    EXPECT_EQ(sameDay->GetEnchantStat(0, 2, 1100), 3);
    sameDay->SaveEnchantStatistics(true, Date(2024, 5, 3, 21));
    EXPECT_EQ(Get<SI32>(economytest::Bytes(dir.Read("Config/Enchant_backup.bak")), EnchantOffset(0, 2, 2)), 3);

    // The backup now holds 3 for the 3rd; on the 4th it is not taken and the day starts from zero.
    auto nextDay = MakeManager();
    nextDay->AddEnchantResult(1100, 2, nullptr, 0);
    nextDay->SaveEnchantStatistics(false, Date(2024, 5, 4, 0, 5));
    EXPECT_EQ(nextDay->GetEnchantStat(0, 2, 1100), 0);
    EXPECT_EQ(nextDay->GetEnchantStat(1, 2, 1100), 1) << "the day's own count stays";

    // A day change while running clears.
    nextDay->SaveEnchantStatistics(true, Date(2024, 5, 5, 0, 5));
    EXPECT_EQ(nextDay->GetEnchantStat(1, 2, 1100), 0);
}

TEST_F(StatisticsTest, AnEnchantStampsTheCountersFirstThenEveryFiveMinutesOfARunningServer) {
    const SI32 kStart = 1000;
    // AddEnchantResultStat takes no date, so the local time is fixed to the day that the explicit
    // save below uses; otherwise the restart would not accept the backup.
    platform::SetFakeLocalTime(Date(2024, 5, 3, 9));
    auto backupCount = [&] { return Get<SI32>(economytest::Bytes(dir.Read("Config/Enchant_backup.bak")), EnchantOffset(0, 2, 2)); };

    // no backup yet: the first attempt starts from nothing and is counted once
    m->AddEnchantResultStat(1100, 2, nullptr, 1, kStart, 0);
    EXPECT_EQ(m->GetEnchantStat(0, 2, 1100), 1);
    EXPECT_EQ(backupCount(), 1);

    // a restart the same day: the backup replaces the counters, the first attempt comes on top
    for (SI32 i = 0; i < 4; ++i) m->AddEnchantResult(1100, 2, nullptr, 1);
    m->SaveEnchantStatistics(true, Date(2024, 5, 3, 9));
    auto restarted = MakeManager();
    restarted->AddEnchantResultStat(1100, 2, nullptr, 1, kStart, 0);
    // The backup holds 1 + 4 = 5 and the first attempt makes 6. It is saved at once, although the
    // frame count is 0.
    EXPECT_EQ(restarted->GetEnchantStat(0, 2, 1100), 6);
    EXPECT_EQ(backupCount(), 6);

    const struct {
        UI32 clock, frame;
        SI32 saved;
    } later[] = {
        {kStart + 300000, 500, 6},  // not more than five minutes
        {kStart + 300001, 100, 6},  // the frame count not above 100
        {kStart + 300001, 101, 9},  // stamped: the counts so far
        {kStart + 600001, 500, 9},  // five minutes from this stamp, not the first
    };
    // Each step counts one more attempt, 7, 8, 9 and 10, whether or not it saves. The third meets
    // both conditions and stores 9; the fourth comes exactly 300000 after it, which is not enough.
    for (const auto& step : later) {
        restarted->AddEnchantResultStat(1100, 2, nullptr, 1, step.clock, step.frame);
        EXPECT_EQ(backupCount(), step.saved) << step.clock << " " << step.frame;
    }
    EXPECT_EQ(restarted->GetEnchantStat(0, 2, 1100), 10);
    // The fixture has no TearDown that would reset the time, so it is done here. The checks above
    // are EXPECTs, which let the test run on to this line after a failure.
    platform::ClearFakeLocalTime();
}

// Unlike the item statistics, a refused enchant backup does not clear anything, so an attempt
// counted before the read survives.
TEST_F(StatisticsTest, BrokenEnchantBackupsLeaveTheCountersAsTheyAre) {
    m->AddEnchantResult(1100, 1, nullptr, 1);
    ASSERT_TRUE(m->WriteEnchantBackup("Config\\Enchant_backup.bak", Date(2024, 5, 3)));
    const std::vector<uint8_t> good = economytest::Bytes(dir.Read("Config/Enchant_backup.bak"));
    std::vector<uint8_t> version99 = good;
    Put<SI32>(version99, 32, 99);
    const std::vector<std::vector<uint8_t>> bad = {
        std::vector<uint8_t>(good.begin(), good.end() - 1), version99, {}};
    for (const auto& bytes : bad) {
        auto other = MakeManager();
        // This goes to block 1 while the backup has its count in block 0, so the two checks below
        // tell a kept counter from a loaded one.
        other->AddEnchantResult(1100, 1, nullptr, 0);
        dir.Write("Config/Enchant_backup.bak", bytes);
        EXPECT_FALSE(other->ReadEnchantBackup("Config\\Enchant_backup.bak", Date(2024, 5, 3)));
        EXPECT_EQ(other->GetEnchantStat(0, 1, 1100), 0);
        EXPECT_EQ(other->GetEnchantStat(1, 1, 1100), 1);
    }
    dir.Write("Config/Enchant_backup.bak", good);
    // Day and month match here and just the year differs, which must be enough to refuse the file.
    EXPECT_FALSE(m->ReadEnchantBackup("Config\\Enchant_backup.bak", Date(2025, 5, 3)));
    EXPECT_TRUE(m->ReadEnchantBackup("Config\\Enchant_backup.bak", Date(2024, 5, 3)));
}

TEST_F(StatisticsTest, UnwritableLogsAreSkipped) {
    dir.MakeDir("Config/Enchant_Result_Material_20240503.log");  // a folder cannot be opened as a file
    // The folder blocks the material log alone, yet the result log must stay without text too:
    // both have to open before either is written.
    EXPECT_FALSE(m->WriteEnchantLogs(Date(2024, 5, 3)));
    EXPECT_EQ(dir.Read("Config/Enchant_Result_SFDB_20240503.log"), "") << "nothing is written into the other";

    TempGameFolder elsewhere;  // no Config folder at all: nothing is written, nothing is made
    m->WriteItemStatistics(Date(2024, 5, 3));
    EXPECT_FALSE(elsewhere.Exists("Config"));
}
