/*
 * Drives one effect of the audio output through a pair of handles, where zero means nothing is
 * held. Load fills the handles, the playback calls pass the source handle on, and Free returns
 * both. Without a source the playback calls do nothing.
 */
#include "graphics/CSoundSource.h"

#include <cstring>

#include "platform/CodePage.h"

bool CSoundSource::Load(const char* file) {
    // What is held must go first, because LoadEffect writes over both handles and the old pair
    // could no longer be freed.
    if (m_uiSource || m_uiBuffer) Free();
    return m_audio.LoadEffect(file, &m_uiSource, &m_uiBuffer);
}

void CSoundSource::PlayAt(bool loop, float x, float level) {
    m_fPosition[0] = x;
    m_fPosition[1] = 0;
    m_fPosition[2] = 1;
    m_fLevel = level;
    if (m_uiSource) m_audio.PlayEffect(m_uiSource, loop, x, level);
}

bool CSoundSource::LoadAndPlay(const char* file, bool loop, float x, float level) {
    if (!Load(file)) return false;
    platform::CopyText(m_szFile, sizeof m_szFile, file);
    PlayAt(loop, x, level);
    return true;
}

bool CSoundSource::IsPlaying() const { return m_uiSource && m_audio.IsEffectPlaying(m_uiSource); }

void CSoundSource::Stop() {
    if (m_uiSource) m_audio.StopEffect(m_uiSource);
}

void CSoundSource::Rewind() {
    if (m_uiSource) m_audio.RewindEffect(m_uiSource);
}

void CSoundSource::Pause() {
    if (m_uiSource) m_audio.PauseEffect(m_uiSource);
}

void CSoundSource::Free() {
    if (IsPlaying()) Stop();
    if (m_uiSource || m_uiBuffer) m_audio.FreeEffect(m_uiSource, m_uiBuffer);
    // Zeroed handles make a second Free, such as the destructor's, skip the audio calls.
    m_uiSource = m_uiBuffer = 0;
    m_szFile[0] = 0;
    m_fPosition[0] = m_fPosition[1] = 0;
    m_fPosition[2] = 1;
    m_fLevel = 1.0f;
}

bool CSoundSource::IsFile(const char* path) const { return path && std::strcmp(m_szFile, path) == 0; }
