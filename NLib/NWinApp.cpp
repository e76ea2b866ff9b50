/*
 * Runs one window and routes its messages to the virtual handlers of the registered application
 * object. Create opens the window and sends the creation message itself; Run then feeds waiting
 * messages to WindowProc until the quit message. A close request goes through DefaultProc to
 * DestroyWindow, whose destroy message calls OnDestroy and then posts the quit.
 */
#include "NLib/NWinApp.h"

#include "platform/SdlWindow.h"

namespace {
NWinApp* g_app = nullptr;
}  // namespace

NWinApp::NWinApp() { g_app = this; }

NWinApp::~NWinApp() {
    // A later instance may have taken over the registration, which must then stay.
    if (g_app == this) g_app = nullptr;
}

NWinApp* NWinApp::Instance() { return g_app; }

bool NWinApp::Create(void* instance, const char* title, const char*, const char*, void*, void*) {
    hInstance = instance;
    platform::WindowDesc desc;
    desc.title = title ? title : "";
    desc.width = 640;
    desc.height = 480;
    std::unique_ptr<platform::Window> window =
        m_factory ? m_factory(desc, nullptr) : platform::CreateSdlWindow(desc, nullptr);
    if (!window) return false;
    // The window is stored before the creation message so that OnCreate can already reach it
    // through GetWindow.
    m_window = std::move(window);
    WindowProc(platform::UiMsg{platform::WM_CREATE, 0, 0});
    m_window->Show();
    return true;
}

SI32 NWinApp::Run() {
    if (!m_window) return 0;
    for (;;) {
        platform::UiMsg msg;
        if (!m_window->Wait(msg, 1000)) continue;
        if (msg.code == platform::WM_QUIT) return 0;
        WindowProc(msg);
    }
}

intptr_t NWinApp::DefaultProc(const platform::UiMsg& msg) {
    if (msg.code == platform::WM_CLOSE) DestroyWindow();
    return 0;
}

void NWinApp::DestroyWindow() {
    // A repeated close request stops here, so OnDestroy is not run again.
    if (!m_window || m_window->IsDestroyed()) return;
    m_window->Destroy();
    WindowProc(platform::UiMsg{platform::WM_DESTROY, 0, 0});
}

intptr_t NWinApp::WindowProc(const platform::UiMsg& msg) {
    NWinApp* app = g_app;
    if (!app) return 0;
    switch (msg.code) {
        case platform::WM_CREATE: app->OnCreate(); return 0;
        case platform::WM_DESTROY:
            app->OnDestroy();
            if (app->m_window) app->m_window->PostQuit(0);
            return 0;
        case platform::WM_PAINT: app->OnPaint(nullptr); return 0;
        case platform::WM_COMMAND:
            app->OnCommand(platform::LoWord(msg.wParam), platform::HiWord(msg.wParam));
            return 0;
        default: return app->DefaultProc(msg);
    }
}
