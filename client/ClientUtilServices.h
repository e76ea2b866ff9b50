#pragma once
// What the client's utility operations ask of owners that are not built yet: the event state and
// the hint dialog. Each empty hook answers "none" (no event, nothing shown).
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltPersonInfo;

struct cltClientUtilServices {
    // The client's event-state object: null answer when it does not exist, else its report.
    std::function<SI32()> GetEventState;
    // The state of an entry of the person's event record.
    std::function<SI32(const cltPersonInfo& person, SI32 entry)> GetEventEntryState;
    // The hint dialog (124) shows the topic.
    std::function<void(const char* topic)> ShowHintTopic;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetEventState", static_cast<bool>(GetEventState));
        visit("GetEventEntryState", static_cast<bool>(GetEventEntryState));
        visit("ShowHintTopic", static_cast<bool>(ShowHintTopic));
    }
};

// The one set the utility operations ask.
cltClientUtilServices& ClientUtilServices();
