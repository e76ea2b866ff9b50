/*
 * Pins the behaviour and the exact memory layout of the small records shared by characters, orders
 * and messages. Many tests fill a record through its setters, copy it out as raw bytes and compare
 * those with a hand-written list, so a moved field, a changed width or an unwritten gap fails even
 * when the getters still agree. Others probe the edges: texts longer than their field, null
 * sources, values out of range and counts larger than the storage. The tests share no state; each
 * builds its own records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg0200Char.h"
#include "common/records/BasicRecords.h"
#include "common/records/TupleRecords.h"
#include "tests/common/records/RecordsTestSupport.h"

namespace {
// Copies the whole object, padding included, so a comparison also covers bytes that no getter
// shows. The expected lists assume low byte first. Use it only with trivially copyable records.
template <class T>
std::vector<unsigned char> Bytes(const T& r) {
    std::vector<unsigned char> b(sizeof r);
    std::memcpy(b.data(), &r, sizeof r);
    return b;
}
}  // namespace

TEST(PersonIdName, ResetAndBoundedName) {
    sPersonIdName p;
    EXPECT_EQ(p.GetPersonID(), 0);
    EXPECT_STREQ(p.GetName(), "NOPERSONNAME");
    p.Set(77, "abcdefghijklmnopqrstuvwxy");  // 25 characters
    EXPECT_EQ(p.GetPersonID(), 77);
    EXPECT_STREQ(p.GetName(), "abcdefghijklmnopqrs");
    sPersonIdName q;
    q.Set(&p);
    EXPECT_EQ(q.GetPersonID(), 77);
    EXPECT_STREQ(q.GetName(), "abcdefghijklmnopqrs");
    q.SetName("Kim");
    EXPECT_STREQ(q.GetName(), "Kim");
    q.Init();
    EXPECT_STREQ(q.GetName(), "NOPERSONNAME");
}

// The name field always ends in a zero byte, so 20 characters or more keep 19; the id is cleared.
TEST(PersonIdName, InitWithNameClearsTheIdAndKeepsNineteenCharacters) {
    const struct {
        const char* name;
        const char* kept;
    } cases[] = {
        {"abcdefghijklmnopqrs", "abcdefghijklmnopqrs"},         // 19: whole
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrs"},        // 20
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrs"},  // 26
        {"Kim", "Kim"},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        sPersonIdName p;
        // This name is exactly 19 characters and fills the field. After a shorter name such as
        // "Kim", the loop below would find its remains from index 3 on if the tail were not
        // zeroed.
        p.Set(77, "previous name here!");
        // The result is the record itself, not a copy, so the call can be chained.
        sPersonIdName& back = p.InitWithName(c.name);
        EXPECT_EQ(&back, &p);
        EXPECT_EQ(p.GetPersonID(), 0) << (c.name ? c.name : "null");
        EXPECT_STREQ(p.GetName(), c.kept) << (c.name ? c.name : "null");
        for (size_t i = std::strlen(c.kept); i < sizeof p.szName; ++i) EXPECT_EQ(p.szName[i], 0) << i;
    }
}

TEST(WarpInfo, InitMasksAndBytes) {
    sWarpInfo w;
    EXPECT_FALSE(w.GetWarp());
    EXPECT_EQ(w.GetMapIndex(), 0);
    EXPECT_EQ(w.GetX(), 0);
    EXPECT_EQ(w.GetY(), 0);
    // The two trailing values start at -1, unlike the packed word, whose fields start at 0.
    EXPECT_EQ(w.GetValueA(), -1);
    EXPECT_EQ(w.GetValueB(), -1);

    // The word works out as 1 + 600 + 2048 + (700 << 12) + (1023 << 22) = 0xFFEBCA59, stored as 59
    // CA EB FF. The values 4 and -2 follow as 16-bit numbers, 04 00 and FE FF.
    w.Set(1, 300, 0, 1, 700, 1023, 4, -2);
    // bit 0 warp, 1-9 map, 10 and 11 flags, 12-21 x, 22-31 y
    EXPECT_EQ(w.GetWord(), 1u | (300u << 1) | (1u << 11) | (700u << 12) | (1023u << 22));
    const std::vector<unsigned char> expect = {0x59, 0xCA, 0xEB, 0xFF, 0x04, 0x00, 0xFE, 0xFF};
    EXPECT_EQ(Bytes(w), expect);
    sWarpInfo back;
    std::memcpy(&back, expect.data(), sizeof back);
    EXPECT_EQ(back.GetMapIndex(), 300);
    EXPECT_EQ(back.GetX(), 700);
    EXPECT_EQ(back.GetY(), 1023);
    sWarpInfo copy;
    copy.Copy(&back);
    EXPECT_EQ(Bytes(copy), expect);

    // The map has 9 bits, so 512 becomes 0. Each coordinate has 10, so 1024 becomes 0 and 1025
    // becomes 1. The warp bit keeps the low bit of 3, which is 1.
    w.Set(3, 512, 2, 0, 1024, 1025, 0, 0);  // each value masked to its width
    EXPECT_TRUE(w.GetWarp());
    EXPECT_EQ(w.GetMapIndex(), 0);
    EXPECT_EQ(w.GetX(), 0);
    EXPECT_EQ(w.GetY(), 1);
    w.SetWarp(false);
    EXPECT_FALSE(w.GetWarp());
}

TEST(EffectValue, BytesOfTheStatusChange) {
    sEffectValue e;
    // Five 32-bit fields in argument order: the bool takes four bytes, -1 becomes four FF bytes,
    // and 0x01020304 is stored as 04 03 02 01.
    e.Set(0x40, true, 1, -1, 0x01020304);
    const std::vector<unsigned char> expect = {0x40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                               0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(Bytes(e), expect);
    sEffectValue c;
    c.Copy(&e);
    EXPECT_EQ(Bytes(c), expect);
    c.Clear();
    EXPECT_EQ(Bytes(c), std::vector<unsigned char>(20, 0));
}

TEST(Flags, HasAddRemove) {
    sFlags f;
    f.Add(0x5);
    EXPECT_TRUE(f.Has(0x4));
    // One shared bit is enough: 0x5 and 0x6 have only 0x4 in common. Removing 0x8, which isn't
    // set, changes nothing.
    EXPECT_TRUE(f.Has(0x6));
    EXPECT_FALSE(f.Has(0x8));
    f.Remove(0x4);
    f.Remove(0x8);
    EXPECT_EQ(f.siFlags, 0x1);
}

TEST(TransformInfo, AddHasAndTheEleventhKind) {
    cltTransformInfo t;
    EXPECT_FALSE(t.Add(0));
    // Kinds run from 1 to 10. Both 0 and 11 are refused, and asking for them answers false.
    for (SI16 k = 1; k <= 10; ++k) EXPECT_TRUE(t.Add(k)) << k;
    EXPECT_FALSE(t.Add(11));
    EXPECT_FALSE(t.Has(11));
    EXPECT_FALSE(t.Has(0));
    EXPECT_TRUE(t.Has(10));

    cltTransformInfo u;
    u.Add(7);
    // The bytes are compared because a repeated add must leave the whole record alone, not just
    // return false.
    auto before = Bytes(u);
    EXPECT_FALSE(u.Add(7));
    EXPECT_EQ(Bytes(u), before);
    EXPECT_EQ(u.AddTime(7, 100), 100);
    // The return value is the new total, 100 + 50. A kind that was not added, or kind 0, collects
    // no time and gives 0.
    EXPECT_EQ(u.AddTime(7, 50), 150);
    EXPECT_EQ(u.AddTime(8, 50), 0);
    EXPECT_EQ(u.AddTime(0, 50), 0);
}

TEST(TransformInfo, Rate) {
    struct {
        SI32 seconds;
        // The rate is seconds times the factor, capped at 100: 5000000 would give about 175 and is
        // cut, 1425600 gives about 50. There is no lower bound, so -1000 seconds stays slightly
        // negative.
        float rate;
    } cases[] = {{0, 0.0f}, {2851200, 100.0f}, {5000000, 100.0f}, {1425600, 1425600 * 0.000035072953f},
                 {-1000, -1000 * 0.000035072953f}};
    for (auto& c : cases) {
        cltTransformInfo t;
        t.Add(3);
        t.AddTime(3, c.seconds);
        EXPECT_FLOAT_EQ(t.Rate(3), c.rate) << c.seconds;
        EXPECT_EQ(t.Rate(0), 0.0f);
        EXPECT_EQ(t.Rate(4), 0.0f);
    }
}

TEST(Orders, InitSetAndBytes) {
    sCharOrder o;
    EXPECT_EQ(o.uiKind, ORDER_WAIT);
    EXPECT_EQ(Bytes(o), (std::vector<unsigned char>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    o.siExtra = 99;
    o.Set(ORDER_MAGIC, 1, PackOrderPlace(0x20, 0x10), 3, 4, 5);  // extra back to 0
    EXPECT_EQ(o.siExtra, 0);
    EXPECT_EQ(OrderPlaceX(o.siPlace), 0x20);
    EXPECT_EQ(OrderPlaceY(o.siPlace), 0x10);
    // In the packed place -3 is FFFD in the low half. It must be read back with its sign and must
    // not spill into y, which occupies the high half.
    EXPECT_EQ(OrderPlaceX(PackOrderPlace(-3, 7)), -3);
    sOrder order;
    order.Set(0x1234, &o);
    // kind, auto flag, 2 unwritten, place (x low, y high), target, value A, value B, 2 unwritten,
    // extra, then the char unique
    const std::vector<unsigned char> expect = {9, 1, 0, 0, 0x20, 0, 0x10, 0, 3, 0, 4, 0,
                                               5, 0, 0, 0, 0, 0, 0, 0, 0x34, 0x12, 0, 0};
    EXPECT_EQ(Bytes(order), expect);
    // a copy keeps extra; Init makes the order part a wait
    sCharOrder withExtra;
    withExtra.siExtra = 7;
    sCharOrder copy;
    copy.Copy(&withExtra);
    EXPECT_EQ(copy.siExtra, 7);
    // Clear and Init differ: Clear leaves kind 0, while Init leaves kind 1, the wait order, with
    // the other bytes zero.
    order.Clear();
    EXPECT_EQ(Bytes(order), std::vector<unsigned char>(24, 0));
    order.Init();
    std::vector<unsigned char> waiting(24, 0);
    waiting[0] = 1;
    EXPECT_EQ(Bytes(order), waiting);
    static_assert(sizeof(sCharOrder) == 20 && sizeof(sOrder) == 24 && ORDER_MSG_SIZE == 29);
}

TEST(ScrollPair, ValueCountsScrollsOfTheCode) {
    // The fake maps an item number to its code: 500 and 502 give 3, 501 gives 4.
    FakeItemLookup items;
    items.Register(500, 3);
    items.Register(501, 4);
    items.Register(502, 3);
    // The value adds 10 if the first item has the code and 20 if the second has it. In the last
    // row a missing item must not count as a match for code 0.
    struct {
        SI16 u1, u2;
        SI32 code, expect;
    } cases[] = {
        {500, 502, 3, 30},  // both critical
        {500, 501, 4, 20},  // only the second is poison
        {500, 999, 3, 10},  // 999 is not registered
        {-5, 502, 3, 20},   // out of range
        {0, 0, 0, 0},       // nothing registered at 0
    };
    for (auto& c : cases) {
        cltScrollPair p;
        p.Set(c.u1, c.u2, 10, 20);
        EXPECT_EQ(p.Value(&items, c.code), c.expect) << c.u1 << "," << c.u2 << " code " << c.code;
    }
    cltScrollPair p;
    p.Set(500, 502, 10, 20);
    // Without a lookup nothing can be matched, so the sum is 0 even though both items have code 3.
    EXPECT_EQ(p.Value(nullptr, 3), 0);
}

TEST(TwoKeyTable, GetSetAdd) {
    cltTwoKeyTable t;
    t.siKey[0] = 4;
    t.siKey[1] = 9;
    t.siValue[1] = 2;
    EXPECT_EQ(t.Get(9), 2);
    EXPECT_EQ(t.Get(5), -1);
    EXPECT_TRUE(t.Has(4));
    // Set and Add change only keys already present and never insert one, so key 5 is refused by
    // both. Key 4 goes to 6, then 6 + 3 = 9. Get answers -1 for a missing key.
    EXPECT_FALSE(t.Set(5, 1));
    EXPECT_TRUE(t.Set(4, 6));
    EXPECT_TRUE(t.Add(4, 3));
    EXPECT_FALSE(t.Add(5, 3));
    EXPECT_EQ(t.Get(4), 9);
}

TEST(BitSet34, BitsAndABadCount) {
    cltBitSet34 s;
    s.SetBit(0);
    // Bit 33 is bit 1 of the second word, hence the value 2. Bits 34 and -1 are ignored, although
    // the second word would have room for 34.
    s.SetBit(33);
    s.SetBit(34);
    s.SetBit(-1);
    EXPECT_EQ(s.uiWord[0], 1u);
    EXPECT_EQ(s.uiWord[1], 2u);
    EXPECT_TRUE(s.IsSet(33));
    EXPECT_FALSE(s.IsSet(34));
    s.ClearBit(33);
    EXPECT_FALSE(s.IsSet(33));

    // A count taken from a message: 1 clears one word, a huge count clears no more than the record.
    struct Guarded {
        cltBitSet34 set;
        // Sits right behind the set, so a clear that ran past the two words would overwrite this
        // pattern.
        UI32 after;
    } g;
    g.after = 0xA5A5A5A5u;
    g.set.SetBit(1);
    // Bit 32 lies in the second word, which a count of 1 must leave untouched.
    g.set.SetBit(32);
    g.set.siWordCount = 1;
    g.set.ClearAll();
    EXPECT_EQ(g.set.uiWord[0], 0u);
    EXPECT_EQ(g.set.uiWord[1], 1u);
    g.set.siWordCount = 1000;
    g.set.ClearAll();
    EXPECT_EQ(g.set.uiWord[1], 0u);
    EXPECT_EQ(g.after, 0xA5A5A5A5u);
}

TEST(Abilities, InitAndDecreaseMana) {
    cltPIPInfoCommon p;
    EXPECT_EQ(p.clBA.GetStr(), 5);
    EXPECT_EQ(p.clBA.GetDex(), 5);
    EXPECT_EQ(p.clBA.GetVit(), 5);
    EXPECT_EQ(p.clBA.GetMag(), 5);
    EXPECT_EQ(p.clBA.GetLuk(), 5);
    EXPECT_EQ(p.clBA.GetHnd(), 0);
    EXPECT_EQ(p.clBA.GetWis(), 0);
    EXPECT_EQ(p.siLevel, 1);
    EXPECT_EQ(p.siBonus, 5);
    EXPECT_EQ(p.siLife, 20);
    EXPECT_EQ(p.siMana, 20);
    EXPECT_EQ(p.siExp, 0);
    struct {
        // Mana stops at 0 instead of going negative: 1 - 2 leaves 0. The call returns the mana
        // left, not the amount taken.
        SI32 mana, amount, after;
    } cases[] = {{5, 2, 3}, {2, 2, 0}, {1, 2, 0}};
    for (auto& c : cases) {
        p.siMana = c.mana;
        EXPECT_EQ(p.DecreaseMana(c.amount), c.after) << c.mana;
        EXPECT_EQ(p.siMana, c.after);
    }
    cltBasicAbility a;
    // A bare ability record starts at 0, so adding 7 returns 7; the starting 5 seen above comes
    // with the character record around it.
    EXPECT_EQ(a.AddStr(7), 7);
    EXPECT_EQ(a.SubtractStr(2), 5);
    a.SetWis(9);
    cltBasicAbility b;
    b.Copy(&a);
    EXPECT_EQ(b.GetStr(), 5);
    EXPECT_EQ(b.GetWis(), 9);
}

TEST(Tuples, DamageInfoSetReadsOnlyThreeValues) {
    auto* values = new sShort3;  // alone on the heap: reading past it would be caught
    values->Set(1, 2, 3);
    sDamageInfo d;
    // Filling with EE exposes any byte that Set skips. The two bytes after the third short must
    // come out as 0, so Set has to write them too.
    std::memset(static_cast<void*>(&d), 0xEE, sizeof d);
    d.Set(9, values, 10, 20, 30);
    // Freed before the comparison, so the record must hold copies of the three values and not the
    // pointer.
    delete values;
    const std::vector<unsigned char> expect = {9, 0, 0, 0, 1, 0, 2, 0, 3, 0, 0, 0,
                                               10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0};
    EXPECT_EQ(Bytes(d), expect);
    d.ClearKeepValue2();
    EXPECT_EQ(d.siValue2, 20);
    EXPECT_EQ(d.siKind, 0);
    EXPECT_EQ(d.siValue1, 0);
    d.Clear();
    EXPECT_EQ(d.siValue2, 0);
}

TEST(Tuples, PairsAndTriples) {
    sIntPair p;
    p.Set(3, 4);
    sIntPair q;
    q.Copy2(&p);
    EXPECT_TRUE(q == p);
    // A null source empties the pair here, wiping the 3 and 4 copied just before.
    q.Copy2(nullptr);
    EXPECT_EQ(q.GetFirst(), 0);
    EXPECT_FALSE(q.HasSecond());

    sShort4 s;
    // The middle arguments are crossed: the third argument lands in the second field and the
    // second argument in the third.
    s.Set2(1, 3, 2, 4);
    EXPECT_EQ(s.siSecond, 2);
    EXPECT_EQ(s.siThird, 3);

    sIntTriple t;
    // The first argument fills two fields: its low half, 7, goes first and its high half, 5,
    // second.
    t.Set(static_cast<SI64>(0x0000000500000007LL), 9);
    const std::vector<unsigned char> expect = {7, 0, 0, 0, 5, 0, 0, 0, 9, 0, 0, 0};
    EXPECT_EQ(Bytes(t), expect);
}

TEST(Tuples, NameRecordsStartAsNoPersonAndBoundTheirTexts) {
    sPersonIdName2 a;
    EXPECT_STREQ(a.clPerson.GetName(), "NOPERSONNAME");
    EXPECT_STREQ(a.szText, "");
    sLowLevelListEntry l;
    EXPECT_STREQ(l.clPerson.GetName(), "NOPERSONNAME");
    sPersonIdValue v;
    EXPECT_STREQ(v.clPerson.GetName(), "NOPERSONNAME");
    sValuePersonIdName w;
    w.Set(5, "Lee");
    EXPECT_EQ(w.clPerson.GetPersonID(), 5);

    sTwoNames n;
    // The temporary string is gone once this statement ends, so the record must copy the text.
    // Thirty characters are cut to 19, leaving one byte of the field for the closing zero; the
    // longer fields below follow the same rule with 49, 29, 39 and 99.
    n.Set(1, 2, 3, 4, 5, std::string(30, 'a').c_str(), "b");
    EXPECT_EQ(std::string(n.szName1), std::string(19, 'a'));
    EXPECT_STREQ(n.szName2, "b");
    sNameValue50 nv;
    nv.SetText(std::string(60, 'c').c_str());
    EXPECT_EQ(std::string(nv.szText), std::string(49, 'c'));
    sIdTexts30_40 it;
    it.Set(1, std::string(31, 'd').c_str(), std::string(45, 'e').c_str(), 2);
    EXPECT_EQ(std::string(it.szText1), std::string(29, 'd'));
    EXPECT_EQ(std::string(it.szText2), std::string(39, 'e'));
    sThreeTexts100 three;
    // A null text is accepted and stored as an empty one.
    three.Set(1, 2, "x", std::string(120, 'f').c_str(), nullptr);
    EXPECT_EQ(std::string(three.szText2), std::string(99, 'f'));
    EXPECT_STREQ(three.szText3, "");
}

TEST(ConstructArray, CallsTheConstructorPerElement) {
    SI32 cells[4] = {0, 0, 0, 0};
    // The callback gets the address of each element, one element size apart. With a count of 3 the
    // fourth cell keeps its 0.
    ConstructArray(cells, sizeof(SI32), 3, [](void* p) { *static_cast<SI32*>(p) = 7; });
    EXPECT_EQ(cells[2], 7);
    EXPECT_EQ(cells[3], 0);
    // A count of 0 must not run the callback even once, or the first cell would turn from 7 to 9.
    ConstructArray(cells, sizeof(SI32), 0, [](void* p) { *static_cast<SI32*>(p) = 9; });
    EXPECT_EQ(cells[0], 7);
}
