#pragma once
// What the shared game layers ask of the game server's core: its calendar of the items' use periods,
// the instance manager, the server's own value, and the login hashes of the persons. The server's
// main object implements it and sets the slot itself; until it is built the null object answers: no
// calendar, no instance started or released, no wave entry, value 0, no name or person known.
#include "NLib/NDataTypes.h"

class cltItem;

// The instance manager's wave entries.
constexpr SI32 MAX_INSTANCE_WAVE = 1000;

class cltServerCore {
public:
    virtual ~cltServerCore() = default;

    // ---- the calendar ----
    // Whether the server keeps the calendar of the items' use periods (before it does, an item
    // that has not started counts its whole period).
    virtual bool KeepsItemCalendar() = 0;
    // The days left of an item's use period; false, days 0, for no item, an empty one or one whose
    // days it cannot tell.
    virtual bool GetItemRemainDays(const cltItem* item, SI32& days) = 0;

    // ---- the instance manager ----
    // Starts an instance or its next wave; releases a finished one.
    virtual void StartInstance(SI32 mapIndex) = 0;
    virtual void ReleaseInstance(SI32 parentMap) = 0;
    // The map index of a wave entry 0..999; 0 for an entry it does not hold.
    virtual SI32 GetWaveEntryMap(SI32 entry) = 0;
    // The server's own value sent with the instance results and the event status.
    virtual SI32 GetServerValue() = 0;

    // ---- the login hashes, filled as persons log in ----
    // A name (at most 20 characters) to the character's id; a person id to the character's id.
    virtual bool FindNameHash(const char* name, SI32& id) = 0;
    virtual bool FindPersonHash(SI32 personId, SI32& id) = 0;

    // The neutral answers, while no server core implements this.
    static cltServerCore& Null();
};

class cltNullServerCore final : public cltServerCore {
public:
    bool KeepsItemCalendar() override { return false; }
    bool GetItemRemainDays(const cltItem*, SI32& days) override {
        days = 0;
        return false;
    }
    void StartInstance(SI32) override {}
    void ReleaseInstance(SI32) override {}
    SI32 GetWaveEntryMap(SI32) override { return 0; }
    SI32 GetServerValue() override { return 0; }
    bool FindNameHash(const char*, SI32&) override { return false; }
    bool FindPersonHash(SI32, SI32&) override { return false; }
};
