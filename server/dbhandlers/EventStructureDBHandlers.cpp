/*
 * Keeps the server's city halls in step with what the database has decided about event structures
 * and seasonal characters. One answer buys or empties a slot: it is checked, then handled by list,
 * which updates the hall's money and slot, the village and the books. The other answer upgrades a
 * seasonal character: it finds the slot holding the base kind and sends two requests, one to empty
 * it and one to fill it, without changing the hall itself. Seasonal changes end in
 * SendSeasonKinds, which is also open to other callers.
 */
#include "server/dbhandlers/EventStructureDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0400Guardians.h"
#include "common/protocol/DbMsg1100CityHall.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/SentBodies.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

constexpr SI32 kReasonEventStructure = 10;
// The two values of uiList that are handled. The same number goes out in uiEventStructure when a
// slot change is requested.
constexpr SI32 kListEventStructures = 0;
constexpr SI32 kListSeasonal = 1;
constexpr SI32 kHinaDollEffect = 5;
constexpr SI32 kInventorySlots = 80;

// Gives null both without a manager and for a village without a unit, so callers test one pointer.
cltCityHallUnit* HallOf(cltServer* server, SI32 village) {
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    return halls ? halls->GetCityHallUnit(village) : nullptr;
}

// Adds to a total kept on the server for all villages, apart from the money of any one city hall.
void AddSpent(cltServer* server, SI64 amount) {
    cltMoney spent;
    spent.Set(amount);
    server->clEventStructureSpentMoney.Increase(&spent);
}

// The seasonal list keeps the kind, the price, the monthly price and the further value of a record.
void StoreSeasonal(sCityHallSlot& slot, const sEventSlotRecord& record) {
    // The two types differ, so the fields are laid over a byte copy of the slot and the bytes
    // between them survive. This relies on sCityHallSlot having these fields at the offsets of
    // sEventSlotRecord. The second copy takes 20 bytes from siPrice on, two SI64 and one SI32, so
    // those three fields must stay next to each other.
    UI8 bytes[sizeof slot];
    std::memcpy(bytes, &slot, sizeof bytes);
    std::memcpy(bytes + offsetof(sEventSlotRecord, uiKind), &record.uiKind, sizeof record.uiKind);
    std::memcpy(bytes + offsetof(sEventSlotRecord, siPrice), &record.siPrice, 2 * sizeof(SI64) + sizeof(SI32));
    std::memcpy(&slot, bytes, sizeof slot);
}

// The buyer's Hina doll effect, shown to everyone around.
void ShowHinaDoll(cltCharServer& c) {
    sEffectValue effect;
    effect.Set(kHinaDollEffect, true, 0, 0, 0);
    sMsgCharStatus status{};
    status.Init(static_cast<SI16>(c.GetCharUnique()), effect);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_CHAR_EFFECT>(status);
    c.SendClientMsg(msg, 1);
}

// Applies the change even when the buyer has gone; c is needed for the last answer only. Without a
// unit the village still gets its structure, and only the steps on the hall's own record are left
// out.
void BuyEventStructure(cltServer* server, const sDBResponse_SetEventStructure& r, cltCharServer* c) {
    cltCityHallUnit* unit = HallOf(server, r.siVillage);
    const SI32 kind = static_cast<SI32>(r.clSlot.uiKind);
    if (kind != 0) {
        // The record brings the balance after the purchase, so it is set as it is and the cost is
        // not taken off again.
        if (unit) unit->clStrInfo.clMoney.Set(r.siCityHallMoney);
        server->SetEventStructure(r.siVillage, r.uiSlot, kind);
        server->SendServerResponse(0, 0, 0, r.usCharID);
        // A year is paid at once: a monthly price of 1000 books -12000 for the village and adds
        // 12000 to the spent total. CostIsAmount has already tested this product.
        const SI64 cost = 12 * r.clSlot.siMonthlyPrice;
        AddInOutMoney(server, r.siVillage, unit, kind, kReasonEventStructure, -cost, r.siCityHallMoney);
        AddSpent(server, cost);
    } else {
        server->SetEventStructure(r.siVillage, r.uiSlot, 0);
    }
    // Event structures sit in the array that GetHiredNPCs returns, and seasonal characters in the
    // one from GetEventStructures. The whole record is copied for kind 0 too. The bound keeps a
    // slot number from the record inside the array.
    if (unit && r.uiSlot < MAX_CITYHALL_SLOT) std::memcpy(&GetHiredNPCs(&unit->Record())[r.uiSlot], &r.clSlot, sizeof r.clSlot);
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (c && cm && cm->IsLiveCharId(r.usCharID)) {
        const cltGameMsgResponse_SetEventStructure answer{1, r.siVillage};
        SendAnswer<GAMEMSG_RESPONSE_STRINFOREFRESH>(*c, answer);
    }
}

