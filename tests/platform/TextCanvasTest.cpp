// The text canvas on the fixed-metric back-end: 7 pixels a single-byte character, 13 a double-byte
// one, a cell of 13, each character a box one column narrower than its advance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/TextCanvas.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"

namespace {

using namespace platform;

constexpr uint16_t kKey = 0x7111;
// two Hangul syllables in code page 949
const std::string kHangul2 = "\xB0\xA1\xB3\xAA";

class TextCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTextBackend(nullptr);
        pixels.assign(static_cast<size_t>(kW) * kH, kKey);
    }
    void TearDown() override { ResetTextFaces(); }

    TextSurface Surface() { return TextSurface{pixels.data(), kW, kH, kW * 2, 1}; }
    uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * kW + x]; }
    // The columns of row y that hold ink (anything but the key).
    std::vector<int> InkColumns(int y) const {
        std::vector<int> out;
        for (int x = 0; x < kW; ++x)
            if (At(x, y) != kKey) out.push_back(x);
        return out;
    }
    int InkRows() const {
        int rows = 0;
        for (int y = 0; y < kH; ++y) rows += InkColumns(y).empty() ? 0 : 1;
        return rows;
    }

    static constexpr int kW = 200;
    static constexpr int kH = 120;
    std::vector<uint16_t> pixels;
    testsupport::CodePageScope cp{CodePage::CP949};
};

struct Layout {
    const char* name;
    std::string text;
    int width;  // of the rectangle
    unsigned flags;
    int height;
    int calcWidth;
};

class TextLayoutTest : public TextCanvasTest, public ::testing::WithParamInterface<Layout> {};

}  // namespace

