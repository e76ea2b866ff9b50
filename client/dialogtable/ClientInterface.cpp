/*
 * Builds a client's interface manager, sizes its screen area from the start-up values and
 * remembers that client, so that a release acts only for the one remembered last.
 */
#include "client/dialogtable/ClientInterface.h"

#include "NLib/Managers.h"
#include "client/StartUp.h"
#include "client/cltClient.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Window.h"

namespace {
const cltClient* g_pclInstalledFor = nullptr;  // the client the hooks point at
}  // namespace

void SetClientScreenArea(CInterfaceMgr& mgr, SI32 screenMode, bool fullScreen) {
    // Screen mode 2 spans 1024 by 770 in full screen (1104 - 80, 810 - 40) and 960 by 730
    // windowed.
    if (screenMode == 2) mgr.SetScreenArea(80, 40, fullScreen ? 1104 : 1040, fullScreen ? 810 : 770);
    else if (screenMode != 3) mgr.SetScreenArea(80, 67, 880, 590);
}

void CreateClientInterface(cltClient* client) {
    CInterfaceMgr* mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
    SetClientScreenArea(*mgr, g_clStartupValues.siScreenMode, g_clStartupValues.siFullScreen != 0);

    g_pclInstalledFor = client;
}

void ReleaseClientInterface(const cltClient* client) {
    // A client other than the remembered one changes nothing, so an earlier client released late
    // can't clear a newer one's entry.
    if (!client || client != g_pclInstalledFor) return;
    g_pclInstalledFor = nullptr;
}
