#include "platform/SharedMemory.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>

namespace platform {

// Every user of a name holds a shared lock on byte 1 of its object for as long as it uses it;
// the one that can turn it into an exclusive lock while closing is the last and removes the name.
// Byte 0 serialises the making of an object with its removal: an opener that finds its object
// already removed (no links left) starts again with a fresh one. The locks belong to the open file
// description, so two users in one process count as two.

namespace {

constexpr uint32_t kMutexMagic = 0x4E4D5458;  // "NMTX"
constexpr int kOpenAttempts = 100;
constexpr off_t kMakeByte = 0;
constexpr off_t kUserByte = 1;

bool LockByte(int fd, off_t byte, short type, bool wait) {
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    int r;
    do r = fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool Unlinked(int fd) {
    struct stat st;
    return fstat(fd, &st) != 0 || st.st_nlink == 0;
}

// Drops this user's hold; removes the name when no other user holds it.
void Release(int fd, const std::string& name) {
    if (fd < 0) return;
    if (LockByte(fd, kMakeByte, F_WRLCK, true) && LockByte(fd, kUserByte, F_WRLCK, false) &&
        !Unlinked(fd))
        shm_unlink(name.c_str());
    close(fd);  // drops every lock of this description
}

}  // namespace

std::string SharedObjectName(std::string_view name) {
    static const char kHex[] = "0123456789ABCDEF";
    if (name.empty()) return {};
    std::string out = "/";
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '%' || c == '/' || c < 0x20 || c == 0x7F || (c == '.' && i == 0)) {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    if (out.size() - 1 > NAME_MAX) return {};
    return out;
}

struct SharedMutex::Segment {
    uint32_t magic;
    pthread_mutex_t mutex;
};

bool SharedMutex::Open(std::string_view name) {
    Close();
    std::string objName = SharedObjectName(name);
    if (objName.empty()) return false;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        const int fd = shm_open(objName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        if (!LockByte(fd, kMakeByte, F_WRLCK, true)) {
            close(fd);
            return false;
        }
        if (Unlinked(fd)) {
            close(fd);
            continue;
        }
        struct stat st;
        if (fstat(fd, &st) != 0 ||
            (static_cast<size_t>(st.st_size) < sizeof(Segment) && ftruncate(fd, sizeof(Segment)) != 0)) {
            close(fd);
            return false;
        }
        void* p = mmap(nullptr, sizeof(Segment), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p == MAP_FAILED) {
            close(fd);
            return false;
        }
        Segment* seg = static_cast<Segment*>(p);
        if (seg->magic != kMutexMagic) {
            pthread_mutexattr_t attr;
            bool ok = pthread_mutexattr_init(&attr) == 0;
            ok = ok && pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
                 pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
                 pthread_mutex_init(&seg->mutex, &attr) == 0;
            pthread_mutexattr_destroy(&attr);
            if (!ok) {
                munmap(p, sizeof(Segment));
                close(fd);
                return false;
            }
            seg->magic = kMutexMagic;
        }
        if (!LockByte(fd, kUserByte, F_RDLCK, true) || !LockByte(fd, kMakeByte, F_UNLCK, false)) {
            munmap(p, sizeof(Segment));
            close(fd);
            return false;
        }
        m_segment = seg;
        m_fd = fd;
        m_name = std::move(objName);
        return true;
    }
    return false;
}

void SharedMutex::Close() {
    if (m_segment) munmap(m_segment, sizeof(Segment));
    m_segment = nullptr;
    Release(m_fd, m_name);
    m_fd = -1;
    m_name.clear();
}

bool SharedMutex::Lock() {
    if (!m_segment) return false;
    const int r = pthread_mutex_lock(&m_segment->mutex);
    if (r == 0) return true;
    if (r == EOWNERDEAD) return pthread_mutex_consistent(&m_segment->mutex) == 0;
    return false;
}

void SharedMutex::Unlock() {
    if (m_segment) pthread_mutex_unlock(&m_segment->mutex);
}

bool SharedBlock::Open(std::string_view name, size_t size) {
    Close();
    std::string objName = SharedObjectName(name);
    if (objName.empty() || size == 0) return false;
    const int fd = shm_open(objName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat st;
    if (!LockByte(fd, kUserByte, F_RDLCK, true) || fstat(fd, &st) != 0) {
        close(fd);
        return false;
    }
    bool created = false;
    size_t real = static_cast<size_t>(st.st_size);
    if (real == 0) {
        if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
            Release(fd, objName);
            return false;
        }
        real = size;
        created = true;
    }
    void* p = mmap(nullptr, real, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED) {
        Release(fd, objName);
        return false;
    }
    m_data = p;
    m_size = real;
    m_created = created;
    m_fd = fd;
    m_name = std::move(objName);
    return true;
}

void SharedBlock::Close() {
    if (m_data) munmap(m_data, m_size);
    m_data = nullptr;
    m_size = 0;
    m_created = false;
    Release(m_fd, m_name);
    m_fd = -1;
    m_name.clear();
}

}  // namespace platform
