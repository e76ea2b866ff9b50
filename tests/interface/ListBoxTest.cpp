#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/CListBox.h"
#include "interface/CToolTip.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;
using namespace platform;

namespace {

constexpr char kStrip[] = "NInterface/Common/Common_4x14_00_103.SPR";  // header strip and highlights
constexpr char kIcon16[] = "NInterface/Image/Image_16X16_00_000.SPR";
constexpr SI16 kLeft = 10, kTop = 10;  // where the lists sit in their dialog

class ListBoxTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        CScrollBar::ResetThumbDrag();
        dir.Write(kStrip, TileSheet(15, 4, 14));
        dir.Write(kIcon16, TileSheet(2, 16, 16));
        d = TestDialog::Make("d", 5, 100, 50, 400, 400);
        Log().clear();
    }
    void TearDown() override {
        list.reset();
        DrawTest::TearDown();
    }
    // A list at (10, 10) of one 80-pixel column without grid lines, rows of the given height.
    CListBox& MakeList(SI16 width, SI16 height, SI16 rowHeight = 14, bool header = false, SI16 gap = 0) {
        list = std::make_unique<CListBox>(d);
        list->Create(3, "", 0, false, 0, kLeft, kTop, width, height, width, height, false, false, header, false,
                     rowHeight, false, gap);
        list->SetColumn(0, 80, "t");
        return *list;
    }
    static sListBoxItem Row(const char* text, SI32 data = 0) {
        sListBoxItem r;
        r.SetText(0, text);
        r.siData[0] = data;
        return r;
    }
    void Fill(CListBox& l, int rows) {
        for (int i = 0; i < rows; ++i) {
            const char text[2] = {static_cast<char>('a' + i), 0};
            sListBoxItem r = Row(text, i);
            ASSERT_EQ(l.AddItem(&r), i);
        }
    }
    bool Key(CControllerObj& c, uintptr_t key) {
        intptr_t lParam = 0;
        return c.KeyProc(WM_KEYDOWN, &key, &lParam);
    }
    // The rendered content of the list alone.
    std::unique_ptr<CSurface16> Content(const CListBox& l) {
        return Unpack(l.GetContentImage(), l.m_siSurfaceWidth, l.m_siSurfaceHeight);
    }
    // The text whose glyph tops are the first inked row of [y0, y1).
    static std::string TextIn(const CSurface16& s, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            std::vector<ReadChar> line = ReadLine(s, y, 0, s.GetWidth(), kScreen);
            if (!line.empty()) return TextOf(line);
        }
        return "";
    }
    // The characters of rows of 14 pixels: a row's text is cut to (1, top + 2) .. (w - 2, top + 13),
    // so its glyphs start one pixel above that and lose their marker; their bits are read below it.
    std::vector<std::string> Rows14(const CListBox& l, int count) {
        auto s = Content(l);
        std::vector<std::string> out;
        for (int k = 0; k < count; ++k) {
            std::string text;
            for (int x = 0; x < s->GetWidth(); ++x) {
                unsigned code = 0;
                for (int b = 0; b < 8; ++b)
                    if (s->GetPixel(x, 14 * k + 2 + b) != kScreen) code |= 1u << b;
                if (code) text += static_cast<char>(code);
            }
            out.push_back(text);
        }
        return out;
    }

    TestDialog* d = nullptr;
    std::unique_ptr<CListBox> list;
};

