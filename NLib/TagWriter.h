#pragma once
// The tag text of the record dumps ("<name>value</name>") in a buffer of fixed capacity. A tag that
// would not fit is refused whole: the call answers false and the text stays as it was.
#include <cstddef>
#include <vector>

#include "NLib/NDataTypes.h"

class TagWriter {
public:
    // capacity counts the terminator, so the text holds at most capacity - 1 bytes.
    explicit TagWriter(size_t capacity);

    bool OpenTag(const char* name);   // "<name>"
    bool CloseTag(const char* name);  // "</name>"
    bool AddInt(const char* name, SI32 value);
    bool AddInt64(const char* name, SI64 value);
    bool AddText(const char* name, const char* text);  // false for a null text

    const char* Text() const { return m_buf.data(); }
    size_t Length() const { return m_len; }
    size_t Capacity() const { return m_buf.size(); }
    void Clear();

private:
    bool Append(const char* tag);

    std::vector<char> m_buf;
    size_t m_len = 0;
};
