#pragma once
// Named 64-bit values from Data/GlobalValue.dat (money limits, reward uniques, levels): a chained
// hash of 2,000 buckets over a fixed pool of 5,000 names of at most 64 characters. A name's bucket is
// the positional sum of its characters modulo 2,000.
#include "NLib/NDataTypes.h"
#include "NLib/NHashTable.h"

class cltGlobalValueTable {
public:
    static constexpr SI32 kBucketCount = 2000;
    static constexpr SI32 kEntryCount = 5000;
    static constexpr SI32 kNameChars = 64;

    cltGlobalValueTable();
    cltGlobalValueTable(const cltGlobalValueTable&) = delete;
    cltGlobalValueTable& operator=(const cltGlobalValueTable&) = delete;

    // A known name takes the new value; a new one takes a node from the pool (the name cut to 64
    // characters). False for an empty name or when the pool is used up.
    bool Set(const char* name, SI64 value);
    // False for an empty or unknown name.
    bool Find(const char* name, SI64* value) const;
    SI64 Get(const char* name) const;

    SI32 GetUsedCount() const { return m_table.UsedCount(); }
    SI32 GetBucketOf(const char* name) const { return m_table.BucketOf(name); }

private:
    NHashTable<const char*, SI64> m_table;
};