TEST_F(ListBoxTest, RowsAreKeptInOrderAndEveryChangeOfRowsClearsTheSelection) {
    CListBox& l = MakeList(100, 140);
    Fill(l, 5);
    ASSERT_TRUE(l.SetSelectIndex(2));
    sListBoxItem extra = Row("z", 9);
    EXPECT_EQ(l.AddItem(&extra), 5);
    SI16 row = 0, column = 0;
    l.GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    EXPECT_EQ(l.AddItem(nullptr), -1);

    ASSERT_TRUE(l.SetSelectIndex(2));
    EXPECT_EQ(l.m_siSelectedColumn, 0);  // a column is defined
    EXPECT_EQ(l.RemoveItem(3), 3);
    EXPECT_EQ(l.GetRowCount(), 5);
    std::string order;
    for (SI16 i = 0; i < l.GetRowCount(); ++i) order += l.GetText(i, 0);
    EXPECT_EQ(order, "abcez");
    EXPECT_EQ(l.m_siSelectedRow, -1);
    EXPECT_EQ(l.RemoveItem(5), -1);
    EXPECT_EQ(l.RemoveItem(-1), -1);
    EXPECT_EQ(l.RemoveItemByData(9), 4);
    EXPECT_EQ(l.RemoveItemByData(9), -1);

    // out of range: nothing
    EXPECT_EQ(l.GetText(4, 0), nullptr);
    EXPECT_EQ(l.GetText(0, 1), nullptr);  // only column 0 is defined
    EXPECT_EQ(l.GetItemData(0, 3), 0);
    EXPECT_FALSE(l.SetSelectIndex(4));
    EXPECT_FALSE(l.SetSelectIndex(-1));
    l.Clear();
    EXPECT_EQ(l.GetRowCount(), 0);
    EXPECT_EQ(l.GetScrollBar()->m_siMax, 0);
}

TEST_F(ListBoxTest, HoldsAtMost512RowsAndSixColumns) {
    CListBox& l = MakeList(100, 140);
    sListBoxItem r = Row("r");
    for (int i = 0; i < 512; ++i) ASSERT_EQ(l.AddItem(&r), i);
    EXPECT_EQ(l.AddItem(&r), -1);
    EXPECT_EQ(l.ReplaceItemByData(&r, 0), -1);  // a full list refuses this too
    EXPECT_EQ(l.GetRowCount(), 512);

    EXPECT_FALSE(l.SetColumn(6, 10, "x"));
    EXPECT_FALSE(l.SetColumn(-1, 10, "x"));
    EXPECT_TRUE(l.SetColumn(0, 50, "again"));  // defined already: counted once
    EXPECT_EQ(l.GetColumnCount(), 1);
    EXPECT_TRUE(l.SetColumn(1, 20, nullptr));
    EXPECT_EQ(l.GetColumnCount(), 2);
    EXPECT_TRUE(l.SetColumn(2, 30, "c"));
    EXPECT_TRUE(l.SetColumn(2, 40, "c2"));  // the second call only changes width and title
    EXPECT_EQ(l.GetColumnCount(), 3);
    EXPECT_STREQ(l.GetText(0, 1), "");
}

TEST_F(ListBoxTest, ReplacingAndRemovingByDataTakeTheKeyAsASigned16BitNumber) {
    CListBox& l = MakeList(100, 140);
    for (SI32 data : {70000, 4464, -1, 4464}) {
        sListBoxItem r = Row("o", data);
        l.AddItem(&r);
    }
    sListBoxItem n = Row("n", 5);
    // 70000 as 16 bits is 4464: the first row holding 4464 is replaced, not the one holding 70000
    EXPECT_EQ(l.ReplaceItemByData(&n, static_cast<SI16>(70000)), 1);
    EXPECT_STREQ(l.GetText(1, 0), "n");
    EXPECT_STREQ(l.GetText(0, 0), "o");
    EXPECT_EQ(l.ReplaceItemByData(&n, static_cast<SI16>(65535)), 2);  // -1
    EXPECT_EQ(l.ReplaceItemByData(&n, 77), -1);
    EXPECT_EQ(l.ReplaceItemByData(nullptr, 5), -1);
    EXPECT_EQ(l.RemoveItemByData(4464), 3);
    EXPECT_EQ(l.GetRowCount(), 3);
}

