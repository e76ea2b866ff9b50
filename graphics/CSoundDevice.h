#pragma once
// The sound output of the client: two music slots (a music track and an ambience track can sound
// together), a ring of 20 effect sources around one listener, and the switches and levels of the
// sound options.
#include <array>
#include <memory>

#include "NLib/NDataTypes.h"
#include "graphics/CSoundMusic.h"
#include "graphics/CSoundSource.h"
#include "platform/Audio.h"

class CSoundDevice {
public:
    static constexpr SI32 kEffectSourceCount = 20;
    static constexpr SI32 kMusicSlotCount = 2;

    // On the installed output back-end, which must outlive the device; without an output device,
    // on the null back-end put in its place.
    CSoundDevice();
    explicit CSoundDevice(platform::Audio& audio);
    ~CSoundDevice();
    CSoundDevice(const CSoundDevice&) = delete;
    CSoundDevice& operator=(const CSoundDevice&) = delete;

    // Opens the output, makes the two music slots and sets up the listener; false when the listener
    // could not be set up (later calls then play nothing where the output fails).
    bool Init();

    // A WAV file (full path) at x, the level scaled by the effect level. A file that a source holds is
    // played on it again: at once with restart or when it has ended; while it plays the request is
    // ignored unless a second copy is allowed. Otherwise the next source in the ring that is not
    // playing takes the file. False when effects are off, the file is missing (reported) or all 20
    // sources play.
    bool PlayEffect(const char* file, bool loop, bool restart, float x, float level, bool allowSecond);
    // An Ogg file on the slot already holding it, else on the next free slot. False when music is off,
    // the file is missing or both slots play another file.
    bool PlayMusic(const char* file, bool loop, bool restart);
    void StopAll();
    void StopMusic();
    void EnableEffects(bool on);
    void EnableMusic(bool on);
    void SetEffectGain(float level) { m_fEffectLevel = level; }
    void SetMusicVolume(SI32 volume);

    bool IsMusicPlaying();
    void StopEffect(SI32 index);
    // The reference distance of the source holding the file; 0 and false when none holds it.
    bool GetEffectGain(const char* file, float* level) const;
    // The volume of the slot holding the file; -1000 and false when none holds it.
    bool GetMusicVolume(const char* file, SI32* volume) const;

    bool IsEffectsEnabled() const { return m_bEffectsEnabled; }
    bool IsMusicEnabled() const { return m_bMusicEnabled; }
    float GetEffectLevel() const { return m_fEffectLevel; }
    SI32 GetMusicVolumeSetting() const { return m_siMusicVolume; }
    UI8 GetEffectCursor() const { return m_uiEffectCursor; }
    UI8 GetMusicCursor() const { return m_uiMusicCursor; }
    CSoundSource& GetSource(SI32 index) { return *m_sources[index]; }
    CSoundMusic& GetMusic(SI32 index) { return *m_music[index]; }

private:
    bool SetupListener();

    platform::Audio& m_audio;
    UI8 m_uiEffectCursor = 0;
    UI8 m_uiMusicCursor = 0;
    bool m_bEffectsEnabled = true;
    bool m_bMusicEnabled = true;
    float m_fListenerPosition[3] = {0, 0, 0};
    float m_fListenerVelocity[3] = {0, 0, 0};
    float m_fListenerOrientation[6] = {0, 0, -1, 0, 1, 0};
    std::array<std::unique_ptr<CSoundMusic>, kMusicSlotCount> m_music;
    std::array<std::unique_ptr<CSoundSource>, kEffectSourceCount> m_sources;
    float m_fEffectLevel = 1.0f;
    SI32 m_siMusicVolume = CSoundMusic::kDefaultVolume;
};
