#pragma once
// The attack-type table: for each attack type 1..98 its ATTACKTYPE_ name, the bullet it fires, whom
// its hits strike, its group and its attribute bits. Built once by the create step before the kinds
// load (the kind loader resolves the names through it); the characters' attack step reads the bullet
// and the ranged bit, the battle rules the target flags.
#include <cstddef>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_ATTACKTYPE_NUMBER = 99;  // entries 0..98
// Attribute bits: the attack is ranged (the character fires a bullet, and loses power point-blank).
constexpr UI32 ATTACKTYPE_ATB_RANGED = 2;
// Target flags: whom a landing attack strikes (the one target within reach, the one target, every
// enemy round the aimed point).
constexpr UI32 ATTACKTYPE_TARGET_INREACH = 1;
constexpr UI32 ATTACKTYPE_TARGET_ONE = 2;
constexpr UI32 ATTACKTYPE_TARGET_AREA = 4;

class cltAttackTypeInfo {
public:
    static constexpr size_t kNameSize = 60;
    static constexpr SI32 kBuiltCount = 98;

    // Fills the table with the game's attack types (every other entry empty).
    void Build();
    // A new entry; reports and answers 0 when the number's entry is used already (the first stays),
    // or the number lies outside 0..98.
    SI32 Add(SI32 number, const char* name, SI32 bulletKind, UI32 targetFlags, SI32 group, UI32 atb);
    // Overwrites an entry (tests shape a table of their own); false for a number outside 0..98, a null
    // or empty name clears the entry.
    bool Set(SI32 number, const char* name, SI32 bulletKind = 0, UI32 atb = 0);
    void Clear();
    bool IsEmpty() const;
    SI32 GetCount() const;
    // The number of the first entry whose name equals the text (with case); -1 when none.
    SI32 Find(const char* name) const;
    // The bullet kind; 0 for a type outside 1..98 or one without an entry.
    SI32 GetBulletKind(SI32 attackType) const;
    // Whether an existing entry 0..98 has any of the bits.
    bool IsAtb(SI32 attackType, UI32 bits) const;
    const char* GetName(SI32 attackType) const;
    SI32 GetGroup(SI32 attackType) const;
    // The target flags of a type 0..98, named or not (tests set them alone); 0 outside.
    bool SetTargetFlags(SI32 attackType, UI32 flags);
    UI32 GetTargetFlags(SI32 attackType) const {
        return attackType >= 0 && attackType < MAX_ATTACKTYPE_NUMBER ? m_targetFlags[attackType] : 0;
    }
    // The numbers in the order Build adds them.
    static const SI32* BuildOrder();

private:
    struct Entry {
        char szName[kNameSize];
        SI32 siBulletKind;
        SI32 siGroup;
        UI32 uiAtb;
    };
    const Entry* Existing(SI32 attackType) const;

    Entry m_entry[MAX_ATTACKTYPE_NUMBER] = {};
    UI32 m_targetFlags[MAX_ATTACKTYPE_NUMBER] = {};
};
