#pragma once
// What the kind loader asks of other subsystems: the attack types by name. The game systems install
// their own answers; until then the table is empty (every name unknown). The attack types are the
// main object's one table (pclAttackTypeInfo), filled by its owner.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltKindServices {

    // Through the main object's attack-type table; -1 without one.
    SI32 FindAttackType(const char* name) const;

    // The main object's attack-type table exists and has entries.
    static bool HasAttackTypes();

    void VisitHooks(const NHookVisitor& visit) const {
        visit("clAttackTypes", HasAttackTypes());
    }
};

// The one set the kind loader asks.
cltKindServices& KindServices();
