#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/records/cltEmoticonInfo.h"
#include "common/records/cltItem.h"
#include "interface/CChatEdit.h"
#include "interface/CToolTip.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"
#include "tests/support/CodePageScope.h"

using namespace interfacetest;
using namespace platform;

namespace {

constexpr SI16 kNameKind = 3;  // (250, 70, 70)
constexpr SI16 kTextKind = 4;  // (25, 130, 20)
constexpr SI32 kLeft = 5;      // left margin
constexpr SI32 kTopMargin = 5;
constexpr SI32 kLine = 14;
constexpr SI32 kViewH = 100;
// the bottom row's top: surface height + top margin - 2 line heights
constexpr SI32 kBottomRow = kViewH + kTopMargin - 2 * kLine;

sChatEditData Line(const char* name, const char* text, UI16 key = 0) {
    sChatEditData r;
    CopyText(r.szName, sizeof r.szName, name);
    CopyText(r.szText, sizeof r.szText, text);
    r.siNameColor = kNameKind;
    r.siTextColor = kTextKind;
    r.key = key;
    return r;
}

class ChatEditTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        CScrollBar::ResetThumbDrag();
        d = TestDialog::Make("chat", 30, 100, 100, 400, 300);
        SetTextTagTraceSink([this](const char* line) { traces.emplace_back(line); });
        Log().clear();
    }
    void TearDown() override {
        view.reset();
        SetTextTagTraceSink(nullptr);
        core.getGlobalSpr = nullptr;
        DrawTest::TearDown();
    }
    // A view at (10, 10) in its dialog, width x 100, margins 5, rows of 14 (a page of 6).
    CChatEdit& MakeView(SI16 width = 200, bool autoScroll = true) {
        view = std::make_unique<CChatEdit>(d);
        view->Create(7, "ignored", "", 0, false, 0, 10, 10, width, kViewH, width, kViewH, kLine, autoScroll, kLeft,
                     kTopMargin, -1, -1, 0, 0);
        return *view;
    }
    void Add(const char* name, const char* text, UI16 key = 0) {
        sChatEditData r = Line(name, text, key);
        view->AddLine(&r);
    }
    std::unique_ptr<CSurface16> Image() {
        return Unpack(view->GetTextImage(), view->m_siSurfaceWidth, view->m_siSurfaceHeight);
    }
    // The characters of one ink on a row of the rendered image.
    std::vector<ReadChar> Ink(int y, SI16 kind) {
        return ReadInk(*Image(), y, 0, view->m_siSurfaceWidth, Pixel565(GetColorOfKind(kind)));
    }
    std::string TextAt(int y) { return TextOf(ReadLine(*Image(), y, 0, view->m_siSurfaceWidth, kScreen)); }
    // The row ends of a text as the view breaks it.
    std::vector<SI32> Ends(const std::string& text, SI32* rows) {
        std::unique_ptr<TextFont> font = MakeInterfaceFont(13, 0, 400, "Tahoma");
        TextCanvas canvas(InterfaceTextSurface(*view->GetSurfaceObj()->GetSurface()));
        canvas.SelectFont(font.get());
        SI32 ends[kChatEditMaxEnds] = {};
        *rows = view->BreakLines(canvas, text.c_str(), static_cast<SI32>(text.size()), ends);
        return std::vector<SI32>(ends, ends + std::max<SI32>(*rows, 0));
    }
    bool Wheel(SI16 x, SI16 y, int delta) {
        uintptr_t wParam = MakeWParam(0, static_cast<uint16_t>(delta));
        intptr_t lParam = 0;
        return view->MouseProc(WM_MOUSEWHEEL, x, y, &wParam, &lParam);
    }

    TestDialog* d = nullptr;
    std::unique_ptr<CChatEdit> view;
    std::vector<std::string> traces;
};

}  // namespace

TEST_F(ChatEditTest, CreateLaysOutTheBarAndTheTextWidth) {
    CChatEdit& v = MakeView();
    EXPECT_EQ(v.m_siKind, CONTROLLER_KIND_CHATEDIT);
    EXPECT_EQ(v.GetTextWidth(), 200 - kLeft - 18);
    CScrollBar* bar = v.GetScrollBar();
    EXPECT_EQ((std::array<SI32, 5>{bar->m_siId, bar->m_siX, bar->m_siY, bar->m_siWidth, bar->m_siHeight}),
              (std::array<SI32, 5>{1, 10 + 200 - 19, 10 + kTopMargin, 18, kViewH - 2 * kTopMargin}));
    EXPECT_EQ(bar->GetPage(), (kViewH - 2 * kTopMargin) / kLine);
    EXPECT_FALSE(bar->IsShown());
    // a bar of its own width and arrows
    CChatEdit own(d);
    own.Create(8, "", "", 0, false, 0, 0, 0, 100, 60, 100, 60, 12, false, 2, 0, 10, 10, 9, 7);
    EXPECT_EQ(own.GetScrollBar()->m_siX, 100 - 10 - 1);
    EXPECT_EQ(own.GetScrollBar()->m_siWidth, 10);
    EXPECT_EQ(own.GetScrollBar()->m_uiArrowWidth, 9);
    EXPECT_EQ(own.GetScrollBar()->m_uiArrowHeight, 7);
    EXPECT_EQ(own.GetScrollBar()->m_rcFirstArrow.bottom, 0 + 7 - 1);
}

