/*
 * Applies the database's answers about horse, real-estate, summon and summon-hero orders to the
 * order lists in memory, the people's belongings and money, and the market buildings. A sale's
 * answer adds the order and takes the goods from the seller. A purchase removes the order, serves
 * the buyer, then charges the seller's fee and sends a letter. Balances come finished from the
 * database and are set, not recalculated. Horse and real-estate answers have their own handlers,
 * while both summon markets share one set of functions steered by an sSummonKind. The kRows table
 * at the end connects them to the message numbers.
 */
#include "server/dbhandlers/OrderMarketDBHandlers.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "common/characters/cltCharServer.h"
#include "common/records/cltKindInfoSet.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/protocol/DbMsg2000RealEstateMarket.h"
#include "common/protocol/DbMsg2100SummonMarket.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/SummonDBHandlers.h"
#include "server/dbhandlers/MarketDBShared.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

// A name from a record, which need not be terminated: at most its field and one less than the
// output, always terminated.
void CopyRecordName(char* out, size_t outSize, const char* name, size_t nameSize) {
    // Without this, outSize - 1 would wrap around to a huge length and the terminator would have
    // no room.
    if (outSize == 0) return;
    // strnlen stops at the field's end when the terminator is missing. A full 20-byte field copied
    // into 16 bytes gives min(20, 15) = 15 characters. Into 32 bytes it gives 19, since one less
    // than the smaller size is the limit.
    const size_t n = std::min(strnlen(name, nameSize), std::min(outSize, nameSize) - 1);
    std::memcpy(out, name, n);
    out[n] = 0;
}

cltHorseMarketManager* HorseMarket(cltServer* server) { return MainManager<cltHorseMarketManager>(server); }

// Returns null for a missing person record or an index outside the person's horses, so callers
// test the pointer instead of the index. The range is checked before the cast to 16 bits, which
// could otherwise turn a large index into a valid one.
cltHorse* PersonHorse(cltCharServer& c, SI32 index) {
    if (!c.GetPersonInfo() || index < 0 || index >= MAX_HORSE_PER_PERSON) return nullptr;
    return c.GetPersonInfo()->clHorseInfo.GetHorseEntry(static_cast<SI16>(index));
}

// 1901: the stored orders, at most 50.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETGETMANYORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketGetManyOrder>(record);
    cltHorseMarketManager* market = HorseMarket(server);
    if (r.clHead.siResult == 0 || !market) return;
    // The count comes from the record, so it is capped at the number of orders read at once before
    // it indexes the array.
    const SI32 count = std::min<SI32>(r.uiCount, kMaxReadOrders);
    for (SI32 i = 0; i < count; ++i) market->AddOrder(&r.clOrder[i]);
}

// 1903: an order placed; the horse has left the seller's horses.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETORDERSELL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketOrderSell>(record);
    if (r.clHead.siResult != 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.clOrder.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    // The horse now lives in the order, so the seller's place is emptied. Leaving it would show
    // the same horse both for sale and with its owner.
    if (cltHorse* horse = PersonHorse(*c, r.siHorseIndex)) horse->Init();
    if (cltHorseMarketManager* market = HorseMarket(server)) market->AddOrder(&r.clOrder);
    // This is the whole new balance, not a difference, so it must not be added to the present
    // money. The market's money below works the same way.
    c->SetMoneyFromAnswer(r.siMoney);
    if (cltStrUnit* unit = MarketUnit(server, r.siVillage, RANKTYPE_HORSEMARKET))
        unit->GetStrInfo()->clMoney.Set(r.siMarketMoney);
    const cltGameMsgResponse_HorseMarketSell answer{r.siHorseIndex, {}, r.clOrder};
    SendAnswer<GAMEMSG_RESPONSE_HORSEMARKET_SELL>(*c, answer);
}

