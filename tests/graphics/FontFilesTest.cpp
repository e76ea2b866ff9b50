// The shipped font of the game folder on the FreeType back-end.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "graphics/FontCache.h"
#include "platform/TextCanvas.h"
#include "platform/TextFreeType.h"
#include "tests/support/GameFolder.h"

namespace {

class FontFilesTest : public ::testing::Test {
protected:
    // FreeType reads the font files themselves, so unlike the plain back-end it can tell a font
    // from other data.
    void SetUp() override { platform::InstallTextBackend(std::make_unique<platform::FreeTypeText>()); }
    void TearDown() override {
        platform::ResetTextFaces();
        platform::InstallTextBackend(nullptr);
    }
    testsupport::TempGameFolder dir;
};

}  // namespace

TEST_F(FontFilesTest, TheShippedFontResolvesByItsFaceInAnyCase) {
    {
        // The test needs this system font and fails at once where it is not installed.
        std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
        ASSERT_TRUE(in);
        // the path resolver finds the file whatever its case
        std::ofstream out(dir.Path() + "/harrowvale.TTF", std::ios::binary);
        out << in.rdbuf();
    }
    // The streams above are closed at the end of their block, so the whole font is on disk before
    // it is read.
    InstallShippedFonts();
    ASSERT_TRUE(platform::IsTextFaceKnown("Harrowvale"));
    for (const char* face : {"Harrowvale", "hARROWVALE"}) {
        platform::FontDesc desc;
        desc.height = 13;
        platform::SetFontFace(desc, face);
        auto font = platform::GetTextBackend().CreateFont(desc);
        ASSERT_TRUE(font);
        // The name comes from inside the copied file, which proves that Harrowvale led to that
        // file and not to some other font.
        EXPECT_STREQ(font->FaceOf("i", 1), "DejaVu Sans Mono") << face;
    }
    // The name differs in case from the file on disk, and the removal still finds it.
    EXPECT_EQ(RemoveFont("Harrowvale.ttf", "Harrowvale"), 1);
    EXPECT_FALSE(platform::IsTextFaceKnown("Harrowvale"));
}

TEST_F(FontFilesTest, AFileThatHoldsNoFontIsNotInstalled) {
    dir.Write("Harrowvale.ttf", std::string(500, 'x'));
    // 500 bytes of text are refused both by the direct call and by the shipped-font pass.
    EXPECT_EQ(InstallFont("Harrowvale.ttf", "Harrowvale"), 0);
    InstallShippedFonts();
    EXPECT_FALSE(platform::IsTextFaceKnown("Harrowvale"));
}
