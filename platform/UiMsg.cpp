#include "platform/UiMsg.h"

#include <cstdio>

namespace platform {

intptr_t KeyLParam(int scanCode, bool release, bool alt) {
    uint32_t v = 1u | (static_cast<uint32_t>(scanCode & 0xFF) << 16);
    // a scan code of 0 would leave the value below the synthesised mark
    if ((v >> 16) == 0) v |= 1u << 16;
    if (alt) v |= 1u << 29;
    if (release) v |= (1u << 30) | (1u << 31);
    return static_cast<intptr_t>(v);
}

const char* UiMsgName(uint32_t code) {
    switch (code) {
        case WM_NULL: return "WM_NULL";
        case WM_CREATE: return "WM_CREATE";
        case WM_DESTROY: return "WM_DESTROY";
        case WM_ACTIVATE: return "WM_ACTIVATE";
        case WM_PAINT: return "WM_PAINT";
        case WM_CLOSE: return "WM_CLOSE";
        case WM_QUIT: return "WM_QUIT";
        case WM_ERASEBKGND: return "WM_ERASEBKGND";
        case WM_ACTIVATEAPP: return "WM_ACTIVATEAPP";
        case WM_SETCURSOR: return "WM_SETCURSOR";
        case WM_NOTIFY: return "WM_NOTIFY";
        case WM_KEYDOWN: return "WM_KEYDOWN";
        case WM_KEYUP: return "WM_KEYUP";
        case WM_CHAR: return "WM_CHAR";
        case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
        case WM_SYSKEYUP: return "WM_SYSKEYUP";
        case WM_IME_STARTCOMPOSITION: return "WM_IME_STARTCOMPOSITION";
        case WM_IME_ENDCOMPOSITION: return "WM_IME_ENDCOMPOSITION";
        case WM_IME_COMPOSITION: return "WM_IME_COMPOSITION";
        case WM_COMMAND: return "WM_COMMAND";
        case WM_TIMER: return "WM_TIMER";
        case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
        case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP: return "WM_LBUTTONUP";
        case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
        case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
        case WM_RBUTTONUP: return "WM_RBUTTONUP";
        case WM_RBUTTONDBLCLK: return "WM_RBUTTONDBLCLK";
        case WM_MBUTTONDOWN: return "WM_MBUTTONDOWN";
        case WM_MBUTTONUP: return "WM_MBUTTONUP";
        case WM_MBUTTONDBLCLK: return "WM_MBUTTONDBLCLK";
        case WM_MOUSEWHEEL: return "WM_MOUSEWHEEL";
        case WM_IME_NOTIFY: return "WM_IME_NOTIFY";
        default: break;
    }
    static thread_local char unknown[16];
    std::snprintf(unknown, sizeof unknown, "0x%04X", code);
    return unknown;
}

}  // namespace platform
