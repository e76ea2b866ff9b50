// Arbitrary game-server messages handed to the client's dispatcher as the game link's pass hands
// them, through the handler tables the program registers: the input is the type (2 bytes) and the
// body.
#include <cstdint>
#include <cstring>
#include <vector>

#include "client/cltClient.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/fuzz/FuzzMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        RegisterClientProgram();
        auto* c = new cltClient();
        c->InitNetwork();
        return c;
    }();
    const std::vector<UI8> msg = FuzzMessage(data, size);
    if (msg.empty()) return 0;
    client->InBufferMessageOperation(msg.data(), 1);
    platform::TakeRecordedErrors();
    return 0;
}
