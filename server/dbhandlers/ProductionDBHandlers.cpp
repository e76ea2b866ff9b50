/*
 * Mirrors the results of farming, mining and fishing on the online character and announces them.
 * For a single product or catch the statistics are counted first, then the item goes into its
 * slot, the character's own client is answered and a second message goes around. A rent payment
 * credits the unit, updates the person's money and rent time and sends the pace at which work may
 * start. Handlers for finished work do nothing when the database reports a failure.
 */
#include "server/dbhandlers/ProductionDBHandlers.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NStatistics.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltRentList.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltStrUnit.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

constexpr const char* kAgricultureLog = "Agriculture.txt";
constexpr SI32 kInventorySlots = 80;
constexpr SI32 kMaxWorkItem = 30000;
// Narrower than the check made on a payment, which goes by IsVillageUnique.
constexpr SI32 kLastRentVillage = 88;  // the rent times answer lists villages 1..88
constexpr SI32 kLandCode = 130, kMineCode = 160;
constexpr SI32 kFarmSkill = 34, kMineSkill = 35;
// Added to the total skill level before it is sent as the chance of the work.
constexpr SI32 kSkillBonus = 10;

// Items go to the inventory slots 1..79 only.
bool IsTakingSlot(SI32 slot) { return slot >= 1 && slot < kInventorySlots; }

// Adds to the lookup that person info must be present, so callers can use it without another test.
cltCharServer* Holder(cltServer* server, SI32 charId, SI32 personId) {
    cltCharServer* c = DBCharOfPerson(server, charId, personId);
    return c && c->GetPersonInfo() ? c : nullptr;
}

