/*
 * Derives a fake from each of several manager classes, so that the code under test calls it
 * through the manager's usual virtual methods. An override runs the test's callback if there is
 * one and otherwise the base class's body. Unlike the service fakes, these do not register
 * themselves: an Install function creates one, places it in the main object's member for that
 * manager type and returns it, after which the test assigns the callbacks.
 */
#pragma once
// The game systems' managers as the client's tests need them: each call a test sets is answered by
// it, every other one by the stand-in. Install one with its Install function (a manager already in
// the member is freed).
#include <functional>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/logic/StandInManagers.h"

namespace testsupport {

class FakeCityHallManager : public cltCityHallManager {
public:
    FakeCityHallManager() : cltCityHallManager(nullptr, 0, 0, "") {}
    std::function<void()> action;
    std::function<SI32(SI32, SI32)> getStructureValue;

    void Action() override {
        // The base call is qualified by class name to bypass virtual dispatch; a plain Action()
        // here would call this override again without end.
        if (action) action();
        else cltCityHallManager::Action();
    }
    SI32 GetStructureValue(SI32 village, SI32 slot) override {
        return getStructureValue ? getStructureValue(village, slot) : cltCityHallManager::GetStructureValue(village, slot);
    }
};

class FakeFeastManager : public cltFeastManager {
public:
    FakeFeastManager() : cltFeastManager(nullptr, 0, 0, "") {}
    std::function<void()> stepEffects;
    std::function<void()> drawEffects;

    void StepEffects() override {
        if (stepEffects) stepEffects();
        else cltFeastManager::StepEffects();
    }
    void DrawEffects() override {
        if (drawEffects) drawEffects();
        else cltFeastManager::DrawEffects();
    }
};

class FakeBlackWarManager : public cltBlackWarManager {
public:
    // Drawing is split over two callbacks that work independently: with drawEvent set alone,
    // DrawDisplay still runs the base body.
    std::function<void(SI32, SI32)> drawEvent;
    std::function<void(SI32, SI32)> drawDisplay;

    void DrawEvent(SI32 x, SI32 y) override {
        if (drawEvent) drawEvent(x, y);
        else cltBlackWarManager::DrawEvent(x, y);
    }
    void DrawDisplay(SI32 x, SI32 y) override {
        if (drawDisplay) drawDisplay(x, y);
        else cltBlackWarManager::DrawDisplay(x, y);
    }
};

class FakeGuildManager : public cltGuildManager {
public:
    FakeGuildManager() : cltGuildManager(nullptr, 0, 0, "") {}
    std::function<void(SI32, SI32)> drawWarDisplay;

    void DrawWarDisplay(SI32 x, SI32 y) override {
        if (drawWarDisplay) drawWarDisplay(x, y);
        else cltGuildManager::DrawWarDisplay(x, y);
    }
};

class FakeEventTimeManager : public cltEventTimeManager {
public:
    std::function<bool(const char*)> isEventTime;
    std::function<SI32()> getEventState;

    // The callback sees the name but not the time, so a set answer cannot depend on the moment
    // asked about. The name is passed on unchecked, so a callback has to handle null itself if its
    // caller may pass it.
    bool IsEventTime(const char* name, const platform::SYSTEMTIME* time) override {
        return isEventTime ? isEventTime(name) : cltEventTimeManager::IsEventTime(name, time);
    }
    SI32 GetEventState() override { return getEventState ? getEventState() : cltEventTimeManager::GetEventState(); }
};

class FakeNPCGroupManager : public cltNPCGroupManagerClient {
public:
    FakeNPCGroupManager() : cltNPCGroupManagerClient(nullptr) {}
    std::function<SI32(SI32, sNPCGroupEntry*, SI32)> getNPCGroupList;

    // The callback receives the caller's array directly and must write no more than capacity
    // entries.
    SI32 GetNPCGroupList(SI32 kind, sNPCGroupEntry* out, SI32 capacity) const override {
        return getNPCGroupList ? getNPCGroupList(kind, out, capacity)
                               : cltNPCGroupManagerClient::GetNPCGroupList(kind, out, capacity);
    }
};

// The new object is handed over to main, so the returned pointer is for setting callbacks and must
// not be deleted by the test. It dangles once another manager is installed in the same member.
inline FakeCityHallManager* InstallFakeCityHallManager(cltCommonLogic& main) {
    return main.Install(MainManagerMember<cltCityHallManager>(), new FakeCityHallManager());
}
inline FakeFeastManager* InstallFakeFeastManager(cltCommonLogic& main) {
    return main.Install(MainManagerMember<cltFeastManager>(), new FakeFeastManager());
}
inline FakeBlackWarManager* InstallFakeBlackWarManager(cltCommonLogic& main) {
    return main.Install(MainManagerMember<cltBlackWarManager>(), new FakeBlackWarManager());
}
inline FakeGuildManager* InstallFakeGuildManager(cltCommonLogic& main) {
    return main.Install(MainManagerMember<cltGuildManager>(), new FakeGuildManager());
}
inline FakeEventTimeManager* InstallFakeEventTimeManager(cltCommonLogic& main) {
    return main.Install(MainManagerMember<cltEventTimeManager>(), new FakeEventTimeManager());
}
// The member is looked up by cltNPCGroupManager, although the fake derives from the client class
// cltNPCGroupManagerClient.
inline FakeNPCGroupManager* InstallFakeNPCGroupManager(cltCommonLogic& main) {
    return main.Install(MainManagerMember<cltNPCGroupManager>(), new FakeNPCGroupManager());
}

}  // namespace testsupport
