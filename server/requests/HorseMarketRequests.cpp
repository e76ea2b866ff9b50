/*
 * Handles the horse market: listing, selling, buying and cancelling orders, and setting the
 * market's fee. Lists and purchases are checked against the order table in memory, while each
 * change is sent to the database as a request and not applied to the table here. The functions
 * after the row table are not tied to horses: the rank type, message type and record size are
 * parameters.
 */
#include "server/requests/HorseMarketRequests.h"

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/protocol/Msg2100HorseMarket.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltOrderMarkets.h"
#include "common/systems/cltRankManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

constexpr SI32 kHorseBuyerLevel = 15;
constexpr SI32 kHorseBands = 7;
// The lowest price of each band, in rising order, which the search in HorsePriceBand relies on.
constexpr SI64 kHorseBandFloor[kHorseBands] = {0, 200000, 500000, 1000000, 2000000, 5000000, 10000000};
// The kind under which the sale fee is entered in the server's money flow.
constexpr SI32 kHorseSaleFlow = 2;

// Price band 0..6 of a price; a negative price lies in band 0.
SI32 HorsePriceBand(SI64 price) {
    // Climbs while the price reaches the next floor, so a floor belongs to the band it opens:
    // 499999 lies in band 1 and 500000 in band 2. The last band has no upper end.
    SI32 band = 0;
    while (band + 1 < kHorseBands && price >= kHorseBandFloor[band + 1]) ++band;
    return band;
}

// Horses of types 6, 9 and 12 to 19 cannot be put on the market.
bool IsUnsellableHorse(SI16 type) { return type == 6 || type == 9 || (type >= 12 && type <= 19); }

// The first empty entry of the person's horse list; -1 when all five hold a horse.
SI32 FreeHorseIndex(const cltPersonInfo& person) {
    // A horse type of 0 marks an empty entry.
    for (SI32 i = 0; i < MAX_HORSE_PER_PERSON; ++i)
        if (person.clHorseInfo.clHorse[i].siHorseType == 0) return i;
    return -1;
}

// Gives null when the manager or its table is missing, so callers must test it. The table stays
// owned by the manager.
cltOrderTable<cltHorseMarketOrder>* HorseTable(cltServer* server) {
    cltHorseMarketManager* market = MainManager<cltHorseMarketManager>(server);
    return market ? market->pclTable.get() : nullptr;
}

UI16 CharIdOf(SI32 senderId) { return static_cast<UI16>(senderId); }

// The horse needs an entry to return to, so a sender whose list is full cannot cancel. The request
// names only the person and the free entry, not an order.
void DoMsg_GAMEMSG_REQUEST_HORSEMARKET_CANCELORDER(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 free = c ? FreeHorseIndex(*c->GetPersonInfo()) : -1;
    if (free < 0) return;
    sDBRequest_Pair request(DBMSG_REQUEST_HORSEMARKETORDERCANCEL, c->GetPersonID(), free);
    request.clHead.usCharID = CharIdOf(senderId);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_HORSEMARKET_MYORDER(cltServer* server, const UI8*, SI32 senderId) {
    if (cltCharServer* c = GetRequestSender(server, senderId))
        SendPersonDBRequest(server, senderId, c->GetPersonID(), DBMSG_REQUEST_HORSEMARKETMYORDER);
}

void DoMsg_GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    auto* table = HorseTable(server);
    const sHorseMarketQuery query = MsgValue<sHorseMarketQuery>(msg, kPacketHeaderSize);
    // The band comes from the client and must be one that HorsePriceBand can give, 0 to 6.
    if (!c || !table || query.siPriceBand < 0 || query.siPriceBand >= kHorseBands) return;
    std::vector<cltHorseMarketOrder> kept;
    WalkMarketOrders(*table, [&](SI32, const cltHorseMarketOrder& o) {
        if (o.clHorse.siHorseType == query.siHorseType && HorsePriceBand(o.siPrice) == query.siPriceBand) kept.push_back(o);
        // Becomes false once kListOrders orders are kept, which tells the walk that no more are
        // wanted.
        return kept.size() < static_cast<size_t>(cltHorseMarketManager::kListOrders);
    });
    // When nothing matches, no list is sent at all.
    if (!kept.empty())
        SendCountedList(*c, GAMEMSG_RESPONSE_HORSEMARKET_LIST, kept.data(), static_cast<SI32>(kept.size()), sizeof kept[0]);
}