void BuySeasonal(cltServer* server, const sDBResponse_SetEventStructure& r, cltCharServer* c) {
    cltCityHallUnit* unit = HallOf(server, r.siVillage);
    // Unlike an event structure, a seasonal change does nothing at all without the hall's unit.
    if (!unit) return;
    sCityHallSlot* slots = GetEventStructures(&unit->Record());
    const SI32 kind = static_cast<SI32>(r.clSlot.uiKind);
    if (kind != 0) {
        unit->clStrInfo.clMoney.Set(r.siCityHallMoney);
        if (r.uiSlot < MAX_CITYHALL_SLOT) StoreSeasonal(slots[r.uiSlot], r.clSlot);
        server->SetVillageKindChar(r.siVillage, r.uiSlot, kind);
        server->SendServerResponse(0, 0, 0, r.usCharID);
        // A seasonal character costs its price once, with no factor of twelve.
        AddInOutMoney(server, r.siVillage, unit, kind, kReasonEventStructure, -r.clSlot.siPrice, r.siCityHallMoney);
        AddSpent(server, r.clSlot.siPrice);
        if (c && kind == server->GetUniqueFromHash("KIND_HINADOLL")) ShowHinaDoll(*c);
    } else {
        server->SetVillageKindChar(r.siVillage, r.uiSlot, 0);
        if (r.uiSlot < MAX_CITYHALL_SLOT) StoreSeasonal(slots[r.uiSlot], r.clSlot);
    }
    // Has to follow StoreSeasonal, because the kinds sent are read from the slots. With no
    // character given they go to the village's residents.
    SendSeasonKinds(server, r.siVillage, unit->Record());
}

// Whether the cost a purchase books (twelve months of an event structure, a seasonal character's
// price) is an amount of money.
bool CostIsAmount(const sDBResponse_SetEventStructure& r) {
    // Removing books no cost, so the prices in such a record do not matter.
    if (r.clSlot.uiKind == 0) return true;
    const SI64 monthly = r.clSlot.siMonthlyPrice;
    // The order counts: the monthly price is tested first, so the multiplication runs only on a
    // value that is already an amount of money.
    if (r.uiList == kListEventStructures) return cltMoney::IsAmount(monthly) && cltMoney::IsAmount(12 * monthly);
    return cltMoney::IsAmount(r.clSlot.siPrice);
}

// 1119: an event structure or a seasonal character bought (a kind) or removed (kind 0).
void DoMsg_DBMSG_RESPONSE_SETEVENTSTRUCTURE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetEventStructure>(record);
    // Checked before anything is touched, so a bad village or price leaves hall, village and
    // totals unchanged. Only a success books a cost, so prices are tested for result 1 alone.
    if (!IsVillageIndex(r.siVillage) || (r.siResult == 1 && !CostIsAmount(r))) return;
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    // Any combination not listed is ignored. A seasonal result of -1 changes nothing and only
    // sends the waiting character the server response.
    if (r.siResult == 1 && r.uiList == kListEventStructures) BuyEventStructure(server, r, c);
    else if (r.siResult == 1 && r.uiList == kListSeasonal) BuySeasonal(server, r, c);
    else if (r.siResult == -1 && r.uiList == kListSeasonal && c) server->SendServerResponse(0, 0, 0, r.usCharID);
}

// One upgrade: the type in the answer, the kind that has to stand in the hall, and the kind that
// replaces it.
struct sSeasonUpgrade {
    SI16 siType;
    const char* pszBase;
    const char* pszUpgraded;
    SI32 siFallbackSlot;  // -1: none
};
// For type 1 slot 0 is used when no pine tree is found; for type 2 a missing base means no
// upgrade. Types 2 and 11 lead to the same kind from different bases.
constexpr sSeasonUpgrade kUpgrades[] = {
    {1, "KIND_PINE_TREE", "KIND_CHRISTMASTREE", 0},
    {2, "KIND_ROULETTESTATUEBASE", "KIND_NEWYEARTREE", -1},
    {3, "KIND_HALLOWEENBASE", "KIND_HALLOWEEN", -1},
    {10, "KIND_CHRISTMASTREEBASE", "KIND_CHRISTMASTREE1", 0},
    {11, "KIND_NEWYEARTREEBASE", "KIND_NEWYEARTREE", -1},
};

