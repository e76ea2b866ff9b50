/*
 * Runs the server's links to its partner servers over one session pool, and makes the database
 * manager's link survive lost connections. A database request goes into the session's ring and is
 * kept in sent, or joins waiting when the ring cannot take it; Flush later moves it on in order.
 * Confirm or an answered ping releases the kept copies, while a reconnect puts them back in front
 * of waiting. After each connect the numbering must go out before any request. cltServerLinks
 * drives all links once a round and then wakes the network thread.
 */
#include "server/core/ServerLinks.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "platform/Random.h"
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

// Callers count sessions from 0 within their link, and m_first shifts that into the shared pool:
// with m_first 4, session 2 is pool session 6. The range test keeps one link from reaching
// another's sessions.
NSession* cltServerLink::GetSession(SI32 i) const { return i >= 0 && i < m_count ? m_pool.GetSession(m_first + i) : nullptr; }

bool cltServerLink::IsConnected(SI32 i) const {
    const NSession* s = GetSession(i);
    return s && s->GetState() == SESSION_STATE_ESTABLISHED;
}

bool cltServerLink::IsAllConnected() const {
    for (SI32 i = 0; i < m_count; ++i)
        if (!IsConnected(i)) return false;
    // A link without sessions does not count as connected.
    return m_count > 0;
}

// Fails without a log entry, for callers that keep the message and try again; Queue is the variant
// that reports a full ring.
bool cltServerLink::TryQueue(SI32 i, const void* msg) {
    NSession* s = GetSession(i);
    if (!s || !msg) return false;
    NSendBuffer* ring = s->GetSendBuffer();
    if (!ring || s->GetState() != SESSION_STATE_ESTABLISHED) return false;
    return ring->Write(msg);
}

bool cltServerLink::Queue(SI32 i, const void* msg) {
    NSession* s = GetSession(i);
    // Tested here as well as in TryQueue, so that a missing connection is not logged as a full
    // buffer.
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
        // Only an idle session is connected; one in any other state is left alone.
        if (!s || s->GetState() != SESSION_STATE_NONE) continue;
        // With a port for each session, base port 9000 and session 2 give 9002.
        const UI16 port = static_cast<UI16>(m_portPerSession ? m_port + i : m_port);
        if (m_pool.Connect(m_first + i, m_host.c_str(), port, nullptr) == s) {
            if (i < kMaxSessions) ++m_connects[i];
            OnConnected(i, now);
        }
    }
}

// ---- the database manager's link ----

cltDBManagerLink::cltDBManagerLink(NSessionPool& pool, SI32 first) : cltServerLink(pool, first, kSessions) {
    // a run of its own for every start: a manager must not take this start's numbers for another's
    do m_run = platform::SystemRandom32();
    while (m_run == 0);
}

void cltDBManagerLink::OnConnected(SI32 i, UI32 now) {
    // A ping of the lost connection will get no answer. Left outstanding, it would raise the
    // measured delay without end and hold back new pings.
    m_ping[i].bOutstanding = false;
    m_ping[i].uiLastPing = now;
    // the unanswered requests of the last connection go first, in their order, after the numbering
    sOutbox& box = m_box[i];
    // Taking from the back of sent and putting at the front of waiting keeps the order: sent 5, 6
    // and waiting 7 become waiting 5, 6, 7. The requests keep their numbers.
    while (!box.sent.empty()) {
        box.waitingBytes += box.sent.back().bytes.size();
        box.waiting.push_front(std::move(box.sent.back()));
        box.sent.pop_back();
    }
    box.sentBytes = 0;
    box.covered = 0;
    // Take refuses everything while this is set, so no request can get ahead of the numbering.
    box.bNumberingDue = true;
}

bool cltDBManagerLink::IsAllAnswered() const {
    for (const sOutbox& box : m_box)
        if (!box.waiting.empty() || !box.sent.empty()) return false;
    return true;
}

// Looks only at what the ring has not taken yet; requests that were sent but not answered are the
// concern of IsAllAnswered.
bool cltDBManagerLink::IsOutboxEmpty() const {
    for (const sOutbox& box : m_box)
        if (!box.waiting.empty()) return false;
    return true;
}

