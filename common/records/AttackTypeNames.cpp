/*
 * Finds an attack type by name through the main object's table, fetched anew on each call; -1
 * while pclClient or the table is null.
 */
#include "common/records/AttackTypeNames.h"

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "common/records/cltAttackTypeInfo.h"

cltAttackTypeNames& AttackTypeNames() {
    static cltAttackTypeNames names;
    return names;
}

SI32 cltAttackTypeNames::FindAttackType(const char* name) const {
    const cltAttackTypeInfo* types = pclClient ? MainManager<cltAttackTypeInfo>() : nullptr;
    return types ? types->Find(name) : -1;
}
