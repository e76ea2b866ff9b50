/*
 * Wraps poll, eventfd and epoll for code that waits on sockets and wake-ups. PollSockets is a
 * single call without kept state, while WakeEvent and EpollSet each own a descriptor and close it
 * when destroyed. A WakeEvent's handle can be put into an EpollSet, where the key given on adding
 * tells the members apart.
 */
#include "platform/Poller.h"

#include <errno.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <vector>

namespace platform {

int PollSockets(PollEntry* entries, size_t count, int timeoutMs) {
    pollfd fixed[16];
    std::vector<pollfd> more;
    pollfd* fds = fixed;
    if (count > 16) {
        more.resize(count);
        fds = more.data();
    }
    for (size_t i = 0; i < count; ++i) {
        PollEntry& e = entries[i];
        e.readable = e.writable = false;
        // poll ignores negative descriptors, so skipped entries keep their index. An entry that
        // wants nothing is skipped too, as poll would report its hang-up or error even with no
        // events asked for.
        fds[i].fd = (e.socket == kNoSocket || (!e.wantRead && !e.wantWrite)) ? -1 : e.socket;
        fds[i].events = static_cast<short>((e.wantRead ? POLLIN : 0) | (e.wantWrite ? POLLOUT : 0));
        fds[i].revents = 0;
    }
    int n = poll(fds, count, timeoutMs);
    // An interrupted wait looks like a time-out, so 0 can come back before timeoutMs has passed.
    if (n < 0) return errno == EINTR ? 0 : -1;
    int ready = 0;
    for (size_t i = 0; i < count; ++i) {
        const short r = fds[i].revents;
        if (fds[i].fd < 0 || r == 0 || (r & POLLNVAL)) continue;
        PollEntry& e = entries[i];
        e.readable = e.wantRead && (r & (POLLIN | POLLHUP | POLLERR));
        e.writable = e.wantWrite && (r & (POLLOUT | POLLHUP | POLLERR));
        if (e.readable || e.writable) ++ready;
    }
    return ready;
}

WakeEvent::WakeEvent() { m_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }

WakeEvent::~WakeEvent() {
    if (m_fd >= 0) close(m_fd);
}

void WakeEvent::Signal() {
    if (m_fd < 0) return;
    uint64_t one = 1;
    while (write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {}
}

bool WakeEvent::Drain() {
    if (m_fd < 0) return false;
    uint64_t value = 0;
    ssize_t n;
    while ((n = read(m_fd, &value, sizeof value)) < 0 && errno == EINTR) {}
    // The read returns the whole count and resets it: after three signals one Drain reads 3, and
    // the next finds nothing and returns false.
    return n == sizeof value && value > 0;
}

bool WakeEvent::Wait(int timeoutMs) {
    if (m_fd < 0) return false;
    pollfd p{m_fd, POLLIN, 0};
    int n;
    while ((n = poll(&p, 1, timeoutMs)) < 0 && errno == EINTR) {}
    return n > 0 && (p.revents & POLLIN);
}

EpollSet::~EpollSet() { Close(); }

bool EpollSet::Create() {
    Close();
    m_fd = epoll_create1(EPOLL_CLOEXEC);
    return m_fd >= 0;
}

void EpollSet::Close() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
}

namespace {
// After one event the kernel disarms the member, so no second waiter gets the same socket until
// RearmOneShot is called.
uint32_t OneShotMask(bool read, bool write) {
    return EPOLLONESHOT | EPOLLRDHUP | (read ? EPOLLIN : 0u) | (write ? EPOLLOUT : 0u);
}
}  // namespace

bool EpollSet::AddOneShot(int fd, uint64_t key, bool read, bool write) {
    epoll_event ev{};
    ev.events = OneShotMask(read, write);
    ev.data.u64 = key;
    return m_fd >= 0 && epoll_ctl(m_fd, EPOLL_CTL_ADD, fd, &ev) == 0;
}

bool EpollSet::RearmOneShot(int fd, uint64_t key, bool read, bool write) {
    epoll_event ev{};
    ev.events = OneShotMask(read, write);
    // A modification replaces the stored key as well as the mask, so the key must be passed again.
    ev.data.u64 = key;
    return m_fd >= 0 && epoll_ctl(m_fd, EPOLL_CTL_MOD, fd, &ev) == 0;
}

bool EpollSet::AddPersistent(int fd, uint64_t key) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = key;
    return m_fd >= 0 && epoll_ctl(m_fd, EPOLL_CTL_ADD, fd, &ev) == 0;
}

bool EpollSet::WaitOne(Event* out, int timeoutMs) {
    if (m_fd < 0) return false;
    epoll_event ev{};
    int n = epoll_wait(m_fd, &ev, 1, timeoutMs);
    if (n != 1) return false;
    out->key = ev.data.u64;
    out->readable = (ev.events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0;
    out->writable = (ev.events & (EPOLLOUT | EPOLLHUP | EPOLLERR)) != 0;
    return true;
}

}  // namespace platform
