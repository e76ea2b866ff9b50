#pragma once
// The description from which a receiving side builds a character: kind, position, level, order,
// identity, status, look, guild, post and special values. Wire layouts; packed words keep the bits
// no field owns as they are.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/RecordBase.h"
#include "common/records/TupleRecords.h"

// Bits [first, first + width) of a word.
constexpr UI32 BitsOf(UI32 word, SI32 first, SI32 width) { return (word >> first) & ((1u << width) - 1u); }
// The value masked to its width into bits [first, first + width); the other bits stay.
inline void PutBits(UI32& word, SI32 first, SI32 width, UI32 v) {
    UI32 mask = ((1u << width) - 1u) << first;
    word = (word & ~mask) | ((v << first) & mask);
}

constexpr UI8 IDENTITY_SUMMON = 4;

// Who a character belongs to.
struct sCharIdentity {
    UI8 uiIdentity;  // 4 = a summon
    UI8 uiPad0;
    SI16 siSummonIndex;  // the summon's slot in its owner's summon record
    SI16 siOwnerCharUnique;
    UI8 uiPad1[2];
    SI32 siOwnerPersonID;

    sCharIdentity() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(UI8 identity, SI32 ownerPersonId);
    // summonAndOwner: the summon index in the low half, the owner's char unique in the high half.
    void Set(UI8 identity, SI32 summonAndOwner, SI32 ownerPersonId);
    void Copy(const sCharIdentity* other);
    // The two 16-bit values read by what the identity names: a village-event monster's village and
    // slot, a second-war monster's side (first value).
    SI16 GetEventVillage() const { return siSummonIndex; }
    SI16 GetEventSlot() const { return siOwnerCharUnique; }
    SI16 GetWarSide() const { return siSummonIndex; }
};
VARDUN_WIRE_RECORD(sCharIdentity, 12);
static_assert(offsetof(sCharIdentity, siSummonIndex) == 2 && offsetof(sCharIdentity, siOwnerCharUnique) == 4 &&
              offsetof(sCharIdentity, siOwnerPersonID) == 8);

constexpr SI32 CHARSTATUS_FLAG_COUNT = 7;

// A character's status: bits 0-6 of the flag word are seven flags, bits 7-31 are never touched.
struct sCharStatus {
    SI32 siStatus;  // the character's sFlags word
    SI16 siValue1;
    SI16 siValue2;
    UI32 uiFlagWord;
    SI16 siValue3;
    UI8 uiPad[2];

    sCharStatus() {
        ZeroRecord(this);
        Init();
    }
    void Init();
    void Set(SI32 status, const sShortPair* pair, UI32 flagWord, SI16 value3);
    void Copy(const sCharStatus* other);
    bool GetFlag(SI32 n) const { return n >= 0 && n < CHARSTATUS_FLAG_COUNT && BitsOf(uiFlagWord, n, 1); }
};
VARDUN_WIRE_RECORD(sCharStatus, 16);
static_assert(offsetof(sCharStatus, uiFlagWord) == 8 && offsetof(sCharStatus, siValue3) == 12);

// One packed look entry: a value, then bits 0-2, 3-7 and 8-11 of a word (bits 12-15 untouched).
struct sPackedEntry {
    SI16 siValue;
    UI16 uiBits;

    void Init();
    // The argument order is value, 3-bit, 4-bit, 5-bit.
    void Set(SI16 value, UI32 bits3, UI32 bits4, UI32 bits5);
    void Copy(const sPackedEntry* other);
    UI32 Get3() const { return uiBits & 0x7u; }
    UI32 Get5() const { return (uiBits >> 3) & 0x1Fu; }
    UI32 Get4() const { return (uiBits >> 8) & 0xFu; }
};
VARDUN_WIRE_RECORD(sPackedEntry, 4);

constexpr SI32 PACKEDCHAR_ENTRY_COUNT = 4;