TEST_F(ListBoxTest, TwentyRowsInAPageOfTenShowTheBarAndTheWheelScrollsARow) {
    CListBox& l = MakeList(100, 140);
    Fill(l, 20);
    l.Refresh();
    CScrollBar& bar = *l.GetScrollBar();
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(bar.GetPage(), 10);
    EXPECT_EQ(bar.m_siX, kLeft + 100 - 19);
    EXPECT_EQ(Rows14(l, 10), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));

    EXPECT_TRUE(Mouse(l, WM_MOUSEWHEEL, 50, 50, MakeWParam(0, static_cast<uint16_t>(-120))));
    EXPECT_EQ(l.GetScrollPos(), 1);
    EXPECT_EQ(Rows14(l, 10), (std::vector<std::string>{"b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}));
    EXPECT_TRUE(Events().empty());  // no list event for the wheel

    // ten rows fit: the bar goes
    l.Clear();
    Fill(l, 10);
    l.Refresh();
    EXPECT_FALSE(bar.IsShown());
    // a selected row outside the page becomes the first one shown
    l.Clear();
    Fill(l, 20);
    EXPECT_TRUE(l.SetSelectIndex(15));
    EXPECT_EQ(l.GetScrollPos(), 10);  // clamped to the last page
    EXPECT_TRUE(Events().empty());
}

TEST_F(ListBoxTest, MouseSelectsOnReleaseAndReportsDoubleClicksReleasesAndMoves) {
    CListBox& l = MakeList(100, 140);
    Fill(l, 3);
    const SI16 x = 30, row1 = kTop + 14 + 5;
    EXPECT_TRUE(Mouse(l, WM_LBUTTONDOWN, x, row1));
    EXPECT_EQ(l.m_siSelectedRow, -1);  // selection waits for the release
    EXPECT_TRUE(Mouse(l, WM_LBUTTONUP, x, row1));
    EXPECT_EQ(l.m_siSelectedRow, 1);
    EXPECT_EQ(l.m_siHighlightRow, 1);
    EXPECT_EQ(l.m_siSelectedColumn, 0);
    EXPECT_TRUE(l.m_bClicked);
    EXPECT_TRUE(Mouse(l, WM_LBUTTONDBLCLK, x, kTop + 2));
    EXPECT_EQ(l.m_siSelectedRow, 0);
    EXPECT_FALSE(Mouse(l, WM_MOUSEMOVE, x, row1));  // moves are never taken
    EXPECT_FALSE(Mouse(l, WM_MOUSEMOVE, x, row1 + 1));
    EXPECT_EQ(l.m_siHoverRow, 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 24 of 3", "d event 23 of 3", "d event 25 of 3",
                                                  "d event 25 of 3"}));

    // below the last row of a short list: nothing selected, nothing sent, still taken
    Log().clear();
    EXPECT_TRUE(Mouse(l, WM_LBUTTONUP, x, kTop + 14 * 5));
    EXPECT_EQ(l.m_siSelectedRow, 0);
    EXPECT_FALSE(l.m_bClicked);
    EXPECT_FALSE(Mouse(l, WM_MOUSEMOVE, x, kTop + 14 * 5));
    EXPECT_EQ(l.m_siHoverRow, -1);
    EXPECT_TRUE(Events().empty());
    // outside: not taken
    EXPECT_FALSE(Mouse(l, WM_LBUTTONUP, 300, row1));
    EXPECT_FALSE(Mouse(l, WM_LBUTTONDOWN, 300, row1));
    // a press gives the list the dialog's focus
    EXPECT_EQ(d->m_pFocusController, &l);
    // hidden or disabled: nothing
    l.Enable(false);
    EXPECT_FALSE(Mouse(l, WM_LBUTTONUP, x, row1));
}

TEST_F(ListBoxTest, ArrowKeysMoveTheSelectionAndAlwaysReport) {
    CListBox& l = MakeList(100, 140);
    Fill(l, 3);
    EXPECT_FALSE(Key(l, VK_UP));  // not focused
    d->SetFocusController(&l);
    l.SetSelectIndex(0);
    EXPECT_TRUE(Key(l, VK_UP));
    EXPECT_EQ(l.m_siSelectedRow, 0);  // the first row stays
    EXPECT_TRUE(Key(l, VK_DOWN));
    EXPECT_TRUE(Key(l, VK_DOWN));
    EXPECT_TRUE(Key(l, VK_DOWN));
    EXPECT_EQ(l.m_siSelectedRow, 2);  // and the last
    EXPECT_FALSE(Key(l, VK_LEFT));
    EXPECT_EQ(Events(), std::vector<std::string>(4, "d event 24 of 3"));
}

