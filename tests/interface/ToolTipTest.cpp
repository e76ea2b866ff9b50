/*
 * Drives the tooltip that the interface manager hands out and compares what it keeps, draws and
 * traces with exact values. A text goes in through SetText, which takes one text per claim, so the
 * fixture's Set clears the claim first. The results are then read from the tooltip's own surface,
 * from the recorded frame tiles or from the trace sink. The last test instead sends mouse moves
 * and lets the buttons supply the text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CToolTip.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;

namespace {

class ToolTipTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // The tile size is built into Box and into the expected box sizes, so change them
        // together.
        dir.Write(kToolTipFrame, TileSheet(9, 8, 7));  // tiles of 8 x 7
        tip = mgr->GetToolTip();
        // A fatal failure here skips the test body, so the tests use tip without checking it.
        ASSERT_NE(tip, nullptr);
        SetTextTagTraceSink([this](const char* line) { traces.push_back(line); });
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it is removed before the fixture and its
        // traces go away.
        SetTextTagTraceSink(nullptr);
        DrawTest::TearDown();
    }
    // A new routing pass: the claim is cleared.
    void Set(const std::string& text, UI8 style) {
        mgr->m_siToolTipClaimed = 0;
        tip->SetText(text.c_str(), style);
    }
    std::vector<ReadChar> Line(int y) { return ReadLine(*tip->GetSurface(), y, 0, kToolTipSurfaceWidth, kInterfaceColorKey); }
    // The frame tiles drawn: left, top, right, bottom of the box.
    std::vector<SI32> Box(const testsupport::RecordingGraphics& rec) {
        const CSprFile* frame = mgr->GetSprCache().GetSpr(kToolTipFrame);
        // The limits start inside out so that the first tile sets all four. If no tile was drawn
        // they come back unchanged and match no expected box.
        SI32 l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
        for (const sSprDrawRecord& d : rec.OfImage(frame)) {
            EXPECT_EQ(d.call, eSprDraw::Alpha);
            EXPECT_EQ(d.level, 13);
            l = std::min(l, d.x), t = std::min(t, d.y), r = std::max(r, d.x + 8), b = std::max(b, d.y + 7);
        }
        return {l, t, r, b};
    }

    CToolTip* tip = nullptr;
    std::vector<std::string> traces;
};

TEST_F(ToolTipTest, KeepsAt511BytesAndOnlyTheFirstTextOfAPassCounts) {
    Set(std::string(600, 'a'), 0);
    EXPECT_TRUE(tip->HasText());
    EXPECT_EQ(std::string(tip->GetText()), std::string(511, 'a'));
    // SetText is called directly, because Set would clear the claim that the 600-byte text left.
    tip->SetText("b", 0);  // the pass is claimed already
    EXPECT_EQ(std::string(tip->GetText()).size(), 511u);
    Set("b", 0);
    EXPECT_STREQ(tip->GetText(), "b");
    // The claim is cleared by hand because Set takes a std::string, which cannot carry a null.
    mgr->m_siToolTipClaimed = 0;
    // Null drops the shown flag but leaves the stored text, which is why the next "b" counts as
    // unchanged.
    tip->SetText(nullptr, 0);
    EXPECT_FALSE(tip->HasText());
    EXPECT_STREQ(tip->GetText(), "b");
    Set("b", 0);  // the same text changes nothing, not even the shown flag
    EXPECT_FALSE(tip->HasText());
}

TEST_F(ToolTipTest, ColourTagsColourTheTextUntilTheClosingTag) {
    Set("ab<C03>cd</C>ef", TOOLTIP_STYLE_TAGGED);
    const std::vector<ReadChar> line = Line(4);
    ASSERT_EQ(TextOf(line), "abcdef");
    const UI16 black = Pixel565(0), red = Pixel565(InterfaceRGB(250, 70, 70));
    const std::vector<UI16> want = {black, black, red, red, black, black};
    for (size_t i = 0; i < line.size(); ++i) {
        // Tags take up no width: 'e' is the fifth visible character and stands at 4 + 7 * 4 = 32.
        EXPECT_EQ(line[i].x, 4 + 7 * static_cast<int>(i));
        EXPECT_EQ(line[i].ink, want[i]) << i;
    }
    EXPECT_TRUE(traces.empty());

    Set("<B2>x</B>y", TOOLTIP_STYLE_TAGGED);
    // Guards the size() - 2 below, which would wrap around with fewer than two fonts.
    ASSERT_GE(fontsMade.size(), 2u);
    EXPECT_EQ(fontsMade[fontsMade.size() - 2].weight, 0);  // the tooltip's own weight
    EXPECT_EQ(fontsMade.back().weight, 700);
    EXPECT_EQ(TextOf(Line(4)), "xy");
}

TEST_F(ToolTipTest, ABadTagDropsOnlyItsMarkOrFourBytesAndIsTraced) {
    struct Case {
        const char* text;
        const char* shown;
        const char* trace;
    };
    // With an unknown opening tag just '<' goes. "</Qx" and "<B9>" lose four bytes, and "ab</"
    // ends before four are there.
    const Case cases[] = {
        {"a<Xb", "aXb", "Edit : No Command Error1\r\n"},
        {"a<C3x", "aC3x", "Edit : No Command Error1\r\n"},
        {"a</Qxyz", "ayz", "Edit : No Command Error2\r\n"},
        {"a<B9>b", "ab", "Edit : No Parameter Error1\r\n"},
        {"ab<", "ab", "Edit : No Command Error1\r\n"},
        {"ab</", "ab", "Edit : No Command Error2\r\n"},
    };
    for (const Case& k : cases) {
        traces.clear();
        Set(k.text, TOOLTIP_STYLE_TAGGED);
        EXPECT_EQ(TextOf(Line(4)), k.shown) << k.text;
        // Comparing the whole list also proves that each bad tag is traced exactly once.
        EXPECT_EQ(traces, std::vector<std::string>{k.trace}) << k.text;
        EXPECT_EQ(tip->GetTextWidth(), 4 + 7 * static_cast<SI32>(std::string(k.shown).size())) << k.text;
    }
}

TEST_F(ToolTipTest, TaggedLinesBreakAtCrLfAndWithTheSwitchAtTheBoxEdge) {
    Set("ab\r\ncd", TOOLTIP_STYLE_TAGGED);
    EXPECT_EQ(TextOf(Line(4)), "ab");
    // A line advances by 13 for the text and 4 for the gap, so the second starts at 21.
    EXPECT_EQ(TextOf(Line(4 + 13 + 4)), "cd");
    EXPECT_EQ(tip->GetTextHeight(), 4 + 2 * (13 + 4));

    main.SetCountrySwitch(Switch_ToolTipAutoLine, true);
    // 36 * 7 = 252 still fits and 37 * 7 = 259 does not, so the break falls right before the first
    // 'b'.
    const std::string text = std::string(36, 'a') + std::string(4, 'b');  // 37 characters pass 255 pixels
    Set(text, TOOLTIP_STYLE_TAGGED);
    EXPECT_EQ(TextOf(Line(4)), std::string(36, 'a'));
    EXPECT_EQ(TextOf(Line(21)), "bbbb");
    EXPECT_EQ(tip->GetTextHeight(), 4 + 2 * (13 + 4));
}

TEST_F(ToolTipTest, BoxIsTheTextInWholeTilesAndOpensAwayFromTheScreenEdges) {
    struct Size {
        const char* text;
        UI8 style;
        SI32 width, height;
    };
    // Each side is the whole tiles that fit plus one more: 29 / 8 gives 3, so 4 * 8 = 32, while 64
    // / 8 gives 8, so 9 * 8 = 72.
    const Size sizes[] = {
        {"abc", 0, 32, 21},       // 21 + 8 -> 32; 13 + 3 -> 21
        {"aaaaaaaa", 0, 72, 21},  // 56 + 8 = 64 is whole already: one tile more
        {"x", 1, 24, 28},         // pen 11 + 8 -> 24; 4 + 17 = 21 is whole already
    };
    for (const Size& k : sizes) {
        Set(k.text, k.style);
        testsupport::RecordingGraphics rec;
        tip->Draw(100, 100);
        // The box opens 25 pixels right of and below the point given to Draw.
        EXPECT_EQ(Box(rec), (std::vector<SI32>{125, 125, 125 + k.width, 125 + k.height})) << k.text;
    }
    Set("abc", 0);
    // A 40-pixel status bar moves the lower limit from 600 up to 560.
    core.getStatusBarHeight = [] { return 40; };
    struct Place {
        SI32 x, y, left, top;
    };
    // In the first place 743 + 25 + 32 = 800 and 514 + 25 + 21 = 560 just fit. One pixel further
    // the box flips on that axis alone and ends at the point itself, without the 25-pixel gap: x
    // 744 gives left 712.
    const Place places[] = {
        {800 - 25 - 32, 600 - 40 - 25 - 21, 800 - 32, 600 - 40 - 21},  // right at the edges: still beside
        {800 - 25 - 32 + 1, 100, 800 - 25 - 32 + 1 - 32, 125},         // left of the point
        {100, 600 - 40 - 25 - 21 + 1, 125, 600 - 40 - 25 - 21 + 1 - 21},  // above it
    };
    for (const Place& p : places) {
        // Wipes the previous place's tooltip, so that its pixels cannot satisfy the checks below.
        Screen().Fill(kScreen);
        testsupport::RecordingGraphics rec;
        tip->Draw(p.x, p.y);
        const std::vector<SI32> box = Box(rec);
        EXPECT_EQ(box[0], p.left) << p.x << "," << p.y;
        EXPECT_EQ(box[1], p.top) << p.x << "," << p.y;
        // the text image lies on the box: the first character's mark 4 pixels in
        EXPECT_EQ(Screen().GetPixel(p.left + 4, p.top + 4), Pixel565(0));
        // The second character's mark, one 7-pixel advance after the first.
        EXPECT_EQ(Screen().GetPixel(p.left + 11, p.top + 4), Pixel565(0));
    }
}

TEST_F(ToolTipTest, FrontDialogsButtonSetsTheTextOfAPass) {
    TestDialog* back = TestDialog::Make("back", 5, 100, 100, 200, 200);
    TestDialog* front = TestDialog::Make("front", 6, 150, 150, 200, 200);
    CButton backButton(back), frontButton(front);
    // Both buttons cover 160 to 240 on each axis (100 + 60 and 150 + 10), so one point hits both
    // and the dialog order decides.
    backButton.Create(1, "", "", 0, false, 0, 60, 60, 80, 80, 80, 80);
    frontButton.Create(1, "", "", 0, false, 0, 10, 10, 80, 80, 80, 80);
    backButton.SetToolTip("back tip");
    frontButton.SetToolTip("front tip");
    Mouse(platform::WM_MOUSEMOVE, 180, 180);  // over both buttons
    EXPECT_STREQ(tip->GetText(), "front tip");
    EXPECT_EQ(mgr->m_siToolTipClaimed, 0);  // no dialog used the move
    // With the front dialog hidden, nearly the same point must now yield the back button's text.
    front->Show(false);
    Mouse(platform::WM_MOUSEMOVE, 181, 180);
    EXPECT_STREQ(tip->GetText(), "back tip");
}

}  // namespace
