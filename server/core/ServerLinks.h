#pragma once
// The game server's links to the outside servers: the database manager (five sessions, port base +
// index), its second link, the log database, the master server, the front server (two sessions) and
// the world trade server and the local agent. All sessions are one pool with one connection thread; each link holds its
// sessions by index. A session that is not connected is connected again at every step (the
// session's own gap keeps the tries apart). The links carry plain framed messages (no coder) and
// are stepped only by the logic-frame thread.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NNetThread.h"
#include "NLib/NPacket.h"
#include "NLib/NSessionPool.h"
#include "server/core/DBKept.h"

class cltServer;
struct cltServerSettings;

class cltServerLink {
public:
    cltServerLink(NSessionPool& pool, SI32 first, SI32 count) : m_pool(pool), m_first(first), m_count(count) {}
    virtual ~cltServerLink() = default;

    // Where the sessions connect: session i to port + i when each has a port of its own, else all
    // to the port. A port of 0 leaves the link unconnected.
    void SetAddress(const std::string& host, UI16 port, bool portPerSession);
    SI32 GetCount() const { return m_count; }
    // Session i of the link; null outside 0..count - 1.
    NSession* GetSession(SI32 i) const;
    bool IsConnected(SI32 i) const;
    bool IsAllConnected() const;
    // How many times session i was connected.
    UI32 GetConnectCount(SI32 i) const { return i >= 0 && i < kMaxSessions ? m_connects[i] : 0; }
    // Queues a whole message on session i; false outside the sessions, when it is not connected,
    // has no send buffer or the buffer is full (the last with a line in the error log).
    bool Queue(SI32 i, const void* msg);
    // The same without the error line.
    bool TryQueue(SI32 i, const void* msg);
    // Connects the sessions that are not connected.
    void Reconnect(UI32 now);
    // The messages received on session i, in order, handed to f(msg, size) until none is left.
    template <class F>
    void Drain(SI32 i, F&& f) {
        NSession* s = GetSession(i);
        if (!s || s->GetState() != SESSION_STATE_ESTABLISHED || !s->GetRecvBuffer()) return;
        while (const UI8* msg = s->GetRecvBuffer()->GetMsg()) {
            f(msg, static_cast<size_t>(GetPacketSize(msg)));
            s->GetRecvBuffer()->PopMsg();
        }
    }

    static constexpr SI32 kMaxSessions = 5;

protected:
    // Called when session i was connected (again).
    virtual void OnConnected(SI32 i, UI32 now) { (void)i, (void)now; }

    NSessionPool& m_pool;
    SI32 m_first;
    SI32 m_count;
    std::string m_host;
    UI16 m_port = 0;
    bool m_portPerSession = false;
    UI32 m_connects[kMaxSessions] = {};
};

// The database manager's link: five sessions, each pinged while it is up, each with an outbox.
// What a session's ring refuses (full, or the session down) waits in the outbox, in order, and goes
// out ahead of anything newer once the ring takes it again. What the ring took stays kept until the
// manager has answered a ping sent after it (it handles a session's requests in order); a session
// that drops sends the unanswered ones again, first, on its next connection. The outbox is bounded:
// past the bound a request is refused, except a person's closing saves, which may use a reserve as
// large again, and every request of a stop.
// Each connection of a session starts with the link's numbering (5041): the run and the number of
// the first request after it. A request takes the next number of its session when a ring first
// takes it and keeps it when it is sent again, and the manager passes over a number it already
// applied, so a request handled just before a drop is applied once. The run is drawn at the start,
// or is the one of the requests a stop kept.
class cltDBManagerLink : public cltServerLink {
public:
    static constexpr SI32 kSessions = 5;
    static constexpr UI32 kPingIntervalMs = 1000;
    static constexpr size_t kDefaultOutboxBytes = 4 * 1024 * 1024;

    cltDBManagerLink(NSessionPool& pool, SI32 first);

