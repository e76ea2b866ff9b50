/*
 * Carries the database's answers about a person's items into the online character and its client.
 * A handler copies its record, tests the result, finds the character and puts the answer's items
 * into their slots. Where PutItem is called with Silent, most handlers follow it with a message of
 * their own, which can carry more than the slot. The result test differs by message: some take a
 * nonzero result, others ask for One. Quest, party, set-item and premium state is updated after
 * the items, since it builds on them.
 */
#include "server/dbhandlers/InventoryDBHandlers.h"

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/PartyQueries.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

// The answer's character by the id of its header, while it still holds the person.
cltCharServer* ById(cltServer* server, const sDBResponse_ItemHead& head, SI32 personId) {
    return DBCharOfPerson(server, head.clHead.usCharID, personId);
}

// Gives 0 when the item manager, its price table or the entry is missing, so a caller can send the
// price without a test of its own.
SI64 TradePrice(cltServer* server, SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const cltItemPriceEntry* entry = items && items->pclItemPrice ? items->pclItemPrice->GetEntry(unique) : nullptr;
    return entry ? entry->siPrice : 0;
}

// The option of 7210 by the input reason of a gift.
SI32 InputOption(SI32 reason) {
    // The option isn't computed from the reason: 25 gives 1 and 1 gives 3. Reasons 44 and 45 share
    // 37, and a reason not listed gives 0, with which the slot message still goes out.
    switch (reason) {
        case 1: return 3;
        case 2: return 4;
        case 4: return 6;
        case 5: return 10;
        case 6: return 11;
        case 18: return 13;
        case 22: return 33;
        case 25: return 1;
        case 26: return 34;
        case 32: return 35;
        case 40: return 36;
        case 44: case 45: return 37;
        case 46: return 38;
        default: return 0;
    }
}

// The person record's flag byte a gift of reason 25 raises.
constexpr size_t kGiftFlagOffset = 656;
// Raised by an exchange whose second item has rare grade 2.
constexpr size_t kRareExchangeFlagOffset = 182;
constexpr SI32 kQuestGetItem = 118;

// Writes one byte at a raw offset into the record, so a change to the layout of cltPersonInfo must
// keep both offsets in place. The assertion proves only that they lie inside the record: it tests
// the larger, 656, which covers 182 as well.
void RaisePersonFlag(cltPersonInfo& person, size_t offset) {
    static_assert(sizeof(cltPersonInfo) > kGiftFlagOffset);
    reinterpret_cast<UI8*>(&person)[offset] = 1;
}

void DoMsg_DBMSG_RESPONSE_INPUTITEMTOPERSON(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_InputItemToPerson>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::NonZero) || !IsPersonItemSlot(r.siItemPos)) return;
    // Found by the person id alone; the character id in the header isn't used here.
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    // told below, with the count added and the price
    c->PutItem(r.siItemPos, r.clItem, eRecordNotice::Silent);
    if (r.siInputReason == 25) RaisePersonFlag(person, kGiftFlagOffset);
    // The slot's value goes back to 0 before the slot is sent, as it does for both slots in
    // DoMsg_EnchantNotice.
    c->SetSlotValue(r.siItemPos, 0);
    c->SendItemSlot(r.siItemPos, InputOption(r.siInputReason), r.siCount, TradePrice(server, r.clItem.siUnique));
    if (r.siInputReason == 1) {
        // An override of 1 or more replaces the answer's count for the quest alone: with an
        // override of 3 and a count of 1 the quest counts 3, with an override of 0 it counts 1.
        const SI32 count = c->siQuestCountOverride >= 1 ? c->siQuestCountOverride : r.siCount;
        c->CountItemQuest(kQuestGetItem, r.clItem.siUnique, count);
        if (c->siPartyIndex > 0) {
            // The party is told the amount just received, not the whole stack: if the slot now
            // holds 12 after a gift of 2, the copy says 2.
            cltItem got = r.clItem;
            got.SetItemNum(r.siCount);
            MainService<cltPartyQueries>().NotifyItemGet(c->siPartyIndex, c->GetId(), got);
        }
    }
}

// Serves both SETPERSONITEM and UPDATEITEM, which share a record and need nothing beyond the slot.
// PutItem is called with its default notice, so no message is sent here.
void DoMsg_OneSlot(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_OneSlot>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::NonZero) || !IsPersonItemSlot(r.siItemPos)) return;
    if (cltCharServer* c = ById(server, r.clHead, r.siPersonID)) c->PutItem(r.siItemPos, r.clItem);
}

