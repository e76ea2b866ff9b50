#pragma once
// The handlers of the personal shop answers: the shop banners over the characters, a shop's record
// for its dialog, the trades' updates with the owner's letters, the start and stop of a shop, and
// the results of buying from, selling to and ordering from a shop.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows PersonalShopHandlerRows();