    // Per pass: reconnects (a session connected again first gets its unanswered requests back into
    // its outbox and owes its numbering); sends a session's numbering before anything else, then
    // moves each outbox into its ring while the ring takes; pings a connected session whose last
    // ping lies more than the ping interval back and has none outstanding, measures the outstanding
    // ones (the largest is the delay); clears a ping on its answer 5018 (and lets go of the requests
    // sent before it), lets go of the requests the numbering's answer 5042 names as applied, and
    // hands every other message, in order, to the server.
    // Without a server the answers are dropped.
    void Action(UI32 now, cltServer* server);
    // Session 0.
    bool SendMsg(const void* msg) { return SendMsgOn(0, msg); }
    // Session 0..4: the request taken by the ring or the outbox, kept as made for the person (0:
    // none known). False for another index or a malformed request, and when the outbox is at its
    // bound (a closing save: at twice the bound; none in a stop).
    bool SendMsgOn(SI32 session, const void* msg, bool closing = false, SI32 person = 0);
    UI32 GetDelay() const { return m_delay; }
    bool IsPingOutstanding(SI32 i) const { return i >= 0 && i < kSessions && m_ping[i].bOutstanding; }

    // The outbox of session i: requests waiting for the ring, their bytes, and the requests the
    // ring took that the manager has not answered yet.
    size_t GetWaitingCount(SI32 i) const { return i >= 0 && i < kSessions ? m_box[i].waiting.size() : 0; }
    size_t GetWaitingBytes(SI32 i) const { return i >= 0 && i < kSessions ? m_box[i].waitingBytes : 0; }
    size_t GetUnansweredCount(SI32 i) const { return i >= 0 && i < kSessions ? m_box[i].sent.size() : 0; }
    // Nothing waits in any outbox.
    bool IsOutboxEmpty() const;
    void SetOutboxBound(size_t bytes) { m_bound = bytes; }
    size_t GetOutboxBound() const { return m_bound; }
    // Requests refused at the bound since the start, and those taken.
    UI64 GetRefusedCount() const { return m_refused; }
    UI64 GetTakenCount() const { return m_taken; }
    // Nothing waits and the manager has answered a ping after every request the rings took.
    bool IsAllAnswered() const;

    // The stop's mode: a ping as soon as the last one is answered, no bound on the outbox, and every
    // unanswered request kept.
    void SetStopping(bool stopping) { m_stopping = stopping; }
    // Grows whenever a ring takes a request or the manager confirms one: a stop waits while it grows.
    UI64 GetProgress() const { return m_progress; }
    UI32 GetRun() const { return m_run; }
    // Every request not confirmed yet, session by session in order, with the run and the numbers.
    sDBKept Unconfirmed() const;
    size_t GetUnconfirmedCount() const;
    // Takes requests a stop kept, before the first connection: their run becomes the link's, each
    // session numbers on from where they left off, and they go out first, once.
    void Restore(const sDBKept& kept);

private:
    void OnConnected(SI32 i, UI32 now) override;
    void Flush(SI32 i);
    // Lets go of session i's requests numbered up to last (the manager applied them).
    void Confirm(SI32 i, UI32 last);
    struct sPing {
        bool bOutstanding = false;
        UI32 uiLastPing = 0;
    };
    struct sRequest {
        std::vector<UI8> bytes;
        UI32 uiNumber = 0;  // its number in the session's count once a ring took it; 0 before
        SI32 siPerson = 0;
    };
    struct sOutbox {
        std::deque<sRequest> waiting;  // refused by the ring, in order
        std::deque<sRequest> sent;     // taken by the ring, not yet answered
        size_t waitingBytes = 0;
        size_t sentBytes = 0;
        size_t covered = 0;      // how many of `sent` the outstanding ping follows
        UI32 uiNext = 1;         // the number the next request the ring takes gets
        bool bNumberingDue = true;  // the connection has not sent its numbering yet
        bool bHolding = false;   // an episode of the ring refusing is going on (logged once)
        bool bRefusing = false;  // an episode of refusals at the bound is going on (logged once)
        bool bForgetting = false;  // the unanswered ones are past the bound (logged once)
    };
    // A connected session that owes its numbering sends it.
    void SendNumbering(SI32 i);
    // The ring takes the request (numbered on the way); false when it cannot.
    bool Take(SI32 i, sRequest& request);
    sPing m_ping[kSessions];
    sOutbox m_box[kSessions];
    UI32 m_delay = 0;
    UI32 m_run = 0;
    size_t m_bound = kDefaultOutboxBytes;
    UI64 m_refused = 0;
    UI64 m_taken = 0;
    UI64 m_progress = 0;
    bool m_stopping = false;
};

