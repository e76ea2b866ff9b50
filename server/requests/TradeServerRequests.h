#pragma once
// The world trade server shared with the other editions' game servers: items offered for world
// money, own orders taken back, orders bought, the orders of an item listed from the server's copy
// of the trade server's list, the person's own order, and the world money the sales saved. Each
// request goes to the trade server as one message; its answers come back through the link.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltTradeServerOrderArray;
struct sTradeServerListPage;

// The pages of the orders of one item unique that a player of this server may buy: orders of
// another server (nation code and server number) with a nation code other than "tst", "tgl" and
// "net", 50 a page, the last page with what is left (its later entries cleared). Only the orders,
// page numbers, last-page flags and found flags are filled. The number of pages, at most maxPages.
SI32 MakeTradeServerListPages(cltTradeServerOrderArray& orders, SI32 unique, const char* ownNation, SI16 ownServer,
                              sTradeServerListPage* pages, SI32 maxPages);

// The world-trade tax percentage of a purchase whose unit value is ratio per cent of the item's
// current price: rate + range - ratio below the range, else 1.
SI64 WorldTradeTaxPercent(SI32 range, SI32 rate, SI32 ratio);

ServerRequestRows TradeServerRequestRows();
