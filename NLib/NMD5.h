#pragma once
// MD5 (RFC 1321), for the hexadecimal digests that web links and login texts carry.
#include <cstddef>

#include "NLib/NDataTypes.h"

class NMD5 {
public:
    NMD5() { Reset(); }
    void Reset();
    void Update(const void* data, size_t length);
    void Final(UI8 digest[16]);  // the object must be reset before further use

private:
    void Transform(const UI8 block[64]);

    UI32 m_state[4];
    UI64 m_bitCount;
    UI8 m_buffer[64];
};

// The digest of length bytes as 32 lowercase hexadecimal characters and a NUL; output holds 33
// bytes. Returns output.
char* MakeMD5String(const void* data, char* output, size_t length);
