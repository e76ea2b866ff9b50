// The FreeType back-end with the Debian fonts the install script brings (DejaVu, Noto Sans CJK).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/TextCanvas.h"
#include "platform/TextFreeType.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"

namespace {

using namespace platform;

// Every pixel starts as this value, so anything different counts as ink.
constexpr uint16_t kKey = 0x7111;
const std::string kHangul2 = "\xB0\xA1\xB3\xAA";  // two syllables, code page 949

// The back-end is set process-wide while the code page is held by the member cp, so each test gets
// both afresh. Draw wipes and repaints the shared pixels and sets lastFace; Ink and lastFace
// therefore describe only the latest Draw.
class FreeTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTextBackend(std::make_unique<FreeTypeText>());
        pixels.assign(static_cast<size_t>(kW) * kH, kKey);
    }
    void TearDown() override {
        // Faces registered by a test would otherwise still resolve in later ones; the null install
        // then puts the fixed-metric back-end back.
        ResetTextFaces();
        InstallTextBackend(nullptr);
    }

    // Asks whichever back-end is installed at the time of the call, so a test that swaps the
    // back-end must create its fonts first.
    std::unique_ptr<TextFont> Font(const char* face, int height, int weight = FW_DONTCARE) {
        FontDesc desc;
        desc.height = height;
        desc.weight = weight;
        desc.charSet = CHARSET_HANGUL;
        SetFontFace(desc, face);
        return GetTextBackend().CreateFont(desc);
    }
    // Draws the text and answers the set of pixel values on the surface.
    std::set<uint16_t> Draw(TextFont* font, const std::string& text, TextColor color = TextRGB(250, 255, 250)) {
        pixels.assign(pixels.size(), kKey);
        TextCanvas canvas(TextSurface{pixels.data(), kW, kH, kW * 2, 1});
        canvas.SelectFont(font);
        canvas.SetTextColor(color);
        canvas.SetBkMode(BK_TRANSPARENT);
        canvas.TextOut(2, 2, text.c_str(), -1);
        // The canvas ends with this call, so the face name is kept here for the checks that
        // follow.
        lastFace = canvas.LastFaceUsed();
        return std::set<uint16_t>(pixels.begin(), pixels.end());
    }
    size_t Ink() const {
        size_t n = 0;
        for (uint16_t p : pixels) n += p != kKey;
        return n;
    }

    static constexpr int kW = 160;
    static constexpr int kH = 40;
    std::vector<uint16_t> pixels;
    std::string lastFace;
    testsupport::CodePageScope cp{CodePage::CP949};
};

}  // namespace

TEST_F(FreeTypeTest, GlyphsAreMonochromeOnKeyedSurfaces) {
    auto font = Font(kTextFaceTahoma, 13);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->CellHeight(), 13);
    EXPECT_GT(font->Ascent(), 8);
    EXPECT_LT(font->Ascent(), 13);
    // At 5-6-5 depth 250, 255, 250 becomes 31, 63, 31, which is 0xFFFF. The set may hold just this
    // and the key: a smoothed glyph edge would add a third, blended value.
    const uint16_t ink = TextColorToPixel(TextRGB(250, 255, 250), 1);
    EXPECT_EQ(Draw(font.get(), "Hello, world @ 0123"), (std::set<uint16_t>{kKey, ink}));
    EXPECT_GT(Ink(), 100u);
    EXPECT_EQ(lastFace, "DejaVu Sans");
    // nothing outside the cell of the line
    for (int x = 0; x < kW; ++x) {
        // The text starts at row 2 with a cell of 13, so it may touch rows 2 to 14; rows 1 and 15
        // must still be the key.
        EXPECT_EQ(pixels[static_cast<size_t>(1) * kW + x], kKey);
        EXPECT_EQ(pixels[static_cast<size_t>(2 + 13) * kW + x], kKey);
    }
}

