/*
 * Checks the OpenAL back-end, the Ogg Vorbis decoder and the fallback to silence when no device
 * opens. The tests make their own sound files in a temporary folder and play them through OpenAL
 * Soft's null output, so they run on machines without a sound card. A voice is created, loaded,
 * played and destroyed in that order, while effects are loaded as a source and buffer pair. The
 * expected sizes follow from frames times channels times two bytes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/OggVorbisDecode.h"
#include "platform/OpenAlAudio.h"
#include "platform/RecordingAudio.h"
#include "tests/platform/OggWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

using platform::MusicLoad;

namespace {

// The folder's Write is given text, so the encoded bytes are passed on as a string.
std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// OpenAL Soft's null output mixes in real time without a sound device.
class OpenAlAudioTest : public ::testing::Test {
protected:
    // Has to be set before a test opens a device, so it belongs to the fixture and not to the
    // tests.
    testsupport::ScopedEnv drivers{"ALSOFT_DRIVERS", "null"};
    testsupport::TempGameFolder dir;
};

}  // namespace

TEST(MusicVolume, HundredthsOfADecibelBecomeAGain) {
    // The volume is in hundredths of a decibel, so the gain is 10 to the power of volume / 2000:
    // -1000 gives 0.3162 and -2000 gives 0.1. Values above 0 do not amplify but stay at 1.
    const struct {
        int32_t volume;
        float gain;
    } cases[] = {{0, 1.0f}, {500, 1.0f}, {-1000, 0.3162f}, {-2000, 0.1f}, {-2500, 0.0562f}, {-10000, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(platform::MusicVolumeToGain(c.volume), c.gain, 1e-4f) << c.volume;
}

// A back-end that opens no device gives way to the null one, told in one line; one that opens, and
// the null one (sound turned off), stay and say nothing.
TEST_F(OpenAlAudioTest, WithoutADeviceTheNullBackEndTakesOverWithOneLine) {
    const struct {
        const char* what;
        // A function and not a finished object, so that each back-end is made when its turn comes.
        std::function<std::unique_ptr<platform::Audio>()> make;
        bool opens;
    } cases[] = {
        {"an unopenable OpenAL device", [] { return std::make_unique<platform::OpenAlAudio>("no such device"); }, false},
        {"a double that cannot open",
         [] {
             auto a = std::make_unique<platform::RecordingAudio>();
             // Makes the double report that it could not open.
             a->openResult = false;
             return a;
         },
         false},
        {"the default OpenAL device", [] { return std::make_unique<platform::OpenAlAudio>(); }, true},
        {"the null back-end", [] { return platform::MakeNullAudio(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<platform::Audio> audio = c.make();
        // Asked now, because the pointer is moved away on the next lines.
        const bool wasNull = platform::IsNullAudio(*audio);
        // Kept just to compare addresses; opening may put another back-end in place of this one,
        // so it must not be used to reach the object.
        platform::Audio* const installed = audio.get();
        platform::InstallAudio(std::move(audio));
        // The capture surrounds just the opening, so that messages from making the back-end are
        // not counted.
        testing::internal::CaptureStderr();
        platform::Audio& opened = platform::OpenInstalledAudio();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(&opened, &platform::GetAudio());
        // The installed object stays when it opens or is the null back-end already; otherwise
        // another one takes its place.
        EXPECT_EQ(&opened == installed, c.opens || wasNull);
        EXPECT_EQ(platform::IsNullAudio(opened), !c.opens);
        EXPECT_EQ(said, c.opens || wasNull ? "" : "No sound device: sound is off\n");
        // Takes this case's back-end out again before the next one is made.
        platform::InstallAudio(nullptr);
    }
}

// OpenAL Soft's own log stays quiet unless the user set its level.
TEST_F(OpenAlAudioTest, TheLibrarysLogLevelIsSetOnlyWhenTheUserSetNone) {
    unsetenv("ALSOFT_LOGLEVEL");
    {
        platform::OpenAlAudio audio;
        EXPECT_TRUE(audio.Open());
    }
    // Opening leaves the variable set in the environment even after the first back-end is gone.
    ASSERT_NE(std::getenv("ALSOFT_LOGLEVEL"), nullptr);
    EXPECT_STREQ(std::getenv("ALSOFT_LOGLEVEL"), "0");
    // Stands for a level chosen by the user, which a second opening must leave alone.
    testsupport::ScopedEnv user("ALSOFT_LOGLEVEL", "3");
    platform::OpenAlAudio audio;
    EXPECT_TRUE(audio.Open());
    EXPECT_STREQ(std::getenv("ALSOFT_LOGLEVEL"), "3");
}

TEST_F(OpenAlAudioTest, AOneSecondMonoOggDecodesWholePlaysAndStops) {
    // 22050 frames at 22050 Hz are one second; in mono with two bytes a sample that makes the
    // 44100 bytes expected below.
    dir.Write("Music/Tone.ogg", Bytes(testsupport::EncodeOggTone(1, 22050, 22050)));
    platform::OpenAlAudio audio;
    ASSERT_TRUE(audio.Open());
    const platform::AudioHandle voice = audio.CreateVoice();
    ASSERT_NE(voice, 0u);
    uint32_t bytes = 0;
    // The path uses backslashes, a leading dot and lower case, and still has to find
    // Music/Tone.ogg.
    ASSERT_EQ(audio.LoadVoice(voice, ".\\music\\tone.ogg", &bytes), MusicLoad::Ok);
    EXPECT_EQ(bytes, 44100u);
    EXPECT_TRUE(audio.SetVoiceGain(voice, platform::MusicVolumeToGain(-1000)));

    const auto start = std::chrono::steady_clock::now();
    audio.PlayVoice(voice, false);
    EXPECT_TRUE(audio.IsVoicePlaying(voice));
    // The limit of 8 seconds turns a voice that never ends into a failed check instead of a
    // hanging test.
    while (audio.IsVoicePlaying(voice) && std::chrono::steady_clock::now() - start < std::chrono::seconds(8))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(audio.IsVoicePlaying(voice));
    // The null output mixes in real time, so one second of sound cannot end much earlier. The
    // margin of 100 ms allows for timing that is not exact.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    audio.Close();
    // A handle from before Close may still be asked about and simply reports that nothing plays.
    EXPECT_FALSE(audio.IsVoicePlaying(voice));
}

TEST_F(OpenAlAudioTest, TheDecoderRefusesWhatIsNoOggAndWhatPassesTheLimit) {
    const std::vector<uint8_t> ogg = testsupport::EncodeOggTone(1, 22050, 22050);
    dir.Write("tone.ogg", Bytes(ogg));
    dir.Write("text.ogg", "plain text, no Ogg pages in it");
    platform::DecodedMusic music;
    // The limit is inclusive: the tone is exactly 44100 bytes, and 44099 is refused further down.
    ASSERT_EQ(platform::DecodeOggVorbisFile("tone.ogg", 44100, music), MusicLoad::Ok);
    EXPECT_EQ(music.pcm.size(), 44100u);
    EXPECT_EQ(music.channels, 1);
    EXPECT_EQ(music.rate, 22050);
    platform::DecodedMusic fromMemory;
    ASSERT_EQ(platform::DecodeOggVorbisMemory(ogg.data(), ogg.size(), platform::kMaxMusicBytes, fromMemory),
              MusicLoad::Ok);
    EXPECT_EQ(fromMemory.pcm, music.pcm);

    EXPECT_EQ(platform::DecodeOggVorbisFile("tone.ogg", 44099, music), MusicLoad::TooLarge);
    // A refused file also empties the result, so samples from the earlier decoding cannot be
    // mistaken for it.
    EXPECT_TRUE(music.pcm.empty());
    EXPECT_EQ(platform::DecodeOggVorbisFile("text.ogg", platform::kMaxMusicBytes, music), MusicLoad::NotOgg);
    // A missing file gives the same answer as one that is not Ogg.
    EXPECT_EQ(platform::DecodeOggVorbisFile("missing.ogg", platform::kMaxMusicBytes, music), MusicLoad::NotOgg);

    // a file cut short decodes no more than its pages hold
    const MusicLoad cut = platform::DecodeOggVorbisMemory(ogg.data(), ogg.size() / 2, platform::kMaxMusicBytes, music);
    // Where the cut falls within the pages decides which of these comes back, so the test accepts
    // all three and insists just on fewer samples.
    EXPECT_TRUE(cut == MusicLoad::Ok || cut == MusicLoad::NoLength || cut == MusicLoad::NotOgg);
    EXPECT_LT(music.pcm.size(), 44100u);

    const std::vector<uint8_t> stereo = testsupport::EncodeOggTone(2, 44100, 4410);
    ASSERT_EQ(platform::DecodeOggVorbisMemory(stereo.data(), stereo.size(), platform::kMaxMusicBytes, music),
              MusicLoad::Ok);
    // 4410 frames of two channels and two bytes each; the size counts bytes, not samples.
    EXPECT_EQ(music.pcm.size(), 17640u);
}

TEST_F(OpenAlAudioTest, AVoiceRefusesAFileAboveItsLimitAndKeepsNoOldBuffer) {
    dir.Write("tone.ogg", Bytes(testsupport::EncodeOggTone(1, 22050, 22050)));
    dir.Write("text.ogg", "no Ogg");
    platform::OpenAlAudio audio;
    ASSERT_TRUE(audio.Open());
    const platform::AudioHandle voice = audio.CreateVoice();
    uint32_t bytes = 0;
    ASSERT_EQ(audio.LoadVoice(voice, "tone.ogg", &bytes), MusicLoad::Ok);
    // Looped, so the voice is certain to be playing still when the next load replaces its sound.
    audio.PlayVoice(voice, true);
    EXPECT_TRUE(audio.IsVoicePlaying(voice));

    audio.SetMusicByteLimit(44099);
    // The old sound is given up even though the new one is refused, and the reported size becomes
    // 0.
    EXPECT_EQ(audio.LoadVoice(voice, "tone.ogg", &bytes), MusicLoad::TooLarge);
    EXPECT_EQ(bytes, 0u);
    audio.PlayVoice(voice, true);  // nothing left to play
    EXPECT_FALSE(audio.IsVoicePlaying(voice));
    EXPECT_EQ(audio.LoadVoice(voice, "text.ogg", &bytes), MusicLoad::NotOgg);
    audio.SetMusicByteLimit(44100);
    EXPECT_EQ(audio.LoadVoice(voice, "tone.ogg", &bytes), MusicLoad::Ok);
    EXPECT_EQ(bytes, 44100u);
    audio.DestroyVoice(voice);
    // A destroyed voice is answered with an error code, so a handle kept too long does not play
    // anything.
    EXPECT_EQ(audio.LoadVoice(voice, "tone.ogg", &bytes), MusicLoad::NoBuffer);
}

// Samples decoded elsewhere (a clip's sound track) take the same checks as a music file.
TEST_F(OpenAlAudioTest, AVoiceTakesDecodedSamplesWithinItsLimit) {
    platform::OpenAlAudio audio;
    ASSERT_TRUE(audio.Open());
    const platform::AudioHandle voice = audio.CreateVoice();
    // 800 stereo frames, a tenth of a second at 8000 Hz. The count passed on is that of samples,
    // 1600, not of frames.
    std::vector<int16_t> samples(2 * 800, 1000);
    ASSERT_EQ(audio.LoadVoiceSamples(voice, samples.data(), samples.size(), 2, 8000), MusicLoad::Ok);
    audio.PlayVoice(voice, false);
    EXPECT_TRUE(audio.IsVoicePlaying(voice));
    // Three channels are refused.
    EXPECT_EQ(audio.LoadVoiceSamples(voice, samples.data(), samples.size(), 3, 8000), MusicLoad::BadFormat);
    EXPECT_FALSE(audio.IsVoicePlaying(voice));  // the old buffer went first
    EXPECT_EQ(audio.LoadVoiceSamples(voice, samples.data(), 1, 2, 8000), MusicLoad::NoBuffer);  // no whole frame
    EXPECT_EQ(audio.LoadVoiceSamples(voice, nullptr, 0, 1, 8000), MusicLoad::NoBuffer);
    // 1600 samples take 3200 bytes, so this limit is one byte too small.
    audio.SetMusicByteLimit(2 * samples.size() - 1);
    EXPECT_EQ(audio.LoadVoiceSamples(voice, samples.data(), samples.size(), 2, 8000), MusicLoad::TooLarge);
    audio.DestroyVoice(voice);
    EXPECT_EQ(audio.LoadVoiceSamples(voice, samples.data(), samples.size(), 2, 8000), MusicLoad::NoBuffer);
}

TEST_F(OpenAlAudioTest, EffectsLoadFromWavFilesAndPlayAtTheirPlace) {
    dir.Write("eft/Hit.wav", Bytes(testsupport::EncodeWavTone(1, 22050, 22050)));
    platform::OpenAlAudio audio;
    // The handles start at 1 so that a 0 afterwards shows that the failed load cleared them.
    platform::AudioHandle source = 1, buffer = 1;
    EXPECT_FALSE(audio.LoadEffect("eft\\hit.wav", &source, &buffer));  // not open yet
    EXPECT_EQ(source, 0u);
    ASSERT_TRUE(audio.Open());
    EXPECT_TRUE(audio.SetListener(platform::AudioListener{}));

    // The same call that failed before Open now succeeds, and finds Hit.wav in spite of the
    // lower-case name.
    ASSERT_TRUE(audio.LoadEffect("eft\\hit.wav", &source, &buffer));
    EXPECT_NE(source, 0u);
    EXPECT_NE(buffer, 0u);
    audio.PlayEffect(source, false, 5.0f, 0.5f);
    EXPECT_TRUE(audio.IsEffectPlaying(source));
    audio.StopEffect(source);
    EXPECT_FALSE(audio.IsEffectPlaying(source));

    platform::AudioHandle s2 = 1, b2 = 1;
    EXPECT_FALSE(audio.LoadEffect("eft\\missing.wav", &s2, &b2));
    EXPECT_EQ(s2, 0u);
    EXPECT_EQ(b2, 0u);
    audio.FreeEffect(source, buffer);
    // Asking about a source that was freed is allowed and gives false.
    EXPECT_FALSE(audio.IsEffectPlaying(source));
}
