#include "platform/SdlWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Display.h"
#include "platform/PresentTarget.h"
#include "platform/QuitSignals.h"
#include "platform/SdlClipboard.h"

namespace platform {
namespace {

struct KeyPair {
    SDL_Keycode sdl;
    int vk;
};

// Keys other than letters and digits.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},    {SDLK_TAB, VK_TAB},           {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},   {SDLK_LSHIFT, VK_SHIFT},      {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},     {SDLK_RCTRL, VK_CONTROL},     {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},         {SDLK_PAUSE, VK_PAUSE},       {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},     {SDLK_SPACE, VK_SPACE},       {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},     {SDLK_END, VK_END},           {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},         {SDLK_UP, VK_UP},             {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},         {SDLK_PRINTSCREEN, VK_SNAPSHOT}, {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},     {SDLK_LGUI, VK_LWIN},         {SDLK_RGUI, VK_RWIN},
    {SDLK_KP_0, VK_NUMPAD0},      {SDLK_KP_1, VK_NUMPAD0 + 1},  {SDLK_KP_2, VK_NUMPAD0 + 2},
    {SDLK_KP_3, VK_NUMPAD0 + 3},  {SDLK_KP_4, VK_NUMPAD0 + 4},  {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6},  {SDLK_KP_7, VK_NUMPAD0 + 7},  {SDLK_KP_8, VK_NUMPAD0 + 8},
    {SDLK_KP_9, VK_NUMPAD0 + 9},  {SDLK_KP_MULTIPLY, VK_MULTIPLY}, {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT}, {SDLK_KP_PERIOD, VK_DECIMAL}, {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_F1, VK_F1},             {SDLK_F2, VK_F1 + 1},         {SDLK_F3, VK_F1 + 2},
    {SDLK_F4, VK_F1 + 3},         {SDLK_F5, VK_F1 + 4},         {SDLK_F6, VK_F1 + 5},
    {SDLK_F7, VK_F1 + 6},         {SDLK_F8, VK_F1 + 7},         {SDLK_F9, VK_F1 + 8},
    {SDLK_F10, VK_F10},           {SDLK_F11, VK_F11},           {SDLK_F12, VK_F12},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK}, {SDLK_SCROLLLOCK, VK_SCROLL}, {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},   {SDLK_COMMA, VK_OEM_COMMA},   {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD}, {SDLK_SLASH, VK_OEM_2},       {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4}, {SDLK_BACKSLASH, VK_OEM_5},   {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

SDL_Keycode SdlKeyFromVirtualKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<SDL_Keycode>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return static_cast<SDL_Keycode>(vk);
    for (const KeyPair& k : kKeys)
        if (k.vk == vk) return k.sdl;
    return SDLK_UNKNOWN;
}

// 0 for keys without a virtual key.
int VirtualKeyFromSdlKey(int sdlKeyCode) {
    if (sdlKeyCode >= 'a' && sdlKeyCode <= 'z') return sdlKeyCode - 'a' + 'A';
    if (sdlKeyCode >= '0' && sdlKeyCode <= '9') return sdlKeyCode;
    for (const KeyPair& k : kKeys)
        if (k.sdl == sdlKeyCode) return k.vk;
    return 0;
}

// The drivers that show nothing: SDL falls back to them when no display answers (an X server gone
// before the window opens), and the program would then run unseen for ever. Only one asked for by
// name (SDL_VIDEODRIVER) is taken.
bool UnseenDriverNotAsked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || !std::strstr(asked, driver);
}

// SDL must leave SIGINT and SIGTERM to the program.
bool StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // compositions longer than the plain event's 32 bytes arrive whole
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!UnseenDriverNotAsked()) return true;
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("no display answers (SDL offers only its %s driver, which shows nothing)", driver.c_str());
    return false;
}

// An X server that goes away (a virtual one ends with its session, often at the same moment as the
// program's SIGTERM) asks the program to quit: Xlib's default would print its fatal line and exit
// at once, before a clean end has written the settings. With its exit handler returning, Xlib marks
// the display dead, the program asks nothing more of it, and the main loop ends the program as
// after SIGTERM. Before the loop runs the loss may come inside SDL's making of a window or renderer,
// which goes on with requests that crash on the dead connection: the exit handler ends the program
// there at once. Xlib is SDL's, found at run time; an Xlib without the exit handler keeps its
// default.
int OnDisplayLost(void*) {
    MarkDisplayLost();
    RaiseQuitSignal();
    return 0;
}
void StayAfterDisplayLost(void*, void*) {
    if (DisplayLossQuitsLoop()) return;
    static const char kLine[] = "The display went away while the game started; it ends.\n";
    [[maybe_unused]] const ssize_t written = write(2, kLine, sizeof kLine - 1);
    _exit(1);
}

