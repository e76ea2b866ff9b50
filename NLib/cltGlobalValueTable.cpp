/*
 * Passes names and values to a hash table whose size is fixed when it is built; Find tells a
 * missing name from a stored 0, while Get returns 0 for both.
 */
#include "NLib/cltGlobalValueTable.h"

// One character more than the longest name, for the terminator.
cltGlobalValueTable::cltGlobalValueTable() { m_table.Build(kBucketCount, kEntryCount, kNameChars + 1, NHashTextPositional); }

bool cltGlobalValueTable::Set(const char* name, SI64 value) { return m_table.Insert(name, value); }

bool cltGlobalValueTable::Find(const char* name, SI64* value) const { return m_table.Find(name, value); }

SI64 cltGlobalValueTable::Get(const char* name) const {
    SI64 value = 0;
    return m_table.Find(name, &value) ? value : 0;
}
