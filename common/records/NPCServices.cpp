/*
 * Forwards quest-type lookups to an installed hook and turns answers outside 0..42 into -1.
 */
#include "common/records/NPCServices.h"

SI32 cltNPCServices::QuestType(const char* name) const {
    if (!name || !FindQuestType) return -1;
    SI32 type = FindQuestType(name);
    return type >= 0 && type <= 42 ? type : -1;
}

cltNPCServices& NPCServices() {
    static cltNPCServices services;
    return services;
}
