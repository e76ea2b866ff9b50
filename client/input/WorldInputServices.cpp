/*
 * Holds the single shared set of world-input hooks and tells a visitor, by name, whether each is
 * filled.
 */
#include "client/input/WorldInputServices.h"

cltWorldInputServices& WorldInputServices() {
    static cltWorldInputServices services;
    return services;
}

void cltWorldInputServices::VisitHooks(const NHookVisitor& visit) const {
    visit("GetStructureValue", static_cast<bool>(GetStructureValue));
}