template <class Body>
void SendAround(cltCharServer& c, UI16 type, const Body& body) {
    cltMsg msg(type, sizeof body, &body);
    c.SendClientMsg(msg, 1);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void SendAround(cltCharServer& c, const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    SendAround(c, Type, body);
}

// The produced or caught items counted in the item and server statistics.
void CountProduction(cltServer* server, SI32 unique, SI32 number) {
    // Products without a valid unique are left out of both statistics.
    if (unique <= 0) return;
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (items) items->AddItemStatProductionNum(unique, number);
    if (NStatistics* statistics = MainManager<NStatistics>(server)) {
        statistics->AddValue("Item", unique, "ProductionNum", number);
        // The name is set again with each count, and is null when there is no item manager to give
        // it.
        statistics->SetValue("Item", unique, "Name", items ? items->GetName(unique) : nullptr);
    }
}

// The answer that follows carries the slot to the client.
void PutIntoSlot(cltCharServer& c, SI32 slot, const cltItem& item) {
    // Slot 0 and slots from 80 up are passed over without a notice; the caller's answer still goes
    // out.
    if (IsTakingSlot(slot)) c.PutItem(slot, item, eRecordNotice::Silent);
}

// 1563: items farmed or mined.
void DoMsg_DBMSG_RESPONSE_PRODUCTION(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Production>(record);
    if (r.clHead.siResult != 1) return;
    // Counted before the character is looked up, so the product enters the statistics even if the
    // person has left meanwhile.
    CountProduction(server, r.clItem.siUnique, r.siNumber);
    cltCharServer* c = Holder(server, r.siCharID, r.siPersonID);
    if (!c) return;
    PutIntoSlot(*c, r.siInvSlot, r.clItem);
    // The own client gets the whole item and its slot; the message sent around carries just the
    // unique and the number.
    const cltGameMsgResponse_ProductionItem own{r.siInvSlot, r.siNumber, r.clItem, r.siValue108, r.siValue112, r.siValue116};
    SendAnswer<GAMEMSG_RESPONSE_FISHING_ITEM>(*c, own);
    const cltGameMsgResponse_ProductionResult around{r.clItem.siUnique, r.siNumber, r.siValue108, r.siValue112, r.siValue116, {}};
    SendAround<GAMEMSG_RESPONSE_AGRICULTURE_RESULT>(*c, around);
}

// 1573: a catch.
void DoMsg_DBMSG_RESPONSE_FISHING(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Fishing>(record);
    if (r.clHead.siResult != 1) return;
    CountProduction(server, r.clItem.siUnique, r.siNumber);
    cltCharServer* c = Holder(server, r.siCharID, r.siPersonID);
    if (!c) return;
    PutIntoSlot(*c, r.siInvSlot, r.clItem);
    const cltGameMsgResponse_FishingItem own{1, r.clItem.siUnique, r.siInvSlot, {}, r.clItem, r.siValue204};
    SendAnswer<GAMEMSG_RESPONSE_FISHING_BAIT>(*c, own);
    const cltGameMsgResponse_FishingResult around{1, r.clItem.siUnique, r.siNumber, {}, r.siValue200, r.siValue204};
    SendAround<GAMEMSG_RESPONSE_FISHING_RESULT>(*c, around);
}

// 1565: rent paid for land or a mine: the unit's money, the person's money and rent time, and the
// work's pace.
void DoMsg_DBMSG_RESPONSE_AGRICULTUREPAYMONEYFORRENTLAND(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PayRentLand>(record);
    if (!IsVillageUnique(r.siVillage) || r.siItemUnique < 0 || r.siItemUnique > kMaxWorkItem) return;
    // -1 is passed over without a log line, while any other result but 1 is written to the log.
    if (r.clHead.siResult == -1) return;
    if (r.clHead.siResult != 1) {
        if (cltLog* log = MainManager<cltLog>(server))
            log->Write(kAgricultureLog, "DoMsg_DBMSG_REQUEST_AGRICULTUREPAYMONEYFORRENTLAND pclMsg->siResult = %d",
                       r.clHead.siResult);
        return;
    }
    const bool land = r.siRankType == RANKTYPE_LAND;
    if (!land && r.siRankType != RANKTYPE_MINE) return;
    cltVillageManager* villages = MainManager<cltVillageManager>(server);
    const cltVillageInfo* village = villages ? villages->GetVillage(r.siVillage) : nullptr;
    // The village must really have the structure that the rent was paid for, the farm land for
    // land and the mine otherwise.
    if (!village || !village->clStrSlots.Has(land ? kLandCode : kMineCode)) return;
    // Done before the payer is looked up, so the unit is credited even when the person has gone
    // offline.
    if (cltStrUnit* unit = server->ReturnZeroStub2(r.siVillage, r.siRankType)) unit->GetStrInfo()->clMoney.itMoney += r.siRent;

    cltCharServer* c = r.siCharID >= 1 ? Holder(server, r.siCharID, r.siPersonID) : nullptr;
    if (!c || !c->pclEventData) return;
    c->SetMoneyFromAnswer(r.siMoney);
    const cltGameMsgResponse_AgriculturePay pay{r.siVillage, r.siRankType, {}, r.siRent, r.siMoney};
    SendAnswer<GAMEMSG_RESPONSE_AGRICULTURE_PAY>(*c, pay);
    // Stored before the start message is built, because the remaining time is read back from this
    // entry.
    c->pclEventData->Set(r.siVillage, r.siPaidUntil);

    (land ? c->siFarmItem : c->siMineItem) = r.siItemUnique;
    c->pclEventData->SetCurrent(r.siVillage, static_cast<SI32>(server->CurrentClock));
    cltPersonInfo* person = c->GetPersonInfo();
    const SI32 level = GetTotalSkillLevel(&person->clCharSkill, land ? kFarmSkill : kMineSkill, 0, 0, &person->clCharItem,
                                          c->GetCharManager(), c->GetId()) + kSkillBonus;
    // Integer division makes the price level work in steps: 500000 gives (5 + 1) / 2 = 3, and
    // anything from 0 to 99999 gives 0.
    const SI64 steps = (server->siPriceLevel / 100000 + 1) / 2;
    // Each step shortens the interval by 2000. With 3 steps land takes 17 * 2000 = 34000 and a
    // mine 27 * 2000 = 54000; from 10 steps on both rest at their floors, 20000 and 40000.
    const SI64 interval = land ? std::max<SI64>((20 - steps) * 2000, 20000) : std::max<SI64>((30 - steps) * 2000, 40000);
    const SI32 now = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(server->sTime));
    sGatherTryBody start{};
    start.siItem = r.siItemUnique;
    // The field has 16 bits, so the level is clamped first; a plain cast could turn a large level
    // negative.
    start.siChance = static_cast<SI16>(std::clamp<SI32>(level, -32768, 32767));
    start.siPlace = r.siRankType;
    start.siInterval = static_cast<SI32>(interval);
    // Both times are in minutes: paid until 1000 with the clock at 940 leaves 60.
    start.siRentMinutes = c->pclEventData->GetPaidUntil(r.siVillage) - now;
    SendAnswer<GAMEMSG_RESPONSE_AGRICULTURE_START>(*c, start);
}

