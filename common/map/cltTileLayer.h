#pragma once
// One tile layer of a map: for every tile a 32-bit word of four independent byte fields and one extra
// byte. The map decides what the bytes mean; this is the storage with its bounds checks and its file
// form (the word plane, 4 bytes per tile in index order, then the byte plane), which is part of the
// map file.
#include <bit>
#include <cstdio>
#include <memory>

#include "NLib/NDataTypes.h"

static_assert(std::endian::native == std::endian::little, "tile layers are written as they lie in memory");

class cltTileLayer {
public:
    // The row table belongs to the map: tile (x, y) lies at rowTable[y] + x. Both planes start zeroed;
    // a plane that cannot be allocated stays missing (IsReady false).
    cltTileLayer(SI32 width, SI32 height, const SI32* rowTable);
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
    UI32* GetWords() { return m_words.get(); }
    const UI8* GetBytes() const { return m_bytes.get(); }

private:
    // -1 outside the layer.
    SI64 IndexOf(SI32 x, SI32 y) const;
    UI8 GetField(SI32 x, SI32 y, SI32 field) const;
    SI32 SetField(SI32 x, SI32 y, SI32 field, SI32 value);
    size_t TileCount() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }

    const SI32* m_rowTable;
    SI32 m_width;
    SI32 m_height;
    std::unique_ptr<UI32[]> m_words;
    std::unique_ptr<UI8[]> m_bytes;
};
