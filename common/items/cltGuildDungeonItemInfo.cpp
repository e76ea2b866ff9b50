/*
 * Loads point-reward records into a fixed array of owned pointers and picks an item from them by
 * key and points. Load binds the table's columns straight to one local record and copies that
 * record to the heap for each row read. GetItem then walks the slots in file order.
 */
#include "common/items/cltGuildDungeonItemInfo.h"

#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"

cltGuildDungeonItemInfo::cltGuildDungeonItemInfo() {
    for (cltGuildDungeonItem*& p : pclInfo) p = nullptr;
    Load("Data/GuildDungeonItem.txt");
}

cltGuildDungeonItemInfo::~cltGuildDungeonItemInfo() {
    for (cltGuildDungeonItem*& p : pclInfo) {
        delete p;
        p = nullptr;
    }
}

bool cltGuildDungeonItemInfo::Load(const char* fileName) {
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) return false;

    cltGuildDungeonItem row = {};
    // Key, value, five limit and item pairs and the end mark: 13 entries.
    TextTableColumn columns[2 + 2 * MAX_GUILDDUNGEON_ITEM_STEP + 1];
    SI32 c = 0;
    columns[c++] = {TEXTTABLE_INT32, &row.siKey, 4};
    columns[c++] = {TEXTTABLE_INT32, &row.siValue, 4};
    for (SI32 k = 0; k < MAX_GUILDDUNGEON_ITEM_STEP; ++k) {
        columns[c++] = {TEXTTABLE_INT32, &row.siLimit[k], 4};
        columns[c++] = {TEXTTABLE_INT32, &row.siItem[k], 4};
    }
    columns[c] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);

    SI32 stored = 0;
    while (!table.IsEnd() && stored < MAX_GUILDDUNGEON_ITEM_INFO) {
        if (!table.ReadRow()) continue;
        delete pclInfo[stored];
        pclInfo[stored++] = new cltGuildDungeonItem(row);
    }
    return true;
}

SI32 cltGuildDungeonItemInfo::GetItem(SI32 key, SI32 points, SI32* value) const {
    if (value) *value = 0;
    for (const cltGuildDungeonItem* info : pclInfo) {
        if (!info || info->siKey != key) continue;
        if (value) *value = info->siValue;
        // Limits are strict and tried from the last step down: with 0, 10, 20, 30, 40 and 20
        // points, step 1 (limit 10) wins.
        for (SI32 k = MAX_GUILDDUNGEON_ITEM_STEP - 1; k >= 0; --k)
            if (info->siLimit[k] < points) return info->siItem[k];
        // For other points the search goes on to a later record with the same key.
        if (points == 0) return 0;
    }
    return 0;
}
