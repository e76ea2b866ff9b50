#include "client/cltClient.h"

#include "NLib/NNetThread.h"
#include "client/EntryDialogStandIns.h"
#include "client/ClientInterface.h"
#include "client/ClientMapServices.h"
#include "client/GameInput.h"
#include "common/items/ItemClientServices.h"
#include "common/logic/CommonManagers.h"
#include "graphics/DrawTextServices.h"
#include "graphics/SoundServices.h"
#include "platform/Clock.h"

cltClient::cltClient() {
    siProgramMode = PROGRAMMODE_CLIENT;
    m_pclEntryDialogs = std::make_unique<cltEntryDialogStandIns>(*this);
    uiPlayTimeStamp = platform::GetMilliseconds();
    // the program's main object tells the balloons whose char unique their hide message carries
    if (pclClient == this) DrawTextServices().GetMyCharUnique = [this] { return siMyCharUnique; };
}

cltClient::cltClient(const char* className, void* window, void* instance, UI32 serviceArea, SI32 runMode)
    : cltCommonLogic(className, window, instance, PROGRAMMODE_CLIENT, serviceArea, runMode) {}

cltClient::~cltClient() {
    // the hooks point at this object
    ItemClientServices().SendMsg = nullptr;
    if (pclClient == this) DrawTextServices().GetMyCharUnique = nullptr;
    ReleaseClientInterface(this);
    ReleaseClientMapServices(this);
    if (m_bOwnsGameStatusHook) SoundServices().GetGameStatus = nullptr;
    // the pass's dialogs and the mouse object before the interface and the characters
    ReleaseWorldInput(this);
    m_pclGameInput.reset();
    WipePassword();
    // The links' users are the player's characters in the character manager, so the manager goes
    // before them; the connection thread, which walks the links, before both.
    m_pclNetThread.reset();
    FreeManagers();
    StopNetLinks();
}

bool cltClient::Create() {
    siGameState = GAMESTATE_LOGIN_START;
    SoundServices().GetGameStatus = [this] { return GetGameState(); };
    m_bOwnsGameStatusHook = true;
    if (!CreateCommonManagers(this, nullptr)) return false;
    StartNetLinks();
    CreateClientInterface(this);
    InstallClientMapServices(this);
    InstallWorldInput(this);
    return true;
}

// ---- The main window's part ----

void cltClient::OnMouseMove(SI32 x, SI32 y) {
    siMouseX = x;
    siMouseY = y;
}
