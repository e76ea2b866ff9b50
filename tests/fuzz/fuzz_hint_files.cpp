// The hint browser's file-list and hint-file readers: whatever the bytes, at most 20 entries, every
// text terminated within its field, every kept entry with its cells, and the greatest-first sort a
// permutation that sorting again leaves as it is. The first byte picks the reader and code page.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dialogs/menus/hint/HintFiles.h"
#include "platform/CodePage.h"

namespace {

template <size_t N>
bool Terminated(const char (&text)[N]) {
    return std::memchr(text, 0, N) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16)) return 0;
    const uint8_t control = data[0];
    platform::SetCodePage((control & 0x10) ? platform::CodePage::CP949 : platform::CodePage::CP1252);
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    if (control & 1) {
        hintfiles::sHintTopic topics[hintfiles::kMaxEntries];
        const SI32 count = hintfiles::ReadTopics(bytes, size - 1, topics);
        if (count < 0 || count > hintfiles::kMaxEntries) __builtin_trap();
        for (SI32 i = 0; i < hintfiles::kMaxEntries; ++i) {
            if (!Terminated(topics[i].szTitle) || !Terminated(topics[i].szKey)) __builtin_trap();
            if ((i < count) != (topics[i].szTitle[0] != 0 && topics[i].szKey[0] != 0)) __builtin_trap();
        }
        return 0;
    }
    hintfiles::sHintFileEntry files[hintfiles::kMaxEntries];
    const SI32 count = hintfiles::ReadFileList(bytes, size - 1, files);
    if (count < 0 || count > hintfiles::kMaxEntries) __builtin_trap();
    for (const auto& f : files)
        if (!Terminated(f.szName) || !Terminated(f.szKey)) __builtin_trap();
    hintfiles::sHintFileEntry sorted[hintfiles::kMaxEntries];
    std::memcpy(sorted, files, sizeof files);
    hintfiles::SortFileList(sorted);
    hintfiles::sHintFileEntry again[hintfiles::kMaxEntries];
    std::memcpy(again, sorted, sizeof sorted);
    hintfiles::SortFileList(again);
    if (std::memcmp(again, sorted, sizeof sorted) != 0) __builtin_trap();
    // the same entries, only in another order
    for (const auto& f : files) {
        SI32 before = 0, after = 0;
        for (const auto& g : files) before += std::memcmp(&f, &g, sizeof f) == 0;
        for (const auto& g : sorted) after += std::memcmp(&f, &g, sizeof f) == 0;
        if (before != after) __builtin_trap();
    }
    return 0;
}
