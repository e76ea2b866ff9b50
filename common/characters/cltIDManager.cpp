/*
 * Tracks used ids in two views that AddChar and DelChar change together: an entry per id, telling
 * whether it is taken, and a gapless list of active ids for walking. A reverse index gives an id's
 * place in that list. FindFreeId only proposes an id; AddChar takes it. The unique-to-id table is
 * a separate global that the manager never touches, so it needs its own calls.
 */
#include "common/characters/cltIDManager.h"

#include <new>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"

namespace {
SI32 g_siCharIdOfUnique[MAX_CHAR_UNIQUE] = {};
}

void SetCharIdOfUnique(SI32 charUnique, SI32 id) {
    if (charUnique >= 0 && charUnique < MAX_CHAR_UNIQUE) g_siCharIdOfUnique[charUnique] = id;
}

void ClearCharIdOfUnique(SI32 charUnique) { SetCharIdOfUnique(charUnique, 0); }

SI32 GetCharIdOfUnique(SI32 charUnique) {
    return charUnique >= 1 && charUnique < MAX_CHAR_UNIQUE ? g_siCharIdOfUnique[charUnique] : 0;
}

void ResetCharUniqueTable() {
    for (SI32& id : g_siCharIdOfUnique) id = 0;
}

// The clamped count comes first because it sizes both arrays; it also keeps accepted ids inside
// m_clEntry.
cltIDManager::cltIDManager(SI32 idCount, SI32 firstBound, SI32 secondSize)
    : m_siIdCount(idCount < 0 ? 0 : (idCount > MAX_ID_ENTRY ? MAX_ID_ENTRY : idCount)),
      m_siFirstBound(firstBound),
      m_siSecondSize(secondSize),
      m_siActive(new (std::nothrow) SI32[m_siIdCount > 0 ? m_siIdCount : 1]()),
      m_siActiveAt(new (std::nothrow) SI32[m_siIdCount > 0 ? m_siIdCount : 1]()) {
    // With a count of 0 every id is refused, so a missing array is never indexed.
    if (!m_siActive || !m_siActiveAt) m_siIdCount = 0;
}

SI32 cltIDManager::AddChar(SI32 id, SI32 kind, bool person, bool middle) {
    if (m_siActiveCount >= m_siIdCount || id < 0 || id >= m_siIdCount) return -1;
    cltIDEntry& e = m_clEntry[id];
    if (e.siKind != 0) {
        // the server logs a taken id; the other programs answer -1 in silence
        if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER)
            LogErrorLine("cltIDManager::AddChar  id:%d kind1:%d kind2:%d", static_cast<int>(id),
                         static_cast<int>(e.siKind), static_cast<int>(kind));
        return -1;
    }
    e.siKind = kind;
    e.uiPerson = person ? 1 : 0;
    e.uiMiddle = middle ? 1 : 0;
    m_siActiveAt[id] = m_siActiveCount;
    m_siActive[m_siActiveCount++] = id;
    // Person wins when both flags are set; DelChar tests in the same order, so the counts stay
    // matched.
    if (person) ++m_siPersonCount;
    else if (middle) ++m_siMiddleCount;
    else ++m_siOtherCount;
    return m_siActiveCount - 1;
}

SI32 cltIDManager::DelChar(SI32 id) {
    if (m_siActiveCount == 0 || id < 0 || id >= m_siIdCount) return 0;
    SI32 at = 0;
    while (at < m_siActiveCount && m_siActive[at] != id) ++at;
    if (at == m_siActiveCount) return 0;
    // Deleting 5 from 5, 8, 9 gives 9, 8, and the place of 9 becomes 0. Positions can therefore
    // change on any delete.
    m_siActive[at] = m_siActive[m_siActiveCount - 1];
    m_siActiveAt[m_siActive[at]] = at;
    m_siActive[m_siActiveCount - 1] = 0;
    --m_siActiveCount;
    cltIDEntry& e = m_clEntry[id];
    if (e.uiPerson) --m_siPersonCount;
    else if (e.uiMiddle) --m_siMiddleCount;
    else --m_siOtherCount;
    e = cltIDEntry();
    return 1;
}

// With a first bound of 100 and a second size of 50, range 2 tries 100 to 149 and range 3 starts
// at 150. Id 0 is never offered, as 0 means full.
SI32 cltIDManager::FindFreeId(SI32 range) const {
    SI32 first, end;
    if (range == 1) {
        first = 1;
        end = m_siFirstBound;
    } else if (range == 2) {
        first = m_siFirstBound;
        end = m_siFirstBound + m_siSecondSize;
    } else {
        first = m_siFirstBound + m_siSecondSize;
        end = m_siIdCount;
    }
    if (first < 1) first = 1;
    if (end > m_siIdCount) end = m_siIdCount;
    for (SI32 id = first; id < end; ++id)
        if (m_clEntry[id].siKind == 0) return id;
    return 0;
}

SI32 cltIDManager::GetActiveId(SI32 i) const {
    if (i < 0 || i >= m_siActiveCount) return 0;
    return m_siActive[i];
}

SI32 cltIDManager::GetActivePos(SI32 id) const {
    if (id < 0 || id >= m_siIdCount) return -1;
    // an id is in the list at most once: AddChar refuses an id in use
    const SI32 at = m_siActiveAt[id];
    // DelChar leaves the freed id's old place behind, so a place counts only if the list still
    // holds this id there.
    return at >= 0 && at < m_siActiveCount && m_siActive[at] == id ? at : -1;
}

void cltIDManager::ClearEntry(SI32 id) {
    if (id >= 0 && id < MAX_ID_ENTRY) m_clEntry[id] = cltIDEntry();
}

// Writes the entry alone; the active list and the counts stay as they were.
void cltIDManager::SetEntry(SI32 id, SI32 kind, bool person, bool middle) {
    if (id < 0 || id >= MAX_ID_ENTRY) return;
    m_clEntry[id].siKind = kind;
    m_clEntry[id].uiPerson = person ? 1 : 0;
    m_clEntry[id].uiMiddle = middle ? 1 : 0;
}
