#include "NLib/NTextTable.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "NLib/NLoadFaults.h"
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
inline void RewriteLineBreaks(char16_t* p, char16_t* e) {
    for (; p + 1 < e; ++p)
        if (p[0] == u'\\' && p[1] == u'r') {
            p[0] = u'\r';
            p[1] = u'\n';
            ++p;
        }
}

void ToText(char16_t* s, char16_t* e, void* dest, SI32 size) {
    if (size <= 0) return;
    char* out = static_cast<char*>(dest);
    // ASCII is the same in every code page the game uses, so such cells are copied as they are; as
    // soon as the copy is full its bytes are what any conversion would give, cut to fit.
    const size_t room = static_cast<size_t>(size) - 1;
    size_t o = 0;
    for (char16_t* p = s; p < e && o < room; ++p) {
        char16_t c = *p;
        if (c >= 0x80) {
            RewriteLineBreaks(p, e);
            platform::Utf16ToAnsi(s, static_cast<size_t>(e - s), out, static_cast<size_t>(size));
            return;
        }
        if (c == u'\\' && p + 1 < e && p[1] == u'r') {
            p[0] = c = u'\r';
            p[1] = u'\n';
        }
        if (c == 0) break;
        out[o++] = static_cast<char>(c);
    }
    out[o] = 0;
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

namespace {

enum class FileRead { NotOpened, Failed, Done };

// Reads a whole file into a new text buffer (room for an odd byte and a zero unit after the end) in
// parts, calling onPart(bytes, got) after each, so a caller can work on a part while it is still in
// the cache; onPart may refuse the file.
template <class OnPart>
FileRead ReadTextFile(const char* fileName, std::unique_ptr<char16_t[]>& text, size_t& bytes, OnPart onPart) {
    if (!fileName) return FileRead::NotOpened;
    FILE* f = platform::OpenFile(fileName, "rb");
    if (!f) return FileRead::NotOpened;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    bool ok = size >= 0 && static_cast<unsigned long>(size) <= std::numeric_limits<UI32>::max() &&
              std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes = static_cast<size_t>(size);
        text.reset(new char16_t[bytes / 2 + 2]);
        UI8* raw = reinterpret_cast<UI8*>(text.get());
        constexpr size_t kPart = 256 * 1024;
        if (bytes == 0) std::fgetc(f);  // a folder opens like an empty file; reading it sets the error
        for (size_t got = 0; ok && got < bytes;) {
            size_t want = bytes - got < kPart ? bytes - got : kPart;
            size_t n = std::fread(raw + got, 1, want, f);
            got += n;
            ok = n == want && onPart(raw, got);
        }
        ok = ok && !std::ferror(f);
    }
    std::fclose(f);
    if (!ok) text.reset();
    return ok ? FileRead::Done : FileRead::Failed;
}

}  // namespace

void TextTableReader::TakeText(std::unique_ptr<char16_t[]> text, size_t bytes) {
    Drop();
    const size_t units = bytes / 2;
    text[units] = 0;  // also drops an odd last byte
    text[units + 1] = 0;
    m_text = std::move(text);
    m_cell = m_pos = m_text.get();
    m_end = m_pos + units;
    m_bDataFound = false;
}

namespace {

// A file that is there but does not open is a fault of the start; a missing one is its loader's to
// judge (many tables are optional).
void NoteUnopened(const char* fileName) {
    if (fileName && IsWatchingLoadFaults() && platform::FileExists(fileName)) NoteLoadFault(fileName, 0, "cannot be opened");
}

}  // namespace

bool TextTableReader::LoadFile(const char* fileName) {
    std::unique_ptr<char16_t[]> text;
    size_t bytes = 0;
    FileRead r = ReadTextFile(fileName, text, bytes, [](const UI8*, size_t) { return true; });
    if (r == FileRead::NotOpened) {
        NoteUnopened(fileName);
        return false;
    }
    RememberName(fileName);
    if (r == FileRead::Failed) {
        Drop();
        NoteLoadFault(m_szFileName, 0, "cannot be read whole");
        return false;
    }
    TakeText(std::move(text), bytes);
    return true;
}

bool TextTableReader::LoadNCRFile(const char* fileName) {
    // The body is descrambled over the header part by part, while each part is still in the cache:
    // no second buffer and no second pass over the whole table.
    std::unique_ptr<char16_t[]> text;
    size_t bytes = 0;
    sNCRHeader h{};
    bool haveHeader = false;
    size_t done = 0;  // body bytes descrambled
    NCRDescrambler descrambler(0);
    std::string why = "cannot be read whole";
    FileRead r = ReadTextFile(fileName, text, bytes, [&](UI8* raw, size_t got) {
        if (!haveHeader) {
            if (got < NCR_HEADER_SIZE || !ReadNCRHeader(raw, bytes, true, &h)) {
                why = DescribeNCRFault(raw, got, bytes);
                return false;
            }
            haveHeader = true;
            descrambler = NCRDescrambler(h.uiKey);
        }
        size_t ready = got - NCR_HEADER_SIZE;
        if (ready > h.uiBodyLength) ready = h.uiBodyLength;
        descrambler.Run(raw + NCR_HEADER_SIZE + done, raw + done, ready - done);
        done = ready;
        return true;
    });
    if (r == FileRead::NotOpened) {
        NoteUnopened(fileName);
        return false;
    }
    RememberName(fileName);
    if (r == FileRead::Failed || !haveHeader) {
        NoteLoadFault(m_szFileName, 0, "%s", bytes == 0 ? "is empty" : why.c_str());
        return false;
    }
    TakeText(std::move(text), h.uiBodyLength);
    return true;
}

bool TextTableReader::SetBuffer(const void* bytes, size_t length) {
    if (!bytes) length = 0;
    std::unique_ptr<char16_t[]> text(new char16_t[length / 2 + 2]);
    if (length) std::memcpy(text.get(), bytes, length);
    TakeText(std::move(text), length);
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
    // an empty text is never searched: it has no data row either
    if (m_text && m_pos == m_text.get() && m_end == m_pos && !m_bSearched) NoteLoadFault(m_szFileName, 0, "is empty");
    Drop();
}

void TextTableReader::Drop() {
    m_text.reset();
    m_cell = m_pos = m_end = nullptr;
    m_bDataFound = false;
    m_bSearched = false;
    m_siRow = 0;
}

char16_t* TextTableReader::SkipLine(char16_t* from) const {
    for (char16_t* p = from; p < m_end; ++p)
        if (*p == u'\r') return (m_end - p > 2) ? p + 2 : m_end;
    return m_end;
}

void TextTableReader::FindData() {
    if (!m_text) return;
    m_bSearched = true;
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
    NoteLoadFault(m_szFileName, 0, "has no <data> row: none of its rows can be read");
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
    bool ended = false;
    ++m_siRow;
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
            ended = true;
            break;
        } else {
            ++p;
        }
    }
    // the text ended inside the row: its last cell is lost, and the file was most likely cut
    if (!ended) NoteLoadFault(m_szFileName, m_siRow, "the file ends inside the row (no line end): its last cell is lost");
    for (SI32 i = index; i < m_siColumnCount; ++i) ZeroColumn(i);
    m_cell = cell;
    m_pos = p;
    return true;
}
