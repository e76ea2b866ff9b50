/*
 * Fills a fixed table of weighted lists from the service area's text file and finds the entry a
 * number falls on. Load empties the table, reads the file row by row and hands each row to Add,
 * which puts it in the list's first free place. Pick relies on that packing: the first place
 * without a unique is the end of the list.
 */
#include "server/core/cltNewSelectBoxMgr.h"
#include "server/core/ServerLog.h"

#include <cstdio>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/ServiceArea.h"

bool cltNewSelectBoxMgr::Load() {
    *this = cltNewSelectBoxMgr();
    const char letter = GetServiceAreaLetter(pclClient ? pclClient->uiServiceArea : 0);
    char fileName[64] = {};
    if (letter) std::snprintf(fileName, sizeof fileName, "ServerData\\NewSelectBoxItemList%c.txt", letter);
    TextTableReader table;
    // the edition of area 255 keeps its tables in the scrambled container
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    // An area without a letter leaves the name empty, and the load fails here before a file is
    // tried.
    if (!fileName[0] || !(container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) {
        ServerReport(nullptr, "cltNewSelectBoxMgr::Load()", "LoadError:[%s]", fileName);
        return false;
    }
    SI32 list = 0, unique = 0, count = 0, weight = 0, days = 0, value = 0;
    const TextTableColumn cols[] = {{TEXTTABLE_INT32, &list, 4},   {TEXTTABLE_INT32, &unique, 4},
                                    {TEXTTABLE_INT32, &count, 4},  {TEXTTABLE_INT32, &weight, 4},
                                    {TEXTTABLE_INT32, &days, 4},   {TEXTTABLE_INT32, &value, 4},
                                    {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        // Add's answer is not looked at: a row for a list outside 1..12, without a unique or past
        // the twelfth entry is passed over, and the load still succeeds.
        Add(list, {static_cast<SI16>(unique), static_cast<SI16>(count), static_cast<SI16>(weight),
                   static_cast<SI16>(days), value});
    }
    return true;
}

bool cltNewSelectBoxMgr::Add(SI32 list, const sNewSelectBoxEntry& entry) {
    if (list < 1 || list > kLists || entry.siUnique <= 0) return false;
    for (sNewSelectBoxEntry& e : m_entry[list - 1])
        if (e.siUnique <= 0) {
            e = entry;
            return true;
        }
    return false;
}

bool cltNewSelectBoxMgr::GetUniques(SI32 list, SI16 (&uniques)[kEntries]) const {
    if (list < 1 || list > kLists) return false;
    for (SI32 i = 0; i < kEntries; ++i) uniques[i] = m_entry[list - 1][i].siUnique;
    return true;
}

const sNewSelectBoxEntry* cltNewSelectBoxMgr::Pick(SI32 list, SI32 r) const {
    if (list < 1 || list > kLists || r < 0) return nullptr;
    for (const sNewSelectBoxEntry& e : m_entry[list - 1]) {
        if (e.siUnique <= 0 || e.siWeight <= 0) return nullptr;
        if (r < e.siWeight) return &e;
        // With weights 300 and 700, r = 450 is not below 300, becomes 150 and falls on the second
        // entry.
        r -= e.siWeight;
    }
    return nullptr;
}
