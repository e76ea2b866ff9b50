#pragma once
// The sound back-end on OpenAL (opened through freealut, WAV files loaded by it) with music decoded
// by vorbisfile into one buffer per voice.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Audio.h"

namespace platform {

class OpenAlAudio final : public Audio {
public:
    // The default output device, or the one OpenAL knows by that name.
    explicit OpenAlAudio(std::string deviceName = {}) : m_deviceName(std::move(deviceName)) {}
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    // The most a music file may decode to (kMaxMusicBytes unless a test lowers it).
    void SetMusicByteLimit(size_t bytes) { m_musicLimit = bytes; }
    bool IsOpen() const { return m_open; }

    const char* Name() const override { return "openal"; }
    bool Open() override;
    void Close() override;
    bool SetListener(const AudioListener& listener) override;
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
    // The decoded samples become the voice's buffer.
    MusicLoad SetVoiceBuffer(AudioHandle voice, const void* pcm, size_t pcmBytes, int channels, int rate,
                             uint32_t* bytes);
    bool IsSource(AudioHandle source) const { return m_open && m_effectSources.count(source); }
    bool IsVoice(AudioHandle voice) const { return m_open && m_voices.count(voice); }

    std::string m_deviceName;
    void* m_device = nullptr;   // ALCdevice: no device header here
    void* m_context = nullptr;  // ALCcontext
    bool m_open = false;
    size_t m_musicLimit = kMaxMusicBytes;
    std::set<AudioHandle> m_effectSources;
    std::set<AudioHandle> m_effectBuffers;
    std::map<AudioHandle, AudioHandle> m_voices;  // voice source -> its buffer (0 none)
};

}  // namespace platform
