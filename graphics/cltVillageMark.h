#pragma once
// The village marks: 607 marks in three sprite files of 256, 256 and 95 frames; mark n (from 1) is a
// frame of one of them.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"

class cltVillageMark {
public:
    static constexpr SI32 kMarkCount = 607;
    static constexpr SI32 kFileCount = 3;
    static constexpr SI32 kMarksPerFile[kFileCount] = {256, 256, 95};
    static constexpr size_t kFileNameSize = 260;

    cltVillageMark() = default;
    cltVillageMark(const cltVillageMark&) = delete;
    cltVillageMark& operator=(const cltVillageMark&) = delete;

    // Loads GImg\VillageMark01.Spr to GImg\VillageMark03.Spr; a missing file leaves its sprite empty.
    void Load();
    // The sprite and frame of a mark and the name of its file; null (and no sprite) for marks
    // outside 1..607.
    const char* GetMarkSpr(SI32 mark, CSprFile** spr, SI32* frame);
    // 607, less the marks of each file that is not loaded.
    SI32 GetMarkCount() const;
    void Release();

private:
    CSprFile m_spr[kFileCount];
    char m_szFileName[kFileCount][kFileNameSize] = {};
};
