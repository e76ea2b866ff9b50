/*
 * Applies the database's answers on village money, structures and village value 6 to the server's
 * memory. Money is set from the totals in the record, and some changes also get an entry in the
 * city hall's money list. Building and tearing down follow a fixed order: the structure slot
 * changes, the village map is emptied and its objects reloaded, and then the characters on that
 * map type are told. A new structure also sends follow-up requests to the database. A missing
 * manager, village or city hall mostly skips just its own step.
 */
#include "server/dbhandlers/CityHallDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltRentalManagers.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/VillageDBShared.h"

namespace {

// The two structure kinds that have a rental unit to clear when they are torn down.
constexpr SI32 kMineKind = 50;
constexpr SI32 kLandKind = 130;
// The kind of profit change that gets a money-list entry, and below it the reason written there.
constexpr SI32 kPotPayoutKind = 7;
constexpr SI32 kPotPayoutReason = 16;
constexpr SI32 kTransferReason = 20;

// Takes 0 to kLastVillage, both included, and gives null for other numbers or without a village
// manager, so callers test the result.
cltVillageInfo* Village(cltServer* server, SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    return villages && village >= 0 && village <= kLastVillage ? villages->GetVillage(village) : nullptr;
}

// The village's structures changed: its people leave its map, which rebuilds its objects.
void EmptyVillageMap(cltServer* server, SI32 village) {
    // The people are sent off before the objects are reloaded. Either step still runs when the
    // other one's manager is absent.
    if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->WarpOutOfVillageMap(village);
    if (cltMapManager* maps = MainManager<cltMapManager>(server)) maps->ReloadMapObjects(village);
}

// 1145 and 1147 to the characters on maps of the village's map type.
void TellVillageMapType(cltServer* server, UI16 type, SI32 village, SI32 slot, SI32 kind) {
    cltCharManager* cm = MainManager<cltCharManager>(server);
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    // Both managers are needed: one knows the map type, the other sends to it.
    if (!cm || !maps) return;
    sMsgStructureSite site{};
    site.siVillageUnique = village;
    site.uiSlot = static_cast<UI16>(slot);
    site.siStrUnique = kind;
    cltMsg msg(type, sizeof site, &site);
    // the village map's own type, or the map table's while it is not loaded
    const cltMapCommon* map = maps->GetMap(village);
    cm->SendMsgToMapTypeChars(msg, map ? map->GetMapTypeUnique() : maps->GetMapTypeUnique(village));
}

void DoMsg_DBMSG_RESPONSE_INVESTLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_InvestList>(record);
    if (r.siResult == 0) return;
    SI32 village = 0;
    // The list begins with its village number. It is copied out because a byte array promises no
    // alignment for an SI32.
    std::memcpy(&village, r.uiList, sizeof village);
    if (!IsVillageUnique(village)) return;
    // The whole list is kept, the leading village number included. The length is that of the
    // destination, so uiList must be at least as long as uiStockRecord.
    if (cltVillageInfo* info = Village(server, village)) std::memcpy(info->uiStockRecord, r.uiList, sizeof info->uiStockRecord);
}

// Only logs; the record is not read, which is why its row below asks for no least body.
void DoMsg_DBMSG_RESPONSE_INOUTMONEY(cltServer* server, const UI8*) { GameLog(server); }

// 1141: a structure built into a free slot.
void DoMsg_DBMSG_RESPONSE_BUILDSTRUCTURE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BuildStructure>(record);
    if (!IsVillageUnique(r.siVillage)) return;
    // A 2 changes nothing and is told only to the character who asked, if still there. Results
    // other than 1 and 2 are dropped without an answer.
    if (r.siResult == 2) {
        if (DBCharOfId(server, r.usCharID)) Answer(server, r.usCharID, r.siResult);
        return;
    }
    if (r.siResult != 1) return;
    if (cltCityHallUnit* unit = LookedUpCityHall(server, r.siVillage)) unit->clStrInfo.clMoney.Set(&r.clCityHallMoney);
    // The slot is filled before EmptyVillageMap, so the map's objects are reloaded with the new
    // structure already entered.
    if (cltVillageInfo* info = Village(server, r.siVillage)) info->clStrSlots.Add(r.uiKind, r.uiSlot);
    EmptyVillageMap(server, r.siVillage);
    // The sign is turned: a record value of 30 asks the database for a change of -30.
    const sDBRequest_ChangeVillageValue value(r.siVillage, -r.siValue);
    server->SendDBMsg(4, &value, sizeof value);
    TellVillageMapType(server, GAMEMSG_RESPONSE_BUILDSTRUCTURE, r.siVillage, r.uiSlot, r.uiKind);
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>(server);
    // A kind without a rank type gives 0, as does a missing kind set, and then no durability is
    // requested.
    if (const SI32 rankType = kinds ? kinds->FindRankType(r.uiKind) : 0; rankType > 0) {
        const sDBRequest_SetStrDurability durability(r.siVillage, rankType, kNewStructureDurability);
        server->SendDBMsg(0, &durability, sizeof durability);
    }
    GameLog(server);
}

