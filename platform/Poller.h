#pragma once
// Waiting for sockets and wake-ups: a poll over a few sockets (the client's connection thread), a
// counting wake-up event (eventfd) and an epoll set whose members report once and are re-armed by
// hand (the server's workers).
#include <cstddef>
#include <cstdint>

#include "platform/Socket.h"

namespace platform {

struct PollEntry {
    SocketHandle socket = kNoSocket;  // kNoSocket entries are skipped
    bool wantRead = false;
    bool wantWrite = false;
    // Results: readable includes a closed or failed connection (the next receive tells which).
    bool readable = false;
    bool writable = false;
};
// Waits up to timeoutMs (0: just looks) for any entry; returns the number of entries with a
// result, 0 on time-out, -1 on failure.
int PollSockets(PollEntry* entries, size_t count, int timeoutMs);

// A wake-up event: Signal makes it readable until Drain. Signals do not get lost.
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    bool IsValid() const { return m_fd >= 0; }
    void Signal();
    // Clears the signals; true when there were any.
    bool Drain();
    // Waits up to timeoutMs for a signal (does not drain it).
    bool Wait(int timeoutMs);
    int Handle() const { return m_fd; }

private:
    int m_fd = -1;
};

// An epoll set. Each member carries a 64-bit key and reports at most one event until re-armed.
class EpollSet {
public:
    EpollSet() = default;
    ~EpollSet();
    EpollSet(const EpollSet&) = delete;
    EpollSet& operator=(const EpollSet&) = delete;

    bool Create();
    void Close();
    bool IsValid() const { return m_fd >= 0; }

    // A one-shot member, armed for reading and/or writing.
    bool AddOneShot(int fd, uint64_t key, bool read, bool write);
    bool RearmOneShot(int fd, uint64_t key, bool read, bool write);
    // A level-triggered member that stays armed (a wake-up event all waiters see).
    bool AddPersistent(int fd, uint64_t key);

    struct Event {
        uint64_t key = 0;
        bool readable = false;  // includes hang-up and error
        bool writable = false;
    };
    // Waits (timeoutMs < 0: without limit) for one event; false on time-out or failure.
    bool WaitOne(Event* out, int timeoutMs);

private:
    int m_fd = -1;
};

}  // namespace platform
