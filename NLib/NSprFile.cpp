/*
 * Turns sprite file bytes into one checked, owned copy of header, image data and palette, and
 * builds such files from 8-bit pixels. Both load paths clear the object, test the header against
 * the bytes present, and publish the members with a new load id only once every step has
 * succeeded. Frame data handed out from there feeds the row decoder, which writes 16-bit pixels
 * through a palette. The encoders produce what the row readers expect, and the image writer lays
 * their output out in the order the loaders read. A plain pixel surface and a block of equal-sized
 * frames stand apart from that path.
 */
#include "NLib/NSprFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/Paths.h"

namespace {

// The 5-6-5 table comes first and the 5-5-5 table follows it, so a 5-5-5 load needs both (1024
// bytes), while a 5-6-5 load accepts a file that ends after the first 512.
size_t PaletteBytesNeeded(const sSprHeader& header, SI32 pixelFormat) {
    if (header.uiVersion != SPR_VERSION_WITH_PALETTE) return 0;
    return pixelFormat == PIXELFORMAT_555 ? 2 * SPR_PALETTE_BYTES : SPR_PALETTE_BYTES;
}

}  // namespace

CSprFile::~CSprFile() { Release(); }

// Header and Palette keep their values, so the size getters still answer after a release;
// GetFrameData returns null because Image is null.
void CSprFile::Release() {
    delete[] Image;
    Image = nullptr;
    m_loadId = 0;
}

// The counter is incremented before it is returned, so the first id is 1 and 0 stays free to mean
// no data. Being atomic, it gives loads on different threads different ids.
UI64 CSprFile::NextLoadId() {
    static std::atomic<UI64> last{0};
    return ++last;
}

void CSprFile::Clear() {
    Release();
    std::memset(&Header, 0, sizeof Header);
    std::memset(Palette, 0, sizeof Palette);
}

// The frame count is tested first because it bounds the loop over the fixed Frames table. A header
// with no frames and no data passes, but with uiDataSize 0 any frame is refused.
bool CSprFile::HeaderFits(const sSprHeader& header, size_t bytesAfterHeader) {
    if (header.siFrameCount < 0 || header.siFrameCount > SPR_MAX_FRAMES) return false;
    if (header.siXSize <= 0 || header.siXSize > SPR_MAX_SIDE) return false;
    if (header.siYSize <= 0 || header.siYSize > SPR_MAX_SIDE) return false;
    if (header.uiDataSize > bytesAfterHeader) return false;
    for (SI32 i = 0; i < header.siFrameCount; ++i) {
        SI32 offset = header.Frames[i].siOffset;
        // An offset must point at an existing byte: with uiDataSize 100, offset 99 passes and 100
        // fails. The sign test comes first because the cast would turn a negative offset into a
        // large positive one.
        if (offset < 0 || static_cast<UI32>(offset) >= header.uiDataSize) return false;
    }
    return true;
}

bool CSprFile::LoadFromMemory(const void* image, size_t length, SI32 pixelFormat) {
    // This frees the current Image before the source is read, so the source must not point into
    // this sprite's own data.
    Clear();
    if (!image || length < SPR_HEADER_SIZE) return false;
    const UI8* bytes = static_cast<const UI8*>(image);
    sSprHeader header;
    // Copying the header out lets the source have any alignment.
    std::memcpy(&header, bytes, sizeof header);
    size_t rest = length - SPR_HEADER_SIZE;
    if (!HeaderFits(header, rest)) return false;
    size_t paletteBytes = PaletteBytesNeeded(header, pixelFormat);
    // The subtraction cannot wrap, since HeaderFits has already shown that uiDataSize is at most
    // rest.
    if (rest - header.uiDataSize < paletteBytes) return false;

    // At least one byte is allocated, so a sprite without image data still gets a non-null Image
    // and counts as loaded.
    UI8* data = new (std::nothrow) UI8[header.uiDataSize ? header.uiDataSize : 1];
    if (!data) return false;
    std::memcpy(data, bytes + SPR_HEADER_SIZE, header.uiDataSize);
    Header = header;
    Image = data;
    m_loadId = NextLoadId();
    if (paletteBytes) {
        // The last term is 0 for 5-6-5 and 512 for 5-5-5, which steps over the first table.
        const UI8* pal = bytes + SPR_HEADER_SIZE + header.uiDataSize + (paletteBytes - SPR_PALETTE_BYTES);
        std::memcpy(Palette, pal, SPR_PALETTE_BYTES);
    }
    return true;
}