// 1905: a purchase: the buyer's horse, then the seller's fee and letter.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETBUY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketBuy>(record);
    const SI32 result = r.clHead.siResult;
    // Results 1, 3 and 4 pass. All of them take the order off the list, but just 1 is a completed
    // purchase; 2 and anything else change nothing.
    if (result < 1 || result > 4 || result == 2) return;
    if (cltHorseMarketManager* market = HorseMarket(server)) market->DeleteOrder(r.siOrderID);
    if (result != 1) return;
    // The buyer may have left before the answer came. The block is then skipped, while the
    // seller's fee and letter below still go ahead.
    if (cltCharServer* buyer = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID); buyer && buyer->GetPersonInfo()) {
        if (cltHorse* horse = PersonHorse(*buyer, r.siHorseIndex)) *horse = r.clHorse;
        buyer->SetMoneyFromAnswer(r.siMoney);
        const cltGameMsgResponse_HorseMarketBuy answer{r.siHorseIndex, r.clHorse, r.siOrderID};
        SendAnswer<GAMEMSG_RESPONSE_HORSEMARKET_BUY>(*buyer, answer);
        const sDBRequest_HorseMade made(static_cast<UI16>(buyer->GetId()), r.siPersonID);
        server->SendDBMsg(0, &made, sizeof made);
    }
    cltCharServer* seller = DBOnlinePerson(server, r.siSellerPersonID);
    cltStrUnit* unit = MarketUnit(server, r.siVillage, RANKTYPE_HORSEMARKET);
    // Without the market's building there is nothing to charge the fee through, so the letter and
    // the statistics are skipped too.
    if (!unit) return;
    sLetterHorseSold letter;
    letter.siPrice = r.siPrice;
    // An offline seller is passed as character ID 0 along with the person ID. The fee that comes
    // back is the one stated in the letter.
    letter.siFee = ChargeSaleFee(server, *unit, seller ? seller->GetId() : 0, r.siSellerPersonID, r.siVillage,
                                 RANKTYPE_HORSEMARKET, r.siPrice);
    server->SendLetterMsg(r.siSellerPersonID, &letter, sizeof letter);
    ++server->clServerStatistics.siHorseMarketCount;
    cltServerStatistics::AddMoney(server->clServerStatistics.siHorseMarketMoney, r.siPrice);
}

// 1907: the person's own order.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETMYORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketOrder>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    // A failed request sends the client nothing.
    if (r.clHead.siResult == 1 && c) SendAnswer<GAMEMSG_RESPONSE_HORSEMARKET_MYORDER>(*c, r.clOrder);
}

// 1909: an order cancelled and its horse back.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETORDERCANCEL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketOrderCancel>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (r.clHead.siResult != 1 || !c) return;
    if (cltHorseMarketManager* market = HorseMarket(server)) market->DeleteOrder(r.siOrderID);
    // The horse goes to the place named in the record, and the same index is sent to the client so
    // that both sides fill the same place.
    if (cltHorse* horse = PersonHorse(*c, r.siHorseIndex)) *horse = r.clHorse;
    const cltGameMsgResponse_HorseMarketCancel answer{r.siHorseIndex, r.clHorse};
    SendAnswer<GAMEMSG_RESPONSE_HORSEMARKET_BACK>(*c, answer);
}

// 1911: the market's fee set by its chief.
void DoMsg_DBMSG_RESPONSE_SETHORSEMARKETFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetMarketFee>(record);
    // The fee is stored only if the lookup by character ID and person ID still finds the person
    // who asked for the change.
    if (DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID)) StoreMarketFee(server, r.siVillage, RANKTYPE_HORSEMARKET, r.clFee);
}

// 1913: an order repriced (price 0: withdrawn); the seller is told either way.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETREDUCEPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketOrder>(record);
    if (r.clHead.siResult == 0) return;
    if (cltHorseMarketManager* market = HorseMarket(server)) {
        // The update finds the order by its slot, the deletion below by the order's own index. The
        // new price is written first, and a price of 0 then removes the order from the list.
        market->UpdateOrder(r.siSlot, &r.clOrder);
        if (r.clOrder.siPrice == 0) market->DeleteOrder(r.clOrder.siIndex);
    }
    sLetterHorseRepriced letter;
    // The name in the record may fill its field without a terminator, so it goes through the
    // bounded copy. The letter carries the price as it is, and 0 there stands for a withdrawn
    // order.
    CopyRecordName(letter.szName, sizeof letter.szName, r.clOrder.clHorse.szName, MAX_HORSE_NAME);
    letter.siPrice = r.clOrder.siPrice;
    server->SendLetterMsg(r.clOrder.siPersonID, &letter, sizeof letter);
}

