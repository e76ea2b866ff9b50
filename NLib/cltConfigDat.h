#pragma once
// Config.Dat: a 312-byte record read whole when the file holds exactly one, and written back whole
// when the main object is destroyed. Its first 128 bytes hold the file name; three words follow
// (defaults 10, 2 and 80); the rest is kept as read.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

struct sConfigDatRecord {
    char szFileName[128];
    SI32 siValue[3];
    UI8 uiRest[172];
};
// The stated size holds; the three words are placed right after the name.
static_assert(sizeof(sConfigDatRecord) == 312);
static_assert(offsetof(sConfigDatRecord, siValue) == 128);
static_assert(std::is_trivially_copyable_v<sConfigDatRecord>);

class cltConfigDat {
public:
    // The defaults, then the file's record when it holds one of the right size.
    explicit cltConfigDat(const char* fileName);
    // Writes the record to the file; false when it cannot be written.
    bool WriteBack() const;
    // True when the record came from the file.
    bool WasRead() const { return m_bRead; }

    sConfigDatRecord clRecord{};

private:
    char m_szPath[128] = {};
    bool m_bRead = false;
};
