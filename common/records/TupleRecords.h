/*
 * Defines plain value records with a fixed byte layout, so that a whole record can be moved as one
 * block. Gaps the compiler would otherwise insert are spelled out as uiPad fields, and the size
 * and offset lines after the structs record the layout that a changed field or array length would
 * break. The Copy methods take a pointer and leave the target untouched when it is null. Larger
 * records embed smaller ones, as sDamageInfo does with sShort3, so a change to a small record
 * moves the fields of its users too.
 */
#pragma once
// Number tuples and small name records carried by messages and larger records. Each has init (all
// zero unless said), set and copy; texts are fixed arrays written through bounded copies.
#include "common/records/BasicRecords.h"

struct sIntPair {
    SI32 siFirst;
    SI32 siSecond;

    sIntPair() { Init(); }
    void Init() { siFirst = siSecond = 0; }
    void Set(SI32 first, SI32 second) { siFirst = first; siSecond = second; }
    // A null source keeps the present values; Copy2 is the variant that resets them.
    void Copy(const sIntPair* other) {
        if (other) *this = *other;
    }
    // A null source clears both values.
    void Copy2(const sIntPair* other) {
        if (other) *this = *other;
        else Init();
    }
    // Tests for non-zero, so a negative second value counts as present.
    bool HasSecond() const { return siSecond != 0; }
    bool operator==(const sIntPair& o) const { return siFirst == o.siFirst && siSecond == o.siSecond; }
    SI32 GetFirst() const { return siFirst; }
    SI32 GetSecond() const { return siSecond; }
};
VARDUN_WIRE_RECORD(sIntPair, 8);

struct sShortPair {
    SI16 siFirst;
    SI16 siSecond;

    sShortPair() { Init(); }
    void Init() { siFirst = siSecond = 0; }
    void Set(SI16 first, SI16 second) { siFirst = first; siSecond = second; }
    void Copy(const sShortPair* other) {
        if (other) *this = *other;
    }
};
VARDUN_WIRE_RECORD(sShortPair, 4);

// Six bytes with 2-byte alignment. A 32-bit field placed after it needs two bytes of padding, as
// in sDamageInfo.
struct sShort3 {
    SI16 siFirst;
    SI16 siSecond;
    SI16 siThird;

    sShort3() { Clear(); }
    void Clear() { siFirst = siSecond = siThird = 0; }
    void Set(SI16 first, SI16 second, SI16 third) { siFirst = first; siSecond = second; siThird = third; }
    void SetFirst(SI16 v) { siFirst = v; }
    void SetSecond(SI16 v) { siSecond = v; }
    void SetThird(SI16 v) { siThird = v; }
    SI16 GetFirst() const { return siFirst; }
    SI16 GetSecond() const { return siSecond; }
    SI16 GetThird() const { return siThird; }
    void Copy(const sShort3* other) {
        if (other) *this = *other;
    }
};
VARDUN_WIRE_RECORD(sShort3, 6);

// Gates and instance-map entrances keep a map index and a position in it here.
struct sShort4 {
    SI16 siFirst;
    SI16 siSecond;
    SI16 siThird;
    SI16 siFourth;

    sShort4() { Clear(); }
    void Clear() { siFirst = siSecond = siThird = siFourth = 0; }
    // Set2 forwards here with its middle arguments swapped: Set2(1, 2, 3, 4) calls Set(1, 3, 2,
    // 4), which leaves siSecond at 3 and siThird at 2.
    void Set(SI16 first, SI16 second, SI16 third, SI16 fourth) {
        siFirst = first; siSecond = second; siThird = third; siFourth = fourth;
    }
    // The values in the order first, third, second, fourth.
    void Set2(SI16 first, SI16 third, SI16 second, SI16 fourth) { Set(first, second, third, fourth); }
    void Copy(const sShort4* other) {
        if (other) *this = *other;
    }
};
VARDUN_WIRE_RECORD(sShort4, 8);

struct sIntTriple {
    SI32 siFirst;
    SI32 siSecond;
    SI32 siThird;