// ---- the real-estate market ----

constexpr SI32 kHouseEstateKind = 1;

cltRealEstateMarketManager* RealEstate(cltServer* server) { return MainManager<cltRealEstateMarketManager>(server); }
void DeleteRealEstateOrder(cltServer* server, SI32 orderId) {
    if (cltRealEstateMarketManager* market = RealEstate(server)) market->DeleteOrder(orderId);
}

// 2001: the stored orders, at most 50.
void DoMsg_DBMSG_RESPONSE_REALESTATEMARKETGETMANYORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RealEstateMarketGetManyOrder>(record);
    cltRealEstateMarketManager* market = RealEstate(server);
    if (r.clHead.siResult == 0 || !market) return;
    const SI32 count = std::min<SI32>(r.uiCount, kRealEstateReadOrders);
    for (SI32 i = 0; i < count; ++i) market->AddOrder(&r.clOrder[i]);
}

// 2003: an order placed.
void DoMsg_DBMSG_RESPONSE_REALESTATEMARKETORDERSELL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RealEstateMarketOrderSell>(record);
    if (r.clHead.siResult != 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.clOrder.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    if (cltRealEstateMarketManager* market = RealEstate(server)) market->AddOrder(&r.clOrder);
    c->SetMoneyFromAnswer(r.siMoney);
    if (cltStrUnit* unit = MarketUnit(server, r.siVillage, RANKTYPE_REALESTATEMARKET))
        unit->GetStrInfo()->clMoney.Set(r.siMarketMoney);
    cltRealEstateOrder shown = r.clOrder;
    // Cleared on a copy, so the client is sent 0 while the order added to the market above keeps
    // its value.
    shown.siValue = 0;
    SendAnswer<GAMEMSG_RESPONSE_REALESTATE_SETORDER>(*c, shown);
}

// 2005: a house contract bought: the house's renter, the buyer, then the seller's fee and list.
void DoMsg_DBMSG_RESPONSE_REALESTATEMARKETBUY(cltServer* server, const UI8* record) {
    // Not const like the other records, because the buyer's name is terminated in place further
    // down.
    auto r = ReadDBRecord<sDBResponse_RealEstateMarketBuy>(record);
    // Unlike the horse purchase, this one changes nothing unless the buyer's character is still
    // here. The village is checked as well, before it is used to find the house.
    if (!IsVillageIndex(r.siHouseVillage) || !DBCharOfId(server, r.clHead.usCharID)) return;
    const SI32 result = r.clHead.siResult;
    // Both results take the order off the list, but the house changes hands only for 1.
    if (result != 1 && result != 4) return;
    DeleteRealEstateOrder(server, r.siOrderID);
    if (result != 1) return;
    // The cast gives null when there is no such building or it is of another type, and the missing
    // house then ends the handler.
    auto* houses = dynamic_cast<cltHouseUnit*>(server->ReturnZeroStub2(r.siHouseVillage, RANKTYPE_HOUSE));
    cltHouseRecord* house = houses ? houses->GetHouse(r.siHouseIndex) : nullptr;
    if (!house) return;
    // The text in the record need not end with a zero, so the last byte is forced to one before
    // the name is used as a string.
    r.szName[sizeof r.szName - 1] = '\0';
    // The house gets its new holder even if the person check below fails, since the house belongs
    // to the server's state and not to the buyer's character.
    house->clOwner.Set(r.siPersonID, r.szName);
    if (cltCharServer* buyer = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID); buyer && buyer->GetPersonInfo()) {
        // The buyer's list entry points at the house by kind, village and index, the same three
        // values that remove the seller's entry below.
        buyer->GetPersonInfo()->clRentHouse.Set(kHouseEstateKind, r.siHouseVillage, r.siHouseIndex, &house->clContract);
        buyer->SetMoneyFromAnswer(r.siMoney);
        const cltGameMsgResponse_RealEstateBuy answer{r.siOrderID, r.siHouseVillage, r.siHouseIndex, {}, house->clContract};
        SendAnswer<GAMEMSG_RESPONSE_REALESTATE_BUY>(*buyer, answer);
    }
    cltCharServer* seller = DBOnlinePerson(server, r.siSellerPersonID);
    // Counted before the market's building is looked up, so the sale enters the statistics even
    // when no fee can be charged. The horse and summon purchases count after that check.
    ++server->clServerStatistics.siRealEstateCount;
    cltServerStatistics::AddMoney(server->clServerStatistics.siRealEstateMoney, r.siPrice);
    cltStrUnit* unit = MarketUnit(server, r.siVillage, RANKTYPE_REALESTATEMARKET);
    if (!unit) return;
    sLetterRealEstateSold letter;
    letter.siVillage = r.siHouseVillage;
    letter.siHouseIndex = r.siHouseIndex;
    letter.siPrice = r.siPrice;
    letter.siFee = ChargeSaleFee(server, *unit, seller ? seller->GetId() : 0, r.siSellerPersonID, r.siVillage,
                                 RANKTYPE_REALESTATEMARKET, r.siPrice);
    server->SendLetterMsg(r.siSellerPersonID, &letter, sizeof letter);
    // Only an online seller has a list in memory to correct. The whole list is sent again after
    // the removal, so the client needs no message for a single entry.
    if (seller && seller->GetPersonInfo()) {
        sAccountEntryList& list = seller->GetPersonInfo()->clRentHouse;
        list.Remove(kHouseEstateKind, r.siHouseVillage, r.siHouseIndex);
        SendAnswer<GAMEMSG_RESPONSE_REALESTATELIST>(*seller, list);
    }
}

