#pragma once
// What the item rules ask of the game server's core (the gacha's rare list, the ministers, the
// server's calendar). The server core installs its own answers; until then each answers "none".
#include <functional>

#include "NLib/NDataTypes.h"

class cltItem;

struct cltItemServices {
    // Whether the unique is in the gacha's list of rare items.
    std::function<bool(SI32 itemUnique)> IsRareGachaItem;
    // Minister 1's dismantling bonus; false when there is no such minister.
    std::function<bool(SI16& bonus)> GetMinisterDismantleBonus;
    // The days left of an item's use period on the server's calendar; false (days 0) when unknown.
    std::function<bool(const cltItem& item, SI32& days)> GetItemRemainDays;

    bool IsRareItem(SI32 itemUnique) const { return IsRareGachaItem && IsRareGachaItem(itemUnique); }
    bool MinisterDismantleBonus(SI16& bonus) const;
    bool ItemRemainDays(const cltItem* item, SI32& days) const;
};

// The one set the item manager asks.
cltItemServices& ItemServices();
