#pragma once
// What the item rules ask of the game systems: the timed events. The owner installs its answer;
// until then no event runs.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltItemRuleServices {
    // Whether the named event runs at the main object's current time.
    std::function<bool(const char* eventName)> IsEventTime;

    bool EventTime(const char* eventName) const { return IsEventTime && eventName && IsEventTime(eventName); }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("IsEventTime", static_cast<bool>(IsEventTime));
    }
};

// The one set the item rules ask.
cltItemRuleServices& ItemRuleServices();
