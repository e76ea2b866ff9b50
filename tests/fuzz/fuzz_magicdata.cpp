// Arbitrary bytes as a magic data table: every row that binds lands in the kind table, whose records
// stay terminated and whose lookups stay within 0..114.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NLib/NTextTable.h"
#include "common/combat/cltMagicKindInfo.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    cltMagicKindInfo info;
    info.RegisterNames();
    TextTableReader table;
    if (table.SetBuffer(data, size)) info.LoadRows(table, "fuzz");
    platform::TakeRecordedErrors();
    if (info.siLoadedCount < 0) __builtin_trap();
    for (SI32 kind = 0; kind < MAX_MAGIC_KIND; ++kind) {
        const cltMagicKindRecord* r = info.GetRecord(kind);
        if (!r || std::memchr(r->szCode, 0, sizeof r->szCode) == nullptr ||
            std::memchr(r->szName, 0, sizeof r->szName) == nullptr ||
            std::memchr(r->szOrganName, 0, sizeof r->szOrganName) == nullptr || r->siOrgan < 0 || r->siOrgan > 4)
            __builtin_trap();
        if (kind == 0 && r->szCode[0]) __builtin_trap();
    }
    return 0;
}
