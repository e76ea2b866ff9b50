// Arbitrary client messages handed to the server's request dispatch as a client session's pass hands
// them, from a connected person, through the rows the program registers: the input is the type (2
// bytes) and the body; the size is the input's.
#include <cstdint>
#include <vector>

#include "NLib/Managers.h"
#include "platform/ErrorSink.h"
#include "programs/server/ServerRoot.h"
#include "server/core/cltServer.h"
#include "tests/fuzz/FuzzMessage.h"
#include "tests/support/ConnectedPerson.h"

namespace {

constexpr SI32 kSender = 1;

cltServer* MakeServer() {
    platform::SetErrorEcho(false);
    RegisterServerProgram();
    auto* s = new cltServer();
    s->InitDBMsgTable();
    s->InitGameMsgTable();
    cltCharManager* cm = s->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
    s->pclCharTable = cm;
    static testsupport::ConnectedPerson person(cm, kSender, 4242, "Fuzzer");
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltServer* server = MakeServer();
    const std::vector<UI8> msg = FuzzMessage(data, size);
    if (msg.empty()) return 0;
    server->InBufferMessageOperation(msg.data(), kSender);
    platform::TakeRecordedErrors();
    return 0;
}
