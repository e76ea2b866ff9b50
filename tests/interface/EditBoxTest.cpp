#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interface/CEditBox.h"
#include "interface/CScrollBar.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/InputMethod.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"
#include "tests/support/CodePageScope.h"

using namespace interfacetest;
using namespace platform;

namespace {

constexpr SI16 kBoxX = 10, kBoxY = 10;  // where the boxes sit in their dialog
constexpr SI16 kMargin = 3;
constexpr SI16 kLine = 14;
const std::string kGa = "\xB0\xA1";  // a Hangul syllable in CP949
const std::string kNa = "\xB3\xAA";

// The keyboard as a test holds it, recording the text-input calls.
class TestKeyboard : public KeyboardDevice {
public:
    bool IsKeyHeld(int vk) const override { return vk == VK_SHIFT && shift; }
    void StartTextInput(const TextInputRect& r) override { starts.push_back(r); }
    void SetTextInputRect(const TextInputRect& r) override { rects.push_back(r); }
    bool shift = false;
    std::vector<TextInputRect> starts;
    std::vector<TextInputRect> rects;
};

class EditBoxTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        SetKeyboardDevice(&keys);
        GetMemoryClipboard().Clear();
        GetMemoryClipboard().SetAvailable(true);
        ResetInputContext();
        CEditBox::ResetInputLocale();
        d = TestDialog::Make("d", 5, 100, 100, 400, 300);
        Log().clear();
    }
    void TearDown() override {
        boxes.clear();
        SetKeyboardDevice(nullptr);
        DrawTest::TearDown();
    }
    CEditBox& Make(bool multiLine, SI16 width = 200, SI16 height = 60, bool readOnly = false, SI32 capacity = 256,
                   UI16 style = 0) {
        auto box = std::make_unique<CEditBox>(d);
        box->Create(static_cast<SI16>(7 + boxes.size()), "ignored", "", 0, false, 1, kBoxX, kBoxY, width, height, width,
                    height, multiLine, readOnly, kLine, capacity, style, kMargin, kMargin, false);
        boxes.push_back(std::move(box));
        return *boxes.back();
    }
    static bool Char(CEditBox& b, uintptr_t c, intptr_t lParam = 0x10001) { return b.CharProc(WM_CHAR, &c, &lParam); }
    static void Type(CEditBox& b, const std::string& s) {
        for (unsigned char c : s) Char(b, c);
    }
    static bool Key(CEditBox& b, uintptr_t vk, UI32 message = WM_KEYDOWN) {
        intptr_t l = 0x10001;
        return b.KeyProc(message, &vk, &l);
    }
    static bool Mouse(CEditBox& b, UI32 message, SI32 x, SI32 y, uintptr_t wParam = 0) {
        intptr_t l = 0;
        return b.MouseProc(message, static_cast<SI16>(kBoxX + x), static_cast<SI16>(kBoxY + y), &wParam, &l);
    }
    static bool Ime(CEditBox& b, UI32 message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        return b.CharProc(message, &wParam, &lParam);
    }
    size_t Events(SI32 event) const {
        size_t n = 0;
        for (const std::string& l : Log())
            if (l.rfind("d event " + std::to_string(event) + " of", 0) == 0) ++n;
        return n;
    }
    // The text rendered into the box's image on a row of pixels.
    std::string Rendered(const CEditBox& b, int row) {
        auto s = Unpack(b.GetTextImage(), b.m_siSurfaceWidth, b.m_siSurfaceHeight);
        return TextOf(ReadLine(*s, row, 0, b.m_siSurfaceWidth, kScreen));
    }

    TestKeyboard keys;
    TestDialog* d = nullptr;
    std::vector<std::unique_ptr<CEditBox>> boxes;
};

using Lines = std::vector<sEditLineInfo>;

}  // namespace

