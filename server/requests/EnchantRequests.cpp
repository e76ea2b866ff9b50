/*
 * Handles the client's enchant and crystal messages, finding the sender through PassRequestTests
 * and copying the body out of the packet by value. The enchant handlers work on state kept in the
 * character object: the make order with its step flags, the recorded slots, and the window flag
 * that decides whether a partner's request may change those slots. The crystal handlers leave the
 * inventory as it is: they compare the client's copies with the slots' own items, build the
 * changed item on a copy and send it to the database. kRows ties each message type to its handler
 * and body size.
 */
#include "server/requests/EnchantRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg5800Dismantle.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/MakingRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

// Index into uiServerOption; a value of 0 there turns the enchant request off, and the same value
// is what the option request reports.
constexpr SI32 kEnchantOption = 15;
constexpr SI32 kEnchantMs = 10000;
constexpr UI32 kMaxDBDelayMs = 3000;
// The two materials that NewCrystalPlaceCount acts on; with another material the place count stays
// as it was.
constexpr SI32 kSlotMaterial = 1801, kChanceMaterial = 1802;
// The action step's flags of an enchant (cltCharServer::bTimedStep).
enum : SI32 { kStepEnchant = 3, kStepEnchanted = 4 };

// Null covers a missing manager, an unknown id and a character with no life left, so the caller
// needs one test only.
cltCharServer* LiveChar(cltServer* server, SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>(server);
    cltCharServer* c = chars ? chars->GetCharServer(id) : nullptr;
    return c && c->GetLife() > 0 ? c : nullptr;
}

// Starts a timed enchant on the sender. The making state is set before the option is looked at, so
// it is taken over even while enchanting is switched off. Once the order is being judged, most
// refusals also stop the making.
void DoMsg_GAMEMSG_REQUEST_ENCHANTITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto order = MsgValue<sMakeOrder>(msg, kPacketHeaderSize);
    SetMakingState(*c, order.uiValue);
    if (server->uiServerOption[kEnchantOption] == 0) return;
    // A customer id of 0 means that no customer is involved; a named one has to be present and
    // alive.
    if (order.siCustomerId != 0 && !LiveChar(server, order.siCustomerId)) {
        c->StopMake();
        return;
    }
    SI32 code = 0;
    if (!c->CanEnchantItem(order, &code)) {
        // A refusal that leaves the code at 0 ends the request but lets the present making state
        // stand.
        if (code != 0) c->StopMake();
        return;
    }
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const SI32 unique = order.siItemUnique;
    // The unique has to lie from 1 to 29,999 before the item table is asked. A null manager also
    // makes this false, and since the test below looks at it first, GetItemPrice is not reached
    // through a null pointer.
    const bool known = items && unique > 0 && unique < 30000 && items->GetItemInfo(unique);
    if (!known || server->siDBDelay > kMaxDBDelayMs || order.siItemNum <= 0 ||
        !const_cast<cltItemManager*>(items)->GetItemPrice(unique)) {
        c->StopMake();
        return;
    }
    // The stored order and the time shown to the client use the same 10,000 ms; change both
    // together or the client's display drifts from the server's step.
    c->SetMakeOrder(kEnchantMs, order);
    const SI32 ms = kEnchantMs;
    cltMsg time = SentMsg<GAMEMSG_RESPONSE_OWN_SHOWVALUE>(ms);
    c->SendNetMsg(time);
    // The started flag goes up and the finished flag is cleared with it, so a mark left by an
    // earlier enchant is not taken for this one. The bonus and the clock start from 0 for the same
    // reason.
    c->bTimedStep[kStepEnchant] = 1;
    c->bTimedStep[kStepEnchanted] = 0;
    c->siMakeBonus = 0;
    c->dwMakeGameClock = 0;
}

// One slot out of range refuses the whole body. TakeSlots narrows the slots to SI16 without a test
// of its own, so its callers run this first.
bool SlotsInRange(const sMsgEnchantSlots& body) {
    if (!cltSlotGuard::IsSlot(body.siItemSlot)) return false;
    return std::all_of(std::begin(body.siMaterialSlot), std::end(body.siMaterialSlot), cltSlotGuard::IsSlot);
}

void TakeSlots(cltCharServer& c, const sMsgEnchantSlots& body) {
    c.siEnchantItemSlot = static_cast<SI16>(body.siItemSlot);
    for (SI32 i = 0; i < 5; ++i) c.siEnchantMaterialSlot[i] = static_cast<SI16>(body.siMaterialSlot[i]);
}

