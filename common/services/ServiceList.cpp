#include "common/services/ServiceList.h"

#include "NLib/Services.h"
#include "common/services/BulletEffects.h"
#include "common/services/MagicEffects.h"
#include "common/services/QuestQueries.h"
#include "common/services/ServerCore.h"
#include "common/services/SmokeEffects.h"

namespace {

#define VARDUN_SERVICE_ENTRY(type, owner) {#type, owner, [] { return InstalledService<type>() != nullptr; }},
const sServiceEntry kEntries[] = {VARDUN_SERVICES(VARDUN_SERVICE_ENTRY){nullptr, nullptr, nullptr}};
#undef VARDUN_SERVICE_ENTRY

}  // namespace

const sServiceEntry* ServiceEntries(size_t* count) {
    *count = sizeof(kEntries) / sizeof(kEntries[0]) - 1;
    return kEntries;
}
