#include "client/CommonManagers.h"

#include "NLib/cltCommonLogic.h"
#include "common/items/cltDiseaseTable.h"
#include "common/items/cltItemManager.h"
#include "common/kinds/cltKindInfoSet.h"
#include "common/kinds/cltNameValueTable.h"
#include "common/records/cltSkillManager.h"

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

    main->pclDiseaseTable = main->Own(new cltDiseaseTable());
    items->SetDiseaseByName(main->pclDiseaseTable);
    items->SetDiseaseByCode(main->pclDiseaseTable);
    return true;
}