void DoMsg_GAMEMSG_REQUEST_SETENCHANTSLOTS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgEnchantSlots>(msg, kPacketHeaderSize);
    if (!SlotsInRange(body)) return;
    TakeSlots(*c, body);
    // Clamped because a plain cast would wrap: 40,000 is kept as 32,767 and not as -25,536.
    c->siEnchantKind = static_cast<SI16>(std::clamp(body.siValue, SI32{INT16_MIN}, SI32{INT16_MAX}));
}

// The item of a recorded slot; an empty item for a slot out of range.
cltItem SlotItem(const cltCharServer& c, SI32 slot) {
    return cltSlotGuard::IsSlot(slot) ? c.GetPersonInfo()->clCharItem.clItem[slot] : cltItem{};
}

// Shows the sender's recorded enchant slots to both sides. The slots in the body are recorded on
// the partner, while the items shown are read from the sender's inventory by the slots recorded on
// the sender, which came from his own slot request or from a partner's show request.
void DoMsg_GAMEMSG_REQUEST_SHOWENCHANT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgEnchantSlots>(msg, kPacketHeaderSize);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    // Naming oneself gives no partner, so the request ends at the next test.
    cltCharServer* partner = chars && body.siValue != senderId ? chars->GetCharServer(body.siValue) : nullptr;
    // the partner's slots change only while he has the enchant window open himself
    if (!partner || partner->uiEnchantWindow != 1 || !SlotsInRange(body)) return;
    TakeSlots(*partner, body);
    sEnchantShowMsg show{};
    show.clItem = SlotItem(*c, c->siEnchantItemSlot);
    show.siItemSlot = c->siEnchantItemSlot;
    for (SI32 i = 0; i < 5; ++i) {
        show.clMaterial[i] = SlotItem(*c, c->siEnchantMaterialSlot[i]);
        show.siMaterialSlot[i] = c->siEnchantMaterialSlot[i];
    }
    // With the flag at 0 a partner's show request can no longer change the sender's slots until
    // the sender sets the window to 1 again.
    c->uiEnchantWindow = 0;
    // One body serves both receivers and differs in this flag alone, so each message has to be
    // built after its own setting of the flag.
    show.uiForPartner = 1;
    cltMsg toPartner = SentMsg<GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS>(show);
    partner->SendNetMsg(toPartner);
    show.uiForPartner = 0;
    cltMsg toSender = SentMsg<GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS>(show);
    c->SendNetMsg(toSender);
}

void DoMsg_GAMEMSG_REQUEST_SETENCHANTWINDOW(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // The byte is stored as sent; only the value 1 counts as open when a partner asks to show his
    // items.
    if (c) c->uiEnchantWindow = MsgValue<UI8>(msg, kPacketHeaderSize);
}

void DoMsg_GAMEMSG_REQUEST_ENCHANTOPTION(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const sMsgMakingFlag body{server->uiServerOption[kEnchantOption]};
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_ENCHANTOPTION>(body);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_ITEMPRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    cltItemManager* items = MainManager<cltItemManager>(server);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || !items || unique <= 0) return;
    const cltItemPriceEntry* entry = items->GetItemPrice(unique);
    // An item without a price entry is answered with 0; a unique of 0 or less gets no answer.
    const SI64 price = entry ? entry->siPrice : 0;
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_ENCHANTOTHER_FEE>(price);
    c->SendNetMsg(out);
}

// Adds crystal places to an item by spending a material. The client's two item copies serve for
// comparison only; what goes to the database is built from the slots' own items.
void DoMsg_GAMEMSG_REQUEST_CREATECRYSTALSLOT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgSlotItemPair>(msg, kPacketHeaderSize);
    // Read without a sign, so -1 becomes 65,535 and has to pass the slot test like any other
    // number.
    const SI32 itemSlot = static_cast<UI16>(body.siSlot1), materialSlot = body.siSlot2;
    if (!cltSlotGuard::IsSlot(materialSlot) || !cltSlotGuard::IsSlot(itemSlot)) return;
    cltSlotGuard guard(server, *c);
    // the slots' own items, when they are the ones the client names
    const cltItem item = guard.Item(itemSlot), material = guard.Item(materialSlot);
    if (!body.clItem1.IsSame(&item, true) || !body.clItem2.IsSame(&material, true)) return;
    const cltItemManager* items = guard.Items();
    if (CheckCrystalSlotCreate(items, &item, &material) != CRYSTALCHECK_OK) return;
    cltItem changed = item;
    changed.uiCrystalSlotNum =
        static_cast<UI8>(NewCrystalPlaceCount(material.siUnique, item.GetRequiredLevel(items), item.uiCrystalSlotNum));
    // The crystals in the places are cleared along with the new count, so the changed item starts
    // with empty places.
    std::memset(static_cast<void*>(changed.clCrystal), 0, sizeof changed.clCrystal);
    // The request carries the changed item together with the material and the item as they were
    // before the change.
    const sDBRequest_CreateCrystalSlot request(guard.CharId(), guard.PersonId(), static_cast<SI16>(itemSlot), changed,
                                               static_cast<SI16>(materialSlot), material, item);
    SendDBRequest(server, 0, &request);
}

