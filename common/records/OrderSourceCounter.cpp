/*
 * Keeps a fixed table of address triples that only grows until Init clears it, and counts how
 * often each one returns.
 */
#include "common/records/OrderSourceCounter.h"

#include <cstring>

#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"

void cltOrderSourceCounter::Init() {
    std::memset(m_entry, 0, sizeof m_entry);
    m_siCount = 0;
    const bool single =
        pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Taiwan | ConstServiceArea_Japan);
    m_siThreshold = single ? 1 : 2;
}

bool cltOrderSourceCounter::Check(const char* address1, const char* address2, const char* hardware) {
    const char* given[3] = {address1, address2, hardware};
    // Zeroed because memcmp later compares the whole buffers, including the bytes behind each
    // terminator.
    char text[3][ORDER_SOURCE_TEXT] = {};
    for (SI32 i = 0; i < 3; ++i) {
        if (!given[i] || !given[i][0]) return false;
        CopyStringN(text[i], given[i], ORDER_SOURCE_TEXT);
    }
    for (SI32 i = 0; i < m_siCount; ++i) {
        Entry& e = m_entry[i];
        if (std::memcmp(e.szText, text, sizeof text) != 0) continue;
        ++e.siRepeat;
        return e.siRepeat >= m_siThreshold;
    }
    if (m_siCount >= MAX_ORDER_SOURCES) return false;
    Entry& e = m_entry[m_siCount++];
    std::memcpy(e.szText, text, sizeof text);
    // The first sighting counts 0, so with threshold 2 the third identical order is the first to
    // answer true.
    e.siRepeat = 0;
    return false;
}
