/*
 * Merges posted messages, device input and timers into one stream of messages, and answers the
 * desktop size, real or faked. Wait loops over Peek and sleeps in WaitInput until its time limit
 * or the next timer, whichever is nearer.
 */
#include "platform/Window.h"

#include <algorithm>
#include <atomic>

#include "platform/Clock.h"
#include "platform/SdlWindow.h"

namespace platform {
namespace {

// wrap-safe: true once now has reached due
bool Reached(uint32_t now, uint32_t due) { return static_cast<int32_t>(now - due) >= 0; }

std::atomic<bool> g_fakeDesktop{false};
std::atomic<int> g_fakeWidth{0};
std::atomic<int> g_fakeHeight{0};

}  // namespace

void Timers::Set(uintptr_t id, uint32_t periodMs, uint32_t now) {
    Kill(id);
    m_timers.push_back({id, periodMs, now + periodMs});
}

void Timers::Kill(uintptr_t id) {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [id](const Timer& t) { return t.id == id; }),
                   m_timers.end());
}

bool Timers::TakeDue(uint32_t now, uintptr_t& id) {
    for (Timer& t : m_timers) {
        if (!Reached(now, t.due)) continue;
        // Counting from now drops missed periods: a timer of period 100 due at 1000 but taken at
        // 1350 is next due at 1450.
        t.due = now + t.period;
        id = t.id;
        return true;
    }
    return false;
}

uint32_t Timers::MsUntilNext(uint32_t now) const {
    uint32_t best = UINT32_MAX;
    for (const Timer& t : m_timers) {
        if (Reached(now, t.due)) return 0;
        // The due time lies ahead here, so the unsigned difference holds across the clock's wrap:
        // now 0xFFFFFFF0 and due 0x10 give 32.
        best = std::min(best, t.due - now);
    }
    return best;
}

Window::Window() { SetKeyboardDevice(this); }

Window::~Window() {
    // Another window may have become the keyboard device since; its registration must stay.
    if (IsKeyboardDevice(this)) SetKeyboardDevice(nullptr);
}

bool Window::Peek(UiMsg& msg) {
    if (!m_posted.empty()) {
        msg = m_posted.front();
        m_posted.pop_front();
        return true;
    }
    // The queue was served above, so a posted WM_QUIT still arrives after destruction, while input
    // and timers stop.
    if (IsDestroyed()) return false;
    if (PollInput(msg)) return true;
    uintptr_t id = 0;
    if (m_timers.TakeDue(GetMilliseconds(), id)) {
        msg = UiMsg{WM_TIMER, id, 0};
        return true;
    }
    return false;
}

bool Window::WaitReady(uint32_t timeoutMs) {
    UiMsg msg;
    if (!Wait(msg, timeoutMs)) return false;
    // nothing was posted while waiting, so the message goes back in its place
    m_posted.push_front(msg);
    return true;
}

bool Window::Wait(UiMsg& msg, uint32_t timeoutMs) {
    const uint32_t start = GetMilliseconds();
    for (;;) {
        if (Peek(msg)) return true;
        const uint32_t now = GetMilliseconds();
        const uint32_t elapsed = now - start;
        if (elapsed >= timeoutMs || IsDestroyed()) return false;
        WaitInput(std::min(timeoutMs - elapsed, m_timers.MsUntilNext(now)));
    }
}

void Window::PostQuit(int exitCode) {
    Post(UiMsg{WM_QUIT, static_cast<uintptr_t>(static_cast<intptr_t>(exitCode)), 0});
}

void Window::SetTimer(uintptr_t id, uint32_t periodMs) { m_timers.Set(id, periodMs, GetMilliseconds()); }
void Window::KillTimer(uintptr_t id) { m_timers.Kill(id); }

DesktopSize Desktop::Size() {
    if (g_fakeDesktop.load()) return DesktopSize{g_fakeWidth.load(), g_fakeHeight.load()};
    return SdlDesktopSize();
}

void Desktop::SetFakeSize(int width, int height) {
    g_fakeWidth.store(width);
    g_fakeHeight.store(height);
    // Stored last, so on the first call a reader that sees the flag also sees both sizes.
    g_fakeDesktop.store(true);
}

void Desktop::ClearFakeSize() { g_fakeDesktop.store(false); }

}  // namespace platform
