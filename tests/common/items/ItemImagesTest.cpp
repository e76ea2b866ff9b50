/*
 * Checks the picture and sound side of the client item manager, from the list files to decoded
 * pixels. The image list turns paths into positions that item records store, the big image list
 * turns picture numbers into sprite files and frames, and the decoder turns .bmp bytes into 16-bit
 * pixels. Small helpers assemble .bmp files in memory, so a test can damage one header field at a
 * time. A recording main object catches the sounds, and the last test repeats the lookups after a
 * full start-up over the fixture folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/items/cltItemBitmap.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemManagerServer.h"
#include "tests/common/items/ItemFolderTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::TakeCaptions;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

// Both list loaders skip six lines before position 0, so a list written by a test needs exactly
// this many.
constexpr const char* kHeader = "h1\nh2\nh3\nh4\nh5\nh6\n";

// A name table of the test's own.
class NameLookup : public cltNameValueLookup {
public:
    // The address points into the map's own entry and stays valid until that entry is erased. A
    // missing name gives null, which the sound code has to take as "play nothing".
    const SI32* FindValueAddress(const char* name) const override {
        auto it = names.find(name);
        return it == names.end() ? nullptr : &it->second;
    }
    std::map<std::string, SI32> names;
};

// A main object whose name table and sound player the test sees.
class SoundMainObject : public TestMainObject {
public:
    SoundMainObject() : TestMainObject(PROGRAMMODE_CLIENT) { pclNameValueLookup = &lookup; }
    SI32 PlaySoundEffect(SI32 effect, SI32 x, SI32 y) override {
        // Keeps only the sum of the coordinates; the item sounds are expected at 0, 0.
        played.push_back({effect, x + y});
        return 0;
    }

    NameLookup lookup;
    // A shorter name for the lookup's map. It has to stay below lookup, since members are
    // initialised in the order of their declaration.
    std::map<std::string, SI32>& names = lookup.names;
    std::vector<std::pair<SI32, SI32>> played;  // effect, x + y
};

class ItemImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    TempGameFolder dir;
    SoundMainObject main;
    cltItemManagerClient m{nullptr, PROGRAMMODE_CLIENT};
};

// Writes the low 16 bits with the lowest byte first, as .bmp headers need. It overwrites in place,
// so the string must already reach at + 2 bytes.
void Put16(std::string& s, size_t at, UI32 v) {
    s[at] = static_cast<char>(v);
    s[at + 1] = static_cast<char>(v >> 8);
}
void Put32(std::string& s, size_t at, UI32 v) {
    Put16(s, at, v);
    Put16(s, at + 2, v >> 16);
}

// A .bmp file: headers, then the palette or masks, then the rows as given (already padded).
std::string Bmp(SI32 width, SI32 height, UI16 bpp, const std::string& rows, const std::vector<UI32>& extra = {},
                UI32 compression = 0) {
    // 14 bytes of file header and 40 of picture header. Fields that are not set below stay zero.
    std::string s(54, '\0');
    s[0] = 'B';
    s[1] = 'M';
    // The pixels start after the headers and four bytes for each palette entry or mask: a palette
    // of four colours puts them at 54 + 16 = 70.
    const UI32 offset = static_cast<UI32>(54 + 4 * extra.size());
    Put32(s, 2, static_cast<UI32>(offset + rows.size()));
    Put32(s, 10, offset);
    Put32(s, 14, 40);
    Put32(s, 18, static_cast<UI32>(width));
    // The cast keeps the bit pattern, so a negative height can be written; in this format it marks
    // rows stored top first.
    Put32(s, 22, static_cast<UI32>(height));
    Put16(s, 26, 1);
    Put16(s, 28, bpp);
    Put32(s, 30, compression);
    Put32(s, 34, static_cast<UI32>(rows.size()));
    // Only depths of up to 8 bits have a palette. At 16 bits the extra values are colour masks and
    // must not be counted as colours.
    if (bpp <= 8) Put32(s, 46, static_cast<UI32>(extra.size()));
    for (UI32 v : extra) {
        s.append(4, '\0');
        Put32(s, s.size() - 4, v);
    }
    return s + rows;
}

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

// Five bits of red on top, six of green, five of blue: 31 << 11 is 0xF800 and 63 << 5 is 0x07E0.
constexpr UI16 kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kWhite = 0xFFFF;

// A 2x2 picture, bottom row first in the file: blue white / red green.
std::string Bmp24() {
    // Each pixel is stored as blue, green, red, so 0, 0, 255 is red. A row of two pixels takes 6
    // bytes and is padded to 8, because rows end on a multiple of four; the file is 54 + 16 = 70
    // bytes long.
    return Bmp(2, 2, 24, Bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}));
}

std::vector<UI16> Pixels(const cltItemBitmap& b) { return b.pixels; }

}  // namespace

TEST_F(ItemImagesTest, TheImageListNamesEachPositionAndNullEndsIt) {
    const std::string longName(80, 'x');
    // Covers the forms a line can take: words after the path, leading blanks, both line endings,
    // an empty line and a name that is too long. The entry after NULL must never be reached.
    dir.Write("Item/ItemImageList.txt", std::string(kHeader) + "Item\\FOOD\\Apple.bmp  trailing words\r\n"
                                                                "  Item\\Heal\\Herb.BMP\n"
                                                                "\n" + longName + "\nItem\\SWORD\\Blade.bmp\nNULL\nItem\\After.bmp\n");
    m.LoadItemImageList();
    EXPECT_TRUE(TakeCaptions().empty());
    EXPECT_STREQ(m.GetImageName(0), "Item\\FOOD\\Apple.bmp");
    EXPECT_STREQ(m.GetImageName(1), "Item\\Heal\\Herb.BMP");
    EXPECT_STREQ(m.GetImageName(2), "");              // an empty line keeps its position
    // The 80 letters are cut to 63 characters.
    EXPECT_EQ(std::string(m.GetImageName(3)), longName.substr(0, 63));
    EXPECT_STREQ(m.GetImageName(4), "Item\\SWORD\\Blade.bmp");
    // The end mark itself is stored at the position where it stands.
    EXPECT_STREQ(m.GetImageName(5), "NULL");
    EXPECT_EQ(m.GetImageName(1300), nullptr);
    EXPECT_EQ(m.GetImageName(-1), nullptr);

    // case does not matter, and neither the argument nor the stored names change
    char asked[] = "item\\heal\\HERB.bmp";
    EXPECT_EQ(m.FindImageIndex(asked), 1);
    EXPECT_STREQ(asked, "item\\heal\\HERB.bmp");
    EXPECT_STREQ(m.GetImageName(1), "Item\\Heal\\Herb.BMP");
    EXPECT_EQ(m.GetBmpImageIndex("ITEM\\SWORD\\BLADE.BMP"), 4);
    // Folder and name are joined into "Item\FOOD\apple.bmp" before the search, again without
    // regard to case.
    EXPECT_EQ(m.GetItemImageIndex("FOOD", "apple"), 0);
    EXPECT_EQ(m.FindImageIndex("Item\\After.bmp"), -1);   // past the end of the list
    EXPECT_EQ(m.FindImageIndex("Item\\FOOD\\Apple"), -1);
    EXPECT_EQ(m.FindImageIndex(nullptr), -1);
}

TEST_F(ItemImagesTest, ImageListFailures) {
    m.LoadItemImageList();
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"fdsfijf|vssfdsa"});
    // The end mark is not a picture, so a search for it finds nothing.
    EXPECT_EQ(m.FindImageIndex("NULL"), -1);

    dir.Write("Item/ItemImageList.txt", std::string(kHeader) + "NULL\nItem\\A.bmp\n");
    m.LoadItemImageList();
    EXPECT_TRUE(TakeCaptions().empty());
    for (SI32 i = 0; i < MAX_ITEMIMAGE_NUMBER; ++i) ASSERT_STREQ(m.GetImageName(i), "NULL");
    EXPECT_EQ(m.FindImageIndex("Item\\A.bmp"), -1);

    std::string full = kHeader;
    // The loop includes the upper limit and so writes one line more than the table holds. The
    // surplus line is reported, and the 1300 names before it are kept.
    for (SI32 i = 0; i <= MAX_ITEMIMAGE_NUMBER; ++i) full += "Item\\N\\" + std::to_string(i) + ".bmp\n";
    dir.Write("Item/ItemImageList.txt", full);
    cltItemManagerClient fresh(nullptr, PROGRAMMODE_CLIENT);
    fresh.LoadItemImageList();
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"vcjv8cdj|Vcfdfg"});
    EXPECT_STREQ(fresh.GetImageName(1299), "Item\\N\\1299.bmp");
    EXPECT_EQ(fresh.FindImageIndex("Item\\N\\1300.bmp"), -1);
}

TEST_F(ItemImagesTest, TheBigImageListStoresByRunningPosition) {
    m.LoadItemImageBigList();
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"AAAAAAAAA1|BBBBBBBBB1"});

    // The rows mix tab and blank as separators, leave one line empty, skip number 2 and go on
    // after the end mark -1.
    dir.Write("Item/ItemImageBigList.txt", std::string(kHeader) + "0\t500\n1 501\n\n3\t503\n-1\t0\n4\t504\n");
    m.LoadItemImageBigList();
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"AAAAAAAAA4|BBBBBBBBB4"});
    EXPECT_EQ(m.siBigImageNum[0], 500);
    EXPECT_EQ(m.siBigImageNum[1], 501);
    // The row numbered 3 lands at position 2, the next free one, because the empty line takes no
    // position. Rows after -1 are not read, so position 3 stays 0.
    EXPECT_EQ(m.siBigImageNum[2], 503);
    EXPECT_EQ(m.siBigImageNum[3], 0);

    std::string full = kHeader;
    for (SI32 i = 0; i <= MAX_ITEMIMAGE_NUMBER; ++i) full += std::to_string(i) + "\t" + std::to_string(i + 7) + "\n";
    dir.Write("Item/ItemImageBigList.txt", full);
    cltItemManagerClient fresh(nullptr, PROGRAMMODE_CLIENT);
    fresh.LoadItemImageBigList();
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"AAAAAAAAA3|BBBBBBBBB3"});
    // The last position is filled, 1299 + 7 = 1306, although the list ran one row over.
    EXPECT_EQ(fresh.siBigImageNum[1299], 1306);
}

TEST_F(ItemImagesTest, BigImagePathsAndInterfacePicturePaths) {
    // Fills only the first 300 positions and leaves the rest at 0, which the search for 0 below
    // makes use of.
    for (SI32 i = 0; i < 300; ++i) m.siBigImageNum[i] = static_cast<SI16>(1000 + i);
    std::string path = "old";
    SI32 frame = 0;
    ASSERT_TRUE(m.GetBigImage(1250, path, frame));
    // The search is for the number, not the position: 1250 stands at position 250. The file is 250
    // / 250 = 1, and the frame is the whole position, not its remainder.
    EXPECT_EQ(path, "GImg/ITEMIMGBIG1.SPR");
    EXPECT_EQ(frame, 250);
    ASSERT_TRUE(m.GetBigImage(0, path, frame));   // the first position never filled
    EXPECT_EQ(path, "GImg/ITEMIMGBIG1.SPR");
    EXPECT_EQ(frame, 300);
    ASSERT_TRUE(m.GetBigImage(1000, path, frame));
    EXPECT_EQ(path, "GImg/ITEMIMGBIG0.SPR");
    // A failed search also clears the outputs, so a path from an earlier call cannot be taken for
    // a result.
    EXPECT_FALSE(m.GetBigImage(999, path, frame));
    EXPECT_EQ(path, "");
    EXPECT_EQ(frame, -1);

    cltItemManagerServer server(PROGRAMMODE_SERVER);
    EXPECT_FALSE(server.GetBigImage(0, path, frame));
    EXPECT_EQ(frame, -1);

    struct Case {
        SI32 number;
        bool c80;
        const char* path;
        SI32 frame;
    };
    // The file number is the picture number divided by 250 and the frame is the remainder: 2600
    // gives file 10 and frame 100. The "00" in front of the number is fixed text, hence "0010" and
    // "000". Negative numbers end at file 0, frame 0.
    const Case cases[] = {
        {2600, true, "NInterface/Image/ImageC_80x80_00_0010.SPR", 100},
        {249, true, "NInterface/Image/ImageC_80x80_00_000.SPR", 249},
        {-300, true, "NInterface/Image/ImageC_80x80_00_000.SPR", 0},
        {250, false, "NInterface/Image/Image_90x20_00_001.SPR", 0},
        {-251, false, "NInterface/Image/Image_90x20_00_000.SPR", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        char buf[128];
        // Starts at a value no case expects, so a call that left the frame unset would be noticed.
        SI32 f = -9;
        if (c.c80) m.GetImageC80Path(c.number, buf, sizeof buf, f);
        else m.GetImage90x20Path(c.number, buf, sizeof buf, f);
        EXPECT_STREQ(buf, c.path);
        EXPECT_EQ(f, c.frame);
    }
    char small[8];
    m.GetImageC80Path(2600, small, sizeof small, frame);
    EXPECT_STREQ(small, "NInterf");
}

TEST_F(ItemImagesTest, ItemSoundsGoThroughTheNameTable) {
    // Deliberately incomplete: the select sound of kind 7 is missing, so that lookup fails in the
    // table and not in the choice of a name.
    main.names = {{"SOUND_EFFECT_USE_HEAL", 41}, {"SOUND_EFFECT_SELECT_HEAL", 40}, {"SOUND_EFFECT_MAKE_MEDICAL", 43},
                  {"SOUND_EFFECT_REPAIR_SWORD", 44}, {"SOUND_EFFECT_MAKE_CERAMIC", 45}};
    // Registers an item that differs from the others only in unique and sound kind; the remaining
    // values are fillers.
    auto add = [&](SI32 unique, SI32 soundType) {
        cltItem item;
        item.InitUnique(unique);
        cltItemMakeInfo make = {};
        cltItemConditionInfo condition = {};
        m.AddItemInfo(0, 0, "x", ITEMTYPE_HEAL, 1, &make, &condition, nullptr, "", "", 1, soundType, &item, 0,
                      0, nullptr, false, 0);
    };
    add(5000, 5);
    add(5001, 21);
    add(5002, 20);
    add(5003, 23);
    add(5004, 7);

    m.PlayItemSound(5000, ITEMSOUND_USE);
    m.PlayItemSound(5000, ITEMSOUND_REPAIR);
    m.PlayItemSound(5001, ITEMSOUND_REPAIR);   // no repair sound for kind 21
    m.PlayItemSound(5001, ITEMSOUND_MAKE);
    m.PlayItemSound(5002, ITEMSOUND_SELECT);   // kind 20 only sounds when made
    m.PlayItemSound(5002, ITEMSOUND_MAKE);
    m.PlayItemSound(5003, ITEMSOUND_MAKE);     // kinds past 22 play nothing
    m.PlayItemSound(5004, ITEMSOUND_SELECT);   // a name the table lacks plays nothing
    // An unregistered unique and two outside the range are ignored without a report.
    m.PlayItemSound(4999, ITEMSOUND_USE);
    m.PlayItemSound(30000, ITEMSOUND_USE);
    m.PlayItemSound(-1, ITEMSOUND_USE);
    EXPECT_TRUE(TakeCaptions().empty());
    // Four of the calls sound, in this order: use and repair of kind 5, then making of kinds 21
    // and 20.
    EXPECT_EQ(main.played, (std::vector<std::pair<SI32, SI32>>{{41, 0}, {44, 0}, {43, 0}, {45, 0}}));

    // An action outside the known ones is reported with its number, unlike a missing sound, which
    // stays silent.
    m.PlayItemSound(5001, 5);
    m.PlayItemSound(5001, 0);
    EXPECT_EQ(TakeCaptions(), (std::vector<std::string>{"fdsfs9vj|fds3f:5", "fdsfs9vj|fds3f:0"}));
    EXPECT_EQ(main.played.size(), 4u);

    EXPECT_STREQ(cltItemManagerClient::GetItemSoundName(1, ITEMSOUND_USE), "SOUND_EFFECT_USE_BOOK");
    EXPECT_STREQ(cltItemManagerClient::GetItemSoundName(22, ITEMSOUND_USE), "SOUND_EFFECT_USE_UNFREEZEHEAL");
    EXPECT_STREQ(cltItemManagerClient::GetItemSoundName(18, ITEMSOUND_MAKE), "SOUND_EFFECT_MAKE_WEAPON");
    EXPECT_EQ(cltItemManagerClient::GetItemSoundName(19, ITEMSOUND_SELECT), nullptr);

    // the server form plays nothing
    cltItemManagerServer server(PROGRAMMODE_SERVER);
    // The main object is still a client with a working player, so the silence comes from the
    // server manager.
    server.PlayEffect(41);
    EXPECT_EQ(main.played.size(), 4u);
}

TEST_F(ItemImagesTest, BitmapsLoadInEveryUncompressedDepth) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<UI16> pixels;  // top row first
    };
    // Written lowest byte first, an entry lies in the file as blue, green, red, zero, so the four
    // entries are blue, green, red and white.
    const std::vector<UI32> palette = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
    // Rows are given bottom first and expected top first. In the packed depths the high bits are
    // the left pixel: 0x21 is entry 2 and then entry 1, red and green. An index past the palette
    // gives black. At 5-5-5 the red 0x7C00 has to widen to 0xF800, while compression 3 brings its
    // own masks.
    const Case cases[] = {
        {"24 bits", Bmp24(), {kBlue, kWhite, kRed, kGreen}},
        {"8 bits", Bmp(2, 2, 8, Bytes({2, 1, 0, 0, 0, 3, 0, 0}), palette), {kBlue, kWhite, kRed, kGreen}},
        {"4 bits", Bmp(2, 2, 4, Bytes({0x21, 0, 0, 0, 0x03, 0, 0, 0}), palette), {kBlue, kWhite, kRed, kGreen}},
        {"1 bit", Bmp(2, 2, 1, Bytes({0x40, 0, 0, 0, 0x80, 0, 0, 0}), {0x000000, 0xFFFFFF}), {kWhite, 0, 0, kWhite}},
        {"8 bits past the palette", Bmp(2, 1, 8, Bytes({1, 9, 0, 0}), {0x0, 0xFFFFFF}), {kWhite, 0}},
        {"16 bits 5-5-5", Bmp(2, 1, 16, Bytes({0x00, 0x7C, 0x1F, 0x00})), {kRed, kBlue}},
        {"16 bits 5-6-5 masks", Bmp(2, 1, 16, Bytes({0xE0, 0x07, 0xFF, 0xFF}), {0xF800, 0x07E0, 0x001F}, 3), {kGreen, kWhite}},
        {"32 bits", Bmp(1, 2, 32, Bytes({0, 255, 0, 0, 255, 0, 0, 0})), {kBlue, kGreen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = DecodeItemBitmap(reinterpret_cast<const UI8*>(c.file.data()), c.file.size());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Pixels(*b), c.pixels);
    }

    // rows stored top first
    std::string topDown = Bmp24();
    // The bytes are those of Bmp24 with only the height turned to -2. The first row in the file is
    // now the top one, so the two rows of the result change places.
    Put32(topDown, 22, static_cast<UI32>(-2));
    auto b = DecodeItemBitmap(reinterpret_cast<const UI8*>(topDown.data()), topDown.size());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Pixels(*b), (std::vector<UI16>{kRed, kGreen, kBlue, kWhite}));
    // A column outside the picture reads as 0.
    EXPECT_EQ(b->GetPixel(2, 0), 0);
}

TEST_F(ItemImagesTest, BitmapsWhoseBitsLieOutsideTheFileAreRefused) {
    struct Case {
        const char* name;
        std::string file;
    };
    std::string badOffset = Bmp24();
    // Adding the 16 pixel bytes to this offset in 32 bits gives exactly 0, so an end check that
    // lets the sum wrap would accept it.
    Put32(badOffset, 10, 0xFFFFFFF0u);
    std::string hugeWidth = Bmp24();
    // Two rows of 30000 pixels need 180000 bytes, and the file has 16.
    Put32(hugeWidth, 18, 30000);
    std::string rle = Bmp(2, 2, 8, Bytes({0, 1, 0, 0, 2, 3, 0, 0}), {0, 0, 0, 0}, 1);
    std::string bigPalette = Bmp(2, 2, 8, Bytes({0, 0, 0, 0, 0, 0, 0, 0}), {0, 0, 0, 0});
    // Eight bits can address 256 colours at most, so a count of 300 is refused before the entries
    // are read.
    Put32(bigPalette, 46, 300);
    // The header claims four colours, but only two follow and the file ends there.
    std::string cutPalette = Bmp(2, 2, 8, "", {0, 0});
    Put32(cutPalette, 46, 4);
    std::string zeroHeight = Bmp24();
    Put32(zeroHeight, 22, 0);
    // Lengths are tried right at their limits: 69 bytes is one short of the whole picture, 53 one
    // short of the headers.
    const Case cases[] = {
        {"truncated pixels", Bmp24().substr(0, 69)},
        {"headers cut short", Bmp24().substr(0, 53)},
        {"offset past the end", badOffset},
        {"width beyond the bits", hugeWidth},
        {"compressed", rle},
        {"palette larger than the depth", bigPalette},
        {"zero height", zeroHeight},
        {"no bits per pixel", Bmp(2, 2, 0, std::string(16, '\0'))},
        {"palette cut short", cutPalette},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeItemBitmap(reinterpret_cast<const UI8*>(c.file.data()), c.file.size()), nullptr);
    }
    EXPECT_EQ(DecodeItemBitmap(nullptr, 100), nullptr);
}

TEST_F(ItemImagesTest, LoadBmpFileAndLoadImageBmpReadTheGameFolder) {
    dir.Write("Item/FOOD/Apple.bmp", Bmp24());
    dir.Write("Item/FOOD/Cut.bmp", Bmp24().substr(0, 60));
    dir.Write("Item/ItemImageList.txt", std::string(kHeader) + "Item\\FOOD\\Apple.bmp\nItem\\FOOD\\Cut.bmp\nItem\\FOOD\\None.bmp\nNULL\n");
    m.LoadItemImageList();

    // The file was written with other letter case and forward slashes, so the load has to find it
    // regardless of both.
    auto b = m.LoadBmpFile("item\\food\\APPLE.BMP");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetWidth(), 2);
    EXPECT_EQ(b->GetHeight(), 2);
    // Row 1 is the lower one, which the file stores first.
    EXPECT_EQ(b->GetPixel(0, 1), kRed);
    ASSERT_NE(m.LoadImageBmp(0), nullptr);
    // A cut file, a missing file and a position outside the list all give null, and none of them
    // is reported.
    EXPECT_EQ(m.LoadImageBmp(1), nullptr);
    EXPECT_EQ(m.LoadImageBmp(2), nullptr);
    EXPECT_EQ(m.LoadImageBmp(1300), nullptr);
    EXPECT_EQ(m.LoadBmpFile(nullptr), nullptr);
    EXPECT_TRUE(TakeCaptions().empty());

    cltItemManagerServer server(PROGRAMMODE_SERVER);
    EXPECT_EQ(server.LoadBmpFile("Item/FOOD/Apple.bmp"), nullptr);
}

namespace {
// A separate fixture, because this test needs the main object made for a service area after the
// folder is written, not the recording one above.
class ItemImagesFolderTest : public itemtest::ItemFolderTest {};
}  // namespace

TEST_F(ItemImagesFolderTest, TheStartUpReadsBothListsOfTheFixtureFolder) {
    Start(ConstServiceArea_Korea);
    cltItemManager* m = CreateItemManager(main.get(), nullptr);
    m->Init();
    // Other reports are let through; only a file that failed to load breaks the test.
    for (const std::string& r : Reports()) EXPECT_EQ(r.find("LoadError"), std::string::npos) << r;

    // icons come from the image list
    const SI32 herb = testsupport::ItemFixtureImageIndex("Item\\HEAL\\herb01.bmp");
    // Position 0 is also what a missing picture gives, so the comparison below proves something
    // only for a later position.
    ASSERT_GT(herb, 0);
    EXPECT_EQ(m->GetItemInfo(5000)->siImageIndex, herb);
    EXPECT_STREQ(m->GetImageName(herb), "Item\\HEAL\\herb01.bmp");

    // position p of the big list holds p + 1
    std::string path;
    SI32 frame = 0;
    // The value 251 therefore stands at position 250, the first one that belongs to file 1.
    ASSERT_TRUE(m->GetBigImage(251, path, frame));
    EXPECT_EQ(path, "GImg/ITEMIMGBIG1.SPR");
    EXPECT_EQ(frame, 250);
    // One past the highest value in the list, so it stands at no position.
    EXPECT_FALSE(m->GetBigImage(testsupport::kItemFixtureBigImageCount + 1, path, frame));

    auto bmp = m->LoadImageBmp(0);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->GetWidth(), 2);
    EXPECT_EQ(Pixels(*bmp), (std::vector<UI16>{kRed, kWhite, kBlue, kGreen}));
    EXPECT_EQ(m->LoadBmpFile(testsupport::kItemFixtureTruncatedBmpPath), nullptr);
}
