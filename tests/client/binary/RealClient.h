#pragma once
// The real client program under a virtual X server, for the checks that run it: the client as a
// child process (its stderr kept line by line when asked), its window found by name, and clicks
// and keys given through the X server's test extension, whose library is opened at run time (the
// system has it, without its headers; a check that clicks fails at once when it is missing).
// Include after every other header: Xlib's macros clash.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "client/StartUp.h"
#include "platform/Clock.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace realclient {

// The client's view in screen mode 2 windowed: the 1,120 x 800 surface less its margins.
constexpr int kViewWidth = 960;
constexpr int kViewHeight = 720;

// The client as a child process in the current folder, with a few variables of its own.
class ClientProcess {
public:
    ~ClientProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_err >= 0) close(m_err);
    }
    // keepErrors: stderr comes to this process, read with ErrorLines.
    // A second start, once the first has ended, begins with no lines.
    bool Start(const std::string& path, const std::vector<std::string>& env, bool keepErrors = false) {
        if (m_err >= 0) close(m_err);
        m_err = -1;
        m_lines.clear();
        m_partial.clear();
        int err[2] = {-1, -1};
        if (keepErrors && pipe(err) != 0) return false;
        m_pid = fork();
        if (m_pid == 0) {
            if (keepErrors) {
                dup2(err[1], 2);
                close(err[0]);
                close(err[1]);
            }
            for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (keepErrors) {
            close(err[1]);
            m_err = err[0];
            fcntl(m_err, F_SETFL, fcntl(m_err, F_GETFL) | O_NONBLOCK);
        }
        return m_pid > 0;
    }
    // Sends the client a signal; false when it does not run.
    bool Signal(int signal) const { return m_pid > 0 && kill(m_pid, signal) == 0; }
    pid_t Pid() const { return m_pid; }
    // The exit code once the process has ended by itself within ms; -1 when it is still running or
    // did not exit normally.
    int WaitExit(UI32 ms) {
        const UI32 start = platform::GetMilliseconds();
        while (Running()) {
            if (platform::GetMilliseconds() - start >= ms) return -1;
            platform::SleepMs(20);
        }
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }
    // The CPU time the process has used so far, user and system, in milliseconds; -1 when unknown.
    long long CpuMs() const {
        std::ifstream in("/proc/" + std::to_string(m_pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        if (close == std::string::npos) return -1;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        long long utime = 0, stime = 0;
        // after the name: state is field 3; utime and stime are fields 14 and 15
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) utime = std::atoll(field.c_str());
            if (i == 15) stime = std::atoll(field.c_str());
        }
        return (utime + stime) * 1000 / sysconf(_SC_CLK_TCK);
    }
    bool Running() {
        if (m_pid <= 0) return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == 0) return true;
        m_status = status;
        m_pid = -1;
        return false;
    }
    // SIGTERM, then the exit code once it ends within ms; -1 when it does not (it is then killed).
    int Terminate(UI32 ms) {
        if (m_pid <= 0) return -1;
        kill(m_pid, SIGTERM);
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < ms) {
            if (!Running()) return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
            platform::SleepMs(20);
        }
        return -1;
    }
    // Every whole line the client wrote to stderr so far.
    const std::vector<std::string>& ErrorLines() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = m_err >= 0 ? read(m_err, buffer, sizeof buffer) : -1;
            if (n <= 0) break;
            m_partial.append(buffer, static_cast<size_t>(n));
        }
        for (size_t end; (end = m_partial.find('\n')) != std::string::npos;) {
            m_lines.push_back(m_partial.substr(0, end));
            m_partial.erase(0, end + 1);
        }
        return m_lines;
    }

private:
    pid_t m_pid = -1;
    int m_status = 0;
    int m_err = -1;
    std::string m_partial;
    std::vector<std::string> m_lines;
};

