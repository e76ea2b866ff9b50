#include "common/services/RecordServicesForwarder.h"

#include "NLib/Services.h"
#include "common/services/CharacterServices.h"
#include "common/services/MagicEffects.h"
#include "common/services/NPCGroupQueries.h"
#include "common/services/QuestQueries.h"
#include "common/services/VillageQueries.h"

SI32 cltRecordServicesForwarder::GetNPCGroupLevel(SI32 kind) {
    return MainService<cltNPCGroupQueries>().GetNPCGroupLevel(kind);
}

SI32 cltRecordServicesForwarder::GetNPCGroupKinds(SI32 low, SI32 high, SI32* kinds, SI32 capacity) {
    return MainService<cltNPCGroupQueries>().GetNPCGroupKinds(low, high, kinds, capacity);
}

bool cltRecordServicesForwarder::GetVillageLevel(SI32 village, SI32& villageLevel) {
    return MainService<cltVillageQueries>().GetVillageLevel(village, villageLevel);
}

SI32 cltRecordServicesForwarder::GetPlayerSkillLevel(SI32 skill) {
    return MainService<cltCharacterServices>().GetPlayerSkillLevel(skill);
}

cltKindAttackValues cltRecordServicesForwarder::GetCharParamAttack(SI32 kind, const cltKindInfo& record, SI32 level,
                                                                   const cltKindAbility& ability) {
    return MainService<cltCharacterServices>().GetCharParamAttack(kind, record, level, ability);
}

SI32 cltRecordServicesForwarder::FindMagicKind(const char* name) {
    return MainService<cltMagicEffects>().FindMagicKind(name);
}

SI32 cltRecordServicesForwarder::FindQuestType(const char* name) {
    return MainService<cltQuestQueries>().FindQuestType(name);
}

void InstallRecordServicesForwarder() {
    static cltRecordServicesForwarder forwarder;
    SetService<cltRecordServices>(&forwarder);
}
