#include "NLib/NTextTable.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "NLib/NNCRFile.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

inline bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

inline char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// The first n units of [s, limit) equal `word` (lower case) ignoring ASCII case.
bool StartsWithNoCase(const char16_t* s, const char16_t* limit, const char16_t* word, size_t n) {
    if (limit - s < static_cast<ptrdiff_t>(n)) return false;
    for (size_t i = 0; i < n; ++i)
        if (Lower(s[i]) != word[i]) return false;
    return true;
}

// Leading blanks, an optional sign, digits up to the first other character; clamped to the type's
// range like the C library.
template <class T>
T ParseInteger(const char16_t* s, const char16_t* e) {
    while (s < e && IsBlank(*s)) ++s;
    bool negative = false;
    if (s < e && (*s == u'+' || *s == u'-')) negative = *s++ == u'-';
    using U = std::make_unsigned_t<T>;
    const U limit = negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1u
                             : static_cast<U>(std::numeric_limits<T>::max());
    U v = 0;
    bool over = false;
    for (; s < e && *s >= u'0' && *s <= u'9'; ++s) {
        U d = static_cast<U>(*s - u'0');
        if (over || v > (limit - d) / 10u) { over = true; continue; }
        v = v * 10u + d;
    }
    if (over) v = limit;
    if (!negative) return static_cast<T>(v);
    return v == limit ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(v));
}

// A decimal floating-point text as the C library reads it (C locale).
double ParseDouble(const char16_t* s, const char16_t* e) {
    while (s < e && IsBlank(*s)) ++s;
    // The number ends at the first character outside ASCII at the latest.
    char small[96];
    std::string big;
    size_t n = 0;
    while (s + n < e && s[n] != 0 && s[n] < 0x80) ++n;
    char* a = small;
    if (n >= sizeof small) {
        big.resize(n + 1);
        a = big.data();
    }
    for (size_t i = 0; i < n; ++i) a[i] = static_cast<char>(s[i]);
    a[n] = 0;
    const char* p = a;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p == '+' || *p == '-') return 0.0;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return std::strtod(a, nullptr);
    double v = 0;
    auto r = std::from_chars(p, a + n, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) return std::strtod(a, nullptr);
    if (r.ec != std::errc()) return 0.0;
    return negative ? -v : v;
}

using Conversion = void (*)(char16_t* cell, char16_t* cellEnd, void* dest, SI32 size);

void ToInt32(char16_t* s, char16_t* e, void* dest, SI32) {
    SI32 v = ParseInteger<SI32>(s, e);
    std::memcpy(dest, &v, sizeof v);
}

void ToInt64(char16_t* s, char16_t* e, void* dest, SI32) {
    SI64 v = ParseInteger<SI64>(s, e);
    std::memcpy(dest, &v, sizeof v);
}

void ToFloat(char16_t* s, char16_t* e, void* dest, SI32) {
    double d = ParseDouble(s, e);
    float v;
    if (d > FLT_MAX) v = HUGE_VALF;
    else if (d < -FLT_MAX) v = -HUGE_VALF;
    else v = static_cast<float>(d);
    std::memcpy(dest, &v, sizeof v);
}

void ToDouble(char16_t* s, char16_t* e, void* dest, SI32) {
    double v = ParseDouble(s, e);
    std::memcpy(dest, &v, sizeof v);
}

// Backslash + 'r' becomes CR LF on the UTF-16 cell, before conversion: in the double-byte code pages
// a trail byte may be 0x5C, and a walk over the converted bytes would break such characters.
void ToText(char16_t* s, char16_t* e, void* dest, SI32 size) {
    if (size <= 0) return;
    char* out = static_cast<char*>(dest);
    bool ascii = true;
    for (char16_t* p = s; p < e; ++p) {
        if (*p == u'\\' && p + 1 < e && p[1] == u'r') {
            p[0] = u'\r';
            p[1] = u'\n';
            ++p;
        } else if (*p >= 0x80) {
            ascii = false;
        }
    }
    if (!ascii) {
        platform::Utf16ToAnsi(s, static_cast<size_t>(e - s), out, static_cast<size_t>(size));
        return;
    }
    // ASCII is the same in every code page the game uses; longer cells are cut to fit.
    size_t room = static_cast<size_t>(size) - 1;
    size_t i = 0;
    for (; i < room && s + i < e && s[i] != 0; ++i) out[i] = static_cast<char>(s[i]);
    out[i] = 0;
}

void ToWideText(char16_t* s, char16_t* e, void* dest, SI32 size) {
    if (size <= 0) return;
    size_t n = static_cast<size_t>(e - s);
    if (n > static_cast<size_t>(size) - 1) n = static_cast<size_t>(size) - 1;
    char* out = static_cast<char*>(dest);
    std::memcpy(out, s, n * sizeof(char16_t));
    const char16_t zero = 0;
    std::memcpy(out + n * sizeof(char16_t), &zero, sizeof zero);
}

// One conversion per column type; 0 and unknown types have none.
constexpr Conversion kConversions[] = {nullptr, ToInt32, ToInt64, ToFloat, ToDouble, ToText, ToWideText};
constexpr SI32 kLastType = TEXTTABLE_WTEXT;

}  // namespace

void TextTableReader::RememberName(const char* fileName) {
    size_t n = std::strlen(fileName);
    if (n > kFileNameSize - 1) n = kFileNameSize - 1;
    std::memcpy(m_szFileName, fileName, n);
    m_szFileName[n] = 0;
}

char16_t* TextTableReader::Allocate(size_t bytes) {
    Release();
    size_t units = bytes / 2;
    // one unit more for an odd last byte and one zero unit after the end
    m_text.reset(new char16_t[units + 2]);
    m_text[units] = 0;
    m_text[units + 1] = 0;
    m_cell = m_pos = m_text.get();
    m_end = m_pos + units;
    m_bDataFound = false;
    return m_text.get();
}

