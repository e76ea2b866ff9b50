/*
 * Turns lines of text into typed values, and bytes into hexadecimal or binary digits. There are
 * two routes for a line. SplitLineToTokens fills one shared table that GetLineToken reads, so a
 * token lasts only until the next split. The two scanners instead cut a private copy of the text
 * and pass the tokens to Convert, which steps through tokens, format codes and destinations
 * together and lets Store parse each value. Numbers too large for their destination are clamped,
 * not wrapped.
 */
#include "NLib/NTextScan.h"

#include <locale.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/CodePage.h"

char g_szLineTokens[kLineTokenCount][kLineTokenSize];

namespace {

bool IsFieldEnd(char c) { return c == 0 || c == '\t' || c == '\n' || c == '\r'; }

// Copies len bytes of src as a terminated token of at most size - 1 bytes.
void StoreCut(char* dst, size_t size, const char* src, size_t len) {
    // size must be at least 1, or size - 1 wraps; Convert turns away zero-sized text destinations
    // before they get here.
    size_t n = platform::SafeCutLength(src, len, size - 1);
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 'a' (0x61).
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

const char* SkipBlanks(const char* s) {
    while (IsBlankChar(static_cast<unsigned char>(*s))) ++s;
    return s;
}

// Decimal with the C library's atoi/_atoi64 rules (leading blanks, a sign, digits), saturated at the
// destination's range instead of overflowing.
int64_t ParseDecimal(const char* s, int64_t lo, int64_t hi) {
    s = SkipBlanks(s);
    bool neg = false;
    if (*s == '+' || *s == '-') neg = (*s++ == '-');
    // The magnitude of lo is built without negating lo itself, which would overflow: for
    // INT32_MIN, 2147483647 + 1 = 2147483648.
    uint64_t limit = neg ? static_cast<uint64_t>(-(lo + 1)) + 1 : static_cast<uint64_t>(hi);
    uint64_t v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        unsigned digit = static_cast<unsigned>(*s - '0');
        // Tested before multiplying, so v never passes the limit. With limit 2147483647 and v
        // 214748364, a digit 7 still fits (2147483640 / 10 = 214748364), while an 8 gives
        // 214748363 and saturates.
        if (v > (limit - digit) / 10) { v = limit; break; }
        v = v * 10 + digit;
    }
    if (!neg) return static_cast<int64_t>(v);
    // The magnitude of lo has no positive counterpart in the signed type, so lo is returned
    // directly instead of being negated.
    return v == static_cast<uint64_t>(-(lo + 1)) + 1 ? lo : -static_cast<int64_t>(v);
}

// strtoul with base 16 as a 32-bit unsigned long: an optional 0x, a sign that negates modulo 2^32,
// and 0xFFFFFFFF on overflow.
UI32 ParseHex(const char* s) {
    s = SkipBlanks(s);
    bool neg = false;
    if (*s == '+' || *s == '-') neg = (*s++ == '-');
    // The prefix is skipped only when a hex digit follows; "0xg" is read as the single digit 0.
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && IsHexDigit(s[2])) s += 2;
    uint64_t v = 0;
    for (; IsHexDigit(*s); ++s) {
        v = v * 16 + static_cast<unsigned>(HexDigitValue(*s));
        // Leaving at the first excess digit keeps v far from 64-bit overflow, and the sign is
        // ignored in this case.
        if (v > 0xFFFFFFFFull) return 0xFFFFFFFFu;
    }
    UI32 r = static_cast<UI32>(v);
    // "-1" gives 0xFFFFFFFF.
    return neg ? 0u - r : r;
}

float ParseFloat(const char* s) {
    // Created once and kept, so the decimal point is '.' whatever locale the program has set; the
    // plain strtod is used only if creation failed.
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    double d = c ? strtod_l(s, nullptr, c) : std::strtod(s, nullptr);
    // Converting a finite double beyond the float range is undefined, so such values become
    // infinity explicitly: "1e39" gives HUGE_VALF.
    if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return d < 0 ? -HUGE_VALF : HUGE_VALF;
    return static_cast<float>(d);
}