// The set-item state of the worn items, kept in the character, to its own client.
void SendSetItemState(cltCharServer& c) {
    // Must come first: the body below copies siSetItem, which holds kind and step in turn for two
    // sets.
    c.RefreshSetItems();
    sSetItemStateBody state{};
    state.siKind1 = c.siSetItem[0];
    state.siStep1 = c.siSetItem[1];
    state.siKind2 = c.siSetItem[2];
    state.siStep2 = c.siSetItem[3];
    SendAnswer<GAMEMSG_RESPONSE_SETITEMSTATE>(c, state);
}

// Slots 3 to 7 and 10 are left out, so a move between slot 10 and slot 20, for example, neither
// re-evaluates the weapon nor sends the looks.
constexpr bool IsWeaponFitSlot(SI32 slot) {
    return slot == 0 || slot == 1 || slot == 2 || slot == 8 || slot == 9 || slot == 11 || slot == 12;
}

void DoMsg_DBMSG_RESPONSE_MOVEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TwoSlots>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::NonZero) || !IsPersonItemSlot(r.siPosA) || !IsPersonItemSlot(r.siPosB)) return;
    cltCharServer* c = ById(server, r.clHead, r.siPersonID);
    if (!c) return;
    // both slots first: each message shows its slot as the move left it
    c->PutItem(r.siPosA, r.clItemA, eRecordNotice::Silent);
    c->PutItem(r.siPosB, r.clItemB, eRecordNotice::Silent);
    c->SetNeedRefresh(1);
    c->SendItemSlot(r.siPosA, 0, 0, 0);
    c->SendItemSlot(r.siPosB, 0, 0, 0);
    // Either side counts, because taking an item off changes the worn set as much as putting one
    // on. Both slots are already written, so the refresh sees the final state.
    if (r.siPosA < MAX_SHAPE_ITEM || r.siPosB < MAX_SHAPE_ITEM) SendSetItemState(*c);
    if (IsWeaponFitSlot(r.siPosA) || IsWeaponFitSlot(r.siPosB)) {
        c->ReevaluateWeapon();
        // what is worn on the body, the head, the back and in the hand shows: those around see it now,
        // not only when they next come into view
        c->SendLooks();
    }
}

// Answers to log requests change nothing in memory. It never reads the record, which lets two
// messages with different record types share it.
void DoMsg_DBMSG_RESPONSE_ITEMLOG(cltServer*, const UI8*) {}

void DoMsg_DBMSG_RESPONSE_EXCHANGEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ExchangeItem>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    // the village city hall's money: the unit lookup by village and rank type gives no unit yet
    if (r.siCharID < 1 || r.siPersonID < 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c) return;
    // Both slots must be valid before either is written, so that an exchange is never applied by
    // half.
    if (IsPersonItemSlot(r.siPosA) && IsPersonItemSlot(r.siPosB)) {
        c->PutItem(r.siPosA, r.clItemA, eRecordNotice::Silent);
        c->PutItem(r.siPosB, r.clItemB, eRecordNotice::Silent);
        sExchangeItemBody body{};
        body.siPosA = r.siPosA;
        body.clItemA = r.clItemA;
        body.siPosB = r.siPosB;
        body.clItemB = r.clItemB;
        body.bFlag = r.bFlag;
        SendAnswer<GAMEMSG_RESPONSE_EXCHANGEITEM>(*c, body);
    }
    // Both conditions are needed: an exchange without the flag, or one whose second item has
    // another grade, leaves the quest condition and the person's flag alone.
    if (r.bFlag != 0 && r.clItemB.GetRareGrade() == 2) {
        c->SaveQuestCondition(35);
        RaisePersonFlag(*c->GetPersonInfo(), kRareExchangeFlagOffset);
    }
}

void DoMsg_DBMSG_RESPONSE_DROPITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DropItem>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::NonZero) || !IsPersonItemSlot(r.siItemPos)) return;
    // The ground item is added before the character is looked up, so it appears on the map even if
    // the person has left by now. A unique or number of 0 means there is nothing to lay down.
    if (r.clDropped.siUnique != 0 && r.clDropped.siItemNum != 0)
        server->AddGroundItem(r.siMapIndex, r.siX, r.siY, r.clDropped, r.siPersonID);
    if (cltCharServer* c = ById(server, r.clHead, r.siPersonID)) c->PutItem(r.siItemPos, r.clItem);
}