// 2007: the person's orders, at most 10.
void DoMsg_DBMSG_RESPONSE_REALESTATEMARKETMYORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RealEstateMarketMyOrder>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (r.clHead.siResult != 1 || !c) return;
    cltGameMsgResponse_RealEstateMyOrders answer{};
    // The capped count is both sent and used for the loop, so the client is never told of more
    // orders than were copied. Unused entries stay zero.
    answer.siCount = std::min<SI32>(r.uiCount, kRealEstateMyOrders);
    for (SI32 i = 0; i < answer.siCount; ++i) answer.clOrder[i] = r.clOrder[i];
    SendAnswer<GAMEMSG_RESPONSE_REALESTATE_MYORDERS>(*c, answer);
}

// 2009: an order cancelled.
void DoMsg_DBMSG_RESPONSE_REALESTATEMARKETORDERCANCEL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RealEstateMarketOrderCancel>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (r.clHead.siResult != 1 || !c) return;
    // The list is corrected before the client is told, and the answer names the order, village and
    // house so that the client can find what was cancelled.
    DeleteRealEstateOrder(server, r.siOrderID);
    const cltGameMsgResponse_RealEstateCancel answer{r.siOrderID, r.siVillage, r.siHouseIndex};
    SendAnswer<GAMEMSG_RESPONSE_REALESTATE_CANCELORDER>(*c, answer);
}

// 2011: an order deleted.
void DoMsg_DBMSG_RESPONSE_REALESTATEMARKETDELORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RealEstateMarketDelOrder>(record);
    // No client is told here; the order just leaves the list in memory.
    if (r.clHead.siResult == 1) DeleteRealEstateOrder(server, r.siOrderID);
}

// 2013: the market's fee.
void DoMsg_DBMSG_RESPONSE_SETREALESTATEMARKETFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetMarketFee>(record);
    if (DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID))
        StoreMarketFee(server, r.siVillage, RANKTYPE_REALESTATEMARKET, r.clFee);
}

