/*
 * Serves the requests of two markets with one set of functions, which take an sSummonMarket to
 * pick the order table, the database type numbers and the rules that differ. Control enters
 * through kRows: a row points at an instance of a Do... template, which calls the shared function
 * with kSummon or kHero. Cancelling, selling and buying test the sender, read the body and send a
 * database request; no order is added to or removed from the table here. An order list is the
 * exception, answered straight from the table in memory.
 */
#include "server/requests/SummonMarketRequests.h"

#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg2500SummonHeroMarket.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg2300SummonMarket.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltOrderMarkets.h"
#include "server/core/ServerApi.h"
#include "server/requests/HorseMarketRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// The level a buyer needs; Sell does not ask for it.
constexpr SI32 kBuyerLevel = 20;
constexpr SI32 kListOrders = cltSummonOrders::kListOrders;
constexpr SI32 kListMineMode = 1;
constexpr SI32 kSaleFlow = 1;
constexpr UI8 kDeadState = 3;
constexpr UI8 kOnSaleState = 2;
// The item a seller must hold to offer a summon to one named person; the sale request carries one
// of it.
constexpr SI16 kDesignationItem = 24055;
constexpr SI64 kDesignationMinimum = 10000000;  // until the ministry's value arrives

// The two markets differ in their rank type, their type numbers (+ 400) and a few rules.
struct sSummonMarket {
    // Selects the manager in Table and the rules that differ in cancelling, listing, selling and
    // buying.
    bool bHero;
    SI32 siRankType;
    // Added to the summon market's DBMSG number, so one call site serves both markets. The GAMEMSG
    // numbers are not derived from it.
    UI16 uiTypeOffset;
};
constexpr sSummonMarket kSummon{false, RANKTYPE_SUMMONMARKET, 0};
constexpr sSummonMarket kHero{true, RANKTYPE_SUMMONHEROMARKET, kSummonHeroTypeOffset};

// Gives a borrowed pointer to the market's table, or null when the manager is not there, so
// callers test it before use. The cast on the first branch gives both sides of the conditional one
// pointer type.
cltOrderTable<cltSummonMarketOrder>* Table(cltServer* server, const sSummonMarket& m) {
    cltSummonMarketBase* market = m.bHero ? static_cast<cltSummonMarketBase*>(MainManager<cltSummonHeroMarketManager>(server))
                                          : MainManager<cltSummonMarketManager>(server);
    return market ? market->pclTable.get() : nullptr;
}

// The database heads carry the character id in 16 bits.
UI16 CharIdOf(SI32 senderId) { return static_cast<UI16>(senderId); }

// With Switch_Summon_Separate on, a kind number is looked up through GetSummonKindInfo instead of
// GetKindInfo. Sell reads the summon's rank from the record found here.
const cltKindInfo* KindRecord(cltServer* server, SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    if (!kinds) return nullptr;
    return server->IsCountrySwitch(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
}

// The lowest price for a sale to a named buyer. An amount above 0 in the minister's entry wins;
// with no manager, no entry or an amount of 0, the result is 10000000.
SI64 DesignationMinimum(cltServer* server) {
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server);
    const cltIzo* izo = ministers ? ministers->GetIzo() : nullptr;  // the first minister's entry
    return izo && izo->clInfo.siAmount2 > 0 ? izo->clInfo.siAmount2 : kDesignationMinimum;
}

// The summon market goes on only if HasFreeSummon says yes, while the hero market skips that test.
// The order is not looked up here: its index travels to the database together with the sender's
// person id.
void CancelOrder(cltServer* server, const UI8* msg, SI32 senderId, const sSummonMarket& m) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || (!m.bHero && !c->GetPersonInfo()->clSummonInfo.HasFreeSummon())) return;
    sDBRequest_Pair request(DBMSG_REQUEST_SUMMONMARKETORDERCANCEL + m.uiTypeOffset, c->GetPersonID(),
                            MsgValue<SI32>(msg, kPacketHeaderSize));
    request.clHead.usCharID = CharIdOf(senderId);
    SendDBRequest(server, 0, &request);
}

void MyOrder(cltServer* server, SI32 senderId, const sSummonMarket& m) {
    if (cltCharServer* c = GetRequestSender(server, senderId))
        SendPersonDBRequest(server, senderId, c->GetPersonID(), DBMSG_REQUEST_SUMMONMARKETMYORDER + m.uiTypeOffset);
}

