/*
 * Fills, queries and resets horse entries that lie inside their owner's record, so the pointers
 * handed out point into that record and nothing is allocated. Part numbers from callers start at 1
 * and are shifted to array indexes here. The counter siPartsInUse is kept apart from the parts'
 * contents: AddPart advances it, while GetPartCount and HasPartItem look at the item numbers
 * themselves.
 */
#include "common/records/HorseRecord.h"

#include "NLib/NString.h"

void cltHorse::Set(SI16 type, const char* name, const cltDate* birth, UI8 sex, SI16 lostLifeDays, SI16 str,
                   SI16 dex, SI16 mag, SI16 speed, SI32 shownValue, SI32 lastNeedHour,
                   const cltDate* premiumStart, SI32 premiumYears, const cltHorsePart* parts, SI32 partsInUse) {
    siHorseType = type;
    CopyStringN(szName, name, MAX_HORSE_NAME);
    clBirthDate.Set(birth);
    uiSex = sex;
    siLostLifeDays = lostLifeDays;
    siStr = str;
    siDex = dex;
    siMag = mag;
    siSpeed = speed;
    siShownValue = shownValue;
    siLastNeedHour = lastNeedHour;
    clPremiumStartDate.Set(premiumStart);
    siPremiumYears = premiumYears;
    siLastCareDay = 0;
    std::memset(&clNeed, 0, sizeof clNeed);
    for (SI32 i = 0; i < MAX_HORSE_PARTS; ++i) clPart[i] = parts ? parts[i] : cltHorsePart{};
    siPartsInUse = partsInUse;
}

SI32 cltHorse::GetAge(SI32 todayDateVary) const {
    SI32 birth = clBirthDate.GetDateVary();
    if (todayDateVary < birth) return 0;
    // A year has 360 days: 0 to 359 days after birth give 1, and 360 days give 2. The subtraction
    // is done in 64 bits so that a negative birth value cannot overflow it.
    return static_cast<SI32>((static_cast<SI64>(todayDateVary) - birth) / 360 + 1);
}

const cltDate* cltHorse::GetPartDate(SI32 n) const {
    if (n < 1 || n > MAX_HORSE_PARTS) return nullptr;
    return &clPart[n - 1].clDate;
}

SI32 cltHorse::GetPartItem(SI32 n) const {
    if (n < 1 || n > MAX_HORSE_PARTS) return 0;
    return clPart[n - 1].siItemUnique;
}

void cltHorse::SetPartItem(SI32 n, SI32 itemUnique) {
    if (n < 1 || n > MAX_HORSE_PARTS) return;
    clPart[n - 1].siItemUnique = itemUnique;
}

SI32 cltHorse::GetPartCount() const {
    SI32 count = 0;
    for (const cltHorsePart& p : clPart)
        if (p.siItemUnique > 0) ++count;
    return count;
}

bool cltHorse::HasPartItem(SI32 itemUnique) const {
    // Empty parts are compared too, so asking for item 0 gives true while a part is empty.
    for (const cltHorsePart& p : clPart)
        if (p.siItemUnique == itemUnique) return true;
    return false;
}

void cltHorse::AddPart(const cltDate* date, SI32 itemUnique) {
    // The counter is also the index of the next part: at 2 the call fills clPart[2], which is part
    // number 3, and at 3 it does nothing.
    if (siPartsInUse < 0 || siPartsInUse >= MAX_HORSE_PARTS) return;
    cltHorsePart& p = clPart[siPartsInUse];
    p.clDate.Set(date);
    p.siItemUnique = itemUnique;
    ++siPartsInUse;
}

void cltPersonHorseInfo::Init() {
    uiAutoFeed = 1;
    uiRiding = 0;
    siCurrentHorseIndex = 0;
    for (cltHorse& h : clHorse) h.Init();
}

void cltPersonHorseInfo::DeleteHorse(SI16 index) {
    // Only the entry is emptied. The current index stays, so GetCurrentHorse can return an entry
    // whose horse type is 0.
    if (cltHorse* horse = GetHorseEntry(index)) horse->Init();
}

cltHorse* cltPersonHorseInfo::GetCurrentHorse() {
    if (siCurrentHorseIndex < 0 || siCurrentHorseIndex >= MAX_HORSE_PER_PERSON) return nullptr;
    return &clHorse[siCurrentHorseIndex];
}

const cltHorse* cltPersonHorseInfo::GetCurrentHorse() const {
    return const_cast<cltPersonHorseInfo*>(this)->GetCurrentHorse();
}

bool cltPersonHorseInfo::HasAnyHorse() const {
    for (const cltHorse& h : clHorse)
        if (h.siHorseType != 0) return true;
    return false;
}
