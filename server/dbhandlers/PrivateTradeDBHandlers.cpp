/*
 * Brings the server's memory in line with a private trade that the database has carried out or
 * turned down. The record is split into two mirrored sides; houses get their new owners first,
 * then each side still online has its message, stock, rented houses and horses handled. Money
 * follows from the amounts kept in the trade session, which therefore has to be read before the
 * session is ended. Items are not moved here: both inventories are requested again, and the second
 * handler stores the answer.
 */
#include "server/dbhandlers/PrivateTradeDBHandlers.h"

#include <cstring>
#include <utility>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

constexpr SI16 kTradeDone = 1;
// This result sends each online side a server response in addition to the end message.
constexpr SI16 kTradeRefused = -2;
constexpr SI32 kRentKind = 1;
constexpr SI32 kQuestPrivateTrade = 95;

// Village 0 lies outside the range, so it can stand for nothing traded in the record and for a
// free entry in the stock account.
constexpr bool IsVillage(SI32 v) { return v >= 1 && v <= 99; }
constexpr bool IsHouseIndex(SI32 i) { return i >= 0 && i < 100; }
constexpr bool IsHorseSlot(SI32 s) { return s >= 0 && s < MAX_HORSE_PER_PERSON; }

// One side of the record, read the same way for A and B.
struct sSide {
    SI32 personId;
    UI16 charId;
    sTradeVillageValue stockGiven, stockReceived, houseGiven, houseReceived;
    // This pointer and items lead into the handler's local record, so a side must not outlive that
    // record.
    const cltHorse* horseReceived;
    SI16 horseGiven, horseReceiving;
    const cltItem* items;
};

// Null also means that this side of the trade has no house, so callers use the result as their
// test for one.
cltHouseRecord* HouseOf(cltServer* server, const sTradeVillageValue& house) {
    if (!IsVillage(house.siVillage) || !IsHouseIndex(house.siValue)) return nullptr;
    cltHouseManager* houses = MainManager<cltHouseManager>(server);
    return houses ? houses->GetHouse(house.siVillage, house.siValue) : nullptr;
}

// The holding entry of a village, -1 when the person holds none.
SI32 HoldingOf(const cltStockAccount& stock, SI32 village) {
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 v = 0, amount = 0;
        stock.GetHolding(i, v, amount);
        if (v == village) return i;
    }
    return -1;
}

void SetHolding(cltStockAccount& stock, SI32 i, SI32 village, SI32 amount) {
    // An entry is two four-byte numbers, the village and then the amount, copied as bytes into the
    // holdings.
    std::memcpy(stock.uiHoldings + i * cltStockAccount::kHoldingSize, &village, sizeof village);
    std::memcpy(stock.uiHoldings + i * cltStockAccount::kHoldingSize + 4, &amount, sizeof amount);
}

// With a null side, as after a failed trade, the message carries just the result and the current
// horse.
void SendResult(cltCharServer& c, SI16 result, const sSide* side, const cltRentContract* contract) {
    sPrivateTradeEndMsg msg{};
    msg.siResult = result;
    const cltPersonHorseInfo& horses = c.GetPersonInfo()->clHorseInfo;
    if (side) {
        msg.siStockInVillage = side->stockReceived.siVillage;
        msg.siStockInAmount = side->stockReceived.siValue;
        msg.siStockOutVillage = side->stockGiven.siVillage;
        msg.siStockOutAmount = side->stockGiven.siValue;
        msg.siHouseInVillage = side->houseReceived.siVillage;
        msg.siHouseInIndex = side->houseReceived.siValue;
        if (contract) msg.clHouseInContract = *contract;
        msg.siHouseOutVillage = side->houseGiven.siVillage;
        msg.siHouseOutIndex = side->houseGiven.siValue;
    }
    // A side that gives a horse is shown the slot it gave and the horse it receives. Otherwise the
    // message repeats the current horse, or leaves the horse zeroed when the current index is no
    // valid slot.
    if (side && side->horseGiven >= 0) {
        msg.siHorseSlot = side->horseGiven;
        std::memcpy(msg.uiHorse, side->horseReceived, sizeof msg.uiHorse);
    } else {
        msg.siHorseSlot = horses.siCurrentHorseIndex;
        if (const cltHorse* current = IsHorseSlot(horses.siCurrentHorseIndex) ? &horses.clHorse[horses.siCurrentHorseIndex] : nullptr)
            std::memcpy(msg.uiHorse, current, sizeof msg.uiHorse);
    }
    SendAnswer<GAMEMSG_RESPONSE_PRIVATETRADE_END>(c, msg);
}

