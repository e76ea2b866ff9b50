#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/CScrollBar.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;
using namespace platform;

namespace {

// A vertical bar at (10, 20), 18 x 132: the track runs from 35 to 135 (100 pixels) and a line
// height of 13 gives a page of 10.
constexpr SI16 kBarX = 10, kBarY = 20, kBarW = 18, kBarH = 132;

class ScrollBarTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        CScrollBar::ResetThumbDrag();
        d = TestDialog::Make("d", 5, 100, 50, 300, 300);
        owner = d->AddControl("list", 2, CONTROLLER_KIND_LISTBOX, 0, 0, 10, 10);
        bar = std::make_unique<CScrollBar>(d);
        bar->Create(1, owner, nullptr, 0, kBarX, kBarY, kBarW, kBarH, kBarW, kBarH, 13, false);
        Log().clear();
    }
    void TearDown() override {
        CScrollBar::ResetThumbDrag();
        bar.reset();
        DrawTest::TearDown();
    }
    bool Wheel(CScrollBar& b, int delta, SI16 x, SI16 y) {
        return Mouse(b, WM_MOUSEWHEEL, x, y, MakeWParam(0, static_cast<uint16_t>(delta)));
    }
    // A shown bar over 100 lines.
    void HundredLines() {
        bar->SetRange(0, 100);
        bar->Show(true);
        bar->SetPos(0);
        owner->refreshes = 0;
        Log().clear();
    }

    TestDialog* d = nullptr;
    TestControl* owner = nullptr;
    std::unique_ptr<CScrollBar> bar;
};

TEST_F(ScrollBarTest, LaysOutBothOrientationsAndTakesTheHorizontalImages) {
    EXPECT_EQ(bar->m_siKind, CONTROLLER_KIND_SCROLLBAR);
    EXPECT_FALSE(bar->IsShown());  // a new bar is hidden
    EXPECT_FALSE(bar->m_bFrameFlag);
    EXPECT_EQ(bar->GetPage(), 10);
    // arrows 14 pixels high at both ends, the track from y + 15 to y + h - 17
    EXPECT_EQ(bar->m_rcFirstArrow.top, kBarY + 1);
    EXPECT_EQ(bar->m_rcFirstArrow.bottom - bar->m_rcFirstArrow.top + 1, 14);
    EXPECT_EQ(bar->m_rcSecondArrow.top, kBarY + kBarH - 16);
    EXPECT_EQ(bar->m_rcSecondArrow.bottom - bar->m_rcSecondArrow.top + 1, 14);
    EXPECT_EQ(bar->m_rcTrack.top, kBarY + 15);
    EXPECT_EQ(bar->m_rcTrack.bottom, kBarY + kBarH - 17);
    EXPECT_EQ(bar->m_rcTrack.left, kBarX + 1);
    EXPECT_EQ(bar->m_rcTrack.right, kBarX + kBarW - 1);
    EXPECT_STREQ(bar->m_szTrackFile, "NInterface/Scroll/Scroll_18X18_00_203.Spr");
    EXPECT_STREQ(bar->m_szThumbFile, "NInterface/Scroll/Scroll_16X4_00_203.Spr");
    EXPECT_EQ(bar->m_siFirstArrowFrame, 0);
    EXPECT_EQ(bar->m_siSecondArrowFrame, 4);

    CScrollBar h(d);
    h.Create(1, owner, nullptr, 0, 10, 20, 120, 18, 120, 18, 10, true);
    EXPECT_EQ(h.GetPage(), 12);  // the width by the line height
    EXPECT_EQ(h.m_siTrackFrame, 6);
    EXPECT_STREQ(h.m_szThumbFile, "NInterface/Scroll/Scroll_6x16_00_203.SPR");
    EXPECT_EQ(h.m_siFirstArrowFrame, 36);
    EXPECT_EQ(h.m_siSecondArrowFrame, 40);
    const sScrollRect first{11, 21, 25, 34}, second{113, 21, 127, 34}, track{26, 21, 112, 34};
    for (auto [got, want] : {std::pair{h.m_rcFirstArrow, first}, {h.m_rcSecondArrow, second}, {h.m_rcTrack, track}}) {
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.right, want.right);
        EXPECT_EQ(got.bottom, want.bottom);
    }
    // moving lays the parts out again and recomputes the page
    bar->SetRect(0, 0, 18, 65);
    EXPECT_EQ(bar->m_rcTrack.bottom, 65 - 17);
    EXPECT_EQ(bar->GetPage(), 5);
    // a null file or a negative frame clears the part
    bar->SetThumbImage("x.spr", -1);
    EXPECT_STREQ(bar->m_szThumbFile, "");
}

