/*
 * Drives one output voice through its life: Create makes it, Open fills it with a file, Play and
 * Stop run it, Destroy gives it back. Calls that need a loaded file do nothing and return false,
 * where they return a value, if there is none. Looping relies on IsPlaying being called regularly,
 * since that call also rewinds or restarts the voice.
 */
#include "graphics/CSoundMusic.h"

#include <cstring>

#include "platform/CodePage.h"
#include "platform/ErrorSink.h"

bool CSoundMusic::Create() {
    // A second call makes no second voice; after a failure the handle is 0, so calling again
    // retries.
    if (m_voice) return m_bReady;
    m_voice = m_audio.CreateVoice();
    m_bReady = m_bCreated = m_voice != 0;
    return m_bReady;
}

bool CSoundMusic::Open(const char* file) {
    if (!m_bReady) return false;
    // the old buffer goes whether or not it still plays (unloading stops the voice)
    m_audio.UnloadVoice(m_voice);
    m_bLoaded = false;
    m_bLooping = false;
    m_szFile[0] = 0;
    m_uiEndPosition = 0;

    UI32 bytes = 0;
    const platform::MusicLoad result = m_audio.LoadVoice(m_voice, file, &bytes);
    if (result == platform::MusicLoad::NoBuffer) {
        platform::ShowError("AeF", "CreawteSoundBuffer Error");
        return false;
    }
    if (result != platform::MusicLoad::Ok) return false;
    m_uiEndPosition = bytes;
    m_audio.SetVoiceGain(m_voice, platform::MusicVolumeToGain(m_siVolume));
    // The name is stored only after a successful load, so IsFile does not match a refused file.
    platform::CopyText(m_szFile, sizeof m_szFile, file);
    m_bLoaded = true;
    return true;
}

bool CSoundMusic::Play(SI32 volume, bool loop) {
    if (!HasBuffer()) return false;
    if (m_audio.IsVoicePlaying(m_voice)) {
        m_audio.RewindVoice(m_voice);
        m_audio.StopVoice(m_voice);
    }
    SetVolume(volume);
    m_bLooping = loop;
    m_audio.PlayVoice(m_voice, loop);
    return true;
}

bool CSoundMusic::IsPlaying() {
    if (!HasBuffer()) return false;
    if (m_audio.IsVoicePlaying(m_voice)) {
        // With an end position of 1000000, a cursor at 400000 counts as playing. At 1000000 a
        // looping voice is rewound and still counts, while any other is stopped and reported as
        // ended.
        if (m_audio.GetVoiceCursor(m_voice) < m_uiEndPosition) return true;
        if (m_bLooping) {
            m_audio.RewindVoice(m_voice);
            return true;
        }
        m_audio.StopVoice(m_voice);
        return false;
    }
    if (m_bLooping) return Play(m_siVolume, true);
    return false;
}

void CSoundMusic::Stop() {
    if (!HasBuffer()) return;
    m_audio.StopVoice(m_voice);
    // Without this, the next IsPlaying would take the stopped voice for a loop to be restarted.
    m_bLooping = false;
}

bool CSoundMusic::SetVolume(SI32 volume) {
    if (!HasBuffer()) return false;
    // Kept even if the output then refuses the gain; a slot without a file keeps its old volume.
    m_siVolume = volume;
    if (!m_audio.SetVoiceGain(m_voice, platform::MusicVolumeToGain(volume))) {
        platform::ShowError("error", "error");
        return false;
    }
    return true;
}

void CSoundMusic::Release() {
    if (HasBuffer()) m_audio.StopVoice(m_voice);
    if (m_voice) m_audio.UnloadVoice(m_voice);
    m_bLoaded = false;
    m_bLooping = false;
    m_szFile[0] = 0;
    m_uiEndPosition = 0;
}

void CSoundMusic::Destroy() {
    Release();
    if (m_voice) m_audio.DestroyVoice(m_voice);
    // The zero handle makes a repeated Destroy harmless and lets Create make a new voice.
    m_voice = 0;
    m_bReady = m_bCreated = false;
}

bool CSoundMusic::IsFile(const char* path) const { return path && std::strcmp(m_szFile, path) == 0; }
