#pragma once
// A sound back-end for tests: it plays nothing, records every call and keeps the state a real output
// would have (what each source and voice holds, whether it plays), which the test changes by hand:
// a sound "ends" only when the test says so.
#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

class RecordingAudio final : public Audio {
public:
    struct Effect {
        std::string file;
        AudioHandle buffer = 0;
        bool playing = false;
        bool loop = false;
        float x = 0;
        float level = 1;
    };
    struct EffectPlay {
        AudioHandle source;
        std::string file;
        bool loop;
        float x;
        float level;
    };
    struct Voice {
        std::string file;
        bool loaded = false;
        bool playing = false;
        bool loop = false;
        uint32_t bytes = 0;
        uint32_t cursor = 0;
        float gain = 1;
    };

    // Answers the test chooses.
    bool openResult = true;
    bool listenerResult = true;
    bool effectLoadResult = true;
    bool voiceGainResult = true;
    MusicLoad voiceLoadResult = MusicLoad::Ok;
    uint32_t voiceBytes = 4096;

    // What happened.
    bool open = false;
    int closes = 0;
    AudioListener listener;
    std::vector<std::string> effectLoads;  // every file loaded, in order
    std::vector<EffectPlay> effectPlays;   // every start, in order
    std::map<AudioHandle, Effect> effects;  // live sources
    std::vector<std::string> voiceLoads;
    std::vector<AudioHandle> voiceStops;
    std::map<AudioHandle, Voice> voices;   // live voices

    // The test's hands.
    void EndEffects();
    void SetEffectPlaying(AudioHandle source, bool playing);
    void EndVoice(AudioHandle voice);  // a non-looping voice reaches its end
    void SetVoiceCursor(AudioHandle voice, uint32_t cursor);
    size_t PlayingEffects() const;

    const char* Name() const override { return "recording"; }
    bool Open() override;
    void Close() override;
    bool SetListener(const AudioListener& l) override;
    bool LoadEffect(const char* file, AudioHandle* source, AudioHandle* buffer) override;
    void FreeEffect(AudioHandle source, AudioHandle buffer) override;
    void PlayEffect(AudioHandle source, bool loop, float x, float level) override;
    bool IsEffectPlaying(AudioHandle source) override;
    void StopEffect(AudioHandle source) override;
    void RewindEffect(AudioHandle source) override;
    void PauseEffect(AudioHandle source) override;
    AudioHandle CreateVoice() override;
    void DestroyVoice(AudioHandle voice) override;
    MusicLoad LoadVoice(AudioHandle voice, const char* file, uint32_t* bytes) override;
    // Recorded as a load of the file "<samples>".
    MusicLoad LoadVoiceSamples(AudioHandle voice, const int16_t* samples, size_t count, int channels,
                               int rate) override;
    void UnloadVoice(AudioHandle voice) override;
    void PlayVoice(AudioHandle voice, bool loop) override;
    void StopVoice(AudioHandle voice) override;
    void RewindVoice(AudioHandle voice) override;
    bool IsVoicePlaying(AudioHandle voice) override;
    uint32_t GetVoiceCursor(AudioHandle voice) override;
    bool SetVoiceGain(AudioHandle voice, float gain) override;

private:
    AudioHandle m_next = 1;
};

}  // namespace platform
