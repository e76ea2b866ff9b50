// The village structures as the server finds them: the manager of each rank type and its unit of a
// village.
#include "NLib/Managers.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/systems/cltBankManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltHuntManager.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "common/systems/cltPostOfficeManager.h"
#include "common/systems/cltRentalManagers.h"
#include "common/systems/cltStockManager.h"
#include "common/systems/cltStrManager.h"
#include "server/core/cltServer.h"

// Finds the manager by rank type and then asks it for the village's unit. The result is null when
// the rank type has no manager, so callers must test it. The village number is handed on
// unchecked.
cltStrUnit* cltServer::ReturnZeroStub2(SI32 villageUnique, SI32 rankType) {
    cltStrManager* manager = GetStrManager(rankType);
    return manager ? manager->GetUnit(villageUnique) : nullptr;
}
// Goes through ReturnZeroStub2, so a missing manager and a missing unit both come back as null.
cltStrInfo* cltServer::GetStrInfo(SI32 villageUnique, SI32 rankType) {
    cltStrUnit* unit = ReturnZeroStub2(villageUnique, rankType);
    return unit ? unit->GetStrInfo() : nullptr;
}
// Only sends the requests; the units are not yet renewed when this returns. Villages are chosen by
// whether the village manager has them, and all requests go out with 0 as SendDBMsg's first
// argument, whereas step 2 of the start-up spreads them over the sessions.
void cltServer::RefreshHouseUnits() {
    const cltVillageManager* villages = MainManager<cltVillageManager>(this);
    if (!villages) return;
    for (SI32 v = 1; v <= 99; ++v) {
        if (!villages->GetVillage(v)) continue;
        const sDBRequest_Value request(DBMSG_REQUEST_MANYHOUSEUNIT, v);
        SendDBMsg(0, &request, sizeof request);
    }
}

// The one place that ties a rank type to its manager: a new structure type needs a case here, or
// ReturnZeroStub2 and GetStrInfo give null for it. Each return converts to the base class pointer,
// which needs the manager's full definition, hence the long list of includes.
cltStrManager* cltServer::GetStrManager(SI32 rankType) {
    switch (rankType) {
        case RANKTYPE_CITYHALL: return MainManager<cltCityHallManager>(this);
        case RANKTYPE_BANK: return MainManager<cltBankManager>(this);
        case RANKTYPE_STOCK: return MainManager<cltStockManager>(this);
        case RANKTYPE_MARKET: return MainManager<cltMarketManager>(this);
        case RANKTYPE_HOUSE: return MainManager<cltHouseManager>(this);
        case RANKTYPE_HUNT: return MainManager<cltHuntManager>(this);
        case RANKTYPE_POSTOFFICE: return MainManager<cltPostOfficeManager>(this);
        case RANKTYPE_HORSEMARKET: return MainManager<cltHorseMarketManager>(this);
        case RANKTYPE_REALESTATEMARKET: return MainManager<cltRealEstateMarketManager>(this);
        case RANKTYPE_SUMMONMARKET: return MainManager<cltSummonMarketManager>(this);
        case RANKTYPE_LAND: return MainManager<cltLandManager>(this);
        case RANKTYPE_FEAST: return MainManager<cltFeastManager>(this);
        case RANKTYPE_SUMMONHEROMARKET: return MainManager<cltSummonHeroMarketManager>(this);
        case RANKTYPE_MINE: return MainManager<cltMineManager>(this);
        case RANKTYPE_GUILD: return MainManager<cltGuildManager>(this);
        case RANKTYPE_NEWMARKET: return MainManager<cltNewMarketManager>(this);
        default: return nullptr;
    }
}