TEST_F(ListBoxTest, TwoLinesPerRowWithAGapHitTheRowDrawnUnderTheMouse) {
    CListBox& l = MakeList(100, 160, 14, false, 4);
    l.SetLinesPerRow(2);
    EXPECT_EQ(l.m_uiTextFormat, LISTBOX_FORMAT_MULTILINE);
    EXPECT_EQ(l.GetScrollBar()->GetPage(), 5);  // 160 / (2 x 14 + 4)
    Fill(l, 8);
    l.Refresh();
    auto s = Content(l);
    // where each row's text was drawn, and the row a release there selects
    for (int k = 0; k < 5; ++k) {
        const int top = k * 32;
        int ink = -1;
        for (int y = top; y < top + 32 && ink < 0; ++y)
            if (!ReadLine(*s, y, 0, 100, kScreen).empty()) ink = y;
        ASSERT_GE(ink, top) << k;
        ASSERT_EQ(TextIn(*s, top, top + 32), std::string(1, static_cast<char>('a' + k)));
        for (int y : {top + 1, ink, top + 27, top + 31}) {
            Mouse(l, WM_LBUTTONUP, 30, static_cast<SI16>(kTop + y));
            EXPECT_EQ(l.m_siSelectedRow, k) << "row " << k << " at " << y;
            EXPECT_EQ(l.VisibleRowTop(k), kTop + top);
        }
    }
    // the last row of the page is followed by no other
    Mouse(l, WM_LBUTTONUP, 30, kTop + 159);
    EXPECT_EQ(l.m_siSelectedRow, 4);
    // one line per row: nothing changes without the gap
    CListBox& plain = MakeList(100, 140);
    Fill(plain, 12);
    Mouse(plain, WM_LBUTTONUP, 30, kTop + 14 * 3 + 1);
    EXPECT_EQ(plain.m_siSelectedRow, 3);
}

TEST_F(ListBoxTest, AClickOnTheHeaderSelectsNoRow) {
    CListBox& l = MakeList(100, 140, 14, true);
    EXPECT_EQ(l.GetScrollBar()->GetPage(), 9);  // (140 - 14) / 14
    Fill(l, 3);
    EXPECT_TRUE(Mouse(l, WM_LBUTTONUP, 30, kTop + 5));
    EXPECT_EQ(l.m_siSelectedRow, -1);
    EXPECT_TRUE(Mouse(l, WM_LBUTTONUP, 30, kTop + 14 + 14 + 1));
    EXPECT_EQ(l.m_siSelectedRow, 1);
    EXPECT_EQ(l.VisibleRowTop(1), kTop + 14 + 14);
}

TEST_F(ListBoxTest, TheBarTakesTheFocusWhileItsThumbIsDraggedThroughTheDialog) {
    CListBox& l = MakeList(100, 140);
    Fill(l, 20);
    l.Refresh();
    const CScrollBar* bar = l.GetScrollBar();
    ASSERT_EQ(bar->m_rcThumb.top, kTop + 15);  // 54 pixels of a 108-pixel track
    ASSERT_EQ(bar->m_rcThumb.bottom, kTop + 15 + 54);
    // back-buffer points: the dialog is at (100, 50)
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 100 + 100, 50 + kTop + 20));
    EXPECT_EQ(d->m_pFocusController, bar);
    EXPECT_TRUE(Mouse(WM_MOUSEMOVE, 100 + 300, 50 + 500));
    EXPECT_EQ(l.GetScrollPos(), 10);
    EXPECT_EQ(Rows14(l, 1), std::vector<std::string>{"k"});  // rendered again from row 10
    EXPECT_TRUE(Mouse(WM_LBUTTONUP, 100 + 300, 50 + 500));
    EXPECT_FALSE(CScrollBar::IsThumbDragging());
    // a row clicked afterwards takes the focus back
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 100 + 30, 50 + kTop + 2 * 14 + 5));
    EXPECT_EQ(d->m_pFocusController, &l);
    EXPECT_TRUE(Mouse(WM_LBUTTONUP, 100 + 30, 50 + kTop + 2 * 14 + 5));
    EXPECT_EQ(l.m_siSelectedRow, 12);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 34 of 1", "d event 24 of 3"}));
}

