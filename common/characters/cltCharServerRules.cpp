// The server character's parts of the shared rules: the ammunition a shot spends, a delivery quest's
// items taken and the fishing order's catch and bait. The client's characters keep the base's empty
// steps.
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/QuestClearCond.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"

namespace {

constexpr SI32 AMMO_ARROW_ENDLESS = 13600;
constexpr SI32 AMMO_BULLET_ENDLESS = 13601;
// the bag and the delivery positions a quest takes its items from
constexpr SI32 BAG_FIRST = 15;
constexpr SI32 DELIVERY_LAST = 78;

}  // namespace

void cltCharServer::UseAmmo() {
    if (!pclCM) return;
    if (IsSummon()) {
        SI32 ammo = 0;
        const SI32 owner = GetParentCharId();
        if (!GetSummonAmmoItem(GetSummonIndex(), &ammo) || ammo == 0 || ammo == AMMO_ARROW_ENDLESS ||
            ammo == AMMO_BULLET_ENDLESS || !owner)
            return;
        cltCharCommon* ownerChar = pclCM->GetChar(owner);
        cltPersonInfo* info = ownerChar->GetPersonInfo();
        cltItemList15* equip = info ? info->clSummonInfo.GetEquipItems(GetSummonIndex()) : nullptr;
        if (!equip) return;
        for (SI32 slot = 0; slot < MAX_SHAPE_ITEM; ++slot) {
            cltItem& item = equip->clItem[slot];
            if (item.siUnique != ammo) continue;
            // the owner's tables carry its summons' ammunition to the database
            ownerChar->SpendSummonAmmo(GetSummonIndex(), slot, item);
            sSummonItemChange change;
            change.Set(GetSummonIndex(), slot, &item);
            cltMsg msg(kMsgSummonItemChange, sizeof change, &change);
            ownerChar->SendNetMsg(msg);
            return;
        }
        return;
    }
    SI32 ammo = 0;
    if (!IsPersonCharUnique(siCharUnique) || !GetAmmoItem(&ammo) || ammo == 0 || ammo == AMMO_ARROW_ENDLESS ||
        ammo == AMMO_BULLET_ENDLESS || !pclCI)
        return;
    for (SI32 pos = 0; pos < MAX_SHAPE_ITEM; ++pos) {
        cltItem& item = pclCI->clCharItem.clItem[pos];
        if (item.siUnique != ammo) continue;
        SpendAmmo(pos, item);
        sPersonItemChange change;
        change.Set(pos, 0, 0, 0, &item, 0, 0);
        cltMsg msg(kMsgPersonItemChange, sizeof change, &change);
        SendNetMsg(msg);
        return;
    }
}

bool cltCharServer::TakeQuestItems(const cltQuestClearCond* cond) {
    if (!cond || cond->siKind != 2 || !pclCI) return true;
    SI32 left = cond->siCount;
    for (SI32 pos = BAG_FIRST; pos <= DELIVERY_LAST && left > 0; ++pos) {
        cltItem& item = pclCI->clCharItem.clItem[pos];
        if (item.siUnique == 0 || item.siUnique != cond->siParam) continue;
        const SI32 take = item.siItemNum < left ? item.siItemNum : left;
        // the database takes the items too, else they come back at the next log-in; an emptied
        // position goes at once, before another item can be placed there
        AddItemChange(item.siUnique, -take, pos);
        if (take == item.siItemNum) FlushItemChanges();
        item.Decrease(take);
        sPersonItemChange change;
        change.Set(pos, 0, 0, 0, &item, 0, 0);
        cltMsg msg(kMsgPersonItemChange, sizeof change, &change);
        SendNetMsg(msg);
        left -= take;
    }
    return true;
}

bool cltCharServer::FishOrderStep() {
    const SI32 ownerUnique = clIdentity.siOwnerCharUnique;
    cltCharCommon* owner = nullptr;
    if (ownerUnique > 0 && pclCM) {
        const SI32 ownerId = pclCM->CharIdFromUnique(ownerUnique);
        if (pclCM->IsValidCharId(ownerId)) owner = pclCM->GetChar(ownerId);
    }
    // a summon fishes only beside its fishing owner
    if (owner && owner->GetCurrentOrder() != ORDER_FISH) {
        OrderStand(siID, 0);
        return false;
    }

    const bool person = IsPersonCharUnique(siCharUnique);
    if (!FishStep(person)) return true;
    if (person) {
        if (!(bAutoFish && UseBait(siFishBait))) FishStop();
        return true;
    }
    if (ownerUnique <= 0) return true;

    // a fishing summon takes its bait from its owner's inventory
    cltPersonInfo* ownerInfo = owner ? owner->GetPersonInfo() : nullptr;
    if (!ownerInfo) return false;
    const SI32 bait = owner->siFishBait;
    const SI32 pos = bait > 0 ? ownerInfo->clCharItem.FindItemPos(bait) : -1;
    if (pos < 0 || pos >= MAX_ITEM_PER_PERSON) return false;
    cltItem& item = ownerInfo->clCharItem.clItem[pos];
    owner->FlushItemChanges();
    if (item.siItemNum == 1) owner->FlushItemChanges();
    item.Decrease(1);
    sPersonItemChange change;
    change.Set(pos, 0, 0, 0, &item, 0, 0);
    cltMsg msg(kMsgPersonItemChange, sizeof change, &change);
    owner->SendNetMsg(msg);
    return true;
}
