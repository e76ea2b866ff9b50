// The fixed text fields and the list-view item's setter on CP949 bytes: bounded copies and appends
// that never split a double-byte character, and the formatter's cut.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "interface/CControllerObj.h"
#include "interface/ListRows.h"
#include "interface/TextFields.h"
#include "tests/support/CodePageScope.h"

namespace {

using testsupport::CodePageScope;

// A CP949 double-byte character (lead 0xB0).
const std::string kHan = "\xB0\xA1";

// Whether a byte leads a double-byte character depends on the code page, so CP949 is set as a
// member and holds during the whole test body.
class TextFieldsTest : public ::testing::Test {
protected:
    CodePageScope codePage{platform::CodePage::CP949};
};

// A cut at 63 bytes may fall inside a character. With 62 letters the lead byte is byte 63 and its
// partner byte 64, so both go and 62 remain; with 61 letters the pair fills bytes 62 and 63 and
// stays.
TEST_F(TextFieldsTest, ListViewItemNamesKeepWholeCharactersWithin63Bytes) {
    struct Case {
        const char* what;
        std::string name;
        size_t kept;
    };
    const Case cases[] = {
        {"70 single bytes", std::string(70, 'a'), 63},
        {"lead byte at the 63rd byte", std::string(62, 'a') + kHan + "b", 62},
        {"double-byte ending at the 63rd byte", std::string(61, 'a') + kHan + "b", 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sListViewItem item{};
        item.Set(1, 2, 3, 4, c.name.c_str(), nullptr, 0, 0);
        EXPECT_EQ(std::strlen(item.szName), c.kept);
        EXPECT_EQ(std::string(item.szName), c.name.substr(0, c.kept));
    }
}

// A null name or tooltip means "leave as it is", while the numbers are overwritten on each Set.
TEST_F(TextFieldsTest, ListViewItemKeepsTextsAndFlagWordWhereSetGivesNone) {
    sListViewItem item{};
    item.Set(1, 2, 3, 4, "sword", std::string(600, 't').c_str(), 0, 1);
    EXPECT_EQ(std::strlen(item.szToolTip), 511u);
    // Set from outside to show that a later Set leaves this bit alone, along with the mark bit
    // that the first Set's last argument put there.
    item.uiOverlay |= LISTVIEW_OVERLAY_3;
    // The numbers differ from one another so that the checks below show which argument lands in
    // which field.
    item.Set(5, 6, 7, 8, nullptr, nullptr, 1, 0);
    EXPECT_STREQ(item.szName, "sword");
    EXPECT_EQ(std::strlen(item.szToolTip), 511u);
    EXPECT_EQ(item.uiOverlay, LISTVIEW_OVERLAY_MARK | LISTVIEW_OVERLAY_3);  // extra flag 0 clears no bit
    EXPECT_EQ(item.siImage, 5);
    EXPECT_EQ(item.siSlot, 7);
    EXPECT_EQ(item.uiCount, 8);
    EXPECT_EQ(item.uiTint, 1);
}

// The field holds 31 bytes of text. In the third case "x" takes byte 30 and the character would
// need bytes 31 and 32, so it is dropped whole and byte 31 stays free.
TEST_F(TextFieldsTest, Text32AppendFillsTheRoomWithWholeCharactersOnly) {
    struct Case {
        const char* what;
        std::string start, more, result;
    };
    const Case cases[] = {
        {"full at 31 bytes", std::string(31, 'a'), "b", std::string(31, 'a')},
        {"29 bytes and a character in bytes 30-31", std::string(29, 'a'), kHan + "x", std::string(29, 'a') + kHan},
        {"29 bytes and a character in bytes 31-32", std::string(29, 'a'), "x" + kHan, std::string(29, 'a') + "x"},
        {"null source", "keep", std::string(), "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sText32 t;
        t.Set(c.start.c_str());
        // An empty string in the table stands for a null source, which must leave the text
        // untouched.
        t.Append(c.more.empty() ? nullptr : c.more.c_str());
        EXPECT_EQ(std::string(t.Get()), c.result);
    }
}

// The result is the length written, or -1 when the text did not fit, in which case the part that
// did fit is still kept. Mismatched arguments also give -1 but leave the field empty, so -1 alone
// does not tell the two apart.
TEST_F(TextFieldsTest, Text16FormatCutsAtFifteenBytesAndReportsTheMiss) {
    sText16 t;
    EXPECT_EQ(t.Format("Lv.%d", {12}), 5);
    EXPECT_STREQ(t.Get(), "Lv.12");
    EXPECT_EQ(t.Format("%s", {"abcdefghijklmnopqrst"}), -1);
    EXPECT_STREQ(t.Get(), "abcdefghijklmno");
    EXPECT_EQ(t.Format("%s", {"abcdefghijklmno"}), 15);  // exactly fits
    // a format the arguments do not match writes nothing
    EXPECT_EQ(t.Format("%d %s", {7}), -1);
    EXPECT_STREQ(t.Get(), "");
    sText64 wide;
    // The temporary string lives until the end of the full expression, so its pointer is valid
    // during the call.
    EXPECT_EQ(wide.Format("%s", {std::string(70, 'w').c_str()}), -1);
    EXPECT_EQ(std::strlen(wide.Get()), 63u);
}

// Null means different things by field: the 256-byte one is emptied, the 32-byte one keeps its old
// text.
TEST_F(TextFieldsTest, NullSourcesEmptyOnlyTheLargestField) {
    sText256 big;
    big.Set("old");
    big.Set(nullptr);
    EXPECT_STREQ(big.Get(), "");
    sText32 small;
    small.Set("old");
    small.Set(nullptr);
    EXPECT_STREQ(small.Get(), "old");
    sText16 cut;
    cut.Set((std::string(14, 'a') + kHan).c_str());
    EXPECT_EQ(std::string(cut.Get()), std::string(14, 'a'));  // the lead byte would be the last byte
}

TEST_F(TextFieldsTest, AControlsFaceNameFallsBackToTahomaAndKeeps259Bytes) {
    CControllerObj control(nullptr);
    control.SetFontName("Gulim");
    // Null does not keep the earlier "Gulim"; it puts the default name in its place.
    control.SetFontName(nullptr);
    EXPECT_STREQ(control.m_szFontName, "Tahoma");
    control.SetFontName(std::string(300, 'f').c_str());
    EXPECT_EQ(std::strlen(control.m_szFontName), 259u);
}

}  // namespace
