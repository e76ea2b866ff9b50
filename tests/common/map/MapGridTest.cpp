/*
 * Checks the map in memory: how a new map is painted, how tiles answer for collision, building,
 * placement and paths, and what MakeBlockInfo derives again from the painted layers. Most tests
 * build a small client map through the fixture's Map, set bits on single tiles and ask for the
 * result. Placement also needs a kind record, which MakeWalker installs in the main object, and
 * path tests take the block mask of the character named in siPathOwnerId. Coordinates off the map
 * are tried throughout, since each query has its own fixed answer for them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "NLib/Managers.h"
#include "NLib/NSectorGrid.h"
#include "common/map/AStarPathFinder.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapServer.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "tests/common/map/MapTestSupport.h"

namespace {

// Must equal the number given to KIND_WALKER in the table that MakeWalker writes.
constexpr SI32 KIND_WALKER = 3;

class MapGridTest : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        maptest::WriteStandardTileSets();
        tiles = std::make_unique<cltTileSetManager>("");
        platform::TakeRecordedErrors();
    }
    // Index 7 and type 12 are fixed. A tile set of 0 leaves the choice to the map's constructor.
    std::unique_ptr<cltMapCommon> Map(SI32 w, SI32 h, SI32 set1 = 0, SI32 set2 = 0) {
        return std::make_unique<cltMapClient>(7, 12, w, h, set1, set2, &chars, tiles.get(), &objects);
    }
    // The walker kind, blocked by the given bits.
    void MakeWalker(UI32 block, UI32 atb = 0) {
        testsupport::WriteTable("data/kindinfo_Unique.txt", "Kinds\n<data>\nnumber\tname\n3\tKIND_WALKER\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt", "Kinds\n<data>\nkind\tcode\nKIND_WALKER\tWALKER\n");
        cltKindInfoSet* kinds = CreateKindInfoSet(main.get());
        ASSERT_NE(kinds->GetKindInfo(KIND_WALKER), nullptr);
        kinds->GetKindInfo(KIND_WALKER)->siBlock = static_cast<SI32>(block);
        kinds->GetKindInfo(KIND_WALKER)->uiAtb = atb;
        platform::TakeRecordedErrors();
    }

    maptest::BlockMaskTable chars;
    cltFieldObjectInfo objects{PROGRAMMODE_CLIENT};
    std::unique_ptr<cltTileSetManager> tiles;
};

}  // namespace

TEST_F(MapGridTest, ANewMapIsPaintedWithItsTileSets) {
    auto map = Map(6, 4, 5, 3);
    EXPECT_EQ(map->GetWidth(), 6);
    EXPECT_EQ(map->GetHeight(), 4);
    EXPECT_EQ(map->GetMapIndex(), 7);
    EXPECT_EQ(map->GetMapTypeUnique(), 12);
    const sMapHeader& h = map->GetHeader();
    // A map starts as version 1 in memory, although SaveMap writes version 2.
    EXPECT_EQ(h.uiVersion, 1u);
    EXPECT_EQ(h.siWidth, 6);
    EXPECT_EQ(h.siHeight, 4);
    EXPECT_EQ(h.siTileSet1, 0);  // the loader or the editor writes these
    EXPECT_EQ(h.siTileSet2, 0);
    const cltTileLayer* ground = map->GetTileLayer(0);
    const cltTileLayer* over = map->GetTileLayer(1);
    EXPECT_EQ(ground->GetByte(5, 3), 5);
    // The top byte of a cell word is the tile set and the byte below it the slot: set 5 in slot 4
    // gives 0x05040000. GetField3 and GetField2 read these two bytes.
    EXPECT_EQ(ground->GetWord(5, 3), (5u << 24) | (4u << 16));  // set 5 sits in slot 4
    EXPECT_EQ(over->GetByte(0, 0), 3);
    EXPECT_EQ(over->GetField2(0, 0), 2);
    EXPECT_EQ(map->GetTileLayer(2), nullptr);
    // The view limits are the last tile, width - 1 and height - 1, not the size.
    EXPECT_EQ(map->siViewRight, 5);
    EXPECT_EQ(map->siViewBottom, 3);
    EXPECT_EQ(map->clInstance.siBossId, -1);
    EXPECT_STREQ(map->GetTerrainInfo()->GetName(255), "NULL");
    EXPECT_EQ(map->GetTerrainInfo()->siSumX[0], -1);

    // 0 builds the ground from set 1 and the overlay from set 90; an unknown set keeps slot 255
    auto plain = Map(3, 3);
    EXPECT_EQ(plain->GetTileLayer(0)->GetWord(1, 1), (1u << 24) | (0u << 16));
    EXPECT_EQ(plain->GetTileLayer(1)->GetWord(1, 1), (90u << 24) | (1u << 16));
    auto unknown = Map(2, 2, 44, 0);
    EXPECT_EQ(unknown->GetTileLayer(0)->GetField2(0, 0), TILESET_NO_SLOT);

    // A map without columns is valid. Every tile counts as outside, so collision answers blocked
    // and items answer null, and the rebuild has to get through with no tiles.
    auto none = Map(0, 5);
    EXPECT_FALSE(none->IsInMap(0, 0));
    EXPECT_TRUE(none->GetCollision(0, 0, 0));
    EXPECT_EQ(none->GetTileItem(0, 0), nullptr);
    none->MakeBlockInfo();
}

// The figures fit x = py / 40 + px / 80 and y = py / 40 - px / 80, each cut towards zero. At (-60,
// 0) that is -0.75 and 0.75, both 0 and on the map; at (-90, 0) it is -1.125 and 1.125, so -1 and
// 1.
TEST_F(MapGridTest, TilesAndPixelsConvertWithTruncation) {
    auto map = Map(10, 10);
    SI32 x = 99, y = 99;
    EXPECT_TRUE(map->ScreenToTile(-10, 5, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(map->ScreenToTile(-60, 0, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // The tile is written even when it lies off the map, so callers have to look at the result
    // before using x and y.
    EXPECT_FALSE(map->ScreenToTile(-90, 0, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 1);
    // pixels are 16-bit: 65,536 + 80 is 80
    EXPECT_TRUE(map->ScreenToTile(65536 + 80, 80, x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);

    SI32 px = 0, py = 0;
    EXPECT_TRUE(map->GetPixelPos(3, 1, px, py));
    EXPECT_EQ(px, 80);
    EXPECT_EQ(py, 80);
    px = py = 7;
    // GetPixelPos does the opposite for a tile off the map and leaves its outputs alone, which the
    // 7 shows.
    EXPECT_FALSE(map->GetPixelPos(10, 0, px, py));
    EXPECT_EQ(px, 7);
}

TEST_F(MapGridTest, CollisionAnswersBlockedOutsideAndACharacterLeavingKeepsTheEditorBits) {
    auto map = Map(8, 8);
    // Outside the map the answer is blocked even for an empty mask, while the raw word reads as 0.
    // A caller that tests the word by itself would take the outside for free ground.
    EXPECT_TRUE(map->GetCollision(-1, 0, 0));
    EXPECT_EQ(map->GetCollisionWord(-1, 0), 0);
    EXPECT_TRUE(map->GetCollision(8, 0, 0));
    EXPECT_FALSE(map->GetCollision(2, 3, 0xFFFF));

    EXPECT_EQ(map->SetCollision(2, 3, BLOCK_EVENT7 | BLOCK_CHAR | BLOCK_SOLIDCHAR | BLOCK_CUSTOM), 1);
    EXPECT_TRUE(map->GetCollision(2, 3, BLOCK_CUSTOM));
    EXPECT_FALSE(map->GetCollision(2, 3, BLOCK_NORMAL));
    EXPECT_TRUE(map->GetCollision(65536 + 2, 3, BLOCK_CUSTOM));  // coordinates are 16-bit
    // The answer is 1 off the map too, so it says nothing about bounds. ClearCharBits below does
    // answer 0 there.
    EXPECT_EQ(map->SetCollision(-5, 3, BLOCK_NORMAL), 1);

    EXPECT_EQ(map->ClearCharBits(2, 3), 1);
    // Only the two character bits go. Clearing the whole word when a character leaves would wipe
    // the event and custom bits.
    EXPECT_EQ(map->GetCollisionWord(2, 3), BLOCK_EVENT7 | BLOCK_CUSTOM);
    EXPECT_EQ(map->ClearCharBits(9, 3), 0);
    EXPECT_EQ(map->ClearCollision(2, 3, BLOCK_CUSTOM), 1);
    EXPECT_EQ(map->GetCollisionWord(2, 3), BLOCK_EVENT7);

    map->SetCharAt(42, 2, 3);
    EXPECT_EQ(map->GetCharAt(2, 3), 42);
    map->ClearCharAt(2, 3);
    EXPECT_EQ(map->GetCharAt(2, 3), 0);
    // 0 stands both for an empty tile and for one off the map.
    EXPECT_EQ(map->GetCharAt(-1, 3), 0);

    map->SetTileItem(4, 4, 5010, 77);
    ASSERT_NE(map->GetTileItem(4, 4), nullptr);
    EXPECT_EQ(map->GetTileItem(4, 4)->uiItemUnique, 5010);
    EXPECT_EQ(map->GetTileItem(4, 4)->uiDropId, 77);
    EXPECT_EQ(map->GetTileItem(8, 4), nullptr);
}

TEST_F(MapGridTest, RebuildingDerivesWaterBlockAndLandAndKeepsTheEditorBits) {
    auto map = Map(6, 6);
    cltTileLayer* ground = map->GetTileLayer(0);
    cltTileLayer* over = map->GetTileLayer(1);
    // The painted bytes decide the result. The remaining ground has the default set 1, which
    // counts as land.
    ground->SetByte(0, 0, 4);  // deep water
    ground->SetByte(1, 0, 3);  // water
    ground->SetByte(2, 0, 5);  // rock
    // the overlay counts per 2 by 2 block: (4, 4) paints (4..5, 4..5)
    over->SetByte(4, 4, 3);
    over->SetByte(5, 5, 5);  // not the block's first tile: ignored
    // One tile holds bits of both sorts. The rebuild keeps the custom and event bits, drops the
    // character and normal bits, and sets land again from the ground.
    map->SetCollision(3, 3, BLOCK_CUSTOM | BLOCK_EVENT7 | BLOCK_CHAR | BLOCK_NORMAL | BLOCK_LAND);
    map->SetCharAt(9, 3, 3);
    // an object of a set the field-object info does not hold
    map->SetFieldObjectWord(1, 2, 0x8000 | 17);
    // The unknown object leaves this tile without block and without land, but the event bit
    // survives.
    map->SetCollision(1, 2, BLOCK_EVENT3);

    map->MakeBlockInfo();
    EXPECT_EQ(map->GetCollisionWord(0, 0), BLOCK_DEEPWATER);
    EXPECT_EQ(map->GetCollisionWord(1, 0), BLOCK_SHALLOWWATER);
    EXPECT_EQ(map->GetCollisionWord(2, 0), BLOCK_NORMAL | BLOCK_LAND);
    EXPECT_EQ(map->GetCollisionWord(0, 1), BLOCK_LAND);
    EXPECT_EQ(map->GetCollisionWord(5, 5), BLOCK_SHALLOWWATER);
    // (5, 4) was never painted itself; it gets its water from (4, 4), the first tile of its block.
    // The land beneath no longer counts.
    EXPECT_EQ(map->GetCollisionWord(5, 4), BLOCK_SHALLOWWATER);
    EXPECT_EQ(map->GetCollisionWord(3, 3), BLOCK_CUSTOM | BLOCK_EVENT7 | BLOCK_LAND);
    // The rebuild also empties the character ids, so it suits a map on which nobody stands yet.
    EXPECT_EQ(map->GetCharAt(3, 3), 0);
    EXPECT_EQ(map->GetBlockFlagsAround(1, 2), 0u);
    EXPECT_EQ(map->GetCollisionWord(1, 2), BLOCK_EVENT3);
    EXPECT_EQ(map->GetBlockFlagsAround(-1, 0), 0u);
}

TEST_F(MapGridTest, RebuildingBindsTheSlotsAgainAndCutsAPictureSetIntoFrames) {
    auto map = Map(30, 10);
    map->GetTileLayer(1)->SetField3(2, 2, 5);
    // 200 is a stale slot. The rebuild trusts the set number in field 3 and looks the slot up
    // again, giving 4 for set 5.
    map->GetTileLayer(1)->SetField2(2, 2, 200);
    map->MakeBlockInfo();
    EXPECT_EQ(map->GetTileLayer(1)->GetField2(2, 2), 4);
    EXPECT_EQ(map->GetTileLayer(0)->GetField1(20, 9), 0);  // set 1 is no picture

    // The header's ground set replaces the sets in the ground cells once it names a picture set.
    map->GetHeader().siTileSet1 = 7;
    map->MakeBlockInfo();
    const cltTileLayer* ground = map->GetTileLayer(0);
    // n = x + y * width: (20, 9) is n = 290, image 1, frame 40
    EXPECT_EQ(ground->GetWord(20, 9), (7u << 24) | (6u << 16) | (1u << 8) | 40u);
    EXPECT_EQ(ground->GetWord(3, 0), (7u << 24) | (6u << 16) | 3u);
    EXPECT_EQ(ground->GetByte(3, 0), 1);  // the painted set is left as it was
}

TEST_F(MapGridTest, PlacementSearchesRingByRingFromTheTopLeft) {
    MakeWalker(BLOCK_NORMAL);
    auto map = Map(10, 10);
    SI32 x = -1, y = -1;
    // The fourth number counts the rings: 0 searches nothing, 1 only the tile asked for, 2 also
    // the eight tiles around it.
    EXPECT_FALSE(map->FindEmptyPosNear(KIND_WALKER, 5, 5, 0, x, y, false));
    EXPECT_TRUE(map->FindEmptyPosNear(KIND_WALKER, 5, 5, 1, x, y, false));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);

    map->SetCollision(5, 5, BLOCK_NORMAL);
    EXPECT_FALSE(map->FindEmptyPosNear(KIND_WALKER, 5, 5, 1, x, y, false));
    EXPECT_TRUE(map->FindEmptyPosNear(KIND_WALKER, 5, 5, 2, x, y, false));
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 4);
    // These bits stop the placement although the walker's own mask holds only BLOCK_NORMAL. With
    // the top row of the ring taken, the search goes on to the left tile of the next row.
    map->SetCollision(4, 4, BLOCK_EVENT1);
    map->SetCollision(5, 4, BLOCK_SOLIDCHAR);
    map->SetCollision(6, 4, BLOCK_EVENT7);
    EXPECT_TRUE(map->FindEmptyPosNear(KIND_WALKER, 5, 5, 2, x, y, false));
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);
    // characters are avoided only when asked
    map->SetCollision(4, 5, BLOCK_CHAR);
    EXPECT_TRUE(map->FindEmptyPosNear(KIND_WALKER, 5, 5, 2, x, y, false));
    EXPECT_EQ(x, 4);
    // (4, 5) holds a character and the centre is blocked, so the next candidate in the row is (6,
    // 5).
    EXPECT_TRUE(map->FindEmptyPosNear(KIND_WALKER, 5, 5, 2, x, y, true));
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 5);
    // the ring runs off the map at the edge
    EXPECT_TRUE(map->FindEmptyPosNear(KIND_WALKER, 0, 0, 2, x, y, false));
    EXPECT_EQ(x, 0);

    // Kind 0, a start tile off the map and a kind without a record all answer false before any
    // tile can qualify.
    EXPECT_FALSE(map->FindEmptyPosNear(0, 5, 5, 3, x, y, false));
    EXPECT_FALSE(map->FindEmptyPosNear(KIND_WALKER, 10, 5, 3, x, y, false));
    EXPECT_FALSE(map->FindEmptyPosNear(8, 5, 5, 3, x, y, false));  // no such kind
}

TEST_F(MapGridTest, EventTwoStopsPlacementUnlessTheKindIsAnEventBox) {
    auto map = Map(4, 4);
    map->SetCollision(1, 1, BLOCK_EVENT2);
    SI32 x, y;
    MakeWalker(0);
    EXPECT_FALSE(map->FindEmptyPosNear(KIND_WALKER, 1, 1, 1, x, y, false));
    // The attribute lifts only the general ban on event two. The mask set below still refuses the
    // tile on its own account.
    MainManager<cltKindInfoSet>(main)->GetKindInfo(KIND_WALKER)->uiAtb = ATB_EVENTXBOX;
    EXPECT_TRUE(map->FindEmptyPosNear(KIND_WALKER, 1, 1, 1, x, y, false));
    // the kind's own mask counts too
    MainManager<cltKindInfoSet>(main)->GetKindInfo(KIND_WALKER)->siBlock = BLOCK_EVENT2;
    EXPECT_FALSE(map->FindEmptyPosNear(KIND_WALKER, 1, 1, 1, x, y, false));
}

TEST_F(MapGridTest, BuildableTilesAndAreas) {
    auto map = Map(10, 10);
    // Row 0 is never buildable, not even on empty ground, and the loop runs one tile past both
    // ends.
    for (SI32 x = -1; x <= 10; ++x) EXPECT_FALSE(map->IsBuildableTile(x, 0)) << x;
    EXPECT_TRUE(map->IsBuildableTile(3, 1));
    EXPECT_FALSE(map->IsBuildableTile(3, 10));
    map->SetCollision(3, 2, BLOCK_NORMAL);
    map->SetCollision(4, 2, BLOCK_DEEPWATER);
    // Shallow water and the custom bit do not prevent building; normal blocks, deep water and a
    // standing character do.
    map->SetCollision(5, 2, BLOCK_SHALLOWWATER | BLOCK_CUSTOM);
    map->SetCharAt(11, 6, 2);
    EXPECT_FALSE(map->IsBuildableTile(3, 2));
    EXPECT_FALSE(map->IsBuildableTile(4, 2));
    EXPECT_TRUE(map->IsBuildableTile(5, 2));
    EXPECT_FALSE(map->IsBuildableTile(6, 2));

    // a 3 by 3 area at (5, 5) covers 4..6 x 4..6
    EXPECT_TRUE(map->IsAreaBuildable(5, 5, 3, 3, 0, 0));
    // The last pair names a tile the area must not cover. (6, 6) is the corner of 4..6 by 4..6, so
    // the area is refused; (0, 0) lies outside it.
    EXPECT_FALSE(map->IsAreaBuildable(5, 5, 3, 3, 6, 6));
    map->SetCollision(6, 6, BLOCK_NORMAL);
    EXPECT_FALSE(map->IsAreaBuildable(5, 5, 3, 3, 0, 0));
    EXPECT_TRUE(map->IsAreaBuildable(4, 4, 3, 3, 0, 0));
    // the bounds test takes x .. x + w - 1 as it stands
    EXPECT_FALSE(map->IsAreaBuildable(8, 5, 3, 1, 0, 0));
    EXPECT_FALSE(map->IsAreaBuildable(-1, 5, 1, 1, 0, 0));

    for (SI32 x = 1; x <= 3; ++x) map->SetCollision(x, 8, BLOCK_DEEPWATER);
    EXPECT_TRUE(map->IsAreaDeepWater(2, 8, 3, 1, 0, 0));
    // Centred on 3 the area reaches tile 4, which is not deep water. Every tile has to be.
    EXPECT_FALSE(map->IsAreaDeepWater(3, 8, 3, 1, 0, 0));
    map->SetCharAt(5, 2, 8);
    EXPECT_FALSE(map->IsAreaDeepWater(2, 8, 3, 1, 0, 0));
}

TEST_F(MapGridTest, FarmlandIsTheSpecialTerrain) {
    auto map = Map(4, 4, 82);
    EXPECT_TRUE(map->IsSpecialTerrain(1, 1));
    // Changing the set in the cell word is enough to lose the terrain, so the test reads that word
    // and not the painted byte.
    map->GetTileLayer(0)->SetField3(1, 1, 1);
    EXPECT_FALSE(map->IsSpecialTerrain(1, 1));
    EXPECT_FALSE(map->IsSpecialTerrain(4, 1));
}

TEST_F(MapGridTest, ThePathTestReadsThePathOwnersBlockMask) {
    auto map = Map(12, 12);
    // The wall fills column 6 from row 0 to row 10 and leaves a single gap at (6, 11).
    for (SI32 y = 0; y < 11; ++y) map->SetCollision(6, y, BLOCK_NORMAL);
    chars.Add(5, BLOCK_NORMAL);
    chars.Add(6, BLOCK_DEEPWATER);
    // Off the map is blocked before any path owner has been chosen.
    EXPECT_TRUE(cltMapCommon::PathBlockedCallback(-1, 0, 0, 0, map.get()));
    map->siPathOwnerId = 5;
    EXPECT_TRUE(cltMapCommon::PathBlockedCallback(6, 3, 5, 3, map.get()));

    sAStarPos path[ASTAR_MAX_STEPS];
    // The count goes in as 10 and comes back as the number of steps, so it has to be set again
    // before the next search.
    SI32 count = 10;
    EXPECT_TRUE(map->GetPathFinder()->FindPath(false, 4, 9, 8, 9, path, count));
    ASSERT_EQ(count, 4);  // round the wall's end at (6, 11)
    // Index 0 is the start: from (4, 9) it takes two diagonal steps to reach (6, 11), which stands
    // at index 2.
    EXPECT_EQ(path[2].siX, 6);
    EXPECT_EQ(path[2].siY, 11);
    for (SI32 i = 0; i < count; ++i) EXPECT_FALSE(map->GetCollision(path[i].siX, path[i].siY, BLOCK_NORMAL)) << i;
    // Character 6 is stopped by deep water only, so the same wall is open ground for it.
    map->siPathOwnerId = 6;
    count = 10;
    EXPECT_TRUE(map->GetPathFinder()->FindPath(false, 4, 9, 8, 9, path, count));
    ASSERT_EQ(count, 4);  // straight through
    EXPECT_EQ(path[2].siX, 6);
    EXPECT_EQ(path[2].siY, 9);
    map->siPathOwnerId = 77;  // no such character: nothing but the map's edge blocks
    EXPECT_FALSE(cltMapCommon::PathBlockedCallback(6, 3, 5, 3, map.get()));
}

TEST_F(MapGridTest, TheServerMapSizesItsAreaGrid) {
    NAreaGrid sectors;
    ASSERT_TRUE(sectors.Create(0, 10, 15, 1, 1, 0, 0, 64));
    NSectorGrid grid(&sectors);
    {
        cltMapServer map(&grid, 3, 0, 40, 25, 0, 0, &chars, tiles.get(), &objects);
        // The map keeps the caller's grid and sizes it to its own 40 tiles. The inner block
        // destroys the map before the grid.
        EXPECT_EQ(map.GetAreaGrid(), &grid);
        EXPECT_EQ(grid.GetSide(), 40);
        EXPECT_GT(grid.GetCellCount(), 0);
    }
    // A server map without a grid is allowed.
    cltMapServer alone(nullptr, 3, 0, 4, 4, 0, 0, &chars, tiles.get(), &objects);
    EXPECT_EQ(alone.GetAreaGrid(), nullptr);
}

TEST_F(MapGridTest, InstanceLimitsAndStructureSlots) {
    // Kinds 1 to 4 have a limit; the values on either side, 0 and 5, answer 0.
    EXPECT_EQ(cltMapCommon::GetInstanceTimeLimitOfKind(0), 0);
    EXPECT_EQ(cltMapCommon::GetInstanceTimeLimitOfKind(1), 1800000);
    EXPECT_EQ(cltMapCommon::GetInstanceTimeLimitOfKind(3), 1800000);
    EXPECT_EQ(cltMapCommon::GetInstanceTimeLimitOfKind(4), 3600000);
    EXPECT_EQ(cltMapCommon::GetInstanceTimeLimitOfKind(5), 0);
    auto map = Map(4, 4);
    EXPECT_EQ(map->GetInstanceTimeLimit(), 0);

    sStructureSlotPos slots[MAX_STRUCTURE_SLOT] = {};
    // The other slots start at x 100, far from the tiles asked for, so only slots 3 and 7 can
    // match.
    for (SI32 i = 0; i < MAX_STRUCTURE_SLOT; ++i) slots[i] = {100 + 10 * i, 100};
    slots[3] = {10, 20};
    slots[7] = {14, 24};  // overlaps slot 3
    EXPECT_EQ(FindStructureSlot(slots, 10, 20), 3);
    EXPECT_EQ(FindStructureSlot(slots, 17, 27), 7);
    EXPECT_EQ(FindStructureSlot(slots, 18, 27), 7);
    // A slot reaches right and down from its position. (18, 27) is 4 to the right of slot 7 and
    // inside; (22, 27) is 8 to the right and already outside.
    EXPECT_EQ(FindStructureSlot(slots, 22, 27), -1);
    EXPECT_EQ(FindStructureSlot(slots, 9, 20), -1);
    EXPECT_EQ(FindStructureSlot(nullptr, 10, 20), -1);
    // no map types are held yet
    SI32 x = -1, y = -1;
    EXPECT_EQ(map->GetStructureSlotAt(5, 10, 20), -1);
    EXPECT_FALSE(map->GetStructureSlotPos(5, 3, x, y));
    EXPECT_FALSE(map->GetStructureSlotPos(5, 10, x, y));
}
