/*
 * Reads the four-leaf product list from a text table and answers whether a unique is among its
 * leading entries. Both loaders empty the list before Read fills it.
 */
#include <algorithm>

#include "NLib/NTextTable.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/logic/StandInManagers.h"

cltFourLeafManager::cltFourLeafManager() {
    // the table is read by the server alone
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER) Load(kFile);
}

bool cltFourLeafManager::Load(const char* fileName) {
    TextTableReader table;
    siItemCount = 0;
    return fileName && table.LoadFile(fileName) && Read(table);
}

bool cltFourLeafManager::LoadBuffer(const void* bytes, size_t length) {
    TextTableReader table;
    siItemCount = 0;
    return bytes && table.SetBuffer(bytes, length) && Read(table);
}

bool cltFourLeafManager::Read(TextTableReader& table) {
    SI32 unique = 0;
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &unique, 4}, {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    // Rows holding 5, 7, 0, 9 store 5 and 7: the 0 stops the reading. The size test keeps the
    // index inside the array.
    while (siItemCount < kMaxItems && !table.IsEnd()) {
        if (!table.ReadRow()) continue;
        if (unique <= 0) break;
        siItem[siItemCount++] = unique;
    }
    return true;
}

bool cltFourLeafManager::IsFirstTenItem(SI32 unique) const {
    // A list of three entries is searched over three, not ten, so unused array places never match.
    const SI32* end = siItem + std::min(siItemCount, kFirstItems);
    return unique > 0 && std::find(siItem, end, unique) != end;
}
