#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/Terminal.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/ScopedEnv.h"

using platform::CodePage;

namespace {

// A terminal of the given encoding for the life of the object.
struct TerminalScope {
    explicit TerminalScope(const char* encoding) { platform::SetTerminalEncoding(encoding); }
    ~TerminalScope() { platform::SetTerminalEncoding(nullptr); }
};

const char kHangulCp949[] = "\xC7\xD1\xB1\xDB";          // "hangul", two syllables
const char kHangulUtf8[] = "\xED\x95\x9C\xEA\xB8\x80";

}  // namespace

// What each edition's bytes look like on the terminal; what a terminal cannot show, or a broken
// byte, is one '?' for each character, never left out.
TEST(Terminal, TextsBecomeTheTerminalsEncodingAndWhatCannotIsReplaced) {
    const struct {
        CodePage cp;
        const char* terminal;
        std::string text;
        std::string shown;
    } cases[] = {
        {CodePage::CP949, "UTF-8", kHangulCp949, kHangulUtf8},
        {CodePage::CP949, "UTF-8", std::string("a") + kHangulCp949 + "\r\n", std::string("a") + kHangulUtf8 + "\r\n"},
        {CodePage::CP932, "UTF-8", "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC"},
        {CodePage::CP936, "UTF-8", "\xD6\xD0", "\xE4\xB8\xAD"},
        {CodePage::CP950, "UTF-8", "\xA4\xA4", "\xE4\xB8\xAD"},
        {CodePage::CP1252, "UTF-8", "caf\xE9", "caf\xC3\xA9"},
        {CodePage::CP1252, "UTF-8", "a\x81z", "a?z"},               // a byte CP1252 leaves undefined
        {CodePage::CP949, "UTF-8", "x\xC7", "x?"},                  // a lead byte without its trail
        {CodePage::CP949, "UTF-8", "\xFF" "b", "?b"},
        {CodePage::CP949, "ISO-8859-1", std::string("a") + kHangulCp949 + "b", "a??b"},
        {CodePage::CP949, "EUC-KR", kHangulCp949, kHangulCp949},
        {CodePage::CP949, "UTF-8", "plain ASCII\n", "plain ASCII\n"},
        {CodePage::CP949, "NO-SUCH-ENCODING", kHangulCp949, kHangulUtf8},  // never the raw bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << platform::CodePageName(c.cp) << " on " << c.terminal << ": " << c.text);
        testsupport::CodePageScope scope(c.cp);
        TerminalScope terminal(c.terminal);
        EXPECT_EQ(platform::ToTerminalText(c.text), c.shown);
        EXPECT_EQ(platform::ToTerminalText(c.text, c.cp), c.shown);
    }
}

// A report in the Korean edition, echoed on a UTF-8 terminal, reads as Korean there; the record
// keeps the edition's bytes.
TEST(Terminal, TheErrorEchoAndStartUpFailuresShowInTheTerminalsEncoding) {
    testsupport::CodePageScope korean(CodePage::CP949);
    TerminalScope terminal("UTF-8");
    platform::SetErrorEcho(true);
    testing::internal::CaptureStderr();
    platform::ShowError("\xC7\xD1", kHangulCp949);
    platform::ReportStartupFailure(kHangulCp949);
    platform::PrintToTerminal(stderr, "%d %s\n", 7, kHangulCp949);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("[\xED\x95\x9C] ") + kHangulUtf8 + "\n" +
                                                          kHangulUtf8 + "\n7 " + kHangulUtf8 + "\n");
    const auto records = platform::TakeRecordedErrors();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].caption, "\xC7\xD1");
    EXPECT_EQ(records[0].text, kHangulCp949);
}

TEST(Terminal, TheLocaleNamesTheEncodingAndUtf8StandsInWhenItNamesNone) {
    const struct {
        const char* locale;
        const char* encoding;
    } cases[] = {{"C.UTF-8", "UTF-8"}, {"C", "UTF-8"}, {"xx_XX.NOT-A-CHARSET", "UTF-8"}};
    for (const auto& c : cases) {
        testsupport::ScopedEnv all("LC_ALL", c.locale);
        EXPECT_EQ(platform::LocaleEncoding(), c.encoding) << c.locale;
    }
}
