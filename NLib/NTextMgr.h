#pragma once
// Texts by number. A text-manager file is a UTF-16LE table, TAB between cells and CR LF after each
// row; cell 0 is the key and cell n the text in language column n. The texts of one column are
// converted to the code page into one pool and found by key through a fixed hash table.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NHashTable.h"

class cltTextMgr {
public:
    static constexpr size_t kPoolSize = 512000;
    static constexpr SI32 kBucketCount = 8000;
    static constexpr SI32 kEntryCount = 10000;
    static constexpr SI32 kKeySize = 64;      // at most 63 characters
    static constexpr size_t kTextSize = 1024;  // at most 1,023 bytes

    cltTextMgr() = default;
    ~cltTextMgr() = default;
    cltTextMgr(const cltTextMgr&) = delete;
    cltTextMgr& operator=(const cltTextMgr&) = delete;

    // Starts the pool again from the beginning (allocating it once) with a new, empty key table.
    void Init();
    // A plain file; false when it cannot be read whole.
    bool LoadFile(const char* fileName, SI32 column);
    // A file in the scrambled container; false when it cannot be read or is no container.
    bool LoadNCRFile(const char* fileName, SI32 column);
    // The file's bytes already in memory (UTF-16LE); the loads above end here.
    bool LoadFromMemory(const void* data, size_t size, SI32 column);

    // The text of a key; null when the key is empty or unknown.
    const char* GetText(const char* key) const;
    const char* GetTextOrEmpty(const char* key) const;

    // The first file a load was asked for since Init (empty before): the file a missing text's report
    // names.
    const char* GetFileName() const { return m_szFileName; }

    size_t PoolUsed() const { return m_poolUsed; }
    SI32 TextCount() const { return m_keys.UsedCount(); }

private:
    void Parse(char16_t* text, size_t units, SI32 column);  // in place
    void StoreText(const char* key, char16_t* cell, size_t len);
    void RememberFile(const char* fileName);

    std::unique_ptr<char[]> m_pool;
    size_t m_poolSize = 0;
    NHashTable<const char*, const char*> m_keys;
    size_t m_poolUsed = 0;
    char m_szFileName[64] = {};
};

// The program's instances: the main texts, the item texts and the quest texts (which nothing loads).
extern cltTextMgr g_clTextMgr;
extern cltTextMgr g_clItemTextMgr;
extern cltTextMgr g_clQuestTextMgr;

// Lookups that always give a printable text: a missing one is reported (the key, and the manager's
// file when it loaded one: "3098: TextMgr\TextMgr.txt") and answered with "NULL". With the structure
// flag the key is the number plus 15,000.
const char* GetTxtFromMgr(SI32 number, bool structure = false);
const char* GetHelpTxtFromMgr(SI32 number);  // key: number + 20,000
const char* GetItemTxtFromMgr(SI32 number);
const char* GetQuestTxtFromMgr(const char* key);  // a null key gives "NULL" without a report
