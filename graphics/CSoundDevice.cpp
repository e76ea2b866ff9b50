/*
 * Plays sounds through one audio output, using a fixed pool of effect sources and a smaller pool
 * of music slots. A request first looks for a source or slot that already holds the file, and
 * otherwise walks a ring from a stored cursor to one that is not playing. Init has to come before
 * music can sound, since it makes the voices. The listener stays at the origin, so an effect's x
 * is its offset from the listener.
 */
#include "graphics/CSoundDevice.h"

#include <cstdio>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/Terminal.h"

namespace {

// "Sound device initialisation error", in the Korean edition's code page.
constexpr char kInitErrorText[] =
    "\xbb\xe7\xbf\xee\xb5\xe5 \xc0\xe5\xc4\xa1 \xc3\xca\xb1\xe2\xc8\xad \xbf\xa1\xb7\xaf\n";

}  // namespace

CSoundDevice::CSoundDevice() : CSoundDevice(platform::OpenInstalledAudio()) {}

CSoundDevice::CSoundDevice(platform::Audio& audio) : m_audio(audio) {
    for (auto& m : m_music) m = std::make_unique<CSoundMusic>(m_audio);
    for (auto& s : m_sources) s = std::make_unique<CSoundSource>(m_audio);
}

// The voices are destroyed before the output closes. The slots' own destructors run after this
// body, find no voice left and make no further call to the output.
CSoundDevice::~CSoundDevice() {
    StopAll();
    for (auto& s : m_sources) s->Free();
    for (auto& m : m_music) m->Destroy();
    m_audio.Close();
}

bool CSoundDevice::Init() {
    // the output opens first: music voices cannot be made without it
    m_audio.Open();
    for (auto& m : m_music) m->Create();
    // The result of the first Open is not looked at; SetupListener calls Open again, and that
    // answer decides what Init returns.
    if (!SetupListener()) {
        // the null back-end is sound turned off, told when it took the device's place
        if (!platform::IsNullAudio(m_audio)) platform::WriteToTerminal(stdout, kInitErrorText, platform::CodePage::CP949);
        return false;
    }
    return true;
}

bool CSoundDevice::SetupListener() {
    if (!m_audio.Open()) return false;
    platform::AudioListener l;
    l.gain = 1.0f;
    l.doppler = 1.0f;
    std::memcpy(l.position, m_fListenerPosition, sizeof l.position);
    std::memcpy(l.velocity, m_fListenerVelocity, sizeof l.velocity);
    std::memcpy(l.orientation, m_fListenerOrientation, sizeof l.orientation);
    return m_audio.SetListener(l);
}

// True means the request was dealt with, not that a sound began: it is also returned when a
// playing file is left alone and when a load fails.
bool CSoundDevice::PlayEffect(const char* file, bool loop, bool restart, float x, float level,
                              bool allowSecond) {
    if (!m_bEffectsEnabled || !file) return false;
    level *= m_fEffectLevel;
    if (!platform::FileExists(file)) {
        platform::ShowError(file, file);
        return false;
    }
    if (std::strlen(file) >= 2) {
        for (auto& s : m_sources) {
            if (!s->IsFile(file)) continue;
            // Only the first source holding the file is considered. With restart it is used at
            // once, so allowSecond matters only for a file still playing without restart: false
            // drops the request, true goes on to the ring.
            if (restart || !s->IsPlaying()) {
                s->PlayAt(loop, x, level);
                return true;
            }
            if (!allowSecond) return true;
            break;
        }
    }
    // At most one full round. With the cursor at 18 and sources 18 and 19 playing, the search
    // wraps to 0; if that is idle it takes the file and the cursor moves on to 1. After a round
    // without success the cursor is back where it began.
    for (SI32 tries = 0; tries < kEffectSourceCount; ++tries) {
        CSoundSource& s = *m_sources[m_uiEffectCursor];
        if (s.IsPlaying()) {
            m_uiEffectCursor = static_cast<UI8>((m_uiEffectCursor + 1) % kEffectSourceCount);
            continue;
        }
        s.Free();
        s.LoadAndPlay(file, loop, x, level);  // a failed load leaves the source empty
        m_uiEffectCursor = static_cast<UI8>((m_uiEffectCursor + 1) % kEffectSourceCount);
        return true;
    }
    return false;
}

bool CSoundDevice::PlayMusic(const char* file, bool loop, bool restart) {
    if (!m_bMusicEnabled || !file || !platform::FileExists(file)) return false;
    for (auto& m : m_music) {
        // A track already playing without restart keeps its current volume and loop setting; the
        // arguments of this call do not reach it.
        if (!m->IsFile(file)) continue;
        if (restart) {
            m->Stop();
            m->Play(m_siMusicVolume, loop);
        } else if (!m->IsPlaying()) {
            m->Play(m_siMusicVolume, loop);
        }
        return true;
    }
    for (SI32 tries = 0; tries < kMusicSlotCount; ++tries) {
        CSoundMusic& m = *m_music[m_uiMusicCursor];
        if (m.IsPlaying()) {
            m_uiMusicCursor = static_cast<UI8>((m_uiMusicCursor + 1) % kMusicSlotCount);
            continue;
        }
        m.Open(file);  // a refused file leaves the slot empty and silent
        // Play does nothing on a slot whose Open failed, yet the result is still true and the
        // cursor still moves on.
        m.Play(m_siMusicVolume, loop);
        m_uiMusicCursor = static_cast<UI8>((m_uiMusicCursor + 1) % kMusicSlotCount);
        return true;
    }
    return false;
}

void CSoundDevice::StopAll() {
    for (auto& s : m_sources) s->Stop();
    StopMusic();
}

void CSoundDevice::StopMusic() {
    for (auto& m : m_music) m->Stop();
}

void CSoundDevice::EnableEffects(bool on) {
    m_bEffectsEnabled = on;
    if (!on)
        for (auto& s : m_sources) s->Stop();
}

void CSoundDevice::EnableMusic(bool on) {
    m_bMusicEnabled = on;
    // Stopping also clears the loop flags, so a later IsMusicPlaying does not revive the tracks.
    // Switching music on again resumes nothing; a new PlayMusic is needed.
    if (!on) StopMusic();
}

void CSoundDevice::SetMusicVolume(SI32 volume) {
    m_siMusicVolume = volume;
    // Slots without a file ignore this, but PlayMusic passes the stored setting when it starts
    // one.
    for (auto& m : m_music) m->SetVolume(volume);
}

bool CSoundDevice::IsMusicPlaying() {
    bool playing = false;
    // IsPlaying stands before the || so that both slots are polled: the call also rewinds or
    // restarts looping tracks, and the other order would skip it once one slot was found playing.
    for (auto& m : m_music) playing = m->IsPlaying() || playing;
    return playing;
}

void CSoundDevice::StopEffect(SI32 index) {
    if (index >= 0 && index < kEffectSourceCount) m_sources[index]->Stop();
}

bool CSoundDevice::GetEffectGain(const char* file, float* level) const {
    if (level) *level = 0;
    for (const auto& s : m_sources) {
        if (!s->IsFile(file)) continue;
        if (level) *level = s->GetLevel();
        return true;
    }
    return false;
}

bool CSoundDevice::GetMusicVolume(const char* file, SI32* volume) const {
    if (volume) *volume = CSoundMusic::kDefaultVolume;
    for (const auto& m : m_music) {
        if (!m->IsFile(file)) continue;
        if (volume) *volume = m->GetVolume();
        return true;
    }
    return false;
}
