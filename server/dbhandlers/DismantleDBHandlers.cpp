/*
 * Carries out the database's answers about taking items apart, exchanging them and listing
 * recommendations: the online character's slots are updated and the result goes to its client.
 * Dismantling comes in two forms, 0 and 1, whose handlers repack their records for the shared
 * functions Dismantled, DismantleDone and DismantleList. Dismantled also sends the village its fee
 * and advances quests. The exchange handlers build their message bodies by offset from the same
 * slots and items they put into the character. An answer whose character is no longer found is
 * dropped.
 */
#include "server/dbhandlers/DismantleDBHandlers.h"

#include <algorithm>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NStatistics.h"
#include "NLib/Services.h"
#include "common/characters/cltCharServer.h"
#include "common/items/GachaQueries.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "common/protocol/DbMsg5800Dismantle.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

// The quest condition saved after a successful dismantling of either form.
constexpr SI32 kQuestDismantle = 125;
constexpr SI32 kFlatFee = 5000;
constexpr SI32 kRareFactor = 25, kSpecialFactor = 10;
constexpr UI32 kSpecialAtb = 32;
constexpr SI32 kLeastBase = 500;
constexpr SI32 kFeeMaterials = 5;
// Items with a reference from 1 to 1,499 have a fee worked out from their price; beyond that range
// the fee is 0 unless the item is rare or special.
constexpr SI32 kLastFeeInfo = 1499;
constexpr SI32 kDismantleQuestA = 182, kDismantleQuestB = 183;
constexpr SI32 kExchangeQuest = 187;

cltItemManager* Items(cltServer* server) { return MainManager<cltItemManager>(server); }

// The village's fee of a dismantling: 5,000 with the profit switch off; with it on, from the
// dismantling base by the kind of item.
SI64 DismantleFee(cltServer* server, SI32 unique) {
    if (!server->IsCountrySwitch(Switch_WennyOldMan_CityhallProfitMoney)) return kFlatFee;
    const cltItemManager* items = Items(server);
    if (!items) return 0;
    // The rare test comes first, so an item that is both rare and special pays the higher factor.
    // With a base of 2,000 a rare item gives 50,000 and a special one 20,000. The least base of
    // 500 is not applied to these two.
    const SI64 base = items->siDismantleBase;
    if (MainService<cltGachaQueries>().IsRareItem(unique)) return kRareFactor * base;
    if (items->IsItemInfoAtb(unique, kSpecialAtb)) return kSpecialFactor * base;
    const SI32 ref = items->GetItemRef(unique);
    const cltItemInfo* info = items->GetItemInfo(unique);
    if (ref < 1 || ref > kLastFeeInfo || !info) return 0;
    SI32 materials = 0;
    // Adds 1 for each of the first five material places that names an item.
    for (SI32 i = 0; i < kFeeMaterials; ++i) materials += info->clMaterial[i].siUnique > 0;
    // With a base of 300, a price value of 40 and three materials: the base is raised to 500, 500
    // * 40 / 10 = 2,000, and times 3 gives 6,000. An item without materials counts as having one.
    // The division comes before the last factor, so its fraction is dropped first.
    return std::max<SI64>(base, kLeastBase) * items->GetItemPriceValue(unique) / 10 * std::max(materials, 1);
}

void ChargeVillageFee(cltServer* server, cltCharServer& c, SI32 unique) {
    // The village is the one whose map the character stands on when the answer arrives. Outside a
    // village no fee is sent, and nothing is taken from the character's money here.
    const SI32 village = c.GetMap() ? c.GetMap()->GetMapTypeUnique() : 0;
    if (!IsVillageUnique(village)) return;
    SendCityHallProfit(server, village, DismantleFee(server, unique));
}

// The statistics of the second form: the dismantled item and each produced one.
void CountDismantled(cltServer* server, SI32 unique, SI32 count, const char* column) {
    NStatistics* statistics = MainManager<NStatistics>(server);
    const cltItemManager* items = Items(server);
    // Empty places among the produced items have no unique and are skipped here, so the caller may
    // pass its whole array.
    if (!statistics || unique <= 0) return;
    statistics->AddValue("Item", unique, column, count);
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    // The name is written next to the count; an item without info gets an empty name, but its
    // count still goes in.
    statistics->SetValue("Item", unique, "Name", info ? info->GetName() : "");
}

struct sDismantled {
    SI32 charId, personId, slot, count, resultKind, value, form;
    // slotItem and produced point into the record on the handler's stack, so they are good only
    // until Dismantled returns. produced must hold producedCount items.
    const cltItem* slotItem;
    const cltItem* produced;
    SI32 producedCount;
    SI32 unique;
    SI32 uniqueCount;  // how many of the dismantled item went
};

