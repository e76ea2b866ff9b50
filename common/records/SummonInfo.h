#pragma once
// A person's summons: three summons with 15 equipment slots each and seven stored summons. The
// whole record (4,192 bytes) travels in the messages that refresh a person's summons.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/RecordBase.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltItem.h"

class cltItemLookup;

constexpr SI32 MAX_SUMMON_OWN = 3;
constexpr SI32 MAX_SUMMON_STORED = 7;
constexpr SI32 MAX_SUMMON_EQUIP = 15;
constexpr SI32 MAX_SUMMON_NAME = 12;

// Kinds 1..399 are summons; any other kind is an empty record.
inline bool IsSummonKind(SI32 kind) { return kind >= 1 && kind <= 399; }

// The evolution items a summon of the current evolution rank takes: 10 below rank 7, then 10 more
// every eight ranks up to 40 (50 from rank 39); ranks 46 and 47 take 100, rank 48 takes 200.
SI32 GetSummonEvolveItemCount(SI32 rank);

// A fixed number of items, constructed cleared.
template <SI32 N>
struct cltItemListOf {
    cltItem clItem[N];

    cltItemListOf() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Copy(const cltItemListOf* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
};
using cltItemList15 = cltItemListOf<15>;
using cltItemList8 = cltItemListOf<8>;
using cltItemList32 = cltItemListOf<32>;
VARDUN_WIRE_RECORD(cltItemList15, 1260);
VARDUN_WIRE_RECORD(cltItemList8, 672);
VARDUN_WIRE_RECORD(cltItemList32, 2688);

struct sSummon {
    UI8 uiValueA;
    UI8 uiValueB;
    UI8 uiValueC;
    UI8 uiPad0;
    SI16 siKind;
    SI16 siValueD;
    SI16 siValueE;
    UI8 uiPad1[2];
    SI32 siValueF;
    SI32 siSummonID;  // 0 = not given an identity yet
    char szName[MAX_SUMMON_NAME];
    cltPIPInfoCommon clIP;
    sShort4 clShort4;

    sSummon() { Init(); }
    void Init() { ZeroRecord(this); }
    void Clear() { Init(); }
    void Copy(const sSummon* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    // A summon made from an item passes id 0, value B 2 and zeros for C, F, D and E.
    void Set(SI32 id, SI16 kind, const char* name, UI8 a, UI8 b, UI8 c, SI32 f, SI16 d, SI16 e,
             const cltPIPInfoCommon* ip, const sShort4* values);
    bool IsSummon() const { return IsSummonKind(siKind); }
    // Free to take a new summon: no identity and no summon kind.
    bool IsFree() const { return siSummonID == 0 && !IsSummon(); }
};
VARDUN_WIRE_RECORD(sSummon, 88);
static_assert(offsetof(sSummon, siKind) == 4 && offsetof(sSummon, siValueD) == 6 && offsetof(sSummon, siValueF) == 12 &&
              offsetof(sSummon, siSummonID) == 16 && offsetof(sSummon, szName) == 20 && offsetof(sSummon, clIP) == 32 &&
              offsetof(sSummon, clShort4) == 80);

// A summon kept in storage; id 0 marks a free entry.
struct sStoredSummon {
    SI16 siKind;
    SI16 siLevel;
    SI32 siSummonID;
    char szName[MAX_SUMMON_NAME];

    sStoredSummon() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(SI16 kind, SI16 level, SI32 id, const char* name);
    void Set(const sSummon* summon);
    void Copy(const sStoredSummon* other) {
        if (other) *this = *other;
    }
};
VARDUN_WIRE_RECORD(sStoredSummon, 20);
static_assert(offsetof(sStoredSummon, siSummonID) == 4 && offsetof(sStoredSummon, szName) == 8);

class cltSummonInfo {
public:
    cltSummonInfo() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Copy(const cltSummonInfo* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }

    bool HasFreeSummon() const;
    // The first summon free to take a new one (no id and no summon kind).
    bool FindEmpty(SI32* index) const;
    bool FindEmptyPlace(SI32* index) const;
    bool HaveSummon() const;
    // Summon indexes 0..2; others are ignored or answer null.
    void SetSummon(SI32 index, const sSummon* summon);
    void ClearSummon(SI32 index);
    sSummon* GetSummon(SI32 index);
    const sSummon* GetSummon(SI32 index) const;
    // Storage indexes 0..6.
    sStoredSummon* GetStored(SI32 index);
    // The first record with the id; id 0 finds the first free record.
    sSummon* FindById(SI32 id);
    sStoredSummon* FindStoredById(SI32 id);
    SI32 GetIndexById(SI32 id) const;
    SI32 GetStoredIndexById(SI32 id) const;

    // Equipment: a summon index 0..2 whose kind is 1..399, slots 0..14; anything else is refused.
    cltItemList15* GetEquipItems(SI32 summon);
    const cltItemList15* GetEquipItems(SI32 summon) const;
    cltItem* GetEquipItem(SI32 summon, SI32 slot);
    bool SetEquipItem(SI32 summon, SI32 slot, const cltItem* item);
    bool HasEquipItem(SI32 summon) const;
    bool HasEquipUnique(SI32 summon, SI32 unique) const { return FindEquipUnique(summon, unique) >= 0; }
    SI32 FindEquipUnique(SI32 summon, SI32 unique) const;
    SI32 GetEquipUniqueNum(SI32 summon, SI32 unique) const;
    // The item's random-option values (tenths) of option kind 4, 5 or 6, when its type carries the
    // attribute bit of that kind (0x80, 0x100, 0x2000); 0 otherwise.
    SI32 EquipOption(SI32 summon, SI32 slot, const cltItemLookup* items, SI32 optionKind) const;

    sSummon clSummon[MAX_SUMMON_OWN];
    cltItemList15 clEquip[MAX_SUMMON_OWN];
    sStoredSummon clStored[MAX_SUMMON_STORED];
    // The owner's auto-heal: level 0, 1, 2 (30, 50, 70 per cent) and the on flag.
    SI16 siAutoHealLevel;
    UI8 uiAutoHeal;
    UI8 uiReserved[5];
};
VARDUN_WIRE_RECORD(cltSummonInfo, 4192);
static_assert(offsetof(cltSummonInfo, clEquip) == 264 && offsetof(cltSummonInfo, clStored) == 4044 &&
              offsetof(cltSummonInfo, siAutoHealLevel) == 4184 && offsetof(cltSummonInfo, uiAutoHeal) == 4186 &&
              offsetof(cltSummonInfo, uiReserved) == 4187);
