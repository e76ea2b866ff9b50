#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/ClientAreaNames.h"
#include "client/ClientMapServices.h"
#include "client/media/ClientSound.h"
#include "client/cltClient.h"
#include "graphics/CSoundManager.h"
#include "platform/Audio.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/RecordingAudio.h"
#include "tests/support/FakeGameSystemManagers.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

namespace {

const char* const kMusicFiles[] = {
    "Music/Music_Village01.ogg", "Music/Music_Village02.ogg", "Music/Music_JingGleBell01.ogg",
    "Music/Music_Carol01.ogg",   "Music/Music_carol11.ogg",   "Music/Music_carol12.ogg",
    "Music/Music_Main1.ogg",     "Music/Music_Main2.ogg",     "Music/Music_Main3.ogg",
    "Music/Ambience/Main1.ogg",  "Music/Music_Dungeon.ogg",
};

class ClientServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        auto recording = std::make_unique<platform::RecordingAudio>();
        audio = recording.get();
        platform::InstallAudio(std::move(recording));
        client = std::make_unique<cltClient>();
        client->Install(MainManagerMember<CSoundManager>(), new CSoundManager(client.get()));
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        client.reset();
        platform::InstallAudio(nullptr);
        ClientMapServices() = cltClientMapServices{};
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    std::set<std::string> PlayingMusic() const {
        std::set<std::string> out;
        for (const auto& [handle, v] : audio->voices)
            if (v.playing && v.loop) out.insert(v.file);
        return out;
    }

    testsupport::TempGameFolder dir;
    platform::RecordingAudio* audio = nullptr;
    std::unique_ptr<cltClient> client;
};

void LoadTexts(const std::string& rows) {
    g_clTextMgr.Init();
    const std::string bytes = testsupport::TableBytes(rows);
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
}

}  // namespace

TEST_F(ClientServicesTest, TheMusicOfAMapFollowsItsKindTheChristmasEventAndTheDraw) {
    for (const char* f : kMusicFiles) dir.Write(f, "x");
    struct Case {
        bool village;
        bool christmas;
        const char* own;
        int draw;
        std::set<std::string> playing;
    } cases[] = {
        {true, false, nullptr, 4, {"./Music/Music_Village02.ogg"}},
        {true, false, nullptr, 7, {"./Music/Music_Village01.ogg"}},
        {true, true, nullptr, 2, {"./Music/Music_JingGleBell01.ogg"}},
        {true, true, nullptr, 3, {"./Music/Music_Carol01.ogg"}},
        {true, false, "./Music/Music_Dungeon.ogg", 4, {"./Music/Music_Village02.ogg"}},
        {false, true, "./Music/Music_Dungeon.ogg", 1, {"./Music/Music_Dungeon.ogg"}},
        {false, true, "", 6, {"./Music/Music_carol11.ogg"}},
        {false, true, nullptr, 5, {"./Music/Music_carol12.ogg"}},
        {false, false, nullptr, 0, {"./Music/Music_Main1.ogg", "./Music/Ambience/Main1.ogg"}},
        {false, false, nullptr, 4, {"./Music/Music_Main2.ogg", "./Music/Ambience/Main1.ogg"}},
        {false, false, nullptr, 5, {"./Music/Music_Main3.ogg", "./Music/Ambience/Main1.ogg"}},
    };
    for (const Case& c : cases) {
        std::string asked;
        testsupport::InstallFakeEventTimeManager(*client)->isEventTime = [&](const char* name) {
            asked = name;
            return c.christmas;
        };
        ClientMapServices().IsVillageMap = [&] { return c.village; };
        ClientMapServices().GetMapMusicFile = [&](SI32 map) { return map == 12 ? c.own : nullptr; };
        platform::ScriptGameRand({c.draw});
        client->PlayBackgroundMusic(12);
        EXPECT_EQ(PlayingMusic(), c.playing) << c.village << c.christmas << c.draw;
        EXPECT_EQ(asked, "ChristmasEvent");
    }
}

