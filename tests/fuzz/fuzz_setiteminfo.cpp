// The set-item table fed from bytes through the table reader's buffer: the count stays within what
// was allocated and the cap, and the set tests stay inside the records.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NLib/NTextTable.h"
#include "common/items/cltSetItemInfo.h"
#include "common/records/cltItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TextTableReader table;
    if (!table.SetBuffer(data, size)) return 0;
    cltSetItemInfo info;
    info.LoadFromTable(table);
    if (info.siCount < 0 || info.siCount > info.siAllocated || info.siAllocated > MAX_SETITEM_INFO_NUMBER)
        __builtin_trap();

    // Wear the pieces of each record in turn (taken from the input's own records).
    static cltItem items[80];
    for (SI32 r = 0; r < info.siCount; ++r) {
        std::memset(static_cast<void*>(items), 0, sizeof items);
        for (SI32 p = 0; p < MAX_SETITEM_POSITION; ++p) items[p].siUnique = info.pclSetItem[r].siUnique[p];
        const SI32 found = info.FindSet(items);
        if (found < 0 || found > info.siCount) __builtin_trap();
        if (!cltSetItemInfo::IsPartialSetRecord(r) && found == 0) __builtin_trap();  // record r itself holds
    }
    return 0;
}
