#include "platform/QuitSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

volatile std::sig_atomic_t g_quitRequested = 0;
volatile std::sig_atomic_t g_pictureRequested = 0;

void OnQuitSignal(int) { g_quitRequested = 1; }
void OnPictureSignal(int) { g_pictureRequested = 1; }

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction sa = {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(signal, &sa, nullptr);
}

}  // namespace

void InstallQuitSignals() {
    SetAction(SIGINT, OnQuitSignal);
    SetAction(SIGTERM, OnQuitSignal);
    SetAction(SIGUSR1, OnPictureSignal);
}

void RestoreQuitSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGUSR1}) SetAction(signal, SIG_DFL);
}

bool TakePictureSignal() {
    if (!g_pictureRequested) return false;
    g_pictureRequested = 0;
    return true;
}

void RaiseQuitSignal() { g_quitRequested = 1; }

bool TakeQuitSignal() {
    if (!g_quitRequested) return false;
    g_quitRequested = 0;
    return true;
}

}  // namespace platform
