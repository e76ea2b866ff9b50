#pragma once
// The per-direction message coder of a link. It keeps both ends in step (a running pair of key
// bytes, advanced once per message) and carries a check byte that catches a damaged or missing
// message.
#include "NLib/NDataTypes.h"

struct NCoderKey {
    UI8 uiKeyA;
    UI8 uiKeyB;
};

// Both ends start coder B of every link from this pair. It is not a secret: the coder only
// obscures bytes and gives no confidentiality.
inline constexpr NCoderKey kCoderBStartKey{0x3C, 0xA5};

class NPacketCoder {
public:
    static constexpr UI32 kMaxDecodeSize = 65000;

    void SetKey(UI8 keyA, UI8 keyB) {
        m_keyA = keyA;
        m_keyB = keyB;
    }
    UI8 GetKeyA() const { return m_keyA; }
    UI8 GetKeyB() const { return m_keyB; }

    // Writes the coded message (the length in its size field) to out; msg and out may be the same.
    // The keys advance for every message, whatever its size; a size of 3 or less is copied as is.
    void Encode(const void* msg, void* out);
    // Writes the decoded message to out, except byte 2 (left as it was); msg and out may be the
    // same. False for a size above 65,000 or a check byte that disagrees; the keys advance anyway.
    bool Decode(const void* msg, void* out);

private:
    UI8 m_keyA = 0;
    UI8 m_keyB = 0;
    UI16 m_lastSize = 0;
};
