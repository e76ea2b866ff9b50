#pragma once
// The client's emoticon table: up to 50 entries, each a chat code (at most 3 characters, typed after
// "~" in a chat line) and the frames of its animation in the emoticon image. For now a settable
// table: nothing loads it yet, so until an owner fills it no code matches and no emoticon plays.
// The main object holds one (pclEmoticonInfo) for the chat view and the characters' emoticon effect.
#include <cstddef>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_EMOTICON_NUMBER = 50;
constexpr size_t kEmoticonCodeSize = 4;  // 3 bytes and the terminator

class cltEmoticonInfo {
public:
    cltEmoticonInfo();

    // Empties every entry.
    void Clear();
    // Entry index (0 to 49): the code cut to 3 bytes, the first frame, the frame count and the hold
    // count. False, and nothing changed, outside 0..49.
    bool SetEntry(SI16 index, const char* code, SI16 firstFrame, SI16 frameCount, SI16 holdCount);

    // The 4-byte code entry of an index; null outside 0..49.
    const char* GetEntry(SI16 index) const;
    // The numbers of an index; 0 outside 0..49.
    SI16 GetFirstFrame(SI16 index) const;
    SI16 GetFrameCount(SI16 index) const;
    SI16 GetHoldCount(SI16 index) const;
    // The index of the first entry whose frame count is below 1, or 50 when all are used.
    SI32 GetCount() const;

private:
    static bool InRange(SI16 index) { return index >= 0 && index < MAX_EMOTICON_NUMBER; }

    char m_szCode[MAX_EMOTICON_NUMBER][kEmoticonCodeSize];
    SI16 m_siFirstFrame[MAX_EMOTICON_NUMBER];
    SI16 m_siFrameCount[MAX_EMOTICON_NUMBER];
    SI16 m_siHoldCount[MAX_EMOTICON_NUMBER];
};
