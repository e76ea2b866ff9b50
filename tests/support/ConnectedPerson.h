#pragma once
// A connected person in a server's person slot, for the server's fuzz targets and benchmarks: a
// server character of kind 1 whose session is established (no socket, no rings), placed on a map of
// its own, on the server's character table. Header-only: the fuzz and benchmark builds link no
// test library.
#include <memory>

#include "NLib/NSession.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapClient.h"
#include "common/records/cltPersonInfo.h"

namespace testsupport {

struct ConnectedPerson {
    cltMapClient clMap{0, 0, 20, 20, 0, 0, nullptr, nullptr, nullptr};
    NSession clSession;
    cltCharServer clCharacter;

    ConnectedPerson(cltCharManager* table, SI32 id, SI32 personId, const char* name) {
        clSession.SetState(SESSION_STATE_ESTABLISHED);
        clCharacter.SetSession(&clSession);
        clCharacter.SetCharManager(table);
        table->SetForeignChar(id, &clCharacter);
        auto info = std::make_unique<cltPersonInfo>();
        info->clBI.SetKind(1);  // the table takes no character of kind 0
        info->clBI.clPerson.Set(personId, name);
        clCharacter.SetCharInfo(id, id, 0, 0, 1, &clMap, nullptr, info.get(), nullptr);
    }
    ~ConnectedPerson() { clCharacter.SetSession(nullptr); }
};

}  // namespace testsupport
