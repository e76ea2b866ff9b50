#pragma once
// Names kept by a number: a key-to-name table and a key-to-record table (a value and a name). A
// key already kept keeps its first entry; the tables only grow while the program runs.
#include <cstring>
#include <unordered_map>

#include "NLib/NDataTypes.h"

constexpr size_t kKeyNameSize = 20;

struct sKeyRecord {
    SI32 siValue = 0;
    char szName[kKeyNameSize] = {};
};

template <class Entry>
class cltKeyCache {
public:
    // False when the key was kept already (its entry stays).
    bool Add(SI32 key, const Entry& entry) { return m_entries.emplace(key, entry).second; }
    const Entry* Find(SI32 key) const {
        auto it = m_entries.find(key);
        return it == m_entries.end() ? nullptr : &it->second;
    }
    size_t Size() const { return m_entries.size(); }

private:
    std::unordered_map<SI32, Entry> m_entries;
};

struct sKeyName {
    char szName[kKeyNameSize] = {};
};
using cltKeyNameCache = cltKeyCache<sKeyName>;
using cltKeyRecordCache = cltKeyCache<sKeyRecord>;

// A name of a fixed field copied bounded and zero-ended.
inline void CopyKeyName(char (&out)[kKeyNameSize], const char* name, size_t field) {
    std::memset(out, 0, sizeof out);
    const size_t n = field < sizeof out - 1 ? field : sizeof out - 1;
    for (size_t i = 0; i < n && name[i]; ++i) out[i] = name[i];
}
