#pragma once
// What the mouse picking asks of owners that are not built yet: the villages' structures. Each hook
// left empty gives the neutral answer written at it.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltWorldInputServices {
    // ---- game systems: villages ----
    // The structure value of a village's slot. Empty: 0.
    std::function<SI32(SI32 village, SI32 slot)> GetStructureValue;

    void VisitHooks(const NHookVisitor& visit) const;
};

// The one set the world input asks.
cltWorldInputServices& WorldInputServices();
