#pragma once
// The villages as the game systems run them: the table loader, the structure units each village
// makes in the server, and the per-frame step (user counts, grades, the database request of each
// village in turn, the village notice).
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/map/cltVillageManager.h"

class cltStrManager;

constexpr SI32 kStructureManagerCount = 16;

class cltVillageSystem : public cltVillageManager {
public:
    // The sixteen structure managers in the main object's order (bank, stock, city hall, market,
    // house, hunting ground, post office, horse, real estate, summon, land, party hall, summon hero,
    // mine, guild, new market); entries may be null.
    cltVillageSystem(SI32 programMode, cltStrManager* const (&managers)[kStructureManagerCount]);

    // Data/VillageInfo<L>.txt of the service area; false when it cannot be read.
    bool LoadVillageInfo(SI32 programMode, UI32 serviceArea);
    // The same rows from a table text in memory (the reader's buffer form).
    bool LoadVillageInfoBuffer(const void* bytes, size_t length);
    // In the server the village's sixteen units, city hall first, new market last.
    SI32 AddVillage(SI32 unique, const char* name, SI32 x, SI32 y, SI32 column6, SI32 kind, bool flag8,
                    bool flag9) override;

    // The per-frame step.
    void Action();

    static const char* FileName(UI32 serviceArea);

    // The first village whose city hall is in succession state 0 with no stock issued; 0 when none.
    SI32 FirstVillageWithoutChief();

    // The village's god (castle): true and its id while its city-hall record names the kind and the
    // character summoned for it stands with that kind and this home village; else false and id 0.
    bool GetGodChar(SI32 unique, SI32& id) override;
    bool GetCastleChar(SI32 unique, SI32& id);
    // 0 when there is none.
    SI32 GetGodLife(SI32 unique);
    SI32 GetCastleLife(SI32 unique);
    bool SetGodLife(SI32 unique, SI32 life);
    bool SetCastleLife(SI32 unique, SI32 life);
    bool SetGodMana(SI32 unique, SI32 mana);
    bool SetCastleMana(SI32 unique, SI32 mana);
    // The level value; the added one is kept within 100..300.
    bool SetGodLevel(SI32 unique, SI32 level);
    bool SetCastleLevel(SI32 unique, SI32 level);
    bool AddGodLevel(SI32 unique, SI32 amount);
    bool AddCastleLevel(SI32 unique, SI32 amount);
    // Deletes the guardian, stores the new kind afresh (life and mana 0, level value 100) and
    // summons it.
    void KillGod(SI32 unique, SI32 kind);
    void KillCastle(SI32 unique, SI32 kind);

private:
    bool ReadRows(class TextTableReader& table);
    struct cltCityHallPart* CityHallRecord(SI32 unique);
    class cltCharCommon* Guardian(SI32 unique, bool castle);
    bool SetGuardianValue(SI32 unique, bool castle, SI32 what, SI32 value);
    void KillGuardian(SI32 unique, bool castle, SI32 kind);
    void VillageStep(cltVillageInfo& village);
    void GuardianStep(cltVillageInfo& village);
    void KingMonument(cltVillageInfo& village);
    void SummonGuardian(cltVillageInfo& village, struct cltCityHallPart& hall, bool castle);
    void StoreGuardian(cltVillageInfo& village, struct cltCityHallPart& hall, bool castle);
    void SetGuardian(SI32 village, struct cltCityHallPart& hall, bool castle, SI32 kind, SI32 life, SI32 mana,
                     SI32 level);

    cltStrManager* m_managers[kStructureManagerCount] = {};
    UI32 m_uiCountTime = 0;
};