// A window destroyed from outside (a desktop or a tool that kills it) is a close: every later
// request on it answers BadWindow (or another error naming it), which Xlib's default handler turns
// into a fatal exit before a clean end has written the settings. A BadWindow or BadDrawable naming
// a window the program has not closed itself ends the program as after SIGTERM; from then on, and
// for windows the program has closed, errors naming the window are passed over; others go on to
// the handler that was there before. The first members of Xlib's error event, as it lays them out.
struct sXErrorEvent {
    int type;
    void* display;
    unsigned long resourceid;
    unsigned long serial;
    unsigned char error_code, request_code, minor_code;
};
using XErrorHandler = int (*)(void*, sXErrorEvent*);

unsigned long X11WindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

// The program's windows: SDL's, whose X window changes when a renderer makes it anew, while open
// (gone once the display named it in an error); the X window's number once the program has closed
// it itself.
struct sWatchedWindow {
    SDL_Window* window = nullptr;
    unsigned long closedId = 0;
    bool gone = false;
};
constexpr int kMaxWatchedWindows = 8;
sWatchedWindow g_windows[kMaxWatchedWindows];
XErrorHandler g_previousErrorHandler = nullptr;

constexpr unsigned char kBadWindow = 3, kBadDrawable = 9;

int OnWindowError(void* display, sXErrorEvent* error) {
    for (sWatchedWindow& w : g_windows) {
        if (w.window && X11WindowId(w.window) == error->resourceid) {
            if (!w.gone && error->error_code != kBadWindow && error->error_code != kBadDrawable) break;
            if (!w.gone) RaiseQuitSignal();
            w.gone = true;
            return 0;
        }
        if (w.closedId != 0 && w.closedId == error->resourceid) return 0;
    }
    return g_previousErrorHandler ? g_previousErrorHandler(display, error) : 0;
}

// The program closes the window itself: errors about it no longer end the program.
void ForgetWindow(SDL_Window* window) {
    for (sWatchedWindow& w : g_windows)
        if (window && w.window == window) w = {nullptr, X11WindowId(window), false};
}

// A window destroyed from outside is not destroyed again, nor SDL's video ended: SDL would give
// the display back its default error handler before the errors of those requests arrive, and that
// handler ends the program.
bool WindowGone(SDL_Window* window) {
    for (const sWatchedWindow& w : g_windows)
        if (window && w.window == window) return w.gone;
    return false;
}

void WatchDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    static void* const xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);  // kept open for the handlers
    if (!xlib) return;
    using SetHandler = void* (*)(int (*)(void*));
    using SetExitHandler = void (*)(void*, void (*)(void*, void*), void*);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    auto setHandler = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    auto setExitHandler = reinterpret_cast<SetExitHandler>(dlsym(xlib, "XSetIOErrorExitHandler"));
    auto setErrorHandler = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (setErrorHandler) {
        // a free place, else the first closed window's
        sWatchedWindow* place = nullptr;
        for (sWatchedWindow& w : g_windows)
            if (!w.window && (!place || w.closedId == 0)) {
                place = &w;
                if (w.closedId == 0) break;
            }
        if (place) *place = {window, 0, false};
        const XErrorHandler previous = setErrorHandler(&OnWindowError);
        if (previous != &OnWindowError) g_previousErrorHandler = previous;
    }
    if (!setHandler || !setExitHandler) return;
    setHandler(&OnDisplayLost);
    setExitHandler(info.info.x11.display, &StayAfterDisplayLost, nullptr);
}

uintptr_t ButtonFlags(Uint32 buttons) {
    uintptr_t flags = 0;
    if (buttons & SDL_BUTTON_LMASK) flags |= MK_LBUTTON;
    if (buttons & SDL_BUTTON_RMASK) flags |= MK_RBUTTON;
    if (buttons & SDL_BUTTON_MMASK) flags |= MK_MBUTTON;
    const SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT) flags |= MK_SHIFT;
    if (mod & KMOD_CTRL) flags |= MK_CONTROL;
    return flags;
}