// With 1803 a place is emptied and its crystal handed back; with 1804 the crystal stays in its
// place and loses durability.
constexpr SI32 kRemoveMaterial = 1803, kWearMaterial = 1804;
// The least is one above the cost, so a worn crystal keeps at least 1: 1,501 - 1,500 = 1.
constexpr SI16 kWearLeast = 1501, kWearCost = 1500;
// The durability taken off a returned crystal and the least a place needs to lose it; the place's
// durability is an SI16, so every value from the least up (32,767 at most) counts.
constexpr SI32 kReturnedDurability = 3000, kReturnedFrom = 6000;

// The head of a crystal request: the sender, the person and the item's slot.
template <class Record>
void StartCrystalRequest(Record& request, UI16 type, const cltSlotGuard& guard, SI32 itemSlot) {
    // The head is assigned whole, so the character id has to be written after it. The size is that
    // of the concrete record type the template is used with.
    request.clHead = sDBRequest_Head(type, sizeof request);
    request.clHead.usCharID = guard.CharId();
    request.uiPersonID = static_cast<UI32>(guard.PersonId());
    request.siItemPos = static_cast<SI16>(itemSlot);
}

// A crystal item of a place: its durability (the place's less 3,000 from 6,000 up, else 3,000) at
// byte 28 and the place's ability bytes at 30 and 31.
bool ReturnedCrystal(const cltItemManager* items, const cltCrystalSlot& place, cltItem* out) {
    // A fresh crystal is made first and the place's values are then written over it. False means
    // that no crystal could be made, and the caller drops the whole request.
    SI16 grade = 0;
    if (!const_cast<cltItemManager*>(items)->MakeRandItem(place.siCrystalUnique, out, 0, 0, &grade)) return false;
    // A place at 7,500 gives back 4,500 and one at 6,000 gives 3,000; one at 5,999 or 100 also
    // gives 3,000, so a returned crystal does not go below that.
    const SI16 durability = place.siValue3 >= kReturnedFrom
                                ? static_cast<SI16>(place.siValue3 - kReturnedDurability)
                                : static_cast<SI16>(kReturnedDurability);
    // The 16 durability bits fill type bytes 0 and 1, and the ability follows in bytes 2 and 3.
    // FillPlace reads the same layout, so the two have to change together.
    out->SetTypeBits(0, 16, static_cast<UI16>(durability));
    out->SetTypeByte(2, place.uiAbilityCode);
    out->SetTypeByte(3, place.uiAbilityValue);
    return true;
}

