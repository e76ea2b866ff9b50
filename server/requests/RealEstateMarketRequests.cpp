/*
 * Answers the client's requests on the market for rented houses: each handler finds the sender,
 * reads the packed body behind the packet header, and either queues a database request or sends an
 * answer from memory. Selling, buying and cancelling do not touch the order table here; they only
 * pass the database what it needs. The list and the purchase read that table through Table(),
 * while the sale and the house details read house records from the house manager. A request that
 * fails a check in these handlers is dropped without an answer. kRows ties message types to
 * handlers.
 */
#include "server/requests/RealEstateMarketRequests.h"

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg2000RealEstateMarket.h"
#include "common/protocol/Msg2200RealEstateMarket.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "server/core/ServerApi.h"
#include "server/requests/HorseMarketRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// Level 15 itself is enough, since the purchase refuses only levels below it.
constexpr SI32 kBuyerLevel = 15;
// The count is tested before the purchase, so a person with two houses may still buy a third and
// one with three may not.
constexpr SI32 kMostHouses = 3;
// The entry of the server's money flow under which the sale fee is added.
constexpr SI32 kSaleFlow = 2;
constexpr SI32 kMaxItemUnique = 29999;

// Borrowed from the manager, which keeps ownership. Null when there is no manager or it holds no
// table, so callers test it before use.
cltOrderTable<cltRealEstateOrder>* Table(cltServer* server) {
    cltRealEstateMarketManager* market = MainManager<cltRealEstateMarketManager>(server);
    return market ? market->pclTable.get() : nullptr;
}

UI16 CharIdOf(SI32 senderId) { return static_cast<UI16>(senderId); }

// An entry whose siKey1 is zero counts as free; the others count as one house each, wherever in
// the array they stand.
SI32 CountHouses(const cltPersonInfo& person) {
    SI32 n = 0;
    for (const cltRentHouse& h : person.clRentHouse.clEntry) n += h.siKey1 != 0 ? 1 : 0;
    return n;
}

// Types 6, 9 and 12 to 19 are refused, so 10 and 11 in the gap may still be sold, and so may type
// 0.
bool IsUnsellableHorse(SI16 type) { return type == 6 || type == 9 || (type >= 12 && type <= 19); }

// Nothing in the house's store room or stables may leave with the contract that cannot be traded.
bool CanSellHouseContents(cltServer* server, const cltHouseRecord& house) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    for (const cltItem& item : house.clStorage.clItem) {
        // Slots that are empty, out of range or unknown to the item manager are stepped over and
        // do not block the sale.
        if (item.siUnique <= 0 || item.siUnique > kMaxItemUnique || !items || !items->GetItemInfo(item.siUnique)) continue;
        // One item marked as not tradable, or carrying a use date, is enough to refuse the whole
        // house.
        if (items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_NOTTRADE) || item.IsUseDateSet(items)) return false;
    }
    for (const cltHorse& horse : house.clStorage.clHorse)
        if (IsUnsellableHorse(horse.siHorseType)) return false;
    return true;
}

void DoMsg_GAMEMSG_REQUEST_REALESTATE_CANCELORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const sRealEstateHouse body = MsgValue<sRealEstateHouse>(msg, kPacketHeaderSize);
    // The person id comes from the server's own record of the sender and not from the message; the
    // message names only the house.
    const sDBRequest_RealEstateMarketOrderCancel request(CharIdOf(senderId), c->GetPersonID(), body.siVillageUnique,
                                                         body.siHouseIndex);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_REALESTATE_MYORDERS(cltServer* server, const UI8*, SI32 senderId) {
    if (cltCharServer* c = GetRequestSender(server, senderId))
        SendPersonDBRequest(server, senderId, c->GetPersonID(), DBMSG_REQUEST_REALESTATEMARKETMYORDER);
}