TEST_P(TextLayoutTest, MeasuresAsGdiDoes) {
    const Layout& c = GetParam();
    TextCanvas canvas(Surface());
    TextRect rect{10, 5, 10 + c.width, 115};
    EXPECT_EQ(canvas.DrawText(c.text.c_str(), -1, &rect, c.flags | DT_CALCRECT), c.height);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 5);
    EXPECT_EQ(rect.bottom, 5 + c.height);
    EXPECT_EQ(rect.right - rect.left, c.calcWidth);
    // nothing is drawn while measuring
    EXPECT_EQ(InkRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutTest,
    ::testing::Values(
        Layout{"OneLine", "abc", 100, DT_WORDBREAK, 13, 21},
        Layout{"Empty", "", 100, DT_WORDBREAK, 0, 0},
        // "aaaa bbbb" is 63 px: at 40 it breaks at the blank, which goes
        Layout{"BreaksAtBlank", "aaaa bbbb", 40, DT_WORDBREAK, 26, 28},
        Layout{"BlanksAtTheBreakAreDropped", "aaaa    bbbb", 40, DT_WORDBREAK, 26, 28},
        Layout{"FitsExactly", "aaaa bbbb", 63, DT_WORDBREAK, 13, 63},
        // a single-byte word wider than the line stays whole
        Layout{"LongWordStaysWhole", std::string(40, 'x'), 50, DT_WORDBREAK, 13, 280},
        Layout{"LongWordThenWord", std::string(10, 'x') + " yy", 50, DT_WORDBREAK, 26, 70},
        // double-byte characters break between each other
        Layout{"DoubleByteBreaks", kHangul2 + kHangul2, 30, DT_WORDBREAK, 26, 26},
        Layout{"DoubleByteAfterWord", "ab" + kHangul2, 30, DT_WORDBREAK, 26, 27},
        // CR LF ends a line, with or without word breaking; a lone LF too
        Layout{"CrLf", "ab\r\ncd", 100, DT_WORDBREAK, 26, 14},
        Layout{"CrLfWithoutWordBreak", "aaaa bbbb\r\ncc", 20, 0, 26, 63},
        Layout{"LoneLf", "ab\ncde", 100, 0, 26, 21},
        Layout{"TrailingBreakStartsALine", "ab\r\n", 100, DT_WORDBREAK, 26, 14},
        Layout{"SingleLineKeepsBreaksInLine", "ab\r\ncd", 10, DT_SINGLELINE | DT_WORDBREAK, 13, 28},
        Layout{"WithoutWordBreakNoSoftBreak", "aaaa bbbb", 20, 0, 13, 63}),
    [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

TEST_F(TextCanvasTest, ExtentCountsALeadAndTrailByteAsOneCharacter) {
    TextCanvas canvas(Surface());
    TextSize size;
    ASSERT_TRUE(canvas.GetTextExtentPoint32(("a" + kHangul2 + "b").c_str(), -1, &size));
    EXPECT_EQ(size.cx, 7 + 13 + 13 + 7);
    EXPECT_EQ(size.cy, 13);
    // a lead byte cut off from its trail byte counts as one single-byte character
    ASSERT_TRUE(canvas.GetTextExtentPoint32(kHangul2.c_str(), 3, &size));
    EXPECT_EQ(size.cx, 13 + 7);
    // in a single-byte code page the same bytes are four characters
    testsupport::CodePageScope western(CodePage::CP1252);
    ASSERT_TRUE(canvas.GetTextExtentPoint32(kHangul2.c_str(), -1, &size));
    EXPECT_EQ(size.cx, 4 * 7);
}

TEST_F(TextCanvasTest, TextOutDrawsBoxesInTheTextColourAndOpaqueBackground) {
    TextCanvas canvas(Surface());
    canvas.SetTextColor(TextRGB(255, 0, 0));
    canvas.SetBkMode(BK_TRANSPARENT);
    ASSERT_TRUE(canvas.TextOut(3, 2, "a b", -1));
    const uint16_t red = TextColorToPixel(TextRGB(255, 0, 0), 1);
    EXPECT_EQ(red, 0xF800);
    // 'a' at 3..8, the blank leaves 10..16 alone, 'b' at 17..22; a gap column between boxes
    std::vector<int> want;
    for (int x = 3; x < 9; ++x) want.push_back(x);
    for (int x = 17; x < 23; ++x) want.push_back(x);
    EXPECT_EQ(InkColumns(2), want);
    EXPECT_EQ(InkColumns(14), want);
    EXPECT_TRUE(InkColumns(15).empty());
    EXPECT_EQ(At(3, 2), red);

    canvas.SetBkMode(BK_OPAQUE);
    canvas.SetBkColor(TextRGB(0, 0, 255));
    canvas.TextOut(3, 40, "a b", -1);
    EXPECT_EQ(At(9, 40), TextColorToPixel(TextRGB(0, 0, 255), 1));  // the gap
    EXPECT_EQ(At(12, 52), 0x001F);                                  // the blank's cell
    EXPECT_EQ(At(24, 40), kKey);                                    // past the text
    // 5-5-5 surfaces take the colour in their layout
    EXPECT_EQ(TextColorToPixel(TextRGB(255, 0, 0), 2), 0x7C00);
    EXPECT_EQ(TextColorToPixel(TextRGB(8, 4, 248), 1), (1 << 11) | (1 << 5) | 31);
}

TEST_F(TextCanvasTest, DrawTextCentresClipsAndCentresSingleLinesVertically) {
    TextCanvas canvas(Surface());
    canvas.SetBkMode(BK_TRANSPARENT);
    // a 14-px line centred in 40 px starts at 13
    TextRect rect{0, 0, 40, 50};
    EXPECT_EQ(canvas.DrawText("ab", -1, &rect, DT_CENTER | DT_WORDBREAK), 13);
    EXPECT_EQ(InkColumns(0).front(), 13);
    EXPECT_EQ(InkColumns(0).back(), 13 + 7 + 5);
    // a word longer than the rectangle is cut at its right edge
    TextRect narrow{100, 60, 120, 100};
    canvas.DrawText("xxxxxxxx", -1, &narrow, DT_WORDBREAK);
    EXPECT_EQ(InkColumns(60).front(), 100);
    EXPECT_EQ(InkColumns(60).back(), 119);
    // vertically centred single line: (40 - 13) / 2 = 13 below the top
    TextRect box{150, 70, 190, 110};
    canvas.DrawText("a", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_EQ(At(150 + 16, 82), kKey);
    EXPECT_NE(At(150 + 16, 83), kKey);
    EXPECT_NE(At(150 + 16, 95), kKey);
    EXPECT_EQ(At(150 + 16, 96), kKey);
}

TEST_F(TextCanvasTest, UnderlineAndCheckerInk) {
    FontDesc desc;
    desc.height = 13;
    desc.underline = true;
    auto font = GetTextBackend().CreateFont(desc);
    TextCanvas canvas(Surface());
    canvas.SelectFont(font.get());
    canvas.SetBkMode(BK_TRANSPARENT);
    canvas.TextOut(0, 0, "a b", -1);
    // the underline runs under the blank as well, one row below the baseline
    EXPECT_EQ(InkColumns(kFixedAscent + 1).size(), 21u);

    InstallTextBackend(MakeFixedMetricText(FixedTextOptions{true}));
    auto checker = GetTextBackend().CreateFont(FontDesc{});
    TextCanvas c2(Surface());
    c2.SelectFont(checker.get());
    c2.SetBkMode(BK_TRANSPARENT);
    pixels.assign(pixels.size(), kKey);
    c2.TextOut(1, 30, "abc", -1);
    // one-pixel runs across the whole line
    for (int x = 1; x < 22; ++x) EXPECT_EQ(At(x, 30) != kKey, (x + 30) % 2 == 0) << x;
}

TEST_F(TextCanvasTest, RectanglesRoundRectanglesAndLines) {
    TextCanvas canvas(Surface());
    canvas.SetPen(TextRGB(255, 255, 255));
    canvas.SetBrush(TextRGB(0, 0, 255));
    ASSERT_TRUE(canvas.Rectangle(10, 10, 20, 16));
    EXPECT_EQ(At(10, 10), 0xFFFF);
    EXPECT_EQ(At(19, 15), 0xFFFF);
    EXPECT_EQ(At(15, 13), 0x001F);
    EXPECT_EQ(At(20, 10), kKey);  // right and bottom are exclusive
    EXPECT_EQ(At(10, 16), kKey);
    canvas.SetBrush(0, true);
    canvas.Rectangle(30, 10, 40, 16);
    EXPECT_EQ(At(35, 13), kKey);

    ASSERT_TRUE(canvas.RoundRect(50, 10, 90, 40, 16, 16));
    EXPECT_EQ(At(50, 10), kKey);  // the corner is cut off
    EXPECT_EQ(At(70, 10), 0xFFFF);
    EXPECT_EQ(At(50, 25), 0xFFFF);
    EXPECT_EQ(At(70, 25), kKey);  // hollow brush

    canvas.MoveTo(100, 50);
    ASSERT_TRUE(canvas.LineTo(110, 50));
    EXPECT_EQ(At(100, 50), 0xFFFF);
    EXPECT_EQ(At(109, 50), 0xFFFF);
    EXPECT_EQ(At(110, 50), kKey);  // the end point is left out
    canvas.LineTo(110, 60);
    EXPECT_EQ(At(110, 55), 0xFFFF);
    // drawing off the surface is cut, never written outside it
    canvas.MoveTo(-50, -50);
    canvas.LineTo(500, 500);
    canvas.Rectangle(-10, -10, 1000, 1000);
    canvas.TextOut(195, 115, "abc", -1);
}

// A clipped drawing leaves every pixel outside the clip alone and draws every pixel inside it as the
// whole drawing does, for each kind of drawing, with the clip's edges cutting through each shape.
TEST_F(TextCanvasTest, AClipDrawsOnlyInsideItExactlyAsTheWholeDrawing) {
    auto draw = [&](const TextRect* clip) {
        pixels.assign(static_cast<size_t>(kW) * kH, kKey);
        TextCanvas canvas(Surface());
        canvas.SetClip(clip);
        canvas.SetPen(TextRGB(255, 0, 0), 2);
        canvas.SetBrush(TextRGB(0, 0, 255));
        canvas.RoundRect(2, 2, 190, 110, 6, 6);
        canvas.Rectangle(20, 20, 60, 70);
        canvas.MoveTo(5, 100);
        canvas.LineTo(180, 8);
        canvas.MoveTo(150, 10);
        canvas.LineTo(150, 100);
        canvas.SetTextColor(TextRGB(255, 255, 255));
        canvas.SetBkColor(TextRGB(0, 255, 0));
        canvas.TextOut(10, 30, "Clipped text", -1);
        TextRect rect{70, 25, 170, 45};
        canvas.DrawText("centred line", -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        return pixels;
    };
    const std::vector<uint16_t> whole = draw(nullptr);
    const TextRect clips[] = {{0, 33, kW, 40}, {65, 0, 155, kH}, {100, 28, 130, 42}, {-20, -20, 5, 5},
                              {300, 0, 400, 10}, {10, 40, 10, 60}};
    for (const TextRect& clip : clips) {
        const std::vector<uint16_t> part = draw(&clip);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                const uint16_t want = inside ? whole[static_cast<size_t>(y) * kW + x] : kKey;
                ASSERT_EQ(At(x, y), want) << "clip " << clip.left << "," << clip.top << " at " << x << "," << y;
            }
    }
    // null gives the whole surface back
    TextCanvas canvas(Surface());
    const TextRect small{0, 0, 1, 1};
    canvas.SetClip(&small);
    canvas.SetClip(nullptr);
    pixels.assign(pixels.size(), kKey);
    canvas.SetPen(TextRGB(255, 255, 255));
    canvas.MoveTo(0, 60);
    canvas.LineTo(kW, 60);
    EXPECT_EQ(InkColumns(60).size(), static_cast<size_t>(kW));
}

TEST_F(TextCanvasTest, FaceTableResolvesBuiltInAndRegisteredFacesWithoutCase) {
    TextFaceFile file;
    ASSERT_TRUE(FindTextFace("tahoma", &file));
    EXPECT_NE(file.path.find("DejaVuSans.ttf"), std::string::npos);
    ASSERT_TRUE(FindTextFace(kTextFaceGulim, &file));
    EXPECT_NE(file.path.find("NotoSansCJK"), std::string::npos);
    EXPECT_TRUE(IsTextFaceKnown(kTextFaceGulimChe));
    EXPECT_FALSE(IsTextFaceKnown("Harrowvale"));
    EXPECT_FALSE(IsTextFaceKnown(""));

    testsupport::TempGameFolder dir;
    dir.Write("Harrowvale.ttf", std::string("font"));
    EXPECT_FALSE(RegisterTextFace("Harrowvale", dir.Path() + "/missing.ttf"));
    EXPECT_FALSE(RegisterTextFace(std::string(32, 'f').c_str(), dir.Path() + "/Harrowvale.ttf"));
    ASSERT_TRUE(RegisterTextFace("Harrowvale", dir.Path() + "/Harrowvale.ttf"));
    ASSERT_TRUE(FindTextFace("HARROWVALE", &file));
    EXPECT_EQ(file.path, dir.Path() + "/Harrowvale.ttf");
    // built-in faces stay
    EXPECT_FALSE(UnregisterTextFace("Tahoma"));
    EXPECT_TRUE(UnregisterTextFace("harrowvale"));
    EXPECT_FALSE(IsTextFaceKnown("Harrowvale"));

    FontDesc desc;
    SetFontFace(desc, std::string(40, 'F').c_str());
    EXPECT_EQ(std::string(desc.face), std::string(31, 'F'));
    // a face is never cut inside a double-byte character
    SetFontFace(desc, (std::string(30, 'F') + kHangul2).c_str());
    EXPECT_EQ(std::string(desc.face), std::string(30, 'F'));
    EXPECT_EQ(CjkTextFace(CHARSET_SHIFTJIS).index, 0);
    EXPECT_EQ(CjkTextFace(CHARSET_DEFAULT).index, 1);  // code page 949
}
