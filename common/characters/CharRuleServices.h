#pragma once
// What the characters' order and use rules ask of the client core (the game systems are asked
// through their service interfaces, the villages and the items directly). The client core installs
// its answer; until then no notice is shown.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltCharRuleServices {
    // ---- the client core ----
    // The notice dialog with a title and a body text.
    std::function<void(const char* title, const char* text)> ShowNotice;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("ShowNotice", static_cast<bool>(ShowNotice));
    }
};

// The one set the rules ask.
cltCharRuleServices& CharRuleServices();
