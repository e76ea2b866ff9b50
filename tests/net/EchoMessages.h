#pragma once
// Messages of the echo runs, made again from their number when they come back: type 100, the
// number in the first four body bytes, then a body that LZF shrinks well (even numbers) or not
// at all (odd numbers).
#include <algorithm>
#include <cstring>

#include "NLib/NPacket.h"

namespace echo {

// The link's first message, from the server: 13 bytes, the user id at offset 5, coder A's key
// bytes at offsets 9 and 10.
constexpr UI16 kKeyMsgType = 1;
constexpr UI16 kKeyMsgSize = 13;
constexpr UI16 kEchoType = 100;

inline UI64 NextRandom(UI64& state) {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

// Writes message number seq of the given total size (at least 5) into out.
inline void MakeEchoMsg(UI32 seq, UI16 size, UI8* out) {
    SetPacketSize(out, size);
    out[2] = 0;
    SetPacketType(out, kEchoType);
    UI8* body = out + 5;
    const size_t n = size - 5u;
    UI64 state = (static_cast<UI64>(seq) + 1) * 0x9E3779B97F4A7C15ull;
    if (seq % 2 == 0) {
        UI8 record[24];
        for (size_t i = 0; i < sizeof record; ++i) record[i] = static_cast<UI8>(seq + i);
        for (size_t at = 0; at < n; at += sizeof record) {
            record[0] = static_cast<UI8>(NextRandom(state));
            std::memcpy(body + at, record, std::min(sizeof record, n - at));
        }
    } else {
        for (size_t at = 0; at < n; at += 8) {
            const UI64 v = NextRandom(state);
            std::memcpy(body + at, &v, std::min<size_t>(8, n - at));
        }
    }
    if (n >= 4) std::memcpy(body, &seq, 4);
}

// True when msg is message number seq of its size, unchanged.
inline bool IsEchoMsg(const UI8* msg, UI32 seq, UI16 size) {
    if (GetPacketSize(msg) != size || GetPacketType(msg) != kEchoType) return false;
    UI8 expect[65536];
    MakeEchoMsg(seq, size, expect);
    return std::memcmp(msg + 3, expect + 3, size - 3u) == 0;
}

}  // namespace echo
