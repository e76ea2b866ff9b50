/*
 * Draws prizes for item boxes and asks the database to exchange the box for them. A request that
 * yields an item has it built by MakePrize, finds it a place and sends one database request; the
 * handlers themselves work on copies of the box. The amber and select boxes take two steps, and
 * the first leaves its result on the character (the rolls, or the list number) for the second to
 * compare with the client's claim. A failed test ends the request without an answer.
 */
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
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/core/cltNewSelectBoxMgr.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

constexpr SI32 kInvFirst = 15, kInvLast = 78;
constexpr SI32 kMaxCount = 10000;
constexpr SI32 kAmberTotal = 1000;
// The take's least body: the box, the place byte, the count and the unique.
constexpr UI16 kAmberTakeBody = 10;

// A weighted draw of r = rand() % total.
const sBoxPrize* Draw(std::span<const sBoxPrize> table) {
    // An empty table has total 0 and yields null here, before the modulo could divide by zero.
    const SI32 total = WeightTotal(table);
    return total > 0 ? DrawWeighted(table, platform::GameRand() % total) : nullptr;
}

// The prize made as an item: the unique known, its days (the entry's, else the item's own), the count
// kept in 0..10,000 and no start date.
bool MakePrize(const cltItemManager* items, SI32 unique, SI32 count, SI32 days, cltItem* out) {
    // A unique outside 1..29999 or without item data makes no prize, and out is not touched on
    // this path.
    const cltItemInfo* info = items && unique > 0 && unique < 30000 ? items->GetItemInfo(unique) : nullptr;
    if (!info) return false;
    if (days == 0) days = info->clItem.uiDateUseDay;
    SI16 grade = 0;
    // MakeRandItem is not const, while the callers hold the manager through a const pointer, hence
    // the cast.
    if (!const_cast<cltItemManager*>(items)->MakeRandItem(unique, out, 0, 0, &grade, 0, 0, 0, 0, 0, days)) return false;
    out->SetItemNum(std::clamp(count, 0, kMaxCount));
    out->uiDateYear = out->uiDateMonth = out->uiDateDay = 0;
    return true;
}

void DoMsg_GAMEMSG_REQUEST_OPENBIGITEMBOX(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgSlotItemPair>(msg, kPacketHeaderSize);
    const SI16 boxSlot = body.siSlot1, keySlot = body.siSlot2;
    cltSlotGuard guard(server, *c);
    // the box and the key are the slots' own, not what the client names
    if (!cltSlotGuard::IsSlot(boxSlot) || !cltSlotGuard::IsSlot(keySlot) || boxSlot == keySlot)
        return;
    const cltItem box = guard.Item(boxSlot), key = guard.Item(keySlot);
    // The client's item copies are compared with what the two slots hold now, so a request based
    // on an outdated view of the inventory ends here.
    if (box.siUnique <= 0 || !body.clItem1.IsSame(&box, false) || !body.clItem2.IsSame(&key, false)) return;
    // The key sets the odds of the grade, and the grade picks the item table. With key 8113 a draw
    // of 20 passes the first weight of 5, leaving 15, which falls within the next 30: grade 2. A
    // key without a table gives null and the request ends.
    const sBoxPrize* grade = Draw(BigBoxGrades(key.siUnique));
    if (!grade) return;
    // In a grade entry siUnique holds the grade number, not an item.
    const sBoxPrize* prize = Draw(BigBoxTable(grade->siUnique, server->IsCountrySwitch(Switch_Artifact)));
    const cltItemManager* items = guard.Items();
    cltItem made;
    if (!prize || !MakePrize(items, prize->siUnique, prize->siCount, prize->siDays, &made)) return;
    if (!c->HasEmptySlots(1, 5)) return;
    const SI32 slot = c->FindItemPlace(made, 5);
    // The place must be one of the 64 inventory slots 15..78; a negative result fails the same
    // test.
    if (slot < kInvFirst || slot > kInvLast) return;
    c->SetSlotValue(slot, static_cast<SI32>(server->CurrentClock));
    // Grade 1 alone is logged, which is why the grade passed to the text is a fixed 1.
    if (grade->siUnique == 1)
        if (cltLog* log = MainManager<cltLog>(server))
            log->Write("Config\\BigItemBoxGet.Txt",
                       "RareItem(Grade:%d) Get User : \t[%s]\t / RareItem Unique, Num : \t[%d]\t[%d] / Use Key Unique : \t[%d]", 1,
                       c->GetName(), static_cast<int>(made.siUnique), static_cast<int>(made.siItemNum),
                       static_cast<int>(key.siUnique));
    // One request carries the box with its slot, the key with its slot and the new item with its
    // place, so the whole exchange is asked for at once.
    sDBRequest_OpenBoxItem request(guard.PersonId(), boxSlot, box);
    request.clHead.usCharID = 0;
    request.siValue = keySlot;
    request.clEmpty = key;
    request.siPos1 = static_cast<SI16>(slot);
    request.clItem1 = made;
    request.bNotObject1 = items->IsObjectItem(made.siUnique) ? 1 : 0;
    SendDBRequest(server, 0, &request);
}

