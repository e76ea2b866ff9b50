#include "client/StartUp.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "NLib/NClientSettings.h"
#include "NLib/NClientUtil.h"
#include "NLib/NStartupFiles.h"
#include "NLib/NTrace.h"
#include "client/frame/LoadingWindow.h"
#include "client/frame/MainLoop.h"
#include "client/frame/MainWindow.h"
#include "client/frame/PresentedDump.h"
#include "client/cltClient.h"
#include "common/characters/LevelTables.h"
#include "common/map/MapClientServices.h"
#include "graphics/LogoClip.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/InstanceGuard.h"
#include "platform/Paths.h"
#include "platform/PresentTarget.h"
#include "platform/QuitSignals.h"
#include "platform/SdlWindow.h"
#include "platform/Terminal.h"

sStartupValues g_clStartupValues;

namespace {

constexpr int kMinDesktopWidth = 1024;
constexpr int kMinDesktopHeight = 600;
constexpr int kWindowedWidth = 800;
constexpr int kWindowedHeight = 600;
constexpr uintptr_t kBaseTimerId = 1;
constexpr uint32_t kBaseTimerPeriodMs = 2000;

// The desktop check runs before the text manager is loaded, so its two texts are fixed here.
constexpr char kSmallDesktopCaption[] = "Screen too small";
constexpr char kSmallDesktopText[] = "The game needs a screen of at least 1024 x 600 pixels.";

void Fail(const std::string& text) { platform::ReportStartupFailure(text.c_str()); }

// Error reports show in a box of the window while it exists.
struct ErrorBoxScope {
    explicit ErrorBoxScope(platform::Window& window) {
        platform::SetErrorBox([&window](const char* caption, const char* text) {
            // a developer's trace also has every box on stderr
            if (TraceOn()) platform::PrintToTerminal(stderr, "[%s] %s\n", caption, text);
            return window.MessageBox(caption, text);
        });
    }
    ~ErrorBoxScope() { platform::SetErrorBox({}); }
    ErrorBoxScope(const ErrorBoxScope&) = delete;
    ErrorBoxScope& operator=(const ErrorBoxScope&) = delete;
};

// The loading window lives for one run of the program.
struct LoadingWindowScope {
    ~LoadingWindowScope() { g_LoadingWindow.Reset(); }
};

struct QuitSignalScope {
    QuitSignalScope() { platform::InstallQuitSignals(); }
    ~QuitSignalScope() { platform::RestoreQuitSignals(); }
    QuitSignalScope(const QuitSignalScope&) = delete;
    QuitSignalScope& operator=(const QuitSignalScope&) = delete;
};

}  // namespace

UI16 FrontPortSetting(UI16 fallback) {
    const char* text = std::getenv(kFrontPortVariable);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long port = std::strtoul(text, &end, 10);
    return *end == 0 && port >= 1 && port <= 65535 ? static_cast<UI16>(port) : fallback;
}

