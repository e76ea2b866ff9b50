#pragma once
// A structure's information as its dialog opens: the hunting grounds' bonus, the city hall's
// information block, the post holder, the chief's yearly tax, and the top village.
#include "server/core/ServerHandlers.h"

ServerRequestRows StructureInfoRequestRows();