    sIntTriple() { Init(); }
    void Init() { siFirst = siSecond = siThird = 0; }
    // The argument count picks the overload: three values fill the fields one by one, two values
    // take the 64-bit form.
    void Set(SI32 first, SI32 second, SI32 third) { siFirst = first; siSecond = second; siThird = third; }
    // A 64-bit value in the first eight bytes and a 32-bit value in the last four.
    void Set(SI64 wide, SI32 third) {
        // Writes over siFirst and siSecond together. On a little-endian machine the low half lands
        // in siFirst: 0x0000000200000001 gives siFirst 1 and siSecond 2. The copy goes through
        // memcpy because the record is only sure of 4-byte alignment.
        std::memcpy(reinterpret_cast<char*>(this), &wide, sizeof wide);
        siThird = third;
    }
    void Copy(const sIntTriple* other) {
        if (other) *this = *other;
    }
};
VARDUN_WIRE_RECORD(sIntTriple, 12);
// The 64-bit Set relies on this: siSecond must follow siFirst directly for eight bytes to cover
// exactly the two.
static_assert(offsetof(sIntTriple, siSecond) == 4);

struct sDamageInfo {
    SI32 siKind;
    sShort3 clShort3;
    // Bytes 10 and 11, which bring siValue1 to offset 12.
    UI8 uiPad[2];
    SI32 siValue1;
    SI32 siValue2;
    SI32 siValue3;

    sDamageInfo() { Clear(); }
    void Set(SI32 kind, const sShort3* values, SI32 value1, SI32 value2, SI32 value3);
    void Clear() { ZeroRecord(this); }
    // Every field but value 2.
    void ClearKeepValue2() {
        // The value has to be read before Clear, which zeroes the whole record, and put back
        // afterwards. Kind, triple, value 1 and value 3 end at zero.
        SI32 v2 = siValue2;
        Clear();
        siValue2 = v2;
    }
    void Copy(const sDamageInfo* other) {
        // Copies all 24 bytes, the padding with them.
        if (other) std::memcpy(this, other, sizeof *this);
    }
    SI32 GetKind() const { return siKind; }
};
VARDUN_WIRE_RECORD(sDamageInfo, 24);
static_assert(offsetof(sDamageInfo, clShort3) == 4 && offsetof(sDamageInfo, siValue1) == 12 &&
              offsetof(sDamageInfo, siValue3) == 20);

// The attack that lands: attack type, raw power and magic kind (0 for a weapon's strike).
struct sAttackInfo {
    // There is no constructor here, so a local sAttackInfo holds indeterminate values until it is
    // filled or brace-initialised. Being an aggregate, it can be built from a braced list in field
    // order.
    SI32 siAttackType;
    SI32 siPower;
    SI32 siMagicKind;
};
static_assert(sizeof(sAttackInfo) == 12);

struct sNameValue50 {
    SI32 siValue1;
    SI32 siValue2;
    char szText[50];
    // The text covers bytes 8 to 57; these two bytes put siValue3 on offset 60, a multiple of
    // four.
    UI8 uiPad[2];
    SI32 siValue3;

    sNameValue50() { Clear(); }
    // The same as Clear, which also zeroes the padding.
    void Init() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Copy(const sNameValue50* other) {
        if (other) std::memcpy(this, other, sizeof *this);
    }
    void SetValue1(SI32 v) { siValue1 = v; }
    void SetValue2(SI32 v) { siValue2 = v; }
    void SetValue3(SI32 v) { siValue3 = v; }
    void SetText(const char* text);
};
VARDUN_WIRE_RECORD(sNameValue50, 64);
static_assert(offsetof(sNameValue50, szText) == 8 && offsetof(sNameValue50, siValue3) == 60);

// A teacher or pupil entry.
struct sTwoNames {
    SI32 siValue1;
    SI32 siValue2;
    SI16 siValue3;
    SI16 siValue4;
    UI8 uiValue5;
    // Characters need no alignment, so the names start right after the single byte at 12: the
    // first at 13, the second at 33, which makes MAX_PLAYER_NAME 20.
    char szName1[MAX_PLAYER_NAME];
    char szName2[MAX_PLAYER_NAME];
    // Bytes 53 to 55, rounding the record up to 56 so that the 32-bit fields stay aligned in an
    // array.
    UI8 uiPad[3];

