/*
 * Checks how CSoundManager turns a text table into numbered effects and plays them from a queue,
 * observed through an installed RecordingAudio. Build writes the table into a temporary folder and
 * then constructs the manager, which reads the file in its constructor and finds each effect's
 * number through the main object. PushEffect only queues a number and a tile position; each
 * PlayNextEffect takes one request off the queue, decides whether it can be heard and hands it to
 * the device. The game status that this decision depends on comes from a host callback, which
 * tests set and TearDown clears.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "graphics/CSoundDevice.h"
#include "graphics/CSoundManager.h"
#include "graphics/GraphicsHost.h"
#include "platform/ErrorSink.h"
#include "platform/RecordingAudio.h"
#include "tests/support/FakeGraphicsHost.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::FileForm;

namespace {

// A client main object whose name table is a plain map.
class NamedMain : public testsupport::TestMainObject {
public:
    explicit NamedMain(UI32 area) : TestMainObject(PROGRAMMODE_CLIENT, area) {}
    // A null name is looked up as the empty string, since a std::string cannot be built from null.
    // The result points into the map, so it is valid only while that entry exists; an unknown name
    // gives nullptr.
    const SI32* FindHashValue(const char* name) const override {
        auto it = names.find(name ? name : "");
        return it == names.end() ? nullptr : &it->second;
    }
    std::map<std::string, SI32> names;
};

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        auto recording = std::make_unique<platform::RecordingAudio>();
        // The raw pointer is taken before ownership moves to the platform. The recording is
        // installed before any manager exists, because the manager's device picks up the installed
        // back-end.
        audio = recording.get();
        platform::InstallAudio(std::move(recording));
        main = std::make_unique<NamedMain>(ConstServiceArea_Korea);
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The manager goes first: it was built from main's pointer, and its device closes the
        // back-end as it is destroyed. Clearing the callback also drops lambdas that refer to a
        // finished test's locals.
        manager.reset();
        main.reset();
        platform::InstallAudio(nullptr);
        host.getGameStatus = nullptr;
        platform::TakeRecordedErrors();
    }

    // Effect names with their numbers, and SoundInfo.txt rows of "name<TAB>file".
    void Build(const std::map<std::string, SI32>& names, const std::string& rows) {
        // The names must be in place before the manager is constructed, since its constructor
        // resolves the rows.
        main->names = names;
        testsupport::WriteTable("Data/SoundInfo.txt", "Sound effects\n<data>\nname\tfile\n" + rows + "<end>\n",
                                FileForm::Container);
        manager = std::make_unique<CSoundManager>(main.get());
    }
    void InGame() {
        host.getGameStatus = [] { return GAMESTATUS_INGAME; };
    }

    testsupport::TempGameFolder dir;
    testsupport::FakeGraphicsHost host;
    platform::RecordingAudio* audio = nullptr;
    std::unique_ptr<NamedMain> main;
    std::unique_ptr<CSoundManager> manager;
};

}  // namespace

TEST_F(SoundManagerTest, SoundInfoRowsNameTheFileOfEachEffect) {
    // The table holds numbers 0 to 899. A declared total of 901 is reported once, and the row for
    // 900 is then dropped without a further report. NULL leaves an effect with no file, the later
    // of two rows for one name wins, a row without a name is passed over, and an unknown name is
    // reported but does not stop the rows after it.
    Build({{"TOTAL_SOUND_EFFECT_TYPE_NUMBER", 901},
           {"SOUND_EFFECT_HIT", 10},
           {"SOUND_EFFECT_QUIET", 11},
           {"SOUND_EFFECT_TWICE", 12},
           {"SOUND_EFFECT_FAR", 900}},
          "SOUND_EFFECT_HIT\tHit01\n"
          "SOUND_EFFECT_QUIET\tNULL\n"
          "SOUND_EFFECT_NOPE\tNope\n"
          "SOUND_EFFECT_TWICE\tFirst\n"
          "SOUND_EFFECT_TWICE\tSecond\n"
          "\tNameless\n"
          "SOUND_EFFECT_FAR\tFar\n");
    ASSERT_NE(manager->GetKind(10), nullptr);
    EXPECT_EQ(manager->GetKind(10)->siFileCount, 1);
    EXPECT_STREQ(manager->GetKind(10)->szFile[0], "eft\\Hit01");
    EXPECT_EQ(manager->GetKind(11)->siFileCount, 0);
    EXPECT_STREQ(manager->GetKind(12)->szFile[0], "eft\\Second");
    EXPECT_EQ(manager->GetKind(900), nullptr);
    EXPECT_EQ(manager->GetKind(899)->siFileCount, 0);

    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].caption, "EffectTypeBufferOver");
    EXPECT_EQ(errors[0].text, "TotalEffectTypeBuffer:901");
    EXPECT_EQ(errors[1].caption, "Not Found SoundInfo in HashTable : SOUND_EFFECT_NOPE");
    EXPECT_EQ(errors[1].text, "Error");

    // the silent effect plays nothing
    EXPECT_TRUE(manager->PushEffect(11, 0, 0));
    manager->PlayNextEffect(nullptr);
    EXPECT_TRUE(audio->effectPlays.empty());
}

TEST_F(SoundManagerTest, TheContainerFormIsReadWhateverTheArea) {
    for (UI32 area : {0u, static_cast<UI32>(ConstServiceArea_Korea), static_cast<UI32>(ConstServiceArea_English)}) {
        main.reset();
        main = std::make_unique<NamedMain>(area);
        Build({{"SOUND_EFFECT_HIT", 10}}, "SOUND_EFFECT_HIT\tHit01\n");
        EXPECT_EQ(manager->GetKind(10)->siFileCount, 1) << area;
        // The manager is dropped before the next round replaces the main object it was built from.
        manager.reset();
    }
    platform::TakeRecordedErrors();
    testsupport::WriteTable("Data/SoundInfo.txt", "<data>\nname\tfile\nSOUND_EFFECT_HIT\tHit01\n");  // plain
    manager = std::make_unique<CSoundManager>(main.get());
    // A plain-text table is refused with one error. The effects still exist, each without a file,
    // so GetKind does not return null here.
    EXPECT_EQ(manager->GetKind(10)->siFileCount, 0);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Not LoadFromFile SoundInfo");
    EXPECT_EQ(errors[0].text, "Error");
}

TEST_F(SoundManagerTest, TheEleventhRequestIsRefusedAndTheTenPlayOnePerPassOldestFirst) {
    std::map<std::string, SI32> names;
    std::string rows;
    for (int i = 0; i < 10; ++i) {
        names["SOUND_EFFECT_" + std::to_string(i)] = 20 + i;
        rows += "SOUND_EFFECT_" + std::to_string(i) + "\te" + std::to_string(i) + "\n";
        dir.Write("eft/e" + std::to_string(i) + ".wav", "x");
    }
    Build(names, rows);
    // Requests for numbers 20 to 29 fill the queue. The eleventh is refused instead of overwriting
    // one, as the play order below confirms.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(manager->PushEffect(20 + i, 0, 0));
    EXPECT_FALSE(manager->PushEffect(20, 0, 0));
    EXPECT_EQ(manager->GetQueueCount(), 10);
    for (int i = 0; i < 10; ++i) {
        manager->PlayNextEffect(nullptr);
        ASSERT_EQ(audio->effectPlays.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(audio->effectPlays.back().file, "eft\\e" + std::to_string(i) + ".wav");
    }
    // A pass over an empty queue plays nothing.
    manager->PlayNextEffect(nullptr);
    EXPECT_EQ(audio->effectPlays.size(), 10u);
    // numbers the table cannot hold are refused
    EXPECT_FALSE(manager->PushEffect(900, 0, 0));
    EXPECT_FALSE(manager->PushEffect(-1, 0, 0));
    EXPECT_EQ(manager->GetQueueCount(), 0);
}

TEST_F(SoundManagerTest, InGameEffectsAreHeardFromTheViewOriginWithinSeventeenTiles) {
    dir.Write("eft/Hit01.wav", "x");
    Build({{"SOUND_EFFECT_HIT", 10}}, "SOUND_EFFECT_HIT\tHit01\n");
    const sSoundViewOrigin origin{100, 100};
    // Both offsets must lie within 17: x 117 is heard at 117 - 100 = 17, x 118 is not heard. A
    // zero coordinate skips the range test, so (105, 0) plays at 5 and (0, 300) at -100, while (0,
    // 0) plays at the centre. Outside the game, or without an origin, everything plays at 0.
    struct Case {
        SI32 x, y;
        bool inGame, map;
        bool plays;
        float at;
    } cases[] = {
        {117, 117, true, true, true, 17},  {83, 83, true, true, true, -17},  {118, 100, true, true, false, 0},
        {100, 118, true, true, false, 0},  {100, 82, true, true, false, 0},  {0, 0, true, true, true, 0},
        {105, 0, true, true, true, 5},     {0, 300, true, true, true, -100}, {118, 100, false, true, true, 0},
        {500, 7, false, false, true, 0},   {0, 0, true, false, false, 0},    {117, 117, true, false, false, 0},
    };
    for (const Case& c : cases) {
        host.getGameStatus = [&c] { return c.inGame ? GAMESTATUS_INGAME : 3; };
        // The same effect is used in each case, and the device would ignore it while the previous
        // one still played.
        audio->EndEffects();
        const size_t before = audio->effectPlays.size();
        ASSERT_TRUE(manager->PushEffect(10, c.x, c.y));
        manager->PlayNextEffect(c.map ? &origin : nullptr);
        EXPECT_EQ(audio->effectPlays.size(), before + (c.plays ? 1 : 0)) << c.x << "," << c.y;
        if (c.plays && audio->effectPlays.size() > before) {
            EXPECT_FLOAT_EQ(audio->effectPlays.back().x, c.at);
        }
        // A request that is too far away is also removed, so it cannot hold up the ones behind it.
        EXPECT_EQ(manager->GetQueueCount(), 0);
    }
}

TEST_F(SoundManagerTest, EffectsOneToFourStartAgainAtEachRequest) {
    dir.Write("eft/Step.wav", "x");
    dir.Write("eft/Hit01.wav", "x");
    Build({{"SOUND_EFFECT_STEP", 2}, {"SOUND_EFFECT_HIT", 10}},
          "SOUND_EFFECT_STEP\tStep\nSOUND_EFFECT_HIT\tHit01\n");
    for (int i = 0; i < 2; ++i) {
        manager->PushEffect(2, 0, 0);
        manager->PushEffect(10, 0, 0);
    }
    // The queue is step, hit, step, hit. The second step restarts its source, the second hit is
    // ignored, and so four passes give three plays and two loads.
    for (int i = 0; i < 4; ++i) manager->PlayNextEffect(nullptr);
    ASSERT_EQ(audio->effectPlays.size(), 3u);  // the second hit is ignored while the first plays
    EXPECT_EQ(audio->effectPlays[0].file, "eft\\Step.wav");
    EXPECT_EQ(audio->effectPlays[2].file, "eft\\Step.wav");
    EXPECT_EQ(audio->effectPlays[2].source, audio->effectPlays[0].source);
    EXPECT_EQ(audio->effectLoads.size(), 2u);
}

TEST_F(SoundManagerTest, TheDeviceStartsWithTheOptionsDefaults) {
    Build({}, "");
    CSoundDevice* device = manager->GetDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsEffectsEnabled());
    EXPECT_TRUE(device->IsMusicEnabled());
    EXPECT_FLOAT_EQ(device->GetEffectLevel(), 1.0f);
    EXPECT_EQ(device->GetMusicVolumeSetting(), -1000);
    EXPECT_TRUE(audio->open);
    // Destroying the manager closes the output. The reset in TearDown then finds an empty pointer,
    // so the count stays at one.
    manager.reset();
    EXPECT_EQ(audio->closes, 1);
}