void DoMsg_GAMEMSG_REQUEST_REALESTATE_ORDERLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    auto* table = Table(server);
    if (!c || !table) return;
    std::vector<cltRealEstateOrder> kept;
    // an order's last word is not listed
    WalkMarketOrders(*table, [&](SI32, const cltRealEstateOrder& o) {
        // Blanking is done on a copy, so the order in the table keeps its value.
        cltRealEstateOrder listed = o;
        listed.siValue = 0;
        kept.push_back(listed);
        // The test comes after the push, so the walk is told to stop as soon as kListOrders
        // entries are held and the answer never exceeds that.
        return kept.size() < static_cast<size_t>(cltRealEstateMarketManager::kListOrders);
    });
    // An empty market sends nothing at all, not a list of length zero.
    if (!kept.empty())
        SendCountedList(*c, GAMEMSG_RESPONSE_REALESTATE_ORDERLIST, kept.data(), static_cast<SI32>(kept.size()), sizeof kept[0]);
}

// The fee, a hundredth of the price, is kept whole in 64 bits.
void DoMsg_GAMEMSG_REQUEST_REALESTATE_SELL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    const sRealEstateSell body = MsgValue<sRealEstateSell>(msg, kPacketHeaderSize);
    // A negative price would give a negative fee, so zero and below stop here.
    if (!c || village < 1 || body.siPrice <= 0) return;  // no fee turned into a gain
    cltHouseManager* houses = MainManager<cltHouseManager>(server);
    cltHouseUnit* unit = houses ? houses->GetHouseUnit(body.siVillageUnique) : nullptr;
    const cltHouseRecord* house = unit ? unit->GetHouse(body.siHouseIndex) : nullptr;
    // Ownership is tested before the contents. unit is not null once house is set, because house
    // is only looked up through it.
    if (!house || !unit->IsHouseOwner(c->GetPersonID(), body.siHouseIndex) || !CanSellHouseContents(server, *house)) return;
    if (c->GetPersonInfo()->clBankAccount.siSecond == 0) return;

    sDBRequest_RealEstateMarketOrderSell request;
    request.clHead.usCharID = CharIdOf(senderId);
    // Two villages travel in this request: this one is where the seller stands, while the order's
    // siVillage is where the house is. Someone in village 3 selling a house in village 7 sends 3
    // here and 7 in the order.
    request.siVillageUnique = village;
    request.clOrder.siPersonID = c->GetPersonID();
    request.clOrder.siPrice = body.siPrice;
    request.clOrder.clDate = server->clDate;
    request.clOrder.siVillage = body.siVillageUnique;
    request.clOrder.siHouseIndex = body.siHouseIndex;
    // The cast drops the fraction: a price of 12345 gives 123, and a price below 100 gives 0.
    request.siFee = static_cast<SI64>(static_cast<double>(body.siPrice) * 0.01);
    // The flow is counted only if the request was sent, so a failed send leaves the total as it
    // was.
    if (SendDBRequest(server, 0, &request)) server->clMoneyFlow.Add(kSaleFlow, request.siFee);
}

void DoMsg_GAMEMSG_REQUEST_REALESTATE_BUY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    if (!c || village < 1 || c->GetPersonInfo()->clIP.GetLevel() < kBuyerLevel) return;
    if (CountHouses(*c->GetPersonInfo()) >= kMostHouses) return;
    auto* table = Table(server);
    // The message carries just the order's key. Price, seller and house are taken from the
    // server's table, so the client cannot choose them.
    const cltRealEstateOrder* order = table ? FindMarketOrder(*table, MsgValue<SI32>(msg, kPacketHeaderSize)) : nullptr;
    // An order already gone from the table, the buyer's own order and one without a positive price
    // are all refused.
    if (!order || order->siPersonID == c->GetPersonID() || order->siPrice <= 0) return;
    const sDBRequest_RealEstateMarketBuy request(CharIdOf(senderId), c->GetPersonID(), village, *order);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_REALESTATE_SETFEE(cltServer* server, const UI8* msg, SI32 senderId) {
    RequestStructureFee(server, msg, senderId, RANKTYPE_REALESTATEMARKET, DBMSG_REQUEST_SETREALESTATEMARKETFEE);
}

