// The item manager's load sequence and the binding of curing items to diseases.
#include <cstring>

#include "NLib/cltCommonLogic.h"
#include "common/items/cltDiseaseManager.h"
#include "common/items/cltItemManager.h"

namespace {

bool IsNamed(const char* text) { return text[0] != 0 && std::strcmp(text, "NULL") != 0; }

}  // namespace

void cltItemManager::Init() {
    // the loaders turn picture names into indices through the lists, so they come first
    LoadItemImageList();
    LoadItemImageBigList();
    InitItemTypes();
    LoadItemTypeFiles();
    for (cltItemInfo* info : pclItemInfo) {
        if (!info) continue;
        info->SetMaterial(this);
        info->SetTool(this);
    }
    CreatePriceTables();
    if (Switch(Switch_Set_Item_Add)) CreateSetItemStepInfo();
}

void cltItemManager::SetDiseaseByName(const cltDiseaseManager* diseases) {
    if (!diseases) return;
    for (cltItemInfo* info : pclItemInfo)
        if (info && IsNamed(info->szDiseaseName)) info->siDiseaseUnique = diseases->GetUniqueByName(info->szDiseaseName);
}

void cltItemManager::SetDiseaseByCode(const cltDiseaseManager* diseases) {
    if (!diseases) return;
    for (cltItemInfo* info : pclItemInfo)
        if (info && IsNamed(info->szDiseaseCode)) info->siDiseaseUnique = diseases->GetUniqueByCode(info->szDiseaseCode);
}
