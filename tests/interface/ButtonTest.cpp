/*
 * Puts static texts, buttons, tab buttons and icon buttons on a test dialog and checks what they
 * draw, which input they take and which events reach the dialog. Text is read back from a
 * control's own text image or from the screen, while frame choices come from the sprite calls that
 * a RecordingGraphics catches around a Draw. Mouse and key calls return whether the control
 * handled the message, and the events are mostly compared as a complete list. Positions are
 * relative to the dialog, so Draw's first two arguments are added to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interface/CButton.h"
#include "interface/CStaticText.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;
using namespace platform;

namespace {

constexpr char kSheet[] = "NInterface/Test/Sheet.Spr";  // twelve 4 x 4 tiles

class ButtonTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        dir.Write(kSheet, TileSheet(12, 4, 4));
        d = TestDialog::Make("d", 5, 100, 50, 300, 200);
        Log().clear();
    }
    // The characters of a control's text image, read on a row of the image.
    std::vector<ReadChar> TextRow(const CStaticText& c, int y) {
        auto s = Unpack(c.GetTextImage(), c.m_siWidth, c.m_siHeight);
        return ReadLine(*s, y, 0, c.m_siWidth, kScreen);
    }
    bool Char(CControllerObj& c, uintptr_t ch, UI32 message = WM_CHAR) {
        intptr_t lParam = 0;
        return c.KeyProc(message, &ch, &lParam);
    }

    TestDialog* d = nullptr;
};

// ---- Static text ----

TEST_F(ButtonTest, StaticTextRendersOnlyOnAChangeAndHandsBackTheKeptExtent) {
    CStaticText st(d);
    st.Create(1, "abc", "", 0, false, 0, 10, 10, 100, 20, 100, 20);
    sTextExtent e;
    st.SetText("abcd", STATICTEXT_FORMAT, &e);
    EXPECT_EQ(e.siWidth, 28);
    EXPECT_EQ(e.siHeight, 13);
    EXPECT_EQ(TextOf(TextRow(st, 1)), "abcd");  // word-wrapped from (1, 1)

    // Writing the field does not draw anything. The next SetText has the same text and format, so
    // it skips the drawing and hands back the extent kept from the last one, 28 x 13, and the ink
    // stays black.
    st.m_uiTextColor = InterfaceRGB(200, 0, 0);  // not rendered yet
    sTextExtent kept;
    st.SetText("abcd", STATICTEXT_FORMAT, &kept);
    EXPECT_EQ(kept.siWidth, 28);
    EXPECT_EQ(kept.siHeight, 13);
    EXPECT_EQ(TextRow(st, 1)[0].ink, Pixel565(0));
    // format -1 keeps the format and always renders
    st.SetText("abcd", TEXTFORMAT_KEEP);
    EXPECT_EQ(TextRow(st, 1)[0].ink, Pixel565(InterfaceRGB(200, 0, 0)));
    EXPECT_EQ(st.m_uiTextFormat, STATICTEXT_FORMAT);
    // a new format renders; 37 centres the line vertically
    st.SetText("abcd", BUTTON_FORMAT);
    // The text has 17 rows to lie in and is 13 high, so half of the 4 left over moves it from row
    // 1 to row 3.
    EXPECT_EQ(TextOf(TextRow(st, 1 + (17 - 13) / 2)), "abcd");
}

TEST_F(ButtonTest, StaticTextNullHidesTheTextUntilItIsSetAgain) {
    CStaticText st(d);
    st.Create(1, "abc", "", 0, false, 0, 10, 10, 100, 20, 100, 20);
    ASSERT_STREQ(st.GetText(), "abc");
    // Null only hides: the stored text stays, so setting the same text again has to bring it back
    // even though the text itself did not change.
    st.SetText(nullptr, TEXTFORMAT_KEEP);
    EXPECT_EQ(st.GetText(), nullptr);
    EXPECT_STREQ(st.GetStoredText(), "abc");
    st.Draw(0, 0, 0);
    EXPECT_EQ(FrameAt(11, 11), -1);
    st.SetText("abc", STATICTEXT_FORMAT);  // the same text shows again
    EXPECT_STREQ(st.GetText(), "abc");
    st.Draw(0, 0, 0);
    EXPECT_EQ(Screen().GetPixel(11, 11), Pixel565(0));

    const std::string longText(600, 'x');
    st.SetText(longText.c_str(), STATICTEXT_FORMAT);
    EXPECT_EQ(std::string(st.GetText()).size(), 511u);
}

TEST_F(ButtonTest, StaticTextDrawsItsStripOverTheSurfaceAndItsTextByDrawMode) {
    CStaticText st(d);
    st.Create(1, "ab", kSheet, 0, true, 3, 10, 10, 40, 20, 12, 8);
    st.Draw(100, 50, 0);
    // The strip starts at 100 + 10 = 110, one column after the first one read, and its three
    // 4-pixel tiles end at 121, although the control is 40 wide.
    EXPECT_EQ(Frames(60, 109, 124), ".000011112222..");  // 12 wide: the surface's width
    EXPECT_EQ(Screen().GetPixel(111, 61), Pixel565(0));  // the text from (1, 1), over the strip

    struct Mode {
        SI16 mode;
        bool text;
    };
    for (const Mode m : {Mode{1, true}, Mode{2, false}}) {
        // Without a fresh fill, the text pixel left by the draw before would hide that mode 2
        // draws no text.
        Screen().Fill(kScreen);
        st.m_siDrawMode = m.mode;
        st.m_siAlphaLevel = 16;
        st.Draw(100, 50, 0);
        EXPECT_EQ(Screen().GetPixel(111, 61) == Pixel565(0), m.text) << m.mode;
    }
}

TEST_F(ButtonTest, BackgroundBoxLiesUnderTheTextOnlyWithItsFlags) {
    CStaticText st(d);
    st.Create(1, "", "", 0, false, 0, 10, 10, 20, 10, 20, 10);
    const UI16 border = Pixel565(InterfaceRGB(115, 130, 175)), fill = Pixel565(InterfaceRGB(250, 250, 255));
    struct Case {
        bool border, background;
        UI16 corner, inside;
    };
    const Case cases[] = {
        {false, false, kScreen, kScreen},
        {false, true, fill, fill},  // no outline without the border flag
        {true, false, border, Pixel565(5)},
        {true, true, border, fill},
    };
    for (const Case& k : cases) {
        st.SetBorder(k.border);
        st.SetBackground(k.background);
        st.Refresh();
        auto s = Unpack(st.GetTextImage(), 20, 10);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{19, 0}, std::pair{0, 9}, std::pair{19, 9}})
            EXPECT_EQ(s->GetPixel(x, y), k.corner) << k.border << k.background << " " << x << "," << y;
        EXPECT_EQ(s->GetPixel(1, 1), k.inside) << k.border << k.background;
        EXPECT_EQ(s->GetPixel(10, 5), k.inside) << k.border << k.background;
    }
}

// ---- Buttons ----

TEST_F(ButtonTest, ButtonFramesFollowTheState) {
    struct Case {
        const char* state;
        std::function<void(CButton&)> set;
        SI32 sliced;  // first frame with the frame flag: f + 3 x state
        SI32 single;  // without it: f + state
    };
    // The states count normal 0, pressed 1, over or focused 2 and disabled 3. From frame 2 a
    // disabled button takes 2 + 3 x 3 = 11 with the frame flag, the last tile of the sheet, and 2
    // + 3 = 5 without.
    const Case cases[] = {
        {"normal", [](CButton&) {}, 2, 2},
        {"pressed", [this](CButton& b) { Mouse(b, WM_LBUTTONDOWN, 15, 14); }, 5, 3},
        {"over", [](CButton& b) { b.m_bMouseOver = true; }, 8, 4},
        {"focused", [](CButton& b) { b.m_bFocus = true; }, 8, 4},
        {"disabled", [](CButton& b) { b.Enable(false); }, 11, 5},
    };
    for (const Case& k : cases) {
        for (bool sliced : {true, false}) {
            CButton b(d);
            b.Create(1, "", kSheet, 2, sliced, 3, 10, 10, 16, 8, 16, 8);
            k.set(b);
            testsupport::RecordingGraphics rec;
            b.Draw(100, 50, 0);
            ASSERT_FALSE(rec.Records().empty()) << k.state;
            EXPECT_EQ(rec.Records()[0].frame, sliced ? k.sliced : k.single) << k.state << " " << sliced;
            EXPECT_EQ(rec.Records().size(), sliced ? 8u : 1u) << k.state;  // a strip of 16 x 8 in 4 x 4 tiles
        }
    }
}

TEST_F(ButtonTest, EnableGreysTheTextAndIgnoresInput) {
    CButton b(d);
    b.Create(1, "ok", "", 0, false, 0, 10, 10, 60, 20, 60, 20);
    // Focus is given first, so the refused Enter further down is due to the disabled state and not
    // to a missing focus.
    b.SetFocus(true);
    b.Enable(false);
    EXPECT_EQ(b.m_uiTextColor, 0xA0A0A0u);
    ASSERT_EQ(TextOf(TextRow(b, 3)), "ok");  // centred in rows 1 to 17
    // Enable itself draws the text again in the new colour; the test calls neither SetText nor
    // Refresh.
    EXPECT_EQ(TextRow(b, 3)[0].ink, Pixel565(0xA0A0A0));
    EXPECT_FALSE(Mouse(b, WM_LBUTTONDOWN, 20, 20));
    EXPECT_FALSE(b.IsLeftPressed());
    EXPECT_FALSE(Char(b, 13));
    b.Enable(true);
    EXPECT_EQ(b.m_uiTextColor, 0x553C32u);
    EXPECT_EQ(TextRow(b, 3)[0].ink, Pixel565(0x553C32));
    EXPECT_TRUE(Events().empty());
}

TEST_F(ButtonTest, ClicksDoubleClicksAndRightClicks) {
    CButton b(d);
    b.Create(7, "", "", 0, false, 0, 10, 10, 60, 20, 60, 20);
    // a press inside and a release outside send nothing, and the capture is given back
    EXPECT_TRUE(Mouse(b, WM_LBUTTONDOWN, 20, 20));
    EXPECT_EQ(d->m_pFocusController, &b);
    EXPECT_TRUE(Mouse(b, WM_LBUTTONUP, 200, 20));
    EXPECT_FALSE(b.IsLeftPressed());
    EXPECT_TRUE(Events().empty());
    // The press takes the capture once and the release gives it back once, even though it came
    // outside; a capture left behind would keep the mouse tied to the button.
    EXPECT_EQ(captures, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Mouse(b, WM_LBUTTONDOWN, 10, 20));  // the left edge is outside

    // a double click: down and up click, the double-click message sends 1, the last up nothing
    EXPECT_TRUE(Mouse(b, WM_LBUTTONDOWN, 20, 20));
    EXPECT_TRUE(Mouse(b, WM_LBUTTONUP, 20, 20));
    EXPECT_TRUE(Mouse(b, WM_LBUTTONDBLCLK, 20, 20));
    EXPECT_FALSE(b.IsLeftPressed());
    // The double-click message does not leave the button pressed, so the release after it finds no
    // press to finish.
    EXPECT_FALSE(Mouse(b, WM_LBUTTONUP, 20, 20));
    EXPECT_TRUE(Mouse(b, WM_LBUTTONDBLCLK, 200, 20));  // handled outside too, without an event
    EXPECT_TRUE(Mouse(b, WM_RBUTTONDOWN, 20, 20));
    EXPECT_TRUE(Mouse(b, WM_RBUTTONUP, 21, 21));
    // Event 0 is a click, 1 a double click and 2 a right click, each sent once; the press let go
    // outside and the double click outside add nothing.
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 0 of 7", "d event 1 of 7", "d event 2 of 7"}));
    b.OnHotKey();
    EXPECT_EQ(Events().back(), "d event 0 of 7");
}

TEST_F(ButtonTest, EnterOrSpaceClicksTheFocusedButtonOnce) {
    CButton b(d);
    b.Create(7, "", "", 0, false, 0, 10, 10, 60, 20, 60, 20);
    EXPECT_FALSE(Char(b, 13));  // not focused
    b.SetFocus(true);
    EXPECT_TRUE(Char(b, 13));
    EXPECT_TRUE(Char(b, 32));
    EXPECT_FALSE(Char(b, 'a'));
    // Windows gives both a key-down and a character message for one Enter; acting on both would
    // click twice.
    EXPECT_FALSE(Char(b, 13, WM_KEYDOWN));
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 0 of 7", "d event 0 of 7"}));
}

TEST_F(ButtonTest, TabAndIconButtonFrames) {
    CTabButton tab(d);
    tab.Create(1, "", kSheet, 2, false, 0, 10, 10, 16, 8, 16, 8);
    auto drawn = [this](CControllerObj& c) {
        testsupport::RecordingGraphics rec;
        c.Draw(100, 50, 0);
        return rec.Records().empty() ? -1 : rec.Records()[0].frame;
    };
    // A tab does not follow the plain button's order: f is the selected or pressed picture and f +
    // 1 the resting one. Disabled is f + 3 = 5, even after the press.
    EXPECT_EQ(drawn(tab), 3);  // f + 1
    tab.m_siSelected = 1;
    EXPECT_EQ(drawn(tab), 2);
    tab.m_siSelected = 0;
    tab.SetLeftPressed(true);
    EXPECT_EQ(drawn(tab), 2);
    tab.Enable(false);
    EXPECT_EQ(drawn(tab), 5);
    tab.m_bFrameFlag = true;
    EXPECT_EQ(drawn(tab), -1);  // no image with the frame flag

    CIconButton icon(d);
    icon.Create(2, "", kSheet, 2, false, 0, 10, 10, 16, 8, 16, 8);
    icon.SetIconFile(kSheet);
    icon.SetIconFrame(9);
    icon.SetIconOffset(3, 4);
    icon.m_siDrawMode = 1;  // ignored: always opaque
    // Focus alone gives f + 1 = 3 here, where a plain button would take f + 2; it needs the mouse
    // over it to show 4.
    icon.m_bFocus = true;
    testsupport::RecordingGraphics rec;
    icon.Draw(100, 50, 0);
    ASSERT_EQ(rec.Records().size(), 2u);
    EXPECT_EQ(rec.Records()[0].call, eSprDraw::Spr);
    EXPECT_EQ(rec.Records()[0].frame, 3);  // focus without the mouse shows pressed
    EXPECT_EQ(rec.Records()[1].frame, 9);
    // Dialog origin, control position and icon offset add up: 100 + 10 + 3 = 113 and 50 + 10 + 4 =
    // 64.
    EXPECT_EQ(rec.Records()[1].x, 113);
    EXPECT_EQ(rec.Records()[1].y, 64);
    icon.m_bMouseOver = true;
    EXPECT_EQ(drawn(icon), 4);
}

TEST_F(ButtonTest, GlowStepsUpWhileOverAndBackDownAfter) {
    CButton b(d);
    b.Create(1, "", kSheet, 0, true, 3, 10, 10, 16, 8, 16, 8);
    b.m_bGlow = true;
    std::vector<SI32> frames;
    auto draw = [&] {
        testsupport::RecordingGraphics rec;
        b.Draw(0, 0, 0);
        frames.push_back(rec.Records().empty() ? -1 : rec.Records()[0].frame);
    };
    b.m_bMouseOver = true;
    draw(), draw(), draw(), draw();
    b.m_bMouseOver = false;
    draw(), draw(), draw(), draw();
    // Each Draw is one step. With the mouse over, it starts at 3 x 2 = 6 and rises by 3 until it
    // holds at 12; once the mouse is gone it falls through 9 and 6 and then rests at the normal
    // frame 0.
    EXPECT_EQ(frames, (std::vector<SI32>{6, 9, 12, 12, 9, 6, 0, 0}));
}

}  // namespace
