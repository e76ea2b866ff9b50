// The level and fame tables and the level-up rewards.
#include "common/characters/LevelTables.h"

#include <cstring>
#include <memory>

#include "NLib/NLoadFaults.h"
#include "NLib/NLog.h"
#include "NLib/NNCRFile.h"
#include "NLib/NString.h"
#include "NLib/NTextScan.h"
#include "NLib/NTextTable.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/LevelThresholds.h"

namespace {

// Indexed by row, not level: row i holds the experience needed to reach level i + 1.
cltLevelRow g_clLevelTable[MAX_LEVEL_ROWS];
cltLevelRow g_clFameTable[MAX_LEVEL_ROWS];
// Indexed by the level itself, hence the extra entry.
cltLevelUpReward g_clLevelUpReward[MAX_LEVEL_ROWS + 1];  // by level 1..100; 0 unused

constexpr SI32 kHeadLines = 5;
constexpr size_t kLineSize = 1024;  // a line holds at most 1,023 characters; the rest is ignored

// What the person record's experience tests read.
class LevelThresholds final : public cltLevelThresholds {
public:
    // The leading :: picks the free function; without it the method would call itself.
    SI64 GetLevelThreshold(SI32 row) const override { return ::GetLevelThreshold(row); }
    SI32 GetFameLevelFromExp(SI32 fameExp) const override { return ::GetFameLevelFromExp(fameExp); }
};
const LevelThresholds g_clThresholds;

// One level line: "%I64d %I64d %I64d %I64d" (the fame line has three); numbers that are missing leave
// their fields as they were, the fourth is read and dropped.
void ParseLevelLine(const char* line, cltLevelRow& row) {
    SI64 dropped = 0;
    // The carriage return counts as a separator, so lines ending in CR LF read the same.
    ScanTokensBy(" \t\r", line, "%I64d %I64d %I64d %I64d", &row.siValue1, &row.siThreshold, &row.siValue3,
                 &dropped);
}

}  // namespace

// Fills rows in line order, starting after the five head lines. A blank line after the head still
// uses up a row and leaves its fields unchanged. Rows beyond the returned count keep their earlier
// values, as nothing is cleared here.
SI32 ParseLevelTable(const char* text, size_t length, bool fame) {
    if (!text) return 0;
    cltLevelRow* table = fame ? g_clFameTable : g_clLevelTable;
    size_t pos = 0;
    SI32 line = 0, row = 0;
    // A text ends at its terminator as a file read as text would.
    const void* nul = std::memchr(text, 0, length);
    if (nul) length = static_cast<size_t>(static_cast<const char*>(nul) - text);
    while (pos < length && row < MAX_LEVEL_ROWS) {
        const char* start = text + pos;
        const void* nl = std::memchr(start, '\n', length - pos);
        // The last line may lack its newline; it then runs to the end of the text.
        const size_t len = nl ? static_cast<size_t>(static_cast<const char*>(nl) - start) : length - pos;
        pos += len + (nl ? 1 : 0);
        if (line++ < kHeadLines) continue;
        char buf[kLineSize];
        // A longer line is cut in the buffer only; pos has already moved past all of it.
        const size_t n = len < kLineSize - 1 ? len : kLineSize - 1;
        std::memcpy(buf, start, n);
        buf[n] = 0;
        ParseLevelLine(buf, table[row++]);
    }
    return row;
}

namespace {

// Reads one level file, plain or a container; false when it cannot be read. A table short of its rows
// (a file cut short, most likely) leaves the levels above it unreachable: a fault of the start.
bool LoadLevelFile(const char* fileName, bool fame) {
    // A short table is noted but still counts as loaded. With 97 rows read, the fault names row
    // 98, the first one missing.
    FileBuffer file;
    SI32 rows = 0;
    if (!file.Load(fileName) || !ParseLevelFile(file.Data(), file.Size(), fame, &rows)) return false;
    if (rows < MAX_LEVEL_ROWS)
        NoteLoadFault(fileName, rows + 1, "missing: the file holds %d of its %d rows", static_cast<int>(rows), MAX_LEVEL_ROWS);
    return true;
}

}  // namespace

