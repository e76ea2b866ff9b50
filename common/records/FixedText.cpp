/*
 * Edits zero-terminated texts in fixed buffers, measuring in bytes but cutting and stepping by
 * whole characters of the code page. Copy and Append cut their input to the room there is, Find
 * walks the text character by character, and Replace is built from Find, Mid and Append. The
 * formatted print stands apart from these but cuts an overlong result with the same SafeCutLength.
 */
#include "common/records/FixedText.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/CodePage.h"

namespace {

// Length of the character that starts at s[i] in a text of len bytes (a lone lead byte at the end
// counts as one).
inline size_t CharLength(platform::CodePage cp, const char* s, size_t i, size_t len) {
    return (platform::IsLeadByte(cp, static_cast<unsigned char>(s[i])) && i + 1 < len) ? 2 : 1;
}

}  // namespace

template <SI32 N>
void cltFixedText<N>::Copy(const char* source) {
    if (!source) return;
    size_t len = std::strlen(source);
    size_t n = platform::SafeCutLength(source, len, N - 1);
    std::memmove(m_text, source, n);
    std::memset(m_text + n, 0, N - n);
}

template <SI32 N>
const char* cltFixedText<N>::Append(const char* source) {
    if (!source) return m_text;
    size_t cur = static_cast<size_t>(Length());
    size_t len = std::strlen(source);
    size_t n = platform::SafeCutLength(source, len, N - 1 - cur);
    std::memmove(m_text + cur, source, n);
    m_text[cur + n] = 0;
    m_text[N - 1] = 0;
    return m_text;
}

template <SI32 N>
SI32 cltFixedText<N>::Find(const char* pattern, SI32 start) const {
    if (!pattern || start < 0 || start > N - 1) return -1;
    const size_t len = static_cast<size_t>(Length());
    if (static_cast<size_t>(start) > len) return -1;
    const size_t plen = std::strlen(pattern);
    const platform::CodePage cp = platform::GetCodePage();
    // The walk begins at 0 because a byte in the middle of the text does not show whether it is
    // the second half of a character. A start inside a double-byte character moves on to the next
    // one: start 1 becomes 2 when the first character has two bytes.
    size_t i = 0;
    while (i < static_cast<size_t>(start)) i += CharLength(cp, m_text, i, len);
    for (; i + plen <= len; i += CharLength(cp, m_text, i, len)) {
        if (std::memcmp(m_text + i, pattern, plen) == 0) return static_cast<SI32>(i);
        if (i == len) break;
    }
    return -1;
}

template <SI32 N>
cltFixedText<N> cltFixedText<N>::Mid(SI32 start, SI32 count) const {
    cltFixedText result;
    const SI32 len = Length();
    if (count == N) count = len;
    if (count > N - 1) count = N - 1;
    if (start < 0 || start > N - 2 || count < 0 || start >= len) return result;
    // With N = 32, a text of 31 bytes, start 10 and count 32, count becomes 31 above and 21 here,
    // which is just what is left.
    if (start + count > N - 1) count = N - 1 - start;
    if (count > 0) {
        size_t avail = static_cast<size_t>(len - start);
        size_t take = platform::SafeCutLength(m_text + start, avail, static_cast<size_t>(count));
        std::memcpy(result.m_text, m_text + start, take);
    }
    return result;
}

template <SI32 N>
void cltFixedText<N>::Replace(const char* placeholder, const char* replacement) {
    if (!placeholder || !replacement) return;
    SI32 p = Find(placeholder, 0);
    if (p < 0) return;
    // The result is built in a separate text, so m_text, and a replacement pointing into it, stay
    // intact until the final assignment. An empty placeholder is found at 0, which puts the
    // replacement in front.
    cltFixedText result = Mid(0, p);
    result.Append(replacement);
    result.Append(Mid(p + static_cast<SI32>(std::strlen(placeholder)), N).Get());
    *this = result;
}

// The member bodies are visible only in this file, so a size without a line here fails to link
// once such a member is used.
template class cltFixedText<32>;
template class cltFixedText<100>;
template class cltFixedText<128>;
template class cltFixedText<256>;
template class cltFixedText<512>;
template class cltFixedText<2048>;

void Text1024::Print(const char* format, ...) {
    Clear();
    if (!format) return;
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    int needed = std::vsnprintf(m_text, sizeof m_text, format, args);
    va_end(args);
    if (needed >= static_cast<int>(sizeof m_text)) {
        // Cut the whole text again so that a double-byte character is not split at the end.
        std::string whole(static_cast<size_t>(needed) + 1, '\0');
        std::vsnprintf(whole.data(), whole.size(), format, again);
        size_t n = platform::SafeCutLength(whole.data(), static_cast<size_t>(needed), sizeof m_text - 1);
        std::memcpy(m_text, whole.data(), n);
        std::memset(m_text + n, 0, sizeof m_text - n);
    } else if (needed < 0) {
        Clear();
    }
    va_end(again);
}
