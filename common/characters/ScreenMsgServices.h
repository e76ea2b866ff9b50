#pragma once
// What the screen messages ask of owners above the characters: the black-army war dialog, the quest
// manager and the characters' quest conditions (the dialog table is the client character's hook
// set). Until each owner installs its answer no ranking is passed on and no quest shows progress.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"
#include "common/characters/QuestClearCond.h"

class cltPersonInfo;
class cltPersonQuestInfo;

constexpr SI32 DIALOG_BLACKWAR_REFORM_RUN = 302;
constexpr SI32 SCREENMSG_RANK_LINES = 5;
constexpr SI32 SCREENMSG_RANK_TEXT = 128;


struct cltScreenMsgServices {
    // ---- the dialogs: the black-army war dialog (302) ----
    std::function<void(const char* title, const char (&first)[SCREENMSG_RANK_LINES][SCREENMSG_RANK_TEXT],
                       const char (&second)[SCREENMSG_RANK_LINES][SCREENMSG_RANK_TEXT])>
        SetBlackWarRanking;

    // ---- the game systems: quests ----
    // The player's progress text of the current quest of a type; false when none was written.
    std::function<bool(SI32 questType, SI32 questUnique, char* buffer, SI32 size)> GetQuestStatusText;
    // The kind of the NPC that gives quests of the type, 0 when none.
    std::function<SI32(SI32 questType)> GetQuestNPCKind;
    // The clear condition of the player's current quest of a type (the person's own special quest
    // record for types 0, 20 and 41, else the quest table's record) and the quest type that record
    // names; false when there is no record.
    std::function<bool(const cltPersonInfo& person, SI32 questType, SI32 questUnique, cltQuestClearCond& cond,
                       SI32& recordType)>
        GetQuestClearCond;
    // Whether every quest of the type is cleared in the person's quest progress.
    std::function<bool(const cltPersonQuestInfo& progress, SI32 questType)> IsAllClear;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("SetBlackWarRanking", static_cast<bool>(SetBlackWarRanking));
        visit("GetQuestStatusText", static_cast<bool>(GetQuestStatusText));
        visit("GetQuestNPCKind", static_cast<bool>(GetQuestNPCKind));
        visit("GetQuestClearCond", static_cast<bool>(GetQuestClearCond));
        visit("IsAllClear", static_cast<bool>(IsAllClear));
    }
};

// The one set the screen messages ask.
cltScreenMsgServices& ScreenMsgServices();
