#include "client/ClientHooks.h"

#include "NLib/NClientSettings.h"
#include "client/frame/LoadingWindow.h"
#include "client/dialogtable/EntryDialogs.h"
#include "client/frame/QuitRequest.h"
#include "client/cltClient.h"
#include "common/characters/CharClientServices.h"
#include "common/characters/CharRuleServices.h"
#include "common/characters/CharServices.h"
#include "common/items/ItemClientServices.h"
#include "common/logic/CommonManagers.h"
#include "common/map/MapClientServices.h"
#include "graphics/WebPageServices.h"
#include "interface/CDialogController.h"
#include "interface/InterfaceHooks.h"
#include "platform/Window.h"

namespace {
const cltClient* g_pclHooksFor = nullptr;  // the client the hooks point at
}  // namespace

void InstallClientHooks(cltClient* client) {
    g_pclHooksFor = client;

    cltInterfaceHooks& ui = InterfaceHooks();
    // the tool bar has no window here, so points need no correction
    ui.AdjustMouse = [](SI32&, SI32&) {};
    ui.GetGlobalImage = [client](SI32 index) { return client->GetGlobalSpr(index); };
    ui.CreateInterface = [client](SI16 index) { client->CreateInterface(index, false); };
    ui.DestroyInterface = [client](CDialogController* dialog) { client->DestroyInterface(dialog); };

    cltWebPageServices& web = WebPageServices();
    web.IsFullScreen = [] { return g_clClientSettings.bFullScreen; };
    web.GetScreenSizeSetting = [client] { return client->siResolutionKind; };
    web.GetDesktopSize = [](SI32* width, SI32* height) {
        const platform::DesktopSize desktop = platform::Desktop::Size();
        *width = desktop.width;
        *height = desktop.height;
    };

    CreateStepHooks().Progress = [client](SI32 step) { client->Step(step); };


    cltCharClientServices& chars = CharClientServices();
    chars.SetQuitClock = [](UI32 clock) { QuitRequestTime.store(clock); };
    chars.GetScreenMode = [client] { return client->siScreenMode; };
    chars.HasInterface = [client](SI32 index) { return client->GetDialog(index) != nullptr; };
    chars.CreateInterface = [client](SI32 index) { client->CreateInterface(static_cast<SI16>(index), false); };
    chars.DestroyInterface = [client](SI32 index) { client->DestroyInterface(client->GetDialog(index)); };
    CharRuleServices().ShowNotice = [client](const char* title, const char* text) {
        client->GetEntryDialogs().ShowNotifyText(title, text);
    };
    MapClientServices().IsKeyHeld = [client](SI32 key) { return client->pclWindow && client->pclWindow->IsKeyHeld(key); };
}

void InstallClientSurfaces(cltClient* client) {
    if (client != g_pclHooksFor) return;
    CharServices().pclChatSurface = client->pclChatSurface.get();
    CharClientServices().pclNameSurface = client->pclNameSurface.get();
}

void ReleaseClientHooks(const cltClient* client) {
    if (!client || client != g_pclHooksFor) return;
    g_pclHooksFor = nullptr;
    cltInterfaceHooks& ui = InterfaceHooks();
    ui.AdjustMouse = nullptr;
    ui.GetGlobalImage = nullptr;
    ui.CreateInterface = nullptr;
    ui.DestroyInterface = nullptr;
    cltWebPageServices& web = WebPageServices();
    web.IsFullScreen = nullptr;
    web.GetScreenSizeSetting = nullptr;
    web.GetDesktopSize = nullptr;
    CreateStepHooks().Progress = nullptr;
    cltCharClientServices& chars = CharClientServices();
    chars.SetQuitClock = nullptr;
    chars.GetScreenMode = nullptr;
    chars.HasInterface = nullptr;
    chars.CreateInterface = nullptr;
    chars.DestroyInterface = nullptr;
    chars.pclNameSurface = nullptr;
    CharRuleServices().ShowNotice = nullptr;
    MapClientServices().IsKeyHeld = nullptr;
    ItemClientServices().pclNameHash = nullptr;
    ItemClientServices().pclPersonHash = nullptr;
    CharServices().pclChatSurface = nullptr;
}
