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

    // Room for the library's context, which only NMD5.cpp sees.
    static constexpr size_t kContextSize = 128;

private:
    alignas(8) unsigned char m_ctx[kContextSize];
};

constexpr size_t MD5_STRING_SIZE = 33;  // 32 hexadecimal characters and a NUL

// The digest of length bytes as 32 lowercase hexadecimal characters and a NUL. Returns output.
char* MakeMD5String(const void* data, char (&output)[MD5_STRING_SIZE], size_t length);
