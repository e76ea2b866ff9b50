/*
 * Drives a list view through its dialog and checks slots, hit tests, selection, drag and drop,
 * scrolling and drawing. The fixture builds a dialog at (100, 50) and views at (10, 10) inside it.
 * Input goes either straight to the view in dialog coordinates or through the manager in
 * back-buffer coordinates, which include the dialog's origin. Results are read from the view's
 * state, from the shared log that the dialog writes its events and drops to, and from recorded
 * sprite draws. Tests clear the log between phases, because each comparison covers everything
 * logged since the last clearing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "interface/CListView.h"
#include "interface/CToolTip.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;
using namespace platform;

namespace {

constexpr char kDigits[] = "NInterface/Common/Common_8X12_00_000.Spr";
constexpr SI16 kLeft = 10, kTop = 10;  // where the views sit in their dialog
constexpr SI16 kPitch = 45;            // cells of 41 with a gap of 4

// A dialog that takes dropped items when told to.
class DropDialog : public TestDialog {
public:
    using TestDialog::TestDialog;
    // The log entry records the target ids as they stand when the dialog is asked, so a test can
    // tell that they were filled in before this call. The answer decides whether the drag ends
    // (true) or goes on (false).
    bool OnDrop(sDragItem* item) override {
        Log().push_back(name + " drop " + std::to_string(item->siTargetDialogId) + "/" +
                        std::to_string(item->siTargetControlId));
        return takeDrop;
    }
    bool takeDrop = true;
};

class ListViewTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // The thumb drag belongs to the scroll bar class and not to one bar, so a drag left over
        // from another test would otherwise reach this one.
        CScrollBar::ResetThumbDrag();
        dir.Write(kDigits, TileSheet(10, 8, 12));
        for (SI32 index : {1, 2, 139, 236, 237}) {
            const std::vector<UI8> bytes = TileSheet(3, 6, 6);
            // The sprites are loaded into the map's own entries. Map entries keep their address
            // when others are added, so the pointers handed out below can be compared with
            // &images[index] in the tests.
            ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &images[index]));
        }
        core.getGlobalSpr = [this](SI32 index) -> CSprFile* {
            auto it = images.find(index);
            return it == images.end() ? nullptr : &it->second;
        };
        d = new DropDialog("d");
        d->CreateDialog(5, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 100, 50, 400, 400,
                        true, false, false, 0);
        // Cleared last, so that whatever building the dialog logged does not count as a test's
        // event.
        Log().clear();
    }
    // The view was built with a pointer to its dialog, so it is destroyed before the base fixture
    // takes down its own objects.
    void TearDown() override {
        view.reset();
        DrawTest::TearDown();
    }
    // A view at (10, 10), 222 wide (5 columns of 41 with gaps of 4), margins 2 and 3.
    CListView& MakeView(bool fixed, SI16 height = 200, CDialogController* parent = nullptr) {
        // The fixture owns a single view. A second call destroys the one before it, so a reference
        // from an earlier call must not be used afterwards; tests that compare fixed and packed
        // views finish with the first before making the next.
        view = std::make_unique<CListView>(parent ? parent : d);
        view->Create(7, "", 0, false, 0, kLeft, kTop, 222, height, 222, height, 2, 3, 4, 4, 41, 41, fixed, false,
                     true, 0, 0);
        return *view;
    }
    static sListViewItem Item(SI16 slot, SI16 image = 1, UI16 count = 1) {
        sListViewItem item;
        item.Set(image, 0, slot, count, "name", "tip", 0, 0);
        return item;
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then carries on with
    // the slots added so far.
    void Add(CListView& v, std::initializer_list<SI16> slots) {
        for (SI16 slot : slots) {
            sListViewItem item = Item(slot);
            ASSERT_TRUE(v.AddItem(&item)) << slot;
        }
    }
    // Hands the message to one control directly, past the manager, so the point is in dialog
    // coordinates. The centre of cell (1, 0), for example, is (75, 30) here but (175, 80) for the
    // fixture's Mouse.
    bool Press(CControllerObj& c, UI32 message, SI32 x, SI32 y, uintptr_t wParam = 0) {
        intptr_t lParam = 0;
        return c.MouseProc(message, static_cast<SI16>(x), static_cast<SI16>(y), &wParam, &lParam);
    }
    // A dialog point in cell (column, row) of the view.
    static SI32 CellX(SI32 column) { return kLeft + column * kPitch + 20; }
    static SI32 CellY(SI32 row) { return kTop + row * kPitch + 20; }
    // Keeps event and drop entries in the order they were logged and leaves out the rest, so a
    // test's expected list is not disturbed by other dialog calls.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const std::string& l : Log())
            if (l.find(" event ") != std::string::npos || l.find(" drop ") != std::string::npos) out.push_back(l);
        return out;
    }

    std::map<SI32, CSprFile> images;
    DropDialog* d = nullptr;
    std::unique_ptr<CListView> view;
};

TEST_F(ListViewTest, ColumnsAreTheCellsThatFitTheLastWithoutItsGap) {
    struct Case {
        SI16 width, gap, cell, columns;
    };
    // 222: four pitches of 45 leave 42, which hold one more cell of 41
    const Case cases[] = {{222, 4, 41, 5}, {221, 4, 41, 5}, {220, 4, 41, 4}, {225, 4, 41, 5},
                          {180, 4, 41, 4}, {41, 0, 41, 1},  {100, 0, 0, 0}};
    // The expected counts equal (width + gap) / (cell + gap) rounded down: 221 gives 225 / 45 = 5,
    // while 220 gives 224 / 45 = 4. With neither gap nor cell width the divisor would be 0, and
    // the answer has to be 0 columns.
    for (const Case& c : cases) {
        CListView v(d);
        v.Create(1, "", 0, false, 0, 0, 0, c.width, 90, c.width, 90, 0, 0, c.gap, 0, c.cell, 41, true, false, false,
                 0, 0);
        EXPECT_EQ(v.GetColumns(), c.columns) << c.width << " " << c.gap << " " << c.cell;
    }
    CListView& v = MakeView(true, 90);
    const CScrollBar& bar = *v.GetScrollBar();
    EXPECT_EQ(bar.m_siX, kLeft + 222 - 19);
    EXPECT_EQ(bar.GetPage(), 2);  // 90 / 41
    EXPECT_EQ(v.m_siKind, CONTROLLER_KIND_LISTVIEW);
}

TEST_F(ListViewTest, AddingAndRemovingKeepOneItemASlot) {
    CListView& v = MakeView(true);
    // The two ends of the valid range: slots run from 0 to 127, and 128 and -1 are refused below.
    Add(v, {0, 127});
    sListViewItem taken = Item(0), outside = Item(128), negative = Item(-1);
    EXPECT_FALSE(v.AddItem(&taken));
    EXPECT_FALSE(v.AddItem(&outside));
    EXPECT_FALSE(v.AddItem(&negative));
    EXPECT_FALSE(v.AddItem(nullptr));
    EXPECT_EQ(v.GetItemCount(), 2);
    ASSERT_NE(v.GetItem(127), nullptr);
    EXPECT_STREQ(v.GetItem(127)->szToolTip, "tip");
    EXPECT_EQ(v.GetItem(128), nullptr);
    // The selection is set by hand, so the -1 read afterwards comes from removing the selected
    // item.
    v.m_siSelectedSlot = 127;
    EXPECT_TRUE(v.RemoveItem(127));
    EXPECT_EQ(v.GetSelectedIndex(), -1);
    EXPECT_FALSE(v.RemoveItem(127));
    EXPECT_FALSE(v.RemoveItem(-1));
    EXPECT_EQ(v.GetItemCount(), 1);
    // the tint flag by index, the base taken off
    v.m_siIndexBase = 40;
    v.SetItemFlag(40, 1);
    EXPECT_EQ(v.GetItem(0)->uiTint, 1);
    v.SetItemFlag(0, 1);  // slot -40: nothing
}

TEST_F(ListViewTest, PackedItemsFillTheFirstCellsAndAClickSelectsTheItemThere) {
    CListView& v = MakeView(false);
    // The higher slot is added first and the two items have different images, so the draw records
    // show whether cells follow slot order or the order of adding.
    sListViewItem a = Item(90, 2), b = Item(3, 1);
    v.AddItem(&a);
    v.AddItem(&b);
    testsupport::RecordingGraphics rec;
    v.Draw(100, 50, 0);
    const std::vector<sSprDrawRecord> drawn = rec.Of(eSprDraw::Spr);
    ASSERT_EQ(drawn.size(), 2u);
    // in slot order, from the margins
    EXPECT_EQ(drawn[0].image, &images[1]);
    EXPECT_EQ(drawn[0].x, 100 + kLeft + 2);
    EXPECT_EQ(drawn[0].y, 50 + kTop + 3);
    EXPECT_EQ(drawn[1].image, &images[2]);
    EXPECT_EQ(drawn[1].x, 100 + kLeft + 2 + kPitch);

    v.m_siIndexBase = 1000;
    // The second packed cell holds slot 90, not slot 1. The selection keeps the slot, while the
    // index handed out adds the base: 1000 + 90 = 1090.
    EXPECT_TRUE(Press(v, WM_LBUTTONDOWN, CellX(1), CellY(0)));
    EXPECT_EQ(v.m_siSelectedSlot, 90);
    EXPECT_EQ(v.GetSelectedIndex(), 1090);
    EXPECT_EQ(v.GetHitIndex(), 1090);
    EXPECT_TRUE(v.m_bLeftPressed);
    EXPECT_EQ(d->m_pFocusController, &v);  // a press takes the focus
    // a packed cell with no item selects nothing and leaves the hit slot
    EXPECT_TRUE(Press(v, WM_LBUTTONDOWN, CellX(2), CellY(0)));
    EXPECT_EQ(v.GetSelectedIndex(), -1);
    EXPECT_EQ(v.GetHitIndex(), 1090);
    EXPECT_EQ(Events(), std::vector<std::string>(2, "d event 26 of 7"));
}

TEST_F(ListViewTest, FixedSlotsAnswerEmptyCellsAndBoundariesBelongToTheCellBefore) {
    CListView& v = MakeView(true);
    // With five columns, slot 6 is column 1 of row 1, the cell pressed further down.
    Add(v, {0, 6});
    // an empty cell selects nothing, still reports, and is the hit slot
    EXPECT_TRUE(Press(v, WM_LBUTTONDOWN, CellX(2), CellY(0)));
    EXPECT_EQ(v.GetSelectedIndex(), -1);
    EXPECT_EQ(v.GetHitIndex(), 2);
    EXPECT_EQ(Events(), std::vector<std::string>{"d event 26 of 7"});
    EXPECT_TRUE(Press(v, WM_LBUTTONDOWN, CellX(1), CellY(1)));
    EXPECT_EQ(v.GetSelectedIndex(), 6);

    struct Case {
        SI32 rx, ry, slot;
    };
    // the margins are not taken off; a point on a line between cells is the left or upper one's
    const Case cases[] = {{1, 1, 0},   {45, 10, 0},  {46, 10, 1},  {10, 45, 0},  {10, 46, 5},
                          {90, 90, 6}, {91, 91, 12}, {221, 1, 4},  {0, 10, -1},  {10, 0, -1},
                          {222, 10, -1}, {10, 200, -1}};
    // The expected slots follow from column (rx - 1) / 45 and row (ry - 1) / 45, with slot = row *
    // 5 + column. For (90, 90) that is 89 / 45 = 1 both ways, slot 6; for (91, 91) it is 2 both
    // ways, slot 12. The gap right of or below a cell therefore belongs to that cell. Offset 0 and
    // the far edges, 222 and 200, lie outside.
    for (const Case& c : cases)
        EXPECT_EQ(v.GetIndexAt(kLeft + c.rx, kTop + c.ry, false), c.slot) << c.rx << "," << c.ry;
    EXPECT_EQ(v.GetHitIndex(), 6);  // asking changes no hit slot
}

TEST_F(ListViewTest, IndexAtAScreenPointTakesOffTheEnclosingDialogs) {
    TestDialog* child = d->AddChild("child", 20, 30, 300, 300);
    CListView& v = MakeView(false, 200, child);
    Add(v, {4, 9});
    v.m_siIndexBase = 100;
    // Both dialog origins are added to the view's own point: 100 + 20 + 75 = 195 across and 50 +
    // 30 + 30 = 110 down. The second packed item there is slot 9, so the index is 100 + 9.
    const SI32 screenX = 100 + 20 + CellX(1), screenY = 50 + 30 + CellY(0);
    EXPECT_EQ(v.GetIndexAt(screenX, screenY, true), 109);
    EXPECT_EQ(v.GetIndexAt(CellX(1), CellY(0), false), 109);
    EXPECT_EQ(v.GetIndexAt(CellX(2), CellY(0), false), -1);  // packed: no third item
    EXPECT_EQ(v.GetIndexAt(screenX + 200, screenY, true), -1);  // right of the view
    EXPECT_EQ(v.GetIndexAt(5, 5, true), -1);
}

TEST_F(ListViewTest, CountsDrawOneToFiveDigitsUnderTheItem) {
    CListView& v = MakeView(true);
    v.SetShowCounts(true);
    // 10000 is five digits wide and 7 only one, which shows that digits start at the item's left
    // edge and go on in steps of 8, without padding or right alignment.
    sListViewItem big = Item(0, 1, 10000), small = Item(1, 1, 7);
    v.AddItem(&big);
    v.AddItem(&small);
    testsupport::RecordingGraphics rec;
    v.Draw(100, 50, 0);
    // Draws are picked by the cached sheet's address, which separates the digits from the item
    // sprites drawn in the same pass.
    const CSprFile* digits = mgr->GetSprCache().GetSpr(kDigits);
    std::vector<std::string> shown;
    for (const sSprDrawRecord& r : rec.OfImage(digits)) {
        EXPECT_EQ(r.call, eSprDraw::Alpha);
        EXPECT_EQ(r.level, 12);
        EXPECT_EQ(r.y, 50 + kTop + 3 + 29);
        // Each entry is the offset from the first item's left edge and the frame, which is the
        // digit itself. "45:7" is thus a 7 at the start of the second cell.
        shown.push_back(std::to_string(r.x - (100 + kLeft + 2)) + ":" + std::to_string(r.frame));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0:1", "8:0", "16:0", "24:0", "32:0", "45:7"}));
    // translucent views draw their digits at three quarters of their level
    rec.Clear();
    v.m_siDrawMode = INTERFACE_DRAW_ALPHA;
    v.m_siAlphaLevel = 8;
    v.Draw(100, 50, 0);
    // 8 * 3 / 4 = 6.
    EXPECT_EQ(rec.OfImage(digits).front().level, 6);
}

TEST_F(ListViewTest, TheSelectedAndTheTintedItemDrawThroughColourMapTwo) {
    CListView& v = MakeView(true);
    Add(v, {0, 1, 2});
    v.m_siSelectedSlot = 0;
    v.SetItemFlag(2, 1);
    testsupport::RecordingGraphics rec;
    v.Draw(0, 0, 0);
    std::vector<SI32> tinted;
    for (const sSprDrawRecord& r : rec.Of(eSprDraw::ColorTable)) {
        EXPECT_EQ(r.level, 2);
        // Turns the draw position back into a column: with the dialog origin at 0, an item in
        // column 2 is drawn at 10 + 2 + 90 = 102, and (102 - 10 - 2) / 45 = 2.
        tinted.push_back((r.x - kLeft - 2) / kPitch);
    }
    EXPECT_EQ(tinted, (std::vector<SI32>{0, 2}));
    EXPECT_EQ(rec.Of(eSprDraw::Spr).size(), 1u);
    // packed views do not tint by the flag
    CListView& packed = MakeView(false);
    // Nothing is selected in this new view, so a tinted draw could only come from the flag.
    Add(packed, {0, 1});
    packed.SetItemFlag(1, 1);
    rec.Clear();
    packed.Draw(0, 0, 0);
    EXPECT_TRUE(rec.Of(eSprDraw::ColorTable).empty());
    // translucent views draw the others at their level
    packed.m_siDrawMode = INTERFACE_DRAW_ALPHA;
    rec.Clear();
    packed.Draw(0, 0, 0);
    EXPECT_EQ(rec.Of(eSprDraw::Alpha).size(), 2u);
}

TEST_F(ListViewTest, OverlayMarksDrawOnlyWithFixedSlotsInDrawModeZero) {
    // Gives each overlay draw as its image, its offset from the item's left edge and its level,
    // and skips the item's own sprite. The recorder lives for one call, so draws of one view do
    // not mix with those of the next.
    auto marks = [&](CListView& v) {
        testsupport::RecordingGraphics rec;
        v.Draw(0, 0, 0);
        std::vector<std::string> out;
        for (const sSprDrawRecord& r : rec.Records()) {
            for (SI32 index : {139, 236, 237})
                if (r.image == &images[index])
                    out.push_back(std::to_string(index) + (r.call == eSprDraw::Alpha ? " alpha " : " ") +
                                  std::to_string(r.x - kLeft - 2) + "," + std::to_string(r.level));
        }
        return out;
    };
    sListViewItem item;
    item.Set(1, 0, 0, 1, nullptr, nullptr, 0, 1);  // the mark sets bit 0
    // The bits are added with |=, because a plain assignment would drop the one that Set has just
    // stored for the mark. Three bits then stand for three overlay draws: two start 3 pixels left
    // of the item, and the third is blended at the item's own left edge.
    item.uiOverlay |= LISTVIEW_OVERLAY_2 | LISTVIEW_OVERLAY_3;
    CListView& fixed = MakeView(true);
    fixed.AddItem(&item);
    EXPECT_EQ(marks(fixed), (std::vector<std::string>{"139 -3,0", "236 -3,0", "237 alpha 0,9"}));
    fixed.m_siDrawMode = INTERFACE_DRAW_ALPHA;
    EXPECT_TRUE(marks(fixed).empty());
    CListView& packed = MakeView(false);
    packed.AddItem(&item);
    EXPECT_TRUE(marks(packed).empty());
}

TEST_F(ListViewTest, ReleasingADraggedItemWithClickAndDropCallsOnDropAndSendsNoRelease) {
    main.SetCountrySwitch(Switch_ClickAndDrop, true);
    CListView& v = MakeView(true);
    Add(v, {1});
    cltItem item;
    std::memset(static_cast<void*>(&item), 0, sizeof item);
    item.siUnique = 5010;
    ASSERT_TRUE(mgr->StartDrag(&item, 197, 1, 3, 0, 0, 0));
    // through the manager, as the player clicks the item onto the view
    const SI32 x = 100 + CellX(1), y = 50 + CellY(0);
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, x, y));
    EXPECT_TRUE(Mouse(WM_LBUTTONUP, x, y));
    // The press is reported as usual, but the release turns into the drop call instead of event
    // 27. "5/7" names the dialog's id and the view's id as the target.
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 26 of 7", "d drop 5/7"}));
    EXPECT_EQ(mgr->GetDragItem(), nullptr);  // taken: the drag ends

    // refused: the drag goes on, and still no release is reported
    d->takeDrop = false;
    // The accepted drop ended the first drag, so the refusal needs a new one.
    ASSERT_TRUE(mgr->StartDrag(&item, 197, 1, 3, 0, 0, 0));
    Log().clear();
    Mouse(WM_LBUTTONDOWN, x, y);
    Mouse(WM_LBUTTONUP, x, y);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 26 of 7", "d drop 5/7"}));
    ASSERT_NE(mgr->GetDragItem(), nullptr);
    EXPECT_EQ(mgr->GetDragItem()->siTargetDialogId, 5);
    EXPECT_EQ(mgr->GetDragItem()->siTargetControlId, 7);

    // no item dragged: the release is reported with the pressed selection
    mgr->EndDrag();
    Log().clear();
    Press(v, WM_LBUTTONDOWN, CellX(1), CellY(0));
    Press(v, WM_LBUTTONUP, CellX(3), CellY(0));
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 26 of 7", "d event 27 of 7"}));
    // The release came over cell 3, yet slot 1 stays selected while the click-and-drop switch is
    // on. The next test, which does not set the switch, shows the other outcome.
    EXPECT_EQ(v.GetSelectedIndex(), 1);
}

TEST_F(ListViewTest, WithoutClickAndDropAReleaseOverAnotherSlotClearsTheSelection) {
    CListView& v = MakeView(true);
    Add(v, {0, 1});
    Press(v, WM_LBUTTONDOWN, CellX(0), CellY(0));
    EXPECT_TRUE(Press(v, WM_LBUTTONUP, CellX(0), CellY(0)));
    EXPECT_EQ(v.GetSelectedIndex(), 0);
    Press(v, WM_LBUTTONDOWN, CellX(0), CellY(0));
    // The release over another slot is still taken and still sends event 27, but the selection and
    // the hit slot are already gone. A handler that needs the item must not count on them after
    // such a release.
    EXPECT_TRUE(Press(v, WM_LBUTTONUP, CellX(1), CellY(0)));
    EXPECT_EQ(v.GetSelectedIndex(), -1);
    EXPECT_EQ(v.GetHitIndex(), -1);
    EXPECT_FALSE(Press(v, WM_LBUTTONUP, CellX(1), CellY(0)));  // nothing was pressed
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 26 of 7", "d event 27 of 7", "d event 26 of 7",
                                                  "d event 27 of 7"}));

    // the right button likewise
    Log().clear();
    EXPECT_TRUE(Press(v, WM_RBUTTONDOWN, CellX(1), CellY(0)));
    EXPECT_EQ(v.GetSelectedIndex(), 1);
    EXPECT_TRUE(Press(v, WM_RBUTTONUP, CellX(1), CellY(0)));
    EXPECT_EQ(v.GetSelectedIndex(), 1);
    Press(v, WM_RBUTTONDOWN, CellX(1), CellY(0));
    EXPECT_TRUE(Press(v, WM_RBUTTONUP, 400, 400));  // outside: taken, nothing reported
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 28 of 7", "d event 29 of 7", "d event 28 of 7"}));

    // outside the view only the picture on the cursor makes presses count
    Log().clear();
    EXPECT_FALSE(Press(v, WM_LBUTTONDOWN, 400, 400));
    mgr->SetImageCapture(static_cast<SI16>(1), 0);
    EXPECT_TRUE(Press(v, WM_LBUTTONDOWN, 400, 400));
    EXPECT_EQ(v.GetSelectedIndex(), -1);
    // A press outside the view is taken and reported, but it is not remembered as a press on the
    // view.
    EXPECT_FALSE(v.m_bLeftPressed);
    EXPECT_EQ(Events(), std::vector<std::string>{"d event 26 of 7"});
    // a double click over another slot drops the selection and is not taken
    Press(v, WM_LBUTTONDOWN, CellX(0), CellY(0));
    EXPECT_FALSE(Press(v, WM_LBUTTONDBLCLK, CellX(1), CellY(0)));
    EXPECT_EQ(v.GetSelectedIndex(), -1);
}

TEST_F(ListViewTest, LosingTheFocusClearsTheSelectionHitAndToolTip) {
    CListView& v = MakeView(true);
    Add(v, {0, 1});
    // Moves are not taken, yet the hovered slot is noted and its tooltip text is set.
    EXPECT_FALSE(Press(v, WM_MOUSEMOVE, CellX(1), CellY(0)));
    EXPECT_EQ(v.m_siToolTipSlot, 1);
    EXPECT_STREQ(mgr->GetToolTip()->GetText(), "tip");
    mgr->m_siToolTipClaimed = 0;
    Press(v, WM_LBUTTONDOWN, CellX(0), CellY(0));
    ASSERT_EQ(d->m_pFocusController, &v);
    // The hover state is set and the manager's flag cleared by hand, so only Draw can have raised
    // the flag again.
    v.m_bMouseOver = true;
    mgr->m_bToolTipWanted = false;
    v.Draw(0, 0, 0);
    EXPECT_TRUE(mgr->m_bToolTipWanted);

    // Taking the focus away is the one step between the state above and the checks below;
    // selection, hit slot, tooltip slot and tooltip text must all go with it.
    d->SetFocusController(nullptr);
    EXPECT_FALSE(v.m_bFocus);
    EXPECT_EQ(v.GetSelectedIndex(), -1);
    EXPECT_EQ(v.GetHitIndex(), -1);
    EXPECT_EQ(v.m_siToolTipSlot, -1);
    EXPECT_FALSE(mgr->GetToolTip()->HasText());
}

TEST_F(ListViewTest, TheSavedScrollPositionComesBackOnceTheRefillIsLongEnough) {
    CListView& v = MakeView(true, 90);  // five columns, a page of two rows
    CScrollBar& bar = *v.GetScrollBar();
    // Forty slots at five a row make 8 rows against a page of 2, so position 3 is well within
    // range.
    for (SI16 slot = 0; slot < 40; ++slot) Add(v, {slot});
    EXPECT_TRUE(bar.IsShown());
    bar.SetPos(3);
    v.Clear();
    EXPECT_EQ(v.m_siSavedPos, 3);
    EXPECT_FALSE(bar.IsShown());
    // 5 x 2 x 3 = 30 covers every row count here: the position returns as soon as the bar shows,
    // clamped to the rows there are
    for (SI16 slot = 0; slot < 10; ++slot) Add(v, {slot});
    EXPECT_EQ(bar.GetPos(), 0);  // two rows: one page
    // The eleventh item opens a third row. With a page of 2 the last position is 3 - 2 = 1, so the
    // saved 3 comes back as 1.
    Add(v, {10});
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(bar.GetPos(), 1);
    // The saved position keeps being applied as rows are added: 16 items make 4 rows and allow
    // position 2, and 21 items make 5 rows and allow the full 3.
    for (SI16 slot = 11; slot < 40; ++slot) Add(v, {slot});
    EXPECT_EQ(bar.GetPos(), 3);

    // with 5 x 2 x 1 = 10 below the 13 rows less one, it does not
    v.Clear();
    // Set after Clear, because Clear stores the current position here and would overwrite it.
    v.m_siSavedPos = 1;
    // With fixed slots, the highest slot sets the row count, not the number of items: slot 60 lies
    // in row 12, so this single item makes 13 rows. The limit of 10 is below 12, and the view
    // stays at the top.
    Add(v, {60});
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(bar.GetPos(), 0);
}

TEST_F(ListViewTest, TheBarAndTheWheelScrollByRows) {
    CListView& v = MakeView(true, 90);
    for (SI16 slot = 0; slot < 40; ++slot) Add(v, {slot});
    CScrollBar& bar = *v.GetScrollBar();
    // One wheel notch is 120, so -240 scrolls down two rows, and the top left cell then shows slot
    // 2 * 5 = 10.
    EXPECT_TRUE(Press(v, WM_MOUSEWHEEL, CellX(0), CellY(0), MakeWParam(0, static_cast<uint16_t>(-240))));
    EXPECT_EQ(bar.GetPos(), 2);
    EXPECT_EQ(v.GetIndexAt(CellX(0), CellY(0), false), 10);
    // a message the bar takes inside the view counts as a press on the view
    EXPECT_TRUE(Press(v, WM_LBUTTONDOWN, bar.m_siX + 5, bar.m_siY + 5));  // the up arrow
    EXPECT_EQ(bar.GetPos(), 1);
    EXPECT_TRUE(v.m_bLeftPressed);
    EXPECT_EQ(d->m_pFocusController, &v);
    // The wheel reports under the view's id. The arrow press reports twice: first the bar under
    // its own id 1, then the view as an ordinary press.
    EXPECT_EQ(Events(), (std::vector<std::string>{"d event 34 of 7", "d event 32 of 1", "d event 26 of 7"}));
    // rows scrolled off are not drawn
    testsupport::RecordingGraphics rec;
    v.Draw(0, 0, 0);
    EXPECT_EQ(rec.Of(eSprDraw::Spr).size(), 10u);  // two rows of five from slot 5
}

TEST_F(ListViewTest, TheBoxImageDrawsUnderTheItems) {
    CListView& v = MakeView(true, 90);
    // The colour is in place before SetBorder, and the box image is already there after that call,
    // before anything is drawn.
    v.m_uiBorderColor = InterfaceRGB(200, 0, 0);
    v.SetBorder(true);
    EXPECT_TRUE(v.GetBoxImage().HasImage());
    v.Draw(100, 50, 0);
    // The view holds no items, so both pixels show the box alone: its corner at (110, 60) and a
    // point 5 pixels further in.
    EXPECT_EQ(Screen().GetPixel(100 + kLeft, 50 + kTop), Pixel565(InterfaceRGB(200, 0, 0)));
    EXPECT_EQ(Screen().GetPixel(100 + kLeft + 5, 50 + kTop + 5), Pixel565(5));  // the border's own fill
}

}  // namespace
