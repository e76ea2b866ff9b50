#pragma once
// A fuzz input as a message of a link: the type (the input's first 2 bytes) and the body (the rest);
// the size is the input's. Empty for an input under 2 bytes or one no ring would take.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/NPacket.h"

inline std::vector<UI8> FuzzMessage(const uint8_t* data, size_t size) {
    std::vector<UI8> msg;
    if (size < 2) return msg;
    const size_t total = size - 2 + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return msg;
    msg.resize(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    std::memcpy(msg.data() + 3, data, 2);
    std::memcpy(msg.data() + kPacketHeaderSize, data + 2, size - 2);
    return msg;
}
