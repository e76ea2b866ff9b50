/*
 * Resolves attack-type names through the main object's table.
 */
#include "common/records/KindServices.h"

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "common/records/cltAttackTypeInfo.h"

cltKindServices& KindServices() {
    static cltKindServices services;
    return services;
}

SI32 cltKindServices::FindAttackType(const char* name) const {
    // The main object is tested before its table is asked for; when either is missing the answer
    // is -1.
    const cltAttackTypeInfo* types = pclClient ? MainManager<cltAttackTypeInfo>() : nullptr;
    return types ? types->Find(name) : -1;
}
