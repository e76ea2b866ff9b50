/*
 * Checks what dialogs put on the screen and in which order: sliced frames, titles, fading, the
 * close button and pixel-exact hit tests. Two kinds of evidence are used: pixels read back from
 * the screen surface, and recorded sprite draws with their frame, place and alpha level. The
 * logging dialogs and controls write to the same log as the frame recorder, so one list shows the
 * relative order of frame, children, controls and open lists. Pixels stay on the screen between
 * draws, so a test has to refill it before checking that something is no longer drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceDraw.h"
#include "platform/Clock.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;

namespace {

constexpr char kSheet[] = "NInterface/Test/Sheet.Spr";  // nine 4 x 4 tiles

class DialogDrawTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        dir.Write(kSheet, TileSheet(12, 4, 4));
    }
    const CSprFile* Sheet() { return mgr->GetSprCache().GetSpr(kSheet); }
};

// ---- The sliced frame ----

TEST_F(DialogDrawTest, FrameRectMatchesItsReferencesForEveryPieceCount) {
    // The digits in rows are the frame numbers seen on the screen and a dot is untouched
    // background. With three pieces, row chooses whether they run across (true) or down (false);
    // first is the frame the pieces are counted from.
    struct Case {
        SI16 pieces;
        bool row;
        SI16 first, w, h;
        std::vector<std::string> rows;  // from (2, 3); one column and row of screen around it
    };
    // In the nine-piece case the corner pieces win over the middle ones. The right column starts
    // at 2 + 10 - 4 = 8, leaving two pixels of frame 1, and the bottom row starts at 3 + 6 - 4 =
    // 5, leaving two lines of frame 0. No line is left for frames 3 to 5. In the three-piece row
    // the middle tile moves to 2 + 10 - 8 = 4 and covers half of frame 0.
    const Case cases[] = {
        // 10 x 6: the last column (at 8) covers half of the middle one, the last row half of the first
        {9, true, 0, 10, 6,
         {"............", ".0000112222.", ".0000112222.", ".6666778888.", ".6666778888.", ".6666778888.",
          ".6666778888.", "............"}},
        // a middle tile that would reach into the last column is pulled back to x + width - 8
        {3, true, 0, 10, 6,
         {"............", ".0011112222.", ".0011112222.", ".0011112222.", ".0011112222.", ".0011112222.",
          ".0011112222.", "............"}},
        {3, false, 0, 6, 10,
         {"........", ".000000.", ".000000.", ".111111.", ".111111.", ".111111.", ".111111.", ".222222.",
          ".222222.", ".222222.", ".222222.", "........"}},
        {1, true, 2, 6, 5, {"........", ".222222.", ".222222.", ".222222.", ".222222.", ".222222.", "........"}},
    };
    for (const Case& k : cases) {
        // Cases cover different areas, so pixels left from the previous case would show up in the
        // border of the next one.
        Screen().Fill(kScreen);
        DrawFrameRect(Sheet(), 0, k.first, 16, 2, 3, k.w, k.h, k.pieces, k.row);
        for (size_t r = 0; r < k.rows.size(); ++r)
            EXPECT_EQ(Frames(static_cast<int>(r) + 2, 1, 1 + static_cast<int>(k.rows[r].size())), k.rows[r])
                << "pieces " << k.pieces << " row " << k.row << " line " << r;
    }
}

TEST_F(DialogDrawTest, FrameRectDrawsNothingForOtherPieceCountsAndModesAndTranslucentInModeOne) {
    testsupport::RecordingGraphics rec;
    // Three calls that must draw nothing, each for one reason: a piece count of 2, a draw mode of
    // 2, and no sheet.
    DrawFrameRect(Sheet(), 0, 0, 16, 2, 3, 10, 6, 2, true);
    DrawFrameRect(Sheet(), 2, 0, 16, 2, 3, 10, 6, 9, true);
    DrawFrameRect(nullptr, 0, 0, 16, 2, 3, 10, 6, 9, true);
    EXPECT_TRUE(rec.Records().empty());
    // The pixels are checked as well as the records, so a draw that bypassed the recorder would
    // still be noticed.
    EXPECT_EQ(Frames(5, 0, 14), "..............");
    // One 4 x 4 tile repeated over 8 x 4 gives two draws. In mode 1 both must be alpha draws
    // carrying the level passed in, 7.
    DrawFrameRect(Sheet(), 1, 0, 7, 2, 3, 8, 4, 1, true);
    ASSERT_EQ(rec.Records().size(), 2u);
    for (const sSprDrawRecord& r : rec.Records()) {
        EXPECT_EQ(r.call, eSprDraw::Alpha);
        EXPECT_EQ(r.level, 7);
    }
}

// ---- DrawDialog ----

// Logs its own drawing and, once per draw, where the frame was drawn relative to the title.
class PaintDialog : public TestDialog {
public:
    explicit PaintDialog(std::string name) : TestDialog(std::move(name)) {}
    void DrawBack(SI16 x, SI16 y) override {
        Log().push_back(name + " back " + std::to_string(x) + "," + std::to_string(y) + (annotate ? annotate() : ""));
    }
    static inline std::function<std::string()> annotate;  // added to the DrawBack lines
    void DrawFront(SI16, SI16) override { Log().push_back(name + " front"); }
    void DrawAfter(CSurface16*, SI16, SI16) override { Log().push_back(name + " after"); }
};

// A control that logs its draw with the mode and level it is drawn in.
class DrawControl : public CControllerObj, public CComboListDrawer {
public:
    DrawControl(CDialogController* parent, std::string name) : CControllerObj(parent), name(std::move(name)) {}
    // Logs the mode and level fields as they are during the draw. Fading changes them just for
    // that time, so reading them after DrawDialog returns would miss the values used.
    void Draw(SI16 x, SI16 y, SI16) override {
        Log().push_back(name + " draw " + std::to_string(x) + "," + std::to_string(y) + " mode " +
                        std::to_string(m_siDrawMode) + " level " + std::to_string(m_siAlphaLevel));
    }
    void DrawComboList(SI16 x, SI16 y) override {
        Log().push_back(name + " list " + std::to_string(x) + "," + std::to_string(y));
    }
    std::string name;
};

// Logs the frame's first tile and whether the title was already on the screen then.
class FrameRecorder : public ISprDrawRecorder {
public:
    // The recorder installs itself for its own lifetime, and the destructor takes it out again so
    // that the graphics object keeps no pointer to a dead recorder.
    FrameRecorder(const void* sheet, UI16 titleInk) : m_sheet(sheet), m_ink(titleInk) {
        g_Graphics.SetDrawRecorder(this);
    }
    ~FrameRecorder() override { g_Graphics.SetDrawRecorder(nullptr); }
    void OnSprDraw(const sSprDrawRecord& r) override {
        // A sliced frame makes many draws from the same sheet. Only the first is logged, which
        // gives one line that can be placed in the expected order.
        if (r.image != m_sheet || logged) return;
        logged = true;
        Log().push_back(std::string("frame ") + (TitleShown() ? "after" : "before") + " the title");
    }
    // Scans the whole back buffer for one pixel of the title's colour. This works as long as
    // nothing else on the screen uses that colour, and a title from an earlier draw counts too
    // until the screen is refilled.
    bool TitleShown() const {
        const CSurface16& s = *g_GraphicsDevice.GetBackBuffer();
        for (int y = 0; y < s.GetHeight(); ++y)
            for (int x = 0; x < s.GetWidth(); ++x)
                if (s.GetPixel(x, y) == m_ink) return true;
        return false;
    }
    bool logged = false;

private:
    const void* m_sheet;
    UI16 m_ink;
};

// The caller's vector owns the control; the dialog only lists it once Create has run. Each control
// sits at 10,10 in its dialog, yet the log shows the place handed to Draw, which does not include
// that offset.
DrawControl* Add(TestDialog* d, const char* name, SI16 id, SI16 kind, std::vector<std::unique_ptr<CControllerObj>>& own) {
    auto* c = new DrawControl(d, name);
    own.emplace_back(c);
    c->Create(id, kind, "", 0, true, 9, 10, 10, 20, 20, 20, 20);
    return c;
}

TEST_F(DialogDrawTest, DrawDialogOrderAndOffsets) {
    auto* d = new PaintDialog("d");
    d->CreateDialog(5, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "T", kSheet, 0, true, 9, 100, 50, 60, 40, true,
                    false, false, 0);
    auto* a = new PaintDialog("a");
    d->children.emplace_back(a);
    a->CreateDialog(5, DIALOG_KIND_CHILD, d, &TestDialog::Callback, "", "", 0, true, 9, 5, 6, 30, 20, true, false, false, 0);
    auto* hidden = new PaintDialog("hidden");
    d->children.emplace_back(hidden);
    hidden->CreateDialog(5, DIALOG_KIND_CHILD, d, &TestDialog::Callback, "", "", 0, true, 9, 0, 0, 30, 20, true, false,
                         false, 0);
    // The hidden child and the hidden combo box c2 below are there to be missing: none of their
    // names may appear in the expected log.
    hidden->Show(false);
    auto* b = new PaintDialog("b");
    d->children.emplace_back(b);
    b->CreateDialog(5, DIALOG_KIND_CHILD, d, &TestDialog::Callback, "", "", 0, true, 9, 7, 8, 30, 20, true, false, false, 0);
    std::vector<std::unique_ptr<CControllerObj>> own;
    Add(d, "c1", 1, CONTROLLER_KIND_BUTTON, own);
    Add(d, "c2", 2, CONTROLLER_KIND_COMBOBOX, own)->Show(false);
    Add(d, "c3", 3, CONTROLLER_KIND_COMBOBOX, own);
    Add(b, "bc", 1, CONTROLLER_KIND_COMBOBOX, own);
    Add(hidden, "hc", 1, CONTROLLER_KIND_COMBOBOX, own);
    ASSERT_TRUE(d->m_bTitleReady);

    // Drops whatever creating and hiding the dialogs logged, so that the comparison below covers
    // one draw alone.
    Log().clear();
    // The title is found by its colour, converted to the 16-bit pixel value that the back buffer
    // holds.
    FrameRecorder frames(Sheet(), Pixel565(InterfaceRGB(80, 100, 135)));
    PaintDialog::annotate = [&frames] { return frames.TitleShown() ? "" : " without the title"; };
    d->DrawDialog(1, 2);
    // The hook is static and captures the local recorder by reference, so it must be emptied
    // before that recorder is destroyed.
    PaintDialog::annotate = nullptr;
    // The dialog is at 100,50 and is drawn with offset 1,2, which gives 101,52. Child b is at 7,8
    // inside it, so its control is drawn at 101 + 7, 52 + 8 = 108,60. If a child's back were drawn
    // before the title, its line would end in "without the title".
    const std::vector<std::string> want = {
        "frame before the title",
        "a back 101,52",     "a front",      // after the title; children get the dialog's place
        "b back 101,52",     "bc draw 108,60 mode 0 level 12", "b front",
        "d back 1,2",                        // DrawBack gets the offset DrawDialog was given
        "c3 draw 101,52 mode 0 level 12",    // the last created first: the first created ends on top
        "c1 draw 101,52 mode 0 level 12",
        "d front",
        "bc list 108,60",                    // the children's open lists first, then the dialog's
        "c3 list 101,52",
    };
    EXPECT_EQ(Log(), want);
    EXPECT_TRUE(frames.TitleShown());

    // a child draws its controls but no lists of its own; a hidden dialog draws nothing
    Log().clear();
    // Drawn directly, the child does not look up its parent's place: with offset 0,0 its control
    // gets just the child's own 7,8.
    b->DrawDialog(0, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"b back 0,0", "bc draw 7,8 mode 0 level 12", "b front"}));
    // Wipes the title of the earlier draw, which TitleShown would otherwise still find after the
    // hidden dialog has drawn nothing.
    Screen().Fill(kScreen);
    d->Show(false);
    Log().clear();
    d->DrawDialog(1, 2);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(frames.TitleShown());
    // The controls go while their dialogs still exist, because a control that is destroyed is
    // taken off its parent's list.
    own.clear();
}

TEST_F(DialogDrawTest, FadingSkipsBackFrontAndListsAndLeavesModeZeroControlsAtSixteen) {
    auto* d = new PaintDialog("d");
    d->CreateDialog(5, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", kSheet, 0, true, 9, 100, 50, 60, 40, true,
                    false, false, 0);
    auto* child = new PaintDialog("child");
    d->children.emplace_back(child);
    child->CreateDialog(5, DIALOG_KIND_CHILD, d, &TestDialog::Callback, "", "", 0, true, 9, 5, 6, 30, 20, true, false,
                        false, 0);
    std::vector<std::unique_ptr<CControllerObj>> own;
    DrawControl* opaque = Add(d, "opaque", 1, CONTROLLER_KIND_COMBOBOX, own);
    DrawControl* clear = Add(d, "clear", 2, CONTROLLER_KIND_BUTTON, own);
    // A control that is already translucent is scaled from its own level: 10 x 50 / 100 = 5. The
    // opaque one takes the level of the fade, 8.
    clear->m_siDrawMode = 1;
    clear->m_siAlphaLevel = 10;
    Add(child, "cc", 1, CONTROLLER_KIND_BUTTON, own);

    testsupport::RecordingGraphics rec;
    Log().clear();
    d->DrawDialogFading(0, 0, 50);  // level 50 x 16 / 100 = 8
    // The child's control comes first, at 100 + 5, 50 + 6. The dialog's own controls follow, last
    // created first. Although "opaque" is a combo box, it gets no list line while fading.
    EXPECT_EQ(Log(), (std::vector<std::string>{"cc draw 105,56 mode 1 level 8", "clear draw 100,50 mode 1 level 5",
                                               "opaque draw 100,50 mode 1 level 8"}));
    // A mode 0 control goes back to mode 0 but ends with level 16, not the 12 a new control starts
    // with. A mode 1 control gets both its values back.
    EXPECT_EQ(opaque->m_siDrawMode, 0);
    EXPECT_EQ(opaque->m_siAlphaLevel, 16);
    EXPECT_EQ(clear->m_siDrawMode, 1);
    EXPECT_EQ(clear->m_siAlphaLevel, 10);
    // a sliced frame in draw mode 0 stays opaque while fading
    ASSERT_FALSE(rec.Of(eSprDraw::Spr).empty());
    EXPECT_TRUE(rec.Of(eSprDraw::Alpha).empty());

    // a single frame in mode 0 fades at the level; in mode 1 at percent x its level / 100
    rec.Clear();
    // Without the frame flag the sheet is drawn as one picture, so each of the two fades below
    // adds exactly one record.
    d->m_bFrameFlag = false;
    d->DrawDialogFading(0, 0, 50);
    d->m_siDrawMode = 1;
    d->m_siAlphaLevel = 12;
    d->DrawDialogFading(0, 0, 50);
    const auto alpha = rec.OfImage(Sheet());
    ASSERT_EQ(alpha.size(), 2u);
    EXPECT_EQ(alpha[0].call, eSprDraw::Alpha);
    EXPECT_EQ(alpha[0].level, 8);
    // The dialog's own level scales with the percentage: 12 x 50 / 100 = 6.
    EXPECT_EQ(alpha[1].level, 6);
    own.clear();
}

TEST_F(DialogDrawTest, ManagerDrawsBackToFrontFadingWhileTheFadeInRuns) {
    // A fixed clock makes the elapsed part of the fade, and so the alpha level, exact.
    platform::SetFakeClock(10000);
    auto* back = new PaintDialog("back");
    back->CreateDialog(5, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 100, 100, 60, 40, true,
                       false, false, 0);
    auto* front = new PaintDialog("front");
    front->CreateDialog(6, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 300, 100, 60, 40,
                        true, false, false, 0);
    auto* hidden = new PaintDialog("hidden");
    hidden->CreateDialog(7, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 300, 300, 60, 40,
                         true, false, false, 0);
    hidden->Show(false);
    std::vector<std::unique_ptr<CControllerObj>> own;
    Add(front, "fc", 1, CONTROLLER_KIND_BUTTON, own);
    front->m_uiFadeInTime = 1000;
    // Opened 250 ms ago with a fade of 1000 ms, the dialog is at 25 percent, which is level 16 x
    // 25 / 100 = 4.
    front->m_uiOpenTime = 10000 - 250;

    Log().clear();
    mgr->Draw(&Screen(), 3, 4);
    // The dialog behind is drawn in full. The one in front is fading, so its back and front are
    // skipped, but its DrawAfter still runs. The control's place is 300 + 3, 100 + 4.
    EXPECT_EQ(Log(), (std::vector<std::string>{"back back 3,4", "back front", "back after",
                                               "fc draw 303,104 mode 1 level 4", "front after"}));
    // Now 250 + 751 = 1001 ms have passed, one more than the fade takes, so the normal drawing
    // path is used. The control still shows the level 16 that the fade left behind.
    platform::SetFakeClock(10000 + 751);
    Log().clear();
    mgr->Draw(&Screen(), 3, 4);
    EXPECT_EQ(Log(), (std::vector<std::string>{"back back 3,4", "back front", "back after", "front back 3,4",
                                               "fc draw 303,104 mode 0 level 16", "front front", "front after"}));
    // The manager must not leave a surface locked once its draw has returned.
    EXPECT_EQ(g_GraphicsDevice.GetLockedSurface(), nullptr);
    own.clear();
    // The fake clock is global state, so it is removed before another test runs.
    platform::ClearFakeClock();
}

TEST_F(DialogDrawTest, TheCloseButtonIsAButtonThatDrawsItsStatesAndClicksControlZero) {
    constexpr char kCloseSheet[] = "NInterface/Button/Button_16X15_00_000.Spr";
    // The dialog is never told this path; it loads its close button picture from there by itself,
    // so the test has to supply a sheet under exactly this name.
    dir.Write(kCloseSheet, TileSheet(60, 16, 15));
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 100, 80, true);
    const void* sheet = mgr->GetSprCache().GetSpr(kCloseSheet);
    // Redraws the dialog and returns place and frame of the close button. If the sheet was drawn
    // not at all or more than once the result is empty, so the comparison fails instead of looking
    // at the wrong record.
    auto drawn = [&] {
        testsupport::RecordingGraphics rec;
        d->DrawDialog(0, 0);
        const std::vector<sSprDrawRecord> r = rec.OfImage(sheet);
        return r.size() == 1 ? std::vector<SI32>{r[0].x, r[0].y, r[0].frame} : std::vector<SI32>{};
    };
    // The dialog is at 100,100 and 100 wide, so the button is at 100 + 100 - 20 = 180 and 100 + 2
    // = 102. The mouse point 185,108 used below lies inside its 16 x 15 picture.
    EXPECT_EQ(drawn(), (std::vector<SI32>{180, 102, 56}));  // one frame at (width - 20, 2)
    Mouse(platform::WM_MOUSEMOVE, 185, 108);
    EXPECT_EQ(drawn(), (std::vector<SI32>{180, 102, 58}));  // over
    Mouse(platform::WM_LBUTTONDOWN, 185, 108);
    EXPECT_EQ(drawn(), (std::vector<SI32>{180, 102, 57}));  // pressed
    // Cleared between press and release, so the event line checked below can only come from the
    // release.
    Log().clear();
    Mouse(platform::WM_LBUTTONUP, 185, 108);
    EXPECT_EQ(Log(), (std::vector<std::string>{"d event 0 of 0"}));
}

// ---- The title ----

// The bounding box of the pixels of one colour on the screen: left, top, right, bottom (inclusive).
std::vector<int> InkBox(const CSurface16& s, UI16 ink) {
    // The box starts inside out, so the first matching pixel sets all four sides. With no match
    // the right and bottom stay -1, which callers can test for.
    int l = s.GetWidth(), t = s.GetHeight(), r = -1, b = -1;
    for (int y = 0; y < s.GetHeight(); ++y)
        for (int x = 0; x < s.GetWidth(); ++x)
            if (s.GetPixel(x, y) == ink) {
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
            }
    return {l, t, r, b};
}

TEST_F(DialogDrawTest, TitleIsOneCentredLineAtTheOffsetAndFollowsTheWidth) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 50, 100, 80);
    const UI32 color = InterfaceRGB(200, 10, 10);
    d->SetTitle("Title", color, 13, 5, 2);
    ASSERT_TRUE(d->m_bTitleReady);
    ASSERT_NE(d->GetTitleSurface(), nullptr);
    EXPECT_EQ(d->GetTitleSurface()->GetWidth(), 100);
    EXPECT_EQ(d->GetTitleSurface()->GetHeight(), 20);
    // rendered at (3, 1) of its surface, centred in rows 1 to 18: the cell's top at row 3
    d->DrawDialog(0, 0);
    const UI16 ink = Pixel565(color);
    // Numerically the box is 111 to 139 across and 55 to 62 down. Five letters make four steps of
    // 7 pixels, hence the 28 between left and right.
    EXPECT_EQ(InkBox(Screen(), ink), (std::vector<int>{100 + 5 + 3 + 3, 50 + 2 + 3, 100 + 5 + 3 + 3 + 4 * 7, 50 + 2 + 3 + 7}));
    EXPECT_EQ(TextOf(ReadLine(Screen(), 55, 0, kW, kScreen)), "Title");
    EXPECT_EQ(fontsMade.back().height, 13);
    EXPECT_EQ(fontsMade.back().weight, 400);
    EXPECT_STREQ(fontsMade.back().face, "Tahoma");

    // a new width makes a new surface; an empty text clears the title
    d->m_siWidth = 140;
    d->SetTitle("Title", color, 13, 0, 0);
    EXPECT_EQ(d->GetTitleSurface()->GetWidth(), 140);
    EXPECT_TRUE(d->m_bTitleReady);
    d->SetTitle("", color, 13, 0, 0);
    EXPECT_FALSE(d->m_bTitleReady);
    EXPECT_STREQ(d->m_szTitle, "");
    // The title drawn earlier is still on the screen and would be found again without this.
    Screen().Fill(kScreen);
    d->DrawDialog(0, 0);
    EXPECT_EQ(InkBox(Screen(), ink)[2], -1);
}

// ---- The pixel hit test ----

TEST_F(DialogDrawTest, PixelHitTestWithoutTheFrameFlagTakesOnlyOpaquePixels) {
    // Two 8 x 8 frames with a transparent pixel at 3,4. The control has the same size as a frame,
    // so a point inside it maps directly to a pixel.
    dir.Write("NInterface/Test/Holed.Spr", TileSheet(2, 8, 8, {{3, 4}}));
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 200, 200);
    TestControl* c = d->AddControl("c", 1, CONTROLLER_KIND_BUTTON, 10, 20, 8, 8);
    std::strcpy(c->m_szImageFile, "NInterface/Test/Holed.Spr");
    c->m_siImageFrame = 1;
    c->m_bPixelHitTest = true;
    EXPECT_TRUE(c->IsInside(13, 24));  // the frame flag keeps the test rectangular
    c->m_bFrameFlag = false;
    // 13 - 10 = 3 and 24 - 20 = 4 give the transparent pixel; one step to the right, 14,24 gives
    // 4,4, which is opaque.
    EXPECT_FALSE(c->IsInside(13, 24));  // the transparent pixel (3, 4)
    EXPECT_TRUE(c->IsInside(14, 24));
    EXPECT_EQ(d->ControllerAt(13, 24), nullptr);
    std::strcpy(c->m_szImageFile, "NInterface/Test/Missing.Spr");
    EXPECT_FALSE(c->IsInside(14, 24));  // no picture, nothing opaque
    // With the pixel test off the rectangle decides again, so even a control without a picture can
    // be hit.
    c->m_bPixelHitTest = false;
    EXPECT_TRUE(c->IsInside(14, 24));
}

}  // namespace
