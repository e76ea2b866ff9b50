// Arbitrary client messages handed to the server's request dispatch as a client session's pass hands
// them, from a connected person, through the rows the program registers: the input is the type (2
// bytes) and the body; the size is the input's.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSession.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapClient.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"
#include "programs/server/ServerRoot.h"
#include "server/core/cltServer.h"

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
    // one person, connected, on a map of its own
    static cltMapClient map(0, 0, 20, 20, 0, 0, nullptr, nullptr, nullptr);
    static NSession session;
    session.CreateBuffers(100000, 100000, false, false);
    session.SetState(SESSION_STATE_ESTABLISHED);
    static cltCharServer person;
    person.SetSession(&session);
    person.SetCharManager(cm);
    cm->SetForeignChar(kSender, &person);
    auto info = std::make_unique<cltPersonInfo>();
    info->clBI.SetKind(1);  // the table takes no character of kind 0
    info->clBI.clPerson.Set(4242, "Fuzzer");
    person.SetCharInfo(kSender, kSender, 0, 0, 1, &map, nullptr, info.get(), nullptr);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltServer* server = MakeServer();
    if (size < 2) return 0;
    const size_t total = size - 2 + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return 0;
    std::vector<UI8> msg(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    std::memcpy(msg.data() + 3, data, 2);
    std::memcpy(msg.data() + kPacketHeaderSize, data + 2, size - 2);
    server->InBufferMessageOperation(msg.data(), kSender);
    platform::TakeRecordedErrors();
    return 0;
}