TEST_F(ScrollBarTest, ThumbHidesWhenTheRangeFitsAndReachesTheTrackEndAtTheLastPage) {
    bar->SetRange(0, 10);
    bar->SetPos(5);
    EXPECT_EQ(bar->GetPos(), 0);
    EXPECT_FALSE(bar->m_bThumbShown);
    EXPECT_EQ(bar->m_rcThumb.top, bar->m_rcThumb.bottom);  // collapsed at the track start
    EXPECT_EQ(bar->m_rcThumb.top, 35);

    bar->SetRange(0, 100);
    bar->SetPos(0);
    EXPECT_TRUE(bar->m_bThumbShown);
    EXPECT_EQ(bar->m_rcThumb.bottom - bar->m_rcThumb.top, 12);  // 100 x 10 / 100 = 10, raised to 12
    EXPECT_EQ(bar->m_rcThumb.top, 35);
    bar->SetPos(90);
    EXPECT_EQ(bar->m_rcThumb.bottom, bar->m_rcTrack.bottom);
    bar->SetPos(45);
    EXPECT_EQ(bar->m_rcThumb.top, 35 + 88 * 45 / 90);
}

TEST_F(ScrollBarTest, ClampRule) {
    struct Case {
        SI16 min, max, page;
        SI32 pos, want;
    };
    const Case cases[] = {
        {0, 100, 10, -5, 0},   {0, 100, 10, 95, 90}, {0, 100, 10, 90, 90}, {10, 50, 10, 5, 10},
        {10, 50, 10, 45, 40},  {0, 5, 10, 3, 0},     {0, 10, 10, 9, 0},    {0, 11, 10, 9, 1},
        {-20, 20, 10, -25, -20},
    };
    for (const Case& c : cases) {
        bar->SetRange(c.min, c.max);
        bar->SetPage(c.page);
        bar->SetPos(c.pos);
        EXPECT_EQ(bar->GetPos(), c.want) << c.min << ".." << c.max << " page " << c.page << " pos " << c.pos;
    }
    // a smaller range clamps the position it holds
    bar->SetRange(0, 100);
    bar->SetPos(90);
    bar->SetRange(0, 50);
    EXPECT_EQ(bar->GetPos(), 40);
    // the least scroll that brings a line into the page
    struct Visible {
        SI32 from, line, want;
    };
    bar->SetRange(0, 100);
    for (const Visible v : {Visible{20, 25, 20}, {20, 30, 21}, {20, 5, 5}, {20, 500, 90}, {20, -3, 0}}) {
        bar->SetPos(v.from);
        bar->EnsureVisible(v.line);
        EXPECT_EQ(bar->GetPos(), v.want) << v.line;
    }
}

