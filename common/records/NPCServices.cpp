#include "common/records/NPCServices.h"

SI32 cltNPCServices::QuestType(const char* name) const {
    if (!name || !FindQuestType) return -1;
    SI32 type = FindQuestType(name);
    return type >= 0 && type <= 42 ? type : -1;
}

bool cltNPCServices::SellList(SI32 itemType, SI32* uniques, SI32* prices, SI32& count, SI32 capacity) const {
    count = 0;
    if (!GetNPCSellList || !uniques || !prices || capacity < 1) return false;
    if (!GetNPCSellList(itemType, uniques, prices, count, capacity)) {
        count = 0;
        return false;
    }
    if (count < 0) count = 0;
    if (count > capacity) count = capacity;
    return true;
}

cltNPCServices& NPCServices() {
    static cltNPCServices services;
    return services;
}
