#pragma once
#include "NLib/NDataTypes.h"

// What the main object asks of its name table; the table's own library implements it, so the base
// needs no link to it.
class cltNameValueLookup {
public:
    virtual ~cltNameValueLookup() = default;
    // The address of the value registered under the name, null when none.
    virtual const SI32* FindValueAddress(const char* name) const = 0;
};

// What the main object's summon stamina asks of the kind set, whose own library implements it.
class cltKindStaminaLookup {
public:
    virtual ~cltKindStaminaLookup() = default;
    // The kind's fixed summon stamina; false when the kind (its summon form with separate summon
    // forms) has none.
    virtual bool GetFixedSummonStamina(SI32 kind, SI32& stamina) const = 0;
};
