#include "NLib/NPacketCoder.h"

#include <cstring>

#include "NLib/NPacket.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// Every byte of v set to its byte 15.
inline __m128i LastByteEverywhere(__m128i v) {
    const __m128i high = _mm_unpackhi_epi8(v, v);  // bytes 8..15, each twice
    return _mm_unpackhi_epi64(_mm_shufflehi_epi16(high, 0xFF), _mm_shufflehi_epi16(high, 0xFF));
}

// The coding of 16-byte blocks from offset i on, the running bytes carried from block to block.
// Byte k of a block comes out as (x ^ d0 ^ .. ^ dk) + (y + d0 + .. + d(k-1)): a running xor and a
// running sum, each found for the whole block in four shifted steps. Every block is read whole
// before it is written, so the message may be coded in place.
void EncodeBlocks(const UI8* in, UI8* dst, UI32 n, UI32& i, UI8& x, UI8& y) {
    if (n < 16 || i > n - 16) return;
    __m128i xs = _mm_set1_epi8(static_cast<char>(x));
    __m128i ys = _mm_set1_epi8(static_cast<char>(y));
    for (; i <= n - 16; i += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i px = _mm_xor_si128(d, _mm_slli_si128(d, 1));
        px = _mm_xor_si128(px, _mm_slli_si128(px, 2));
        px = _mm_xor_si128(px, _mm_slli_si128(px, 4));
        px = _mm_xor_si128(px, _mm_slli_si128(px, 8));
        __m128i ps = _mm_add_epi8(d, _mm_slli_si128(d, 1));
        ps = _mm_add_epi8(ps, _mm_slli_si128(ps, 2));
        ps = _mm_add_epi8(ps, _mm_slli_si128(ps, 4));
        ps = _mm_add_epi8(ps, _mm_slli_si128(ps, 8));
        const __m128i xk = _mm_xor_si128(px, xs);  // x after byte k
        const __m128i yk = _mm_add_epi8(ps, ys);   // y after byte k
        const __m128i code = _mm_add_epi8(xk, _mm_sub_epi8(yk, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), code);
        // From the block's own totals, so that one block waits for the last by a single step.
        xs = _mm_xor_si128(xs, LastByteEverywhere(px));
        ys = _mm_add_epi8(ys, LastByteEverywhere(ps));
    }
    x = static_cast<UI8>(_mm_cvtsi128_si32(xs));
    y = static_cast<UI8>(_mm_cvtsi128_si32(ys));
}
#else
void EncodeBlocks(const UI8*, UI8*, UI32, UI32&, UI8&, UI8&) {}
#endif

}  // namespace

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
    UI32 i = 3;
    EncodeBlocks(in, dst, n, i, x, y);
    for (; i < n; ++i) {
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
