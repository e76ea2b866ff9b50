#pragma once
// The handlers of the making window's answers: the enchant result, the enchant-other window's items
// and fee, and the materials of an enchant used up.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows MakingHandlerRows();
