/*
 * Implements the main object's game operations by passing them to the battle rules, the managers
 * and the script. The battle rules are built at the first damage calculation and kept with the
 * battle world for later ones. Map loading and the kind texts depend on the program mode or the
 * service area, and the village toggle keeps its state between calls.
 */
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
#include "common/records/cltKindInfoSet.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"

bool cltGameLogic::HitOperation(SI32 attackerId, const sAttackInfo* attack, SI16 range, sDamageInfo* target,
                                cltMapCommon* map) {
    return BattleHitOperation(*this, attackerId, attack, range, target, map);
}

// Defaulted here, where the battle rules are a complete type, as a smart pointer needs to delete
// them.
cltGameLogic::~cltGameLogic() = default;

cltGameBattleRules& cltGameLogic::GetBattleRules() {
    // Later calls skip this block, so kind values changed after the first call do not reach the
    // battle world.
    if (!m_battleRules) {
        // the kinds are loaded by the first hit; their worth is read once, with the rules
        if (const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(this)) m_battleWorld.TakeKindValues(*kinds);
        m_battleRules = std::make_unique<cltGameBattleRules>(*this, m_battleWorld);
    }
    return *m_battleRules;
}

void cltGameLogic::CalcDamage(SI32 attackerId, SI32 targetId, const sAttackInfo* attack, bool critical) {
    // The rules take the attack by reference, so a null pointer has to stop here.
    if (!attack) return;
    GetBattleRules().CalcDamage(attackerId, targetId, *attack, critical);
}

void cltGameLogic::MagicHitOperation() { BattleMagicHitOperation(*this); }

void cltGameLogic::MagicStep() {
    if (cltMagicManager* magics = MainManager<cltMagicManager>(this)) magics->Action();
    // Runs after the magic manager's own step, and also when there is no manager.
    MagicHitOperation();
}

bool cltGameLogic::RegisterLuaFunctions() {
    NLuaScript* script = GetLuaScript();
    // Registration needs a live script state; false tells the caller that nothing was registered.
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
    // The cast also yields null for a missing manager; the call then returns false with removed
    // false, and the stored flag stays as it was.
    auto* villages = dynamic_cast<cltVillageSystem*>(MainManager<cltVillageManager>(this));
    removed = false;
    if (!villages) return false;
    // The flag tells which half is due. When it is clear, the villages are deleted and removed
    // becomes true; the next call loads them again and reports false.
    if (m_bVillagesRemoved) {
        villages->LoadVillageInfo(siProgramMode, uiServiceArea);
    } else {
        villages->DeleteAllVillages();
        removed = true;
    }
    m_bVillagesRemoved = removed;
    return true;
}

// The leading :: picks the free function; without it the method would call itself without end.
void cltGameLogic::LoadLevelTables() { ::LoadLevelTables(); }

void cltGameLogic::LoadLevelUpReward() { LoadLevelupReward(); }

void cltGameLogic::LoadWorldMaps() {
    // In the client's mode neither branch below applies, so no map is loaded here.
    cltMapManager* maps = MainManager<cltMapManager>(this);
    if (!maps) return;
    // one game-logic class serves the three programs: the server loads every map, the editor its first
    if (siProgramMode == PROGRAMMODE_SERVER) maps->LoadAllMaps(this);
    else if (siProgramMode == PROGRAMMODE_MAPEDIT) maps->LoadMapByIndex(this, 0, 0);
}

const cltInstanceItem* cltGameLogic::GetInstanceItem(SI32 index) const {
    // Index 0 and indexes from 1000 up are refused before the group manager is asked.
    if (index < 1 || index > 999) return nullptr;
    const cltNPCGroupManager* groups = MainManager<cltNPCGroupManager>(this);
    return groups ? groups->GetInstanceItem(index) : nullptr;
}

bool cltGameLogic::TakeToolDialogMessage(const void* message) {
    cltItemManager* items = MainManager<cltItemManager>(this);
    return items && items->TakeWindowMessage(message);
}

namespace {
constexpr SI32 kNoKindText = 1287;
}  // namespace

const char* cltGameLogic::GetKindTextByArea(SI32 kind) const {
    static constexpr SI32 kKorea[5] = {8560, 8561, 8562, 8563, 1287};
    static constexpr SI32 kJapan[5] = {6090, 6091, 6928, 7110, 7110};
    static constexpr SI32 kEnglish[5] = {8557, 8558, 1287, 1287, 1287};
    static constexpr SI32 kUSA[5] = {8558, 8559, 1287, 1287, 1287};
    // Checked before the tables are indexed with kind - 1, so kinds 1 to 5 use places 0 to 4.
    if (kind < 1 || kind > 5) return GetTxtFromMgr(kNoKindText);
    const SI32* row = nullptr;
    switch (uiServiceArea) {
        case ConstServiceArea_Korea: row = kKorea; break;
        case ConstServiceArea_Japan: row = kJapan; break;
        case ConstServiceArea_English:
        case ConstServiceArea_Taiwan: row = kEnglish; break;
        case ConstServiceArea_USA:
        case ConstServiceArea_QZTChina:
        case ConstServiceArea_Europe: row = kUSA; break;
        default: break;
    }
    // Kind 3 in Japan reads place 2 and gives text 6928; kind 2 in Taiwan shares the English row
    // and gives 8558. An area without a row gives 1287, the text that also fills the unused places
    // of the rows.
    return GetTxtFromMgr(row ? row[kind - 1] : kNoKindText);
}

