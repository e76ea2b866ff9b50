#pragma once
// Keeps a second copy of a program from running under the same window class name: an exclusive,
// non-blocking flock on vardun-<the name's bytes in hex>.lock in $XDG_RUNTIME_DIR (else /tmp), held
// until the guard goes or the process ends. Copies allowed to run side by side hold it shared, so
// that an exclusive try still tells that one runs.
#include <string>

namespace platform {

class InstanceGuard {
public:
    enum class Result {
        Acquired,  // this is the only copy
        Taken,     // another copy holds the lock
        Failed,    // the lock file could not be opened or locked; nothing is known
    };

    InstanceGuard() = default;
    ~InstanceGuard() { Release(); }
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // The class name as bytes (any code page); an empty name still gives a lock file of its own.
    Result Acquire(const std::string& className);
    // The same lock shared with other such copies; Taken while a copy holds it exclusively.
    Result AcquireShared(const std::string& className);
    void Release();
    bool Held() const { return m_fd >= 0; }
    // The holder's window is on screen: told in the lock file, which an exclusive holder empties
    // when it takes the lock.
    void MarkWindowShown();
    // Whether the last holder of the name marked its window shown (read while the lock is held).
    static bool IsWindowShown(const std::string& className);

    static std::string LockPath(const std::string& className);

private:
    Result Lock(const std::string& className, int operation);

    int m_fd = -1;
};

}  // namespace platform
