// Enchant statistics: per item slot and enchant level, the results of the attempts and the element
// materials and blessing stones used; two dated logs of the day and a backup for a restart.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/items/ItemBackupFile.h"
#include "common/items/cltItemManager.h"
#include "platform/Paths.h"
#include "platform/SystemTime.h"

namespace {

constexpr const char* kBackupPath = "Config\\Enchant_backup.bak";
constexpr size_t kCounterBytes = sizeof(cltItemManager::siEnchantStatistic);
// The counters go to the backup as a plain memory image, so their size is part of the file format:
// 540000 bytes are 135000 counters of four bytes. A changed array size stops the build here.
static_assert(kCounterBytes == 540000);
constexpr size_t kBackupSize = ITEM_BACKUP_HEADER_SIZE + kCounterBytes;
// Five minutes between two saves.
constexpr UI32 kEnchantStampMs = 300000;
constexpr UI32 kEnchantStampFrames = 100;

// These values are the first index of siEnchantStatistic and so also fix the order of the blocks
// in the backup. Renumbering them would put the counts of an existing backup under other headings.
enum : SI32 {
    ENCHANT_S = 0,  // result 1
    ENCHANT_F,      // result 0
    ENCHANT_D,      // result -1
    ENCHANT_B,      // result -2
    ENCHANT_EM_F,   // element material 5350
    ENCHANT_EM_WT,  // 5355
    ENCHANT_EM_WD,  // 5360
    ENCHANT_EM_L,   // 5365
    ENCHANT_BS,     // blessing stone 5370
};

// The first test covers a range, so it depends on the order of the item type values between sword
// and shoes.
bool IsEnchantType(SI32 type) {
    return (type >= ITEMTYPE_SWORD && type <= ITEMTYPE_SHOES) || type == ITEMTYPE_RING || type == ITEMTYPE_HAT ||
           type == ITEMTYPE_DRESS || type == ITEMTYPE_CRYSTAL;
}

SI32 MaterialBlock(SI32 unique) {
    switch (unique) {
        case 5350: return ENCHANT_EM_F;
        case 5355: return ENCHANT_EM_WT;
        case 5360: return ENCHANT_EM_WD;
        case 5365: return ENCHANT_EM_L;
        case 5370: return ENCHANT_BS;
        // Marks anything that is not a counted material, so the caller can skip it.
        default: return -1;
    }
}

// Adds in unsigned arithmetic, so a full counter wraps instead of overflowing.
void Bump(SI32& counter, SI32 amount) {
    counter = static_cast<SI32>(static_cast<UI32>(counter) + static_cast<UI32>(amount));
}

}  // namespace

void cltItemManager::ClearEnchantStatistics() { std::memset(siEnchantStatistic, 0, sizeof siEnchantStatistic); }

SI32 cltItemManager::GetEnchantStat(SI32 block, SI32 level, SI32 itemUnique) const {
    if (block < 0 || block >= MAX_ENCHANT_STATISTIC_BLOCK) return 0;
    if (level < 0 || level >= MAX_ENCHANT_STATISTIC_LEVEL) return 0;
    // Reference 0 is treated as no item, here and when counting.
    const SI32 ref = GetItemRef(itemUnique);
    if (ref <= 0 || ref >= MAX_ITEMINFO_NUMBER) return 0;
    // Each block is one flat row with a full run of items per level: level 2, reference 7 lies at
    // 2 * MAX_ITEMINFO_NUMBER + 7. The counting, this query and the logs must use the same
    // formula.
    return siEnchantStatistic[block][level * MAX_ITEMINFO_NUMBER + ref];
}

