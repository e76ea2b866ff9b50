#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/items/cltItemManagerClient.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CToolTip.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;

namespace {

// A dialog that does what the edit box does while its candidate list is open.
class CandidateDialog : public TestDialog {
public:
    using TestDialog::TestDialog;
    void DrawBack(SI16, SI16) override {
        if (onDraw) onDraw();
    }
    std::function<void()> onDraw;
};

class InterfaceMgrDrawTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        dir.Write(kToolTipFrame, TileSheet(9, 8, 7));
        dir.Write("NInterface/Test/Picture.Spr", TileSheet(4, 6, 6));
        ASSERT_TRUE(g_Graphics.LoadSprFromMemory(globalBytes.data(), globalBytes.size(), &global));
        core.getGlobalSpr = [this](SI32 index) { return index == 156 || index == 12 ? &global : nullptr; };
        cursorX = 200;
        cursorY = 150;
    }
    void TearDown() override {
        g_Graphics.FreeSpr(&global);
        DrawTest::TearDown();
    }
    // The draws of one sprite in a frame drawn by the manager at the view origin (3, 4).
    std::vector<sSprDrawRecord> DrawOf(const void* image) {
        testsupport::RecordingGraphics rec;
        mgr->Draw(&Screen(), 3, 4);
        return rec.OfImage(image);
    }
    const CSprFile* ToolTipFrame() { return mgr->GetSprCache().GetSpr(kToolTipFrame); }

    std::vector<UI8> globalBytes = TileSheet(8, 6, 6);
    CSprFile global;
};

TEST_F(InterfaceMgrDrawTest, DraggedItemAndCapturedPicturesFollowTheCursor) {
    auto* items = main.Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
    items->InitItemTypes();
    cltItem item;
    item.InitUnique(5010);
    ASSERT_GT(items->AddItemInfo(205, 0, "Item", ITEMTYPE_SWORD, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0,
                                 0, nullptr, false, 0),
              0);
    platform::TakeRecordedErrors();

    main.SetCountrySwitch(Switch_ClickAndDrop, true);
    mgr->SetImageCapture(12, 3);  // not drawn while items are dragged
    ASSERT_TRUE(mgr->StartDrag(&item, kInventoryDialogId, 1, 0, 0, 0, 0));
    std::vector<sSprDrawRecord> drawn = DrawOf(&global);
    ASSERT_EQ(drawn.size(), 1u);
    // image 205 is frame 5 of the second item picture file (global image 156)
    EXPECT_EQ((std::vector<SI32>{drawn[0].x, drawn[0].y, drawn[0].frame}), (std::vector<SI32>{200 + 3 + 60, 150 + 4 + 20, 5}));
    mgr->EndDrag();
    cltItem none;
    none.Init();
    ASSERT_TRUE(mgr->StartDrag(&none, kInventoryDialogId, 1, 0, 0, 0, 0));
    EXPECT_TRUE(DrawOf(&global).empty());

    // with the switch off the captured picture is drawn: a global image, or a sprite file there too
    main.SetCountrySwitch(Switch_ClickAndDrop, false);
    drawn = DrawOf(&global);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ((std::vector<SI32>{drawn[0].x, drawn[0].y, drawn[0].frame}), (std::vector<SI32>{263, 174, 3}));
    mgr->SetImageCapture("NInterface/Test/Picture.Spr", 2);
    drawn = DrawOf(mgr->GetSprCache().GetSpr("NInterface/Test/Picture.Spr"));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ((std::vector<SI32>{drawn[0].x, drawn[0].y, drawn[0].frame}), (std::vector<SI32>{263, 174, 2}));
    mgr->ReleaseImageCapture();
    EXPECT_TRUE(DrawOf(mgr->GetSprCache().GetSpr("NInterface/Test/Picture.Spr")).empty());
}

