/*
 * Tests painting terrain onto a map's tile layers, where a stroke marks quarters of cells in the
 * byte plane and then refills the touched cells with variants chosen from those marks. The fixture
 * writes a small family of tile sets to disk, loads it into one manager and hands that manager to
 * each map, so it has to outlive them. Random draws pick the variant, so they are scripted or
 * seeded where painted frames are compared. The last test runs the same strokes through the map
 * and through a recursive reference and compares both planes of both layers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/map/cltMapClient.h"
#include "common/map/cltTileSetManager.h"
#include "platform/Random.h"
#include "tests/common/map/MapTestSupport.h"

namespace {

// kSet is the child of kParent and kChild the child of kSet. kOther and kEmpty have no parent, so
// they are unrelated to that family.
constexpr SI32 kParent = 10, kSet = 20, kChild = 25, kOther = 30, kEmpty = 40;

// A set's variant array: n pairs {image, base + 10 * line + 5 * k} on each of the 15 lines.
std::string VariantArray(SI32 n, SI32 image, SI32 base) {
    std::string text = "variants\n" + std::to_string(n) + "\n";
    for (SI32 line = 0; line < 15; ++line) {
        for (SI32 k = 0; k < (n > 9 ? 1 : n); ++k)
            text += std::to_string(image) + " " + std::to_string(base + 10 * line + 5 * k) + " ";
        text += "\n";
    }
    return text;
}

class TerrainPaintTest : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        const std::string atb = "TILEATB_8DIR | TILEATB_LAYER1";
        // A parent is found only among earlier rows, so Par has to stand before Kid and Kid before
        // Grand.
        maptest::WriteTileSetTable({{kParent, atb, 0, "NULL", "Par"},
                                    {kSet, atb, 0, "Par", "Kid"},
                                    {kChild, atb, 0, "Kid", "Grand"},
                                    {kOther, atb, 0, "NULL", "Other"},
                                    {kEmpty, atb, 0, "NULL", "Empty"}});
        dir.Write("Tile/Par/Par_Array.txt", VariantArray(1, 1, 100));
        dir.Write("Tile/Kid/Kid_Array.txt", VariantArray(2, 0, 0));
        dir.Write("Tile/Grand/Grand_Array.txt", VariantArray(1, 3, 50));
        dir.Write("Tile/Other/Other_Array.txt", VariantArray(1, 2, 200));
        dir.Write("Tile/Empty/Empty_Array.txt", VariantArray(256, 4, 0));  // its first byte is 0
        // The constructor reads the table and the arrays, so the files must be written before it
        // runs.
        tiles = std::make_unique<cltTileSetManager>(nullptr);
        // Reports made while loading are dropped here, or the tests that check reports would take
        // them for their own.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        platform::ClearGameRandScript();
        MapTest::TearDown();
    }
    std::unique_ptr<cltMapClient> Map(SI32 ground, SI32 w = 12, SI32 h = 12) {
        return std::make_unique<cltMapClient>(1, 0, w, h, ground, 0, nullptr, tiles.get(), nullptr);
    }
    // Set, image and frame of a tile's cell on layer 0.
    static std::tuple<SI32, SI32, SI32> Cell(cltMapClient& map, SI32 x, SI32 y) {
        const cltTileLayer* l = map.GetTileLayer(0);
        return {l->GetField3(x, y), l->GetField1(x, y), l->GetField0(x, y)};
    }
    // The cell at (a, b) shows the set's variant with frames from `frame` laid row by row.
    static void ExpectCell(cltMapClient& map, SI32 a, SI32 b, SI32 set, SI32 image, SI32 frame) {
        // With frame 20 the upper tiles show 20 and 21 and the lower ones 22 and 23.
        for (SI32 r = 0; r < 2; ++r)
            for (SI32 c = 0; c < 2; ++c)
                EXPECT_EQ(Cell(map, a + c, b + r), std::make_tuple(set, image, frame + 2 * r + c))
                    << "tile " << a + c << "," << b + r;
    }

    std::unique_ptr<cltTileSetManager> tiles;
};

// The painting as the recursion does it, step by step, over the map's own variant and cell
// operations: the reference the work list must match.
SI32 RecursivePaint(cltMapCommon& map, SI32 layer, SI32 x, SI32 y, SI32 set, SI32 size) {
    cltTileLayer* cells = map.GetTileLayer(layer);
    const cltTileSetManager& sets = *map.GetTileSetManager();
    if (!map.IsInMap(x, y) || !cells->IsReady()) return 0;
    // Marks are kept per half cell. For size 4 and x = 5, h is 2 and mx is 4, the left half of the
    // cell that starts at 4.
    const SI32 h = size / 2, mx = h * (x / h), my = h * (y / h);
    // A position off the map reads 0, which differs from the painted set, so the spread calls
    // itself there once and the IsInMap check above ends it.
    auto mark = [&](SI32 px, SI32 py) { return SI32{cells->GetByte(h * (px / h), h * (py / h))}; };
    // The mark is set before spreading, because the neighbours test it: without it two quarters
    // would call each other without end.
    cells->SetByte(mx, my, set);
    // The spread crosses only the cell borders this quarter touches, so it circles one shared
    // corner. For size 2, (4,4) leads to (3,4), then (3,3), then (4,3), whose neighbours are
    // marked already. The innermost call fills its cell first, which fixes the order of the random
    // draws.
    if (my % size == h && mark(mx, my + h) != set) RecursivePaint(map, layer, mx, my + h, set, size);
    if (mx % size == 0 && mark(mx - h, my) != set) RecursivePaint(map, layer, mx - h, my, set, size);
    if (my % size == 0 && mark(mx, my - h) != set) RecursivePaint(map, layer, mx, my - h, set, size);
    if (mx % size == h && mark(mx + h, my) != set) RecursivePaint(map, layer, mx + h, my, set, size);
    SI32 current = set;
    // Field 2 holds a slot, while field 3, read further down, holds a unique. A cell that shows a
    // child of the painted set keeps that child, and its code is built from the child's marks.
    const cltTileSet* shown = sets.GetTileSet(cells->GetField2(mx, my));
    if (shown && shown->pclParent && shown->pclParent->siUnique == set) current = shown->siUnique;
    const SI32 a = size * (x / size), b = size * (y / size);
    // Bit 0 is the upper left quarter, bit 1 the upper right, bit 2 the lower left and bit 3 the
    // lower right, so a full cell gives 15.
    const SI32 code = (mark(a, b) == current) | (mark(a + h, b) == current) << 1 | (mark(a, b + h) == current) << 2 |
                      (mark(a + h, b + h) == current) << 3;
    SI32 image = 0, frame = 0;
    // No quarter carries the current set, so its parent covers the whole cell with code 15.
    if (code == 0) {
        const cltTileSet* c = sets.GetTileSetOfUnique(current);
        if (!c) return 0;
        if (c->pclParent && map.PickVariant(c->pclParent->siUnique, 15, image, frame))
            map.FillCell(layer, x, y, size, c->pclParent->siUnique, image, frame);
    } else if (map.PickVariant(current, code, image, frame)) {
        map.FillCell(layer, x, y, size, current, image, frame);
    }
    const cltTileSet* painted = sets.GetTileSetOfUnique(set);
    const cltTileSet* parent = painted ? painted->pclParent : nullptr;
    // The search reaches two tiles each way whatever the cell size. It doesn't run for a set
    // without a parent, which is what ends the chain of borders: kChild borders with kSet, kSet
    // with kParent, and kParent with nothing.
    for (SI32 dy = -2; dy <= 2 && parent; ++dy)
        for (SI32 dx = -2; dx <= 2; ++dx) {
            if (!map.IsInMap(x + dx, y + dy)) continue;
            // The tile is read afresh on each pass, since a border painted earlier in this loop
            // may have changed it.
            const cltTileSet* there = sets.GetTileSetOfUnique(cells->GetField3(x + dx, y + dy));
            // Only a direct parent or child counts as related. A grandparent does not: kChild
            // painted on kParent puts kSet between them.
            if (there && there != painted && there->pclParent != painted && painted->pclParent != there)
                RecursivePaint(map, layer, x + dx, y + dy, parent->siUnique, size);
        }
    return 1;
}

}  // namespace

TEST_F(TerrainPaintTest, PaintingMarksThePairsAndTheFourCellsShowTheCornerVariants) {
    auto map = Map(kParent);
    // A draw of 0 takes the first pair of a line, so the frames below are exact.
    platform::ScriptGameRand(std::vector<int>(64, 0));
    EXPECT_EQ(map->PaintTerrain2(0, 4, 4, kSet), 1);
    const cltTileLayer* l = map->GetTileLayer(0);
    for (auto [x, y] : {std::pair{4, 4}, {3, 4}, {4, 3}, {3, 3}}) EXPECT_EQ(l->GetByte(x, y), kSet) << x << "," << y;
    for (auto [x, y] : {std::pair{5, 5}, {2, 2}, {5, 4}, {2, 4}}) EXPECT_EQ(l->GetByte(x, y), kParent) << x << "," << y;
    // the quarter of each cell at the corner: codes 8, 4, 2 and 1 are lines 2, 3, 1 and 0
    ExpectCell(*map, 2, 2, kSet, 0, 20);
    ExpectCell(*map, 4, 2, kSet, 0, 30);
    ExpectCell(*map, 2, 4, kSet, 0, 10);
    ExpectCell(*map, 4, 4, kSet, 0, 0);
    // a parent and its child get no border: the cells around are as they were
    EXPECT_EQ(Cell(*map, 6, 4), std::make_tuple(kParent, 0, 0));
    EXPECT_EQ(Cell(*map, 1, 1), std::make_tuple(kParent, 0, 0));
    EXPECT_TRUE(maptest::TakeReports().empty());
    // the random draw picks the variant of the line
    platform::ScriptGameRand(std::vector<int>(64, 1));
    EXPECT_EQ(map->PaintTerrain2(0, 9, 9, kSet), 1);
    ExpectCell(*map, 8, 8, kSet, 0, 20 + 5);
    // outside the map, or on a layer that is not there
    EXPECT_EQ(map->PaintTerrain2(0, 12, 0, kSet), 0);
    EXPECT_EQ(map->PaintTerrain4(2, 0, 0, kSet), 0);
}

TEST_F(TerrainPaintTest, ACellWithNoQuarterOfItsSetShowsTheParentsFullVariant) {
    auto map = Map(kParent);
    map->FillCell(0, 4, 4, 2, kChild, 3, 50);  // the child shows here, its marks are the ground's
    platform::ScriptGameRand(std::vector<int>(64, 0));
    EXPECT_EQ(map->PaintTerrain2(0, 4, 4, kSet), 1);
    // the child's parent (the painted set), code 15: line 14
    ExpectCell(*map, 4, 4, kSet, 0, 140);
    ExpectCell(*map, 2, 2, kSet, 0, 20);
}

TEST_F(TerrainPaintTest, ASetWithZeroVariantsPerLineIsRefusedWithItsBox) {
    auto map = Map(kParent);
    // The stroke still answers 1: only the filling of the cells is refused, so they keep the
    // ground.
    EXPECT_EQ(map->PaintTerrain2(0, 4, 4, kEmpty), 1);
    const auto reports = maptest::TakeReports();
    ASSERT_FALSE(reports.empty());
    for (const std::string& r : reports) EXPECT_EQ(r, "fdf83yd|fd8932hdf");
    EXPECT_EQ(Cell(*map, 4, 4), std::make_tuple(kParent, 0, 0));
    SI32 image = 0, frame = 0;
    // Code 1 is valid, so the refusal comes from the set's count byte of 0. Set 99 is in no row,
    // and code 0 has no line, as the 15 lines serve codes 1 to 15.
    EXPECT_FALSE(map->PickVariant(kEmpty, 1, image, frame));
    EXPECT_FALSE(map->PickVariant(99, 1, image, frame));
    EXPECT_FALSE(map->PickVariant(kSet, 0, image, frame));
}

TEST_F(TerrainPaintTest, PaintingBesideAnUnrelatedSetBordersItWithTheParent) {
    auto map = Map(kOther, 16, 16);
    platform::SeedGameRand(5);
    EXPECT_EQ(map->PaintTerrain2(0, 6, 6, kSet), 1);
    // These are the tiles within two of the stroke, the reach of the border search, so none may
    // still show kOther.
    for (SI32 y = 4; y <= 8; ++y)
        for (SI32 x = 4; x <= 8; ++x) {
            const SI32 set = std::get<0>(Cell(*map, x, y));
            EXPECT_TRUE(set == kSet || set == kParent) << x << "," << y << " shows " << set;
        }
    EXPECT_EQ(std::get<0>(Cell(*map, 6, 6)), kSet);
    EXPECT_EQ(std::get<0>(Cell(*map, 12, 6)), kOther);
    EXPECT_EQ(std::get<0>(Cell(*map, 6, 12)), kOther);
}

TEST_F(TerrainPaintTest, TheWorkListGivesTheRecursionsResultOnAThousandRandomStrokes) {
    auto listed = Map(kParent, 16, 16), recursed = Map(kParent, 16, 16);
    // Both maps start alike, with kOther shown on the right half of layer 0, so strokes there have
    // to build borders.
    for (auto* map : {listed.get(), recursed.get()})
        for (SI32 y = 0; y < 16; ++y)
            for (SI32 x = 8; x < 16; ++x) map->FillCell(0, x, y, 2, kOther, 2, 214);
    std::mt19937 rng(11);
    const SI32 sets[] = {kParent, kSet, kChild, kOther};
    for (SI32 stroke = 0; stroke < 1000; ++stroke) {
        // Coordinates run from -1 to 16, one past each edge of the map, so refused strokes are
        // compared too.
        const SI32 x = static_cast<SI32>(rng() % 18) - 1, y = static_cast<SI32>(rng() % 18) - 1;
        const SI32 set = sets[rng() % 4];
        const bool big = rng() % 3 == 0;
        const SI32 layer = big ? 1 : 0, size = big ? 4 : 2;
        // Both painters start from the same seed, so their frames agree only if they draw equally
        // often and in the same order.
        platform::SeedGameRand(static_cast<uint32_t>(stroke));
        const SI32 a = big ? listed->PaintTerrain4(layer, x, y, set) : listed->PaintTerrain2(layer, x, y, set);
        platform::SeedGameRand(static_cast<uint32_t>(stroke));
        const SI32 b = RecursivePaint(*recursed, layer, x, y, set, size);
        ASSERT_EQ(a, b) << "stroke " << stroke;
    }
    for (SI32 layer = 0; layer < 2; ++layer)
        for (SI32 y = 0; y < 16; ++y)
            for (SI32 x = 0; x < 16; ++x) {
                ASSERT_EQ(listed->GetTileLayer(layer)->GetWord(x, y), recursed->GetTileLayer(layer)->GetWord(x, y))
                    << layer << ": " << x << "," << y;
                ASSERT_EQ(listed->GetTileLayer(layer)->GetByte(x, y), recursed->GetTileLayer(layer)->GetByte(x, y));
            }
    // the strokes changed the map
    SI32 children = 0;
    for (SI32 y = 0; y < 16; ++y)
        for (SI32 x = 0; x < 16; ++x) children += std::get<0>(Cell(*listed, x, y)) == kChild;
    // The start holds only kParent and kOther on layer 0, so a kChild tile proves that the
    // equality above is not that of two untouched maps.
    EXPECT_GT(children, 0);
    platform::TakeRecordedErrors();
}
