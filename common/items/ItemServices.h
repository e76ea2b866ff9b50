#pragma once
// What the item rules ask of the game server's core (the gacha's rare list, the ministers, the
// server's calendar, the database link, the market) and of the main object's start-up. The server
// core installs its own answers; until then each answers "none".
#include <cstddef>
#include <functional>

#include "NLib/NDataTypes.h"

class cltItem;
class cltNPCItemList;

// The database manager takes no request of this size or more.
constexpr size_t MAX_DBMSG_SIZE = 30001;

struct cltItemServices {
    // Whether the unique is in the gacha's list of rare items.
    std::function<bool(SI32 itemUnique)> IsRareGachaItem;
    // Minister 1's dismantling bonus; false when there is no such minister.
    std::function<bool(SI16& bonus)> GetMinisterDismantleBonus;
    // The days left of an item's use period on the server's calendar; false (days 0) when unknown.
    std::function<bool(const cltItem& item, SI32& days)> GetItemRemainDays;
    // Queues a whole request (header included, `size` bytes) on a database-manager session.
    std::function<bool(SI32 sessionIndex, const void* packet, size_t size)> SendDBMsg;
    // The market's lowest offer for an item and the number of offers; false while the market data
    // are not loaded.
    std::function<bool(SI32 itemUnique, SI64& price, SI32& count)> GetItemMarketPrice;
    // The main object's NPC item list, re-priced with every new NPC rate; null until it is built.
    cltNPCItemList* pclNPCItemList = nullptr;

    bool IsRareItem(SI32 itemUnique) const { return IsRareGachaItem && IsRareGachaItem(itemUnique); }
    bool MinisterDismantleBonus(SI16& bonus) const;
    bool ItemRemainDays(const cltItem* item, SI32& days) const;
    // The server's request path to the database manager: the size comes from the packet's header;
    // a missing packet, a size below the header or one of MAX_DBMSG_SIZE bytes or more is refused.
    bool SendDBMessage(SI32 sessionIndex, const void* packet) const;
    // False (price 0, count 0) while no market answers; also for a negative offer count.
    bool MarketPrice(SI32 itemUnique, SI64& price, SI32& count) const;
};

// The one set the item manager asks.
cltItemServices& ItemServices();
