#pragma once
// What the kind loader asks: the attack types by name, from the main object's attack-type table,
// which the create step builds before the kinds load.
#include "NLib/NDataTypes.h"

struct cltKindServices {
    // Through the main object's attack-type table; -1 without one.
    SI32 FindAttackType(const char* name) const;
};

// The one set the kind loader asks.
cltKindServices& KindServices();