void ApplySide(cltServer* server, cltCharServer& c, const sSide& side, const cltRentContract* receivedContract) {
    // Sent before the horses change, so a side that gives none is shown its current horse as it
    // was before the trade.
    SendResult(c, kTradeDone, &side, receivedContract);
    cltPersonInfo& person = *c.GetPersonInfo();
    cltStockAccount& stock = person.clStockAccount;
    if (IsVillage(side.stockReceived.siVillage) && side.stockReceived.siValue >= 1) {
        SI32 at = HoldingOf(stock, side.stockReceived.siVillage);
        if (at < 0) at = HoldingOf(stock, 0);  // the first free entry; with none nothing changes
        // The amount replaces the entry's old one and is not added to it, so the record has to
        // bring the new total of the village.
        if (at >= 0) SetHolding(stock, at, side.stockReceived.siVillage, side.stockReceived.siValue);
    }
    if (IsVillage(side.stockGiven.siVillage)) {
        const SI32 at = HoldingOf(stock, side.stockGiven.siVillage);
        if (at >= 0) {
            // The value is what the giver has left: 30 rewrites the entry with 30, while 0 clears
            // village and amount and so frees the entry for another village.
            if (side.stockGiven.siValue < 1)
                SetHolding(stock, at, 0, 0);
            else
                SetHolding(stock, at, side.stockGiven.siVillage, side.stockGiven.siValue);
        }
    }
    if (IsVillage(side.houseGiven.siVillage) && IsHouseIndex(side.houseGiven.siValue))
        person.clRentHouse.Remove(kRentKind, side.houseGiven.siVillage, side.houseGiven.siValue);
    // Runs after the handler has changed the owner; the person's rent entry takes its contract
    // from the house record itself.
    if (cltHouseRecord* house = HouseOf(server, side.houseReceived))
        person.clRentHouse.Set(kRentKind, side.houseReceived.siVillage, side.houseReceived.siValue, &house->clContract);
    cltPersonHorseInfo& horses = person.clHorseInfo;
    const bool gives = IsHorseSlot(side.horseGiven), names = IsHorseSlot(side.horseReceiving);
    if (gives || names) {
        // The rider gets off before the slot is overwritten, while the given horse is still in it.
        if (gives) c.UnrideHorse();
        if (gives && names) {
            // The given slot is cleared before the received horse is written. Both may be the same
            // slot, and the other order would then wipe the new horse.
            horses.clHorse[side.horseGiven].Init();
            horses.clHorse[side.horseReceiving] = *side.horseReceived;
            horses.siCurrentHorseIndex = side.horseReceiving;
        } else {
            // With just one valid slot, the received record goes there whatever it holds, and the
            // current index stays as it is.
            horses.clHorse[gives ? side.horseGiven : side.horseReceiving] = *side.horseReceived;
        }
        c.SendMsg7218(horses.siCurrentHorseIndex);
    }
    c.SaveQuestCondition(kQuestPrivateTrade);
}

