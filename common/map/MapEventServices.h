#pragma once
// What the instance maps and the timed map events ask of the server characters, the server core and
// the game systems (the characters themselves answer through cltCharacterServices). The owners have
// not been built, so until they install theirs no instance manager, party, guild record, event table
// or server value is known: a start or release does nothing, a party has no members, a record is 0.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltInstanceMapState;

constexpr SI32 MAX_PARTY_MEMBER = 6;
constexpr SI32 MAX_INSTANCE_WAVE = 1000;
constexpr SI32 MAX_GUILD_LEADER_NAME = 20;

// One member entry of a party.
struct cltPartyMemberEntry {
    bool bInUse = false;
    SI32 siPersonID = 0;
    SI32 siCharId = 0;
};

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
    // The server event: the scheduled start (main clock) of an instance map, 0 when none; the event
    // quest's progress; the result of a finished event instance by its number.
    std::function<UI32(SI32 mapIndex)> GetEventStartTime;
    std::function<void(SI32 type, SI32 value, SI32 amount)> AddEventQuestProgress;
    std::function<void(SI32 index, const cltInstanceMapState& state)> ReportEventInstanceResult;
    // The server's own value sent with instance results and the event status.
    std::function<SI32()> GetServerValue;

    // ---- the game systems ----
    // The six member entries of a party; false when the party does not exist.
    std::function<bool(SI32 partyUnique, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER])> GetPartyMembers;
    // The guild dungeon's record kept by the guild manager, and a new record stored there.
    std::function<SI32(SI32 parentMap)> GetGuildRecord;
    std::function<void(SI32 parentMap, SI32 record)> SetGuildRecord;
    // The name of the guild's leader; false when the guild or its leader is not found.
    std::function<bool(SI32 guildUnique, const char* guildName, char (&leader)[MAX_GUILD_LEADER_NAME])>
        FindGuildLeaderName;

    // Neutral answers while an owner is missing.
    SI32 WaveEntryMap(SI32 entry) const {
        return GetWaveEntryMap && entry >= 0 && entry < MAX_INSTANCE_WAVE ? GetWaveEntryMap(entry) : 0;
    }
    SI32 GuildRecord(SI32 parentMap) const { return GetGuildRecord ? GetGuildRecord(parentMap) : 0; }
    SI32 ServerValue() const { return GetServerValue ? GetServerValue() : 0; }
    bool PartyMembers(SI32 partyUnique, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) const;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetInstanceCounters", static_cast<bool>(GetInstanceCounters));
        visit("StartInstance", static_cast<bool>(StartInstance));
        visit("ReleaseInstance", static_cast<bool>(ReleaseInstance));
        visit("GetWaveEntryMap", static_cast<bool>(GetWaveEntryMap));
        visit("GetEventStartTime", static_cast<bool>(GetEventStartTime));
        visit("AddEventQuestProgress", static_cast<bool>(AddEventQuestProgress));
        visit("ReportEventInstanceResult", static_cast<bool>(ReportEventInstanceResult));
        visit("GetServerValue", static_cast<bool>(GetServerValue));
        visit("GetPartyMembers", static_cast<bool>(GetPartyMembers));
        visit("GetGuildRecord", static_cast<bool>(GetGuildRecord));
        visit("SetGuildRecord", static_cast<bool>(SetGuildRecord));
        visit("FindGuildLeaderName", static_cast<bool>(FindGuildLeaderName));
    }
};

// The one set the map manager asks.
cltMapEventServices& MapEventServices();
