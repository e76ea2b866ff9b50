/*
 * Checks the bounds of small setter records, the block-wise filling of a ranking record, and a
 * counter of repeated sources. The records are tested directly. The counter is driven through
 * Check, whose answer depends on how often the same three texts came before and on a threshold.
 * That threshold can be set by hand or chosen by Init from the main object's service area.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "common/records/BasicRecords.h"
#include "common/records/OrderSourceCounter.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/SmallRecords.h"
#include "tests/support/TestMainObject.h"

namespace {

// Copies the object's raw bytes, padding included, so a comparison covers more than the named
// fields. T must be trivially copyable for the memcpy to be valid.
template <class T>
std::vector<UI8> BytesOf(const T& record) {
    std::vector<UI8> out(sizeof(T));
    std::memcpy(out.data(), &record, sizeof(T));
    return out;
}

}  // namespace

TEST(SmallRecords, SettersKeepTheirBounds) {
    SI16 amount = 295;
    // The record holds a pointer to amount, so Add changes the caller's variable and amount must
    // outlive it.
    cltCappedAmount capped{&amount};
    capped.Add(4);
    EXPECT_EQ(amount, 299);
    // 299 + 10 would be 309, and the sum is held at 300.
    capped.Add(10);
    EXPECT_EQ(amount, 300);
    capped.Add(-1000);  // no lower bound
    EXPECT_EQ(amount, -700);
    cltCappedAmount{}.Add(5);  // nothing to add to
    EXPECT_TRUE(IsUsableValue(-1));

    cltSmallIndex index;
    // 4 is the last value in range. The 100 after it must leave the index as it was.
    for (SI32 v : {3, -1, 5, 0, 4, 100}) index.SetIndex(v);
    EXPECT_EQ(index.siIndex, 4);

    sShortList list;
    const SI16 values[] = {8, 9};
    // siEntry takes the first of the given values. A count of 0 or a null array below makes it 0,
    // even though an 8 was stored before.
    list.Set(values, 2, 5, 6);
    EXPECT_EQ(list.siEntry, 8);
    EXPECT_EQ(list.siValue, 5);
    EXPECT_EQ(list.siData, 6);
    list.Set(values, 0, 1, 2);
    EXPECT_EQ(list.siEntry, 0);
    list.Set(nullptr, 3, 1, 2);
    EXPECT_EQ(list.siEntry, 0);

    stBuf buf{};
    buf.Set(13, 20, 86400, 2);
    EXPECT_EQ(buf.siKind, 13);
    EXPECT_EQ(buf.siPower, 20);
    EXPECT_EQ(buf.siOverTime, 86400);
    EXPECT_EQ(buf.siType, 2);

    cltItemSlot slot;
    slot.clItem.siUnique = 1;
    slot.siValue = 3;
    slot.Clear();
    EXPECT_EQ(BytesOf(slot), std::vector<UI8>(sizeof slot, 0));

    cltBasicAbility from, to;
    from.Set(1, 2, 3, 4, 5, 6, 7);
    to.Copy(&from);
    EXPECT_EQ(BytesOf(to), BytesOf(from));
}

TEST(SmallRecords, BlackWarRankingTakesEveryBlock) {
    const SI32 values[6] = {1, 2, 3, 4, 5, 6};
    const SI32 extra[2] = {7, 8};
    char names1[5][20] = {"A", "B", "C", "D", "E"};
    char names2[5][20] = {"F", "G", "H", "I", "J"};
    const SI32 p1[5] = {10, 9, 8, 7, 6};
    const SI32 p2[5] = {5, 4, 3, 2, 1};
    sBlackWarRankInfo info;
    // The names go in as a pointer to the first of five 20-byte rows. Reading "E" back from row 4
    // proves the stride, as it starts at byte 4 x 20 = 80.
    info.Init(values, extra, 1, names1[0], p1, names2[0], p2);
    EXPECT_EQ(info.siValue[5], 6);
    EXPECT_EQ(info.siExtra[1], 8);
    EXPECT_EQ(info.uiFlag, 1);
    EXPECT_STREQ(info.szName1[4], "E");
    EXPECT_STREQ(info.szName2[0], "F");
    EXPECT_EQ(info.siPoint1[0], 10);
    EXPECT_EQ(info.siPoint2[4], 1);
    // The record is still filled from the first Init, so a null block has to be zeroed and not
    // skipped.
    info.Init(nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(BytesOf(info), std::vector<UI8>(sizeof info, 0));
}

TEST(OrderSourceCounter, CountsRepeatsAgainstTheThreshold) {
    auto counter = std::make_unique<cltOrderSourceCounter>();
    EXPECT_EQ(counter->GetThreshold(), 2);
    // The first call lists the source. With threshold 2 the first two calls answer false and the
    // third and later ones true.
    EXPECT_FALSE(counter->Check("10.0.0.1", "10.0.0.2", "00AABBCCDDEE"));
    EXPECT_FALSE(counter->Check("10.0.0.1", "10.0.0.2", "00AABBCCDDEE"));
    EXPECT_TRUE(counter->Check("10.0.0.1", "10.0.0.2", "00AABBCCDDEE"));
    EXPECT_TRUE(counter->Check("10.0.0.1", "10.0.0.2", "00AABBCCDDEE"));
    // a triple differing in any one text is another source
    EXPECT_FALSE(counter->Check("10.0.0.1", "10.0.0.2", "00AABBCCDDEF"));
    EXPECT_EQ(counter->GetCount(), 2);
    // missing or empty texts are never counted
    EXPECT_FALSE(counter->Check(nullptr, "b", "c"));
    EXPECT_FALSE(counter->Check("a", "", "c"));
    EXPECT_EQ(counter->GetCount(), 2);

    // With threshold 1 the second call for a new triple already answers true. The sources listed
    // before play no part in its count.
    counter->SetThreshold(1);
    EXPECT_FALSE(counter->Check("x", "y", "z"));
    EXPECT_TRUE(counter->Check("x", "y", "z"));
}

TEST(OrderSourceCounter, AFullCounterAnswersFalseAndAddsNothing) {
    auto counter = std::make_unique<cltOrderSourceCounter>();
    char text[20];
    // Each number gives a new triple, so each call takes one more place and answers false as a
    // first sighting.
    for (SI32 i = 0; i < MAX_ORDER_SOURCES; ++i) {
        std::snprintf(text, sizeof text, "%d", i);
        ASSERT_FALSE(counter->Check(text, "b", "c"));
    }
    EXPECT_EQ(counter->GetCount(), MAX_ORDER_SOURCES);
    // With no place left a new source cannot be remembered, so even its third call answers false,
    // where a listed source would answer true.
    EXPECT_FALSE(counter->Check("new", "b", "c"));
    EXPECT_FALSE(counter->Check("new", "b", "c"));
    EXPECT_FALSE(counter->Check("new", "b", "c"));
    EXPECT_EQ(counter->GetCount(), MAX_ORDER_SOURCES);
    // listed sources still count
    EXPECT_FALSE(counter->Check("7", "b", "c"));
    // "7" was counted once in the filling loop and once just above, so this is its third call.
    EXPECT_TRUE(counter->Check("7", "b", "c"));
}

TEST(OrderSourceCounter, ThresholdByServiceArea) {
    struct {
        UI32 area;
        SI32 threshold;
    } cases[] = {{ConstServiceArea_Korea, 2}, {ConstServiceArea_Japan, 1}, {ConstServiceArea_Taiwan, 1},
                 {ConstServiceArea_English, 2}};
    for (auto& c : cases) {
        // The main object must exist before Init runs, because Init takes the service area from
        // it.
        testsupport::TestMainObject main(PROGRAMMODE_SERVER, c.area);
        auto counter = std::make_unique<cltOrderSourceCounter>();
        // 9 matches none of the expected thresholds, so a value left over from here cannot pass
        // for one chosen by Init.
        counter->SetThreshold(9);
        counter->Init();
        EXPECT_EQ(counter->GetThreshold(), c.threshold) << c.area;
        EXPECT_EQ(counter->GetCount(), 0);
    }
}