// Both forms: the game-log records, the result window, the slot, the village fee and the quest
// step; the second form also counts statistics and its two quests.
void Dismantled(cltServer* server, const sDismantled& d) {
    cltCharServer* c = DBCharOfPerson(server, d.charId, d.personId);
    if (!c) return;
    // A count below 1 means that nothing was dismantled: the client gets a server response, and
    // slot, fee and quests stay as they are.
    if (d.count < 1) {
        server->SendServerResponse(0, 0, 0, d.charId);
        return;
    }
    if (d.form == 1) {
        CountDismantled(server, d.unique, d.uniqueCount, "ResolveNum");
        for (SI32 i = 0; i < d.producedCount; ++i)
            CountDismantled(server, d.produced[i].siUnique, d.produced[i].GetItemNum(), "FromResolve");
    }
    server->SendGameLog(0, 0);
    for (SI32 i = 0; i < d.producedCount; ++i)
        if (d.produced[i].siUnique > 0) server->SendGameLog(0, 0);
    sMsgDismantleResult result{};
    result.siCount = d.count;
    // Copies all places, empty ones too. producedCount must not exceed the room in result.clItem;
    // places beyond it keep their initial state.
    std::copy(d.produced, d.produced + d.producedCount, result.clItem);
    result.siResultKind = static_cast<SI16>(d.resultKind);
    result.siValue = static_cast<SI16>(d.value);
    result.siForm = d.form;
    SendAnswer<GAMEMSG_RESPONSE_DISMANTLERESULT>(*c, result);
    // The slot receives the item as the database answered it, so what remains there is not worked
    // out here. An answer without a valid person slot leaves the slots alone.
    if (IsPersonItemSlot(d.slot)) c->PutItem(d.slot, *d.slotItem);
    ChargeVillageFee(server, *c, d.unique);
    c->SaveQuestCondition(kQuestDismantle);
    if (d.form != 1) return;
    const cltPersonQuestInfo& quests = c->GetPersonInfo()->clQuestInfo;
    // The loop below is worth running if at least one of the two quests is in progress.
    if (!quests.IsQuestRunning(kDismantleQuestA) && !quests.IsQuestRunning(kDismantleQuestB)) return;
    for (SI32 i = 0; i < d.producedCount; ++i) {
        const SI32 u = d.produced[i].siUnique;
        // Only odd uniques count: 1701, 1703 and so on to 1719 for quest 182, and 1751 to 1779 for
        // quest 183. So 1703 advances the first by its item count, 1755 the second, and 1704
        // neither.
        const bool odd = u % 2 != 0;
        if (odd && u >= 1701 && u <= 1719) c->UpdateTimedRecord(kDismantleQuestA, u, d.produced[i].GetItemNum());
        if (odd && u >= 1751 && u <= 1779) c->UpdateTimedRecord(kDismantleQuestB, u, d.produced[i].GetItemNum());
    }
}

// 5861: the first form.
void DoMsg_DBMSG_RESPONSE_DISMANTLEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DismantleItem>(record);
    // The 0 after the value is the form. The order of the values must match sDismantled, and the
    // array length must be that of this record's clProduced; the second form passes its own
    // length.
    Dismantled(server, {r.clHead.usCharID, r.siPersonID, r.siSlot, r.siCount, r.siResultKind, r.siValue, 0, &r.clSlotItem,
                        r.clProduced, kDismantleItems, r.siUnique, r.siUniqueCount});
}

// 8917: the second form.
void DoMsg_DBMSG_RESPONSE_DISMANTLEITEM2(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DismantleItem2>(record);
    Dismantled(server, {r.clHead.usCharID, r.siPersonID, r.siSlot, r.siCount, r.siResultKind, r.siValue, 1, &r.clSlotItem,
                        r.clProduced, kDismantleItems2, r.siUnique, r.siUniqueCount});
}

