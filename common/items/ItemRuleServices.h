#pragma once
// What the item rules ask of the client core: the days left of an item's period on the client's
// calendar (the timed events are asked through cltEventTimeQueries). The owner installs its answer;
// until then no period is known.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltItem;

struct cltItemRuleServices {
    // The days left of an item's use period on the client's calendar; false (days 0) when unknown.
    std::function<bool(const cltItem& item, SI32& days)> GetClientItemRemainDays;

    bool ClientItemRemainDays(const cltItem* item, SI32& days) const;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetClientItemRemainDays", static_cast<bool>(GetClientItemRemainDays));
    }
};

// The one set the item rules ask.
cltItemRuleServices& ItemRuleServices();
