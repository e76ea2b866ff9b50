#include "NLib/NMD5.h"

#include <cstring>

namespace {

constexpr UI32 kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

inline UI32 RotateLeft(UI32 x, int n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

void NMD5::Reset() {
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_bitCount = 0;
    std::memset(m_buffer, 0, sizeof m_buffer);
}

void NMD5::Transform(const UI8 block[64]) {
    UI32 x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = UI32(block[i * 4]) | (UI32(block[i * 4 + 1]) << 8) | (UI32(block[i * 4 + 2]) << 16) |
               (UI32(block[i * 4 + 3]) << 24);
    UI32 a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i) {
        UI32 f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const UI32 next = b + RotateLeft(a + f + kSine[i] + x[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void NMD5::Update(const void* data, size_t length) {
    if (!data || length == 0) return;
    const UI8* p = static_cast<const UI8*>(data);
    size_t used = static_cast<size_t>((m_bitCount / 8) % 64);
    m_bitCount += static_cast<UI64>(length) * 8;
    if (used) {
        const size_t take = length < 64 - used ? length : 64 - used;
        std::memcpy(m_buffer + used, p, take);
        p += take;
        length -= take;
        used += take;
        if (used < 64) return;
        Transform(m_buffer);
    }
    for (; length >= 64; p += 64, length -= 64) Transform(p);
    if (length) std::memcpy(m_buffer, p, length);
}

void NMD5::Final(UI8 digest[16]) {
    UI8 length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<UI8>(m_bitCount >> (8 * i));
    const size_t used = static_cast<size_t>((m_bitCount / 8) % 64);
    static const UI8 kPadding[64] = {0x80};
    Update(kPadding, used < 56 ? 56 - used : 120 - used);
    Update(length, 8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) digest[i * 4 + j] = static_cast<UI8>(m_state[i] >> (8 * j));
}

char* MakeMD5String(const void* data, char* output, size_t length) {
    if (!output) return output;
    NMD5 md5;
    md5.Update(data, length);
    UI8 digest[16];
    md5.Final(digest);
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        output[i * 2] = kHex[digest[i] >> 4];
        output[i * 2 + 1] = kHex[digest[i] & 15];
    }
    output[32] = 0;
    return output;
}