// Works in three passes: match the client's copies with the slots, let CheckCrystalRemove judge
// the whole, then apply each marked place to a copy. The request is sent at the very end, so a
// return at any place leaves all of them unchanged.
void DoMsg_GAMEMSG_REQUEST_REMOVECRYSTAL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgPrefix<sMsgRemoveCrystal>(msg, kPacketHeaderSize);
    cltSlotGuard guard(server, *c);
    const SI32 itemSlot = body.uiItemSlot;
    if (!cltSlotGuard::IsSlot(itemSlot) || !body.clItem.IsSame(&guard.Item(itemSlot), true)) return;
    cltItem materials[MAX_CRYSTAL_NUM] = {};
    for (SI32 k = 0; k < MAX_CRYSTAL_NUM; ++k) {
        if (body.clMaterial[k].siUnique <= 0) continue;
        const SI32 slot = body.siMaterialSlot[k];
        if (!cltSlotGuard::IsSlot(slot) || !body.clMaterial[k].IsSame(&guard.Item(slot), true)) return;
        materials[k] = guard.Item(slot);
        // The material is the slot's own item but carries the count the client named, and that is
        // the count CheckCrystalRemove sees.
        materials[k].SetItemNum(body.clMaterial[k].siItemNum);
    }
    const cltItemManager* items = guard.Items();
    const cltItem& held = guard.Item(itemSlot);
    if (CheckCrystalRemove(items, &held, body.uiPlace, materials) != CRYSTALCHECK_OK) return;
    sDBRequest_RemoveCrystal request;
    StartCrystalRequest(request, DBMSG_REQUEST_REMOVECRYSTAL, guard, itemSlot);
    cltItem changed = held;
    // Counts returned crystals apart from the place index, so they are packed from entry 0:
    // crystals out of places 0 and 2 take entries 0 and 1.
    SI32 returned = 0;
    for (SI32 k = 0; k < MAX_CRYSTAL_NUM; ++k) {
        request.siMaterialPos[k] = body.siMaterialSlot[k];
        request.clMaterial[k] = materials[k];
        if (body.uiPlace[k] != 1) continue;
        cltCrystalSlot& place = changed.clCrystal[k];
        if (materials[k].siUnique == kRemoveMaterial) {
            if (place.siCrystalUnique != 0) {
                cltItem crystal;
                if (!ReturnedCrystal(items, place, &crystal)) return;
                // The inventory does not change during this loop, so a second crystal can be given
                // the slot already found for the first. Two crystals of the same unique may share
                // it; different ones end the request.
                const SI32 slot = c->FindItemPlace(crystal, 5);
                if (slot < 0) return;
                // two crystals found one empty slot: the second would overwrite the first
                for (SI32 i = 0; i < returned; ++i)
                    if (request.siReturnPos[i] == slot && request.clReturned[i].siUnique != crystal.siUnique) return;
                request.siReturnPos[returned] = static_cast<SI16>(slot);
                request.clReturned[returned++] = crystal;
            }
            place = {};
        } else if (materials[k].siUnique == kWearMaterial && place.siCrystalUnique != 0) {
            // A crystal at 1,500 or less cannot pay the cost, and this refuses the whole request,
            // the other places included.
            if (place.siValue3 < kWearLeast) return;
            place.siValue3 = static_cast<SI16>(place.siValue3 - kWearCost);
            place.siDurability = place.siValue3;
        }
    }
    request.clItem = changed;
    SendDBRequest(server, 0, &request);
}

// A crystal's durability and ability (bytes 28, 30 and 31) into a place; the place's value follows
// its durability.
void FillPlace(const cltItem& crystal, cltCrystalSlot& place) {
    // The counterpart of ReturnedCrystal: a crystal set in at 7,500 comes back out at 4,500 with
    // the same ability bytes.
    place.siCrystalUnique = crystal.siUnique;
    place.siValue3 = static_cast<SI16>(crystal.GetTypeBits(0, 16));
    place.siDurability = place.siValue3;
    place.uiAbilityCode = crystal.GetTypeByte(2);
    place.uiAbilityValue = crystal.GetTypeByte(3);
}

// 8065: a crystal named by an inventory slot goes into its place (one without an ability gets one
// first); slot 0 keeps the crystal the place already holds, whatever the client's copy says, and
// takes nothing; an empty entry empties its place.
void DoMsg_GAMEMSG_REQUEST_MIXCRYSTAL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sArtifactMixture>(msg, kPacketHeaderSize);
    cltSlotGuard guard(server, *c);
    const SI32 itemSlot = static_cast<UI16>(body.siEquipPos);
    if (!guard.IsFree(itemSlot) || !body.clEquip.IsSame(&guard.Item(itemSlot), true)) return;
    const cltItem& held = guard.Item(itemSlot);
    // Capped at the array's length, because the loops below index clCrystal and given with it.
    const SI32 places = std::min<SI32>(held.uiCrystalSlotNum, MAX_CRYSTAL_NUM);
    cltItem given[MAX_CRYSTAL_NUM] = {};
    for (SI32 k = 0; k < places; ++k) {
        const SI32 slot = body.siCrystalPos[k];
        // Both cases leave given[k] empty. The second loop tells them apart by the client's entry:
        // an empty entry clears the place, slot 0 with a crystal named leaves it alone.
        if (body.clCrystal[k].siUnique <= 0 || slot == 0) continue;
        if (!guard.IsFree(slot) || slot == itemSlot || !body.clCrystal[k].IsSame(&guard.Item(slot), true)) return;
        for (SI32 i = 0; i < k; ++i)
            if (given[i].siUnique > 0 && body.siCrystalPos[i] == slot) return;  // one crystal twice
        given[k] = guard.Item(slot);
    }
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (CheckCrystalMixture(items, &held, given) != CRYSTALCHECK_OK) return;
    sDBRequest_MixCrystal request;
    StartCrystalRequest(request, DBMSG_REQUEST_MIXCRYSTAL, guard, itemSlot);
    cltItem changed = held;
    for (SI32 k = 0; k < places; ++k) {
        cltCrystalSlot& place = changed.clCrystal[k];
        if (given[k].siUnique > 0) {
            // The ability is made before the crystal is copied into the place and the request, so
            // both carry the same one.
            if (given[k].GetTypeByte(2) == 0) items->MakeCrystalAbility(&given[k]);
            FillPlace(given[k], place);
            request.siCrystalPos[k] = body.siCrystalPos[k];
            request.clCrystal[k] = given[k];
        } else if (body.clCrystal[k].siUnique <= 0) {
            place = {};
        }
    }
    request.clItem = changed;
    SendDBRequest(server, 0, &request);
}

