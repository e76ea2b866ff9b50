#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/DrawChat.h"
#include "graphics/GlobalImages.h"
#include "tests/graphics/TextFixture.h"
#include "tests/support/RecordingGraphics.h"

using namespace textfixture;

namespace {

// lines words of 23 'x' (161 px: one a line)
std::string Lines(SI32 lines) {
    std::string s;
    for (SI32 i = 0; i < lines; ++i) s += (i ? " " : "") + std::string(23, 'x');
    return s;
}

class DrawChatTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        main = std::make_unique<RecordingMain>(ConstServiceArea_Korea);
        surface = std::make_unique<CDrawChatSurface>();
    }
    void TearDown() override {
        surface.reset();
        main.reset();
        TextTest::TearDown();
    }
    std::unique_ptr<RecordingMain> main;
    std::unique_ptr<CDrawChatSurface> surface;
    CDrawChatBalloon balloon;
};

struct Sizing {
    const char* name;
    std::string text;
    bool lineSwitch;
    bool visible;
    SI32 height;
    SI32 width;
};
class BalloonSizing : public DrawChatTest, public ::testing::WithParamInterface<Sizing> {};

}  // namespace

TEST_P(BalloonSizing, HeightAndWidthFollowTheText) {
    const Sizing& c = GetParam();
    main->SetCountrySwitch(Switch_ChatBalloonLine, c.lineSwitch);
    balloon.SetText(surface.get(), c.text.c_str(), false, 0, 0, nullptr);
    EXPECT_EQ(balloon.IsVisible(), c.visible);
    EXPECT_EQ(HidesSent(*main), c.visible ? 0u : 1u);
    if (!c.visible) return;
    EXPECT_EQ(balloon.GetHeight(), c.height);
    EXPECT_EQ(balloon.GetWidth(), c.width);
    EXPECT_EQ(balloon.GetCategory(), 1);
    EXPECT_EQ(balloon.GetFadeState(), CDrawChatBalloon::FADE_IN);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalloonSizing,
    ::testing::Values(
        // 13 + 22; 35 + 9 rounded up to 44
        Sizing{"OneLine", "hello", false, true, 35, 44},
        Sizing{"ThirteenLines", Lines(13), false, true, 13 * 13 + 22, 172},
        // 182 pixels of text is more than 178: not shown
        Sizing{"FourteenLinesHide", Lines(14), false, false, 0, 0},
        // 40 characters without blanks: one line, cut at the widest balloon
        Sizing{"LongRunStaysOneLine", std::string(40, 'x'), false, true, 35, 172},
        // with the switch a blank goes in before the 24th character: two lines
        Sizing{"LongRunWrapsWithSwitch", std::string(40, 'x'), true, true, 48, 172},
        // below 168 pixels the switch changes nothing
        Sizing{"ShortRunWithSwitch", std::string(23, 'x'), true, true, 35, 172},
        // 156 + 9 = 165, rounded up to 168
        Sizing{"TwelveHangul", Hangul(12), false, true, 35, 168}),
    [](const ::testing::TestParamInfo<Sizing>& info) { return info.param.name; });

TEST_F(DrawChatTest, TheFramedBackgroundHasItsColumnsAndTail) {
    testsupport::RecordingGraphics rec;
    balloon.SetText(surface.get(), Hangul(12).c_str(), false, 0, 0, nullptr);
    ASSERT_EQ(balloon.GetWidth(), 168);
    const CSprFile* frame = surface->GetSpr(0);
    std::vector<sSprDrawRecord> top;
    for (const auto& r : rec.OfImage(frame))
        if (r.y == 0) top.push_back(r);
    // 43 columns; the second-to-last column's top edge is left out
    ASSERT_EQ(top.size(), 42u);
    EXPECT_EQ(top.front().frame, 0);
    EXPECT_EQ(top[40].x, 160);
    EXPECT_EQ(top[40].frame, 1);
    EXPECT_EQ(top.back().x, 164);
    EXPECT_EQ(top.back().frame, 2);
    // rows: (35 - 6) / 4 rounded up = 8; the tail under the last one
    const auto tail = rec.OfImage(surface->GetSpr(1));
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(tail[0].x, 2 * 168 / 3 - 10);
    EXPECT_EQ(tail[0].y, 8 * 4 - 3);
    std::vector<SI32> bottomRight;
    for (const auto& r : rec.OfImage(frame))
        if (r.x == 164) bottomRight.push_back(r.frame);
    // the last column covers the inside tiles of the one before it
    EXPECT_EQ(bottomRight, (std::vector<SI32>{2, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 8}));
}

