/*
 * Reads words, characters and numbers from a byte range through one cursor that only moves
 * forward. Each read skips leading blanks first, so calls must follow the order of the fields in
 * the text.
 */
#include "common/characters/HeroTextScanner.h"

#include "NLib/NTextScan.h"

namespace {

bool IsBlank(char c) { return IsBlankChar(static_cast<unsigned char>(c)); }

}  // namespace

void cltHeroTextScanner::SkipBlanks() {
    while (m_p < m_end && IsBlank(*m_p)) ++m_p;
}

bool cltHeroTextScanner::AtEnd() {
    SkipBlanks();
    return m_p >= m_end;
}

void cltHeroTextScanner::Word(char* out, size_t size) {
    SkipBlanks();
    size_t n = 0;
    while (m_p < m_end && !IsBlank(*m_p)) {
        // Keeps one byte for the terminator; the cursor still passes the whole word.
        if (out && n + 1 < size) out[n++] = *m_p;
        ++m_p;
    }
    if (out && size) out[n] = 0;
}

void cltHeroTextScanner::SkipWord() { Word(nullptr, 0); }

char cltHeroTextScanner::Char() {
    SkipBlanks();
    return m_p < m_end ? *m_p++ : 0;
}

SI32 cltHeroTextScanner::Int() {
    SkipBlanks();
    const char* p = m_p;
    bool negative = false;
    if (p < m_end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    // The cursor has not moved yet, so a lone sign is skipped together with its word.
    if (p >= m_end || *p < '0' || *p > '9') {
        SkipWord();
        return 0;
    }
    SI64 value = 0;
    // Digits beyond the 32-bit range are still consumed but no longer added, so the 64-bit value
    // cannot overflow. "12ab" gives 12 and leaves "ab" for the next read.
    for (; p < m_end && *p >= '0' && *p <= '9'; ++p)
        if (value <= SI64(0x80000000)) value = value * 10 + (*p - '0');
    m_p = p;
    if (negative) value = -value;
    if (value > SI64(0x7FFFFFFF)) return 0x7FFFFFFF;
    if (value < -SI64(0x80000000)) return static_cast<SI32>(-SI64(0x80000000));
    return static_cast<SI32>(value);
}