bool ParseLevelFile(const UI8* bytes, size_t size, bool fame, SI32* rows) {
    // Set before any return, so a failed read reports 0 rows.
    if (rows) *rows = 0;
    if (!bytes) return false;
    SI32 filled = 0;
    // The mark in the bytes decides the format, so the same file name may hold either form.
    if (!HasNCRMark(bytes, size)) {
        filled = ParseLevelTable(reinterpret_cast<const char*>(bytes), size, fame);
    } else {
        // the body is at most as long as the file that holds it
        std::unique_ptr<UI8[]> body(new UI8[size + 1]);
        UI32 length = 0;
        if (!DecodeNCRImage(bytes, size, false, body.get(), size, &length)) return false;
        // The extra byte in the allocation keeps this write inside the buffer even when the body
        // is as long as the file.
        body[length] = 0;
        filled = ParseLevelTable(reinterpret_cast<const char*>(body.get()), length, fame);
    }
    if (rows) *rows = filled;
    return true;
}

void ClearLevelTables() {
    for (cltLevelRow& r : g_clLevelTable) r = cltLevelRow{};
    for (cltLevelRow& r : g_clFameTable) r = cltLevelRow{};
    for (cltLevelUpReward& r : g_clLevelUpReward) r.Clear();
}

SI32 LoadLevelTables() {
    // Installed before the files are read, so the person record has its thresholds object even
    // when a load fails. The object is static and outlives every use.
    SetLevelThresholds(&g_clThresholds);
    if (!LoadLevelFile("LevelUpExp.dat", false)) {
        ReportError("Error", "File Open Error: %s", "LevelUpExp.dat");
        return 0;
    }
    if (!LoadLevelFile("LevelUpFame.dat", true)) {
        ReportError("Error", "File Open Error fd3: %s", "LevelUpFame.dat");
        return 0;
    }
    return 1;
}

const cltLevelRow* GetLevelRow(SI32 row) { return row >= 0 && row < MAX_LEVEL_ROWS ? &g_clLevelTable[row] : nullptr; }
const cltLevelRow* GetFameRow(SI32 row) { return row >= 0 && row < MAX_LEVEL_ROWS ? &g_clFameTable[row] : nullptr; }

SI64 GetLevelThreshold(SI32 row) {
    const cltLevelRow* r = GetLevelRow(row);
    return r ? r->siThreshold : 0;
}

// Level 2 reads row 1. The threshold of the table's last row is the experience needed for level
// 100.
SI64 GetExpForLevel(SI32 level) {
    return level >= 1 && level <= MAX_LEVEL_ROWS ? g_clLevelTable[level - 1].siThreshold : 0;
}

SI32 GetLevelFromExp(SI64 experience) {
    if (experience <= 0) return 1;
    // With thresholds 0, 100, 300, experience 99 stops at row 1 (level 1) and 100 stops at row 2
    // (level 2): reaching a threshold already gives the new level. The search relies on thresholds
    // that do not fall from row to row. While the table is all zero, any positive experience gives
    // 100.
    for (SI32 i = 0; i < MAX_LEVEL_ROWS; ++i)
        if (g_clLevelTable[i].siThreshold > experience) return i;
    return MAX_LEVEL_ROWS;
}

SI32 GetFameExpForLevel(SI32 fameLevel) {
    if (fameLevel < 1 || fameLevel > MAX_LEVEL_ROWS) return 0;
    // The casts drop the upper half: a threshold of 4294967297 comes back as 1.
    return static_cast<SI32>(static_cast<UI32>(static_cast<UI64>(g_clFameTable[fameLevel - 1].siThreshold)));
}

