#pragma once
// The server's guild-war reservations: five war fields by 48 half-hour slots of the real day.
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/records/RecordBase.h"

constexpr SI32 GUILDWAR_FIELD_NUM = 5;
constexpr SI32 GUILDWAR_SLOT_NUM = 48;
constexpr SI32 GUILDWAR_NAME_SIZE = 13;
constexpr SI32 GUILDWAR_MAX_HOME_SLOTS = 3;
constexpr SI16 LETTER_GUILDWAR_RESERVE = 67;

// CheckReserve's answers.
constexpr SI32 GUILDWAR_RESERVE_OK = 1;
constexpr SI32 GUILDWAR_RESERVE_FIRST_BUSY = 2;  // also a slot out of range
constexpr SI32 GUILDWAR_RESERVE_SECOND_BUSY = 4;
constexpr SI32 GUILDWAR_RESERVE_TOO_MANY = 8;

struct sGuildWarReserveUnit {
    SI32 siSlot;
    SI32 siHomeGuild;
    char szHomeName[GUILDWAR_NAME_SIZE];
    UI8 uiPad21[3];
    SI32 siAwayGuild;
    char szAwayName[GUILDWAR_NAME_SIZE];
    UI8 bStarted;
    UI8 uiPad42[2];

    void Clear() { ZeroRecord(this); }
    // Refused silently for a unique of 0 or less or a missing name; names cut to 12 characters.
    void Set(SI32 slot, SI32 home, const char* homeName, SI32 away, const char* awayName);
    void Copy(const sGuildWarReserveUnit* other);
    bool IsReserved() const { return siHomeGuild >= 1 && siAwayGuild >= 1; }
    // Opens the slot's war: both guilds' online members warped into the field's room.
    void Start(SI32 field);
};
static_assert(sizeof(sGuildWarReserveUnit) == 44 && std::is_trivially_copyable_v<sGuildWarReserveUnit>);

// 2738: a reservation stored.
struct sDBRequest_GuildWar_Reserve {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siField;
    SI32 siSlot;
    SI32 siHomeGuild;
    SI32 siAwayGuild;
    sDBRequest_GuildWar_Reserve() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_GuildWar_Reserve, 24);
static_assert(offsetof(sDBRequest_GuildWar_Reserve, siField) == 8 &&
              offsetof(sDBRequest_GuildWar_Reserve, siAwayGuild) == 20);

// 2740: a field's stored reservations, asked once per field at start-up.
struct sDBRequest_GuildWar_ReserveList {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siField;
    sDBRequest_GuildWar_ReserveList() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_GuildWar_ReserveList, 12);
static_assert(offsetof(sDBRequest_GuildWar_ReserveList, siField) == 8);

// Letter 67: the war reserved, to every member of both guilds.
struct sLetterGuildWarReserve {
    SI16 siKind;
    SI16 siSize;
    SI32 siField;
    SI32 siSlot;
    char szHomeName[GUILDWAR_NAME_SIZE];
    char szAwayName[GUILDWAR_NAME_SIZE];
    UI8 uiPad38[2];
};
static_assert(sizeof(sLetterGuildWarReserve) == 40 && offsetof(sLetterGuildWarReserve, szHomeName) == 12 &&
              offsetof(sLetterGuildWarReserve, szAwayName) == 25);

class cltGuildWarReserveManager {
public:
    cltGuildWarReserveManager();
    virtual ~cltGuildWarReserveManager() = default;

    void ResetDay();
    bool IsTaken(SI32 field, SI32 slot) const;
    SI32 CheckReserve(SI32 ignored, SI32 slot, SI32 first, SI32 second) const;
    bool Reserve(SI32 field, SI32 slot, SI32 home, SI32 away);
    // The request handler's further call: changes nothing.
    SI32 ReserveOther(SI32 field, SI32 slot, SI32 home, SI32 away) const;
    // Out of range: reported, and a zeroed spare entry.
    sGuildWarReserveUnit* GetUnit(SI32 field, SI32 slot);
    // At start-up: the stored reservations of every field asked of the database.
    void RequestReserveList();
    // Once per server frame: the day's reset at hour 0, and the slot's wars at minutes 0 and 30.
    void Action();

protected:
    virtual void QueueNotice(const char* text, const char* caption, SI32 kind);
    virtual void SendLetterMsg(SI32 personId, const void* letter, size_t size);

private:
    sGuildWarReserveUnit clUnit[GUILDWAR_FIELD_NUM][GUILDWAR_SLOT_NUM];
    sGuildWarReserveUnit clSpare;
    SI16 siResetDay = 0;
};
