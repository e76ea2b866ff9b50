/*
 * Checks how fonts are chosen, cached and installed. The character set follows the keyboard
 * language, which follows the main object's service area. The cache is a global table of ten
 * entries keyed by height and face, so the fixture empties it and resets the known text faces
 * around its tests. Shipped fonts are registered from a temporary game folder, unless their face
 * is known already.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/FontCache.h"
#include "graphics/FontCharSet.h"
#include "platform/TextCanvas.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

class FontCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With null a working back-end is in place, as the tests below get real fonts from it; the
        // cache is emptied so that counts start at 0.
        platform::InstallTextBackend(nullptr);
        g_FontCache.DeleteFonts();
    }
    void TearDown() override {
        g_FontCache.DeleteFonts();
        platform::ResetTextFaces();
    }
};

}  // namespace

TEST(FontCharSet, FollowsTheKeyboardLanguage) {
    struct Case {
        UI16 language;
        SI32 charSet;
    };
    // The sub-language matters for Chinese: 1 gives 136, 2 gives 134, and 3 falls to the general
    // answer 1, as English and German do.
    const Case cases[] = {
        {MakeLanguageId(LANGUAGE_CHINESE, 1), 136}, {MakeLanguageId(LANGUAGE_CHINESE, 2), 134},
        {MakeLanguageId(LANGUAGE_CHINESE, 3), 1},   {MakeLanguageId(LANGUAGE_JAPANESE, 1), 128},
        {MakeLanguageId(LANGUAGE_KOREAN, 1), 129},  {MakeLanguageId(LANGUAGE_ENGLISH, 1), 1},
        {0x0407, 1},  // German
    };
    for (const Case& c : cases) EXPECT_EQ(GetFontCharSetFromLanguage(c.language), c.charSet) << c.language;

    // the keyboard language is the edition's
    struct Edition {
        UI32 area;
        SI32 charSet;
    };
    const Edition editions[] = {{ConstServiceArea_Korea, 129},  {ConstServiceArea_Japan, 128},
                                {ConstServiceArea_China, 134},  {ConstServiceArea_QZTChina, 134},
                                {ConstServiceArea_Taiwan, 136}, {ConstServiceArea_English, 1},
                                {ConstServiceArea_USA, 1},      {ConstServiceArea_Europe, 1}};
    // Has to run before the main object is made below, because it checks the answer without one.
    EXPECT_EQ(GetFontCharSetFromKeyboard(), 1);  // no main object yet
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, 0);
    for (const Edition& e : editions) {
        // One main object changes its area between calls, so the answer has to be worked out anew
        // each time.
        main.uiServiceArea = e.area;
        EXPECT_EQ(GetFontCharSetFromKeyboard(), e.charSet) << e.area;
    }
}

TEST_F(FontCacheTest, KeepsTenFontsByHeightAndExactFace) {
    // The Korean edition is what makes the character set of the fonts below 129.
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    platform::TextFont* tahoma = g_FontCache.GetFont(13, "Tahoma");
    ASSERT_NE(tahoma, nullptr);
    EXPECT_EQ(g_FontCache.GetFont(13, "Tahoma"), tahoma);
    EXPECT_EQ(tahoma->Desc().height, 13);
    EXPECT_EQ(tahoma->Desc().weight, platform::FW_DONTCARE);
    EXPECT_EQ(tahoma->Desc().charSet, 129);
    // faces are compared with their case
    platform::TextFont* lower = g_FontCache.GetFont(13, "tahoma");
    EXPECT_NE(lower, tahoma);
    EXPECT_NE(g_FontCache.GetFont(12, "Tahoma"), tahoma);
    // The repeated request added nothing; 13 Tahoma, 13 tahoma and 12 Tahoma are the three
    // entries.
    EXPECT_EQ(g_FontCache.GetCount(), 3);

    // a 40-character face is kept as 31 and never found again under its full name
    const std::string longFace(40, 'F');
    platform::TextFont* first = g_FontCache.GetFont(13, longFace.c_str());
    // The long face is the fourth entry, index 3. Its 31 stored characters do not equal the 40
    // asked for, so the next request makes a fifth entry for the same face.
    EXPECT_EQ(std::string(g_FontCache.GetFace(3)), std::string(31, 'F'));
    EXPECT_NE(g_FontCache.GetFont(13, longFace.c_str()), first);
    EXPECT_EQ(g_FontCache.GetCount(), 5);

    // Five entries are left, so heights 20 to 24 fill them.
    for (SI32 h = 20; g_FontCache.GetCount() < FONTCACHE_FONTS; ++h) EXPECT_NE(g_FontCache.GetFont(h, "Tahoma"), nullptr);
    // the eleventh pair gets nothing; the cache never evicts, so even a held pair is not found now
    EXPECT_EQ(g_FontCache.GetFont(99, "Tahoma"), nullptr);
    EXPECT_EQ(g_FontCache.GetFont(13, "Tahoma"), nullptr);
    EXPECT_EQ(g_FontCache.GetCount(), FONTCACHE_FONTS);
    g_FontCache.DeleteFonts();
    EXPECT_EQ(g_FontCache.GetCount(), 0);
    EXPECT_NE(g_FontCache.GetFont(13, "Tahoma"), nullptr);
}

namespace {

// Makes no font at all.
class NoFonts : public platform::TextBackend {
public:
    const char* Name() const override { return "none"; }
    // A null font stands for a back-end that fails, whatever is asked of it.
    std::unique_ptr<platform::TextFont> CreateFont(const platform::FontDesc&) override { return nullptr; }
    bool CanOpenFontFile(const std::string&) override { return false; }
};

}  // namespace

// A failed creation is cached like a font: the entry keeps height and face with a null pointer.
// Later requests find that entry and do not try again, even once a working back-end is installed,
// until the cache is emptied.
TEST_F(FontCacheTest, AFontThatCannotBeMadeStillTakesItsEntry) {
    platform::InstallTextBackend(std::make_unique<NoFonts>());
    EXPECT_EQ(g_FontCache.GetFont(13, "Tahoma"), nullptr);
    EXPECT_EQ(g_FontCache.GetCount(), 1);
    EXPECT_EQ(g_FontCache.GetHeight(0), 13);
    platform::InstallTextBackend(nullptr);
    EXPECT_EQ(g_FontCache.GetFont(13, "Tahoma"), nullptr);  // found, and null
    EXPECT_EQ(g_FontCache.GetCount(), 1);
}

TEST_F(FontCacheTest, ShippedFontsAreAddedFromTheGameFolderUnlessTheirFaceIsKnown) {
    ASSERT_STREQ(g_ShippedFonts[0].szFile, "Harrowvale.ttf");
    ASSERT_STREQ(g_ShippedFonts[0].szRegistryName, "Harrowvale");
    ASSERT_STREQ(g_ShippedFonts[0].szFace, "Harrowvale");
    // The table has a fixed size, and entries after the first are unfilled, which the installer
    // has to pass over.
    for (SI32 i = 1; i < SHIPPED_FONTS; ++i) EXPECT_FALSE(g_ShippedFonts[i].IsFilled());

    testsupport::TempGameFolder dir;
    // nothing in the folder: nothing added
    InstallShippedFonts();
    EXPECT_FALSE(platform::IsTextFaceKnown("Harrowvale"));
    // A missing file is reported as 0 and registers nothing.
    EXPECT_EQ(InstallFont("Harrowvale.ttf", "Harrowvale"), 0);

    // This back-end accepts a file that holds no real font data, so a few bytes are enough to
    // register the face.
    dir.Write("Harrowvale.ttf", std::string("a font"));
    InstallShippedFonts();
    // bFound tells whether the face was known before the install. It is false here even though the
    // face has just been added.
    EXPECT_FALSE(g_ShippedFonts[0].bFound);
    platform::TextFaceFile file;
    ASSERT_TRUE(platform::FindTextFace("HARROWVALE", &file));
    EXPECT_EQ(file.path, dir.Path() + "/Harrowvale.ttf");

    // a second start finds the face known (in any case) and adds nothing
    InstallShippedFonts();
    EXPECT_TRUE(g_ShippedFonts[0].bFound);
    // Removal works although bFound is now true, and a second removal finds nothing and gives 0.
    RemoveShippedFonts();
    EXPECT_FALSE(platform::IsTextFaceKnown("Harrowvale"));
    EXPECT_EQ(RemoveFont("Harrowvale.ttf", "Harrowvale"), 0);
    ASSERT_TRUE(platform::RegisterTextFace("hArRoWvAlE", dir.Path() + "/Harrowvale.ttf"));
    // The face is registered under another case and its file is then emptied; the installer still
    // goes by the known face.
    dir.Write("Harrowvale.ttf", std::string());
    InstallShippedFonts();
    EXPECT_TRUE(g_ShippedFonts[0].bFound);
    ASSERT_TRUE(platform::FindTextFace("harrowvale", &file));
}