TEST_F(ChatEditTest, TheStoreKeeps513RecordsAndTheCallerLearnsTheRows) {
    MakeView();
    for (int i = 1; i <= 514; ++i) Add("n", ("line " + std::to_string(i)).c_str());
    ASSERT_EQ(view->GetLineCount(), 513u);
    EXPECT_STREQ(view->GetLine(0).szText, "line 2");
    EXPECT_STREQ(view->GetLine(512).szText, "line 514");
    sChatEditData r = Line("n", "x");
    r.siLineCount = 9;
    view->AddLine(&r);
    EXPECT_EQ(r.siLineCount, 1);
    EXPECT_EQ(view->GetLineCount(), 513u);
    view->AddLine(nullptr);
    EXPECT_EQ(view->GetLineCount(), 513u);
    view->Clear();
    EXPECT_EQ(view->GetLineCount(), 0u);
    EXPECT_FALSE(view->GetScrollBar()->IsShown());
    EXPECT_EQ(view->GetScrollBar()->m_siMax, 0);
}

TEST_F(ChatEditTest, ANameGoesInItsColourBeforeTheTextAndAnEmptyNameDrawsTheTextAlone) {
    MakeView();
    Add("Bob", "hi");
    Add("", "alone");
    // newest at the bottom
    EXPECT_EQ(TextAt(kBottomRow), "alone");
    EXPECT_EQ(Ink(kBottomRow, kTextKind).front().x, kLeft);
    EXPECT_TRUE(Ink(kBottomRow, kNameKind).empty());
    EXPECT_EQ(TextOf(Ink(kBottomRow - kLine, kNameKind)), "[Bob] : ");
    const std::vector<ReadChar> text = Ink(kBottomRow - kLine, kTextKind);
    EXPECT_EQ(TextOf(text), "hi");
    EXPECT_EQ(text.front().x, kLeft + 8 * kCodeAdvance);

    // drawn at the control's place in its dialog every frame
    view->Draw(100, 100, 0);
    EXPECT_EQ(TextOf(ReadInk(Screen(), 110 + kBottomRow, 100, 400, Pixel565(GetColorOfKind(kTextKind)))), "alone");
}

TEST_F(ChatEditTest, BreaksByWidthAndAtCrLfButNeverInsideACharacter) {
    testsupport::CodePageScope cp949(CodePage::CP949);
    MakeView(200);  // text width 177: 25 single-byte characters fit, 26 do not
    SI32 rows = 0;
    // narrower than the text width: one row, a CR LF inside or not
    Ends("[a] : ab\r\ncd", &rows);
    EXPECT_EQ(rows, 1);
    const std::string a24(24, 'a');
    // wider: a CR LF ends its row at the LF, the width ends a row before the byte that passes it
    EXPECT_EQ(Ends(a24 + "\r\n" + std::string(30, 'b'), &rows), (std::vector<SI32>{25, 50, 55}));
    EXPECT_EQ(rows, 3);
    // after "a" 13 double-byte characters reach 176 pixels and the 14th would pass the width: the row
    // ends on the 13th's trail byte, never between a lead byte and its trail
    std::string wide;
    for (int i = 0; i < 14; ++i) wide += "\xB0\xA1";
    EXPECT_EQ(Ends("a" + wide, &rows), (std::vector<SI32>{26, 28}));
    EXPECT_EQ(rows, 2);
    // a CR LF at the end adds no row
    EXPECT_EQ(Ends(std::string(26, 'c') + "\r\n", &rows), (std::vector<SI32>{24, 27}));
    // nothing to break
    EXPECT_TRUE(Ends("", &rows).empty());
    EXPECT_EQ(rows, -1);
    EXPECT_EQ(traces.back(), "Error 6\n");
    // more than 64 rows stop at 64
    MakeView(30);  // text width 7: every character is a row of its own
    Ends(std::string(80, 'z'), &rows);
    EXPECT_EQ(rows, 64);
}

