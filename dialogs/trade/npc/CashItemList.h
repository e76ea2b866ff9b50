#pragma once
// The items of an edition that are sold for cash and so may not be sold to an NPC merchant: the item
// uniques of Item/Data/CashItemBuyInfo<L>.txt, L by edition (the Japanese edition has none). The file
// is outside input: the first six lines are headers; each further line's first cell (up to a tab, CR
// or LF, trailing blanks cut) is a decimal unique; a line whose cell is no unique 1 to 32,767 is
// skipped; at most 256 uniques are kept. Lines are read 1,023 bytes at a time.
#include <cstddef>
#include <cstdint>

#include "NLib/NDataTypes.h"

class cltCashItemList {
public:
    static constexpr SI32 kMaxItems = 256;
    static constexpr SI32 kHeaderLines = 6;
    static constexpr size_t kLineBuffer = 1024;

    // The file of the service area; null for the Japanese edition and unknown areas.
    static const char* FileName(UI32 serviceArea);

    // Empties the list and reads the edition's file; a missing or unreadable file leaves it empty.
    void Load(UI32 serviceArea);
    // Empties the list and reads the bytes as the file's contents.
    void LoadFromText(const uint8_t* data, size_t size);
    void Clear() { m_siCount = 0; }

    bool IsCashItem(SI32 unique) const;
    SI32 GetCount() const { return m_siCount; }
    SI16 GetUnique(SI32 i) const { return i >= 0 && i < m_siCount ? m_siUniques[i] : 0; }

private:
    // One line read as the 1,024-byte buffer holds it.
    void TakeLine(const char* line, size_t length, SI32* lineNumber);

    SI16 m_siUniques[kMaxItems] = {};
    SI32 m_siCount = 0;
};