void cltDBManagerLink::SendNumbering(SI32 i) {
    sOutbox& box = m_box[i];
    if (!box.bNumberingDue || !IsConnected(i)) return;
    // the first request after it: the oldest resend, or the next new one
    const UI32 first = !box.waiting.empty() && box.waiting.front().uiNumber != 0 ? box.waiting.front().uiNumber : box.uiNext;
    // A number of 0 marks a request the ring never took. If the oldest waiting one is numbered 5,
    // the numbering starts at 5; if it is new, it starts at uiNext.
    const sDBRequest_LinkSequence numbering(DBMSG_REQUEST_LINKSEQUENCE, i, m_run, first);
    // When the ring has no room the flag stays set, and the next send or round tries again.
    if (TryQueue(i, &numbering)) box.bNumberingDue = false;
}

bool cltDBManagerLink::Take(SI32 i, sRequest& request) {
    sOutbox& box = m_box[i];
    if (box.bNumberingDue || !TryQueue(i, request.bytes.data())) return false;
    // A number is given only once the ring has the request, so a failed try uses none up, and a
    // resend keeps its old one. The number is not part of the bytes sent: the other side can only
    // count on from the numbering, so ring order and number order must agree.
    if (request.uiNumber == 0) request.uiNumber = box.uiNext++;
    ++m_progress;
    return true;
}

