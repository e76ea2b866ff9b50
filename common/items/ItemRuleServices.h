#pragma once
// What the item rules ask of the game systems and the client core: the timed events and the days
// left of an item's period on the client's calendar. The owners install their answers; until then
// each answers "no" (no event runs, no period is known).
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltItem;

struct cltItemRuleServices {
    // Whether the named event runs at the main object's current time.
    std::function<bool(const char* eventName)> IsEventTime;
    // The days left of an item's use period on the client's calendar; false (days 0) when unknown.
    std::function<bool(const cltItem& item, SI32& days)> GetClientItemRemainDays;

    bool EventTime(const char* eventName) const { return IsEventTime && eventName && IsEventTime(eventName); }
    bool ClientItemRemainDays(const cltItem* item, SI32& days) const;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("IsEventTime", static_cast<bool>(IsEventTime));
        visit("GetClientItemRemainDays", static_cast<bool>(GetClientItemRemainDays));
    }
};

// The one set the item rules ask.
cltItemRuleServices& ItemRuleServices();
