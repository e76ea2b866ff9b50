/*
 * Plays WAV effects and decoded music through one OpenAL device and context. Open must succeed
 * before the other calls do anything; they check m_open, directly or through IsSource and IsVoice.
 * Handles are OpenAL's own names, recorded in two sets for effects and in a map from voice to
 * buffer for music, so unknown or already freed handles are ignored and Close can release what is
 * left. A music load runs from UnloadVoice through decoding or the caller's samples to
 * SetVoiceBuffer.
 */
#include "platform/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alut.h>
#include <alsa/asoundlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/OggVorbisDecode.h"
#include "platform/Paths.h"
#include "platform/Terminal.h"

namespace platform {
namespace {

// Reading the error also clears it, and OpenAL keeps the first one until it is read. Callers
// therefore empty it with alGetError before the calls they want to judge.
bool Failed() { return alGetError() != AL_NO_ERROR; }

ALuint AlName(AudioHandle h) { return static_cast<ALuint>(h); }

void Quiet(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes a dozen lines of its own to stderr while it looks for a card that is not there;
// OpenAL's back-end finds out just the same.
struct AlsaQuiet {
    // The handler is global to the ALSA library, so it is replaced just for the scope of this
    // object; null brings back ALSA's default.
    AlsaQuiet() { snd_lib_error_set_handler(&Quiet); }
    ~AlsaQuiet() { snd_lib_error_set_handler(nullptr); }
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;
};

}  // namespace

// Harmless after an explicit Close, which returns at once when nothing is open.
OpenAlAudio::~OpenAlAudio() { Close(); }

bool OpenAlAudio::Open() {
    if (m_open) return true;
    // OpenAL Soft reads its log level once, at its first call; the caller tells of a missing device
    // itself, so the library stays quiet unless the user asked otherwise
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = nullptr;
    {
        AlsaQuiet quiet;
        device = alcOpenDevice(m_deviceName.empty() ? nullptr : m_deviceName.c_str());
    }
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context has to be current before ALUT starts, because alutInitWithoutContext relies on
    // one. Each failure below undoes the steps already taken, in reverse, and leaves the members
    // unset so that Open can be tried again.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    // ALUT only loads the WAV files: the device and context are ours
    if (!alutInitWithoutContext(nullptr, nullptr)) {
        PrintToTerminal(stdout, "alutInit error %s\n", alutGetErrorString(alutGetError()));
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    m_device = device;
    m_context = context;
    m_open = true;
    return true;
}

void OpenAlAudio::Close() {
    if (!m_open) return;
    // Sources go before their buffers, since OpenAL refuses to delete a buffer that is still
    // attached to a source.
    for (auto& [voice, buffer] : m_voices) {
        ALuint s = AlName(voice);
        alSourceStop(s);
        alDeleteSources(1, &s);
        if (buffer) {
            ALuint b = AlName(buffer);
            alDeleteBuffers(1, &b);
        }
    }
    m_voices.clear();
    for (AudioHandle h : m_effectSources) {
        ALuint s = AlName(h);
        alSourceStop(s);
        alDeleteSources(1, &s);
    }
    for (AudioHandle h : m_effectBuffers) {
        ALuint b = AlName(h);
        alDeleteBuffers(1, &b);
    }
    m_effectSources.clear();
    m_effectBuffers.clear();
    // Needs the context still current, so it comes before the context is released. The device goes
    // last, as it cannot be closed while it has a context.
    alutExit();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(static_cast<ALCdevice*>(m_device));
    m_context = m_device = nullptr;
    m_open = false;
}

bool OpenAlAudio::SetListener(const AudioListener& l) {
    if (!m_open) return false;
    alGetError();
    // Stops at the first setting that OpenAL refuses; those made before it stay in force.
    alListenerf(AL_GAIN, l.gain);
    if (Failed()) return false;
    alDopplerFactor(l.doppler);
    if (Failed()) return false;
    alListenerfv(AL_POSITION, l.position);
    if (Failed()) return false;
    alListenerfv(AL_VELOCITY, l.velocity);
    if (Failed()) return false;
    alListenerfv(AL_ORIENTATION, l.orientation);
    return !Failed();
}

bool OpenAlAudio::LoadEffect(const char* file, AudioHandle* source, AudioHandle* buffer) {
    *source = *buffer = 0;
    if (!m_open || !file) return false;
    alGetError();
    const std::string path = ResolvePath(file);
    // ALUT creates the buffer and fills it from the file, so a failure here leaves nothing to
    // delete.
    ALuint b = alutCreateBufferFromFile(path.c_str());
    if (b == AL_NONE) {
        PrintToTerminal(stdout, "alutLoadWAVFile error %s\n", file);
        alGetError();
        return false;
    }
    ALuint s = 0;
    alGenSources(1, &s);
    if (Failed()) {
        alDeleteBuffers(1, &b);
        return false;
    }
    alSourcei(s, AL_BUFFER, static_cast<ALint>(b));
    if (Failed()) {
        PrintToTerminal(stdout, "alSourcei AL_BUFFER 0 error\n");
        alDeleteSources(1, &s);
        alDeleteBuffers(1, &b);
        return false;
    }
    *source = s;
    *buffer = b;
    // Recorded once everything has worked: from here on IsSource accepts the handle and Close will
    // free it.
    m_effectSources.insert(s);
    m_effectBuffers.insert(b);
    return true;
}

void OpenAlAudio::FreeEffect(AudioHandle source, AudioHandle buffer) {
    if (!m_open) return;
    // erase tells whether the handle was still ours, so freeing twice, or passing 0 for one of the
    // two, does nothing for that handle. The source goes first to let go of the buffer.
    if (m_effectSources.erase(source)) {
        ALuint s = AlName(source);
        alSourceStop(s);
        alDeleteSources(1, &s);
    }
    if (m_effectBuffers.erase(buffer)) {
        ALuint b = AlName(buffer);
        alDeleteBuffers(1, &b);
    }
    alGetError();
}

void OpenAlAudio::PlayEffect(AudioHandle source, bool loop, float x, float level) {
    if (!IsSource(source)) return;
    const ALuint s = AlName(source);
    alGetError();
    // Stopping first makes a paused effect start over; alSourcePlay alone would resume it.
    alSourceStop(s);
    if (Failed()) PrintToTerminal(stdout, "alSourceStop error 1 \n");
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // x shifts the sound left or right, at a fixed depth of 1.
    const ALfloat position[3] = {x, 0.0f, 1.0f};
    alSourcefv(s, AL_POSITION, position);
    if (ALenum e = alGetError(); e != AL_NO_ERROR) PrintToTerminal(stdout, "alSourcefv 0 AL_POSITION : %d\n", e);
    // The level works through distance. With OpenAL's default distance model and roll-off, a
    // listener at the origin and x = 0, the distance is 1: level 0.5 gives a gain of 0.5 / (0.5 +
    // (1 - 0.5)) = 0.5, and level 1 gives full gain.
    alSourcef(s, AL_REFERENCE_DISTANCE, level);
    alSourcePlay(s);
    alGetError();
}

bool OpenAlAudio::IsEffectPlaying(AudioHandle source) {
    if (!IsSource(source)) return false;
    ALint state = 0;
    alGetSourcei(AlName(source), AL_SOURCE_STATE, &state);
    // A paused effect counts as not playing, and so does a failed query, which leaves state at 0.
    return state == AL_PLAYING;
}

void OpenAlAudio::StopEffect(AudioHandle source) {
    if (IsSource(source)) alSourceStop(AlName(source));
}

void OpenAlAudio::RewindEffect(AudioHandle source) {
    // Puts the source back to its initial state, silent until it is played again.
    if (IsSource(source)) alSourceRewind(AlName(source));
}

void OpenAlAudio::PauseEffect(AudioHandle source) {
    if (IsSource(source)) alSourcePause(AlName(source));
}

AudioHandle OpenAlAudio::CreateVoice() {
    if (!m_open) return 0;
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (Failed()) return 0;
    // music is heard as it is, wherever the listener stands
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    alGetError();
    // The entry makes the handle a voice for IsVoice; 0 says that it has no buffer yet.
    m_voices[s] = 0;
    return s;
}

void OpenAlAudio::DestroyVoice(AudioHandle voice) {
    if (!IsVoice(voice)) return;
    // Must come before the erase, which would lose the only record of the buffer.
    UnloadVoice(voice);
    ALuint s = AlName(voice);
    alDeleteSources(1, &s);
    m_voices.erase(voice);
    alGetError();
}

MusicLoad OpenAlAudio::LoadVoice(AudioHandle voice, const char* file, uint32_t* bytes) {
    *bytes = 0;
    if (!IsVoice(voice)) return MusicLoad::NoBuffer;
    // The old music goes before the new is decoded, so a failed load leaves the voice empty rather
    // than with its former music.
    UnloadVoice(voice);
    DecodedMusic music;
    const MusicLoad decoded = DecodeOggVorbisFile(file, m_musicLimit, music);
    if (decoded != MusicLoad::Ok) return decoded;
    return SetVoiceBuffer(voice, music.pcm.data(), music.pcm.size(), music.channels, static_cast<int>(music.rate),
                          bytes);
}

MusicLoad OpenAlAudio::LoadVoiceSamples(AudioHandle voice, const int16_t* samples, size_t count, int channels,
                                        int rate) {
    if (!IsVoice(voice)) return MusicLoad::NoBuffer;
    UnloadVoice(voice);
    if (!samples || rate <= 0) return MusicLoad::NoBuffer;
    // count covers the samples of all channels together. Dividing the limit avoids an overflow in
    // count * 2: a limit of 1000 bytes allows 500 samples.
    if (count > m_musicLimit / sizeof(int16_t)) return MusicLoad::TooLarge;
    uint32_t bytes = 0;
    return SetVoiceBuffer(voice, samples, count * sizeof(int16_t), channels, rate, &bytes);
}

// Expects a voice that UnloadVoice has just emptied, as both callers do: OpenAL refuses a new
// buffer on a playing or paused source, and a former buffer would drop out of m_voices without
// being deleted.
MusicLoad OpenAlAudio::SetVoiceBuffer(AudioHandle voice, const void* pcm, size_t pcmBytes, int channels, int rate,
                                      uint32_t* bytes) {
    *bytes = 0;
    if (channels != 1 && channels != 2) return MusicLoad::BadFormat;
    // the output takes whole sample frames only
    const size_t frame = static_cast<size_t>(channels) * 2;
    // For stereo a frame is 4 bytes, so 10 bytes are cut to 8; less than one frame leaves nothing
    // to play.
    const size_t size = pcmBytes - pcmBytes % frame;
    if (size == 0) return MusicLoad::NoBuffer;
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (Failed()) return MusicLoad::NoBuffer;
    // OpenAL copies the samples, so the caller may free pcm after the return.
    alBufferData(b, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm, static_cast<ALsizei>(size),
                 static_cast<ALsizei>(rate));
    if (Failed()) {
        alDeleteBuffers(1, &b);
        return MusicLoad::NoBuffer;
    }
    alSourcei(AlName(voice), AL_BUFFER, static_cast<ALint>(b));
    if (Failed()) {
        alDeleteBuffers(1, &b);
        return MusicLoad::NoBuffer;
    }
    // Recorded after the attach succeeded; the failures above delete the buffer themselves.
    m_voices[voice] = b;
    *bytes = static_cast<uint32_t>(size);
    return MusicLoad::Ok;
}

void OpenAlAudio::UnloadVoice(AudioHandle voice) {
    if (!IsVoice(voice)) return;
    // A reference into the map, so that setting it to 0 below marks the voice as empty.
    AudioHandle& buffer = m_voices[voice];
    const ALuint s = AlName(voice);
    // The order matters: a source must be stopped before its buffer can be detached, and the
    // buffer detached before it can be deleted.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    if (buffer) {
        ALuint b = AlName(buffer);
        alDeleteBuffers(1, &b);
        buffer = 0;
    }
    alGetError();
}

void OpenAlAudio::PlayVoice(AudioHandle voice, bool loop) {
    // IsVoice comes first because the [] lookup would add an entry for an unknown handle.
    if (!IsVoice(voice) || !m_voices[voice]) return;
    const ALuint s = AlName(voice);
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(s);
    alGetError();
}

void OpenAlAudio::StopVoice(AudioHandle voice) {
    if (IsVoice(voice)) alSourceStop(AlName(voice));
}

void OpenAlAudio::RewindVoice(AudioHandle voice) {
    if (!IsVoice(voice)) return;
    // Unlike alSourceRewind, setting the offset lets a playing voice carry on from the start; on a
    // stopped one it applies at the next play.
    alSourcei(AlName(voice), AL_BYTE_OFFSET, 0);
    alGetError();
}

bool OpenAlAudio::IsVoicePlaying(AudioHandle voice) {
    if (!IsVoice(voice)) return false;
    ALint state = 0;
    alGetSourcei(AlName(voice), AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

uint32_t OpenAlAudio::GetVoiceCursor(AudioHandle voice) {
    if (!IsVoice(voice)) return 0;
    ALint offset = 0;
    // Counted in bytes of the decoded 16-bit samples, the unit of the size that LoadVoice reports.
    // OpenAL gives 0 for a stopped source.
    alGetSourcei(AlName(voice), AL_BYTE_OFFSET, &offset);
    return offset > 0 ? static_cast<uint32_t>(offset) : 0;
}

bool OpenAlAudio::SetVoiceGain(AudioHandle voice, float gain) {
    if (!IsVoice(voice)) return false;
    // Drops an older error, which would otherwise be taken for a refused gain.
    alGetError();
    alSourcef(AlName(voice), AL_GAIN, gain);
    return !Failed();
}

}  // namespace platform