// Mode 1 lists the orders meant for the asker. Otherwise the summon market pages through the
// orders of a kind by slot (60 a page, the count of pages over the whole table) and always answers;
// the hero market lists the orders of a kind after a start slot and answers only with one.
void OrderList(cltServer* server, const UI8* msg, SI32 senderId, const sSummonMarket& m) {
    cltCharServer* c = GetRequestSender(server, senderId);
    auto* table = Table(server, m);
    if (!c || !table) return;
    // siPage has two meanings: a page number in the summon market, a slot number in the hero
    // market.
    const sSummonMarketQuery q = MsgValue<sSummonMarketQuery>(msg, kPacketHeaderSize);
    std::vector<cltSummonMarketOrder> kept;
    SI32 matches = 0;
    if (q.siMode == kListMineMode) {
        WalkMarketOrders(*table, [&](SI32, const cltSummonMarketOrder& o) {
            // Orders reserved for the asker are kept whatever their kind; q.siKind plays no part
            // in this mode.
            if (o.siReservedPersonID == c->GetPersonID()) kept.push_back(o);
            return kept.size() < static_cast<size_t>(kListOrders);
        });
    } else if (!m.bHero) {
        // The loop runs on after the list is full, because matches must count the orders of this
        // kind in the whole table. Leaving early would make the page count too low.
        for (SI32 slot = 0; slot < table->GetSize(); ++slot) {
            const cltSummonMarketOrder& o = *table->Get(slot);
            if (o.siPersonID == 0 || o.clSummon.siKind != q.siKind) continue;
            ++matches;
            // The page is a range of slots and not of matches: page 2 starts at slot 120, however
            // few orders of the kind lie before it. 60LL makes the product 64 bits wide, so a huge
            // page number from the message cannot overflow.
            if (static_cast<SI64>(slot) >= 60LL * q.siPage && kept.size() < static_cast<size_t>(kListOrders)) kept.push_back(o);
        }
    } else {
        WalkMarketOrders(*table, [&](SI32 slot, const cltSummonMarketOrder& o) {
            // The start slot itself is left out: with siPage 40 the first candidate is slot 41, so
            // an asker can pass the last slot already received.
            if (o.clSummon.siKind == q.siKind && slot > q.siPage) kept.push_back(o);
            return kept.size() < static_cast<size_t>(kListOrders);
        });
    }
    const SI32 n = static_cast<SI32>(kept.size());
    if (m.bHero) {
        if (n > 0) SendCountedList(*c, GAMEMSG_RESPONSE_SUMMONHEROMARKET_ORDERLIST, kept.data(), n, sizeof kept[0]);
        return;
    }
    // whole orders: the reader takes only records that arrive complete
    std::vector<UI8> body(kSummonListFirst + static_cast<size_t>(n) * sizeof(cltSummonMarketOrder), 0);
    // Mode 1 has no pages, so both the page and the page count go out as 0.
    const SI32 page = q.siMode == kListMineMode ? 0 : q.siPage;
    const UI16 pages = static_cast<UI16>(q.siMode == kListMineMode ? 0 : matches / kListOrders);
    const UI16 count = static_cast<UI16>(n);
    std::memcpy(body.data(), &page, sizeof page);
    std::memcpy(body.data() + kSummonListPage, &pages, sizeof pages);
    std::memcpy(body.data() + kSummonListCount, &count, sizeof count);
    // An empty vector may give a null data pointer, so the copy is skipped and the answer ends
    // after its head fields.
    if (n > 0) std::memcpy(body.data() + kSummonListFirst, kept.data(), static_cast<size_t>(n) * sizeof kept[0]);
    cltMsg answer(GAMEMSG_RESPONSE_SUMMONMARKET_ORDERLIST, static_cast<UI32>(body.size()), body.data());
    c->SendNetMsg(answer);
}