// 2015: an order repriced; the seller is told.
void DoMsg_DBMSG_RESPONSE_REALESTATEMARKETREDUCEPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RealEstateMarketReducePrice>(record);
    if (r.clHead.siResult == 0) return;
    // The letter below goes out even when the manager is missing, because it is built from the
    // record alone.
    if (cltRealEstateMarketManager* market = RealEstate(server)) market->UpdateOrder(r.siSlot, &r.clOrder);
    sLetterRealEstateRepriced letter;
    letter.siVillage = r.clOrder.siVillage;
    letter.siHouseIndex = r.clOrder.siHouseIndex;
    letter.siPrice = r.clOrder.siPrice;
    server->SendLetterMsg(r.clOrder.siPersonID, &letter, sizeof letter);
}

// ---- the summon and summon-hero markets: one family over two managers ----

struct sSummonKind {
    SI32 siRankType;
    UI16 uiMsgOffset;  // added to the summon market's messages
    // The letters share one layout for both markets, and these numbers, given to the letter's
    // constructor, tell them apart.
    UI16 uiLetterSold, uiLetterRepriced;
    bool bLog;  // the summon market logs its sales
};
// Both objects are also template arguments of OnSummon, so they must stay constants at namespace
// scope with a fixed address.
constexpr sSummonKind kSummonMarket{RANKTYPE_SUMMONMARKET, 0, 28, 29, true};
constexpr sSummonKind kSummonHeroMarket{RANKTYPE_SUMMONHEROMARKET, kSummonHeroTypeOffset, 42, 43, false};
constexpr const char* kSummonLog = "Config\\SummonMarket.log";
// Bounds the inventory slot taken from a sale's answer: 0 to 79 are valid.
constexpr SI32 kInventorySlots = 80;

// Null when the manager for this rank type is missing or is no summon market, so every caller
// tests the result.
cltSummonMarketBase* SummonMarket(cltServer* server, const sSummonKind& kind) {
    return dynamic_cast<cltSummonMarketBase*>(server->GetStrManager(kind.siRankType));
}
void DeleteSummonOrder(cltServer* server, const sSummonKind& kind, SI32 orderId) {
    if (cltSummonMarketBase* market = SummonMarket(server, kind)) market->DeleteOrder(orderId);
}
// A summon's place among its owner's three: the low 16 bits of its identity.
SI32 SummonIndex(const sSummon& summon) { return static_cast<SI16>(summon.siSummonID & 0xFFFF); }

void SummonLog(cltServer* server, const sSummonKind& kind, const char* format, std::initializer_list<cltDataTextArg> args) {
    char line[512];
    cltLog* log = MainManager<cltLog>(server);
    // The arguments are formatted first and the finished line is written through "%s", so a
    // percent sign inside a name is not read as a format. Nothing is written when formatting fails
    // or the kind has logging off.
    if (kind.bLog && log && FormatDataText(line, sizeof line, format, args)) log->Write(kSummonLog, "%s", line);
}
const char* SummonKindName(cltServer* server, SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    const char* name = kinds ? kinds->GetName(kind) : nullptr;
    // An unknown kind gives an empty text instead of null, because the result goes straight into a
    // "%s" of the log line.
    return name ? name : "";
}
// The array's size is deduced from the letter's own field, so the copy can't be given a wrong
// length.
template <size_t N>
void CopySummonName(char (&out)[N], const sSummon& summon) {
    CopyRecordName(out, N, summon.szName, MAX_SUMMON_NAME);
}

void SummonGetMany(cltServer* server, const sSummonKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonMarketGetManyOrder>(record);
    cltSummonMarketBase* market = SummonMarket(server, kind);
    if (r.clHead.siResult == 0 || !market) return;
    // Capped for the same reason as the horse orders: the count is read from the record and
    // indexes a fixed array.
    const SI32 count = std::min<SI32>(r.uiCount, kSummonReadOrders);
    for (SI32 i = 0; i < count; ++i) market->AddOrder(&r.clOrder[i]);
}

