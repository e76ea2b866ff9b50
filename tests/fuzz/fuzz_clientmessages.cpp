// Arbitrary game-server messages handed to the client's dispatcher as the game link's pass hands
// them, through the handler tables the program registers: the input is the type (2 bytes) and the
// body.
#include <cstdint>
#include <cstring>
#include <vector>

#include "client/cltClient.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        RegisterClientProgram();
        auto* c = new cltClient();
        c->InitNetwork();
        return c;
    }();
    if (size < 2) return 0;
    const size_t total = size - 2 + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return 0;
    std::vector<UI8> msg(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    std::memcpy(msg.data() + 3, data, 2);
    std::memcpy(msg.data() + kPacketHeaderSize, data + 2, size - 2);
    client->InBufferMessageOperation(msg.data(), 1);
    platform::TakeRecordedErrors();
    return 0;
}