TEST_F(EditBoxTest, AnEmptyBoxHasNoLinesAndBackspaceOnlyReports) {
    CEditBox& b = Make(true);
    EXPECT_TRUE(b.GetLines().empty());
    EXPECT_TRUE(Char(b, 8));
    EXPECT_EQ(Events(EVENT_EDITBOX_CHANGE), 1u);
    EXPECT_EQ(b.GetLength(), 0);
    EXPECT_TRUE(Key(b, VK_LEFT));
    EXPECT_EQ(b.GetCaret(), 0);
    EXPECT_TRUE(Key(b, VK_HOME));
    EXPECT_EQ(b.GetCaret(), 0);
    EXPECT_TRUE(b.GetLines().empty());
}

TEST_F(EditBoxTest, HardLinesAndTheCaretAroundTheirEnds) {
    CEditBox& b = Make(true);
    Type(b, "abc\r");
    EXPECT_STREQ(b.GetText(), "abc\r\n");
    EXPECT_EQ(b.GetLines(), (Lines{{0, 2}, {5, 5}}));
    // just before the CR LF and after it the caret shows at the start of the second row
    for (SI32 caret : {5, 3}) {
        b.SetCaret(caret);
        EXPECT_EQ(b.GetCaretX(), 0) << caret;
        EXPECT_EQ(b.GetCaretY(), kLine) << caret;
    }
    b.SetCaret(5);
    Key(b, VK_LEFT);
    EXPECT_EQ(b.GetCaret(), 3);
    Key(b, VK_LEFT);
    EXPECT_EQ(b.GetCaret(), 2);
    EXPECT_EQ(b.GetCaretX(), 2 * kCodeAdvance);
    EXPECT_EQ(b.GetCaretY(), 0);
    // an empty hard line lies over its own CR
    b.SetText("abc\r\n\r\nd");
    EXPECT_EQ(b.GetLines(), (Lines{{0, 2}, {5, 5}, {7, 7}}));
    EXPECT_EQ(Rendered(b, kMargin), "abc");
    EXPECT_EQ(Rendered(b, kMargin + 2 * kLine), "d");
}