// 1567: the person's rent times.
void DoMsg_DBMSG_RESPONSE_GETAGRICULTURERENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetAgricultureRent>(record);
    // Only negative results are refused here, so 0 is accepted, unlike in the handlers that ask
    // for 1.
    if (r.clHead.siResult < 0) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->pclEventData) return;
    // Entries with a village outside the range are skipped, and villages missing from the answer
    // keep the time they had.
    for (SI32 i = 0; i < kRentEntries; ++i)
        if (r.siVillage[i] >= 1 && r.siVillage[i] <= kLastRentVillage) c->pclEventData->Set(r.siVillage[i], r.siPaidUntil[i]);
}

// 1569: the work ended; nothing to mirror.
void DoMsg_DBMSG_RESPONSE_AGRICULTUREEND(cltServer*, const UI8*) {}

// 1571: several items into their slots.
void DoMsg_DBMSG_RESPONSE_PRODUCTIONITEMS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ProductionItems>(record);
    if (r.clHead.siResult != 1 || r.siCharID <= 0) return;
    cltCharServer* c = Holder(server, r.siCharID, r.siPersonID);
    if (!c) return;
    cltGameMsgResponse_ProductionItems answer{};
    for (SI32 i = 0; i < kProductionEntries; ++i) {
        PutIntoSlot(*c, r.clEntry[i].siInvSlot, r.clEntry[i].clItem);
        // Each entry is copied to the answer, also one whose slot PutIntoSlot passed over.
        answer.clEntry[i] = r.clEntry[i];
    }
    SendAnswer<GAMEMSG_RESPONSE_FISHING_ITEMS>(*c, answer);
}

// Joins DoMsg_ to the message name to find the handler, so a new handler has to carry exactly that
// name to get a row.
#define PRODUCTION_ROW(Record, name) DBRow<Record>(name, #name, &DoMsg_##name)
const sServerDBRow kRows[] = {
    PRODUCTION_ROW(sDBResponse_Production, DBMSG_RESPONSE_PRODUCTION),
    PRODUCTION_ROW(sDBResponse_PayRentLand, DBMSG_RESPONSE_AGRICULTUREPAYMONEYFORRENTLAND),
    PRODUCTION_ROW(sDBResponse_GetAgricultureRent, DBMSG_RESPONSE_GETAGRICULTURERENT),
    PRODUCTION_ROW(sDBResponse_AgricultureEnd, DBMSG_RESPONSE_AGRICULTUREEND),
    PRODUCTION_ROW(sDBResponse_ProductionItems, DBMSG_RESPONSE_PRODUCTIONITEMS),
    PRODUCTION_ROW(sDBResponse_Fishing, DBMSG_RESPONSE_FISHING),
};
#undef PRODUCTION_ROW

}  // namespace

// Returns the static table above, one row for each answer handled here.
ServerDBRows ProductionDBRows() { return kRows; }
