/*
 * Registers the client as the service behind three interfaces and routes the create step's
 * progress to its Step, remembering which client did so. Release must run before that client is
 * destroyed, since the progress hook keeps its bare pointer.
 */
#include "client/ClientHooks.h"

#include "NLib/NClientSettings.h"
#include "NLib/Services.h"
#include "client/frame/LoadingWindow.h"
#include "client/cltClient.h"
#include "common/logic/CommonManagers.h"

namespace {
const cltClient* g_pclHooksFor = nullptr;  // the client the hooks point at
}  // namespace

void InstallClientHooks(cltClient* client) {
    g_pclHooksFor = client;
    SetService<cltClientCore>(client);
    SetService<cltItemCalendar>(client);
    SetService<cltPersonCache>(client);

    CreateStepHooks().Progress = [client](SI32 step) { client->Step(step); };
}

void ReleaseClientHooks(const cltClient* client) {
    // A client whose hooks were since replaced by another's changes nothing.
    if (!client || client != g_pclHooksFor) return;
    g_pclHooksFor = nullptr;
    ClearService<cltClientCore>(client);
    ClearService<cltItemCalendar>(client);
    ClearService<cltPersonCache>(client);
    CreateStepHooks().Progress = nullptr;
}
