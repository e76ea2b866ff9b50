#pragma once
// The village posts and the residents: candidacy, appointment and resignation, the candidate and
// applicant lists, applying for residency, accepting and ending it. Every change goes to the
// database; its answers change the tables.
#include "server/core/ServerHandlers.h"

class cltCharServer;
class cltCityHallUnit;

ServerRequestRows VillagePostRequestRows();

// The village the sender stands in (his map's type); 0 off the maps.
SI32 RequestSenderVillage(cltServer* server, const cltCharServer& sender);
// The person holds the chief post {1, village}.
bool IsVillageChief(cltServer* server, SI32 personId, SI32 village);
// The city-hall unit of a village 1..99; null otherwise.
cltCityHallUnit* RequestVillageHall(cltServer* server, SI32 village);
