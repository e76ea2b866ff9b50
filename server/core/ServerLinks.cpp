#include "server/core/ServerLinks.h"

#include <cstdarg>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "platform/Socket.h"
#include "server/core/ServerLog.h"
#include "server/core/ServerSettings.h"
#include "server/core/cltServer.h"

namespace {

void LogFullBuffer(SI32 type, SI32 session) {
    ServerLogError(nullptr, "!!!!!! ---- Write Buffer is Full ---- !!!!!! Msg:%d Session:%d", static_cast<int>(type),
                   static_cast<int>(session));
}

}  // namespace

// ---- one link ----

void cltServerLink::SetAddress(const std::string& host, UI16 port, bool portPerSession) {
    m_host = host;
    m_port = port;
    m_portPerSession = portPerSession;
}

NSession* cltServerLink::GetSession(SI32 i) const { return i >= 0 && i < m_count ? m_pool.GetSession(m_first + i) : nullptr; }

bool cltServerLink::IsConnected(SI32 i) const {
    const NSession* s = GetSession(i);
    return s && s->GetState() == SESSION_STATE_ESTABLISHED;
}

bool cltServerLink::IsAllConnected() const {
    for (SI32 i = 0; i < m_count; ++i)
        if (!IsConnected(i)) return false;
    return m_count > 0;
}

bool cltServerLink::TryQueue(SI32 i, const void* msg) {
    NSession* s = GetSession(i);
    if (!s || !msg) return false;
    NSendBuffer* ring = s->GetSendBuffer();
    if (!ring || s->GetState() != SESSION_STATE_ESTABLISHED) return false;
    return ring->Write(msg);
}

bool cltServerLink::Queue(SI32 i, const void* msg) {
    NSession* s = GetSession(i);
    if (!s || !msg || !s->GetSendBuffer() || s->GetState() != SESSION_STATE_ESTABLISHED) return false;
    if (!TryQueue(i, msg)) {
        LogFullBuffer(GetPacketType(msg), m_first + i);
        return false;
    }
    return true;
}

void cltServerLink::Reconnect(UI32 now) {
    if (m_port == 0 || m_host.empty()) return;
    for (SI32 i = 0; i < m_count; ++i) {
        NSession* s = GetSession(i);
        if (!s || s->GetState() != SESSION_STATE_NONE) continue;
        const UI16 port = static_cast<UI16>(m_portPerSession ? m_port + i : m_port);
        if (m_pool.Connect(m_first + i, m_host.c_str(), port, nullptr) == s) {
            if (i < kMaxSessions) ++m_connects[i];
            OnConnected(i, now);
        }
    }
}

// ---- the database manager's link ----

void cltDBManagerLink::OnConnected(SI32 i, UI32 now) {
    m_ping[i].bOutstanding = false;
    m_ping[i].uiLastPing = now;
    // the unanswered requests of the last connection go first, in their order
    sOutbox& box = m_box[i];
    while (!box.sent.empty()) {
        box.waitingBytes += box.sent.back().size();
        box.waiting.push_front(std::move(box.sent.back()));
        box.sent.pop_back();
    }
    box.sentBytes = 0;
    box.covered = 0;
}

bool cltDBManagerLink::IsAllAnswered() const {
    for (const sOutbox& box : m_box)
        if (!box.waiting.empty() || !box.sent.empty()) return false;
    return true;
}

bool cltDBManagerLink::IsOutboxEmpty() const {
    for (const sOutbox& box : m_box)
        if (!box.waiting.empty()) return false;
    return true;
}

bool cltDBManagerLink::SendMsgOn(SI32 session, const void* msg, bool closing) {
    if (session < 0 || session >= kSessions || !msg) return false;
    const UI8* bytes = static_cast<const UI8*>(msg);
    const size_t size = GetPacketSize(bytes);
    if (size < kPacketHeaderSize) return false;
    sOutbox& box = m_box[session];
    if (box.waiting.empty() && TryQueue(session, msg)) {
        ++m_taken;
        box.sent.emplace_back(bytes, bytes + size);
        box.sentBytes += size;
        // a manager that never answers pings must not grow the kept copies for ever: past the bound
        // the oldest are let go (they were taken by the ring; only a drop would need them)
        while (box.sentBytes > m_bound && box.sent.size() > box.covered) {
            if (!box.bForgetting)
                ServerLogError(nullptr, "DBOutbox: session %d keeps more than %u bytes unanswered; the oldest are no longer kept",
                               static_cast<int>(session), static_cast<unsigned>(m_bound));
            box.bForgetting = true;
            box.sentBytes -= box.sent.front().size();
            box.sent.pop_front();
            if (box.covered > 0) --box.covered;
        }
        return true;
    }
    const size_t limit = closing ? 2 * m_bound : m_bound;
    if (box.waitingBytes + size > limit) {
        ++m_refused;
        if (!box.bRefusing)
            ServerLogError(nullptr, "DBOutbox: session %d is full (%u bytes waiting): Msg:%d refused", static_cast<int>(session),
                           static_cast<unsigned>(box.waitingBytes), static_cast<int>(GetPacketType(bytes)));
        box.bRefusing = true;
        return false;
    }
    if (!box.bHolding) {
        if (IsConnected(session)) LogFullBuffer(GetPacketType(bytes), m_first + session);
        else
            ServerLogError(nullptr, "DBOutbox: session %d is not connected: Msg:%d and what follows wait", static_cast<int>(session),
                           static_cast<int>(GetPacketType(bytes)));
    }
    box.bHolding = true;
    ++m_taken;
    box.waiting.emplace_back(bytes, bytes + size);
    box.waitingBytes += size;
    return true;
}

