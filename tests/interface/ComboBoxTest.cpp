#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "graphics/EncBuffer.h"
#include "interface/CComboBox.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;
using namespace platform;

namespace {

constexpr SI16 kX = 10, kY = 10, kBoxW = 120, kBoxH = 20;  // the box in its dialog
constexpr SI16 kListHeight = 70;
constexpr SI16 kListImageHeight = kListHeight + 20;  // the surface below the box holds more than the list

class ComboBoxTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        CScrollBar::ResetThumbDrag();
        dir.Write(kComboHighlightFile, TileSheet(6, 4, 14));
        d = TestDialog::Make("d", 5, 100, 50, 400, 300);
        d->onEvent = [this](TestDialog*, SI32 event, SI32) {
            // a selection change is recorded with the selection the callback reads
            events.push_back(event == EVENT_COMBOBOX_SELECTION_CHANGED
                                 ? "3@" + std::to_string(combo->m_siSelected)
                                 : std::to_string(event));
        };
        Log().clear();
    }
    void TearDown() override {
        combo.reset();
        DrawTest::TearDown();
    }
    // A box at (kX, y) with items "a", "b", ... and a 70-pixel list.
    CComboBox& Make(int items, SI16 y = kY, SI16 margin = 0) {
        combo = std::make_unique<CComboBox>(d);
        combo->Create(7, "", 0, true, 3, kX, y, kBoxW, kBoxH, kBoxW, kBoxH + kListImageHeight, kListHeight, 14, margin);
        for (int i = 0; i < items; ++i) {
            sComboBoxItem item{};
            item.szText[0] = static_cast<char>('a' + i);
            item.siData = 100 + i;
            EXPECT_EQ(combo->AddItem(&item), i);
        }
        events.clear();
        return *combo;
    }
    bool Mouse(UI32 message, SI32 x, SI32 y, uintptr_t wParam = 0) {
        intptr_t lParam = 0;
        return combo->MouseProc(message, static_cast<SI16>(x), static_cast<SI16>(y), &wParam, &lParam);
    }
    static uintptr_t Wheel(int delta) { return MakeWParam(0, static_cast<uint16_t>(delta)); }
    // The list image alone: its rows of text, top to bottom (a row's text starts at x 3).
    std::vector<std::string> ListRows(int rows) {
        auto s = Unpack(combo->GetListImage(), combo->m_siSurfaceWidth, combo->m_siSurfaceHeight - kBoxH);
        std::vector<std::string> out;
        for (int k = 0; k < rows; ++k) out.push_back(TextOf(ReadLine(*s, 14 * k, 0, s->GetWidth(), kScreen)));
        return out;
    }

    TestDialog* d = nullptr;
    std::unique_ptr<CComboBox> combo;
    std::vector<std::string> events;
};

TEST_F(ComboBoxTest, ASeventyPixelListShowsFiveItemsAndItsBarOnlyWhileOpen) {
    CComboBox& c = Make(8);
    EXPECT_EQ(c.GetScrollBar()->GetPage(), 5);
    c.Refresh();
    // items 0 to 4 fit in 70 pixels of 14; item 5 would end past them
    EXPECT_EQ(ListRows(6), (std::vector<std::string>{"a", "b", "c", "d", "e", ""}));
    EXPECT_EQ(c.m_siDrawnHeight, 70);
    // the list image is the surface's width by what lies below the box
    EXPECT_EQ(c.GetListImage().Capacity(), EncBufferCapacity(kBoxW, kListImageHeight));

    // eight items of 14 overflow the list: the bar shows while it is open
    c.Draw(d->m_siX, d->m_siY, 0);
    EXPECT_FALSE(c.GetScrollBar()->IsShown());
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, kX + 50, kY + 10));
    c.Draw(d->m_siX, d->m_siY, 0);
    EXPECT_TRUE(c.GetScrollBar()->IsShown());
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, kX + 50, kY + 10));
    c.Draw(d->m_siX, d->m_siY, 0);
    EXPECT_FALSE(c.GetScrollBar()->IsShown());

    // five items fit: no bar even when open
    Make(5);
    d->SetFocusController(nullptr);
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, kX + 50, kY + 10));
    ASSERT_TRUE(combo->IsOpen());
    combo->Draw(d->m_siX, d->m_siY, 0);
    EXPECT_FALSE(combo->GetScrollBar()->IsShown());
}

