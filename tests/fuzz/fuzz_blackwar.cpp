// The black-army war's unit file (plain text) and the war rooms' WarInfo table from memory: the
// first byte picks the reader, the rest is the text. Every code that starts with KIND_ names a kind,
// so the row limits are reached; whatever the bytes, the rows stay within their tables.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/systems/cltBlackWarManager.h"
#include "common/systems/cltBlackWarReformManager.h"
#include "common/systems/cltBlackWarWorld.h"
#include "platform/ErrorSink.h"

namespace {

class KindsWorld : public cltBlackWarWorld {
public:
    SI32 FindKind(const char* code) override {
        return code && std::strncmp(code, "KIND_", 5) == 0 ? 10 + static_cast<SI32>(std::strlen(code) % 300) : 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    static KindsWorld world;
    cltBlackWarWorld::Set(&world);
    if (size < 1) return 0;
    const uint8_t which = data[0] % 2;
    ++data, --size;
    if (which == 0) {
        static cltBlackWarManager war;
        war.ReadUnitText(reinterpret_cast<const char*>(data), size);
        if (war.GetUnitRowCount() < 0 || war.GetUnitRowCount() > cltBlackWarManager::kMaxUnitRows) __builtin_trap();
        for (SI32 i = 0; i < war.GetUnitRowCount(); ++i)
            if (war.GetUnit(i).siKind <= 0) __builtin_trap();
        if (war.NextWarText(size % 2 == 0).size() > 400) __builtin_trap();
    } else {
        static cltBlackWarReformManager rooms;
        rooms.LoadUnitBuffer(data, size);
        const SI32 ordinary = rooms.GetOrdinaryRowCount();
        if (ordinary < 0 || ordinary > kBlackWarUnitRows) __builtin_trap();
        for (SI32 i = 0; i < kBlackWarUnitRows; ++i)
            if ((i < ordinary) != (rooms.GetUnitRow(i).siKind > 0) && i < ordinary) __builtin_trap();
    }
    platform::TakeRecordedErrors();
    return 0;
}