// The client's test-only setting of its front port, as an environment entry.
inline std::string FrontPortVariable(UI16 port) { return std::string(kFrontPortVariable) + "=" + std::to_string(port); }

inline bool FileExists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

// The mapped top-level window of that name under the root, 0 when none.
inline Window FindWindow(Display* display, Window parent, const char* name) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* title = nullptr;
        XWindowAttributes a;
        if (XFetchName(display, children[i], &title) && title) {
            if (!std::strcmp(title, name) && XGetWindowAttributes(display, children[i], &a) &&
                a.map_state == IsViewable)
                found = children[i];
            XFree(title);
        }
        if (!found) found = FindWindow(display, children[i], name);
    }
    if (children) XFree(children);
    return found;
}

// The process that made a window, as the window says (_NET_WM_PID); 0 when it does not say.
inline pid_t WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (property != None &&
        XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1 && format == 32)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// The mapped top-level window of that name under the root that the process made, 0 when none.
inline Window FindWindowOf(Display* display, Window parent, const char* name, pid_t pid) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* title = nullptr;
        XWindowAttributes a;
        if (XFetchName(display, children[i], &title) && title) {
            if (!std::strcmp(title, name) && XGetWindowAttributes(display, children[i], &a) &&
                a.map_state == IsViewable && WindowPid(display, children[i]) == pid)
                found = children[i];
            XFree(title);
        }
        if (!found) found = FindWindowOf(display, children[i], name, pid);
    }
    if (children) XFree(children);
    return found;
}

// Moves a window to a point of the screen (there is no window manager to ask).
inline void MoveWindow(Display* display, Window window, int x, int y) {
    XMoveWindow(display, window, x, y);
    XFlush(display);
}

// The keys typed next go to the window.
inline void Focus(Display* display, Window window) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XFlush(display);
}

// The X test extension's library, opened at run time; tools/install-deps.sh brings it.
inline constexpr char kTestExtensionLibrary[] = "libXtst.so.6";

struct sTestExtension {
    using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
    using FakeButton = int (*)(Display*, unsigned int, int, unsigned long);
    using FakeKey = int (*)(Display*, unsigned int, int, unsigned long);
    FakeMotion motion = nullptr;
    FakeButton button = nullptr;
    FakeKey key = nullptr;
    std::string error;  // why it cannot be used; empty when it can
};

inline sTestExtension OpenTestExtension(const char* library) {
    sTestExtension e;
    void* handle = dlopen(library, RTLD_NOW);
    if (!handle) {
        const char* why = dlerror();
        e.error = std::string("cannot open ") + library + " (" + (why ? why : "not found") +
                  "): the checks click and type through the X test extension; bash tools/install-deps.sh installs it";
        return e;
    }
    e.motion = reinterpret_cast<sTestExtension::FakeMotion>(dlsym(handle, "XTestFakeMotionEvent"));
    e.button = reinterpret_cast<sTestExtension::FakeButton>(dlsym(handle, "XTestFakeButtonEvent"));
    e.key = reinterpret_cast<sTestExtension::FakeKey>(dlsym(handle, "XTestFakeKeyEvent"));
    if (!e.motion || !e.button || !e.key) e.error = std::string(library) + " lacks the XTestFake calls";
    return e;
}

// The extension, or an exception naming the missing library: the check that clicks ends at once
// (GoogleTest fails it with the text) rather than clicking to no effect until its waits run out.
inline const sTestExtension& TestExtension() {
    static const sTestExtension extension = OpenTestExtension(kTestExtensionLibrary);
    if (!extension.error.empty()) throw std::runtime_error(extension.error);
    return extension;
}

// Left clicks (one, or two for a double click) at a point of the window: the client sees the
// pointer move there and the button go down and up.
inline bool Click(Display* display, Window window, int x, int y, int clicks = 1) {
    const sTestExtension* x11 = &TestExtension();
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    x11->motion(display, DefaultScreen(display), rootX, rootY, 0);
    for (int i = 0; i < clicks; ++i) {
        x11->button(display, Button1, True, 0);
        x11->button(display, Button1, False, 0);
    }
    XFlush(display);
    return true;
}