    sTwoNames() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(SI32 value1, SI32 value2, SI16 value3, SI16 value4, UI8 value5, const char* name1, const char* name2);
    void Copy(const sTwoNames* other) {
        if (other) std::memcpy(this, other, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sTwoNames, 56);
static_assert(offsetof(sTwoNames, uiValue5) == 12 && offsetof(sTwoNames, szName1) == 13 &&
              offsetof(sTwoNames, szName2) == 33);

// A teacher or pupil list entry.
struct sPersonIdName2 {
    sPersonIdName clPerson;
    SI16 siValue;
    char szText[MAX_PLAYER_NAME];
    // The person takes 24 bytes, the value 2 and the text 20, which makes 46; two more bytes reach
    // 48.
    UI8 uiPad[2];

    sPersonIdName2() { Init(); }
    void Init();
    void Set(const sPersonIdName* person, SI16 value, const char* text);
    void Copy(const sPersonIdName2* other) {
        if (other) std::memcpy(this, other, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sPersonIdName2, 48);
static_assert(offsetof(sPersonIdName2, siValue) == 24 && offsetof(sPersonIdName2, szText) == 26);

// An entry of the low-level player list.
struct sLowLevelListEntry {
    sPersonIdName clPerson;
    SI16 siValue;
    UI8 uiFlag;
    // Completes the last group of four: 24 bytes of person, 2 of value, 1 of flag and this one
    // make 28.
    UI8 uiPad;

    sLowLevelListEntry() { Init(); }
    void Init() {
        clPerson.Init();
        siValue = 0;
        uiFlag = 0;
        uiPad = 0;
    }
};
VARDUN_WIRE_RECORD(sLowLevelListEntry, 28);
static_assert(offsetof(sLowLevelListEntry, siValue) == 24 && offsetof(sLowLevelListEntry, uiFlag) == 26);

// A person id and name with a value after them.
struct sPersonIdValue {
    sPersonIdName clPerson;
    SI32 siValue;

    sPersonIdValue() { Init(); }
    void Init() { clPerson.Init(); siValue = 0; }
    // Writes the person only. siValue keeps what it held, so a reused record needs Init or a
    // direct assignment to siValue.
    void Set(SI32 personId, const char* name) { clPerson.Set(personId, name); }
    void Copy(const sPersonIdValue* other) {
        if (other) *this = *other;
    }
};
VARDUN_WIRE_RECORD(sPersonIdValue, 28);
static_assert(offsetof(sPersonIdValue, siValue) == 24);

// The same with the value ahead of the person.
struct sValuePersonIdName {
    // With the value in front the person starts at byte 4. The size is 28 as in sPersonIdValue,
    // but the bytes of the two records are not interchangeable.
    SI32 siValue;
    sPersonIdName clPerson;

    sValuePersonIdName() { Init(); }
    void Init() { siValue = 0; clPerson.Init(); }
    // As in sPersonIdValue, siValue is left alone.
    void Set(SI32 personId, const char* name) { clPerson.Set(personId, name); }
    void Copy(const sValuePersonIdName* other) {
        if (other) *this = *other;
    }
};
VARDUN_WIRE_RECORD(sValuePersonIdName, 28);
static_assert(offsetof(sValuePersonIdName, clPerson) == 4);

// An id with two texts and a value.
struct sIdTwoNames {
    SI32 siID;
    char szText1[MAX_PLAYER_NAME];
    char szText2[MAX_PLAYER_NAME];
    // The id and two 20-byte texts end at 44, a multiple of four, so no padding is needed ahead of
    // this field.
    SI32 siValue;

    sIdTwoNames() { ZeroRecord(this); }
    void Set(SI32 id, const char* text1, const char* text2, SI32 value);
};
VARDUN_WIRE_RECORD(sIdTwoNames, 48);
static_assert(offsetof(sIdTwoNames, szText2) == 24 && offsetof(sIdTwoNames, siValue) == 44);

struct sIdLongText {
    SI32 siID;
    // This array makes the record more than 2 KB long, which counts when it is passed by value or
    // kept in arrays.
    char szText[2048];
    char szName[MAX_PLAYER_NAME];
    UI8 uiValue;
    // Bytes 2073 to 2075, bringing the size to a multiple of four.
    UI8 uiPad[3];

    sIdLongText() { ZeroRecord(this); }
    void Set(SI32 id, const char* text, const char* name, UI8 value);
};
VARDUN_WIRE_RECORD(sIdLongText, 2076);
static_assert(offsetof(sIdLongText, szName) == 2052 && offsetof(sIdLongText, uiValue) == 2072);

struct sIdTexts30_40 {
    SI32 siID;
    char szText1[30];
    char szText2[40];
    // The texts of 30 and 40 bytes end at 74; two bytes move siValue to 76.
    UI8 uiPad[2];
    SI32 siValue;

    sIdTexts30_40() { ZeroRecord(this); }
    void Set(SI32 id, const char* text1, const char* text2, SI32 value);
};
VARDUN_WIRE_RECORD(sIdTexts30_40, 80);
static_assert(offsetof(sIdTexts30_40, szText2) == 34 && offsetof(sIdTexts30_40, siValue) == 76);

// Shared by both text records below. A change here alters their sizes, 4 + 2 * 100 = 204 and 4 + 3
// * 100 = 304, and the offset of the third text, so the layout lines must change with it.
constexpr SI32 TUPLE_TEXT_SIZE = 100;

struct sTwoTexts100 {
    SI16 siValue1;
    SI16 siValue2;
    char szText1[TUPLE_TEXT_SIZE];
    char szText2[TUPLE_TEXT_SIZE];

    sTwoTexts100() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(SI16 value1, SI16 value2, const char* text1, const char* text2);
};
VARDUN_WIRE_RECORD(sTwoTexts100, 204);

struct sThreeTexts100 {
    SI16 siValue1;
    SI16 siValue2;
    char szText1[TUPLE_TEXT_SIZE];
    char szText2[TUPLE_TEXT_SIZE];
    char szText3[TUPLE_TEXT_SIZE];

    sThreeTexts100() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(SI16 value1, SI16 value2, const char* text1, const char* text2, const char* text3);
};
VARDUN_WIRE_RECORD(sThreeTexts100, 304);
// The first 204 bytes are laid out like a whole sTwoTexts100, with the third text added behind
// them.
static_assert(offsetof(sThreeTexts100, szText3) == 204);

// Four 16-bit values and a 32-bit value: the 12-byte body of the quest-condition report (5,702).
struct sShortQuad {
    SI16 siValue[4];
    SI32 siValue5;

    sShortQuad() { ZeroRecord(this); }
    // Takes the four 16-bit values in array order and the 32-bit one last; together they cover the
    // whole record, so nothing of an earlier use remains.
    void Set(SI16 a, SI16 b, SI16 c, SI16 d, SI32 e) {
        siValue[0] = a;
        siValue[1] = b;
        siValue[2] = c;
        siValue[3] = d;
        siValue5 = e;
    }
};
VARDUN_WIRE_RECORD(sShortQuad, 12);
// Four 16-bit values take eight bytes, so the 32-bit value is aligned without padding.
static_assert(offsetof(sShortQuad, siValue5) == 8);

// A nine-byte message: the header (size 9, the type) and one 32-bit value at byte 5.
struct sValueMsg9 {
    // Kept as raw bytes because an SI32 member could not normally sit at offset 5: the compiler
    // would move it to 8 and the record would grow to 12 bytes.
    UI8 uiBytes[9];

    sValueMsg9() { ZeroRecord(this); }
    void Set(UI16 type, SI32 value);
    // Reads back what Set stored, through memcpy as byte 5 is unaligned. A message that was only
    // constructed gives 0.
    SI32 GetValue() const {
        SI32 v;
        std::memcpy(&v, uiBytes + 5, sizeof v);
        return v;
    }
};
VARDUN_WIRE_RECORD(sValueMsg9, 9);
