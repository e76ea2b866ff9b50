#pragma once
// Empires: founding by a village chief, invitations by the founding village's chief and their
// answers (a join needs the invitation still waiting), leaving and dropping members, the city-hall
// contribution and the empire information. The empire table changes only through the database.
#include "server/core/ServerHandlers.h"

ServerRequestRows EmpireRequestRows();
