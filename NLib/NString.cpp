/*
 * Turns numbers and templates into bounded byte texts. Longer results are pieced together in
 * BoundedText, while the number helpers return an NSmallText by value, built by RadixText or
 * DecimalFormatText. NTextFormatter keeps its partly filled text and its argument count between
 * calls: SetFormat restarts the numbering, then AddArg converts a value and passes it to Replace,
 * so arguments must come in the order of their numbers. FormatNumberWithUnits also depends on
 * ServiceArea.txt, which it opens on each call, and on the text manager for some editions' unit
 * words.
 */
#include "NLib/NString.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

// Appends into a fixed buffer, cutting at its end without splitting a double-byte character.
class BoundedText {
public:
    BoundedText(char* out, size_t size) : m_out(out), m_size(size) {
        if (m_out && m_size > 0) m_out[0] = 0;
    }
    void Append(const char* s, size_t n) {
        // Once a piece has been cut, later ones are ignored. Otherwise, with one byte left, a
        // double-byte character would be dropped and a following "x" would still get in, leaving a
        // gap in the middle of the text.
        if (!m_out || m_size == 0 || m_full || !s) return;
        size_t room = m_size - 1 - m_len;
        size_t take = platform::SafeCutLength(s, n, room);
        if (take < n) m_full = true;
        std::memcpy(m_out + m_len, s, take);
        m_len += take;
        m_out[m_len] = 0;
    }
    void Append(const char* s) {
        if (s) Append(s, std::strlen(s));
    }
    void Append(char c) { Append(&c, 1); }
    size_t Length() const { return m_len; }

private:
    char* m_out;
    size_t m_size;
    size_t m_len = 0;
    bool m_full = false;
};

// Digits of an unsigned magnitude in a radix (2..36), most significant first.
size_t WriteDigits(UI64 magnitude, unsigned radix, char* buf, size_t bufSize) {
    // Radix 2 needs the most room, 64 digits for a full UI64.
    char rev[65];
    size_t n = 0;
    // The body runs once even for 0, which gives "0" and not an empty text.
    do {
        unsigned d = static_cast<unsigned>(magnitude % radix);
        rev[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + (d - 10));
        magnitude /= radix;
    } while (magnitude != 0 && n < sizeof rev);
    // The digits were gathered lowest first and are copied back to front, so a short buffer loses
    // the lowest ones: 64 binary digits in a 64-byte buffer keep the top 63. bufSize must be at
    // least 1 for the terminator.
    size_t len = 0;
    while (n > 0 && len + 1 < bufSize) buf[len++] = rev[--n];
    buf[len] = 0;
    return len;
}

NSmallText RadixText(bool negative, UI64 magnitude, SI32 radix) {
    NSmallText t;
    if (radix < 2 || radix > 36) return t;
    size_t pos = 0;
    if (negative) t.szText[pos++] = '-';
    WriteDigits(magnitude, static_cast<unsigned>(radix), t.szText + pos, NSmallText::kSize - pos);
    return t;
}

NSmallText DecimalFormatText(double value, SI32 width, SI32 precision) {
    // beyond these the text is cut at 62 characters anyway; a negative precision is no precision
    if (width < -100) width = -100;
    if (precision < 0) precision = 0;
    if (precision > 100) precision = 100;
    char format[63];
    // The minus of a negative width becomes the left-align flag: -8 and 2 build "%-8.2f".
    if (width <= 0) std::snprintf(format, sizeof format, "%%%d.%df", width, precision);
    else std::snprintf(format, sizeof format, "%%.%df", precision);
    char text[63];
    // the format is built here from two numbers only
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = std::snprintf(text, sizeof text, format, value);
#pragma GCC diagnostic pop
    NSmallText t;
    // n is the length before any cut and may exceed 62, so the copy goes by the length of the text
    // itself.
    if (n > 0) std::memcpy(t.szText, text, std::strlen(text) + 1);
    return t;
}

}  // namespace

void CopyStringN(char* dst, const char* src, SI32 size) {
    if (!dst) return;
    if (!src) {
        if (size > 0) dst[0] = 0;
        return;
    }
    if (size <= 0) return;
    platform::CopyText(dst, static_cast<size_t>(size), src);
}

