/*
 * Checks how text events from an input method turn into window messages, how such messages update
 * the shared input context, and how the clipboard behaves. The translator tests select a code
 * page, feed UTF-8 text through Input and Editing, and compare the messages in the order they were
 * appended. The context and clipboard tests work on state of the whole process, so they put it
 * back before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/InputMethod.h"
#include "platform/UiMsg.h"
#include "tests/support/CodePageScope.h"

using namespace platform;

namespace {

// Each message as code, long parameter and the text it carries ("c" a character byte in hex).
std::vector<std::string> Describe(const std::vector<TextEventMsg>& out) {
    std::vector<std::string> d;
    for (const TextEventMsg& m : out) {
        switch (m.msg.code) {
            case WM_CHAR: {
                char hex[8];
                // A character message carries one byte, so two hex digits are enough: 'a' gives
                // "c61".
                std::snprintf(hex, sizeof hex, "c%02X", static_cast<unsigned>(m.msg.wParam));
                d.push_back(hex);
                break;
            }
            case WM_IME_STARTCOMPOSITION: d.push_back("start"); break;
            case WM_IME_ENDCOMPOSITION: d.push_back("end"); break;
            case WM_IME_COMPOSITION:
                // A message whose lParam is exactly GCS_RESULTSTR holds finished text; other
                // composition messages hold text still being edited. Both are in the code page's
                // bytes and are turned back to UTF-8, so the test's page must still be set when
                // this runs.
                d.push_back(m.msg.lParam == GCS_RESULTSTR ? "result " + AnsiToUtf8(m.result)
                                                           : "comp " + AnsiToUtf8(m.composition));
                break;
            default: d.push_back("?");
        }
    }
    return d;
}

}  // namespace

TEST(TextEventTranslator, KoreanTextBecomesResultsAndCompositionsAsTheWindowSystemWouldSendThem) {
    testsupport::CodePageScope korean(CodePage::CP949);
    TextEventTranslator t;
    std::vector<TextEventMsg> out;
    // typed outside a composition: one-byte characters one by one, double-byte ones as results
    t.Input("\xEA\xB0\x80\xEB\x82\x98" "a\xEB\x8B\xA4", out);  // ga na a da
    // Neighbouring double-byte characters share one result message, which is why the first two
    // syllables arrive together. The one-byte 'a' breaks the run, so the last syllable gets a
    // result of its own.
    EXPECT_EQ(Describe(out), (std::vector<std::string>{"result \xEA\xB0\x80\xEB\x82\x98", "c61",
                                                       "result \xEB\x8B\xA4"}));
    for (const TextEventMsg& m : out) {
        if (m.msg.code == WM_CHAR) {
            EXPECT_GE(m.msg.lParam, 16);
        }
    }
    out.clear();
    // The first edit opens the composition and yields "start" plus "comp"; the next one just
    // replaces the text, so it yields "comp" alone.
    t.Editing("\xE3\x85\x8E", 1, 0, out);
    t.Editing("\xED\x95\x98", 1, 0, out);
    EXPECT_TRUE(t.IsComposing());
    // Text arriving during a composition finishes it: the result comes first, then the end
    // message.
    t.Input("\xED\x95\x98", out);
    EXPECT_FALSE(t.IsComposing());
    t.Editing("", 0, 0, out);  // nothing more: the composition already ended
    EXPECT_EQ(Describe(out), (std::vector<std::string>{"start", "comp \xE3\x85\x8E", "comp \xED\x95\x98",
                                                       "result \xED\x95\x98", "end"}));
    // a composition emptied without a result
    out.clear();
    t.Editing("\xE3\x85\x8E", 1, 0, out);
    t.Editing("", 0, 0, out);
    EXPECT_EQ(Describe(out), (std::vector<std::string>{"start", "comp \xE3\x85\x8E", "end"}));
}

TEST(TextEventTranslator, TheSelectedCharactersAreTheTargetClause) {
    testsupport::CodePageScope japanese(CodePage::CP932);
    TextEventTranslator t;
    std::vector<TextEventMsg> out;
    // three characters, the second and third selected
    t.Editing("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 1, 2, out);
    // One message starts the composition and the other carries its text and attributes.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].msg.lParam, GCS_COMPSTR | GCS_COMPATTR);
    EXPECT_EQ(out[1].composition.size(), 6u);
    // Attributes go by byte, not by character. Each of the three characters takes two bytes in
    // CP932, so selecting the second and third marks bytes 2 to 5. The length is given because the
    // string begins with zero bytes.
    EXPECT_EQ(out[1].attributes, std::string("\0\0\1\1\1\1", 6));
}

TEST(TextEventTranslator, EuropeanLettersAreOneCharacterEachAndMissingOnesAQuestionMark) {
    testsupport::CodePageScope europe(CodePage::CP1252);
    TextEventTranslator t;
    std::vector<TextEventMsg> out;
    t.Input("\xC3\xA9" "\xEB\xB0\x94", out);  // e acute, and a Hangul syllable CP1252 lacks
    // The accented letter is the single byte E9 in CP1252, so it travels as a character message.
    // The syllable has no place in that page and becomes 3F, the question mark.
    EXPECT_EQ(Describe(out), (std::vector<std::string>{"cE9", "c3F"}));
}

TEST(InputContextTest, AMessageSetsTheContextItIsAboutAndCharactersLeaveIt) {
    ResetInputContext();
    TextEventMsg comp;
    // This flag makes ApplyTextEventMsg replace the context. The character message below leaves it
    // unset, so the composition "ab" survives it.
    comp.setsContext = true;
    comp.composition = "ab";
    comp.attributes = std::string("\1\1", 2);
    ApplyTextEventMsg(comp);
    EXPECT_EQ(GetInputContext().composition, "ab");
    TextEventMsg ch;
    ch.msg = UiMsg{WM_CHAR, 'x', 0x10001};
    ApplyTextEventMsg(ch);
    EXPECT_EQ(GetInputContext().composition, "ab");
    ResetInputContext();
    EXPECT_EQ(GetInputContext().composition, "");
}

TEST(ClipboardTest, TheMemoryClipboardKeepsBytesAndRefusesWhileUnavailable) {
    MemoryClipboard c;
    std::string text;
    EXPECT_FALSE(c.HasText());
    EXPECT_FALSE(c.GetText(&text));
    ASSERT_TRUE(c.SetText(std::string_view("\xB0\xA1z", 3)));
    ASSERT_TRUE(c.GetText(&text));
    EXPECT_EQ(text, "\xB0\xA1z");
    // Being unavailable blocks access but does not drop the contents: the bytes stored earlier are
    // read back once the clipboard is available again.
    c.SetAvailable(false);
    EXPECT_FALSE(c.HasText());
    EXPECT_FALSE(c.SetText("new"));
    c.SetAvailable(true);
    EXPECT_TRUE(c.GetText(&text));
    EXPECT_EQ(text, "\xB0\xA1z");
    // the process's clipboard is the memory one until another is installed
    EXPECT_EQ(&GetClipboard(), &GetMemoryClipboard());
    SetClipboard(&c);
    EXPECT_TRUE(IsClipboard(&c));
    EXPECT_EQ(&GetClipboard(), &c);
    // The process holds a pointer to the local clipboard, so it must be taken out before this
    // test's object goes away.
    SetClipboard(nullptr);
    EXPECT_EQ(&GetClipboard(), &GetMemoryClipboard());
}