TEST_F(DrawChatTest, FadingInShowsTheTextFromLevelSevenAndSettlesOnTheSeventhFrame) {
    balloon.SetText(surface.get(), "hi", false, 0, 0, nullptr);
    const SI32 x = 200, y = 200;
    // the first text pixel: (4, 4) of the image
    const SI32 tx = x - balloon.GetWidth() / 2 + 4, ty = y - balloon.GetHeight() + 4;
    std::vector<SI32> levels;
    std::vector<bool> text;
    for (int i = 0; i < 8; ++i) {
        Screen().Fill(kScreen);
        balloon.Draw(x, y);
        levels.push_back(balloon.GetFadeLevel());
        text.push_back(Screen().GetPixel(tx, ty) == 0);  // kind 0 writes black
    }
    EXPECT_EQ(levels, (std::vector<SI32>{1, 3, 5, 7, 9, 10, 12, 12}));
    EXPECT_EQ(text, (std::vector<bool>{false, false, false, true, true, true, true, true}));
    EXPECT_EQ(balloon.GetFadeState(), CDrawChatBalloon::FADE_STEADY);
    // the background is translucent over the screen: neither the tile nor the screen
    const UI16 under = Screen().GetPixel(tx + 6, ty + 8);  // between the two letters
    EXPECT_NE(under, kScreen);
    EXPECT_NE(under, TileColor(5));
}

TEST_F(DrawChatTest, AfterOneHundredAndFiftyFramesItFadesOutAndHidesOnTheFifteenthFrame) {
    balloon.SetText(surface.get(), "hi", false, 2, 0, nullptr);
    EXPECT_EQ(balloon.GetCategory(), 8);
    for (int i = 0; i < 7; ++i) balloon.Draw(100, 100);
    for (int i = 0; i < 150; ++i) balloon.Step();
    EXPECT_EQ(balloon.GetFadeState(), CDrawChatBalloon::FADE_STEADY);
    balloon.Step();
    EXPECT_EQ(balloon.GetFadeState(), CDrawChatBalloon::FADE_OUT);
    std::vector<SI32> levels;
    for (int i = 0; i < 14; ++i) {
        balloon.Draw(100, 100);
        ASSERT_TRUE(balloon.IsVisible()) << i;
        levels.push_back(balloon.GetFadeLevel());
        balloon.Step();  // stepping on does not restart the fade
    }
    // 12 - 0.9 k toward zero: -0.6 on the 14th frame still draws at 0
    EXPECT_EQ(levels, (std::vector<SI32>{11, 10, 9, 8, 7, 6, 5, 4, 3, 3, 2, 1, 0, 0}));
    EXPECT_EQ(HidesSent(*main), 0u);
    balloon.Draw(100, 100);
    EXPECT_FALSE(balloon.IsVisible());
    EXPECT_EQ(balloon.GetCategory(), 0);
    EXPECT_EQ(HidesSent(*main), 1u);
    // hidden: nothing more is drawn or sent
    Screen().Fill(kScreen);
    balloon.Draw(100, 100);
    balloon.Step();
    EXPECT_EQ(Screen().GetPixel(100, 90), kScreen);
    EXPECT_EQ(HidesSent(*main), 1u);
}

TEST_F(DrawChatTest, AFixedBalloonStaysAndHideEndsAnyBalloon) {
    balloon.SetText(surface.get(), "shop", true, 4, 0, nullptr);
    for (int i = 0; i < 1000; ++i) balloon.Step();
    EXPECT_TRUE(balloon.IsVisible());
    EXPECT_EQ(balloon.GetFrameCounter(), 0);
    EXPECT_NE(balloon.GetFadeState(), CDrawChatBalloon::FADE_OUT);
    balloon.Hide();
    EXPECT_FALSE(balloon.IsVisible());
    EXPECT_FALSE(balloon.IsFixed());
    EXPECT_EQ(HidesSent(*main), 1u);
    // a new text starts over, fading in
    balloon.SetText(surface.get(), "again", false, 1, 0, nullptr);
    EXPECT_TRUE(balloon.IsVisible());
    EXPECT_EQ(balloon.GetCategory(), 4);
    EXPECT_EQ(balloon.GetFadeState(), CDrawChatBalloon::FADE_IN);
}

TEST_F(DrawChatTest, KindsOutsideZeroToSixShowNothing) {
    for (SI32 kind : {7, -1, 100}) {
        balloon.SetText(surface.get(), "nothing", false, kind, 0, nullptr);
        EXPECT_FALSE(balloon.IsVisible()) << kind;
        balloon.Draw(200, 200);
    }
    EXPECT_EQ(Screen().GetPixel(200, 190), kScreen);
    EXPECT_TRUE(main->sent.empty());
}

