/*
 * Runs an NWinApp subclass over two kinds of window: a real SDL window under the dummy video
 * driver, and a null window whose messages are queued by hand. In both tests the close request is
 * queued before Run, because Run is expected to return 0 only once the window has closed. The
 * overrides count what reaches the application, and the tests read those counts afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "NLib/NWinApp.h"
#include "platform/NullWindow.h"
#include "tests/support/ScopedEnv.h"

namespace {

class CountingApp : public NWinApp {
public:
    void OnCreate() override { ++created; }
    void OnDestroy() override { ++destroyed; }
    void OnCommand(UI16 id, UI16 code) override {
        lastCommand = id;
        lastCode = code;
    }
    void OnPaint(NDrawContext*) override { ++painted; }
    int created = 0;
    int destroyed = 0;
    int painted = 0;
    UI16 lastCommand = 0;
    UI16 lastCode = 0;
};

}  // namespace

TEST(WinApp, RunsUntilTheWindowIsClosedUnderSdlsDummyDriver) {
    // SDL reads this variable when its video subsystem starts, so it has to be set before Create
    // makes the window.
    testsupport::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
    CountingApp app;
    EXPECT_EQ(NWinApp::Instance(), &app);
    ASSERT_TRUE(app.Create(nullptr, "app", "app", nullptr, nullptr, nullptr));
    EXPECT_EQ(app.created, 1);
    ASSERT_NE(app.GetWindow()->Native(), nullptr);

    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    // SDL events name their window by numeric ID, not by pointer, so the close event must carry
    // the ID of the window just created.
    e.window.windowID = SDL_GetWindowID(app.GetWindow()->Native());
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.created, 1);
    EXPECT_EQ(app.destroyed, 1);
    EXPECT_TRUE(app.GetWindow()->IsDestroyed());
}

TEST(WinApp, TheSharedProcedureCallsTheOneInstance) {
    CountingApp app;
    platform::NullWindow* window = nullptr;
    app.SetWindowFactory(platform::NullWindowFactory(&window));
    ASSERT_TRUE(app.Create(nullptr, "app", "app", nullptr, nullptr, nullptr));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    // MakeWParam packs id and code into one value; OnCommand must get them back apart, as 40011
    // and 1.
    window->QueueInput({platform::WM_COMMAND, platform::MakeWParam(40011, 1), 0});
    window->QueueInput({platform::WM_PAINT, 0, 0});
    window->QueueInput({platform::WM_KEYDOWN, 'A', 0});  // default handling: nothing
    window->QueueInput({platform::WM_CLOSE, 0, 0});
    window->QueueInput({platform::WM_PAINT, 0, 0});  // never taken: the window is gone
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.lastCommand, 40011);
    EXPECT_EQ(app.lastCode, 1);
    EXPECT_EQ(app.painted, 1);
    EXPECT_EQ(app.destroyed, 1);

    // a message without an application goes nowhere
    {
        CountingApp other;
        EXPECT_EQ(NWinApp::Instance(), &other);
    }
    // The end of the inner application leaves no instance at all: app is still alive but does not
    // become the instance again.
    EXPECT_EQ(NWinApp::Instance(), nullptr);
    EXPECT_EQ(NWinApp::WindowProc({platform::WM_CREATE, 0, 0}), 0);
    // Still 1 from Create, so the WM_CREATE sent just above did not reach app.
    EXPECT_EQ(app.created, 1);
}
