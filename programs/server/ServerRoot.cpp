#include "programs/server/ServerRoot.h"

#include "server/core/ServerHandlers.h"
#include "server/core/cltServer.h"

void RegisterServerProgram() {
    // database-response families, in the order their rows are filled
    ServerDBFamilies().Register(ServerStartupRows());
}