// A link of one or two sessions whose received messages go to one operation of the server.
class cltSimpleLink : public cltServerLink {
public:
    using cltServerLink::cltServerLink;
    // Reconnects and hands every message received to f(msg, size).
    template <class F>
    void Action(UI32 now, F&& f) {
        Reconnect(now);
        for (SI32 i = 0; i < m_count; ++i) Drain(i, f);
    }
};

class cltMasterServerLink : public cltSimpleLink {
public:
    cltMasterServerLink(NSessionPool& pool, SI32 first) : cltSimpleLink(pool, first, 1) {}
    bool SendMsg(const void* msg) { return Queue(0, msg); }
};

class cltFrontServerLink : public cltSimpleLink {
public:
    cltFrontServerLink(NSessionPool& pool, SI32 first) : cltSimpleLink(pool, first, 2) {}
    bool SendMsg(const void* msg) { return Queue(0, msg); }
};

class cltTradeServerLink : public cltSimpleLink {
public:
    cltTradeServerLink(NSessionPool& pool, SI32 first) : cltSimpleLink(pool, first, 1) {}
    // The session exists and is established.
    bool IsConnected() const { return cltSimpleLink::IsConnected(0); }
    bool IsEstablished() const { return IsConnected(); }
    // False when there is no session (or it cannot take the message).
    bool SendMsg(const void* msg) { return Queue(0, msg); }
};

// The local agent on the server's machine: one session; its messages go to the server's agent rows.
class cltLocalAgentLink : public cltSimpleLink {
public:
    cltLocalAgentLink(NSessionPool& pool, SI32 first) : cltSimpleLink(pool, first, 1) {}
    bool SendMsg(const void* msg) { return Queue(0, msg); }
};

// Every link of the server in one pool, and the thread that moves their bytes.
class cltServerLinks {
public:
    // Session indexes of the pool.
    enum : SI32 { kDB = 0, kDB2 = 5, kLogDB = 6, kMaster = 7, kFront = 8, kTrade = 10, kAgent = 11, kCount = 12 };
    static constexpr UI32 kRingSize = 200000;
    // The database sessions' receive rings hold every answer of a frame until the next frame takes
    // them: a full ring closes its link and loses the answers in it (a burst of log-ins, each
    // answered with a list of 6,320 bytes and a person of 17,000, overran 200,000 bytes).
    static constexpr UI32 kDBRecvRingSize = 8 * 1024 * 1024;

    explicit cltServerLinks(const cltServerSettings& settings);
    ~cltServerLinks();
    cltServerLinks(const cltServerLinks&) = delete;
    cltServerLinks& operator=(const cltServerLinks&) = delete;

    // The steps of every link: the database pump through the server's operations; the database
    // link's delay becomes the server's database delay.
    void Action(UI32 now, cltServer& server);
    // The database link's step alone, its answers dropped: the start's, while the requests a stop
    // kept go out (they were made for the persons of the last run).
    void StepDatabase(UI32 now);
    // The master link, both front sessions and the database link's session 0 are up.
    bool IsReadyForStartup() const;
    // Every connected session has sent all its ring held and its peer has acknowledged every byte,
    // and the database manager has answered a ping after every request it was sent.
    bool IsAllSent() const;

    NSessionPool clPool;
    cltDBManagerLink clDB;
    cltSimpleLink clDB2;
    cltSimpleLink clLogDB;
    cltMasterServerLink clMaster;
    cltFrontServerLink clFront;
    cltTradeServerLink clTrade;
    cltLocalAgentLink clAgent;

private:
    std::unique_ptr<NClientNetThread> m_thread;
};
