#pragma once
// Sprite files (.Spr): a fixed header with a table of frames, the frames' pixels as 8-bit palette
// indexes with runs of transparent pixels, and for version 400 the sprite's own two palettes. The
// reader checks every count and offset against the bytes it holds, so a damaged file is refused
// rather than drawn out of bounds. Also the library's small palette and image tools.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"

static_assert(std::endian::native == std::endian::little, "sprite files are read in place");

constexpr UI32 SPR_VERSION_WITH_PALETTE = 400;
constexpr SI32 SPR_MAX_FRAMES = 255;
// No sprite of the game comes near this; it keeps a bogus header from asking for absurd sizes.
constexpr SI32 SPR_MAX_SIDE = 4096;
constexpr UI8 SPR_TRANSPARENT_RUN = 254;
constexpr size_t SPR_HEADER_SIZE = 3136;
constexpr size_t SPR_PALETTE_BYTES = 512;

enum : SI32 {
    PIXELFORMAT_565 = 1,
    PIXELFORMAT_555 = 2,
};

struct sSprFrameEntry {
    SI32 siOffset;  // from the start of the image data
    UI8 uiReserved[8];
};
static_assert(sizeof(sSprFrameEntry) == 12);

struct sSprHeader {
    UI32 uiVersion;
    UI32 uiEncoding;  // 0 run-only; read only by the literal-run drawing
    SI32 siXSize;
    SI32 siYSize;
    UI8 uiReserved1[8];
    UI32 uiDataSize;
    UI8 uiReserved2[32];
    SI32 siFrameCount;
    UI8 uiReserved3[4];
    sSprFrameEntry Frames[SPR_MAX_FRAMES];
    UI8 uiReserved4[8];
};
static_assert(sizeof(sSprHeader) == SPR_HEADER_SIZE);
static_assert(offsetof(sSprHeader, siXSize) == 8);
static_assert(offsetof(sSprHeader, siYSize) == 12);
static_assert(offsetof(sSprHeader, uiDataSize) == 24);
static_assert(offsetof(sSprHeader, siFrameCount) == 60);
static_assert(offsetof(sSprHeader, Frames) == 68);
static_assert(offsetof(sSprHeader, uiReserved4) == 3128);
static_assert(std::is_trivially_copyable_v<sSprHeader>);

class CSprFile {
public:
    CSprFile() = default;
    ~CSprFile();
    CSprFile(const CSprFile&) = delete;
    CSprFile& operator=(const CSprFile&) = delete;

    // pixelFormat: PIXELFORMAT_565 or PIXELFORMAT_555 (chooses which of the own palettes is kept).
    // A failed load leaves the sprite empty.
    bool LoadFile(const char* fileName, SI32 pixelFormat);
    bool LoadFromMemory(const void* image, size_t length, SI32 pixelFormat);
    void Release();
    // Release and zero the header and the palette: the state of a new object.
    void Clear();

    bool IsLoaded() const { return Image != nullptr; }
    SI32 GetXSize() const { return Header.siXSize; }
    SI32 GetYSize() const { return Header.siYSize; }
    SI32 GetFrameNum() const { return Header.siFrameCount; }
    // The encoded bytes of a frame up to the end of the image data; null for a frame that does not
    // exist or a sprite without data.
    const UI8* GetFrameData(SI32 frame, size_t* bytesLeft) const;
    // Unique to each successful load in the process and 0 without data: the frames' bytes and the
    // own palette never change under one id, so drawers may keep what they decoded from them.
    UI64 GetLoadId() const { return m_loadId; }

    sSprHeader Header{};
    UI8* Image = nullptr;  // Header.uiDataSize bytes, owned
    UI16 Palette[256]{};   // the own palette in the display's layout (version 400)

private:
    // Checks the header against the bytes that follow it in the file.
    static bool HeaderFits(const sSprHeader& header, size_t bytesAfterHeader);
    static UI64 NextLoadId();

    UI64 m_loadId = 0;
};

