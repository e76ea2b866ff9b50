#pragma once
// The server's guild-war rooms, one per war field: the members of both guilds on the war map, their
// item uses and respawns, the scores, the end with its points and reward, and the send-out.
#include <cstddef>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class cltCharCommon;
struct cltGuild;

constexpr SI32 GUILDWAR_ROOM_MEMBER_NUM = 32;
constexpr SI32 GUILDWAR_FIRST_MAP = 195;
constexpr SI32 GUILDWAR_LAST_MAP = 199;
constexpr SI32 GUILDWAR_WARP_REASON = 2200;
constexpr SI32 GUILDWAR_USE_LIMIT = 5;
constexpr SI32 GUILDWAR_PRELUDE_MS = 60000;
constexpr SI32 GUILDWAR_TIME_MS = 900000;
constexpr SI32 GUILDWAR_SENDOUT_MS = 10000;
constexpr SI32 GUILDWAR_PROTECT_MS = 10000;
constexpr SI32 GUILDWAR_REWARD_ITEM = 3860;

// The items a member on a war map may use only a few times per life.
bool IsGuildWarLimitedItem(SI32 itemUnique);

// What the war does outside the characters: the item made for the reward, the reward's system post
// and the server notice through the server core, the server event's progress to the server-event
// manager. Tests set their own.
class cltGuildWarWorld {
public:
    virtual ~cltGuildWarWorld() = default;
    // One item of the unique (MakeRandItem); false when none can be made.
    virtual bool MakeItem(SI32 unique, cltItem* item);
    virtual void PostItem(SI32 personId, const cltItem& item);
    virtual void QueueNotice(const char* text, const char* caption, SI32 kind);
    virtual void AddProgress(SI32 conditionType, SI32 value, SI32 amount);

    static cltGuildWarWorld& Current();
    // Null restores the default world.
    static void Set(cltGuildWarWorld* world);
};

class cltGuildWarRoom {
public:
    enum Side { kHome = 0, kAway = 1 };

    cltGuildWarRoom() { Init(); }

    void Init();
    // The two guilds of the room; names cut to 12 characters.
    void SetGuilds(SI32 home, const char* homeName, SI32 away, const char* awayName);
    bool AddMember(SI32 personId, SI32 guildUnique);
    bool RemoveMember(SI32 personId);
    // Counts one use of a limited item; false for a person not in the room.
    bool CountUse(SI32 personId);
    // A person not in the room may always use them.
    bool CanUse(SI32 personId);
    bool IsProtected(SI32 personId);
    // The fallen member back at a spawn point of its side; false for a character not in the room.
    bool Respawn(cltCharCommon* character);
    void AddKill(SI32 killerPersonId);
    bool IsFighting(SI32 guildA, SI32 guildB) const;
    // One of the room's two guilds (0 never is).
    bool HoldsGuild(SI32 guildUnique) const;
    // The field's map is 195 + field; the warp in goes through the reservation's start.
    bool Start();
    void SendStartNotice();
    void End();
    void SendOut();
    void Action();

    // A member's character warped to a random spawn point of its side on the map.
    static bool WarpToSpawn(cltCharCommon* character, SI32 side, SI32 mapIndex);

    SI32 GetHomeGuild() const { return siHomeGuild; }
    SI32 GetAwayGuild() const { return siAwayGuild; }
    const char* GetHomeName() const { return szHomeName; }
    const char* GetAwayName() const { return szAwayName; }
    SI32 GetHomeScore() const { return siHomeScore; }
    SI32 GetAwayScore() const { return siAwayScore; }
    bool IsStarted() const { return bStarted != 0; }
    bool IsRunning() const { return bRunning != 0; }
    bool IsEnded() const { return bEnded != 0; }
    // Out of range: reported, and a zeroed spare value.
    SI32& Member(SI32 side, SI32 slot);
    SI16& UseCount(SI32 side, SI32 slot);
    SI32& RespawnClock(SI32 side, SI32 slot);

private:
    // The side and slot of a person in the room; false when it is not there.
    bool Find(SI32 personId, SI32* side, SI32* slot);
    SI32 GuildOf(SI32 side) const { return side == kHome ? siHomeGuild : siAwayGuild; }
    void SendToMembers(UI16 type, const void* body, size_t size);
    void SendGuildInfo(cltCharCommon* character, SI32 guildUnique);
    void ChangePoints(SI32 guildUnique, SI32 change);

    SI32 siHomeGuild;
    char szHomeName[13];
    SI32 siAwayGuild;
    char szAwayName[13];
    SI32 siMember[2][GUILDWAR_ROOM_MEMBER_NUM];
    SI16 siUseCount[2][GUILDWAR_ROOM_MEMBER_NUM];
    SI32 siRespawnClock[2][GUILDWAR_ROOM_MEMBER_NUM];
    UI8 bStarted;
    UI8 bRunning;
    SI32 siStartClock;
    SI32 siHomeScore;
    SI32 siAwayScore;
    UI8 bEnded;
    SI32 siEndClock;
    SI32 siSpareMember = 0;
    SI16 siSpareUse = 0;
    SI32 siSpareClock = 0;
};
