/*
 * Reads the emoticon rows into parallel arrays and answers lookups by index. One index names the
 * same emoticon in all five arrays, and Load fills them from 0 upward without gaps. A frame count
 * below 1 marks the end of the used entries, which is how GetCount finds the size without a stored
 * counter.
 */
#include "common/records/cltEmoticonInfo.h"

#include <cstring>

#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"

cltEmoticonInfo::cltEmoticonInfo() { Clear(); }

void cltEmoticonInfo::Clear() {
    // Zeroed arrays mean empty strings and frame counts of 0, so GetCount answers 0 afterwards.
    std::memset(m_szName, 0, sizeof m_szName);
    std::memset(m_szCode, 0, sizeof m_szCode);
    std::memset(m_siFirstFrame, 0, sizeof m_siFirstFrame);
    std::memset(m_siFrameCount, 0, sizeof m_siFrameCount);
    std::memset(m_siHoldCount, 0, sizeof m_siHoldCount);
}

void cltEmoticonInfo::Load(const char* fileName) {
    TextTableReader table;
    // Without a client object the plain file is read.
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!fileName || !(container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) return;
    SI32 unused = 0, first = 0, count = 0, hold = 0;
    char name[kEmoticonNameSize] = {};
    char code[kEmoticonCodeSize] = {};
    // The reader fills these locals on each row, so their order must match the columns of the
    // file. The first number is read but dropped: an entry's index is its row order.
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &unused, 4},
                                       {TEXTTABLE_TEXT, name, sizeof name},
                                       {TEXTTABLE_TEXT, code, sizeof code},
                                       {TEXTTABLE_INT32, &first, 4},
                                       {TEXTTABLE_INT32, &count, 4},
                                       {TEXTTABLE_INT32, &hold, 4},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    SI32 stored = 0;
    while (stored < MAX_EMOTICON_NUMBER && !table.IsEnd()) {
        // A row that cannot be read uses up no entry, so the next good row takes the same index.
        if (!table.ReadRow()) continue;
        std::memcpy(m_szName[stored], name, sizeof name);
        m_szName[stored][kEmoticonNameSize - 1] = 0;
        std::memcpy(m_szCode[stored], code, sizeof code);
        m_szCode[stored][kEmoticonCodeSize - 1] = 0;
        // The table stores 16 bits, so values in the file must fit SI16.
        m_siFirstFrame[stored] = static_cast<SI16>(first);
        m_siFrameCount[stored] = static_cast<SI16>(count);
        m_siHoldCount[stored] = static_cast<SI16>(hold);
        ++stored;
    }
    table.Release();
}

bool cltEmoticonInfo::SetEntry(SI16 index, const char* code, SI16 firstFrame, SI16 frameCount, SI16 holdCount) {
    if (!InRange(index)) return false;
    char* entry = m_szCode[index];
    std::memset(entry, 0, kEmoticonCodeSize);
    // At most 3 bytes are copied into the zeroed entry, so the fourth stays as terminator: "abcde"
    // becomes "abc". A null code leaves it empty.
    if (code) std::memcpy(entry, code, strnlen(code, kEmoticonCodeSize - 1));
    m_siFirstFrame[index] = firstFrame;
    m_siFrameCount[index] = frameCount;
    m_siHoldCount[index] = holdCount;
    return true;
}

const char* cltEmoticonInfo::GetName(SI16 index) const { return InRange(index) ? m_szName[index] : ""; }
const char* cltEmoticonInfo::GetEntry(SI16 index) const { return InRange(index) ? m_szCode[index] : nullptr; }
SI16 cltEmoticonInfo::GetFirstFrame(SI16 index) const { return InRange(index) ? m_siFirstFrame[index] : 0; }
SI16 cltEmoticonInfo::GetFrameCount(SI16 index) const { return InRange(index) ? m_siFrameCount[index] : 0; }
SI16 cltEmoticonInfo::GetHoldCount(SI16 index) const { return InRange(index) ? m_siHoldCount[index] : 0; }

SI32 cltEmoticonInfo::GetCount() const {
    for (SI32 i = 0; i < MAX_EMOTICON_NUMBER; ++i)
        if (m_siFrameCount[i] < 1) return i;
    return MAX_EMOTICON_NUMBER;
}
