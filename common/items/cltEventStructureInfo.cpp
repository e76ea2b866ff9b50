/*
 * Fills a fixed array of owned records from a text table during construction and then answers
 * lookups by key. Load reads each row into local cells, has ParseItemList turn the item text into
 * unique and count pairs, and puts the record in the next slot. Slots fill from the front, so a
 * short table leaves null slots behind it, which Find skips.
 */
#include "common/items/cltEventStructureInfo.h"

#include <cstdlib>
#include <cstring>

#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemTermParser.h"
#include "common/items/cltItemManager.h"

cltEventStructureInfo::cltEventStructureInfo(const cltItemManager* manager) : m_pclItemManager(manager) {
    // Load deletes what a slot holds before storing into it, so the slots must be null first.
    for (sEventStructure*& p : pclInfo) p = nullptr;
    Load("Data/EventStructure.txt");
}

cltEventStructureInfo::~cltEventStructureInfo() {
    for (sEventStructure*& p : pclInfo) {
        delete p;
        p = nullptr;
    }
}

bool cltEventStructureInfo::ParseItemList(const cltItemManager* manager, const char* text, sEventStructure* out) {
    if (!out) return false;
    return itemterms::ParseTerms(text, [&](long u, long n) {
        if (u < 1 || u >= MAX_ITEM_UNIQUE || n < 1 || n > MAX_EVENTSTRUCTURE_ITEM_NUM) return;
        if (!manager || manager->GetItemRef(static_cast<SI32>(u)) <= 0) return;
        for (sEventStructureItem& item : out->clItem) {
            // Takes the first free pair. A unique listed twice gets two pairs, and once all ten
            // are taken further terms are dropped.
            if (item.siUnique != 0) continue;
            item.siUnique = static_cast<SI32>(u);
            item.siNum = static_cast<SI32>(n);
            break;
        }
    });
}

bool cltEventStructureInfo::Load(const char* fileName) {
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) return false;

    SI32 key = 0;
    char items[EVENTSTRUCTURE_ITEMLIST_SIZE] = {};
    SI32 value1 = 0;
    SI32 value2 = 0;
    const TextTableColumn columns[] = {
        {TEXTTABLE_INT32, &key, 4},
        {TEXTTABLE_TEXT, items, sizeof items},
        {TEXTTABLE_INT32, &value1, 4},
        {TEXTTABLE_INT32, &value2, 4},
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(columns);

    SI32 stored = 0;
    while (!table.IsEnd() && stored < MAX_EVENTSTRUCTURE_INFO) {
        // A row that could not be read uses up no slot.
        if (!table.ReadRow()) continue;
        sEventStructure* info = new sEventStructure{};
        info->siKey = static_cast<SI16>(key);
        ParseItemList(m_pclItemManager, items, info);
        info->siValue1 = static_cast<SI16>(value1);
        info->siValue2 = static_cast<SI16>(value2);
        // Frees the record an earlier Load left in this slot.
        delete pclInfo[stored];
        pclInfo[stored++] = info;
    }
    return true;
}

const sEventStructure* cltEventStructureInfo::Find(SI32 key) const {
    if (key <= 0) return nullptr;
    for (const sEventStructure* info : pclInfo)
        if (info && info->siKey == key) return info;
    return nullptr;
}
