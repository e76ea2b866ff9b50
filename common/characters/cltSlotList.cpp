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
