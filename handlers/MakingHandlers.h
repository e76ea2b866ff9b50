#pragma once
// The handlers of the making window's answers: the enchant result, the enchant-other window's items
// and fee, and the materials of an enchant used up.
#include <string>

#include "NLib/NDataTypes.h"
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows MakingHandlerRows();

// The heading of a dismantling result by its kind; kinds 1 to 4 add the success percent.
std::string DismantleResultText(SI16 kind, SI16 percent);