void cltItemManager::AddEnchantResult(SI32 itemUnique, SI32 level, const cltEnchantMaterialUse* materials,
                                      SI32 result) {
    if (itemUnique <= 0 || itemUnique >= MAX_ITEM_UNIQUE) return;
    const SI32 ref = GetItemRef(itemUnique);
    if (ref <= 0 || ref >= MAX_ITEMINFO_NUMBER || !pclItemInfo[ref]) return;
    // Only the types that the logs list are counted.
    if (!IsEnchantType(pclItemInfo[ref]->siType)) return;
    if (level < 0 || level >= MAX_ENCHANT_STATISTIC_LEVEL) return;
    const SI32 at = level * MAX_ITEMINFO_NUMBER + ref;

    switch (result) {
        case 1: Bump(siEnchantStatistic[ENCHANT_S][at], 1); break;
        case 0: Bump(siEnchantStatistic[ENCHANT_F][at], 1); break;
        case -1: Bump(siEnchantStatistic[ENCHANT_D][at], 1); break;
        case -2: Bump(siEnchantStatistic[ENCHANT_B][at], 1); break;
        // An unknown result counts no outcome, yet its materials are still added below.
        default: break;
    }
    // When given, materials must point to MAX_ENCHANT_MATERIAL_USE entries, since all of them are
    // read.
    if (!materials) return;
    for (SI32 i = 0; i < MAX_ENCHANT_MATERIAL_USE; ++i) {
        const SI32 block = MaterialBlock(materials[i].siUnique);
        if (block >= 0) Bump(siEnchantStatistic[block][at], materials[i].siNum);
    }
}

// Counts the attempt, then saves if it is the first one or if enough time and frames have passed.
// Saving hangs on attempts alone: without a further attempt nothing is written from here.
void cltItemManager::AddEnchantResultStat(SI32 itemUnique, SI32 level, const cltEnchantMaterialUse* materials,
                                          SI32 result, UI32 clock, UI32 frame) {
    AddEnchantResult(itemUnique, level, materials, result);
    const bool first = !bEnchantStatisticsStamped;
    // The unsigned difference stays right when the clock wraps: a stamp of 4294967000 and a clock
    // of 300000 give 300296, which is above the limit. Both conditions must hold, so a frame
    // number of 100 or less holds the save back.
    if (!first && !(clock - uiEnchantStampClock > kEnchantStampMs && frame > kEnchantStampFrames)) return;
    bEnchantStatisticsStamped = true;
    uiEnchantStampClock = clock;
    platform::SYSTEMTIME now;
    platform::GetLocalTime(&now);
    // the backup's counters replace this attempt's count: count it once more
    if (first && LoadEnchantStatistics(now)) AddEnchantResult(itemUnique, level, materials, result);
    // True, because the first attempt has already tried the backup. Loading it again would replace
    // the counts made since the last save.
    SaveEnchantStatistics(true, now);
}

bool cltItemManager::LoadEnchantStatistics(const platform::SYSTEMTIME& time) {
    const bool replaced = ReadEnchantBackup(kBackupPath, time);
    // The day is set even when no backup was taken over; otherwise the save that follows could see
    // a change of day and clear the attempt just counted.
    siEnchantStatisticsDay = time.wDay;
    return replaced;
}

void cltItemManager::SaveEnchantStatistics(bool loaded, const platform::SYSTEMTIME& time) {
    if (!loaded) LoadEnchantStatistics(time);
    // On another day the counters restart from zero before anything is written, so the new day's
    // logs do not carry on the old sums.
    if (time.wDay != siEnchantStatisticsDay) {
        ClearEnchantStatistics();
        siEnchantStatisticsDay = time.wDay;
    }
    WriteEnchantLogs(time);
    // Written whether or not the logs succeeded, as their result is not looked at.
    WriteEnchantBackup(kBackupPath, time);
}

bool cltItemManager::ReadEnchantBackup(const char* path, const platform::SYSTEMTIME& time) {
    std::vector<UI8> bytes;
    if (!ReadItemBackupFile(path, kBackupSize, bytes)) return false;
    return ReadEnchantBackupFrom(bytes.data(), bytes.size(), time);
}

bool cltItemManager::ReadEnchantBackupFrom(const UI8* bytes, size_t size, const platform::SYSTEMTIME& time) {
    // Only a whole backup of that day replaces the counters; anything else leaves them as they are.
    if (size != kBackupSize || !IsItemBackupHeader(bytes, size, time)) return false;
    // The size test before this guarantees that the full counter image follows the header.
    std::memcpy(siEnchantStatistic, bytes + ITEM_BACKUP_HEADER_SIZE, kCounterBytes);
    return true;
}

