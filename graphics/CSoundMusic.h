#pragma once
// One music slot: a voice of the output holding one whole decoded Ogg Vorbis file. Volumes are in
// hundredths of a decibel (0 full, negative quieter).
#include "NLib/NDataTypes.h"
#include "platform/Audio.h"

class CSoundMusic {
public:
    static constexpr size_t kFileSize = 260;
    static constexpr SI32 kDefaultVolume = -1000;

    explicit CSoundMusic(platform::Audio& audio) : m_audio(audio) {}
    ~CSoundMusic() { Destroy(); }
    CSoundMusic(const CSoundMusic&) = delete;
    CSoundMusic& operator=(const CSoundMusic&) = delete;

    // Makes the slot's voice; false (not ready) when the output has none.
    bool Create();
    // Lets the old file go, then decodes the new one whole. False, and the slot empty, when the slot
    // is not ready or the file is refused.
    bool Open(const char* file);
    // Plays the loaded file from the start at the volume.
    bool Play(SI32 volume, bool loop);
    // Also keeps a looping slot going: one found stopped is started again.
    bool IsPlaying();
    void Stop();
    bool SetVolume(SI32 volume);
    SI32 GetVolume() const { return m_siVolume; }
    // Stops it if it plays and lets the file go.
    void Release();
    // Release, then the voice itself.
    void Destroy();
    // Exact, case-sensitive comparison with the loaded path.
    bool IsFile(const char* path) const;

    bool IsReady() const { return m_bReady; }
    bool IsLoaded() const { return m_bLoaded; }
    bool IsLooping() const { return m_bLooping; }
    UI32 GetEndPosition() const { return m_uiEndPosition; }
    const char* GetFile() const { return m_szFile; }
    platform::AudioHandle GetVoice() const { return m_voice; }

private:
    bool HasBuffer() const { return m_bReady && m_bLoaded && m_voice; }

    platform::Audio& m_audio;
    char m_szFile[kFileSize] = {};
    bool m_bReady = false;
    bool m_bCreated = false;
    SI32 m_siVolume = kDefaultVolume;
    platform::AudioHandle m_voice = 0;
    bool m_bLoaded = false;
    bool m_bLooping = false;
    UI32 m_uiEndPosition = 0;  // bytes decoded
};
