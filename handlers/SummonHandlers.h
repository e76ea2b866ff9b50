#pragma once
// The handlers of the summons: released, renamed, updated, set and sold summons, the summon results
// with their notices and sounds, the bonus records and the summon slots.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows SummonHandlerRows();
