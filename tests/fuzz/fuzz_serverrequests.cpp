// Arbitrary client messages handed to the server's request dispatch as a client session's pass hands
// them, from a connected person, through the rows the program registers: the input is the type (2
// bytes) and the body; the size is the input's. A type with bit 15 set (never a client's: it marks a
// compressed body) is a local agent's message of the rest of the type instead, for that person; one
// with bit 14 set (past every client type) is a front server's answer of the rest of the type. Each
// input comes a little later on the loop clock, so throttled requests pass now and then.
#include <cstdint>
#include <vector>

#include "NLib/Managers.h"
#include "platform/ErrorSink.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerApi.h"
#include "tests/fuzz/FuzzMessage.h"
#include "tests/support/ConnectedPerson.h"

namespace {

constexpr SI32 kSender = 1;

cltServer* MakeServer() {
    platform::SetErrorEcho(false);
    auto* s = new cltServer();
    RegisterServerProgram(s->Tables().Families());
    s->InitDBMsgTable();
    s->InitGameMsgTable();
    cltCharManager* cm = s->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
    s->pclCharTable = cm;
    static testsupport::ConnectedPerson person(cm, kSender, 4242, "Fuzzer");
    s->AddPersonHash(4242, kSender);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltServer* server = MakeServer();
    std::vector<UI8> msg = FuzzMessage(data, size);
    if (msg.empty()) return 0;
    server->CurrentClock += 250;
    const UI16 type = GetPacketType(msg.data());
    constexpr UI16 kFrontBit = 0x4000;
    if (!(type & kPacketCompressed) && (type & kFrontBit)) {
        SetPacketType(msg.data(), static_cast<UI16>(type & ~kFrontBit));
        server->FrontMsgOperation(msg.data(), msg.size());
    } else if (type & kPacketCompressed) {
        SetPacketType(msg.data(), static_cast<UI16>(type & ~kPacketCompressed));
        server->AgentMsgOperation(msg.data(), msg.size());
    } else {
        server->InBufferMessageOperation(msg.data(), kSender);
    }
    platform::TakeRecordedErrors();
    return 0;
}