TEST_F(InterfaceMgrDrawTest, TooltipBesideTheCursorOnlyWhileWantedAndNoModalDialogIsOpen) {
    TestDialog* d = TestDialog::Make("d", 5, 200, 150, 200, 200);
    CButton button(d);
    button.Create(1, "", "", 0, false, 0, 10, 10, 100, 100, 100, 100);
    button.SetToolTip("tip");
    EXPECT_TRUE(DrawOf(ToolTipFrame()).empty());  // not wanted yet: the mouse is elsewhere
    Mouse(platform::WM_MOUSEMOVE, 250, 200);
    ASSERT_TRUE(button.m_bMouseOver);
    std::vector<sSprDrawRecord> frame = DrawOf(ToolTipFrame());
    ASSERT_FALSE(frame.empty());
    // the cursor's client point plus the origin plus (80, 40), and the tooltip's 25 pixels
    EXPECT_EQ(frame[0].x, (250 - 80) + 3 + 80 + 25);
    EXPECT_EQ(frame[0].y, (200 - 40) + 4 + 40 + 25);
    EXPECT_TRUE(mgr->m_bToolTipWanted);

    TestDialog* modal = TestDialog::Make("modal", 6, 500, 400, 50, 50);
    modal->SetModal(true);
    EXPECT_TRUE(DrawOf(ToolTipFrame()).empty());
}

// The exit window closes itself as it opens the confirmation outside the game, when no message may
// follow for seconds: from then on it is not drawn, though it is deleted only at the next message.
TEST_F(InterfaceMgrDrawTest, ADialogThatClosedItselfIsNoLongerDrawnBeforeTheNextMessageDeletesIt) {
    auto* d = new CandidateDialog("d");
    d->CreateDialog(7, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 200, 150, 100, 100, true,
                    false, false, 0);
    int draws = 0;
    d->onDraw = [&draws] { ++draws; };
    mgr->Draw(&Screen(), 3, 4);
    EXPECT_EQ(draws, 1);
    d->DeleteDialog();
    mgr->Draw(&Screen(), 3, 4);
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(mgr->IsDialog(d));
    Send(platform::WM_NULL);
    EXPECT_TRUE(Logged("d deleted"));
}

TEST_F(InterfaceMgrDrawTest, CandidateWindowGoesAboveTheAnchorWhenItWouldPassTheStatusBar) {
    std::vector<sCandidateEntry> entries(3);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].siLength = std::snprintf(entries[i].szText, kCandidateTextSize, " %zu  c", i + 1);
    sImeCandidateList list{0, 0, 3, 0, 0, 9};
    mgr->SetCandidateWindow(&list, 0, true, entries.data(), 13, 0, 400, "", 0);
    ASSERT_TRUE(mgr->m_bCandidateShown);
    EXPECT_EQ(mgr->GetCandidateWidth(), 5 * 7 + 15);
    EXPECT_EQ(mgr->GetCandidateHeight(), 143);

    auto* d = new CandidateDialog("edit");
    d->CreateDialog(5, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 10, 10, 20, 20, true, false,
                    false, 0);
    SI32 anchorY = 0;
    d->onDraw = [&] {
        mgr->m_bCandidateShown = true;
        mgr->m_siCandidateAnchorX = 300;
        mgr->m_siCandidateAnchorY = anchorY;
        mgr->m_siCandidateLineHeight = 16;
        mgr->m_siCandidateClauseX = 7;
    };
    core.getStatusBarHeight = [] { return 40; };
    struct Case {
        SI32 anchor;
        SI32 top;
    };
    for (const Case k : {Case{450, 450 - 143}, Case{417, 417 + 16}, Case{418, 418 - 143}}) {
        anchorY = k.anchor;
        Screen().Fill(kScreen);
        mgr->Draw(&Screen(), 0, 0);
        EXPECT_EQ(Screen().GetPixel(307, k.top), Pixel565(0)) << k.anchor;  // the black outline's corner
        EXPECT_EQ(Screen().GetPixel(307, k.top - 1), kScreen) << k.anchor;
        EXPECT_EQ(Screen().GetPixel(306, k.top), kScreen) << k.anchor;
    }
    // without the edit box drawing it, the window is gone the next frame
    d->onDraw = nullptr;
    Screen().Fill(kScreen);
    mgr->Draw(&Screen(), 0, 0);
    EXPECT_FALSE(mgr->m_bCandidateShown);
    EXPECT_EQ(Screen().GetPixel(307, 418 - 143), kScreen);
}

