/*
 * Turns the VARDUN_SERVICES list into a constant table, so a service added to the list gets its
 * row without a change here. Its header must be included above, as each row names the type.
 */
#include "common/services/ServiceList.h"

#include "NLib/Services.h"
#include "common/items/GachaQueries.h"
#include "common/items/ItemCalendar.h"
#include "common/items/ItemPriceStore.h"
#include "common/items/MarketQueries.h"
#include "common/items/MinisterQueries.h"
#include "common/items/PersonCache.h"
#include "common/items/QuestQueries.h"
#include "common/items/RestoreListQueries.h"
#include "common/services/BlackWarQueries.h"
#include "common/services/BulletEffects.h"
#include "common/services/CharacterServices.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/GuildQueries.h"
#include "common/services/MagicEffects.h"
#include "common/services/NPCGroupQueries.h"
#include "common/services/NamingQuestQueries.h"
#include "common/services/PartyQueries.h"
#include "common/services/ClientCore.h"
#include "common/services/EffectObjects.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"
#include "common/services/VillageEventQueries.h"
#include "common/services/SmokeEffects.h"
#include "common/services/VillageQueries.h"
#include "common/records/RecordServices.h"
#include "graphics/GraphicsHost.h"

namespace {

// The lambda captures nothing, so it converts to the plain function pointer of the entry. It reads
// the slot when called, not when the table is built.
#define VARDUN_SERVICE_ENTRY(type, owner) {#type, owner, [] { return InstalledService<type>() != nullptr; }},
const sServiceEntry kEntries[] = {VARDUN_SERVICES(VARDUN_SERVICE_ENTRY){nullptr, nullptr, nullptr}};
#undef VARDUN_SERVICE_ENTRY

}  // namespace

// The count leaves out the closing null row: 26 services make 27 rows and a count of 26. count
// must not be null.
const sServiceEntry* ServiceEntries(size_t* count) {
    *count = sizeof(kEntries) / sizeof(kEntries[0]) - 1;
    return kEntries;
}
