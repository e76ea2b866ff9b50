#pragma once
// The program's top-level window. Its input arrives as window messages (platform/UiMsg.h) taken one
// at a time with Peek: messages the program posted first, then the user's input, then due timers.
// Back-ends: SDL2 (platform/SdlWindow.h) and a scripted double for tests (platform/NullWindow.h).
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/InputMethod.h"
#include "platform/UiMsg.h"

struct SDL_Window;

namespace platform {

// Timers of one window: each gives a WM_TIMER with its id once its period has passed on the
// platform clock, and then counts its period again from the time it was taken. However late it is
// taken, a timer gives one message.
class Timers {
public:
    void Set(uintptr_t id, uint32_t periodMs, uint32_t now);  // replaces a timer of the same id
    void Kill(uintptr_t id);
    // The first due timer; false when none is due.
    bool TakeDue(uint32_t now, uintptr_t& id);
    // Milliseconds until the next timer is due (0 when one is due); UINT32_MAX without timers.
    uint32_t MsUntilNext(uint32_t now) const;
    bool Empty() const { return m_timers.empty(); }

private:
    struct Timer {
        uintptr_t id;
        uint32_t period;
        uint32_t due;
    };
    std::vector<Timer> m_timers;
};

struct WindowDesc {
    std::string title;  // bytes in the edition's code page
    bool fullScreen = false;  // borderless over the whole desktop
    int width = 800;          // the client area of a windowed window
    int height = 600;
    bool shown = false;       // hidden windows are shown later with Show
};

// A window is the keyboard device from its making to its end (platform/InputMethod.h).
class Window : public KeyboardDevice {
public:
    Window();
    ~Window() override;

    // Takes the next message; false when none waits.
    bool Peek(UiMsg& msg);
    // As Peek, waiting up to timeoutMs for one.
    bool Wait(UiMsg& msg, uint32_t timeoutMs);
    // Waits up to timeoutMs until a message is ready, leaving it for the next Peek; false when the
    // time ran out first.
    bool WaitReady(uint32_t timeoutMs);
    // Queues a message ahead of input (PostMessage).
    void Post(const UiMsg& msg) { m_posted.push_back(msg); }
    void PostQuit(int exitCode);  // WM_QUIT with the code as its word parameter

    void SetTimer(uintptr_t id, uint32_t periodMs);
    void KillTimer(uintptr_t id);

    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
    virtual void Hide() = 0;
    // The client area of a windowed window: its size, and its top-left corner on the desktop.
    virtual void SetClientSize(int width, int height) = 0;
    virtual bool GetClientSize(int& width, int& height) const = 0;
    virtual void SetPosition(int x, int y) = 0;
    // Raises the window and gives it the keyboard focus.
    virtual void Focus() = 0;
    // Closes the native window; posted messages can still be taken. The caller tells its window
    // procedure (WM_DESTROY) itself, as the window system would do inside this call.
    virtual void Destroy() = 0;
    virtual bool IsDestroyed() const = 0;
    virtual bool IsForeground() const = 0;
    virtual bool IsMinimized() const = 0;
    virtual void Minimize() = 0;
    // Draws the user's attention (true) or stops doing so (false), as the taskbar flash does.
    virtual void FlashWindow(bool invert) = 0;
    // Whether a virtual key is held now.
    bool IsKeyHeld(int virtualKey) const override = 0;
    // Text input and the rectangle (client coordinates) near which the input method shows itself.
    void StartTextInput(const TextInputRect& rect) override = 0;
    void SetTextInputRect(const TextInputRect& rect) override = 0;
    // The cursor in the client area's coordinates (outside it while the mouse is captured); false
    // when it cannot be told.
    virtual bool GetCursorPos(int& x, int& y) const = 0;
    // While captured, the mouse's input stays with this window when it leaves the client area.
    virtual void SetMouseCapture(bool capture) = 0;
    // A modal box with an OK button; returns 1 (OK), or 0 when no box could be shown. Texts are
    // edition code-page bytes.
    virtual int MessageBox(const char* caption, const char* text) = 0;
    // A modal question with Yes and No buttons and a question icon; true for Yes. A back-end without
    // such a box shows the text and answers No, so nothing is done on a question nobody saw.
    virtual bool AskYesNo(const char* caption, const char* text) { return Ask(caption, text) == Answer::Yes; }
    // The same question, telling a box that could not be shown from an answer: a caller that must
    // have one asks it another way then.
    enum class Answer { Yes, No, NotShown };
    virtual Answer Ask(const char* caption, const char* text) {
        return MessageBox(caption, text) ? Answer::No : Answer::NotShown;
    }
    // The SDL window for other platform code (the presenter); null for back-ends without one.
    virtual SDL_Window* Native() const { return nullptr; }

protected:
    // Translates pending device input into messages until one is ready; false when no input waits.
    virtual bool PollInput(UiMsg& msg) = 0;
    // Blocks until device input may be waiting or the time is up.
    virtual void WaitInput(uint32_t timeoutMs) = 0;

private:
    std::deque<UiMsg> m_posted;
    Timers m_timers;
};

using WindowFactory = std::function<std::unique_ptr<Window>(const WindowDesc& desc, std::string* error)>;

struct DesktopSize {
    int width = 0;
    int height = 0;
};

// The size of the desktop the window opens on.
class Desktop {
public:
    static DesktopSize Size();
    // While set, Size answers this (tests, headless runs).
    static void SetFakeSize(int width, int height);
    static void ClearFakeSize();
};

}  // namespace platform
