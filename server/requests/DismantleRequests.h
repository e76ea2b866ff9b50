#pragma once
// Item dismantling: the stored results' list asked of the database manager, and a stored result
// taken into a free inventory slot (tune list 0, resolve list 1).
#include "common/records/cltItem.h"
#include "server/core/ServerHandlers.h"

ServerRequestRows DismantleRequestRows();

// The gacha's and the event clock's answers the dismantling rule of an item asks for.
cltItem::sDismantleAsk DismantleAskOf(const cltItem& item);
