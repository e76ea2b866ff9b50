// Arbitrary client messages handed to the server's request dispatch as a client session's pass hands
// them, from the persons of a server started as the program starts (tests/fuzz/FuzzServer.h),
// through the rows the program registers. The first byte picks the form. Bit 7 clear: one message
// of the person of that index, the rest its type (2 bytes) and body, so that a growing input grows
// the body. Bit 7 set: a conversation of up to eight messages, each the sender (a byte: the
// person's index), the body's length (2 bytes), the type (2 bytes) and the body; a length past the
// input's end takes what is left. A type with bit 15 set (never a client's: it marks a compressed
// body) is a local agent's message of the rest of the type instead; one with bit 14 set (past every
// client type) is a front server's answer of the rest of the type. Each message comes a little
// later on the loop clock, so throttled requests pass now and then.
#include <cstdint>
#include <vector>

#include "server/core/ServerApi.h"
#include "tests/fuzz/FuzzMessage.h"
#include "tests/fuzz/FuzzServer.h"

namespace {

constexpr int kMaxMessages = 8;
constexpr UI16 kFrontBit = 0x4000;

void Deliver(cltServer* server, SI32 sender, std::vector<UI8>& msg) {
    server->CurrentClock += 250;
    const UI16 type = GetPacketType(msg.data());
    if (!(type & kPacketCompressed) && (type & kFrontBit)) {
        SetPacketType(msg.data(), static_cast<UI16>(type & ~kFrontBit));
        server->FrontMsgOperation(msg.data(), msg.size());
    } else if (type & kPacketCompressed) {
        SetPacketType(msg.data(), static_cast<UI16>(type & ~kPacketCompressed));
        server->AgentMsgOperation(msg.data(), msg.size());
    } else {
        server->InBufferMessageOperation(msg.data(), sender);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cltServer* server = fuzzserver::Server();
    if (!server) return 0;
    if (size < 1) return 0;
    if (!(data[0] & 0x80)) {
        std::vector<UI8> msg = FuzzMessage(data + 1, size - 1);
        if (!msg.empty()) Deliver(server, fuzzserver::PersonCharId(data[0]), msg);
        fuzzserver::AfterInput();
        return 0;
    }
    size_t at = 1;
    for (int n = 0; n < kMaxMessages && size - at >= 5; ++n) {
        const SI32 sender = fuzzserver::PersonCharId(data[at]);
        size_t length = static_cast<size_t>(data[at + 1]) | static_cast<size_t>(data[at + 2]) << 8;
        at += 3;
        if (length > size - at - 2) length = size - at - 2;
        std::vector<UI8> msg = FuzzMessage(data + at, length + 2);
        at += length + 2;
        if (!msg.empty()) Deliver(server, sender, msg);
        fuzzserver::TakeSends();
    }
    fuzzserver::AfterInput();
    return 0;
}
