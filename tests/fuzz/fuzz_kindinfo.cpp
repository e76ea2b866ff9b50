// Drop texts, the checked formatter of the kinds' data texts and the name table, fed from bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "NLib/NDataTextFormat.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltNameValueTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* s = text.c_str();  // stops at the first zero byte

    cltKindCreateValues values;
    values.pszDisplayName = "fuzz";
    cltKindInfo kind(values);
    kind.ParseDropText(s);
    for (const cltKindDropEntry& e : kind.clDrop) {
        if (e.siItemUnique == 0) continue;
        if (e.siMinNum < 1 || e.siMinNum > e.siMaxNum || e.siMaxNum > MAX_KIND_DROP_COUNT) __builtin_trap();
    }
    SI32 item = 0, count = 0;
    kind.RollDrop(static_cast<SI32>(size) - 100, &item, &count);

    char out[20];
    FormatDataText(out, sizeof out, s, {SI32(3), SI32(-7), 0.25});
    FormatDataText(out, sizeof out, s, {});

    static cltNameValueTable table;
    SI32 v = 0;
    if (table.Add(s, static_cast<SI32>(size)) && (!table.Find(s, &v) || v != static_cast<SI32>(size)))
        __builtin_trap();
    return 0;
}