// The size in a row has to follow the body type its handler reads. The table's message constants
// do not always match the handler's name, so search by the handler when looking for a message.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_ENCHANTITEM, "DoMsg_GAMEMSG_REQUEST_ENCHANTITEM", &DoMsg_GAMEMSG_REQUEST_ENCHANTITEM, sizeof(sMakeOrder)},
    {MSG_ENCHANT_SELECT, "DoMsg_GAMEMSG_REQUEST_SETENCHANTSLOTS", &DoMsg_GAMEMSG_REQUEST_SETENCHANTSLOTS,
     sizeof(sMsgEnchantSlots)},
    {GAMEMSG_REQUEST_SHOWENCHANT, "DoMsg_GAMEMSG_REQUEST_SHOWENCHANT", &DoMsg_GAMEMSG_REQUEST_SHOWENCHANT,
     sizeof(sMsgEnchantSlots)},
    {MSG_ENCHANT_MATERIALUSED, "DoMsg_GAMEMSG_REQUEST_SETENCHANTWINDOW", &DoMsg_GAMEMSG_REQUEST_SETENCHANTWINDOW, 1},
    {MSG_ENCHANT_OPEN_ASK, "DoMsg_GAMEMSG_REQUEST_ENCHANTOPTION", &DoMsg_GAMEMSG_REQUEST_ENCHANTOPTION, 1},
    {MSG_ENCHANTOTHER_ORIGINAL, "DoMsg_GAMEMSG_REQUEST_ITEMPRICE", &DoMsg_GAMEMSG_REQUEST_ITEMPRICE, sizeof(SI32)},
    {GAMEMSG_REQUEST_ARTIFACT_MIXTURE, "DoMsg_GAMEMSG_REQUEST_MIXCRYSTAL", &DoMsg_GAMEMSG_REQUEST_MIXCRYSTAL,
     sizeof(sArtifactMixture)},
    {GAMEMSG_REQUEST_REMOVECRYSTAL, "DoMsg_GAMEMSG_REQUEST_REMOVECRYSTAL", &DoMsg_GAMEMSG_REQUEST_REMOVECRYSTAL,
     kRemoveCrystalBody},
    {GAMEMSG_REQUEST_CREATECRYSTALSLOT, "DoMsg_GAMEMSG_REQUEST_CREATECRYSTALSLOT", &DoMsg_GAMEMSG_REQUEST_CREATECRYSTALSLOT,
     sizeof(sMsgSlotItemPair)},
};

}  // namespace

SI32 NewCrystalPlaceCount(SI32 material, SI32 level, SI32 count) {
    // Another material changes nothing. For these two, an item without a needed level ends with 0
    // places.
    if (material != kSlotMaterial && material != kChanceMaterial) return count;
    if (level <= 0) return 0;
    // the level band: its most places, and the draw's range beyond the sure place of 1801
    const SI32 band = level < 30 ? 0 : level < 60 ? 1 : level < 90 ? 2 : 3;
    // Level 20 allows 2 places, level 45 allows 3, level 75 allows 4 and level 90 or more allows
    // 5.
    const SI32 most = band + 2;
    // At level 45 with 1 place the draw is 0 or 1 and one more is sure, giving 2 or 3. The lowest
    // band makes no draw at all, so the random sequence does not advance there.
    if (material == kSlotMaterial) return std::min(count + (band == 0 ? 0 : platform::GameRand() % (band + 1)) + 1, most);
    // This draw can be 0, so the material may add nothing: at level 45 with 1 place the result is
    // 1, 2 or 3. The cap also holds for a count that was already above it.
    return std::min(count + platform::GameRand() % (band + 2), most);
}

ServerRequestRows EnchantRequestRows() { return kRows; }