// Walks the rows of one encoded frame. A 254 byte is followed by a count of transparent pixels. In
// the run-only encoding any other byte is one palette index; in the literal-run encoding (kLiteral)
// any other byte c is followed by c palette indexes. A run that passes the row's end is cut there:
// a literal's bytes beyond the row are stepped over, never drawn. The walk stops at the end of the
// data.
template <bool kLiteral>
class NSprRowReaderT {
public:
    NSprRowReaderT(const UI8* data, size_t length, SI32 width)
        : m_p(data), m_end(data + length), m_width(width) {}

    // Decodes the next row, calling put(column, index) for each opaque pixel in column order, with
    // 0 <= column < width. False (the row possibly half decoded) when the data ran out before the
    // row was complete.
    template <class Put>
    bool NextRow(Put&& put) {
        SI32 column = 0;
        while (column < m_width) {
            if (m_p >= m_end) return false;
            UI8 v = *m_p++;
            if (v == SPR_TRANSPARENT_RUN) {
                if (m_p >= m_end) return false;
                column += *m_p++;
            } else if constexpr (kLiteral) {
                const size_t count = v;
                const size_t held = static_cast<size_t>(m_end - m_p);
                const size_t inRow = static_cast<size_t>(m_width - column);
                const size_t drawn = std::min({count, held, inRow});
                for (size_t i = 0; i < drawn; ++i) put(column++, m_p[i]);
                if (held < count && held < inRow) {
                    m_p = m_end;
                    return false;
                }
                m_p += std::min(count, held);
            } else {
                put(column, v);
                ++column;
            }
        }
        return true;
    }

    // The same row as whole runs: put(column, indexes, count) for each stretch of opaque pixels
    // that lie side by side in the data, count >= 1 and column + count <= width. The pixels and the
    // end of the walk are those of NextRow.
    template <class PutRun>
    bool NextRowRuns(PutRun&& put) {
        SI32 column = 0;
        while (column < m_width) {
            if (m_p >= m_end) return false;
            const UI8 v = *m_p;
            if (v == SPR_TRANSPARENT_RUN) {
                if (++m_p >= m_end) return false;
                column += *m_p++;
            } else if constexpr (kLiteral) {
                ++m_p;
                const size_t count = v;
                const size_t held = static_cast<size_t>(m_end - m_p);
                const size_t inRow = static_cast<size_t>(m_width - column);
                const size_t drawn = std::min({count, held, inRow});
                if (drawn > 0) put(column, m_p, static_cast<SI32>(drawn));
                column += static_cast<SI32>(drawn);
                if (held < count && held < inRow) {
                    m_p = m_end;
                    return false;
                }
                m_p += std::min(count, held);
            } else {
                // a run of single indexes ends at the next marker, the row's end or the data's end
                const size_t room = std::min(static_cast<size_t>(m_end - m_p), static_cast<size_t>(m_width - column));
                const void* marker = std::memchr(m_p, SPR_TRANSPARENT_RUN, room);
                const size_t count = marker ? static_cast<size_t>(static_cast<const UI8*>(marker) - m_p) : room;
                put(column, m_p, static_cast<SI32>(count));
                m_p += count;
                column += static_cast<SI32>(count);
            }
        }
        return true;
    }

private:
    const UI8* m_p;
    const UI8* m_end;
    SI32 m_width;
};
using NSprRowReader = NSprRowReaderT<false>;
using NSprLiteralRowReader = NSprRowReaderT<true>;

// The sprite writer. The encoders take height rows of width 8-bit pixels, where the index
// `transparent` stands for a transparent pixel, and append the encoded frame.
// Run-only: transparent runs end at 255 pixels and at the row's end. An opaque pixel of index 254
// cannot be told from the run marker, so such a frame is refused (false, nothing appended).
bool EncodeSprRunOnly(const UI8* pixels, SI32 width, SI32 height, UI8 transparent, std::vector<UI8>* out);
// Literal-run: transparent and literal runs end at 253 pixels and at the row's end.
bool EncodeSprLiteralRun(const UI8* pixels, SI32 width, SI32 height, UI8 transparent, std::vector<UI8>* out);

