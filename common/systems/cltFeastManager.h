#pragma once
// The party hall (structure kind 14): the village feasts that a person reserves in a village, and
// the five hall maps that persons reserve by the hour. The server's minute step opens and closes the
// feasts, decorates the halls, improves the guests' health, shares the hosts' gifts among the guests
// at the end of the hour and sends everyone out. The client keeps the reservation table, the
// decorations and the feast effects the server sends for its windows.
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NotBuilt.h"
#include "common/records/PersonParts.h"
#include "common/records/cltItem.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltStrUnit.h"
#include "platform/SystemTime.h"

class cltCharManager;


constexpr SI32 FEAST_NONE = 0;
constexpr SI32 FEAST_RUNNING = 1;
constexpr SI32 FEAST_RESERVED = 2;

// One hall hour as the database and the client's messages carry it (360 bytes).
struct sPartyHallReservation {
    struct sGift {
        SI32 siUnique;
        SI32 siCount;
    };
    SI32 siHostPersonID;  // 0 or less: not reserved
    char szName[20];
    platform::SYSTEMTIME clTime;
    char szText[128];
    SI16 siEntranceRule;  // 1..4
    SI16 siDecorationKind;
    SI16 siEntranceKey;
    UI8 uiPad[2];
    sGift clGift[3];
    sGift clEntry[20];

    // Zeroes the three gifts and the twenty further entries.
    void ClearGifts() {
        std::memset(clGift, 0, sizeof clGift);
        std::memset(clEntry, 0, sizeof clEntry);
    }
};
static_assert(sizeof(sPartyHallReservation) == 360);
static_assert(offsetof(sPartyHallReservation, clTime) == 24 && offsetof(sPartyHallReservation, szText) == 40 &&
              offsetof(sPartyHallReservation, siEntranceRule) == 168 &&
              offsetof(sPartyHallReservation, siDecorationKind) == 170 &&
              offsetof(sPartyHallReservation, siEntranceKey) == 172 && offsetof(sPartyHallReservation, clGift) == 176 &&
              offsetof(sPartyHallReservation, clEntry) == 200);
static_assert(std::is_trivially_copyable_v<sPartyHallReservation>);

// What the minute step does to the world: the default reaches the server's characters and services,
// tests record.
class cltFeastWorld {
public:
    virtual ~cltFeastWorld() = default;
    virtual platform::SYSTEMTIME Now();
    // Country switch 99 (Switch_PartyHall).
    virtual bool PartyHallSwitch();
    virtual UI32 Frame();
    // The game calendar's year, month and day.
    virtual void GameDate(SI32& year, SI32& month, SI32& day);
    virtual const char* VillageName(SI32 village);
    // The person characters (ids 1..2999) on the map, in id order.
    virtual std::vector<SI32> PersonsOnMap(SI32 mapIndex);
    virtual SI32 GiveRandItem(SI32 charId, SI32 unique, SI32 count, SI32 reason);
    // To map 158, tile (27, 87), warp reason 1024.
    virtual void WarpOut(SI32 charId);
    // Removes the characters with ids 8,500..19,999 on the map except the party NPCs.
    virtual void RemoveHallChars(SI32 mapIndex);
    // The decoration character; its id, 0 or less when none was made.
    virtual SI32 MakeDecoration(SI32 kind, SI32 x, SI32 y, SI32 mapIndex);
    // The person's health record, its person id and the organ limit its health rules use (the
    // level); null when the character has no person record.
    virtual cltHealthInfo* Health(SI32 charId);
    virtual SI32 PersonId(SI32 charId);
    virtual SI32 OrganLimit(SI32 charId);
    virtual void Refresh(SI32 charId);
    virtual void SendDB(const void* packet, size_t size);
    virtual void QueueNotice(const char* text, const char* title, SI32 selector);
    virtual void Log(const char* file, const char* line);
    virtual SI32 Rand();