TEST_F(ListBoxTest, HeightByRowsCountsTheHeaderAndAtMostTheRowsThereAre) {
    CListBox& l = MakeList(100, 140, 14, true);
    Fill(l, 2);
    l.SetHeightByRows(5, false);
    EXPECT_EQ(l.m_siHeight, 14 + 2 * 14);
    EXPECT_EQ(l.m_siSurfaceHeight, 14 + 2 * 14);
    l.SetHeightByRows(5, true);
    EXPECT_EQ(l.m_siHeight, 14 + 5 * 14);
    EXPECT_EQ(l.GetScrollBar()->m_siHeight, 140);  // the bar stays as it was
}

TEST_F(ListBoxTest, ACellTextStartsRightOfItsIcon) {
    CSprFile image;
    ASSERT_TRUE(g_Graphics.LoadSprFromMemory(TileSheet(1, 10, 6).data(), TileSheet(1, 10, 6).size(), &image));
    core.getGlobalSpr = [&](SI32 index) { return index == 7 ? &image : nullptr; };
    list = std::make_unique<CListBox>(d);
    list->Create(3, "", 0, false, 0, kLeft, kTop, 200, 60, 200, 60, false, false, false, false, 20, false, 0);
    list->SetColumn(0, 80, nullptr);
    list->SetColumn(1, 80, nullptr);
    list->m_uiTextFormat = 36;  // left, one line
    sListBoxItem r = Row("x");
    r.siImageKind[0] = 2;  // a 16-pixel sprite
    r.siImageFrame[0] = 1;
    r.SetText(1, "y");
    r.siGlobalImage[1] = 7;  // a 10-pixel global image, centred
    r.siImageFrame[1] = 0;
    list->AddItem(&r);
    list->Refresh();
    auto s = Content(*list);
    std::vector<ReadChar> line;
    for (int y = 0; y < 20 && line.empty(); ++y) {
        for (const ReadChar& c : ReadLine(*s, y, 0, 200, kScreen))
            if (c.ink == Pixel565(0)) line.push_back(c);
    }
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].code, 'x');
    EXPECT_EQ(line[0].x, 19);  // 16 + 2, and one pixel in
    EXPECT_EQ(line[1].code, 'y');
    EXPECT_EQ(line[1].x, 80 + 10 + 4 + 2 + 1);
    EXPECT_EQ(s->GetPixel(0, 0), TileColor(2));        // frame 1 of the icon at the cell's corner
    EXPECT_EQ(s->GetPixel(80 + 35, 7), TileColor(1));  // the image centred: (80 - 10) / 2, (20 - 6) / 2
    EXPECT_EQ(s->GetPixel(80 + 34, 7), kScreen);
}

TEST_F(ListBoxTest, RenderedHeaderAndGridMatchTheirReference) {
    list = std::make_unique<CListBox>(d);
    list->Create(3, "", 0, false, 0, kLeft, kTop, 32, 46, 32, 46, false, false, true, true, 16, false, 0);
    list->m_uiHeaderStyle = 6;
    list->SetColumn(0, 16, "h");
    list->SetColumn(1, 16, "i");
    for (const char* t : {"a", "b"}) {
        sListBoxItem r = Row(t);
        r.SetText(1, t[0] == 'a' ? "c" : "d");
        list->AddItem(&r);
    }
    list->Refresh();
    auto s = Content(*list);
    // 6, 7, 8: the header strip's frames; #: the grid colour; x: black text ink; .: transparent.
    // Titles sit at (4, 1) and (20, 1), row texts at (4, y + 2) and (20, y + 2): a marker pixel,
    // then the character's bits from the lowest.
    const std::vector<std::string> reference = {
        "6666777777778888#666777777778888",
        "6666x77777778888#666x77777778888",  // 1: the titles' markers
        "6666777777778888#666x77777778888",
        "6666777777778888#666777777778888",
        "6666777777778888#666777777778888",
        "6666x77777778888#666x77777778888",
        "6666777777778888#666777777778888",
        "6666x77777778888#666x77777778888",
        "6666x77777778888#666x77777778888",
        "6666777777778888#666777777778888",
        "6666777777778888#666777777778888",
        "6666777777778888#666777777778888",
        "6666777777778888#666777777778888",
        "6666777777778888#666777777778888",
        "................#...............",  // 14: row 0 from here
        "................#...............",
        "....x...........#...x...........",  // 16: the markers of "a" and "c"
        "....x...........#...x...........",
        "................#...x...........",
        "................#...............",
        "................#...............",
        "................#...............",
        "....x...........#...x...........",
        "....x...........#...x...........",
        "................#...............",
        "................#...............",
        "................#...............",
        "................#...............",
        "................#...............",
        "................#...............",
        "################################",  // 30: the line below row 0
        "................#...............",
        "....x...........#...x...........",  // 32: "b" and "d"
        "................#...............",
        "....x...........#...............",
        "................#...x...........",
        "................#...............",
        "................#...............",
        "....x...........#...x...........",
        "....x...........#...x...........",
        "................#...............",
        "................#...............",
        "................#...............",
        "................#...............",
        "................#...............",
        "................................",  // 45: the vertical line stops short of the end
    };
    std::vector<std::string> got;
    for (int y = 0; y < 46; ++y) {
        std::string row;
        for (int x = 0; x < 32; ++x) {
            const UI16 p = s->GetPixel(x, y);
            if (p == kScreen) row += '.';
            else if (p == Pixel565(InterfaceRGB(115, 130, 175))) row += '#';
            else if (p == Pixel565(0)) row += 'x';
            else if (p >= TileColor(1) && p <= TileColor(15)) row += static_cast<char>('0' + (p - TileColor(1)));
            else row += '?';
        }
        got.push_back(row);
    }
    EXPECT_EQ(got, reference);
}