bool cltDBManagerLink::SendMsgOn(SI32 session, const void* msg, bool closing, SI32 person) {
    if (session < 0 || session >= kSessions || !msg) return false;
    const UI8* bytes = static_cast<const UI8*>(msg);
    const size_t size = GetPacketSize(bytes);
    if (size < kPacketHeaderSize) return false;
    sOutbox& box = m_box[session];
    // The request is copied, so the caller's buffer is free again once this returns.
    sRequest request{std::vector<UI8>(bytes, bytes + size), 0, person};
    SendNumbering(session);
    // The direct way is open only while nothing waits; otherwise a new request would overtake
    // older ones. If Take fails the request is still whole and goes on to the waiting queue below.
    if (box.waiting.empty() && Take(session, request)) {
        ++m_taken;
        box.sent.push_back(std::move(request));
        box.sentBytes += size;
        // a manager that never answers pings must not grow the kept copies for ever: past the bound
        // the oldest are let go (they were taken by the ring; only a drop would need them); a stop
        // keeps them all, for the file of what it could not have confirmed
        while (!m_stopping && box.sentBytes > m_bound && box.sent.size() > box.covered) {
            // The flag limits this to one log entry until the kept bytes are back within the
            // bound.
            if (!box.bForgetting)
                ServerLogError(nullptr, "DBOutbox: session %d keeps more than %u bytes unanswered; the oldest are no longer kept",
                               static_cast<int>(session), static_cast<unsigned>(m_bound));
            box.bForgetting = true;
            box.sentBytes -= box.sent.front().bytes.size();
            box.sent.pop_front();
            // covered counts from the front of sent, so it shrinks with each request removed
            // there. With three covered and two sent later, letting one go leaves two covered; a
            // stale 3 would make the ping's answer drop a request it does not vouch for.
            if (box.covered > 0) --box.covered;
        }
        return true;
    }
    // A closing request may fill twice the room: with a bound of 1000 bytes, ordinary ones are
    // refused beyond 1000 waiting bytes and closing ones beyond 2000. During a stop there is no
    // limit.
    const size_t limit = closing ? 2 * m_bound : m_bound;
    if (!m_stopping && box.waitingBytes + size > limit) {
        ++m_refused;
        if (!box.bRefusing)
            ServerLogError(nullptr, "DBOutbox: session %d is full (%u bytes waiting): Msg:%d refused", static_cast<int>(session),
                           static_cast<unsigned>(box.waitingBytes), static_cast<int>(GetPacketType(bytes)));
        box.bRefusing = true;
        // A refused request is not kept anywhere, so false means that the caller still has it on
        // its hands.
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
    box.waiting.push_back(std::move(request));
    box.waitingBytes += size;
    return true;
}

void cltDBManagerLink::Flush(SI32 i) {
    sOutbox& box = m_box[i];
    // Stops at the first request the ring will not take, since sending a later one would break the
    // order.
    while (!box.waiting.empty() && Take(i, box.waiting.front())) {
        // The sizes must be read before the move, which empties the bytes.
        box.waitingBytes -= box.waiting.front().bytes.size();
        box.sentBytes += box.waiting.front().bytes.size();
        box.sent.push_back(std::move(box.waiting.front()));
        box.waiting.pop_front();
    }
    // The flags fall only when the whole queue has gone, so one stall gives one entry at its start
    // and one at its end.
    if (box.waiting.empty() && (box.bHolding || box.bRefusing)) {
        ServerLogError(nullptr, "DBOutbox: session %d sends again", static_cast<int>(i));
        box.bHolding = box.bRefusing = false;
    }
}

void cltDBManagerLink::Confirm(SI32 i, UI32 last) {
    sOutbox& box = m_box[i];
    // A confirmation covers everything up to its number: last 7 releases 5, 6 and 7 and leaves 8.
    while (!box.sent.empty() && box.sent.front().uiNumber != 0 && box.sent.front().uiNumber <= last) {
        box.sentBytes -= box.sent.front().bytes.size();
        box.sent.pop_front();
        if (box.covered > 0) --box.covered;
        ++m_progress;
    }
    // resends the ring has not taken again yet
    if (!box.sent.empty()) return;
    // After a reconnect the requests to be resent sit here with their old numbers. Those already
    // confirmed need not go out again; the first unnumbered one ends the loop, as it was never
    // sent.
    while (!box.waiting.empty() && box.waiting.front().uiNumber != 0 && box.waiting.front().uiNumber <= last) {
        box.waitingBytes -= box.waiting.front().bytes.size();
        box.waiting.pop_front();
        ++m_progress;
    }
}

// The server may be null: the numbering and ping answers are still handled, and other records are
// read and dropped.
void cltDBManagerLink::Action(UI32 now, cltServer* server) {
    Reconnect(now);
    UI32 delay = 0;
    for (SI32 i = 0; i < kSessions; ++i) {
        if (!IsConnected(i)) continue;
        sOutbox& box = m_box[i];
        // Comes before Flush, which can move nothing while the numbering is due.
        SendNumbering(i);
        sPing& ping = m_ping[i];
        const auto tryPing = [&] {
            const sDBRequest_Ping request(i, now);
            if (!TryQueue(i, &request)) return;
            ping.bOutstanding = true;
            ping.uiLastPing = now;
            // The ping lies in the ring behind everything now in sent, so its answer vouches for
            // exactly these requests and not for later ones.
            box.covered = box.sent.size();
        };
        // at a stop a ping follows what the ring holds before more goes in, so a manager that works
        // through many saves confirms them as it goes rather than once it has them all
        if (m_stopping && !ping.bOutstanding && !box.sent.empty() && !box.bNumberingDue) tryPing();
        Flush(i);
        if (ping.bOutstanding) {
            // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32
            // ms.
            const UI32 waited = now - ping.uiLastPing;
            if (waited > delay) delay = waited;
        } else if ((m_stopping ? !box.sent.empty() : now - ping.uiLastPing > kPingIntervalMs) && box.waiting.empty() &&
                   !box.bNumberingDue) {
            // Reached only when nothing waits and the numbering is out, so outside a stop a ping
            // does not compete with held requests for the ring.
            tryPing();
        }
        Drain(i, [&](const UI8* msg, size_t size) {
            const UI16 type = GetPacketType(msg);
            if (type == DBMSG_RESPONSE_LINKSEQUENCE) {
                SI32 named = -1;
                UI32 run = 0, last = 0;
                if (size < sizeof(sDBRequest_LinkSequence)) return;
                std::memcpy(&named, msg + offsetof(sDBRequest_LinkSequence, siSession), sizeof named);
                std::memcpy(&run, msg + offsetof(sDBRequest_LinkSequence, uiRun), sizeof run);
                std::memcpy(&last, msg + offsetof(sDBRequest_LinkSequence, uiNumber), sizeof last);
                // Numbers mean something only within one run; an answer for another run could
                // release requests that were never handled.
                if (named >= 0 && named < kSessions && run == m_run) Confirm(named, last);
                return;
            }
            if (type != DBMSG_RESPONSE_PING) {
                if (server) server->DBMsgOperation(msg, size);
                return;
            }
            SI32 named = -1;
            // The session number takes bytes 8 to 11, hence the 12. A shorter record leaves -1 and
            // is ignored by the next test.
            if (size >= 12) std::memcpy(&named, msg + 8, sizeof named);
            if (named < 0 || named >= kSessions || !m_ping[named].bOutstanding) return;
            m_ping[named].bOutstanding = false;
            // everything queued before the ping has been handled
            sOutbox& answered = m_box[named];
            for (; answered.covered > 0 && !answered.sent.empty(); --answered.covered) {
                answered.sentBytes -= answered.sent.front().bytes.size();
                answered.sent.pop_front();
                ++m_progress;
            }
            // Needed when sent ran out before the count did; a remainder would be charged to later
            // requests.
            answered.covered = 0;
            if (answered.sentBytes <= m_bound) answered.bForgetting = false;
        });
    }
    // This is the longest time any session has been waiting for an open ping, not an average of
    // finished round trips. It was measured before this round's answers were read and is 0 when no
    // ping was open.
    m_delay = delay;
}

sDBKept cltDBManagerLink::Unconfirmed() const {
    sDBKept kept;
    kept.uiRun = m_run;
    for (SI32 i = 0; i < kSessions; ++i) {
        const sOutbox& box = m_box[i];
        kept.uiNext[i] = box.uiNext;
        // Sent goes before waiting, so each session's requests are listed in the order they have
        // to go out again.
        for (const auto* part : {&box.sent, &box.waiting})
            for (const sRequest& r : *part) kept.requests.push_back({i, r.uiNumber, r.siPerson, r.bytes});
    }
    return kept;
}

size_t cltDBManagerLink::GetUnconfirmedCount() const {
    size_t n = 0;
    for (const sOutbox& box : m_box) n += box.sent.size() + box.waiting.size();
    return n;
}

void cltDBManagerLink::Restore(const sDBKept& kept) {
    // The old run is taken over because the kept numbers belong to it. This has to happen before
    // the link connects: the numbering carries the run, and kept requests with numbers are resent
    // only through OnConnected.
    m_run = kept.uiRun;
    // The next number never moves back: with 1 here and 40 kept it becomes 40, so no number is
    // used twice in the run.
    for (SI32 i = 0; i < kSessions; ++i) m_box[i].uiNext = std::max<UI32>(m_box[i].uiNext, kept.uiNext[i]);
    for (const sDBKeptRequest& r : kept.requests) {
        if (r.siSession < 0 || r.siSession >= kSessions) continue;
        sOutbox& box = m_box[r.siSession];
        // the numbered ones as a connection's unanswered: its next connection sends them first
        auto& part = r.uiNumber != 0 ? box.sent : box.waiting;
        part.push_back({r.bytes, r.uiNumber, r.siPerson});
        (r.uiNumber != 0 ? box.sentBytes : box.waitingBytes) += r.bytes.size();
    }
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
    // Started last, when the addresses and the database sessions' own buffers are in place,
    // because the thread works on the same pool.
    m_thread = std::make_unique<NClientNetThread>();
    m_thread->Start(&clPool);
}

bool cltServerLinks::IsAllSent() const {
    // For the database manager an empty ring is not enough: every request must have been confirmed
    // or answered for.
    if (!clDB.IsAllAnswered()) return false;
    for (SI32 i = 0; i < kCount; ++i) {
        NSession* s = clPool.GetSession(i);
        // A session without a connection has nothing on its way and must not hold up the stop.
        if (!s || s->GetState() != SESSION_STATE_ESTABLISHED) continue;
        const NSendBuffer* out = s->GetSendBuffer();
        if (out && (out->GetPending() > 0 || !out->IsReady())) return false;
        // Bytes that have left the ring may still sit in the socket, so they count as unsent until
        // the peer's side acknowledges them.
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
    clDB.Action(now, &server);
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
    // One wake after all links have queued their messages serves the whole round.
    m_thread->Wake();
}

// A round for the database link alone: other partners are not served, records for the server are
// dropped, and siDBDelay keeps its last value.
void cltServerLinks::StepDatabase(UI32 now) {
    clPool.Update();
    clDB.Action(now, nullptr);
    m_thread->Wake();
}

bool cltServerLinks::IsReadyForStartup() const {
    // Every session of these three links must be up; the second database, log, trade and agent
    // links are not waited for.
    return clMaster.IsAllConnected() && clFront.IsAllConnected() && clDB.IsAllConnected();
}
