/*
 * SIGINT, SIGTERM and RaiseQuitSignal set one flag, which TakeQuitSignal reads and clears: several
 * requests before a take count as one.
 */
#include "platform/QuitSignals.h"

#include <signal.h>

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t g_quitRequested = 0;

void OnQuitSignal(int) { g_quitRequested = 1; }

void SetAction(void (*handler)(int)) {
    struct sigaction sa = {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    // Lets interrupted system calls that can be restarted go on instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

}  // namespace

void InstallQuitSignals() { SetAction(OnQuitSignal); }
void RestoreQuitSignals() { SetAction(SIG_DFL); }

void RaiseQuitSignal() { g_quitRequested = 1; }

bool TakeQuitSignal() {
    if (!g_quitRequested) return false;
    g_quitRequested = 0;
    return true;
}

}  // namespace platform
