/*
 * Checks how the record that describes a character to be created is filled, packed, reset and
 * copied. Arguments go into Set, which squeezes numbers into shared 32-bit words and copies the
 * optional sub-records that were supplied; the getters read the values back out. Several words
 * have bits that belong to no field, and the tests pin down which operations clear those bits and
 * which leave them alone. Some comparisons take the whole record byte by byte, so padding and
 * unowned bits count too.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/records/CharMakeInfo.h"
#include "tests/common/records/PersonTestSupport.h"

using persontest::Bytes;

TEST(CharMakeInfo, InitLeavesOnlyTheStopOrderAndTheGuildGrade) {
    // No Init call follows: construction alone has to bring the record into its initial state.
    sCharMakeInfo m;
    sCharMakeInfo expect;
    // Zeroing the raw bytes also covers padding, which the byte comparison sees. The cast to void
    // pointer tells the compiler that overwriting a class object is intended.
    std::memset(static_cast<void*>(&expect), 0, sizeof expect);
    expect.clOrder.uiKind = 1;
    expect.clGuild.uiGrade = 3;
    EXPECT_EQ(Bytes(m), Bytes(expect));
}

TEST(CharMakeInfo, PersonFlagFollowsTheCharUnique) {
    struct Case {
        SI32 unique;
        bool person;
    };
    // Persons are the uniques 1 to 2999. The cases sit on both sides of each end, and a negative
    // unique is no person either.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2999, true}, Case{3000, false}, Case{-5, false}}) {
        sCharMakeArgs a;
        a.siKind = 77;
        a.siCharUnique = c.unique;
        sCharMakeInfo m;
        m.Set(a);
        EXPECT_EQ(m.IsPerson(), c.person) << c.unique;
        EXPECT_EQ(m.GetKind(), 77);
    }
}

TEST(CharMakeInfo, PackedValuesAreMaskedToTheirWidths) {
    struct Case {
        SI32 x, y, map;
        SI32 expectX, expectY, expectMap;
    };
    // The first row is the largest value that fits 10 bits; the second overflows. 1024 has only
    // bit 10 set and becomes 0, while 1100 - 1024 leaves 76.
    for (const Case& c : {Case{1023, 1023, 1023, 1023, 1023, 1023}, Case{1024, 1024, 1100, 0, 0, 76}}) {
        sCharMakeArgs a;
        a.siX = c.x;
        a.siY = c.y;
        a.siMapIndex = c.map;
        a.siLife = 0x1FFFFF;  // 21 bits: the 20-bit life keeps its low bits, x stays apart
        // 65 is 64 + 1, and the 64 falls outside the 6 bits, so 1 is read back.
        a.siValue4 = 65;      // 6 bits
        a.siHorseType = 0x1FF;
        a.uiValue10 = 0x7FF;
        a.uiFlags10 = 0x3F;
        // A negative value has to come back with its sign, not as a large positive number.
        a.siValue9 = -2;
        // 9 is binary 1001; its top bit does not fit, so 1 remains.
        a.uiBits9 = 9;
        a.uiFlags9 = 0x1FF;
        sCharMakeInfo m;
        m.Set(a);
        EXPECT_EQ(m.GetX(), c.expectX);
        EXPECT_EQ(m.GetY(), c.expectY);
        EXPECT_EQ(m.GetMapIndex(), c.expectMap);
        EXPECT_EQ(m.GetLife(), 0xFFFFF);
        EXPECT_EQ(m.GetValue4(), 1);
        EXPECT_EQ(m.GetHorseType(), 0xFF);
        EXPECT_EQ(m.GetValue10(), 0x3FFu);
        EXPECT_EQ(m.GetFlags10(), 0x1Fu);
        EXPECT_EQ(m.GetValue9(), -2);
        EXPECT_EQ(m.GetBits9(), 1u);
        EXPECT_EQ(m.GetFlags9(), 0xFFu);
        // Bits no field owns stay clear.
        EXPECT_EQ(m.uiLifeXWord >> 30, 0u);
        EXPECT_EQ(m.uiYMapWord >> 26, 0u);
        EXPECT_EQ(m.uiWord10 >> 23, 0u);
        EXPECT_EQ(m.uiWord9 >> 27, 0u);
    }
}

TEST(CharMakeInfo, AbsentRecordsKeepTheirInitValues) {
    sCharMakeArgs a;
    a.siKind = 3;
    sCharMakeInfo m;
    // These leftovers differ from the initial values, so the checks show that Set resets a
    // sub-record it was not given instead of keeping the old one.
    m.clOrder.uiKind = 9;
    m.clGuild.uiGrade = 0;
    m.clEffect.siStatusBit = 4;
    m.Set(a);
    EXPECT_EQ(m.clOrder.uiKind, 1);
    EXPECT_EQ(m.clGuild.uiGrade, 3);
    EXPECT_EQ(m.clGuild.uiStatus, 0);
    EXPECT_EQ(m.clStatus.siStatus, 0);
    EXPECT_EQ(m.clEffect.siStatusBit, 0);

    sCharOrder order;
    order.Set(5, 1, 100, 2, 3, 4);
    sPersonGuildInfo guild;
    guild.Set(1, 5, 9, "Blades", 1, 0, 0, 0);
    sEffectValue effect;
    effect.Set(64, true, 1, 2, 3);
    cltValueBlock68 block;
    block.Init();
    // Bit 40 lies beyond 32 bits, so the value would be lost if it were narrowed anywhere on the
    // way.
    block.Set64(1LL << 40);
    cltSimpleRank rank;
    rank.Set(4, 12);
    a.pclOrder = &order;
    a.pclGuild = &guild;
    a.pclEffect = &effect;
    a.pclBlock68 = &block;
    a.pclRank = &rank;
    // The same receiver is set again, now with the sub-records supplied, and takes their contents
    // in place of the initial values.
    m.Set(a);
    EXPECT_EQ(m.clOrder.uiKind, 5);
    EXPECT_EQ(m.clOrder.siPlace, 100);
    EXPECT_TRUE(m.clGuild.IsSame(&guild));
    EXPECT_EQ(m.clEffect.siStatusBit, 64);
    EXPECT_EQ(m.clBlock68.Get64(), 1LL << 40);
    EXPECT_EQ(m.clRank.GetVillageUnique(), 12);
}

TEST(CharMakeInfo, HeadInitKeepsTheBitsNoFieldOwns) {
    sCharMakeInfo m;
    // With every bit set beforehand, the result shows exactly which ones InitHead clears: the low
    // 17 of the kind word, 30 of the life and x word, 26 of the y and map word and 7 of the status
    // flags.
    m.uiKindWord = 0xFFFFFFFFu;
    m.uiLifeXWord = 0xFFFFFFFFu;
    m.uiYMapWord = 0xFFFFFFFFu;
    m.clStatus.uiFlagWord = 0xFFFFFFFFu;
    m.siCharUnique = 5;
    m.InitHead();
    EXPECT_EQ(m.uiKindWord, 0xFFFE0000u);
    EXPECT_EQ(m.uiLifeXWord, 0xC0000000u);
    EXPECT_EQ(m.uiYMapWord, 0xFC000000u);
    EXPECT_EQ(m.clStatus.uiFlagWord, 0xFFFFFF80u);
    EXPECT_EQ(m.siCharUnique, 0);
    EXPECT_EQ(m.clOrder.uiKind, 1);
}

TEST(CharMakeInfo, CopyFormsAndThePackedLook) {
    sPackedEntry entries[4];
    for (SI32 i = 0; i < 4; ++i) {
        entries[i].siValue = 0;
        // Set fills 3 + 4 + 5 = 12 bits. Clearing the word first gives the other four a known
        // value, so the check for exactly 0x0FFF does not hang on what was there before.
        entries[i].uiBits = 0;
        entries[i].Set(static_cast<SI16>(100 + i), 7, 15, 31);
    }
    const UI8 bytes[6] = {1, 2, 3, 4, 5, 6};
    const SI16 values[4] = {-1, -2, -3, -4};
    sPackedCharInfo look;
    look.Set(entries, 0x7F, bytes, values);
    EXPECT_EQ(look.clEntry[2].siValue, 102);
    EXPECT_EQ(look.clEntry[2].Get3(), 7u);
    EXPECT_EQ(look.clEntry[2].Get4(), 15u);
    EXPECT_EQ(look.clEntry[2].Get5(), 31u);
    EXPECT_EQ(look.clEntry[2].uiBits, 0x0FFFu);

    sCharMakeArgs a;
    a.siKind = 40;
    a.siCharUnique = 15;
    a.siX = 10;
    a.pclPacked = &look;
    a.siValue19[6] = 99;
    sCharMakeInfo src;
    src.Set(a);

    // The receiver held another look: the full copy replaces every entry, the flags and the values.
    sCharMakeInfo dst;
    sPackedEntry other[4];
    for (SI32 i = 0; i < 4; ++i) {
        other[i].siValue = 0;
        other[i].uiBits = 0;
        other[i].Set(5, 1, 1, 1);
    }
    const UI8 otherBytes[6] = {9, 9, 9, 9, 9, 9};
    dst.clPacked.Set(other, 0x01, otherBytes, nullptr);
    // Marks the four unowned bits in the receiver. After the full copy they are still set beside
    // the 12 copied ones: 0xF000 | 0x0FFF = 0xFFFF. A raw memory copy would fail here.
    for (sPackedEntry& e : dst.clPacked.clEntry) e.uiBits |= 0xF000;  // bits no field owns
    dst.CopyAll(&src);
    for (SI32 i = 0; i < 4; ++i) {
        EXPECT_EQ(dst.clPacked.clEntry[i].siValue, 100 + i);
        EXPECT_EQ(dst.clPacked.clEntry[i].uiBits, 0xFFFFu);  // the untouched high bits stay
    }
    // Only the low seven flag bits are compared, as the rest of the word has no field.
    EXPECT_EQ(dst.clPacked.uiFlagWord & 0x7F, 0x7Fu);
    EXPECT_EQ(dst.clPacked.uiByte[5], 6);
    EXPECT_EQ(dst.clPacked.siValue[3], -4);
    EXPECT_EQ(dst.siValue19[6], 99);
    EXPECT_EQ(dst.GetKind(), 40);
    EXPECT_EQ(dst.GetX(), 10);

    // The plain copy takes the head and resets the tail.
    sCharMakeInfo head;
    // Kind and unique arrive, but the packed look, the value list and the guild go to their
    // initial state, even though the source holds other data. Use CopyAll where the look has to
    // come along.
    head.Copy(&src);
    EXPECT_EQ(head.GetKind(), 40);
    EXPECT_EQ(head.siCharUnique, 15);
    EXPECT_EQ(head.clPacked.clEntry[0].siValue, 0);
    EXPECT_EQ(head.siValue19[6], 0);
    EXPECT_EQ(head.clGuild.uiGrade, 3);
}

TEST(CharMakeInfo, IdentityAndStatusParts) {
    sCharIdentity id;
    // For a summon the second argument carries two numbers: the owner's unique in the upper 16
    // bits and the summon index in the lower 16. (77 << 16) | 2 is split back into 77 and 2.
    id.Set(IDENTITY_SUMMON, (77 << 16) | 2, 5000);
    EXPECT_EQ(id.siSummonIndex, 2);
    EXPECT_EQ(id.siOwnerCharUnique, 77);
    EXPECT_EQ(id.siOwnerPersonID, 5000);
    sCharIdentity copy;
    copy.Copy(&id);
    EXPECT_EQ(Bytes(copy), Bytes(id));

    sCharStatus st;
    st.uiFlagWord = 0xFFFFFF00u;  // bits 7-31 belong to no field
    sShortPair pair;
    pair.Set(3, 4);
    // 0x55 sets bits 0, 2, 4 and 6 and leaves the preset upper bits standing.
    st.Set(0x20, &pair, 0x55, 9);
    EXPECT_EQ(st.uiFlagWord, 0xFFFFFF55u);
    EXPECT_TRUE(st.GetFlag(0));
    EXPECT_FALSE(st.GetFlag(1));
    EXPECT_FALSE(st.GetFlag(7));
    sCharStatus st2;
    st2.Copy(&st);
    // Copy takes just the seven flag bits, so the source's upper bits do not reach the new object.
    EXPECT_EQ(st2.uiFlagWord, 0x55u);
    EXPECT_EQ(st2.siValue2, 4);
    EXPECT_EQ(st2.siValue3, 9);
    st.Init();
    EXPECT_EQ(st.uiFlagWord, 0xFFFFFF00u);
    EXPECT_EQ(st.siStatus, 0);
}
