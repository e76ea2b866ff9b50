/*
 * Passes each question on to its owner with the arguments and the result unchanged. The services
 * are looked up again on every call and nothing is cached here, so an owner installed later is
 * used from the next call on. InstallRecordServicesForwarder must run before the records can reach
 * these owners through their slot.
 */
#include "common/services/RecordServicesForwarder.h"

#include "NLib/Services.h"
#include "common/items/GachaQueries.h"
#include "common/items/MinisterQueries.h"
#include "common/items/QuestQueries.h"
#include "common/services/CharacterServices.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/MagicEffects.h"
#include "common/services/NPCGroupQueries.h"
#include "common/services/VillageQueries.h"

SI32 cltRecordServicesForwarder::GetNPCGroupLevel(SI32 kind) {
    return MainService<cltNPCGroupQueries>().GetNPCGroupLevel(kind);
}

// The buffer and its capacity go on unchecked, so kinds must have room for capacity entries.
SI32 cltRecordServicesForwarder::GetNPCGroupKinds(SI32 low, SI32 high, SI32* kinds, SI32 capacity) {
    return MainService<cltNPCGroupQueries>().GetNPCGroupKinds(low, high, kinds, capacity);
}

// With no village owner the null object returns false and leaves villageLevel unwritten, so a
// caller must test the result before reading it.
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

SI32 cltRecordServicesForwarder::GetSummonCharId(SI32 personCharId) {
    return MainService<cltCharacterServices>().GetSummonCharId(personCharId);
}

void cltRecordServicesForwarder::CalcSummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str,
                                                   SI32& dex, SI32& mag) {
    MainService<cltCharacterServices>().CalcSummonAbility(summon, kind, str, dex, mag);
}

SI32 cltRecordServicesForwarder::FindMagicKind(const char* name) {
    return MainService<cltMagicEffects>().FindMagicKind(name);
}

SI32 cltRecordServicesForwarder::FindQuestType(const char* name) {
    return MainService<cltQuestQueries>().FindQuestType(name);
}

// The one question that goes through a free function here instead of a service lookup.
bool cltRecordServicesForwarder::IsEventTimeNow(const char* eventName) { return IsEventTimeAtLocalTime(eventName); }

bool cltRecordServicesForwarder::IsRareGachaItem(SI32 itemUnique) {
    return MainService<cltGachaQueries>().IsRareItem(itemUnique);
}

bool cltRecordServicesForwarder::GetMinisterRate(SI32& rate) { return MainService<cltMinisterQueries>().GetRate(rate); }

bool cltRecordServicesForwarder::IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) {
    return MainService<cltQuestQueries>().IsQuestGoing(charId, clearKind, going);
}

void InstallRecordServicesForwarder() {
    // Static because the slot is given its address: a local object would be gone after the return.
    // A repeated call installs the same object again.
    static cltRecordServicesForwarder forwarder;
    SetService<cltRecordServices>(&forwarder);
}
