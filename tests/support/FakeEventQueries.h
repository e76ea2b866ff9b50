#pragma once
// The event-time and server-event managers' answers for tests: each question a test sets is
// answered by it, every other one by the null object. Each fills its slot while it lives.
#include <functional>

#include "common/services/EventTimeQueries.h"
#include "common/services/ServerEventQueries.h"
#include "common/services/VillageEventQueries.h"
#include "tests/support/FakeService.h"

namespace testsupport {

class FakeEventTimeQueries : public FakeService<cltEventTimeQueries> {
public:
    std::function<bool(const char*)> isEventTime;

    bool IsEventTime(const char* name, const platform::SYSTEMTIME* time) override {
        return isEventTime && name ? isEventTime(name) : Null().IsEventTime(name, time);
    }
};

class FakeServerEventQueries : public FakeService<cltServerEventQueries> {
public:
    std::function<UI32(SI32)> getEventStartTime;
    std::function<void(SI32, SI32, SI32)> addEventQuestProgress;
    std::function<void(SI32, const cltInstanceMapState&)> reportEventInstanceResult;

    UI32 GetEventStartTime(SI32 mapIndex) override {
        return getEventStartTime ? getEventStartTime(mapIndex) : Null().GetEventStartTime(mapIndex);
    }
    void AddEventQuestProgress(SI32 type, SI32 value, SI32 amount) override {
        if (addEventQuestProgress) addEventQuestProgress(type, value, amount);
    }
    void ReportEventInstanceResult(SI32 index, const cltInstanceMapState& state) override {
        if (reportEventInstanceResult) reportEventInstanceResult(index, state);
    }
};

class FakeVillageEventQueries : public FakeService<cltVillageEventQueries> {
public:
    std::function<SI32()> getEventVillage;

    SI32 GetEventVillage() override { return getEventVillage ? getEventVillage() : Null().GetEventVillage(); }
};

}  // namespace testsupport