void DoMsg_DBMSG_RESPONSE_PRIVATETRADE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PrivateTrade>(record);
    const sSide a{r.siPersonA, r.uiCharA, r.clStockGivenA, r.clStockReceivedA, r.clHouseGivenA, r.clHouseReceivedA,
                  &r.clHorseToA, r.siHorseGivenA, r.siHorseReceivingA, r.clItemA};
    const sSide b{r.siPersonB, r.uiCharB, r.clStockGivenB, r.clStockReceivedB, r.clHouseGivenB, r.clHouseReceivedB,
                  &r.clHorseToB, r.siHorseGivenB, r.siHorseReceivingB, r.clItemB};
    // Either pointer may be null when that person is not here; the steps below test each one
    // separately, so one side can finish without the other.
    cltCharServer* ca = DBCharOfPerson(server, a.charId, a.personId);
    cltCharServer* cb = DBCharOfPerson(server, b.charId, b.personId);
    cltPrivateTradeManager* trades = MainManager<cltPrivateTradeManager>(server);
    if (r.siResult != kTradeDone) {
        for (cltCharServer* c : {ca, cb}) {
            if (!c) continue;
            SendResult(*c, r.siResult, nullptr, nullptr);
            if (r.siResult == kTradeRefused) server->SendServerResponse(0, r.siResult, 0, c->GetId());
        }
        // The comma keeps both calls under the one test. The session ends on failure too, for both
        // persons.
        if (trades) trades->EndTrade(a.personId), trades->EndTrade(b.personId);
        return;
    }
    // the houses change owners first; each side's message carries the contract of the house it gets
    const cltRentContract* toB = nullptr;
    const cltRentContract* toA = nullptr;
    // A house given by A goes to B, and its contract is kept for B's message. Without a valid
    // house on this side nothing changes and the pointer stays null.
    if (cltHouseRecord* house = HouseOf(server, a.houseGiven)) {
        house->clOwner.siPersonID = b.personId;
        // The name in the record may fill all 20 bytes without a terminator, so it is measured
        // with a bound and copied into a string first.
        CopyName20(house->clOwner.szName, std::string(r.szNameB, strnlen(r.szNameB, 20)).c_str());
        toB = &house->clContract;
    }
    if (cltHouseRecord* house = HouseOf(server, b.houseGiven)) {
        house->clOwner.siPersonID = a.personId;
        CopyName20(house->clOwner.szName, std::string(r.szNameA, strnlen(r.szNameA, 20)).c_str());
        toA = &house->clContract;
    }
    if (ca) ApplySide(server, *ca, a, toA);
    if (cb) ApplySide(server, *cb, b, toB);
    // the answer carries no money: the database moved what the exchange handed over, which the
    // session kept, so the persons here follow it before the session ends
    SI64 first = 0, second = 0;
    cltPrivateTradeNode* node = trades ? trades->FindTradeOfPerson(a.personId) : nullptr;
    // The session must hold both persons of this record; otherwise its amounts belong to another
    // trade and no money moves.
    if (node && node->Info().HasPerson(a.personId, b.personId) && node->GetSentMoney(&first, &second)) {
        const bool aFirst = node->Info().GetFirstSide().siPersonID == a.personId;
        // The session orders its sides in its own way, so the amounts are matched to A and B by
        // person id. If A is first with 500 against 200, A changes by 200 - 500 = -300 and B by
        // +300.
        const SI64 fromA = aFirst ? first : second, fromB = aFirst ? second : first;
        if (fromA >= 0 && fromB >= 0) {
            for (auto [c, change] : {std::pair{ca, fromB - fromA}, std::pair{cb, fromA - fromB}}) {
                if (!c || change == 0) continue;
                c->AddMoney(change);
            }
        }
    }
    if (trades) trades->EndTrade(a.personId), trades->EndTrade(b.personId);
    if (ca && cb)
        for (const sSide* side : {&a, &b})
            for (SI32 i = 0; i < kPrivateTradeItems; ++i)
                if (side->items[i].siUnique > 0) server->SendGameLog(0, 0);
    for (const sSide* side : {&a, &b}) {
        // a side whose person has left this character is asked for all the same; its answer is
        // then refused
        if (cltCharServer* c = side == &a ? ca : cb) {
            // AskItemsAgain is left to the character itself, whose siItemsAskedFor the answer is
            // checked against below.
            c->AskItemsAgain();
            continue;
        }
        const sDBRequest_GetPersonItems ask(side->charId, side->personId);
        server->SendDBMsg(0, &ask, sizeof ask);
    }
}

// The answer names no person: it is taken only by the character that asked, while it holds the
// person it asked for, and only when the database read the inventory.
void DoMsg_DBMSG_RESPONSE_GETPERSONITEMS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetPersonItems>(record);
    // A failed read must not reach PutAllItems, which would otherwise replace the inventory with
    // whatever the record holds.
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfId(server, r.clHead.clHead.usCharID);
    if (!c || !c->GetPersonInfo() || c->GetPersonID() <= 0 || c->siItemsAskedFor != c->GetPersonID()) return;
    c->PutAllItems(r.clItems);
}

const sServerDBRow kRows[] = {
    DBRow<sDBResponse_PrivateTrade>(DBMSG_RESPONSE_PRIVATETRADE, "DBMSG_RESPONSE_PRIVATETRADE", &DoMsg_DBMSG_RESPONSE_PRIVATETRADE),
    DBRow<sDBResponse_GetPersonItems>(DBMSG_RESPONSE_GETPERSONITEMS, "DBMSG_RESPONSE_GETPERSONITEMS",
                                      &DoMsg_DBMSG_RESPONSE_GETPERSONITEMS),
};

}  // namespace

ServerDBRows PrivateTradeDBRows() { return kRows; }