// Makes the same checks as LoadFromMemory, but reads into locals. Each step runs only while ok
// holds, so a short read or failed seek falls through to the single close and cleanup below.
bool CSprFile::LoadFile(const char* fileName, SI32 pixelFormat) {
    Clear();
    if (!fileName) return false;
    FILE* f = platform::OpenFile(fileName, "rb");
    if (!f) return false;
    // Stays -1 when the seek fails, which the signed comparison with the header size then rejects.
    long fileSize = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) fileSize = std::ftell(f);
    bool ok = fileSize >= static_cast<long>(SPR_HEADER_SIZE) && std::fseek(f, 0, SEEK_SET) == 0;

    sSprHeader header;
    ok = ok && std::fread(&header, 1, sizeof header, f) == sizeof header;
    size_t rest = ok ? static_cast<size_t>(fileSize) - SPR_HEADER_SIZE : 0;
    ok = ok && HeaderFits(header, rest);
    size_t paletteBytes = ok ? PaletteBytesNeeded(header, pixelFormat) : 0;
    ok = ok && rest - header.uiDataSize >= paletteBytes;

    UI8* data = nullptr;
    if (ok) {
        data = new (std::nothrow) UI8[header.uiDataSize ? header.uiDataSize : 1];
        ok = data && std::fread(data, 1, header.uiDataSize, f) == header.uiDataSize;
    }
    // Starts as zeros, so a sprite of another version ends up with a zeroed Palette.
    UI16 palette[256] = {};
    if (ok && paletteBytes) {
        if (paletteBytes > SPR_PALETTE_BYTES) ok = std::fseek(f, SPR_PALETTE_BYTES, SEEK_CUR) == 0;
        ok = ok && std::fread(palette, 1, SPR_PALETTE_BYTES, f) == SPR_PALETTE_BYTES;
    }
    std::fclose(f);
    if (!ok) {
        delete[] data;
        return false;
    }
    Header = header;
    Image = data;
    m_loadId = NextLoadId();
    std::memcpy(Palette, palette, sizeof Palette);
    return true;
}

// The frame and its offset are checked again because Header is public and may have changed since
// the load. The table stores no frame lengths, so bytesLeft runs to the end of all image data:
// with offsets 0 and 40 and 100 data bytes, frame 0 reports 100 and frame 1 reports 60.
const UI8* CSprFile::GetFrameData(SI32 frame, size_t* bytesLeft) const {
    if (bytesLeft) *bytesLeft = 0;
    if (!Image || frame < 0 || frame >= Header.siFrameCount || frame >= SPR_MAX_FRAMES) return nullptr;
    SI32 offset = Header.Frames[frame].siOffset;
    if (offset < 0 || static_cast<UI32>(offset) >= Header.uiDataSize) return nullptr;
    if (bytesLeft) *bytesLeft = Header.uiDataSize - static_cast<UI32>(offset);
    return Image + offset;
}

// Bytes 63, 0, 0 become 0xF800 in 5-6-5 and 0x7C00 in 5-5-5.
bool ReadPaletteBytes(UI16 out[256], const void* data, size_t size, SI32 pixelFormat) {
    if (!out || !data || size != PALETTE_FILE_BYTES) return false;
    const UI8* rgb = static_cast<const UI8*>(data);
    for (int i = 0; i < 256; ++i) out[i] = PaletteEntry(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2], pixelFormat);
    return true;
}

// A file that cannot be opened or has the wrong size leaves out untouched; a read that fails after
// the size check zeroes it.
bool ReadPaletteFile(UI16 out[256], const char* fileName, SI32 pixelFormat) {
    constexpr long kSize = PALETTE_FILE_BYTES;
    if (!out || !fileName) return false;
    FILE* f = platform::OpenFile(fileName, "rb");
    if (!f) return false;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size != kSize || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return false;
    }
    UI8 rgb[kSize];
    bool ok = std::fread(rgb, 1, kSize, f) == static_cast<size_t>(kSize);
    std::fclose(f);
    if (!ok) {
        std::memset(out, 0, 256 * sizeof(UI16));
        return false;
    }
    return ReadPaletteBytes(out, rgb, sizeof rgb, pixelFormat);
}

