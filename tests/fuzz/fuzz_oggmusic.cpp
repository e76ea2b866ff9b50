// Music files from outside: whatever the decoder makes of the bytes, a refused file yields nothing
// and an accepted one never more than the limit.
#include <cstddef>
#include <cstdint>

#include "platform/OggVorbisDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kLimit = 1u << 20;
    platform::DecodedMusic music;
    const platform::MusicLoad result = platform::DecodeOggVorbisMemory(data, size, kLimit, music);
    if (result == platform::MusicLoad::Ok) {
        if (music.pcm.size() > kLimit || music.channels < 1 || music.rate < 1) __builtin_trap();
    } else if (!music.pcm.empty()) {
        __builtin_trap();
    }
    return 0;
}
