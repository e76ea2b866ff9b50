#pragma once
// The bookkeeping behind the character table: which ids are used and by which kind, a compact list
// of the ids in use, and counts per category. Beside it the unique-to-id table, the one bridge from
// the char unique a server names a character by to the local id.
#include <memory>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_ID_ENTRY = 20000;    // entries kept whatever the id count
constexpr SI32 MAX_CHAR_UNIQUE = 20000;  // char uniques 0..19,999

struct cltIDEntry {
    SI32 siKind = 0;  // 0: the id is free
    UI8 uiPerson = 0;
    UI8 uiMiddle = 0;
};

class cltIDManager {
public:
    // Ids 0..count-1; range 1 is 1..firstBound-1, range 2 firstBound..firstBound+secondSize-1, range 3
    // the rest.
    cltIDManager(SI32 idCount, SI32 firstBound, SI32 secondSize);
    cltIDManager(const cltIDManager&) = delete;
    cltIDManager& operator=(const cltIDManager&) = delete;

    // The position in the active list, or -1: a full list, an id outside 0..count-1, or an id in use
    // (in server mode that is logged to Config\ErrorLog.log; the entry stays as it was).
    SI32 AddChar(SI32 id, SI32 kind, bool person, bool middle);
    // 1 when the id was in the active list and is now free. The last id takes the freed place.
    SI32 DelChar(SI32 id);
    // The lowest free id of range 1, range 2, or range 3 (any other value); 0 when it is full.
    SI32 FindFreeId(SI32 range) const;
    // Ids 1..19,999 whose entry holds a kind, whatever the id count.
    bool IsUsed(SI32 id) const { return id >= 1 && id < MAX_ID_ENTRY && m_clEntry[id].siKind != 0; }
    // The i-th id of the active list; 0 past its end.
    SI32 GetActiveId(SI32 i) const;
    // The same answer read in place, for the frame's walk (it reads the list three times an id).
    SI32 ActiveIdAt(SI32 i) const { return i >= 0 && i < m_siActiveCount ? m_siActive[i] : 0; }
    // The id's position in the active list, or -1 when it is not in it.
    SI32 GetActivePos(SI32 id) const;
    SI32 GetMaxId() const { return m_siIdCount; }
    SI32 GetActiveNum() const { return m_siActiveCount; }

    SI32 GetPersonNum() const { return m_siPersonCount; }
    SI32 GetOtherNum() const { return m_siOtherCount; }
    SI32 GetMiddleNum() const { return m_siMiddleCount; }
    SI32 GetAwakeNum() const { return m_siAwakeCount; }
    void IncPersonNum() { ++m_siPersonCount; }
    void DecPersonNum() { --m_siPersonCount; }
    void IncOtherNum() { ++m_siOtherCount; }
    void DecOtherNum() { --m_siOtherCount; }
    void IncMiddleNum() { ++m_siMiddleCount; }
    void DecMiddleNum() { --m_siMiddleCount; }
    void IncAwakeNum() { ++m_siAwakeCount; }
    void DecAwakeNum() { --m_siAwakeCount; }
    SI32 GetTotalNum() const { return m_siPersonCount + m_siOtherCount + m_siMiddleCount; }

    // Entries 0..19,999; others are ignored.
    void ClearEntry(SI32 id);
    void SetEntry(SI32 id, SI32 kind, bool person, bool middle);
    const cltIDEntry* GetEntry(SI32 id) const { return id >= 0 && id < MAX_ID_ENTRY ? &m_clEntry[id] : nullptr; }

private:
    SI32 m_siIdCount;
    SI32 m_siFirstBound;
    SI32 m_siSecondSize;
    cltIDEntry m_clEntry[MAX_ID_ENTRY];
    std::unique_ptr<SI32[]> m_siActive;
    std::unique_ptr<SI32[]> m_siActiveAt;  // id -> its place in m_siActive, checked on use
    SI32 m_siActiveCount = 0;
    SI32 m_siPersonCount = 0;
    SI32 m_siOtherCount = 0;
    SI32 m_siMiddleCount = 0;
    SI32 m_siAwakeCount = 0;
};

// The unique-to-id table. Set-up writes any char unique 0..19,999; readers ask 1..19,999 and get 0
// for an unknown character or a char unique outside.
void SetCharIdOfUnique(SI32 charUnique, SI32 id);
void ClearCharIdOfUnique(SI32 charUnique);
SI32 GetCharIdOfUnique(SI32 charUnique);
// Empties the whole table (tests; the program never does).
void ResetCharUniqueTable();
