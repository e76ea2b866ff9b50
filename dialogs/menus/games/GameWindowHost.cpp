/*
 * Carries a mini-game's requests to the client, the player's items and the window that hosts the
 * game. The client is looked up again for each call that needs it; while there is none, messages
 * and sounds are dropped and images come back null.
 */
#include "dialogs/menus/games/GameWindowHost.h"

#include "client/DialogClient.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/InventoryCommon.h"
#include "interface/CButton.h"
#include "interface/CDialogController.h"

void cltGameWindowHost::SendGameMsg(cltMsg& msg) {
    if (cltCommonLogic* c = ClientLogic()) c->SendMsg(msg);
}

void cltGameWindowHost::PlayGameSound(const char* name) {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}

void cltGameWindowHost::CloseHost() { m_window.DeleteDialog(); }

SI32 cltGameWindowHost::ItemCount(SI32 unique) {
    const cltPersonInfo* person = inventory::Person();
    // Without a person record the player counts as having none.
    return person ? person->clCharItem.GetItemNum(unique) : 0;
}

void cltGameWindowHost::EnableSpinButton(bool on) {
    if (pclSpinButton) pclSpinButton->Enable(on);
}

const CSprFile* cltGameWindowHost::GlobalImage(SI32 index) {
    cltCommonLogic* c = ClientLogic();
    return c ? c->GetGlobalSpr(index) : nullptr;
}
