#pragma once
// A quest's clear condition as the quest manager holds it, and the progress the quest system keeps
// for a quest type in the person record.
#include "NLib/NDataTypes.h"

struct cltQuestClearCond {
    SI16 siKind = 0;
    SI32 siParam = 0;  // an item, skill, quest or other unique
    SI32 siCount = 0;  // the amount needed
};

struct cltQuestProgress {
    SI16 siKind = 0;
    SI16 siParam = 0;
    SI16 siCount = 0;
};
