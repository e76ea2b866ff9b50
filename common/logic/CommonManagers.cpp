#include "common/logic/CommonManagers.h"

#include "NLib/cltCommonLogic.h"
#include "common/characters/CharParamServices.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemCharServices.h"
#include "common/items/ItemClientServices.h"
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

cltCreateStepHooks& CreateStepHooks() {
    static cltCreateStepHooks hooks;
    return hooks;
}

namespace {
void Progress(SI32 step) {
    if (CreateStepHooks().Progress) CreateStepHooks().Progress(step);
}
}  // namespace

bool CreateCommonManagers(cltCommonLogic* main, void* mainWindow) {
    if (!main) return false;
    // Constant names must resolve before any table that names them loads.
    if (!main->pclNameValueTable && !CreateNameValueTable(main)) return false;

    // The item manager loads itself before the kinds, whose tables name items.
    Progress(11);
    cltItemManager* items = CreateItemManager(main, mainWindow);
    if (!items) return false;
    items->Init();

    Progress(14);
    if (!CreateKindInfoSet(main)) return false;

    main->Install(&cltCommonLogic::pclSkillManager, new cltSkillManager());
    main->pclSkillManager->Init();

    CreateHorseManager(main);
    CreateSystemNPCManager(main);
    main->Install(&cltCommonLogic::pclForeignMerchantManager, new cltForeignMerchantManager());
    main->Install(&cltCommonLogic::pclTraderManager, new cltTraderManager());
    main->Install(&cltCommonLogic::pclRecommandProductInfo, new cltRecommandProductInfo());
    main->pclRecommandProductInfo->LoadRecommandProductInfo();
    main->Install(&cltCommonLogic::pclBuyCashItemInfo, new cltBuyCashItemInfo());
    main->pclBuyCashItemInfo->LoadBuyCashItemInfo();
    main->Install(&cltCommonLogic::pclGuildDungeonItemInfo, new cltGuildDungeonItemInfo());
    main->Install(&cltCommonLogic::pclEventStructureInfo, new cltEventStructureInfo(items));

    if (CreateStepHooks().CreateToolWindows) CreateStepHooks().CreateToolWindows(main);

    Progress(28);
    main->Install(&cltCommonLogic::pclDiseaseTable, new cltDiseaseTable());
    items->SetDiseaseByName(main->pclDiseaseTable);
    items->SetDiseaseByCode(main->pclDiseaseTable);

    // The characters bind the item manager and read the kinds, so they come after both.
    cltCharManager* chars = main->Install(&cltCommonLogic::pclCM, new cltCharManager(main->siProgramMode));
    ItemCharServices().GetSummonCharId = [](SI32 personCharId) {
        cltCharManager* cm = pclClient ? pclClient->pclCM : nullptr;
        if (!cm || !cm->IsValidCharId(personCharId)) return 0;
        return cm->GetChar(personCharId)->GetSummonCharId();
    };
    if (main->siProgramMode == PROGRAMMODE_CLIENT) ItemClientServices().pclCharTable = chars;
    // The kind queries and the summon equipment test answer from the character parameters.
    InstallCharParamAnswers();

    // The links come last: the network pass needs the managers built above.
    main->InitNetwork();
    main->SetupMyChars();
    return true;
}
