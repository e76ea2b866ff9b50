#pragma once
// The attack types by name, as the kind loader reads them: from the main object's attack-type table,
// which the create step builds before the kinds load.
#include "NLib/NDataTypes.h"

struct cltAttackTypeNames {
    // Through the main object's attack-type table; -1 without one.
    SI32 FindAttackType(const char* name) const;
};

// The one lookup the kind loader asks.
cltAttackTypeNames& AttackTypeNames();
