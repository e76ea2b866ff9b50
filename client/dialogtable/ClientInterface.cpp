#include "client/dialogtable/ClientInterface.h"

#include "NLib/Managers.h"
#include "client/StartUp.h"
#include "client/cltClient.h"
#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceHooks.h"
#include "platform/Window.h"

namespace {
const cltClient* g_pclInstalledFor = nullptr;  // the client the hooks point at
}  // namespace

void SetClientScreenArea(CInterfaceMgr& mgr, SI32 screenMode, bool fullScreen) {
    if (screenMode == 2) mgr.SetScreenArea(80, 40, fullScreen ? 1104 : 1040, fullScreen ? 810 : 770);
    else if (screenMode != 3) mgr.SetScreenArea(80, 67, 880, 590);
}

void CreateClientInterface(cltClient* client) {
    CInterfaceMgr* mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
    SetClientScreenArea(*mgr, g_clStartupValues.siScreenMode, g_clStartupValues.siFullScreen != 0);

    g_pclInstalledFor = client;
    cltInterfaceHooks& hooks = InterfaceHooks();
    hooks.GetCursorPos = [client](SI32& x, SI32& y) {
        if (!client->pclWindow) {  // no window: the last point the mouse-move handling kept
            x = client->siMouseX;
            y = client->siMouseY;
            return true;
        }
        int cx = 0, cy = 0;
        if (!client->pclWindow->GetCursorPos(cx, cy)) return false;
        x = cx;
        y = cy;
        return true;
    };
    hooks.SetMouseCapture = [client](bool capture) {
        if (client->pclWindow) client->pclWindow->SetMouseCapture(capture);
    };
    hooks.GetScreenXSize = [client] { return client->GetScreenXSize(); };
    hooks.GetScreenYSize = [client] { return client->GetScreenYSize(); };
    hooks.GetStatusBarHeight = [client] { return client->GetStatusBarHeight(); };
}

void ReleaseClientInterface(const cltClient* client) {
    if (!client || client != g_pclInstalledFor) return;
    g_pclInstalledFor = nullptr;
    cltInterfaceHooks& hooks = InterfaceHooks();
    hooks.GetCursorPos = nullptr;
    hooks.SetMouseCapture = nullptr;
    hooks.GetScreenXSize = nullptr;
    hooks.GetScreenYSize = nullptr;
    hooks.GetStatusBarHeight = nullptr;
}
