#pragma once
// What the client's utility operations ask of owners that are not built yet: the event state. Each
// empty hook answers "none" (no event).
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltClientUtilServices {
    // The client's event-state object: null answer when it does not exist, else its report.
    std::function<SI32()> GetEventState;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetEventState", static_cast<bool>(GetEventState));
    }
};

// The one set the utility operations ask.
cltClientUtilServices& ClientUtilServices();