    static cltFeastWorld& Current();
    static void Set(cltFeastWorld* world);
};

class cltFeastManager : public cltStrManager {
public:
    static constexpr SI32 kHalls = 5;
    static constexpr SI32 kReservations = 24;
    static constexpr UI32 kReservationSize = sizeof(sPartyHallReservation);
    static constexpr SI32 kDecorations = 10;
    static constexpr SI32 kFirstHallMap = 335;
    static constexpr SI32 kDialogSlots = 80;
    static constexpr SI32 kPresents = 10;
    static constexpr SI32 kGiftReason = 34;
    static constexpr SI32 kDecorationRetries = 5;
    static constexpr SI32 kPartyHallSwitch = 99;
    static constexpr SI32 kFeastMinutes = 20;
    static constexpr const char* kLogFile = "config\\PartyHall.log";

    cltFeastManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
    void SetMainExplain(void* window) override;
    void OnOpenDlg(SI32 arg) override;

    SI32 siProgramMode;
    bool bPageRefresh[2] = {};  // the party-hall pages' flags: set by new information, cleared by the pages

    // ---- the halls' reservations, as the server sends them (hall-major) ----
    // The first hour 0..23 of the hall whose host is the person; -1 for a hall outside 0..4 or none.
    SI32 FindReservation(SI32 hall, SI32 personId) const;
    sPartyHallReservation GetReservation(SI32 hall, SI32 hour) const;
    void SetReservation(SI32 hall, SI32 hour, const sPartyHallReservation& r);
    static bool IsPartyHallMap(SI32 mapIndex) { return mapIndex >= kFirstHallMap && mapIndex < kFirstHallMap + kHalls; }
    UI8 uiReservation[kHalls][kReservations][kReservationSize] = {};
    // The village's decorations as the client last heard of them: kind, count.
    SI16 siDecoration[kDecorations][2] = {};

    // ---- the halls' decorations in the server ----
    SI32 siDecorationId[kHalls] = {};
    SI32 siDecorationPos[kHalls][2] = {};
    SI32 siEntryPos[kHalls][2] = {};

    // ---- the party-hall dialog's copies, to see what changed since ----
    cltItem clDialogItem[kDialogSlots];
    SI16 siDialogPresent[kPresents][2] = {};
    SI32 siDialogValue[2] = {};
    // The own inventory's slots 15..79 differ from the dialog's copy.
    bool IsInventoryChanged(const cltItem* inventory) const;
    // The village feast's ten present entries differ from the dialog's copy.
    bool IsPresentChanged(const SI16 (*presents)[2]) const;

    // ---- the feast effects as the server last set them: a kind 0..10 with two values, -1 stopped ----
    void ClearEffects() { siEffectKind = -1; }
    void StartEffect(SI32 kind, SI16 first, SI16 second) {
        siEffectKind = kind;
        siEffectValue[0] = first;
        siEffectValue[1] = second;
    }
    SI32 siEffectKind = -1;
    SI16 siEffectValue[2] = {};
    virtual void StepEffects() { NotBuilt("cltFeastManager::StepEffects"); }
    virtual void DrawEffects() { NotBuilt("cltFeastManager::DrawEffects"); }

    // ---- the server ----
    cltFeastPart* GetFeast(SI32 village);
    // Called every frame; works once per change of the local time's minute.
    void Action();
    // The parts of the step (the tests reach them alone).
    void HallHourStep(const platform::SYSTEMTIME& now);
    void HallEffectStep();
    void FeastStep(const platform::SYSTEMTIME& now);
    // The hall hour's presents shared among the persons in the hall, then the three cleared;
    // nothing when its first present is empty.
    void HandOutPresents(SI32 hall, SI32 hour);

private:
    void ShareGifts(SI32 hall, sPartyHallReservation& r);
    void Remind(SI32 village, cltFeastPart& feast);
    SI32 m_siLastMinute = -1;
};