void FillTextTemplateList(char* out, size_t outSize, const char* tmpl, const char* const* pairs, size_t count) {
    constexpr size_t kMaxPairs = 32;
    constexpr size_t kNameSize = 64;
    char names[kMaxPairs][kNameSize];
    const char* values[kMaxPairs];
    size_t pairCount = 0;
    // The values are kept as pointers and must stay valid until the return; the names are copied
    // and cut to 63 characters. An odd last name gets a null value, which writes nothing.
    for (size_t i = 0; pairs && i < count && pairs[i] && pairCount < kMaxPairs; i += 2) {
        platform::CopyText(names[pairCount], kNameSize, pairs[i]);
        values[pairCount] = i + 1 < count ? pairs[i + 1] : nullptr;
        ++pairCount;
    }

    BoundedText text(out, outSize);
    if (!tmpl) return;
    const char* p = tmpl;
    // With the pair name and Bob, "Hi #name#!" appends "Hi ", then "Bob", and moves p to "!",
    // which the append after the loop writes.
    while (const char* open = std::strchr(p, '#')) {
        text.Append(p, static_cast<size_t>(open - p));
        const char* name = open + 1;
        const char* close = std::strchr(name, '#');
        if (!close) {  // never closed: the name shows as it is
            p = name;
            break;
        }
        size_t len = static_cast<size_t>(close - name);
        if (len > 0 && len < kNameSize) {
            for (size_t k = 0; k < pairCount; ++k) {
                // The check for the end of the stored name demands equal lengths; without it
                // "#na#" would match the pair "name".
                if (std::strncmp(names[k], name, len) == 0 && names[k][len] == 0) {
                    text.Append(values[k]);
                    break;
                }
            }
        }
        p = close + 1;
    }
    text.Append(p);
}

void FormatNumberWithCommas(SI64 value, char* out, UI16 size, const char* suffix) {
    if (!out || size == 0) return;
    // the magnitude in unsigned arithmetic, so the most negative value has one too
    UI64 magnitude = value < 0 ? 0 - static_cast<UI64>(value) : static_cast<UI64>(value);
    char digits[24];
    size_t n = WriteDigits(magnitude, 10, digits, sizeof digits);
    // The longest result has a sign, 19 digits and 6 commas, 26 characters in all.
    char text[32];
    size_t len = 0;
    if (value < 0) text[len++] = '-';
    for (size_t i = 0; i < n; ++i) {
        text[len++] = digits[i];
        // rest is the number of digits still to come. For 1234567 it is 6 after the 1 and 3 after
        // the 4, which gives 1,234,567.
        size_t rest = n - 1 - i;
        if (rest > 0 && rest % 3 == 0) text[len++] = ',';
    }
    text[len] = 0;
    BoundedText result(out, size);
    result.Append(text, len);
    if (suffix) result.Append(suffix);
}

namespace {

constexpr size_t kUnitSlots = 10;
constexpr size_t kUnitSize = 10;

// The Korean unit words (CP949): ten, hundred, thousand, 10^4, 10^8, 10^12, 10^16, 10^20, 10^24, 10^28.
constexpr const char* kKoreanUnits[kUnitSlots] = {
    "\xBD\xCA", "\xB9\xE9", "\xC3\xB5", "\xB8\xB8", "\xBE\xEF",
    "\xC1\xB6", "\xB0\xE6", "\xC7\xD8", "\xC0\xDA", "\xBE\xE7",
};

enum class UnitWords { Korean, ChinaJapan, Digits };

UnitWords UnitWordsFromServiceAreaFile() {
    char word[64] = " ";
    if (FILE* f = platform::OpenFile("ServiceArea.txt", "r")) {
        if (std::fscanf(f, "%63s", word) != 1) std::strcpy(word, " ");
        std::fclose(f);
    }
    auto startsWith = [&](const char* prefix) { return std::strncmp(word, prefix, std::strlen(prefix)) == 0; };
    // Only the start of the word is compared, unlike the exact match in ServiceAreaFromName. A
    // missing file leaves " ", and that, like SERVICEAREA_TAIWAN or SERVICEAREA_QZTCHINA, falls
    // through to Korean.
    if (startsWith("SERVICEAREA_ENGLISH") || startsWith("SERVICEAREA_EUROPE")) return UnitWords::Digits;
    if (startsWith("SERVICEAREA_CHINA") || startsWith("SERVICEAREA_JAPAN")) return UnitWords::ChinaJapan;
    return UnitWords::Korean;
}

}  // namespace