void DoMsg_DBMSG_RESPONSE_CONVERTITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TwoSlots>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::NonZero)) return;
    cltCharServer* c = ById(server, r.clHead, r.siPersonID);
    if (!c) return;
    // Unlike a move, each slot stands on its own: with siPosB out of range, slot A is still
    // updated.
    if (IsPersonItemSlot(r.siPosA)) c->PutItem(r.siPosA, r.clItemA);
    if (IsPersonItemSlot(r.siPosB)) c->PutItem(r.siPosB, r.clItemB);
    // Narrower than the test above: another nonzero result still writes the items but doesn't
    // count for the quest condition.
    if (r.clHead.siResult == 1) c->SaveQuestCondition(61);
}

// The service kinds of 358 and the entry each keeps in the person record: premium use, combat
// use, item making, bullets, summon stamina.
SI32 ServiceEntry(SI32 kind) {
    // Kind 3 has no entry, so the numbers drift apart: kind 2 is entry 1, but kind 4 is entry 2.
    // The -1 tells the caller that there is no premium record to write.
    switch (kind) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 5: return 3;
        case 6: return 4;
        default: return -1;
    }
}

void DoMsg_DBMSG_RESPONSE_USEDATEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_UseDateItem>(record);
    if (r.siCharID < 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c) return;
    // Worked out before the result is tested, because a refused answer has to release the pending
    // flag too. That flag is indexed by kind and the premium record by entry: kind 4 clears
    // bServicePending[4] and writes clPremium[2].
    const SI32 entry = ServiceEntry(r.uiKind);
    // the pending flag goes whatever the answer, so that the player can ask again
    if (entry >= 0) c->bServicePending[r.uiKind] = 0;
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    c->PutItem(r.siItemPos, r.clItem, eRecordNotice::Silent);
    if (entry < 0) return;
    cltPremiumPair& service = c->GetPersonInfo()->clBI.clPremium[entry];
    service.uiUse = r.bServiceFlag;
    // The answer brings the dates of all five entries; the record takes only the one for this
    // service, while the client is sent all five below.
    service.clEndDate.MakeFromWord(static_cast<UI32>(r.siDate[entry]));
    sUseDateItemBody body{};
    body.siItemPos = r.siItemPos;
    // With a slot out of range the body keeps its empty item, and the service state is sent all
    // the same.
    if (IsPersonItemSlot(r.siItemPos)) body.clItem = r.clItem;
    body.bServiceFlag = r.bServiceFlag;
    for (SI32 i = 0; i < 5; ++i) body.siDate[i] = r.siDate[i];
    body.uiKind = r.uiKind;
    SendAnswer<GAMEMSG_RESPONSE_SERVICE_ITEM>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_SETITEMVALUE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetItemValue>(record);
    if (!PassesDBResult(r.clSlot.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = ById(server, r.clSlot.clHead, r.clSlot.siPersonID);
    if (!c) return;
    // Only the slot write depends on the position; the two values and the item go to the client
    // either way.
    if (IsPersonItemSlot(r.clSlot.siItemPos)) c->PutItem(r.clSlot.siItemPos, r.clSlot.clItem);
    c->SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    sItemValueBody body{r.siValue1, r.siValue2, r.clSlot.clItem};
    SendAnswer<GAMEMSG_RESPONSE_RPBUY>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_ITEMSTATCHANGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemStatChange>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One) || !IsPersonItemSlot(r.siItemPos)) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    c->PutItem(r.siItemPos, r.clItem);
    // The amount is added in the item manager under siStatUnique, not kept in the character.
    if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatUseNum(r.siStatUnique, r.siStatAmount);
}