TEST_F(ComboBoxTest, TheListFrameCoversTheMarginAndTheItemsShown) {
    dir.Write(kComboListFrameFile, TileSheet(18, 16, 15));
    for (auto [items, margin, frameHeight] : {std::array<int, 3>{3, 0, 42}, {3, 4, 46}, {8, 2, 72}}) {
        CComboBox& c = Make(items, kY, static_cast<SI16>(margin));
        c.Refresh();
        auto s = Unpack(c.GetListImage(), kBoxW, kListImageHeight);
        EXPECT_NE(s->GetPixel(5, frameHeight - 1), kScreen) << items << " " << margin;
        EXPECT_EQ(s->GetPixel(5, frameHeight), kScreen) << items << " " << margin;
        // the texts start below the margin
        EXPECT_EQ(TextOf(ReadInk(*s, margin, 0, kBoxW, Pixel565(0))), "a");
    }
}

// ---- The box and its list under the mouse, the wheel and the keys ----

enum class Op { Down, Up, Move, Wheel, Enter, Blur };
struct Step {
    Op op;
    SI32 x = 0;  // the point, or the wheel's delta
    SI32 y = 0;
};
constexpr SI32 kBoxX = kX + 50, kBoxY = kY + 10;
constexpr Step Box(Op op) { return {op, kBoxX, kBoxY}; }
// An item of the list dropped below the box (no margin, scrolled to the top).
constexpr Step Item(Op op, int k) { return {op, kX + 50, kY + kBoxH + 14 * k + 7}; }
constexpr Step Outside(Op op) { return {op, 300, 250}; }

struct InteractionCase {
    const char* name;
    SI16 startSelection;
    bool wheel;
    std::vector<Step> steps;
    bool lastHandled;
    SI16 selected;
    const char* text;  // the box text, null while hidden
    bool open;
    std::vector<std::string> events;
};