void FormatNumberWithUnits(SI64 value, char* out, UI16 size, const char* suffix) {
    if (!out || size == 0) return;
    UnitWords kind = UnitWordsFromServiceAreaFile();
    char shortSuffix[8] = {};
    if (suffix) platform::CopyText(shortSuffix, sizeof shortSuffix, suffix);

    BoundedText text(out, size);
    // The digit loop below skips zeros and would write nothing for 0.
    if (value <= 0) {
        text.Append('0');
        text.Append(shortSuffix);
        return;
    }
    if (kind == UnitWords::Digits) {
        // the English and European editions have no unit words: the amount is written in plain digits
        char digits[24];
        text.Append(digits, WriteDigits(static_cast<UI64>(value), 10, digits, sizeof digits));
        text.Append(shortSuffix);
        return;
    }

    char units[kUnitSlots][kUnitSize];
    for (size_t i = 0; i < kUnitSlots; ++i) platform::CopyText(units[i], kUnitSize, kKoreanUnits[i]);
    // Texts 5667 to 5672 replace the first six slots, from ten up to 10^12.
    if (kind == UnitWords::ChinaJapan)
        for (SI32 i = 0; i < 6; ++i) platform::CopyText(units[i], kUnitSize, GetTxtFromMgr(5667 + i));

    // n becomes the number of digits and d the power of ten of the first one: 12345 gives 5 and
    // 10000.
    SI32 n = 0;
    SI64 d = 1;
    for (SI64 v = value; v > 0; v /= 10) ++n;
    for (SI32 i = 1; i < n; ++i) d *= 10;

    for (SI32 k = n; k >= 1; --k) {
        SI64 q = value / d;
        if (q != 0) text.Append(static_cast<char>('0' + q));
        // m is the place inside a group of four: 3, 2 and 1 take the words for thousand, hundred
        // and ten, and 0 ends the group.
        SI32 m = (k - 1) % 4;
        if (m >= 1 && q != 0) text.Append(units[m - 1]);
        if (m == 0 && k > 3) {
            // The slot follows from the place: k of 5, 9 and 13 gives slots 3, 4 and 5, the words
            // for 10^4, 10^8 and 10^12. It is written even for a digit of 0, since 100000 reads as
            // 1, ten, 10^4.
            text.Append(units[1 + (k + 3) / 4]);
            // skip every following group of four zeros (a big unit is written only for a group
            // that has a digit)
            while (k > 4 && (value % d) / (d / 10000) == 0) {
                // k and d move together so that d stays 10^(k-1). For 100000005 the step goes from
                // k = 9 to 5, and no 10^4 word appears before the final 5.
                k -= 4;
                d /= 10000;
            }
        }
        value %= d;
        d /= 10;
        // A remainder of 0 ends the loop only at the last place of a group: in 100000 it is 0
        // right after the first digit, but the 10^4 word is still due.
        if (value == 0 && k % 4 == 1) break;
    }
    text.Append(shortSuffix);
}

// ---------------------------------------------------------------------------------------------------

NSmallText Int64ToText(SI64 value, SI32 radix) {
    if (radix == 10 && value < 0) return RadixText(true, 0 - static_cast<UI64>(value), radix);
    return RadixText(false, static_cast<UI64>(value), radix);
}

NSmallText UInt64ToText(UI64 value, SI32 radix) { return RadixText(false, value, radix); }

NSmallText IntToText(SI32 value, SI32 radix) {
    if (radix == 10 && value < 0) return RadixText(true, 0 - static_cast<UI64>(static_cast<SI64>(value)), radix);
    // The cast to UI32 keeps the bits at 32, so -1 in radix 16 is "ffffffff" and not sixteen
    // letters.
    return RadixText(false, static_cast<UI32>(value), radix);
}

