#pragma once
// The base of a server object that owns one pool: its listener, its epoll workers and a
// fixed-rate logic-frame thread that runs the per-frame work, the pool's update pass and the
// per-session work of every established session in use.
#include <atomic>
#include <memory>
#include <thread>

#include "NLib/NNetThread.h"
#include "NLib/NSessionBatch.h"
#include "NLib/NSessionPool.h"

class NServerFrame {
public:
    static constexpr SI32 kDefaultFrameRate = 20;
    static constexpr UI32 kIdleSleepMs = 10;        // the longest sleep before a deadline
    static constexpr UI32 kLastTickSliceUs = 100;  // the sleep within the deadline's last millisecond

    NServerFrame();
    // Stops the threads before freeing the listener, the workers and the pool. A derived object
    // must call Stop in its own destructor: the frame thread calls its operations.
    virtual ~NServerFrame();
    NServerFrame(const NServerFrame&) = delete;
    NServerFrame& operator=(const NServerFrame&) = delete;

    virtual void DoFrame() {}
    virtual void DoSession(NSession* session) { (void)session; }
    virtual void DoCommand(void* argument) { (void)argument; }  // the library never calls it

    // Starts the logic-frame thread; false when it runs.
    bool Start();
    // Ends the frame thread, then the listener and the workers.
    void Stop();
    bool IsRunning() const { return m_running.load(); }

    // Frames per second, 1 to 1,000; read when the frame thread starts.
    void SetFrameRate(SI32 rate);
    SI32 GetFrameRate() const { return m_frameRate; }

    NSessionPool& GetPool() { return m_pool; }
    NListener& GetListener() { return *m_listener; }
    NIocpServer& GetIocp() { return *m_iocp; }
    // The frame thread's batch of sends around the cells: open while the sessions' work runs; a
    // derived DoFrame opens it over its own work.
    NSendBatch& GetSendBatch() { return m_sendBatch; }

protected:
    NSessionPool m_pool;  // empty until the owner builds it

private:
    void Run();

    std::unique_ptr<NListener> m_listener;
    std::unique_ptr<NIocpServer> m_iocp;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    SI32 m_frameRate = kDefaultFrameRate;
    NSendBatch m_sendBatch;
};