TEST_F(ComboBoxTest, TheBoxAndItsListAnswerTheMouseTheWheelAndTheKeys) {
    const InteractionCase cases[] = {
        {"two clicks on the box open and close the list",
         -1, true, {Box(Op::Down), Box(Op::Up), Box(Op::Down), Box(Op::Up)}, true, -1, nullptr, false, {"4"}},
        {"a pick shows the item and reports the new selection",
         -1, true, {Box(Op::Down), Box(Op::Up), Item(Op::Move, 2), Item(Op::Down, 2), Item(Op::Up, 2)},
         true, 2, "c", false, {"4", "3@2"}},
        {"a press on the box released over an item picks it",
         -1, true, {Box(Op::Down), Item(Op::Up, 3)}, true, 3, "d", false, {"4", "3@3"}},
        {"a release outside the open list clears the selection",
         1, true, {Box(Op::Down), Box(Op::Up), Outside(Op::Up)}, false, -1, nullptr, false, {"4", "3@-1"}},
        {"a cleared box text stays hidden when the list opens again",
         1, true, {Box(Op::Down), Box(Op::Up), Outside(Op::Up), Box(Op::Down)}, true, -1, nullptr, true,
         {"4", "3@-1", "4"}},
        {"a notch away on a closed box at item 0 changes nothing",
         0, true, {{Op::Wheel, 120}}, true, 0, "a", false, {}},
        {"a notch toward the user selects the next item",
         0, true, {{Op::Wheel, -120}}, true, 1, "b", false, {"3@1"}},
        {"a notch away moves back one item",
         2, true, {{Op::Wheel, 120}}, true, 1, "b", false, {"3@1"}},
        {"a notch toward the user at the last item changes nothing",
         7, true, {{Op::Wheel, -120}}, true, 7, "h", false, {}},
        {"without the wheel flag nothing moves",
         0, false, {{Op::Wheel, -120}}, true, 0, "a", false, {}},
        {"the wheel on the open list scrolls it and keeps the selection",
         0, true, {Box(Op::Down), Box(Op::Up), {Op::Wheel, -120}}, true, 0, "a", true, {"4"}},
        {"Enter clicks the box and does not open the list",
         0, true, {Box(Op::Down), Box(Op::Down), {Op::Enter}}, true, 0, "a", false, {"4", "0"}},
        {"losing the focus closes the list",
         0, true, {Box(Op::Down), {Op::Blur}}, true, 0, "a", false, {"4"}},
        {"a press outside the closed box is not handled",
         0, true, {Outside(Op::Down)}, false, 0, "a", false, {}},
    };
    for (const InteractionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CComboBox& box = Make(8);
        d->SetFocusController(nullptr);
        box.m_bWheel = c.wheel;
        ASSERT_TRUE(box.SetCurSel(c.startSelection, false));
        bool handled = false;
        for (const Step& s : c.steps) {
            switch (s.op) {
                case Op::Down: handled = Mouse(WM_LBUTTONDOWN, s.x, s.y); break;
                case Op::Up: handled = Mouse(WM_LBUTTONUP, s.x, s.y); break;
                case Op::Move: handled = Mouse(WM_MOUSEMOVE, s.x, s.y); break;
                case Op::Wheel: handled = Mouse(WM_MOUSEWHEEL, kBoxX, kBoxY, Wheel(s.x)); break;
                case Op::Enter: {
                    uintptr_t key = 13;
                    intptr_t lParam = 0;
                    handled = box.KeyProc(WM_CHAR, &key, &lParam);
                    break;
                }
                case Op::Blur: d->ReleaseFocus(); break;
            }
        }
        EXPECT_EQ(handled, c.lastHandled);
        EXPECT_EQ(box.m_siSelected, c.selected);
        if (c.text) {
            ASSERT_NE(box.GetText(), nullptr);
            EXPECT_STREQ(box.GetText(), c.text);
            EXPECT_EQ(box.m_uiTextFormat, COMBOBOX_FORMAT);
        } else {
            EXPECT_EQ(box.GetText(), nullptr);
        }
        EXPECT_EQ(box.IsOpen(), c.open);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ComboBoxTest, TheWheelScrollsAnOpenListAndTheRenderFollows) {
    CComboBox& c = Make(8);
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, kBoxX, kBoxY));
    ASSERT_TRUE(Mouse(WM_MOUSEWHEEL, kBoxX, kBoxY, Wheel(-240)));
    EXPECT_EQ(c.GetScrollBar()->GetPos(), 2);
    EXPECT_EQ(ListRows(5), (std::vector<std::string>{"c", "d", "e", "f", "g"}));
    // the item under the mouse counts from the first one shown
    ASSERT_TRUE(Mouse(WM_LBUTTONUP, kBoxX, kBoxY));  // the press ends on the box
    ASSERT_TRUE(Mouse(WM_LBUTTONUP, kX + 50, kY + kBoxH + 14 + 7));
    EXPECT_EQ(c.m_siSelected, 3);
    EXPECT_STREQ(c.GetText(), "d");
}

// ---- Where the list drops ----

