#include "NLib/NPacketCoder.h"

#include <cstring>

#include "NLib/NPacket.h"

void NPacketCoder::Encode(const void* msg, void* out) {
    const UI8* in = static_cast<const UI8*>(msg);
    UI8* dst = static_cast<UI8*>(out);
    UI8 a = ++m_keyA;
    UI8 b = ++m_keyB;
    UI16 n = GetPacketSize(in);
    m_lastSize = n;
    if (n <= 3) {
        if (dst != in) memmove(dst, in, n);
        return;
    }
    UI8 check = static_cast<UI8>(in[n - 1] + a);
    dst[0] = in[0];
    dst[1] = in[1];
    dst[2] = check;
    UI8 x = a, y = b;
    for (UI32 i = 3; i < n; ++i) {
        UI8 d = in[i];
        x ^= d;
        dst[i] = static_cast<UI8>(x + y);
        y = static_cast<UI8>(y + d);
    }
}

bool NPacketCoder::Decode(const void* msg, void* out) {
    const UI8* in = static_cast<const UI8*>(msg);
    UI8* dst = static_cast<UI8*>(out);
    UI8 a = ++m_keyA;
    UI8 b = ++m_keyB;
    UI16 n = GetPacketSize(in);
    m_lastSize = n;
    if (n > kMaxDecodeSize) return false;
    if (n <= 3) {
        if (dst != in) memmove(dst, in, n);
        return true;
    }
    UI8 check = static_cast<UI8>(in[2] - a);
    dst[0] = in[0];
    dst[1] = in[1];
    UI8 x = a, y = b;
    UI8 p = 0;
    for (UI32 i = 3; i < n; ++i) {
        p = static_cast<UI8>((in[i] - y) ^ x);
        dst[i] = p;
        x ^= p;
        y = static_cast<UI8>(y + p);
    }
    return check == p;
}
