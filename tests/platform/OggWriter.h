#pragma once
// Sound files for tests, written with the reference encoder: an Ogg Vorbis tone and a plain PCM WAV.
#include <cstdint>
#include <vector>

namespace testsupport {

// `frames` sample frames of a quiet tone at `rate` Hz in `channels` channels, as an Ogg Vorbis file.
std::vector<uint8_t> EncodeOggTone(int channels, long rate, long frames);
// The same tone as a 16-bit PCM WAV file.
std::vector<uint8_t> EncodeWavTone(int channels, long rate, long frames);

}  // namespace testsupport
