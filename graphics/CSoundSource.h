#pragma once
// One effect source: it holds one WAV file and keeps it after playing, so that a later request for
// the same file plays again without loading it anew.
#include "NLib/NDataTypes.h"
#include "platform/Audio.h"

class CSoundSource {
public:
    static constexpr size_t kFileSize = 128;

    explicit CSoundSource(platform::Audio& audio) : m_audio(audio) {}
    ~CSoundSource() { Free(); }
    CSoundSource(const CSoundSource&) = delete;
    CSoundSource& operator=(const CSoundSource&) = delete;

    // Makes the buffer and the source of the file; false (and nothing held) when the output fails.
    bool Load(const char* file);
    // Plays from the start at (x, 0, 1); the level becomes the reference distance.
    void PlayAt(bool loop, float x, float level);
    // Load, then on success keep the path and PlayAt.
    bool LoadAndPlay(const char* file, bool loop, float x, float level);
    bool IsPlaying() const;
    void Stop();
    void Rewind();
    void Pause();
    // Stops it and lets the file go: position (0, 0, 1), reference distance 1.
    void Free();
    // The held path equals this one exactly.
    bool IsFile(const char* path) const;

    const char* GetFile() const { return m_szFile; }
    float GetLevel() const { return m_fLevel; }
    platform::AudioHandle GetSourceName() const { return m_uiSource; }

private:
    platform::Audio& m_audio;
    char m_szFile[kFileSize] = {};
    platform::AudioHandle m_uiSource = 0;
    platform::AudioHandle m_uiBuffer = 0;
    float m_fPosition[3] = {0, 0, 1};
    float m_fLevel = 1.0f;
};
