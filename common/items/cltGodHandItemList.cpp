/*
 * Picks a list file by the service area's letter and appends one heap record per row to the
 * vector. The overload without arguments only builds the path; the other reads the table.
 */
#include "common/items/cltGodHandItemList.h"

#include <string>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"

bool cltGodHandItemList::LoadGodHandItemList() {
    const char letter = GetServiceAreaLetter(pclClient ? pclClient->uiServiceArea : 0);
    std::string path;
    // Without a letter the path stays empty, which the other overload reports as a load error.
    if (letter) path = std::string("ServerData/GodHandItemList") + letter + ".txt";
    return LoadGodHandItemList(path.c_str());
}

bool cltGodHandItemList::LoadGodHandItemList(const char* fileName) {
    TextTableReader table;
    // Always a plain table, whatever the edition.
    if (!fileName || !*fileName || !table.LoadFile(fileName)) {
        ReportError("LoadGodHandItemList()", "LoadError:[%s]", fileName ? fileName : "");
        return false;
    }
    SI32 v[4] = {};
    const TextTableColumn columns[] = {
        {TEXTTABLE_INT32, &v[0], 4}, {TEXTTABLE_INT32, &v[1], 4}, {TEXTTABLE_INT32, &v[2], 4},
        {TEXTTABLE_INT32, &v[3], 4}, {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(columns);
    SI32 sum = 0;
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        // Third-column values 10, 20 and 5 are stored as 10, 30 and 35. Adding unsigned makes an
        // overflow wrap instead of being undefined.
        sum = static_cast<SI32>(static_cast<UI32>(sum) + static_cast<UI32>(v[2]));
        auto item = std::make_unique<cltGodHandItem>();
        *item = cltGodHandItem{v[0], v[1], sum, static_cast<UI8>(v[3] > 0 ? 1 : 0), {}};
        m_items.push_back(std::move(item));
    }
    return true;
}
