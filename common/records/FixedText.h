#pragma once
// Fixed-size texts in the edition's code page. A text of size N holds at most N - 1 bytes and a
// terminator, and its last byte is zero after every operation. Copies, appends and cuts never split
// a double-byte character; searches only match at character starts.
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"

template <SI32 N>
class cltFixedText {
    static_assert(N >= 2);

public:
    cltFixedText() { Clear(); }

    void Clear() { std::memset(m_text, 0, N); }
    // At most N - 1 bytes of the source; the rest of the buffer is zeroed. A null source changes nothing.
    void Copy(const char* source);
    // At most N - 1 - Length() bytes of the source. A null source changes nothing. The text.
    const char* Append(const char* source);
    SI32 Length() const { return static_cast<SI32>(::strnlen(m_text, N - 1)); }
    // Offset of the first occurrence at or after start; -1 for a null pattern, a start outside
    // 0..Length() or no occurrence.
    SI32 Find(const char* pattern, SI32 start) const;
    // count bytes from start; a count of N means up to the end. A start at or past the end gives an
    // empty text.
    cltFixedText Mid(SI32 start, SI32 count) const;
    // Replaces the first occurrence only; the result is cut at N - 1 bytes.
    void Replace(const char* placeholder, const char* replacement);

    const char* Get() const { return m_text; }
    char* GetBuffer() { return m_text; }
    static constexpr SI32 Size() { return N; }

private:
    char m_text[N];
};

using Text32 = cltFixedText<32>;
using Text100 = cltFixedText<100>;
using Text128 = cltFixedText<128>;
using Text256 = cltFixedText<256>;
using Text512 = cltFixedText<512>;
// The quest explanations and the handlers' texts.
using sText2048 = cltFixedText<2048>;

static_assert(sizeof(Text32) == 32 && sizeof(Text100) == 100 && sizeof(Text128) == 128);
static_assert(sizeof(Text256) == 256 && sizeof(Text512) == 512);
static_assert(std::is_trivially_copyable_v<Text128> && std::is_trivially_copyable_v<Text512>);

// A 1,024-byte buffer filled by a formatted print from the program's own formats.
class Text1024 {
public:
    Text1024() { Clear(); }
    void Clear() { std::memset(m_text, 0, sizeof m_text); }
    // Writes at most 1,023 bytes (cut on a character boundary) and a terminator.
    void Print(const char* format, ...) NLIB_PRINTF(2, 3);
    const char* Get() const { return m_text; }

private:
    char m_text[1024];
};
static_assert(sizeof(Text1024) == 1024 && std::is_trivially_copyable_v<Text1024>);

extern template class cltFixedText<32>;
extern template class cltFixedText<100>;
extern template class cltFixedText<128>;
extern template class cltFixedText<256>;
extern template class cltFixedText<512>;
extern template class cltFixedText<2048>;
