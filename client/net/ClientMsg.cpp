// The client's message path: sending on both links, receiving on the game link, and the
// game-message dispatcher.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NNetThread.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTrace.h"
#include "client/frame/QuitRequest.h"
#include "client/cltClient.h"
#include "client/net/TypedRequests.h"
#include "platform/Terminal.h"

namespace {
constexpr UI16 kMaxDispatchSize = 11006;

// A developer trace: the debugger's channel stands in as stderr, and only when asked for.
void DebugTrace(const char* format, ...) NLIB_PRINTF(1, 2);
void DebugTrace(const char* format, ...) {
    const bool on = TraceOn();
    if (!on) return;
    va_list args;
    va_start(args, format);
    platform::VPrintToTerminal(stderr, format, args);
    va_end(args);
}

// Queues a coded message on a link; a full ring closes the link, since the two coders are out of
// step once a coded message is lost.
bool QueueCoded(NSession* link, const UI8* coded) {
    if (link->GetSendBuffer()->Write(coded)) return true;
    link->Disconnect();
    return false;
}
}  // namespace

SI32 cltClient::SendMsg(cltMsg& msg) {
    NSession* game = m_pclGameSession;
    if (!game || !uiGameCoderReady || !msg.IsValid()) return 0;
    const UI8* out = PackClientMsg(msg.Bytes(), m_clPackBuffer);
    game->GetCoderA().Encode(out, m_uiSendWork);
    if (!QueueCoded(game, m_uiSendWork)) return 0;
    if (m_pclNetThread) m_pclNetThread->Wake();
    return 1;
}

bool cltClient::SendBytes(SI32 type, const void* data, size_t size) {
    cltMsg msg(static_cast<UI16>(type), static_cast<UI32>(size), data);
    return SendMsg(msg) != 0;
}

bool SendBytesOn(cltClient& client, SI32 type, const void* data, size_t size) { return client.SendBytes(type, data, size); }

bool SendBytes(SI32 type, const void* data, size_t size) {
    cltClient* client = ClientObject();
    return client && client->SendBytes(type, data, size);
}

SI32 cltClient::SendFrontMsg(cltMsg& msg) {
    NSession* front = m_pclFrontSession;
    if (!front || !uiFrontCoderReady || !msg.IsValid()) return 0;
    front->GetCoderA().Encode(msg.Bytes(), m_uiSendWork);
    if (!QueueCoded(front, m_uiSendWork)) return 0;
    if (m_pclNetThread) m_pclNetThread->Wake();
    return 1;
}

bool cltClient::HandleGameMessages() {
    NSession* game = m_pclGameSession;
    if (!game->IsInUse() || game->GetState() != SESSION_STATE_ESTABLISHED) return true;
    NRecvBuffer* in = game->GetRecvBuffer();
    // A message that cannot be read is dropped with the link: the coders are out of step after it,
    // and left at the head of the queue it would stop every later pass.
    auto drop = [&] {
        in->PopMsg();
        game->Disconnect();
        return false;
    };
    // Messages that arrive during the pass wait for the next one.
    const UI32 count = in->GetMsgCount();
    for (UI32 i = 0; i < count; ++i) {
        UI8* msg = in->GetMsg();
        if (!msg) continue;
        if (!game->GetCoderB().Decode(msg, m_uiRecvWork)) return drop();
        const UI8* plain = m_uiRecvWork;
        const UI16 type = GetPacketType(plain);
        if (type & kPacketCompressed) {
            DebugTrace("recvCmd:%d, recvSize:%d\n", type & ~kPacketCompressed, GetPacketSize(plain));
            plain = RestoreMsg(m_uiRecvWork, m_clRestoreBuffer);
            if (!plain) return drop();
        }
        InBufferMessageOperation(plain, 1);
        in->PopMsg();
    }
    return true;
}

bool cltClient::IsMyId(SI32 charUnique) const { return charUnique != 0 && charUnique == siMyCharUnique; }

// Slot 18: the handler of the message's type. The answer says only whether the message was taken;
// what the handler made of it never changes it.
SI32 cltClient::InBufferMessageOperation(const UI8* msg, SI32 /*source*/) {
    if (!msg) return 0;
    uiLastServerAnswer = CurrentClock;  // the frame logic's server-silence warning, refused or not
    const UI16 type = GetPacketType(msg);
    const UI16 size = GetPacketSize(msg);
    if (type >= kClientMsgTypeCount || size >= kMaxDispatchSize) {
        char text[256];
        std::snprintf(text, sizeof text, "Msg:%d Size:%d", static_cast<int>(type), static_cast<int>(size));
        clMsgReports.Report(type, "InBufferMessageOperation", text);
        return 0;
    }
    const sClientHandlerRow* row = pHandler[type];
    if (!row) return 1;
    const UI32 body = size > kPacketHeaderSize ? size - kPacketHeaderSize : 0;
    if (body < row->uiMinBody) {
        char text[256];
        std::snprintf(text, sizeof text, "%s: body %u below %u", row->pszName, static_cast<unsigned>(body),
                      static_cast<unsigned>(row->uiMinBody));
        cltClientMsgReports::Log("InBufferMessageOperation", text);
        return 1;
    }
    row->pHandler(this, msg);
    return 1;
}

void cltClient::OnGameLogin(const UI8* msg) {
    std::memcpy(&siMyCharUnique, msg + 5, 4);
    if (m_pclGameSession) m_pclGameSession->GetCoderA().SetKey(msg[9], msg[10]);
    uiGameCoderReady = 1;
    SI16 serverVersion;
    std::memcpy(&serverVersion, msg + 11, 2);
    const SI32 clientVersion = GetClientVersion();
    if (serverVersion > clientVersion) {
        char text[512];
        FormatDataText(text, sizeof text, GetTxtFromMgr(819), {clientVersion, static_cast<SI32>(serverVersion)});
        ReportError(GetTxtFromMgr(818), "%s", text);
        QuitRequestTime = 1;
    }
}

SI32 cltClient::SetCharListEntry(const sCharSlotInfo* info) {
    if (!info) return 0;
    const UI8 slot = info->GetSlotIndex();
    if (slot < MAX_CHAR_SLOT) std::memcpy(static_cast<void*>(&clCharListInfo[slot]), info, sizeof *info);
    return 1;
}

SI32 cltClient::ClearCharListEntry(const UI8* body) {
    const SI32 slot = body ? static_cast<SI8>(body[2]) : -1;
    if (slot >= 0 && slot < MAX_CHAR_SLOT) clCharListInfo[slot].Init();
    return 1;
}