// A character's look.
struct sPackedCharInfo {
    sPackedEntry clEntry[PACKEDCHAR_ENTRY_COUNT];
    UI32 uiFlagWord;  // bits 0-6 seven flags
    UI8 uiByte[6];
    SI16 siValue[4];
    UI8 uiPad[2];

    sPackedCharInfo() {
        ZeroRecord(this);
        Init();
    }
    void Init();
    // Null arrays leave their fields at their init values.
    void Set(const sPackedEntry* entries, UI32 flags, const UI8* bytes, const SI16* values);
    void Copy(const sPackedCharInfo* other);
};
VARDUN_WIRE_RECORD(sPackedCharInfo, 36);
static_assert(offsetof(sPackedCharInfo, uiFlagWord) == 16 && offsetof(sPackedCharInfo, uiByte) == 20 &&
              offsetof(sPackedCharInfo, siValue) == 26);

// What a description is made of; the optional records are copied only when given.
struct sCharMakeArgs {
    SI32 siKind = 0;
    SI32 siCharUnique = 0;
    SI32 siLevel = 0;
    SI32 siLife = 0;  // 0 = full life
    SI32 siX = 0;
    SI32 siY = 0;
    SI32 siMapIndex = 0;
    SI32 siValue4 = 0;  // the 6-bit value after the map index
    SI32 siHomeVillage = 0;
    SI16 siValue5 = 0;
    SI16 siValue9 = 0;
    UI32 uiBits9 = 0;   // 3 bits
    UI32 uiFlags9 = 0;  // 8 flags
    SI32 siHorseType = 0;
    UI32 uiValue10 = 0;  // 10 bits
    UI32 uiFlags10 = 0;  // 5 flags
    UI8 uiValue11[2] = {};
    SI16 siValue11 = 0;
    SI32 siValue14[2] = {};
    UI8 uiValue14[3] = {};
    UI8 uiValue17a = 0;
    SI16 siValue17a = 0;
    UI8 uiValue17b[2] = {};
    SI16 siValue17b[2] = {};
    SI32 siValue19[7] = {};
    UI8 uiValue19 = 0;

    const sCharOrder* pclOrder = nullptr;
    const sCharIdentity* pclIdentity = nullptr;
    const sCharStatus* pclStatus = nullptr;
    const sPackedCharInfo* pclPacked = nullptr;
    const cltSimpleRank* pclRank = nullptr;
    const sPersonGuildInfo* pclGuild = nullptr;
    const cltValueBlock68* pclBlock68 = nullptr;
    const sEffectValue* pclEffect = nullptr;
};

// The listed 2 padding bytes before the seven last values belong before the 60-byte block.
class sCharMakeInfo {
public:
    sCharMakeInfo() { Init(); }
    // Everything zero but the order kind (1, stop) and the guild grade (3).
    void Init();
    // The head: the packed words through the status record.
    void InitHead();
    void CopyHead(const sCharMakeInfo* other);
    // The tail: everything after the status record.
    void InitTail();
    void CopyTail(const sCharMakeInfo* other);
    // The tail to its init values, then the head copied.
    void Copy(const sCharMakeInfo* other);
    // Head and tail copied.
    void CopyAll(const sCharMakeInfo* other);
    void Set(const sCharMakeArgs& args);

    bool IsPerson() const { return BitsOf(uiKindWord, 0, 1) != 0; }
    SI32 GetKind() const { return static_cast<SI32>(BitsOf(uiKindWord, 1, 16)); }
    SI32 GetLife() const { return static_cast<SI32>(BitsOf(uiLifeXWord, 0, 20)); }
    SI32 GetX() const { return static_cast<SI32>(BitsOf(uiLifeXWord, 20, 10)); }
    SI32 GetY() const { return static_cast<SI32>(BitsOf(uiYMapWord, 0, 10)); }
    SI32 GetMapIndex() const { return static_cast<SI32>(BitsOf(uiYMapWord, 10, 10)); }
    SI32 GetValue4() const { return static_cast<SI32>(BitsOf(uiYMapWord, 20, 6)); }
    SI16 GetValue9() const { return static_cast<SI16>(BitsOf(uiWord9, 0, 16)); }
    UI32 GetBits9() const { return BitsOf(uiWord9, 16, 3); }
    UI32 GetFlags9() const { return BitsOf(uiWord9, 19, 8); }
    SI32 GetHorseType() const { return static_cast<SI32>(BitsOf(uiWord10, 0, 8)); }
    UI32 GetValue10() const { return BitsOf(uiWord10, 8, 10); }
    UI32 GetFlags10() const { return BitsOf(uiWord10, 18, 5); }

