/*
 * Keeps the single set of character hooks and works out a summon's abilities, from the hook if one
 * is installed, else from the record.
 */
#include "common/items/ItemCharServices.h"

#include "common/records/SummonInfo.h"

void cltItemCharServices::SummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex,
                                        SI32& mag) const {
    if (CalcSummonAbility) {
        CalcSummonAbility(summon, kind, str, dex, mag);
        return;
    }
    str = summon.clIP.clBA.siStr;
    dex = summon.clIP.clBA.siDex;
    mag = summon.clIP.clBA.siMag;
}

cltItemCharServices& ItemCharServices() {
    static cltItemCharServices services;
    return services;
}
