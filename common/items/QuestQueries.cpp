/*
 * Supplies the shared null object, whose running-quest lookup resets the caller's record before
 * failing.
 */
#include "common/items/QuestQueries.h"

bool cltNullQuestQueries::IsQuestGoing(SI32, SI32, cltQuestGoing* going) {
    if (going) *going = cltQuestGoing();
    return false;
}

cltQuestQueries& cltQuestQueries::Null() {
    static cltNullQuestQueries null;
    return null;
}
