#pragma once
// Named shared memory and a named mutex between processes of the same user: what named file
// mappings and named mutexes are on Windows. Both are POSIX shared-memory objects; a name lives
// while some process holds it open and is removed by the last one to close it.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The POSIX object name for a system name: "/" and the name with '%', '/' and control bytes
// written as "%XX". Empty when the name is empty or the result is too long for the system.
std::string SharedObjectName(std::string_view name);

// A process-shared robust mutex, made by the first process that opens the name. A lock whose owner
// died is taken over (the data it guarded may be half-written: callers check what they read).
class SharedMutex {
public:
    SharedMutex() = default;
    ~SharedMutex() { Close(); }
    SharedMutex(const SharedMutex&) = delete;
    SharedMutex& operator=(const SharedMutex&) = delete;

    bool Open(std::string_view name);
    void Close();
    bool IsOpen() const { return m_segment != nullptr; }
    bool Lock();  // waits without limit; false only when the mutex cannot be used
    void Unlock();

private:
    struct Segment;
    Segment* m_segment = nullptr;
    int m_fd = -1;
    std::string m_name;
};

class SharedMutexLock {
public:
    explicit SharedMutexLock(SharedMutex& m) : m_mutex(m), m_locked(m.Lock()) {}
    ~SharedMutexLock() {
        if (m_locked) m_mutex.Unlock();
    }
    SharedMutexLock(const SharedMutexLock&) = delete;
    SharedMutexLock& operator=(const SharedMutexLock&) = delete;
    bool Locked() const { return m_locked; }

private:
    SharedMutex& m_mutex;
    bool m_locked;
};

// A named block of shared memory. Open and Close must be serialised between processes by a
// SharedMutex that guards the block (held by the caller).
class SharedBlock {
public:
    SharedBlock() = default;
    ~SharedBlock() { Close(); }
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;

    // Creates the block with size zeroed bytes, or opens an existing one at its real size.
    bool Open(std::string_view name, size_t size);
    void Close();
    bool IsOpen() const { return m_data != nullptr; }
    void* Data() const { return m_data; }
    size_t Size() const { return m_size; }
    bool Created() const { return m_created; }  // this Open made the block

private:
    void* m_data = nullptr;
    size_t m_size = 0;
    bool m_created = false;
    int m_fd = -1;
    std::string m_name;
};

}  // namespace platform
