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

template <class T>
std::vector<UI8> BytesOf(const T& record) {
    std::vector<UI8> out(sizeof(T));
    std::memcpy(out.data(), &record, sizeof(T));
    return out;
}

}  // namespace

TEST(SmallRecords, DatabaseRequestsCarryTheirHeaderAndValuesAtTheirOffsets) {
    sMsgCharValue a;
    a.Init(1, 0, 7, 0x0102030405060708LL);
    const std::vector<UI8> wantA = {
        32, 0, 0, 0x78, 0x04,  0, 0, 0,  // size 32, type 1144, padding
        1, 0, 0, 0,  0, 0, 0, 0,  7, 0, 0, 0,  0, 0, 0, 0,
        8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(BytesOf(a), wantA);

    cltMoney before, after;
    before.Set(1000);
    after.Set(-2);
    const SI32 date = 0x11223344;
    sDBRequest_InOutMoney b;
    b.Init(9, 1, 24, &date, &before, &after);
    const std::vector<UI8> wantB = {
        40, 0, 0, 0x70, 0x04,  0, 0, 0,  // size 40, type 1136
        9, 0, 0, 0,  1, 0, 0, 0,  24, 0, 0, 0,  0x44, 0x33, 0x22, 0x11,
        0xE8, 0x03, 0, 0, 0, 0, 0, 0,
        0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(BytesOf(b), wantB);
    // absent values travel as 0
    b.Init(1, 2, 3, nullptr, nullptr, nullptr);
    EXPECT_EQ(b.siValue4, 0);
    EXPECT_EQ(b.clMoney1.itMoney, 0);
    EXPECT_EQ(b.clMoney2.itMoney, 0);
}

TEST(SmallRecords, NoticesCutTheirNameAndCopyTheItemOnlyWhenGiven) {
    cltGameMsgResponse_ItemUseNotice use;
    use.Init("Longer than nineteen bytes", -5, 3, 77);
    std::vector<UI8> want(32, 0);
    std::memcpy(want.data(), "Longer than ninetee", 19);
    want[20] = 0xFB; want[21] = 0xFF; want[22] = 0xFF; want[23] = 0xFF;
    want[24] = 3;
    want[28] = 77;
    EXPECT_EQ(BytesOf(use), want);

    cltItem item;
    item.Init();
    item.siUnique = 5010;
    cltGameMsgResponse_BigItemNotice big;
    big.Init("Giver", 12, &item, 0, 17, 0);
    EXPECT_STREQ(big.szName, "Giver");
    EXPECT_EQ(big.siPersonID, 12);
    EXPECT_EQ(big.clItem.siUnique, 5010);
    EXPECT_EQ(big.siReason, 17);
    // a second notice without an item zeroes the one before
    big.Init(nullptr, 13, nullptr, 4, 12, 1);
    EXPECT_STREQ(big.szName, "");
    EXPECT_EQ(big.clItem.siUnique, 0);
    EXPECT_EQ(big.siValue, 4);
    EXPECT_EQ(big.siValue2, 1);
}

TEST(SmallRecords, SettersKeepTheirBounds) {
    SI16 amount = 295;
    cltCappedAmount capped{&amount};
    capped.Add(4);
    EXPECT_EQ(amount, 299);
    capped.Add(10);
    EXPECT_EQ(amount, 300);
    capped.Add(-1000);  // no lower bound
    EXPECT_EQ(amount, -700);
    cltCappedAmount{}.Add(5);  // nothing to add to
    EXPECT_TRUE(IsUsableValue(-1));

    cltSmallIndex index;
    for (SI32 v : {3, -1, 5, 0, 4, 100}) index.SetIndex(v);
    EXPECT_EQ(index.siIndex, 4);

    sShortList list;
    const SI16 values[] = {8, 9};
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
    info.Init(values, extra, 1, names1[0], p1, names2[0], p2);
    EXPECT_EQ(info.siValue[5], 6);
    EXPECT_EQ(info.siExtra[1], 8);
    EXPECT_EQ(info.uiFlag, 1);
    EXPECT_STREQ(info.szName1[4], "E");
    EXPECT_STREQ(info.szName2[0], "F");
    EXPECT_EQ(info.siPoint1[0], 10);
    EXPECT_EQ(info.siPoint2[4], 1);
    info.Init(nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(BytesOf(info), std::vector<UI8>(sizeof info, 0));
}

TEST(OrderSourceCounter, CountsRepeatsAgainstTheThreshold) {
    auto counter = std::make_unique<cltOrderSourceCounter>();
    EXPECT_EQ(counter->GetThreshold(), 2);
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

    counter->SetThreshold(1);
    EXPECT_FALSE(counter->Check("x", "y", "z"));
    EXPECT_TRUE(counter->Check("x", "y", "z"));
}

TEST(OrderSourceCounter, AFullCounterAnswersFalseAndAddsNothing) {
    auto counter = std::make_unique<cltOrderSourceCounter>();
    char text[20];
    for (SI32 i = 0; i < MAX_ORDER_SOURCES; ++i) {
        std::snprintf(text, sizeof text, "%d", i);
        ASSERT_FALSE(counter->Check(text, "b", "c"));
    }
    EXPECT_EQ(counter->GetCount(), MAX_ORDER_SOURCES);
    EXPECT_FALSE(counter->Check("new", "b", "c"));
    EXPECT_FALSE(counter->Check("new", "b", "c"));
    EXPECT_FALSE(counter->Check("new", "b", "c"));
    EXPECT_EQ(counter->GetCount(), MAX_ORDER_SOURCES);
    // listed sources still count
    EXPECT_FALSE(counter->Check("7", "b", "c"));
    EXPECT_TRUE(counter->Check("7", "b", "c"));
}

TEST(OrderSourceCounter, ThresholdByServiceArea) {
    struct {
        UI32 area;
        SI32 threshold;
    } cases[] = {{ConstServiceArea_Korea, 2}, {ConstServiceArea_Japan, 1}, {ConstServiceArea_Taiwan, 1},
                 {ConstServiceArea_English, 2}};
    for (auto& c : cases) {
        testsupport::TestMainObject main(PROGRAMMODE_SERVER, c.area);
        auto counter = std::make_unique<cltOrderSourceCounter>();
        counter->SetThreshold(9);
        counter->Init();
        EXPECT_EQ(counter->GetThreshold(), c.threshold) << c.area;
        EXPECT_EQ(counter->GetCount(), 0);
    }
}
