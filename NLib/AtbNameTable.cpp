/*
 * Stores names and values in fixed arrays and turns a cell's words into the OR of the values
 * found. Matching is exact and case-sensitive, and the first entry added wins for a duplicate
 * name.
 */
#include "NLib/AtbNameTable.h"

#include <cstring>

bool AtbNameTable::Add(const char* name, UI32 value) {
    if (!name || m_siCount >= kMaxNames) return false;
    size_t n = std::strlen(name);
    if (n > kNameSize - 1) n = kNameSize - 1;
    std::memcpy(m_szName[m_siCount], name, n);
    m_szName[m_siCount][n] = 0;
    m_uiValue[m_siCount] = value;
    ++m_siCount;
    return true;
}

UI32 AtbNameTable::Parse(const char* text) const {
    if (!text) return 0;
    UI32 result = 0;
    const char* p = text;
    while (*p) {
        while (*p == ' ' || *p == '|') ++p;
        const char* word = p;
        while (*p && *p != ' ' && *p != '|') ++p;
        size_t len = static_cast<size_t>(p - word);
        if (len == 0 || len > kNameSize - 1) continue;
        for (SI32 i = 0; i < m_siCount; ++i) {
            // The word has no terminator of its own, so the zero test rejects longer names that
            // merely begin with it.
            if (std::strncmp(m_szName[i], word, len) == 0 && m_szName[i][len] == 0) {
                result |= m_uiValue[i];
                break;
            }
        }
    }
    return result;
}
