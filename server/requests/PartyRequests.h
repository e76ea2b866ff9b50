#pragma once
// Parties: the two invitations (into a new party, into the leader's party) and their answers,
// leaving, the leader's removal of a member, the member list and the item mode. Parties live only
// while the server runs; an accepted invitation needs the inviter's offer still waiting.
#include "server/core/ServerHandlers.h"

ServerRequestRows PartyRequestRows();
