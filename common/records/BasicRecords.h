#pragma once
// Small value records shared by the person record, the messages and the game logic. Wire layouts:
// fields in the order given, natural alignment, explicit padding; sizes are part of the formats.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

class cltItemLookup;

constexpr SI32 MAX_PLAYER_NAME = 20;
extern const char* const kNoPersonName;  // "NOPERSONNAME"

// A person's game-wide id and character name.
struct sPersonIdName {
    SI32 siPersonID;
    char szName[MAX_PLAYER_NAME];

    sPersonIdName() { Init(); }
    void Init();
    void Set(const sPersonIdName* other);
    void Set(SI32 personId, const char* name);
    void SetName(const char* name);
    // Person id 0 and at most 19 bytes of the name (never half a double-byte character), always
    // terminated; a null name leaves the name empty.
    sPersonIdName& InitWithName(const char* name);
    SI32 GetPersonID() const { return siPersonID; }
    const char* GetName() const { return szName; }
};
VARDUN_WIRE_RECORD(sPersonIdName, 24);
static_assert(offsetof(sPersonIdName, szName) == 4);

// A bare 20-byte character name, as requests carry it.
struct sName20 {
    char szName[MAX_PLAYER_NAME] = {};

    // At most 19 bytes of the name (never half a double-byte character), always terminated; a null
    // name leaves the record unchanged.
    void Set(const char* name);
};
VARDUN_WIRE_RECORD(sName20, 20);

// A warp request packed into one word, then two values (-1 = none).
struct sWarpInfo {
    UI32 uiWarp : 1;     // bit 0
    UI32 uiMapIndex : 9; // bits 1-9
    UI32 uiFlag1 : 1;    // bit 10
    UI32 uiFlag2 : 1;    // bit 11
    UI32 uiX : 10;       // bits 12-21
    UI32 uiY : 10;       // bits 22-31
    SI16 siValueA;
    SI16 siValueB;

    sWarpInfo() { Init(); }
    void Init();
    void Set(SI32 warp, SI32 mapIndex, SI32 flag1, SI32 flag2, SI32 x, SI32 y, SI16 a, SI16 b);
    void Copy(const sWarpInfo* other);
    UI32 GetWord() const {
        UI32 w;
        std::memcpy(&w, this, sizeof w);
        return w;
    }
    bool GetWarp() const { return uiWarp != 0; }
    void SetWarp(bool on) { uiWarp = on ? 1 : 0; }
    SI32 GetMapIndex() const { return static_cast<SI32>(uiMapIndex); }
    SI32 GetX() const { return static_cast<SI32>(uiX); }
    SI32 GetY() const { return static_cast<SI32>(uiY); }
    SI16 GetValueA() const { return siValueA; }
    SI16 GetValueB() const { return siValueB; }
};
VARDUN_WIRE_RECORD(sWarpInfo, 8);
static_assert(offsetof(sWarpInfo, siValueA) == 4 && offsetof(sWarpInfo, siValueB) == 6);

// A village post held by a person: the post kind (0 = none) and the village.
struct cltSimpleRank {
    UI8 uiRankType;
    UI8 uiVillageUnique;

    cltSimpleRank() { Init(); }
    void Set(SI32 rankType, SI32 village) {
        uiRankType = static_cast<UI8>(rankType);
        uiVillageUnique = static_cast<UI8>(village);
    }
    void Init() { uiRankType = 0; uiVillageUnique = 0; }
    void Clear() { Init(); }
    SI32 GetRankType() const { return uiRankType; }
    SI32 GetVillageUnique() const { return uiVillageUnique; }
    bool IsSame(const cltSimpleRank* other) const {
        return other && other->uiRankType == uiRankType && other->uiVillageUnique == uiVillageUnique;
    }
};
VARDUN_WIRE_RECORD(cltSimpleRank, 2);

// Any two-byte record of two values.
struct sBytePair {
    UI8 uiFirst;
    UI8 uiSecond;

    sBytePair() { Reset(); }
    void Set(SI32 first, SI32 second) {
        uiFirst = static_cast<UI8>(first);
        uiSecond = static_cast<UI8>(second);
    }
    void Reset() { uiFirst = 0; uiSecond = 0; }
    void Clear() { Reset(); }
    SI32 GetFirst() const { return uiFirst; }
    SI32 GetSecond() const { return uiSecond; }
    bool IsSame(const sBytePair* other) const {
        return other && other->uiFirst == uiFirst && other->uiSecond == uiSecond;
    }
};
VARDUN_WIRE_RECORD(sBytePair, 2);

// One change of a character's status bits as the server announces it (message 231 with the id).
struct sEffectValue {
    SI32 siStatusBit;
    UI8 uiOn;
    UI8 uiPad[3];
    SI32 siValue1;
    SI32 siValue2;
    SI32 siValue3;

