#include "common/logic/CommonManagers.h"

#include <memory>

#include "NLib/cltCommonLogic.h"
#include "common/characters/CharMapEventAnswers.h"
#include "common/characters/CharParamServices.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemCharServices.h"
#include "common/items/ItemClientServices.h"
#include "common/items/cltDiseaseManager.h"
#include "common/records/cltOrderBuffer.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltTileSetManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltForeignMerchantManager.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltSystemNPCManager.h"
#include "graphics/CursorManager.h"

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
    main->Install(&cltCommonLogic::pclDiseaseManager, new cltDiseaseManager());
    items->SetDiseaseByName(main->pclDiseaseManager);
    items->SetDiseaseByCode(main->pclDiseaseManager);

    // the cursors come from the installed cursor device: none with the null one (server, tests)
    Progress(29);
    main->Install(&cltCommonLogic::pclCursorManager, new CCursorManager());

    // The world map: the tile sets and field objects its maps borrow, the structure kinds and the
    // villages its village maps are built from, then the map manager with its gate tables. The
    // characters stand on its maps, so they are installed later and freed first.
    main->Install(&cltCommonLogic::pclTileSetManager, new cltTileSetManager(nullptr));
    main->Install(&cltCommonLogic::pclFieldObjectInfo, new cltFieldObjectInfo(main->siProgramMode));
    main->Install(&cltCommonLogic::pclStrKindSet, new cltStrKindSet())->Build();
    main->Install(&cltCommonLogic::pclVillageManager, new cltVillageManager());
    cltMapManager* maps = main->Install(&cltCommonLogic::pclMapManager,
                                        new cltMapManager(main->siProgramMode, main->uiServiceArea, main->pclVillageManager));
    maps->SetInstantGateManager(std::make_unique<cltInstantGateManager>(maps));

    // The characters bind the item manager and read the kinds, so they come after both.
    cltCharManager* chars = main->Install(&cltCommonLogic::pclCM, new cltCharManager(main->siProgramMode));
    main->pclCharTable = chars;
    ItemCharServices().GetSummonCharId = [](SI32 personCharId) {
        cltCharManager* cm = pclClient ? pclClient->pclCM : nullptr;
        if (!cm || !cm->IsValidCharId(personCharId)) return 0;
        return cm->GetChar(personCharId)->GetSummonCharId();
    };
    if (main->siProgramMode == PROGRAMMODE_CLIENT) {
        ItemClientServices().pclCharTable = chars;
        // the player's order requests wait here for the client's per-frame send
        main->Install(&cltCommonLogic::pclOrderBuffer, new cltOrderBuffer());
    }
    // The kind queries and the summon equipment test answer from the character parameters.
    InstallCharParamAnswers();
    // The instance maps and the event gates send, warp and make their gates through the characters.
    InstallMapEventAnswers();

    // The links come last: the network pass needs the managers built above.
    main->InitNetwork();
    main->SetupMyChars();
    return true;
}