// Reads the run-only encoding. Decoding starts at the first row in data; row only moves the
// target. The caller must keep the whole rectangle inside the surface.
void DecodeSprRows(const UI8* data, size_t length, UI16* origin, SI32 pitchBytes, const UI16* palette,
                   SI32 columnByteOffset, SI32 row, SI32 width, SI32 rows) {
    if (!data || !origin || !palette || width <= 0 || rows <= 0) return;
    // A pitch of 641 bytes becomes 640, or 320 pixels.
    SI32 pitchPixels = (pitchBytes & ~1) / 2;
    UI16* line = origin + static_cast<ptrdiff_t>(row) * pitchPixels + columnByteOffset / 2;
    NSprRowReader reader(data, length, width);
    for (SI32 r = 0; r < rows; ++r, line += pitchPixels) {
        // Transparent pixels leave the surface as it was, and so do the rows after the point where
        // the data runs out.
        if (!reader.NextRow([&](SI32 column, UI8 index) { line[column] = palette[index]; })) return;
    }
}

bool NDibSurface::Create(SI32 width, SI32 height) {
    Destroy();
    if (width <= 0 || height <= 0 || width > SPR_MAX_SIDE || height > SPR_MAX_SIDE) return false;
    m_pixels.assign(static_cast<size_t>(width) * height, 0);
    // The first 400 pixels in memory order start green and the rest 0: four full rows at width
    // 100. The minimum keeps the fill inside smaller surfaces.
    std::fill_n(m_pixels.begin(), std::min<size_t>(400, m_pixels.size()), kGreenMask);
    m_width = width;
    m_height = height;
    return true;
}

void NDibSurface::Destroy() {
    m_pixels.clear();
    m_width = m_height = 0;
}

// Widths and positions are in pixels, the pitch in bytes. Every pixel in the overlap is copied,
// with no transparent colour, and dest must not overlap this buffer.
void NDibSurface::Draw(UI16* dest, SI32 destPitchBytes, SI32 destWidth, SI32 destHeight, SI32 x,
                       SI32 y) const {
    if (!dest || m_pixels.empty()) return;
    // With x = -3, a surface 10 wide and a destination 5 wide, left is 0 and right is 5, so each
    // row copies five pixels starting at source column 3.
    SI32 left = std::max(0, x), right = std::min(destWidth, x + m_width);
    SI32 top = std::max(0, y), bottom = std::min(destHeight, y + m_height);
    if (left >= right || top >= bottom) return;
    SI32 pitchPixels = destPitchBytes / 2;
    for (SI32 row = top; row < bottom; ++row) {
        const UI16* src = m_pixels.data() + static_cast<size_t>(row - y) * m_width + (left - x);
        std::memcpy(dest + static_cast<ptrdiff_t>(row) * pitchPixels + left, src,
                    static_cast<size_t>(right - left) * 2);
    }
}

namespace {
// The memcpy allows any byte offset; the caller must have sized the block to hold the value.
void Put16(std::vector<UI8>& b, size_t at, UI16 v) { std::memcpy(b.data() + at, &v, 2); }
void Put32(std::vector<UI8>& b, size_t at, UI32 v) { std::memcpy(b.data() + at, &v, 4); }
}  // namespace

