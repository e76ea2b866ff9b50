#pragma once
// One tile layer of a map: for every tile a 32-bit word of four independent byte fields and one extra
// byte. The map decides what the bytes mean; this is the storage with its bounds checks and its file
// form (the word plane, 4 bytes per tile in index order, then the byte plane), which is part of the
// map file.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"

static_assert(std::endian::native == std::endian::little, "tile layers are written as they lie in memory");

// A per-tile plane of a map. Zeroed planes come from calloc, so the pages of a large one are not
// touched until a tile is written; a plane that a file read fills whole is left unset.
struct sTilePlaneFree {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using TilePlane = std::unique_ptr<T[], sTilePlaneFree>;

// Null for n == 0 or when it cannot be allocated.
template <class T>
TilePlane<T> NewTilePlane(size_t n, bool zeroed) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>);
    if (n == 0 || n > SIZE_MAX / sizeof(T)) return nullptr;
    return TilePlane<T>(static_cast<T*>(zeroed ? std::calloc(n, sizeof(T)) : std::malloc(n * sizeof(T))));
}

class cltTileLayer {
public:
    // The row table belongs to the map: tile (x, y) lies at rowTable[y] + x. Both planes start zeroed;
    // when they cannot be allocated they stay missing (IsReady false).
    cltTileLayer(SI32 width, SI32 height, const SI32* rowTable);
    // Over planes the caller owns and keeps for the layer's life (width x height words and bytes,
    // as they are); a null plane is missing.
    cltTileLayer(SI32 width, SI32 height, const SI32* rowTable, UI32* words, UI8* bytes);
    ~cltTileLayer() = default;
    cltTileLayer(const cltTileLayer&) = delete;
    cltTileLayer& operator=(const cltTileLayer&) = delete;

    bool IsReady() const { return m_words && m_bytes; }
    bool IsInside(SI32 x, SI32 y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    // Getters answer 0, setters do nothing and answer 0, outside the layer or without the plane;
    // setters answer 1 otherwise and store the low 8 bits of the value.
    UI8 GetByte(SI32 x, SI32 y) const;
    SI32 SetByte(SI32 x, SI32 y, SI32 value);
    UI8 GetField0(SI32 x, SI32 y) const { return GetField(x, y, 0); }
    UI8 GetField1(SI32 x, SI32 y) const { return GetField(x, y, 1); }
    UI8 GetField2(SI32 x, SI32 y) const { return GetField(x, y, 2); }
    UI8 GetField3(SI32 x, SI32 y) const { return GetField(x, y, 3); }
    SI32 SetField0(SI32 x, SI32 y, SI32 value) { return SetField(x, y, 0, value); }
    SI32 SetField1(SI32 x, SI32 y, SI32 value) { return SetField(x, y, 1, value); }
    SI32 SetField2(SI32 x, SI32 y, SI32 value) { return SetField(x, y, 2, value); }
    SI32 SetField3(SI32 x, SI32 y, SI32 value) { return SetField(x, y, 3, value); }
    // The whole word; 0 outside.
    UI32 GetWord(SI32 x, SI32 y) const;
    SI32 SetWord(SI32 x, SI32 y, UI32 word);

    // False when a plane is missing (nothing is written after it) or the file takes fewer bytes.
    bool Write(FILE* file) const;
    // Both planes in the file form; false when a plane is missing or the file ends first.
    bool Read(FILE* file);

    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }

    // Every tile gets the byte and the cell.
    void Fill(UI8 byte, UI32 word);
    // The planes in row order (row y from y * width), null when missing; for whole-map passes.
    UI32* GetWords() { return m_words; }
    const UI8* GetBytes() const { return m_bytes; }

private:
    // -1 outside the layer.
    SI64 IndexOf(SI32 x, SI32 y) const;
    UI8 GetField(SI32 x, SI32 y, SI32 field) const;
    SI32 SetField(SI32 x, SI32 y, SI32 field, SI32 value);
    size_t TileCount() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }

    const SI32* m_rowTable;
    SI32 m_width;
    SI32 m_height;
    // the planes, when the layer holds its own
    TilePlane<UI32> m_ownWords;
    TilePlane<UI8> m_ownBytes;
    UI32* m_words = nullptr;
    UI8* m_bytes = nullptr;
};