TEST_F(FreeTypeTest, HangulDrawsWithTheCjkFaceWhetherAskedForOrNot) {
    auto gulim = Font(kTextFaceGulim, 13);
    ASSERT_TRUE(gulim);
    Draw(gulim.get(), kHangul2);
    EXPECT_GT(Ink(), 40u);
    EXPECT_EQ(lastFace, "Noto Sans CJK KR");
    TextCanvas canvas(TextSurface{pixels.data(), kW, kH, kW * 2, 1});
    canvas.SelectFont(gulim.get());
    TextSize size;
    canvas.GetTextExtentPoint32(kHangul2.c_str(), -1, &size);
    EXPECT_GE(size.cx, 20);
    EXPECT_EQ(size.cy, 13);

    // DejaVu Sans has no Hangul: the CJK face draws it on the same baseline
    auto tahoma = Font(kTextFaceTahoma, 13);
    Draw(tahoma.get(), kHangul2);
    EXPECT_GT(Ink(), 40u);
    EXPECT_EQ(lastFace, "Noto Sans CJK KR");
    Draw(tahoma.get(), "ab");
    EXPECT_EQ(lastFace, "DejaVu Sans");
}

TEST_F(FreeTypeTest, HeightWidthWeightAndUnknownFaces) {
    auto small = Font(kTextFaceTahoma, 12), large = Font(kTextFaceTahoma, 24);
    // A positive height is that of the whole cell, so it comes back unchanged.
    EXPECT_EQ(small->CellHeight(), 12);
    EXPECT_EQ(large->CellHeight(), 24);
    EXPECT_GT(large->Advance("m", 1), small->Advance("m", 1));
    // a negative height is the character height: the cell comes out taller
    auto em = Font(kTextFaceTahoma, -13);
    EXPECT_GT(em->CellHeight(), 13);

    // The temporary font lives until the end of the full statement, so the raw pointer stays valid
    // throughout Draw.
    Draw(Font(kTextFaceTahoma, 13).get(), "Bold text");
    // Must be read before the next Draw, which wipes the pixels being counted.
    const size_t normal = Ink();
    Draw(Font(kTextFaceTahoma, 13, FW_BOLD).get(), "Bold text");
    EXPECT_GT(Ink(), normal);
    // the CJK faces have a bold file too
    Draw(Font(kTextFaceGulim, 13, 600).get(), kHangul2);
    EXPECT_EQ(lastFace, "Noto Sans CJK KR");

    FontDesc wide;
    wide.height = 13;
    wide.width = 12;
    SetFontFace(wide, kTextFaceTahoma);
    auto w = GetTextBackend().CreateFont(wide);
    EXPECT_GT(w->Advance("n", 1), Font(kTextFaceTahoma, 13)->Advance("n", 1));

    // An unknown name still yields a usable font, drawn with DejaVu Sans, rather than null.
    auto unknown = Font("No Such Face", 13);
    ASSERT_TRUE(unknown);
    Draw(unknown.get(), "x");
    EXPECT_EQ(lastFace, "DejaVu Sans");
}

TEST_F(FreeTypeTest, RegisteredFilesResolveByNameInAnyCaseAndJunkIsRefused) {
    testsupport::TempGameFolder dir;
    {
        // The inner block closes both streams, so the copied font is completely written before it
        // is registered.
        std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
        ASSERT_TRUE(in);
        std::ofstream out(dir.Path() + "/Harrowvale.ttf", std::ios::binary);
        out << in.rdbuf();
    }
    dir.Write("junk.ttf", std::string(300, 'j'));
    // The file exists, so it is its content that is refused, and the name must stay unknown
    // afterwards.
    EXPECT_FALSE(RegisterTextFace("Junk", dir.Path() + "/junk.ttf"));
    EXPECT_FALSE(IsTextFaceKnown("Junk"));
    ASSERT_TRUE(RegisterTextFace("Harrowvale", dir.Path() + "/Harrowvale.ttf"));
    for (const char* name : {"Harrowvale", "harrowvale", "HARROWVALE"}) {
        auto font = Font(name, 13);
        ASSERT_TRUE(font);
        Draw(font.get(), "i");
        // The face reported is the family of the copied font, not the name it was registered
        // under.
        EXPECT_EQ(lastFace, "DejaVu Sans Mono") << name;
    }
}

TEST_F(FreeTypeTest, FontsOfOneDescriptionShareTheirGlyphsAndOutliveTheBackEnd) {
    auto a = Font(kTextFaceTahoma, 13), b = Font("TAHOMA", 13);
    EXPECT_EQ(a->Advance("W", 1), b->Advance("W", 1));
    // Replaces the back-end that made both fonts; a font must hold on to whatever it needs for
    // drawing by itself.
    InstallTextBackend(nullptr);
    Draw(a.get(), "still drawn");
    EXPECT_GT(Ink(), 50u);
}
