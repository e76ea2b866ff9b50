#pragma once
// What the instance maps and the timed map events ask of the server characters and the server core
// (the characters answer through cltCharacterServices; the parties, the guilds and the server events
// through their service interfaces). The owners have not been built, so until they install theirs no
// instance manager or server value is known: a start or release does nothing and a value is 0.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

constexpr SI32 MAX_INSTANCE_WAVE = 1000;

struct cltMapEventServices {
    // ---- the server characters ----
    // The two instance counters of a person.
    std::function<void(SI32 id, SI32& first, SI32& second)> GetInstanceCounters;

    // ---- the server core ----
    // The instance manager: starts an instance or its next wave, releases a finished one, and the
    // map index of one of its 1,000 wave entries (0 for an entry it does not hold).
    std::function<void(SI32 mapIndex)> StartInstance;
    std::function<void(SI32 parentMap)> ReleaseInstance;
    std::function<SI32(SI32 entry)> GetWaveEntryMap;
    // The server's own value sent with instance results and the event status.
    std::function<SI32()> GetServerValue;

    // Neutral answers while an owner is missing.
    SI32 WaveEntryMap(SI32 entry) const {
        return GetWaveEntryMap && entry >= 0 && entry < MAX_INSTANCE_WAVE ? GetWaveEntryMap(entry) : 0;
    }
    SI32 ServerValue() const { return GetServerValue ? GetServerValue() : 0; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetInstanceCounters", static_cast<bool>(GetInstanceCounters));
        visit("StartInstance", static_cast<bool>(StartInstance));
        visit("ReleaseInstance", static_cast<bool>(ReleaseInstance));
        visit("GetWaveEntryMap", static_cast<bool>(GetWaveEntryMap));
        visit("GetServerValue", static_cast<bool>(GetServerValue));
    }
};

// The one set the map manager asks.
cltMapEventServices& MapEventServices();
