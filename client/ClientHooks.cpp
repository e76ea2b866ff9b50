#include "client/ClientHooks.h"

#include "NLib/NClientSettings.h"
#include "NLib/Services.h"
#include "client/frame/LoadingWindow.h"
#include "client/frame/MainWindow.h"
#include "client/cltClient.h"
#include "common/logic/CommonManagers.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"

namespace {
const cltClient* g_pclHooksFor = nullptr;  // the client the hooks point at
constexpr SI16 kExitDialog = 22;
}  // namespace

void InstallClientHooks(cltClient* client) {
    g_pclHooksFor = client;
    SetService<cltClientCore>(client);

    CreateStepHooks().Progress = [client](SI32 step) { client->Step(step); };

    cltMainWindowHooks& window = MainWindowHooks();
    window.OpenExitDialog = [client] { client->CreateInterface(kExitDialog, false); };
    window.Paint = [client] { client->PresentInterface(); };
    window.IsGraphicsReady = [] { return g_GraphicsDevice.GetBackBuffer() != nullptr; };
    window.RestoreSurfaces = [](bool setDisplayModeAgain) {
        if (setDisplayModeAgain) g_Graphics.SetDisplayModeAgain();
        g_Graphics.RestoreSurfaces();
    };
    window.RestoreDisplayMode = [] { g_Graphics.RestoreDisplayMode(); };
}

void ReleaseClientHooks(const cltClient* client) {
    if (!client || client != g_pclHooksFor) return;
    g_pclHooksFor = nullptr;
    ClearService<cltClientCore>(client);
    CreateStepHooks().Progress = nullptr;
    cltMainWindowHooks& window = MainWindowHooks();
    window.OpenExitDialog = nullptr;
    window.Paint = nullptr;
    window.IsGraphicsReady = nullptr;
    window.RestoreSurfaces = nullptr;
    window.RestoreDisplayMode = nullptr;
}
