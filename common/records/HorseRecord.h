#pragma once
// A horse and a person's list of five. Both travel in messages byte for byte.
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"

constexpr SI32 MAX_HORSE_NAME = 12;
constexpr SI32 MAX_HORSE_PER_PERSON = 5;
constexpr SI32 MAX_HORSE_PARTS = 3;

// An item applied to a horse for a limited time.
struct cltHorsePart {
    cltDate clDate;
    SI32 siItemUnique;
};
VARDUN_WIRE_RECORD(cltHorsePart, 8);

// What the horse currently asks for and the reward for giving it.
struct cltHorseNeed {
    SI32 siDeadlineHour;
    SI16 siActive;
    SI16 siItemUnique;
    SI16 siNeededCount;
    SI16 siGivenCount;
    SI16 siOrdinaryNeed;
    SI16 siRewardKind;
    SI16 siRewardAmount;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(cltHorseNeed, 20);

class cltHorse {
public:
    SI16 siHorseType;  // 1..19, 0 = no horse
    char szName[MAX_HORSE_NAME];
    UI8 uiPad0[2];
    cltDate clBirthDate;
    UI8 uiSex;
    UI8 uiPad1;
    SI16 siLostLifeDays;
    SI16 siStr;    // abilities and speed in hundredths
    SI16 siDex;
    SI16 siMag;
    SI16 siSpeed;
    SI32 siShownValue;
    cltDate clPremiumStartDate;
    SI32 siPremiumYears;
    SI32 siLastCareDay;  // a day count
    SI32 siLastNeedHour;
    cltHorseNeed clNeed;
    cltHorsePart clPart[MAX_HORSE_PARTS];
    SI32 siPartsInUse;  // 0..3

    cltHorse() { Init(); }
    void Init() { ZeroRecord(this); }
    void Clear() { Init(); }
    void Copy(const cltHorse* other) {
        if (other) std::memcpy(this, other, sizeof *this);
    }
    // Stores the given fields (name bounded to 12 bytes), zeroes the last care day and the need
    // block. parts holds three entries; null leaves the parts empty.
    void Set(SI16 type, const char* name, const cltDate* birth, UI8 sex, SI16 lostLifeDays, SI16 str, SI16 dex,
             SI16 mag, SI16 speed, SI32 shownValue, SI32 lastNeedHour, const cltDate* premiumStart,
             SI32 premiumYears, const cltHorsePart* parts, SI32 partsInUse);

    // Age in game years: 1 throughout the first year, 0 before the birth date.
    SI32 GetAge(SI32 todayDateVary) const;

    // Parts are numbered 1..3; others answer null, 0 or false.
    const cltDate* GetPartDate(SI32 n) const;
    SI32 GetPartItem(SI32 n) const;
    void SetPartItem(SI32 n, SI32 itemUnique);
    bool IsPartInUse(SI32 n) const { return GetPartItem(n) > 0; }
    SI32 GetPartCount() const;
    bool HasPartItem(SI32 itemUnique) const;
    void AddPartCount(SI32 delta) { siPartsInUse += delta; }
    // Fills the next part while fewer than three are in use.
    void AddPart(const cltDate* date, SI32 itemUnique);
    SI32 GetRealSpeed() const { return siSpeed / 100; }
};
VARDUN_WIRE_RECORD(cltHorse, 100);
static_assert(offsetof(cltHorse, szName) == 2 && offsetof(cltHorse, clBirthDate) == 16 &&
              offsetof(cltHorse, uiSex) == 20 && offsetof(cltHorse, siLostLifeDays) == 22 &&
              offsetof(cltHorse, siSpeed) == 30 && offsetof(cltHorse, siShownValue) == 32 &&
              offsetof(cltHorse, clPremiumStartDate) == 36 && offsetof(cltHorse, siPremiumYears) == 40 &&
              offsetof(cltHorse, siLastCareDay) == 44 && offsetof(cltHorse, siLastNeedHour) == 48 &&
              offsetof(cltHorse, clNeed) == 52 && offsetof(cltHorse, clPart) == 72 &&
              offsetof(cltHorse, siPartsInUse) == 96);

class cltPersonHorseInfo {
public:
    // The person lets the server feed the current horse from the inventory (on after Init).
    UI8 uiAutoFeed;
    UI8 uiRiding;  // 1: the person rides the current horse
    SI16 siCurrentHorseIndex;
    cltHorse clHorse[MAX_HORSE_PER_PERSON];

    bool IsAutoFeed() const { return uiAutoFeed != 0; }

    cltPersonHorseInfo() { Init(); }
    void Init();
    // Null when the current index is outside 0..4.
    cltHorse* GetCurrentHorse();
    const cltHorse* GetCurrentHorse() const;
    // The horse entry 0..4; null for any other index.
    cltHorse* GetHorseEntry(SI16 index) {
        return index >= 0 && index < MAX_HORSE_PER_PERSON ? &clHorse[index] : nullptr;
    }
    // Clears the horse entry 0..4; nothing for another index.
    void DeleteHorse(SI16 index);
    // Any of the five entries holds a horse (a nonzero horse type).
    bool HasAnyHorse() const;
};
VARDUN_WIRE_RECORD(cltPersonHorseInfo, 504);
static_assert(offsetof(cltPersonHorseInfo, uiAutoFeed) == 0 && offsetof(cltPersonHorseInfo, uiRiding) == 1 &&
              offsetof(cltPersonHorseInfo, siCurrentHorseIndex) == 2 && offsetof(cltPersonHorseInfo, clHorse) == 4);