NSmallText UIntToText(UI32 value, SI32 radix) { return RadixText(false, value, radix); }
NSmallText ShortToText(SI16 value, SI32 radix) { return IntToText(value, radix); }
NSmallText UShortToText(UI16 value, SI32 radix) { return IntToText(value, radix); }
// The value is widened to SI32 first, so -1 in radix 16 gives eight letters here too, not "ff".
NSmallText CharToText(SI8 value, SI32 radix) { return IntToText(value, radix); }
NSmallText UCharToText(UI8 value, SI32 radix) { return IntToText(value, radix); }

NSmallText FloatToText(float value, SI32 width, SI32 precision) {
    return DecimalFormatText(static_cast<double>(value), width, precision);
}

NSmallText DoubleToText(double value, SI32 width, SI32 precision) {
    return DecimalFormatText(value, width, precision);
}

SI32 RandomInRange(SI32 low, SI32 high) {
    if (high <= low) return low;
    // Counted in 64 bits because the full SI32 span has 2^32 values. Both ends belong to the
    // range: 1 to 6 gives 6, and a remainder of 5 gives 6.
    SI64 range = static_cast<SI64>(high) - low + 1;
    return static_cast<SI32>(low + platform::GameRand() % range);
}

// ---------------------------------------------------------------------------------------------------

void NTextFormatter::SetFormat(const char* text) {
    // A null format keeps both the old text and the old count.
    if (!text) return;
    platform::CopyText(m_szText, kSize, text);
    m_siArgCount = 0;
}

void NTextFormatter::Replace(const char* value) {
    // The number is used up even when its token is absent: with "{1} {3}" the second argument
    // vanishes and the third still finds its place.
    ++m_siArgCount;
    char token[16];
    std::snprintf(token, sizeof token, "{%d}", m_siArgCount);
    const char* at = platform::FindText(m_szText, token);
    if (!at) return;
    size_t head = static_cast<size_t>(at - m_szText);
    // Built apart from m_szText, because the head and the tail are still read from there.
    char result[kSize];
    BoundedText text(result, kSize);
    text.Append(m_szText, head);
    text.Append(value);
    text.Append(at + std::strlen(token));
    std::memcpy(m_szText, result, text.Length() + 1);
}

void NTextFormatter::AddArg(const char* value) {
    if (value) Replace(value);
}
void NTextFormatter::AddArg(SI8 value) { Replace(CharToText(value)); }
void NTextFormatter::AddArg(UI8 value) { Replace(UCharToText(value)); }
void NTextFormatter::AddArg(SI16 value) { Replace(ShortToText(value)); }
void NTextFormatter::AddArg(UI16 value) { Replace(UShortToText(value)); }
void NTextFormatter::AddArg(SI32 value) { Replace(IntToText(value)); }
void NTextFormatter::AddArg(UI32 value) { Replace(UIntToText(value)); }
void NTextFormatter::AddArg(SI64 value) { Replace(Int64ToText(value)); }
void NTextFormatter::AddArg(UI64 value) { Replace(UInt64ToText(value)); }
void NTextFormatter::AddArg(float value) { Replace(FloatToText(value, -1, 2)); }
void NTextFormatter::AddArg(double value) { Replace(DoubleToText(value, -1, 2)); }

void WipeBytes(void* p, size_t n) {
    // Writes through a volatile pointer count as observable behaviour, whereas a plain memset on a
    // buffer that is not read again may be removed.
    volatile UI8* b = static_cast<volatile UI8*>(p);
    while (n--) *b++ = 0;
}

SI64 ReadWholeNumber(const char* text) {
    if (!text) return 0;
    // strtoll does not clear errno on success, so an ERANGE left by an earlier call would turn a
    // good number into 0.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // end equals text when no digits were found; text after the number is ignored, so "12abc"
    // gives 12.
    return errno == ERANGE || end == text ? 0 : static_cast<SI64>(value);
}
