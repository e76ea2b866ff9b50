// The byte layouts of the protocol's bodies and requests, against hand-made bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg1400ItemPrice.h"
#include "common/protocol/DbMsg8900Logs.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "tests/common/items/EconomyTestSupport.h"

namespace {

// Copies the whole object, padding included, so a comparison also fails on padding that a record
// left unset. T must be trivially copyable.
template <class T>
std::vector<UI8> BytesOf(const T& record) {
    std::vector<UI8> out(sizeof(T));
    std::memcpy(out.data(), &record, sizeof(T));
    return out;
}

// A zero record of the size with little-endian values put at their offsets.
struct Bytes {
    std::vector<UI8> b;
    explicit Bytes(size_t n) : b(n, 0) {}
    // Writes over what is there and returns the record for chaining. Nothing checks the range: at
    // plus the number of values must stay within the size given to the constructor.
    Bytes& At(size_t at, std::initializer_list<UI8> v) {
        std::copy(v.begin(), v.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return *this;
    }
};

}  // namespace

TEST(DbMessages, TheServerCharactersRequestsHaveTheirBytes) {
    cltItem item;
    item.siUnique = 0x0A0B;
    item.siItemNum = 3;
    const std::vector<UI8> itemBytes = BytesOf(item);

    // 46: person 0x01020304, char id 9, reason 5, change -2, text "ok"
    const sDBRequest_ChangeMoney money(0x01020304, 9, 5, -2, "ok");
    Bytes want46(152);
    // The header is the 16-bit size at 0, a zero byte, then the 16-bit type at 3. The person id
    // starts at 8, which leaves 5 to 7 as zero padding. The change is 64 bits wide, so -2 is 0xFE
    // followed by seven 0xFF.
    want46.At(0, {152, 0, 0, 46, 0}).At(8, {4, 3, 2, 1, 9, 0, 5, 0}).At(16, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    want46.At(24, {'o', 'k'});
    EXPECT_EQ(BytesOf(money), want46.b);

    // 105: person 7, slot 2, buff {kind 3, power 40, type 1, end 0x100}, the item at 32
    stBuf buf{};
    // Set takes the end before the type, but the record stores the type first: kind at 16, power
    // at 18, type at 20, end at 24.
    buf.Set(3, 40, 0x100, 1);
    const sDBRequest_AddBuf add(7, 2, buf, &item);
    Bytes want105(128);
    want105.At(0, {128, 0, 0, 105, 0}).At(8, {7, 0, 0, 0, 2, 0, 0, 0, 3, 0, 40, 0, 1, 0, 0, 0, 0, 1, 0, 0});
    std::copy(itemBytes.begin(), itemBytes.end(), want105.b.begin() + 32);
    EXPECT_EQ(BytesOf(add), want105.b);

    // 300: char id 9, person 7, slot 12, reason -3, can pile, the item at 20, an object
    const sDBRequest_InputItemToPerson input(9, 7, 12, -3, true, item, true);
    Bytes want300(112);
    // The type is 0x012C, 300, stored low byte first. Here the 16-bit char id fits at 6, right
    // after the header and one padding byte. The item fills 20 to 103, and the last flag stands at
    // 108.
    want300.At(0, {112, 0, 0, 0x2C, 0x01, 0, 9, 0, 7, 0, 0, 0, 12, 0, 0xFD, 0xFF, 1}).At(108, {1});
    std::copy(itemBytes.begin(), itemBytes.end(), want300.b.begin() + 20);
    EXPECT_EQ(BytesOf(input), want300.b);

    // 5106: char id 9 and the account
    sDBRequest_GetAccountLetter account(9);
    // Copies three letters without a terminator, so the comparison holds only if the constructor
    // zeroed the rest of the account field.
    std::memcpy(account.szAccount, "acc", 3);
    Bytes want5106(28);
    want5106.At(0, {28, 0, 0, 0xF2, 0x13, 0, 9, 0, 'a', 'c', 'c'});
    EXPECT_EQ(BytesOf(account), want5106.b);
}

TEST(DbMessages, MoneyAndValueRequestsCarryTheirHeaderAndValuesAtTheirOffsets) {
    sMsgCharValue a;
    // The 64-bit value lands at 24, after four zero bytes that follow the 7 at 16.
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
    // The date and both amounts are passed by pointer. They travel as the 32-bit date at 20, then
    // 1000 (0x03E8) at 24 and -2 at 32.
    b.Init(9, 1, 24, &date, &before, &after);
    const std::vector<UI8> wantB = {
        40, 0, 0, 0x70, 0x04,  0, 0, 0,  // size 40, type 1136
        9, 0, 0, 0,  1, 0, 0, 0,  24, 0, 0, 0,  0x44, 0x33, 0x22, 0x11,
        0xE8, 0x03, 0, 0, 0, 0, 0, 0,
        0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(BytesOf(b), wantB);
    // absent values travel as 0
    b.Init(1, 2, 3, nullptr, nullptr, nullptr);
    // The same record was filled just before, so these zeros show that Init overwrites the old
    // date and amounts when given null.
    EXPECT_EQ(b.siValue4, 0);
    EXPECT_EQ(b.clMoney1.itMoney, 0);
    EXPECT_EQ(b.clMoney2.itMoney, 0);
}

TEST(PersonMessages, NoticesCutTheirNameAndCopyTheItemOnlyWhenGiven) {
    cltGameMsgResponse_ItemUseNotice use;
    use.Init("Longer than nineteen bytes", -5, 3, 77);
    std::vector<UI8> want(32, 0);
    // The name field is 20 bytes: 19 letters are kept and byte 19 stays zero as the terminator.
    // The number -5 follows at 20 as FB FF FF FF.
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
    // A null name gives an empty text and replaces the earlier "Giver".
    EXPECT_STREQ(big.szName, "");
    EXPECT_EQ(big.clItem.siUnique, 0);
    EXPECT_EQ(big.siValue, 4);
    EXPECT_EQ(big.siValue2, 1);
}

TEST(DbMessages, DatedItemRequestsHaveTheirBytes) {
    cltItem item;
    item.Init();
    item.siUnique = 0x1388;
    item.siItemNum = 2;
    sMsgCharInfoUpdate r308;
    r308.Init(0x0C0B, 0x04030201, 17, &item, 7);
    UI8 b[104];
    std::memcpy(b, &r308, sizeof b);
    const UI8 head[] = {104, 0, 0, 0x34, 0x01, 0, 0x0B, 0x0C, 0x01, 0x02, 0x03, 0x04, 17, 0, 0, 0, 0x88, 0x13, 2, 0};
    // Compares the first 20 bytes: the header, char id at 6, person at 8, the 17 at 12 and the
    // start of the item at 16. The item's 84 bytes end at 99, so the last argument is found at
    // 100.
    EXPECT_EQ(std::memcmp(b, head, sizeof head), 0);
    EXPECT_EQ(b[100], 7);
    sMsgCharItemStoreUpdate r310;
    r310.Init(1, 2, 3, nullptr, 1);
    std::memcpy(b, &r310, sizeof b);
    // The shift binds tighter than the or: 0x36 | (1 << 8) is 54 + 256 = 310.
    EXPECT_EQ(b[3] | b[4] << 8, 310);
    EXPECT_EQ(b[16], 0);  // no item: zeroed
    EXPECT_EQ(b[100], 1);
}

TEST(InstanceMessages, MessageBytes) {
    // 8057: 0, A, B, status, 0, kind
    sMsgInstanceRunInfo run;
    run.Set(0x01020304, 5, INSTANCE_STATUS_ENDED, 2);
    const UI8 runBytes[16] = {0, 0, 0, 0, 4, 3, 2, 1, 5, 0, 0, 0, 3, 0, 2, 0};
    // This record is a bare body without a packet header, unlike the sDBRequest records, whose
    // bytes begin with size and type.
    EXPECT_EQ(std::memcmp(&run, runBytes, 16), 0);

    // 8930: header, 0, 1 (16-bit), key, score, server byte, 3 zeros, elapsed, the date
    sDBRequest_InstanceMapResult result;
    // In SYSTEMTIME the weekday stands between month and day, so the 1 is the weekday and the 7
    // the day of the month.
    const platform::SYSTEMTIME date{2024, 5, 1, 7, 12, 30, 15, 0};
    result.Init(40, 500, 3, 60000, date);
    const UI8 resultBytes[40] = {40,  0, 0, 0xE2, 0x22, 0, 1,   0, 40, 0, 0, 0, 0xF4, 1, 0, 0, 3, 0, 0, 0,
                                 0x60, 0xEA, 0, 0, 0xE8, 7, 5, 0, 1, 0, 7, 0, 12,   0, 30, 0, 15, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&result, resultBytes, 40), 0);

    // 8112: server value, 2 padding, wave, ms left, monsters left, two counters, score, 4 reserved
    sMsgServerEventIndunInfo info;
    // The padding and the reserved bytes are not assigned below, yet memcmp compares them, so the
    // record has to be zeroed first.
    ZeroRecord(&info);
    info.siServerValue = 2;
    info.siWave = 3;
    info.siTimeLeft = 0x100;
    info.siMonstersLeft = 4;
    info.siCounter[0] = 5;
    info.siCounter[1] = 6;
    info.siScore = 7;
    const UI8 infoBytes[32] = {2, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0, 4, 0, 0, 0,
                               5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&info, infoBytes, 32), 0);

    // 118 cuts nothing of a short text and refuses a name the client would refuse
    sMsgChat chat;
    EXPECT_FALSE(chat.Set(1, "ANameOfTwentyLetters", "x", CHAT_KIND_GUILD_NOTICE));
    ASSERT_TRUE(chat.Set(1, "", "hi", CHAT_KIND_GUILD_NOTICE));
    EXPECT_EQ(chat.GetBodySize(), 23u);
}

TEST(InstanceMessages, TheFieldObjectListAndTheMeterEntryBodies) {
    // 8058: the list copied after every entry is cleared, never more than the body holds
    std::vector<sMsgMapFieldObject> list(MAX_MAPFIELDOBJECT_PER_MSG + 5);
    for (size_t i = 0; i < list.size(); ++i) {
        ZeroRecord(&list[i]);
        // Values start at 1, so a copied entry can't be mistaken for a cleared one, which reads 0.
        list[i].siValue = static_cast<SI32>(i + 1);
    }
    auto body = std::make_unique<sMsgMapFieldObjects>();
    struct Case {
        SI16 count;
        SI32 kept;
    };
    // A count that fits is kept, one five above the limit is cut to the limit, and a negative one
    // gives an empty list.
    for (const Case& c : {Case{3, 3}, Case{static_cast<SI16>(list.size()), MAX_MAPFIELDOBJECT_PER_MSG}, Case{-1, 0}}) {
        // Fills the body with non-zero bytes before each case, so entries past the count read 0
        // only if CopyInstanceList cleared them.
        std::memset(static_cast<void*>(body.get()), 0xAB, sizeof *body);
        body->CopyInstanceList(list.data(), c.count);
        EXPECT_EQ(body->siCount, c.kept) << c.count;
        for (SI32 i = 0; i < MAX_MAPFIELDOBJECT_PER_MSG; ++i)
            ASSERT_EQ(body->clEntry[i].siValue, i < c.kept ? i + 1 : 0) << c.count << " entry " << i;
        EXPECT_EQ(body->clEntry[MAX_MAPFIELDOBJECT_PER_MSG - 1].szName[0], 0);
    }

    // 8050: type, 2 zero bytes, remaining, used, last clock; all zero without an entry
    cltTimeUseSlot slot{};
    slot.siSlot = 2;
    slot.siRemain = 0x0102;
    slot.siInUse = 3;
    slot.uiStartTick = 0x04050607;
    sMsgPersonSlot meter;
    meter.Set(&slot);
    const UI8 meterBytes[16] = {2, 0, 0, 0, 2, 1, 0, 0, 3, 0, 0, 0, 7, 6, 5, 4};
    EXPECT_EQ(std::memcmp(&meter, meterBytes, 16), 0);
    // The meter still holds the values set above, so all 16 bytes must be overwritten.
    meter.Set(nullptr);
    EXPECT_EQ(BytesOf(meter), std::vector<UI8>(16, 0));
}

TEST(DbMessages, PriceRequestMatchesItsBytes) {
    const sDBRequest_SetItemPrice request(5055, 0x23456789u, 1, 1234.5, 77, "Golden apple");
    std::vector<uint8_t> bytes(sizeof request);
    std::memcpy(bytes.data(), &request, sizeof request);
    EXPECT_EQ(bytes, economytest::ReadHexFixture("items/economy/itemprice1412.hex"));
    // The price is passed as a low and a high half: 1 * 2^32 + 0x23456789 = 0x123456789.
    EXPECT_EQ(request.GetPrice(), 0x123456789LL);

    // A name of 64 characters or more fills the field without a terminator.
    const std::string longName(70, 'n');
    const sDBRequest_SetItemPrice full(1, 0, 0, 0, 0, longName.c_str());
    // The length is given explicitly because the full field has no terminator; reading it as a C
    // string would run past its end.
    EXPECT_EQ(std::string(full.szItemName, sizeof full.szItemName), longName.substr(0, 64));
    // None of the six surplus letters may land here.
    EXPECT_EQ(full.uiReserved100[0], 0);
    // The low half must be joined as unsigned: -1 * 2^32 + 0xFFFFFFFF = -1. The null name is
    // accepted.
    const sDBRequest_SetItemPrice negative(1, 0xFFFFFFFFu, -1, 0, 0, nullptr);
    EXPECT_EQ(negative.GetPrice(), -1);
}
