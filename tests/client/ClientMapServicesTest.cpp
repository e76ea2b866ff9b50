/*
 * Checks the shared table of map and village answers that a client fills in for callers that do
 * not hold the client itself. InstallClientMapServices has to run first; a call through
 * ClientMapServices() then goes to that client and on to its map manager and village table. The
 * table is one object for the whole process, so the fixture empties it after each test. The last
 * test covers who may take the answers out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "client/ClientMapServices.h"
#include "client/cltClient.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

// The Korean edition reads its tables from the container.
constexpr testsupport::FileForm kForm = testsupport::FileForm::Container;

// A client with a village table and a map manager over fixture tables: map 3 is village 3's map,
// map 7 a field with its own music, map 8 a field without, map 9 has a row but no map text. All use
// map type 40, "Field".
class ClientMapServicesTest : public ::testing::Test {
protected:
    // The village table is installed before the map manager, which receives it, and the files are
    // written before the manager is built. The answers are not installed here; each test does that
    // itself.
    void SetUp() override {
        platform::SetErrorEcho(false);
        client = std::make_unique<cltClient>();
        client->uiServiceArea = ConstServiceArea_Korea;
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->SetVillage(3, "Hanyang", 10, 10);
        villages->SetVillage(4, "Busan", 30, 10);

        testsupport::WriteTable("Data/MapTypeInfo.txt", "t\n<data>\nu\tn\tf\n40\tMAPTYPE_FIELD\tField\n", kForm);
        std::string info = "maps\n<data>\n";
        for (SI32 i = 0; i < 19; ++i) info.append("c").append(std::to_string(i)).append(i < 18 ? "\t" : "\n");
        // Index, the ignored word, type and village are 4 columns, the zeros 14 and the music 1,
        // which together match the 19 names of the heading line.
        auto row = [&info](SI32 index, SI32 village, const char* music) {
            info += std::to_string(index) + "\tignored\t40\t" + std::to_string(village);
            for (SI32 c = 0; c < 14; ++c) info += "\t0";
            info += std::string("\t") + music + "\n";
        };
        row(3, 3, "");
        row(7, 0, "./Music/Harbour.ogg");
        row(8, 0, "");
        row(9, 0, "x.ogg");
        testsupport::WriteTable("Data/MapInfoK.txt", info, kForm);
        testsupport::WriteTable("TextMgr/MapTextMgr.txt", "Key\tKorea\n3\tVillage\n7\tHarbour\n8\tMeadow\n", kForm);
        dir.MakeDir("map/Field");
        // Type 40 names its file "Field", so the map is saved as Field.Map in a folder of the same
        // name. IsMapFileInstalled and LoadMapByIndex depend on it.
        cltMapClient file(0, 0, 8, 6, 0, 0, nullptr, nullptr, nullptr);
        ASSERT_EQ(file.SaveMap("map\\Field\\Field.Map"), 1);

        maps = client->Install(MainManagerMember<cltMapManager>(),
                               new cltMapManager(PROGRAMMODE_CLIENT, client->uiServiceArea, villages));
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        client.reset();
        // The table outlives the client. Emptying it keeps a test that installs nothing from
        // finding answers left by the one before.
        ClientMapServices() = cltClientMapServices{};
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
    std::unique_ptr<cltClient> client;
    cltVillageManager* villages = nullptr;
    cltMapManager* maps = nullptr;
};

// Makes a null answer printable and distinct from an empty one; std::string must not be built from
// null.
std::string Text(const char* text) { return text ? text : "(null)"; }

}  // namespace

// The same client is asked through the shared table, and IsMapFileInstalled directly. Map 9's row
// names "x.ogg", but without a map text the row does not count and the music is empty. Indexes 400
// and -1 are out of range and give null even for the music.
TEST_F(ClientMapServicesTest, MapNamesMusicAndFilesComeFromTheMapManagerAndTheMapTypes) {
    InstallClientMapServices(client.get());
    const cltClientMapServices& s = ClientMapServices();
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
        EXPECT_EQ(Text(s.MapName(c.map)), c.name) << c.map;
        EXPECT_EQ(Text(s.MapMusicFile(c.map)), c.music) << c.map;
        EXPECT_EQ(Text(s.MapFileName(c.map)), c.file) << c.map;
    }
    EXPECT_TRUE(client->IsMapFileInstalled(7));
    EXPECT_FALSE(client->IsMapFileInstalled(9));
}

// Setting map 8 as current succeeds although it was never loaded; VillageMap then has to answer
// false for an empty slot.
TEST_F(ClientMapServicesTest, TheCurrentMapIsAVillageMapWhenItBelongsToAVillage) {
    InstallClientMapServices(client.get());
    const cltClientMapServices& s = ClientMapServices();
    EXPECT_FALSE(s.VillageMap());  // nothing loaded
    ASSERT_EQ(maps->LoadMapByIndex(client.get(), 3, 0), 1);
    ASSERT_EQ(maps->LoadMapByIndex(client.get(), 7, 0), 1);
    ASSERT_TRUE(maps->SetCurrentMap(3));
    EXPECT_TRUE(s.VillageMap());
    ASSERT_TRUE(maps->SetCurrentMap(7));
    EXPECT_FALSE(s.VillageMap());
    ASSERT_TRUE(maps->SetCurrentMap(8));  // its slot holds no map
    EXPECT_FALSE(s.VillageMap());
}

// Villages 3 and 4 stand at x 10 and 30 on y 10. The point (25, 0) is 15 from the first and 5 from
// the second in x, so 4 wins. At y 10010 the nearer one is exactly 10,000 away, which is too far,
// and the answer is 0.
TEST_F(ClientMapServicesTest, VillagesAnswerByTheVillageTable) {
    InstallClientMapServices(client.get());
    const cltClientMapServices& s = ClientMapServices();
    struct Near {
        SI32 x, y, village;
    } nears[] = {
        {12, 15, 3}, {25, 0, 4}, {20, 10, 3},  // a tie goes to the lower unique
        {10, 10009, 3}, {10, 10010, 0},       // 10,000 away or more is not near
    };
    for (const Near& n : nears) EXPECT_EQ(s.NearVillage(n.x, n.y), n.village) << n.x << "," << n.y;
    EXPECT_EQ(Text(s.VillageName(4)), "Busan");
    EXPECT_EQ(Text(s.VillageName(5)), "(null)");
    SI32 x = -1, y = -1;
    EXPECT_TRUE(s.VillagePosition(4, x, y));
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 10);
    EXPECT_FALSE(s.VillagePosition(5, x, y));
    EXPECT_FALSE(s.VillagePosition(100, x, y));

    // The installed functions read the village table when called, so removing village 3 changes
    // the answer for (12, 15) from 3 to 4 without installing again.
    villages->RemoveVillage(3);  // asked at each call
    EXPECT_EQ(s.NearVillage(12, 15), 4);
}

// Release compares the caller with the client that installed. A release by another client leaves
// the answers in place, while destroying the installing client empties them, so that no function
// keeps pointing at a dead object.
TEST_F(ClientMapServicesTest, OnlyTheMainObjectThatInstalledTheAnswersTakesThemOut) {
    InstallClientMapServices(client.get());
    cltClient other;
    ReleaseClientMapServices(&other);
    EXPECT_TRUE(ClientMapServices().GetMapName);
    client.reset();
    EXPECT_FALSE(ClientMapServices().GetMapName);
    EXPECT_FALSE(ClientMapServices().GetVillagePosition);
}
