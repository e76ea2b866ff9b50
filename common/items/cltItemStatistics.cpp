// The daily item statistics: 16 counters per item index, a dated log of the day's counts with the
// learned prices, and a backup so that a server restarted on the same day goes on counting.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/cltCommonLogic.h"
#include "common/items/ItemBackupFile.h"
#include "common/items/cltItemManager.h"
#include "platform/Paths.h"

namespace {

// These values are the first index of siItemStatistic. The log writes the columns by plain number
// in this order, and the backup stores the block as raw bytes, so a new order would mislabel the
// log and change what an existing backup means.
enum : SI32 {
    STAT_TRADE = 0,
    STAT_USE,
    STAT_MAKE,
    STAT_TUNE,
    STAT_FROMTUNE,
    STAT_MON,
    STAT_EQUIP,
    STAT_QUEST,
    STAT_ITEMMALL,
    STAT_PRODUCTION,
    STAT_TRADEINCOME,
    STAT_TRADEEXPORT,
    STAT_FOREIGNMERCHANT,
    STAT_BOOKBOX,
    STAT_ELIXIREQUIP,
    STAT_MAGICALNOSTRUM,
};
static_assert(STAT_MAGICALNOSTRUM + 1 == MAX_ITEM_STATISTIC_COLUMN);

constexpr const char* kBackupPath = "Config\\Item_backup.bak";
// The header and the whole statistics block. A change in the block's size changes this value, and
// backups of the former size are then refused.
constexpr size_t kBackupSize = ITEM_BACKUP_HEADER_SIZE + sizeof(cltItemStatisticBlock);

// The names must follow the order of the values printed in WriteItemStatisticsLog: unique, name,
// the first ten counters, the price, then the last six counters, 19 in all.
constexpr const char* kLogHeaders[] = {
    "Unique", "Name", "TradeNum", "UseNum", "MakeNum", "TuneNum", "FromTuneNum",
    "MonNum", "EquipNum", "Quest", "ItemMall", "ProductionNum", "Price", "Trade Income",
    "Trade Export", "ForeignMerchant", "BookBox", "ELIXIREquip", "MagicalNostrumNUM",
};
static_assert(sizeof kLogHeaders / sizeof kLogHeaders[0] == 19);

// The shared path of the counting methods below, which differ only in their column. Unknown
// uniques are ignored without a report, and index 0 counts as no item. A negative amount lowers
// the counter.
void AddStat(cltItemManager& m, SI32 column, SI32 itemUnique, SI32 amount) {
    if (itemUnique < 1 || itemUnique >= MAX_ITEM_UNIQUE) return;
    const SI32 ref = m.GetItemRef(itemUnique);
    if (ref <= 0 || ref >= MAX_ITEMINFO_NUMBER) return;
    // Counters wrap like the 32-bit words they are rather than overflowing.
    SI32& counter = m.clStatistic.siItemStatistic[column][ref];
    // Adding as unsigned avoids signed overflow, which is undefined in C++: 2147483647 plus 1
    // becomes -2147483648.
    counter = static_cast<SI32>(static_cast<UI32>(counter) + static_cast<UI32>(amount));
}

}  // namespace

void cltItemManager::AddItemStatTradeNum(SI32 u, SI32 n) { AddStat(*this, STAT_TRADE, u, n); }
void cltItemManager::AddItemStatUseNum(SI32 u, SI32 n) { AddStat(*this, STAT_USE, u, n); }
void cltItemManager::AddItemStatMakeNum(SI32 u, SI32 n) { AddStat(*this, STAT_MAKE, u, n); }
void cltItemManager::AddItemStatTuneNum(SI32 u, SI32 n) { AddStat(*this, STAT_TUNE, u, n); }
void cltItemManager::AddItemStatFromTuneNum(SI32 u, SI32 n) { AddStat(*this, STAT_FROMTUNE, u, n); }
void cltItemManager::AddItemStatMonNum(SI32 u, SI32 n) { AddStat(*this, STAT_MON, u, n); }
void cltItemManager::AddItemStatEquipNum(SI32 u, SI32 n) { AddStat(*this, STAT_EQUIP, u, n); }
void cltItemManager::AddItemStatQuest(SI32 u, SI32 n) { AddStat(*this, STAT_QUEST, u, n); }
void cltItemManager::AddItemStatItemMall(SI32 u, SI32 n) { AddStat(*this, STAT_ITEMMALL, u, n); }
void cltItemManager::AddItemStatProductionNum(SI32 u, SI32 n) { AddStat(*this, STAT_PRODUCTION, u, n); }
void cltItemManager::AddItemStatTradeIncome(SI32 u, SI32 n) { AddStat(*this, STAT_TRADEINCOME, u, n); }
void cltItemManager::AddItemStatTradeExport(SI32 u, SI32 n) { AddStat(*this, STAT_TRADEEXPORT, u, n); }
void cltItemManager::AddItemStatForeignMerchant(SI32 u, SI32 n) { AddStat(*this, STAT_FOREIGNMERCHANT, u, n); }
void cltItemManager::AddItemStatBookBox(SI32 u, SI32 n) { AddStat(*this, STAT_BOOKBOX, u, n); }
void cltItemManager::AddItemStatElixirEquip(SI32 u, SI32 n) { AddStat(*this, STAT_ELIXIREQUIP, u, n); }
void cltItemManager::AddItemStatMagicalNostrum(SI32 u, SI32 n) { AddStat(*this, STAT_MAGICALNOSTRUM, u, n); }