// The conversion code at *fmt (just after '%'); advances past it. None for an unknown code.
ScanDest::Kind ReadCode(const char*& fmt) {
    switch (*fmt) {
        case 'd': ++fmt; return ScanDest::Int32;
        case 'f': ++fmt; return ScanDest::Float;
        case 'x': ++fmt; return ScanDest::Hex32;
        case 'c': ++fmt; return ScanDest::Char;
        case 's': ++fmt; return ScanDest::Text;
        case 'I':
            if (std::strncmp(fmt, "I64d", 4) == 0) { fmt += 4; return ScanDest::Int64; }
            return ScanDest::None;
        default: return ScanDest::None;
    }
}

// Relies on Convert having matched the kind and checked the pointer. An empty token stores 0 or
// "", as the parsers find no digits and token[0] is the terminator.
void Store(const ScanDest& d, const char* token) {
    switch (d.kind) {
        case ScanDest::Int32: *static_cast<SI32*>(d.ptr) = static_cast<SI32>(ParseDecimal(token, INT32_MIN, INT32_MAX)); break;
        case ScanDest::Int64: *static_cast<SI64*>(d.ptr) = ParseDecimal(token, INT64_MIN, INT64_MAX); break;
        case ScanDest::Float: *static_cast<float*>(d.ptr) = ParseFloat(token); break;
        case ScanDest::Hex32: *static_cast<UI32*>(d.ptr) = ParseHex(token); break;
        case ScanDest::Char: *static_cast<char*>(d.ptr) = token[0]; break;
        case ScanDest::Text: StoreCut(static_cast<char*>(d.ptr), d.size, token, std::strlen(token)); break;
        case ScanDest::None: break;
    }
}

// Fills the destinations from the tokens in the order of the format's codes.
int Convert(const std::vector<const char*>& tokens, const char* format, const ScanDest* dests, size_t count) {
    const char* f = SkipBlanks(format);
    int stored = 0;
    size_t next = 0;
    // Destinations without a token keep their old values: "%d %s" with the single token "7" stores
    // one value and returns 1.
    while (next < tokens.size()) {
        f = SkipBlanks(f);
        if (*f != '%') break;
        ++f;
        if (static_cast<size_t>(stored) >= count) break;
        const ScanDest& d = dests[stored];
        if (d.kind == ScanDest::None || !d.ptr) break;
        ScanDest::Kind code = ReadCode(f);
        // A mismatch stops the scan before anything is written through a pointer of the wrong
        // type.
        if (code == ScanDest::None || code != d.kind) break;
        if (d.kind == ScanDest::Text && d.size == 0) break;
        Store(d, tokens[next++]);
        ++stored;
    }
    return stored;
}

// Cuts blanks off the end of the text.
void TrimEnd(std::string& buf) {
    while (!buf.empty() && IsBlankChar(static_cast<unsigned char>(buf.back()))) buf.pop_back();
}

}  // namespace

void SplitLineToTokens(const char* line) {
    // Only the first byte is cleared, which is enough to make each token an empty string.
    for (auto& token : g_szLineTokens) token[0] = 0;
    if (!line) return;
    int field = 0;
    const char* start = line;
    for (const char* p = line;; ++p) {
        // The terminator counts as a field end, so the last field is stored before the loop
        // breaks. CR and LF each end a field: "a\r\n" gives "a" and two empty fields.
        if (!IsFieldEnd(*p)) continue;
        size_t len = static_cast<size_t>(p - start);
        while (len > 0 && start[len - 1] == ' ') --len;
        if (field < kLineTokenCount) StoreCut(g_szLineTokens[field], kLineTokenSize, start, len);
        ++field;
        if (*p == 0) break;
        start = p + 1;
    }
}

const char* GetLineToken(int index) {
    if (index < 0 || index >= kLineTokenCount) return "";
    return g_szLineTokens[index];
}

int ScanTokensWith(const char* separators, const char* text, const char* format, const ScanDest* dests,
                   size_t count) {
    if (!separators || !text || !format || !*text) return 0;
    char seps[5] = {};
    // Copying at most 4 characters into 5 zeroed bytes keeps the list terminated. With an empty
    // list the whole text is one token.
    std::strncpy(seps, separators, 4);

    size_t len = std::strlen(text);
    std::string buf(text, platform::SafeCutLength(text, len, kScanBufferSize - 1));
    TrimEnd(buf);

    std::vector<const char*> tokens;
    char* p = buf.data();
    char* end = p + buf.size();
    while (p < end) {
        while (p < end && *seps && std::strchr(seps, *p)) ++p;
        if (p == end) break;
        tokens.push_back(p);
        while (p < end && !(*seps && std::strchr(seps, *p))) ++p;
        // The separator is overwritten with a terminator, so tokens point into buf, which must
        // stay unchanged until Convert returns. The last token ends at the string's own
        // terminator.
        if (p < end) *p++ = 0;
    }
    return Convert(tokens, format, dests, count);
}

