#pragma once
// What the instance maps and the timed map events ask of the characters, the server core and the
// game systems. The characters install their answers with the create step; the other owners have
// not been built, so until they install theirs no party, guild record or event table is known: a
// party has no members, a record is 0.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltMsg;
struct cltInstanceMapState;
struct sWarpInfo;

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

    // ---- the server core ----
    // The server event: the scheduled start (main clock) of an instance map, 0 when none; the event
    // quest's progress; the result of a finished event instance by its number.
    std::function<UI32(SI32 mapIndex)> GetEventStartTime;
    std::function<void(SI32 type, SI32 value, SI32 amount)> AddEventQuestProgress;
    std::function<void(SI32 index, const cltInstanceMapState& state)> ReportEventInstanceResult;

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
    void Send(SI32 id, cltMsg& msg) const {
        if (SendToChar) SendToChar(id, msg);
    }
    void SendAll(cltMsg& msg) const {
        if (SendToAllChars) SendToAllChars(msg);
    }
    SI32 PartyUnique(SI32 id) const { return GetPartyUnique ? GetPartyUnique(id) : 0; }
    SI32 GuildRecord(SI32 parentMap) const { return GetGuildRecord ? GetGuildRecord(parentMap) : 0; }
    bool PartyMembers(SI32 partyUnique, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) const;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("SendToChar", static_cast<bool>(SendToChar));
        visit("SendToAllChars", static_cast<bool>(SendToAllChars));
        visit("SendToGuild", static_cast<bool>(SendToGuild));
        visit("WarpChar", static_cast<bool>(WarpChar));
        visit("ClearWarpRequest", static_cast<bool>(ClearWarpRequest));
        visit("GetPartyUnique", static_cast<bool>(GetPartyUnique));
        visit("CreateNPC", static_cast<bool>(CreateNPC));
        visit("RemoveNPC", static_cast<bool>(RemoveNPC));
        visit("GetEventStartTime", static_cast<bool>(GetEventStartTime));
        visit("AddEventQuestProgress", static_cast<bool>(AddEventQuestProgress));
        visit("ReportEventInstanceResult", static_cast<bool>(ReportEventInstanceResult));
        visit("GetPartyMembers", static_cast<bool>(GetPartyMembers));
        visit("GetGuildRecord", static_cast<bool>(GetGuildRecord));
        visit("SetGuildRecord", static_cast<bool>(SetGuildRecord));
        visit("FindGuildLeaderName", static_cast<bool>(FindGuildLeaderName));
    }
};

// The one set the map manager asks.
cltMapEventServices& MapEventServices();
