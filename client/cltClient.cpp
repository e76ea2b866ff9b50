#include "client/cltClient.h"

#include "NLib/NNetThread.h"
#include "client/ClientInterface.h"
#include "common/items/ItemClientServices.h"
#include "common/logic/CommonManagers.h"

cltClient::cltClient() { siProgramMode = PROGRAMMODE_CLIENT; }

cltClient::~cltClient() {
    // the hooks point at this object
    ItemClientServices().SendMsg = nullptr;
    ReleaseClientInterface(this);
    StopNetLinks();
    FreeManagers();
}

bool cltClient::Create() {
    if (!cltCommonLogic::Create()) return false;
    siGameState = GAMESTATE_LOGIN_START;
    if (!CreateCommonManagers(this, nullptr)) return false;
    StartNetLinks();
    CreateClientInterface(this);
    return true;
}

// ---- The main window's part ----

void cltClient::OnMouseMove(SI32 x, SI32 y) {
    siMouseX = x;
    siMouseY = y;
}
