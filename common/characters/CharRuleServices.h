#pragma once
// What the characters' order and use rules ask of the villages, the items and the client core (the
// villages' structures, the matches, the parties and the village event are asked through their
// service interfaces). The owners install their own answers; until then no village is at war with
// another, no quest item is found and no notice is shown.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltCharRuleServices {
    // ---- the game systems ----
    // Either village has declared war on the other.
    std::function<bool(SI32 village1, SI32 village2)> IsWarBetween;

    // ---- the items ----
    // The item manager's test of the person's items for a quest's parameter and count.
    std::function<bool(SI32 charId, SI32 parameter, SI32 count)> TestQuestItems;

    // ---- the client core ----
    // The notice dialog with a title and a body text.
    std::function<void(const char* title, const char* text)> ShowNotice;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("IsWarBetween", static_cast<bool>(IsWarBetween));
        visit("TestQuestItems", static_cast<bool>(TestQuestItems));
        visit("ShowNotice", static_cast<bool>(ShowNotice));
    }
};

// The one set the rules ask.
cltCharRuleServices& CharRuleServices();
