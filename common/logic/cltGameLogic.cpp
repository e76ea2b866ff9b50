#include "common/logic/cltGameLogic.h"

#include "NLib/Managers.h"
#include "NLib/NLuaScript.h"
#include "NLib/NotBuilt.h"
#include "common/characters/LevelTables.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltDamageRules.h"
#include "common/combat/cltHitOperation.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/logic/cltGameBattleRules.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltVillageSystem.h"
#include "common/map/cltMapManager.h"
#include "common/records/TupleRecords.h"

bool cltGameLogic::HitOperation(SI32 attackerId, const sAttackInfo* attack, SI16 range, sDamageInfo* target,
                                cltMapCommon* map) {
    return BattleHitOperation(*this, attackerId, attack, range, target, map);
}

cltGameLogic::~cltGameLogic() = default;

cltGameBattleRules& cltGameLogic::GetBattleRules() {
    if (!m_battleRules) m_battleRules = std::make_unique<cltGameBattleRules>(*this, m_battleWorld);
    return *m_battleRules;
}

void cltGameLogic::CalcDamage(SI32 attackerId, SI32 targetId, const sAttackInfo* attack, bool critical) {
    if (!attack) return;
    GetBattleRules().CalcDamage(attackerId, targetId, *attack, critical);
}

void cltGameLogic::MagicHitOperation() { BattleMagicHitOperation(*this); }

void cltGameLogic::MagicStep() {
    if (cltMagicManager* magics = MainManager<cltMagicManager>(this)) magics->Action();
    MagicHitOperation();
}

bool cltGameLogic::RegisterLuaFunctions() {
    NLuaScript* script = GetLuaScript();
    if (!script || !script->GetState()) return false;
    RegisterCharScriptFunctions(*script);
    return true;
}

bool cltGameLogic::HasCurrentMap() const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    return maps && maps->GetCurrentMap();
}

// The villages are emptied and read again in place: the map manager keeps the manager's address.
bool cltGameLogic::ToggleVillageManager(bool& removed) {
    auto* villages = dynamic_cast<cltVillageSystem*>(MainManager<cltVillageManager>(this));
    removed = false;
    if (!villages) return false;
    if (m_bVillagesRemoved) {
        villages->LoadVillageInfo(siProgramMode, uiServiceArea);
    } else {
        villages->DeleteAllVillages();
        removed = true;
    }
    m_bVillagesRemoved = removed;
    return true;
}

void cltGameLogic::LoadLevelTables() { ::LoadLevelTables(); }

void cltGameLogic::LoadLevelUpReward() { LoadLevelupReward(); }

void cltGameLogic::LoadWorldMaps() {
    cltMapManager* maps = MainManager<cltMapManager>(this);
    if (!maps) return;
    if (siProgramMode == PROGRAMMODE_SERVER) maps->LoadAllMaps(this);
    else if (siProgramMode == PROGRAMMODE_MAPEDIT) maps->LoadMapByIndex(this, 0, 0);
}

const cltInstanceItem* cltGameLogic::GetInstanceItem(SI32 index) const {
    if (index < 1 || index > 999) return nullptr;
    const cltNPCGroupManager* groups = MainManager<cltNPCGroupManager>(this);
    return groups ? groups->GetInstanceItem(index) : nullptr;
}

bool cltGameLogic::TakeToolDialogMessage(const void* message) {
    cltItemManager* items = MainManager<cltItemManager>(this);
    return items && items->TakeWindowMessage(message);
}
