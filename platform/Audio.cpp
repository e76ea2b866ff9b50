/*
 * Holds the one installed audio back-end and falls back to a silent one when there is none or its
 * device will not open. InstallAudio swaps the held object and turns an empty pointer into the
 * null back-end, so GetAudio has an object to return. A back-end is installed first and then
 * opened through OpenInstalledAudio; a reference taken from GetAudio dies when the next one is
 * installed.
 */
#include "platform/Audio.h"

#include <cmath>
#include <cstdio>

#include "platform/Terminal.h"

namespace platform {
namespace {

class NullAudio final : public Audio {
public:
    const char* Name() const override { return "null"; }
    bool Open() override { return false; }
    void Close() override {}
    bool SetListener(const AudioListener&) override { return false; }
    bool LoadEffect(const char*, AudioHandle* source, AudioHandle* buffer) override {
        if (source) *source = 0;
        if (buffer) *buffer = 0;
        return false;
    }
    void FreeEffect(AudioHandle, AudioHandle) override {}
    void PlayEffect(AudioHandle, bool, float, float) override {}
    bool IsEffectPlaying(AudioHandle) override { return false; }
    void StopEffect(AudioHandle) override {}
    void RewindEffect(AudioHandle) override {}
    void PauseEffect(AudioHandle) override {}
    AudioHandle CreateVoice() override { return 0; }
    void DestroyVoice(AudioHandle) override {}
    MusicLoad LoadVoice(AudioHandle, const char*, uint32_t* bytes) override {
        if (bytes) *bytes = 0;
        return MusicLoad::NoBuffer;
    }
    MusicLoad LoadVoiceSamples(AudioHandle, const int16_t*, size_t, int, int) override { return MusicLoad::NoBuffer; }
    void UnloadVoice(AudioHandle) override {}
    void PlayVoice(AudioHandle, bool) override {}
    void StopVoice(AudioHandle) override {}
    void RewindVoice(AudioHandle) override {}
    bool IsVoicePlaying(AudioHandle) override { return false; }
    uint32_t GetVoiceCursor(AudioHandle) override { return 0; }
    bool SetVoiceGain(AudioHandle, float) override { return false; }
};

// Built at the first call, so a caller running during static initialisation also finds the null
// back-end in place.
std::unique_ptr<Audio>& Installed() {
    static std::unique_ptr<Audio> audio = MakeNullAudio();
    return audio;
}

}  // namespace

Audio& GetAudio() { return *Installed(); }

void InstallAudio(std::unique_ptr<Audio> audio) {
    Installed() = audio ? std::move(audio) : MakeNullAudio();
}

std::unique_ptr<Audio> MakeNullAudio() { return std::make_unique<NullAudio>(); }

bool IsNullAudio(const Audio& audio) { return dynamic_cast<const NullAudio*>(&audio) != nullptr; }

Audio& OpenInstalledAudio() {
    Audio& audio = GetAudio();
    // The null check comes first because the null back-end's Open answers false, which would print
    // the message below.
    if (IsNullAudio(audio) || audio.Open()) return audio;
    WriteToTerminal(stderr, "No sound device: sound is off\n");
    InstallAudio(nullptr);
    // InstallAudio has destroyed the object `audio` refers to, so the new one must be fetched.
    return GetAudio();
}

float MusicVolumeToGain(int32_t volume) {
    if (volume >= 0) return 1.0f;
    // The formula alone would still give 0.00001 at -10000, so silence is cut to exactly 0. In
    // between, -2000 gives 0.1 and -600 about 0.5.
    if (volume <= -10000) return 0.0f;
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

}  // namespace platform