// A house's rent, contract, store room and stables, as the village's house structure offers it.
void DoMsg_GAMEMSG_REQUEST_REALESTATE_INFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const sRealEstateHouse body = MsgValue<sRealEstateHouse>(msg, kPacketHeaderSize);
    cltHouseManager* houses = MainManager<cltHouseManager>(server);
    if (!c || !houses || body.siVillageUnique < 0 || body.siVillageUnique > 99) return;
    cltHouseUnit* unit = houses->GetHouseUnit(body.siVillageUnique);
    const cltHouseRecord* house = unit ? unit->GetHouse(body.siHouseIndex) : nullptr;
    if (!house || !server->GetStrInfo(body.siVillageUnique, RANKTYPE_HOUSE)) return;
    // Sent as raw bytes, so the layout is fixed: the contract fills bytes 16 to 31, the three
    // counts follow from 32, and the named padding rounds the size to 48 and is zeroed with the
    // rest.
    struct {
        SI32 siVillage, siHouseIndex;
        SI64 siOfferedRent;
        cltRentContract clContract;
        SI32 siStoredItems, siStables, siHorses;
        UI8 uiPad44[4];
    } answer{};
    static_assert(sizeof answer == 48 && offsetof(decltype(answer), siStoredItems) == 32);
    answer.siVillage = body.siVillageUnique;
    answer.siHouseIndex = body.siHouseIndex;
    // This is the rent the village now offers for its houses; the contract below is this house's
    // own and may differ from it.
    answer.siOfferedRent = unit->House()->clContract.siRentFee;
    answer.clContract = house->clContract;
    for (const cltItem& item : house->clStorage.clItem) answer.siStoredItems += item.siUnique != 0 ? 1 : 0;
    for (SI32 i = 0; i < cltHouseStorage::kHorses; ++i) {
        // Stables and horses are counted apart, so a stable that stands empty still shows up in
        // the first number.
        answer.siStables += house->clStorage.uiHorseFlag[i] != 0 ? 1 : 0;
        answer.siHorses += house->clStorage.HasHorse(i) ? 1 : 0;
    }
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_REALESTATE_INFO>(answer);
    c->SendNetMsg(out);
}

// The last column is the body size and must follow the type its handler reads. The rows with 0
// belong to handlers that leave the message unread.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_REALESTATE_CANCELORDER, "DoMsg_GAMEMSG_REQUEST_REALESTATEMARKET_CANCELORDER",
     &DoMsg_GAMEMSG_REQUEST_REALESTATE_CANCELORDER, sizeof(sRealEstateHouse)},
    {GAMEMSG_REQUEST_REALESTATE_MYORDERS, "DoMsg_GAMEMSG_REQUEST_REALESTATEMARKET_MYORDER",
     &DoMsg_GAMEMSG_REQUEST_REALESTATE_MYORDERS, 0},
    {GAMEMSG_REQUEST_REALESTATE_ORDERLIST, "DoMsg_GAMEMSG_REQUEST_REALESTATEMARKET_ORDERLIST",
     &DoMsg_GAMEMSG_REQUEST_REALESTATE_ORDERLIST, 0},
    {GAMEMSG_REQUEST_REALESTATE_SELL, "DoMsg_GAMEMSG_REQUEST_REALESTATEMARKET_SELL", &DoMsg_GAMEMSG_REQUEST_REALESTATE_SELL,
     sizeof(sRealEstateSell)},
    {GAMEMSG_REQUEST_REALESTATE_BUY, "DoMsg_GAMEMSG_REQUEST_REALESTATEMARKET_BUY", &DoMsg_GAMEMSG_REQUEST_REALESTATE_BUY,
     sizeof(SI32)},
    {GAMEMSG_REQUEST_REALESTATE_SETFEE, "DoMsg_GAMEMSG_REQUEST_REALESTATEMARKET_SETFEE",
     &DoMsg_GAMEMSG_REQUEST_REALESTATE_SETFEE, sizeof(cltFee)},
    {GAMEMSG_REQUEST_REALESTATE_INFO, "DoMsg_GAMEMSG_REQUEST_REALESTATEMARKET_HOUSEDETAIL",
     &DoMsg_GAMEMSG_REQUEST_REALESTATE_INFO, sizeof(sRealEstateHouse)},
};

}  // namespace

ServerRequestRows RealEstateMarketRequestRows() { return kRows; }
