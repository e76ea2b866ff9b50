#pragma once
// The client-request family's rows: every handler of server/requests with the least body it reads,
// and the local agent's rows. The program root registers both.
#include "server/core/ServerHandlers.h"
#include "server/requests/AgentRequests.h"

ServerRequestRows RequestFamilyRows();