TEST_F(ComboBoxTest, NearTheBottomOfTheScreenTheListDropsUpAndTheHighlightFollows) {
    struct Case {
        SI32 screenHeight;
        SI32 statusBar;
        SI16 dialogY;
        bool up;
    };
    const Case cases[] = {
        // dialog y + box y (20) + box height (20) + drawn height (70) against the room
        {600, 0, 490, false},  // 600: just fits
        {600, 0, 491, true},
        {600, 40, 451, true},  // the status bar takes its height from the room
        {768, 40, 491, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogY);
        core.getScreenYSize = [h = c.screenHeight] { return h; };
        core.getStatusBarHeight = [h = c.statusBar] { return h; };
        d->m_siY = c.dialogY;
        CComboBox& box = Make(8, 20);
        box.Refresh();
        EXPECT_EQ(box.m_bDropUp, c.up);
        EXPECT_EQ(box.m_siListTop, c.up ? -70 : kBoxH);
        const CScrollBar& bar = *box.GetScrollBar();
        EXPECT_EQ((std::array<SI32, 4>{bar.m_siX, bar.m_siY, bar.m_siWidth, bar.m_siHeight}),
                  (std::array<SI32, 4>{kX + kBoxW - 18, c.up ? 20 - 70 : 20 + kBoxH, 18, 70}));
    }

    // dropped up with a margin of 2 and scrolled by one: hovered item k is highlighted at
    // list top + margin + (k - 1) x 14
    core.getScreenYSize = [] { return 600; };
    core.getStatusBarHeight = nullptr;
    d->m_siY = 520;
    CComboBox& box = Make(8, 20, 2);
    d->SetFocusController(nullptr);
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, kX + 50, 30));
    ASSERT_TRUE(box.m_bDropUp);
    EXPECT_EQ(box.m_siDrawnHeight, 2 + 4 * 14);  // 2 + 5 x 14 would pass the 70 pixels
    EXPECT_EQ(box.m_siListTop, -58);
    ASSERT_TRUE(Mouse(WM_MOUSEWHEEL, kBoxX, 30, Wheel(-120)));
    ASSERT_EQ(box.GetScrollBar()->GetPos(), 1);
    const SI32 k = 3;
    ASSERT_TRUE(Mouse(WM_MOUSEMOVE, kX + 50, 20 - 58 + 2 + (k - 1) * 14 + 5));
    EXPECT_EQ(box.m_siHover, k);
    testsupport::RecordingGraphics recorder;
    d->DrawDialog(0, 0);
    const CSprFile* strip = GetInterfaceSpr(d, kComboHighlightFile);
    std::vector<sSprDrawRecord> tiles = recorder.OfImage(strip);
    ASSERT_FALSE(tiles.empty());
    auto top = std::min_element(tiles.begin(), tiles.end(),
                                [](const sSprDrawRecord& a, const sSprDrawRecord& b) { return a.y < b.y; });
    EXPECT_EQ(top->y, d->m_siY + 20 - 58 + 2 + (k - 1) * 14);
    EXPECT_EQ(std::min_element(tiles.begin(), tiles.end(),
                               [](const sSprDrawRecord& a, const sSprDrawRecord& b) { return a.x < b.x; })
                  ->x,
              d->m_siX + kX);
    EXPECT_EQ(top->call, eSprDraw::Alpha);
    EXPECT_EQ(top->level, 8);
    EXPECT_EQ(top->frame, 3);
    // a hovered item outside the page shows no highlight
    box.m_siHover = 0;
    recorder.Clear();
    d->DrawDialog(0, 0);
    EXPECT_TRUE(recorder.OfImage(strip).empty());
}

// ---- Items and the selection ----

