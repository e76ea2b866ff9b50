/*
 * Copies a text field that may lack a terminator through a terminated local buffer, because
 * CopyStringN is given no source length to stop at.
 */
#include "common/records/RecordText.h"

#include <cstring>

#include "NLib/NDataTypes.h"
#include "NLib/NString.h"

void CopyRecordText(char* dst, size_t dstSize, const char* src, size_t srcSize) {
    if (!dst || dstSize == 0) return;
    if (!src) {
        dst[0] = 0;
        return;
    }
    char buffer[256];  // record texts are shorter
    size_t n = strnlen(src, srcSize);
    if (n >= sizeof buffer) n = sizeof buffer - 1;
    std::memcpy(buffer, src, n);
    buffer[n] = 0;
    CopyStringN(dst, buffer, static_cast<SI32>(dstSize));
}
