/*
 * Answers requests to use or change an inventory item and to swap the weapon or clothes slots in
 * use. Apart from plain use, the inventory handlers share a path: PassRequestTests finds the
 * sender, a cltSlotGuard tells whether the sender is busy and a slot is free, and the change is
 * made on a copy of the item. Unsealing and avatar options then write the inventory at once
 * through StoreSlot. Changes paid for with a consumed item just send the copy to the database and
 * leave the inventory's items as they are. The two swaps read nothing from the message.
 */
#include "server/requests/ItemUseRequests.h"

#include <cstdlib>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/characters/cltCharServer.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/GachaQueries.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Making.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/SentBodies.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {


constexpr SI32 kStretcher = 5400;     // the item that extends a dated item
constexpr SI32 kWeaponChanger = 5413; // the item that changes a weapon's value
// The days added to an item still running, and the whole new period of an expired one.
constexpr SI32 kExtendDays = 10;
constexpr SI32 kRareGradeStretchable = 5;
constexpr UI8 kAvatarMaxValue = 255;

// The item changed in place: stored by the database and shown to the client.
void StoreSlot(cltServer* server, const cltSlotGuard& guard, SI32 slot, const cltItem& item) {
    // The inventory is written first because the request below reads the slot back through the
    // guard; built earlier, it would store the old item.
    guard.Sender().PutItem(slot, item, eRecordNotice::Silent);
    const sDBRequest_SetItem request(guard.CharId(), guard.PersonId(), static_cast<SI16>(slot), guard.Item(slot));
    SendDBRequest(server, 0, &request);
    guard.Sender().SendItemSlot(slot, 0, 0, 0);
}

// The two slots of a change by a consumed item: both free, the item's slot holding the unique and
// the other the consumed unique.
bool PassesChange(const cltSlotGuard& guard, SI32 unique, SI32 itemSlot, SI32 usedSlot, SI32 usedUnique) {
    // The slot numbers come straight from the client, so IsFree is asked before either slot is
    // read. A unique below 1 is refused so that a request for 0 cannot match a slot whose unique
    // is 0, and equal slots are refused because one item cannot be both changed and consumed.
    if (unique < 1 || !guard.IsFree(itemSlot) || !guard.IsFree(usedSlot) || itemSlot == usedSlot) return false;
    const cltItem& used = guard.Item(usedSlot);
    return guard.Item(itemSlot).siUnique == unique && used.siUnique == usedUnique && used.siItemNum > 0;
}

// Puts the changed copy and the consumed item into one request, so that the database gets both
// halves of the change together. The inventory still holds the old items on return, so a caller
// must pass a finished copy and not expect to find it in the slot afterwards.
void SendChange(cltServer* server, const cltSlotGuard& guard, UI16 type, SI32 itemSlot, const cltItem& changed,
                SI32 usedSlot, SI32 usedUnique) {
    cltCharServer& c = guard.Sender();
    c.SetSlotValue(itemSlot, static_cast<SI32>(server->CurrentClock));
    c.SetSlotValue(usedSlot, static_cast<SI32>(server->CurrentClock));
    // The record names one piece whatever the stack holds: with 7 changers in the slot, siItemNum
    // is still sent as 1.
    cltItem used;
    used.InitUnique(usedUnique);
    used.siItemNum = 1;
    const sDBRequest_ChangeItemPair request(type, guard.CharId(), guard.PersonId(), static_cast<SI16>(itemSlot), changed,
                                            static_cast<SI16>(usedSlot), used);
    SendDBRequest(server, 0, &request);
}

// The body is a UI16 at offset 0 and an SI32 at offset 4. The two bytes between them are skipped,
// which is why the row asks for 8 bytes and not 6.
void DoMsg_GAMEMSG_REQUEST_USEITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    if (!PassRequestTests(server, senderId, {})) return;
    server->UseItemInSlot(senderId, MsgValue<UI16>(msg, kPacketHeaderSize), MsgValue<SI32>(msg, kPacketHeaderSize + 4));
}

