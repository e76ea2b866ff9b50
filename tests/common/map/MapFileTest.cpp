/*
 * Builds map files byte by byte, loads them through CreateMapFromFile, compares the layers with
 * the formulas that produced them, and saves maps to compare the bytes again. MapFileBytes
 * supplies the content; the fixture's Load writes it to one fixed path and hands back an owned
 * map, or null when the loader refuses. Tests of damaged input change a field or cut the string,
 * then look at both the result and the reports. Taking the reports also clears them, so each check
 * sees what was reported since the last one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "NLib/NSectorGrid.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapFile.h"
#include "common/map/cltMapServer.h"
#include "tests/common/map/MapTestSupport.h"

namespace {

// A map file built byte by byte: every block filled with values that tell tiles and blocks apart,
// and the header's uninterpreted bytes with a pattern of their own.
struct MapFileBytes {
    UI32 version = 2;
    SI16 width = 4;
    SI16 height = 3;
    SI32 tileSet1 = 5;
    SI16 tileSet2 = 3;
    bool terrain = true;
    SI32 terrainWidth = 4;
    SI32 terrainHeight = 3;

    static UI16 CharId(SI32 i) { return static_cast<UI16>(100 + i); }
    // The tile index starts at bit 6, clear of the fixed bits 0x2020 as long as i stays below 128.
    // Tile 11 gives 0x22E0.
    static UI16 Collision(SI32 i) { return static_cast<UI16>(0x2020 | (i << 6)); }
    // Layer, tile index and a multiple of the index land in separate bytes, so a swapped byte or
    // layer shows. Layer 1, tile 11 gives 0x05010B21.
    static UI32 Cell(SI32 layer, SI32 i) { return 0x05000000u + static_cast<UI32>(layer << 16 | i << 8 | (i * 3)); }
    // The added 1 keeps the value off zero: on the 4 by 3 map layer 0 holds 1 to 12 and layer 1
    // holds 51 to 62.
    static UI8 Painted(SI32 layer, SI32 i) { return static_cast<UI8>(layer * 50 + i + 1); }
    static UI32 Object(SI32 i) { return 0x8000u | static_cast<UI32>(i + 3); }
    // Negative for every tile but the first, so a load that lost the sign would be noticed.
    static SI32 Value(SI32 i) { return -1000 * i; }

    std::string Bytes() const {
        std::string b(176, '\0');
        // The product is cut to its low byte. The round trip test then shows that a save carries
        // these bytes through unchanged.
        for (size_t i = 4; i < 140; ++i) b[i] = static_cast<char>(i * 7);
        for (size_t i = 156; i < 176; ++i) b[i] = static_cast<char>(0xF0 ^ i);
        Put(b, 0, version);
        Put(b, 140, width);
        Put(b, 142, height);
        // The casts decide how many bytes Put writes, so they must match the field widths: four
        // bytes at 144 end exactly where the first tile set starts at 148.
        Put(b, 144, SI32(0x0BADF00D));
        Put(b, 148, tileSet1);
        Put(b, 152, UI8(1));
        Put(b, 153, UI8(0xAB));
        Put(b, 154, tileSet2);
        // A size of zero or less gives no body at all, but the terrain block is still appended.
        // Such a file is therefore well over 176 bytes long and is refused for its size, not for
        // being short.
        const SI32 n = width > 0 && height > 0 ? width * height : 0;
        for (SI32 i = 0; i < n; ++i) Append(b, CharId(i));
        for (SI32 i = 0; i < n; ++i) Append(b, Collision(i));
        // A layer stores all its four-byte cells first and then all its painted bytes. With the
        // other blocks a tile takes 2 + 2 + 2 * (4 + 1) + 4 + 4 = 22 bytes, the factor used in the
        // size checks below.
        for (SI32 layer = 0; layer < 2; ++layer) {
            for (SI32 i = 0; i < n; ++i) Append(b, Cell(layer, i));
            for (SI32 i = 0; i < n; ++i) Append(b, Painted(layer, i));
        }
        for (SI32 i = 0; i < n; ++i) Append(b, Object(i));
        for (SI32 i = 0; i < n; ++i) Append(b, Value(i));
        // The block carries its own width and height, kept apart from the map's so that a test can
        // make the two disagree.
        if (terrain) {
            Append(b, terrainWidth);
            Append(b, terrainHeight);
            std::string names(256 * 64, '\0');
            for (SI32 k = 0; k < 256; ++k) std::memcpy(&names[k * 64], "NULL", 4);
            // The count of 10 takes in "Forest", the zero and "old", but not the literal's own
            // terminator.
            std::memcpy(&names[1 * 64], "Forest\0old", 10);  // bytes after the end stay as they are
            std::memcpy(&names[2 * 64], "Lake", 5);
            b += names;
            for (SI32 i = 0; i < terrainWidth * terrainHeight; ++i) Append(b, UI8(i % 3));
        }
        return b;
    }
    // Writes in the machine's byte order over bytes that already exist. The string does not grow,
    // so at + sizeof v must stay within it.
    template <class T>
    static void Put(std::string& b, size_t at, T v) {
        std::memcpy(&b[at], &v, sizeof v);
    }
    template <class T>
    static void Append(std::string& b, T v) {
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
};

constexpr const char* kPath = "map\\Town\\Town.Map";

class MapFileTest : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The tile set files go to disk before the manager is built, and errors recorded during
        // the setup are dropped so that they do not reach a test.
        maptest::WriteStandardTileSets();
        tiles = std::make_unique<cltTileSetManager>("");
        platform::TakeRecordedErrors();
    }
    // Each call overwrites the same file, so a test can load several variants in turn. The index 9
    // and type 21 are fixed and are checked in the first test.
    std::unique_ptr<cltMapCommon> Load(const std::string& bytes, NSectorGrid* grid = nullptr) {
        dir.Write("map/Town/Town.Map", bytes);
        return std::unique_ptr<cltMapCommon>(CreateMapFromFile(9, 21, kPath, &chars, tiles.get(), &objects, grid));
    }

    // The maps receive plain pointers to these three. As fixture members they outlive the maps,
    // which are locals of the test bodies.
    maptest::BlockMaskTable chars;
    cltFieldObjectInfo objects{PROGRAMMODE_CLIENT};
    std::unique_ptr<cltTileSetManager> tiles;
};

}  // namespace

TEST_F(MapFileTest, AFileLoadsEveryLayerAndSavesBackByteIdentical) {
    const std::string file = MapFileBytes().Bytes();
    // 176 + 264 + 8 + 16,384 + 12 = 16,844 bytes. This checks the builder itself before the loader
    // is judged by it.
    ASSERT_EQ(file.size(), 176u + 22 * 12 + 8 + 16384 + 12);
    auto map = Load(file);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(maptest::TakeReports().empty());
    EXPECT_NE(dynamic_cast<cltMapClient*>(map.get()), nullptr);
    EXPECT_EQ(map->GetMapIndex(), 9);
    EXPECT_EQ(map->GetMapTypeUnique(), 21);
    const sMapHeader& h = map->GetHeader();
    EXPECT_EQ(h.uiVersion, 2u);
    EXPECT_EQ(h.siTileSet1, 5);
    EXPECT_EQ(h.siTileSet2, 3);
    EXPECT_EQ(h.uiWeather, 1);
    EXPECT_EQ(h.siReserved2, 0x0BADF00D);

    for (SI32 y = 0; y < 3; ++y)
        for (SI32 x = 0; x < 4; ++x) {
            // Tiles run row by row, so (3, 2) is tile 2 * 4 + 3 = 11, the last one.
            const SI32 i = y * 4 + x;
            EXPECT_EQ(map->GetCharAt(x, y), MapFileBytes::CharId(i));
            EXPECT_EQ(map->GetCollisionWord(x, y), MapFileBytes::Collision(i));
            for (SI32 l = 0; l < 2; ++l) {
                EXPECT_EQ(map->GetTileLayer(l)->GetWord(x, y), MapFileBytes::Cell(l, i));
                EXPECT_EQ(map->GetTileLayer(l)->GetByte(x, y), MapFileBytes::Painted(l, i));
            }
            EXPECT_EQ(map->GetFieldObjectWord(x, y), MapFileBytes::Object(i));
            EXPECT_EQ(map->GetFieldObjectValue(x, y), MapFileBytes::Value(i));
            EXPECT_EQ(map->GetTerrainInfo()->GetIndex(x, y), i % 3);
        }
    EXPECT_STREQ(map->GetTerrainInfo()->GetName(1), "Forest");
    EXPECT_STREQ(map->GetTerrainInfo()->GetName(2), "Lake");
    EXPECT_STREQ(map->GetTerrainInfo()->GetName(3), "NULL");

    ASSERT_EQ(map->SaveMap("map\\Town\\Copy.Map"), 1);
    // Equality of the whole file also covers what no getter shows: the patterned header bytes and
    // the "old" left behind the end of "Forest".
    EXPECT_EQ(dir.Read("map/Town/Copy.Map"), file);
    EXPECT_FALSE(dir.Exists("map/Town/Copy.Map.tmp"));
    // over the file it came from, found whatever the case
    ASSERT_EQ(map->SaveMap("MAP\\town\\TOWN.map"), 1);
    EXPECT_EQ(dir.Read("map/Town/Town.Map"), file);
}

TEST_F(MapFileTest, AVersionOneFileHasNoTerrainAndIsSavedAsVersionTwo) {
    MapFileBytes v1;
    v1.version = 1;
    v1.terrain = false;
    auto map = Load(v1.Bytes());
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(maptest::TakeReports().empty());
    for (SI32 k = 0; k < MAX_TERRAIN_NUMBER; ++k) ASSERT_STREQ(map->GetTerrainInfo()->GetName(k), "NULL");
    // With a terrain block the last tile would hold 11 % 3 = 2, so 0 shows the default.
    EXPECT_EQ(map->GetTerrainInfo()->GetIndex(3, 2), 0);
    EXPECT_EQ(map->GetCollisionWord(3, 2), MapFileBytes::Collision(11));

    ASSERT_EQ(map->SaveMap(kPath), 1);
    // The saved bytes have to load again as well. The file has grown from 440 bytes to 16,844 by
    // gaining a default terrain block.
    auto again = Load(dir.Read("map/Town/Town.Map"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetHeader().uiVersion, 2u);
    EXPECT_EQ(dir.Read("map/Town/Town.Map").size(), 176u + 22 * 12 + 8 + 16384 + 12);
}

TEST_F(MapFileTest, HeaderTileSetsOfZeroStayZero) {
    MapFileBytes zero;
    zero.tileSet1 = 0;
    zero.tileSet2 = 0;
    auto map = Load(zero.Bytes());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetHeader().siTileSet1, 0);
    EXPECT_EQ(map->GetHeader().siTileSet2, 0);
    // the map built from that header, before the layers are read, holds sets 1 and 90
    cltMapClient built(0, 0, 4, 3, map->GetHeader().siTileSet1, map->GetHeader().siTileSet2, &chars, tiles.get(),
                       &objects);
    EXPECT_EQ(built.GetTileLayer(0)->GetByte(2, 2), 1);
    EXPECT_EQ(built.GetTileLayer(1)->GetField3(2, 2), 90);
    // The defaults go into the layers only. If the constructor wrote them to the header, a loaded
    // zero could not be told from a chosen set.
    EXPECT_EQ(built.GetHeader().siTileSet1, 0);
}

TEST_F(MapFileTest, ShortAndSizelessFilesAreRefused) {
    const std::string whole = MapFileBytes().Bytes();
    const size_t bodyEnd = 176 + 22 * 12;
    // The cuts fall before the header, inside it, right after it, and one byte short of the full
    // 440. Each must give exactly one report.
    for (size_t length : {size_t(0), size_t(100), size_t(176), bodyEnd - 1}) {
        EXPECT_EQ(Load(whole.substr(0, length)), nullptr) << length;
        const auto reports = maptest::TakeReports();
        ASSERT_EQ(reports.size(), 1u) << length;
        EXPECT_EQ(reports[0], "LoadMapFile|Map file cut short:map\\Town\\Town.Map");
    }
    for (SI16 w : {SI16(0), SI16(-4)}) {
        MapFileBytes bad;
        bad.width = w;
        EXPECT_EQ(Load(bad.Bytes()), nullptr);
        EXPECT_EQ(maptest::TakeReports(), std::vector<std::string>{"LoadMapFile|Map size " + std::to_string(w) +
                                                                    " x 3:map\\Town\\Town.Map"});
    }
    MapFileBytes noRows;
    noRows.height = -1;
    EXPECT_EQ(Load(noRows.Bytes()), nullptr);
    // Drained here so that the report on the height does not mix with the terrain report expected
    // next.
    maptest::TakeReports();

    // a body without its terrain block still loads
    auto map = Load(whole.substr(0, bodyEnd));
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(map->GetTerrainInfo()->GetName(1), "NULL");
    EXPECT_EQ(maptest::TakeReports(),
              std::vector<std::string>{"LoadMapFile|Terrain block does not fit the map:map\\Town\\Town.Map"});

    EXPECT_EQ(CreateMapFromFile(9, 0, "map\\None\\None.Map", &chars, tiles.get(), &objects, nullptr), nullptr);
    dir.Write("map/Town/Town.Map", whole);
    // The file is whole again, so the index alone causes the refusal: 400 is one past the last
    // index and -1 lies below the first. Neither these nor the missing file are reported.
    EXPECT_EQ(CreateMapFromFile(400, 0, kPath, &chars, tiles.get(), &objects, nullptr), nullptr);
    EXPECT_EQ(CreateMapFromFile(-1, 0, kPath, &chars, tiles.get(), &objects, nullptr), nullptr);
    EXPECT_TRUE(maptest::TakeReports().empty());
}

TEST_F(MapFileTest, ATerrainBlockOfAnotherSizeIsLeftUnread) {
    MapFileBytes other;
    other.terrainWidth = 6;
    // 6 * 2 equals 4 * 3, so the file length is right and only comparing the two sides separately
    // finds the mismatch.
    other.terrainHeight = 2;  // the same tile count, another shape
    auto map = Load(other.Bytes());
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(map->GetTerrainInfo()->GetName(1), "NULL");
    EXPECT_EQ(map->GetTerrainInfo()->GetIndex(1, 0), 0);
    EXPECT_EQ(maptest::TakeReports(),
              std::vector<std::string>{"LoadMapFile|Terrain block does not fit the map:map\\Town\\Town.Map"});

    // One missing terrain index drops the whole block, including the names that were complete.
    std::string cut = MapFileBytes().Bytes();
    cut.pop_back();
    map = Load(cut);
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(map->GetTerrainInfo()->GetName(2), "NULL");
    EXPECT_EQ(maptest::TakeReports().size(), 1u);
}

TEST_F(MapFileTest, EveryTerrainNameIsTerminated) {
    std::string bytes = MapFileBytes().Bytes();
    const size_t names = 176 + 22 * 12 + 8;
    // Name 5 fills its 64 bytes and has no terminator. The loader keeps 63 characters and gives up
    // the last byte for the zero.
    std::memset(&bytes[names + 5 * 64], 'x', 64);
    auto map = Load(bytes);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(std::string(map->GetTerrainInfo()->GetName(5)), std::string(63, 'x'));
}

TEST_F(MapFileTest, TheKoreanClientLeavesTheTerrainUnreadButTheEditorReadsIt) {
    const std::string file = MapFileBytes().Bytes();
    MakeMain(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    auto client = Load(file);
    ASSERT_NE(client, nullptr);
    EXPECT_STREQ(client->GetTerrainInfo()->GetName(1), "NULL");
    EXPECT_TRUE(maptest::TakeReports().empty());

    // the editor writes the names back on every save, so it must have read them
    MakeMain(PROGRAMMODE_MAPEDIT, ConstServiceArea_Korea);
    auto editor = Load(file);
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->GetTerrainInfo()->GetName(1), "Forest");
    ASSERT_EQ(editor->SaveMap(kPath), 1);
    EXPECT_EQ(dir.Read("map/Town/Town.Map"), file);
}

TEST_F(MapFileTest, TheServerBuildsItsOwnFormWithTheAreaGrid) {
    MakeMain(PROGRAMMODE_SERVER);
    // The sectors and the grid are declared before the map that points to them, so they are
    // destroyed after it.
    NAreaGrid sectors;
    ASSERT_TRUE(sectors.Create(0, 10, 15, 1, 1, 0, 0, 16));
    NSectorGrid grid(&sectors);
    auto map = Load(MapFileBytes().Bytes(), &grid);
    ASSERT_NE(map, nullptr);
    auto* server = dynamic_cast<cltMapServer*>(map.get());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->GetAreaGrid(), &grid);
    EXPECT_EQ(grid.GetSide(), 4);
}

TEST_F(MapFileTest, TheHeaderReadLeavesZerosPastAShortFile) {
    sMapHeader h{};
    EXPECT_EQ(cltMapCommon::ReadMapHeader("map\\None\\None.Map", &h), 0);
    // 148 bytes end just before the first tile set. Unlike the full load, the header read accepts
    // this, and the fields it could not reach are zero.
    dir.Write("map/Town/Town.Map", MapFileBytes().Bytes().substr(0, 148));
    EXPECT_EQ(cltMapCommon::ReadMapHeader(kPath, &h), 1);
    EXPECT_EQ(h.uiVersion, 2u);
    EXPECT_EQ(h.siWidth, 4);
    EXPECT_EQ(h.siTileSet1, 0);
    EXPECT_EQ(h.siTileSet2, 0);
}

TEST_F(MapFileTest, ASaveThatCannotBeWrittenAnswersZero) {
    cltMapClient map(0, 0, 3, 3, 0, 0, &chars, tiles.get(), &objects);
    // A save does not create folders: it answers 0 and leaves the disk as it was.
    EXPECT_EQ(map.SaveMap("nofolder\\x.Map"), 0);
    EXPECT_FALSE(dir.Exists("nofolder"));
    // a new map is written with its sets as painted and the terrain block
    dir.MakeDir("map");
    ASSERT_EQ(map.SaveMap("map\\new.Map"), 1);
    const std::string bytes = dir.Read("map/new.Map");
    ASSERT_EQ(bytes.size(), 176u + 22 * 9 + 8 + 16384 + 9);
    UI32 version = 0;
    std::memcpy(&version, bytes.data(), 4);
    EXPECT_EQ(version, 2u);
    UI32 firstCell = 0;
    // The offset skips the 9 character ids and 9 collision words, two bytes each. The cell there
    // names set 1 in its top byte and slot 0 below it.
    std::memcpy(&firstCell, bytes.data() + 176 + 4 * 9, 4);
    EXPECT_EQ(firstCell, 1u << 24);
}