TEST_F(InterfaceMgrDrawTest, VerticalCandidatePageShowsItsCandidatesAndThePageCounter) {
    std::vector<sCandidateEntry> entries(25);
    for (size_t i = 9; i < 18; ++i)
        entries[i].siLength = std::snprintf(entries[i].szText, kCandidateTextSize, " %zu  w%zu", i - 8, i);
    sImeCandidateList list{0, 0, 25, 12, 9, 9};
    const UI32 color = InterfaceRGB(0, 0, 200);
    mgr->SetCandidateWindow(&list, 9, true, entries.data(), 13, 0, 400, "", color);
    const SI32 w = mgr->GetCandidateWidth(), h = mgr->GetCandidateHeight();
    ASSERT_EQ(w, 7 * 7 + 15);
    auto image = Unpack(mgr->GetCandidateImage(), w, h);

    // "2/3 " right-aligned in (0, 129, w - 1, 142) (a blank has no ink)
    const UI16 ink = Pixel565(color);
    const std::vector<ReadChar> footer = ReadInk(*image, 129, 0, w, ink);
    EXPECT_EQ(TextOf(footer), "2/3");
    ASSERT_FALSE(footer.empty());
    EXPECT_EQ(footer[0].x, w - 1 - 4 * 7);
    // one candidate a line from the page start, the first line's bottom at 16
    EXPECT_EQ(TextOf(ReadInk(*image, 3, 0, w, ink)), " 1  w9");
    EXPECT_EQ(TextOf(ReadInk(*image, 3 + 14, 0, w, ink)), " 2  w10");
    EXPECT_EQ(TextOf(ReadInk(*image, 3 + 3 * 14, 0, w, ink)), "");
    // the selection (candidate 12, the fourth line) in light grey on black
    EXPECT_EQ(image->GetPixel(0, 3 + 3 * 14), Pixel565(InterfaceRGB(240, 240, 240)));
    EXPECT_EQ(image->GetPixel(1, 3 + 3 * 14), Pixel565(0));
    EXPECT_EQ(image->GetPixel(5, 20), Pixel565(InterfaceRGB(140, 158, 168)));  // the bar
    EXPECT_EQ(image->GetPixel(0, 0), Pixel565(0));

    // an empty list shows nothing
    sImeCandidateList empty{0, 0, 0, 0, 0, 9};
    mgr->m_bCandidateShown = false;
    mgr->SetCandidateWindow(&empty, 0, true, entries.data(), 13, 0, 400, "", 0);
    EXPECT_FALSE(mgr->m_bCandidateShown);
    EXPECT_TRUE(mgr->GetCandidateImage().IsEmpty());
}

TEST_F(InterfaceMgrDrawTest, HorizontalCandidateWindowIsSizedToItsCandidatesAndHeldWhole) {
    std::vector<sCandidateEntry> entries(12);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].siLength = std::snprintf(entries[i].szText, kCandidateTextSize, " %zu  ab", i + 1);
    sImeCandidateList list{0, 0, 12, 0, 0, 9};
    const UI16 ink = Pixel565(InterfaceRGB(0, 0, 200));
    mgr->SetCandidateWindow(&list, 0, false, entries.data(), 13, 0, 400, "", InterfaceRGB(0, 0, 200));
    const SI32 w = mgr->GetCandidateWidth(), h = mgr->GetCandidateHeight();
    EXPECT_EQ(w, 9 * (6 + 2) * 7 + 30);  // nine candidates, each with two blanks
    EXPECT_EQ(h, 14);
    auto image = Unpack(mgr->GetCandidateImage(), w, h);
    EXPECT_EQ(TextOf(ReadInk(*image, 0, w - 30, w, ink)), "1/2");
    EXPECT_EQ(ReadInk(*image, 0, w - 30, w, ink)[0].x, w - 4 * 7);
    // side by side, each as wide as itself with its two blanks
    const std::vector<ReadChar> row = ReadInk(*image, 0, 0, 2 * 8 * 7, ink);
    EXPECT_EQ(TextOf(row), " 1  ab 2  ab");
    ASSERT_EQ(row.size(), 12u);
    EXPECT_EQ(row[6].x, 8 * 7);
    // a row of the window is one literal run: a count word more than its pixels, so the image is
    // larger than two bytes a pixel and is held in four
    EXPECT_EQ(mgr->GetCandidateImage().Capacity(), static_cast<size_t>(w) * h * 4);
    EXPECT_GT(mgr->GetCandidateImage().Length(), w * h * 2);

    // a page of long candidates stays within the work surface
    for (sCandidateEntry& e : entries) {
        std::memset(e.szText, 'x', kCandidateTextSize - 1);
        e.szText[kCandidateTextSize - 1] = '\0';
    }
    mgr->SetCandidateWindow(&list, 0, false, entries.data(), 13, 0, 400, "", 0);
    EXPECT_EQ(mgr->GetCandidateWidth(), kWorkSurfaceWidth);
    EXPECT_FALSE(mgr->GetCandidateImage().IsEmpty());
}

}  // namespace