// Puts every place back to a default roll, so no earlier prize can be claimed through it.
void ClearAmberRolls(cltCharServer& c) { std::fill(std::begin(c.clAmberRoll), std::end(c.clAmberRoll), cltCharServer::sAmberRoll{}); }

void DoMsg_GAMEMSG_REQUEST_AMBERBOX_ROLL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgAmberBoxSelectItem>(msg, kPacketHeaderSize);
    if (body.siSlot < 0 || body.siSlot >= MAX_AMBERBOX_SLOT) return;
    const auto table = AmberBoxTable(body.siBoxUnique);
    if (table.empty()) return;
    const sAmberPrize* prize = DrawAmber(table, platform::GameRand() % kAmberTotal);
    if (!prize) return;
    // The count lies between the two bounds, both included: for 5..9 the modulo is 5, so 0..4 is
    // added to 5. With equal bounds the modulo is 1 and the count is fixed.
    const SI16 count = static_cast<SI16>(prize->siMinCount + platform::GameRand() % (prize->siMaxCount - prize->siMinCount + 1));
    // a new box's rolls start afresh
    if (c->siAmberRollBox != body.siBoxUnique) ClearAmberRolls(*c);
    c->siAmberRollBox = body.siBoxUnique;
    // A new roll for the same place replaces the earlier one, so the take accepts the latest.
    c->clAmberRoll[body.siSlot] = {prize->siUnique, count};
    const sDBRequest_AmberBoxRoll request(c->GetPersonID(), senderId, static_cast<UI8>(body.siSlot), count, prize->siUnique,
                                          body.siBoxUnique);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_AMBERBOX_TAKE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgPrefix<sMsgAmberBoxGet>(msg, kPacketHeaderSize);
    // Masking to the low byte gives 0..255, so the upper bound alone needs testing.
    const SI32 place = body.clSlot.siSlot & 0xFF;
    if (place >= MAX_AMBERBOX_SLOT || AmberBoxTable(body.siBoxUnique).empty()) return;
    const SI32 boxPos = c->GetPersonInfo()->clCharItem.GetItemPos(body.siBoxUnique);
    if (boxPos < 0) return;
    // only what this box rolled for the place
    const cltCharServer::sAmberRoll roll = c->clAmberRoll[place];
    if (c->siAmberRollBox != body.siBoxUnique || roll.siUnique <= 0 || roll.siUnique != body.clSlot.siItemUnique ||
        roll.siCount != body.clSlot.siCount)
        return;
    // Held-back changes are flushed ahead of the request that is built on the inventory's state.
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    cltItem box = c->GetPersonInfo()->clCharItem.clItem[boxPos];
    // The request names one box, even when the slot holds a pile of them.
    box.SetItemNum(1);
    if (roll.siCount < 1 || roll.siCount > kMaxCount) return;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    cltItem made;
    // Days of 0 give the prize the item's own days of use.
    if (!MakePrize(items, roll.siUnique, roll.siCount, 0, &made)) return;
    const SI32 slot = c->FindItemPlace(made, 5);
    if (slot < 0) return;
    // A place has to be found in either case, but it travels in the request just for an item that
    // can pile; other items go with -1.
    const bool pile = made.CanPile(items);
    const sDBRequest_AmberBoxTake request(c->GetPersonID(), senderId, static_cast<UI8>(place), static_cast<SI16>(boxPos), box,
                                          static_cast<SI16>(pile ? slot : -1), made, pile);
    // The rolls are dropped once the request is sent, so a second take finds nothing to match.
    // After a failed send they stay, and the take can be repeated.
    if (SendDBRequest(server, 0, &request)) {
        ClearAmberRolls(*c);
        c->siAmberRollBox = 0;
    }
}

constexpr SI32 kSelectBox = 13340;

// The select box in the sender's inventory (15..78), -1 when it holds none.
SI32 SelectBoxPos(cltCharServer& c) { return c.GetPersonInfo()->clCharItem.GetItemPos(kSelectBox); }

