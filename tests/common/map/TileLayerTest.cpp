/*
 * Tests a tile layer, which keeps a 32-bit word of four byte fields and a separate byte for each
 * tile. The tests set fields and read the word back, try coordinates outside the layer, and send
 * both planes through a temporary file. The small wrapper builds the row table first and passes
 * its address to the layer, as the layer does not make one itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "common/map/cltTileLayer.h"

namespace {

// A layer with the row table a map would give it.
struct Layer {
    Layer(SI32 w, SI32 h) : rows(MakeRows(w, h)), layer(w, h, rows.data()) {}
    static std::vector<SI32> MakeRows(SI32 w, SI32 h) {
        std::vector<SI32> r(static_cast<size_t>(h));
        // Each entry is the index of the row's first tile: width 5 gives 0, 5, 10 and 15, so tile
        // (2,3) has index 17.
        for (SI32 y = 0; y < h; ++y) r[y] = y * w;
        return r;
    }
    // Members are built in the order of declaration, so the table has to stay above the layer that
    // receives its address.
    std::vector<SI32> rows;
    cltTileLayer layer;
};

}  // namespace

TEST(TileLayer, AFieldSetterStoresItsLowByteAndKeepsTheOtherFields) {
    Layer l(5, 4);
    cltTileLayer& t = l.layer;
    ASSERT_TRUE(t.IsReady());
    EXPECT_EQ(t.SetField0(2, 3, 0x11), 1);
    EXPECT_EQ(t.SetField1(2, 3, 0x22), 1);
    EXPECT_EQ(t.SetField3(2, 3, 0x44), 1);
    // 300 is 0x12C, of which 0x2C = 44 is stored. It is set after its neighbours, so a spill into
    // field 3 would show up below.
    EXPECT_EQ(t.SetField2(2, 3, 300), 1);
    EXPECT_EQ(t.GetField2(2, 3), 44);
    EXPECT_EQ(t.GetField0(2, 3), 0x11);
    EXPECT_EQ(t.GetField1(2, 3), 0x22);
    EXPECT_EQ(t.GetField3(2, 3), 0x44);
    EXPECT_EQ(t.GetWord(2, 3), 0x44'2C'22'11u);
    // neighbours untouched, the byte plane apart
    EXPECT_EQ(t.GetWord(1, 3), 0u);
    EXPECT_EQ(t.GetWord(3, 3), 0u);
    EXPECT_EQ(t.GetByte(2, 3), 0);
    EXPECT_EQ(t.SetByte(2, 3, 0x1FE), 1);
    EXPECT_EQ(t.GetByte(2, 3), 0xFE);
    EXPECT_EQ(t.GetWord(2, 3), 0x44'2C'22'11u);
}

TEST(TileLayer, TilesOutsideAnswerZeroAndChangeNothing) {
    Layer l(5, 4);
    cltTileLayer& t = l.layer;
    EXPECT_TRUE(t.IsInside(4, 3));
    EXPECT_EQ(t.SetField1(4, 3, 9), 1);  // the last tile inside
    // On a width of 5, (5,0) would have the same index as (0,1), so x has to be checked by itself
    // and not just the index.
    const SI32 outside[][2] = {{5, 0}, {-1, 0}, {0, 4}, {0, -1}, {100000, 100000}};
    for (const auto& p : outside) {
        EXPECT_FALSE(t.IsInside(p[0], p[1]));
        EXPECT_EQ(t.SetField0(p[0], p[1], 7), 0);
        EXPECT_EQ(t.SetByte(p[0], p[1], 7), 0);
        EXPECT_EQ(t.GetField0(p[0], p[1]), 0);
        EXPECT_EQ(t.GetByte(p[0], p[1]), 0);
    }
    // (width, 0) is not (0, 1) wrapped around
    EXPECT_EQ(t.GetWord(0, 1), 0u);
    EXPECT_EQ(t.GetField1(4, 3), 9);

    cltTileLayer empty(0, 3, nullptr);
    EXPECT_FALSE(empty.IsReady());
    EXPECT_EQ(empty.SetField0(0, 0, 1), 0);
    FILE* f = std::tmpfile();
    EXPECT_FALSE(empty.Write(f));
    std::fclose(f);
}

TEST(TileLayer, WrittenAndReadBackIsUnchanged) {
    Layer a(7, 3);
    for (SI32 y = 0; y < 3; ++y)
        for (SI32 x = 0; x < 7; ++x) {
            // Each tile gets a different word and a different byte, so swapped or shifted tiles
            // can't pass.
            a.layer.SetWord(x, y, 0x01020304u * static_cast<UI32>(x + 1) + static_cast<UI32>(y));
            a.layer.SetByte(x, y, x * 16 + y);
        }
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(a.layer.Write(f));
    EXPECT_EQ(std::ftell(f), 7 * 3 * 5);  // the words, then the bytes
    std::rewind(f);
    UI32 firstWord = 0;
    ASSERT_EQ(std::fread(&firstWord, 4, 1, f), 1u);
    EXPECT_EQ(firstWord, 0x01020304u);
    std::rewind(f);

    Layer b(7, 3);
    ASSERT_TRUE(b.layer.Read(f));
    for (SI32 y = 0; y < 3; ++y)
        for (SI32 x = 0; x < 7; ++x) {
            EXPECT_EQ(b.layer.GetWord(x, y), a.layer.GetWord(x, y));
            EXPECT_EQ(b.layer.GetByte(x, y), a.layer.GetByte(x, y));
        }
    // a file that ends early is a failed read
    Layer c(7, 4);
    std::rewind(f);
    // A 7 by 4 layer needs 140 bytes and the file holds 105.
    EXPECT_FALSE(c.layer.Read(f));
    std::fclose(f);
}
