/*
 * Serves three client requests about worn items: the NPC's price, the NPC's repair and a repair by
 * the sender's own skill. The NPC repair and RepairItem both compare the given item with the one
 * in the slot, wear down a copy through RepairWithLoss and hand that copy to the database in a
 * sDBRequest_RepairItem. The held slot is not written here. What differs is the loss, from a fixed
 * level for the NPC and from the repairer's total skill otherwise, and the price.
 */
#include "server/requests/RepairRequests.h"

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/SkillTotals.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

// The loss of a repair when the item names no making skill, and the NPC's skill level.
constexpr SI32 kUnskilledLoss = 60;
// Given to GetRepairLoss where a player's repair gives the total skill level, so the loss is the
// same whichever NPC is named.
constexpr SI32 kNPCRepairLevel = 30;
// Scaled by the NPC price rate in percent: a rate of 100 gives 20000, a rate of 150 gives 30000.
constexpr SI64 kFixedPriceBase = 20000;

// Null for an empty slot as well as for an unknown item. Callers may use the result untested only
// after IsRepairable has passed.
const cltItemInfo* InfoOf(const cltItemManager* items, const cltItem& item) {
    return items && item.siUnique > 0 ? items->GetItemInfo(item.siUnique) : nullptr;
}

// Known, and of a type that can be repaired.
bool IsRepairable(const cltItemManager* items, const cltItem& item) {
    return InfoOf(items, item) && item.IsSealingType(items);
}

void DoMsg_GAMEMSG_REQUEST_REPAIRPRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    // This is a quote: the price comes from the item in the message, and nothing is charged or
    // changed.
    const auto item = MsgValue<cltItem>(msg, kPacketHeaderSize);
    if (item.siUnique <= 0) return;
    const SI64 price = GetRepairPrice(MainManager<cltItemManager>(server), item);
    if (price <= 0) return;
    sMsgNPCRepairPrice answer{};
    answer.siItemUnique = item.siUnique;
    answer.siPrice = price;
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_NPCREPAIR_INFO>(answer);
    c->SendNetMsg(out);
}

// 314: the NPC's id, the slot and the client's copy of its item.
struct sNPCRepairBody {
    SI32 siNPCId;
    SI16 siSlot;
    UI8 uiPad[2];
    cltItem clItem;
};
// The body is copied byte for byte from the message, so the layout is fixed: 4 + 2 + 2 bytes bring
// the item to offset 8.
static_assert(sizeof(sNPCRepairBody) == 92 && offsetof(sNPCRepairBody, clItem) == 8);

void DoMsg_GAMEMSG_REQUEST_NPCREPAIRITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltSlotGuard guard(server, *c);
    const auto body = MsgValue<sNPCRepairBody>(msg, kPacketHeaderSize);
    // The slot is tested first because it is used as an index; the comparison then refuses a copy
    // that differs from the held item.
    if (!cltSlotGuard::IsSlot(body.siSlot) || !body.clItem.IsSame(&guard.Item(body.siSlot), true)) return;
    const cltItemManager* items = guard.Items();
    if (!IsRepairable(items, body.clItem)) return;
    const SI32 loss = GetRepairLoss(kNPCRepairLevel);
    // InfoOf cannot be null here, as IsRepairable has passed. A fixed-price item takes the flat
    // price, any other the banded one.
    const SI64 price = InfoOf(items, body.clItem)->siFixedPrice > 0 ? SI64{items->GetNPCPriceRate()} * kFixedPriceBase / 100
                                                                     : GetRepairPrice(items, body.clItem);
    if (price <= 0) return;
    cltItem repaired = body.clItem;
    if (!RepairWithLoss(items, repaired, loss)) return;
    cltCharManager* chars = MainManager<cltCharManager>(server);
    cltCharCommon* npc = chars ? chars->GetValidChar(body.siNPCId) : nullptr;
    if (!npc) return;
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    const cltMapCommon* npcMap = maps ? maps->GetMap(npc->GetMapIndex()) : nullptr;
    // The 0 stands where RepairItem passes the repairer's person id. The NPC's map supplies the
    // last value, 0 when it has no map.
    const sDBRequest_RepairItem request(guard.CharId(), guard.PersonId(), body.siSlot, repaired, 0, price,
                                        npcMap ? npcMap->GetMapTypeUnique() : 0);
    // the total counts what was charged: a repair the link did not take charged nothing
    if (SendDBRequest(server, 0, &request)) {
        cltMoney charged;
        charged.Set(price);
        server->clNPCRepairMoney.Increase(&charged);
    }
}

