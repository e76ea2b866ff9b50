#pragma once
// What the client item manager asks of the client core: its character table (the own character is
// id 1). The client installs its own; until then there are no characters.
#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCharTable;

struct cltItemClientServices {
    cltCharTable* pclCharTable = nullptr;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("pclCharTable", pclCharTable != nullptr);
    }
};

// The one set the item manager asks.
cltItemClientServices& ItemClientServices();