int RunClientProgram(int, char**, const sStartupOptions& options) {
    platform::MarkMainThread();
    QuitSignalScope signals;  // a request during start-up is taken by the loop's first pass
    g_clClientSettings.Load();
    sStartupValues& v = g_clStartupValues;
    v = sStartupValues();

    if (!ReadGameMode(v.siProgramMode, v.siScreenMode, v.siFullScreen, v.siFourth, v.siRunMode)) {
        Fail("Error: No <GameMode.dat> file");
        return STARTUP_EXIT_FAILURE;
    }
    ReadFullScreen(v.siFullScreen);
    ReadServiceArea(v.uiServiceArea, v.siFullScreen);
    // the title and every text from now on are in the edition's code page
    platform::SetCodePage(platform::CodePageForServiceArea(v.uiServiceArea));
    platform::CopyText(v.szClassName, sizeof v.szClassName, GetWindowClassName(v.uiServiceArea, v.siProgramMode));

    platform::WindowDesc desc;
    desc.title = v.szClassName;
    desc.fullScreen = v.siFullScreen != 0;
    desc.width = kWindowedWidth;
    desc.height = kWindowedHeight;
    std::string error;
    std::unique_ptr<platform::Window> window =
        options.createWindow ? options.createWindow(desc, &error) : platform::CreateSdlWindow(desc, &error);
    if (!window) {
        Fail("The main window could not be opened: " + error);
        return STARTUP_EXIT_FAILURE;
    }
    ErrorBoxScope errorBox(*window);
    MainWndProc(*window, platform::UiMsg{platform::WM_CREATE, 0, 0});
    if (options.onWindowCreated) options.onWindowCreated(*window);

    // a developer's machine (Config/master.dat) may run several copies; they hold the lock shared,
    // so that the launcher still sees that the game runs
    platform::InstanceGuard guard;
    if (platform::FileExists("Config/master.dat")) {
        guard.AcquireShared(v.szClassName);
    } else {
        switch (guard.Acquire(v.szClassName)) {
            case platform::InstanceGuard::Result::Acquired: break;
            case platform::InstanceGuard::Result::Taken:
                std::fprintf(stderr, "Another copy of the game is running; this one ends.\n");
                return 0;
            case platform::InstanceGuard::Result::Failed:
                std::fprintf(stderr, "The single-copy lock %s cannot be taken; starting anyway.\n",
                             platform::InstanceGuard::LockPath(v.szClassName).c_str());
                break;
        }
    }
    if (desc.fullScreen) window->Show();

    v.siScreenMode = g_clClientSettings.bLargeScreen ? 2 : 1;
    const platform::DesktopSize desktop = platform::Desktop::Size();
    if (desktop.width < kMinDesktopWidth || desktop.height < kMinDesktopHeight) {
        Fail(std::string(kSmallDesktopCaption) + ": " + kSmallDesktopText);
        return STARTUP_EXIT_FAILURE;
    }
    if (desktop.height == kMinDesktopHeight) v.siScreenMode = 4;
    g_clDialogPosTable.Load(v.siScreenMode, v.siFullScreen != 0);

    switch (v.siProgramMode) {
        case PROGRAMMODE_SERVER:
            window->Show();
            window->MessageBox("exe", "can't execute mode");
            return 0;
        case PROGRAMMODE_CLIENT: break;
        default:
            if (!options.createMapEditor) {
                Fail("Program mode " + std::to_string(v.siProgramMode) + " (the map editor) is not part of this program.");
                return STARTUP_EXIT_FAILURE;
            }
            break;
    }
    const bool mapEditor = v.siProgramMode != PROGRAMMODE_CLIENT;

    platform::RemoveFile("Config\\ErrorLog.log");  // each run starts a new error log
    // the loading window shows while the client object builds its managers
    LoadingWindowScope loadingWindow;
    g_LoadingWindow.Reset();
    g_LoadingWindow.createWindow = options.createWindow ? options.createWindow : platform::WindowFactory(platform::CreateSdlWindow);
    g_LoadingWindow.createPresentTarget = [](platform::Window& w) { return MakeClientPresentTarget(&w); };
    g_LoadingWindow.Create(nullptr, window.get(), v.siProgramMode, 0, v.uiServiceArea, v.siFullScreen != 0);
    if (mapEditor) window->Show();
    cltClient* client = mapEditor              ? options.createMapEditor(v)
                        : options.createClient ? options.createClient()
                                               : new (std::nothrow) cltClient(v.szClassName, window.get(), nullptr,
                                                                              v.uiServiceArea, v.siRunMode);
    if (!client) {
        Fail("fd927jff: ds9f37jf");
        return STARTUP_EXIT_FAILURE;
    }
    client->siProgramMode = mapEditor ? PROGRAMMODE_MAPEDIT : PROGRAMMODE_CLIENT;
    client->uiServiceArea = v.uiServiceArea;
    client->siRunMode = v.siRunMode;
    client->pclWindow = window.get();
    client->siScreenMode = v.siScreenMode;
    client->uiFrontServerPort = FrontPortSetting(client->uiFrontServerPort);
    platform::CopyText(client->szClassName, sizeof client->szClassName, v.szClassName);

    client->Create();
    LoadCharacterLevelTables();
    window->SetTimer(kBaseTimerId, kBaseTimerPeriodMs);
    client->PostCreate();
    // the file name only for the mode that names the editor; 0 and 4 start it without one
    if (v.siProgramMode == PROGRAMMODE_MAPEDIT)
        if (sMapEditorState* editor = client->GetMapEditorState())
            platform::CopyText(editor->szMapFileName, sizeof editor->szMapFileName, "MainMap.map");
    // the client's own creation places and shows a windowed window once it can draw; until then
    // start-up shows it
    if (!window->IsShown()) {
        window->Show();
        LogWindowShown(*client);
    }
    guard.MarkWindowShown();  // the launcher that started this copy may go now
    // the start-up logo plays only where the game folder has one
    if (!mapEditor && platform::FileExists(kLogoClipFile)) PlayLogoClip(kLogoClipFile);

    const cltAcceleratorTable accelerators = LoadClientAccelerators();
    platform::MakeDirectory("Config");

    int code = 0;
    if (options.bStopBeforeLoop) DestroyMainWindow(*window);
    else code = RunMainLoop(*window, accelerators);
    if (pclClient) {  // the loop ends only through the window's destruction, which frees it
        delete pclClient;
        pclClient = nullptr;
    }
    return code;
}
