/*
 * Looks up the local player's character and records afresh on each call and keeps nothing in
 * between. Player starts the chain: Person builds on it, PersonItem on Person and HasBag on
 * PersonItem. A missing client, manager or character in that chain comes out as null or false, so
 * callers test the one result they asked for.
 */
#include "dialogs/menus/InventoryCommon.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"

namespace inventory {

cltCharClient* Player() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(kPlayerId) : nullptr;
}

cltPersonInfo* Person() {
    const cltCharClient* me = Player();
    return me ? me->GetPersonInfo() : nullptr;
}

cltItemManager* Items() { return MainManager<cltItemManager>(); }

bool HasHorse() {
    const cltCharClient* me = Player();
    return me && me->HasHorse();
}

const cltItem* PersonItem(SI32 slot) {
    cltPersonInfo* person = Person();
    if (!person || slot < 0 || slot >= MAX_ITEM_PER_PERSON) return nullptr;
    return &person->clCharItem.clItem[slot];
}

bool HasBag(SI32 equipSlot) {
    const cltItem* item = PersonItem(equipSlot);
    // The record always has the slot; a unique of 0 marks it as empty.
    return item && item->siUnique != 0;
}

void Refuse(SI32 title, SI32 text) {
    DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

void PlaySound(const char* name) {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}

bool HasDialog(SI16 index) { return DialogHost().GetDialog(index) != nullptr; }

}  // namespace inventory
