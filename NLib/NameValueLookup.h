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
