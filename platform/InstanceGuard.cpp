#include "platform/InstanceGuard.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {
constexpr char kShownMark = '1';
}  // namespace

std::string InstanceGuard::LockPath(const std::string& className) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    std::string dir = (runtime && *runtime && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode)) ? runtime : "/tmp";
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : className) {
        hex += kHex[c >> 4];
        hex += kHex[c & 15];
    }
    return dir + "/vardun-" + hex + ".lock";
}

InstanceGuard::Result InstanceGuard::Acquire(const std::string& className) { return Lock(className, LOCK_EX); }

InstanceGuard::Result InstanceGuard::AcquireShared(const std::string& className) { return Lock(className, LOCK_SH); }

InstanceGuard::Result InstanceGuard::Lock(const std::string& className, int operation) {
    Release();
    // never through a link someone else left in a shared folder
    const int fd = open(LockPath(className).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Result::Failed;
    if (flock(fd, operation | LOCK_NB) != 0) {
        const int err = errno;
        close(fd);
        return err == EWOULDBLOCK ? Result::Taken : Result::Failed;
    }
    // the only holder's window is not shown yet; copies beside each other keep what the others marked
    if (operation == LOCK_EX) {
        [[maybe_unused]] const int emptied = ftruncate(fd, 0);
    }
    m_fd = fd;
    return Result::Acquired;
}

void InstanceGuard::MarkWindowShown() {
    if (m_fd < 0) return;
    const char shown = kShownMark;
    // left unmarked, a launcher waits until its own time is out
    [[maybe_unused]] const ssize_t written = pwrite(m_fd, &shown, 1, 0);
}

bool InstanceGuard::IsWindowShown(const std::string& className) {
    const int fd = open(LockPath(className).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    char mark = 0;
    const bool shown = pread(fd, &mark, 1, 0) == 1 && mark == kShownMark;
    close(fd);
    return shown;
}

void InstanceGuard::Release() {
    if (m_fd < 0) return;
    close(m_fd);  // closing the only descriptor drops the lock
    m_fd = -1;
}

}  // namespace platform
