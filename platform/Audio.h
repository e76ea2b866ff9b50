#pragma once
// Sound output in the terms of the game's sound code: effect sources, each holding one WAV file and
// heard around one listener, and music voices, each holding one whole decoded Ogg Vorbis file on a
// source that moves with the listener. Handles are small numbers, 0 for none. The program installs
// a back-end (platform_audio_openal); until then the null back-end answers "none" to everything.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

using AudioHandle = uint32_t;

// The most a music file may decode to: 256 MiB, about 25 minutes of 44.1 kHz stereo.
constexpr size_t kMaxMusicBytes = 256u << 20;

struct AudioListener {
    float gain = 1.0f;
    float doppler = 1.0f;
    float position[3] = {0, 0, 0};
    float velocity[3] = {0, 0, 0};
    float orientation[6] = {0, 0, -1, 0, 1, 0};  // "at", then "up"
};

// How loading a music file ended.
enum class MusicLoad {
    Ok,
    NotOgg,     // missing, unreadable, or nothing the decoder can open
    NoLength,   // the file tells no playing time (or none at all)
    TooLarge,   // it would decode to more than the limit
    BadFormat,  // a channel layout the output cannot take
    NoBuffer,   // decoded, but the output would not take the buffer
};

class Audio {
public:
    virtual ~Audio() = default;
    virtual const char* Name() const = 0;

    // The default output device; true once it is open. Close frees what is left and ends it.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool SetListener(const AudioListener& listener) = 0;

    // Makes a buffer from the WAV file (a game path) and a source playing it. Both handles are 0
    // when it fails; the reason goes to standard output.
    virtual bool LoadEffect(const char* file, AudioHandle* source, AudioHandle* buffer) = 0;
    virtual void FreeEffect(AudioHandle source, AudioHandle buffer) = 0;
    // Stops the source, then plays it from the start at (x, 0, 1) with the level as its reference
    // distance, which scales its loudness under the default distance model.
    virtual void PlayEffect(AudioHandle source, bool loop, float x, float level) = 0;
    virtual bool IsEffectPlaying(AudioHandle source) = 0;
    virtual void StopEffect(AudioHandle source) = 0;
    virtual void RewindEffect(AudioHandle source) = 0;
    virtual void PauseEffect(AudioHandle source) = 0;

    // Music voices.
    virtual AudioHandle CreateVoice() = 0;
    virtual void DestroyVoice(AudioHandle voice) = 0;
    // Releases the buffer the voice held, then decodes the file (a game path) whole into a new one
    // as 16-bit little-endian samples; `bytes` is the number decoded.
    virtual MusicLoad LoadVoice(AudioHandle voice, const char* file, uint32_t* bytes) = 0;
    // As LoadVoice, from `count` interleaved 16-bit samples of 1 or 2 channels already decoded (a
    // video clip's sound track).
    virtual MusicLoad LoadVoiceSamples(AudioHandle voice, const int16_t* samples, size_t count, int channels,
                                       int rate) = 0;
    virtual void UnloadVoice(AudioHandle voice) = 0;
    virtual void PlayVoice(AudioHandle voice, bool loop) = 0;
    // A stopped voice plays again from the start.
    virtual void StopVoice(AudioHandle voice) = 0;
    virtual void RewindVoice(AudioHandle voice) = 0;
    virtual bool IsVoicePlaying(AudioHandle voice) = 0;
    // The play position in bytes of the decoded buffer.
    virtual uint32_t GetVoiceCursor(AudioHandle voice) = 0;
    virtual bool SetVoiceGain(AudioHandle voice, float gain) = 0;
};

// The installed back-end, the null one when none is.
Audio& GetAudio();
// Installs a back-end (an empty pointer puts the null one back). Nothing may still hold handles of
// the one replaced.
void InstallAudio(std::unique_ptr<Audio> audio);
std::unique_ptr<Audio> MakeNullAudio();
bool IsNullAudio(const Audio& audio);
// The installed back-end, opened. When it opens no output device, the terminal is told in one line
// ("No sound device: sound is off") and the null back-end takes its place; the null back-end itself
// is sound turned off and says nothing.
Audio& OpenInstalledAudio();

// A music volume in hundredths of a decibel (0 full, -10,000 silent) as an output gain: 10^(v/2000).
float MusicVolumeToGain(int32_t volume);

}  // namespace platform