// Asks the database for a change of one seasonal slot, with kind 0 to empty it. The character's id
// travels in siZero and the slot in siIndex.
void SendSeasonalSlot(cltServer* server, SI32 charId, SI32 village, SI32 slot, SI32 kind) {
    sDBRequest_SetEventStructure request;
    request.clHeader.uiSize = sizeof request;
    request.clHeader.uiType = DBMSG_REQUEST_CITYHALLREMOVE;
    request.siZero = static_cast<SI16>(charId);
    request.siVillage = village;
    request.siIndex = static_cast<SI16>(slot);
    request.siKind = kind;
    request.siToday = static_cast<SI32>(server->clDate.GetWord());
    request.uiEventStructure = kListSeasonal;
    server->SendDBMsg(0, &request, sizeof request);
}

// 455: a seasonal character upgraded with an item: the item's slot, then the slot's kind replaced.
void DoMsg_DBMSG_RESPONSE_UPGRADESEASONKIND(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_UpgradeSeasonKind>(record);
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo() || r.siInvSlot < 0 || r.siInvSlot >= kInventorySlots) return;
    // Comes before the result is tested, so the client sees the item's slot even when the upgrade
    // fails. Slot 0 passes the range check above but stores nothing.
    if (r.siInvSlot > 0 && r.clItem.siUnique > 0) c->PutItem(r.siInvSlot, r.clItem, eRecordNotice::Slot, r.siItemLog);
    const cltGameMsgResponse_UpgradeSeasonKind answer{r.siResult, r.siVillage, r.siType};
    const sSeasonUpgrade* upgrade = nullptr;
    for (const sSeasonUpgrade& u : kUpgrades)
        if (u.siType == r.siType) upgrade = &u;
    if (!upgrade) {
        SendAnswer<GAMEMSG_RESPONSE_EVENTSTRUCTURE_DONATE>(*c, answer);
        return;
    }
    const SI32 base = server->GetUniqueFromHash(upgrade->pszBase);
    const SI32 upgraded = server->GetUniqueFromHash(upgrade->pszUpgraded);
    cltCityHallUnit* unit = HallOf(server, r.siVillage);
    if (!unit) return;
    const sCityHallSlot* slots = GetEventStructures(&unit->Record());
    // Starts from the fallback, and the first slot holding the base kind replaces it. For type 10
    // a base in slot 2 gives 2, and no base at all gives 0.
    SI32 slot = upgrade->siFallbackSlot;
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i)
        if (slots[i].siKind == base) {
            slot = i;
            break;
        }
    // The direct answer is for an upgrade that does not take place. After a successful one, all
    // characters get the notice below instead.
    if (r.siResult != 1 || slot < 0) {
        SendAnswer<GAMEMSG_RESPONSE_EVENTSTRUCTURE_DONATE>(*c, answer);
        return;
    }
    // Emptying must be asked for first; in the other order the last request would clear the new
    // kind again.
    SendSeasonalSlot(server, r.usCharID, r.siVillage, slot, 0);
    SendSeasonalSlot(server, r.usCharID, r.siVillage, slot, upgraded);
    const cltGameMsgResponse_SeasonKindChanged changed{r.siVillage, r.siType, upgraded};
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_EVENTSTRUCTURE_NOTICE>(changed);
    if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->SendMsgToAllChars(msg);
}

const sServerDBRow kRows[] = {
    DBRow<sDBResponse_SetEventStructure>(DBMSG_RESPONSE_SETEVENTSTRUCTURE, "DBMSG_RESPONSE_SETEVENTSTRUCTURE",
                                         &DoMsg_DBMSG_RESPONSE_SETEVENTSTRUCTURE),
    DBRow<sDBResponse_UpgradeSeasonKind>(DBMSG_RESPONSE_UPGRADESEASONKIND, "DBMSG_RESPONSE_UPGRADESEASONKIND",
                                         &DoMsg_DBMSG_RESPONSE_UPGRADESEASONKIND),
};

}  // namespace

void SendSeasonKinds(cltServer* server, SI32 village, const cltCityHallPart& hall, cltCharServer* around) {
    // Only the kinds are filled in, in slot order. The village number is not put into the message;
    // it picks the receivers when no character is given.
    cltGameMsgResponse_VillageSeasonKinds kinds{};
    const sCityHallSlot* slots = GetEventStructures(&hall);
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i) kinds.siKind[i] = slots[i].siKind;
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_RPCOUNTERS>(kinds);
    if (around) around->SendClientMsg(msg, 1);
    else if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->SendMsgToVillageResidents(msg, village);
}

ServerDBRows EventStructureDBRows() { return kRows; }