// A point of the window's client area in the pixels of the picture it shows (PictureRect): the
// pointer's events, the cursor and the wheel's point all go through here.
void WindowToPicture(SDL_Window* window, int& x, int& y) {
    const auto* picture = window ? static_cast<const PictureSize*>(SDL_GetWindowData(window, kPictureSizeData)) : nullptr;
    if (!picture || picture->width <= 0 || picture->height <= 0) return;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    int areaWidth = windowWidth, areaHeight = windowHeight;
    // a high-density display draws more pixels than the window has points
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(renderer, &areaWidth, &areaHeight);
    if (windowWidth <= 0 || windowHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return;
    x = static_cast<int>(int64_t{x} * areaWidth / windowWidth);
    y = static_cast<int>(int64_t{y} * areaHeight / windowHeight);
    AreaPointToPicture(FitPicture(areaWidth, areaHeight, picture->width, picture->height), picture->width,
                       picture->height, x, y);
}

class SdlWindow final : public Window {
public:
    explicit SdlWindow(SDL_Window* window) : m_window(window), m_id(SDL_GetWindowID(window)) {
        SDL_StartTextInput();
        SetClipboard(&m_clipboard);
    }
    ~SdlWindow() override {
        if (IsClipboard(&m_clipboard)) SetClipboard(nullptr);
        if (IsDisplayLost() || m_gone || WindowGone(m_window)) return;
        ForgetWindow(m_window);
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Nothing is asked of a display that is gone: Xlib's requests on it may crash.
    bool Live() const { return m_window && !IsDisplayLost(); }

    void Show() override {
        if (Live()) SDL_ShowWindow(m_window);
    }
    bool IsShown() const override { return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_SHOWN); }
    void Hide() override {
        if (Live()) SDL_HideWindow(m_window);
    }
    void SetClientSize(int width, int height) override {
        if (Live()) SDL_SetWindowSize(m_window, width, height);
    }
    bool GetClientSize(int& width, int& height) const override {
        if (!m_window) return false;
        SDL_GetWindowSize(m_window, &width, &height);
        return true;
    }
    void SetPosition(int x, int y) override {
        if (Live()) SDL_SetWindowPosition(m_window, x, y);
    }
    void Focus() override {
        if (Live()) SDL_RaiseWindow(m_window);
    }
    void Destroy() override {
        if (!m_window) return;
        if (WindowGone(m_window)) m_gone = m_window;  // kept for the destructor's test
        else if (!IsDisplayLost()) {
            ForgetWindow(m_window);
            SDL_DestroyWindow(m_window);
        }
        m_window = nullptr;
        m_pending.clear();
    }
    bool IsDestroyed() const override { return m_window == nullptr; }
    bool IsForeground() const override {
        return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS);
    }
    bool IsMinimized() const override { return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED); }
    void Minimize() override {
        if (Live()) SDL_MinimizeWindow(m_window);
    }
    void FlashWindow(bool invert) override {
        if (Live()) SDL_FlashWindow(m_window, invert ? SDL_FLASH_BRIEFLY : SDL_FLASH_CANCEL);
    }
    bool IsKeyHeld(int vk) const override {
        const SDL_Keymod mod = SDL_GetModState();
        switch (vk) {
            case VK_SHIFT: return mod & KMOD_SHIFT;
            case VK_CONTROL: return mod & KMOD_CTRL;
            case VK_MENU: return mod & KMOD_ALT;
            // the left and right buttons as they are now, also to a caller that takes no messages
            // meanwhile (the events stay queued for Peek)
            case 1: SDL_PumpEvents(); return SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
            case 2: SDL_PumpEvents(); return SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK;
            default: break;
        }
        const SDL_Keycode key = SdlKeyFromVirtualKey(vk);
        if (key == SDLK_UNKNOWN) return false;
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        const SDL_Scancode sc = SDL_GetScancodeFromKey(key);
        return state && sc > 0 && sc < count && state[sc];
    }
    // Where the last pointer message handed out puts the pointer: SDL's own state runs ahead to the
    // last event it has read, so a click still waiting would otherwise be placed where the pointer
    // went after it (out of a window, onto the world behind). SDL's state before the first one.
    bool GetCursorPos(int& x, int& y) const override {
        if (!m_window) return false;
        if (m_handedPointer) {
            x = m_pointerX;
            y = m_pointerY;
            return true;
        }
        SDL_GetMouseState(&x, &y);
        WindowToPicture(m_window, x, y);
        return true;
    }
    void SetMouseCapture(bool capture) override {
        // refused while the window has no focus; the capture then simply does not hold
        if (Live()) SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
    }
    int MessageBox(const char* caption, const char* text) override {
        if (IsDisplayLost()) return 0;
        return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, AnsiToUtf8(caption ? caption : "").c_str(),
                                        AnsiToUtf8(text ? text : "").c_str(), m_window) == 0
                   ? 1
                   : 0;
    }
    Answer Ask(const char* caption, const char* text) override {
        const std::string title = AnsiToUtf8(caption ? caption : ""), body = AnsiToUtf8(text ? text : "");
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        };
        const SDL_MessageBoxData data{SDL_MESSAGEBOX_WARNING, m_window, title.c_str(), body.c_str(), 2, buttons, nullptr};
        int answer = 0;
        // nobody is there to answer once the display is gone; the close follows on its own
        if (IsDisplayLost()) return Answer::No;
        // a display without message boxes (a virtual X server) fails here: nobody was asked
        if (SDL_ShowMessageBox(&data, &answer) != 0) return Answer::NotShown;
        return answer == 1 ? Answer::Yes : Answer::No;
    }
    void StartTextInput(const TextInputRect& rect) override {
        if (!Live()) return;
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        SetTextInputRect(rect);
    }
    void SetTextInputRect(const TextInputRect& rect) override {
        if (!Live()) return;
        SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
        SDL_SetTextInputRect(&r);
    }
    SDL_Window* Native() const override { return m_window; }