// In the Korean edition a row that begins with a CR is left blank, an empty hard line's row among
// them; elsewhere such a row is drawn (the CR itself leaves no ink).
TEST_F(EditBoxTest, ARowThatBeginsWithACrIsBlankInTheKoreanEditionOnly) {
    const struct {
        UI32 area;
        const char* row;
    } cases[] = {{ConstServiceArea_Korea, ""}, {ConstServiceArea_English, "xy"}, {ConstServiceArea_Japan, "xy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        main.uiServiceArea = c.area;
        CEditBox& b = Make(true);
        b.SetText("abc\r\n\r\n\rxy");
        ASSERT_EQ(b.GetLines(), (Lines{{0, 2}, {5, 5}, {7, 9}}));
        EXPECT_EQ(Rendered(b, kMargin), "abc");
        EXPECT_EQ(Rendered(b, kMargin + kLine), "");
        EXPECT_EQ(Rendered(b, kMargin + 2 * kLine), c.row);
    }
}

TEST_F(EditBoxTest, EnterInASingleLineBoxReportsTheTextAndEmptiesTheBox) {
    CEditBox& b = Make(false);
    std::string seen;
    d->onEvent = [&](TestDialog*, SI32 event, SI32) {
        if (event == EVENT_EDITBOX_ENTER) seen = b.GetText();
    };
    Type(b, "hi");
    EXPECT_EQ(Events(EVENT_EDITBOX_CHANGE), 2u);
    EXPECT_TRUE(Key(b, VK_RETURN));
    EXPECT_TRUE(Key(b, VK_RETURN, WM_KEYUP));  // the release is swallowed too
    EXPECT_EQ(seen, "hi");
    EXPECT_STREQ(b.GetText(), "");
    EXPECT_TRUE(b.GetLines().empty());
    EXPECT_EQ(b.GetScrollBar()->m_siMin, 0);
    EXPECT_EQ(b.GetScrollBar()->m_siMax, 1);
    EXPECT_FALSE(b.GetScrollBar()->IsShown());
    // a CR typed into a single-line box is ignored, Enter in a multi-line one is the character's
    Char(b, 13);
    EXPECT_EQ(b.GetLength(), 0);
    CEditBox& m = Make(true);
    EXPECT_FALSE(Key(m, VK_RETURN));
}

TEST_F(EditBoxTest, CapacityDigitsAndTabsRuleInsertions) {
    CEditBox& b = Make(true, 400, 200);
    b.SetText(std::string(254, 'x').c_str());
    Char(b, 'y');
    EXPECT_EQ(b.GetLength(), 255);
    Log().clear();
    Char(b, 'z');  // a 256th byte is refused, and still reported
    EXPECT_EQ(b.GetLength(), 255);
    EXPECT_EQ(Events(EVENT_EDITBOX_CHANGE), 1u);

    CEditBox& p = Make(true, 400, 200);
    p.SetText(std::string(254, 'x').c_str());
    GetClipboard().SetText("yy");
    Char(p, 22);
    EXPECT_EQ(p.GetLength(), 254);  // a paste that would pass 255 inserts nothing
    GetClipboard().SetText("a\tb");
    p.SetText("");
    Char(p, 22);
    EXPECT_STREQ(p.GetText(), "a b");

    CEditBox& digits = Make(false, 200, 20, false, 256, EDITBOX_STYLE_DIGITS);
    GetClipboard().SetText("12a");
    Char(digits, 22);
    EXPECT_EQ(digits.GetLength(), 0);
    GetClipboard().SetText("123");
    Char(digits, 22);
    EXPECT_STREQ(digits.GetText(), "123");
    Log().clear();
    Char(digits, 'q');
    EXPECT_STREQ(digits.GetText(), "123");
    EXPECT_EQ(Events(EVENT_EDITBOX_CHANGE), 0u);
    Char(digits, '4');
    EXPECT_STREQ(digits.GetText(), "1234");
    // the digits rule holds for SetText too
    digits.SetText("9x");
    EXPECT_STREQ(digits.GetText(), "");
    // a character the program made itself (lParam below 16) inserts nothing
    Char(digits, '5', 3);
    EXPECT_STREQ(digits.GetText(), "");
}

TEST_F(EditBoxTest, ASetTextLargerThanTheBufferGrowsIt) {
    CEditBox& b = Make(true, 400, 200, true, 16);
    const std::string text(40, 'r');
    b.SetText(text.c_str());  // read-only panes are filled this way
    EXPECT_EQ(b.GetText(), text);
    EXPECT_EQ(b.GetCapacity(), 40 + 49);
    Char(b, 'x');  // but take no typing
    EXPECT_EQ(b.GetLength(), 40);
}

TEST_F(EditBoxTest, ADoubleByteCharacterAndCrLfAreOneUnit) {
    testsupport::CodePageScope korean(CodePage::CP949);
    CEditBox& b = Make(true, 300, 100);
    const std::string text = "a" + kGa + "\r\nb";  // a, ga, CR LF, b
    b.SetText(text.c_str());
    ASSERT_EQ(b.GetCaret(), 6);
    const SI32 lefts[] = {5, 3, 1, 0};
    for (SI32 expected : lefts) {
        Key(b, VK_LEFT);
        EXPECT_EQ(b.GetCaret(), expected);
    }
    const SI32 rights[] = {1, 3, 5, 6};
    for (SI32 expected : rights) {
        Key(b, VK_RIGHT);
        EXPECT_EQ(b.GetCaret(), expected);
    }
    b.SetCaret(1);
    Key(b, VK_DELETE);  // the syllable
    EXPECT_EQ(b.GetText(), std::string("a\r\nb"));
    Key(b, VK_DELETE);  // the CR LF
    EXPECT_EQ(b.GetText(), std::string("ab"));
    b.SetText(text.c_str());
    b.SetCaret(5);
    Char(b, 8);  // CR LF
    EXPECT_EQ(b.GetText(), "a" + kGa + "b");
    Char(b, 8);  // the syllable
    EXPECT_EQ(b.GetText(), std::string("ab"));
    // measured as one: the syllable is 13 pixels wide
    b.SetText(("a" + kGa).c_str());
    EXPECT_EQ(b.GetCaretX(), kCodeAdvance + 13);
}

TEST_F(EditBoxTest, LongLinesBreakAtTheFirstCharacterThatDoesNotFitOrAtASpace) {
    // a text area 40 pixels wide: five characters fit (35 < 40), the sixth does not
    struct Case {
        bool wordBreak;
        Lines lines;
    } cases[] = {
        {false, {{0, 4}, {5, 6}}},
        {true, {{0, 2}, {3, 6}}},  // the second line begins with the space
    };
    for (const Case& c : cases) {
        main.SetCountrySwitch(Switch_EditWordBreak, c.wordBreak);
        CEditBox& b = Make(false, 40 + kMargin, 20);
        b.SetText("aaa bbb");
        EXPECT_EQ(b.GetLines(), c.lines) << c.wordBreak;
    }
}

TEST_F(EditBoxTest, APasswordBoxShowsAsterisksAndGivesNothingAway) {
    testsupport::CodePageScope korean(CodePage::CP949);
    CEditBox& b = Make(false, 50 + kMargin, 20, false, 256, EDITBOX_STYLE_PASSWORD);
    b.SetText(("ab" + kGa).c_str());
    EXPECT_EQ(Rendered(b, kMargin), "****");  // one a byte, two for the syllable
    EXPECT_EQ(b.GetPasswordTextWidth(), 4 * kCodeAdvance);
    b.SetCaret(2);
    EXPECT_EQ(b.GetCaretX(), 2 * kCodeAdvance);
    b.SetText("0123456789");
    EXPECT_EQ(Rendered(b, kMargin), "*******");  // never more than fit in 50 pixels
    b.SetCaret(8);
    EXPECT_EQ(b.GetCaretX(), -1);  // beyond the area: hidden
    // no mouse selection, no copy or cut
    Mouse(b, WM_LBUTTONDOWN, kMargin + 1, kMargin + 1);
    EXPECT_FALSE(b.IsMouseSelecting());
    keys.shift = true;
    Key(b, VK_HOME);
    ASSERT_TRUE(b.HasSelection());
    Char(b, 3);
    Char(b, 24);
    EXPECT_FALSE(GetClipboard().HasText());
    EXPECT_EQ(b.GetLength(), 10);
}

TEST_F(EditBoxTest, ClicksAndShiftKeysSelect) {
    CEditBox& b = Make(true, 200, 60);
    b.SetText("abc\r\ndef");
    // inside the b (pixels 7 to 13 after the margin): after it; in the margin: the line start
    Mouse(b, WM_LBUTTONDOWN, kMargin + 8, kMargin);
    EXPECT_EQ(b.GetCaret(), 2);
    EXPECT_TRUE(b.IsMouseSelecting());
    EXPECT_EQ(captures, (std::vector<bool>{true}));
    Mouse(b, WM_LBUTTONUP, kMargin + 8, kMargin);
    EXPECT_FALSE(b.IsMouseSelecting());
    EXPECT_EQ(captures.back(), false);
    Mouse(b, WM_LBUTTONDOWN, 1, kMargin + kLine);
    EXPECT_EQ(b.GetCaret(), 5);
    Mouse(b, WM_LBUTTONUP, 1, kMargin + kLine);
    // the first pixel row below the top margin is the first line's, one line lower the second's
    EXPECT_EQ(b.PosFromXY(1, kMargin), 0);
    EXPECT_EQ(b.PosFromXY(1, kMargin - 1), -1);
    EXPECT_EQ(b.PosFromXY(1, kMargin + kLine - 1), 0);
    EXPECT_EQ(b.PosFromXY(1, kMargin + kLine), 5);
    EXPECT_EQ(b.PosFromXY(kMargin, kMargin), 1);  // from the text's first pixel on, past its character
    // right of a line's end: before its CR, never between CR and LF nor past the text
    EXPECT_EQ(b.PosFromXY(150, kMargin), 3);
    EXPECT_EQ(b.PosFromXY(150, kMargin + kLine), 8);

    // a drag ended by anything that drops the selection gives the mouse back
    Mouse(b, WM_LBUTTONDOWN, kMargin + 1, kMargin);
    ASSERT_TRUE(b.IsMouseSelecting());
    b.Refresh();
    EXPECT_FALSE(b.IsMouseSelecting());
    EXPECT_EQ(captures, (std::vector<bool>{true, false, true, false, true, false}));

    // a drag selects from the press to the release
    Mouse(b, WM_LBUTTONDOWN, kMargin + 1, kMargin);
    Mouse(b, WM_MOUSEMOVE, kMargin + 2 * kCodeAdvance + 1, kMargin);
    Mouse(b, WM_LBUTTONUP, kMargin + 2 * kCodeAdvance + 1, kMargin);
    EXPECT_EQ(b.GetSelStart(), 1);
    EXPECT_EQ(b.GetSelEnd(), 3);

    // Shift+Right twice from the start, then Shift+Left: the selection shrinks from its upper end
    Key(b, VK_HOME);
    keys.shift = true;
    Key(b, VK_RIGHT);
    Key(b, VK_RIGHT);
    EXPECT_EQ(std::make_pair(b.GetSelStart(), b.GetSelEnd()), std::make_pair(0, 2));
    Key(b, VK_LEFT);
    EXPECT_EQ(std::make_pair(b.GetSelStart(), b.GetSelEnd()), std::make_pair(0, 1));
    EXPECT_EQ(b.GetCaret(), 1);
    keys.shift = false;
    Key(b, VK_RIGHT);  // a plain move drops the selection
    EXPECT_FALSE(b.HasSelection());
    // a double click drops it too
    keys.shift = true;
    Key(b, VK_END);
    EXPECT_TRUE(b.HasSelection());
    EXPECT_TRUE(Mouse(b, WM_LBUTTONDBLCLK, kMargin, kMargin));
    EXPECT_FALSE(b.HasSelection());
}

TEST_F(EditBoxTest, ASelectionIsOneBlockWithinARowAndThreeAcrossThreeRows) {
    CEditBox& b = Make(true, 200, 60);
    b.SetText("abcd\r\nefgh\r\nijkl");
    keys.shift = true;
    b.SetCaret(1);
    Key(b, VK_RIGHT);
    Key(b, VK_RIGHT);
    const SI32 areaWidth = b.GetTextAreaWidth();
    EXPECT_EQ(b.GetSelectionBlocks(), (std::vector<sEditRect>{{kMargin + 7, kMargin, 14, kLine}}));
    keys.shift = false;
    Key(b, VK_HOME);
    b.SetCaret(1);
    keys.shift = true;
    Key(b, VK_END);  // from 1 to the end of the third row
    EXPECT_EQ(b.GetSelectionBlocks(),
              (std::vector<sEditRect>{{kMargin + 7, kMargin, areaWidth - kMargin - 7, kLine},
                                      {0, kMargin + kLine, areaWidth, kLine},
                                      {0, kMargin + 2 * kLine, kMargin + 4 * kCodeAdvance, kLine}}));
}

TEST_F(EditBoxTest, TheWheelScrollsAMultiLineBoxOneLineANotch) {
    CEditBox& m = Make(true, 200, 2 * kLine);
    m.SetText("1\r\n2\r\n3\r\n4\r\n5");
    ASSERT_TRUE(m.GetScrollBar()->IsShown());
    EXPECT_EQ(m.GetScrollBar()->GetPos(), 0);
    const auto down = MakeWParam(0, static_cast<uint16_t>(-WHEEL_DELTA));
    EXPECT_TRUE(Mouse(m, WM_MOUSEWHEEL, 20, 5, down));
    EXPECT_EQ(m.GetScrollBar()->GetPos(), 1);
    EXPECT_TRUE(Mouse(m, WM_MOUSEWHEEL, 20, 5, MakeWParam(0, static_cast<uint16_t>(-2 * WHEEL_DELTA))));
    EXPECT_EQ(m.GetScrollBar()->GetPos(), 3);
    EXPECT_TRUE(Mouse(m, WM_MOUSEWHEEL, 20, 5, MakeWParam(0, WHEEL_DELTA)));
    EXPECT_EQ(m.GetScrollBar()->GetPos(), 2);
    EXPECT_EQ(Rendered(m, kMargin), "3");

    CEditBox& s = Make(false, 30, 20);
    s.SetText("a b c d e f");
    const SI32 before = s.GetScrollBar()->GetPos();
    EXPECT_FALSE(Mouse(s, WM_MOUSEWHEEL, 5, 5, down));
    EXPECT_EQ(s.GetScrollBar()->GetPos(), before);
}

TEST_F(EditBoxTest, CopyAndPasteGoThroughTheClipboardAndClearLeavesNothingBehind) {
    testsupport::CodePageScope korean(CodePage::CP949);
    CEditBox& from = Make(false);
    CEditBox& to = Make(false);
    from.SetText(("x" + kGa + kNa).c_str());
    from.SetCaret(1);
    keys.shift = true;
    Key(from, VK_END);
    keys.shift = false;
    Char(from, 3);
    std::string copied;
    ASSERT_TRUE(GetClipboard().GetText(&copied));
    EXPECT_EQ(copied, kGa + kNa);
    Char(to, 22);
    EXPECT_EQ(to.GetText(), kGa + kNa);
    // a cut removes what it copied; with the clipboard unavailable nothing is cut
    GetMemoryClipboard().SetAvailable(false);
    keys.shift = true;
    Key(from, VK_HOME);  // the selection's other end stays: now the x alone
    ASSERT_EQ(std::make_pair(from.GetSelStart(), from.GetSelEnd()), std::make_pair(0, 1));
    Char(from, 24);
    EXPECT_EQ(from.GetLength(), 5);
    GetMemoryClipboard().SetAvailable(true);
    Char(from, 24);
    EXPECT_EQ(from.GetText(), kGa + kNa);
    ASSERT_TRUE(GetClipboard().GetText(&copied));
    EXPECT_EQ(copied, "x");
    // a typed password does not outlive the cleared box
    CEditBox& secret = Make(false, 100, 20, false, 32, EDITBOX_STYLE_PASSWORD);
    Type(secret, "hunter2");
    const char* buffer = secret.GetText();
    secret.Clear();
    EXPECT_EQ(std::string(buffer, 32), std::string(32, '\0'));
    Type(secret, "ab");
    Char(secret, 8);
    Char(secret, 8);
    EXPECT_EQ(std::string(buffer, 32), std::string(32, '\0'));
}

TEST_F(EditBoxTest, TheFocusedBoxStartsTextInputAtItsCaret) {
    CEditBox& b = Make(false);
    d->SetFocusController(&b);
    ASSERT_EQ(keys.starts.size(), 1u);
    // dialog (100, 100) + box (10, 10) + margin 3, less the drawing offset (80, 40)
    EXPECT_EQ(keys.starts[0].x, 100 + kBoxX + kMargin - 80);
    EXPECT_EQ(keys.starts[0].y, 100 + kBoxY - 40);
    Type(b, "ab");
    ASSERT_FALSE(keys.rects.empty());
    EXPECT_EQ(keys.rects.back().x, 100 + kBoxX + kMargin + 2 * kCodeAdvance - 80);
    keys.shift = true;
    Key(b, VK_HOME);
    d->SetFocusController(nullptr);
    EXPECT_FALSE(b.HasSelection());  // losing the focus drops the selection
}

TEST_F(EditBoxTest, AKoreanSyllableIsComposedAtTheCaretAndInsertedWithoutAnEvent) {
    testsupport::CodePageScope korean(CodePage::CP949);
    CEditBox& b = Make(false);
    d->SetFocusController(&b);
    Type(b, "a");
    Log().clear();
    TextEventTranslator t;
    std::vector<TextEventMsg> messages;
    t.Editing("\xEA\xB0\x80", 1, 0, messages);  // ga while composed
    for (const TextEventMsg& m : messages) {
        ApplyTextEventMsg(m);
        UiMsg msg = m.msg;
        EXPECT_TRUE(Ime(b, msg.code, msg.wParam, msg.lParam)) << msg.code;
    }
    EXPECT_EQ(std::string(b.GetComposition()), kGa);
    EXPECT_EQ(b.GetCompositionWidth(), 13 + 5);
    auto image = Unpack(b.GetCompositionImage(), 18, kEditBoxImeImageHeight);
    EXPECT_EQ(TextOf(ReadLine(*image, 0, 0, 18, kScreen)), std::string(1, kGa[0]));
    EXPECT_EQ(b.GetLength(), 1);  // not in the text yet
    // drawn at the caret
    b.Draw(100, 100, 0);
    messages.clear();
    t.Input("\xEA\xB0\x80", messages);
    for (const TextEventMsg& m : messages) {
        ApplyTextEventMsg(m);
        Ime(b, m.msg.code, m.msg.wParam, m.msg.lParam);
    }
    EXPECT_EQ(b.GetText(), "a" + kGa);
    EXPECT_EQ(b.GetCompositionLength(), 0);
    EXPECT_EQ(Events(EVENT_EDITBOX_CHANGE), 0u);

    // a read-only box takes no composition
    CEditBox& r = Make(false, 200, 20, true);
    d->SetFocusController(&r);
    ApplyTextEventMsg(messages[0]);
    EXPECT_TRUE(Ime(r, WM_IME_COMPOSITION, 0, GCS_RESULTSTR));
    EXPECT_EQ(r.GetLength(), 0);
}

TEST_F(EditBoxTest, OnlyTheFirstTargetClauseIsMarked) {
    testsupport::CodePageScope japanese(CodePage::CP932);
    CEditBox& b = Make(false);
    d->SetFocusController(&b);
    InputContext& c = GetInputContext();
    c.composition = "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x95\xb6";  // five characters
    // converted, target, converted, target, input
    c.attributes = std::string("\2\2\1\1\2\2\3\3\0\0", 10);
    EXPECT_TRUE(Ime(b, WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_COMPATTR));
    EXPECT_EQ(b.GetClauseStart(), 2);
    EXPECT_EQ(b.GetClauseEnd(), 4);
    EXPECT_EQ(b.GetClauseX(), 13);
    EXPECT_TRUE(Ime(b, WM_IME_ENDCOMPOSITION));
    EXPECT_EQ(b.GetCompositionLength(), 0);
}

TEST_F(EditBoxTest, AEuropeanLetterIsOneCharacterThatReports) {
    testsupport::CodePageScope europe(CodePage::CP1252);
    CEditBox& b = Make(false);
    d->SetFocusController(&b);
    TextEventTranslator t;
    std::vector<TextEventMsg> messages;
    t.Input("\xC3\xA9", messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].msg.code, WM_CHAR);
    EXPECT_EQ(messages[0].msg.wParam, 0xE9u);
    Char(b, messages[0].msg.wParam, messages[0].msg.lParam);
    EXPECT_STREQ(b.GetText(), "\xE9");
    EXPECT_EQ(Events(EVENT_EDITBOX_CHANGE), 1u);
}

