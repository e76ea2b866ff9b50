// An item of a slot used: at once on the server character for the items that act at once (food,
// medicine and the first-action items), else through the database manager.
#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/cltServer.h"

namespace {

constexpr UI32 kMaxDBDelayMs = 3000;
constexpr SI32 kBlockedStatus = 32;
// The item types whose uses take effect at once (food, medicine, seafood).
constexpr SI64 kAtOnceTypeAtb = 0x4;

bool IsAmmo(SI32 unique) { return unique == 7850 || unique == 7855 || unique == 13600 || unique == 13601; }

}  // namespace

bool cltServer::UseItemInSlot(SI32 charId, SI32 slot, SI32 unique) {
    if (siDBDelay > kMaxDBDelayMs) return false;
    cltCharManager* chars = MainManager<cltCharManager>(this);
    auto* c = chars ? dynamic_cast<cltCharServer*>(chars->GetValidChar(charId)) : nullptr;
    cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    if (!person || (c->clStatus.siStatus & kBlockedStatus) != 0) return false;
    if (slot < 0 || slot >= MAX_ITEM_PER_PERSON) return false;
    const cltItem& held = person->clCharItem.clItem[slot];
    if (held.siUnique <= 0 || held.siUnique != unique) return false;
    // a certificate or a part that cannot take effect stays in the slot
    if (!c->CanSendHorseItemUse(held)) return false;
    SI32 reason = 0;
    if (!c->CheckUseItem(&held, &reason) || IsAmmo(unique)) return false;
    // an item the open shop offers as many of as the slot holds stays for the shop
    if (c->uiPersonalShop[0] != 0 || c->uiPersonalShop[1] != 0)
        for (const cltItem& offered : c->clShopData.clItem)
            if (offered.siUnique == unique && offered.siItemNum >= held.siItemNum) return false;
    cltItem one = held;
    one.SetItemNum(1);
    const cltItemManager* items = MainManager<cltItemManager>(this);
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    const cltItemType* type = info && items ? items->GetItemTypeInfo(info->siType) : nullptr;
    const bool atOnce = (type && type->IsAtb(kAtOnceTypeAtb)) || (info && (info->uiAtb & ITEMINFOATB_FIRSTACTION));
    if (!atOnce) {
        const sDBRequest_UseItem request(static_cast<UI16>(charId), c->GetPersonID(), static_cast<SI16>(slot), one, 0);
        return SendDBMsg(0, &request, sizeof request);
    }
    if (!c->UseItem(one, slot)) return false;
    c->AddItemChange(unique, -1, slot);
    // the last piece: the database hears of it at once, before the slot is empty
    if (held.siItemNum == 1) c->FlushItemChanges();
    cltItem left = held;
    left.Decrease(1);
    c->PutItem(slot, left);
    return true;
}
