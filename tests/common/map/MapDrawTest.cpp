/*
 * Checks what the client map draws: terrain, overlays, characters, ground items, field objects,
 * village marks, names and the editor's aids. The fixture writes small tables and pictures to
 * disk, and each test builds maps over them, sets a view position and calls a draw method. Results
 * are read back as pixels, where a palette index tells which picture and frame was drawn, or as
 * draw records with position, kind, clip and level. The maps draw through shared state
 * (MapScreen(), main, core, client and g_Graphics), so a test sets that state before it draws.
 * With an 800 by 600 screen the view tile is centred on (400, 300), and a tile (dx, dy) away lies
 * at (400 + (dx - dy) * 40, 300 + (dx + dy) * 20).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltManagerSet.h"
#include "common/items/cltItemManager.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltTileSetManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/KindConstants.h"
#include "common/records/cltNameValueTable.h"
#include "graphics/DrawOrderList.h"
#include "graphics/HoverText.h"
#include "platform/TextCanvas.h"
#include "tests/common/map/MapClientTestSupport.h"
#include "tests/support/FakeBulletEffects.h"
#include "tests/support/FakeCharacterServices.h"
#include "tests/support/FakeMagicEffects.h"
#include "tests/support/FakeSmokeEffects.h"
#include "tests/support/RecordingGraphics.h"

namespace {

using maptest::PaletteIndexPixel;

// These are the unique numbers of the rows that Objects() writes to the field-object set table; a
// change on one side must be made on the other.
constexpr SI32 kTree = 10, kGlass = 11, kFloor = 12, kVillage = 13;

// Supplies the tile sets, the draw-order list and builders for maps and field objects. Maps get
// raw pointers to the tile sets and field objects, so both have to outlive the map: the tests
// declare the field objects before the map, and the tile sets belong to the fixture.
class MapDrawTest : public maptest::ClientMapTest {
protected:
    // The base fixture comes first because the directory and MapScreen() used below belong to it.
    // The table and the pictures are written before the tile-set manager is built and asked to
    // load them.
    void SetUp() override {
        ClientMapTest::SetUp();
        // Set 90 has a picture count of 0 and is not loaded below, so it stands for "no overlay".
        // Set 91 is an overlay with real pictures.
        maptest::WriteTileSetTable({{1, "TILEATB_BASE", 1, "NULL", "Ground"},
                                    {90, "TILEATB_LAYER2", 0, "NULL", "NoOverlay"},
                                    {91, "TILEATB_LAYER2", 1, "NULL", "Over"},
                                    {5, "TILEATB_BLOCK", 1, "NULL", "Rock"}});
        dir.Write("Tile/Ground/Ground01.Mpr", maptest::DiamondSprite(16));
        // Overlay colours start at index 101 while the ground's 16 frames use 1 to 16, so one
        // pixel is enough to tell which layer was drawn: overlay frame 2 gives 103, ground frame 4
        // gives 5.
        dir.Write("Tile/Over/Over01.Mpr", maptest::DiamondSprite(16, 80, 40, 101));
        dir.Write("Tile/Rock/Rock01.Mpr", maptest::DiamondSprite(1, 80, 40, 50));
        tiles = std::make_unique<cltTileSetManager>(nullptr);
        for (SI32 set : {1, 91, 5}) tiles->LoadImages(set);
        MapScreen().siViewRadius = 14;
        MapScreen().pclDrawOrder = &order;
        // Drops the errors recorded during set-up, so that they are not taken for errors of the
        // test itself.
        platform::TakeRecordedErrors();
    }

    // Ground everywhere, a frame per tile so that every tile shows its own colour.
    std::unique_ptr<cltMapClient> TerrainMap(SI32 w, SI32 h, cltFieldObjectInfo* objects = nullptr) {
        // The 1 and 90 are the ground and overlay sets: every tile starts with set 1 below and the
        // empty overlay 90 above.
        auto map = std::make_unique<cltMapClient>(3, 0, w, h, 1, 90, nullptr, tiles.get(), objects);
        // A step in x changes the frame by 7, a step in y by 3, and the diagonals by 10 or 4,
        // modulo 16. None of these is 0, so touching tiles differ and a surface shifted by the
        // wrong amount cannot match by chance.
        for (SI32 y = 0; y < h; ++y)
            for (SI32 x = 0; x < w; ++x) map->GetTileLayer(0)->SetField0(x, y, (x * 7 + y * 3) % 16);
        return map;
    }

    // Field-object types and sets: a tree (level 9, kept as 8), translucent glass (mode 6, level 5), a floor and
    // a village mark, each one tile with a 20 by 30 picture.
    std::unique_ptr<cltFieldObjectInfo> Objects() {
        // The tables below name types and attributes by text, so the name table has to exist
        // before the field-object info is built from them.
        CreateNameValueTable(main.get());
        testsupport::WriteTable("Data/FieldObjectTypeInfo.txt",
                                "types\n<data>\nunique\tname\tvalue\tatb\tparent\n"
                                "0\tFO_VILLAGE\t0\tFOATB_VILLAGE\tNULL\n"
                                "1\tFO_TREE\t0\tFOATB_TREE\tNULL\n"
                                "4\tFO_FLOOR\t0\tFOATB_FLOOR\tNULL\n");
        testsupport::WriteTable("Data/FieldObjectSetInfo.txt",
                                "sets\n<data>\nunique\ttype\tx\tname\tmode\tlevel\tc6\tarchive\n"
                                "10\tFO_TREE\t0\tTree\t1\t9\t0\t\n"
                                "11\tFO_TREE\t0\tGlass\t6\t5\t0\t\n"
                                "12\tFO_FLOOR\t0\tFloor\t1\t0\t0\t\n"
                                "13\tFO_VILLAGE\t0\tVillage\t1\t0\t0\t\n");
        // Each set's picture gets its own palette index, from 150 for the tree to 153 for the
        // village mark.
        SI32 first = 150;
        for (const char* name : {"Tree", "Glass", "Floor", "Village"}) {
            const std::string n = name;
            dir.Write("FieldObject/" + n + "/" + n + ".txt",
                      n + "\r\n\r\nTileXsize TileYsize TileCenterX TileCenterY IndentX IndentY AniFrame AniDelay\r\n"
                          "1 1 0 0 0 0 1 1\r\n");
            dir.Write("FieldObject/" + n + "/" + n + "1.Mpr", maptest::DiamondSprite(1, 20, 30, first++));
        }
        // The constructor is the only load step here, so the tables and picture files must already
        // be on disk.
        auto info = std::make_unique<cltFieldObjectInfo>(PROGRAMMODE_CLIENT);
        platform::TakeRecordedErrors();
        return info;
    }
    // Gives the address of a set's first picture. The recorder files draws by image address, so
    // this is the key for finding one set's draws.
    const void* Picture(cltFieldObjectInfo& info, SI32 unique) { return info.GetImage(info.GetSetByUnique(unique), 0); }

    // The records of one image's draws, as (x, y, kind, clip, level).
    static std::vector<std::tuple<SI32, SI32, SI32, bool, SI32>> Draws(const testsupport::RecordingGraphics& r,
                                                                       const void* image) {
        // Plain tuples can be sorted and compared as whole lists, which lets a test ignore the
        // draw order where it doesn't matter.
        std::vector<std::tuple<SI32, SI32, SI32, bool, SI32>> out;
        for (const auto& d : r.OfImage(image)) out.emplace_back(d.x, d.y, d.mode, d.clip, d.level);
        return out;
    }

    std::unique_ptr<cltTileSetManager> tiles;
    CDrawOrderList order{500};
};

// Compares a rectangle whose right and bottom edges are exclusive. It stops at the first
// difference, so a wrong surface gives one failure message and not thousands.
bool SameInside(const CSurface16& a, const CSurface16& b, SI32 left, SI32 top, SI32 right, SI32 bottom) {
    for (SI32 y = top; y < bottom; ++y)
        for (SI32 x = left; x < right; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
                ADD_FAILURE() << "differs at " << x << "," << y;
                return false;
            }
    return true;
}

}  // namespace

TEST_F(MapDrawTest, EachOneTileMoveShiftsTheSurfaceToWhatAFullRedrawDraws) {
    // The eight neighbours cover every direction of shift. A view move of (1, -1) slides the
    // picture 80 pixels to the left, (1, 1) slides it 40 up, and (1, 0) slides it 40 left and 20
    // up.
    const std::pair<SI32, SI32> moves[] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    for (auto [dx, dy] : moves) {
        SCOPED_TRACE(testing::Message() << "move " << dx << "," << dy);
        CSurface16 shifted(800, 600), full(800, 600);
        // Map and surfaces are new for every move, so no pixels are left over from the previous
        // direction.
        auto map = TerrainMap(60, 60);
        MapScreen().pclTerrainSurface = &shifted;
        map->SetViewPos(30, 30);
        ASSERT_EQ(map->UpdateTerrain(), 1);
        // The first update has to clear the flag, or the second one would redraw everything and
        // the shift would not be tested.
        EXPECT_EQ(map->bFullRedraw, 0);
        map->SetViewPos(30 + dx, 30 + dy);
        ASSERT_EQ(map->UpdateTerrain(), 1);

        // The reference comes from a second map whose first update is already at the moved
        // position, so it is drawn in full and never shifted.
        auto fresh = TerrainMap(60, 60);
        MapScreen().pclTerrainSurface = &full;
        fresh->SetViewPos(30 + dx, 30 + dy);
        ASSERT_EQ(fresh->UpdateTerrain(), 1);
        // the whole view is covered by tiles one tile or more inside the edges
        for (SI32 y = 40; y < 560; y += 7)
            for (SI32 x = 80; x < 720; x += 5) ASSERT_NE(full.GetPixel(x, y), 0) << x << "," << y;
        // The margins are one tile, 80 by 40 pixels. That is also the largest shift of a single
        // move, and the game leaves out tiles that cross the surface's edge, so the border itself
        // is not compared.
        EXPECT_TRUE(SameInside(shifted, full, 80, 40, 720, 560));
        // The map must remember the new position, because the next move is measured from it.
        EXPECT_EQ(std::make_pair(map->siLastViewX, map->siLastViewY), std::make_pair(30 + dx, 30 + dy));
    }
}

TEST_F(MapDrawTest, AJumpWithTheFullRedrawFlagClearLeavesTheSurfaceAndAFlaggedOneRedraws) {
    auto map = TerrainMap(60, 60);
    map->SetViewPos(30, 30);
    ASSERT_EQ(map->UpdateTerrain(), 1);
    // A copy of the pixels, kept to show whether later updates touched the surface.
    CSurface16 before = terrain;
    // Two tiles is more than a shift can handle. Without the flag the update still returns 1 but
    // leaves the old picture, so code that makes the view jump has to set bFullRedraw itself.
    map->SetViewPos(32, 30);
    ASSERT_EQ(map->UpdateTerrain(), 1);
    EXPECT_TRUE(terrain.SamePixels(before));
    map->SetViewPos(30, 30);
    ASSERT_EQ(map->UpdateTerrain(), 1);  // no move, no flag
    EXPECT_TRUE(terrain.SamePixels(before));
    map->bFullRedraw = 1;
    map->SetViewPos(32, 30);
    ASSERT_EQ(map->UpdateTerrain(), 1);
    EXPECT_FALSE(terrain.SamePixels(before));
    // near the map's edge the surface is cleared first: outside the map stays black
    map->bFullRedraw = 1;
    // With the view at (2, 2) the surface's top left corner falls at about tile (-10, 0), outside
    // the map. No tile paints it, so only clearing makes it black.
    map->SetViewPos(2, 2);
    ASSERT_EQ(map->UpdateTerrain(), 1);
    EXPECT_EQ(terrain.GetPixel(0, 0), 0);
    // a new map's first update at (0, 0) is a full redraw, not a shift from (-1, -1)
    auto other = TerrainMap(60, 60);
    // The fill value stands for stale pixels. A shift would carry some of it along, while a full
    // redraw clears it first.
    terrain.Fill(0x7777);
    other->SetViewPos(0, 0);
    ASSERT_EQ(other->UpdateTerrain(), 1);
    // The tile under this corner, (12, 2), is centred on (800, 580) and so crosses the edge. It is
    // skipped, and the pixel shows the clear colour. The centre shows tile (0, 0), frame 0, which
    // is index 1.
    EXPECT_EQ(terrain.GetPixel(799, 599), 0);
    EXPECT_EQ(terrain.GetPixel(400, 300), PaletteIndexPixel(1));
    // no surface, no update
    MapScreen().pclTerrainSurface = nullptr;
    // The missing surface is reported by the return value 0, where the updates above return 1.
    EXPECT_EQ(map->UpdateTerrain(), 0);
}

TEST_F(MapDrawTest, OverlaySet90ShowsLayerZeroAndAnyOtherOverlayHidesIt) {
    auto map = TerrainMap(10, 10);
    map->GetTileLayer(0)->SetField0(5, 5, 4);  // index 5
    map->GetTileLayer(0)->SetField0(4, 5, 6);  // index 7
    cltTileLayer* overlay = map->GetTileLayer(1);
    // An overlay tile needs three fields: the set's unique number, the slot where its pictures are
    // loaded, and the frame. The slot is looked up with FindSlot because it need not equal the
    // unique number.
    overlay->SetField3(5, 5, 91);
    overlay->SetField2(5, 5, tiles->FindSlot(91));
    overlay->SetField0(5, 5, 2);  // index 103
    // DrawTile paints into whichever surface is locked, so the terrain surface is locked before it
    // is called directly.
    ASSERT_TRUE(g_Graphics.Device().LockSurface(&terrain));
    EXPECT_EQ(map->DrawTile(400, 300, 5, 5), 1);
    // Tile (4, 5) keeps overlay 90 and so shows its ground: frame 6, index 7.
    EXPECT_EQ(map->DrawTile(200, 300, 4, 5), 1);
    // every pixel of the diamond comes from one layer
    for (SI32 y = 280; y < 320; ++y)
        for (SI32 x = 360; x < 440; ++x)
            if (maptest::InDiamond(x - 360, y - 280)) {
                ASSERT_EQ(terrain.GetPixel(x, y), PaletteIndexPixel(103));
            }
    EXPECT_EQ(terrain.GetPixel(200, 300), PaletteIndexPixel(7));
    // a tile set without pictures, or an empty slot, draws nothing
    overlay->SetField2(6, 6, 200);
    // The set number is a valid overlay, but slot 200 holds no pictures. The result is 0, and the
    // ground is not drawn in its place.
    overlay->SetField3(6, 6, 91);
    EXPECT_EQ(map->DrawTile(400, 400, 6, 6), 0);
}

TEST_F(MapDrawTest, TheGameSkipsTilesPartlyOutsideTheClipAndTheEditorClipsThem) {
    auto map = TerrainMap(10, 10);
    ASSERT_TRUE(g_Graphics.Device().LockSurface(&terrain));
    // The recorder sees draws from here on without being passed to the map.
    testsupport::RecordingGraphics record;
    // A tile centred on x = 20 spans -20 to 60 and so crosses the left edge. The game returns 0
    // and issues no draw at all.
    EXPECT_EQ(map->DrawTile(20, 300, 0, 0), 0);
    EXPECT_TRUE(record.Records().empty());
    // The same map object changes its behaviour, so the program mode is looked up when a tile is
    // drawn and not fixed when the map is built.
    UseMain(PROGRAMMODE_MAPEDIT);
    EXPECT_EQ(map->DrawTile(20, 300, 0, 0), 1);
    ASSERT_EQ(record.Records().size(), 1u);
    EXPECT_TRUE(record.Records()[0].clip);
    EXPECT_EQ(record.Records()[0].mode, 1);
    EXPECT_NE(terrain.GetPixel(0, 300), 0);
    // the editor keeps its terrain: a frame where nothing changed draws no tile; asked, it redraws
    // the whole surface
    map->SetViewPos(5, 5);
    map->UpdateTerrain();
    EXPECT_EQ(map->bFullRedraw, 0);
    const UI16 centre = terrain.GetPixel(400, 300);
    // Overwriting the surface shows whether an update draws: the fill value survives the unflagged
    // update and gives way to the saved centre pixel after the flagged one.
    terrain.Fill(0x7777);
    map->UpdateTerrain();
    EXPECT_EQ(terrain.GetPixel(400, 300), 0x7777);
    map->bFullRedraw = 1;
    map->UpdateTerrain();
    EXPECT_EQ(terrain.GetPixel(400, 300), centre);
}

TEST_F(MapDrawTest, SceneDrawsDeadCharactersFirstThenTheDrawListsOrder) {
    auto map = TerrainMap(60, 60);
    map->SetViewPos(30, 30);
    // Only tile (30, 31) is fogged. Character 10 stands there and has to be missing from the drawn
    // list.
    map->SetFog(30, 31, FOG_SEEN);
    // The fields are id, tile x and y, kind bits, identity, whether it is the player's own, and
    // whether it is dead. Characters 5 and 7 share a tile, so only the dead flag explains why 5 is
    // drawn first.
    const std::vector<sMapSceneChar> chars = {
        {5, 31, 31, 0, 0, false, true},  {6, 29, 29, 0, 0, false, false}, {7, 31, 31, 0, 0, false, false},
        {8, 56, 30, 0, 0, false, false},  // 26 tiles away
        {9, 55, 30, 0, 0, false, false},  // 25
        {10, 30, 31, 0, 0, false, false},  // under the fog
    };
    std::vector<SI32> drawn;
    testsupport::FakeCharacterServices characters;
    characters.forEachActiveChar = [&](const std::function<void(const sMapSceneChar&)>& visit) {
        for (const auto& c : chars) visit(c);
    };
    characters.drawChar = [&](SI32 id) { drawn.push_back(id); };
    std::vector<std::string> steps;
    // Recording how many characters are drawn so far shows when the interface list is cleared:
    // "interface 1" means after the dead character and before the living ones.
    core.clearInterfaceDrawList = [&] { steps.push_back("interface " + std::to_string(drawn.size())); };
    testsupport::FakeSmokeEffects smoke;
    testsupport::FakeBulletEffects bullets;
    testsupport::FakeMagicEffects magic;
    smoke.draw = [&] { steps.push_back("smoke"); };
    bullets.draw = [&] { steps.push_back("bullets"); };
    magic.draw = [&] { steps.push_back("magic"); };
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    EXPECT_EQ(map->DrawScene(), 1);

    // the expected order: the dead one at once, then what the list gives for the others' tiles
    CDrawOrderList reference(500);
    // The characters that should survive are 6, 7 and 9; 8 is too far away and 10 is fogged.
    // Because the expected order comes from the list class itself, this checks what the map puts
    // into the list, not the sorting rule.
    for (const auto& c : {chars[1], chars[2], chars[4]}) {
        // The id is the first number of the record, and it is read back from there after Pop.
        const SI32 record[7] = {c.siId};
        reference.Add(c.siX, c.siY, 1, 1, record);
    }
    std::vector<SI32> expected = {5};
    while (const void* r = reference.Pop()) expected.push_back(*static_cast<const SI32*>(r));
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(steps, (std::vector<std::string>{"interface 1", "smoke", "bullets", "magic"}));
    // The scene must empty the shared list, or this frame's entries would be drawn again in the
    // next one.
    EXPECT_EQ(order.GetCount(), 0);
}

// An item lying on the tile behind a character is drawn over him, centred on its tile: the player
// sees it wherever it fell. An item the item manager does not know, or out of the view, is not drawn.
TEST_F(MapDrawTest, GroundItemsAreDrawnOverTheCharactersOnTheirTiles) {
    cltItemManager items;
    items.InitItemTypes();
    cltItem salve;
    salve.InitUnique(5020);
    cltItemMakeInfo make = {};
    cltItemConditionInfo condition = {};
    ASSERT_GT(items.AddItemInfo(0, 0, "Salve", ITEMTYPE_HEAL, 1, &make, &condition, nullptr, "", "", 1, 0, &salve, 0, 0,
                                nullptr, false, 0),
              0);
    main->Managers().pclItemManager = &items;
    CSprFile pouch;
    const std::string bytes = maptest::DiamondSprite(1, 20, 16, 77, 0);
    ASSERT_TRUE(pouch.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
    // The client hands out pictures by number, so the pouch becomes the ground item picture
    // without a file.
    client->images[GROUND_ITEM_IMAGE] = &pouch;

    auto map = TerrainMap(60, 60);
    map->SetViewPos(30, 30);
    // Each item breaks or keeps one condition. The first is known and one tile away, the second
    // has no entry in the item manager, and the third is 20 tiles off with a view radius of 14.
    map->SetTileItem(29, 29, 5020, 1);  // behind the character at (30, 30)
    map->SetTileItem(31, 30, 6000, 2);  // unknown
    map->SetTileItem(50, 50, 5020, 3);  // beyond the view radius
    testsupport::FakeCharacterServices characters;
    characters.forEachActiveChar = [&](const std::function<void(const sMapSceneChar&)>& visit) {
        visit({6, 30, 30, 0, 0, false, false});
    };
    testsupport::RecordingGraphics record;
    // Starts at a value that cannot be right, so the check for 0 also fails if the character is
    // never drawn.
    size_t drawnBeforeTheCharacter = 99;
    characters.drawChar = [&](SI32) { drawnBeforeTheCharacter = record.OfImage(&pouch).size(); };
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    map->DrawScene();
    EXPECT_EQ(drawnBeforeTheCharacter, 0u);
    SI32 sx = 0, sy = 0;
    map->TileToViewPos(29, 29, sx, sy);
    const auto drawn = record.OfImage(&pouch);
    ASSERT_EQ(drawn.size(), 1u);
    // The picture is 20 by 16, so half its size is taken off the tile's centre. Tile (29, 29) is
    // at (400, 260), which puts the pouch at (390, 252).
    EXPECT_EQ(std::make_pair(drawn[0].x, drawn[0].y), std::make_pair(sx - 10, sy - 8));
    // The item manager is a local variable, while main belongs to the fixture and outlives it, so
    // the pointer must not stay behind.
    main->Managers().pclItemManager = nullptr;
}

TEST_F(MapDrawTest, TheMonsterOptionKeepsThePlayerMonstersNpcsCastlesAndTheOwnSummon) {
    auto map = TerrainMap(60, 60);
    map->SetViewPos(30, 30);
    MapScreen().bShowOnlyMonsters = true;
    // Characters 15 and 16 differ only in the ownership flag, and 16 and 17 only in the kind. A
    // summon therefore has to be both a monster and the player's own to stay visible.
    const std::vector<sMapSceneChar> chars = {
        {1, 30, 30, 0, 0, false, false},                    // the player
        {11, 31, 30, ATB_MONSTER, 0, false, false},         //
        {12, 32, 30, 0, 0, false, false},                   // another person
        {13, 33, 30, ATB_SYSTEMNPC, 0, false, false},       //
        {14, 34, 30, ATB_DEFAULTCASTLE, 0, false, false},   //
        {15, 35, 30, ATB_MONSTER, IDENTITY_SUMMON, false, false},  // someone else's summon
        {16, 36, 30, ATB_MONSTER, IDENTITY_SUMMON, true, false},   // the player's
        {17, 37, 30, 0, IDENTITY_SUMMON, true, false},     // the player's, but of a plain kind
    };
    std::vector<SI32> drawn;
    testsupport::FakeCharacterServices characters;
    characters.forEachActiveChar = [&](const std::function<void(const sMapSceneChar&)>& visit) {
        for (const auto& c : chars) visit(c);
    };
    characters.drawChar = [&](SI32 id) { drawn.push_back(id); };
    map->DrawScene();
    // Sorted because only the choice of characters is tested here, not their order.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<SI32>{1, 11, 13, 14, 16}));
}

TEST_F(MapDrawTest, FieldObjectsAreFoundAtTheirBottomRightTileWithinTheRadiusAndSix) {
    auto info = Objects();
    auto map = TerrainMap(60, 60, info.get());
    map->SetViewPos(30, 30);
    // The view radius is 14 and field objects get 6 more, so the limit is 20 tiles: (50, 30), (30,
    // 50) and (30, 10) are just inside, while (51, 30) and (30, 9) are one tile too far.
    for (auto [x, y] : {std::pair{50, 30}, {51, 30}, {30, 50}, {30, 10}, {30, 9}})
        ASSERT_EQ(map->PlaceFieldObject(x, y, kTree, 0), 1);
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    testsupport::RecordingGraphics record;
    map->DrawScene();
    // at (sx - 10, sy - 30 + 20); the tree's level 9 was read as 8
    std::vector<std::tuple<SI32, SI32, SI32, bool, SI32>> expected;
    // All three lie off the screen; (50, 30), for example, is centred on (1200, 700). They are
    // still passed on as clipped draws, so the tile distance decides here and not the screen's
    // edge.
    for (auto [x, y] : {std::pair{30, 10}, {50, 30}, {30, 50}}) {
        SI32 sx, sy;
        map->TileToViewPos(x, y, sx, sy);
        // The picture is centred across the tile and stands on its lower corner, 20 below the
        // centre. A height of 30 therefore puts its top at sy - 10.
        expected.emplace_back(sx - 10, sy - 10, 1, true, 8);
    }
    auto draws = Draws(record, Picture(*info, kTree));
    std::sort(draws.begin(), draws.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(draws, expected);
}

TEST_F(MapDrawTest, DrawModesAndTranslucencyWhetherClippedOrNot) {
    auto info = Objects();
    auto map = TerrainMap(60, 60, info.get());
    map->SetViewPos(30, 30);
    ASSERT_EQ(map->PlaceFieldObject(30, 30, kGlass, 0), 1);
    // Five tiles left and five down gives x = 400 - 10 * 40 = 0. The 20-pixel picture then starts
    // at -10, which forces the clipped path; the other glass starts at 390 and fits.
    ASSERT_EQ(map->PlaceFieldObject(25, 35, kGlass, 0), 1);  // at the screen's left edge
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    testsupport::RecordingGraphics record;
    map->DrawScene();
    auto draws = Draws(record, Picture(*info, kGlass));
    std::sort(draws.begin(), draws.end());
    EXPECT_EQ(draws, (std::vector<std::tuple<SI32, SI32, SI32, bool, SI32>>{{-10, 290, 8, true, 5}, {390, 290, 8, false, 5}}));

    // mode by mode: 1 plain, 2, 3 and 5 multiply, 4 screen, 6 and 7 translucent, others plain
    record.Clear();
    // Each pair is the mode passed in and the draw kind recorded. The tree's own mode in the table
    // is 1, so the changing kinds show that the argument takes the place of the set's mode.
    const std::pair<SI32, SI32> modes[] = {{1, 1}, {2, 7}, {3, 7}, {4, 6}, {5, 7}, {6, 8}, {7, 8}, {9, 1}};
    for (auto [mode, kind] : modes) map->DrawFieldObject(30, 30, 400, 300, kTree, mode);
    ASSERT_EQ(record.Records().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(record.Records()[i].mode, modes[i].second) << "mode " << modes[i].first;
        EXPECT_FALSE(record.Records()[i].clip);
    }
    // an unknown set draws nothing
    record.Clear();
    map->DrawFieldObject(30, 30, 400, 300, 77, 0);
    EXPECT_TRUE(record.Records().empty());
}

TEST_F(MapDrawTest, ATitleLabelIsTheNameBetweenWholeFramesOfImage46) {
    // The arguments are the frame's width and height, then the name's. A name 25 wide needs three
    // middle frames of 10, and the two ends make it 50. The name starts after the left frame and
    // is centred in height: (16 - 12) / 2 = 2.
    const sVillageTitleLayout l = VillageTitleLayout(10, 16, 25, 12);
    EXPECT_EQ(l.siWidth, 50);
    EXPECT_EQ(l.clMiddleX, (std::vector<SI32>{10, 20, 30}));
    EXPECT_EQ(l.siRightX, 40);
    EXPECT_EQ(l.siNameX, 10);
    EXPECT_EQ(l.siNameY, 2);
    EXPECT_EQ(VillageTitleLayout(10, 16, 30, 12).siWidth, 50);  // whole frames: no fourth one for 30
    // An empty name still gets both end frames, with no middle between them.
    EXPECT_EQ(VillageTitleLayout(10, 16, 0, 0).siWidth, 20);

    auto* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(3, "Townsend", 0, 0, 0, 0, false, false);
    cltVillageInfo* village = villages->GetVillage(3);
    EXPECT_FALSE(village->BuildTitle());  // no image 46
    CSprFile frames;
    testsupport::SprFixture fixture;
    fixture.width = 10;
    fixture.height = 16;
    // Each of the three frames is one flat colour: 60 for the left end, 61 for the middle and 62
    // for the right end. A pixel thus tells which part of the label it belongs to.
    for (UI8 k = 0; k < 3; ++k) ASSERT_TRUE(fixture.AddPixels(std::vector<UI8>(160, static_cast<UI8>(60 + k))));
    const std::vector<UI8> bytes = fixture.Bytes();
    ASSERT_TRUE(frames.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
    client->images[46] = &frames;
    ASSERT_TRUE(village->BuildTitle());
    const SI32 w = village->siTitleWidth;
    // The exact width depends on how the text is measured, so only the rule is checked: whole
    // frames of 10, with both ends and at least one middle.
    ASSERT_GE(w, 30);
    EXPECT_EQ(w % 10, 0);
    EXPECT_EQ(village->siTitleHeight, 16);

    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    CSurface16& screen = *g_Graphics.Device().GetBackBuffer();
    // A background value that none of the frames uses, so pixels the title leaves alone can be
    // recognised.
    screen.Fill(7);
    village->DrawTitle(400, 300);  // centred on 400, 20 above 300
    const SI32 left = 400 - w / 2, top = 280;
    for (SI32 y = top; y < top + 16; ++y) {
        for (SI32 x = left; x < left + 10; ++x) ASSERT_EQ(screen.GetPixel(x, y), maptest::PaletteIndexPixel(60));
        for (SI32 x = left + w - 10; x < left + w; ++x)
            ASSERT_EQ(screen.GetPixel(x, y), maptest::PaletteIndexPixel(62));
        // the keyed rest leaves the screen as it was
        for (SI32 x = left + w; x < left + 300 && x < 800; ++x) ASSERT_EQ(screen.GetPixel(x, y), 7);
    }
    for (SI32 x = left - 5; x < left; ++x) EXPECT_EQ(screen.GetPixel(x, top + 8), 7);
    // the middle is frame 1 where the name is not written
    SI32 middle = 0, name = 0;
    for (SI32 y = top; y < top + 16; ++y)
        for (SI32 x = left + 10; x < left + w - 10; ++x)
            (screen.GetPixel(x, y) == maptest::PaletteIndexPixel(61) ? middle : name)++;
    EXPECT_GT(middle, 0);
    EXPECT_GT(name, 0);
    g_Graphics.Device().UnlockBackBuffer();
}

TEST_F(MapDrawTest, AVillageMarkDrawsItsPlateAndWhileFlaggedTheFourAnimatedImages) {
    auto info = Objects();
    auto map = TerrainMap(60, 60, info.get());
    auto* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(3, "Town", 0, 0, 0, 0, false, false);
    cltVillageInfo* village = villages->GetVillage(3);
    map->SetViewPos(30, 30);
    ASSERT_EQ(map->PlaceFieldObject(30, 30, kVillage, 3), 1);
    // The tree carries the same value 3 as the village mark. The exact count of four lightened
    // draws further down shows that it adds no second set of marks.
    ASSERT_EQ(map->PlaceFieldObject(32, 32, kTree, 3), 1);  // a value on another type names nothing
    std::vector<std::unique_ptr<CSprFile>> marks;
    for (SI32 image = 47; image <= 50; ++image) {
        marks.push_back(std::make_unique<CSprFile>());
        const std::string bytes = maptest::DiamondSprite(4, 10, 12, 200, 0);
        ASSERT_TRUE(marks.back()->LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
        client->images[image] = marks.back().get();
    }
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    testsupport::RecordingGraphics record;
    map->DrawScene();
    // With the notice flag still clear, none of the animated images may appear.
    EXPECT_TRUE(record.Of(eSprDraw::Lighten).empty());

    village->siNoticeFlag = 1;
    main->CurrentClock = 250;  // frame 2 of 4
    record.Clear();
    map->DrawScene();
    const auto lit = record.Of(eSprDraw::Lighten);
    ASSERT_EQ(lit.size(), 4u);
    // centred on the point, standing on it: (px - 5, py + 20 - 12)
    const std::tuple<const void*, SI32, SI32, SI32> expected[] = {{marks[0].get(), 395, 298, 2},
                                                                  {marks[1].get(), 355, 288, 2},
                                                                  {marks[2].get(), 435, 288, 2},
                                                                  {marks[3].get(), 335, 248, 2}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::make_tuple(lit[i].image, lit[i].x, lit[i].y, lit[i].frame), expected[i]) << i;
}

// A village map whose first site holds the city hall: its main object (set 7285, placed 5, 6 from the
// site) is hit on its picture's opaque pixels only; the hall's other object (7286) and the empty
// sites are never hit.
TEST_F(MapDrawTest, AVillageStructureIsHitOnItsMainObjectsOpaquePixelsAndNamedByItsKind) {
    testsupport::WriteTable("TextMgr/TextMgr.txt", "Key\tKorea\n2830\tCity hall\n");
    // The region has to be set before the texts are loaded, since it selects the column to read.
    main->siDevRegion = DEVREGION_KOREA;  // the first text column
    main->LoadTexts();
    CreateNameValueTable(main.get());
    testsupport::WriteTable("Data/FieldObjectTypeInfo.txt",
                            "types\n<data>\nunique\tname\tvalue\tatb\tparent\n1\tFO_TREE\t0\tFOATB_TREE\tNULL\n");
    testsupport::WriteTable("Data/FieldObjectSetInfo.txt",
                            "sets\n<data>\nunique\ttype\tx\tname\tmode\tlevel\tc6\tarchive\n"
                            "7285\tFO_TREE\t0\tHall\t1\t0\t0\t\n7286\tFO_TREE\t0\tTower\t1\t0\t0\t\n");
    // 20 by 30 pictures, opaque but for the 10 by 10 corner at the top left
    testsupport::SprFixture picture;
    picture.width = 20;
    picture.height = 30;
    picture.encoding = 1;
    std::vector<UI8> pixels(20 * 30, 7);
    for (SI32 y = 0; y < 10; ++y)
        for (SI32 x = 0; x < 10; ++x) pixels[static_cast<size_t>(y) * 20 + x] = SPR_TRANSPARENT_RUN;
    picture.AddPixels(pixels);
    const std::vector<UI8> bytes = picture.Bytes();
    for (const char* name : {"Hall", "Tower"}) {
        const std::string n = name;
        dir.Write("FieldObject/" + n + "/" + n + ".txt",
                  n + "\r\n\r\nTileXsize TileYsize TileCenterX TileCenterY IndentX IndentY AniFrame AniDelay\r\n"
                      "1 1 0 0 0 0 1 1\r\n");
        dir.Write("FieldObject/" + n + "/" + n + "1.Mpr", std::string(bytes.begin(), bytes.end()));
    }
    auto info = std::make_unique<cltFieldObjectInfo>(PROGRAMMODE_CLIENT);
    main->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet())->Build();
    auto* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(3, "Town", 0, 0, 0, 0, false, false);
    // Puts a structure of kind 1 in slot 0 of village 3. The other slots stay empty, though slot 1
    // has a site of its own.
    ASSERT_TRUE(villages->GetVillage(3)->clStrSlots.Add(1, 0));
    auto* maps = main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, villages));
    // Slot 0 is at tile (10, 10), so the hall's main object lands at (15, 16) and its second one
    // at (17, 11). The entries not given here are zero.
    const sStructureSlotPos sites[MAX_STRUCTURE_SLOT] = {{10, 10}, {30, 30}};
    sMapTypeValues values;
    values.pSites = sites;
    ASSERT_TRUE(maps->GetMapTypeManager()->AddMapType(20, values));
    auto* map = new cltMapClient(5, 20, 60, 60, 1, 90, nullptr, tiles.get(), info.get());
    // The link to the village must be set before the structures are placed, because the village
    // holds the list of what stands on each site.
    map->siVillageUnique = 3;
    ASSERT_TRUE(maps->SetMap(5, map));
    map->PlaceVillageStructures();
    ASSERT_EQ(map->GetFieldObjectAt(15, 16), 7285);
    ASSERT_EQ(map->GetFieldObjectAt(17, 11), 7286);
    platform::TakeRecordedErrors();
    map->SetViewPos(15, 16);

    // a picture's top left as the scene draws it: (sx - 10, sy - 30 + 20)
    auto corner = [&map](SI32 x, SI32 y) {
        SI32 sx, sy;
        map->TileToViewPos(x, y, sx, sy);
        return std::pair{sx - 10, sy - 10};
    };
    const auto [hx, hy] = corner(15, 16);
    // The second object's picture starts at (670, 230) and the main one's at (390, 290). They
    // don't overlap, so a hit on one cannot be mistaken for the other.
    const auto [tx, ty] = corner(17, 11);
    const struct {
        SI32 slot, x, y;
        bool hit;
    } cases[] = {
        {0, hx + 15, hy + 20, true},  {0, hx + 10, hy, true},       {0, hx + 19, hy + 29, true},
        {0, hx + 2, hy + 2, false},   {0, hx + 9, hy + 9, false},   // the transparent corner
        {0, hx - 1, hy + 20, false},  {0, hx + 20, hy + 20, false}, {0, hx + 15, hy + 30, false},
        {0, tx + 15, ty + 20, false},  // the hall's second object
        {1, hx + 15, hy + 20, false}, {2, hx + 15, hy + 20, false}, {-1, hx + 15, hy + 20, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map->HitStructureImage(c.slot, c.x, c.y), c.hit) << c.slot << " " << c.x - hx << "," << c.y - hy;
    EXPECT_STREQ(map->GetStructureName(0), "City hall");
    EXPECT_EQ(map->GetStructureName(1), nullptr);

    // torn down: nothing stands there to be hit, though the site still names its kind
    map->RemoveStructureObjects(0);
    // This point was a hit before the removal, so the result depends on the object standing on the
    // map and not just on the slot's kind.
    EXPECT_FALSE(map->HitStructureImage(0, hx + 15, hy + 20));
    // another map of no village holds no structures
    map->siVillageUnique = 0;
    EXPECT_EQ(map->GetStructureName(0), nullptr);
}

TEST_F(MapDrawTest, TerrainNamesAreNotDrawnInTheEnglishAreaExceptInTheEditor) {
    CHoverTextList labels;
    // Runs one name pass in the given mode and area and returns the centre pixel. The mode is set
    // before the map is built, and the labels are emptied each time, so a later Find sees only the
    // names of that pass.
    auto pass = [&](SI32 mode, UI32 area) {
        UseMain(mode, area);
        auto map = TerrainMap(60, 60);
        cltTerrainInfo* names = map->GetTerrainInfo();
        names->SetName(3, "Meadow");
        for (auto [x, y] : {std::pair{30, 30}, {31, 30}, {30, 31}, {31, 31}}) names->SetIndex(x, y, 3);
        map->SetViewPos(30, 30);
        CSurface16* back = g_Graphics.Device().GetBackBuffer();
        back->Fill(0xFFFF);
        // The canvas writes straight into the back buffer's pixels, so any text it draws can be
        // seen with GetPixel.
        platform::TextCanvas dc({back->GetPixels(), back->GetWidth(), back->GetHeight(), back->GetPitch(), 1});
        labels.DestroyAll();
        map->DrawTerrainNamePass(dc, back, &labels);
        return back->GetPixel(400, 300);  // under the editor's number of the centre tile
    };
    EXPECT_EQ(pass(PROGRAMMODE_CLIENT, ConstServiceArea_English), 0xFFFF);
    EXPECT_EQ(labels.Find("Meadow"), -1);
    EXPECT_EQ(pass(PROGRAMMODE_CLIENT, ConstServiceArea_Korea), 0xFFFF);  // the game writes no numbers
    const SI32 slot = labels.Find("Meadow");
    // Checked with ASSERT because the slot is used as an index in the next line, and Find gives -1
    // for a missing name.
    ASSERT_GE(slot, 0);
    EXPECT_EQ(std::make_pair(labels.Get(slot)->GetX(), labels.Get(slot)->GetY()), std::make_pair(415, 260));
    // The editor differs in both ways: it writes the tile's number over the white pixel, and it
    // keeps the name even in the English area.
    EXPECT_NE(pass(PROGRAMMODE_MAPEDIT, ConstServiceArea_English), 0xFFFF);
    EXPECT_GE(labels.Find("Meadow"), 0);
}

TEST_F(MapDrawTest, TheCollisionOverlayMarksEditorBitsInTheirColourAndTerrainBitsBlack) {
    auto map = TerrainMap(60, 60);
    map->SetViewPos(30, 30);
    // Two sources of blocking are set on neighbouring tiles: an editor bit here and the ground's
    // own byte on the next one. Only the first has a colour.
    map->SetCollision(30, 30, BLOCK_EVENT2);
    map->GetTileLayer(0)->SetByte(31, 30, 5);  // a blocking ground
    map->bCollisionOverlay = 1;
    CSurface16* back = g_Graphics.Device().GetBackBuffer();
    // The buffer starts white so that the overlay's black boxes can be told from untouched pixels.
    back->Fill(0xFFFF);
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    map->DrawScene();
    // The colour is read 12 pixels right of the centre, because the black box covers the centre
    // itself. The same offset on tile (31, 30) must stay white.
    EXPECT_EQ(back->GetPixel(412, 300), PaletteIndexPixel(228));
    EXPECT_EQ(back->GetPixel(400, 300), PaletteIndexPixel(0));
    // (31, 30) is at (440, 320): the black box alone
    EXPECT_EQ(back->GetPixel(452, 320), 0xFFFF);
    EXPECT_EQ(back->GetPixel(440, 320), PaletteIndexPixel(0));
    // plain ground: nothing
    EXPECT_EQ(back->GetPixel(360, 320), 0xFFFF);
}

TEST_F(MapDrawTest, TheEditorMarksTilesShowsThePreviewAndTheCursorOrTheBlockBrush) {
    UseMain(PROGRAMMODE_MAPEDIT);
    auto info = Objects();
    auto map = TerrainMap(60, 60, info.get());
    map->SetViewPos(30, 30);
    // The scene reads the editor's mode, mouse and brush through this pointer, so later changes to
    // the editor object take effect at the next DrawScene.
    core.pclEditorState = &editor;
    editor.siMode = MAPEDIT_MODE_FIELDOBJECT;
    editor.siFieldObjectUnique = kTree;
    editor.siMouseTileX = 30;
    editor.siMouseTileY = 30;
    CSurface16* back = g_Graphics.Device().GetBackBuffer();
    back->Fill(0xFFFF);
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    testsupport::RecordingGraphics record;
    map->DrawScene();
    // the preview in screen blend at the mouse tile, then the cursor
    EXPECT_EQ(Draws(record, Picture(*info, kTree)),
              (std::vector<std::tuple<SI32, SI32, SI32, bool, SI32>>{{390, 290, 6, false, 8}}));
    EXPECT_EQ(back->GetPixel(400, 300), PaletteIndexPixel(200));
    // The cursor is sampled at the tile's centre and at its left corner, 40 pixels away.
    EXPECT_EQ(back->GetPixel(360, 300), PaletteIndexPixel(200));
    EXPECT_EQ(back->GetPixel(200, 400), PaletteIndexPixel(16));  // tile (30, 35)

    // the block brush: size 3, Event2's colour, the diamond in 40, the centre box black
    editor.siMode = MAPEDIT_MODE_BLOCKBRUSH;
    editor.siBrushSize = 3;
    editor.uiCollisionBit = BLOCK_EVENT2;
    // The brush is checked around the mouse's pixel position, (300, 200), whereas the preview
    // above was placed by the mouse's tile.
    editor.siMouseX = 300;
    editor.siMouseY = 200;
    back->Fill(0xFFFF);
    map->DrawScene();
    EXPECT_EQ(back->GetPixel(300, 176), PaletteIndexPixel(228));
    EXPECT_EQ(back->GetPixel(301, 177), PaletteIndexPixel(228));
    EXPECT_EQ(back->GetPixel(380, 176), PaletteIndexPixel(40));
    EXPECT_EQ(back->GetPixel(380, 216), PaletteIndexPixel(0));
    // The same pixel as above turns from index 228 to 0, so a bit without its own colour is still
    // shown, in black.
    editor.uiCollisionBit = BLOCK_EVENT1;  // no colour of its own
    back->Fill(0xFFFF);
    map->DrawScene();
    EXPECT_EQ(back->GetPixel(300, 176), PaletteIndexPixel(0));
}
