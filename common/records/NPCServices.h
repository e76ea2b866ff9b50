#pragma once
// What the NPC tables ask of other subsystems: the quest manager's quest types and the item manager's
// NPC sell lists. Those subsystems install their answers; until then every quest type is "none" and
// no sell list exists.
#include <functional>

#include "NLib/NDataTypes.h"

struct cltNPCServices {
    // A QUEST_TYPE_ name -> 0..42; -1 for QUEST_TYPE_NONE, an unknown name or none.
    std::function<SI32(const char* name)> FindQuestType;
    // The items of a type that the NPCs buy, with their prices; false when there are none. At most
    // `capacity` entries are written and their number goes to `count`.
    std::function<bool(SI32 itemType, SI32* uniques, SI32* prices, SI32& count, SI32 capacity)> GetNPCSellList;

    SI32 QuestType(const char* name) const;
    bool SellList(SI32 itemType, SI32* uniques, SI32* prices, SI32& count, SI32 capacity) const;
};

// The one set the NPC tables ask.
cltNPCServices& NPCServices();