TEST_F(ScrollBarTest, ArrowsStepOneLineAndAlwaysReport) {
    HundredLines();
    bar->SetPos(90);
    owner->refreshes = 0;
    // the down arrow at maximum - page leaves the position and still reports
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONDOWN, 15, kBarY + kBarH - 10));
    EXPECT_EQ(bar->GetPos(), 90);
    EXPECT_EQ(bar->m_siLastArrow, 2);
    EXPECT_EQ(owner->refreshes, 1);
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONDBLCLK, 15, kBarY + 5));
    EXPECT_EQ(bar->GetPos(), 89);
    EXPECT_EQ(bar->m_siLastArrow, 1);
    bar->SetPos(0);
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONDOWN, 15, kBarY + 5));
    EXPECT_EQ(bar->GetPos(), 0);
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONDOWN, 15, kBarY + kBarH - 10));
    EXPECT_EQ(bar->GetPos(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 33 of 1", "d event 32 of 1", "d event 32 of 1",
                                                  "d event 33 of 1"}));
    // a hidden bar takes nothing
    bar->Show(false);
    EXPECT_FALSE(Mouse(*bar, WM_LBUTTONDOWN, 15, kBarY + 5));
}

TEST_F(ScrollBarTest, TrackClicksScrollAPageLessOneWithoutAnEvent) {
    HundredLines();  // the thumb at 35..47
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONDOWN, 15, 100));
    EXPECT_EQ(bar->GetPos(), 9);
    EXPECT_EQ(owner->refreshes, 1);
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONDOWN, 15, 36));  // above the thumb, now at 43
    EXPECT_EQ(bar->GetPos(), 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Mouse(*bar, WM_LBUTTONDOWN, 5, 100));  // beside the bar
}

TEST_F(ScrollBarTest, WheelScrollsAgainstItsTurnOverTheBarOnly) {
    HundredLines();
    bar->SetPos(5);
    EXPECT_TRUE(Wheel(*bar, -120, 15, 80));  // toward the user: down
    EXPECT_EQ(bar->GetPos(), 6);
    EXPECT_TRUE(Wheel(*bar, 240, 15, 80));
    EXPECT_EQ(bar->GetPos(), 4);
    EXPECT_TRUE(Wheel(*bar, -60, 15, 80));  // less than a notch
    EXPECT_EQ(bar->GetPos(), 4);
    EXPECT_FALSE(Wheel(*bar, -120, 50, 80));
    EXPECT_EQ(bar->GetPos(), 4);
    EXPECT_EQ(Events(), (std::vector<std::string>(3, "d event 34 of 1")));
}

TEST_F(ScrollBarTest, DraggingTheThumbSnapsToLinesAndStopsAtTheTrackEnds) {
    HundredLines();
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONDOWN, 15, 40));  // 5 below the thumb's top
    EXPECT_TRUE(CScrollBar::IsThumbDragging());
    EXPECT_EQ(CScrollBar::GetGrabOffset(), 5);
    EXPECT_EQ(captures, std::vector<bool>{true});
    EXPECT_TRUE(Events().empty());

    EXPECT_TRUE(Mouse(*bar, WM_MOUSEMOVE, 15, 500));  // far past the end
    EXPECT_EQ(bar->GetPos(), 90);
    EXPECT_EQ(bar->m_rcThumb.bottom, bar->m_rcTrack.bottom);
    // the thumb's top at 35 + 44 is half the free track: line 45
    EXPECT_TRUE(Mouse(*bar, WM_MOUSEMOVE, 200, 35 + 44 + 5));
    EXPECT_EQ(bar->GetPos(), 45);
    EXPECT_TRUE(Mouse(*bar, WM_MOUSEMOVE, 15, -300));
    EXPECT_EQ(bar->GetPos(), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>(3, "d event 34 of 1")));

    // one drag for the whole program: another thumb does not take it over
    CScrollBar other(d);
    other.Create(1, owner, nullptr, 0, 60, 20, 18, 132, 18, 132, 13, false);
    other.SetRange(0, 100);
    other.Show(true);
    EXPECT_TRUE(Mouse(other, WM_LBUTTONDOWN, 65, 45));
    EXPECT_EQ(CScrollBar::GetGrabOffset(), 5);
    EXPECT_EQ(captures.size(), 1u);

    Log().clear();
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONUP, 400, 400));  // ends wherever it is released
    EXPECT_FALSE(CScrollBar::IsThumbDragging());
    EXPECT_EQ(captures, (std::vector<bool>{true, false}));
    EXPECT_EQ(bar->m_siLastArrow, 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Mouse(*bar, WM_MOUSEMOVE, 15, 100));  // no drag: moves are not taken
    // without a drag a release is taken only over the bar
    EXPECT_FALSE(Mouse(*bar, WM_LBUTTONUP, 400, 400));
    EXPECT_TRUE(Mouse(*bar, WM_LBUTTONUP, 15, 100));
}

