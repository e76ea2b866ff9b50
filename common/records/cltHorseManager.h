#pragma once
// The horse types and the rules that act on a horse: ability limits, life span and remaining life,
// premium and equipment periods, the feeding cycle (a horse asks for items at intervals; what the
// owner gives before the deadline raises one of its abilities) and the horse dialogs' texts. The main
// object builds one manager in its create step.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/HorseRecord.h"

class cltCommonLogic;

constexpr SI32 MAX_HORSE_TYPE_NUMBER = 20;  // types 1..19; slot 0 stays empty
constexpr SI32 HORSE_UNLIMITED_LIFE = 30001;
constexpr SI32 HORSE_TYPE_CODE_SIZE = 64;

// Items with a fixed effect when given to a horse that asks for something.
constexpr SI32 HORSE_ITEM_DOUBLE_NEED = 3855;  // counts as twice the needed count
constexpr SI32 HORSE_ITEM_FULL_NEED = 3850;    // counts as the needed count

enum : SI32 {
    HORSE_REWARD_NONE = 0,
    HORSE_REWARD_SPEED = 1,
    HORSE_REWARD_STR = 2,
    HORSE_REWARD_DEX = 3,
    HORSE_REWARD_MAG = 4,
};

// Results of cltHorseManager::Update.
enum : SI32 {
    HORSE_UPDATE_NONE = 0,
    HORSE_UPDATE_CHANGED = 1,
    HORSE_UPDATE_PREMIUM_END = 3,
    HORSE_UPDATE_PART_END = 4,
    HORSE_UPDATE_DEAD = 200,
};

struct cltHorseTypeInfo {
    SI32 siType;
    char szCode[HORSE_TYPE_CODE_SIZE];  // the image set used while ridden
    char szName[HORSE_TYPE_CODE_SIZE];  // display name
    SI32 siKind;                        // the kind of the horse's own character
    SI32 siValue;                       // the editions' bits where the type is sold
    SI32 siFlag;                        // 1: not for sale in the horse market
};

// Hour count of a game date: year × 8,640 + month × 720 + day × 24 + hour − 744.
SI32 GetHorseHourVary(const cltDate& date);

class cltHorseManager {
public:
    cltHorseManager() = default;
    ~cltHorseManager() { Destroy(); }
    cltHorseManager(const cltHorseManager&) = delete;
    cltHorseManager& operator=(const cltHorseManager&) = delete;

    // Registers the 19 types (display names from the texts, kinds from the name table).
    void Init();
    // A type outside 1..19 is refused; one already registered is reported and refused.
    bool AddType(SI32 type, const char* code, const char* name, SI32 kind, SI32 value, SI32 flag);
    void Destroy();

    const cltHorseTypeInfo* GetHorseTypeInfo(SI32 type) const;
    const char* GetHorseTypeName(SI32 type) const;  // null outside 1..19 or unregistered
    SI32 FindHorseType(const char* name) const;      // 0 when none

    // Limits in hundredths; the life span in days, HORSE_UNLIMITED_LIFE for types that never age.
    static SI32 GetMaxStr(SI32 type);
    static SI32 GetMaxDex(SI32 type);
    static SI32 GetMaxMag(SI32 type);
    static SI32 GetMaxSpeed(SI32 type);
    static SI32 GetLifeSpan(SI32 type);
    static bool IsUnlimitedLife(SI32 type) { return GetLifeSpan(type) == HORSE_UNLIMITED_LIFE; }

    // Days left at day count `today`, never below 0.
    SI32 GetRemainingLife(const cltHorse* horse, SI32 today) const;
    // Sets the lost days so that the remaining life at `today` is `days` (nothing for unlimited types).
    void SetRemainingLife(cltHorse* horse, SI32 days, SI32 today) const;
    SI32 GetPremiumEndDay(const cltHorse* horse) const;
    SI32 GetPartEndDay(const cltHorse* horse, SI32 part) const;  // parts 1..3

    // Given × 100 / needed, at most 200; 0 without an active need.
    SI32 GetNeedPercent(const cltHorse* horse) const;
    // Adds percent × reward amount / 100 (doubled with the flag) to the need's ability.
    bool ApplyReward(cltHorse* horse, SI32 percent, bool doubled, SI32* amount) const;
    // The reward amount of a need for the owner's horse-training level.
    static SI32 GetRewardAmount(SI32 skillLevel);
    // Draws a need: an item of the type's list, a count from the item's price and the price rate,
    // and the ability it will raise.
    bool MakeNeed(SI32 priceRate, SI32 skillLevel, cltHorse* horse, SI32 deadlineHour, const cltDate* gameDate) const;
    // One periodic step for a horse in game; returns one of HORSE_UPDATE_. The amount applied by a
    // fulfilled or expired need goes to `amount` (0 otherwise).
    SI32 Update(cltCommonLogic* main, cltHorse* horse, SI32 skillLevel, SI32 today, bool flag, SI32* amount) const;

    // The item asked for and its needed count; false without an active need.
    bool GetNeed(const cltHorse* horse, SI32* itemUnique, SI32* count) const;
    // Gives items against the active need; a count of 0 or less is refused.
    bool GiveNeedItem(cltHorse* horse, SI32 itemUnique, SI32 count) const;

    // The dialog texts, cut to the buffer's size; false (an empty text) when there is nothing to show.
    bool GetHorseText(const cltHorse* horse, char* out, SI32 size) const;
    bool GetPremiumText(const cltHorse* horse, char* out, SI32 size) const;
    // Appends to what the buffer holds.
    bool GetNeedText(const cltHorse* horse, char* out, SI32 size) const;
    bool GetPartText(const cltHorse* horse, SI32 part, char* out, SI32 size) const;

private:
    std::unique_ptr<cltHorseTypeInfo> m_types[MAX_HORSE_TYPE_NUMBER];
};

// Builds the main object's horse manager and registers the types.
cltHorseManager* CreateHorseManager(cltCommonLogic* main);

// Copies the horse into the first of the five slots without a horse; false when none is free or the
// record is null.
bool AddHorse(cltPersonHorseInfo* info, const cltHorse* horse, SI32* slot);
