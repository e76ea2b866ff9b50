/*
 * Tests loading the tile set table, the sets' images and their variant arrays. Each fixture test
 * writes its files first and then builds a manager, whose constructor turns rows into slots, links
 * parents and reads the arrays, while images wait for a load call. Problems go to a shared list of
 * recorded reports, which the tests take and compare. The variant array tests call the parser
 * directly on text in memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NSprFile.h"
#include "common/map/cltTileSetManager.h"
#include "tests/NLib/SprFixture.h"
#include "tests/common/map/MapTestSupport.h"

namespace {

std::string Sprite(SI32 width, size_t dataBytes) {
    // Width and data size are independent, so a test can recognise an image by its width and check
    // the byte total by its data.
    testsupport::SprFixture f;
    f.width = width;
    f.height = 1;
    f.frames.push_back(std::vector<UI8>(dataBytes, 3));
    const std::vector<UI8> b = f.Bytes();
    return std::string(b.begin(), b.end());
}

class TileSetTest : public maptest::MapTest {
protected:
    // Ground (two images) with its child; Early names a parent that comes later; Dup repeats
    // unique 1; an empty attribute cell skips its row.
    void WriteFamily() {
        // The extra value 0x1FF doesn't fit a byte, and the set keeps 0xFF of it.
        maptest::WriteTileSetTable({{1, "TILEATB_BASE", 2, "NULL", "Ground", 0x1FF},
                                    {2, "TILEATB_SUB | TILEATB_8DIR", 1, "Ground", "Child"},
                                    {3, "TILEATB_WATER", 0, "Later", "Early"},
                                    {9, "", 0, "NULL", "Skipped"},
                                    {4, "TILEATB_BASE", 0, "NULL", "Later"},
                                    {1, "TILEATB_BLOCK", 0, "NULL", "Dup"}});
        dir.Write("Tile/Ground/Ground01.Mpr", Sprite(4, 4));
        dir.Write("Tile/Ground/Ground02.Mpr", Sprite(6, 6));
        dir.Write("Tile/Child/Child01.Mpr", Sprite(5, 5));
    }
};

}  // namespace

TEST_F(TileSetTest, RowsBecomeSlotsInFileOrder) {
    WriteFamily();
    cltTileSetManager m("");
    EXPECT_TRUE(maptest::TakeReports().empty());
    // Six rows are written and the one with the empty attribute is skipped.
    ASSERT_EQ(m.GetTileSetCount(), 5);
    const cltTileSet* ground = m.GetTileSet(0);
    ASSERT_NE(ground, nullptr);
    EXPECT_STREQ(ground->szName, "Ground");
    EXPECT_EQ(ground->uiExtra, 0xFF);
    EXPECT_EQ(ground->siImageCount, 2);
    EXPECT_EQ(m.GetTileSet(1)->siAtb, TILEATB_SUB | TILEATB_8DIR);
    EXPECT_STREQ(m.GetTileSet(3)->szName, "Later");  // the skipped row took no slot

    // the later of two rows with one unique wins the table
    EXPECT_EQ(m.FindSlot(1), 4);
    EXPECT_EQ(m.FindSlot(2), 1);
    // Unique 0 is in no row, 1000 lies beyond the table, and 9 belongs to the skipped row.
    EXPECT_EQ(m.FindSlot(0), -1);
    EXPECT_EQ(m.FindSlot(1000), -1);
    EXPECT_EQ(m.FindSlot(9), -1);
    EXPECT_EQ(m.GetTileSet(255), nullptr);

    // a parent must come earlier in the file
    EXPECT_EQ(m.GetTileSet(1)->pclParent, ground);
    ASSERT_EQ(ground->siChildCount, 1);
    EXPECT_EQ(ground->pclChild[0], m.GetTileSet(1));
    // Early stands in slot 2 and names Later from slot 3, which does not exist yet when the parent
    // is looked up.
    EXPECT_EQ(m.GetTileSet(2)->pclParent, nullptr);
    // NULL in the parent column means no parent, so it must not be found as a name.
    EXPECT_EQ(m.FindByName("NULL"), nullptr);
    EXPECT_EQ(m.FindByName("Later"), m.GetTileSet(3));
    EXPECT_EQ(m.FindByName("Nowhere"), nullptr);
}

TEST_F(TileSetTest, ImagesLoadOnceWithTheChildrenUntilFreed) {
    WriteFamily();
    cltTileSetManager m("");
    const cltTileSet* ground = m.GetTileSet(0);
    const cltTileSet* child = m.GetTileSet(1);
    ASSERT_FALSE(ground->IsImageLoaded());

    // unique 1 is found in the earlier slot (Ground), not in the table's (Dup)
    EXPECT_EQ(m.LoadImages(1), 1);
    ASSERT_TRUE(ground->IsImageLoaded());
    EXPECT_EQ(ground->GetImage(1)->GetXSize(), 6);
    EXPECT_TRUE(child->IsImageLoaded());
    // The total counts frame data: 4 and 6 bytes for Ground's two images and 5 for the child's.
    EXPECT_EQ(m.GetImageBytes(), 4 + 6 + 5);

    // A repeated load answers 0 and adds nothing, otherwise the byte total would count the images
    // twice.
    EXPECT_EQ(m.LoadImages(1), 0);
    EXPECT_EQ(m.GetImageBytes(), 4 + 6 + 5);

    EXPECT_TRUE(m.FreeAllImages());
    EXPECT_FALSE(ground->IsImageLoaded());
    EXPECT_FALSE(child->IsImageLoaded());
    EXPECT_EQ(m.GetImageBytes(), 0);
    EXPECT_EQ(m.LoadImages(1), 1);
    EXPECT_EQ(m.GetImageBytes(), 4 + 6 + 5);

    // An unknown unique answers 0 just like a repeated load, so only the report tells the two
    // apart.
    EXPECT_EQ(m.LoadImages(77), 0);
    EXPECT_EQ(maptest::TakeReports(), std::vector<std::string>{"Error|Cannot Find required TileSet"});
}

TEST_F(TileSetTest, MapSetsLoadGroundOneForZeroAndNoOverlayForZero) {
    maptest::WriteTileSetTable({{1, "TILEATB_BASE", 1, "NULL", "Ground"}, {90, "TILEATB_BASE", 1, "NULL", "Over"}});
    dir.Write("Tile/Ground/Ground01.Mpr", Sprite(2, 2));
    dir.Write("Tile/Over/Over01.Mpr", Sprite(3, 3));
    cltTileSetManager m(nullptr);
    // Ground 0 falls back to set 1, while overlay 0 loads nothing.
    EXPECT_TRUE(m.LoadMapTileSets(0, 0));
    EXPECT_TRUE(m.GetTileSetOfUnique(1)->IsImageLoaded());
    EXPECT_FALSE(m.GetTileSetOfUnique(90)->IsImageLoaded());
    // Ground 1 is loaded by now, and the call still succeeds and goes on to the overlay.
    EXPECT_TRUE(m.LoadMapTileSets(1, 90));
    EXPECT_TRUE(m.GetTileSetOfUnique(90)->IsImageLoaded());
    EXPECT_TRUE(maptest::TakeReports().empty());
}

TEST_F(TileSetTest, AMissingImageFileLeavesAnEmptySpriteAndTheBasePathPrefixesEveryImage) {
    maptest::WriteTileSetTable({{1, "TILEATB_BASE", 2, "NULL", "Ground"}});
    dir.Write("data/Tile/Ground/Ground01.Mpr", Sprite(2, 2));
    cltTileSetManager m("data/");
    EXPECT_EQ(m.LoadImages(1), 1);
    const cltTileSet* s = m.GetTileSet(0);
    EXPECT_TRUE(s->GetImage(0)->IsLoaded());
    // The missing second file still leaves a sprite object in its place, so image indexes stay as
    // the table counts them and callers have to ask IsLoaded.
    ASSERT_NE(s->GetImage(1), nullptr);
    EXPECT_FALSE(s->GetImage(1)->IsLoaded());
    EXPECT_EQ(m.GetImageBytes(), 2);
}

TEST_F(TileSetTest, BadRowsAreReportedAndKeepZero) {
    maptest::WriteTileSetTable({{300, "TILEATB_BASE", 0, "NULL", "Big"},
                                {6, "TILEATB_BASE", 101, "NULL", "Many"},
                                {-3, "TILEATB_BASE", 0, "NULL", "Negative"},
                                {8, "TILEATB_BASE", 100, "NULL", "Hundred"}});
    cltTileSetManager m("");
    EXPECT_EQ(maptest::TakeReports(), (std::vector<std::string>{"Error|Not Proper TileSet Unique. Over 256",
                                                                 "Error|Not Proper TileImageFile Number.",
                                                                 "Error|Warning Out of TileSetUniQue Number"}));
    // A bad row still takes its slot, with just the bad value left at 0. The exception is the
    // negative unique, which is reported but stored as -3. 100 images is the largest count
    // accepted, as 101 is refused.
    ASSERT_EQ(m.GetTileSetCount(), 4);
    EXPECT_EQ(m.GetTileSet(0)->siUnique, 0);
    EXPECT_EQ(m.GetTileSet(1)->siImageCount, 0);
    EXPECT_EQ(m.GetTileSet(2)->siUnique, -3);
    EXPECT_EQ(m.GetTileSet(3)->siImageCount, 100);
    EXPECT_EQ(m.FindSlot(8), 3);
}

TEST_F(TileSetTest, MoreThan255RowsFillTheSlotsAndTheRestIsIgnored) {
    std::vector<maptest::TileSetRow> rows;
    for (SI32 i = 1; i <= 260; ++i) {
        std::string name = "S";
        name += std::to_string(i);
        // Uniques stay within 1 to 250 so that no row is refused for its number, and rows 251 to
        // 260 repeat 2 to 11. The names are all different, so a lookup by name shows which rows
        // got in.
        rows.push_back({i % 250 + 1, "TILEATB_BASE", 0, "NULL", name});
    }
    maptest::WriteTileSetTable(rows);
    cltTileSetManager m("");
    EXPECT_EQ(m.GetTileSetCount(), 255);
    // Five rows are left over, but the warning comes once.
    EXPECT_EQ(maptest::TakeReports(), std::vector<std::string>{"Warning|Warning Out of TileSet Number"});
    EXPECT_EQ(m.FindByName("S256"), nullptr);
}

TEST_F(TileSetTest, AMissingTableIsReportedOutsideTheServer) {
    {
        cltTileSetManager m("");
        EXPECT_EQ(m.GetTileSetCount(), 0);
        EXPECT_EQ(m.FindSlot(1), -1);
    }
    EXPECT_EQ(maptest::TakeReports(), std::vector<std::string>{"Error|TileSetInfo Load Error"});
    // The mode has to be switched before the next manager is built, because its constructor
    // decides whether to report.
    MakeMain(PROGRAMMODE_SERVER);
    cltTileSetManager server("");
    EXPECT_TRUE(maptest::TakeReports().empty());
}

TEST_F(TileSetTest, TheTableIsReadFromTheContainerInAnEdition) {
    MakeMain(PROGRAMMODE_CLIENT, ConstServiceArea_English);
    // The English client finds the table in container form. The line after the data tag holds
    // column titles, so the sea row is the first to become a slot.
    testsupport::WriteTable("Data/TileSetInfo.txt", "t\n<data>\nu\ta\tn\tp\tname\te\n5\tTILEATB_DEEPWATER\t0\tNULL\tSea\t0\n",
                            testsupport::FileForm::Container);
    cltTileSetManager m("");
    ASSERT_EQ(m.FindSlot(5), 0);
    EXPECT_TRUE(m.GetTileSet(0)->IsAtb(TILEATB_DEEPWATER));
}

TEST(TileVariantArray, EachShapeLineHoldsNPairs) {
    const char text[] = "title\r\n2 extra\r\n1 2 3 4\r\n5 6 7 300\r\n";
    cltTileVariantArray a;
    // The size leaves out the literal's closing zero byte.
    ASSERT_TRUE(ParseTileVariantArray(text, sizeof text - 1, a, true));
    // One count byte is followed by 15 lines of two pairs, and each pair takes two bytes: 1 + 15 *
    // 2 * 2 = 61.
    EXPECT_EQ(a.siSize, 2 * 30 + 1);
    EXPECT_EQ(a.GetVariantCount(), 2);
    SI32 image = -1, frame = -1;
    ASSERT_TRUE(a.GetVariant(1, 1, image, frame));
    EXPECT_EQ(image, 7);
    EXPECT_EQ(frame, 300 & 0xFF);
    ASSERT_TRUE(a.GetVariant(0, 0, image, frame));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(frame, 2);
    ASSERT_TRUE(a.GetVariant(14, 1, image, frame));  // shape lines never written stay 0
    EXPECT_EQ(image, 0);
    EXPECT_FALSE(a.GetVariant(15, 0, image, frame));
    EXPECT_FALSE(a.GetVariant(0, 2, image, frame));
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST(TileVariantArray, LinesPastTheRoomAreIgnoredAndShortLinesReadZeros) {
    std::string text = "title\n1\n";
    for (int k = 0; k < 20; ++k) text += std::to_string(k) + " " + std::to_string(k + 100) + "\n";
    text += "junk\n";
    cltTileVariantArray a;
    ASSERT_TRUE(ParseTileVariantArray(text.data(), text.size(), a, true));
    EXPECT_EQ(a.siSize, 31);
    SI32 image, frame;
    ASSERT_TRUE(a.GetVariant(14, 0, image, frame));
    EXPECT_EQ(image, 14);
    EXPECT_EQ(frame, 114);

    const char shortLines[] = "t\n3\n9 8\n";
    // The same array is parsed again, and the new text replaces the old count and pairs. The line
    // holds one pair of the three, so variant 1 reads 0.
    ASSERT_TRUE(ParseTileVariantArray(shortLines, sizeof shortLines - 1, a, true));
    ASSERT_TRUE(a.GetVariant(0, 0, image, frame));
    EXPECT_EQ(image, 9);
    ASSERT_TRUE(a.GetVariant(0, 1, image, frame));
    EXPECT_EQ(image, 0);
}

TEST(TileVariantArray, ABadCountTakesTwoNumbersPerLineOrNothing) {
    // These tests have no fixture, so the list of reports is emptied here before it is checked.
    platform::SetErrorEcho(false);
    platform::TakeRecordedErrors();
    cltTileVariantArray a;
    const char zero[] = "t\n0\n1 2\n3 4\n";
    EXPECT_FALSE(ParseTileVariantArray(zero, sizeof zero - 1, a, true));
    EXPECT_EQ(a.GetVariantCount(), 0);
    const char negative[] = "t\n-4\n1 2\n";
    EXPECT_FALSE(ParseTileVariantArray(negative, sizeof negative - 1, a, true));
    const char none[] = "t\n";
    EXPECT_FALSE(ParseTileVariantArray(none, sizeof none - 1, a, true));
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());

    std::string big = "t\n12\n";
    for (int k = 0; k < 20; ++k) big += "7 8 9 10\n";
    ASSERT_TRUE(ParseTileVariantArray(big.data(), big.size(), a, true));
    EXPECT_EQ(a.GetVariantCount(), 12);
    // A count of 12 would need 361 bytes, but above 9 just two numbers per line are stored, which
    // gives 31. So entry 3 is already the first number of the second line.
    EXPECT_EQ(a.siSize, 31);
    EXPECT_EQ(a.pTable[1], 7);
    EXPECT_EQ(a.pTable[2], 8);
    EXPECT_EQ(a.pTable[3], 7);
    SI32 image, frame;
    // The count still says 12 while the table holds one pair per line, so lookups are refused.
    EXPECT_FALSE(a.GetVariant(0, 0, image, frame));
    const auto reports = platform::TakeRecordedErrors();
    // There is one report for each of the 20 data lines, also for the five past the room.
    ASSERT_EQ(reports.size(), 20u);
    EXPECT_EQ(reports[0].caption, "Fd08fff");
    EXPECT_EQ(reports[0].text, "fdsf93kd");

    // the first byte keeps only the low byte of the count; 261 is not read as 5
    const char wide[] = "t\n261\n1 2\n";
    ASSERT_TRUE(ParseTileVariantArray(wide, sizeof wide - 1, a, false));
    EXPECT_EQ(a.GetVariantCount(), 261);
    EXPECT_EQ(a.pTable[0], 261 & 0xFF);
    EXPECT_FALSE(a.GetVariant(0, 0, image, frame));
}

TEST_F(TileSetTest, ASetReadsItsVariantArrayWhenTheFileExists) {
    maptest::WriteTileSetTable({{1, "TILEATB_8DIR", 0, "NULL", "Grass"}, {2, "TILEATB_8DIR", 0, "NULL", "Sand"}});
    // The path is in lower case though the set is called Grass, so the spelling's case does not
    // matter when the array is looked up.
    dir.Write("tile/grass/grass_array.txt", "Grass variants\n1\n4 5\n");
    cltTileSetManager m("");
    SI32 image, frame;
    ASSERT_TRUE(m.GetTileSet(0)->clVariant.GetVariant(0, 0, image, frame));
    EXPECT_EQ(image, 4);
    EXPECT_EQ(frame, 5);
    // Sand has no array file, which leaves a count of 0.
    EXPECT_EQ(m.GetTileSet(1)->clVariant.GetVariantCount(), 0);
}
