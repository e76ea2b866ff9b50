/*
 * Checks the weighted and uniform pickers, the drop roll, the rate bands and the item filter.
 * Tests that depend on chance script the draws through a Draws object, so each expected result
 * follows from known numbers. A marker left in the script shows whether a picker took a draw. The
 * item filter uses no script but needs a main object with an item lookup attached.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/records/RandomPicks.h"
#include "platform/Random.h"
#include "tests/common/records/RecordsTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {
struct Entry {
    SI32 siWeight;
    SI32 siId;
    SI32 a, b;
};

// Scripts the next draws and clears the script afterwards.
struct Draws {
    // The script is shared state and is cleared as a whole, so two live Draws would disturb each
    // other; hence the separate block or loop body for each script.
    explicit Draws(std::vector<int> v) { platform::ScriptGameRand(v); }
    ~Draws() { platform::ClearGameRandScript(); }
};
constexpr int kMarker = 4242;  // a draw that must still be waiting
}  // namespace

TEST(RandomPicks, PickByWeightWalksTheBands) {
    // Draws 0 to 9 give 5 and 10 to 39 give 9. The weight of 0 leaves 7 with an empty band that no
    // draw can hit.
    const sValueWeight pairs[] = {{5, 10}, {7, 0}, {9, 30}};
    for (int r = 0; r < 40; ++r) {
        Draws d({r});
        EXPECT_EQ(PickByWeight(pairs, 3, 40), r < 10 ? 5 : 9) << r;
    }
    {
        Draws d({45});  // 45 mod 40 = 5
        EXPECT_EQ(PickByWeight(pairs, 3, 40), 5);
    }
    {
        Draws d({35});  // the weights add up to less than the total
        EXPECT_EQ(PickByWeight(pairs, 2, 40), 0);
    }
}

TEST(RandomPicks, ZeroTotalsAndCountsAnswerNothing) {
    const sValueWeight pairs[] = {{5, 10}};
    Entry entries[] = {{10, 1, 0, 0}};
    {
        // A call that drew would use up the marker, and the last check of this block would fail.
        Draws d({kMarker});
        EXPECT_EQ(PickByWeight(pairs, 1, 0), 0);
        EXPECT_EQ(PickByWeight(pairs, 1, -5), 0);
        EXPECT_EQ(PickEntryByWeight(entries, 1, 0), nullptr);
        EXPECT_EQ(PickRandomValue(&pairs[0].siValue, 0), 0);
        EXPECT_EQ(PickRandomValue(nullptr, 3), 0);
        EXPECT_EQ(platform::GameRand(), kMarker);  // no draw was taken
    }
    {
        Draws d({3, kMarker});
        EXPECT_EQ(PickByWeight(pairs, 0, 10), 0);  // the draw comes before the count is looked at
        EXPECT_EQ(platform::GameRand(), kMarker);
    }
}

TEST(RandomPicks, DropOnHitDrawsInTenThousandthsFromOneToTwentyNineRows) {
    // Draws 0 to 29 give 500, 30 to 99 give 600, and the rest up to 9,999 drop nothing. 10,029
    // wraps to 29 and gives 500 again.
    const sValueWeight two[] = {{500, 30}, {600, 70}};
    struct Case {
        int draw;
        SI32 unique;
    } cases[] = {{29, 500}, {30, 600}, {99, 600}, {100, 0}, {10029, 500}};
    for (const Case& c : cases) {
        Draws d({c.draw});
        SI32 unique = 0, count = 0;
        EXPECT_EQ(PickDropOnHit(two, 2, &unique, &count), c.unique != 0) << c.draw;
        EXPECT_EQ(unique, c.unique) << c.draw;
        EXPECT_EQ(count, c.unique ? 1 : 0) << c.draw;
    }
    // Each row's weight covers the full 10,000, so a refusal can only come from the row count.
    std::vector<sValueWeight> thirty(30, sValueWeight{500, 10000});
    Draws d({0});
    SI32 unique = 0;
    EXPECT_FALSE(PickDropOnHit(thirty.data(), 30, &unique, nullptr)) << "more rows than a table holds";
    EXPECT_TRUE(PickDropOnHit(thirty.data(), 29, &unique, nullptr));
    EXPECT_EQ(unique, 500);
}

TEST(RandomPicks, EntriesByWeight) {
    Entry entries[] = {{10, 1, 0, 0}, {0, 2, 0, 0}, {30, 3, 0, 0}, {0, 4, 0, 0}};
    struct {
        int r;
        SI32 id;
    } cases[] = {{0, 1}, {9, 1}, {10, 3}, {39, 3}};
    for (auto& c : cases) {
        Draws d({c.r});
        const Entry* e = PickEntryByWeight(entries, 3, 40);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->siId, c.id) << c.r;
    }
    // The list form stops at the first zero weight: only the first record counts.
    {
        Draws d({7});
        const Entry* e = PickEntryByWeightList(entries);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->siId, 1);
    }
    // The list form gets no count, so a record of weight 0 must end the array; without it the walk
    // would run past the end.
    Entry list[] = {{10, 1, 0, 0}, {30, 3, 0, 0}, {0, 0, 0, 0}};
    {
        Draws d({12});  // 12 mod 40
        EXPECT_EQ(PickEntryByWeightList(list)->siId, 3);
    }
    EXPECT_EQ(PickEntryByWeightList(&entries[1]), nullptr);  // first record of weight 0
    // The cast names the record type, which a bare nullptr could not tell the template.
    EXPECT_EQ(PickEntryByWeightList(static_cast<const Entry*>(nullptr)), nullptr);
}

TEST(RandomPicks, PickRandomValue) {
    const SI32 values[] = {11, 22, 33};
    Draws d({0, 4, 32767});
    EXPECT_EQ(PickRandomValue(values, 3), 11);
    EXPECT_EQ(PickRandomValue(values, 3), 22);
    EXPECT_EQ(PickRandomValue(values, 3), 22);  // 32767 mod 3 = 1
}

TEST(RandomPicks, DrawRatePercentBands) {
    // Here a is the distance of the draw, mod 20,000, from 10,000, and the rate falls as it grows:
    // 100 still gives 200 but 101 gives 160, and 9,080 gives 40 but 9,081 gives 30. A draw of
    // 29,080 becomes 9,080, which is 920 away, and gives 130.
    struct {
        int draw, rate;
    } cases[] = {
        {6890, 100},  {13110, 100},  // a = 3,110
        {6889, 90},   {13111, 90},   // a = 3,111
        {10000, 200}, {9900, 200},  {9899, 160}, {0, 30}, {19999, 30}, {20000, 30},  // 20,000 mod 20,000 is 0
        {920, 40},    {919, 30},    {29080, 130},
    };
    for (auto& c : cases) {
        Draws d({c.draw});
        EXPECT_EQ(DrawRatePercent(), c.rate) << c.draw;
    }
}

TEST(RandomPicks, CollectValidItemUniques) {
    testsupport::TestMainObject main;
    FakeItemLookup items;
    for (SI32 u : {10, 20, 30, 40, 29999}) items.Register(u);
    const SI32 source[] = {10, 15, 30000, -1, 20, 30, 40};
    SI32 target[8] = {};
    EXPECT_EQ(CollectValidItemUniques(source, 7, target, 3), 0);  // no item manager yet
    main.pclItemLookup = &items;
    // 15, 30000 and -1 are skipped, and the limit of 3 is reached before 40, so target[3] keeps
    // its 0.
    EXPECT_EQ(CollectValidItemUniques(source, 7, target, 3), 3);
    EXPECT_EQ(target[0], 10);
    EXPECT_EQ(target[1], 20);
    EXPECT_EQ(target[2], 30);
    EXPECT_EQ(target[3], 0);
    const SI32 edge[] = {29999, 30000};
    EXPECT_EQ(CollectValidItemUniques(edge, 2, target, 8), 1);
    EXPECT_EQ(CollectValidItemUniques(source, 7, target, 0), 0);
    // The lookup is declared after main and destroyed before it, so the pointer is cleared while
    // both still exist.
    main.pclItemLookup = nullptr;
}