// Extends a dated item at the cost of one kStretcher. The body is three SI32: the item's unique,
// its slot and the stretcher's slot. The unique travels along so that PassesChange can refuse a
// slot that no longer holds what the client saw there.
void DoMsg_GAMEMSG_REQUEST_EXTENDITEMDAYS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltSlotGuard guard(server, *c);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 itemSlot = MsgValue<SI32>(msg, kPacketHeaderSize + 4), usedSlot = MsgValue<SI32>(msg, kPacketHeaderSize + 8);
    if (guard.IsBusy() || !PassesChange(guard, unique, itemSlot, usedSlot, kStretcher)) return;
    cltItem item = guard.Item(itemSlot);
    const cltItemManager* items = guard.Items();
    const SI32 type = items ? items->GetItemType(unique) : 0;
    // An item without a period (uiDateUseDay 0) cannot be extended. For the others the country
    // switch picks the test: with it the type must lie from sword to shoes, without it the rare
    // grade must be 5 and the type is not asked.
    const bool stretchable = item.uiDateUseDay > 0 && (server->IsCountrySwitch(Switch_UseDayPlusRevitalize)
                                                           ? type >= ITEMTYPE_SWORD && type <= ITEMTYPE_SHOES
                                                           : item.GetRareGrade() == kRareGradeStretchable);
    SI32 days = 0;
    if (!stretchable || !server->GetItemRemainDays(&item, days)) return;
    // Zero days left still counts as running. A running item keeps its start date and gets a
    // longer period, so 30 days become 40. An expired one needs a new start date as well, because
    // 10 days added to the old period could still end in the past.
    if (days < 0) {
        // an expired item starts again today
        item.uiDateYear = static_cast<UI8>(server->sTime.wYear - 2000);
        item.uiDateMonth = static_cast<UI8>(server->sTime.wMonth);
        item.uiDateDay = static_cast<UI8>(server->sTime.wDay);
        item.uiDateUseDay = kExtendDays;
    } else {
        item.uiDateUseDay = static_cast<UI16>(item.uiDateUseDay + kExtendDays);
    }
    if (server->IsCountrySwitch(Switch_DateOverItemNoDestroy)) server->uiExpiredItemWord = 0;
    SendChange(server, guard, DBMSG_REQUEST_EXTENDITEMDAYS, itemSlot, item, usedSlot, kStretcher);
}

// The body as it lies in the message: four SI16, 8 bytes. The order of the members is the wire
// order and must stay.
struct sChangeWeaponValueBody {
    SI16 siUnique;
    SI16 siSlot;
    SI16 siValue;
    SI16 siUsedSlot;
};

// The test is on numbers, so a new type numbered between sword and shoes would pass as well; 39
// and 40 are listed on their own.
bool KeepsWeaponValue(SI32 type) { return (type >= ITEMTYPE_SWORD && type <= ITEMTYPE_SHOES) || type == 39 || type == 40; }

void DoMsg_GAMEMSG_REQUEST_CHANGEWEAPONVALUE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltSlotGuard guard(server, *c);
    const auto body = MsgValue<sChangeWeaponValueBody>(msg, kPacketHeaderSize);
    if (guard.IsBusy() || !PassesChange(guard, body.siUnique, body.siSlot, body.siUsedSlot, kWeaponChanger)) return;
    cltItem weapon = guard.Item(body.siSlot);
    const UI8 value = static_cast<UI8>(body.siValue & 0xFF);
    const SI32 type = guard.Items() ? guard.Items()->GetItemType(body.siUnique) : 0;
    // An item whose uiEnchantType is 0 has no value to change and is refused. So is a request for
    // the value the item already has, which would spend a changer for nothing.
    if (!KeepsWeaponValue(type) || weapon.uiEnchantType == 0 || weapon.uiEnchantType == value) return;
    weapon.uiEnchantType = value;
    SendChange(server, guard, DBMSG_REQUEST_CHANGEWEAPONVALUE, body.siSlot, weapon, body.siUsedSlot, kWeaponChanger);
}

// A draw from a to b (either order), a at least.
SI32 DrawBetween(SI32 a, SI32 b) { return a + platform::GameRand() % (std::abs(b - a) + 1); }

