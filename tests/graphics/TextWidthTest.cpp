/*
 * Checks GetTextWidth against the text canvas with the fixed-metric back-end under code page 949.
 * The length counts bytes, and a null canvas, null text or a length of zero or less gives 0.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/TextWidth.h"
#include "platform/TextCanvas.h"
#include "tests/support/CodePageScope.h"

TEST(TextWidth, MeasuresTheGivenBytesWithTheCanvasFont) {
    testsupport::CodePageScope codePage{platform::CodePage::CP949};
    platform::InstallTextBackend(nullptr);
    uint16_t pixels[4] = {};
    platform::TextCanvas dc(platform::TextSurface{pixels, 2, 2, 4, 1});
    platform::TextSize ab;
    ASSERT_TRUE(dc.GetTextExtentPoint32("ab", 2, &ab));
    EXPECT_EQ(GetTextWidth(&dc, "ab", 2), ab.cx);
    EXPECT_EQ(GetTextWidth(&dc, "ab", 2), 2 * platform::kFixedSingleWidth);
    EXPECT_EQ(GetTextWidth(&dc, "abc", 1), platform::kFixedSingleWidth);
    // The literal is split because a hex escape would take the following a as another digit. The
    // two bytes form one double-width character.
    EXPECT_EQ(GetTextWidth(&dc, "\xB0\xA1" "a", 3), platform::kFixedDoubleWidth + platform::kFixedSingleWidth);
    // never past the terminator, however long the length says the text is
    EXPECT_EQ(GetTextWidth(&dc, "ab", 1000), 14);
    EXPECT_EQ(GetTextWidth(&dc, nullptr, 2), 0);
    EXPECT_EQ(GetTextWidth(&dc, "ab", 0), 0);
    EXPECT_EQ(GetTextWidth(&dc, "ab", -1), 0);
    EXPECT_EQ(GetTextWidth(nullptr, "ab", 2), 0);
}