void DoMsg_GAMEMSG_REQUEST_REPAIRITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI32 slot = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!cltSlotGuard::IsSlot(slot)) return;
    const cltItem item = c->GetPersonInfo()->clCharItem.clItem[slot];
    bool wrong = false;
    // Only a refusal flagged as wrong sends the slot to the client again; others, such as an item
    // at full durability, end silently.
    if (!RepairItem(server, senderId, senderId, slot, item, 0, &wrong) && wrong) c->SendItemSlot(slot, 0, 0, 0);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_NPCREPAIR_PRICE, "DoMsg_GAMEMSG_REQUEST_REPAIRPRICE", &DoMsg_GAMEMSG_REQUEST_REPAIRPRICE, sizeof(cltItem)},
    {GAMEMSG_REQUEST_NPCREPAIR, "DoMsg_GAMEMSG_REQUEST_NPCREPAIRITEM", &DoMsg_GAMEMSG_REQUEST_NPCREPAIRITEM,
     sizeof(sNPCRepairBody)},
    {GAMEMSG_REQUEST_REPAIRITEM, "DoMsg_GAMEMSG_REQUEST_REPAIRITEM", &DoMsg_GAMEMSG_REQUEST_REPAIRITEM, sizeof(SI32)},
};

}  // namespace

SI64 GetRepairPrice(const cltItemManager* items, const cltItem& item) {
    if (!IsRepairable(items, item) || !items->pclItemPrice) return 0;
    const cltItemPriceEntry* entry = items->pclItemPrice->GetEntry(item.siUnique);
    // only an item without a price entry repairs for nothing; any other costs at least 1
    if (!entry) return 0;
    struct Band {
        SI64 from;
        SI64 divisor;
    };
    // Worth is cut from the top band down, and each slice has its own divisor. A worth of
    // 1,000,000 gives 200,000 / 15 = 13,333, then 400,000 / 18 = 22,222, then 400,000 / 20 =
    // 20,000, together 55,555. The bands must stay in falling order, since worth is lowered to
    // each band's edge in turn.
    constexpr Band kBands[] = {{1200000, 12}, {800000, 15}, {400000, 18}, {0, 20}};
    SI64 worth = entry->siPrice, sum = 0;
    for (const Band& b : kBands) {
        if (worth <= b.from) continue;
        sum += (worth - b.from) / b.divisor;
        worth = b.from;
    }
    if (item.GetRareGrade() == 1) sum *= 3;
    else if (item.GetRareGrade() == 2) sum *= 2;
    // Integer division can leave nothing: a worth of 19 gives 19 / 20 = 0, which is raised to 1
    // because callers take 0 as a refusal.
    return sum == 0 ? 1 : sum;
}

bool RepairWithLoss(const cltItemManager* items, cltItem& item, SI32 loss) {
    if (!IsRepairable(items, item)) return false;
    // Signed, so that a loss above the maximum gives a negative number and is refused below
    // instead of wrapping round. With a maximum of 100 and a loss of 60 the item ends at 40 of 40;
    // with a maximum of 60 nothing would remain and the item stays unchanged.
    const SI32 max = static_cast<SI32>(item.GetMaxDurabilityBits());
    if (static_cast<SI32>(item.GetDurabilityBits()) >= max || max - loss <= 0) return false;
    item.SetMaxDurabilityBits(static_cast<UI32>(max - loss));
    item.SetDurabilityBits(static_cast<UI32>(max - loss));
    return true;
}

bool RepairItem(cltServer* server, SI32 repairerId, SI32 ownerId, SI32 slot, const cltItem& item, SI64 fee, bool* wrongItem) {
    if (wrongItem) *wrongItem = false;
    cltCharServer* repairer = GetRequestSender(server, repairerId);
    cltCharServer* owner = GetRequestSender(server, ownerId);
    if (!repairer || !owner || !cltSlotGuard::IsSlot(slot)) return false;
    const cltItem& held = owner->GetPersonInfo()->clCharItem.clItem[slot];
    if (!item.IsSame(&held, true)) {
        if (wrongItem) *wrongItem = true;
        return false;
    }
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (!IsRepairable(items, item)) return false;
    if (InfoOf(items, item)->siFixedPrice > 0) {
        if (wrongItem) *wrongItem = true;
        return false;
    }
    SI32 loss = kUnskilledLoss;
    // The repairer's skill and items count, not the owner's. An item without a making skill keeps
    // the unskilled loss.
    if (const SI32 skill = item.GetMakeSkill(items); skill > 0) {
        const cltPersonInfo* person = repairer->GetPersonInfo();
        loss = GetRepairLoss(GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem,
                                                MainManager<cltCharManager>(server), repairerId));
    }
    cltItem repaired = item;
    if (!RepairWithLoss(items, repaired, loss)) return false;
    const sDBRequest_RepairItem request(static_cast<UI16>(ownerId), owner->GetPersonID(), static_cast<SI16>(slot), repaired,
                                        repairer->GetPersonID(), fee, 0);
    // True means that the link took the request, not that the database has stored the repair.
    return SendDBRequest(server, 0, &request);
}

ServerRequestRows RepairRequestRows() { return kRows; }
