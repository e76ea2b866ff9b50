/*
 * Holds the rank marks in one table, created on the first call of the accessor. Loading wipes the
 * old rows first, so nothing stale survives a failed read, and then copies the file's rows in one
 * after another through a set of column buffers.
 */
#include "common/characters/RankMarkTable.h"

#include <cstdio>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"

cltRankMarkTable& RankMarkTable() {
    static cltRankMarkTable table;
    return table;
}

void LoadNpcMgr() {
    sRankMarkEntry* marks = RankMarkTable().clRankMark;
    for (SI32 i = 0; i < MAX_RANKMARK_ENTRY; ++i) marks[i] = sRankMarkEntry{};

    const UI32 area = pclClient ? pclClient->uiServiceArea : 0;
    const char letter = GetServiceAreaLetter(area);
    char fileName[64] = {};
    if (letter) std::snprintf(fileName, sizeof fileName, "TextMgr\\NPCMgr%c.txt", letter);
    TextTableReader table;
    if (!(letter ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) {
        ReportError("LoadNpcMgr()", "LoadError:[%s]", fileName);
        return;
    }
    SI32 unused = 0, group = 0;
    // The columns point at these locals, so a row's values must be copied out before the next
    // ReadRow overwrites them.
    char title[RANKMARK_TEXT_SIZE] = {};
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &unused, 4},
                                       {TEXTTABLE_TEXT, title, sizeof title},
                                       {TEXTTABLE_INT32, &group, 4},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    SI32 stored = 0;
    while (!table.IsEnd()) {
        // Rows past the limit are still read, because the loop ends at the table's end and not at
        // a full array.
        if (!table.ReadRow() || stored >= MAX_RANKMARK_ENTRY) continue;
        std::memcpy(marks[stored].szText, title, sizeof title);
        marks[stored].szText[RANKMARK_TEXT_SIZE - 1] = 0;
        marks[stored].siGroup = group;
        ++stored;
    }
    table.Release();
}
