#pragma once
// The server core's answers for tests: each question a test sets is answered by it, every other one
// by the null object. It fills the server-core slot while it lives. Setting getItemRemainDays makes
// it keep the items' calendar.
#include <functional>

#include "NLib/Services.h"
#include "common/records/cltItem.h"
#include "common/services/ServerCore.h"

namespace testsupport {

class FakeServerCore : public cltServerCore {
public:
    FakeServerCore() { SetService<cltServerCore>(this); }
    ~FakeServerCore() override { ClearService<cltServerCore>(this); }
    FakeServerCore(const FakeServerCore&) = delete;
    FakeServerCore& operator=(const FakeServerCore&) = delete;

    // Asked only for an item that is there (its unique not 0); days start at 0.
    std::function<bool(const cltItem&, SI32&)> getItemRemainDays;
    std::function<void(SI32)> startInstance;
    std::function<void(SI32)> releaseInstance;
    std::function<SI32(SI32)> getWaveEntryMap;
    std::function<SI32()> getServerValue;
    std::function<bool(const char*, SI32&)> findNameHash;
    std::function<bool(SI32, SI32&)> findPersonHash;

    bool KeepsItemCalendar() override { return static_cast<bool>(getItemRemainDays); }
    bool GetItemRemainDays(const cltItem* item, SI32& days) override {
        days = 0;
        if (!getItemRemainDays || !item || item->siUnique == 0) return Null().GetItemRemainDays(item, days);
        if (getItemRemainDays(*item, days)) return true;
        days = 0;
        return false;
    }
    void StartInstance(SI32 mapIndex) override {
        if (startInstance) startInstance(mapIndex);
    }
    void ReleaseInstance(SI32 parentMap) override {
        if (releaseInstance) releaseInstance(parentMap);
    }
    SI32 GetWaveEntryMap(SI32 entry) override {
        return getWaveEntryMap ? getWaveEntryMap(entry) : Null().GetWaveEntryMap(entry);
    }
    SI32 GetServerValue() override { return getServerValue ? getServerValue() : Null().GetServerValue(); }
    bool FindNameHash(const char* name, SI32& id) override {
        return findNameHash ? findNameHash(name, id) : Null().FindNameHash(name, id);
    }
    bool FindPersonHash(SI32 personId, SI32& id) override {
        return findPersonHash ? findPersonHash(personId, id) : Null().FindPersonHash(personId, id);
    }
};

}  // namespace testsupport
