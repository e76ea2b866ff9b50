// The gathering tally, the bounded status text and the progress width.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/trade/gathering/GatheringParts.h"
#include "tests/dialogs/trade/gathering/GatheringFixture.h"

namespace gatheringtest {
namespace {

using gathering::cltGatheringTally;

class GatheringPartsTest : public GatheringFixture {};

// A full tally refuses a new name and returns false, but still adds to one it holds: "n7" goes
// from 1 to 1 + 4 = 5. Entries stay in the order they were first added, which is why it's found at
// index 7.
TEST_F(GatheringPartsTest, ATwentyFirstNameIsNotAddedAndTheFirstTwentyKeepCounting) {
    cltGatheringTally tally(20, 8401);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(tally.Add(("n" + std::to_string(i)).c_str(), 1));
    EXPECT_FALSE(tally.Add("n20", 5));
    EXPECT_TRUE(tally.Add("n7", 4));
    EXPECT_EQ(tally.Used(), 20);
    EXPECT_EQ(tally.At(7).siCount, 5);
    const std::string text = tally.Compose();
    EXPECT_EQ(text.find("n20"), std::string::npos);
    EXPECT_NE(text.find("n7 5;"), std::string::npos);
    tally.Clear();
    EXPECT_EQ(tally.Used(), 0);
    EXPECT_TRUE(tally.Compose().empty());
}

// Text that is too long is handled in two ways: the status drops a whole line that no longer fits,
// so two of five remain, while the tally cuts a name, here from 63 characters to 59.
TEST_F(GatheringPartsTest, TextsStayWithinTheirBounds) {
    gathering::cltBoundedText status(gathering::kStatusTextSize);
    const std::string line(100, 'a');
    for (int i = 0; i < 5; ++i) status.Append(line.c_str());
    EXPECT_EQ(status.Text().size(), 200u);  // a third line would not leave room for the end

    cltGatheringTally tally(20, 8401);
    const std::string longName(59, 'x');
    tally.Add((longName + "yyyy").c_str(), 1);  // cut to the entry's 59 characters
    EXPECT_EQ(std::string(tally.At(0).szName), longName);
    EXPECT_LT(tally.Compose().size(), gathering::kTallyLineSize);
}

// Rounds down, so 999 of 1000 gives 209 of 210. A finished cycle gives -1, and so does a duration
// of 0 or less, which must be caught before the division.
TEST_F(GatheringPartsTest, TheProgressWidthFollowsTheElapsedTime) {
    const struct {
        UI32 elapsed;
        SI32 duration;
        SI32 width;
    } cases[] = {
        {0, 1000, 0}, {500, 1000, 105}, {999, 1000, 209}, {1000, 1000, -1}, {5, 0, -1}, {5, -3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gathering::ProgressWidth(c.elapsed, c.duration, 210), c.width) << c.elapsed << "/" << c.duration;
}

}  // namespace
}  // namespace gatheringtest