SI32 GetFameLevelFromExp(SI32 fameExperience) {
    for (SI32 i = 0; i < MAX_LEVEL_ROWS; ++i)
        if (g_clFameTable[i].siThreshold > static_cast<SI64>(fameExperience)) return i;
    // Unlike the level search, running past the last row gives 0, not the highest level.
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Level-up rewards

void cltLevelUpReward::Clear() { std::memset(this, 0, sizeof *this); }

bool cltLevelUpReward::IsSlotInUse(SI32 slot) const {
    // Reporting a bad index as used keeps a search for a free slot from choosing it.
    if (slot < 0 || slot >= MAX_LEVELUP_REWARD_SLOTS) return true;
    // Either value above 0 is enough. A row with both at 0 leaves its slot free, and the level's
    // next row overwrites it.
    return siItemUnique[slot] > 0 || siItemNum[slot] > 0;
}

// Overwrites whatever the slot holds; the caller tests IsSlotInUse first.
bool cltLevelUpReward::SetSlot(SI32 slot, SI32 itemUnique, SI32 itemNum, SI16 announce) {
    if (slot < 0 || slot >= MAX_LEVELUP_REWARD_SLOTS) return false;
    siItemUnique[slot] = itemUnique;
    siItemNum[slot] = itemNum;
    siAnnounce[slot] = announce;
    return true;
}

namespace {
const char* RewardFileName(UI32 area) {
    switch (area) {
        case ConstServiceArea_Korea: return "ServerData\\LevelUpRewardK.txt";
        case ConstServiceArea_Japan: return "ServerData\\LevelUpRewardJ.txt";
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: return "ServerData\\LevelUpRewardC.txt";
        case ConstServiceArea_English: return "ServerData\\LevelUpRewardE.txt";
        case ConstServiceArea_Taiwan: return "ServerData\\LevelUpRewardT.txt";
        case ConstServiceArea_USA: return "ServerData\\LevelUpRewardU.txt";
        case ConstServiceArea_Europe: return "ServerData\\LevelUpRewardG.txt";
        default: return "";
    }
}
}  // namespace

bool LoadLevelupReward() {
    char fileName[260];
    // Without a main object the area is 0.
    CopyStringN(fileName, RewardFileName(pclClient ? pclClient->uiServiceArea : 0), sizeof fileName);
    TextTableReader table;
    // Here the service area selects the container reader, whereas the level files are told apart
    // by their mark.
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) {
        ReportError("LoadLevelupReward()", "LoadError:[%s]", fileName);
        table.Release();
        return false;
    }
    ReadLevelupRewards(table);
    table.Release();
    return true;
}

// Adds rows to the rewards already held. Reading a table twice without ClearLevelTables between
// would give a level's single reward twice.
void ReadLevelupRewards(TextTableReader& table) {
    SI32 level = 0, unique = 0, count = 0, announce = 0;
    char text[256];
    // The columns point at the locals above, so each row read replaces their values. The text
    // column is read to keep the layout and is not stored.
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &level, 4},    {TEXTTABLE_INT32, &unique, 4},
                                       {TEXTTABLE_INT32, &count, 4},    {TEXTTABLE_INT32, &announce, 4},
                                       {TEXTTABLE_TEXT, text, sizeof text}, {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        if (level < 1 || level > MAX_LEVEL_ROWS) {
            ReportError("Error", "Invalid Level");
            continue;
        }
        cltLevelUpReward& reward = g_clLevelUpReward[level];
        // Takes the level's first free slot, so rewards keep file order; a third row for a level
        // finds both in use and is refused.
        SI32 slot = 0;
        while (slot < MAX_LEVELUP_REWARD_SLOTS && reward.IsSlotInUse(slot)) ++slot;
        if (slot >= MAX_LEVELUP_REWARD_SLOTS) {
            ReportError("Error", "NoMore Item Reward");
            continue;
        }
        reward.SetSlot(slot, unique, count, static_cast<SI16>(announce));
    }
}

// Each output array needs room for MAX_LEVELUP_REWARD_SLOTS values. A level without rewards also
// gives 1, with zeros copied, so the caller must look at the items themselves.
SI32 GetLevelUpReward(SI32 level, SI32* itemUniques, SI32* itemNums, SI16* announces) {
    if (level < 1 || level > MAX_LEVEL_ROWS || !itemUniques || !itemNums || !announces) return 0;
    const cltLevelUpReward& reward = g_clLevelUpReward[level];
    for (SI32 i = 0; i < MAX_LEVELUP_REWARD_SLOTS; ++i) {
        itemUniques[i] = reward.siItemUnique[i];
        itemNums[i] = reward.siItemNum[i];
        announces[i] = reward.siAnnounce[i];
    }
    return 1;
}

// The results of both loads are dropped, so a failure shows only in the reports made on the way.
// pclClient must exist by now, or the rewards are not read.
void LoadCharacterLevelTables() {
    LoadLevelTables();
    // the level-up rewards are given by the server only
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER) LoadLevelupReward();
}