int ScanFieldsWith(const char* separator, const char* text, const char* format, const ScanDest* dests,
                   size_t count) {
    if (!separator || !*separator || !text || !format || !*text) return 0;
    size_t len = std::strlen(text);
    if (len > kScanFieldsMaxText) return 0;
    std::string buf(text, len);
    // Trimming comes before the separator search, so blank separators at the end are not seen:
    // "5\t" cut at TAB has none left and stores nothing.
    TrimEnd(buf);
    const size_t sepLen = std::strlen(separator);
    if (buf.find(separator) == std::string::npos) return 0;

    // Fields between occurrences; one longer than the field limit ends the list there.
    std::vector<std::string> fields;
    size_t pos = 0;
    while (true) {
        size_t hit = buf.find(separator, pos);
        size_t stop = hit == std::string::npos ? buf.size() : hit;
        // The fields before an overlong one are still converted.
        if (stop - pos > kScanFieldMaxLength) break;
        fields.push_back(buf.substr(pos, stop - pos));
        if (hit == std::string::npos) break;
        pos = hit + sepLen;
    }
    std::vector<const char*> tokens;
    // Pointers are taken only once the list is complete; growing the vector could move the strings
    // and leave earlier pointers dangling.
    for (const std::string& s : fields) tokens.push_back(s.c_str());
    return Convert(tokens, format, dests, count);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

bool HexTextToBytes(UI8* out, size_t outSize, const char* hex) {
    if (!out || !hex) return false;
    for (size_t i = 0; hex[0] && i < outSize; ++i) {
        // An odd last digit becomes the high half: "ABC" gives AB and C0.
        out[i] = static_cast<UI8>(HexDigitValue(hex[0]) * 16 + HexDigitValue(hex[1]));
        hex += hex[1] ? 2 : 1;
    }
    return true;
}

bool BytesToHexText(const UI8* bytes, size_t count, char* out, size_t outSize) {
    // Dividing the room instead of doubling count avoids overflow; outSize 5 admits 2 bytes. The
    // zero check on outSize must come first, or outSize - 1 would wrap.
    if (!bytes || !out || count == 0 || outSize == 0 || count > (outSize - 1) / 2) return false;
    static const char kDigits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < count; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    out[2 * count] = 0;
    return true;
}

bool BytesToBinaryText(const UI8* bytes, size_t count, char* out, size_t outSize) {
    // Unlike the hexadecimal version, a zero count is accepted and gives an empty text.
    if (!bytes || !out || outSize == 0 || count > (outSize - 1) / 8) return false;
    for (size_t i = 0; i < count; ++i)
        for (int bit = 0; bit < 8; ++bit) out[8 * i + bit] = (bytes[i] & (0x80 >> bit)) ? '1' : '0';
    out[8 * count] = 0;
    return true;
}

size_t TextLength(const char* s) { return s ? std::strlen(s) : 0; }

char* CopyTextTo(char* dst, size_t dstSize, const char* src) {
    platform::CopyText(dst, dstSize, src);
    return dst;
}

char* CopyTextN(char* dst, const char* src, size_t n) {
    if (!dst || n == 0) return dst;
    size_t len = 0;
    if (src) while (len < n - 1 && src[len]) ++len;
    if (len) std::memcpy(dst, src, len);
    // The whole rest of dst is zeroed, not just one byte, so dst must really have n bytes. A null
    // src gives all zeros.
    std::memset(dst + len, 0, n - len);
    return dst;
}

bool IsBlankChar(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void ZeroBytes(void* p, size_t n) {
    if (p && n) std::memset(p, 0, n);
}

void CopyPath260(char (&dst)[260], const char* src) { platform::CopyText(dst, sizeof dst, src); }

char CharAt1024(const char (&text)[1024], int pos) {
    if (pos < 0 || pos >= 1024) return 0;
    return text[pos];
}