// 8184: the list chosen is kept and its items shown.
void DoMsg_GAMEMSG_REQUEST_NEWSELECTBOX_OPEN(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgNewSelectBox>(msg, kPacketHeaderSize);
    sMsgNewSelectBoxList answer{};
    const cltNewSelectBoxMgr* table = server->pclNewSelectBoxMgr.get();
    // GetUniques both tests the list number and fills the answer's items, so an unknown list ends
    // the request before the sender is looked up.
    if (!table || body.siBoxItemUnique != kSelectBox || !table->GetUniques(body.siBoxNumber, answer.siItemUnique)) return;
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || SelectBoxPos(*c) < 0 || !c->HasEmptySlots(1, 5)) return;
    // The take accepts this list number alone, so the client has to open a list before it can draw
    // from it.
    c->siNewSelectBoxList = body.siBoxNumber;
    answer.siBoxItemUnique = body.siBoxItemUnique;
    answer.siBoxNumber = body.siBoxNumber;
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_NEWSELECTBOX_LIST>(answer);
    c->SendNetMsg(out);
}

// 8186: one entry of the list last opened drawn by its weights, the box taken for it.
void DoMsg_GAMEMSG_REQUEST_NEWSELECTBOX_TAKE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const cltNewSelectBoxMgr* table = server->pclNewSelectBoxMgr.get();
    if (!c || !table) return;
    const auto body = MsgValue<sMsgNewSelectBox>(msg, kPacketHeaderSize);
    const SI32 list = body.siBoxNumber;
    if (list < 1 || list > cltNewSelectBoxMgr::kLists || list != c->siNewSelectBoxList || body.siBoxItemUnique != kSelectBox)
        return;
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    const sNewSelectBoxEntry* entry = table->Pick(list, platform::GameRand() % cltNewSelectBoxMgr::kWeightTotal);
    // The box is looked up anew, since it may have left the inventory after the list was opened.
    const SI32 boxPos = SelectBoxPos(*c);
    if (!entry || boxPos < 0) return;
    cltItem box = c->GetPersonInfo()->clCharItem.clItem[boxPos];
    box.SetItemNum(1);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    cltItem made;
    // Negative days count as 0, which MakePrize turns into the item's own days.
    if (!MakePrize(items, entry->siUnique, entry->siCount, std::max<SI32>(entry->siDays, 0), &made)) return;
    const SI32 slot = c->FindItemPlace(made, 5);
    if (slot < 0) return;
    const sDBRequest_NewSelectBoxTake request(c->GetPersonID(), static_cast<SI16>(senderId), static_cast<SI16>(list), box,
                                              static_cast<SI16>(boxPos), made, static_cast<SI16>(slot), made.CanPile(items),
                                              entry->siValue);
    SendDBRequest(server, 0, &request);
}

// The request has a row in the table, but nothing is done with it.
void DoMsg_GAMEMSG_REQUEST_NEWYEARGIFT(cltServer*, const UI8*, SI32) {}

// For the select box, message and handler names do not pair up: the SELECT message opens a list
// and the OPEN message takes the prize. The last value of a row is the least body length.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_OPENBIGITEMBOX, "DoMsg_GAMEMSG_REQUEST_OPENBIGITEMBOX", &DoMsg_GAMEMSG_REQUEST_OPENBIGITEMBOX,
     sizeof(sMsgSlotItemPair)},
    {GAMEMSG_REQUEST_AMBERBOX_SELECT_ITEM, "DoMsg_GAMEMSG_REQUEST_AMBERBOX_ROLL", &DoMsg_GAMEMSG_REQUEST_AMBERBOX_ROLL,
     sizeof(sMsgAmberBoxSelectItem)},
    {GAMEMSG_REQUEST_AMBERBOX_GET, "DoMsg_GAMEMSG_REQUEST_AMBERBOX_TAKE", &DoMsg_GAMEMSG_REQUEST_AMBERBOX_TAKE, kAmberTakeBody},
    {GAMEMSG_REQUEST_NEWSELECTBOX_SELECT, "DoMsg_GAMEMSG_REQUEST_NEWSELECTBOX_OPEN", &DoMsg_GAMEMSG_REQUEST_NEWSELECTBOX_OPEN,
     sizeof(sMsgNewSelectBox)},
    {GAMEMSG_REQUEST_NEWSELECTBOX_OPEN, "DoMsg_GAMEMSG_REQUEST_NEWSELECTBOX_TAKE", &DoMsg_GAMEMSG_REQUEST_NEWSELECTBOX_TAKE,
     sizeof(sMsgNewSelectBox)},
    {GAMEMSG_REQUEST_NEWYEARGIFT, "DoMsg_GAMEMSG_REQUEST_NEWYEARGIFT", &DoMsg_GAMEMSG_REQUEST_NEWYEARGIFT, sizeof(SI32)},
};

}  // namespace

ServerRequestRows BoxRequestRows() { return kRows; }