TEST_F(EditBoxTest, TheCandidatePageShowsNineFromThePageOfTheSelection) {
    testsupport::CodePageScope chinese(CodePage::CP936);
    main.uiServiceArea = ConstServiceArea_China;
    CEditBox& b = Make(false);
    d->SetFocusController(&b);
    InputContext& c = GetInputContext();
    c.hasCandidates = true;
    c.candidates.pageSize = 9;
    c.candidates.selection = 12;
    c.candidates.pageStart = 0;
    for (int i = 1; i <= 25; ++i) c.candidates.candidates.push_back(std::string("w").append(std::to_string(i)));
    EXPECT_TRUE(Ime(b, WM_IME_NOTIFY, IMN_OPENCANDIDATE));
    ASSERT_TRUE(b.IsCandidateOpen());
    EXPECT_EQ(b.GetCandidatePageStart(), 9);
    EXPECT_EQ(b.GetCandidateCount(), 25);
    const sCandidateEntry* e = b.GetCandidateEntries();
    for (int i = 0; i < 25; ++i) {
        const bool inPage = i >= 9 && i < 18;
        const std::string expected = inPage ? " " + std::to_string(i - 8) + "  w" + std::to_string(i + 1) : "";
        EXPECT_EQ(std::string(e[i].szText), expected) << i;
        EXPECT_EQ(e[i].siLength, static_cast<SI32>(expected.size()));
    }
    EXPECT_EQ(c.pageStartRequests, (std::vector<uint32_t>{9}));  // its own page start differed
    EXPECT_TRUE(c.candidateWindow.set);
    EXPECT_EQ(c.candidateWindow.x, -10000);  // its own list kept out of sight
    EXPECT_FALSE(mgr->GetCandidateImage().IsEmpty());
    mgr->m_bCandidateShown = false;
    b.Draw(100, 100, 0);
    EXPECT_TRUE(mgr->m_bCandidateShown);
    EXPECT_EQ(mgr->m_siCandidateAnchorX, 100 + kBoxX + kMargin + b.GetCaretX());
    EXPECT_EQ(mgr->m_siCandidateAnchorY, 100 + kBoxY);
    EXPECT_TRUE(Ime(b, WM_IME_NOTIFY, IMN_CLOSECANDIDATE));
    EXPECT_FALSE(b.IsCandidateOpen());
    EXPECT_EQ(b.GetCandidateEntries(), nullptr);
    // the page start asked for only when it differs
    c.candidates.pageStart = 9;
    Ime(b, WM_IME_NOTIFY, IMN_CHANGECANDIDATE);
    EXPECT_EQ(c.pageStartRequests.size(), 1u);
    // the Chinese keyboard lists vertically
    Ime(b, WM_IME_NOTIFY, IMN_SETOPENSTATUS);
    EXPECT_TRUE(b.IsVerticalCandidates());
}