// Puts one of the sender's horses up for sale. The order carries a full copy of the horse, the
// price and the server's date.
void DoMsg_GAMEMSG_REQUEST_HORSEMARKET_SELL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const sHorseMarketSell body = MsgValue<sHorseMarketSell>(msg, kPacketHeaderSize);
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    // a price of 0 or less would make the fee the seller pays a gain
    if (!c || village <= 0 || body.siHorseIndex < 0 || body.siHorseIndex >= MAX_HORSE_PER_PERSON || body.siPrice <= 0)
        return;
    cltPersonInfo& person = *c->GetPersonInfo();
    const cltHorse& horse = person.clHorseInfo.clHorse[body.siHorseIndex];
    // An empty entry has nothing to sell, and some types are barred from the market.
    if (horse.siHorseType == 0 || IsUnsellableHorse(horse.siHorseType)) return;
    if (person.clCharItem.HasItemInSection2()) return;
    // From here on the sender's state changes, so the tests that can refuse the sale stand above.
    // The order copies the horse only after the sender has dismounted.
    c->UnrideHorse();
    c->SendMsg7218(person.clHorseInfo.siCurrentHorseIndex);

    sDBRequest_HorseMarketOrderSell request;
    request.clHead.usCharID = CharIdOf(senderId);
    request.siVillageUnique = village;
    request.siHorseIndex = body.siHorseIndex;
    request.clOrder.siPersonID = c->GetPersonID();
    request.clOrder.siPrice = body.siPrice;
    request.clOrder.clDate = server->clDate;
    request.clOrder.clHorse = horse;
    // The fee is one percent, rounded down by the whole-number division: 12345 gives 123, and a
    // price below 100 gives 0.
    request.siFee = body.siPrice / 100;
    // The fee enters the money flow only when the request was sent.
    if (SendDBRequest(server, 0, &request)) server->clMoneyFlow.Add(kHorseSaleFlow, request.siFee);
}

// A buyer never buys his own order, nor one whose seller is not the one he saw.
void DoMsg_GAMEMSG_REQUEST_HORSEMARKET_BUY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    // A purchase needs a village from 1 to 99 and a buyer of level 15 or more.
    if (!c || village < 1 || village > 99 || c->GetPersonInfo()->clIP.GetLevel() < kHorseBuyerLevel) return;
    const SI32 free = FreeHorseIndex(*c->GetPersonInfo());
    auto* table = HorseTable(server);
    const sHorseMarketBuy body = MsgValue<sHorseMarketBuy>(msg, kPacketHeaderSize);
    // Without a free entry for the horse or without a table there is no search, and the null order
    // ends the request below.
    const cltHorseMarketOrder* order = free >= 0 && table ? FindMarketOrder(*table, body.siOrderIndex) : nullptr;
    // The client names the order by index and also the seller it saw. Comparing the seller catches
    // an index that now leads to someone else's order.
    if (!order || order->siPersonID == c->GetPersonID() || order->siPersonID != body.siSellerPersonID) return;
    // Index and price are taken from the order in the table, so the client has no say in what is
    // paid.
    const sDBRequest_HorseMarketBuy request(CharIdOf(senderId), c->GetPersonID(), free, village, order->siIndex,
                                            order->siPrice);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_HORSEMARKET_SETFEE(cltServer* server, const UI8* msg, SI32 senderId) {
    RequestStructureFee(server, msg, senderId, RANKTYPE_HORSEMARKET, DBMSG_REQUEST_SETHORSEMARKETFEE);
}