// Draws what a necklace-type item holds. An item of another type returns untouched and so gets no
// more than the date its caller has stamped. The caller must have tested items for null, as it is
// used at once.
void Unseal(cltItem& item, const cltItemManager* items) {
    if (items->GetItemType(item.siUnique) != ITEMTYPE_NECK) return;
    // Item 1200 brings its own limits: bytes 0 and 2 bound the new byte 0, and uiDateUseDay and
    // byte 1 bound the days. With byte 0 at 3 and byte 2 at 7, DrawBetween adds rand % 5 to 3 and
    // gives 3..7.
    if (item.siUnique == 1200) {
        item.SetTypeByte(0, static_cast<UI8>(DrawBetween(item.GetTypeByte(0), item.GetTypeByte(2))));
        item.uiDateUseDay = static_cast<UI16>(DrawBetween(item.uiDateUseDay, item.GetTypeByte(1)));
        return;
    }
    item.SetTypeByte(2, 5);
    // r is 1..100 and the first row whose upTo reaches it is taken, so grades 1 to 5 have 20, 40,
    // 25, 10 and 5 chances in a hundred. An r of 70 passes 20 and 60 and stops at 85: grade 3,
    // with 10..17 days.
    const SI32 r = platform::GameRand() % 100 + 1;
    struct Grade {
        SI32 upTo, grade, base;
    };
    // The rows must stay in rising order of upTo and end at 100, or some r would take the wrong
    // grade or none. The base falls as the grade rises: grade 1 lasts 14..21 days, grade 5 lasts
    // 7..14.
    constexpr Grade kGrades[] = {{20, 1, 14}, {60, 2, 12}, {85, 3, 10}, {95, 4, 8}, {100, 5, 7}};
    for (const Grade& g : kGrades) {
        if (r > g.upTo) continue;
        item.SetTypeByte(0, static_cast<UI8>(g.grade));
        // Item 1190 and items with fixed days keep the uiDateUseDay they came with; their grade is
        // drawn all the same.
        if (item.siUnique != 1190 && !items->HasFixedUseDays(item.siUnique))
            item.uiDateUseDay = static_cast<UI16>(g.base + platform::GameRand() % 8);
        if (g.grade >= 4) item.SetRareGrade(4);
        return;
    }
}

// Starts the period of an item whose use date is still unset. That test comes before the draw, so
// an item that already has its date is not drawn again. The date is stamped for any type, then
// Unseal makes the draw and StoreSlot saves the result.
void DoMsg_GAMEMSG_REQUEST_UNSEALITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltSlotGuard guard(server, *c);
    const SI32 slot = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!guard.IsFree(slot) || guard.IsBusy()) return;
    cltItem item = guard.Item(slot);
    const cltItemManager* items = guard.Items();
    if (!items || !items->GetItemInfo(item.siUnique) || !item.IsUseDateUnset(items)) return;
    // The year is kept as a count from 2000 so that it fits a byte: 2031 is stored as 31.
    item.uiDateYear = static_cast<UI8>(server->sTime.wYear - 2000);
    item.uiDateMonth = static_cast<UI8>(server->sTime.wMonth);
    item.uiDateDay = static_cast<UI8>(server->sTime.wDay);
    Unseal(item, items);
    StoreSlot(server, guard, slot, item);
}

// The option kinds 1..6 and the item byte (28 + n, bytes 28..35 as type bytes 0..7) each sets.
SI32 AvatarOptionByte(SI32 kind) {
    constexpr SI32 kBytes[] = {2, 5, 6, 4, 1, 3};  // bytes 30, 33, 34, 32, 29, 31
    // An unknown kind gives -1, which the caller must refuse before it uses the result as a byte
    // index.
    return kind >= 1 && kind <= 6 ? kBytes[kind - 1] : -1;
}

