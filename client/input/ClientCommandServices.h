#pragma once
// What the chat input asks of owners that are not built yet: the hunting grounds of the GM data
// dump. Each hook left empty gives the neutral answer written at it.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltClientCommandServices {
    // ---- game systems: hunting grounds (the GM data dumps) ----
    // Every hunting ground that lists the kind, with its three 50-character texts. Empty: none.
    std::function<void(SI32 kind, const std::function<void(const char*, const char*, const char*)>& each)>
        ForEachHuntGroundOfKind;

    void VisitHooks(const NHookVisitor& visit) const;
};

// The one set the chat input asks.
cltClientCommandServices& ClientCommandServices();
