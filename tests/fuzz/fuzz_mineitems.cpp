// The mine list from memory: whatever the bytes, at most 128 records are kept, each with its items
// up to the first empty one, every question stays inside the table and the item list inside its 128
// values.
#include <cstddef>
#include <cstdint>

#include "common/systems/cltMineItemManager.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    static cltMineItemManager mines;
    mines.LoadBuffer(data, size);
    const SI32 count = mines.GetCount();
    if (count < 0 || count > MAX_MINE_RECORDS) __builtin_trap();
    for (SI32 slot = 0; slot < MAX_MINE_RECORDS; ++slot) {
        const cltMineItemInfo* record = mines.GetRecord(slot);
        if ((record != nullptr) != (slot < count)) __builtin_trap();
        if (!record) continue;
        bool ended = false;
        for (SI16 item : record->siItemUnique) {
            if (item < 0 || (ended && item != 0)) __builtin_trap();
            ended = ended || item == 0;
        }
        if (mines.GetRandomItem(record->siMineID) < 0 || !mines.IsMineObject(record->siFieldObject)) __builtin_trap();
    }
    SI16 list[MAX_MINE_ITEM_LIST + 1];
    list[MAX_MINE_ITEM_LIST] = 77;
    const SI32 all = count * MAX_MINE_ITEMS;
    const SI32 listed = mines.ListAllItems(list);
    if (listed != (all > MAX_MINE_ITEM_LIST ? MAX_MINE_ITEM_LIST : all) || list[MAX_MINE_ITEM_LIST] != 77) __builtin_trap();
    platform::TakeRecordedErrors();
    return 0;
}
