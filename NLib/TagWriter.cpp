/*
 * Builds tag text by formatting one tag at a time and adding it to the end of a fixed buffer. All
 * adding methods end in Append, which alone moves the length and keeps the text terminated.
 * Opening and closing tags are not matched against each other, so correct nesting is up to the
 * order of the caller's calls.
 */
#include "NLib/TagWriter.h"

#include <cinttypes>
#include <cstring>

#include "NLib/NFileUtil.h"

// Each tag is formatted in a 512-byte scratch first (cut at 511 bytes), then appended whole or not at all.

TagWriter::TagWriter(size_t capacity) : m_buf(capacity > 0 ? capacity : 1, '\0') {}

void TagWriter::Clear() {
    m_len = 0;
    m_buf[0] = 0;
}

bool TagWriter::Append(const char* tag) {
    size_t n = std::strlen(tag);
    // The length stays below the buffer size, so the subtraction cannot wrap, and >= reserves the
    // terminator's byte. With a capacity of 8, \"<name>\" (6) fits; a following \"</a>\" (4) is
    // refused because only 2 bytes remain.
    if (n >= m_buf.size() - m_len) return false;
    // The extra byte copied is the terminator, which overwrites the old one.
    std::memcpy(m_buf.data() + m_len, tag, n + 1);
    m_len += n;
    return true;
}

bool TagWriter::OpenTag(const char* name) {
    if (!name) return false;
    char s[512];
    return Append(FormatText512(s, "<%s>", name));
}

bool TagWriter::CloseTag(const char* name) {
    if (!name) return false;
    char s[512];
    return Append(FormatText512(s, "</%s>", name));
}

bool TagWriter::AddInt(const char* name, SI32 value) {
    if (!name) return false;
    char s[512];
    return Append(FormatText512(s, "<%s>%d</%s>", name, value, name));
}

bool TagWriter::AddInt64(const char* name, SI64 value) {
    if (!name) return false;
    char s[512];
    return Append(FormatText512(s, "<%s>%" PRId64 "</%s>", name, value, name));
}

bool TagWriter::AddText(const char* name, const char* text) {
    if (!name || !text) return false;
    char s[512];
    return Append(FormatText512(s, "<%s>%s</%s>", name, text, name));
}