    // Head.
    UI32 uiKindWord;   // bit 0 person (char unique 1..2999), bits 1-16 kind
    SI16 siCharUnique;
    UI8 uiLevel;
    UI8 uiPad0;
    UI32 uiLifeXWord;  // bits 0-19 life (0 = full), bits 20-29 tile x
    UI32 uiYMapWord;   // bits 0-9 tile y, 10-19 map index, 20-25 a 6-bit value
    UI8 uiHomeVillage;
    UI8 uiPad1;
    SI16 siValue5;
    sCharOrder clOrder;
    sCharIdentity clIdentity;
    sCharStatus clStatus;
    // Tail.
    UI32 uiWord9;   // bits 0-15 a short value, 16-18 a 3-bit value, 19-26 eight flags
    UI32 uiWord10;  // bits 0-7 horse type, 8-17 a 10-bit value, 18-22 five flags
    UI8 uiValue11[2];
    SI16 siValue11;
    sPackedCharInfo clPacked;
    cltSimpleRank clRank;
    UI8 uiPad2[2];
    SI32 siValue14[2];
    UI8 uiValue14[3];
    UI8 uiPad3;
    sPersonGuildInfo clGuild;
    cltValueBlock68 clBlock68;
    UI8 uiValue17a;
    UI8 uiPad4;
    SI16 siValue17a;
    UI8 uiValue17b[2];
    SI16 siValue17b[2];
    UI8 uiPad5[2];
    sEffectValue clEffect;  // the first 20 bytes of a 60-byte block
    UI8 uiReserved[40];
    SI32 siValue19[7];
    UI8 uiValue19;
    UI8 uiPad6[3];
};
VARDUN_WIRE_RECORD(sCharMakeInfo, 344);
static_assert(offsetof(sCharMakeInfo, siCharUnique) == 4 && offsetof(sCharMakeInfo, uiLevel) == 6 &&
              offsetof(sCharMakeInfo, uiLifeXWord) == 8 && offsetof(sCharMakeInfo, uiYMapWord) == 12 &&
              offsetof(sCharMakeInfo, uiHomeVillage) == 16 && offsetof(sCharMakeInfo, siValue5) == 18 &&
              offsetof(sCharMakeInfo, clOrder) == 20 && offsetof(sCharMakeInfo, clIdentity) == 40 &&
              offsetof(sCharMakeInfo, clStatus) == 52 && offsetof(sCharMakeInfo, uiWord9) == 68 &&
              offsetof(sCharMakeInfo, uiWord10) == 72 && offsetof(sCharMakeInfo, uiValue11) == 76 &&
              offsetof(sCharMakeInfo, clPacked) == 80 && offsetof(sCharMakeInfo, clRank) == 116 &&
              offsetof(sCharMakeInfo, siValue14) == 120 && offsetof(sCharMakeInfo, uiValue14) == 128 &&
              offsetof(sCharMakeInfo, clGuild) == 132 && offsetof(sCharMakeInfo, clBlock68) == 172 &&
              offsetof(sCharMakeInfo, uiValue17a) == 240 && offsetof(sCharMakeInfo, siValue17a) == 242 &&
              offsetof(sCharMakeInfo, uiValue17b) == 244 && offsetof(sCharMakeInfo, siValue17b) == 246 &&
              offsetof(sCharMakeInfo, clEffect) == 252 && offsetof(sCharMakeInfo, siValue19) == 312 &&
              offsetof(sCharMakeInfo, uiValue19) == 340);
