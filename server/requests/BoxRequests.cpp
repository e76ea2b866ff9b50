#include "server/requests/BoxRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "server/core/cltServer.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

constexpr SI32 kInvFirst = 15, kInvLast = 78;
constexpr SI32 kMaxCount = 10000;

// A weighted draw of r = rand() % total.
const sBoxPrize* Draw(std::span<const sBoxPrize> table) {
    const SI32 total = WeightTotal(table);
    return total > 0 ? DrawWeighted(table, platform::GameRand() % total) : nullptr;
}

// The prize made as an item: the unique known, its days (the entry's, else the item's own), the count
// kept in 0..10,000 and no start date.
bool MakePrize(const cltItemManager* items, SI32 unique, SI32 count, SI32 days, cltItem* out) {
    const cltItemInfo* info = items && unique > 0 && unique < 30000 ? items->GetItemInfo(unique) : nullptr;
    if (!info) return false;
    if (days == 0) days = info->clItem.uiDateUseDay;
    SI16 grade = 0;
    if (!const_cast<cltItemManager*>(items)->MakeRandItem(unique, out, 0, 0, &grade, 0, 0, 0, 0, 0, days)) return false;
    out->SetItemNum(std::clamp(count, 0, kMaxCount));
    out->uiDateYear = out->uiDateMonth = out->uiDateDay = 0;
    return true;
}

// 358: the box's slot and item, the key's slot and item.
struct sOpenBigBoxBody {
    SI16 siBoxSlot;
    UI8 uiPad0[2];
    cltItem clBox;
    SI16 siKeySlot;
    UI8 uiPad1[2];
    cltItem clKey;
};
static_assert(sizeof(sOpenBigBoxBody) == 176 && offsetof(sOpenBigBoxBody, clKey) == 92);

void DoMsg_GAMEMSG_REQUEST_OPENBIGITEMBOX(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sOpenBigBoxBody>(msg, kPacketHeaderSize);
    cltSlotGuard guard(server, *c);
    // the box and the key are the slots' own, not what the client names
    if (!cltSlotGuard::IsSlot(body.siBoxSlot) || !cltSlotGuard::IsSlot(body.siKeySlot) || body.siBoxSlot == body.siKeySlot)
        return;
    const cltItem box = guard.Item(body.siBoxSlot), key = guard.Item(body.siKeySlot);
    if (box.siUnique <= 0 || !body.clBox.IsSame(&box, false) || !body.clKey.IsSame(&key, false)) return;
    const sBoxPrize* grade = Draw(BigBoxGrades(key.siUnique));
    if (!grade) return;
    const sBoxPrize* prize = Draw(BigBoxTable(grade->siUnique, server->IsCountrySwitch(Switch_Artifact)));
    const cltItemManager* items = guard.Items();
    cltItem made;
    if (!prize || !MakePrize(items, prize->siUnique, prize->siCount, prize->siDays, &made)) return;
    if (!c->HasEmptySlots(1, 5)) return;
    const SI32 slot = c->FindItemPlace(made, 5);
    if (slot < kInvFirst || slot > kInvLast) return;
    c->SetSlotValue(slot, static_cast<SI32>(server->CurrentClock));
    if (grade->siUnique == 1)
        if (cltLog* log = MainManager<cltLog>(server))
            log->Write("Config\\BigItemBoxGet.Txt",
                       "RareItem(Grade:%d) Get User : \t[%s]\t / RareItem Unique, Num : \t[%d]\t[%d] / Use Key Unique : \t[%d]", 1,
                       c->GetName(), static_cast<int>(made.siUnique), static_cast<int>(made.siItemNum),
                       static_cast<int>(key.siUnique));
    sDBRequest_OpenBoxItem request(guard.PersonId(), body.siBoxSlot, box);
    request.clHead.usCharID = 0;
    request.siValue = body.siKeySlot;
    request.clEmpty = key;
    request.siPos1 = static_cast<SI16>(slot);
    request.clItem1 = made;
    request.bNotObject1 = items->IsObjectItem(made.siUnique) ? 1 : 0;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_NEWYEARGIFT(cltServer*, const UI8*, SI32) {}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_OPENBIGITEMBOX, "DoMsg_GAMEMSG_REQUEST_OPENBIGITEMBOX", &DoMsg_GAMEMSG_REQUEST_OPENBIGITEMBOX,
     sizeof(sOpenBigBoxBody)},
    {GAMEMSG_REQUEST_NEWYEARGIFT, "DoMsg_GAMEMSG_REQUEST_NEWYEARGIFT", &DoMsg_GAMEMSG_REQUEST_NEWYEARGIFT, sizeof(SI32)},
};

}  // namespace

ServerRequestRows BoxRequestRows() { return kRows; }