TEST_F(ComboBoxTest, ItemsSelectionAndQueriesKeepTheirBounds) {
    CComboBox& c = Make(0);
    sComboBoxItem item{};
    std::memset(item.szText, 'x', sizeof item.szText);  // no terminator: the copy gets one
    for (int i = 0; i < kComboBoxMaxItems; ++i) ASSERT_EQ(c.AddItem(&item), i);
    EXPECT_EQ(c.AddItem(&item), -1);  // the 151st
    EXPECT_EQ(c.AddItem(nullptr), -1);
    EXPECT_EQ(c.GetCount(), kComboBoxMaxItems);
    EXPECT_EQ(std::strlen(c.GetItemText(149)), 255u);
    EXPECT_EQ(c.GetScrollBar()->m_siMax, kComboBoxMaxItems);

    Make(3);
    EXPECT_EQ(combo->FindItem("b"), 1);
    EXPECT_EQ(combo->FindItem(nullptr), -1);
    EXPECT_EQ(combo->FindItem(""), -1);
    EXPECT_EQ(combo->FindItem("z"), -1);
    EXPECT_EQ(combo->GetItemData(2), 102);
    EXPECT_EQ(combo->GetItemData(3), 0);
    EXPECT_EQ(combo->GetItemText(-1), nullptr);
    // the item query: a record starting with the text, null outside the items and 0 to 149
    for (SI16 index : {-1, 3, 149, 150}) EXPECT_EQ(combo->GetItem(index), nullptr) << index;
    auto* held = static_cast<sComboBoxItem*>(combo->GetItem(1));
    ASSERT_NE(held, nullptr);
    EXPECT_STREQ(static_cast<const char*>(combo->GetItem(1)), "b");
    EXPECT_EQ(held->siData, 101);

    // SetCurSel: an empty index answers false; -1 hides the text; notify sends 3
    EXPECT_FALSE(combo->SetCurSel(3, true));
    EXPECT_FALSE(combo->SetCurSel(-2, true));
    EXPECT_TRUE(combo->SetCurSel(1, false));
    EXPECT_STREQ(combo->GetText(), "b");
    EXPECT_EQ(combo->m_siHover, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(combo->SetCurSel(-1, true));
    EXPECT_EQ(combo->GetText(), nullptr);
    EXPECT_EQ(combo->m_siSelected, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"3@-1"}));

    // Clear: no items, an empty text shown, event 3
    ASSERT_TRUE(combo->SetCurSel(2, false));
    events.clear();
    combo->Clear();
    EXPECT_EQ(combo->GetCount(), 0);
    EXPECT_EQ(combo->GetScrollBar()->m_siMax, 0);
    ASSERT_NE(combo->GetText(), nullptr);
    EXPECT_STREQ(combo->GetText(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"3@-1"}));
    // the first item added after that clears the selection again
    combo->m_siSelected = 0;
    EXPECT_EQ(combo->AddItem(&item), 0);
    EXPECT_EQ(combo->m_siSelected, -1);
}

TEST_F(ComboBoxTest, TheItemRecordIsTwoHundredSixtyBytesWithItsValueLast) {
    sComboBoxItem item{};
    std::strcpy(item.szText, "Sword");
    item.siData = 0x01020304;
    UI8 bytes[sizeof item];
    std::memcpy(bytes, &item, sizeof item);
    std::array<UI8, 260> expected{};
    std::memcpy(expected.data(), "Sword", 5);
    expected[256] = 0x04;
    expected[257] = 0x03;
    expected[258] = 0x02;
    expected[259] = 0x01;
    EXPECT_EQ(std::memcmp(bytes, expected.data(), sizeof bytes), 0);
}

TEST_F(ComboBoxTest, TheItemSetterCutsLongTextsAndKeepsTheValueOfANullText) {
    sComboBoxItem item;
    std::memset(&item, 'x', sizeof item);
    const std::string longText(300, 'a');
    item.Set(7, longText.c_str());
    EXPECT_EQ(item.siData, 7);
    EXPECT_EQ(std::string(item.szText), std::string(255, 'a'));
    item.Set(-3, nullptr);
    EXPECT_EQ(item.siData, -3);
    EXPECT_TRUE(std::all_of(std::begin(item.szText), std::end(item.szText), [](char c) { return c == 0; }));
}

TEST_F(ComboBoxTest, ABoxWithoutItemsOpensEmptyButStillReports) {
    CComboBox& c = Make(0);
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, kBoxX, kBoxY));
    EXPECT_TRUE(c.IsOpen());
    EXPECT_FALSE(c.GetListImage().HasImage());
    EXPECT_EQ(events, (std::vector<std::string>{"4"}));
    // nothing drawn, nothing to pick: a release below the box clears the selection and closes it
    EXPECT_FALSE(Mouse(WM_LBUTTONUP, kX + 50, kY + kBoxH + 7));
    EXPECT_FALSE(c.IsOpen());
    EXPECT_EQ(events, (std::vector<std::string>{"4", "3@-1"}));
}

}  // namespace