// Ties each packet type to its handler and to the size of the body it reads; 0 marks requests that
// carry nothing the handler uses.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_HORSEMARKET_CANCELORDER, "DoMsg_GAMEMSG_REQUEST_HORSEMARKET_CANCELORDER",
     &DoMsg_GAMEMSG_REQUEST_HORSEMARKET_CANCELORDER, 0},
    {GAMEMSG_REQUEST_HORSEMARKET_MYORDER, "DoMsg_GAMEMSG_REQUEST_HORSEMARKET_MYORDER",
     &DoMsg_GAMEMSG_REQUEST_HORSEMARKET_MYORDER, 0},
    {GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST, "DoMsg_GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST",
     &DoMsg_GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST, sizeof(sHorseMarketQuery)},
    {GAMEMSG_REQUEST_HORSEMARKET_SELL, "DoMsg_GAMEMSG_REQUEST_HORSEMARKET_SELL", &DoMsg_GAMEMSG_REQUEST_HORSEMARKET_SELL,
     sizeof(sHorseMarketSell)},
    {GAMEMSG_REQUEST_HORSEMARKET_BUY, "DoMsg_GAMEMSG_REQUEST_HORSEMARKET_BUY", &DoMsg_GAMEMSG_REQUEST_HORSEMARKET_BUY,
     sizeof(sHorseMarketBuy)},
    {GAMEMSG_REQUEST_HORSEMARKET_SETFEE, "DoMsg_GAMEMSG_REQUEST_HORSEMARKET_SETFEE",
     &DoMsg_GAMEMSG_REQUEST_HORSEMARKET_SETFEE, sizeof(cltFee)},
};

}  // namespace

ServerRequestRows HorseMarketRequestRows() { return kRows; }

// True when the person holds the given rank in that village. The test for an id above 0 keeps a
// vacant rank stored with id 0 from matching.
bool IsStructureChief(cltServer* server, SI32 personId, SI32 rankType, SI32 village) {
    const cltRankManager* ranks = MainManager<cltRankManager>(server);
    const sRankInfo* info = ranks ? ranks->GetRank(rankType, village) : nullptr;
    return info && personId > 0 && info->clPerson.siPersonID == personId;
}

// Lets the chief of a village structure set its fee. The rank type chooses whose chief may do so
// and the database type which fee is changed, so other structures can share it.
void RequestStructureFee(cltServer* server, const UI8* msg, SI32 senderId, SI32 rankType, UI16 dbType) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    const cltFee fee = MsgValue<cltFee>(msg, kPacketHeaderSize);
    // A missing sender gives village 0, so this first test also keeps the null pointer from being
    // used further on. The order of the tests matters.
    if (village == 0 || !fee.IsValidFeeRate() || !IsStructureChief(server, c->GetPersonID(), rankType, village)) return;
    const sDBRequest_SetStrFee request(dbType, CharIdOf(senderId), c->GetPersonID(), village, fee);
    SendDBRequest(server, 0, &request);
}

// Sends a database request whose only value is the person id, with the character id in the head.
void SendPersonDBRequest(cltServer* server, SI32 senderId, SI32 personId, UI16 type) {
    sDBRequest_Value request(type, personId);
    request.clHead.usCharID = CharIdOf(senderId);
    SendDBRequest(server, 0, &request);
}

// Sends a list as a 16-bit count at offset 0, zeros up to offset 8, then the records back to back.
// Three records of 40 bytes make a body of 8 + 120 = 128 bytes. The count must not be negative and
// must fit 16 bits.
void SendCountedList(cltCharServer& to, UI16 type, const void* records, SI32 count, UI32 recordSize) {
    constexpr UI32 kFirst = 8;
    std::vector<UI8> body(kFirst + static_cast<size_t>(count) * recordSize, 0);
    const UI16 n = static_cast<UI16>(count);
    std::memcpy(body.data(), &n, sizeof n);
    // With a count of 0 the records pointer is not touched, so it may be null.
    if (count > 0) std::memcpy(body.data() + kFirst, records, static_cast<size_t>(count) * recordSize);
    cltMsg answer(type, static_cast<UI32>(body.size()), body.data());
    to.SendNetMsg(answer);
}