bool cltItemManager::WriteEnchantBackup(const char* path, const platform::SYSTEMTIME& time) {
    if (!path) return false;
    // Header and counters are joined in one buffer, so the file is replaced by a single write of
    // exactly the size the reader demands.
    std::vector<UI8> bytes(kBackupSize);
    UI8 header[ITEM_BACKUP_HEADER_SIZE];
    MakeItemBackupHeader(header, time);
    std::memcpy(bytes.data(), header, sizeof header);
    std::memcpy(bytes.data() + ITEM_BACKUP_HEADER_SIZE, siEnchantStatistic, kCounterBytes);
    return platform::WriteFileAtomic(path, bytes.data(), bytes.size());
}

bool cltItemManager::WriteEnchantLogs(const platform::SYSTEMTIME& time) {
    char resultPath[64];
    char materialPath[64];
    std::snprintf(resultPath, sizeof resultPath, "Config\\Enchant_Result_SFDB_%04d%02d%02d.log", time.wYear,
                  time.wMonth, time.wDay);
    std::snprintf(materialPath, sizeof materialPath, "Config\\Enchant_Result_Material_%04d%02d%02d.log",
                  time.wYear, time.wMonth, time.wDay);
    // The names hold only the date, so each save of a day rewrites that day's two files with the
    // sums so far.
    FILE* result = platform::OpenFile(resultPath, "w");
    FILE* material = platform::OpenFile(materialPath, "w");
    if (!result || !material) {
        if (result) std::fclose(result);
        if (material) std::fclose(material);
        return false;
    }

    static constexpr const char* kResultColumns[] = {"S", "F", "D", "B"};
    // Must match the column names above in order and number: the headings come from one list and
    // the values from the other. The same holds for the material pair.
    static constexpr SI32 kResultBlocks[] = {ENCHANT_S, ENCHANT_F, ENCHANT_D, ENCHANT_B};
    static constexpr const char* kMaterialColumns[] = {"EM_F", "EM_WT", "EM_WD", "EM_L", "BS"};
    static constexpr SI32 kMaterialBlocks[] = {ENCHANT_EM_F, ENCHANT_EM_WT, ENCHANT_EM_WD, ENCHANT_EM_L, ENCHANT_BS};

    std::string r = "Name\tUnique\t";
    std::string m = "Name\tUnique\t";
    char field[32];
    // Headings count levels from 1 while the counters count from 0, so the column 1_Lv_S shows the
    // counter of level 0.
    for (SI32 level = 1; level <= MAX_ENCHANT_STATISTIC_LEVEL; ++level) {
        for (const char* c : kResultColumns) {
            std::snprintf(field, sizeof field, "%d_Lv_%s\t", level, c);
            r += field;
        }
        for (const char* c : kMaterialColumns) {
            std::snprintf(field, sizeof field, "%d_%s\t", level, c);
            m += field;
        }
    }
    r += '\n';
    m += '\n';

    for (SI32 ref = 0; ref < MAX_ITEMINFO_NUMBER; ++ref) {
        const cltItemInfo* info = pclItemInfo[ref];
        if (!info || !IsEnchantType(info->siType)) continue;
        std::snprintf(field, sizeof field, "%d\t", info->GetUnique());
        // The name is appended directly, so its length is not bound by the small number field.
        r += info->szName;
        r += '\t';
        r += field;
        m += info->szName;
        m += '\t';
        m += field;
        for (SI32 level = 0; level < MAX_ENCHANT_STATISTIC_LEVEL; ++level) {
            const SI32 at = level * MAX_ITEMINFO_NUMBER + ref;
            for (SI32 block : kResultBlocks) {
                std::snprintf(field, sizeof field, "%d\t", siEnchantStatistic[block][at]);
                r += field;
            }
            for (SI32 block : kMaterialBlocks) {
                std::snprintf(field, sizeof field, "%d\t", siEnchantStatistic[block][at]);
                m += field;
            }
        }
        r += '\n';
        m += '\n';
    }

    bool ok = std::fwrite(r.data(), 1, r.size(), result) == r.size();
    // The call stands before "&& ok" so that it runs even after a failure; in the same way both
    // files are closed in every case.
    ok = std::fwrite(m.data(), 1, m.size(), material) == m.size() && ok;
    // Closing writes out what is still buffered, so a failure here also means an incomplete log.
    ok = std::fclose(result) == 0 && ok;
    ok = std::fclose(material) == 0 && ok;
    return ok;
}
