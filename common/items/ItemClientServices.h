#pragma once
// What the client item manager asks of the client core: its two caches of persons by id and the
// requests of a person's name and record. The client installs its own; until then there are no
// caches (every person is unknown) and nothing can be sent.
#include <cstddef>
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltNameHashTable;
class cltPersonHashTable;

struct cltItemClientServices {
    const cltNameHashTable* pclNameHash = nullptr;
    const cltPersonHashTable* pclPersonHash = nullptr;
    // Ask the game server for a person's name or record; false when nothing was sent.
    std::function<bool(SI32 personId)> RequestPersonName;
    std::function<bool(SI32 personId)> RequestPersonRecord;

    bool PersonName(SI32 personId) const { return RequestPersonName && RequestPersonName(personId); }
    bool PersonRecord(SI32 personId) const { return RequestPersonRecord && RequestPersonRecord(personId); }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("pclNameHash", pclNameHash != nullptr);
        visit("pclPersonHash", pclPersonHash != nullptr);
        visit("RequestPersonName", static_cast<bool>(RequestPersonName));
        visit("RequestPersonRecord", static_cast<bool>(RequestPersonRecord));
    }
};

// The one set the item manager asks.
cltItemClientServices& ItemClientServices();
