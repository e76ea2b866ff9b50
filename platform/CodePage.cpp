/*
 * Converts text between the active code page, UTF-16 and UTF-8 through iconv, and compares,
 * searches and cuts code-page text with regard to its double-byte characters. The active page is
 * one atomic shared by the process and read at the start of a call, while the iconv descriptors
 * belong to each thread. The conversions that return strings go through Convert; the one that
 * fills a caller's buffer drives iconv itself. Walks over bytes must start at a character
 * boundary, since a trail byte can have the value of a lead byte or an ASCII letter.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

std::atomic<CodePage> g_codePage{CodePage::CP1252};

// The conversion directions; each has its own cached descriptor.
enum class Direction { Utf16ToAnsi, AnsiToUtf16, AnsiToUtf8, Utf8ToAnsi, Utf8ToUtf16, AnsiToOther, Count };

// Counts iconv_open calls by this thread, failed ones included.
thread_local size_t t_opens = 0;

// iconv descriptors are not shareable between threads; each thread keeps its own per direction,
// reopened only when the active code page changes.
struct Converter {
    std::string from, to;
    // The value iconv_open returns on failure also means "not open", so the next Get tries again
    // after a failed one.
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    ~Converter() { if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd); }
    iconv_t Get(const char* f, const char* t) {
        if (cd != reinterpret_cast<iconv_t>(-1) && from == f && to == t) {
            // Null arguments put the descriptor back in its initial state, so a conversion that
            // stopped midway does not affect the next.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            return cd;
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
        from = f; to = t;
        // iconv_open takes the target first, the reverse of this method's order.
        cd = iconv_open(t, f);
        ++t_opens;
        return cd;
    }
};

// The calling thread's descriptor for one direction, reset to its initial state.
iconv_t GetConverter(Direction direction, const char* fromName, const char* toName) {
    thread_local Converter conv[static_cast<size_t>(Direction::Count)];
    return conv[static_cast<size_t>(direction)].Get(fromName, toName);
}

// Converts with a replacement for what the target lacks. With a source code page, a character the
// target lacks is skipped whole: a lead byte takes its trail byte with it.
std::string Convert(Direction direction, const char* fromName, const char* toName, const char* data,
                    size_t len, const char* replacement, size_t replLen, size_t unitIn,
                    const CodePage* source = nullptr) {
    iconv_t cd = GetConverter(direction, fromName, toName);
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    out.reserve(len * 2 + 8);
    char* in = const_cast<char*>(data);
    size_t inLeft = len;
    char buf[1024];
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        // iconv moves `in` and `o` past what it converted even when it then fails, so this output
        // is taken before the error is looked at.
        out.append(buf, static_cast<size_t>(o - buf));
        if (r == static_cast<size_t>(-1)) {
            // The buffer is full, which is no fault of the text: go on with an empty buffer from
            // where iconv stopped.
            if (errno == E2BIG) continue;
            // unmappable or broken input: one replacement per input unit
            out.append(replacement, replLen);
            // Two bytes for UTF-16 keep the reading aligned on its units. The smaller of the two
            // counts stops inLeft from wrapping at a cut-off end.
            size_t skip = inLeft < unitIn ? inLeft : unitIn;
            // Without this a trail byte would be read as a character of its own: 0x81 0x41 would
            // leave a replacement and then "A". A second byte below 0x40 is no trail byte here, so
            // it stays and is converted by itself.
            if (source && inLeft >= 2 && IsLeadByte(*source, static_cast<unsigned char>(in[0])) &&
                static_cast<unsigned char>(in[1]) >= 0x40)
                skip = 2;
            in += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* o = buf;
    size_t oLeft = sizeof buf;
    // A null input with an output buffer writes the closing shift sequence, for targets that have
    // shift states.
    iconv(cd, nullptr, nullptr, &o, &oLeft);
    out.append(buf, static_cast<size_t>(o - buf));
    return out;
}

}  // namespace

size_t ConverterOpenCount() { return t_opens; }

CodePage CodePageForServiceArea(uint32_t area) {
    switch (area) {
        case 1: return CodePage::CP949;
        case 2: case 64: return CodePage::CP936;
        case 4: return CodePage::CP932;
        case 16: return CodePage::CP950;
        default: return CodePage::CP1252;
    }
}

const char* CodePageName(CodePage cp) {
    switch (cp) {
        case CodePage::CP949: return "CP949";
        case CodePage::CP936: return "CP936";
        case CodePage::CP932: return "CP932";
        case CodePage::CP950: return "CP950";
        case CodePage::CP1252: break;
    }
    return "CP1252";
}

void SetCodePage(CodePage cp) { g_codePage.store(cp); }
CodePage GetCodePage() { return g_codePage.load(); }

bool IsLeadByte(CodePage cp, unsigned char c) {
    switch (cp) {
        case CodePage::CP949:
        case CodePage::CP936:
        case CodePage::CP950: return c >= 0x81 && c <= 0xFE;
        // The gap from 0xA0 to 0xDF is needed: the half-width katakana there are single bytes.
        case CodePage::CP932: return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        case CodePage::CP1252: break;
    }
    return false;
}

bool IsLeadByte(unsigned char c) { return IsLeadByte(GetCodePage(), c); }

// Gives the longest length up to maxBytes that ends between characters. For two double-byte
// characters and maxBytes 3, i goes from 0 to 2, the next step would reach 4, and the result is 2.
size_t SafeCutLength(const char* s, size_t len, size_t maxBytes) {
    if (len <= maxBytes) return len;
    CodePage cp = GetCodePage();
    size_t i = 0;
    while (i < maxBytes) {
        // A lead byte at the very end has no trail byte and counts as one.
        size_t step = (IsLeadByte(cp, static_cast<unsigned char>(s[i])) && i + 1 < len) ? 2 : 1;
        if (i + step > maxBytes) break;
        i += step;
    }
    return i;
}

bool CopyText(char* dst, size_t dstSize, const char* src) {
    if (!dst || dstSize == 0) return false;
    if (!src) { dst[0] = 0; return true; }
    // never read past dstSize bytes: a fixed field filled to its end has no terminator
    const size_t len = strnlen(src, dstSize);
    size_t n = SafeCutLength(src, len, dstSize - 1);
    // memmove allows the source and the destination to overlap.
    std::memmove(dst, src, n);
    dst[n] = 0;
    // False when the text was cut. With dstSize 4, "abc" gives len 3 and n 3, while "abcd" gives
    // len 4 and n 3.
    return n == len;
}

// Folds byte by byte without looking at the code page, so a trail byte in the letter range would
// be folded too; EqualNoCaseText is the one for double-byte text.
bool EqualNoCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

namespace {

constexpr uint64_t kHighBits = 0x8080808080808080ull;
constexpr uint64_t kEachByte = 0x0101010101010101ull;

// Eight bytes below 0x80 with their capitals made small: a byte gets 0x20 when it is 'A'..'Z'.
uint64_t LowerAscii8(uint64_t w) {
    // Adds 0x3F to each byte, so the high bit is set from 'A' on: 0x41 + 0x3F = 0x80. The largest
    // byte, 0x7F, gives 0xBE, so nothing carries into its neighbour; this is why the bytes must be
    // below 0x80.
    const uint64_t fromA = w + (0x80 - 'A') * kEachByte;
    // Adds 0x25, which sets the high bit just past 'Z': 0x5A gives 0x7F and 0x5B gives 0x80.
    const uint64_t pastZ = w + (0x80 - 'Z' - 1) * kEachByte;
    // The high bit left on capitals, 0x80, moves down two places to 0x20, turning 0x41 into 0x61.
    return w | (((fromA & ~pastZ) & kHighBits) >> 2);
}

}  // namespace

bool EqualNoCaseText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    size_t i = 0;
    // plain ASCII eight bytes at a step: no byte below 0x80 leads a double-byte character
    for (; i + 8 <= a.size(); i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a.data() + i, sizeof x);
        std::memcpy(&y, b.data() + i, sizeof y);
        // The bytes before i were plain ASCII, so the loop below starts at a character boundary.
        if ((x | y) & kHighBits) break;
        if (LowerAscii8(x) != LowerAscii8(y)) return false;
    }
    const CodePage cp = GetCodePage();
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    for (; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // Trail bytes are not folded: 0x81 0x41 and 0x81 0x61 are different characters. Testing x
        // is enough, because if just y is a lead byte, the folded comparison below finds the two
        // unequal.
        if (IsLeadByte(cp, x) && i + 1 < a.size()) {
            // the lead bytes and the trail bytes as they are
            if (x != y || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        if (fold(x) != fold(y)) return false;
    }
    return true;
}

const char* FindChar(const char* s, char c) {
    if (!s) return nullptr;
    CodePage cp = GetCodePage();
    for (; *s; ++s) {
        if (*s == c) return s;
        // Steps over the trail byte, which in CP932 can be 0x5C, the value of a backslash, and
        // would match falsely. The test of s[1] keeps the walk from jumping over the terminator.
        if (IsLeadByte(cp, static_cast<unsigned char>(*s)) && s[1]) ++s;
    }
    // As with strchr, a search for the zero character finds the terminator.
    return c == 0 ? s : nullptr;
}

const char* FindText(const char* s, const char* what) {
    if (!s || !what) return nullptr;
    size_t n = std::strlen(what);
    if (n == 0) return s;
    CodePage cp = GetCodePage();
    for (; *s; ++s) {
        // Tried at character starts only, so a match cannot begin in a trail byte. strncmp stops
        // at the terminator and does not read beyond it.
        if (std::strncmp(s, what, n) == 0) return s;
        if (IsLeadByte(cp, static_cast<unsigned char>(*s)) && s[1]) ++s;
    }
    return nullptr;
}

std::string Utf16ToAnsi(std::u16string_view src) {
    return Convert(Direction::Utf16ToAnsi, "UTF-16LE", CodePageName(GetCodePage()),
                   reinterpret_cast<const char*>(src.data()), src.size() * 2, "?", 1, 2);
}

// Returns the bytes written without the terminator. Reading stops at srcLen or the first zero
// unit, whichever comes first.
size_t Utf16ToAnsi(const char16_t* src, size_t srcLen, char* dst, size_t dstSize) {
    if (!dst || dstSize == 0) return 0;
    dst[0] = 0;
    if (!src) return 0;
    size_t n = 0;
    bool ascii = true;
    for (; n < srcLen && src[n]; ++n)
        if (src[n] >= 0x80) ascii = false;
    if (ascii) {  // the common cell: every code page keeps ASCII as it is
        size_t cut = n < dstSize - 1 ? n : dstSize - 1;
        for (size_t i = 0; i < cut; ++i) dst[i] = static_cast<char>(src[i]);
        dst[cut] = 0;
        return cut;
    }
    // Straight into the caller's buffer: iconv writes whole characters only, so a cut never splits
    // a double-byte character.
    iconv_t cd = GetConverter(Direction::Utf16ToAnsi, "UTF-16LE", CodePageName(GetCodePage()));
    if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
    char* in = const_cast<char*>(reinterpret_cast<const char*>(src));
    size_t inLeft = n * 2;
    char* out = dst;
    // One byte is held back for the terminator.
    size_t outLeft = dstSize - 1;
    while (inLeft > 0) {
        // Ends when the text is done or the next character does not fit; with one byte left, a
        // double-byte character is dropped whole. Other errors go on to the replacement.
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) || errno == E2BIG) break;
        if (outLeft == 0) break;
        *out++ = '?';  // a character the code page lacks, or a broken surrogate
        --outLeft;
        size_t skip = inLeft < 2 ? inLeft : 2;
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    *out = 0;
    return static_cast<size_t>(out - dst);
}

std::u16string AnsiToUtf16(std::string_view ansi) {
    // The replacement is '?' as a UTF-16LE unit, two bytes with a zero among them, so its length
    // is passed along. Naming the byte order also keeps iconv from writing a byte order mark.
    std::string bytes =
        Convert(Direction::AnsiToUtf16, CodePageName(GetCodePage()), "UTF-16LE", ansi.data(), ansi.size(), "?\0", 2, 1);
    std::u16string out(bytes.size() / 2, u'\0');
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
    return Convert(Direction::AnsiToUtf8, CodePageName(GetCodePage()), "UTF-8", ansi.data(), ansi.size(),
                   "?", 1, 1);
}

std::string Utf8ToAnsi(std::string_view utf8) {
    return Convert(Direction::Utf8ToAnsi, "UTF-8", CodePageName(GetCodePage()), utf8.data(), utf8.size(), "?", 1, 1);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::string bytes = Convert(Direction::Utf8ToUtf16, "UTF-8", "UTF-16LE", utf8.data(), utf8.size(), "?\0", 2, 1);
    std::u16string out(bytes.size() / 2, u'\0');
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

// The targets share one descriptor slot per thread, so alternating between two of them reopens it
// each time.
std::string ConvertFromCodePage(std::string_view text, CodePage from, const char* to) {
    return Convert(Direction::AnsiToOther, CodePageName(from), to ? to : "", text.data(), text.size(), "?", 1, 1,
                   &from);
}

}  // namespace platform