// An order placed: a summon walking beside its owner is taken away first.
void SummonSell(cltServer* server, const sSummonKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonMarketOrderSell>(record);
    if (r.clHead.siResult != 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.clOrder.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    if (cltSummonMarketBase* market = SummonMarket(server, kind)) market->AddOrder(&r.clOrder);
    // The summon's identity also holds its place. With 0x00050002, for example, the low 16 bits
    // give place 2.
    const SI32 index = SummonIndex(r.clOrder.clSummon);
    TakeSummonIn(*c, index);
    cltPersonInfo* person = c->GetPersonInfo();
    // The place is emptied after the summon has been taken in, while the person's record still
    // held it during that step.
    person->clSummonInfo.ClearSummon(index);
    // The tax for the log is the old balance less the new one, so it must be worked out before the
    // next line overwrites the old. With 10000 before and 9700 in the answer it is 300.
    const SI64 tax = person->clIP.siMoney - r.siMoney;
    c->SetMoneyFromAnswer(r.siMoney);
    if (cltStrUnit* unit = MarketUnit(server, r.siVillage, kind.siRankType)) unit->GetStrInfo()->clMoney.Set(r.siMarketMoney);
    // An order reserved for one person also changes an item of the seller. The slot is checked
    // because it comes from the record, and without a reservation the inventory is left alone.
    if (r.clOrder.siReservedPersonID != 0 && r.siInvSlot >= 0 && r.siInvSlot < kInventorySlots)
        c->PutItem(r.siInvSlot, r.clItem);
    // The offset is 0 for the summon market and moves the number into the hero market's range for
    // the other, so both send the same body.
    SendToOwnClient(*c, GAMEMSG_SUMMONMARKET_PLACED + kind.uiMsgOffset, r.clOrder);
    SummonLog(server, kind,
              "[SUMMON_SELL] VillageUnique = %d, PersonID = %d, SummonKind  = %s, Price = %I64d, Tax = %I64d, SelectPersonID = %d",
              {r.siVillage, r.clOrder.siPersonID, SummonKindName(server, r.clOrder.clSummon.siKind), r.clOrder.siPrice, tax,
               r.clOrder.siReservedPersonID});
}

// A purchase: the buyer's summon, then the seller's fee and letter.
void SummonBuy(cltServer* server, const sSummonKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonMarketBuy>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (r.clHead.siResult != 1 || !c) return;
    DeleteSummonOrder(server, kind, r.siOrderID);
    // The character ID alone is not enough: the person must also be the buyer named in the record.
    // If not, no summon or money is set here, but the seller's side is still settled.
    if (c->GetPersonInfo() && c->GetPersonID() == r.siPersonID) {
        // The place follows from the summon's identity and not from a separate field in the
        // answer, by the same rule that SummonSell uses to clear it.
        c->GetPersonInfo()->clSummonInfo.SetSummon(SummonIndex(r.clSummon), &r.clSummon);
        c->SetMoneyFromAnswer(r.siMoney);
        const cltGameMsgResponse_SummonMarketSummon answer{r.siOrderID, {}, r.clSummon};
        SendToOwnClient(*c, GAMEMSG_SUMMONMARKET_BOUGHT + kind.uiMsgOffset, answer);
    }
    cltCharServer* seller = DBOnlinePerson(server, r.siSellerPersonID);
    cltStrUnit* unit = MarketUnit(server, r.siVillage, kind.siRankType);
    if (!unit) return;
    // The constructor takes the letter number of this market, 28 for summons or 42 for summon
    // heroes; the fields filled below are the same.
    sLetterSummonSold letter(kind.uiLetterSold);
    letter.siSummonKind = r.clSummon.siKind;
    CopySummonName(letter.szName, r.clSummon);
    letter.siPrice = r.siPrice;
    letter.siFee = ChargeSaleFee(server, *unit, seller ? seller->GetId() : 0, r.siSellerPersonID, r.siVillage,
                                 kind.siRankType, r.siPrice);
    server->SendLetterMsg(r.siSellerPersonID, &letter, sizeof letter);
    // Both summon markets add to the same counter and money total, so the statistics don't
    // separate them.
    ++server->clServerStatistics.siSummonMarketCount;
    cltServerStatistics::AddMoney(server->clServerStatistics.siSummonMarketMoney, r.siPrice);
    SummonLog(server, kind,
              "[SUMMON_BUY] VillageUnique = %d, BuyerPersonID = %d, SellerPersonID = %d, SummonKind  = %s, Price = %I64d, Fee = %I64d",
              {r.siVillage, r.siPersonID, r.siSellerPersonID, SummonKindName(server, r.clSummon.siKind), r.siPrice,
               letter.siFee});
}

// The person's orders: at most three, none for a result other than 1.
void SummonMyOrders(cltServer* server, const sSummonKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonMarketMyOrder>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    cltGameMsgResponse_SummonMarketMyOrders answer{};
    // The answer starts zeroed, so any other result leaves the count at 0. The loop then copies
    // nothing and the client gets an empty list instead of silence.
    if (r.clHead.siResult == 1) answer.siCount = std::min<SI32>(r.uiCount, kSummonMyOrders);
    for (SI32 i = 0; i < answer.siCount; ++i) answer.clOrder[i] = r.clOrder[i];
    SendToOwnClient(*c, GAMEMSG_SUMMONMARKET_MYORDERS + kind.uiMsgOffset, answer);
}

// An order cancelled and its summon back.
void SummonCancel(cltServer* server, const sSummonKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonMarketOrderCancel>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (r.clHead.siResult != 1 || !c || !c->GetPersonInfo()) return;
    DeleteSummonOrder(server, kind, r.siOrderID);
    // The summon returns to the place encoded in its identity. The person record was checked
    // above, before the order was deleted, so a missing one leaves the list untouched.
    c->GetPersonInfo()->clSummonInfo.SetSummon(SummonIndex(r.clSummon), &r.clSummon);
    // The same body as for a purchase; the client tells a returned summon from a bought one by the
    // message number.
    const cltGameMsgResponse_SummonMarketSummon answer{r.siOrderID, {}, r.clSummon};
    SendToOwnClient(*c, GAMEMSG_SUMMONMARKET_CANCELLED + kind.uiMsgOffset, answer);
}

void SummonFee(cltServer* server, const sSummonKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetMarketFee>(record);
    // One record type serves the fee answers of all these markets, and the rank type decides whose
    // fee is stored.
    if (DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID)) StoreMarketFee(server, r.siVillage, kind.siRankType, r.clFee);
}

