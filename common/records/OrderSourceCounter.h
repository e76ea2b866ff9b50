#pragma once
// The server's counter of repeated order sources: the stock-order handler passes the two addresses
// and the hardware address of each order, and learns whether that triple has come often enough to
// be held back. Up to 2,000 triples, each with its repeat count.
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_ORDER_SOURCES = 2000;
constexpr SI32 ORDER_SOURCE_TEXT = 20;

class cltOrderSourceCounter {
public:
    cltOrderSourceCounter() { Init(); }

    // Empties the counter; threshold 2, or 1 in service areas 16 and 4.
    void Init();
    // False when a text is missing or empty. A listed triple (all three compared byte for byte)
    // counts once more and answers whether its count has reached the threshold; a new triple is
    // listed with count 0 and answers false, as it does when the counter is full (nothing is added).
    bool Check(const char* address1, const char* address2, const char* hardware);

    SI32 GetCount() const { return m_siCount; }
    SI32 GetThreshold() const { return m_siThreshold; }
    void SetThreshold(SI32 threshold) { m_siThreshold = threshold; }

private:
    struct Entry {
        char szText[3][ORDER_SOURCE_TEXT];
        SI32 siRepeat;
    };
    Entry m_entry[MAX_ORDER_SOURCES];
    SI32 m_siCount;
    SI32 m_siThreshold;
};
