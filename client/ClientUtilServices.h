#pragma once
// What the client's utility operations ask of owners that are not built yet: the person's event
// entries and the hint dialog (the event state is the event-time manager's own call). Each empty
// hook answers "none" (no event entry, nothing shown).
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltPersonInfo;

struct cltClientUtilServices {
    // The state of an entry of the person's event record.
    std::function<SI32(const cltPersonInfo& person, SI32 entry)> GetEventEntryState;
    // The hint dialog (124) shows the topic.
    std::function<void(const char* topic)> ShowHintTopic;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetEventEntryState", static_cast<bool>(GetEventEntryState));
        visit("ShowHintTopic", static_cast<bool>(ShowHintTopic));
    }
};

// The one set the utility operations ask.
cltClientUtilServices& ClientUtilServices();