TEST_F(DrawChatTest, TextColoursFollowTheKindAndTheColourVariant) {
    struct Case {
        SI32 kind, variant;
        UI16 color;
    };
    const Case cases[] = {{1, 0, RGBTo565(131, 0, 0)},     {2, 0, RGBTo565(0, 59, 169)},
                          {3, 0, RGBTo565(124, 52, 31)},   {4, 0, RGBTo565(180, 244, 210)},
                          {5, 1, RGBTo565(239, 220, 138)}, {6, 2, RGBTo565(244, 244, 244)},
                          {6, 3, RGBTo565(180, 244, 210)}, {5, 9, RGBTo565(0, 0, 0)}};
    for (const Case& c : cases) {
        balloon.SetText(surface.get(), "c", false, c.kind, c.variant, nullptr);
        for (int i = 0; i < 7; ++i) balloon.Draw(200, 200);
        const SI32 tx = 200 - balloon.GetWidth() / 2 + 4, ty = 200 - balloon.GetHeight() + 4;
        EXPECT_EQ(Screen().GetPixel(tx, ty), c.color) << c.kind << "/" << c.variant;
    }
}

TEST_F(DrawChatTest, TitlesSitOnAPlateAboveTheBalloon) {
    balloon.SetText(surface.get(), "for sale", false, 5, 1, std::string(30, 't').c_str());
    ASSERT_TRUE(balloon.HasTitle());
    EXPECT_EQ(balloon.GetTitleHeight(), 13);
    // the title's 210 px make the width; at most 172
    EXPECT_EQ(balloon.GetWidth(), 172);
    for (int i = 0; i < 7; ++i) balloon.Draw(200, 300);
    // the plate's first frame at the top-left of the title's place
    const SI32 left = 200 - 172 / 2, top = 300 - 13 - balloon.GetHeight() - 5;
    EXPECT_EQ(Screen().GetPixel(left, top), TileColor(1));
    EXPECT_EQ(Screen().GetPixel(left + 8, top), TileColor(2));

    // no title for kinds below 5
    CDrawChatBalloon plain;
    plain.SetText(surface.get(), "x", false, 4, 0, "title");
    EXPECT_FALSE(plain.HasTitle());
}

namespace {

// Every line 40 pixels high: a title that tall hides the balloon.
class TallFont : public platform::TextFont {
public:
    explicit TallFont(const platform::FontDesc& d) : TextFont(d) {}
    int Ascent() const override { return 30; }
    int CellHeight() const override { return 40; }
    int Advance(const char*, int bytes) override { return bytes == 2 ? 13 : 7; }
    bool Glyph(const char*, int, int, int, platform::GlyphImage*) override { return false; }
    const char* FaceOf(const char*, int) override { return "tall"; }
};
class TallText : public platform::TextBackend {
public:
    const char* Name() const override { return "tall"; }
    std::unique_ptr<platform::TextFont> CreateFont(const platform::FontDesc& d) override {
        return std::make_unique<TallFont>(d);
    }
    bool CanOpenFontFile(const std::string&) override { return false; }
};

}  // namespace

TEST_F(DrawChatTest, ATitleOutsideThirteenToThirtyFivePixelsHides) {
    platform::InstallTextBackend(std::make_unique<TallText>());
    balloon.SetText(surface.get(), "text", false, 6, 0, "title");
    EXPECT_FALSE(balloon.IsVisible());
    EXPECT_EQ(HidesSent(*main), 1u);
    // the text alone still shows: 40 + 22
    balloon.SetText(surface.get(), "text", false, 6, 0, nullptr);
    EXPECT_TRUE(balloon.IsVisible());
    EXPECT_EQ(balloon.GetHeight(), 62);
}