TEST_F(ListBoxTest, HighlightsDrawOverTheSelectedAndTheHoveredRow) {
    CListBox& l = MakeList(100, 140);
    Fill(l, 20);
    l.Refresh();  // the bar shows
    l.SetSelectIndex(2);
    l.m_siHoverRow = 4;
    testsupport::RecordingGraphics rec;
    l.Draw(100, 50, 0);
    std::vector<sSprDrawRecord> alpha = rec.Of(eSprDraw::Alpha);
    ASSERT_FALSE(alpha.empty());
    EXPECT_EQ(alpha.front().x, kLeft + 100);
    EXPECT_EQ(alpha.front().y, kTop + 2 * 14 + 50);
    EXPECT_EQ(alpha.front().frame, 3);
    EXPECT_EQ(alpha.front().level, 8);
    EXPECT_EQ(alpha.back().x + 4, kLeft + 100 + 100 - 18);  // short of the bar
    // with the hover highlight on, a second strip at the hovered row
    rec.Clear();
    l.SetHoverHighlight(1);
    l.Draw(100, 50, 0);
    bool hovered = false;
    for (const sSprDrawRecord& r : rec.Of(eSprDraw::Alpha)) hovered |= r.y == kTop + 4 * 14 + 50;
    EXPECT_TRUE(hovered);
    // rows outside the page draw no highlight
    rec.Clear();
    l.SetHoverHighlight(0);
    l.SetScrollPos(5);
    l.Draw(100, 50, 0);
    EXPECT_TRUE(rec.Of(eSprDraw::Alpha).empty());
}

TEST_F(ListBoxTest, CellToolTipsShowTheHoveredCellsTextAndDropTheHoverWithoutOne) {
    CListBox& l = MakeList(200, 140);
    l.SetColumn(1, 80, "u");
    l.SetCellToolTips(true);
    sListBoxItem r = Row("a");
    CopyText(r.szToolTip[1], sizeof r.szToolTip[1], "second cell");
    l.AddItem(&r);
    Mouse(l, WM_MOUSEMOVE, kLeft + 100, kTop + 5);  // column 1
    EXPECT_EQ(l.m_siHoverRow, 0);
    ASSERT_TRUE(mgr->GetToolTip()->HasText());
    EXPECT_STREQ(mgr->GetToolTip()->GetText(), "second cell");
    mgr->m_siToolTipClaimed = 0;
    Mouse(l, WM_MOUSEMOVE, kLeft + 40, kTop + 5);  // column 0 has none
    EXPECT_EQ(l.m_siHoverRow, -1);
    Mouse(l, WM_MOUSEMOVE, kLeft + 180, kTop + 5);  // right of every column
    EXPECT_EQ(l.m_siHoverRow, -1);
    EXPECT_EQ(Events(), std::vector<std::string>(3, "d event 25 of 3"));
}

}  // namespace
