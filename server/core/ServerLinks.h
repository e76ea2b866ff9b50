#pragma once
// The game server's links to the outside servers: the database manager (five sessions, port base +
// index), its second link, the log database, the master server, the front server (two sessions) and
// the world trade server and the local agent. All sessions are one pool with one connection thread; each link holds its
// sessions by index. A session that is not connected is connected again at every step (the
// session's own gap keeps the tries apart). The links carry plain framed messages (no coder) and
// are stepped only by the logic-frame thread.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NNetThread.h"
#include "NLib/NPacket.h"
#include "NLib/NSessionPool.h"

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

// The database manager's link: five sessions, each pinged while it is up.
class cltDBManagerLink : public cltServerLink {
public:
    static constexpr SI32 kSessions = 5;
    static constexpr UI32 kPingIntervalMs = 1000;

    cltDBManagerLink(NSessionPool& pool, SI32 first) : cltServerLink(pool, first, kSessions) {}

    // Per pass: reconnects; pings a connected session whose last ping lies more than 1,000 ms back
    // and has none outstanding, measures the outstanding ones (the largest is the delay); clears a
    // ping on its answer 5018 and hands every other message, in order, to the server.
    void Action(UI32 now, cltServer& server);
    // Session 0.
    bool SendMsg(const void* msg) { return SendMsgOn(0, msg); }
    // Session 0..4: false for another index, a session not connected, without buffer or full.
    bool SendMsgOn(SI32 session, const void* msg) { return session >= 0 && session < kSessions && Queue(session, msg); }
    UI32 GetDelay() const { return m_delay; }
    bool IsPingOutstanding(SI32 i) const { return i >= 0 && i < kSessions && m_ping[i].bOutstanding; }

private:
    void OnConnected(SI32 i, UI32 now) override;
    struct sPing {
        bool bOutstanding = false;
        UI32 uiLastPing = 0;
    };
    sPing m_ping[kSessions];
    UI32 m_delay = 0;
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

    // The steps of every link: the database pump through the server's operations.
    void Action(UI32 now, cltServer& server);
    // The master link, both front sessions and the database link's session 0 are up.
    bool IsReadyForStartup() const;
    // Every connected session has sent all its ring held and its peer has acknowledged every byte.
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