void Sell(cltServer* server, const UI8* msg, SI32 senderId, const sSummonMarket& m) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    if (!c || village <= 0) return;
    const sSummonMarketSell body = MsgValue<sSummonMarketSell>(msg, kPacketHeaderSize);
    const SI16 index = static_cast<SI16>(body.siSummonIndex);
    cltPersonInfo& person = *c->GetPersonInfo();
    // Called before the summon is looked up, so the record tested below and copied into the
    // request is read after it.
    c->CopySummonAbility();
    const sSummon* summon = person.clSummonInfo.GetSummon(index);
    // An entry without a summon record, or one that still has equipment, cannot be offered.
    if (!summon || person.clSummonInfo.HasEquipItem(index)) return;
    if (m.bHero) {
        if (summon->siKind == 0) return;
    } else {
        // The summon market asks for a valid kind with a rank above 0; the hero market is content
        // with a kind other than 0.
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
        const cltKindInfo* record = KindRecord(server, summon->siKind);
        if (!kinds || !kinds->IsValidKind(summon->siKind) || !record || record->siSummonRank <= 0) return;
    }
    // Either sign of death is enough: the state byte or a life of 0 or less.
    if (summon->uiValueA == kDeadState || summon->clIP.siLife <= 0) return;
    if (body.siPrice <= 0) return;  // no fee turned into a gain

    sDBRequest_SummonMarketOrderSell request(DBMSG_REQUEST_SUMMONMARKETORDERSELL + m.uiTypeOffset);
    request.clHead.usCharID = CharIdOf(senderId);
    request.siVillageUnique = village;
    request.clOrder.siPersonID = c->GetPersonID();
    request.clOrder.siPrice = body.siPrice;
    request.clOrder.clDate = server->clDate;
    // The order gets a copy of the record. The on-sale state is set in that copy, and the sender's
    // own entry keeps its state here.
    request.clOrder.clSummon = *summon;
    request.clOrder.clSummon.uiValueA = kOnSaleState;
    // the fee is a hundredth of the price, kept whole in 64 bits in both markets
    request.siFee = m.bHero ? body.siPrice / 100 : static_cast<SI64>(static_cast<double>(body.siPrice) * 0.01);
    // The row's body size ends at the kind byte, so a message may come without name bytes. The
    // zeroed buffer and its first character then decide between a named and an open sale.
    char name[kSummonSaleNameSize] = {};
    CopyBodyText(msg, offsetof(sSummonMarketSell, szBuyerName), kSummonSaleNameSize, name, sizeof name);
    const bool named = name[0] != 0;
    // The kind byte must agree with the name: a named kind without a name, or an open kind with
    // one, is dropped without an answer.
    if (body.uiMode != (named ? SUMMONMARKET_SALE_NAMED : SUMMONMARKET_SALE_OPEN)) return;
    if (named) {
        // Naming a buyer needs the designation item in the inventory and a price at or above the
        // minimum. The slot is tested before it is used as an index.
        const SI32 pos = person.clCharItem.FindItemPos(kDesignationItem);
        if (person.clCharItem.GetItemNum(kDesignationItem) < 1 || pos < 0) return;
        if (body.siPrice < DesignationMinimum(server)) return;
        std::memcpy(request.szBuyerName, name, sizeof name);
        request.siItemPos = static_cast<SI16>(pos);
        request.clItem = person.clCharItem.clItem[pos];
        // The slot may hold a stack, but one item pays for the designation.
        request.clItem.siItemNum = 1;
    }
    request.uiSaleKind = body.uiMode;
    // The fee enters the money flow only when the request was accepted for sending, so a failed
    // send leaves the totals alone. A price of 12345 adds 123.
    if (SendDBRequest(server, 0, &request)) server->clMoneyFlow.Add(kSaleFlow, request.siFee);
}

// Only the designated buyer (when one is set) buys an order, never its seller, and never at a price
// of 0 or less; the hero market also asks the buyer's kind to be of the summon's group.
void Buy(cltServer* server, const UI8* msg, SI32 senderId, const sSummonMarket& m) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    // The conditional above gives village 0 when there is no sender, and the test of c comes
    // before the first use of the person record.
    if (!c || village < 1 || c->GetPersonInfo()->clIP.GetLevel() < kBuyerLevel) return;
    if (!c->GetPersonInfo()->clSummonInfo.HasFreeSummon()) return;
    auto* table = Table(server, m);
    const cltSummonMarketOrder* order = table ? FindMarketOrder(*table, MsgValue<SI32>(msg, kPacketHeaderSize)) : nullptr;
    const SI32 buyer = c->GetPersonID();
    if (!order || order->siPersonID == buyer || order->siPrice <= 0) return;
    // A reserved id of 0 means the order is open to anyone.
    if (order->siReservedPersonID != 0 && order->siReservedPersonID != buyer) return;
    if (m.bHero) {
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
        // The group is compared between the summon's kind and the buyer's own kind. A missing
        // record on either side refuses the purchase.
        const cltKindInfo* summonKind = kinds ? kinds->GetKindInfo(order->clSummon.siKind) : nullptr;
        const cltKindInfo* ownKind = kinds ? kinds->GetKindInfo(c->GetPersonInfo()->clBI.GetKind()) : nullptr;
        if (!summonKind || !ownKind || summonKind->siGroupValue != ownKind->siGroupValue) return;
    }
    // The price goes along with the order index, so the database receives the price this order had
    // when the tests were made.
    const sDBRequest_SummonMarketBuy request(DBMSG_REQUEST_SUMMONMARKETBUY + m.uiTypeOffset, CharIdOf(senderId), buyer,
                                             village, order->siIndex, order->siPrice);
    SendDBRequest(server, 0, &request);
}