// Other players' text can make a row of one-pixel runs, two words a pixel: the images hold it.
TEST_F(DrawChatTest, ATextOfOnePixelRunsEncodesWithinItsImage) {
    platform::InstallTextBackend(platform::MakeFixedMetricText(platform::FixedTextOptions{true}));
    g_FontCache.DeleteFonts();
    balloon.SetText(surface.get(), Lines(13).c_str(), false, 0, 0, nullptr);
    ASSERT_TRUE(balloon.IsVisible());
    SI32 length = 0;
    const UI16* image = balloon.GetTextImage(&length);
    // more than two bytes a pixel, within four
    EXPECT_GT(length, DRAWCHAT_WIDTH * DRAWCHAT_HEIGHT * 2);
    EXPECT_LE(static_cast<size_t>(length), EncBufferCapacity(DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT));
    Screen().Fill(kScreen);
    g_Graphics.PutEncBuffer(10, 10, DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT, image, static_cast<size_t>(length), K);
    for (SI32 y = 0; y < DRAWCHAT_HEIGHT; ++y)
        for (SI32 x = 0; x < DRAWCHAT_WIDTH; ++x) {
            const bool ink = x >= 4 && x < 4 + 161 && y >= 4 && y < 4 + 13 * 13 && (x + y) % 2 == 0;
            ASSERT_EQ(Screen().GetPixel(10 + x, 10 + y), ink ? 0 : kScreen) << x << "," << y;
        }
}

TEST_F(DrawChatTest, TheJapaneseEditionUsesGulimAndTheOthersTahoma) {
    balloon.SetText(surface.get(), "a", false, 0, 0, nullptr);
    EXPECT_STREQ(g_FontCache.GetFace(0), platform::kTextFaceTahoma);
    main->uiServiceArea = ConstServiceArea_Japan;
    balloon.SetText(surface.get(), "a", false, 0, 0, nullptr);
    EXPECT_STREQ(g_FontCache.GetFace(1), platform::kTextFaceGulim);
    EXPECT_EQ(g_FontCache.GetCount(), 2);
}

TEST_F(DrawChatTest, TheChineseEditionShowsEmoticonCodesAsPictures) {
    main->uiServiceArea = ConstServiceArea_China;
    dir.Write("GIMG/SmallEmo.spr", TileSprite(5, 10, 17));
    CGlobalImage images;
    CDrawChatSurface chinese(&images);
    host.getEmoticonEntry = [](SI16 index) -> const char* { return index == 4 ? "123 " : "999 "; };
    testsupport::RecordingGraphics rec;
    // "~123" is code 4; "~1x" and "~12" at the end match nothing and stay text
    balloon.SetText(&chinese, "ab~123cd~1xy", false, 0, 0, nullptr);
    const CSprFile* emo = chinese.GetEmoticonSpr();
    ASSERT_NE(emo, nullptr);
    const auto placed = rec.OfImage(emo);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].frame, 4);
    EXPECT_EQ(placed[0].x, 4 + 14);
    EXPECT_EQ(placed[0].y, 4 - (17 - 13) / 2);
    // one line: 4 + 13 + 22 high; the last x is 18 + 10 + 6 x 7 = 70, + 4, rounded up
    EXPECT_EQ(balloon.GetHeight(), 4 + 13 + 22);
    EXPECT_EQ(balloon.GetWidth(), 76);
    // a line that breaks makes the balloon as wide as it gets
    balloon.SetText(&chinese, std::string(30, 'w').c_str(), false, 1, 0, nullptr);
    EXPECT_EQ(balloon.GetWidth(), 172);
    EXPECT_EQ(balloon.GetHeight(), 4 + 13 + 13 + 22);
    // other kinds lay out as everywhere
    balloon.SetText(&chinese, "ab~123", false, 2, 0, nullptr);
    EXPECT_EQ(balloon.GetHeight(), 35);
}

TEST(DrawChatSurfaceTest, MissingSpritesAreReportedOneByOne) {
    platform::SetErrorEcho(false);
    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    ASSERT_TRUE(g_Graphics.InitMemory(50, 50, PIXELFORMAT_565));
    platform::TakeRecordedErrors();
    CDrawChatSurface surface;
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 13u);
    EXPECT_EQ(errors[0].caption, "./Interface/DrawChat/DrawChat.Spr Error, Load Error");
    EXPECT_EQ(errors[0].text, "fdsf");
    EXPECT_EQ(errors[8].text, "24dsf4");
    EXPECT_EQ(errors[10].text, "b332df");
    EXPECT_EQ(errors[11].text, "bw3r");
    EXPECT_EQ(errors[12].caption, "./Interface/DrawChat/MAL.Spr Error, Load Error");
    EXPECT_EQ(errors[12].text, "75gh4");
    EXPECT_EQ(surface.GetSpr(0), nullptr);
    EXPECT_NE(surface.GetSurface(), nullptr);
    // without sprites a balloon still shows its text
    CDrawChatBalloon balloon;
    balloon.SetText(&surface, "text", false, 0, 0, nullptr);
    EXPECT_TRUE(balloon.IsVisible());
    g_GraphicsDevice.Release();
}