    sEffectValue() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(SI32 statusBit, bool on, SI32 value1, SI32 value2, SI32 value3);
    void Copy(const sEffectValue* other) {
        if (other) std::memcpy(this, other, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sEffectValue, 20);
static_assert(offsetof(sEffectValue, uiOn) == 4 && offsetof(sEffectValue, siValue1) == 8 &&
              offsetof(sEffectValue, siValue3) == 16);
// Message 231: header (5), character id, sEffectValue.
static_assert(5 + sizeof(SI32) + sizeof(sEffectValue) == 29);

struct sFlags {
    SI32 siFlags;

    sFlags() : siFlags(0) {}
    bool Has(SI32 mask) const { return (siFlags & mask) != 0; }
    void Add(SI32 mask) { siFlags |= mask; }
    void Remove(SI32 bit) {
        if (siFlags & bit) siFlags &= ~bit;
    }
};
VARDUN_WIRE_RECORD(sFlags, 4);

struct sShortFlags {
    SI16 siFlags;

    sShortFlags() : siFlags(0) {}
    bool Has(SI16 mask) const { return (siFlags & mask) != 0; }
};
VARDUN_WIRE_RECORD(sShortFlags, 2);

// A character's transformations and the time spent in each form.
struct cltTransformEntry {
    SI16 siKind;  // 0 = free
    UI8 uiPad[2];
    SI32 siSeconds;
};
VARDUN_WIRE_RECORD(cltTransformEntry, 8);

constexpr SI32 MAX_TRANSFORM_KINDS = 10;
constexpr SI32 MAX_TRANSFORM_SECONDS = 2851200;  // 33 days give 100 %

struct cltTransformInfo {
    cltTransformEntry clEntry[MAX_TRANSFORM_KINDS];
    SI32 siValue;

    cltTransformInfo() { Clear(); }
    void Clear() { ZeroRecord(this); }
    // Entries are filled from the front and never removed: the first free entry ends the list.
    bool Add(SI16 kind);
    bool Has(SI16 kind) const;
    // The new total; 0 when the kind is absent.
    SI32 AddTime(SI16 kind, SI32 seconds);
    // Synchronisation rate in per cent, 0..100.
    float Rate(SI16 kind) const;
};
VARDUN_WIRE_RECORD(cltTransformInfo, 84);
static_assert(offsetof(cltTransformInfo, siValue) == 80);
// Message 8001: header (5) and the whole record.
static_assert(5 + sizeof(cltTransformInfo) == 89);

// Order kinds (6, 14 and 16 do not exist).
enum : UI8 {
    ORDER_WAIT = 1,
    ORDER_STOP = 2,
    ORDER_STAND = 3,
    ORDER_MOVE = 4,
    ORDER_ATTACK = 5,
    ORDER_DYING = 7,
    ORDER_DEAD = 8,
    ORDER_MAGIC = 9,
    ORDER_REVIVE = 10,
    ORDER_STRAIGHTMOVE = 11,
    ORDER_FISH = 12,
    ORDER_FARM = 13,
    ORDER_MINE = 15,
    ORDER_SIT = 17,
    ORDER_ATTACK_NOFORCE = 18,
    ORDER_ACTION = 19,
};

// A tile as an order's place: x in the low 16 bits, y in the high 16 bits.
inline SI32 PackOrderPlace(SI32 x, SI32 y) {
    return static_cast<SI32>(static_cast<UI32>(x) | (static_cast<UI32>(y) << 16));
}
inline SI32 OrderPlaceX(SI32 place) { return static_cast<SI16>(static_cast<UI32>(place) & 0xFFFF); }
inline SI32 OrderPlaceY(SI32 place) { return static_cast<SI16>(static_cast<UI32>(place) >> 16); }

// An order for a character, sent byte for byte in messages 240 and 241. Kind 1 in a character's
// reserved slot means that no order is reserved.
struct sCharOrder {
    UI8 uiKind;
    UI8 uiAutoFlag;  // 1: raised by the character's own step logic
    UI8 uiPad[2];
    SI32 siPlace;    // a packed tile, or another 32-bit value of the kind
    SI16 siTarget;   // an id in a character's own orders, a char unique in message 241
    SI16 siValueA;   // the magic kind of a magic order
    SI16 siValueB;   // a flag or extra value (the forced flag of attacks)
    UI8 uiPad2[2];
    SI32 siExtra;    // 0 after Set; kept by copies

    sCharOrder() { Init(); }
    // Kind 1, not automatic, every value 0.
    void Init();
    void Set(SI32 kind, SI32 autoFlag, SI32 place, SI16 target, SI16 valueA, SI16 valueB);
    void Copy(const sCharOrder* other);
    bool IsAuto() const { return uiAutoFlag != 0; }
};
VARDUN_WIRE_RECORD(sCharOrder, 20);
static_assert(offsetof(sCharOrder, uiAutoFlag) == 1 && offsetof(sCharOrder, siPlace) == 4 &&
              offsetof(sCharOrder, siTarget) == 8 && offsetof(sCharOrder, siValueA) == 10 &&
              offsetof(sCharOrder, siValueB) == 12 && offsetof(sCharOrder, siExtra) == 16);

// An order and the char unique of the character it belongs to.
struct sOrder {
    sCharOrder clOrder;
    SI32 siCharUnique;

    sOrder() { Clear(); }
    // All 24 bytes zero, then the order's kind 1.
    void Init();
    void Set(SI32 charUnique, const sCharOrder* order);
    // All 24 bytes zero (kind 0 marks a free send slot).
    void Clear() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sOrder, 24);
static_assert(offsetof(sOrder, siCharUnique) == 20);

// The two scrolls applied to a weapon and their values.
struct cltScrollPair {
    SI16 siUnique1;
    SI16 siUnique2;
    SI16 siValue1;
    SI16 siValue2;

    cltScrollPair() { ZeroRecord(this); }
    void Set(SI16 unique1, SI16 unique2, SI16 value1, SI16 value2) {
        siUnique1 = unique1;
        siUnique2 = unique2;
        siValue1 = value1;
        siValue2 = value2;
    }
    // The sum of the values of the scrolls whose function code equals the code (3 critical, 4 poison,
    // 5 ice, 6 drain). Unknown items count nothing.
    SI32 Value(const cltItemLookup* items, SI32 code) const;
};
VARDUN_WIRE_RECORD(cltScrollPair, 8);

// Two keys with a value each.
struct cltTwoKeyTable {
    SI16 siKey[2];
    SI16 siValue[2];

    cltTwoKeyTable() { ZeroRecord(this); }
    // The value of the key, -1 when absent.
    SI32 Get(SI16 key) const;
    bool Has(SI16 key) const;
    bool Set(SI16 key, SI16 value);
    bool Add(SI16 key, SI16 amount);
};
VARDUN_WIRE_RECORD(cltTwoKeyTable, 8);

// A set of 34 bits (the active buff kinds).
constexpr SI32 BITSET34_WORDS = 2;
struct cltBitSet34 {
    SI32 siWordCount;
    UI32 uiWord[BITSET34_WORDS];

    cltBitSet34() { Init(); }
    void Init() {
        siWordCount = BITSET34_WORDS;
        uiWord[0] = uiWord[1] = 0;
    }
    // Bits 0..33; others are ignored.
    void SetBit(SI32 bit);
    void ClearBit(SI32 bit);
    bool IsSet(SI32 bit) const;
    // Zeroes the words the count names, never more than the record holds.
    void ClearAll();
};
VARDUN_WIRE_RECORD(cltBitSet34, 12);

// Seven abilities.
struct cltBasicAbility {
    SI32 siStr;
    SI32 siDex;
    SI32 siVit;
    SI32 siMag;
    SI32 siHnd;
    SI32 siLuk;
    SI32 siWis;

    cltBasicAbility() { ZeroRecord(this); }
    void Set(SI32 str, SI32 dex, SI32 vit, SI32 mag, SI32 hnd, SI32 luk, SI32 wis);
    void Copy(const cltBasicAbility* other) {
        if (other) *this = *other;
    }

#define VARDUN_ABILITY(Name, field)                          \
    SI32 Get##Name() const { return field; }                 \
    void Set##Name(SI32 v) { field = v; }                    \
    SI32 Add##Name(SI32 v) { return field += v; }            \
    SI32 Subtract##Name(SI32 v) { return field -= v; }
    VARDUN_ABILITY(Str, siStr)
    VARDUN_ABILITY(Dex, siDex)
    VARDUN_ABILITY(Vit, siVit)
    VARDUN_ABILITY(Mag, siMag)
    VARDUN_ABILITY(Hnd, siHnd)
    VARDUN_ABILITY(Luk, siLuk)
    VARDUN_ABILITY(Wis, siWis)
#undef VARDUN_ABILITY
};
VARDUN_WIRE_RECORD(cltBasicAbility, 28);

// Abilities, level, bonus points, life, mana and experience of a person or a summon.
struct cltPIPInfoCommon {
    cltBasicAbility clBA;
    SI16 siLevel;
    SI16 siBonus;
    SI32 siLife;
    SI32 siMana;
    SI64 siExp;

    cltPIPInfoCommon() { Init(); }
    void Init();
    // Mana less the amount, 0 when the amount is not smaller; the new mana.
    SI32 DecreaseMana(SI32 amount);
};
VARDUN_WIRE_RECORD(cltPIPInfoCommon, 48);
static_assert(offsetof(cltPIPInfoCommon, siLevel) == 28 && offsetof(cltPIPInfoCommon, siBonus) == 30 &&
              offsetof(cltPIPInfoCommon, siLife) == 32 && offsetof(cltPIPInfoCommon, siMana) == 36 &&
              offsetof(cltPIPInfoCommon, siExp) == 40);

// Runs the constructor on count consecutive elements; a count below 1 does nothing.
void ConstructArray(void* array, size_t elementSize, SI32 count, void (*constructor)(void*));
