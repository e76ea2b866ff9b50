/*
 * Checks the structure record: how it is copied by type, how its kind part is laid out, its list
 * of keyed money amounts and the table of return values. The kind part is one block of bytes that
 * each structure type reads through its own record, so the tests write raw bytes and look at them
 * through those records or byte by byte. Copy takes the common part and then only the fields of
 * the source's type. Errors go to a process-wide sink, which the tests read and empty.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/systems/cltStrInfo.h"
#include "common/systems/cltStrManager.h"
#include "platform/ErrorSink.h"

namespace {

// A source whose every byte of the kind part is 0x5A, of the given type.
cltStrInfo Patterned(SI32 type) {
    cltStrInfo s;
    s.siStrType = type;
    // A target starts with zeros, so 0x5A in it can only have come from the copy. The 7777 below
    // stands for the common part in the same way.
    std::memset(s.uiKindPart.uiBytes, 0x5A, sizeof s.uiKindPart);
    s.siDura = 7777;
    return s;
}

// The kind-part byte ranges a copy must take.
struct Range {
    // Offset from the start of the kind part and length in bytes; the end is not included.
    size_t at, size;
};

TEST(StrInfoTest, TheTypedCopyTakesExactlyTheKindsFields) {
    platform::SetErrorEcho(false);
    struct Case {
        SI32 type;
        std::vector<Range> copied;
        // Bytes inside a copied range that must come out as 0 whatever the source holds. For the
        // party hall, 135 is the last byte before siYear at 136, so the host name that starts at
        // 116 always ends.
        std::vector<size_t> forcedZero;
    };
    const Case cases[] = {
        {RANKTYPE_BANK, {{0, 40}}, {}},
        {RANKTYPE_STOCK, {{0, 24}}, {}},
        {RANKTYPE_HOUSE, {{0, 20}}, {}},
        {RANKTYPE_HUNT, {{0, 10}, {12, 116}}, {}},
        {RANKTYPE_POSTOFFICE, {{0, 64}}, {}},
        {RANKTYPE_LAND, {{0, 24}}, {}},
        {RANKTYPE_FEAST, {{0, 356}}, {135, 273}},
        {RANKTYPE_GUILD, {{0, 36}}, {}},
        {RANKTYPE_NEWMARKET, {{0, 24}}, {}},
    };
    for (const Case& c : cases) {
        const cltStrInfo source = Patterned(c.type);
        cltStrInfo to;
        to.Copy(&source);
        EXPECT_EQ(to.siDura, 7777);
        // Builds a map of the whole kind part, so a byte copied too many fails as surely as one
        // left out. The hunting ground's bytes 10 and 11 lie between two fields and must stay 0.
        std::vector<bool> expect(kStrKindPartSize, false);
        for (const Range& r : c.copied)
            for (size_t i = r.at; i < r.at + r.size; ++i) expect[i] = true;
        for (size_t z : c.forcedZero) expect[z] = false;
        for (size_t i = 0; i < kStrKindPartSize; ++i)
            ASSERT_EQ(to.uiKindPart.uiBytes[i], expect[i] ? 0x5A : 0) << "type " << c.type << " byte " << i;
    }
    // A known type reports nothing, unlike the unknown one in the next test.
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST(StrInfoTest, AFeeRateBelowOneBecomesOneAndAnUnknownTypeCopiesTheCommonPartAndReports) {
    platform::SetErrorEcho(false);
    // Drops errors left from before, so the single one counted at the end belongs to this test.
    platform::TakeRecordedErrors();
    cltStrInfo source;
    source.siStrType = RANKTYPE_BANK;
    cltFee fee;
    fee.siFeeRate = 0;
    // The fee is the first thing in a bank's kind part. Writing it as bytes gets the rate of 0 in
    // without passing any setter that might raise it.
    std::memcpy(source.uiKindPart.uiBytes, &fee, sizeof fee);
    cltStrInfo to;
    to.Copy(&source);
    cltFee copied;
    std::memcpy(&copied, to.uiKindPart.uiBytes, sizeof copied);
    EXPECT_EQ(copied.siFeeRate, 1);

    // No kind belongs to type 8, so its 0x5A bytes must not arrive: only the common part does, and
    // one error is recorded.
    const cltStrInfo eight = Patterned(8);
    cltStrInfo other;
    other.Copy(&eight);
    EXPECT_EQ(other.siStrType, 8);
    EXPECT_EQ(other.siDura, 7777);
    EXPECT_EQ(other.uiKindPart.uiBytes[0], 0);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Err");
    EXPECT_EQ(errors[0].text, "cltStrInfo");
}

// Hand-made bytes of each kind's part, little-endian at the places the messages and the database
// carry them; each kind's record reads them back through the kind part.
TEST(StrInfoTest, EachKindsRecordReadsItsFieldsFromTheBytesAtTheirPlaces) {
    struct Byte {
        size_t at;
        std::vector<UI8> bytes;
    };
    struct Case {
        const char* kind;
        std::vector<Byte> bytes;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        bool (*check)(const uStrKindPart&);
    };
    // Only the bytes that aren't 0 are listed; the rest of each field stays 0 from the fresh
    // record. For example, 0x88, 0x13 at 16 reads as 0x1388, which is 5000.
    const Case cases[] = {
        {"bank", {{0, {25}}, {8, {0x64}}, {16, {0x88, 0x13}}, {24, {7}}, {32, {9}}},
         [](const uStrKindPart& p) {
             const cltBankPart& b = p.clBank;
             return b.clFee.siFeeRate == 25 && b.clFee.siMinFee == 100 && b.clFee.siMaxFee == 5000 &&
                    b.clMoney[0].itMoney == 7 && b.clMoney[1].itMoney == 9;
         }},
        {"post office", {{24, {30}}, {48, {0x2C, 0x01}}, {56, {40}}},
         [](const uStrKindPart& p) {
             return p.clPostOffice.clItemFee.siFeeRate == 30 && p.clPostOffice.siMsgFee == 300 &&
                    p.clPostOffice.siFurtherFee == 40;
         }},
        {"house and land", {{0, {0xE8, 0x03}}, {8, {6}}, {16, {0x21}}, {20, {0x22}}},
         [](const uStrKindPart& p) {
             // siValue of the house and siValue[0] of the rental both lie at byte 16: the records
             // share the same bytes, so writing one kind's fields changes what the other reads.
             return p.clHouse.clContract.siRentFee == 1000 && p.clHouse.clContract.siRentPeriod == 6 &&
                    p.clHouse.siValue == 0x21 && p.clRental.siValue[0] == 0x21 && p.clRental.siValue[1] == 0x22;
         }},
        {"hunting ground",
         {{8, {1}}, {12, {77}}, {16, {0x14, 0x1A, 0x99, 0xBE, 0x1C}}, {24, {5}}, {28, {0x34, 0x12, 2}},
          {68, {9, 0, 3, 0, 2}}},
         [](const uStrKindPart& p) {
             const cltHuntPart& h = p.clHunt;
             // The five bytes at 16 make 0x1CBE991A14, which is 123456789012, so the income needs
             // more than 32 bits.
             return h.siCanOpen == 1 && h.siChiefExp == 77 && h.siIncome == 123456789012LL && h.siVisitors == 5 &&
                    h.clDoll[0].siItemUnique == 0x1234 && h.clDoll[0].siCount == 2 && h.clMonster[0].siKind == 9 &&
                    h.clMonster[0].siCount == 3 && h.clMonster[0].siLevel == 2;
         }},
        {"party hall",
         {{0, {50}}, {68, {2}}, {112, {0x92, 0x10}}, {116, {'A', 'n', 'n'}}, {136, {0xEA, 0x07}}, {146, {'h', 'i'}},
          {276, {11}}},
         [](const uStrKindPart& p) {
             const cltFeastPart& f = p.clFeast;
             // The texts are written without an end mark; the zero bytes behind them end the
             // strings.
             return f.siPrice == 50 && f.siState == 2 && f.siHostPersonID == 4242 &&
                    std::strcmp(f.szHostName, "Ann") == 0 && f.siYear == 2026 && std::strcmp(f.szText, "hi") == 0 &&
                    f.siDecoration[0][0] == 11;
         }},
        {"city hall", {{1808, {12}}, {2256, {3}}, {2312, {0x40, 0x42, 0x0F}}, {2336, {8}}},
         [](const uStrKindPart& p) {
             const cltCityHallPart& c = p.clCityHall;
             return c.siResidentNum == 12 && c.siGodKind == 3 && c.clProfit.itMoney == 1000000 && c.siVillageScore == 8;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        cltStrInfo info;
        for (const Byte& b : c.bytes) std::memcpy(info.uiKindPart.uiBytes + b.at, b.bytes.data(), b.bytes.size());
        EXPECT_TRUE(c.check(info.uiKindPart));
    }
}

// Only the first siKeyedCount entries are in use, so the rest are not read.
std::vector<UI16> Keys(const cltStrInfo& s) {
    std::vector<UI16> keys;
    for (SI32 i = 0; i < s.siKeyedCount; ++i) keys.push_back(s.clKeyed[i].uiKey);
    return keys;
}

TEST(StrInfoTest, TheKeyedListStaysDescendingAndHoldsTen) {
    cltStrInfo s;
    cltMoney m;
    m.Set(5);
    for (UI16 k : {9, 7, 5}) s.SetKeyedA(k, &m);
    EXPECT_EQ(Keys(s), (std::vector<UI16>{9, 7, 5}));  // a smaller key goes at the end while room is left
    s.SetKeyedA(8, &m);
    EXPECT_EQ(Keys(s), (std::vector<UI16>{9, 8, 7, 5}));
    m.Set(11);
    // Key 8 is there already: its amount is replaced and the count stays 4.
    s.SetKeyedA(8, &m);
    EXPECT_EQ(s.clKeyed[1].clMoneyA.itMoney, 11);
    EXPECT_EQ(s.siKeyedCount, 4);

    cltStrInfo full;
    for (UI16 k = 10; k >= 1; --k) full.SetKeyedA(k, &m);
    ASSERT_EQ(full.siKeyedCount, 10);
    full.SetKeyedA(0, &m);  // smaller than all of a full list: dropped
    EXPECT_EQ(full.clKeyed[9].uiKey, 1);
    // As a signed 16-bit number 60000 would be negative and sort last. Unsigned it goes to the
    // front, and the smallest key, 1, drops off the end.
    full.SetKeyedA(60000, &m);  // compared unsigned
    EXPECT_EQ(full.siKeyedCount, 10);
    EXPECT_EQ(full.clKeyed[0].uiKey, 60000);
    EXPECT_EQ(full.clKeyed[9].uiKey, 2);

    cltStrInfo b;
    cltMoney big;
    big.Set(15000000000LL);
    b.AddKeyedB(3, &big);
    // AddKeyedB adds to the amount under a key where SetKeyedA replaces it. The sum of
    // 30,000,000,000 is held at kMaxMoney, and the A amount of the same entry stays 0.
    b.AddKeyedB(3, &big);
    EXPECT_EQ(b.clKeyed[0].clMoneyB.itMoney, cltMoney::kMaxMoney);
    EXPECT_EQ(b.clKeyed[0].clMoneyA.itMoney, 0);
}

TEST(StrInfoTest, TheReturnValueTableHasOneRowPerValue) {
    SI32 count = 0;
    // The call sets count through its reference, so the row count is asserted before the loops
    // rely on it.
    const sStrReturnValue* rows = GetStrReturnValueTable(count);
    ASSERT_EQ(count, 397);
    for (SI32 i = 0; i < count; ++i)
        for (SI32 j = i + 1; j < count; ++j) ASSERT_NE(rows[i].siValue, rows[j].siValue);
    EXPECT_EQ(FindStrReturnValue(400)->siText, 260);
    // Values are unique but texts are not: 400 and 472 share text 260, so a text cannot be traced
    // back to one value.
    EXPECT_EQ(FindStrReturnValue(472)->siText, 260);
    EXPECT_TRUE(FindStrReturnValue(472)->bSuccess);
    // A value without a row gives null, so a caller has to check before it reads the row.
    EXPECT_EQ(FindStrReturnValue(3), nullptr);
}

}  // namespace
