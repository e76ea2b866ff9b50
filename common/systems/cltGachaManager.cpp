/*
 * Fills the prize tables from text files and answers lookups in them. Both manager constructors
 * load their own table, and only when the main object runs as the server; elsewhere the table
 * stays all zeros. Load and LoadBuffer clear the table, hand it to ReadTable and clear it again on
 * failure, so a caller sees either a complete table or an empty one.
 */
#include "common/systems/cltGachaManager.h"

#include <cstdio>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"

namespace {

constexpr SI32 kColumns = GACHA_ROWS * 4;

// the prize tables are read by the server alone, which draws the prizes
bool IsServer() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }
char AreaLetter() { return pclClient ? GetServiceAreaLetter(pclClient->uiServiceArea) : 0; }

// Each accepted text line fills one column of the table: cells 0-3, 4-7 and 8-11 go to rows 0, 1
// and 2 at the same index. It writes straight into the caller's rows, which may be half filled
// when it returns false.
bool ReadTable(TextTableReader& table, sGachaPrize (&rows)[GACHA_ROWS][GACHA_ROW_PRIZES]) {
    SI32 cells[kColumns] = {};
    TextTableColumn columns[kColumns + 1] = {};
    for (SI32 i = 0; i < kColumns; ++i) columns[i] = {TEXTTABLE_INT32, &cells[i], 4};
    columns[kColumns] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);
    SI32 lines = 0;
    while (!table.IsEnd() && lines < GACHA_ROW_PRIZES) {
        if (!table.ReadRow()) continue;
        // a line counts only with a prize in each of the three rows
        if (cells[0] <= 0 || cells[4] <= 0 || cells[8] <= 0) continue;
        for (SI32 r = 0; r < GACHA_ROWS; ++r)
            rows[r][lines] = {cells[r * 4], cells[r * 4 + 1], cells[r * 4 + 2], cells[r * 4 + 3]};
        ++lines;
    }
    // Reading stops at the ninth good line, so later lines are ignored; fewer than nine fail.
    if (lines != GACHA_ROW_PRIZES) return false;
    for (const auto& row : rows) {
        SI64 total = 0;  // the file's rates may be as large as they like
        for (const sGachaPrize& p : row) total += p.siRate;
        if (total != GACHA_RATE_TOTAL) return false;
    }
    return true;
}

}  // namespace

void cltGachaTable::Clear() { std::memset(clPrize, 0, sizeof clPrize); }

bool cltGachaTable::Load(const char* base, char letter, const char* caption) {
    char name[64];
    std::snprintf(name, sizeof name, "ServerData/%s%c.txt", base, letter);
    TextTableReader table;
    Clear();
    if (!table.LoadFile(name)) {
        ReportError(caption, "LoadError:[%s]", name);
        return false;
    }
    if (!ReadTable(table, clPrize)) {
        Clear();
        ReportError(caption, "LoadError:[%s], GachaData ReadError", name);
        return false;
    }
    return true;
}

bool cltGachaTable::LoadBuffer(const void* bytes, size_t length, const char* name, const char* caption) {
    TextTableReader table;
    Clear();
    if (!bytes || !table.SetBuffer(bytes, length) || !ReadTable(table, clPrize)) {
        Clear();
        ReportError(caption, "LoadError:[%s], GachaData ReadError", name);
        return false;
    }
    return true;
}

const sGachaPrize& cltGachaTable::GetPrize(SI32 row, SI32 index) const {
    static const sGachaPrize kNone{};
    if (row < 0 || row >= GACHA_ROWS || index < 0 || index >= GACHA_ROW_PRIZES) return kNone;
    return clPrize[row][index];
}

// Asking for 0 matches the zeroed prizes of a cleared table, so IsRareItem rejects uniques of 0 or
// less first.
bool cltGachaTable::HasItem(SI32 unique) const {
    for (const auto& row : clPrize)
        for (const sGachaPrize& p : row)
            if (p.siItemUnique == unique) return true;
    return false;
}

cltGachaManager::cltGachaManager() {
    if (IsServer()) clTable.Load(kBase, AreaLetter(), "LoadGachaProductDataFromTxt()");
}

cltGacha2Manager::cltGacha2Manager() {
    if (IsServer()) clTable.Load(kBase, AreaLetter(), "LoadGacha2ProductDataFromTxt()");
}