TEST_F(ChatEditTest, AWrappedRecordDrawsItsRowsUpwardFromTheBottom) {
    MakeView(200);
    Add("", "old");
    Add("Al", (std::string(15, 'x') + "\r\n" + "tail").c_str());
    EXPECT_EQ(view->GetLine(1).siLineCount, 2);
    // the prefix and the first row's text, then the second row alone at the left margin
    EXPECT_EQ(TextOf(Ink(kBottomRow - kLine, kNameKind)), "[Al] : ");
    EXPECT_EQ(TextOf(Ink(kBottomRow - kLine, kTextKind)), std::string(15, 'x'));
    EXPECT_EQ(TextOf(Ink(kBottomRow, kTextKind)), "tail");
    EXPECT_EQ(Ink(kBottomRow, kTextKind).front().x, kLeft);
    EXPECT_EQ(TextAt(kBottomRow - 2 * kLine), "old");
}

TEST_F(ChatEditTest, AutoScrollFollowsEveryOverflowingLineAndOffKeepsThePosition) {
    for (bool autoScroll : {true, false}) {
        SCOPED_TRACE(autoScroll);
        MakeView(200, autoScroll);
        for (int i = 1; i <= 8; ++i) {
            Add("", std::string("m").append(std::to_string(i)).c_str());
            const SI32 page = view->GetScrollBar()->GetPage();
            EXPECT_EQ(view->GetScrollBar()->m_siMax, i);
            EXPECT_EQ(view->GetScrollBar()->IsShown(), i > page);
            EXPECT_EQ(view->GetScrollBar()->GetPos(), autoScroll && i > page ? i - page : 0);
        }
        // at the bottom the newest shows; held at 0 the two newest stay below the view
        EXPECT_EQ(TextAt(kBottomRow), autoScroll ? "m8" : "m6");
    }
}

TEST_F(ChatEditTest, ScrolledUpThreeStepsTheThreeNewestRecordsAreLeftOut) {
    MakeView(200);
    const std::string wide = std::string(30, 'w');
    for (int i = 1; i <= 10; ++i) Add("", i >= 8 ? wide.c_str() : std::string("r").append(std::to_string(i)).c_str());
    CScrollBar* bar = view->GetScrollBar();
    ASSERT_EQ(bar->m_siMax, 7 + 3 * 2);  // the three newest take two rows each
    bar->SetPos(bar->GetPos() - 3);
    EXPECT_EQ(TextAt(kBottomRow), "r7");
    EXPECT_EQ(TextAt(kBottomRow - kLine), "r6");
}

TEST_F(ChatEditTest, ARecordOfMoreThan63RowsIsKeptButNeverDrawn) {
    MakeView(58);  // text width 35: four characters a row, so "[] : " and 250 more need 64 rows
    Add("", std::string(250, 'q').c_str());
    ASSERT_EQ(view->GetLineCount(), 1u);
    EXPECT_EQ(view->GetLine(0).siLineCount, -1);
    std::unique_ptr<CSurface16> image = Image();
    for (int y = 0; y < kViewH; ++y)
        for (int x = 0; x < 58; ++x) ASSERT_EQ(image->GetPixel(x, y), kScreen) << x << "," << y;
    traces.clear();
    Add("", "ok");
    EXPECT_EQ(TextAt(kBottomRow), " ok");  // the second of its two rows
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "pChatEditData->siLineCount == -1\n"), 1);
}

TEST_F(ChatEditTest, TheWheelMovesOneRowPer120AndTheViewTakesNoFocus) {
    MakeView(200);
    for (int i = 1; i <= 10; ++i) Add("", "w");
    CScrollBar* bar = view->GetScrollBar();
    ASSERT_EQ(bar->GetPos(), 4);
    EXPECT_TRUE(Wheel(50, 50, 120));
    EXPECT_EQ(bar->GetPos(), 3);
    EXPECT_TRUE(Wheel(50, 50, -240));
    EXPECT_EQ(bar->GetPos(), 4);  // held at the last page
    EXPECT_FALSE(Wheel(300, 50, 120));  // outside the view
    EXPECT_EQ(bar->GetPos(), 4);
    EXPECT_TRUE(Log().empty());  // the view sends no events

    // through the dialog: a click on the text takes no focus, a click on the bar's arrow gives the
    // bar the dialog's focus
    Mouse(WM_LBUTTONDOWN, 100 + 50, 100 + 50);
    EXPECT_FALSE(view->m_bFocus);
    EXPECT_EQ(d->m_pFocusController, nullptr);
    Mouse(WM_LBUTTONDOWN, 100 + bar->m_siX + 5, 100 + bar->m_siY + 5);
    EXPECT_EQ(bar->GetPos(), 3);
    EXPECT_EQ(d->m_pFocusController, bar);
    EXPECT_FALSE(view->m_bFocus);
    uintptr_t key = VK_UP;
    intptr_t lParam = 0;
    EXPECT_FALSE(view->KeyProc(WM_KEYDOWN, &key, &lParam));
}

