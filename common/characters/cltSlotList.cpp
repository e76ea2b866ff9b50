/*
 * Reads a person's horse places and a horse's current need without changing either; a kind of 0
 * marks an empty place.
 */
#include "common/characters/cltSlotList.h"

#include "NLib/cltCommonLogic.h"
#include "common/records/HorseRecord.h"

SI32 cltSlotList::FindEmptySlot(const cltPersonHorseInfo& horses) {
    const bool five = Switch(Switch_Can5Horse);
    const SI32 count = five ? MAX_HORSE_PER_PERSON : 1;
    for (SI32 i = 0; i < count; ++i)
        if (horses.clHorse[i].siHorseType == 0) return i;
    return -1;
}

bool cltSlotList::IsSlotUsed(const cltPersonHorseInfo& horses, SI32 index) {
    return index >= 0 && index < MAX_HORSE_PER_PERSON && horses.clHorse[index].siHorseType > 0;
}

bool cltSlotList::GetHorseRecordRemaining(const cltHorse* horse, SI32* value, SI32* remaining) {
    if (!horse) return false;
    const cltHorseNeed& need = horse->clNeed;
    // The count test keeps the remainder at 1 or more: 3 given of 5 needed leaves 2, while 5 of 5
    // returns false.
    if (need.siActive != 1 || need.siGivenCount >= need.siNeededCount) return false;
    if (value) *value = need.siItemUnique;
    if (remaining) *remaining = need.siNeededCount - need.siGivenCount;
    return true;
}
