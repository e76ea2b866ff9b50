#pragma once
// The attack-type table: for each attack type 0..98 its ATTACKTYPE_ name, the bullet it fires and its
// attribute bits. The kind loader resolves the names through it and the characters' attack step reads
// the bullet and the ranged bit. A least form: the entries are set from outside (the game systems
// fill the whole table once they are built).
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

    // False for a number outside 0..98; a null or empty name clears the entry.
    bool Set(SI32 number, const char* name, SI32 bulletKind = 0, UI32 atb = 0);
    void Clear();
    bool IsEmpty() const;
    // The number of the first entry whose name equals the text (with case); -1 when none.
    SI32 Find(const char* name) const;
    // The bullet kind; 0 for a type of 0 or below or one without an entry.
    SI32 GetBulletKind(SI32 attackType) const;
    // Whether an existing entry 0..98 has any of the bits.
    bool IsAtb(SI32 attackType, UI32 bits) const;
    const char* GetName(SI32 attackType) const;
    // The target flags of a type 0..98, named or not (a column of its own until the table is filled
    // whole); 0 outside.
    bool SetTargetFlags(SI32 attackType, UI32 flags);
    UI32 GetTargetFlags(SI32 attackType) const {
        return attackType >= 0 && attackType < MAX_ATTACKTYPE_NUMBER ? m_targetFlags[attackType] : 0;
    }

private:
    struct Entry {
        char szName[kNameSize];
        SI32 siBulletKind;
        UI32 uiAtb;
    };
    const Entry* Existing(SI32 attackType) const;

    Entry m_entry[MAX_ATTACKTYPE_NUMBER] = {};
    UI32 m_targetFlags[MAX_ATTACKTYPE_NUMBER] = {};
};
