/*
 * Drives check boxes, radio buttons, an image control and an outline through synthetic mouse, key
 * and draw calls, then checks their state, the events the dialog logs and the pixels or sprite
 * records they leave. The controls sit in one dialog placed at (100, 50). Mouse points are given
 * in dialog coordinates, while drawing takes the dialog's screen position, so a control at x 10 is
 * hit from 10 but drawn from 110. The event log and the capture list build up within a test, so a
 * test clears the log before checking a new sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interface/CCheckBox.h"
#include "interface/CImageStatic.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;
using namespace platform;

namespace {

class CheckAndImageTest : public DrawTest {
protected:
    // The sheets are written before any control is created, so they are there when a control loads
    // its images. The log is emptied last, leaving Events() with only what the test itself causes.
    void SetUp() override {
        DrawTest::SetUp();
        dir.Write(kCheckBoxSheet, TileSheet(14, 12, 12));
        dir.Write("NInterface/Test/Sheet.Spr", TileSheet(4, 4, 4));
        d = TestDialog::Make("d", 5, 100, 50, 300, 200);
        Log().clear();
    }
    // Press and release share one point; a test that needs them apart sends the two messages
    // itself.
    void Click(CControllerObj& c, SI16 x, SI16 y) {
        Mouse(c, WM_LBUTTONDOWN, x, y);
        Mouse(c, WM_LBUTTONUP, x, y);
    }
    // The fixture owns the button and the returned pointer only borrows it. It stays valid as the
    // vector grows, because only the owning pointers move. Creation order fixes the index in
    // radios and so the position in States().
    CRadioButton* Radio(SI16 id, SI32 group, SI16 y) {
        auto* r = new CRadioButton(d);
        radios.emplace_back(r);
        r->Create(id, "", "", 0, false, 0, 10, y, 100, 12, 100, 12, group);
        return r;
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (const auto& r : radios) out.push_back(r->m_bChecked);
        return out;
    }

    TestDialog* d = nullptr;
    std::vector<std::unique_ptr<CRadioButton>> radios;
};

TEST_F(CheckAndImageTest, CheckBoxTogglesOnAReleaseInsideOnly) {
    CCheckBox box(d);
    box.Create(3, "ab", "", 0, false, 0, 10, 10, 100, 12, 100, 12);
    EXPECT_EQ(box.m_siKind, CONTROLLER_KIND_CHECKBOX);
    Click(box, 20, 15);
    EXPECT_TRUE(box.m_bChecked);
    Click(box, 20, 15);
    EXPECT_FALSE(box.m_bChecked);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 6 of 3", "d event 6 of 3"}));
    EXPECT_TRUE(captures.empty());  // no capture is taken

    // pressed, left and released outside: nothing; the press stays, so a release inside toggles
    EXPECT_TRUE(Mouse(box, WM_LBUTTONDOWN, 20, 15));
    // The press point was inside, but the release at x 200 is past the control, so it goes
    // unhandled and the event count stays at two.
    EXPECT_FALSE(Mouse(box, WM_LBUTTONUP, 200, 15));
    EXPECT_FALSE(box.m_bChecked);
    EXPECT_EQ(Events().size(), 2u);
    EXPECT_TRUE(Mouse(box, WM_LBUTTONUP, 20, 15));
    EXPECT_TRUE(box.m_bChecked);

    // Enter on the focused box clicks it and keeps the state
    Log().clear();
    // The presses above gave the box its focus; the Enter check depends on it, so the test stops
    // here if it is missing.
    ASSERT_TRUE(box.m_bFocus);
    uintptr_t enter = 13;
    intptr_t none = 0;
    EXPECT_TRUE(box.KeyProc(WM_CHAR, &enter, &none));
    EXPECT_TRUE(box.m_bChecked);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 0 of 3"}));
    // Called this way, SetCheck sends no event: the log still holds just the one from Enter.
    box.SetCheck(false, CONTROLLER_KIND_CHECKBOX, false);
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(CheckAndImageTest, CaptionAndHitRectangleLeaveTheBoxOut) {
    CCheckBox box(d);
    box.Create(3, "ab", "", 0, false, 0, 10, 10, 100, 20, 100, 20);
    // The 100-pixel width loses the 12 pixels of the box, leaving 88. Starting at x 10, the last
    // column inside is 97.
    EXPECT_EQ(box.m_siWidth, 88);
    EXPECT_TRUE(box.IsInside(97, 15));
    EXPECT_FALSE(box.IsInside(98, 15));
    // the caption centred in (1, 1, 86, 18): "ab" is 14 pixels wide, the cell 13 high
    auto caption = Unpack(box.GetTextImage(), box.m_siWidth, box.m_siHeight);
    // Row 3 is where the text starts: the rectangle is 17 high and the cell 13, so 1 + (17 - 13) /
    // 2 = 3.
    const std::vector<ReadChar> line = ReadLine(*caption, 3, 0, 88, kScreen);
    ASSERT_EQ(TextOf(line), "ab");
    // 1 + (85 - 14) / 2 is 36 in integer division, the same 36 used for the screen pixel below.
    EXPECT_EQ(line[0].x, 1 + (85 - 14) / 2);

    // the box frame, the mark when checked, then the caption 12 pixels to the right
    testsupport::RecordingGraphics rec;
    box.Draw(100, 50, 0);
    box.m_bChecked = true;
    box.Draw(100, 50, 0);
    // The unchecked draw leaves one record and the checked draw two; the caption adds none.
    ASSERT_EQ(rec.Records().size(), 3u);
    EXPECT_EQ(rec.Records()[0].frame, 7);
    EXPECT_EQ(rec.Records()[1].frame, 7);
    EXPECT_EQ(rec.Records()[2].frame, 8);
    EXPECT_EQ(rec.Records()[2].x, 110);
    EXPECT_EQ(Screen().GetPixel(110 + 12 + 36, 60 + 3), Pixel565(0));
}

TEST_F(CheckAndImageTest, RadioClickChecksItAndUnchecksItsGroupWithEvents) {
    Radio(1, 2, 10);
    CRadioButton* second = Radio(2, 2, 30);
    Radio(3, 2, 50);
    Radio(4, 3, 70)->m_bChecked = true;
    radios[0]->m_bChecked = true;
    EXPECT_EQ(second->m_siKind, CONTROLLER_KIND_RADIOBUTTON);
    Click(*second, 20, 35);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false, true}));
    // The clicked button reports first, then the others of its group in creation order. Button 3
    // reports although it was already unchecked, and button 4, in group 3, stays silent.
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 5 of 2", "d event 5 of 1", "d event 5 of 3"}));
    // a click on the checked one sends them again
    Log().clear();
    Click(*second, 20, 35);
    EXPECT_EQ(Events().size(), 3u);

    // Select sends nothing and leaves the other groups
    Log().clear();
    radios[2]->Select();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(Events().empty());
}

TEST_F(CheckAndImageTest, RadioButtonsWithoutAGroupFormOneGroup) {
    Radio(1, -1, 10);
    Radio(2, -1, 30);
    // Group 0 is a real group, so this button keeps its check when Select clears the one checked
    // in group -1.
    Radio(3, 0, 50)->m_bChecked = true;
    radios[1]->m_bChecked = true;
    radios[0]->Select();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    // drawn with the radio frames
    testsupport::RecordingGraphics rec;
    radios[0]->Draw(0, 0, 0);
    ASSERT_EQ(rec.Records().size(), 2u);
    EXPECT_EQ(rec.Records()[0].frame, 9);
    EXPECT_EQ(rec.Records()[1].frame, 13);
}

// ---- Image static ----

TEST_F(CheckAndImageTest, ImageStaticReportsPressDragAndReleaseWithThePoint) {
    CImageStatic image(d);
    image.Create(4, "", 0, false, 0, 10, 20, 50, 40, 50, 40);
    EXPECT_TRUE(Mouse(image, WM_LBUTTONDOWN, 15, 25));
    SI32 x = 0, y = 0;
    image.GetMousePos(&x, &y);
    EXPECT_EQ(std::vector<SI32>({x, y}), std::vector<SI32>({5, 5}));
    EXPECT_EQ(d->m_pFocusController, &image);
    EXPECT_TRUE(Mouse(image, WM_MOUSEMOVE, 200, 300));  // dragging, even outside
    image.GetMousePos(&x, &y);
    // The point is relative to the control and not clamped to it: 200 - 10 = 190 and 300 - 20 =
    // 280.
    EXPECT_EQ(std::vector<SI32>({x, y}), std::vector<SI32>({190, 280}));
    EXPECT_TRUE(Mouse(image, WM_LBUTTONUP, 200, 300));
    EXPECT_FALSE(image.IsLeftPressed());
    // The press takes the capture and the release gives it back, even with the pointer outside.
    EXPECT_EQ(captures, (std::vector<bool>{true, false}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 8 of 4", "d event 13 of 4"}));
    EXPECT_FALSE(Mouse(image, WM_LBUTTONUP, 15, 25));  // no press: not handled

    Log().clear();
    EXPECT_FALSE(Mouse(image, WM_MOUSEMOVE, 16, 26));  // a move over it is reported, not used
    EXPECT_TRUE(Mouse(image, WM_LBUTTONDBLCLK, 16, 26));
    EXPECT_TRUE(Mouse(image, WM_LBUTTONUP, 17, 27));
    EXPECT_TRUE(Mouse(image, WM_RBUTTONDOWN, 16, 26));
    EXPECT_TRUE(Mouse(image, WM_RBUTTONUP, 18, 28));
    EXPECT_FALSE(Mouse(image, WM_RBUTTONDOWN, 100, 26));
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 14 of 4", "d event 9 of 4", "d event 10 of 4",
                                                  "d event 11 of 4", "d event 12 of 4"}));
    image.GetMousePos(&x, &y);
    // The last accepted message gives 18 - 10 and 28 - 20. The right press rejected at x 100 left
    // no trace in the point.
    EXPECT_EQ(std::vector<SI32>({x, y}), std::vector<SI32>({8, 8}));
}

TEST_F(CheckAndImageTest, ImageStaticWheelCountsWholeNotches) {
    CImageStatic image(d);
    image.Create(4, "", 0, false, 0, 10, 20, 50, 40, 50, 40);
    // The delta travels in the high word of wParam. Passing through UI16 first keeps a negative
    // value from spreading its sign bits above that word.
    auto wheel = [](SI16 delta) { return static_cast<uintptr_t>(static_cast<UI16>(delta)) << 16; };
    EXPECT_TRUE(Mouse(image, WM_MOUSEWHEEL, 15, 25, wheel(-120)));
    EXPECT_EQ(image.m_siWheelSteps, -1);
    // Half a notch is handled and still sends an event, but 60 / 120 truncates to 0 steps. The
    // field holds this message's steps, not a running total: it goes -1, 0, 3.
    EXPECT_TRUE(Mouse(image, WM_MOUSEWHEEL, 15, 25, wheel(60)));
    EXPECT_EQ(image.m_siWheelSteps, 0);
    EXPECT_TRUE(Mouse(image, WM_MOUSEWHEEL, 15, 25, wheel(360)));
    EXPECT_EQ(image.m_siWheelSteps, 3);
    EXPECT_FALSE(Mouse(image, WM_MOUSEWHEEL, 100, 25, wheel(120)));
    EXPECT_EQ(Events(), std::vector<std::string>(3, "d event 15 of 4"));
}

TEST_F(CheckAndImageTest, OutlineIsSlicedOrEngravedAndNothingInModeOne) {
    COutLine outline(d);
    outline.Create(9, "ignored", "", 0, false, 0, 10, 10, 20, 12, 20, 12);
    outline.m_siDrawMode = 1;
    outline.Draw(100, 50, 0);
    EXPECT_EQ(Frames(60, 105, 135), std::string(30, '.'));

    outline.m_siDrawMode = 0;
    // The mode is read at draw time, so changing it takes effect without another Create.
    outline.Draw(100, 50, 0);
    const UI16 dark = g_GraphicsDevice.MakeRGB(115, 130, 175), light = g_GraphicsDevice.MakeRGB(248, 240, 224);
    const SI32 X = 110, Y = 60, W = 20, H = 12;
    struct Pixel {
        SI32 x, y;
        UI16 color;
    };
    // The light lines reach one pixel beyond the 20 by 12 control: column 129 is dark at the top
    // and column 130 light, row 71 dark and row 72 light.
    const Pixel pixels[] = {
        {X, Y, dark},         {X + W - 1, Y, dark},     {X, Y + H - 1, dark},        // the outline
        {X + 1, Y + 1, light}, {X + W - 2, Y + 1, light}, {X + 1, Y + H - 2, light},  // inner top and left
        {X + 1, Y + H, light}, {X + W, Y + H, light},   {X + W, Y + 1, light},       // outer bottom and right
        {X + 2, Y + 2, kScreen}, {X + W - 1, Y + H - 1, dark},
    };
    for (const Pixel& p : pixels) EXPECT_EQ(Screen().GetPixel(p.x, p.y), p.color) << p.x << "," << p.y;

    // Wipes the engraved frame, whose top line would otherwise still show at x 118 and 119 in the
    // row read below.
    Screen().Fill(kScreen);
    outline.Create(9, "", "NInterface/Test/Sheet.Spr", 0, true, 1, 10, 10, 20, 12, 8, 4);
    outline.Draw(100, 50, 0);
    // The tiles cover x 110 to 117, the surface width of 8, and not the control's width of 20.
    EXPECT_EQ(Frames(60, 109, 120), ".00000000..");  // over the surface size
}

}  // namespace
