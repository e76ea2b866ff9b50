#pragma once
// What the item manager asks of the characters for the summon equipment test: the summon character
// of a person and the parameter calculation of a summon. The character manager installs its own;
// until then no person has a summon character, and a summon's parameters are the abilities of its
// record (no equipment, no kind bonus).
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct sSummon;
class cltKindInfo;

struct cltItemCharServices {
    // The character id of the person's summon; 0 when it has none.
    std::function<SI32(SI32 personCharId)> GetSummonCharId;
    // Strength, dexterity and magic of the summon's computed parameters (ability block and kind).
    std::function<void(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex, SI32& mag)>
        CalcSummonAbility;

    SI32 SummonCharId(SI32 personCharId) const { return GetSummonCharId ? GetSummonCharId(personCharId) : 0; }
    void SummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex, SI32& mag) const;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetSummonCharId", static_cast<bool>(GetSummonCharId));
        visit("CalcSummonAbility", static_cast<bool>(CalcSummonAbility));
    }
};

// The one set the item manager asks.
cltItemCharServices& ItemCharServices();
