// The stop's file of kept database requests through the start's reader. The first byte picks: odd,
// the rest is the file as it is; even, the rest is the file without its check, which the target
// appends so that the reader's walk is reached. A file the reader takes must hold what its rules
// say and format back to the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "server/core/DBKept.h"

namespace {

UI32 Check(const uint8_t* bytes, size_t size) {
    UI32 h = 2166136261u;
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::vector<UI8> file(data + 1, data + size);
    if (!(data[0] & 1)) {
        const UI32 check = Check(file.data(), file.size());
        const auto* c = reinterpret_cast<const UI8*>(&check);
        file.insert(file.end(), c, c + sizeof check);
    }
    sDBKept kept;
    std::string why;
    if (!ParseDBKept(file.data(), file.size(), &kept, &why)) {
        if (why.empty()) __builtin_trap();  // a refusal says why
        return 0;
    }
    for (const sDBKeptRequest& r : kept.requests) {
        if (r.siSession < 0 || r.siSession >= kDBKeptSessions) __builtin_trap();
        if (r.bytes.size() < kPacketHeaderSize || GetPacketSize(r.bytes.data()) != r.bytes.size()) __builtin_trap();
        if (r.uiNumber != 0 && r.uiNumber >= kept.uiNext[r.siSession]) __builtin_trap();
    }
    if (FormatDBKept(kept) != file) __builtin_trap();
    return 0;
}
