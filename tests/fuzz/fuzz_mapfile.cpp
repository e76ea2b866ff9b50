// Map files from outside: the reader must refuse what its header and layers do not fit, never
// allocate for a size the bytes do not back, and hand back every block it read unchanged. Whatever
// loads is rebuilt and queried, and written again: the header and layers must come back as read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "common/map/cltMapCommon.h"
#include "common/map/cltMapFile.h"

namespace {

std::vector<uint8_t> Written(cltMapCommon& map) {
    FILE* f = std::tmpfile();
    if (!f) return {};
    map.WriteMap(f);
    std::vector<uint8_t> out(static_cast<size_t>(std::ftell(f)));
    std::rewind(f);
    if (!out.empty() && std::fread(out.data(), 1, out.size(), f) != out.size()) out.clear();
    std::fclose(f);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<uint8_t> copy(data, data + size);
    FILE* f = fmemopen(copy.data(), copy.size(), "rb");
    if (!f) return 0;
    std::unique_ptr<cltMapCommon> map(CreateMapFromStream(3, 0, f, "fuzz", nullptr, nullptr, nullptr, nullptr));
    std::fclose(f);
    if (!map) return 0;

    const SI32 w = map->GetWidth(), h = map->GetHeight();
    if (w <= 0 || h <= 0) __builtin_trap();
    const size_t body = sizeof(sMapHeader) + 22u * static_cast<size_t>(w) * static_cast<size_t>(h);
    const std::vector<uint8_t> out = Written(*map);
    if (out.size() < body || size < body || std::memcmp(out.data(), data, body) != 0) __builtin_trap();

    map->MakeBlockInfo();
    SI32 tx = 0, ty = 0;
    for (SI32 y = -1; y <= h; y += (h > 8 ? h / 4 : 1))
        for (SI32 x = -1; x <= w; x += (w > 8 ? w / 4 : 1)) {
            map->GetBlockFlagsAround(x, y);
            map->IsAreaBuildable(static_cast<SI16>(x), static_cast<SI16>(y), 3, 2, 0, 0);
            map->ScreenToTile(x * 40, y * 20, tx, ty);
        }
    for (SI32 k = 0; k < MAX_TERRAIN_NUMBER; ++k)
        if (std::strlen(map->GetTerrainInfo()->GetName(k)) >= TERRAIN_NAME_SIZE) __builtin_trap();
    return 0;
}
