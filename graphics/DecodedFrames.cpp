#include "graphics/DecodedFrames.h"

#include <cstdint>

#include "NLib/NSprFile.h"

namespace {

template <bool kLiteral>
void Decode(sDecodedFrame& out, const UI8* data, size_t length, SI32 width, SI32 height, const UI16* palette,
            bool mirror) {
    NSprRowReaderT<kLiteral> reader(data, length, width);
    for (SI32 row = 0; row < height; ++row) {
        out.rowStart.push_back(static_cast<UI32>(out.runs.size()));
        const bool ok = reader.NextRowRuns([&](SI32 column, const UI8* indexes, SI32 count) {
            out.runs.push_back({column, count, static_cast<UI32>(out.pixels.size())});
            for (SI32 i = 0; i < count; ++i) out.pixels.push_back(palette[indexes[mirror ? count - 1 - i : i]]);
        });
        if (!ok) break;
    }
    out.rowStart.push_back(static_cast<UI32>(out.runs.size()));
}

}  // namespace

size_t CDecodedFrames::Hash::operator()(const sDecodedFrameKey& k) const {
    UI64 h = k.loadId * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<UI64>(static_cast<UI32>(k.frame)) * 4 + (k.literal ? 1 : 0) + (k.mirror ? 2 : 0)) * 0xC2B2AE3D27D4EB4Full;
    h ^= (static_cast<UI64>(reinterpret_cast<std::uintptr_t>(k.palette)) + k.paletteGeneration) * 0x165667B19E3779F9ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

const sDecodedFrame& CDecodedFrames::Get(const sDecodedFrameKey& key, const UI8* data, size_t length, SI32 width,
                                         SI32 height) {
    if (auto it = m_frames.find(key); it != m_frames.end()) return it->second;
    sDecodedFrame decoded;
    if (key.literal)
        Decode<true>(decoded, data, length, width, height, key.palette, key.mirror);
    else
        Decode<false>(decoded, data, length, width, height, key.palette, key.mirror);
    if (m_pixels + decoded.pixels.size() > kMaxPixels) Clear();
    m_pixels += decoded.pixels.size();
    return m_frames.emplace(key, std::move(decoded)).first->second;
}

void CDecodedFrames::Clear() {
    m_frames.clear();
    m_pixels = 0;
}
