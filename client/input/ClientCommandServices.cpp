#include "client/input/ClientCommandServices.h"

void cltClientCommandServices::VisitHooks(const NHookVisitor& visit) const {
#define VARDUN_COMMAND_HOOK(name) visit(#name, static_cast<bool>(name))
    VARDUN_COMMAND_HOOK(GetSecondChatByte);
    VARDUN_COMMAND_HOOK(GetSwapFlag);
    VARDUN_COMMAND_HOOK(GetMuteEnd);
    VARDUN_COMMAND_HOOK(GetChatChannel);
    VARDUN_COMMAND_HOOK(CheckWeaponSkill);
    VARDUN_COMMAND_HOOK(GetServerTime);
    VARDUN_COMMAND_HOOK(IsWebItemMallInUse);
    VARDUN_COMMAND_HOOK(GetMapMonsters);
#undef VARDUN_COMMAND_HOOK
}

cltClientCommandServices& ClientCommandServices() {
    static cltClientCommandServices services;
    return services;
}
