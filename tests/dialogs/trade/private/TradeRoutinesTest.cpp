// The trade dialogs' shared routines: every-occurrence token replacement in a 512-byte text, the tree
// item reset and the body of the shop-opening request.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "client/TradeDialogRoutines.h"
#include "common/characters/CharRecords.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "interface/CTree.h"
#include "tests/support/CodePageScope.h"

namespace {

// The zeroed buffer and the copy of at most 511 bytes keep the text terminated before the call,
// whatever the length of the input. Token and value go through untouched, so a null or an empty
// one reaches ReplaceAllTokens as the test gave it.
std::string Replaced(const std::string& text, const char* token, const char* value) {
    char buffer[kTokenTextSize] = {};
    std::memcpy(buffer, text.data(), std::min(text.size(), sizeof buffer - 1));
    ReplaceAllTokens(buffer, token, value);
    return buffer;
}

TEST(ReplaceAllTokens, ReplacesEveryOccurrenceOnceWithoutOverlap) {
    struct Case {
        const char* text;
        const char* token;
        const char* value;
        const char* expected;
    };
    // The search goes on behind each replaced piece and never backs up: in "aaa" the first "aa"
    // becomes "b", the single "a" left over matches nothing, and the result is "ba".
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"up to #limitmoney# gold; #limitmoney# at most", "#limitmoney#", "1,000", "up to 1,000 gold; 1,000 at most"},
        {"1,234,567", ",", "", "1234567"},
        {"no token here", "#x#", "y", "no token here"},
        {"#a#", "#a#", "x#a#x", "x#a#x"},  // a value holding the token is not searched again
        {"#a##a#", "#a#", "#a#", "#a##a#"},
        {"abc", "", "z", "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(Replaced(c.text, c.token, c.value), c.expected) << c.text;
    EXPECT_EQ(Replaced("abc", nullptr, "z"), "abc");
    EXPECT_EQ(Replaced("abc", "b", nullptr), "abc");
}

// The text is 500 bytes with tokens at 0 and 400. In full the result would be 200 + 397 + 200 + 97
// = 894 bytes, so the cut at 511 falls in the run of x before the second value.
TEST(ReplaceAllTokens, ALongResultIsCutAt511BytesAndStaysTerminated) {
    char text[kTokenTextSize];
    std::memset(text, 'x', sizeof text);
    std::memcpy(text, "#t#", 3);
    std::memcpy(text + 400, "#t#", 3);
    text[500] = '\0';
    ReplaceAllTokens(text, "#t#", std::string(200, 'v').c_str());
    EXPECT_EQ(std::strlen(text), 511u);
    EXPECT_EQ(std::string(text, 200), std::string(200, 'v'));
    EXPECT_EQ(text[511], '\0');
}

TEST(ReplaceAllTokens, MatchesWholeDoubleByteCharactersOnly) {
    // The code page decides which bytes are lead bytes, so it has to be in force before the call.
    // A bytewise search would take the trail byte 0x2C for a comma and tear the character apart.
    testsupport::CodePageScope korean(platform::CodePage::CP949);
    // "\xB0\x2C" is one character whose trail byte is a comma: it is not a comma
    EXPECT_EQ(Replaced("\xB0\x2C" "1,2", ",", ""), "\xB0\x2C" "12");
}

TEST(ResetTreeItem, SetsTheFieldsInOrderAndLeavesTheRest) {
    sTreeNode item;
    // With every byte preset to 0x5A, a field the reset skips shows up as 0x5A5A rather than as a
    // zero that looks deliberate.
    std::memset(&item, 0x5A, sizeof item);
    ResetTreeItem(item);
    EXPECT_EQ(item.siId, 0);
    EXPECT_EQ(item.siParentId, 0);
    EXPECT_EQ(item.siIconKind, -1);
    EXPECT_EQ(item.siIconFrame, -1);
    EXPECT_EQ(item.siFlag, 1);
    EXPECT_EQ(item.siTextWidth, 0);
    EXPECT_EQ(item.siX, 0);
    EXPECT_EQ(item.siY, 0);
    EXPECT_EQ(item.siValue, 0x5A5A);
    EXPECT_EQ(static_cast<UI8>(item.szText[0]), 0x5A);
}

TEST(PersonalShopStartMsg, HoldsTheIdThenZerosThenTheShopFields) {
    sPersonShopData shop;
    shop.siShopMode = 2;
    shop.siValue = 0x01020304;
    std::memcpy(shop.szName, "Seller", 7);
    shop.siPrice[1] = 0x1122334455667788LL;
    std::memcpy(shop.szTitle, "Cheap", 6);
    std::memset(shop.uiPad0, 0xEE, sizeof shop.uiPad0);  // padding is not copied
    sPersonalShopStartMsg msg;
    // The 0x77 fill proves that Set writes each of the 672 compared bytes itself, including the
    // zeros between the id and the shop.
    std::memset(&msg, 0x77, sizeof msg);
    msg.Set(0x1234, shop);
    UI8 expected[672] = {};
    // The id 0x1234 lies low byte first in bytes 0 and 1; the shop record starts at byte 8, so
    // every shop offset below has 8 added.
    expected[0] = 0x34;
    expected[1] = 0x12;
    const UI8 mode[] = {2, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 'S', 'e', 'l', 'l', 'e', 'r'};
    std::memcpy(expected + 8, mode, sizeof mode);
    const UI8 price[] = {0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11};
    // The prices start at offset 464 of the shop and take 8 bytes each, so siPrice[1] lands at 8 +
    // 464 + 8 = 480.
    std::memcpy(expected + 8 + 464 + 8, price, sizeof price);
    std::memcpy(expected + 8 + 548, "Cheap", 5);
    // These two ranges are taken from a cleared shop, because its cleared values need not be zero.
    sPersonShopData cleared;
    cleared.Clear();
    // the items as a cleared shop holds them
    std::memcpy(expected + 8 + 28, reinterpret_cast<const UI8*>(&cleared) + 28, 420);
    std::memcpy(expected + 8 + 572, reinterpret_cast<const UI8*>(&cleared) + 572, 84);
    EXPECT_EQ(std::memcmp(&msg, expected, sizeof expected), 0);
}

}  // namespace
