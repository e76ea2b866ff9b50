// Arbitrary front-server messages handed to the client as the front link hands them: the input is
// the net state (1 byte, taken modulo 9), the type (2 bytes) and the body.
#include <cstdint>
#include <cstring>
#include <vector>

#include "client/cltClient.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        auto* c = new cltClient();
        c->InitNetwork();
        c->StartNetLinks();
        return c;
    }();
    if (size < 3) return 0;
    const size_t total = size - 3 + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return 0;
    std::vector<UI8> msg(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    std::memcpy(msg.data() + 3, data + 1, 2);
    std::memcpy(msg.data() + kPacketHeaderSize, data + 3, size - 3);
    client->clUserState = data[0] % 9;
    client->siLoginInProgress = 1;
    std::memcpy(client->szPassword, "secret", 7);
    client->OnFrontMsg(msg.data());
    platform::TakeRecordedErrors();
    return 0;
}
