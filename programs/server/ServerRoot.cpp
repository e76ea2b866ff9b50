#include "programs/server/ServerRoot.h"

#include "server/core/ServerHandlers.h"
#include "server/core/cltServer.h"
#include "server/dbhandlers/InventoryDBHandlers.h"
#include "server/dbhandlers/PersonDBHandlers.h"
#include "server/dbhandlers/LetterDBHandlers.h"
#include "server/dbhandlers/LoginDBHandlers.h"
#include "server/dbhandlers/StartupDBHandlers.h"
#include "server/dbhandlers/VoteDBHandlers.h"
#include "server/requests/CharInfoRequests.h"
#include "server/requests/LogonRequests.h"
#include "server/requests/Requests.h"
#include "server/requests/VillageDataRequests.h"

void RegisterServerProgram() {
    // database-response families, in the order their rows are filled
    ServerDBFamilies().Register(StartupDBRows());
    ServerDBFamilies().Register(LetterDBRows());
    ServerDBFamilies().Register(VoteDBRows());
    ServerDBFamilies().Register(LoginDBRows());
    ServerDBFamilies().Register(InventoryDBRows());
    ServerDBFamilies().Register(PersonDBRows());
    // client-request families
    ServerRequestFamilies().Register(ServerIgnoredRequestRows());
    ServerRequestFamilies().Register(RequestFamilyRows());
    ServerRequestFamilies().Register(LogonRequestRows());
    ServerRequestFamilies().Register(CharInfoRequestRows());
    ServerRequestFamilies().Register(VillageDataRequestRows());
    ServerFrontFamilies().Register(LogonFrontRows());
    ServerAgentFamilies().Register(AgentMessageRows());
}
