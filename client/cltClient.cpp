#include "client/cltClient.h"

#include "NLib/NNetThread.h"
#include "common/items/ItemClientServices.h"
#include "common/logic/CommonManagers.h"

cltClient::cltClient() { siProgramMode = PROGRAMMODE_CLIENT; }

cltClient::cltClient(const char* className, void* window, void* instance, UI32 serviceArea, SI32 runMode)
    : cltCommonLogic(className, window, instance, PROGRAMMODE_CLIENT, serviceArea, runMode) {}

cltClient::~cltClient() {
    // the hooks point at this object
    ItemClientServices().SendMsg = nullptr;
    StopNetLinks();
    FreeManagers();
}

bool cltClient::Create() {
    siGameState = GAMESTATE_LOGIN_START;
    if (!CreateCommonManagers(this, nullptr)) return false;
    StartNetLinks();
    return true;
}

// ---- The main window's part ----

void cltClient::OnMouseMove(SI32 x, SI32 y) {
    siMouseX = x;
    siMouseY = y;
}
