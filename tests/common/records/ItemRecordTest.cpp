/*
 * Checks the 84-byte item record: its packed fields, its constructors, comparison, counting,
 * crystal wear and a few lookups by item number or kind. Most tests start from Blank or from a
 * hand-made hex fixture, change the item through one method and compare either single fields or,
 * through Bytes, the entire record. Comparing whole records also catches a method that touches a
 * neighbouring field. Several fields share one 32-bit word, so the setters have to mask their
 * value and leave the other bits alone. The wear test replaces the random source with a script, so
 * the order and number of draws matter there.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "platform/Random.h"
#include "tests/support/GameFolder.h"

namespace {

// Reads a hex fixture: pairs of hex digits, '#' comments to the end of a line.
std::vector<uint8_t> ReadHexFixture(const std::string& name) {
    // A file that cannot be opened gives an empty vector, which the size check of the first test
    // turns into a failure.
    std::ifstream in(testsupport::FixturePath(name));
    std::vector<uint8_t> out;
    for (std::string line; std::getline(in, line);) {
        // Without a '#' find returns npos, and substr then keeps the full line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        // Every word becomes one byte, so the digit pairs must be separated by white space. stoul
        // throws on a word that does not start with a hex digit.
        for (std::string w; words >> w;) out.push_back(static_cast<uint8_t>(std::stoul(w, nullptr, 16)));
    }
    return out;
}

// The starting point for expected records: whatever a test does not set afterwards has the value
// Init gives it.
cltItem Blank() {
    cltItem it;
    it.Init();
    return it;
}

// A vector lets gtest compare and print the bytes, reserved ones included.
std::vector<uint8_t> Bytes(const cltItem& it) {
    std::vector<uint8_t> b(sizeof it);
    std::memcpy(b.data(), &it, sizeof it);
    return b;
}

}  // namespace

TEST(ItemRecord, HandMadeFixtureRoundTripsWithEveryField) {
    std::vector<uint8_t> bytes = ReadHexFixture("items/item84.hex");
    // An ASSERT, because the memcpy below reads 84 bytes and must not run on a shorter vector.
    ASSERT_EQ(bytes.size(), 84u);
    cltItem it;
    std::memcpy(&it, bytes.data(), sizeof it);

    EXPECT_EQ(it.siUnique, 1234);
    EXPECT_EQ(it.siItemNum, 9998);
    // The year is kept as years after 2000, so 9 is 2009, as the SetUseDate call further down
    // confirms.
    EXPECT_EQ(it.uiDateYear, 9);
    EXPECT_EQ(it.uiDateMonth, 12);
    EXPECT_EQ(it.uiDateDay, 25);
    EXPECT_EQ(it.uiDateUseDay, 30);
    EXPECT_EQ(it.siMakerNameID, 0x01020304);
    EXPECT_EQ(it.uiEnchantType, 3);
    EXPECT_EQ(it.siEnchantLevel, 7);
    EXPECT_EQ(it.GetDurabilityBits(), 300u);
    EXPECT_EQ(it.GetMaxDurabilityBits(), 300u);
    EXPECT_EQ(it.GetRareGrade(), 5);
    EXPECT_EQ(it.GetMark(), 1u);
    EXPECT_EQ(it.GetOptionKind(0), 21);
    EXPECT_EQ(it.GetOptionValue(0), 15);
    EXPECT_EQ(it.GetOptionKind(1), 22);
    EXPECT_EQ(it.GetOptionValue(1), 15);
    // The arguments are first bit and width. The ranges 0-10, 11-21 and 22-31 meet without a gap
    // and fill 32 bits.
    EXPECT_EQ(it.GetTypeBits(0, 11), 12u);
    EXPECT_EQ(it.GetTypeBits(11, 11), 34u);
    EXPECT_EQ(it.GetTypeBits(22, 10), 100u);
    EXPECT_EQ(it.uiTypeValue2, 0xDDCCBBAAu);
    // Type bytes 4 to 7 are the second type word, lowest byte first: AA is byte 4 and DD byte 7.
    EXPECT_EQ(it.GetTypeByte(4), 0xAA);
    EXPECT_EQ(it.GetTypeByte(7), 0xDD);
    EXPECT_EQ(it.siMakerPersonID, -2);
    EXPECT_EQ(it.uiCrystalSlotNum, 2);
    EXPECT_TRUE(it.HasCrystalSlot());
    EXPECT_EQ(it.clCrystal[0].siCrystalUnique, 5001);
    EXPECT_EQ(it.clCrystal[0].siDurability, 100);
    EXPECT_EQ(it.clCrystal[0].siValue3, 7);
    EXPECT_EQ(it.clCrystal[0].uiAbilityCode, 1);
    EXPECT_EQ(it.clCrystal[0].uiAbilityValue, 3);
    EXPECT_EQ(it.clCrystal[1].siCrystalUnique, 5002);
    EXPECT_EQ(it.clCrystal[1].siValue3, -1);
    EXPECT_EQ(it.clCrystal[1].uiAbilityValue, 5);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(it.clCrystal[i].siCrystalUnique, 0);
    // two crystals of one code: the larger counts, they do not add up
    EXPECT_EQ(it.GetCrystalAbilityValue(CRYSTALABILITY_STR), 5);
    EXPECT_EQ(it.GetCrystalAbilityValue(CRYSTALABILITY_DEX), 0);

    EXPECT_EQ(Bytes(it), bytes);

    // rebuilt through the setters, the record gives the same bytes
    cltItem made = Blank();
    made.siUnique = 1234;
    made.SetItemNum(9998);
    // Has to come before SetUseDate, which refuses an item whose number of days is 0.
    made.uiDateUseDay = 30;
    EXPECT_TRUE(made.SetUseDate(2009, 12, 25));
    made.siMakerNameID = 0x01020304;
    made.uiEnchantType = 3;
    made.siEnchantLevel = 7;
    made.SetDurabilityBits(300);
    made.SetMaxDurabilityBits(300);
    made.SetRareGrade(5);
    made.SetMark(1);
    made.SetOption(0, 21, 15);
    made.SetOption(1, 22, 15);
    made.SetTypeBits(0, 11, 12);
    made.SetTypeBits(11, 11, 34);
    made.SetTypeBits(22, 10, 100);
    // Gives AA, BB, CC and DD for bytes 4 to 7, which together make 0xDDCCBBAA.
    for (int i = 0; i < 4; ++i) made.SetTypeByte(4 + i, static_cast<UI8>(0xAA + 0x11 * i));
    made.siMakerPersonID = -2;
    made.uiCrystalSlotNum = 2;
    // The order is crystal number, durability, third value, ability code, ability value.
    made.clCrystal[0] = {5001, 100, 7, 1, 3};
    made.clCrystal[1] = {5002, 0, -1, 1, 5};
    EXPECT_EQ(Bytes(made), bytes);
}

TEST(ItemRecord, PersonSlotsAreEightyWholeRecords) {
    // Together with the zero offset this leaves no room for another member or a virtual table: the
    // class is exactly its item array.
    static_assert(sizeof(cltPItemInfo) == 80 * sizeof(cltItem));
    static_assert(offsetof(cltPItemInfo, clItem) == 0);
    // Each range of slots must start where the one before it ends. A change to one of the limits
    // without moving the later starts makes slots overlap or leaves a hole, and fails here.
    EXPECT_EQ(PERSONITEM_INV0 + MAX_INVITEM_PER_PERSON, PERSONITEM_HORSE0);
    EXPECT_EQ(PERSONITEM_HORSE0 + MAX_INVITEM_PER_PERSON, PERSONITEM_BAG0);
    EXPECT_EQ(PERSONITEM_BAG0 + MAX_ITEM_PER_BAG, PERSONITEM_BAG_SUB0);
    EXPECT_EQ(PERSONITEM_BAG_SUB0 + MAX_ITEM_PER_BAG, PERSONITEM_LAST);
}

TEST(ItemRecord, DurabilityWordOfASword) {
    cltItem it = Blank();
    it.SetDurabilityBits(300);
    it.SetMaxDurabilityBits(300);
    // Durability takes bits 0 to 10 and the maximum starts at bit 11: 300 is 0x12C, 300 << 11 is
    // 0x96000, and together they make 0x9612C.
    EXPECT_EQ(it.uiDurabilityWord, 0x9612Cu);
    it.SetRareGrade(5);
    // The grade starts at bit 22: 5 << 22 is 0x1400000, added to the word above.
    EXPECT_EQ(it.uiDurabilityWord, 0x149612Cu);
    // 0x800 has only bit 11 set, the lowest bit of the maximum. Unmasked it would spill into that
    // field; masked it becomes 0, so only the 0x12C disappears from the word.
    it.SetDurabilityBits(0x7FF + 1);  // masked to its 11 bits, neighbours untouched
    EXPECT_EQ(it.uiDurabilityWord, 0x1496000u);
}

TEST(ItemRecord, ConstructorsSetExactlyTheirWords) {
    // Static constants can be used in the lambdas below without a capture, and only lambdas
    // without captures convert to the plain function pointers in Case.
    static constexpr UI32 enchant = 0x00070003u, dur = 0x9612Cu, opt = 0x03D603D5u, tv = 0x1901100Cu, tv2 = 0xDDCCBBAAu;
    // Builds the expected bytes: a blank item with number 777 and a count of 1, which every
    // constructor must give, plus the words that fill adds.
    auto expect = [](void (*fill)(cltItem&)) {
        cltItem e = Blank();
        e.siUnique = 777;
        e.siItemNum = 1;
        fill(e);
        return Bytes(e);
    };
    struct Case {
        const char* name;
        void (*make)(cltItem&);
        void (*words)(cltItem&);
    };
    static const Case cases[] = {
        {"InitUnique", [](cltItem& i) { i.InitUnique(777); }, [](cltItem&) {}},
        {"InitUseDay", [](cltItem& i) { i.InitUseDay(777, 30); }, [](cltItem& e) { e.uiDateUseDay = 30; }},
        {"InitEquip", [](cltItem& i) { i.InitEquip(777, 30, enchant, dur, opt, tv); },
         [](cltItem& e) {
             e.uiDateUseDay = 30;
             // The enchant word is split in two: the low half of 0x00070003 is the type 3, the
             // high half the level 7.
             e.uiEnchantType = 3;
             e.siEnchantLevel = 7;
             e.uiDurabilityWord = dur;
             e.uiOptionWord = opt;
             e.uiTypeValue = tv;
         }},
        {"InitEquip4", [](cltItem& i) { i.InitEquip4(777, 30, enchant, dur, opt, tv, tv2); },
         [](cltItem& e) {
             e.uiDateUseDay = 30;
             e.uiEnchantType = 3;
             e.siEnchantLevel = 7;
             e.uiDurabilityWord = dur;
             e.uiOptionWord = opt;
             e.uiTypeValue = tv;
             e.uiTypeValue2 = tv2;
         }},
        {"InitValues3", [](cltItem& i) { i.InitValues3(777, 30, dur, opt, tv); },
         [](cltItem& e) {
             e.uiDateUseDay = 30;
             e.uiDurabilityWord = dur;
             e.uiOptionWord = opt;
             e.uiTypeValue = tv;
         }},
        {"InitValues3 without days", [](cltItem& i) { i.InitValues3(777, dur, opt, tv); },
         [](cltItem& e) {
             // No days are passed to this overload, so the period must stay as it is in a blank
             // item.
             e.uiDurabilityWord = dur;
             e.uiOptionWord = opt;
             e.uiTypeValue = tv;
         }},
        {"InitValues2", [](cltItem& i) { i.InitValues2(777, 30, dur, opt); },
         [](cltItem& e) {
             e.uiDateUseDay = 30;
             e.uiDurabilityWord = dur;
             e.uiOptionWord = opt;
         }},
    };
    for (const Case& c : cases) {
        cltItem it;
        std::memset(&it, 0xCD, sizeof it);  // whatever was there before is gone
        c.make(it);
        // The full records are compared, so a constructor that sets one word too many fails just
        // like one that forgets a word.
        EXPECT_EQ(Bytes(it), expect(c.words)) << c.name;
    }
}

TEST(ItemRecord, IsSameComparesEverythingButTheMakerNameAndReservedBytes) {
    // The base is the filled fixture and not a blank item, so that changes to 0, such as clearing
    // the mark or the second option, really make a difference.
    cltItem base;
    std::vector<uint8_t> bytes = ReadHexFixture("items/item84.hex");
    std::memcpy(&base, bytes.data(), sizeof base);

    struct Case {
        const char* name;
        void (*change)(cltItem&);
        // The two results belong to the second argument of IsSame: true compares the counts as
        // well, false leaves them out. Only the "count" case tells them apart.
        bool sameWithCount;
        bool sameWithoutCount;
    };
    static const Case cases[] = {
        {"identical", [](cltItem&) {}, true, true},
        {"maker name", [](cltItem& i) { i.siMakerNameID = 99; }, true, true},
        {"reserved bytes", [](cltItem& i) { i.uiReserved7 = 1; i.uiReserved17 = 1; i.uiReserved43 = 1; }, true, true},
        {"count", [](cltItem& i) { i.siItemNum = 3; }, false, true},
        {"unique", [](cltItem& i) { i.siUnique = 1235; }, false, false},
        {"durability word", [](cltItem& i) { i.SetMark(0); }, false, false},
        {"option word", [](cltItem& i) { i.SetOption(1, 0, 0); }, false, false},
        {"type values", [](cltItem& i) { i.SetTypeByte(0, 1); }, false, false},
        {"second type values", [](cltItem& i) { i.SetTypeByte(7, 1); }, false, false},
        {"start day", [](cltItem& i) { i.uiDateDay = 1; }, false, false},
        {"period", [](cltItem& i) { i.uiDateUseDay = 31; }, false, false},
        {"enchant element", [](cltItem& i) { i.uiEnchantType = 4; }, false, false},
        {"enchant level", [](cltItem& i) { i.siEnchantLevel = 8; }, false, false},
        {"maker person", [](cltItem& i) { i.siMakerPersonID = 5; }, false, false},
        {"crystal slot count", [](cltItem& i) { i.uiCrystalSlotNum = 3; }, false, false},
        {"crystal durability", [](cltItem& i) { i.clCrystal[1].siDurability = 1; }, false, false},
        {"crystal third value", [](cltItem& i) { i.clCrystal[0].siValue3 = 0; }, false, false},
        {"last crystal slot", [](cltItem& i) { i.clCrystal[4].uiAbilityValue = 1; }, false, false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so exactly one change is judged at a time.
        cltItem other = base;
        c.change(other);
        EXPECT_EQ(base.IsSame(&other, true), c.sameWithCount) << c.name;
        EXPECT_EQ(base.IsSame(&other, false), c.sameWithoutCount) << c.name;
    }
    EXPECT_FALSE(base.IsSame(nullptr, false));
}

TEST(ItemRecord, CountsStayWithinTheirLimits) {
    struct Case {
        SI32 start;
        char op;  // 's' SetItemNum, '+' Increase, '-' Decrease
        SI32 n;
        SI32 result;
        SI32 count;
    };
    // The highest count is 10000. Adding 0x7FFFFFFF to 10 would overflow 32 bits, so the limit has
    // to be applied without forming that sum. Taking 3 from 2 is refused and leaves 2; it is not
    // cut to 0. Narrowed too early, 70000 would turn into 4464, a count that looks valid, and
    // 40000 into -25536.
    static const Case cases[] = {
        {9998, '+', 5, 10000, 10000},
        {10, '+', 0x7FFFFFFF, 10000, 10000},
        {10, '+', -4, 10, 10},  // a negative amount is refused
        {2, '-', 3, 2, 2},
        {2, '-', 2, 0, 0},
        {5, '-', 2, 3, 3},
        {5, '-', -3, 5, 5},
        {0, 's', 40000, 10000, 10000},  // clamped before it is narrowed
        {0, 's', 10000, 10000, 10000},
        {0, 's', -1, 0, 0},
        {0, 's', 70000, 10000, 10000},
        {0, 's', -70000, 0, 0},
    };
    for (const Case& c : cases) {
        cltItem it = Blank();
        it.siUnique = 5000;
        it.siItemNum = static_cast<SI16>(c.start);
        // For 's' the comma operator sets the count first and then reads it back, so all three
        // operations yield a number to compare.
        SI32 r = c.op == 's' ? (it.SetItemNum(c.n), it.GetItemNum())
                 : c.op == '+' ? it.Increase(c.n)
                               : it.Decrease(c.n);
        EXPECT_EQ(r, c.result) << c.start << c.op << c.n;
        EXPECT_EQ(it.siItemNum, c.count) << c.start << c.op << c.n;
    }
    // a decrease to exactly 0 empties the whole record
    cltItem it = Blank();
    // The other words are filled too, so the comparison with a blank item shows that Decrease
    // clears more than the count.
    it.InitEquip(5000, 30, 0x00010003u, 0x9612Cu, 1, 2);
    it.siItemNum = 2;
    EXPECT_EQ(it.Decrease(2), 0);
    EXPECT_EQ(Bytes(it), Bytes(Blank()));
}

TEST(ItemRecord, RepairLossFallsWithTheLevel) {
    // Pairs of level and expected loss. The loss falls ever more slowly and does not reach 0:
    // level 1000 still costs 2, the same as level 100.
    const std::pair<SI32, SI32> cases[] = {{0, 60}, {10, 40}, {20, 26}, {30, 17}, {33, 16},
                                           {50, 12}, {60, 9}, {100, 2}, {1000, 2}};
    for (auto [level, loss] : cases) EXPECT_EQ(GetRepairLoss(level), loss) << level;
}

TEST(ItemRecord, WearCrystalsOnTheScriptedRandomSource) {
    cltItem it = Blank();
    it.siUnique = 10;
    it.uiCrystalSlotNum = 3;
    it.clCrystal[0] = {5001, 10, 0, 1, 3};
    it.clCrystal[1] = {5002, 0, 0, 2, 4};   // worn out: emptied without a draw
    it.clCrystal[2] = {5003, 2, 0, 3, 5};
    it.clCrystal[4] = {5004, 10, 0, 4, 6};  // beyond the slot count, still worn
    // draws for slots 0, 2 and 4 in order: 14 hits (below 15), 32,714 hits (14 mod 100), 15 misses
    platform::ScriptGameRand({14, 32714, 15});
    EXPECT_TRUE(it.WearCrystals(3));
    // Ends the script so that later code does not draw from it.
    platform::ClearGameRandScript();
    // A hit takes off the argument of WearCrystals: 10 - 3 = 7.
    EXPECT_EQ(it.clCrystal[0].siDurability, 7);
    EXPECT_EQ(it.clCrystal[1], (cltCrystalSlot{0, 0, 0, 0, 0}));
    EXPECT_EQ(it.clCrystal[2].siDurability, 0);  // not below 0
    // A crystal that reaches 0 in this call keeps its number. Slot 1 shows that one already at 0
    // when the call begins is emptied.
    EXPECT_EQ(it.clCrystal[2].siCrystalUnique, 5003);
    EXPECT_EQ(it.clCrystal[4].siDurability, 10);

    cltItem none = Blank();
    none.clCrystal[0] = {5001, 10, 0, 1, 3};
    // The return value tells whether there was a crystal to look at; with a slot count of 0 the
    // crystal in slot 0 is ignored.
    EXPECT_FALSE(none.WearCrystals(1));  // no slots: nothing happens
    EXPECT_EQ(none.clCrystal[0].siDurability, 10);
    none.uiCrystalSlotNum = 1;
    none.clCrystal[0] = {};
    EXPECT_FALSE(none.WearCrystals(1));  // slots but no crystal
}

TEST(ItemRecord, SmallTests) {
    cltItem it = Blank();
    for (SI16 u : {7850, 7855, 13600, 13601}) {
        it.siUnique = u;
        EXPECT_TRUE(it.IsPileItem()) << u;
    }
    // 7851 lies between two pile items, so the test is on single numbers and not on one range.
    it.siUnique = 7851;
    EXPECT_FALSE(it.IsPileItem());

    // Pairs of item number and group, where 0 means no group. The numbers sit at the edges: 1815
    // is still in group 1, 1816 belongs to none, and 1817 is in group 2.
    const std::pair<SI16, SI32> groups[] = {{1803, 0}, {1805, 1}, {1815, 1}, {1816, 0}, {1817, 2},
                                            {1839, 3}, {1851, 4}, {1863, 5}, {1875, 6}, {1887, 7},
                                            {1889, 8}, {1899, 8}, {1901, 0}};
    for (auto [u, g] : groups) {
        it.siUnique = u;
        EXPECT_EQ(it.GetUniqueGroup(), g) << u;
    }

    // the start date is written only for a period item and a year after 2000
    EXPECT_FALSE(it.SetUseDate(2009, 1, 1));
    it.uiDateUseDay = 7;
    EXPECT_FALSE(it.SetUseDate(2000, 1, 1));
    EXPECT_TRUE(it.SetUseDate(2010, 2, 3));
    EXPECT_EQ(it.uiDateYear, 10);
    EXPECT_EQ(it.uiDateMonth, 2);
    EXPECT_EQ(it.uiDateDay, 3);
}

TEST(ItemRecord, ColoursOfTheColourKinds) {
    // Kinds 2 to 13 have a colour, and those outside, negative ones included, give 0. A colour
    // need not be unique: 5 and 7 share one.
    const std::pair<SI32, UI32> cases[] = {
        {2, 0xFFFFFFu}, {3, 0x4646FAu}, {4, 0x148219u},  {5, 0xE64619u},  {6, 0x006EF0u},
        {7, 0xE64619u}, {8, 0x0000FFu}, {9, 0x7FFFADu},  {10, 0x05CAFFu}, {11, 0xFFCC21u},
        {12, 0xC896F5u}, {13, 0xBF27B7u}, {1, 0u},       {0, 0u},         {14, 0u},
        {-5, 0u},
    };
    for (auto [kind, colour] : cases) EXPECT_EQ(GetColorOfKind(kind), colour) << kind;
}