// The templates turn the market into part of the function's type, giving plain function pointers
// for the table. A reference parameter needs an object with static storage, which is why kSummon
// and kHero stand at namespace scope.
template <const sSummonMarket& M>
void DoCancel(cltServer* s, const UI8* msg, SI32 id) { CancelOrder(s, msg, id, M); }
template <const sSummonMarket& M>
void DoMyOrder(cltServer* s, const UI8*, SI32 id) { MyOrder(s, id, M); }
template <const sSummonMarket& M>
void DoList(cltServer* s, const UI8* msg, SI32 id) { OrderList(s, msg, id, M); }
template <const sSummonMarket& M>
void DoSell(cltServer* s, const UI8* msg, SI32 id) { Sell(s, msg, id, M); }
template <const sSummonMarket& M>
void DoBuy(cltServer* s, const UI8* msg, SI32 id) { Buy(s, msg, id, M); }
template <const sSummonMarket& M>
void DoFee(cltServer* s, const UI8* msg, SI32 id) {
    // Setting the fee is the one request that uses the market's rank type.
    RequestStructureFee(s, msg, id, M.siRankType, DBMSG_REQUEST_SETSUMMONMARKETFEE + M.uiTypeOffset);
}

// The body sizes are the fields read: the order index, the list query, the sale up to its kind byte.
constexpr UI16 kSellBody = offsetof(sSummonMarketSell, uiMode) + 1;
// A new request needs a row here for each market. The last number is the body size tied to the
// fields its handler reads, so it must grow when a handler reads further.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_SUMMONMARKET_CANCELORDER, "DoMsg_GAMEMSG_REQUEST_SUMMONMARKET_CANCELORDER", &DoCancel<kSummon>, 4},
    {GAMEMSG_REQUEST_SUMMONMARKET_MYORDER, "DoMsg_GAMEMSG_REQUEST_SUMMONMARKET_MYORDER", &DoMyOrder<kSummon>, 0},
    {GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST, "DoMsg_GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST", &DoList<kSummon>,
     sizeof(sSummonMarketQuery)},
    {GAMEMSG_REQUEST_SUMMONMARKET_SELL, "DoMsg_GAMEMSG_REQUEST_SUMMONMARKET_SELL", &DoSell<kSummon>, kSellBody},
    {GAMEMSG_REQUEST_SUMMONMARKET_BUY, "DoMsg_GAMEMSG_REQUEST_SUMMONMARKET_BUY", &DoBuy<kSummon>, 4},
    {GAMEMSG_REQUEST_SUMMONMARKET_SETFEE, "DoMsg_GAMEMSG_REQUEST_SUMMONMARKET_SETFEE", &DoFee<kSummon>, sizeof(cltFee)},
    {GAMEMSG_REQUEST_SUMMONHEROMARKET_CANCELORDER, "DoMsg_GAMEMSG_REQUEST_SUMMONHEROMARKET_CANCELORDER", &DoCancel<kHero>, 4},
    {GAMEMSG_REQUEST_SUMMONHEROMARKET_MYORDER, "DoMsg_GAMEMSG_REQUEST_SUMMONHEROMARKET_MYORDER", &DoMyOrder<kHero>, 0},
    {GAMEMSG_REQUEST_SUMMONHEROMARKET_ORDERLIST, "DoMsg_GAMEMSG_REQUEST_SUMMONHEROMARKET_ORDERLIST", &DoList<kHero>,
     sizeof(sSummonMarketQuery)},
    {GAMEMSG_REQUEST_SUMMONHEROMARKET_SELL, "DoMsg_GAMEMSG_REQUEST_SUMMONHEROMARKET_SELL", &DoSell<kHero>, kSellBody},
    {GAMEMSG_REQUEST_SUMMONHEROMARKET_BUY, "DoMsg_GAMEMSG_REQUEST_SUMMONHEROMARKET_BUY", &DoBuy<kHero>, 4},
    {GAMEMSG_REQUEST_SUMMONHEROMARKET_SETFEE, "DoMsg_GAMEMSG_REQUEST_SUMMONHEROMARKET_SETFEE", &DoFee<kHero>,
     sizeof(cltFee)},
};

}  // namespace

// kRows has static storage, so the rows outlive this call.
ServerRequestRows SummonMarketRequestRows() { return kRows; }