TEST_F(EditBoxTest, WithTheSystemsWindowsTheInputRectangleGoesToTheCompositionWindow) {
    main.SetCountrySwitch(Switch_UseDefaultIME, true);
    const SI32 vx = main.GetMapOriginX(), vy = main.GetMapOriginY();  // the client's view origin
    CEditBox& b = Make(false);
    d->SetFocusController(&b);
    keys.rects.clear();
    EXPECT_TRUE(Ime(b, WM_IME_STARTCOMPOSITION));
    InputContext& c = GetInputContext();
    ASSERT_TRUE(c.compositionWindow.set);
    EXPECT_EQ(c.compositionWindow.x, 100 + kBoxX + kMargin + 0 + vx - 40);
    EXPECT_EQ(c.compositionWindow.y, 100 + kBoxY + vy - 40);
    ASSERT_FALSE(keys.rects.empty());
    EXPECT_EQ(keys.rects.back().x, c.compositionWindow.x);
    c.hasCandidates = true;
    c.candidates.pageSize = 9;
    c.candidates.candidates = {"a", "b"};
    EXPECT_FALSE(Ime(b, WM_IME_NOTIFY, IMN_OPENCANDIDATE));  // left to the system
    EXPECT_TRUE(b.IsCandidateOpen());
    EXPECT_EQ(b.GetCandidateEntries(), nullptr);
    EXPECT_EQ(c.candidateWindow.x, 100 + kBoxX + kMargin - 40);
    // the composition box is still the game's
    c.composition = "ab";
    Ime(b, WM_IME_COMPOSITION, 0, GCS_COMPSTR);
    EXPECT_EQ(b.GetCompositionLength(), 2);
}
