#pragma once
// Fixed-size hash tables: a bucket array of linked entries and one entry pool allocated by Build.
// Nothing is allocated after Build; an insert takes an entry from the pool and fails when it is empty.
// Two flavours share the structure: 32-bit integer keys (NHashTable<SI32, V>) and fixed-width text
// keys (NHashTable<const char*, V>). Not thread-safe.
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "NLib/NDataTypes.h"

// The text flavour's default bucket hash: the sum of (position + 1) x character, positions counted
// from 0, each character taken as a signed 8-bit number, as an unsigned 32-bit number.
UI32 NHashTextPositional(const char* key, size_t len);
// A well-mixed text hash (FNV-1a) for owners whose keys crowd the positional sum into few buckets.
UI32 NHashTextMixed(const char* key, size_t len);
// As well mixed, eight bytes at a step, for tables asked on a hot path; buckets differ by machine
// byte order, so nothing stored may depend on them.
UI32 NHashTextWords(const char* key, size_t len);
inline UI32 NHashIdentity(SI32 key) { return static_cast<UI32>(key); }

template <class Key, class Value>
class NHashTable {
    static constexpr bool kText = std::is_same_v<Key, const char*>;
    static_assert(kText || std::is_same_v<Key, SI32>, "keys are SI32 or fixed-width texts");

public:
    using IntHash = UI32 (*)(SI32 key);
    using TextHash = UI32 (*)(const char* key, size_t len);

    struct List;
    struct Entry {
        SI32 siIndex = 0;  // fixed place in the entry array
        Entry* pPrev = nullptr;
        Entry* pNext = nullptr;
        List* pList = nullptr;  // the bucket or the pool it is in
        std::conditional_t<kText, char*, SI32> key{};  // text flavour: the entry's own key slot
        Value value{};
    };
    struct List {
        Entry* pFirst = nullptr;
        Entry* pLast = nullptr;
        SI32 siCount = 0;

        void Append(Entry* e) {
            e->pList = this;
            e->pNext = nullptr;
            e->pPrev = pLast;
            if (pLast) pLast->pNext = e;
            else pFirst = e;
            pLast = e;
            ++siCount;
        }
        Entry* TakeFirst() {
            Entry* e = pFirst;
            if (e) Unlink(e);
            return e;
        }
        // Refuses an entry that lies in another list.
        bool Unlink(Entry* e) {
            if (!e || e->pList != this) return false;
            if (e->pPrev) e->pPrev->pNext = e->pNext;
            else pFirst = e->pNext;
            if (e->pNext) e->pNext->pPrev = e->pPrev;
            else pLast = e->pPrev;
            e->pPrev = e->pNext = nullptr;
            e->pList = nullptr;
            --siCount;
            return true;
        }
    };
    static_assert(std::is_trivially_copyable_v<Value> && std::is_trivially_destructible_v<Value>,
                  "values are numbers or pointers");

    NHashTable() = default;
    ~NHashTable() { Destroy(); }
    NHashTable(const NHashTable&) = delete;
    NHashTable& operator=(const NHashTable&) = delete;

    // Integer flavour.
    bool Build(SI32 bucketCount, SI32 entryCount, IntHash hash = NHashIdentity)
        requires(!kText)
    {
        if (!BuildCommon(bucketCount, entryCount, sizeof(Entry))) return false;
        m_hash = hash ? hash : NHashIdentity;
        return true;
    }

    // Text flavour: keys are kept in slots of keyWidth bytes (at most keyWidth - 1 characters).
    bool Build(SI32 bucketCount, SI32 entryCount, SI32 keyWidth, TextHash hash = NHashTextPositional)
        requires(kText)
    {
        if (keyWidth < 2 || keyWidth > 4096) {
            Destroy();
            return false;
        }
        // each key slot follows its entry, so a lookup reads one place rather than two
        size_t stride = (sizeof(Entry) + static_cast<size_t>(keyWidth) + kLine - 1) / kLine * kLine;
        if (!BuildCommon(bucketCount, entryCount, stride)) return false;
        m_keyWidth = keyWidth;
        m_hash = hash ? hash : NHashTextPositional;
        return true;
    }