// Sets an option on a rare hat or dress. The body is the slot at offset 0, a UI16 value at 4 and
// the option kind at 6.
void DoMsg_GAMEMSG_REQUEST_SETAVATAROPTION(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltSlotGuard guard(server, *c);
    const SI32 slot = MsgValue<SI32>(msg, kPacketHeaderSize);
    const UI16 value = MsgValue<UI16>(msg, kPacketHeaderSize + 4);
    const SI32 at = AvatarOptionByte(MsgValue<UI8>(msg, kPacketHeaderSize + 6));
    // the value is a byte of the item: a larger one is refused, not cut
    if (at < 0 || value > kAvatarMaxValue || !guard.IsFree(slot) || guard.IsBusy()) return;
    cltItem item = guard.Item(slot);
    for (SI32 b : {1, 2, 3, 4, 6})  // bytes 29..32 and 34: one option only
        if (item.GetTypeByte(b) != 0) return;
    const cltItemManager* items = guard.Items();
    const SI32 type = items ? items->GetItemType(item.siUnique) : 0;
    if (!MainService<cltGachaQueries>().IsRareItem(item.siUnique) || (type != ITEMTYPE_HAT && type != ITEMTYPE_DRESS)) return;
    // The six option bytes are cleared before one is written, so the item ends with a single
    // option whichever kind was asked for.
    for (SI32 b = 1; b <= 6; ++b) item.SetTypeByte(b, 0);
    item.SetTypeByte(at, static_cast<UI8>(value));
    StoreSlot(server, guard, slot, item);
}

// While the current order is of one of these kinds, the weapon cannot be swapped.
constexpr bool IsStillOrder(UI8 kind) { return kind == 12 || kind == 13 || kind == 15; }

// Swaps the weapon in hand between inventory slots 2 and 8, together with the magic kept for each.
// With slot 2 and magic 5 in use and 9 kept, the swap selects slot 8 and magic 9 and keeps 5, so
// the next swap can bring 5 back.
void DoMsg_GAMEMSG_REQUEST_CHANGEWEAPON(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    if (!c || c->uiDisguise == 1 || IsStillOrder(c->clCurrentOrder.uiKind)) return;
    SI16& active = c->siEquipSlot[0];
    // A value other than 2 becomes 2, so after a swap the slot is one of the two whatever it was
    // before.
    active = active == 2 ? 8 : 2;
    // each weapon slot keeps the magic chosen for it: the one kept for the slot now in hand returns
    const SI16 kept = c->siKeptMagic;
    // The kept magic must be read out before this line, which overwrites it with the magic being
    // put away.
    c->siKeptMagic = c->GetCurrentMagic();
    const cltMagicManager* magics = MainManager<cltMagicManager>(server);
    const cltMagicKindInfo* kinds = magics ? magics->GetMagicKindInfo() : nullptr;
    // A kept number outside 1..MAGIC_KIND_LAST, or one without a record, selects magic 0 with
    // category 0, so a character with nothing kept takes the same way.
    const cltMagicKindRecord* record = kinds && kept >= 1 && kept <= MAGIC_KIND_LAST ? kinds->GetRecord(kept) : nullptr;
    c->SetCurrentMagic(record ? kept : 0, record ? record->uiCategory : 0);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // Slots 2 and 8 are compared directly, so it does not matter which of them is now in hand.
    // Without an item manager the types cannot be compared and the timers are reset.
    const cltPItemInfo& inv = c->GetPersonInfo()->clCharItem;
    // weapons of one type keep their timers; another type starts its attacks afresh
    if (!items || items->GetItemType(inv.clItem[2].siUnique) != items->GetItemType(inv.clItem[8].siUnique))
        for (SI32& t : c->siAttackTiming) t = 0;
    const SI16 body = active;
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_WEAPON_SLOT>(body);
    c->SendNetMsg(out);
    // those around see the weapon now in hand; a magic it cannot cast is dropped
    c->SendLooks();
    c->ReevaluateWeapon();
}

void DoMsg_GAMEMSG_REQUEST_CHANGECLOTHES(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    if (!c) return;
    // Entry 1 decides for both entries, so they change as a pair: 1 leads to 12 and 11, and
    // another value leads back to 1 and 0.
    const bool dress = c->siEquipSlot[1] == 1;
    c->siEquipSlot[1] = dress ? 12 : 1;
    c->siEquipSlot[2] = dress ? 11 : 0;
    const SI16 body[2] = {c->siEquipSlot[1], c->siEquipSlot[2]};
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_DRESS_SLOTS>(body);
    c->SendNetMsg(out);
    c->SendLooks();
}

