#pragma once
// The client's emoticon table: up to 50 entries, each a name, a chat code (at most 3 characters,
// typed after "~" in a chat line) and the frames of its animation in the emoticon image, loaded from
// Data/EmoticonInfo.txt while the client is created. The main object holds one (pclEmoticonInfo)
// for the chat view, the emoticon dialog and the characters' emoticon effect.
#include <cstddef>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_EMOTICON_NUMBER = 50;
constexpr size_t kEmoticonNameSize = 15;  // 14 bytes and the terminator
constexpr size_t kEmoticonCodeSize = 4;   // 3 bytes and the terminator

class cltEmoticonInfo {
public:
    static constexpr char kFileName[] = "Data/EmoticonInfo.txt";

    cltEmoticonInfo();

    // Empties every entry.
    void Clear();
    // Reads the table (from the container in every known service area): rows in order fill the
    // entries until 50 are stored. A file that cannot be read leaves the table empty.
    void Load(const char* fileName = kFileName);
    // Tests only: entry index (0 to 49): the code cut to 3 bytes, the first frame, the frame count
    // and the hold count. False, and nothing changed, outside 0..49.
    bool SetEntry(SI16 index, const char* code, SI16 firstFrame, SI16 frameCount, SI16 holdCount);

    // Callers pass server numbers too, so every accessor answers empty and 0 outside 0..49.
    const char* GetName(SI16 index) const;
    // The 4-byte code entry of an index; null outside 0..49.
    const char* GetEntry(SI16 index) const;
    SI16 GetFirstFrame(SI16 index) const;
    SI16 GetFrameCount(SI16 index) const;
    SI16 GetHoldCount(SI16 index) const;
    // The index of the first entry whose frame count is below 1, or 50 when all are used.
    SI32 GetCount() const;

private:
    static bool InRange(SI16 index) { return index >= 0 && index < MAX_EMOTICON_NUMBER; }

    char m_szName[MAX_EMOTICON_NUMBER][kEmoticonNameSize];
    char m_szCode[MAX_EMOTICON_NUMBER][kEmoticonCodeSize];
    SI16 m_siFirstFrame[MAX_EMOTICON_NUMBER];
    SI16 m_siFrameCount[MAX_EMOTICON_NUMBER];
    SI16 m_siHoldCount[MAX_EMOTICON_NUMBER];
};