    // Gives every entry back to the pool, then frees the buckets and the entries with their keys.
    void Destroy() {
        for (SI32 b = 0; b < m_bucketCount; ++b)
            while (Entry* e = m_buckets[b].TakeFirst()) m_pool.Append(e);
        m_buckets.reset();
        m_entries.reset();
        m_bucketCount = m_entryCount = 0;
        m_stride = 0;
        m_keyWidth = 0;
        m_pool = List{};
    }

    bool IsBuilt() const { return m_bucketCount > 0; }
    SI32 BucketCount() const { return m_bucketCount; }
    SI32 EntryCount() const { return m_entryCount; }
    SI32 FreeCount() const { return m_pool.siCount; }
    SI32 UsedCount() const { return m_entryCount - m_pool.siCount; }

    // A key already present gets the new value; a new key takes an entry from the pool.
    bool Insert(Key key, Value value) {
        Probe p;
        if (!Locate(key, p)) return false;
        if (Entry* e = FindIn(p, key)) {
            e->value = value;
            return true;
        }
        Entry* e = m_pool.TakeFirst();
        if (!e) return false;
        if constexpr (kText) {
            std::memcpy(e->key, key, p.len);
            e->key[p.len] = 0;
        } else {
            e->key = key;
        }
        e->value = value;
        m_buckets[p.bucket].Append(e);
        return true;
    }

    bool Find(Key key, Value* out) const {
        Probe p;
        if (!Locate(key, p)) return false;
        const Entry* e = FindIn(p, key);
        if (!e) return false;
        if (out) *out = e->value;
        return true;
    }

    // The address of the stored value, null when absent.
    const Value* FindValue(Key key) const {
        Probe p;
        if (!Locate(key, p)) return nullptr;
        const Entry* e = FindIn(p, key);
        return e ? &e->value : nullptr;
    }

    bool Remove(Key key) {
        Probe p;
        if (!Locate(key, p)) return false;
        Entry* e = FindIn(p, key);
        if (!e || !m_buckets[p.bucket].Unlink(e)) return false;
        if constexpr (kText) std::memset(e->key, 0, static_cast<size_t>(m_keyWidth));
        m_pool.Append(e);
        return true;
    }

    // The bucket a key falls into (for tests), -1 for a refused key or an unbuilt table.
    SI32 BucketOf(Key key) const {
        Probe p;
        return Locate(key, p) ? static_cast<SI32>(p.bucket) : -1;
    }

private:
    struct Probe {
        UI32 bucket = 0;
        size_t len = 0;  // text flavour: the key's length, cut to the key width
    };

    static constexpr size_t kLine = 64;

    struct BlockFree {
        void operator()(std::byte* p) const { ::operator delete[](p, std::align_val_t{kLine}); }
    };

    bool BuildCommon(SI32 bucketCount, SI32 entryCount, size_t stride) {
        if (m_entries && bucketCount == m_bucketCount && entryCount == m_entryCount && stride == m_stride) {
            // built again in the same shape: the blocks stay, every entry goes back to the pool cleared
            for (SI32 b = 0; b < m_bucketCount; ++b) {
                while (Entry* e = m_buckets[b].TakeFirst()) {
                    if constexpr (kText) std::memset(e->key, 0, stride - sizeof(Entry));
                    e->value = Value{};
                    m_pool.Append(e);
                }
            }
            return true;
        }
        Destroy();
        if (bucketCount <= 0 || entryCount <= 0) return false;
        size_t bytes = static_cast<size_t>(entryCount) * stride;
        m_entries.reset(static_cast<std::byte*>(::operator new[](bytes, std::align_val_t{kLine})));
        std::memset(m_entries.get(), 0, bytes);
        m_buckets.reset(new List[static_cast<size_t>(bucketCount)]);
        m_entryCount = entryCount;
        m_bucketCount = bucketCount;
        m_modMagic = ~UI64{0} / static_cast<UI32>(bucketCount) + 1;
        m_stride = stride;
        for (SI32 i = 0; i < entryCount; ++i) {
            std::byte* place = m_entries.get() + static_cast<size_t>(i) * stride;
            Entry* e = new (place) Entry{};
            e->siIndex = i;
            if constexpr (kText) e->key = reinterpret_cast<char*>(place + sizeof(Entry));
            m_pool.Append(e);
        }
        return true;
    }