// A scroll on an object item: both slots free and as the client saw them, the scroll of a scroll
// type and fitting the target; the upgraded copy and the scroll go to the database together.
void DoMsg_GAMEMSG_REQUEST_USESCROLL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || c->GetPersonID() <= 0) return;
    cltSlotGuard guard(server, *c);
    const auto body = MsgValue<sUseScrollBody>(msg, kPacketHeaderSize);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!items || guard.IsBusy() || !guard.IsFree(body.siScrollPos) || !guard.IsFree(body.siTargetPos) ||
        body.siScrollPos == body.siTargetPos)
        return;
    // Both are references into the inventory and are just read. ApplyScroll works on the request's
    // copy of the target, so when it refuses, the inventory is unchanged and nothing is sent.
    const cltItem& scroll = guard.Item(body.siScrollPos);
    const cltItem& target = guard.Item(body.siTargetPos);
    if (scroll.siUnique != body.siScrollUnique || scroll.siItemNum < 1 || !target.IsSame(&body.clTarget, true)) return;
    if ((items->GetItemAtb(scroll.siUnique) & ITEMATB_SCROLL) == 0 || (items->GetItemAtb(target.siUnique) & ITEMATB_OBJECT) == 0 ||
        !items->CanApplyScroll(scroll.siUnique, target.siUnique))
        return;
    sDBRequest_UseScroll request;
    request.clHead.usCharID = static_cast<UI16>(guard.CharId());
    request.uiPersonID = static_cast<UI32>(guard.PersonId());
    request.siScrollPos = body.siScrollPos;
    request.siScrollUnique = body.siScrollUnique;
    request.siTargetPos = body.siTargetPos;
    request.clTarget = target;
    SI32 reason = 0, value = 0, kind = 0;
    if (!items->ApplyScroll(&request.clTarget, scroll.siUnique, &reason, &value, &kind)) return;
    SendDBRequest(server, 0, &request);
    // The use is counted when the request leaves, before the database has answered.
    items->AddItemStatUseNum(body.siScrollUnique, 1);
}

// The last number of a row is the least body its handler reads: 12 for the three SI32 of the
// extension, 0 for the two swaps. The handlers read at fixed offsets without testing the length
// themselves, so one that is made to read further needs a larger number here.
const sServerRequestRow kRows[] = {
    {MSG_USEITEM, "DoMsg_GAMEMSG_REQUEST_USEITEM", &DoMsg_GAMEMSG_REQUEST_USEITEM, 8},
    {GAMEMSG_REQUEST_EXTENDITEMDAYS, "DoMsg_GAMEMSG_REQUEST_EXTENDITEMDAYS", &DoMsg_GAMEMSG_REQUEST_EXTENDITEMDAYS, 12},
    {GAMEMSG_REQUEST_CHANGEWEAPONVALUE, "DoMsg_GAMEMSG_REQUEST_CHANGEWEAPONVALUE", &DoMsg_GAMEMSG_REQUEST_CHANGEWEAPONVALUE,
     sizeof(sChangeWeaponValueBody)},
    {MSG_UNSEAL, "DoMsg_GAMEMSG_REQUEST_UNSEALITEM", &DoMsg_GAMEMSG_REQUEST_UNSEALITEM, 4},
    {GAMEMSG_REQUEST_USESCROLL, "DoMsg_GAMEMSG_REQUEST_USESCROLL", &DoMsg_GAMEMSG_REQUEST_USESCROLL, sizeof(sUseScrollBody)},
    // 8093's 13 bytes: a body of 7 is the least it reads
    {GAMEMSG_REQUEST_SETAVATAROPTION, "DoMsg_GAMEMSG_REQUEST_SETAVATAROPTION", &DoMsg_GAMEMSG_REQUEST_SETAVATAROPTION, 7},
    {kMsgWeaponSwap, "DoMsg_GAMEMSG_REQUEST_CHANGEWEAPON", &DoMsg_GAMEMSG_REQUEST_CHANGEWEAPON, 0},
    {kMsgClothesSwap, "DoMsg_GAMEMSG_REQUEST_CHANGECLOTHES", &DoMsg_GAMEMSG_REQUEST_CHANGECLOTHES, 0},
};

}  // namespace

ServerRequestRows ItemUseRequestRows() { return kRows; }
