#pragma once
// What the item rules ask of the game systems, the client core and the set-item step table: the
// timed events, the quests a character runs, the days left of an item's period on the client's
// calendar and a character's set-item step values. The owners install their answers; until then each
// answers "no" (no event runs, no quest runs, no period is known, every step value is 0).
#include <functional>

#include "NLib/NDataTypes.h"

class cltItem;

struct cltItemRuleServices {
    // Whether the named event runs at the main object's current time.
    std::function<bool(const char* eventName)> IsEventTime;
    // Whether the character runs a quest whose clear condition has the given kind.
    std::function<bool(SI32 charId, SI32 clearKind)> IsQuestGoing;
    // The days left of an item's use period on the client's calendar; false (days 0) when unknown.
    std::function<bool(const cltItem& item, SI32& days)> GetClientItemRemainDays;
    // Value `valueIndex` of the set-item step record of the character's set slot 1 or 2.
    std::function<SI32(SI32 charId, SI32 valueIndex, SI32 setSlot)> GetSetItemStepValue;

    bool EventTime(const char* eventName) const { return IsEventTime && eventName && IsEventTime(eventName); }
    bool QuestGoing(SI32 charId, SI32 clearKind) const { return IsQuestGoing && IsQuestGoing(charId, clearKind); }
    bool ClientItemRemainDays(const cltItem* item, SI32& days) const;
    SI32 SetItemStepValue(SI32 charId, SI32 valueIndex, SI32 setSlot) const {
        return GetSetItemStepValue ? GetSetItemStepValue(charId, valueIndex, setSlot) : 0;
    }
};

// The one set the item rules ask.
cltItemRuleServices& ItemRuleServices();