    bool Locate(Key key, Probe& p) const {
        if (m_bucketCount <= 0) return false;
        if constexpr (kText) {
            if (!key || !key[0]) return false;
            size_t limit = static_cast<size_t>(m_keyWidth - 1);
            p.len = strnlen(key, limit);
            p.bucket = BucketIndex(m_hash(key, p.len));
        } else {
            p.bucket = BucketIndex(m_hash(key));
        }
        return true;
    }

    // hash mod bucket count without a division (Lemire's remainder by multiplication; exact for
    // 32-bit numbers)
    UI32 BucketIndex(UI32 hash) const {
        UI64 low = m_modMagic * hash;
        return static_cast<UI32>((static_cast<unsigned __int128>(low) * static_cast<UI32>(m_bucketCount)) >> 64);
    }

    Entry* FindIn(const Probe& p, Key key) const {
        for (Entry* e = m_buckets[p.bucket].pFirst; e; e = e->pNext) {
            if constexpr (kText) {
                if (e->key[p.len] == 0 && std::memcmp(e->key, key, p.len) == 0) return e;
            } else {
                if (e->key == key) return e;
            }
        }
        return nullptr;
    }

    std::unique_ptr<std::byte[], BlockFree> m_entries;  // entryCount places of the stride
    SI32 m_entryCount = 0;
    List m_pool;
    std::unique_ptr<List[]> m_buckets;
    SI32 m_bucketCount = 0;
    UI64 m_modMagic = 0;
    std::conditional_t<kText, TextHash, IntHash> m_hash = nullptr;
    SI32 m_keyWidth = 0;
    size_t m_stride = 0;
};

// The client's cache of names by id: up to 1,000 names in 20-byte slots.
class cltNameHashTable {
public:
    static constexpr SI32 kNameSize = 20;

    cltNameHashTable() = default;
    bool Create(SI32 bucketCount, SI32 capacity);
    // An id already present gets its slot rewritten, so re-inserted ids never use up the area.
    bool Insert(SI32 id, const char* name);
    // Copies the name (at most 255 characters, cut to the destination's size).
    bool Find(SI32 id, char* dst, size_t dstSize) const;
    SI32 UsedSlots() const { return m_siUsedBytes / kNameSize; }

private:
    NHashTable<SI32, char*> m_table;
    SI32 m_siCapacity = 0;
    std::unique_ptr<char[]> m_text;
    SI32 m_siUsedBytes = 0;
};

// A cached person entry: a value and a name.
struct cltPersonHashRecord {
    SI32 siValue;
    char szName[20];
};
static_assert(sizeof(cltPersonHashRecord) == 24);
static_assert(offsetof(cltPersonHashRecord, szName) == 4);
static_assert(std::is_trivially_copyable_v<cltPersonHashRecord>);

// The client's cache of person records by id: up to 1,000 records.
class cltPersonHashTable {
public:
    cltPersonHashTable() = default;
    bool Create(SI32 bucketCount, SI32 capacity);
    // An id already present gets its record rewritten rather than a new one, so that repeated
    // answers for one id never use up the 1,000 records.
    bool Insert(SI32 id, const cltPersonHashRecord& record);
    bool Find(SI32 id, cltPersonHashRecord* dst) const;
    SI32 UsedRecords() const { return m_siUsed; }

private:
    NHashTable<SI32, cltPersonHashRecord*> m_table;
    SI32 m_siCapacity = 0;
    std::unique_ptr<cltPersonHashRecord[]> m_records;
    SI32 m_siUsed = 0;
};