// Returns 0 for a bad column or an unknown item too, so a 0 does not prove that the item exists.
SI32 cltItemManager::GetItemStat(SI32 column, SI32 itemUnique) const {
    if (column < 0 || column >= MAX_ITEM_STATISTIC_COLUMN) return 0;
    const SI32 ref = GetItemRef(itemUnique);
    if (ref <= 0 || ref >= MAX_ITEMINFO_NUMBER) return 0;
    return clStatistic.siItemStatistic[column][ref];
}

// Clears the counters alone; the reference price and the NPC price rate in the same block stay.
void cltItemManager::ClearItemStatistics() {
    std::memset(clStatistic.siItemStatistic, 0, sizeof clStatistic.siItemStatistic);
}

// Run repeatedly during the day: each call writes the log and the backup again with the counts so
// far. The first call also tries to take up the day's earlier counts from the backup.
void cltItemManager::WriteItemStatistics(const platform::SYSTEMTIME& now) {
    if (!bItemStatisticsStarted) {
        bItemStatisticsStarted = true;
        // This must come before the backup is written below, or the first call after a restart
        // would replace the saved counts with the new ones. The day is then set whatever the
        // result, because a backup with another date is not loaded.
        RestoreItemStatistics(kBackupPath, now);
        siItemStatisticsDay = now.wDay;
    }
    // On a new day the counters are cleared before writing, so the new log starts from zero. The
    // former day's log has its own file name and keeps what the last call of that day wrote.
    if (now.wDay != siItemStatisticsDay) {
        ClearItemStatistics();
        siItemStatisticsDay = now.wDay;
    }
    WriteItemStatisticsLog(now);
    WriteItemStatisticsBackup(kBackupPath, now);
}

bool cltItemManager::RestoreItemStatistics(const char* path, const platform::SYSTEMTIME& date) {
    std::vector<UI8> bytes;
    // If the file cannot be read the counters are left untouched; they are cleared only once there
    // are bytes to examine.
    if (!ReadItemBackupFile(path, kBackupSize, bytes)) return false;
    return RestoreItemStatisticsFrom(bytes.data(), bytes.size(), date);
}

bool cltItemManager::RestoreItemStatisticsFrom(const UI8* bytes, size_t size, const platform::SYSTEMTIME& date) {
    // The copy below overwrites the whole block, including these two values. They are kept aside
    // and put back so that the prices in force now are not replaced by those in the backup.
    const SI64 reference = clStatistic.siReferencePrice;
    const SI32 rate = clStatistic.siNPCPriceRate;
    ClearItemStatistics();
    // Only a whole backup of that day replaces the block; a short or long file leaves it cleared.
    if (size != kBackupSize || !IsItemBackupHeader(bytes, size, date)) return false;
    std::memcpy(&clStatistic, bytes + ITEM_BACKUP_HEADER_SIZE, sizeof clStatistic);
    clStatistic.siReferencePrice = reference;
    clStatistic.siNPCPriceRate = rate;
    return true;
}

// Writes the header followed by the raw block, the same layout that RestoreItemStatisticsFrom
// reads back. The date in the header is what later decides whether the backup may be loaded.
bool cltItemManager::WriteItemStatisticsBackup(const char* path, const platform::SYSTEMTIME& date) {
    if (!path) return false;
    std::vector<UI8> bytes(kBackupSize);
    UI8 header[ITEM_BACKUP_HEADER_SIZE];
    MakeItemBackupHeader(header, date);
    std::memcpy(bytes.data(), header, sizeof header);
    std::memcpy(bytes.data() + ITEM_BACKUP_HEADER_SIZE, &clStatistic, sizeof clStatistic);
    return platform::WriteFileAtomic(path, bytes.data(), bytes.size());
}

bool cltItemManager::WriteItemStatisticsLog(const platform::SYSTEMTIME& date) {
    char path[64];
    const bool china = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China);
    // The China service area has its own folder. Month and day are padded to two digits, so the
    // file names sort by date.
    std::snprintf(path, sizeof path, china ? "Config\\Item\\Item_%04d%02d%02d.log" : "Config\\Item_%04d%02d%02d.log",
                  date.wYear, date.wMonth, date.wDay);

    std::string text;
    for (size_t i = 0; i < sizeof kLogHeaders / sizeof kLogHeaders[0]; ++i) {
        if (i) text += '\t';
        text += kLogHeaders[i];
    }
    text += '\n';

    const auto& stat = clStatistic.siItemStatistic;
    char line[512];
    // Starts at 1 because AddStat does not count for index 0. Each defined item gets a line, even
    // with all its counters at 0.
    for (SI32 ref = 1; ref < MAX_ITEMINFO_NUMBER; ++ref) {
        const cltItemInfo* info = pclItemInfo[ref];
        if (!info) continue;
        // The price table is read with the same index as the item info. Without a table the price
        // column shows 0.
        const cltItemPriceEntry* price = pclItemPrice ? &pclItemPrice->clEntry[ref] : nullptr;
        // The values must match the format one by one. The price is 64 bits wide and therefore
        // uses PRId64, while the counters use %d. A line too long for the buffer is cut off by
        // snprintf, not written past its end.
        std::snprintf(line, sizeof line,
                      "%d\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%" PRId64 "\t%d\t%d\t%d\t%d\t%d\t%d\n",
                      info->GetUnique(), info->szName, stat[0][ref], stat[1][ref], stat[2][ref], stat[3][ref],
                      stat[4][ref], stat[5][ref], stat[6][ref], stat[7][ref], stat[8][ref], stat[9][ref],
                      price ? price->siPrice : SI64{0}, stat[10][ref], stat[11][ref], stat[12][ref],
                      stat[13][ref], stat[14][ref], stat[15][ref]);
        text += line;
    }
    return WriteItemTextFile(path, text);
}
