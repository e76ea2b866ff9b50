/*
 * Fills the client map's hook set with lambdas that look up the managers anew on each call, so
 * nothing is held between calls. Without a client or the manager they need they do nothing. The
 * map receives each character as a small record of copied values, handed to its visitor one at a
 * time.
 */
#include "common/characters/CharMapDrawAnswers.h"

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/map/MapClientServices.h"
#include "common/records/BasicRecords.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"

void InstallMapDrawAnswers() {
    cltMapClientServices& hooks = MapClientServices();
    hooks.ForEachActiveChar = [](const std::function<void(const sMapSceneChar&)>& visit) {
        cltCharManager* cm = pclClient ? MainManager<cltCharManager>() : nullptr;
        if (!cm) return;
        for (SI32 i = 0;; ++i) {
            const SI32 id = cm->GetActiveId(i);
            // Id 0 ends the active list, while an id that fails the validity check is only
            // skipped, so the characters behind it are still visited.
            if (id == 0) return;
            const cltCharCommon* c = cm->IsValidCharId(id) ? cm->GetChar(id) : nullptr;
            if (!c) continue;
            sMapSceneChar scene;
            scene.siId = id;
            scene.siX = c->GetX();
            scene.siY = c->GetY();
            const cltKindInfo* kind = MainManager<cltKindInfoSet>() ? MainManager<cltKindInfoSet>()->GetKindInfo(c->GetKind()) : nullptr;
            // A character whose kind has no record is still visited, with 0 as its attributes.
            scene.uiKindAtb = kind ? kind->uiAtb : 0;
            scene.siIdentityType = c->GetIdentity().uiIdentity;
            // Both tests are needed: a summon that belongs to another player must not count as the
            // client's own.
            scene.bOwnSummon = c->IsSummon() && pclClient->IsMyId(c->GetIdentity().siOwnerCharUnique);
            scene.bDead = c->GetCurrentOrder() == ORDER_DEAD;
            visit(scene);
        }
    };
    // the notice colour of the client's own screen notices, with no shadow
    hooks.SetMsg = [](const char* text) {
        if (pclClient && MainManager<cltScreenMsg>()) MainManager<cltScreenMsg>()->SetMsg(text, nullptr, 0xDCDCDC, 0);
    };
    hooks.DrawChar = [](SI32 id) {
        cltCharManager* cm = pclClient ? MainManager<cltCharManager>() : nullptr;
        if (cltCharClient* c = cm ? cm->GetCharClient(id) : nullptr) c->Draw();
    };
}