void SummonReprice(cltServer* server, const sSummonKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonMarketReducePrice>(record);
    if (r.clHead.siResult == 0) return;
    // The order is found by its slot and replaced with the record's copy. The letter goes by
    // person ID, so the seller need not be looked up among the online characters.
    if (cltSummonMarketBase* market = SummonMarket(server, kind)) market->UpdateOrder(r.siSlot, &r.clOrder);
    sLetterSummonRepriced letter(kind.uiLetterRepriced);
    letter.siSummonKind = r.clOrder.clSummon.siKind;
    CopySummonName(letter.szName, r.clOrder.clSummon);
    letter.siPrice = r.clOrder.siPrice;
    server->SendLetterMsg(r.clOrder.siPersonID, &letter, sizeof letter);
}

// Turns a three-argument step into the two-argument handler that a row needs, by fixing the market
// at compile time. Each pair of market and step becomes a function of its own, so no state has to
// be carried with the row.
template <const sSummonKind& Kind, void (*Step)(cltServer*, const sSummonKind&, const UI8*)>
void OnSummon(cltServer* server, const UI8* record) {
    Step(server, Kind, record);
}

// Lists the seven rows of one summon market. The offset is added to the summon market's answer
// numbers and must belong to the same market as Kind, or answers would reach the wrong manager.
// The prefix must be a string literal, because it is joined to the row's name by literal
// concatenation.
#define SUMMON_ROWS(Kind, offset, prefix)                                                                              \
    DBRow<sDBResponse_SummonMarketGetManyOrder>(DBMSG_RESPONSE_SUMMONMARKETGETMANYORDER + offset, prefix "GETMANYORDER", \
                                                &OnSummon<Kind, SummonGetMany>),                                       \
        DBRow<sDBResponse_SummonMarketOrderSell>(DBMSG_RESPONSE_SUMMONMARKETORDERSELL + offset, prefix "ORDERSELL",    \
                                                 &OnSummon<Kind, SummonSell>),                                         \
        DBRow<sDBResponse_SummonMarketBuy>(DBMSG_RESPONSE_SUMMONMARKETBUY + offset, prefix "BUY",                      \
                                           &OnSummon<Kind, SummonBuy>),                                                \
        DBRow<sDBResponse_SummonMarketMyOrder>(DBMSG_RESPONSE_SUMMONMARKETMYORDER + offset, prefix "MYORDER",          \
                                               &OnSummon<Kind, SummonMyOrders>),                                       \
        DBRow<sDBResponse_SummonMarketOrderCancel>(DBMSG_RESPONSE_SUMMONMARKETORDERCANCEL + offset, prefix "ORDERCANCEL", \
                                                   &OnSummon<Kind, SummonCancel>),                                     \
        DBRow<sDBResponse_SetMarketFee>(DBMSG_RESPONSE_SETSUMMONMARKETFEE + offset, prefix "SETFEE",                   \
                                        &OnSummon<Kind, SummonFee>),                                                   \
        DBRow<sDBResponse_SummonMarketReducePrice>(DBMSG_RESPONSE_SUMMONMARKETREDUCEPRICE + offset, prefix "REDUCEPRICE", \
                                                   &OnSummon<Kind, SummonReprice>)