TEST_F(ClientServicesTest, AreaNamesTakeTheLowerNumberedKeywordOrTheNearestVillage) {
    LoadTexts("964\tCave\n965\tForest\n989\tCave area\n990\tForest area\n"
              "1014\tsouth-east\n1022\there\n");
    ClientMapServices().GetMapName = [](SI32 map) -> const char* {
        switch (map) {
            case 5: return "Forest Cave";
            case 6: return "Deep Forest";
            case 7: return "Harbour";
            default: return nullptr;
        }
    };
    ClientMapServices().FindNearVillage = [](SI32 x, SI32 y) { return x >= 0 && y >= 0 ? 3 : 0; };
    ClientMapServices().GetVillageName = [](SI32 v) { return v == 3 ? "Hanyang" : nullptr; };
    ClientMapServices().GetVillagePosition = [](SI32 v, SI32& x, SI32& y) {
        x = y = 10;
        return v == 3;
    };

    struct Case {
        SI32 map, x, y, size;
        const char* text;
    } cases[] = {
        {5, 0, 0, 64, "Cave area"},       {6, 0, 0, 64, "Forest area"},  {7, 0, 0, 64, "Harbour"},
        {0, 11, 10, 64, "Hanyang south-east"}, {0, 10, 10, 64, "Hanyang here"}, {5, 0, 0, 5, "Cave"},
        {8, 0, 0, 64, ""},                 {0, -1, 5, 64, ""},            {400, 0, 0, 64, ""},
        {-1, 0, 0, 64, ""},                {7, 0, 0, 0x8000 | 64, ""},    {7, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        char text[64] = {};
        const SI32 copied = client->GetAreaName(c.map, c.x, c.y, text, c.size);
        EXPECT_STREQ(text, c.text) << c.map << " " << c.size;
        EXPECT_EQ(copied, static_cast<SI32>(std::strlen(c.text))) << c.map;
    }
}

TEST_F(ClientServicesTest, TheCompassTextFollowsTheDirectionOnTheScreen) {
    LoadTexts("1014\tSE\n1015\tS\n1016\tSW\n1017\tW\n1018\tNW\n1019\tN\n1020\tNE\n1021\tE\n1022\there\n");
    struct Case {
        SI32 x, y;
        const char* text;
    } cases[] = {
        {11, 11, "S"},  {9, 11, "W"},  {9, 9, "N"},   {11, 9, "E"},    {10, 11, "SW"},
        {9, 10, "NW"},  {11, 10, "SE"}, {10, 9, "NE"}, {10, 10, "here"}, {40, 12, "SE"},
    };
    for (const Case& c : cases) {
        char text[16] = {};
        EXPECT_TRUE(client->GetDirectionText(10, 10, c.x, c.y, text, sizeof text));
        EXPECT_STREQ(text, c.text) << c.x << "," << c.y;
    }
    char untouched[4] = "ab";
    EXPECT_TRUE(client->GetDirectionText(10, 10, 11, 11, untouched, 0));
    EXPECT_STREQ(untouched, "ab");
}

TEST_F(ClientServicesTest, AMapFileIsInstalledWhenItsFileExistsOrItsIndexIsAboveNineThousandNineHundredNinetyNine) {
    dir.Write("map/Hunt01/Hunt01.Map", "x");
    ClientMapServices().GetMapFileName = [](SI32 map) -> const char* {
        return map == 5 ? "Hunt01" : map == 6 ? "Gone" : nullptr;
    };
    EXPECT_TRUE(client->IsMapFileInstalled(5));
    EXPECT_FALSE(client->IsMapFileInstalled(6));
    EXPECT_FALSE(client->IsMapFileInstalled(7));
    EXPECT_FALSE(client->IsMapFileInstalled(9999));
    EXPECT_TRUE(client->IsMapFileInstalled(10000));
}

TEST_F(ClientServicesTest, TheCurrentFolderEndsWithASeparator) {
    EXPECT_FALSE(GetCurrentFolderPath(nullptr));
    char path[kCurrentFolderPathSize];
    ASSERT_TRUE(GetCurrentFolderPath(path));
    EXPECT_EQ(std::string(path), platform::GetCurrentDirectory() + "/");
}

TEST(ClientSound, TheClientInstallsTheOpenAlOutput) {
    testsupport::ScopedEnv drivers("ALSOFT_DRIVERS", "null");
    InstallClientAudio();
    EXPECT_STREQ(platform::GetAudio().Name(), "openal");
    EXPECT_TRUE(platform::GetAudio().Open());
    platform::InstallAudio(nullptr);
    EXPECT_STREQ(platform::GetAudio().Name(), "null");
}
