// The market's purchase statistics file read from bytes: every line it keeps is written back and
// must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/systems/cltMarketStatistics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto lines = ReadBuyStatistics(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const sBuyStatisticsLine& l : lines) {
        if (l.siUnique < 0 || l.siUnique >= 30000 || std::strlen(l.szName) > 127) __builtin_trap();
    }
    const auto again = ReadBuyStatistics(WriteBuyStatistics(lines));
    if (again.size() != lines.size()) __builtin_trap();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (again[i].siUnique != lines[i].siUnique || again[i].siCount != lines[i].siCount ||
            again[i].siTotal != lines[i].siTotal || std::strcmp(again[i].szName, lines[i].szName) != 0)
            __builtin_trap();
    }
    return 0;
}
