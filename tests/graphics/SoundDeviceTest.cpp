/*
 * Drives CSoundDevice against a RecordingAudio back-end that logs loads, plays, stops and gains,
 * so a test can compare what the device answered with what it really asked for. Effects go through
 * a ring of twenty sources and music through two slots; nothing ends by itself, so tests end
 * playback with EndEffects or move a voice's cursor by hand. The fixture writes real files into a
 * temporary game folder, because a missing file is refused before any load. Recorded errors form
 * one list shared by the whole process, which the fixture empties before and after each test. The
 * tests without the fixture build their own device to cover failed start-up and destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/CSoundDevice.h"
#include "graphics/CSoundMusic.h"
#include "platform/ErrorSink.h"
#include "platform/RecordingAudio.h"
#include "platform/Terminal.h"
#include "tests/support/GameFolder.h"

using platform::MusicLoad;
using platform::RecordingAudio;

namespace {

class SoundDeviceTest : public ::testing::Test {
protected:
    // Errors left by an earlier test are drained first, since several tests compare exact error
    // counts. A failed ASSERT here makes gtest skip the test body, so the bodies can rely on an
    // initialised device.
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        ASSERT_TRUE(device.Init());
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    // A game path of a file that exists.
    std::string File(const std::string& name) {
        // The file is written under its forward-slash name, while the returned path has
        // backslashes: "Music/a.ogg" comes back as "Music\a.ogg".
        dir.Write(name, "bytes");
        std::string path = name;
        for (char& c : path)
            if (c == '/') c = '\\';
        return path;
    }
    std::string Effect(int n) { return File("eft/e" + std::to_string(n) + ".wav"); }
    // The flags change places on the way: second is the last argument of PlayEffect, after the
    // position and the level. A true result does not prove that a sound started, so tests also
    // look at effectPlays.
    bool Play(const std::string& file, bool restart = false, bool second = false, float x = 0) {
        return device.PlayEffect(file.c_str(), false, restart, x, 1.0f, second);
    }
    // Requests made through this helper loop, which is why a slot stays busy until it is stopped.
    bool Music(const std::string& file, bool restart = false) { return device.PlayMusic(file.c_str(), true, restart); }
    // Goes from a slot to the recorded voice behind its handle. at() throws if the back-end holds
    // no such voice, so a wrong handle fails the test at once.
    RecordingAudio::Voice& Slot(int i) { return audio.voices.at(device.GetMusic(i).GetVoice()); }

    testsupport::TempGameFolder dir;
    RecordingAudio audio;
    // Declared after audio and therefore destroyed before it: the device's destructor still frees
    // sources and voices and closes the output through that reference.
    CSoundDevice device{audio};
};

}  // namespace

TEST_F(SoundDeviceTest, AFileStillPlayingIsNotStartedAgainUnlessTheRequestRestartsOrAllowsASecond) {
    const std::string hit = Effect(1);
    EXPECT_TRUE(Play(hit));
    EXPECT_TRUE(Play(hit));  // still playing: ignored, yet answered as played
    EXPECT_EQ(audio.effectPlays.size(), 1u);
    EXPECT_TRUE(Play(hit, true));  // restart: the same source from the start
    ASSERT_EQ(audio.effectPlays.size(), 2u);
    EXPECT_EQ(audio.effectPlays[1].source, audio.effectPlays[0].source);
    EXPECT_TRUE(Play(hit, false, true));  // a second copy on the next source
    ASSERT_EQ(audio.effectPlays.size(), 3u);
    EXPECT_NE(audio.effectPlays[2].source, audio.effectPlays[0].source);
    // Three plays needed two loads: the restart reused the source that already held the file, and
    // the second copy had to load its own.
    EXPECT_EQ(audio.effectLoads.size(), 2u);

    // once it has ended, the source that holds the file plays it without loading it again
    audio.EndEffects();
    EXPECT_TRUE(Play(hit));
    EXPECT_EQ(audio.effectPlays.back().source, audio.effectPlays[0].source);
    EXPECT_EQ(audio.effectLoads.size(), 2u);
}

TEST_F(SoundDeviceTest, WithAllTwentySourcesPlayingANewEffectIsDroppedAndTheRingCursorComesBack) {
    // Three finished effects move the cursor to 3, so the fill below takes sources 3 to 19 and
    // then 0 to 2, and (3 + 20) % 20 leaves the cursor at 3 again. Starting from 0 would not show
    // that the ring wraps.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Play(Effect(100 + i)));
    audio.EndEffects();
    ASSERT_EQ(device.GetEffectCursor(), 3);
    for (int i = 0; i < CSoundDevice::kEffectSourceCount; ++i) EXPECT_TRUE(Play(Effect(i)));
    EXPECT_EQ(audio.PlayingEffects(), 20u);
    EXPECT_EQ(device.GetEffectCursor(), 3);
    // The refused request must not touch the back-end, so the load count is kept for comparison.
    const size_t loads = audio.effectLoads.size();
    EXPECT_FALSE(Play(Effect(50)));
    EXPECT_EQ(device.GetEffectCursor(), 3);
    EXPECT_EQ(audio.effectLoads.size(), loads);
    // a freed source forgets its old file; the sources taken over hold the new ones
    EXPECT_STREQ(device.GetSource(3).GetFile(), Effect(0).c_str());
}

TEST_F(SoundDeviceTest, TheEffectLevelScalesEveryRequestAndTheSwitchStopsAll) {
    const std::string hit = Effect(1);
    // The device gain multiplies the level of the request, 0.5 * 1.0 = 0.5, while the position 5
    // passes through unchanged.
    device.SetEffectGain(0.5f);
    EXPECT_TRUE(device.PlayEffect(hit.c_str(), false, false, 5.0f, 1.0f, false));
    ASSERT_EQ(audio.effectPlays.size(), 1u);
    EXPECT_FLOAT_EQ(audio.effectPlays[0].x, 5.0f);
    EXPECT_FLOAT_EQ(audio.effectPlays[0].level, 0.5f);
    // Starts at a value neither answer uses, which shows that the call writes the level in both
    // cases: 0.5 for a known file, 0 together with false for an unknown one.
    float level = -1;
    EXPECT_TRUE(device.GetEffectGain(hit.c_str(), &level));
    EXPECT_FLOAT_EQ(level, 0.5f);
    EXPECT_FALSE(device.GetEffectGain("eft\\other.wav", &level));
    EXPECT_FLOAT_EQ(level, 0.0f);

    // Switching off stops what is already playing and refuses new requests, even one with restart.
    device.EnableEffects(false);
    EXPECT_EQ(audio.PlayingEffects(), 0u);
    EXPECT_FALSE(Play(hit, true));
    device.EnableEffects(true);
    EXPECT_TRUE(Play(hit, true));
}

// The second request reports again, so a missing file is not remembered. The empty load list shows
// that the check comes before the back-end is asked.
TEST_F(SoundDeviceTest, AMissingEffectFileIsReportedAtEachRequest) {
    EXPECT_FALSE(Play("eft\\none.wav"));
    EXPECT_FALSE(Play("eft\\none.wav"));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& e : errors) {
        EXPECT_EQ(e.caption, "eft\\none.wav");
        EXPECT_EQ(e.text, "eft\\none.wav");
    }
    EXPECT_TRUE(audio.effectLoads.empty());
}

// After a failed load the cursor still moves from 0 to 1 and the answer is true, though nothing
// was played and the source holds no file name.
TEST_F(SoundDeviceTest, AFailedLoadLeavesTheSourceEmptyAndCountsAsPlayed) {
    audio.effectLoadResult = false;
    EXPECT_TRUE(Play(Effect(1)));
    EXPECT_STREQ(device.GetSource(0).GetFile(), "");
    EXPECT_EQ(device.GetEffectCursor(), 1);
    EXPECT_TRUE(audio.effectPlays.empty());
}

TEST_F(SoundDeviceTest, MusicAndAmbienceFillBothSlotsAndAThirdFileWaitsForAFreeSlot) {
    const std::string music = File("Music/Music_Main1.ogg"), ambience = File("Music/Ambience/Main1.ogg"),
                      third = File("Music/Music_Main2.ogg");
    EXPECT_TRUE(Music(music));
    EXPECT_TRUE(Music(ambience));
    EXPECT_TRUE(Slot(0).playing && Slot(1).playing);
    EXPECT_TRUE(device.IsMusicPlaying());
    // Both slots are busy with other files, so the request is refused without a load and neither
    // playing file is replaced.
    EXPECT_FALSE(Music(third));
    EXPECT_EQ(audio.voiceLoads.size(), 2u);

    // Stopping frees both slots, and the file refused before now goes into slot 0.
    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_TRUE(Music(third));
    EXPECT_EQ(Slot(0).file, third);
    EXPECT_TRUE(Slot(0).loop);
}

TEST_F(SoundDeviceTest, ThePlayingFileIsLeftAloneWithoutRestartAndStartsAgainWithIt) {
    const std::string music = File("Music/Music_Main1.ogg");
    ASSERT_TRUE(Music(music));
    // A cursor of 500 marks progress: it must survive the request without restart and return to 0
    // with it.
    audio.SetVoiceCursor(device.GetMusic(0).GetVoice(), 500);
    const size_t stops = audio.voiceStops.size();
    EXPECT_TRUE(Music(music));
    EXPECT_EQ(audio.voiceStops.size(), stops);
    EXPECT_EQ(Slot(0).cursor, 500u);
    EXPECT_EQ(audio.voiceLoads.size(), 1u);

    EXPECT_TRUE(Music(music, true));
    EXPECT_GT(audio.voiceStops.size(), stops);
    EXPECT_TRUE(Slot(0).playing);
    EXPECT_EQ(Slot(0).cursor, 0u);
    // The restart stops and replays the voice already loaded; it neither loads the file again nor
    // moves it into slot 1.
    EXPECT_EQ(audio.voiceLoads.size(), 1u);
    EXPECT_FALSE(Slot(1).loaded);
}

TEST_F(SoundDeviceTest, MusicSwitchedOffStopsBothSlotsAndRefusesMusicUntilSwitchedOn) {
    const std::string a = File("Music/a.ogg"), b = File("Music/b.ogg");
    ASSERT_TRUE(Music(a) && Music(b));
    device.EnableMusic(false);
    EXPECT_FALSE(Slot(0).playing || Slot(1).playing);
    // While music is off both forms of the request are refused, so restart does not get round the
    // switch.
    EXPECT_FALSE(Music(a));
    EXPECT_FALSE(Music(a, true));
    device.EnableMusic(true);
    EXPECT_TRUE(Music(a));
    EXPECT_TRUE(Slot(0).playing);
}

TEST_F(SoundDeviceTest, TheMusicVolumeBecomesTheGainOfBothSlots) {
    const std::string a = File("Music/a.ogg"), b = File("Music/b.ogg");
    ASSERT_TRUE(Music(a) && Music(b));
    // Volumes are hundredths of a decibel, so the gain is 10^(volume / 2000): -1000 gives 10^-0.5
    // = 0.316 and -500 gives 10^-0.25 = 0.562.
    EXPECT_NEAR(Slot(0).gain, 0.316f, 1e-3f);  // the starting volume, -1000
    device.SetMusicVolume(-500);
    EXPECT_NEAR(Slot(0).gain, 0.562f, 1e-3f);
    EXPECT_NEAR(Slot(1).gain, 0.562f, 1e-3f);
    device.SetMusicVolume(-1000);
    EXPECT_NEAR(Slot(0).gain, 0.316f, 1e-3f);
    EXPECT_NEAR(Slot(1).gain, 0.316f, 1e-3f);
    SI32 volume = 0;
    EXPECT_TRUE(device.GetMusicVolume(b.c_str(), &volume));
    EXPECT_EQ(volume, -1000);
    EXPECT_FALSE(device.GetMusicVolume("Music\\c.ogg", &volume));
    EXPECT_EQ(volume, -1000);

    audio.voiceGainResult = false;
    // Each of the two slots reports its own failed gain change, hence two errors from one call.
    device.SetMusicVolume(-700);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].caption, "error");
    EXPECT_EQ(errors[0].text, "error");
}

TEST_F(SoundDeviceTest, MissingMusicIsSilentAndARefusedFileLeavesTheSlotEmpty) {
    // Unlike a missing effect, missing music is refused without an error report.
    EXPECT_FALSE(Music("Music\\none.ogg"));
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());

    const std::string a = File("Music/a.ogg");
    audio.voiceLoadResult = MusicLoad::TooLarge;
    EXPECT_TRUE(Music(a));  // the slot's open is not checked
    EXPECT_FALSE(device.GetMusic(0).IsLoaded());
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());

    audio.voiceLoadResult = MusicLoad::NoBuffer;
    EXPECT_TRUE(Music(a));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "AeF");
    EXPECT_EQ(errors[0].text, "CreawteSoundBuffer Error");
}

TEST_F(SoundDeviceTest, ASlotKeepsTheEndPositionAndLoopingRules) {
    const std::string a = File("Music/a.ogg");
    CSoundMusic& slot = device.GetMusic(0);
    // Set before Open, because the slot's end position is expected to be this size.
    audio.voiceBytes = 1000;
    ASSERT_TRUE(slot.Open(a.c_str()));
    EXPECT_EQ(slot.GetEndPosition(), 1000u);
    // Kept aside because the last checks look at the voice after a failed Open has emptied the
    // slot.
    const platform::AudioHandle voice = slot.GetVoice();

    struct Case {
        bool loop;
        bool voicePlaying;
        uint32_t cursor;
        bool answer;
        bool playingAfter;
    } cases[] = {
        {false, true, 999, true, true},    // below the end
        {true, true, 1000, true, true},    // a looping slot at its end goes round again
        {false, true, 1000, false, false}, // a plain one stops there
        {true, false, 0, true, true},      // a looping slot found stopped starts again
        {false, false, 0, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(slot.Play(-1000, c.loop));
        audio.voices[voice].playing = c.voicePlaying;
        audio.SetVoiceCursor(voice, c.cursor);
        // IsPlaying does more than answer: at the end position it stops a plain voice or rewinds a
        // looping one, and it restarts a looping voice found stopped. The voice is therefore
        // checked after the call.
        EXPECT_EQ(slot.IsPlaying(), c.answer) << c.loop << c.voicePlaying << c.cursor;
        EXPECT_EQ(audio.voices[voice].playing, c.playingAfter) << c.loop << c.voicePlaying << c.cursor;
        if (c.loop && c.voicePlaying) {
            EXPECT_EQ(audio.voices[voice].cursor, 0u);
        }
    }
    // opening another file lets the old one go, playing or not
    ASSERT_TRUE(slot.Play(-1000, true));
    // The old file is given up before the new one is known to load, so a failed Open leaves
    // neither.
    audio.voiceLoadResult = MusicLoad::NotOgg;
    EXPECT_FALSE(slot.Open(a.c_str()));
    EXPECT_FALSE(slot.IsLoaded());
    EXPECT_FALSE(audio.voices[voice].loaded);
    EXPECT_STREQ(slot.GetFile(), "");
}

TEST(SoundDevice, InitFailsWhenTheListenerCannotBeSetUp) {
    RecordingAudio audio;
    audio.listenerResult = false;
    CSoundDevice device(audio);
    // the Korean report, as a UTF-8 terminal shows it
    platform::SetTerminalEncoding("UTF-8");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(device.Init());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\xec\x82\xac\xec\x9a\xb4\xeb\x93\x9c \xec\x9e\xa5\xec\xb9\x98 \xec\xb4\x88\xea\xb8\xb0\xed\x99\x94 "
              "\xec\x97\x90\xeb\x9f\xac\n");
    platform::SetTerminalEncoding(nullptr);
    // A listener failure makes Init fail, yet the music slots are ready. When the output itself
    // cannot be opened, as below, they are not, and music is refused.
    EXPECT_TRUE(device.GetMusic(0).IsReady());

    RecordingAudio none;
    none.openResult = false;
    CSoundDevice silent(none);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(silent.Init());
    // The text is dropped, but the call is needed: it ends the capture, and gtest permits one
    // stdout capture at a time.
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(silent.GetMusic(0).IsReady());
    EXPECT_FALSE(silent.PlayMusic("anything.ogg", true, false));
}

// The installed back-end without an output device: one line on stderr, and the device plays through
// the null back-end without its own report.
TEST(SoundDevice, WithoutAnOutputDeviceTheDefaultDeviceSaysSoOnceAndPlaysThroughTheNullBackEnd) {
    auto none = std::make_unique<RecordingAudio>();
    none->openResult = false;
    platform::InstallAudio(std::move(none));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // The default constructor takes the installed back-end. The inner scope destroys the
        // device before the captured output is read and before the back-end is changed again.
        CSoundDevice device;
        EXPECT_FALSE(device.Init());
        EXPECT_TRUE(platform::IsNullAudio(platform::GetAudio()));
        EXPECT_FALSE(device.PlayMusic("anything.ogg", true, false));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No sound device: sound is off\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    platform::InstallAudio(nullptr);
}

TEST(SoundDevice, DestructionFreesEverySourceAndVoiceAndClosesTheOutput) {
    testsupport::TempGameFolder dir;
    dir.Write("eft/a.wav", "x");
    dir.Write("Music/a.ogg", "x");
    RecordingAudio audio;
    {
        CSoundDevice device(audio);
        ASSERT_TRUE(device.Init());
        EXPECT_TRUE(device.PlayEffect("eft\\a.wav", false, false, 0, 1, false));
        EXPECT_TRUE(device.PlayMusic("Music\\a.ogg", true, false));
        // One source exists after one effect, but two voices after one music request, so a voice
        // is held for each slot whether or not it plays.
        EXPECT_EQ(audio.effects.size(), 1u);
        EXPECT_EQ(audio.voices.size(), 2u);
    }
    EXPECT_TRUE(audio.effects.empty());
    EXPECT_TRUE(audio.voices.empty());
    EXPECT_EQ(audio.closes, 1);
}