// The kind is a template parameter because a row holds just a function's address: each kind
// becomes a function of its own, while 100 and 110 share the same steps.
template <SI32 kNoticeKind>
void DoMsg_EnchantNotice(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TwoSlots>(record);
    cltCharServer* c = ById(server, r.clHead, r.siPersonID);
    // the locks go whatever the answer: the database has answered for both slots
    if (c) {
        c->SetSlotValue(r.siPosA, 0);
        c->SetSlotValue(r.siPosB, 0);
    }
    if (!c || !PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    // The slots are written directly, without PutItem, so the loop below has to tell the client of
    // each change itself.
    cltPItemInfo& inv = c->GetPersonInfo()->clCharItem;
    if (IsPersonItemSlot(r.siPosA) && IsPersonItemSlot(r.siPosB)) {
        inv.clItem[r.siPosA] = r.clItemA;
        inv.clItem[r.siPosB] = r.clItemB;
    }
    // each slot in range is told with the answer's own item
    for (const auto& [slot, item] : {std::pair{r.siPosA, r.clItemA}, std::pair{r.siPosB, r.clItemB}}) {
        if (!IsPersonItemSlot(slot)) continue;
        // The item's address stays good through the send: the pairs hold copies that live until
        // the loop ends.
        sPersonItemChange change;
        change.Set(slot, 0, 0, 0, &item, 0, 0);
        SendToOwnClient(*c, kMsgPersonItemChange, change);
    }
    // The notice names the item of slot A alone; slot B's item reaches the client through the loop
    // above.
    sEnchantNoticeBody notice{r.clItemA, kNoticeKind};
    SendAnswer<GAMEMSG_RESPONSE_ENCHANTNOTICE>(*c, notice);
}

// The record type of a row must be the one its handler reads. DoMsg_OneSlot and the log handler
// each stand in two rows, and the enchant rows differ only in the kind they pass.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_InputItemToPerson>(DBMSG_RESPONSE_INPUTITEMTOPERSON, "DBMSG_RESPONSE_INPUTITEMTOPERSON",
                                         &DoMsg_DBMSG_RESPONSE_INPUTITEMTOPERSON),
    DBRow<sDBResponse_OneSlot>(DBMSG_RESPONSE_SETPERSONITEM, "DBMSG_RESPONSE_SETPERSONITEM", &DoMsg_OneSlot),
    DBRow<sDBResponse_TwoSlots>(DBMSG_RESPONSE_MOVEITEM, "DBMSG_RESPONSE_MOVEITEM", &DoMsg_DBMSG_RESPONSE_MOVEITEM),
    DBRow<sDBResponse_ItemLogHead>(DBMSG_RESPONSE_ITEMCHANGELOG, "DBMSG_RESPONSE_ITEMCHANGELOG", &DoMsg_DBMSG_RESPONSE_ITEMLOG),
    DBRow<sDBResponse_ExchangeItem>(DBMSG_RESPONSE_EXCHANGEITEM, "DBMSG_RESPONSE_EXCHANGEITEM", &DoMsg_DBMSG_RESPONSE_EXCHANGEITEM),
    DBRow<sDBResponse_DropItem>(DBMSG_RESPONSE_DROPITEM, "DBMSG_RESPONSE_DROPITEM", &DoMsg_DBMSG_RESPONSE_DROPITEM),
    DBRow<sDBResponse_TwoSlots>(DBMSG_RESPONSE_CONVERTITEM, "DBMSG_RESPONSE_CONVERTITEM", &DoMsg_DBMSG_RESPONSE_CONVERTITEM),
    DBRow<sDBResponse_OneSlot>(DBMSG_RESPONSE_UPDATEITEM, "DBMSG_RESPONSE_UPDATEITEM", &DoMsg_OneSlot),
    DBRow<sDBResponse_UseDateItem>(DBMSG_RESPONSE_USEDATEITEM, "DBMSG_RESPONSE_USEDATEITEM", &DoMsg_DBMSG_RESPONSE_USEDATEITEM),
    DBRow<sDBResponse_SetItemValue>(DBMSG_RESPONSE_SETITEMVALUE, "DBMSG_RESPONSE_SETITEMVALUE", &DoMsg_DBMSG_RESPONSE_SETITEMVALUE),
    DBRow<sDBResponse_ItemStatChange>(DBMSG_RESPONSE_ITEMSTATCHANGE, "DBMSG_RESPONSE_ITEMSTATCHANGE",
                                      &DoMsg_DBMSG_RESPONSE_ITEMSTATCHANGE),
    DBRow<sDBResponse_ItemHead>(DBMSG_RESPONSE_GMITEMLOG, "DBMSG_RESPONSE_GMITEMLOG", &DoMsg_DBMSG_RESPONSE_ITEMLOG),
    DBRow<sDBResponse_TwoSlots>(DBMSG_RESPONSE_ENCHANTNOTICE100, "DBMSG_RESPONSE_ENCHANTNOTICE100", &DoMsg_EnchantNotice<100>),
    DBRow<sDBResponse_TwoSlots>(DBMSG_RESPONSE_ENCHANTNOTICE110, "DBMSG_RESPONSE_ENCHANTNOTICE110", &DoMsg_EnchantNotice<110>),
};

}  // namespace

// Everything above has internal linkage, so this is the one way to reach the handlers from
// outside.
ServerDBRows InventoryDBRows() { return kRows; }