#define MARKET_ROW(Record, name) DBRow<Record>(name, #name, &DoMsg_##name)
// A record type may appear in several rows, as the market fee's does, but each row's type must
// match what its handler reads. A new handler gets no answers until it has a row here.
const sServerDBRow kRows[] = {
    MARKET_ROW(sDBResponse_HorseMarketGetManyOrder, DBMSG_RESPONSE_HORSEMARKETGETMANYORDER),
    MARKET_ROW(sDBResponse_HorseMarketOrderSell, DBMSG_RESPONSE_HORSEMARKETORDERSELL),
    MARKET_ROW(sDBResponse_HorseMarketBuy, DBMSG_RESPONSE_HORSEMARKETBUY),
    MARKET_ROW(sDBResponse_HorseMarketOrder, DBMSG_RESPONSE_HORSEMARKETMYORDER),
    MARKET_ROW(sDBResponse_HorseMarketOrderCancel, DBMSG_RESPONSE_HORSEMARKETORDERCANCEL),
    MARKET_ROW(sDBResponse_SetMarketFee, DBMSG_RESPONSE_SETHORSEMARKETFEE),
    MARKET_ROW(sDBResponse_HorseMarketOrder, DBMSG_RESPONSE_HORSEMARKETREDUCEPRICE),
    MARKET_ROW(sDBResponse_RealEstateMarketGetManyOrder, DBMSG_RESPONSE_REALESTATEMARKETGETMANYORDER),
    MARKET_ROW(sDBResponse_RealEstateMarketOrderSell, DBMSG_RESPONSE_REALESTATEMARKETORDERSELL),
    MARKET_ROW(sDBResponse_RealEstateMarketBuy, DBMSG_RESPONSE_REALESTATEMARKETBUY),
    MARKET_ROW(sDBResponse_RealEstateMarketMyOrder, DBMSG_RESPONSE_REALESTATEMARKETMYORDER),
    MARKET_ROW(sDBResponse_RealEstateMarketOrderCancel, DBMSG_RESPONSE_REALESTATEMARKETORDERCANCEL),
    MARKET_ROW(sDBResponse_RealEstateMarketDelOrder, DBMSG_RESPONSE_REALESTATEMARKETDELORDER),
    MARKET_ROW(sDBResponse_SetMarketFee, DBMSG_RESPONSE_SETREALESTATEMARKETFEE),
    MARKET_ROW(sDBResponse_RealEstateMarketReducePrice, DBMSG_RESPONSE_REALESTATEMARKETREDUCEPRICE),
    SUMMON_ROWS(kSummonMarket, 0, "DBMSG_RESPONSE_SUMMONMARKET_"),
    SUMMON_ROWS(kSummonHeroMarket, kSummonHeroTypeOffset, "DBMSG_RESPONSE_SUMMONHEROMARKET_"),
};
#undef MARKET_ROW
#undef SUMMON_ROWS

}  // namespace

// The table has static storage, so it remains valid for as long as the server runs.
ServerDBRows OrderMarketDBRows() { return kRows; }
