/*
 * Connects the map's event hooks to the characters. The hooks that work on existing characters
 * look the table up when they are called, and a missing table or an id without a character turns
 * the call into nothing, 0 or false. CreateNPC goes straight to the server character's static
 * function instead.
 */
#include "common/characters/CharMapEventAnswers.h"

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/MapEventServices.h"
#include "common/records/BasicRecords.h"

namespace {

cltCharManager* Table() { return pclClient ? MainManager<cltCharManager>() : nullptr; }

cltCharCommon* Valid(SI32 id) {
    cltCharManager* cm = Table();
    return cm && cm->IsValidCharId(id) ? cm->GetChar(id) : nullptr;
}

// The request a warp leaves with the character, as the characters' own warps set it.
constexpr SI32 kWarpRequestValue = 3000;

}  // namespace

void InstallMapEventAnswers() {
    cltMapEventServices& hooks = MapEventServices();
    hooks.SendToChar = [](SI32 id, cltMsg& msg) {
        if (cltCharCommon* c = Valid(id)) c->SendNetMsg(msg);
    };
    hooks.SendToAllChars = [](cltMsg& msg) {
        if (cltCharManager* cm = Table()) cm->SendMsgToAllChars(msg);
    };
    hooks.SendToGuild = [](cltMsg& msg, SI32 guildUnique, const char* guildName) {
        if (cltCharManager* cm = Table()) cm->SendMsgToGuild(msg, guildUnique, guildName);
    };
    hooks.WarpChar = [](SI32 id, const sWarpInfo& warp) {
        cltCharManager* cm = Table();
        cltCharServer* c = cm ? cm->GetCharServer(id) : nullptr;
        if (!c) return;
        // The request is stored first because WarpToMap is not handed the warp record.
        c->SetMoveRequest(warp, kWarpRequestValue);
        c->WarpToMap(0);
    };
    hooks.ClearWarpRequest = [](SI32 id) {
        if (cltCharCommon* c = Valid(id)) c->ClearMoveRequest();
    };
    hooks.GetPartyUnique = [](SI32 id) {
        const cltCharCommon* c = Valid(id);
        // The answer 0 stands for an id that is not live as well as for a stored party index of 0.
        return c ? static_cast<SI32>(c->siPartyIndex) : 0;
    };
    hooks.CreateNPC = [](SI32 kind, SI32 mapIndex, SI32 x, SI32 y) {
        return cltCharServer::CreateNPC(kind, mapIndex, x, y);
    };
    hooks.RemoveNPC = [](SI32 id) {
        cltCharManager* cm = Table();
        cltCharServer* c = cm ? cm->GetCharServer(id) : nullptr;
        if (!c) return false;
        // The character does its own removal while it is still in the table; c must not be used
        // after DeleteChar.
        c->RemoveNPC();
        return cm->DeleteChar(id) != 0;
    };
}
