#pragma once
// What the instance maps and the timed map events ask of the characters and the server core (the
// parties, the guilds and the server events are asked through their service interfaces). The
// characters install their answers with the create step; the server core has not been built, so
// until it installs its answers no instance manager or server value is known: a start or release
// does nothing and a value is 0.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltMsg;
struct sWarpInfo;

constexpr SI32 MAX_INSTANCE_WAVE = 1000;

struct cltMapEventServices {
    // ---- the characters ----
    // SendNetMsg of a valid character; everybody with a session; the members of a guild.
    std::function<void(SI32 id, cltMsg& msg)> SendToChar;
    std::function<void(cltMsg& msg)> SendToAllChars;
    std::function<void(cltMsg& msg, SI32 guildUnique, const char* guildName)> SendToGuild;
    // Sets the warp request (3000) and carries it out; for a dead character the request is cleared.
    std::function<void(SI32 id, const sWarpInfo& warp)> WarpChar;
    std::function<void(SI32 id)> ClearWarpRequest;
    // The party unique of a valid character, 0 when none.
    std::function<SI32(SI32 id)> GetPartyUnique;
    // The server's NPC creation: the new character's id, 0 when none was made.
    std::function<SI32(SI32 kind, SI32 mapIndex, SI32 x, SI32 y)> CreateNPC;
    // The character's removal operation, then its delete; true when the delete succeeded.
    std::function<bool(SI32 id)> RemoveNPC;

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
    void Send(SI32 id, cltMsg& msg) const {
        if (SendToChar) SendToChar(id, msg);
    }
    void SendAll(cltMsg& msg) const {
        if (SendToAllChars) SendToAllChars(msg);
    }
    SI32 PartyUnique(SI32 id) const { return GetPartyUnique ? GetPartyUnique(id) : 0; }
    SI32 WaveEntryMap(SI32 entry) const {
        return GetWaveEntryMap && entry >= 0 && entry < MAX_INSTANCE_WAVE ? GetWaveEntryMap(entry) : 0;
    }
    SI32 ServerValue() const { return GetServerValue ? GetServerValue() : 0; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("SendToChar", static_cast<bool>(SendToChar));
        visit("SendToAllChars", static_cast<bool>(SendToAllChars));
        visit("SendToGuild", static_cast<bool>(SendToGuild));
        visit("WarpChar", static_cast<bool>(WarpChar));
        visit("ClearWarpRequest", static_cast<bool>(ClearWarpRequest));
        visit("GetPartyUnique", static_cast<bool>(GetPartyUnique));
        visit("CreateNPC", static_cast<bool>(CreateNPC));
        visit("RemoveNPC", static_cast<bool>(RemoveNPC));
        visit("GetInstanceCounters", static_cast<bool>(GetInstanceCounters));
        visit("StartInstance", static_cast<bool>(StartInstance));
        visit("ReleaseInstance", static_cast<bool>(ReleaseInstance));
        visit("GetWaveEntryMap", static_cast<bool>(GetWaveEntryMap));
        visit("GetServerValue", static_cast<bool>(GetServerValue));
    }
};

// The one set the map manager asks.
cltMapEventServices& MapEventServices();
