#pragma once
// What the records and the map ask of the character table: which ids are in use, a character's
// person record and its char unique, and the few character fields the item and skill rules and the
// path test read. The character manager implements it; tests use a fake.
#include "NLib/NDataTypes.h"

class cltPersonInfo;
struct cltBasicAbility;

constexpr SI32 MAX_CHAR_NUMBER = 20000;  // ids 1..19,999
constexpr SI32 PLAYER_CHAR_ID = 1;       // the client's own character

// The set state of a character: the set it counts as wearing now, the first set it wears, and the
// {set number, step} pair of each of its two set slots.
struct cltCharSetState {
    SI32 siCurrentSet = 0;
    SI32 siFirstSetId = 0;  // 0 or less: none
    SI16 siSet[2] = {};
    SI16 siStep[2] = {};
};

class cltCharTable {
public:
    virtual ~cltCharTable() = default;

    bool IsValidCharId(SI32 id) const { return id >= 1 && id < MAX_CHAR_NUMBER && IsCharInUse(id); }
    // The person record of a valid id, null otherwise.
    cltPersonInfo* GetPersonInfo(SI32 id) { return IsValidCharId(id) ? PersonInfoOf(id) : nullptr; }
    // The char unique of a valid id, 0 otherwise.
    SI32 GetCharUnique(SI32 id) const { return IsValidCharId(id) ? CharUniqueOf(id) : 0; }
    // A valid id whose person record's life is above 0.
    bool IsLiveCharId(SI32 id) const;

    // The character fields of a valid id; for any other id the neutral answer: weapon position 2,
    // abilities checked, special state 0, no set.
    SI16 GetActiveWeaponPos(SI32 id) const { return IsValidCharId(id) ? ActiveWeaponPosOf(id) : 2; }
    // Clear: an item's ability requirements are not checked for this character.
    bool IsAbilityCheck(SI32 id) const { return !IsValidCharId(id) || AbilityCheckOf(id); }
    // Special state 4 lets every skill requirement pass as level 100.
    UI8 GetSpecialState(SI32 id) const { return IsValidCharId(id) ? SpecialStateOf(id) : 0; }
    cltCharSetState GetSetState(SI32 id) const { return IsValidCharId(id) ? SetStateOf(id) : cltCharSetState(); }
    // The collision bits that stop the character's movement (the map's path test reads them); 0,
    // nothing stops it, for any other id.
    UI32 GetBlockMask(SI32 id) const { return IsValidCharId(id) ? BlockMaskOf(id) : 0; }
    // The character's total abilities (its parameters); null for any other id and for a table that
    // keeps no parameters.
    const cltBasicAbility* GetTotalAbility(SI32 id) const { return IsValidCharId(id) ? TotalAbilityOf(id) : nullptr; }
    // The two instance counters of a person, which the instance status reports; both 0 for a table
    // that keeps none.
    virtual void GetInstanceCounters(SI32 id, SI32& first, SI32& second) const {
        (void)id;
        first = second = 0;
    }

protected:
    // Tables that keep no such fields answer the neutral values.
    virtual SI16 ActiveWeaponPosOf(SI32) const { return 2; }
    virtual bool AbilityCheckOf(SI32) const { return true; }
    virtual UI8 SpecialStateOf(SI32) const { return 0; }
    virtual cltCharSetState SetStateOf(SI32) const { return cltCharSetState(); }
    virtual UI32 BlockMaskOf(SI32) const { return 0; }
    virtual const cltBasicAbility* TotalAbilityOf(SI32) const { return nullptr; }

    // Called only with ids in 1..19,999.
    virtual bool IsCharInUse(SI32 id) const = 0;
    virtual cltPersonInfo* PersonInfoOf(SI32 id) = 0;
    virtual SI32 CharUniqueOf(SI32 id) const = 0;
};
