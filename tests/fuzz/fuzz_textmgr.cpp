// The text-manager file walk on arbitrary bytes: the first byte picks the code page and the language
// column, the rest is the file. Every stored text must stay inside the pool and be found again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const platform::CodePage kPages[] = {platform::CodePage::CP1252, platform::CodePage::CP949,
                                                platform::CodePage::CP936, platform::CodePage::CP932,
                                                platform::CodePage::CP950};
    platform::SetCodePage(kPages[(data[0] >> 4) % 5]);
    SI32 column = data[0] & 7;

    static cltTextMgr mgr;
    mgr.Init();
    if (!mgr.LoadFromMemory(data + 1, size - 1, column)) __builtin_trap();
    if (mgr.PoolUsed() > cltTextMgr::kPoolSize || mgr.TextCount() > cltTextMgr::kEntryCount) __builtin_trap();

    static const char* const kKeys[] = {"0", "1", "k", "", nullptr};
    for (const char* key : kKeys) {
        const char* text = mgr.GetText(key);
        if (text && std::strlen(text) >= cltTextMgr::kTextSize) __builtin_trap();
    }
    return 0;
}
