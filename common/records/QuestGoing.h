#pragma once
// The quest state the quest queries answer with; a plain record, so that the layers asking through
// their own small interfaces name the same one.
#include "NLib/NDataTypes.h"

// A running quest whose clear condition has the asked kind: its type and unique, the two values its
// progress report carries, and the condition's item (or value), goal and the character's counter.
struct cltQuestGoing {
    SI32 siQuestType = 0;
    SI32 siQuestUnique = 0;
    SI32 siPara1 = 0;
    SI32 siPara2 = 0;
    SI32 siItemUnique = 0;
    SI32 siGoal = 0;
    SI32 siCounter = 0;
};