TEST_F(ChatEditTest, TheChineseEditionShowsEmoticonCodesOfOneRowLines) {
    CSprFile smile;
    const std::vector<UI8> sheet = TileSheet(5, 20, 20);
    ASSERT_TRUE(g_Graphics.LoadSprFromMemory(sheet.data(), sheet.size(), &smile));
    core.getGlobalSpr = [&](SI32 index) { return index == kChatEditEmoticonImage ? &smile : nullptr; };
    cltEmoticonInfo* table = main.Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo());
    table->SetEntry(1, "999", 0, 1, 0);
    table->SetEntry(3, "123", 0, 1, 0);
    table->SetEntry(4, "12", 0, 1, 0);

    struct Case {
        UI32 area;
        const char* text;
        const char* shown;     // the text's characters left on the row
        SI32 frame;            // the picture's frame, -1 for none
        SI32 pictureX;
    };
    const Case cases[] = {
        {ConstServiceArea_China, "ab~123cd", "abcd", 3, kLeft + 2 * kCodeAdvance},
        {ConstServiceArea_China, "~abc", "~abc", -1, 0},
        {ConstServiceArea_China, "x~12", "x", 4, kLeft + kCodeAdvance},  // a two-byte code at the end
        {ConstServiceArea_QZTChina, "ab~123cd", "ab~123cd", -1, 0},
        {ConstServiceArea_Korea, "ab~123cd", "ab~123cd", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        main.uiServiceArea = c.area;
        MakeView(200);
        ASSERT_EQ(view->GetEmoticonSpr(), &smile);
        Add("", "above");
        Add("", c.text);
        std::unique_ptr<CSurface16> image = Image();
        const std::vector<ReadChar> row = ReadInk(*image, kBottomRow, 0, 200, Pixel565(GetColorOfKind(kTextKind)));
        EXPECT_EQ(TextOf(row), c.shown);
        if (c.frame < 0) {
            EXPECT_EQ(TextAt(kBottomRow - kLine), "above");
            continue;
        }
        // the picture's bottom meets the row's bottom; the text goes on after it
        const SI32 top = kBottomRow + kLine - 20;
        EXPECT_EQ(image->GetPixel(c.pictureX, top), TileColor(c.frame + 1));
        EXPECT_EQ(image->GetPixel(c.pictureX - 1, top), kScreen);
        EXPECT_EQ(image->GetPixel(c.pictureX + 19, top + 19), TileColor(c.frame + 1));
        if (std::strlen(c.shown) > 2) {
            EXPECT_EQ(row[2].x, c.pictureX + 20);
        }
        // the record above moves up by the picture's height less 2
        EXPECT_EQ(TextAt(kBottomRow - 18), "above");
    }
}

TEST_F(ChatEditTest, TheLineKindFilterShowsOneKindAndRelayoutRecountsTheRows) {
    MakeView(200);
    Add("", "party", 12505);
    Add("", "guild", 12540);
    EXPECT_EQ(TextAt(kBottomRow), "guild");
    view->SetLineKindFilter(12505);
    view->Refresh();
    EXPECT_EQ(TextAt(kBottomRow), "party");
    EXPECT_EQ(TextAt(kBottomRow - kLine), "");
    EXPECT_EQ(view->GetScrollBar()->m_siMax, 1);  // the bar counts what is shown
    Add("", "other", 12540);
    EXPECT_EQ(view->GetScrollBar()->m_siMax, 1);
    EXPECT_EQ(TextAt(kBottomRow), "party");
    view->SetLineKindFilter(0);
    view->Refresh();
    EXPECT_EQ(TextAt(kBottomRow), "other");
    EXPECT_EQ(TextAt(kBottomRow - 2 * kLine), "party");

    // narrower: "[] : " and 20 characters no longer fit one row
    Add("", std::string(20, 'n').c_str());
    EXPECT_EQ(view->GetLine(3).siLineCount, 1);
    view->SetRect(10, 10, 120, kViewH, 120, kViewH);
    view->Relayout();
    EXPECT_EQ(view->GetTextWidth(), 120 - kLeft - 18);
    EXPECT_EQ(view->GetLine(3).siLineCount, 2);
    EXPECT_EQ(view->GetLine(0).siLineCount, 1);
    EXPECT_EQ(view->GetScrollBar()->m_siMax, 5);
    EXPECT_EQ(view->GetScrollBar()->m_siX, 10 + 120 - 18 - 1);
}
