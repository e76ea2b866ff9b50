#pragma once
// Quests a test gives persons as taken: each one's row of the person's quest record set as the
// quest request leaves it (the unique, stage 20, the condition kind and parameter, count 0), and
// the quest queries answering for them type by type as the quest manager walks them.
#include <vector>

#include "common/records/cltPersonInfo.h"
#include "tests/support/FakeQuestQueries.h"

namespace testsupport {

class GoingQuests : public FakeQuestQueries {
public:
    struct Quest {
        SI32 charId;
        cltPersonInfo* person;
        SI32 type, kind, para1, goal;
    };

    // The person's quest of the type, taken: its row.
    cltQuestRecord& Take(SI32 charId, cltPersonInfo& person, SI32 type, SI32 kind, SI32 para1 = 0, SI32 goal = 1,
                         SI16 unique = 900) {
        cltQuestRecord& row = person.clQuestInfo.clQuest[type];
        row.siCurQuestUnique = unique;
        row.siValue[0] = 20;
        row.siValue[1] = static_cast<SI16>(kind);
        row.siValue[2] = static_cast<SI16>(para1);
        row.siValue[3] = 0;
        quests.push_back({charId, &person, type, kind, para1, goal});
        return row;
    }
    static SI16 Count(const cltPersonInfo& person, SI32 type) { return person.clQuestInfo.clQuest[type].siValue[3]; }

    bool IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) override {
        SI32 from = 0;
        cltQuestGoing scratch;
        return NextQuestGoing(charId, clearKind, from, going ? *going : scratch);
    }
    bool NextQuestGoing(SI32 charId, SI32 clearKind, SI32& from, cltQuestGoing& going) override {
        const Quest* best = nullptr;
        for (const Quest& q : quests)
            if (q.charId == charId && q.kind == clearKind && q.type >= from &&
                q.person->clQuestInfo.clQuest[q.type].siCurQuestUnique != 0 && (!best || q.type < best->type))
                best = &q;
        going = cltQuestGoing();
        if (!best) {
            from = 0;
            return false;
        }
        going.siQuestType = best->type;
        going.siQuestUnique = best->person->clQuestInfo.clQuest[best->type].siCurQuestUnique;
        going.siPara1 = going.siItemUnique = best->para1;
        going.siPara2 = going.siGoal = best->goal;
        going.siCounter = Count(*best->person, best->type);
        from = best->type + 1;
        return true;
    }

    std::vector<Quest> quests;
};

}  // namespace testsupport