// A whole sprite file: the header with the frame table, the encoded frames one after another, and
// for version 400 both palettes. Bytes the reader never reads are written as zero.
struct sSprImage {
    UI32 version = 0;
    UI32 encoding = 0;  // 0 run-only, 1 literal-run
    SI32 width = 0;
    SI32 height = 0;
    std::vector<std::vector<UI8>> frames;  // encoded bytes of each frame
    UI16 palette565[256] = {};
    UI16 palette555[256] = {};

    // Encodes width x height pixels with the image's encoding and adds them as the next frame.
    bool AddFrame(const UI8* pixels, UI8 transparent);
    // The file's bytes; empty for more than 255 frames, which the frame table cannot hold.
    std::vector<UI8> Bytes() const;
};

// 768-byte palette files: 256 entries of red, green, blue, each 0..63. ReadPaletteBytes converts a
// file's bytes already in memory; any other size is refused and leaves out alone.
constexpr size_t PALETTE_FILE_BYTES = 768;
bool ReadPaletteFile(UI16 out[256], const char* fileName, SI32 pixelFormat);
// One palette colour (6-bit components; higher bits are dropped) as a pixel of the given layout.
inline UI16 PaletteEntry(UI8 r, UI8 g, UI8 b, SI32 pixelFormat) {
    const UI32 r6 = r & 63u, g6 = g & 63u, b6 = b & 63u;
    if (pixelFormat == PIXELFORMAT_555) return static_cast<UI16>(((r6 >> 1) << 10) | ((g6 >> 1) << 5) | (b6 >> 1));
    return static_cast<UI16>(((r6 >> 1) << 11) | (g6 << 5) | (b6 >> 1));
}

bool ReadPaletteBytes(UI16 out[256], const void* data, size_t size, SI32 pixelFormat);
inline UI16 RGBTo565(UI8 r, UI8 g, UI8 b) {
    return static_cast<UI16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Decodes rows onto a 16-bit surface through a palette, unclipped: the column is a byte offset into
// the row, and each row advances by the pitch rounded down to an even number of bytes.
void DecodeSprRows(const UI8* data, size_t length, UI16* origin, SI32 pitchBytes, const UI16* palette,
                   SI32 columnByteOffset, SI32 row, SI32 width, SI32 rows);

// A 16-bit 5-6-5 pixel buffer that draws itself unstretched onto another 16-bit buffer.
class NDibSurface {
public:
    static constexpr UI16 kRedMask = 0xF800;
    static constexpr UI16 kGreenMask = 0x07E0;
    static constexpr UI16 kBlueMask = 0x001F;

    bool Create(SI32 width, SI32 height);
    void Destroy();
    // Copies the buffer with its top-left corner at (x, y), clipped to the destination.
    void Draw(UI16* dest, SI32 destPitchBytes, SI32 destWidth, SI32 destHeight, SI32 x, SI32 y) const;

    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }
    UI16* GetPixels() { return m_pixels.empty() ? nullptr : m_pixels.data(); }

private:
    std::vector<UI16> m_pixels;
    SI32 m_width = 0;
    SI32 m_height = 0;
};

// One block holding equal-sized 16-bit frames: a 64-byte header, a 16-byte entry per frame, the
// frames (each rounded up to 4 bytes) and two zeroed 512-byte tables.
class NPRImageSet {
public:
    static constexpr size_t kHeaderSize = 64;
    static constexpr size_t kEntrySize = 16;

    bool Create(SI32 width, SI32 height, SI32 count);
    void Destroy() { m_block.clear(); }
    const std::vector<UI8>& Block() const { return m_block; }
    // The bytes of a frame (width x height 16-bit pixels); null outside the set.
    UI8* Frame(SI32 index);

private:
    std::vector<UI8> m_block;
    SI32 m_count = 0;
};
