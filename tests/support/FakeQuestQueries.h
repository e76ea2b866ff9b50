/*
 * Routes quest questions to functions supplied by a test. Constructing the object registers it as
 * the cltQuestQueries service, and code that looks the service up then calls the overrides here.
 * An override checks whether its std::function is set: if so, the arguments go to it and its
 * result comes back; if not, the same arguments go to Null(). The drawing call has no result to
 * give and does nothing when unset. The functions are read at call time, so a test may set,
 * replace or clear one between calls.
 */
#pragma once
// A quest manager's answers for tests: each question a test sets is answered by it, every other one
// by the null object. It fills the quest slot while it lives.
#include <functional>

#include "NLib/Services.h"
#include "common/items/QuestQueries.h"
#include "common/services/RecordServicesForwarder.h"

namespace testsupport {

class FakeQuestQueries : public cltQuestQueries {
public:
    FakeQuestQueries() {
        SetService<cltQuestQueries>(this);
        InstallRecordServicesForwarder();  // the records ask through it
    }
    // The destructor body runs before the std::function members are destroyed, so the slot is
    // given up while the object can still answer.
    ~FakeQuestQueries() override { ClearService<cltQuestQueries>(this); }
    // The slot is filled with the address of this one object, so a copy would not be the
    // registered one, yet its destructor would still call ClearService.
    FakeQuestQueries(const FakeQuestQueries&) = delete;
    FakeQuestQueries& operator=(const FakeQuestQueries&) = delete;

    std::function<SI32(const char*)> findQuestType;
    std::function<bool(SI32, SI32, cltQuestGoing*)> isQuestGoing;
    std::function<bool(SI32, SI32&, SI32&)> findQuest;
    std::function<SI32(SI32, SI32)> getQuestOrder;
    std::function<bool(SI32, SI32)> checkQuestRecord;
    std::function<bool(SI32, SI32, char*, SI32)> getQuestStatusText;
    std::function<SI32(SI32)> getQuestNPCKind;
    std::function<bool(const cltPersonInfo&, SI32, SI32, cltQuestClearCond&, SI32&)> getQuestClearCond;
    std::function<bool(const cltPersonQuestInfo&, SI32)> isAllClear;
    std::function<void(SI32, SI32)> drawQuestGuide;
    std::function<bool(SI32, SI32, cltItemMaterial*)> getMakeMaterials;

    SI32 FindQuestType(const char* name) override {
        return findQuestType ? findQuestType(name) : Null().FindQuestType(name);
    }
    bool IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) override {
        if (!isQuestGoing) return Null().IsQuestGoing(charId, clearKind, going);
        cltQuestGoing scratch;
        // Points the answer at the caller's record or, when going is null, at a local one, so the
        // test's function can write through its pointer without a null check.
        cltQuestGoing& out = going ? *going : scratch;
        out = cltQuestGoing();
        if (isQuestGoing(charId, clearKind, &out)) return true;
        // A refusal leaves no partial answer: if the function fills some fields and then returns
        // false, the caller sees a freshly constructed cltQuestGoing.
        out = cltQuestGoing();
        return false;
    }
    bool FindQuest(SI32 questUnique, SI32& type, SI32& index) override {
        return findQuest ? findQuest(questUnique, type, index) : Null().FindQuest(questUnique, type, index);
    }
    SI32 GetQuestOrder(SI32 type, SI32 index) override {
        return getQuestOrder ? getQuestOrder(type, index) : Null().GetQuestOrder(type, index);
    }
    bool CheckQuestRecord(SI32 charId, SI32 parameter) override {
        return checkQuestRecord ? checkQuestRecord(charId, parameter) : Null().CheckQuestRecord(charId, parameter);
    }
    bool GetQuestStatusText(SI32 questType, SI32 questUnique, char* buffer, SI32 size) override {
        return getQuestStatusText ? getQuestStatusText(questType, questUnique, buffer, size)
                                  : Null().GetQuestStatusText(questType, questUnique, buffer, size);
    }
    SI32 GetQuestNPCKind(SI32 questType) override {
        return getQuestNPCKind ? getQuestNPCKind(questType) : Null().GetQuestNPCKind(questType);
    }
    bool GetQuestClearCond(const cltPersonInfo& person, SI32 questType, SI32 questUnique, cltQuestClearCond& cond,
                           SI32& recordType) override {
        return getQuestClearCond ? getQuestClearCond(person, questType, questUnique, cond, recordType)
                                 : Null().GetQuestClearCond(person, questType, questUnique, cond, recordType);
    }
    bool IsAllClear(const cltPersonQuestInfo& progress, SI32 questType) override {
        return isAllClear ? isAllClear(progress, questType) : Null().IsAllClear(progress, questType);
    }
    void DrawQuestGuide(SI32 x, SI32 y) override {
        if (drawQuestGuide) drawQuestGuide(x, y);
    }
    bool GetMakeMaterials(SI32 questUnique, SI32 itemUnique, cltItemMaterial* rows) override {
        return getMakeMaterials ? getMakeMaterials(questUnique, itemUnique, rows)
                                : Null().GetMakeMaterials(questUnique, itemUnique, rows);
    }
};

}  // namespace testsupport