// Example for two 3x1 frames: 6 bytes each, rounded up to 8, with entries at 64, frames at 96, the
// tables at 112 and 624, and a block of 1136 bytes.
bool NPRImageSet::Create(SI32 width, SI32 height, SI32 count) {
    Destroy();
    m_count = 0;
    // Width, height and count are stored as 16-bit fields, hence the upper limits.
    if (width <= 0 || height <= 0 || count <= 0 || width > 0xFFFF || height > 0xFFFF || count > 0xFFFF)
        return false;
    // Widening before multiplying matters: 65535 x 65535 x 2 does not fit in 32 bits.
    const UI64 frameBytes = static_cast<UI64>(width) * height * 2;
    const UI64 slot = (frameBytes + 3) & ~UI64{3};
    const UI64 tableOffset = kHeaderSize;
    const UI64 framesOffset = kHeaderSize + kEntrySize * count;
    const UI64 firstTable = framesOffset + slot * count;
    const UI64 blockSize = firstTable + 2 * SPR_PALETTE_BYTES;
    // The 1 GiB limit also guarantees that every offset written below fits its 32-bit field.
    if (frameBytes > 0xFFFFFFFFu || blockSize > (UI64{1} << 30)) return false;

    m_block.assign(blockSize, 0);
    m_block[0] = 'N';
    m_block[1] = 'P';
    m_block[2] = 'R';
    Put16(m_block, 4, 100);
    Put32(m_block, 8, static_cast<UI32>(blockSize));
    Put16(m_block, 12, static_cast<UI16>(width));
    Put16(m_block, 14, static_cast<UI16>(height));
    Put16(m_block, 20, static_cast<UI16>(count));
    Put16(m_block, 22, 256);
    Put32(m_block, 24, static_cast<UI32>(tableOffset));
    Put32(m_block, 28, static_cast<UI32>(framesOffset));
    Put32(m_block, 32, static_cast<UI32>(firstTable));
    Put32(m_block, 36, static_cast<UI32>(firstTable + SPR_PALETTE_BYTES));
    for (SI32 i = 0; i < count; ++i) {
        size_t entry = tableOffset + kEntrySize * i;
        // The offset counts from the start of the frames area, not of the block, so Frame adds
        // framesOffset to it.
        Put32(m_block, entry, static_cast<UI32>(slot * i));
        Put32(m_block, entry + 4, static_cast<UI32>(frameBytes));
        Put16(m_block, entry + 12, static_cast<UI16>(width));
        Put16(m_block, entry + 14, static_cast<UI16>(height));
    }
    m_count = count;
    return true;
}

UI8* NPRImageSet::Frame(SI32 index) {
    // Destroy clears the block but not m_count, so the test for an empty block is what rejects
    // calls after it. A returned pointer is valid only until the next Create or Destroy.
    if (m_block.empty() || index < 0 || index >= m_count) return nullptr;
    UI32 framesOffset, frameOffset;
    std::memcpy(&framesOffset, m_block.data() + 28, 4);
    std::memcpy(&frameOffset, m_block.data() + kHeaderSize + kEntrySize * index, 4);
    return m_block.data() + framesOffset + frameOffset;
}

namespace {
constexpr SI32 kRunOnlyLongest = 255;
// A literal count of 254 would be read as the transparent marker, so literal runs stop just below
// it.
constexpr SI32 kLiteralRunLongest = 253;

bool EncodableSize(const UI8* pixels, SI32 width, SI32 height, const std::vector<UI8>* out) {
    return pixels && out && width > 0 && height > 0 && width <= SPR_MAX_SIDE && height <= SPR_MAX_SIDE;
}
}  // namespace

// With transparent index 0, the row 0 0 7 9 0 becomes 254 2 7 9 254 1.
bool EncodeSprRunOnly(const UI8* pixels, SI32 width, SI32 height, UI8 transparent, std::vector<UI8>* out) {
    if (!EncodableSize(pixels, width, height, out)) return false;
    const size_t count = static_cast<size_t>(width) * height;
    // The whole frame is scanned before anything is appended, so a refusal leaves out unchanged.
    // If 254 is itself the transparent index it passes, because those pixels are written as runs.
    for (size_t i = 0; i < count; ++i)
        if (pixels[i] == SPR_TRANSPARENT_RUN && pixels[i] != transparent) return false;
    for (SI32 row = 0; row < height; ++row) {
        const UI8* line = pixels + static_cast<size_t>(row) * width;
        SI32 run = 0;
        for (SI32 column = 0; column < width; ++column) {
            if (line[column] == transparent) {
                // The count must fit one byte, so 300 transparent pixels become 254 255 254 45.
                if (++run == kRunOnlyLongest) {
                    out->insert(out->end(), {SPR_TRANSPARENT_RUN, static_cast<UI8>(run)});
                    run = 0;
                }
                continue;
            }
            if (run) out->insert(out->end(), {SPR_TRANSPARENT_RUN, static_cast<UI8>(run)});
            run = 0;
            out->push_back(line[column]);
        }
        // A run never continues into the next row, because the reader starts each row at a new
        // code.
        if (run) out->insert(out->end(), {SPR_TRANSPARENT_RUN, static_cast<UI8>(run)});
    }
    return true;
}

