/*
 * Fills the record with the path and the defaults, then overwrites it whole if the file has
 * exactly the record's size; WriteBack saves the public record, with any changes made to it, to
 * the same path.
 */
#include "NLib/cltConfigDat.h"

#include <cstring>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Paths.h"

cltConfigDat::cltConfigDat(const char* fileName) {
    platform::CopyText(m_szPath, sizeof m_szPath, fileName ? fileName : "");
    platform::CopyText(clRecord.szFileName, sizeof clRecord.szFileName, m_szPath);
    clRecord.siValue[0] = 10;
    clRecord.siValue[1] = 2;
    clRecord.siValue[2] = 80;
    std::vector<uint8_t> bytes;
    if (m_szPath[0] && platform::ReadWholeFile(m_szPath, bytes, sizeof(sConfigDatRecord) + 1) &&
        bytes.size() == sizeof(sConfigDatRecord)) {
        // This also replaces the file name set above with the stored one; m_szPath keeps the path
        // for writing.
        std::memcpy(&clRecord, bytes.data(), sizeof clRecord);
        m_bRead = true;
    }
}

bool cltConfigDat::WriteBack() const {
    if (!m_szPath[0]) return false;
    return platform::WriteFileAtomic(m_szPath, &clRecord, sizeof clRecord);
}
