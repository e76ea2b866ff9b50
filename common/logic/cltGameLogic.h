#pragma once
// The game-logic class: the main object's own game operations, overridden once here for the
// client's, the map editor's and the server's main objects, which derive from it. Each body hands
// the work to the manager that owns it; one whose owner is not built yet reports itself through
// NotBuilt and answers as the base does.
#include <memory>

#include "NLib/cltCommonLogic.h"
#include "common/combat/cltBattleWorld.h"
#include "common/logic/cltGameBattleWorld.h"

class cltGameBattleRules;

class cltGameLogic : public cltCommonLogic {
public:
    using cltCommonLogic::cltCommonLogic;
    ~cltGameLogic() override;

    // The battle rules' landing of an attack.
    bool HitOperation(SI32 attackerId, const sAttackInfo* attack, SI16 range, sDamageInfo* target,
                      cltMapCommon* map) override;
    // The battle rules' damage of one struck target and its application.
    void CalcDamage(SI32 attackerId, SI32 targetId, const sAttackInfo* attack, bool critical) override;
    void MagicHitOperation() override;
    // The magic manager's frame step, then its queued hits.
    void MagicStep() override;

    // The battle settings and what the battle rules read of the systems not built yet.
    cltBattleWorld& GetBattleWorld() { return m_battleWorld; }
    // The battle rules every hit runs through, made on first use: what the kills score (war scores,
    // map totals, event counters) lasts from one hit to the next.
    cltGameBattleRules& GetBattleRules();
    // GetCharIDFromName, GetCharNameFromID, MoveChar, WarpChar, GetCharHaveItemNum and
    // GetCharEquipItemNum, in this order, each bound to the character operation of its name; false
    // without a Lua state.
    bool RegisterLuaFunctions() override;
    // The map manager's current map.
    bool HasCurrentMap() const override;
    // The village manager's removal and rebuild belong to the world map's villages, not built yet.
    bool ToggleVillageManager(bool& removed) override;
    // The characters' level tables and the server's level-up rewards.
    void LoadLevelTables() override;
    // The edition's text of a kind 1 to 5 (text 1287 for anything else).
    const char* GetKindTextByArea(SI32 kind) const;
    void LoadLevelUpReward() override;
    // The map manager: every map in the server, map 0 in the map editor; nothing in the client.
    void LoadWorldMaps() override;
    // The instance-dungeon manager's entry 1 to 999.
    const cltInstanceItem* GetInstanceItem(SI32 index) const override;
    // The item manager's own windows.
    bool TakeToolDialogMessage(const void* message) override;
    // The villages were emptied by the toggle (the map editor saves such a map without its gates).
    bool AreVillagesRemoved() const { return m_bVillagesRemoved; }

private:
    bool m_bVillagesRemoved = false;  // the GM toggle emptied the villages
    cltGameBattleWorld m_battleWorld{*this};
    std::unique_ptr<cltGameBattleRules> m_battleRules;
};
