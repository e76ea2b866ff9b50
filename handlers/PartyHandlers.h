#pragma once
// The handlers of the player's party: invitations, forming and joining, members coming, going and
// moving, the leader, the item rule and what members receive.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows PartyHandlerRows();