inline bool DoubleClick(Display* display, Window window, int x, int y) { return Click(display, window, x, y, 2); }

// A right click at a point of the window.
inline bool RightClick(Display* display, Window window, int x, int y) {
    const sTestExtension* x11 = &TestExtension();
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    x11->motion(display, DefaultScreen(display), rootX, rootY, 0);
    x11->button(display, Button3, True, 0);
    x11->button(display, Button3, False, 0);
    XFlush(display);
    return true;
}

// Keys by name (one-letter or key names such as "Return"), each pressed and let go.
inline bool Keys(Display* display, const std::vector<std::string>& keys) {
    const sTestExtension* x11 = &TestExtension();
    for (const std::string& name : keys) {
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
        if (!code) return false;
        x11->key(display, code, True, 20);
        x11->key(display, code, False, 20);
    }
    XFlush(display);
    return true;
}

// A left click at a point of the window, then, once the client has taken it, the keys (to the window,
// whichever other window shows).
inline bool ClickAndType(Display* display, Window window, int x, int y, const std::vector<std::string>& keys) {
    Focus(display, window);
    if (!Click(display, window, x, y)) return false;
    // the client takes clicks through its frame and keys at once: the focus moves first
    platform::SleepMs(400);
    if (!Keys(display, keys)) return false;
    platform::SleepMs(400);
    return true;
}

// The key names that type a text of letters, digits and spaces.
inline std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> out;
    for (char c : text) out.emplace_back(c == ' ' ? std::string("space") : std::string(1, c));
    return out;
}

// Types an account (the sample's unless named) into the login dialog (its 180 x 22 boxes at (120, 134)
// and (120, 164) of the dialog at (309, -8); the window shows the interface from (80, 40)) and sends
// it with Return.
inline void TypeLogin(Display* display, Window window, const char* account = "player") {
    ClickAndType(display, window, 439, 97, Letters(account));
    std::vector<std::string> password = Letters("secret");
    password.push_back("Return");
    ClickAndType(display, window, 439, 127, password);
}

// The window manager's close request (WM_DELETE_WINDOW), as a click on the title bar's close box
// sends it.
inline bool SendCloseRequest(Display* display, Window window) {
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &e) != 0;
    XFlush(display);
    return sent;
}

// A sum over the pixels of a rectangle of the window, to tell whether what it shows there changed;
// 0 when it cannot be read.
inline unsigned long long RegionSum(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long long sum = 1;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) sum = sum * 31 + XGetPixel(image, col, row);
    XDestroyImage(image);
    return sum;
}

// How many colours the window shows in a rectangle (an empty cell of a list shows two or three, an
// item's picture more); 0 when it cannot be read.
inline int RegionColours(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return 0;
    std::vector<unsigned long> seen;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const unsigned long px = XGetPixel(image, col, row);
            if (std::find(seen.begin(), seen.end(), px) == seen.end()) seen.push_back(px);
        }
    XDestroyImage(image);
    return static_cast<int>(seen.size());
}

inline int Channel(unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    const unsigned long v = (pixel >> shift) & mask;
    return mask ? static_cast<int>(v * 255 / mask) : 0;
}

// The window's pixels as a binary PPM file, for a person to look at when a check fails.
inline bool SaveWindow(Display* display, Window window, int width, int height, const std::string& path) {
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long px = XGetPixel(image, x, y);
            const char rgb[3] = {static_cast<char>(Channel(px, image->red_mask)),
                                 static_cast<char>(Channel(px, image->green_mask)),
                                 static_cast<char>(Channel(px, image->blue_mask))};
            out.write(rgb, 3);
        }
    XDestroyImage(image);
    return static_cast<bool>(out);
}

}  // namespace realclient