// SetRange leaves the thumb as it was: a drag that goes on after the range shrank to the page (or
// below it) has no line to snap to and stays at the first.
TEST_F(ScrollBarTest, ADragGoingOnAfterTheRangeShrankToThePageStaysAtTheFirstLine) {
    for (SI16 range : {10, 4}) {
        SCOPED_TRACE(range);
        HundredLines();
        bar->SetPos(50);
        Log().clear();
        EXPECT_TRUE(Mouse(*bar, WM_LBUTTONDOWN, bar->m_rcThumb.left + 2, bar->m_rcThumb.top + 2));
        bar->SetRange(0, range);
        EXPECT_TRUE(Mouse(*bar, WM_MOUSEMOVE, 15, 80));
        EXPECT_EQ(bar->GetPos(), 0);
        EXPECT_FALSE(bar->m_bThumbShown);
        EXPECT_EQ(Events(), std::vector<std::string>{"d event 34 of 1"});
        EXPECT_TRUE(Mouse(*bar, WM_LBUTTONUP, 15, 80));
        EXPECT_FALSE(CScrollBar::IsThumbDragging());
    }
}

TEST_F(ScrollBarTest, DrawsTrackArrowsAndThumbAtTheirPlaces) {
    dir.Write("NInterface/Scroll/Scroll_18X18_00_203.Spr", TileSheet(9, 18, 18));
    dir.Write("NInterface/Scroll/Scroll_16X4_00_203.Spr", TileSheet(3, 16, 4));
    dir.Write("NInterface/Button/Button_16X15_00_000.Spr", TileSheet(5, 16, 15));
    HundredLines();
    bar->SetPos(90);  // the thumb from 123 to 135
    Screen().Fill(kScreen);
    bar->Draw(100, 50, 0);
    const int x = kBarX + 100, y = kBarY + 50;
    EXPECT_EQ(FrameAt(x, y), 0);            // the track's first piece
    EXPECT_EQ(FrameAt(x, y + 60), 1);       // its middle
    EXPECT_EQ(FrameAt(x, y + kBarH - 1), 2);   // its last piece
    EXPECT_EQ(FrameAt(x + 1, y + 1), 0);    // the up arrow
    EXPECT_EQ(FrameAt(x + 16, y + 15), 0);  // its last pixel
    // the down arrow sits its own height plus one above the bottom
    EXPECT_EQ(FrameAt(x + 1, y + kBarH - 16), 4);
    EXPECT_EQ(FrameAt(x + 1, y + kBarH - 17), 2);  // the track's last piece
    // the thumb over its rectangle, one pixel taller: 123 to 135 inclusive
    EXPECT_EQ(Frames(50 + 123, x + 1, x + 17), std::string(16, '0'));
    EXPECT_EQ(Frames(50 + 135, x + 1, x + 17), std::string(16, '2'));
    EXPECT_EQ(FrameAt(x + 1, 50 + 122), 1);

    // hidden, or without an owner, nothing
    Screen().Fill(kScreen);
    CScrollBar lone(d);
    lone.Create(1, nullptr, nullptr, 0, kBarX, kBarY, kBarW, kBarH, kBarW, kBarH, 13, false);
    lone.Show(true);
    lone.Draw(100, 50, 0);
    bar->Show(false);
    bar->Draw(100, 50, 0);
    EXPECT_EQ(FrameAt(x, y), -1);
}

}  // namespace
