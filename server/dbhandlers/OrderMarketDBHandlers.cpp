#include "server/dbhandlers/OrderMarketDBHandlers.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltOrderMarkets.h"
#include "server/core/cltServer.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/MarketDBShared.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

cltHorseMarketManager* HorseMarket(cltServer* server) { return MainManager<cltHorseMarketManager>(server); }

cltHorse* PersonHorse(cltCharServer& c, SI32 index) {
    if (!c.GetPersonInfo() || index < 0 || index >= MAX_HORSE_PER_PERSON) return nullptr;
    return c.GetPersonInfo()->clHorseInfo.GetHorseEntry(static_cast<SI16>(index));
}

// 1901: the stored orders, at most 50.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETGETMANYORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketGetManyOrder>(record);
    cltHorseMarketManager* market = HorseMarket(server);
    if (r.clHead.siResult == 0 || !market) return;
    const SI32 count = std::min<SI32>(r.uiCount, kMaxReadOrders);
    for (SI32 i = 0; i < count; ++i) market->AddOrder(&r.clOrder[i]);
}

// 1903: an order placed; the horse has left the seller's horses.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETORDERSELL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketOrderSell>(record);
    if (r.clHead.siResult != 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.clOrder.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    if (cltHorse* horse = PersonHorse(*c, r.siHorseIndex)) horse->Init();
    if (cltHorseMarketManager* market = HorseMarket(server)) market->AddOrder(&r.clOrder);
    SetPersonMoney(*c, r.siMoney);
    if (cltStrUnit* unit = MarketUnit(server, r.siVillage, RANKTYPE_HORSEMARKET))
        unit->GetStrInfo()->clMoney.Set(r.siMarketMoney);
    const cltGameMsgResponse_HorseMarketSell answer{r.siHorseIndex, {}, r.clOrder};
    SendToOwnClient(*c, GAMEMSG_RESPONSE_HORSEMARKET_SELL, answer);
}

// 1905: a purchase: the buyer's horse, then the seller's fee and letter.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETBUY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketBuy>(record);
    const SI32 result = r.clHead.siResult;
    if (result < 1 || result > 4 || result == 2) return;
    if (cltHorseMarketManager* market = HorseMarket(server)) market->DeleteOrder(r.siOrderID);
    if (result != 1) return;
    if (cltCharServer* buyer = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID); buyer && buyer->GetPersonInfo()) {
        if (cltHorse* horse = PersonHorse(*buyer, r.siHorseIndex)) *horse = r.clHorse;
        SetPersonMoney(*buyer, r.siMoney);
        const cltGameMsgResponse_HorseMarketBuy answer{r.siHorseIndex, r.clHorse, r.siOrderID};
        SendToOwnClient(*buyer, GAMEMSG_RESPONSE_HORSEMARKET_BUY, answer);
        const sDBRequest_HorseMade made(static_cast<UI16>(buyer->GetId()), r.siPersonID);
        server->SendDBMsg(0, &made, sizeof made);
    }
    cltCharServer* seller = DBOnlinePerson(server, r.siSellerPersonID);
    cltStrUnit* unit = MarketUnit(server, r.siVillage, RANKTYPE_HORSEMARKET);
    if (!unit) return;
    sLetterHorseSold letter;
    letter.siPrice = r.siPrice;
    letter.siFee = ChargeSaleFee(server, *unit, seller ? seller->GetId() : 0, r.siSellerPersonID, r.siVillage,
                                 RANKTYPE_HORSEMARKET, r.siPrice);
    server->SendLetterMsg(r.siSellerPersonID, &letter, sizeof letter);
    ++server->clServerStatistics.siHorseMarketCount;
    server->clServerStatistics.siHorseMarketMoney += r.siPrice;
}

// 1907: the person's own order.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETMYORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketOrder>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (r.clHead.siResult == 1 && c) SendToOwnClient(*c, GAMEMSG_RESPONSE_HORSEMARKET_MYORDER, r.clOrder);
}

// 1909: an order cancelled and its horse back.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETORDERCANCEL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketOrderCancel>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (r.clHead.siResult != 1 || !c) return;
    if (cltHorseMarketManager* market = HorseMarket(server)) market->DeleteOrder(r.siOrderID);
    if (cltHorse* horse = PersonHorse(*c, r.siHorseIndex)) *horse = r.clHorse;
    const cltGameMsgResponse_HorseMarketCancel answer{r.siHorseIndex, r.clHorse};
    SendToOwnClient(*c, GAMEMSG_RESPONSE_HORSEMARKET_CANCEL, answer);
}

// 1911: the market's fee set by its chief.
void DoMsg_DBMSG_RESPONSE_SETHORSEMARKETFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetMarketFee>(record);
    if (DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID)) StoreMarketFee(server, r.siVillage, RANKTYPE_HORSEMARKET, r.clFee);
}

// 1913: an order repriced (price 0: withdrawn); the seller is told either way.
void DoMsg_DBMSG_RESPONSE_HORSEMARKETREDUCEPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseMarketOrder>(record);
    if (r.clHead.siResult == 0) return;
    if (cltHorseMarketManager* market = HorseMarket(server)) {
        market->UpdateOrder(r.siSlot, &r.clOrder);
        if (r.clOrder.siPrice == 0) market->DeleteOrder(r.clOrder.siIndex);
    }
    sLetterHorseRepriced letter;
    CopyStringN(letter.szName, r.clOrder.clHorse.szName, std::min<SI32>(sizeof letter.szName, MAX_HORSE_NAME));
    letter.siPrice = r.clOrder.siPrice;
    server->SendLetterMsg(r.clOrder.siPersonID, &letter, sizeof letter);
}

#define MARKET_ROW(Record, name) DBRow<Record>(name, #name, &DoMsg_##name)
const sServerDBRow kRows[] = {
    MARKET_ROW(sDBResponse_HorseMarketGetManyOrder, DBMSG_RESPONSE_HORSEMARKETGETMANYORDER),
    MARKET_ROW(sDBResponse_HorseMarketOrderSell, DBMSG_RESPONSE_HORSEMARKETORDERSELL),
    MARKET_ROW(sDBResponse_HorseMarketBuy, DBMSG_RESPONSE_HORSEMARKETBUY),
    MARKET_ROW(sDBResponse_HorseMarketOrder, DBMSG_RESPONSE_HORSEMARKETMYORDER),
    MARKET_ROW(sDBResponse_HorseMarketOrderCancel, DBMSG_RESPONSE_HORSEMARKETORDERCANCEL),
    MARKET_ROW(sDBResponse_SetMarketFee, DBMSG_RESPONSE_SETHORSEMARKETFEE),
    MARKET_ROW(sDBResponse_HorseMarketOrder, DBMSG_RESPONSE_HORSEMARKETREDUCEPRICE),
};
#undef MARKET_ROW

}  // namespace

ServerDBRows OrderMarketDBRows() { return kRows; }
