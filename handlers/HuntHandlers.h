#pragma once
// The handlers of the hunting ground, the post office, the horse market and the summon and
// summon-hero markets: their managers' lists and orders and the horses and summons moved between
// the player and the markets.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows HuntHandlerRows();
