/*
 * Checks the plain records behind the list controls: rows, columns and list view items, built in
 * place without a dialog or drawing. Strings longer than their arrays, null texts and bad column
 * numbers go in, and the stored bytes are compared.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "interface/ListRows.h"
#include "tests/support/CodePageScope.h"

namespace {

TEST(ListRowsTest, AFreshRowShowsNoImagesAndBlackText) {
    sListBoxItem r;
    // The value goes in before Init, so the zero expected below has to come from Init and not from
    // the freshly built row.
    r.siData[3] = 9;
    r.Init();
    for (int c = 0; c < kListBoxColumns; ++c) {
        EXPECT_EQ(r.siImageKind[c], -1);
        EXPECT_EQ(r.siGlobalImage[c], -1);
        EXPECT_EQ(r.siImageFrame[c], -1);
        EXPECT_EQ(r.siData[c], 0);
        EXPECT_EQ(r.clrText[c], 0u);
        EXPECT_STREQ(r.szText[c], "");
        EXPECT_STREQ(r.szToolTip[c], "");
    }
}

TEST(ListRowsTest, CellTextsAreCutAt127BytesWithoutSplittingACharacter) {
    sListBoxItem r;
    const std::string longText(200, 'a'), fits(127, 'b');
    r.SetText(0, longText.c_str());
    EXPECT_EQ(std::string(r.szText[0]), std::string(127, 'a'));
    r.SetText(1, fits.c_str());
    EXPECT_EQ(std::string(r.szText[1]), fits);
    r.SetText(1, nullptr);  // clears the whole column
    for (char b : r.szText[1]) EXPECT_EQ(b, 0);
    r.SetText(6, "outside");  // ignored
    r.SetText(-1, "outside");

    // a double-byte character across byte 127 is left out whole
    testsupport::CodePageScope korean(platform::CodePage::CP949);
    // The 126 letters leave room for one byte. The two-byte character would need bytes 127 and
    // 128, so keeping 127 bytes would store its first half alone.
    std::string text(126, 'c');
    text += "\xC7\xD1";
    r.SetText(2, text.c_str());
    EXPECT_EQ(std::string(r.szText[2]), std::string(126, 'c'));

    sListBoxColumn column;
    column.Set(40, longText.c_str());
    EXPECT_EQ(column.siWidth, 40);
    EXPECT_EQ(std::string(column.szTitle).size(), 127u);
    column.Set(7, nullptr);
    EXPECT_STREQ(column.szTitle, "");
    EXPECT_EQ(column.siWidth, 7);
}

TEST(ListRowsTest, TextAndValueFillOneColumn) {
    sListBoxItem r;
    const std::string longText(200, 'c');
    r.SetTextAndValue(2, longText.c_str(), -7);
    EXPECT_EQ(std::string(r.szText[2]), std::string(127, 'c'));
    EXPECT_EQ(r.siData[2], -7);
    EXPECT_EQ(r.siData[0], 0);
    r.SetTextAndValue(2, nullptr, 4);  // a null text clears the column, the value is still set
    for (char b : r.szText[2]) EXPECT_EQ(b, 0);
    EXPECT_EQ(r.siData[2], 4);
    // No other call here uses 9, so a write through either rejected column would show in the loop
    // below.
    r.SetTextAndValue(6, "outside", 9);
    r.SetTextAndValue(-1, "outside", 9);
    for (int c = 0; c < kListBoxColumns; ++c) EXPECT_NE(r.siData[c], 9);
}

TEST(ListRowsTest, AListViewItemIsLaidOutByteForByte) {
    sListViewItem item;
    const std::string name(70, 'n');
    item.Set(0x0102, 3, 90, 10000, name.c_str(), "tip", 1, 1);
    // The layout adds up as 8 bytes of numbers, 64 of name up to 72, 512 of tooltip up to 584,
    // then the flags. The whole struct is compared, so bytes that no field fills must be zero too.
    std::vector<UI8> want(592, 0);
    const UI8 head[] = {0x02, 0x01, 0x03, 0x00, 0x5A, 0x00, 0x10, 0x27};
    std::memcpy(want.data(), head, sizeof head);
    std::memset(want.data() + 8, 'n', 63);  // 63 bytes and the terminator
    std::memcpy(want.data() + 72, "tip", 3);
    want[584] = 1;  // tint
    want[585] = 1;  // mark
    want[588] = 1;  // the mark's overlay bit
    std::vector<UI8> got(sizeof item);
    std::memcpy(got.data(), &item, sizeof item);
    EXPECT_EQ(got, want);

    // null texts keep theirs; a cleared mark keeps the overlay bit it set
    item.Set(5, 0, 1, 2, nullptr, nullptr, 0, 0);
    EXPECT_EQ(std::string(item.szName), std::string(63, 'n'));
    EXPECT_STREQ(item.szToolTip, "tip");
    EXPECT_EQ(item.uiOverlay, LISTVIEW_OVERLAY_MARK);
    EXPECT_EQ(item.uiMark, 0);
    // The tooltip array has 512 bytes, so 511 of the 600 characters stay ahead of the terminator.
    const std::string longTip(600, 't');
    item.Set(5, 0, 1, 2, nullptr, longTip.c_str(), 0, 0);
    EXPECT_EQ(std::string(item.szToolTip).size(), 511u);
}

}  // namespace
