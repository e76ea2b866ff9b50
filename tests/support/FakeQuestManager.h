#pragma once
// The quest manager's own calls for the client's tests: each call a test sets is answered by it,
// every other one by the manager itself, which reads no quest files. Install it with
// InstallFakeQuestManager.
#include <functional>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/logic/StandInManagers.h"

namespace testsupport {

class FakeQuestManager : public cltQuestManager {
public:
    FakeQuestManager() : cltQuestManager(PROGRAMMODE_MAPEDIT, 0) {}

    std::function<bool(SI32, SI32, cltQuestGoing*)> isQuestGoing;
    std::function<bool(SI32)> hasChristmasQuestCounter;
    std::function<void(SI32)> setNpcTalkFlag;
    std::function<void()> drawGuide;
    std::function<bool(cltQuestTarget*)> getQuestTarget;

    bool IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) override {
        if (!isQuestGoing) return cltQuestManager::IsQuestGoing(charId, clearKind, going);
        cltQuestGoing scratch;
        cltQuestGoing& out = going ? *going : scratch;
        out = cltQuestGoing();
        if (isQuestGoing(charId, clearKind, &out)) return true;
        out = cltQuestGoing();
        return false;
    }
    bool HasChristmasQuestCounter(SI32 charId) override {
        return hasChristmasQuestCounter ? hasChristmasQuestCounter(charId)
                                        : cltQuestManager::HasChristmasQuestCounter(charId);
    }
    void SetNpcTalkFlag(SI32 value) override {
        if (setNpcTalkFlag) setNpcTalkFlag(value);
        else cltQuestManager::SetNpcTalkFlag(value);
    }
    void DrawGuide() override {
        if (drawGuide) drawGuide();
        else cltQuestManager::DrawGuide();
    }
    bool GetQuestTarget(cltQuestTarget* target) override {
        return getQuestTarget ? getQuestTarget(target) : cltQuestManager::GetQuestTarget(target);
    }
};

// A fake quest manager in the main object's quest member (one already there is freed).
inline FakeQuestManager* InstallFakeQuestManager(cltCommonLogic& main) {
    return main.Install(MainManagerMember<cltQuestManager>(), new FakeQuestManager());
}

}  // namespace testsupport
