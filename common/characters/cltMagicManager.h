#pragma once
// The magic kinds as the characters read them. A least form of the magic manager: the records are
// settable; the data files, costs and casting come with combat.
#include <cstring>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_MAGIC_KIND = 115;  // records 0..114; kind 0 is never loaded

struct cltMagicKindRecord {
    char szCode[64];
    char szName[64];
    SI16 siListFlag;
    UI8 uiCategory;  // 2 blessing; 1 and 0 act on a target
    SI32 siDelay;
    SI32 siMana;
    SI32 siMinDamage;
    SI32 siMaxDamage;
    SI32 siRange;
    SI32 siDuration;
    SI16 siMinSkillLevel;
};

class cltMagicManager {
public:
    cltMagicManager() { std::memset(m_clKind, 0, sizeof m_clKind); }

    // Null outside 0..114.
    const cltMagicKindRecord* GetMagicKind(SI32 magic) const {
        return magic >= 0 && magic < MAX_MAGIC_KIND ? &m_clKind[magic] : nullptr;
    }
    bool SetMagicKind(SI32 magic, const cltMagicKindRecord& record) {
        if (magic < 1 || magic >= MAX_MAGIC_KIND) return false;
        m_clKind[magic] = record;
        return true;
    }

private:
    cltMagicKindRecord m_clKind[MAX_MAGIC_KIND];
};
