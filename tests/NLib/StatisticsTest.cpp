/*
 * Checks that statistics cells are kept apart by table, row and column, and that recording from
 * several threads at once loses nothing. Numbers are summed with AddValue while texts are replaced
 * with SetValue, and both are read back from the same object.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

#include "NLib/NStatistics.h"

TEST(Statistics, CellsAddTheirNumbersAndKeepTheirTextsByTableRowAndColumn) {
    NStatistics s;
    // Reading a cell that was never recorded gives 0 or an empty text.
    EXPECT_EQ(s.GetValue("Item", 5000, "MonNum"), 0);
    EXPECT_EQ(s.GetText("Item", 5000, "Name"), "");
    s.AddValue("Item", 5000, "MonNum", 3);
    s.AddValue("Item", 5000, "MonNum", -1);
    s.AddValue("Item", 5001, "MonNum", 7);
    s.AddValue("Money", 5000, "MonNum", 9);
    s.SetValue("Item", 5000, "Name", "Iron Sword");
    s.SetValue("Item", 5000, "Name", "Bow");
    // 3 and -1 add up to 2; the 7 in another row and the 9 in another table stay out of this sum.
    EXPECT_EQ(s.GetValue("Item", 5000, "MonNum"), 2);
    EXPECT_EQ(s.GetValue("Item", 5001, "MonNum"), 7);
    EXPECT_EQ(s.GetValue("Money", 5000, "MonNum"), 9);
    EXPECT_EQ(s.GetText("Item", 5000, "Name"), "Bow");
    // a number and a text of one cell live side by side
    s.AddValue("Item", 5000, "Name", 4);
    EXPECT_EQ(s.GetText("Item", 5000, "Name"), "Bow");
    EXPECT_EQ(s.GetValue("Item", 5000, "Name"), 4);
    // missing names record nothing
    s.AddValue(nullptr, 1, "x", 1);
    s.SetValue("Item", 1, nullptr, "x");
    s.SetValue("Item", 2, "Name", nullptr);
    EXPECT_EQ(s.GetText("Item", 2, "Name"), "");
    // a running sum stops at the ends of its range
    const SI64 top = std::numeric_limits<SI64>::max();
    s.AddValue("Item", 9, "Price", top);
    s.AddValue("Item", 9, "Price", top);
    EXPECT_EQ(s.GetValue("Item", 9, "Price"), top);
    s.AddValue("Item", 10, "Price", -top);
    s.AddValue("Item", 10, "Price", -top);
    // The minimum lies one below -top, so the second addition must stop there instead of wrapping
    // round.
    EXPECT_EQ(s.GetValue("Item", 10, "Price"), std::numeric_limits<SI64>::min());
}

TEST(Statistics, ThreadsRecordingAtOnceLoseNothing) {
    NStatistics s;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&s, t] {
            for (int i = 0; i < 2000; ++i) {
                // The four threads share the same ten cells, so an addition that was not atomic
                // could lose counts. 4 times 2,000 gives the 8,000 expected below.
                s.AddValue("Item", i % 10, "TradeNum", 1);
                s.SetValue("Item", t, "Name", "x");
            }
        });
    // The sums are read only after all threads have ended.
    for (std::thread& t : threads) t.join();
    SI64 total = 0;
    for (SI64 id = 0; id < 10; ++id) total += s.GetValue("Item", id, "TradeNum");
    EXPECT_EQ(total, 8000);
}
