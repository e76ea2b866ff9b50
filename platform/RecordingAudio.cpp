/*
 * Keeps sources and voices in two maps keyed by handle, and appends loads, effect plays and voice
 * stops to vectors in call order. Handles come from one counter that starts at 1, which leaves 0
 * to mean none. LoadEffect and CreateVoice give out handles only while the back-end is open; a
 * call with an unknown handle leaves both maps as they were.
 */
#include "platform/RecordingAudio.h"

namespace platform {

void RecordingAudio::EndEffects() {
    for (auto& [handle, e] : effects) e.playing = false;
}

void RecordingAudio::SetEffectPlaying(AudioHandle source, bool playing) {
    auto it = effects.find(source);
    if (it != effects.end()) it->second.playing = playing;
}

void RecordingAudio::EndVoice(AudioHandle voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    it->second.playing = false;
    it->second.cursor = 0;
}

void RecordingAudio::SetVoiceCursor(AudioHandle voice, uint32_t cursor) {
    auto it = voices.find(voice);
    if (it != voices.end()) it->second.cursor = cursor;
}

size_t RecordingAudio::PlayingEffects() const {
    size_t n = 0;
    for (const auto& [handle, e] : effects) n += e.playing ? 1 : 0;
    return n;
}

bool RecordingAudio::Open() {
    open = openResult;
    return open;
}

void RecordingAudio::Close() {
    // Sources and voices stay in their maps after a close, playing flags included.
    ++closes;
    open = false;
}

bool RecordingAudio::SetListener(const AudioListener& l) {
    // Stored even when the answer is false, so a test can still see what was asked for.
    listener = l;
    return open && listenerResult;
}

bool RecordingAudio::LoadEffect(const char* file, AudioHandle* source, AudioHandle* buffer) {
    *source = *buffer = 0;
    // Recorded before the checks: a refused load is listed too, with both handles left at 0.
    effectLoads.push_back(file ? file : "");
    if (!open || !effectLoadResult) return false;
    *buffer = m_next++;
    *source = m_next++;
    // On a new object the first load gets buffer 1 and source 2; only the source is a key in
    // effects.
    Effect& e = effects[*source];
    e.file = file ? file : "";
    e.buffer = *buffer;
    return true;
}

void RecordingAudio::FreeEffect(AudioHandle source, AudioHandle) { effects.erase(source); }

void RecordingAudio::PlayEffect(AudioHandle source, bool loop, float x, float level) {
    auto it = effects.find(source);
    if (it == effects.end()) return;
    it->second.playing = true;
    it->second.loop = loop;
    it->second.x = x;
    it->second.level = level;
    // The entry holds its own copy of the file name, so it outlasts FreeEffect.
    effectPlays.push_back({source, it->second.file, loop, x, level});
}

bool RecordingAudio::IsEffectPlaying(AudioHandle source) {
    auto it = effects.find(source);
    return it != effects.end() && it->second.playing;
}

// Stop, rewind and pause come to the same thing here, since an Effect holds no position.
void RecordingAudio::StopEffect(AudioHandle source) { SetEffectPlaying(source, false); }
void RecordingAudio::RewindEffect(AudioHandle source) { SetEffectPlaying(source, false); }
void RecordingAudio::PauseEffect(AudioHandle source) { SetEffectPlaying(source, false); }

AudioHandle RecordingAudio::CreateVoice() {
    if (!open) return 0;
    AudioHandle h = m_next++;
    voices[h] = Voice{};
    return h;
}

void RecordingAudio::DestroyVoice(AudioHandle voice) { voices.erase(voice); }

MusicLoad RecordingAudio::LoadVoice(AudioHandle voice, const char* file, uint32_t* bytes) {
    *bytes = 0;
    auto it = voices.find(voice);
    if (it == voices.end()) return MusicLoad::NoBuffer;
    voiceLoads.push_back(file ? file : "");
    // Reset before the chosen result is looked at, so a failed load leaves the voice empty, silent
    // and back at gain 1.
    it->second = Voice{};
    if (voiceLoadResult != MusicLoad::Ok) return voiceLoadResult;
    it->second.file = file ? file : "";
    it->second.loaded = true;
    it->second.bytes = voiceBytes;
    *bytes = voiceBytes;
    return MusicLoad::Ok;
}

MusicLoad RecordingAudio::LoadVoiceSamples(AudioHandle voice, const int16_t*, size_t count, int, int) {
    uint32_t bytes = 0;
    const uint32_t kept = voiceBytes;
    // LoadVoice takes its size from voiceBytes, so the samples' size stands in during the call and
    // the test's value is put back after: 1000 samples count as 2000 bytes.
    voiceBytes = static_cast<uint32_t>(count * sizeof(int16_t));
    const MusicLoad result = LoadVoice(voice, "<samples>", &bytes);
    voiceBytes = kept;
    return result;
}

void RecordingAudio::UnloadVoice(AudioHandle voice) {
    auto it = voices.find(voice);
    if (it != voices.end()) it->second = Voice{};
}

void RecordingAudio::PlayVoice(AudioHandle voice, bool loop) {
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second.loaded) return;
    // The cursor is not touched, so play goes on from where it was left.
    it->second.playing = true;
    it->second.loop = loop;
}

void RecordingAudio::StopVoice(AudioHandle voice) {
    // Recorded even for an unknown voice; EndVoice also puts a known one's cursor back to 0.
    voiceStops.push_back(voice);
    EndVoice(voice);
}

void RecordingAudio::RewindVoice(AudioHandle voice) { SetVoiceCursor(voice, 0); }

bool RecordingAudio::IsVoicePlaying(AudioHandle voice) {
    auto it = voices.find(voice);
    return it != voices.end() && it->second.playing;
}

uint32_t RecordingAudio::GetVoiceCursor(AudioHandle voice) {
    auto it = voices.find(voice);
    return it == voices.end() ? 0 : it->second.cursor;
}

bool RecordingAudio::SetVoiceGain(AudioHandle voice, float gain) {
    auto it = voices.find(voice);
    if (it == voices.end() || !voiceGainResult) return false;
    it->second.gain = gain;
    return true;
}

}  // namespace platform
