#include <gtest/gtest.h>

#include <string>

#include "graphics/DrawCharName.h"
#include "tests/graphics/TextFixture.h"
#include "tests/support/RecordingGraphics.h"

using namespace textfixture;

namespace {

class DrawCharNameTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        main = std::make_unique<RecordingMain>(ConstServiceArea_Korea);
        surface = std::make_unique<CDrawCharNameSurface>();
        tag = std::make_unique<CDrawCharName>();
    }
    void TearDown() override {
        tag.reset();
        surface.reset();
        main.reset();
        TextTest::TearDown();
    }
    bool Render(const char* name, SI32 emblemFrame = 0, const CSprFile* left = nullptr,
                const CSprFile* right = nullptr) {
        return tag->Render(surface.get(), name, left, 0, 0, 0, 0, right, emblemFrame, nullptr);
    }
    std::unique_ptr<CSprFile> Sprite(SI32 w, SI32 h) {
        const auto bytes = TileSprite(2, w, h);
        auto spr = std::make_unique<CSprFile>();
        EXPECT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), spr.get()));
        return spr;
    }

    std::unique_ptr<RecordingMain> main;
    std::unique_ptr<CDrawCharNameSurface> surface;
    std::unique_ptr<CDrawCharName> tag;
};

}  // namespace

TEST_F(DrawCharNameTest, TheSameNameRendersOnceUnlessForcedOrTheEmblemChanges) {
    EXPECT_FALSE(Render(""));  // an empty name is not rendered
    EXPECT_FALSE(tag->IsRendered());
    EXPECT_TRUE(Render("Arlen"));
    EXPECT_FALSE(Render("Arlen"));
    EXPECT_TRUE(Render("Arlen", 3));
    EXPECT_FALSE(Render("Arlen", 3));
    tag->SetForce(true);
    EXPECT_TRUE(tag->GetForce());
    EXPECT_TRUE(Render("Arlen", 3));
    tag->SetForce(false);
    EXPECT_TRUE(Render("Brenna", 3));
    EXPECT_STREQ(tag->GetName(), "Brenna");
    EXPECT_EQ(tag->GetTextWidth(), 6 * 7);
    EXPECT_EQ(tag->GetTextHeight(), 13);
    // names are kept on 127 bytes (this one is too wide to show)
    EXPECT_FALSE(Render(std::string(200, 'n').c_str()));
    EXPECT_EQ(std::string(tag->GetName()).size(), 127u);
}

TEST_F(DrawCharNameTest, ATagNeverRenderedDrawsNothing) {
    tag->Draw(200, 200);
    for (SI32 y = 0; y < kH; ++y)
        for (SI32 x = 0; x < kW; ++x) ASSERT_EQ(Screen().GetPixel(x, y), kScreen);
}

TEST_F(DrawCharNameTest, AnOutlinedFaceInAScriptedNearWhite) {
    testsupport::CodePageScope western(platform::CodePage::CP1252);
    platform::ScriptGameRand({4});  // n = 4: RGB(254, 251, 252)
    ASSERT_TRUE(Render("ab"));
    SI32 length = 0;
    const UI16* image = tag->GetImage(&length);
    ASSERT_GT(length, 0);
    // the image as it is, drawn opaque at (0, 0)
    Screen().Fill(kScreen);
    g_Graphics.PutEncBuffer(0, 0, DRAWCHARNAME_WIDTH, DRAWCHARNAME_HEIGHT, image, static_cast<size_t>(length), K);
    const UI16 face = RGBTo565(254, 251, 252), outline = RGBTo565(68, 68, 68);
    // "ab" centred in the measured box from x 0: 'a' covers 0..5, 'b' 7..12, rows 10..22
    EXPECT_EQ(Screen().GetPixel(0, 10), face);
    EXPECT_EQ(Screen().GetPixel(12, 22), face);
    // the four offsets show around the face: the corners and the gap column
    EXPECT_EQ(Screen().GetPixel(1, 9), outline);   // up (from the up-right copy)
    EXPECT_EQ(Screen().GetPixel(13, 23), outline);  // down-right
    EXPECT_EQ(Screen().GetPixel(6, 15), outline);  // the gap between the letters
    EXPECT_EQ(Screen().GetPixel(14, 15), kScreen);  // one pixel further nothing
    EXPECT_EQ(Screen().GetPixel(0, 8), kScreen);
    // with n = 5 the face is RGB(255, 250, 252)
    platform::ScriptGameRand({5});
    tag->SetForce(true);
    ASSERT_TRUE(Render("ab"));
    image = tag->GetImage(&length);
    g_Graphics.PutEncBuffer(0, 0, DRAWCHARNAME_WIDTH, DRAWCHARNAME_HEIGHT, image, static_cast<size_t>(length), K);
    EXPECT_EQ(Screen().GetPixel(3, 15), RGBTo565(255, 250, 252));
}

