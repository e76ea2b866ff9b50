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

    // The notices sent to every character, until the server's notice send is built.
    std::vector<std::string> clSentNotices;

    static const char* FileName(UI32 serviceArea);

private:
    bool ReadRows(class TextTableReader& table);
    void VillageStep(cltVillageInfo& village);

    cltStrManager* m_managers[kStructureManagerCount] = {};
    UI32 m_uiCountTime = 0;
};
