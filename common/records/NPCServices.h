#pragma once
// What the NPC tables ask of the game systems: the quest manager's quest types. The quest manager
// installs its answer; until then every quest type is "none".
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltNPCServices {
    // A QUEST_TYPE_ name -> 0..42; -1 for QUEST_TYPE_NONE, an unknown name or none.
    std::function<SI32(const char* name)> FindQuestType;

    SI32 QuestType(const char* name) const;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("FindQuestType", static_cast<bool>(FindQuestType));
    }
};

// The one set the NPC tables ask.
cltNPCServices& NPCServices();
