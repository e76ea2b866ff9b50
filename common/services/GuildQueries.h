#pragma once
// What the map and the characters ask of the guild manager, the guild matches and arenas with it:
// the guild dungeon's record, a guild's leader and status values, the arena's revival and the match
// list. Until the manager is built the null object answers: no record (0), no guild, no match, and
// nobody is revived by an arena.
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_GUILD_LEADER_NAME = 20;
constexpr SI32 GUILD_STATUS_VALUES = 6;

class cltGuildQueries {
public:
    virtual ~cltGuildQueries() = default;

    // The guild dungeon's record of a parent map, and a new record stored there.
    virtual SI32 GetGuildRecord(SI32 parentMap) = 0;
    virtual void SetGuildRecord(SI32 parentMap, SI32 record) = 0;
    // The name of the guild's leader; false when the guild or its leader is not found.
    virtual bool FindGuildLeaderName(SI32 guildUnique, const char* guildName,
                                     char (&leader)[MAX_GUILD_LEADER_NAME]) = 0;
    // The arena of a match map revives a dead person by its own rule.
    virtual void ArenaRevive(SI32 mapIndex, SI32 personId) = 0;
    // One entry of the five-entry match list holds both guilds (as its first or second guild).
    virtual bool IsInSameMatch(SI32 guild1, SI32 guild2) = 0;
    // The six status values of a guild (slot order str, dex, vit, mag, hnd, luk); false when the
    // guild is not found.
    virtual bool GetGuildStatus(SI32 guildUnique, SI32 (&status)[GUILD_STATUS_VALUES]) = 0;
    // A use of an item on a match map: false when the match's limit for that item and person is
    // reached, else true (and a limited item's use by a listed person is counted).
    virtual bool CountMatchItemUse(SI32 mapIndex, SI32 personId, SI32 itemUnique) = 0;

    // The neutral answers, while no guild manager implements this.
    static cltGuildQueries& Null();
};

class cltNullGuildQueries final : public cltGuildQueries {
public:
    SI32 GetGuildRecord(SI32) override { return 0; }
    void SetGuildRecord(SI32, SI32) override {}
    bool FindGuildLeaderName(SI32, const char*, char (&)[MAX_GUILD_LEADER_NAME]) override { return false; }
    void ArenaRevive(SI32, SI32) override {}
    bool IsInSameMatch(SI32, SI32) override { return false; }
    bool GetGuildStatus(SI32, SI32 (&)[GUILD_STATUS_VALUES]) override { return false; }
    bool CountMatchItemUse(SI32, SI32, SI32) override { return true; }
};
