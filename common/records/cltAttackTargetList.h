#pragma once
// The characters one landing attack strikes, each with its own copy of the attack, taken out in the
// order they were added. At most 20; more are ignored.
#include "NLib/NDataTypes.h"
#include "common/records/TupleRecords.h"

constexpr SI32 MAX_ATTACK_TARGET = 20;

class cltAttackTargetList {
public:
    void Clear() { siCount = siNext = 0; }
    // False when full (the entry is ignored).
    bool Add(SI32 id, const sAttackInfo& attack) {
        if (siCount >= MAX_ATTACK_TARGET) return false;
        m_entry[siCount++] = {id, attack};
        return true;
    }
    bool Contains(SI32 id) const {
        for (SI32 i = 0; i < siCount; ++i)
            if (m_entry[i].siId == id) return true;
        return false;
    }
    // The oldest entry not yet taken; false when none is left.
    bool TakeFirst(SI32* id, sAttackInfo* attack) {
        if (siNext >= siCount) return false;
        if (id) *id = m_entry[siNext].siId;
        if (attack) *attack = m_entry[siNext].clAttack;
        ++siNext;
        return true;
    }
    SI32 GetCount() const { return siCount - siNext; }

private:
    struct Entry {
        SI32 siId;
        sAttackInfo clAttack;
    };
    Entry m_entry[MAX_ATTACK_TARGET] = {};
    SI32 siCount = 0;
    SI32 siNext = 0;
};
