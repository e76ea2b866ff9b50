#pragma once
// The server's boards of daily quests: the hunting board (30 quests: kill monsters of a kind), the
// making board (100 quests: make items of a kind) and the fee board (50 hunting quests that cost a
// fee and pay money). Each entry carries a serial that every reset raises, so that a taken quest
// names the version the player saw; entries expire and are made anew.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "common/records/RecordBase.h"

// What the boards draw from the kind table and the item manager; the default asks them, tests fix
// the draws.
class cltDailyQuestPicks {
public:
    virtual ~cltDailyQuestPicks() = default;
    // A kind of 0 is drawn among the kinds of the board's attribute served in the service area; a
    // kind given must have a record. The kind's level comes with it.
    virtual bool PickHuntKind(SI32& kind, SI32& level);
    virtual bool PickFeeKind(SI32& kind, SI32& level);
    // The kind has a record whose service-area bits lack the current edition's.
    virtual bool IsKindOutsideArea(SI32 kind);
    // The hunting board's reward item for a value (level x 10).
    virtual bool PickHuntReward(SI32 value, SI32& unique);
    // The fee board's reward items for a value: the unique, the count and their worth.
    virtual bool PickFeeReward(SI64 value, SI32& unique, SI32& count, SI64& worth);
    // An item to make and its number; the item's making value, false without an info record.
    virtual bool PickMakeItem(SI32& unique, SI32& count);
    virtual bool GetMakingValue(SI32 unique, SI32& value);
    // The making board's reward for the number and the making value.
    virtual bool PickMakeReward(SI32 count, SI32 makingValue, SI32& unique, SI32& rewardCount, SI64& value);

    static cltDailyQuestPicks& Current();
    static void Set(cltDailyQuestPicks* picks);
};

// The hunting board's entry, sent unchanged in 8075.
struct sDailyQuestBoardEntry {
    SI16 siNumber;  // 1..30
    SI16 siSerial;
    SI16 siKind;  // 0 empty
    SI16 siCount;
    SI16 siRewardUnique;
    SI16 siRewardCount;
    UI8 uiPad12[4];
    SI32 siValueA;
    SI32 siValueB;
    SI32 siLevel;
    UI8 uiPad28[4];
    SI32 siZero32;
    SI32 siZero36;
    SI32 siTimeLimit;  // seconds
    SI16 siZero44;
    UI8 uiPad46[2];
    SI32 siZero48;
    UI8 uiZero52;
    UI8 uiPad53[3];
};
VARDUN_WIRE_RECORD(sDailyQuestBoardEntry, 56);
static_assert(offsetof(sDailyQuestBoardEntry, siValueA) == 16 && offsetof(sDailyQuestBoardEntry, siLevel) == 24 &&
              offsetof(sDailyQuestBoardEntry, siTimeLimit) == 40 && offsetof(sDailyQuestBoardEntry, siZero48) == 48 &&
              offsetof(sDailyQuestBoardEntry, uiZero52) == 52);

// The making board's entry, sent unchanged in 8084.
struct sDailyQuest2BoardEntry {
    UI8 uiZero0;
    UI8 uiPad1;
    SI16 siNumber;  // 1..100
    SI16 siSerial;
    SI16 siItem;  // 0 empty
    SI16 siCount;
    SI16 siRewardUnique;
    SI16 siRewardCount;
    UI8 uiPad14[2];
    SI32 siRewardValue;
    UI8 uiPad20[4];
    SI32 siZero24;
    SI32 siZero28;
    SI32 siTimeLimit;
    SI32 siZero36;
};
VARDUN_WIRE_RECORD(sDailyQuest2BoardEntry, 40);
static_assert(offsetof(sDailyQuest2BoardEntry, siNumber) == 2 && offsetof(sDailyQuest2BoardEntry, siItem) == 6 &&
              offsetof(sDailyQuest2BoardEntry, siRewardCount) == 12 && offsetof(sDailyQuest2BoardEntry, siRewardValue) == 16 &&
              offsetof(sDailyQuest2BoardEntry, siTimeLimit) == 32);