protected:
    bool PollInput(UiMsg& msg) override {
        SDL_Event e;
        while (m_pending.empty() && SDL_PollEvent(&e)) Translate(e);
        if (m_pending.empty()) return false;
        // the input context tells what this message is about while it is handled
        ApplyTextEventMsg(m_pending.front());
        msg = m_pending.front().msg;
        m_pending.pop_front();
        if (msg.code == WM_MOUSEWHEEL || (msg.code >= WM_MOUSEMOVE && msg.code <= WM_MBUTTONDBLCLK)) {
            m_handedPointer = true;
            m_pointerX = PointX(msg.lParam);
            m_pointerY = PointY(msg.lParam);
        }
        return true;
    }
    void WaitInput(uint32_t timeoutMs) override {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<uint32_t>(timeoutMs, INT_MAX)));
    }

private:
    bool Mine(Uint32 windowId) const { return windowId == 0 || windowId == m_id; }
    void Add(uint32_t code, uintptr_t wParam, intptr_t lParam) {
        TextEventMsg m;
        m.msg = UiMsg{code, wParam, lParam};
        m_pending.push_back(std::move(m));
    }
    // A pointer message at a window point, given in picture pixels.
    void AddPointer(uint32_t code, uintptr_t wParam, int x, int y) {
        WindowToPicture(m_window, x, y);
        Add(code, wParam, MakePointLParam(x, y));
    }
    void AddText(std::vector<TextEventMsg>& messages) {
        for (TextEventMsg& m : messages) m_pending.push_back(std::move(m));
    }

    void Translate(const SDL_Event& e) {
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (!Mine(e.key.windowID)) return;
                const int vk = VirtualKeyFromSdlKey(e.key.keysym.sym);
                if (vk == 0) return;
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                const bool system = alt || vk == VK_MENU;
                const int scan = e.key.keysym.scancode;
                if (e.type == SDL_KEYUP) {
                    Add(system ? WM_SYSKEYUP : WM_KEYUP, static_cast<uintptr_t>(vk), KeyLParam(scan, true, alt));
                    return;
                }
                intptr_t lParam = KeyLParam(scan, false, alt);
                if (e.key.repeat) lParam |= intptr_t{1} << 30;
                Add(system ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<uintptr_t>(vk), lParam);
                if (system) return;
                int ch = 0;
                if (ctrl && vk >= 'A' && vk <= 'Z') ch = vk - 'A' + 1;
                else if (vk == VK_RETURN) ch = ctrl ? 10 : 13;
                else if (vk == VK_BACK) ch = ctrl ? 127 : 8;
                else if (vk == VK_TAB) ch = 9;
                else if (vk == VK_ESCAPE) ch = 27;
                if (ch) Add(WM_CHAR, static_cast<uintptr_t>(ch), lParam);
                return;
            }
            case SDL_TEXTINPUT: {
                if (!Mine(e.text.windowID)) return;
                if (SDL_GetModState() & KMOD_LALT) return;  // Alt+key is a system key, not text
                std::vector<TextEventMsg> out;
                m_text.Input(e.text.text, out);
                AddText(out);
                return;
            }
            case SDL_TEXTEDITING: {
                if (!Mine(e.edit.windowID)) return;
                std::vector<TextEventMsg> out;
                m_text.Editing(e.edit.text, e.edit.start, e.edit.length, out);
                AddText(out);
                return;
            }
            case SDL_TEXTEDITING_EXT: {
                // SDL hands over the text, the event's reader frees it
                const bool mine = Mine(e.editExt.windowID);
                if (mine && e.editExt.text) {
                    std::vector<TextEventMsg> out;
                    m_text.Editing(e.editExt.text, e.editExt.start, e.editExt.length, out);
                    AddText(out);
                }
                SDL_free(e.editExt.text);
                return;
            }
            case SDL_MOUSEMOTION:
                if (!Mine(e.motion.windowID)) return;
                AddPointer(WM_MOUSEMOVE, ButtonFlags(e.motion.state), e.motion.x, e.motion.y);
                return;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (!Mine(e.button.windowID)) return;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const bool twice = down && e.button.clicks == 2;
                uint32_t code = 0;
                Uint32 mask = 0;
                switch (e.button.button) {
                    case SDL_BUTTON_LEFT:
                        code = twice ? WM_LBUTTONDBLCLK : down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
                        mask = SDL_BUTTON_LMASK;
                        break;
                    case SDL_BUTTON_RIGHT:
                        code = twice ? WM_RBUTTONDBLCLK : down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
                        mask = SDL_BUTTON_RMASK;
                        break;
                    case SDL_BUTTON_MIDDLE:
                        code = twice ? WM_MBUTTONDBLCLK : down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
                        mask = SDL_BUTTON_MMASK;
                        break;
                    default: return;
                }
                Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
                buttons = down ? (buttons | mask) : (buttons & ~mask);
                AddPointer(code, ButtonFlags(buttons), e.button.x, e.button.y);
                return;
            }
            case SDL_MOUSEWHEEL: {
                if (!Mine(e.wheel.windowID)) return;
                int notches = e.wheel.y;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                if (notches == 0) return;
                notches = std::clamp(notches, -(INT16_MAX / WHEEL_DELTA), INT16_MAX / WHEEL_DELTA);
                int x = 0, y = 0;
                const Uint32 buttons = SDL_GetMouseState(&x, &y);
                WindowToPicture(m_window, x, y);
                const auto delta = static_cast<uint16_t>(static_cast<int16_t>(notches * WHEEL_DELTA));
                Add(WM_MOUSEWHEEL, MakeWParam(static_cast<uint16_t>(ButtonFlags(buttons)), delta),
                    MakePointLParam(x, y));
                return;
            }
            case SDL_WINDOWEVENT:
                if (!Mine(e.window.windowID)) return;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Add(WM_ACTIVATEAPP, 1, 0); return;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Add(WM_ACTIVATEAPP, 0, 0); return;
                    case SDL_WINDOWEVENT_EXPOSED: Add(WM_PAINT, 0, 0); return;
                    case SDL_WINDOWEVENT_CLOSE: Add(WM_CLOSE, 0, 0); return;
                    default: return;
                }
            default: return;
        }
    }

    SDL_Window* m_window;
    SDL_Window* m_gone = nullptr;  // the window, destroyed from outside
    Uint32 m_id;
    std::deque<TextEventMsg> m_pending;
    TextEventTranslator m_text;
    SdlClipboard m_clipboard;
    bool m_handedPointer = false;  // a pointer message went out, at (m_pointerX, m_pointerY)
    int m_pointerX = 0, m_pointerY = 0;
};

}  // namespace

std::unique_ptr<Window> CreateSdlWindow(const WindowDesc& desc, std::string* error) {
    if (!StartVideo()) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    Uint32 flags = desc.shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    int width = desc.width;
    int height = desc.height;
    if (desc.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            width = mode.w;
            height = mode.h;
        }
    }
    SDL_Window* window = SDL_CreateWindow(AnsiToUtf8(desc.title).c_str(), 0, 0, width, height, flags);
    if (!window) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    WatchDisplay(window);
    return std::make_unique<SdlWindow>(window);
}

DesktopSize SdlDesktopSize() {
    if (!StartVideo()) return {};
    DesktopSize size;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) size = DesktopSize{mode.w, mode.h};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

}  // namespace platform
