/*
 * Checks that two item-change messages, 7210 for a person's items and 347 for a summon's, have
 * fixed bytes and change the right slot. Set fills a record, whose bytes are compared with a hex
 * fixture; FromBody then reads the fixture's body back, and Apply writes the item into a
 * cltPersonInfo. Both fixtures hold the item built by FixtureItem, so its values and the two hex
 * files must change together. The last test covers the id range of a character table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltOrderBuffer.h"
#include "common/records/cltPersonInfo.h"
#include "tests/common/records/PersonTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using persontest::Bytes;
using persontest::FakeCharTable;
using persontest::Message;
using persontest::ReadHexFixture;

namespace {

// The item of both fixtures.
cltItem FixtureItem() {
    // The maker id is negative, so the golden bytes also pin how a signed value is stored.
    cltItem item;
    item.InitUnique(1100);
    item.SetItemNum(2);
    item.SetOption(0, 5, 7);
    item.SetOption(1, 5, 7);
    item.siMakerPersonID = -2;
    return item;
}

// The message must be at least MSG_HEADER_SIZE bytes long, or the start iterator passes the end;
// callers assert the fixture's size first.
std::vector<unsigned char> BodyOf(const std::vector<unsigned char>& message) {
    return std::vector<unsigned char>(message.begin() + MSG_HEADER_SIZE, message.end());
}

}  // namespace

TEST(PersonItemChange, GoldenBytesOfMessage7210) {
    const std::vector<unsigned char> golden = ReadHexFixture("records/msg7210.hex");
    ASSERT_EQ(golden.size(), 109u);

    cltItem item = FixtureItem();
    sPersonItemChange msg;
    msg.Set(17, 3, 2, 1000, &item, 5, 1);  // price 4,294,967,301 as its two halves
    EXPECT_EQ(msg.siPrice, 4294967301LL);
    EXPECT_EQ(Message(kMsgPersonItemChange, msg), golden);

    const std::vector<unsigned char> body = BodyOf(golden);
    sPersonItemChange back;
    ASSERT_TRUE(back.FromBody(body.data(), body.size()));
    EXPECT_EQ(back.siPos, 17);
    EXPECT_EQ(back.siReason, 3);
    EXPECT_EQ(back.siAmount, 2);
    EXPECT_EQ(back.siExp, 1000);
    EXPECT_EQ(back.clItem.siUnique, 1100);
    EXPECT_EQ(back.clItem.GetOptionValue(1), 7);
    EXPECT_EQ(back.siPrice, 4294967301LL);
    EXPECT_EQ(Bytes(back), body);

    // A body of any other length is refused and leaves the record as it was.
    EXPECT_FALSE(back.FromBody(body.data(), body.size() - 1));
    // The whole message is 109 bytes, the 104-byte body plus a 5-byte header, so passing it with
    // its header still on fails on length. The null case below has the right length and must fail
    // on the pointer alone.
    EXPECT_FALSE(back.FromBody(golden.data(), golden.size()));
    EXPECT_FALSE(back.FromBody(nullptr, 104));
    EXPECT_EQ(Bytes(back), body);
}

TEST(PersonItemChange, NullItemGivesAZeroItemField) {
    sPersonItemChange msg;
    cltItem item = FixtureItem();
    // Filled with a real item first, so that the null item in the second Set has old bytes to
    // clear. The item takes bytes 12 to 95 of the body.
    msg.Set(3, 0, 0, 0, &item, 0, 0);
    msg.Set(-1, 1, 1, 1, nullptr, 0xFFFFFFFFu, 0x7FFFFFFFu);
    const std::vector<unsigned char> b = Bytes(msg);
    EXPECT_EQ(std::vector<unsigned char>(b.begin() + 12, b.begin() + 96), std::vector<unsigned char>(84, 0));
    EXPECT_EQ(msg.siPrice, 0x7FFFFFFFFFFFFFFFLL);
}

TEST(PersonItemChange, ApplyTouchesOnlyPositions0To79) {
    // Declared first and so destroyed last, after the main object and the person that are used
    // while it exists.
    testsupport::TempGameFolder folder;
    folder.MakeDir("Config");
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    auto person = std::make_unique<cltPersonInfo>();
    person->clCharItem.clItem[79].InitUnique(5010);
    const cltItem item = FixtureItem();

    for (SI32 pos : {80, -2, -1, 32767, -32768}) {
        const std::vector<unsigned char> slots = Bytes(person->clCharItem);
        sPersonItemChange msg;
        msg.Set(pos, 1, 1, 0, &item, 0, 0);
        cltItem previous;
        // A marker value: a refused Apply must leave the caller's item alone, not clear it.
        previous.InitUnique(1);
        EXPECT_FALSE(msg.Apply(person.get(), &previous)) << pos;
        EXPECT_EQ(Bytes(person->clCharItem), slots) << pos;
        EXPECT_EQ(previous.siUnique, 1) << pos;
    }
    const std::string log = folder.Read("Config/ErrorLog.log");
    EXPECT_NE(log.find("bad position 80"), std::string::npos);
    EXPECT_NE(log.find("bad position -2"), std::string::npos);
    EXPECT_EQ(log.find("bad position -1 "), std::string::npos);  // -1 only announces

    for (SI32 pos : {0, 79}) {
        sPersonItemChange msg;
        msg.Set(pos, 0, 0, 0, &item, 0, 0);
        cltItem previous;
        ASSERT_TRUE(msg.Apply(person.get(), &previous));
        // Slot 79 was filled with 5010 above and slot 0 is still empty, so the previous item comes
        // back as 5010 and 0.
        EXPECT_EQ(previous.siUnique, pos == 79 ? 5010 : 0);
        EXPECT_EQ(Bytes(person->clCharItem.clItem[pos]), Bytes(item));
    }
    sPersonItemChange msg;
    msg.Set(5, 0, 0, 0, &item, 0, 0);
    // The previous item is optional, the person is not.
    EXPECT_TRUE(msg.Apply(person.get(), nullptr));
    EXPECT_FALSE(msg.Apply(nullptr, nullptr));
}

TEST(SummonItemChange, GoldenBytesOfMessage347AndApply) {
    const std::vector<unsigned char> golden = ReadHexFixture("records/msg347.hex");
    ASSERT_EQ(golden.size(), 93u);

    cltItem item = FixtureItem();
    sSummonItemChange msg;
    msg.Set(2, 14, &item);
    EXPECT_EQ(Message(kMsgSummonItemChange, msg), golden);
    sSummonItemChange low;
    low.Set(0x102, 14, &item);  // only the low 8 bits of the index travel
    EXPECT_EQ(low.uiSummonIndex, 2);

    const std::vector<unsigned char> body = BodyOf(golden);
    sSummonItemChange back;
    ASSERT_TRUE(back.FromBody(body.data(), body.size()));
    EXPECT_EQ(back.uiSummonIndex, 2);
    EXPECT_EQ(back.siSlot, 14);
    EXPECT_EQ(Bytes(back), body);
    // The stated length is one more than the buffer holds, so the refusal has to come before any
    // byte is read.
    EXPECT_FALSE(back.FromBody(body.data(), body.size() + 1));

    auto person = std::make_unique<cltPersonInfo>();
    EXPECT_FALSE(back.Apply(person.get()));  // summon 2 is not there yet
    sSummon wolf;
    wolf.Set(10, 5, "Wolf", 0, 2, 0, 0, 0, 0, nullptr, nullptr);
    person->clSummonInfo.SetSummon(2, &wolf);
    ASSERT_TRUE(back.Apply(person.get()));
    EXPECT_EQ(person->clSummonInfo.GetEquipItem(2, 14)->siUnique, 1100);

    sSummonItemChange bad;
    // Slot 14 was accepted above, so 15 is the first slot past the end. The next case has a valid
    // slot but names summon 3, which was never set.
    bad.Set(2, 15, &item);
    EXPECT_FALSE(bad.Apply(person.get()));
    bad.Set(3, 0, &item);
    EXPECT_FALSE(bad.Apply(person.get()));
    sSummonItemChange empty;
    empty.Set(2, 0, nullptr);
    EXPECT_EQ(Bytes(empty.clItem), std::vector<unsigned char>(84, 0));
}

TEST(CharTable, ValidIdsOnly) {
    FakeCharTable chars;
    auto person = std::make_unique<cltPersonInfo>();
    chars.Add(1, 10, person.get());
    chars.Add(19999, 11, person.get());
    EXPECT_EQ(chars.GetPersonInfo(1), person.get());
    EXPECT_EQ(chars.GetPersonInfo(19999), person.get());
    EXPECT_EQ(chars.GetCharUnique(19999), 11);
    // 0, 20000 and -1 lie just outside 1 to 19999 or below it; 2 is inside the range but was never
    // added.
    for (SI32 id : {0, 20000, -1, 2}) {
        EXPECT_FALSE(chars.IsValidCharId(id));
        EXPECT_EQ(chars.GetPersonInfo(id), nullptr);
        EXPECT_EQ(chars.GetCharUnique(id), 0);
    }
    EXPECT_EQ(chars.outOfRangeQueries, 0);
}
