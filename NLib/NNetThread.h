#pragma once
// The threads that do a pool's input and output: the connection thread of a client pool, the
// epoll workers and their manager of a server pool, and the listener that hands accepted sockets
// to a pool. Each walks the sessions of its pool and acts on each session's state word. A thread
// object is stopped before the pool it walks is released.
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSessionPool.h"
#include "platform/Poller.h"
#include "platform/Socket.h"

// Start-up of the sockets layer, once per process; true once done.
bool NetStartup();

// The connection thread of a client pool. Every pass (at most 10 ms apart, sooner when a socket
// is ready) finishes the receives and sends the sockets are ready for, then acts on each
// session's state: 1 posts the first receive (state 2), 2 starts one send, 3 retires the session.
class NClientNetThread {
public:
    static constexpr int kPassMs = 10;

    NClientNetThread() = default;
    // Stops the thread: a last pass disconnects every session of the pool.
    ~NClientNetThread();
    NClientNetThread(const NClientNetThread&) = delete;
    NClientNetThread& operator=(const NClientNetThread&) = delete;

    // False when already running or the pool is empty.
    bool Start(NSessionPool* pool);
    // Cuts the current wait short, so that messages just written go out without waiting for the
    // pass (the owner calls it after writing).
    void Wake() { m_wake.Signal(); }
    bool IsRunning() const { return m_running.load(); }

private:
    void Run();
    // Waits up to timeoutMs for the sockets; true when a send or receive finished.
    bool WaitAndFinish(int timeoutMs);

    NSessionPool* m_pool = nullptr;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    platform::WakeEvent m_wake;
    std::vector<NSession*> m_sessions;
    std::vector<platform::PollEntry> m_entries;
    std::vector<UI32> m_generations;
};

// The epoll workers of a server pool and their manager thread. The manager's pass (at most 20 ms
// apart) registers attached sessions and posts their first receive, starts one send per
// established session and retires closing sessions and sessions attached for 10 s without being
// established; the workers finish receives and sends as the sockets become ready.
class NIocpServer {
public:
    static constexpr int kManagerPassMs = 20;
    static constexpr UI32 kAttachTimeoutMs = 10000;

    NIocpServer() = default;
    ~NIocpServer() { Stop(); }
    NIocpServer(const NIocpServer&) = delete;
    NIocpServer& operator=(const NIocpServer&) = delete;

    // Nothing (false) when running, for an empty pool or no workers.
    bool Start(NSessionPool* pool, SI32 workers);
    // The manager's last pass disconnects every session; then every worker and the manager are
    // joined before the set is closed.
    void Stop();
    // Runs the manager's pass soon, so that messages just written go out at once.
    void Wake() { m_wake.Signal(); }
    bool IsRunning() const { return m_running.load(); }
    UI32 GetHeartbeat() const { return m_heartbeat.load(); }

private:
    void ManagerRun();
    void WorkerRun();

    platform::EpollSet m_port;
    NSessionPool* m_pool = nullptr;
    std::atomic<bool> m_running{false};
    std::atomic<UI32> m_heartbeat{0};
    platform::WakeEvent m_wake;
    platform::WakeEvent m_quit;  // stays signalled: every worker sees it and ends
    std::thread m_manager;
    std::vector<std::thread> m_workers;
};

enum : SI32 {
    LISTENER_CMD_OPEN = 1,
    LISTENER_CMD_PAUSE = 2,
    LISTENER_CMD_CLOSE = 3,
    LISTENER_CMD_STOP = 4,
};
enum : SI32 {
    LISTEN_STATE_ACCEPTING = 100,
    LISTEN_STATE_PAUSED = 101,  // the socket stays open; new connections are closed at once
    LISTEN_STATE_CLOSED = 102,  // no socket
};

// A listening socket driven by commands, handing accepted sockets to a pool.
class NListener {
public:
    static constexpr int kBacklog = 200;
    // An accepted socket's kernel send buffer: small enough that a peer that stops reading fills its
    // session's send ring within seconds, large enough not to throttle a stream (16 KB did, by
    // eight times on loopback; 64 KB streams as fast as the kernel's own sizing).
    static constexpr int kAcceptedSendBuffer = 64 * 1024;
    static constexpr SI32 kCommandRoom = 32;

    NListener() = default;
    ~NListener() { Stop(); }
    NListener(const NListener&) = delete;
    NListener& operator=(const NListener&) = delete;

    // Nothing (false) when started; otherwise starts the thread, closed, on any interface and
    // the port (0: a free one, see GetBoundPort).
    bool Start(NSessionPool* acceptor, UI16 port);
    // The commands are queued in order and carried out by the thread; none waits.
    void Open() {
        m_openError = 0;  // the open's own outcome is awaited
        Command(LISTENER_CMD_OPEN);
    }
    void Pause() { Command(LISTENER_CMD_PAUSE); }
    void Close() { Command(LISTENER_CMD_CLOSE); }
    // Ends the thread (closing the socket) and waits for it.
    void Stop();
    void SetPort(UI16 port);
    // Listen on one interface only (a dotted address) instead of any; false when it does not
    // parse. Takes effect at the next open.
    bool SetBindAddress(const char* dotted);
    // At most this many of the pool's sessions for one peer address (0: no limit); a connection
    // over it is closed at once and counted.
    void SetAddressLimit(SI32 limit) { m_addressLimit = limit; }

    SI32 GetListenState() const { return m_state.load(); }
    bool IsStarted() const { return m_started.load(); }
    // The port the open socket is bound to; 0 while closed.
    UI16 GetBoundPort() const { return m_boundPort.load(); }
    // The system's error number of the last open that failed; 0 once an open worked.
    int GetOpenError() const { return m_openError.load(); }
    // The connections closed for the address limit so far, and the address (network order) of the
    // last one.
    UI32 GetAddressRefusals() const { return m_addressRefusals.load(); }
    UI32 GetLastRefusedAddress() const { return m_lastRefusedAddress.load(); }

private:
    void Command(SI32 command);
    void Run();
    void DoCommand(SI32 command, bool* stop);
    void AcceptPending();

    platform::WakeEvent m_commandEvent;
    std::mutex m_commandLock;
    SI32 m_commands[kCommandRoom] = {};
    SI32 m_commandCount = 0;
    std::atomic<SI32> m_state{LISTEN_STATE_CLOSED};
    std::atomic<bool> m_started{false};
    std::atomic<UI16> m_boundPort{0};
    std::atomic<int> m_openError{0};
    std::atomic<SI32> m_addressLimit{0};
    std::atomic<UI32> m_addressRefusals{0};
    std::atomic<UI32> m_lastRefusedAddress{0};
    std::mutex m_addressLock;
    platform::SockAddrV4 m_address;
    NSessionPool* m_acceptor = nullptr;
    platform::SocketHandle m_socket = platform::kNoSocket;  // the thread's own
    std::thread m_thread;
};
