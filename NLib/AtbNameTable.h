#pragma once
// Attribute names with a bit value each (ATB_, BLOCK_, TILEATB_, ...). A cell names several of them,
// separated by blanks or '|', and stands for the OR of their values.
#include <cstddef>

#include "NLib/NDataTypes.h"

class AtbNameTable {
public:
    static constexpr SI32 kMaxNames = 32;
    static constexpr size_t kNameSize = 64;

    // Adds the name (its first 63 characters) with its value; false, and nothing added, when the
    // table is full or the name is missing.
    bool Add(const char* name, UI32 value);
    // The OR of the values of the names written in the text; unknown words add nothing.
    UI32 Parse(const char* text) const;

    SI32 GetCount() const { return m_siCount; }

private:
    char m_szName[kMaxNames][kNameSize] = {};
    UI32 m_uiValue[kMaxNames] = {};
    SI32 m_siCount = 0;
};