// 5863, 8919: the items and the stored list asked again after a dismantling finished.
void DismantleDone(cltServer* server, SI32 charId, SI32 result, UI16 listRequest) {
    // Both forms end here and differ in listRequest, which names the list to fetch. The
    // character's items are asked for before that list, so that both are renewed after the change.
    // A result of 0 or less fetches nothing and sends a server response.
    cltCharServer* c = DBCharOfId(server, charId);
    if (!c) return;
    if (result <= 0) {
        server->SendServerResponse(0, 0, 0, charId);
        return;
    }
    c->AskItemsAgain();
    SendDBRequest(server, sDBRequest_GetDismantleList(listRequest, static_cast<UI16>(charId), c->GetPersonID()));
    server->SendGameLog(0, 0);
}
void DoMsg_DBMSG_RESPONSE_DISMANTLEDONE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DismantleDone>(record);
    DismantleDone(server, r.clHead.usCharID, r.siResult, DBMSG_REQUEST_GETDISMANTLELIST);
}
void DoMsg_DBMSG_RESPONSE_DISMANTLEDONE2(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DismantleDone2>(record);
    DismantleDone(server, r.clHead.usCharID, r.siResult, DBMSG_REQUEST_GETDISMANTLELIST2);
}

// 5865, 8915: the stored dismantled items to the window of their form.
void DismantleList(cltServer* server, const UI8* record, SI32 form) {
    const auto r = ReadDBRecord<sDBResponse_GetDismantleList>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    sMsgDismantleList list{};
    // The second form's count is the first two bytes of the field. If the bytes are 3, 0, 5, 0, it
    // reads 3, while the whole field on a little-endian machine would read 327,683.
    SI16 count16 = 0;
    std::memcpy(&count16, &r.siCount, sizeof count16);
    list.siCount = form == 0 ? r.siCount : count16;
    std::copy(std::begin(r.clItem), std::end(r.clItem), list.clItem);
    list.siForm = form;
    SendAnswer<GAMEMSG_RESPONSE_DISMANTLELIST>(*c, list);
}
void DoMsg_DBMSG_RESPONSE_GETDISMANTLELIST(cltServer* server, const UI8* record) { DismantleList(server, record, 0); }
void DoMsg_DBMSG_RESPONSE_GETDISMANTLELIST2(cltServer* server, const UI8* record) { DismantleList(server, record, 1); }

// ---- the item exchanges ----

// A list's slot 0..4; -1 for an index outside the list.
SI16 ListSlot(const UI8 (&slots)[12], SI32 i) {
    // The slots are 16-bit numbers packed in a byte array, so number 2 is read from bytes 4 and 5.
    // Copying them avoids an unaligned read. Five slots use ten of the twelve bytes.
    if (i < 0 || i >= kExchangeList) return -1;
    SI16 slot = 0;
    std::memcpy(&slot, slots + i * 2, sizeof slot);
    return slot;
}

// 8921: the main item and five more into their slots.
void DoMsg_DBMSG_RESPONSE_ITEMEXCHANGE5(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemExchange5>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    c->PutItem(r.siMainSlot, r.clMainItem, eRecordNotice::Silent);
    for (SI32 i = 0; i < kExchangeList; ++i) {
        const SI16 slot = ListSlot(r.uiSlots, i);
        // A place in the list with slot 0 or less is unused and skipped; the main item is put in
        // without such a test.
        if (slot > 0) c->PutItem(slot, r.clItem[i], eRecordNotice::Silent);
    }
    // The body is laid out by offset: main slot at 0, main item at 2, the slot list at 88 and the
    // items from 100. It starts as zeros, so a byte between the parts goes out as 0.
    UI8 body[kItemExchange5Body] = {};
    std::memcpy(body, &r.siMainSlot, 2);
    std::memcpy(body + 2, &r.clMainItem, sizeof(cltItem));
    std::memcpy(body + 88, r.uiSlots, sizeof r.uiSlots);
    std::memcpy(body + 100, r.clItem, sizeof r.clItem);
    SendAnswer<GAMEMSG_RESPONSE_ARTIFACT_MIXTURE>(*c, body);
    // Runs six times, once for the main item and once for each of the five others.
    for (SI32 i = 0; i <= kExchangeList; ++i) server->SendGameLog(0, 0);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // Quest 187 advances by one for the main item, if the item manager counts it as an exchange
    // quest item.
    if (items && items->IsExchangeQuestItem(r.clMainItem)) c->UpdateTimedRecord(kExchangeQuest, r.clMainItem.siUnique, 1);
}

