/*
 * Keeps a map layer in two parallel planes, one of 32-bit words and one of bytes, either allocated
 * here or lent by the caller. Access to a single tile passes through IndexOf, which checks the
 * bounds, while Fill, Write and Read run over whole planes.
 */
#include "common/map/cltTileLayer.h"

#include <algorithm>
#include <cstring>

cltTileLayer::cltTileLayer(SI32 width, SI32 height, const SI32* rowTable)
    : cltTileLayer(width, height, rowTable, nullptr, nullptr) {
    m_ownWords = NewTilePlane<UI32>(TileCount(), true);
    m_ownBytes = NewTilePlane<UI8>(TileCount(), true);
    m_words = m_ownWords.get();
    m_bytes = m_ownBytes.get();
}

// One side of 0 or less makes both 0, so no tile is inside and the planes stay null.
cltTileLayer::cltTileLayer(SI32 width, SI32 height, const SI32* rowTable, UI32* words, UI8* bytes)
    : m_rowTable(rowTable),
      m_width(width > 0 && height > 0 ? width : 0),
      m_height(width > 0 && height > 0 ? height : 0) {
    if (TileCount() == 0) return;
    m_words = words;
    m_bytes = bytes;
}

SI64 cltTileLayer::IndexOf(SI32 x, SI32 y) const {
    if (!IsInside(x, y)) return -1;
    // Without a row table, (3, 2) in a layer 100 wide gives 2 * 100 + 3 = 203.
    return (m_rowTable ? static_cast<SI64>(m_rowTable[y]) : static_cast<SI64>(y) * m_width) + x;
}

UI8 cltTileLayer::GetByte(SI32 x, SI32 y) const {
    const SI64 i = IndexOf(x, y);
    return (i < 0 || !m_bytes) ? 0 : m_bytes[i];
}

SI32 cltTileLayer::SetByte(SI32 x, SI32 y, SI32 value) {
    const SI64 i = IndexOf(x, y);
    if (i < 0 || !m_bytes) return 0;
    m_bytes[i] = static_cast<UI8>(value);
    return 1;
}

UI32 cltTileLayer::GetWord(SI32 x, SI32 y) const {
    const SI64 i = IndexOf(x, y);
    return (i < 0 || !m_words) ? 0 : m_words[i];
}

SI32 cltTileLayer::SetWord(SI32 x, SI32 y, UI32 word) {
    const SI64 i = IndexOf(x, y);
    if (i < 0 || !m_words) return 0;
    m_words[i] = word;
    return 1;
}

UI8 cltTileLayer::GetField(SI32 x, SI32 y, SI32 field) const {
    return static_cast<UI8>(GetWord(x, y) >> (8 * field));
}

// The field must be 0 to 3, or the shift leaves the word. Setting field 1 of 0x11223344 to 0xAB
// gives 0x1122AB44.
SI32 cltTileLayer::SetField(SI32 x, SI32 y, SI32 field, SI32 value) {
    const SI64 i = IndexOf(x, y);
    if (i < 0 || !m_words) return 0;
    const UI32 shift = 8u * static_cast<UI32>(field);
    m_words[i] = (m_words[i] & ~(0xFFu << shift)) | (static_cast<UI32>(value & 0xFF) << shift);
    return 1;
}

void cltTileLayer::Fill(UI8 byte, UI32 word) {
    const size_t n = TileCount();
    if (m_bytes) std::memset(m_bytes, byte, n);
    if (m_words) std::fill(m_words, m_words + n, word);
}

bool cltTileLayer::Write(FILE* file) const {
    if (!file || !m_words) return false;
    const size_t n = TileCount();
    if (std::fwrite(m_words, sizeof(UI32), n, file) != n) return false;
    // The words are already in the file here, so false can leave a partial layer behind.
    if (!m_bytes) return false;
    return std::fwrite(m_bytes, 1, n, file) == n;
}

// A file that ends early can leave the planes partly overwritten.
bool cltTileLayer::Read(FILE* file) {
    if (!file || !IsReady()) return false;
    const size_t n = TileCount();
    return std::fread(m_words, sizeof(UI32), n, file) == n && std::fread(m_bytes, 1, n, file) == n;
}
