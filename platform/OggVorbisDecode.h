#pragma once
// Whole-file Ogg Vorbis decoding for the music voices: 16-bit signed little-endian samples,
// interleaved. The buffer is sized from the file's playing time and decoding stops at its end; a file
// that the decoder cannot open, that tells no playing time, or whose samples would take more than
// the limit is refused before anything is allocated.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Audio.h"

namespace platform {

struct DecodedMusic {
    std::vector<uint8_t> pcm;  // its size is the number of bytes decoded
    int channels = 0;
    long rate = 0;
};

MusicLoad DecodeOggVorbisFile(const char* gamePath, size_t maxBytes, DecodedMusic& out);
MusicLoad DecodeOggVorbisMemory(const void* data, size_t size, size_t maxBytes, DecodedMusic& out);

}  // namespace platform
