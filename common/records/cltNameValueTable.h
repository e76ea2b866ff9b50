#pragma once
// The table from constant names (KIND_, ANITYPE_, SOUND_EFFECT_, MAPINDEX_ ...) to numbers. The main
// object owns one; the loaders register names during its create step and resolve name cells through
// it afterwards. Names compare byte for byte, with case; a name registered again takes the new value.
#include "NLib/NDataTypes.h"
#include "NLib/NHashTable.h"
#include "NLib/MainObjectFwd.h"
#include "NLib/NameValueLookup.h"

class cltNameValueTable final : public cltNameValueLookup {
public:
    static constexpr SI32 kBucketCount = 2000;
    static constexpr SI32 kEntryCount = 5000;
    static constexpr SI32 kKeySize = 64;  // at most 63 characters

    cltNameValueTable();
    ~cltNameValueTable() override;
    cltNameValueTable(const cltNameValueTable&) = delete;
    cltNameValueTable& operator=(const cltNameValueTable&) = delete;

    // False for an empty, over-long or unregistered name; the value is then left as it was.
    bool Find(const char* name, SI32* value) const;
    // False for an empty name and when the 5,000 entries are used up. A name of 64 characters or
    // more is refused and reported: cut short it would never be found again and could meet another.
    bool Add(const char* name, SI32 value);
    const SI32* FindValueAddress(const char* name) const override;

    SI32 GetUsedCount() const { return m_table.UsedCount(); }
    SI32 GetBucketOf(const char* name) const { return m_table.BucketOf(name); }

private:
    NHashTable<const char*, SI32> m_table;
};

// Moves on whenever any name table is made, freed or given a name (new or with a new value), so that
// what keeps answers read from a table knows when to read them again.
UI32 NameValueChanges();

// The five fixed lists of the global table (ANITYPE_, TRANSPARENT_MODE_, DEFENCEATB_,
// ConstServiceArea_, MAPINDEX_), registered by the kind loader.
void RegisterFixedNames(cltNameValueTable& table);

// Builds the main object's name table, hands it to the main object and makes it the object's
// lookup; it is freed with the object's managers.
cltNameValueTable* CreateNameValueTable(cltCommonLogic* main);
