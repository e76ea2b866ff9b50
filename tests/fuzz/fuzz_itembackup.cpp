// Arbitrary bytes as a backup of the item statistics, of the enchant statistics or as the book-box
// file (chosen by the first byte): a refused backup must leave the counters cleared or as they were.
#include <cstddef>
#include <cstdint>

#include "common/items/cltBookBox.h"
#include "common/items/cltItemManagerServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltItemManagerServer* manager = new cltItemManagerServer(PROGRAMMODE_SERVER);
    if (size == 0) return 0;
    platform::SYSTEMTIME date = {};
    date.wYear = 2024;
    date.wMonth = 5;
    date.wDay = 3;
    const UI8* body = data + 1;
    const size_t n = size - 1;
    switch (data[0] % 3) {
        case 0: {
            manager->clStatistic.siItemStatistic[0][1] = 5;
            if (!manager->RestoreItemStatisticsFrom(body, n, date) && manager->clStatistic.siItemStatistic[0][1] != 0)
                __builtin_trap();
            break;
        }
        case 1: {
            manager->siEnchantStatistic[0][1] = 5;
            if (!manager->ReadEnchantBackupFrom(body, n, date) && manager->siEnchantStatistic[0][1] != 5)
                __builtin_trap();
            break;
        }
        default: {
            cltBookBox box;
            box.LoadText(reinterpret_cast<const char*>(body), n);
            if (box.siBookNum < 0 || box.siBookNum > MAX_BOOKBOX_BOOK) __builtin_trap();
            box.GetRandomBook();
            break;
        }
    }
    return 0;
}