// 1143: a structure torn down, its post emptied and, for the mine and the land, its rented places.
void DoMsg_DBMSG_RESPONSE_DESTROYSTRUCTURE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DestroyStructure>(record);
    if (!IsVillageUnique(r.siVillage) || r.siResult != 1) return;
    // A rank type out of range leaves the ranks alone, and the tearing down goes on.
    if (cltRankManager* ranks = Ranks(server); ranks && r.siRankType >= 0 && r.siRankType < MAX_RANKTYPE_NUMBER) {
        sBytePair post;
        post.Set(r.siRankType, r.siVillage);
        ranks->DeleteRank(r.siChiefPersonID, &post);
    }
    // the objects go while the slot still names the structure they belong to
    if (cltMapManager* maps = MainManager<cltMapManager>(server))
        if (cltMapCommon* map = maps->GetMap(r.siVillage); map && map->siVillageUnique == r.siVillage)
            map->RemoveStructureObjects(r.uiSlot);
    // Freed between two steps: after the map has removed the objects by this slot, and before
    // EmptyVillageMap reloads what is left.
    if (cltVillageInfo* info = Village(server, r.siVillage)) info->clStrSlots.Remove(r.uiSlot);
    if (r.siKind == kMineKind || r.siKind == kLandKind) {
        // The mine and land managers are separate classes; the casts to their common base let one
        // lookup serve both.
        cltStrManager* rentals = r.siKind == kMineKind ? static_cast<cltStrManager*>(MainManager<cltMineManager>(server))
                                                       : static_cast<cltStrManager*>(MainManager<cltLandManager>(server));
        // The cast gives null for a missing unit and for one that is not a rental unit, and
        // nothing is cleared then.
        if (auto* unit = rentals ? dynamic_cast<cltRentalUnit*>(rentals->GetUnit(r.siVillage)) : nullptr) unit->Clear();
    }
    EmptyVillageMap(server, r.siVillage);
    cltCityHallUnit* unit = LookedUpCityHall(server, r.siVillage);
    // Past this point a city hall is needed. Without one the slot and the map have changed, but no
    // message or log follows.
    if (!unit) return;
    unit->siTornDownValue = r.siCityHallValue;
    TellVillageMapType(server, GAMEMSG_RESPONSE_DESTROYSTRUCTURE, r.siVillage, r.uiSlot, r.siKind);
    GameLog(server);
}

// 1145: the profit money; the pot payout is written in the money list.
void DoMsg_DBMSG_RESPONSE_CHANGECITYHALLPROFIT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ChangeCityHallProfit>(record);
    // The result and the village number are tested before the lookup, so a bad number never
    // reaches it.
    cltCityHallUnit* unit = r.siResult == 1 && IsVillageUnique(r.siVillage) ? LookedUpCityHall(server, r.siVillage) : nullptr;
    if (!unit) return;
    unit->Record().clProfit.Set(&r.clProfit);
    // The entry gets the new profit total as its balance and passes 0, where the transfers below
    // pass 1 with a money total.
    if (r.siKind == kPotPayoutKind)
        AddInOutMoney(server, r.siVillage, unit, 0, kPotPayoutReason, r.siAmount, r.clProfit.itMoney);
}

// 1147: the money and the profit money (nothing to keep them in when the lookup gives no unit).
void DoMsg_DBMSG_RESPONSE_SETCITYHALLMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetCityHallMoney>(record);
    if (r.siResult == 1 && IsVillageUnique(r.siVillage))
        if (cltCityHallUnit* unit = LookedUpCityHall(server, r.siVillage)) {
            unit->clStrInfo.clMoney.Set(&r.clMoney);
            unit->Record().clProfit.Set(&r.clProfit);
        }
    // The asking character is answered whatever the result, also when no city hall was written.
    if (DBCharOfId(server, r.usCharID)) Answer(server, r.usCharID, r.siResult);
}

