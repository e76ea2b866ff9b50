/*
 * Checks the scheme of an address, then passes it to whichever back-end is installed. Open tests
 * the address first and calls the protected Launch only for an accepted one, so a back-end gets
 * neither a null address nor a foreign scheme. The back-end sits in one function-local static,
 * which GetUrlOpener reads and InstallUrlOpener replaces.
 */
#include "platform/UrlOpener.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace platform {
namespace {

bool HasPrefixNoCase(const char* s, const char* prefix) {
    for (; *prefix; ++s, ++prefix) {
        char c = *s;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != *prefix) return false;
    }
    return true;
}

class NullUrlOpener final : public UrlOpener {
public:
    const char* Name() const override { return "null"; }

protected:
    bool Launch(const char*) override { return false; }
};

class XdgUrlOpener final : public UrlOpener {
public:
    const char* Name() const override { return "xdg-open"; }

protected:
    bool Launch(const char* address) override {
        posix_spawnattr_t attr;
        if (posix_spawnattr_init(&attr) != 0) return false;
        // the child starts with no blocked signals and default dispositions, whatever the game set
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &all);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        char program[] = "xdg-open";
        // argv wants writable characters, so the address is copied; the copy outlives the spawn
        // call.
        std::string argument(address);
        char* argv[] = {program, argument.data(), nullptr};
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, program, nullptr, &attr, argv, environ);
        posix_spawnattr_destroy(&attr);
        if (rc != 0) return false;
        // An ended child stays a zombie until someone waits for it. An interrupted wait is
        // repeated; another error ends the thread. pid is captured by value because Launch may
        // return first.
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return true;
    }
};

std::unique_ptr<UrlOpener>& Installed() {
    static std::unique_ptr<UrlOpener> opener = MakeNullUrlOpener();
    return opener;
}

}  // namespace

bool IsOpenableUrl(const char* address) {
    if (!address) return false;
    return HasPrefixNoCase(address, "http://") || HasPrefixNoCase(address, "https://") ||
           HasPrefixNoCase(address, "file://");
}

bool IsWebUrl(const char* address) {
    return address && (HasPrefixNoCase(address, "http://") || HasPrefixNoCase(address, "https://"));
}

bool UrlOpener::Open(const char* address) { return IsOpenableUrl(address) && Launch(address); }

UrlOpener& GetUrlOpener() { return *Installed(); }

void InstallUrlOpener(std::unique_ptr<UrlOpener> opener) {
    // The assignment destroys the previous back-end, so a reference kept from GetUrlOpener must
    // not be used afterwards.
    Installed() = opener ? std::move(opener) : MakeNullUrlOpener();
}

std::unique_ptr<UrlOpener> MakeNullUrlOpener() { return std::make_unique<NullUrlOpener>(); }
std::unique_ptr<UrlOpener> MakeXdgUrlOpener() { return std::make_unique<XdgUrlOpener>(); }

}  // namespace platform