bool TextTableReader::LoadFile(const char* fileName) {
    if (!fileName) return false;
    FILE* f = platform::OpenFile(fileName, "rb");
    if (!f) return false;
    RememberName(fileName);
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    bool ok = size >= 0 && static_cast<unsigned long>(size) <= std::numeric_limits<UI32>::max() &&
              std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        char16_t* text = Allocate(static_cast<size_t>(size));
        size_t want = static_cast<size_t>(size);
        if (want == 0) std::fgetc(f);  // a folder opens like an empty file; reading it sets the error
        else ok = std::fread(text, 1, want, f) == want;
        ok = ok && !std::ferror(f);
        if (want & 1) m_end[0] = 0;  // the odd byte is not part of the text
    }
    std::fclose(f);
    if (!ok) Release();
    return ok;
}

bool TextTableReader::LoadNCRFile(const char* fileName) {
    FileBuffer file;
    if (!file.Load(fileName)) return false;
    RememberName(fileName);
    sNCRHeader h;
    if (!ReadNCRHeader(file.Data(), file.Size(), true, &h)) return false;
    char16_t* text = Allocate(h.uiBodyLength);
    DescrambleNCR(file.Data() + NCR_HEADER_SIZE, reinterpret_cast<UI8*>(text), h.uiBodyLength, h.uiKey);
    if (h.uiBodyLength & 1) m_end[0] = 0;
    return true;
}

bool TextTableReader::SetBuffer(const void* bytes, size_t length) {
    if (!bytes) length = 0;
    char16_t* text = Allocate(length);
    if (length) std::memcpy(text, bytes, length);
    if (length & 1) m_end[0] = 0;
    return true;
}

void TextTableReader::SetColumns(const TextTableColumn* columns) {
    m_siColumnCount = 0;
    if (!columns) return;
    while (m_siColumnCount < kMaxColumns && columns[m_siColumnCount].type != TEXTTABLE_END) {
        m_columns[m_siColumnCount] = columns[m_siColumnCount];
        ++m_siColumnCount;
    }
}

void TextTableReader::Release() {
    m_text.reset();
    m_cell = m_pos = m_end = nullptr;
    m_bDataFound = false;
}

char16_t* TextTableReader::SkipLine(char16_t* from) const {
    for (char16_t* p = from; p < m_end; ++p)
        if (*p == u'\r') return (m_end - p > 2) ? p + 2 : m_end;
    return m_end;
}

void TextTableReader::FindData() {
    if (!m_text) return;
    char16_t* p = m_pos;
    char16_t* cell = p;
    SI32 index = 0;
    while (p < m_end) {
        char16_t c = *p;
        if (c != u'\t' && c != u'\r') {
            ++p;
            continue;
        }
        *p = 0;
        if (index == 0 && p != cell && StartsWithNoCase(cell, p, u"<data>", 6)) {
            // the title row follows; after a TAB the rest of this row goes as well
            p = (c == u'\t') ? SkipLine(SkipLine(p + 1)) : SkipLine((m_end - p > 2) ? p + 2 : m_end);
            m_cell = m_pos = p;
            m_bDataFound = true;
            return;
        }
        if (c == u'\t') {
            cell = ++p;
            ++index;
        } else {
            p = (m_end - p > 2) ? p + 2 : m_end;
            cell = p;
            index = 0;
        }
    }
    m_cell = m_pos = m_end;
}

void TextTableReader::ZeroColumn(SI32 index) {
    const TextTableColumn& col = m_columns[index];
    if (!col.pDest) return;
    switch (col.type) {
        case TEXTTABLE_INT32:
        case TEXTTABLE_FLOAT: std::memset(col.pDest, 0, 4); break;
        case TEXTTABLE_INT64:
        case TEXTTABLE_DOUBLE: std::memset(col.pDest, 0, 8); break;
        case TEXTTABLE_TEXT:
            if (col.size > 0) std::memset(col.pDest, 0, 1);
            break;
        case TEXTTABLE_WTEXT:
            if (col.size > 0) std::memset(col.pDest, 0, 2);
            break;
        default: break;
    }
}

void TextTableReader::FillColumn(SI32 index, char16_t* cell, char16_t* cellEnd) {
    const TextTableColumn& col = m_columns[index];
    if (!col.pDest || col.type < 1 || col.type > kLastType) return;
    if (cell == cellEnd) {
        ZeroColumn(index);
        return;
    }
    kConversions[col.type](cell, cellEnd, col.pDest, col.size);
}

bool TextTableReader::ReadRow() {
    if (!m_bDataFound) FindData();
    if (!m_text || m_pos >= m_end) return false;
    char16_t* p = m_pos;
    if (*p != 0 && StartsWithNoCase(p, m_end, u"<end>", 5)) {
        m_end = p;
        return false;
    }
    char16_t* cell = p;
    SI32 index = 0;
    while (p < m_end) {
        char16_t c = *p;
        if (c == u'\t') {
            *p = 0;
            if (index < m_siColumnCount) FillColumn(index, cell, p);
            ++index;
            cell = ++p;
        } else if (c == u'\r') {
            *p = 0;
            if (index < m_siColumnCount) FillColumn(index, cell, p);
            ++index;
            p = (m_end - p > 2) ? p + 2 : m_end;
            cell = p;
            break;
        } else {
            ++p;
        }
    }
    for (SI32 i = index; i < m_siColumnCount; ++i) ZeroColumn(i);
    m_cell = cell;
    m_pos = p;
    return true;
}
