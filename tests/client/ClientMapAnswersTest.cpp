/*
 * Asks a client about maps, villages, music and area names and checks the answers against small
 * tables written into a temporary game folder. Most tests share a fixture that installs a village
 * table and then a map manager built on it, so a question goes from the client to those managers
 * and on to the fixture's data. The village table, the current map and the event answer are state
 * that tests change between questions. Two tests stand apart from the fixture: one asks a client
 * that has no managers, the other works on a bare map object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "graphics/CSoundManager.h"
#include "platform/Audio.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "platform/RecordingAudio.h"
#include "tests/support/FakeGameSystemManagers.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

// The Korean edition reads its tables from the container.
constexpr testsupport::FileForm kForm = testsupport::FileForm::Container;

// A client with a village table and a map manager over fixture tables: map 3 is village 3's map,
// map 7 a field with its own music, map 8 a field without, map 9 has a row but no map text, maps 5
// and 6 are named "Forest Cave" and "Deep Forest", map 12 is a dungeon with its own music. All use
// map type 40, "Field", but map 6, of type 41, "Gone", whose file is missing.
class ClientMapAnswersTest : public ::testing::Test {
protected:
    // The order matters: the map manager is handed the village table, so that is installed first,
    // and the tables and the map file are on disk before the manager is built.
    void SetUp() override {
        platform::SetErrorEcho(false);
        client = std::make_unique<cltClient>();
        client->uiServiceArea = ConstServiceArea_Korea;
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(3, "Hanyang", 10, 10, 0, 0, false, false);
        villages->AddVillage(4, "Busan", 30, 10, 0, 0, false, false);

        testsupport::WriteTable("Data/MapTypeInfo.txt",
                                "t\n<data>\nu\tn\tf\n40\tMAPTYPE_FIELD\tField\n41\tMAPTYPE_GONE\tGone\n", kForm);
        std::string info = "maps\n<data>\n";
        // The heading line has 19 columns, c0 to c18. A row has to match it: index, an ignored
        // word, type and village make 4, then come 14 zeros and the music, which makes 19.
        for (SI32 i = 0; i < 19; ++i) info.append("c").append(std::to_string(i)).append(i < 18 ? "\t" : "\n");
        auto row = [&info](SI32 index, SI32 village, const char* music, SI32 type = 40) {
            info += std::to_string(index) + "\tignored\t" + std::to_string(type) + "\t" + std::to_string(village);
            for (SI32 c = 0; c < 14; ++c) info += "\t0";
            info += std::string("\t") + music + "\n";
        };
        row(3, 3, "");
        row(7, 0, "./Music/Harbour.ogg");
        row(8, 0, "");
        row(9, 0, "x.ogg");
        row(5, 0, "");
        row(6, 0, "", 41);
        row(12, 0, "./Music/Music_Dungeon.ogg");
        testsupport::WriteTable("Data/MapInfoK.txt", info, kForm);
        testsupport::WriteTable("TextMgr/MapTextMgr.txt",
                                "Key\tKorea\n3\tVillage\n5\tForest Cave\n6\tDeep Forest\n7\tHarbour\n8\tMeadow\n"
                                "12\tDungeon\n",
                                kForm);
        dir.MakeDir("map/Field");
        // Saves an 8 by 6 map under the folder and file name of type 40, "Field". Type 41 gets no
        // such file, so map 6 has a row and a name but no file behind it.
        cltMapClient file(0, 0, 8, 6, 0, 0, nullptr, nullptr, nullptr);
        ASSERT_EQ(file.SaveMap("map\\Field\\Field.Map"), 1);

        maps = client->Install(MainManagerMember<cltMapManager>(),
                               new cltMapManager(PROGRAMMODE_CLIENT, client->uiServiceArea, villages));
        // Drops what setup recorded, so that a test sees only its own errors.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The client goes first, while the audio output that its sound manager was created with is
        // still installed. The output, the scripted draws and the recorded errors are shared by
        // the whole process and would otherwise reach the next test.
        client.reset();
        platform::InstallAudio(nullptr);
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
    std::unique_ptr<cltClient> client;
    // Borrowed, like maps below: Install takes the new object and hands back the pointer, and
    // nothing in the fixture deletes it.
    cltVillageManager* villages = nullptr;
    cltMapManager* maps = nullptr;
};

// Keeps null apart from an empty string in the comparisons: map 9 has a null name but an empty
// music file. Building a std::string from a null pointer would be undefined.
std::string Text(const char* text) { return text ? text : "(null)"; }

}  // namespace

// Map 3 has the text "Village" in the table, yet its village's name wins. The music answer tells
// an index without a usable row from one out of range: 0 and 9 give an empty string, 400 and -1
// give null, while name and file are null for all four. Map 9's "x.ogg" must not show, because its
// row was skipped.
TEST_F(ClientMapAnswersTest, MapNamesMusicAndFilesComeFromTheMapManagerAndTheMapTypes) {
    struct Case {
        SI32 map;
        const char *name, *music, *file;
    } cases[] = {
        {3, "Hanyang", "", "Field"},  // a village's map is named after the village
        {7, "Harbour", "./Music/Harbour.ogg", "Field"},
        {8, "Meadow", "", "Field"},
        {9, "(null)", "", "(null)"},  // no map text: the row was skipped
        {0, "(null)", "", "(null)"},
        {400, "(null)", "(null)", "(null)"},
        {-1, "(null)", "(null)", "(null)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(client->GetMapDisplayName(c.map)), c.name) << c.map;
        EXPECT_EQ(Text(client->GetMapMusicFile(c.map)), c.music) << c.map;
        EXPECT_EQ(Text(client->GetMapFileName(c.map)), c.file) << c.map;
    }
    EXPECT_TRUE(client->IsMapFileInstalled(7));
    EXPECT_FALSE(client->IsMapFileInstalled(9));
}

// SetCurrentMap succeeds for map 8 although only 3 and 7 were loaded, so the question must also
// cope with a current slot that is empty.
TEST_F(ClientMapAnswersTest, TheCurrentMapIsAVillageMapWhenItBelongsToAVillage) {
    EXPECT_FALSE(client->IsVillageMap());  // nothing loaded
    ASSERT_EQ(maps->LoadMapByIndex(client.get(), 3, 0), 1);
    ASSERT_EQ(maps->LoadMapByIndex(client.get(), 7, 0), 1);
    ASSERT_TRUE(maps->SetCurrentMap(3));
    EXPECT_TRUE(client->IsVillageMap());
    ASSERT_TRUE(maps->SetCurrentMap(7));
    EXPECT_FALSE(client->IsVillageMap());
    ASSERT_TRUE(maps->SetCurrentMap(8));  // its slot holds no map
    EXPECT_FALSE(client->IsVillageMap());
}

// The villages stand at (10, 10) and (30, 10). The point (20, 10) is 10 from both and goes to 3.
// From (10, 10009) village 3 is 9,999 away and still counts; one step further makes 10,000 and the
// answer is 0, meaning no village.
TEST_F(ClientMapAnswersTest, VillagesAnswerByTheVillageTable) {
    struct Near {
        SI32 x, y, village;
    } nears[] = {
        {12, 15, 3}, {25, 0, 4}, {20, 10, 3},  // a tie goes to the lower unique
        {10, 10009, 3}, {10, 10010, 0},       // 10,000 away or more is not near
    };
    for (const Near& n : nears) EXPECT_EQ(client->FindNearVillage(n.x, n.y), n.village) << n.x << "," << n.y;
    EXPECT_EQ(Text(client->GetVillageName(4)), "Busan");
    EXPECT_EQ(Text(client->GetVillageName(5)), "(null)");
    // Both start at -1, a position no village here has, so the checks for 30 and 10 pass only if
    // the call wrote them.
    SI32 x = -1, y = -1;
    EXPECT_TRUE(client->GetVillagePosition(4, x, y));
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 10);
    EXPECT_FALSE(client->GetVillagePosition(5, x, y));
    EXPECT_FALSE(client->GetVillagePosition(100, x, y));

    // With village 3 gone, the point (12, 15), answered with 3 above, has to give 4. An answer
    // remembered from the earlier calls would fail here.
    villages->DeleteAllVillages();  // asked at each call
    villages->AddVillage(4, "Busan", 30, 10, 0, 0, false, false);
    EXPECT_EQ(client->FindNearVillage(12, 15), 4);
}

// Runs without the fixture, so neither manager is installed. Each question must then answer with
// its "nothing" value, which is false, null or 0, instead of reaching through a missing manager.
TEST(ClientMapAnswers, WithoutTheManagersNoMapOrVillageAnswers) {
    cltClient client;
    EXPECT_FALSE(client.IsVillageMap());
    EXPECT_EQ(client.GetMapDisplayName(7), nullptr);
    EXPECT_EQ(client.GetMapMusicFile(7), nullptr);
    EXPECT_EQ(client.GetMapFileName(7), nullptr);
    EXPECT_EQ(client.FindNearVillage(10, 10), 0);
    EXPECT_EQ(client.GetVillageName(3), nullptr);
    SI32 x = -1, y = -1;
    EXPECT_FALSE(client.GetVillagePosition(3, x, y));
    EXPECT_FALSE(client.IsMapFileInstalled(7));
}

TEST(ClientMapAnswers, TheMapObjectMessageLaysAGroundItemOnItsTileAndTakesItOff) {
    cltMapClient map(1, 40, 10, 10, 0, 0, nullptr, nullptr, nullptr);
    map.SetObjectState(3, 4, 2565, 7);
    ASSERT_NE(map.GetTileItem(3, 4), nullptr);
    EXPECT_EQ(map.GetTileItem(3, 4)->uiItemUnique, 2565);
    EXPECT_EQ(map.GetTileItem(3, 4)->uiDropId, 7);
    // The mirrored tile stays empty, which shows that x and y are not swapped on the way in.
    EXPECT_EQ(map.GetTileItem(4, 3)->uiItemUnique, 0);
    // picked up: the same tile with unique 0; a tile off the map changes nothing
    map.SetObjectState(3, 4, 0, 0);
    EXPECT_EQ(map.GetTileItem(3, 4)->uiItemUnique, 0);
    // The map is 10 wide, so x runs from 0 to 9 and 10 is the first column off it.
    map.SetObjectState(10, 4, 2565, 7);
    EXPECT_EQ(map.GetTileItem(3, 4)->uiItemUnique, 0);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

// The cases fix an order of choice. A current village map decides first, even over map 12's own
// music. On a field the asked map's own music comes next, ahead of Christmas, then the Christmas
// songs, then the main music, which plays together with an ambience loop. The draw picks within a
// group: 0, 4 and 5 leave remainders 0, 1 and 2 by 3 and give Main1, Main2 and Main3.
TEST_F(ClientMapAnswersTest, TheMusicOfAMapFollowsItsKindTheChristmasEventAndTheDraw) {
    const char* const files[] = {
        "Music/Music_Village01.ogg", "Music/Music_Village02.ogg", "Music/Music_JingGleBell01.ogg",
        "Music/Music_Carol01.ogg",   "Music/Music_carol11.ogg",   "Music/Music_carol12.ogg",
        "Music/Music_Main1.ogg",     "Music/Music_Main2.ogg",     "Music/Music_Main3.ogg",
        "Music/Ambience/Main1.ogg",  "Music/Music_Dungeon.ogg",
    };
    // One byte is enough for the files to exist; the recording output stands in for real playback.
    for (const char* f : files) dir.Write(f, "x");
    auto recording = std::make_unique<platform::RecordingAudio>();
    platform::RecordingAudio* audio = recording.get();
    platform::InstallAudio(std::move(recording));
    client->Install(MainManagerMember<CSoundManager>(), new CSoundManager(client.get()));
    ASSERT_EQ(maps->LoadMapByIndex(client.get(), 3, 0), 1);
    ASSERT_EQ(maps->LoadMapByIndex(client.get(), 7, 0), 1);
    // Collects only voices that are playing and looping. Comparing the whole set also shows that
    // the music of the case before has stopped.
    auto playing = [audio] {
        std::set<std::string> out;
        for (const auto& [handle, v] : audio->voices)
            if (v.playing && v.loop) out.insert(v.file);
        return out;
    };
    // the current map is village 3's or the field 7; the music asked is of map 12 (its own
    // dungeon music), 8 (none of its own) or 20 (no row)
    struct Case {
        bool village;
        bool christmas;
        SI32 map;
        int draw;
        std::set<std::string> playing;
    } cases[] = {
        {true, false, 20, 4, {"./Music/Music_Village02.ogg"}},
        {true, false, 20, 7, {"./Music/Music_Village01.ogg"}},
        {true, true, 20, 2, {"./Music/Music_JingGleBell01.ogg"}},
        {true, true, 20, 3, {"./Music/Music_Carol01.ogg"}},
        {true, false, 12, 4, {"./Music/Music_Village02.ogg"}},
        {false, true, 12, 1, {"./Music/Music_Dungeon.ogg"}},
        {false, true, 8, 6, {"./Music/Music_carol11.ogg"}},
        {false, true, 20, 5, {"./Music/Music_carol12.ogg"}},
        {false, false, 20, 0, {"./Music/Music_Main1.ogg", "./Music/Ambience/Main1.ogg"}},
        {false, false, 20, 4, {"./Music/Music_Main2.ogg", "./Music/Ambience/Main1.ogg"}},
        {false, false, 20, 5, {"./Music/Music_Main3.ogg", "./Music/Ambience/Main1.ogg"}},
    };
    for (const Case& c : cases) {
        std::string asked;
        // The callback holds references to this pass's asked and c, so a new one is installed in
        // each pass. It also records which event was asked for, and that is expected even where
        // the event does not change the music.
        testsupport::InstallFakeEventTimeManager(*client)->isEventTime = [&](const char* name) {
            asked = name;
            return c.christmas;
        };
        ASSERT_TRUE(maps->SetCurrentMap(c.village ? 3 : 7));
        platform::ScriptGameRand({c.draw});
        client->PlayBackgroundMusic(c.map);
        EXPECT_EQ(playing(), c.playing) << c.village << c.christmas << c.draw;
        EXPECT_EQ(asked, "ChristmasEvent");
    }
}

// Map 5, "Forest Cave", holds both keywords; 964 is below 965, so it becomes "Cave area", text
// 989. A map with neither keyword keeps its own name. Map 0 takes the nearest village and a
// direction instead, while map 20, without a row, stays empty even though (0, 0) is near Hanyang.
TEST_F(ClientMapAnswersTest, AreaNamesTakeTheLowerNumberedKeywordOrTheNearestVillage) {
    villages->DeleteAllVillages();
    villages->AddVillage(3, "Hanyang", 10, 10, 0, 0, false, false);
    g_clTextMgr.Init();
    const std::string bytes = testsupport::TableBytes("964\tCave\n965\tForest\n989\tCave area\n990\tForest area\n"
                                                      "1014\tsouth-east\n1022\there\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
    struct Case {
        SI32 map, x, y, size;
        const char* text;
    } cases[] = {
        {5, 0, 0, 64, "Cave area"},       {6, 0, 0, 64, "Forest area"},  {7, 0, 0, 64, "Harbour"},
        {0, 11, 10, 64, "Hanyang south-east"}, {0, 10, 10, 64, "Hanyang here"}, {5, 0, 0, 5, "Cave"},
        {8, 0, 0, 64, "Meadow"},           {20, 0, 0, 64, ""},            {0, 10, 10010, 64, ""},
        {400, 0, 0, 64, ""},               {-1, 0, 0, 64, ""},            {7, 0, 0, 0x8000 | 64, ""},
        {7, 0, 0, 0, ""},
    };
    // The size counts the terminator: with size 5, "Cave area" is cut to the 4 characters "Cave".
    // The return value is the length without the terminator. Size 0 writes nothing, and 0x8000 |
    // 64, which is 32,832, is refused rather than taken as 64.
    for (const Case& c : cases) {
        char text[64] = {};
        const SI32 copied = client->GetAreaName(c.map, c.x, c.y, text, c.size);
        EXPECT_STREQ(text, c.text) << c.map << " " << c.size;
        EXPECT_EQ(copied, static_cast<SI32>(std::strlen(c.text))) << c.map;
    }
}

// From 10,000 up the answer is yes without a row or a file; 9,999 is the last index that is really
// looked up.
TEST_F(ClientMapAnswersTest, AMapFileIsInstalledWhenItsFileExistsOrItsIndexIsAboveNineThousandNineHundredNinetyNine) {
    EXPECT_TRUE(client->IsMapFileInstalled(5));   // its type's file exists
    EXPECT_FALSE(client->IsMapFileInstalled(6));  // its type's does not
    EXPECT_FALSE(client->IsMapFileInstalled(20)); // no row
    EXPECT_FALSE(client->IsMapFileInstalled(9999));
    EXPECT_TRUE(client->IsMapFileInstalled(10000));
}
