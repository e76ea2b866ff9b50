/*
 * Hands out one shared set of hooks and reports to a visitor, by name, whether each is filled.
 */
#include "client/input/ClientCommandServices.h"

void cltClientCommandServices::VisitHooks(const NHookVisitor& visit) const {
#define VARDUN_COMMAND_HOOK(name) visit(#name, static_cast<bool>(name))
    VARDUN_COMMAND_HOOK(ForEachHuntGroundOfKind);
#undef VARDUN_COMMAND_HOOK
}

cltClientCommandServices& ClientCommandServices() {
    static cltClientCommandServices services;
    return services;
}
