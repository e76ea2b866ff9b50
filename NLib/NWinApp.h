#pragma once
// A one-window application shell on the platform window. There is one instance per process: its
// construction registers it as the object that the shared window procedure calls, which turns
// creation, destruction (then the quit message), painting and commands into the virtual operations
// and passes every other message to the default handling.
#include <cstdint>
#include <memory>

#include "NLib/NDataTypes.h"
#include "platform/Window.h"

class NDrawContext;  // whatever the window draws with; the platform window offers none

class NWinApp {
public:
    NWinApp();
    virtual ~NWinApp();
    NWinApp(const NWinApp&) = delete;
    NWinApp& operator=(const NWinApp&) = delete;

    // The platform window's default handling: a close request destroys the window.
    virtual intptr_t DefaultProc(const platform::UiMsg& msg);
    // Opens the window (the instance, menu name and icons have no meaning here) and shows it; false
    // when it cannot be opened.
    virtual bool Create(void* instance, const char* title, const char* className, const char* menuName,
                        void* largeIcon, void* smallIcon);
    // The message loop, until the quit message; 0.
    virtual SI32 Run();
    virtual void Reserved() {}
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    virtual void OnCommand(UI16 commandId, UI16 notifyCode) { (void)commandId, (void)notifyCode; }
    virtual void OnPaint(NDrawContext* dc) { (void)dc; }

    // The shared window procedure: every message goes to the registered instance.
    static intptr_t WindowProc(const platform::UiMsg& msg);
    static NWinApp* Instance();

    platform::Window* GetWindow() const { return m_window.get(); }
    // The back-end Create opens windows with (SDL unless set).
    void SetWindowFactory(platform::WindowFactory factory) { m_factory = std::move(factory); }

    void* hInstance = nullptr;

private:
    void DestroyWindow();

    platform::WindowFactory m_factory;
    std::unique_ptr<platform::Window> m_window;
};
