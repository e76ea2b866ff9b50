/*
 * Turns the raw bytes of the two hint files into fixed arrays and orders the file list. Both
 * readers clear their output, skip the head lines and then take cells from LineReader until a
 * malformed line, the end of the data or a full array. Unused entries stay zeroed, which is how
 * callers recognise them. SortFileList runs on a list already read and takes its order from
 * Collate.
 */
#include "dialogs/menus/hint/HintFiles.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "NLib/ServiceArea.h"
#include "platform/CodePage.h"

namespace hintfiles {

namespace {

// Walks a buffer line by line; each line without its LF, cut at kLineMax - 1 bytes.
class LineReader {
public:
    LineReader(const char* bytes, size_t size) : m_pBytes(bytes), m_size(bytes ? size : 0) {}
    bool Next(std::string& line) {
        if (m_pos >= m_size) return false;
        const size_t start = m_pos;
        while (m_pos < m_size && m_pBytes[m_pos] != '\n') ++m_pos;
        const size_t length = m_pos - start;
        // The position moves past the whole line even when the copy below is cut, so the dropped
        // tail does not come back as a line of its own. A CR before the LF stays in the line, and
        // the readers strip it.
        if (m_pos < m_size) ++m_pos;  // the LF
        line.assign(m_pBytes + start, std::min(length, kLineMax - 1));
        // a NUL ends the line as it would in a C text
        if (const size_t nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
        return true;
    }

private:
    const char* m_pBytes;
    size_t m_size;
    size_t m_pos = 0;
};

// Passes size - 1 as the limit for the cut, which leaves room for the closing NUL.
void CopyCell(char* out, size_t size, std::string_view cell) {
    const size_t n = platform::SafeCutLength(cell.data(), cell.size(), size - 1);
    std::memcpy(out, cell.data(), n);
    out[n] = 0;
}

// With fewer than six lines it returns false, and the reader reports 0 entries.
bool SkipHead(LineReader& reader) {
    std::string line;
    for (SI32 i = 0; i < kHeadLines; ++i)
        if (!reader.Next(line)) return false;
    return true;
}

}  // namespace

// Matches the exact value, not single bits: an area combining two editions gets 0.
char LanguageLetter(UI32 area) {
    switch (area) {
        case ConstServiceArea_Korea: return 'K';
        case ConstServiceArea_China: return 'C';
        case ConstServiceArea_Japan: return 'J';
        case ConstServiceArea_English: return 'E';
        case ConstServiceArea_Taiwan: return 'T';
        case ConstServiceArea_USA: return 'U';
        case ConstServiceArea_QZTChina: return 'C';
        case ConstServiceArea_Europe: return 'G';
        default: return 0;
    }
}

SI32 ReadFileList(const char* bytes, size_t size, sHintFileEntry (&out)[kMaxEntries]) {
    std::memset(out, 0, sizeof out);
    LineReader reader(bytes, size);
    if (!SkipHead(reader)) return 0;
    SI32 count = 0;
    std::string line;
    while (count < kMaxEntries && reader.Next(line)) {
        const size_t tab1 = line.find('\t');
        if (tab1 == std::string::npos) break;
        const size_t tab2 = line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) break;
        const std::string_view view(line);
        // Without a closing tab or CR the subtraction gives a huge length, which substr limits to
        // the rest of the line. For "Basics\tbasic\t3\r" the tabs are at 6 and 12, and the number
        // is "3".
        const std::string_view number = view.substr(tab2 + 1, view.find_first_of("\t\r", tab2 + 1) - (tab2 + 1));
        if (number.empty()) break;
        // A skipped line does not advance count, so it takes none of the 20 places.
        if (std::atoi(std::string(number).c_str()) <= 0) continue;
        CopyCell(out[count].szName, kNameSize, view.substr(0, tab1));
        CopyCell(out[count].szKey, kNameSize, view.substr(tab1 + 1, tab2 - tab1 - 1));
        ++count;
    }
    return count;
}

SI32 ReadTopics(const char* bytes, size_t size, sHintTopic (&out)[kMaxEntries]) {
    std::memset(out, 0, sizeof out);
    LineReader reader(bytes, size);
    if (!SkipHead(reader)) return 0;
    SI32 count = 0;
    std::string line;
    while (count < kMaxEntries && reader.Next(line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) break;
        const std::string_view view(line);
        // Runs to the CR or the line's end, so further tabs stay in the key.
        const std::string_view key = view.substr(tab + 1, view.find('\r', tab + 1) - (tab + 1));
        if (key.empty()) break;
        CopyCell(out[count].szTitle, kTitleSize, view.substr(0, tab));
        CopyCell(out[count].szKey, kNameSize, key);
        ++count;
    }
    return count;
}

SI32 Collate(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* y = reinterpret_cast<const unsigned char*>(b ? b : "");
    auto fold = [](unsigned char c) -> unsigned char { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; };
    SI32 caseTie = 0;
    while (*x && *y) {
        // A lead byte right before the NUL counts as a single character, so the step of two below
        // cannot jump over the terminator.
        const bool leadX = platform::IsLeadByte(*x) && x[1], leadY = platform::IsLeadByte(*y) && y[1];
        if (leadX != leadY) return leadX ? 1 : -1;  // a double-byte character after every single byte
        if (leadX) {
            const UI32 cx = (static_cast<UI32>(x[0]) << 8) | x[1], cy = (static_cast<UI32>(y[0]) << 8) | y[1];
            if (cx != cy) return cx < cy ? -1 : 1;
            x += 2, y += 2;
            continue;
        }
        if (fold(*x) != fold(*y)) return fold(*x) < fold(*y) ? -1 : 1;
        // Only the first case difference is kept, and it counts only if nothing else differs: "Ab"
        // against "ab" gives 1, but "Ab" against "abc" gives -1 because the shorter text sorts
        // lower.
        if (caseTie == 0 && *x != *y) caseTie = *x < *y ? 1 : -1;  // lower case first
        ++x, ++y;
    }
    if (*x || *y) return *x ? 1 : -1;
    return caseTie;
}

void SortFileList(sHintFileEntry (&entries)[kMaxEntries]) {
    for (SI32 i = 0; i < kMaxEntries - 1; ++i) {
        if (!entries[i].szKey[0]) continue;
        for (SI32 j = i + 1; j < kMaxEntries; ++j) {
            if (!entries[j].szKey[0]) continue;
            // A negative result moves the greater name forward: a, c, b becomes c, a, b and then
            // c, b, a. Equal names are not swapped.
            if (Collate(entries[i].szName, entries[j].szName) < 0) std::swap(entries[i], entries[j]);
        }
    }
}

}  // namespace hintfiles