TEST_F(DrawCharNameTest, DrawnTranslucentCentredAndShiftedByHalfTheLeftMark) {
    testsupport::CodePageScope western(platform::CodePage::CP1252);
    ASSERT_TRUE(Render("abcd"));  // 28 wide
    Screen().Fill(0);
    tag->Draw(100, 50);
    // at level 14 of 16 over black the face is 14/16 of itself; the left edge at 100 - 14
    const UI16 p = Screen().GetPixel(86 + 2, 50 + 15);
    EXPECT_NE(p, 0);
    EXPECT_NE(p, RGBTo565(250, 255, 250));
    EXPECT_EQ(Screen().GetPixel(84, 50 + 15), 0);

    auto mark = Sprite(10, 6);
    tag->SetForce(true);
    ASSERT_TRUE(Render("abcd", 0, mark.get()));
    EXPECT_TRUE(tag->HasLeftMark());
    EXPECT_EQ(tag->GetLeftMarkWidth(), 10);
    Screen().Fill(0);
    tag->Draw(100, 50);
    // x = 100 - 28 / 2 - 10 / 2: the mark at 81..90 centred on the text's rows, the text from 91
    EXPECT_EQ(Screen().GetPixel(81, 50 + 10 + (13 - 6) / 2) != 0, true);
    EXPECT_EQ(Screen().GetPixel(80, 50 + 15), 0);
    EXPECT_NE(Screen().GetPixel(91 + 1, 50 + 15), 0);
}

TEST_F(DrawCharNameTest, MarksAndTheEmblemArePlacedAroundTheText) {
    testsupport::CodePageScope western(platform::CodePage::CP1252);
    auto left = Sprite(10, 6), right = Sprite(8, 4), emblem = Sprite(12, 6);
    testsupport::RecordingGraphics rec;
    ASSERT_TRUE(tag->Render(surface.get(), "abcd", left.get(), 1, 7, 7, 0, right.get(), 1, emblem.get()));
    // the text starts at the left mark's width less half the right mark's
    const auto l = rec.OfImage(left.get()), r = rec.OfImage(right.get()), e = rec.OfImage(emblem.get());
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(l[0].x, 0);
    EXPECT_EQ(l[0].frame, 1);
    EXPECT_EQ(r[0].x, 10 - 4 + 28);
    EXPECT_EQ(r[0].y, 10 + (13 - 4) / 2);
    EXPECT_EQ(e[0].call, eSprDraw::Alpha);
    EXPECT_EQ(e[0].level, 15);
    EXPECT_EQ(e[0].y, 3);
    EXPECT_EQ(e[0].x, 6 + (28 - 12) / 2);
}

TEST_F(DrawCharNameTest, TextTooTallForTheTagIsGivenUp) {
    std::string tall;
    for (int i = 0; i < 12; ++i) tall += "x\r\n";  // 12 lines and an empty one: 169 px
    EXPECT_FALSE(Render(tall.c_str()));
    EXPECT_FALSE(tag->IsRendered());
    // a single word wider than 450 px also
    EXPECT_FALSE(Render(std::string(70, 'w').c_str()));
    EXPECT_FALSE(tag->IsRendered());
}

TEST(DrawCharNameFont, TheJapaneseEditionTakesTwelvePixelGulim) {
    testsupport::TestMainObject japan(PROGRAMMODE_CLIENT, ConstServiceArea_Japan);
    CDrawCharName jp;
    EXPECT_EQ(jp.GetFont()->Desc().height, 12);
    EXPECT_STREQ(jp.GetFont()->Desc().face, platform::kTextFaceGulim);
    EXPECT_EQ(jp.GetFont()->Desc().charSet, platform::CHARSET_SHIFTJIS);
    japan.uiServiceArea = ConstServiceArea_English;
    CDrawCharName en;
    EXPECT_EQ(en.GetFont()->Desc().height, 13);
    EXPECT_STREQ(en.GetFont()->Desc().face, platform::kTextFaceTahoma);
    EXPECT_EQ(en.GetFont()->Desc().charSet, platform::CHARSET_DEFAULT);
}