// The fee board's entry, also its form in 6235. The 32-bit zero at 44 and the two reserved bytes at
// 46 cannot both fit the 48 bytes: the zero is 16 bits wide.
struct sFeeDailyQuestEntry {
    SI16 siSlot;  // 1..50
    SI16 siSerial;
    SI16 siKind;  // 0 empty
    SI16 siCount;
    SI16 siItemUnique;
    SI16 siItemCount;  // 1..30
    UI8 uiPad12[4];
    SI64 siItemValue;
    SI32 siMoney;
    UI8 uiPad28[4];
    SI64 siFee;
    SI32 siTimeLimit;  // seconds
    SI16 siZero44;
    UI8 uiPad46[2];
};
VARDUN_WIRE_RECORD(sFeeDailyQuestEntry, 48);
static_assert(offsetof(sFeeDailyQuestEntry, siItemValue) == 16 && offsetof(sFeeDailyQuestEntry, siMoney) == 24 &&
              offsetof(sFeeDailyQuestEntry, siFee) == 32 && offsetof(sFeeDailyQuestEntry, siTimeLimit) == 40);

// The serial after a reset: one more, or 0 once it is above 30,000.
SI16 NextBoardSerial(SI16 serial);

class cltDailyQuestBoard : public NNodePool {
public:
    static constexpr SI32 kEntries = 30;
    static constexpr UI32 kLifeTime = 1200000;
    static constexpr size_t kListBytes = kEntries * sizeof(sDailyQuestBoardEntry);

    cltDailyQuestBoard();
    sDailyQuestBoardEntry* Find(SI32 number, SI32 serial, SI32* index);
    size_t GetList(void* buffer) const;
    bool Make(SI32 index, SI32 kind);
    void Refresh(UI32 now);
    // After a quest was taken; false when the kind is outside the service area or no quest could
    // be made in the draws of one step.
    bool Replace(SI32 index, SI32 kind, SI32 count, SI32 rewardUnique, SI32 timeLimit, UI32 now);
    void ResetEntry(SI32 index);
    const sDailyQuestBoardEntry& GetEntry(SI32 index) const { return clEntry[index]; }
    UI32 GetClock(SI32 index) const { return uiClock[index]; }

private:
    sDailyQuestBoardEntry clEntry[kEntries];
    UI32 uiClock[kEntries];
};

class cltDailyQuest2Board : public NNodePool {
public:
    static constexpr SI32 kEntries = 100;
    static constexpr UI32 kLifeTime = 120000;
    static constexpr size_t kListBytes = kEntries * sizeof(sDailyQuest2BoardEntry);

    cltDailyQuest2Board();
    sDailyQuest2BoardEntry* Find(SI32 number, SI32 serial, SI32* index);
    size_t GetList(void* buffer) const;
    bool Make(SI32 index, SI32 item);
    void Refresh(UI32 now);
    bool Replace(SI32 index, SI32 item, SI32 count, SI32 rewardUnique, SI32 rewardCount, SI32 rewardValue, UI32 now);
    void ResetEntry(SI32 index);
    const sDailyQuest2BoardEntry& GetEntry(SI32 index) const { return clEntry[index]; }

private:
    sDailyQuest2BoardEntry clEntry[kEntries];
    UI32 uiClock[kEntries];
};

class cltFeeDailyQuestBoard : public NNodePool {
public:
    static constexpr SI32 kEntries = 50;
    static constexpr UI32 kLifeTime = 600000;
    static constexpr size_t kListBytes = kEntries * sizeof(sFeeDailyQuestEntry);

    cltFeeDailyQuestBoard();
    bool Roll(SI32 slot, SI32 kind);
    sFeeDailyQuestEntry* Find(SI32 slotNumber, SI32 serial, SI32* slot);
    // False when refused (the kind outside the service area) or when no quest could be rolled in the
    // draws of one step (the slot then waits for Refresh).
    bool Take(SI32 slot, SI32 kind, SI32 count, SI32 itemUnique, SI32 itemCount, SI64 itemValue, SI32 money, SI64 fee,
              SI32 timeLimit, UI32 now);
    void Refresh(UI32 now);
    size_t CopyAll(void* buffer) const;
    void Clear(SI32 slot);
    const sFeeDailyQuestEntry& GetEntry(SI32 slot) const { return clEntry[slot]; }

private:
    sFeeDailyQuestEntry clEntry[kEntries];
    UI32 uiClock[kEntries];
};