// The row 0 0 7 9 0 with transparent index 0 becomes 254 2 2 7 9 254 1. An opaque 254 is allowed
// here, since it sits inside a counted run and is not taken for a marker.
bool EncodeSprLiteralRun(const UI8* pixels, SI32 width, SI32 height, UI8 transparent, std::vector<UI8>* out) {
    if (!EncodableSize(pixels, width, height, out)) return false;
    for (SI32 row = 0; row < height; ++row) {
        const UI8* line = pixels + static_cast<size_t>(row) * width;
        SI32 run = 0;
        // Kept as an index rather than a pointer, because appending may move the vector's storage.
        size_t countAt = 0;  // the reserved count byte of the open literal run
        SI32 literal = 0;
        auto closeLiteral = [&] {
            if (literal) (*out)[countAt] = static_cast<UI8>(literal);
            literal = 0;
        };
        for (SI32 column = 0; column < width; ++column) {
            if (line[column] == transparent) {
                closeLiteral();
                if (++run == kLiteralRunLongest) {
                    out->insert(out->end(), {SPR_TRANSPARENT_RUN, static_cast<UI8>(run)});
                    run = 0;
                }
                continue;
            }
            if (run) out->insert(out->end(), {SPR_TRANSPARENT_RUN, static_cast<UI8>(run)});
            run = 0;
            if (!literal) {
                countAt = out->size();
                out->push_back(0);
            }
            out->push_back(line[column]);
            // 300 opaque pixels become a run of 253 and one of 47; the next opaque pixel reserves
            // a new count byte.
            if (++literal == kLiteralRunLongest) closeLiteral();
        }
        closeLiteral();
        if (run) out->insert(out->end(), {SPR_TRANSPARENT_RUN, static_cast<UI8>(run)});
    }
    return true;
}

// Any nonzero encoding selects literal runs. Set width, height and encoding before the first frame
// and keep them, since Bytes writes a single header for all frames.
bool sSprImage::AddFrame(const UI8* pixels, UI8 transparent) {
    std::vector<UI8> bytes;
    const bool ok = encoding ? EncodeSprLiteralRun(pixels, width, height, transparent, &bytes)
                             : EncodeSprRunOnly(pixels, width, height, transparent, &bytes);
    if (ok) frames.push_back(std::move(bytes));
    return ok;
}

std::vector<UI8> sSprImage::Bytes() const {
    if (frames.size() > static_cast<size_t>(SPR_MAX_FRAMES)) return {};
    sSprHeader h{};
    h.uiVersion = version;
    h.uiEncoding = encoding;
    h.siXSize = width;
    h.siYSize = height;
    h.siFrameCount = static_cast<SI32>(frames.size());
    size_t dataSize = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Each offset is the sum of the sizes before it: frames of 40 and 60 bytes get offsets 0
        // and 40, and uiDataSize becomes 100.
        h.Frames[i].siOffset = static_cast<SI32>(dataSize);
        dataSize += frames[i].size();
    }
    h.uiDataSize = static_cast<UI32>(dataSize);
    const bool pal = version == SPR_VERSION_WITH_PALETTE;
    std::vector<UI8> out(sizeof h);
    std::memcpy(out.data(), &h, sizeof h);
    out.reserve(sizeof h + dataSize + (pal ? 2 * SPR_PALETTE_BYTES : 0));
    for (const auto& f : frames) out.insert(out.end(), f.begin(), f.end());
    if (pal) {
        const size_t at = out.size();
        out.resize(at + 2 * SPR_PALETTE_BYTES);
        // The 5-6-5 table must come first, because the loaders skip 512 bytes to reach the 5-5-5
        // one.
        std::memcpy(out.data() + at, palette565, SPR_PALETTE_BYTES);
        std::memcpy(out.data() + at + SPR_PALETTE_BYTES, palette555, SPR_PALETTE_BYTES);
    }
    return out;
}
