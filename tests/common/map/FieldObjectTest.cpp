/*
 * Tests field objects from their table files to their effect on a map. A test writes type and set
 * tables and footprint files into a temporary folder, then Make builds a cltFieldObjectInfo that
 * reads them and collects the reports of that loading, so files must be written before Make. The
 * later tests place sets on maps, where each covered tile records the set and its offset from the
 * anchor, and derive block words from them. The last test compares the whole-map rebuild with a
 * slower tile-by-tile calculation on random maps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NSprFile.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapFile.h"
#include "common/records/KindConstants.h"
#include "common/records/cltNameValueTable.h"
#include "tests/NLib/SprFixture.h"
#include "tests/common/map/MapTestSupport.h"
#include "platform/Random.h"
#include "tests/support/ZipWriter.h"

namespace {

// One frame of 2 by 1 pixels whose data has the given length; that length is what the picture
// cache counts in GetImageBytes.
std::string Sprite(size_t dataBytes) {
    testsupport::SprFixture f;
    f.width = 2;
    f.height = 1;
    f.frames.push_back(std::vector<UI8>(dataBytes, 3));
    const std::vector<UI8> b = f.Bytes();
    return std::string(b.begin(), b.end());
}

// The numbers stand on the fourth line, after the name, an empty line and the heading, in the
// order the heading gives.
std::string Info(const std::string& name, const std::string& numbers) {
    return name + "\r\n\r\nTileXsize TileYsize TileCenterX TileCenterY IndentX IndentY AniFrame AniDelay\r\n" + numbers +
           "\r\n";
}

class FieldObjectTest : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The table has to exist before the types are loaded, because their names are looked up by
        // hash afterwards: FO_GATE must read back as 12.
        CreateNameValueTable(main.get());
        // The rows carry the edge cases: a value of 300 that does not fit a byte, a type with two
        // attributes, a parent named before its own row (FO_EARLY) and a unique of 200 that is not
        // accepted.
        testsupport::WriteTable("Data/FieldObjectTypeInfo.txt",
                                "types\n<data>\nunique\tname\tvalue\tatb\tparent\n"
                                "0\tFO_VILLAGE\t300\tFOATB_VILLAGE\tNULL\n"
                                "1\tFO_TREE\t0\tFOATB_TREE | FOATB_STATUE\tNULL\n"
                                "2\tFO_PINE\t0\tFOATB_TREE\tFO_TREE\n"
                                "3\tFO_EARLY\t0\tFOATB_FLOOR\tFO_LATER\n"
                                "4\tFO_LATER\t0\tFOATB_FLOOR\tNULL\n"
                                "12\tFO_GATE\t0\tFOATB_GATE\tNULL\n"
                                "13\tFO_BRIDGE\t0\tFOATB_BRIDGE\tNULL\n"
                                "200\tFO_OUTSIDE\t0\tFOATB_TREE\tNULL\n");
    }
    // Rows of Data/FieldObjectSetInfo.txt: unique, type, set name, draw level, archive.
    struct SetRow {
        // The defaults let a test name just the unique, type and set; without an archive name the
        // footprint comes from a loose file.
        SetRow(SI32 u, std::string t, std::string n, SI32 l = 0, std::string a = "", SI32 c6 = 0)
            : unique(u), type(std::move(t)), name(std::move(n)), level(l), archive(std::move(a)), column6(c6) {}
        SI32 unique;
        std::string type, name;
        SI32 level;
        std::string archive;
        SI32 column6;
    };
    void WriteSets(const std::vector<SetRow>& rows) {
        std::string text = "sets\n<data>\nunique\ttype\tx\tname\tmode\tlevel\tc6\tarchive\n";
        for (const SetRow& r : rows)
            text += std::to_string(r.unique) + "\t" + r.type + "\t0\t" + r.name + "\t2\t" + std::to_string(r.level) +
                    "\t" + std::to_string(r.column6) + "\t" + r.archive + "\n";
        testsupport::WriteTable("Data/FieldObjectSetInfo.txt", text);
    }
    // With pictureBytes 0 no picture is written, which is enough for tests that need just the
    // footprint.
    void WriteLoose(const std::string& name, const std::string& numbers, size_t pictureBytes = 4) {
        dir.Write("FieldObject/" + name + "/" + name + ".txt", Info(name, numbers));
        if (pictureBytes) dir.Write("FieldObject/" + name + "/" + name + "1.Mpr", Sprite(pictureBytes));
    }
    std::unique_ptr<cltFieldObjectInfo> Make(SI32 mode = PROGRAMMODE_SERVER) {
        auto info = std::make_unique<cltFieldObjectInfo>(mode);
        // Taken right after construction, so later calls in a test do not mix their reports with
        // those of loading.
        reports = maptest::TakeReports();
        return info;
    }
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(FieldObjectTest, TypesFormATreeWithTheirAttributeBits) {
    WriteSets({{10, "FO_PINE", "Pine"}, {11, "FO_NOSUCH", "Lost"}});
    auto info = Make();
    const sFieldObjectType* pine = info->GetType(2);
    ASSERT_NE(pine, nullptr);
    EXPECT_EQ(pine->siAtb, FOATB_TREE);
    EXPECT_EQ(pine->pParent, info->GetType(1));
    EXPECT_EQ(info->GetType(1)->siAtb, FOATB_TREE | FOATB_STATUE);
    // The value is kept in one byte: 300 & 0xFF is 44.
    EXPECT_EQ(info->GetType(0)->siValue, 300 & 0xFF);
    EXPECT_EQ(info->GetType(3)->pParent, nullptr);  // parents must come earlier in the file
    EXPECT_EQ(info->GetType(200), nullptr);
    EXPECT_EQ(main->GetUniqueFromHash("FO_GATE"), 12);
    EXPECT_EQ(info->GetAttributes(10), FOATB_TREE);
    // The set is kept although its type is unknown, and falls to type 0. That is FO_VILLAGE here,
    // which is why its attributes are the village's, while a set that does not exist gives 0.
    EXPECT_EQ(info->GetSetByUnique(11)->siTypeUnique, 0);  // an unknown type name
    EXPECT_EQ(info->GetAttributes(11), FOATB_VILLAGE);
    EXPECT_EQ(info->GetAttributes(99), 0);
    EXPECT_EQ(reports, std::vector<std::string>{"Error|Not Found FieldObjectSetInfo(FO_NOSUCH) In HashTable"});
}

TEST_F(FieldObjectTest, SetUniquesLevelsAndNames) {
    // Seven rows make six sets, because the row with an empty type is passed over. The others keep
    // the order of the file, so High, the fourth, has index 3.
    WriteSets({{0, "FO_TREE", "Zero"},
               {10000, "FO_TREE", "Big"},
               {30001, "FO_TREE", "Huge"},
               {7, "FO_TREE", "High", 9},
               {8, "FO_TREE", "Low", -1, "", -5},
               {9, "FO_TREE", "NULL"},
               {12, "", "Skipped"}});
    MakeMain(PROGRAMMODE_CLIENT);  // the boxes show outside the server
    // MakeMain has replaced the main object that SetUp prepared, so the name table has to be made
    // again.
    CreateNameValueTable(main.get());
    auto info = Make(PROGRAMMODE_CLIENT);
    EXPECT_EQ(info->GetSetCount(), 6);
    EXPECT_EQ(info->GetSet(0)->strName, "Zero");
    // Uniques 0 and 10000 still get a set in the list, but neither can be looked up by unique;
    // each one is reported.
    EXPECT_EQ(info->GetTypeIndex(0), -1);
    EXPECT_EQ(info->GetSet(1)->siUnique, 10000);
    EXPECT_EQ(info->GetTypeIndex(10000), -1);
    // The unique is set to 0 and then fails like the first row's, so this one row causes both the
    // report about 30000 and the second report ending in 0.
    EXPECT_EQ(info->GetSet(2)->siUnique, 0);  // over 30,000
    // Levels outside the accepted range, above it (9) or below it (-1), both end as 8, and the
    // negative sixth column becomes 0.
    EXPECT_EQ(info->GetSetByUnique(7)->siDrawLevel, 8);
    EXPECT_EQ(info->GetSetByUnique(8)->siDrawLevel, 8);
    EXPECT_EQ(info->GetSetByUnique(8)->siColumn6, 0);
    EXPECT_EQ(info->GetTypeIndex(7), 3);
    // Set 9 does bear this name, yet the word NULL stands for no set in lookups by name.
    EXPECT_EQ(info->FindSetByName("NULL"), nullptr);
    EXPECT_EQ(info->GetUniqueByName("NULL"), 0);
    EXPECT_EQ(info->GetUniqueByName("High"), 7);
    EXPECT_EQ(reports, (std::vector<std::string>{"vfv93jfdf|vsf8jfd:0", "vfv93jfdf|vsf8jfd:10000",
                                                  "Error|Not Proper FieldObjectSet Unique. Over 30000",
                                                  "vfv93jfdf|vsf8jfd:0"}));
    // the client reads a footprint when it is first needed
    EXPECT_FALSE(info->GetSetByUnique(7)->IsInfoRead());
}

TEST_F(FieldObjectTest, FootprintsComeFromTheArchiveWithoutCaseOrFromTheLooseFile) {
    WriteSets({{20, "FO_TREE", "OAK", 0, "forest"}, {21, "FO_TREE", "Elm", 0, "forest"}, {22, "FO_TREE", "Wide"},
               {23, "FO_TREE", "Tall"}, {24, "FO_TREE", "None"}});
    dir.MakeDir("FieldObject");
    // The entries are in lower case while the set is called OAK, so the lookup must ignore case to
    // find them.
    ASSERT_TRUE(testsupport::WriteZip(dir.Path() + "/FieldObject/forest.mz",
                                      {{"oak/oak.txt", Info("OAK", "3 2 1 0 -40 -20 4 2")}, {"oak/oak1.mpr", Sprite(6)}}));
    // Elm names the archive too, but has no entry there, so its footprint has to come from the
    // loose file.
    WriteLoose("Elm", "1 1 0 0 0 0 1 1");  // not in the archive
    // The limit is 16 tiles a side: 17 is refused and reported, and the 16 rows of Tall below are
    // accepted.
    WriteLoose("Wide", "17 2 0 0 0 0 1 1");
    WriteLoose("Tall", "2 16 0 0 0 0 1 1");
    auto info = Make();
    const sFieldObjectSet* oak = info->GetSetByUnique(20);
    EXPECT_EQ(oak->siTileXsize, 3);
    EXPECT_EQ(oak->siTileYsize, 2);
    EXPECT_EQ(oak->siTileCenterX, 1);
    EXPECT_EQ(oak->siIndentX, -40);
    EXPECT_EQ(oak->siAniFrame, 4);
    EXPECT_EQ(info->GetSetByUnique(21)->siTileXsize, 1);
    EXPECT_EQ(info->GetSetByUnique(22)->siTileXsize, 0);  // wider than the map's word can hold
    EXPECT_EQ(info->GetSetByUnique(23)->siTileYsize, 16);
    // A missing file leaves the size at 0 without a report; the list below holds just the one
    // about Wide.
    EXPECT_EQ(info->GetSetByUnique(24)->siTileXsize, 0);  // no file
    EXPECT_EQ(reports, std::vector<std::string>{"FieldObject|Footprint over 16 tiles:Wide"});

    // The picture is read on this first request, and its 6 data bytes become the cache's total.
    CSprFile* picture = info->GetImage(info->GetSetByUnique(20), 3);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Header.uiDataSize, 6u);
    EXPECT_EQ(info->GetImageBytes(), 6);

    // the info file the editor writes reads back the same
    ASSERT_TRUE(oak->WriteInfo("FieldObject\\oak.txt"));
    SI32 numbers[8];
    // The same file is read here under a forward slash that WriteInfo was given with a backslash,
    // so the write has to translate the path.
    const std::string written = dir.Read("FieldObject/oak.txt");
    ASSERT_TRUE(ParseFieldObjectInfo(written.data(), written.size(), numbers));
    EXPECT_EQ(std::vector<SI32>(numbers, numbers + 8), (std::vector<SI32>{3, 2, 1, 0, -40, -20, 4, 2}));
    char path[128];
    // The path is built from the set's own name and spelling, whatever the archive calls its
    // entries.
    EXPECT_TRUE(oak->MakeInfoPath(path));
    EXPECT_STREQ(path, "FieldObject\\OAK\\OAK.txt");
    EXPECT_FALSE(oak->MakeInfoPath(nullptr));
    // Writing does not create the folder, so it fails.
    EXPECT_FALSE(oak->WriteInfo("NoFolder\\x.txt"));
}

TEST_F(FieldObjectTest, TheCacheDropsTheLeastRecentlyUsedAndFreesOldUnpinnedPictures) {
    std::vector<SetRow> rows;
    for (SI32 i = 1; i <= 101; ++i) {
        rows.push_back({i, "FO_TREE", std::string("S").append(std::to_string(i))});
        WriteLoose(std::string("S").append(std::to_string(i)), "1 1 0 0 0 0 1 1", 4);
    }
    WriteSets(rows);
    auto info = Make();
    // Set i is used at frame i and takes slot i - 1, so the hundred pictures fill the cache with
    // 100 * 4 = 400 bytes.
    for (SI32 i = 1; i <= 100; ++i) ASSERT_NE(info->GetImage(info->GetSetByUnique(i), static_cast<UI32>(i)), nullptr);
    EXPECT_EQ(info->GetImageBytes(), 400);
    info->GetImage(info->GetSetByUnique(1), 200);  // set 2 is now the least recently used
    ASSERT_NE(info->GetImage(info->GetSetByUnique(101), 201), nullptr);
    EXPECT_EQ(info->GetSetByUnique(2)->siImageSlot, -1);
    // Set 101 takes over slot 1, the one set 2 had to give up, and the byte total stays the same:
    // 4 out, 4 in.
    EXPECT_EQ(info->GetSetByUnique(101)->siImageSlot, 1);
    EXPECT_EQ(info->GetImageBytes(), 400);
    EXPECT_NE(info->GetImage(info->GetSetByUnique(2), 202), nullptr);  // loaded again
    // Loading set 2 again needed a slot as well; set 3, last used at frame 3, was by then the
    // oldest.
    EXPECT_EQ(info->GetSetByUnique(3)->siImageSlot, -1);

    // set 5 pinned; sets 101 and 2 used 500 and 499 frames before, set 1 501
    sFieldObjectSet* pinned = info->GetSetByUnique(5);
    // The last argument pins the picture. Its age at the next call is far above 500 frames, so
    // nothing but the pin can keep it.
    info->LoadImage(10, pinned, 1);
    info->FreeOldImages(701);
    EXPECT_GE(pinned->siImageSlot, 0);
    EXPECT_GE(info->GetSetByUnique(101)->siImageSlot, 0);
    EXPECT_GE(info->GetSetByUnique(2)->siImageSlot, 0);
    EXPECT_EQ(info->GetSetByUnique(1)->siImageSlot, -1);
    // Set 50 was last used at frame 50, which is 651 frames before. Pictures more than 500 frames
    // away go, and exactly 500 stays, as set 101 shows.
    EXPECT_EQ(info->GetSetByUnique(50)->siImageSlot, -1);
    EXPECT_EQ(info->GetImageBytes(), 3 * 4);
    info->FreeOldImages(0);  // 201 and 202 frames away: kept
    EXPECT_GE(info->GetSetByUnique(101)->siImageSlot, 0);

    main->SetCountrySwitch(Switch_FieldObjectPreLoad, true);
    // With the switch on, age no longer protects a picture: set 101 is 1 frame old and set 2 was
    // used in this very frame, yet both go and only the 4 pinned bytes remain.
    info->FreeOldImages(202);
    EXPECT_EQ(info->GetSetByUnique(101)->siImageSlot, -1);
    EXPECT_GE(pinned->siImageSlot, 0);
    EXPECT_EQ(info->GetImageBytes(), 4);

    EXPECT_EQ(info->LoadImage(0, nullptr, 0), 0);
    EXPECT_EQ(info->GetImage(nullptr, 0), nullptr);
}

TEST_F(FieldObjectTest, PlacingRemovingAndRebuildingObjectsOnTheMap) {
    WriteSets({{30, "FO_TREE", "Block"}, {31, "FO_TREE", "Dot"}, {32, "FO_BRIDGE", "Bridge"}});
    // Placement needs only the footprints, so no pictures are written.
    WriteLoose("Block", "3 2 0 0 0 0 1 1", 0);
    WriteLoose("Dot", "1 1 0 0 0 0 1 1", 0);
    WriteLoose("Bridge", "1 1 0 0 0 0 1 1", 0);
    auto info = Make(PROGRAMMODE_CLIENT);
    maptest::WriteStandardTileSets();
    cltTileSetManager tiles("");
    maptest::BlockMaskTable chars;
    cltMapClient map(3, 0, 10, 10, 4, 0, &chars, &tiles, info.get());

    // The anchor is the lower right tile when the centre is 0,0: a 3 by 2 footprint at (5,5)
    // covers x 3 to 5 and y 4 to 5.
    ASSERT_EQ(map.PlaceFieldObject(5, 5, 30, 77), 1);
    for (SI32 y = 0; y < 10; ++y)
        for (SI32 x = 0; x < 10; ++x) {
            const bool covered = x >= 3 && x <= 5 && y >= 4 && y <= 5;
            EXPECT_EQ(map.GetFieldObjectAt(x, y), covered ? 30 : 0) << x << "," << y;
            EXPECT_EQ(map.GetFieldObjectValue(x, y), covered ? 77 : 0) << x << "," << y;
        }
    EXPECT_TRUE(map.IsFieldObjectAnchor(5, 5));
    EXPECT_EQ(map.GetFieldObjectRow(5, 5), 0);
    EXPECT_EQ(map.GetFieldObjectColumn(5, 5), 0);
    EXPECT_FALSE(map.IsFieldObjectAnchor(4, 5));
    // Row and column count up and left from the anchor, so the far corner (3,4) holds row 1 and
    // column 2. Adding them back gives the origin: 3 + 2 and 4 + 1, that is (5,5).
    EXPECT_EQ(map.GetFieldObjectRow(3, 4), 1);
    EXPECT_EQ(map.GetFieldObjectColumn(3, 4), 2);
    SI32 ox = 0, oy = 0;
    ASSERT_TRUE(map.GetFieldObjectOrigin(3, 4, ox, oy));
    EXPECT_EQ(ox, 5);
    EXPECT_EQ(oy, 5);
    EXPECT_FALSE(map.GetFieldObjectOrigin(0, 0, ox, oy));

    // a setter changes only its own bits
    map.SetFieldObjectPhase(4, 4, 15);
    // The phase shares a word with the set and the offsets, so the largest phase used here must
    // not spill into them.
    EXPECT_EQ(map.GetFieldObjectPhase(4, 4), 15);
    EXPECT_EQ(map.GetFieldObjectAt(4, 4), 30);
    EXPECT_EQ(map.GetFieldObjectColumn(4, 4), 1);

    // over another object: refused, nothing changes; the same set tolerated by the gates' form
    EXPECT_EQ(map.PlaceFieldObject(3, 3, 31, 1), 1);
    // The tile belongs to the block placed first, so nothing is written and its value stays 77.
    EXPECT_EQ(map.PlaceFieldObject(4, 4, 31, 5), 0);
    EXPECT_EQ(map.GetFieldObjectValue(4, 4), 77);
    // The same set already stands at (3,3); this form accepts that and replaces the value 1 with
    // 9.
    EXPECT_EQ(map.PlaceFieldObjectOver(3, 3, 31, 9), 1);
    EXPECT_EQ(map.GetFieldObjectValue(3, 3), 9);
    // An anchor off the map and a set nobody defined are both refused.
    EXPECT_EQ(map.PlaceFieldObject(-1, 0, 31, 0), 0);
    EXPECT_EQ(map.PlaceFieldObject(0, 0, 99, 0), 0);
    // the footprint may hang over the edge
    EXPECT_EQ(map.PlaceFieldObject(1, 9, 30, 0), 1);
    // The anchor (1,9) spreads over x -1 to 1 and y 8 to 9; the column at -1 is dropped and the
    // rest is placed.
    EXPECT_EQ(map.GetFieldObjectAt(0, 8), 30);

    // removing through any covered tile clears the whole object; values stay
    EXPECT_EQ(map.RemoveFieldObject(4, 4), 1);
    for (SI32 y = 4; y <= 5; ++y)
        for (SI32 x = 3; x <= 5; ++x) EXPECT_EQ(map.GetFieldObjectWord(x, y), 0u);
    EXPECT_EQ(map.GetFieldObjectValue(4, 4), 77);
    // A second removal finds no object under the tile and reports 0, even though the old value is
    // still stored there.
    EXPECT_EQ(map.RemoveFieldObject(4, 4), 0);

    map.PlaceFieldObject(5, 5, 30, 77);
    // The rebuild keeps the objects and their covered tiles but resets the value of every tile,
    // including the 77 and the 9 set above.
    map.RebuildFieldObjects();
    EXPECT_EQ(map.GetFieldObjectAt(3, 4), 30);
    EXPECT_EQ(map.GetFieldObjectAt(3, 3), 31);
    for (SI32 y = 0; y < 10; ++y)
        for (SI32 x = 0; x < 10; ++x) EXPECT_EQ(map.GetFieldObjectValue(x, y), 0);

    // The count is of objects and not of tiles: one at (5,5) and the one hanging over the edge at
    // (1,9).
    EXPECT_EQ(map.DeleteFieldObjectsOfSet(30), 2);
    EXPECT_EQ(map.GetFieldObjectAt(3, 4), 0);
    EXPECT_EQ(map.PlaceFieldObjectByName(7, 7, "Nothing", 0), 0);
    EXPECT_EQ(maptest::TakeReports().back(), "f8rj33r|2984:Nothing");
    EXPECT_EQ(map.PlaceFieldObjectByName(7, 7, "Dot", 0), 1);

    // block words: the tree blocks; a bridge over deep water gives no water bit and no land
    map.PlaceFieldObject(8, 8, 32, 0);
    // Block words are derived from the objects in this call, so it has to come after the last
    // placement.
    map.MakeBlockInfo();
    EXPECT_EQ(map.GetCollisionWord(7, 7) & BLOCK_NORMAL, BLOCK_NORMAL);
    EXPECT_EQ(map.GetCollisionWord(8, 8) & (BLOCK_DEEPWATER | BLOCK_SHALLOWWATER | BLOCK_LAND), 0);
    // A tile without an object keeps the water bit of the ground, which shows that the bridge took
    // it away at (8,8).
    EXPECT_EQ(map.GetCollisionWord(2, 2) & BLOCK_DEEPWATER, BLOCK_DEEPWATER);
}

TEST_F(FieldObjectTest, BrushesInTheEditor) {
    WriteSets({{40, "FO_TREE", "Fir"}, {41, "FO_TREE", "Ash"}});
    MakeMain(PROGRAMMODE_MAPEDIT);
    CreateNameValueTable(main.get());
    auto none = Make(PROGRAMMODE_MAPEDIT);  // no brush folder
    ASSERT_EQ(reports.size(), 1u);
    // Just the beginning is compared, because the error code after it can differ between systems.
    EXPECT_EQ(reports[0].rfind("InitBrush|ErrorCode=", 0), 0u);

    std::string many = "Forest\r\nignored\r\n";
    // Entries alternate Fir and Ash, and the set name ends at the first space. The first line of
    // the file is the brush's name and the second is ignored.
    for (SI32 i = 0; i < 25; ++i) many += (i % 2 ? "Ash" : "Fir") + std::string(" trailing\r\n");
    dir.Write("FieldObject/Brush/a.txt", many);
    // a brush naming a set nobody has is refused with a report; "NULL" names none and is passed over
    dir.Write("FieldObject/Brush/b.txt", "Lone\nx\nNoSuchSet\nAsh\n");
    dir.Write("FieldObject/Brush/c.txt", "Pair\nx\nNULL\n\nAsh\n");
    auto info = Make(PROGRAMMODE_MAPEDIT);
    ASSERT_EQ(info->GetBrushCount(), 2);
    EXPECT_STREQ(info->GetBrush(0)->szName, "Forest");
    // The file lists 25 sets, but a brush keeps the first 20.
    EXPECT_EQ(info->GetBrush(0)->siCount, 20);
    EXPECT_STREQ(info->GetBrush(1)->szName, "Pair");
    // The NULL line and the empty line add nothing, which leaves Ash alone.
    EXPECT_EQ(info->GetBrush(1)->siCount, 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"Error|Unknown set in brush file:b.txt (NoSuchSet)"}));
    platform::ScriptGameRand({3});
    // The scripted 3 selects entry 3; odd entries are Ash, so the answer is 41. A brush without
    // entries answers 0 instead of drawing.
    EXPECT_EQ(info->GetBrush(0)->PickRandom(), 41);
    EXPECT_EQ(sFieldObjectBrush().PickRandom(), 0);
    // The script is shared by the whole process, so it is cleared before other code draws a
    // number.
    platform::ClearGameRandScript();
    // The folder still holds the brush files, but outside the editor they are not read.
    EXPECT_EQ(Make(PROGRAMMODE_SERVER)->GetBrushCount(), 0);
}

// The whole-map rebuild and the gates' rebuild work straight from the planes; every word must be
// what the per-tile answer (GetBlockFlagsAround) makes of the loaded file, on odd sizes, with every
// kind of set, unknown objects, bridges and gates over the edges.
TEST_F(FieldObjectTest, RebuiltBlockWordsAreThoseOfThePerTileAnswer) {
    WriteSets({{30, "FO_TREE", "Block"}, {31, "FO_LATER", "Dot"}, {32, "FO_BRIDGE", "Bridge"}, {33, "FO_GATE", "Gate"}});
    WriteLoose("Block", "3 2 0 0 0 0 1 1", 0);
    WriteLoose("Dot", "1 1 0 0 0 0 1 1", 0);
    WriteLoose("Bridge", "2 1 0 0 0 0 1 1", 0);
    // The centre is 1,1 here, unlike the other sets, so the covered tiles are shifted against the
    // anchor.
    WriteLoose("Gate", "3 2 1 1 0 0 1 1", 0);
    auto info = Make(PROGRAMMODE_CLIENT);
    maptest::WriteStandardTileSets();
    cltTileSetManager tiles("");
    maptest::BlockMaskTable chars;
    dir.MakeDir("map/Mixed");
    const char* path = "map\\Mixed\\Mixed.Map";
    for (SI32 seed = 1; seed <= 3; ++seed) {
        // Seeding with the loop's number makes a failure repeatable in the same build; the seed is
        // printed with the tile that differs.
        std::mt19937 random(static_cast<unsigned>(seed));
        // The sizes are 27 by 18, 34 by 23 and 41 by 28, so width and height differ and the odd
        // ones vary between the two sides.
        const SI32 w = 20 + seed * 7, h = 13 + seed * 5;
        {
            // The map lives in its own block: it is saved, then destroyed, and both maps compared
            // below are loaded from the file.
            cltMapClient made(2, 0, w, h, 1, 0, &chars, &tiles, info.get());
            const UI8 sets[] = {0, 1, 3, 4, 5, 82, 90, 7, 200};
            for (SI32 y = 0; y < h; ++y)
                for (SI32 x = 0; x < w; ++x) {
                    for (SI32 l = 0; l < 2; ++l) {
                        made.GetTileLayer(l)->SetByte(x, y, sets[random() % 9]);
                        made.GetTileLayer(l)->SetWord(x, y, (UI32{sets[random() % 9]} << 24) | (random() & 0xFFFFFF));
                    }
                    // Random collision words and character ids are saved on purpose: the rebuild
                    // must keep the editor's bits, drop the others and leave no character on any
                    // tile.
                    made.SetCollision(x, y, random() & 0xFFFF);
                    made.SetCharAt(static_cast<SI32>(random() % 50), x, y);
                }
            // One try for every eight tiles, 60 on the smallest map, with sets 30 to 33. Tries
            // that hit an occupied tile are refused, which does not matter here.
            for (SI32 k = 0; k < w * h / 8; ++k)
                made.PlaceFieldObject(static_cast<SI32>(random() % w), static_cast<SI32>(random() % h),
                                      30 + static_cast<SI32>(random() % 4), 0);
            for (SI32 k = 0; k < 10; ++k)  // a set the info does not hold
                made.SetFieldObjectWord(static_cast<SI32>(random() % w), static_cast<SI32>(random() % h), 9999);
            ASSERT_EQ(made.SaveMap(path), 1);
        }
        cltGateManager gates;
        for (SI32 g = 1; g <= 12; ++g) {
            // Every third gate uses the bridge set and the others the gate set. Every fourth one
            // stands on map 5, so nine of the twelve belong to map 2. Coordinates run from -5 to 4
            // beyond the last column or row, so some anchors lie outside the map.
            sGateInfo gate{};
            gate.Set(g, "G", g % 3 ? 33 : 32, 0, 0, g % 4 ? 2 : 5, static_cast<SI32>(random() % (w + 10)) - 5,
                     static_cast<SI32>(random() % (h + 10)) - 5, 2, 5, 5, 0);
            gates.SetGate(&gate);
        }

        // the expected words, tile by tile: the editor's areas, then the per-tile flags
        std::unique_ptr<cltMapCommon> expected(CreateMapFromFile(2, 0, path, &chars, &tiles, info.get(), nullptr));
        std::unique_ptr<cltMapCommon> map(CreateMapFromFile(2, 0, path, &chars, &tiles, info.get(), nullptr));
        ASSERT_TRUE(expected && map);
        // Adds the per-tile flags to the expected map over a half-open area, right and bottom
        // excluded. The area may reach past the map's edges when it is drawn around a gate.
        auto addFlags = [&](SI32 left, SI32 top, SI32 right, SI32 bottom) {
            for (SI32 y = top; y < bottom; ++y)
                for (SI32 x = left; x < right; ++x)
                    if (const UI32 flags = expected->GetBlockFlagsAround(x, y)) expected->SetCollision(x, y, flags);
        };
        // The saved random bits are cleared on the whole map before any flag is added; otherwise
        // they would remain in the expected words.
        for (SI32 y = 0; y < h; ++y)
            for (SI32 x = 0; x < w; ++x) expected->ClearCollision(x, y, 0xFFFF & ~BLOCK_EDITOR_BITS);
        addFlags(0, 0, w, h);
        map->MakeBlockInfo();
        for (SI32 y = 0; y < h; ++y)
            for (SI32 x = 0; x < w; ++x) {
                ASSERT_EQ(map->GetCollisionWord(x, y), expected->GetCollisionWord(x, y)) << seed << ": " << x << "," << y;
                ASSERT_EQ(map->GetCharAt(x, y), 0);
                // The second layer's word carries the tile set's number in its top byte, and the
                // expected map still has it as loaded.
                const UI32 before = expected->GetTileLayer(1)->GetWord(x, y);
                const SI32 slot = tiles.FindSlot(static_cast<SI32>(before >> 24));
                // The rebuild writes the set's slot into bits 16 to 23 and leaves the rest: with
                // slot 2, 0x03123456 becomes 0x03023456. A set without a slot gets
                // TILESET_NO_SLOT.
                EXPECT_EQ(map->GetTileLayer(1)->GetWord(x, y),
                          (before & 0xFF00FFFFu) | (static_cast<UI32>(slot < 0 ? TILESET_NO_SLOT : slot) & 0xFF) << 16);
            }

        // The expected map takes the gates one at a time in number order, adding flags after each
        // placement, because a later gate can overlap the surroundings of an earlier one.
        for (SI32 g = 1; g <= 12; ++g) {
            const sGateInfo* gate = gates.GetGate(g);
            if (gate->siMapIndex != 2) continue;
            expected->PlaceFieldObjectOver(gate->siX, gate->siY, gate->siObjectUnique, gate->siUnique);
            // A square of 20 by 20 tiles around the gate is recalculated, from 10 before it to 9
            // after it in both directions.
            addFlags(gate->siX - 10, gate->siY - 10, gate->siX + 10, gate->siY + 10);
        }
        map->PlaceStandingGates(gates);
        for (SI32 y = 0; y < h; ++y)
            for (SI32 x = 0; x < w; ++x) {
                ASSERT_EQ(map->GetCollisionWord(x, y), expected->GetCollisionWord(x, y)) << seed << ": " << x << "," << y;
                ASSERT_EQ(map->GetFieldObjectAt(x, y), expected->GetFieldObjectAt(x, y));
            }
    }
}
