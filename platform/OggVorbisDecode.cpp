/*
 * Feeds a file or a block of memory to vorbisfile through callbacks, then decodes either one in
 * the same routine. The open functions reset the output and set up the source; DecodeOpened then
 * checks format and playing time, sizes the buffer and fills it. It takes over the opened stream
 * and clears it on every return, which also closes the file when there is one.
 */
#include "platform/OggVorbisDecode.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/Paths.h"

namespace platform {
namespace {

// A read position over borrowed bytes. pos never passes size, which keeps the subtraction in
// MemoryRead from wrapping.
struct MemorySource {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

size_t MemoryRead(void* ptr, size_t size, size_t count, void* source) {
    auto* m = static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    // Whole items only, as fread counts them: with 10 bytes left, a request for 5 items of 4 bytes
    // gives 2 items and moves pos by 8.
    const size_t items = std::min(count, (m->size - m->pos) / size);
    std::memcpy(ptr, m->data + m->pos, items * size);
    m->pos += items * size;
    return items;
}

int MemorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemorySource*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m->pos);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(m->size);
    else if (whence != SEEK_SET) return -1;
    const ogg_int64_t to = base + offset;
    // The end itself is a valid target, since vorbisfile seeks there to learn the length. A
    // refused seek leaves pos as it was.
    if (to < 0 || to > static_cast<ogg_int64_t>(m->size)) return -1;
    m->pos = static_cast<size_t>(to);
    return 0;
}

long MemoryTell(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->pos); }

size_t FileRead(void* ptr, size_t size, size_t count, void* source) {
    return std::fread(ptr, size, count, static_cast<FILE*>(source));
}
int FileSeek(void* source, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<FILE*>(source), static_cast<off_t>(offset), whence);
}
int FileClose(void* source) { return std::fclose(static_cast<FILE*>(source)); }
long FileTell(void* source) { return static_cast<long>(ftello(static_cast<FILE*>(source))); }

// Decodes an opened stream and clears it.
MusicLoad DecodeOpened(OggVorbis_File& vf, size_t maxBytes, DecodedMusic& out) {
    out = DecodedMusic{};
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        ov_clear(&vf);
        return MusicLoad::NotOgg;
    }
    const double seconds = ov_time_total(&vf, -1);
    // ov_time_total gives a negative error code for a stream it cannot seek in, so that case ends
    // here too.
    if (!std::isfinite(seconds) || seconds <= 0) {
        ov_clear(&vf);
        return MusicLoad::NoLength;
    }
    // Two bytes a sample: 2 seconds of stereo at 44100 Hz make 2 * 44100 * 2 * 2 = 352800 bytes.
    // The sum stays in double so that a huge length is compared with the limit before it is
    // narrowed to size_t.
    const double bytes = std::floor(seconds * static_cast<double>(info->rate) * info->channels * 2.0);
    if (bytes < 1) {
        ov_clear(&vf);
        return MusicLoad::NoLength;
    }
    if (bytes > static_cast<double>(maxBytes)) {
        ov_clear(&vf);
        return MusicLoad::TooLarge;
    }
    out.channels = info->channels;
    out.rate = info->rate;
    out.pcm.resize(static_cast<size_t>(bytes));
    size_t pos = 0;
    int section = 0;
    while (pos < out.pcm.size()) {
        const int want = static_cast<int>(std::min<size_t>(out.pcm.size() - pos, 1u << 16));
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. ov_read may return
        // far less than want, hence the loop.
        const long n = ov_read(&vf, reinterpret_cast<char*>(out.pcm.data() + pos), want, 0, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the data: the decoder goes on after it
        // End of stream or a decoding error: what was decoded so far is kept and still counts as
        // Ok.
        if (n <= 0) break;
        pos += static_cast<size_t>(n);
    }
    out.pcm.resize(pos);
    ov_clear(&vf);
    return MusicLoad::Ok;
}

}  // namespace

MusicLoad DecodeOggVorbisFile(const char* gamePath, size_t maxBytes, DecodedMusic& out) {
    out = DecodedMusic{};
    if (!gamePath || !*gamePath) return MusicLoad::NotOgg;
    FILE* f = OpenFile(gamePath, "rb");
    if (!f) return MusicLoad::NotOgg;
    ov_callbacks callbacks{FileRead, FileSeek, FileClose, FileTell};
    OggVorbis_File vf;
    if (ov_open_callbacks(f, &vf, nullptr, 0, callbacks) < 0) {
        std::fclose(f);  // a failed open leaves the file to its caller
        return MusicLoad::NotOgg;
    }
    // From here the FILE belongs to vf, and ov_clear closes it through FileClose.
    return DecodeOpened(vf, maxBytes, out);
}

MusicLoad DecodeOggVorbisMemory(const void* data, size_t size, size_t maxBytes, DecodedMusic& out) {
    out = DecodedMusic{};
    if (!data || size == 0) return MusicLoad::NotOgg;
    MemorySource source{static_cast<const uint8_t*>(data), size, 0};
    // No close callback, as the bytes stay the caller's. source lives on this stack frame, which
    // is enough because DecodeOpened clears vf before it returns.
    ov_callbacks callbacks{MemoryRead, MemorySeek, nullptr, MemoryTell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&source, &vf, nullptr, 0, callbacks) < 0) return MusicLoad::NotOgg;
    return DecodeOpened(vf, maxBytes, out);
}

}  // namespace platform