// 8923: the main item and two lists of five.
void DoMsg_DBMSG_RESPONSE_ITEMEXCHANGE10(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemExchange10>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    // The two lists are tested differently. In the first the slot decides, so an empty item still
    // goes to a slot of 1 or more; in the second, as for the main item below, the item must have a
    // unique above 0.
    for (SI32 i = 0; i < kExchangeList; ++i) {
        const SI16 first = ListSlot(r.uiSlots1, i);
        if (first >= 1) c->PutItem(first, r.clItem1[i], eRecordNotice::Silent);
        const SI16 second = ListSlot(r.uiSlots2, i);
        if (r.clItem2[i].siUnique > 0) c->PutItem(second, r.clItem2[i], eRecordNotice::Silent);
    }
    if (r.clMainItem.siUnique > 0) c->PutItem(r.siMainSlot, r.clMainItem, eRecordNotice::Silent);
    // The same layout as the exchange of five up to 520, followed by the second list's slots at
    // 520 and items at 532. The five items from 100 to 520 leave 84 bytes for each, so a change in
    // the size of cltItem would shift these offsets.
    UI8 body[kItemExchange10Body];
    std::memset(body, 0, sizeof body);
    std::memcpy(body, &r.siMainSlot, 2);
    std::memcpy(body + 2, &r.clMainItem, sizeof(cltItem));
    std::memcpy(body + 88, r.uiSlots1, sizeof r.uiSlots1);
    std::memcpy(body + 100, r.clItem1, sizeof r.clItem1);
    std::memcpy(body + 520, r.uiSlots2, sizeof r.uiSlots2);
    std::memcpy(body + 532, r.clItem2, sizeof r.clItem2);
    SendAnswer<GAMEMSG_RESPONSE_ARTIFACT_REMOVE>(*c, body);
    server->SendGameLog(0, 0);
}

// 8925: two items into their slots.
void DoMsg_DBMSG_RESPONSE_ITEMEXCHANGE2(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemExchange2>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    // The record keeps the second item as plain bytes, so it is copied into a real cltItem before
    // PutItem can take it. The cast to void* tells the compiler that overwriting the object's
    // bytes is intended.
    cltItem second;
    std::memcpy(static_cast<void*>(&second), r.uiSecondItem, sizeof second);
    c->PutItem(r.siFirstSlot, r.clFirstItem, eRecordNotice::Silent);
    c->PutItem(r.siSecondSlot, second, eRecordNotice::Silent);
    // The second slot stands at 88 and its item directly after it at 90; the raw bytes are sent on
    // unchanged.
    UI8 body[kItemExchange2Body] = {};
    std::memcpy(body, &r.siFirstSlot, 2);
    std::memcpy(body + 2, &r.clFirstItem, sizeof(cltItem));
    std::memcpy(body + 88, &r.siSecondSlot, 2);
    std::memcpy(body + 90, r.uiSecondItem, sizeof r.uiSecondItem);
    SendAnswer<GAMEMSG_RESPONSE_ARTIFACT_SLOTCREATE>(*c, body);
    server->SendGameLog(0, 0);
    server->SendGameLog(0, 0);
}

// 5869: the recommendation list page to the person who asked for it.
void DoMsg_DBMSG_RESPONSE_GETRPLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetRPList>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    // The lookup goes by character id, which another person may hold by the time the answer
    // arrives. Comparing the person id keeps the list from going to them.
    if (!c || c->GetPersonID() != r.siPersonID) return;
    static_assert(sizeof r.uiList == kRPListBody);
    SendAnswer<GAMEMSG_RESPONSE_RPLIST>(*c, r.uiList);
}

// Builds the row's name and its handler from the message constant, so a handler must be called
// DoMsg_ followed by that constant's exact name.
#define DISMANTLE_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
const sServerDBRow kRows[] = {
    DISMANTLE_ROW(sDBResponse_DismantleItem, DBMSG_RESPONSE_DISMANTLEITEM),
    DISMANTLE_ROW(sDBResponse_DismantleItem2, DBMSG_RESPONSE_DISMANTLEITEM2),
    DISMANTLE_ROW(sDBResponse_DismantleDone, DBMSG_RESPONSE_DISMANTLEDONE),
    DISMANTLE_ROW(sDBResponse_DismantleDone2, DBMSG_RESPONSE_DISMANTLEDONE2),
    DISMANTLE_ROW(sDBResponse_GetDismantleList, DBMSG_RESPONSE_GETDISMANTLELIST),
    DISMANTLE_ROW(sDBResponse_GetDismantleList, DBMSG_RESPONSE_GETDISMANTLELIST2),
    DISMANTLE_ROW(sDBResponse_ItemExchange5, DBMSG_RESPONSE_ITEMEXCHANGE5),
    DISMANTLE_ROW(sDBResponse_ItemExchange10, DBMSG_RESPONSE_ITEMEXCHANGE10),
    DISMANTLE_ROW(sDBResponse_ItemExchange2, DBMSG_RESPONSE_ITEMEXCHANGE2),
    DISMANTLE_ROW(sDBResponse_GetRPList, DBMSG_RESPONSE_GETRPLIST),
};
#undef DISMANTLE_ROW

}  // namespace

ServerDBRows DismantleDBRows() { return kRows; }
