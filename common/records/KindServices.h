#pragma once
// What the kind loader asks of other subsystems: the magic kinds and the attack types by name.
// Combat and the game systems install their own answers; until then the tables are empty (every
// name unknown). The attack types are the main object's one table (pclAttackTypeInfo), filled by its
// owner.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

// A settable table of names by number; numbers outside first..last are never stored.
class cltKindNameList {
public:
    static constexpr size_t kNameSize = 64;

    cltKindNameList(SI32 first, SI32 last);
    // False for a number outside the range; a null name clears the entry.
    bool Set(SI32 number, const char* name);
    void Clear();
    bool IsEmpty() const;
    // The number of the first entry whose name equals the text (with case); -1 when none.
    SI32 Find(const char* name) const;

private:
    SI32 m_first;
    SI32 m_last;
    std::unique_ptr<char[][kNameSize]> m_names;
};

struct cltKindServices {
    // The magic kinds 1..114 of the magic manager.
    cltKindNameList clMagicKinds{1, 114};

    SI32 FindMagicKind(const char* name) const { return clMagicKinds.Find(name); }
    // Through the main object's attack-type table; -1 without one.
    SI32 FindAttackType(const char* name) const;

    // The main object's attack-type table exists and has entries.
    static bool HasAttackTypes();

    void VisitHooks(const NHookVisitor& visit) const {
        visit("clMagicKinds", !clMagicKinds.IsEmpty());
        visit("clAttackTypes", HasAttackTypes());
    }
};

// The one set the kind loader asks.
cltKindServices& KindServices();
