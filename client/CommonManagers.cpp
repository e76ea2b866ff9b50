/*
 * Builds the shared game managers in the order their tables depend on each other and hands them to
 * the main object. Names, items and kinds come first, and a failure there ends the build with
 * false. The steps after them do not report failure, and what was built before a failure stays
 * with the main object.
 */
#include "client/CommonManagers.h"

#include "NLib/cltCommonLogic.h"
#include "common/items/cltDiseaseTable.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltForeignMerchantManager.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltSystemNPCManager.h"

// A name table that is already there is kept; the later steps do not test for an existing manager.
bool CreateCommonManagers(cltCommonLogic* main, void* mainWindow) {
    if (!main) return false;
    // Constant names must resolve before any table that names them loads.
    if (!main->pclNameValueTable && !CreateNameValueTable(main)) return false;

    // The item manager loads itself before the kinds, whose tables name items.
    cltItemManager* items = CreateItemManager(main, mainWindow);
    if (!items) return false;
    items->Init();

    if (!CreateKindInfoSet(main)) return false;

    main->pclSkillManager = main->Own(new cltSkillManager());
    main->pclSkillManager->Init();

    CreateHorseManager(main);
    CreateSystemNPCManager(main);
    main->pclForeignMerchantManager = main->Own(new cltForeignMerchantManager());
    main->pclTraderManager = main->Own(new cltTraderManager());
    main->pclRecommandProductInfo = main->Own(new cltRecommandProductInfo());
    main->pclRecommandProductInfo->LoadRecommandProductInfo();
    main->pclBuyCashItemInfo = main->Own(new cltBuyCashItemInfo());
    main->pclBuyCashItemInfo->LoadBuyCashItemInfo();
    main->pclGuildDungeonItemInfo = main->Own(new cltGuildDungeonItemInfo());
    // Takes the item manager, so it has to come after it.
    main->pclEventStructureInfo = main->Own(new cltEventStructureInfo(items));

    main->pclDiseaseTable = main->Own(new cltDiseaseTable());
    // The items were loaded long before this table existed, so their cures are bound to it now, by
    // name and by code.
    items->SetDiseaseByName(main->pclDiseaseTable);
    items->SetDiseaseByCode(main->pclDiseaseTable);
    return true;
}