// 1159: money moved from the paying village's city hall to the receiving one's.
void DoMsg_DBMSG_RESPONSE_VILLAGEMONEYTRANSFER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VillageMoneyTransfer>(record);
    // The amount is tested before anything else, since it is written to two money lists, once with
    // its sign turned. A bad one is not even logged.
    if (r.siResult != 1 || !cltMoney::IsAmount(r.siAmount)) return;
    GameLog(server);
    // The two sides are handled separately, so a missing receiver does not keep the payer from
    // being updated.
    if (cltCityHallUnit* receiver = IsVillageUnique(r.siReceiver) ? LookedUpCityHall(server, r.siReceiver) : nullptr) {
        receiver->clStrInfo.clMoney.Set(r.siReceiverMoney);
        AddInOutMoney(server, r.siReceiver, receiver, 1, kTransferReason, r.siAmount, r.siReceiverMoney);
        // Value 0 counts the transfers received and value 1, below, those paid.
        ++receiver->Record().siValues[0];
    }
    if (cltCityHallUnit* payer = IsVillageUnique(r.siPayer) ? LookedUpCityHall(server, r.siPayer) : nullptr) {
        payer->clStrInfo.clMoney.Set(r.siPayerMoney);
        // For a transfer of 500 that leaves the receiver 1500 and the payer 2500, the receiver's
        // entry is 500 with balance 1500 and the payer's -500 with balance 2500.
        AddInOutMoney(server, r.siPayer, payer, 1, kTransferReason, -r.siAmount, r.siPayerMoney);
        ++payer->Record().siValues[1];
        UI8* date = payer->Record().uiPayDate;
        // The year fills bytes 0 and 1, the month is byte 2 and the day byte 3, so siYear must
        // stay two bytes wide.
        std::memcpy(date, &r.siYear, sizeof r.siYear);
        date[2] = r.uiMonth;
        date[3] = r.uiDay;
    }
}

void DoMsg_DBMSG_RESPONSE_SETVILLAGEVALUE6(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetVillageValue6>(record);
    if (!IsVillageUnique(r.siVillage)) return;
    if (cltVillageInfo* info = Village(server, r.siVillage)) info->uiVillageValue6 = r.uiValue;
}

void DoMsg_DBMSG_RESPONSE_SETALLVILLAGEVALUE6(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetAllVillageValue6>(record);
    // Village 0 is included, so uiValue needs kLastVillage + 1 entries. Villages without an info
    // record are skipped.
    for (SI32 v = 0; v <= kLastVillage; ++v)
        if (cltVillageInfo* info = Village(server, v)) info->uiVillageValue6 = r.uiValue[v];
}

// A handler that starts reading its record must move from DBRowNoBody to DBRow, or short records
// would reach it.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_InvestList>(DBMSG_RESPONSE_INVESTLIST, "DBMSG_RESPONSE_INVESTLIST", &DoMsg_DBMSG_RESPONSE_INVESTLIST),
    DBRowNoBody(DBMSG_RESPONSE_INOUTMONEY, "DBMSG_RESPONSE_INOUTMONEY", &DoMsg_DBMSG_RESPONSE_INOUTMONEY),
    DBRow<sDBResponse_BuildStructure>(DBMSG_RESPONSE_BUILDSTRUCTURE, "DBMSG_RESPONSE_BUILDSTRUCTURE",
                                      &DoMsg_DBMSG_RESPONSE_BUILDSTRUCTURE),
    DBRow<sDBResponse_DestroyStructure>(DBMSG_RESPONSE_DESTROYSTRUCTURE, "DBMSG_RESPONSE_DESTROYSTRUCTURE",
                                        &DoMsg_DBMSG_RESPONSE_DESTROYSTRUCTURE),
    DBRow<sDBResponse_ChangeCityHallProfit>(DBMSG_RESPONSE_CHANGECITYHALLPROFIT, "DBMSG_RESPONSE_CHANGECITYHALLPROFIT",
                                            &DoMsg_DBMSG_RESPONSE_CHANGECITYHALLPROFIT),
    DBRow<sDBResponse_SetCityHallMoney>(DBMSG_RESPONSE_SETCITYHALLMONEY, "DBMSG_RESPONSE_SETCITYHALLMONEY",
                                        &DoMsg_DBMSG_RESPONSE_SETCITYHALLMONEY),
    DBRow<sDBResponse_VillageMoneyTransfer>(DBMSG_RESPONSE_VILLAGEMONEYTRANSFER, "DBMSG_RESPONSE_VILLAGEMONEYTRANSFER",
                                            &DoMsg_DBMSG_RESPONSE_VILLAGEMONEYTRANSFER),
    DBRow<sDBResponse_SetVillageValue6>(DBMSG_RESPONSE_SETVILLAGEVALUE6, "DBMSG_RESPONSE_SETVILLAGEVALUE6",
                                        &DoMsg_DBMSG_RESPONSE_SETVILLAGEVALUE6),
    DBRow<sDBResponse_SetAllVillageValue6>(DBMSG_RESPONSE_SETALLVILLAGEVALUE6, "DBMSG_RESPONSE_SETALLVILLAGEVALUE6",
                                           &DoMsg_DBMSG_RESPONSE_SETALLVILLAGEVALUE6),
};

}  // namespace

ServerDBRows CityHallDBRows() { return kRows; }
