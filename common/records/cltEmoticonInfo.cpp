#include "common/records/cltEmoticonInfo.h"

#include <cstring>

cltEmoticonInfo::cltEmoticonInfo() { Clear(); }

void cltEmoticonInfo::Clear() {
    std::memset(m_szCode, 0, sizeof m_szCode);
    std::memset(m_siFirstFrame, 0, sizeof m_siFirstFrame);
    std::memset(m_siFrameCount, 0, sizeof m_siFrameCount);
    std::memset(m_siHoldCount, 0, sizeof m_siHoldCount);
}

bool cltEmoticonInfo::SetEntry(SI16 index, const char* code, SI16 firstFrame, SI16 frameCount, SI16 holdCount) {
    if (!InRange(index)) return false;
    char* entry = m_szCode[index];
    std::memset(entry, 0, kEmoticonCodeSize);
    if (code) std::memcpy(entry, code, strnlen(code, kEmoticonCodeSize - 1));
    m_siFirstFrame[index] = firstFrame;
    m_siFrameCount[index] = frameCount;
    m_siHoldCount[index] = holdCount;
    return true;
}

const char* cltEmoticonInfo::GetEntry(SI16 index) const { return InRange(index) ? m_szCode[index] : nullptr; }
SI16 cltEmoticonInfo::GetFirstFrame(SI16 index) const { return InRange(index) ? m_siFirstFrame[index] : 0; }
SI16 cltEmoticonInfo::GetFrameCount(SI16 index) const { return InRange(index) ? m_siFrameCount[index] : 0; }
SI16 cltEmoticonInfo::GetHoldCount(SI16 index) const { return InRange(index) ? m_siHoldCount[index] : 0; }

SI32 cltEmoticonInfo::GetCount() const {
    for (SI32 i = 0; i < MAX_EMOTICON_NUMBER; ++i)
        if (m_siFrameCount[i] < 1) return i;
    return MAX_EMOTICON_NUMBER;
}