void cltDBManagerLink::Flush(SI32 i) {
    sOutbox& box = m_box[i];
    while (!box.waiting.empty() && TryQueue(i, box.waiting.front().data())) {
        box.waitingBytes -= box.waiting.front().size();
        box.sentBytes += box.waiting.front().size();
        box.sent.push_back(std::move(box.waiting.front()));
        box.waiting.pop_front();
    }
    if (box.waiting.empty() && (box.bHolding || box.bRefusing)) {
        ServerLogError(nullptr, "DBOutbox: session %d sends again", static_cast<int>(i));
        box.bHolding = box.bRefusing = false;
    }
}

void cltDBManagerLink::Action(UI32 now, cltServer& server) {
    Reconnect(now);
    UI32 delay = 0;
    for (SI32 i = 0; i < kSessions; ++i) {
        if (!IsConnected(i)) continue;
        Flush(i);
        sPing& ping = m_ping[i];
        if (ping.bOutstanding) {
            const UI32 waited = now - ping.uiLastPing;
            if (waited > delay) delay = waited;
        } else if (now - ping.uiLastPing > kPingIntervalMs && m_box[i].waiting.empty()) {
            const sDBRequest_Ping request(i, now);
            if (TryQueue(i, &request)) {
                ping.bOutstanding = true;
                ping.uiLastPing = now;
                m_box[i].covered = m_box[i].sent.size();
            }
        }
        Drain(i, [&](const UI8* msg, size_t size) {
            if (GetPacketType(msg) != DBMSG_RESPONSE_PING) {
                server.DBMsgOperation(msg, size);
                return;
            }
            SI32 named = -1;
            if (size >= 12) std::memcpy(&named, msg + 8, sizeof named);
            if (named < 0 || named >= kSessions || !m_ping[named].bOutstanding) return;
            m_ping[named].bOutstanding = false;
            // everything queued before the ping has been handled
            sOutbox& box = m_box[named];
            for (; box.covered > 0 && !box.sent.empty(); --box.covered) {
                box.sentBytes -= box.sent.front().size();
                box.sent.pop_front();
            }
            box.covered = 0;
            if (box.sentBytes <= m_bound) box.bForgetting = false;
        });
    }
    m_delay = delay;
}

// ---- every link ----

cltServerLinks::cltServerLinks(const cltServerSettings& settings)
    : clPool(BuildSessionSet<NSessionUser>(kCount, kRingSize, kRingSize, false, false)),
      clDB(clPool, kDB),
      clDB2(clPool, kDB2, 1),
      clLogDB(clPool, kLogDB, 1),
      clMaster(clPool, kMaster),
      clFront(clPool, kFront),
      clTrade(clPool, kTrade),
      clAgent(clPool, kAgent) {
    clDB.SetAddress(settings.szDBAddress, settings.uiDBBasePort, true);
    clDB2.SetAddress(settings.szDB2Address, settings.uiDB2Port, false);
    clLogDB.SetAddress(settings.szLogDBAddress, settings.uiLogDBPort, false);
    clMaster.SetAddress(settings.szMasterAddress, settings.uiMasterPort, false);
    clFront.SetAddress(settings.szFrontAddress, settings.uiFrontPort, false);
    clTrade.SetAddress(settings.szTradeAddress, settings.uiTradePort, false);
    clAgent.SetAddress(settings.szAgentAddress, settings.uiAgentPort, false);
    for (SI32 i = kDB; i < kDB + cltDBManagerLink::kSessions; ++i)
        clPool.GetSession(i)->CreateBuffers(kDBRecvRingSize, kRingSize, false, false);
    m_thread = std::make_unique<NClientNetThread>();
    m_thread->Start(&clPool);
}

bool cltServerLinks::IsAllSent() const {
    if (!clDB.IsAllAnswered()) return false;
    for (SI32 i = 0; i < kCount; ++i) {
        NSession* s = clPool.GetSession(i);
        if (!s || s->GetState() != SESSION_STATE_ESTABLISHED) continue;
        const NSendBuffer* out = s->GetSendBuffer();
        if (out && (out->GetPending() > 0 || !out->IsReady())) return false;
        if (platform::UnacknowledgedBytes(s->GetSocket()) != 0) return false;
    }
    return true;
}

cltServerLinks::~cltServerLinks() {
    // The thread walks the pool, so it goes first.
    m_thread.reset();
    clPool.Release();
}

void cltServerLinks::Action(UI32 now, cltServer& server) {
    clPool.Update();
    clDB.Action(now, server);
    // the only round trip the server measures: the request handlers that wait for a slow database
    // manager read it
    server.siDBDelay = clDB.GetDelay();
    clDB2.Action(now, [&](const UI8* msg, size_t size) { server.DBLink2MsgOperation(msg, size); });
    clLogDB.Action(now, [&](const UI8* msg, size_t size) { server.LogDBMsgOperation(msg, size); });
    // The master and trade servers' answers have no handlers yet: they are read and dropped.
    auto drop = [](const UI8*, size_t) {};
    clMaster.Action(now, drop);
    clFront.Action(now, [&](const UI8* msg, size_t size) { server.FrontMsgOperation(msg, size); });
    clTrade.Action(now, drop);
    clAgent.Action(now, [&](const UI8* msg, size_t size) { server.AgentMsgOperation(msg, size); });
    m_thread->Wake();
}

bool cltServerLinks::IsReadyForStartup() const {
    return clMaster.IsAllConnected() && clFront.IsAllConnected() && clDB.IsAllConnected();
}
