/*
 * Handles the clients' stock requests: price tables, buy and sell orders, bids, subscriptions,
 * sales, exchanges and the beginner's shares. StockRequestRows hands out the table that ties each
 * message to its handler. A handler finds the sender, reads the body and tests it against the
 * records in memory, then either answers from them at once or sends a request to the database
 * manager. Holdings, orders and money are not changed here, so the tests see the state before
 * earlier requests still under way are answered. PlaceStockOrder serves both buying and selling.
 */
#include "server/requests/StockRequests.h"

#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NSession.h"
#include "NLib/NString.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1300StockTrade.h"
#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg1300StockRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStockManager.h"
#include "common/systems/cltStockOfferingManager.h"
#include "common/systems/cltTradeOrder.h"
#include "server/core/ServerApi.h"
#include "server/requests/HorseMarketRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// This village has two roles: its stock cannot be ordered while the tutorial switch is on, and it
// is the one whose shares beginners receive.
constexpr SI32 kTutorialVillage = 1;
constexpr SI32 kMostBuyShares = 1000;
constexpr SI32 kMostOpenOrders = 4;  // before the new one
constexpr UI8 kTradingStopped = 1;
// The action codes put into the notice of a stopped village, so that the client can tell a refused
// order (2) from a refused bid (5).
constexpr UI8 kRefusedOrder = 2;
constexpr UI8 kRefusedBid = 5;
constexpr SI64 kLeastBid = 5000;
constexpr SI32 kHolderMonths = 3;
constexpr SI32 kPublicMonths = 6;
constexpr SI32 kFlaggedHolding = 1;
// Distribution subscriptions and stock sale purchases are both added to the money flow under this
// one number.
constexpr SI32 kSubscriptionFlow = 11;
constexpr SI32 kOfferingOpen = 1;
constexpr SI32 kOfferingLevel = 20;
constexpr SI32 kExchangeLot = 100;
constexpr SI32 kBeginnerLevelBelow = 30;
constexpr SI32 kBeginnerShares = 10;
constexpr SI32 kStockSaleLevel = 20;
constexpr SI32 kStockSaleSession = 4;
constexpr size_t kListedBidBytes = 28;  // a bid record's last word is not listed

bool IsVillage(SI32 v) { return v >= 1 && v <= 99; }
UI16 CharIdOf(SI32 senderId) { return static_cast<UI16>(senderId); }

cltStockManager* Stocks(cltServer* server) { return MainManager<cltStockManager>(server); }
// Null without a stock manager as well as without a book, so callers need a single test.
cltTradeOrderManager* Book(cltServer* server) {
    cltStockManager* stocks = Stocks(server);
    return stocks ? stocks->GetOrderBook() : nullptr;
}

// A sender with a live character.
cltCharServer* LiveSender(cltServer* server, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    return c && cm && cm->IsLiveCharId(senderId) ? c : nullptr;
}

// The holding of a village: its shares and flag; false when the person holds none of it.
bool FindHolding(const cltPersonInfo& person, SI32 village, SI32& shares, SI32& flag) {
    const cltStockAccount& account = person.clStockAccount;
    // Village 0 never enters the loop, because an unused holding with village 0 would otherwise
    // pass for a match.
    for (SI32 i = 0; i < cltStockAccount::kHoldings && village != 0; ++i) {
        SI32 v = 0;
        // This call writes shares for each holding it visits, matching or not, so the caller may
        // use shares only after a true result.
        account.GetHolding(i, v, shares);
        if (v != village) continue;
        // The flag has no part in GetHolding and is copied from byte 8 of the raw holding; memcpy
        // avoids any demand on the alignment of that byte array.
        std::memcpy(&flag, account.uiHoldings + i * cltStockAccount::kHoldingSize + 8, sizeof flag);
        return true;
    }
    return false;
}

// The shares of a village the person's open orders already offer.
SI64 OfferedShares(const cltPersonInfo& person, SI32 village) {
    SI64 n = 0;
    for (const cltStockOrder& entry : person.clStockOrder) {
        // The stored entry is viewed as an sMyOrder through a copy. An amount of 0 marks an entry
        // to skip.
        cltTradeOrderManager::sMyOrder mine;
        std::memcpy(&mine, &entry, sizeof mine);
        if (mine.clOrder.siAmount != 0 && mine.clOrder.siVillageUnique == village) n += mine.clOrder.siAmount;
    }
    return n;
}

// The city hall of the village stops its stock's trading and bidding in state 1: the sender is told
// which action was refused.
bool IsTradingStopped(cltServer* server, cltCharServer& c, SI32 village, UI8 action) {
    cltCityHallUnit* hall = RequestVillageHall(server, village);
    // A missing hall also gives false, so false does not prove that the village exists. Callers
    // test the hall themselves before they come here.
    if (!hall || hall->Record().uiSuccessionState != kTradingStopped) return false;
    const sMsgVillageNotice notice{village, kTradingStopped, action};
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_VILLAGENOTICE>(notice);
    c.SendNetMsg(answer);
    return true;
}

// Answers from the order book in memory, without the database. The query carries the person and
// the village whose prices are wanted.
void DoMsg_GAMEMSG_REQUEST_STOCK_ORDERINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 village = MsgValue<SI16>(msg, kPacketHeaderSize);
    const cltTradeOrderManager* book = Book(server);
    if (!c || !book || !IsVillage(village)) return;
    cltTradeOrder query;
    query.SetStockOrder(c->GetPersonID(), 0, 1, 0, village);
    // This struct is the message body itself, so the order of its fields is fixed and the
    // assertion below guards its size. It starts zeroed, so rows that the book leaves unfilled go
    // out as zeros.
    struct {
        cltTradeOrder clSell[cltTradeOrderManager::kViewSize];
        cltTradeOrder clBuy[cltTradeOrderManager::kViewSize];
        SI64 siSellAverage, siBuyAverage;
    } answer{};
    static_assert(sizeof answer == kStockTablesBody);
    book->GetPriceView(&query, answer.clSell, answer.clBuy, &answer.siSellAverage, &answer.siBuyAverage);
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_STOCKTABLES>(answer);
    c->SendNetMsg(out);
}

// The body is not read and no order is looked up: the handler only asks the database manager for
// the stock information of the sender's person.
void DoMsg_GAMEMSG_REQUEST_STOCK_CANCELORDER(cltServer* server, const UI8*, SI32 senderId) {
    if (cltCharServer* c = GetRequestSender(server, senderId))
        SendPersonDBRequest(server, senderId, c->GetPersonID(), DBMSG_REQUEST_GETPERSONSTOCKINFO);
}

// Both sides: at most 1,000 shares bought at once, a price of 1 up to the trade limit, a seller
// offering no more than he holds beyond his open orders; five open orders at most.
void PlaceStockOrder(cltServer* server, const UI8* msg, SI32 senderId, SI32 mode) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    const cltTradeOrderManager* book = Book(server);
    if (!c || !book || village <= 0) return;
    // The order comes from the client whole. The person and date in it are replaced below by the
    // server's own values before it is used for a match or a request.
    cltTradeOrder order = MsgValue<cltTradeOrder>(msg, kPacketHeaderSize);
    const SI32 stock = order.siVillageUnique;
    if (server->IsCountrySwitch(Switch_TutorialVillage) && stock == kTutorialVillage) return;
    if (mode == ORDERMODE_BUY && order.siAmount > kMostBuyShares) return;
    order.siPersonID = c->GetPersonID();
    order.siDate = server->clDate.GetDateVary();
    // This comes before the search for a match, so a person with five open orders cannot place one
    // even if it would be met at once.
    if (c->CountStockOrders() > kMostOpenOrders) return;
    if (order.siAmount <= 0 || order.siPrice <= 0 || order.siPrice > server->GetGlobalValue("GV_StockTradeMoneyLimit")) return;
    const cltPersonInfo& person = *c->GetPersonInfo();
    // With 1,000 shares held and 300 already offered, an order for 700 passes and one for 701 is
    // refused. Without the subtraction the same shares could be offered in several orders.
    if (mode == ORDERMODE_SELL &&
        static_cast<SI64>(person.clStockAccount.GetStockAmount(stock)) - OfferedShares(person, stock) < order.siAmount)
        return;
    // The hall must be tested first, since IsTradingStopped takes a missing hall for one that is
    // not stopped.
    if (!RequestVillageHall(server, stock) || IsTradingStopped(server, *c, stock, kRefusedOrder)) return;
    // A match turns the order into an immediate trade with the entry found; without one the order
    // is sent on to be placed.
    const cltTradeOrder* match = book->FindMatch(mode, &order);
    if (match) {
        sDBRequest_TradeStock request;
        request.clHead.usCharID = CharIdOf(senderId);
        request.siOrderMode = mode;
        // This is the village obtained from the sender. The village whose stock is traded travels
        // inside the copied order, and the two may differ.
        request.siVillageUnique = village;
        std::memcpy(request.uiOrder, &order, sizeof order);
        request.siOppositeIndex = match->siIndex;
        // The trade goes at the matched entry's price, while the copied order keeps the price that
        // the sender asked for.
        request.siPrice = match->siPrice;
        SendDBRequest(server, 0, &request);
        return;
    }
    sDBRequest_OrderStock request;
    request.clHead.usCharID = CharIdOf(senderId);
    request.siOrderMode = mode;
    std::memcpy(request.uiOrder, &order, sizeof order);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_STOCK_SELL(cltServer* server, const UI8* msg, SI32 senderId) {
    PlaceStockOrder(server, msg, senderId, ORDERMODE_SELL);
}
void DoMsg_GAMEMSG_REQUEST_STOCK_BUY(cltServer* server, const UI8* msg, SI32 senderId) {
    PlaceStockOrder(server, msg, senderId, ORDERMODE_BUY);
}

// Whole records: the count, then each village's first 28 bytes and four zero bytes.
void DoMsg_GAMEMSG_REQUEST_STOCK_BIDVILLAGELIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltStockManager* stocks = Stocks(server);
    if (!c || !stocks) return;
    std::vector<sStockBidRecord> listed;
    for (const sStockBidRecord& r : stocks->clBidRecord) {
        if (r.siVillageUnique == 0) continue;
        // The copy starts zeroed and takes only the first 28 bytes, so the record's last word
        // reaches the client as 0.
        sStockBidRecord copy{};
        std::memcpy(&copy, &r, kListedBidBytes);
        listed.push_back(copy);
    }
    // With no village listed the client gets no answer at all, not a list with a count of 0.
    if (!listed.empty())
        SendCountedList(*c, GAMEMSG_RESPONSE_STOCKVILLAGELIST, listed.data(), static_cast<SI32>(listed.size()), sizeof listed[0]);
}

void DoMsg_GAMEMSG_REQUEST_STOCK_BIDDERLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = MsgValue<SI32>(msg, kPacketHeaderSize);
    cltStockManager* stocks = Stocks(server);
    // Village 0 is let through here, unlike in IsVillage; the bounds keep the number within 0 to
    // 99 before the look-up.
    const cltStockManager::sHolder* bidders = stocks && village >= 0 && village <= 99 ? stocks->GetBidders(village) : nullptr;
    if (!c || !bidders) return;
    // The message body: the count lies at byte 4 and the bidders start at byte 8. The array keeps
    // its full length however few are filled.
    struct {
        UI8 uiPad0[4];
        UI16 uiCount;
        UI8 uiPad6[2];
        cltStockManager::sHolder clBidder[cltStockManager::kHolders];
    } answer{};
    static_assert(sizeof answer == 968);
    // Closes the gaps: with bidders in places 0 and 3 they go out as entries 0 and 1 with a count
    // of 2, and the rest stays zero.
    for (SI32 i = 0; i < cltStockManager::kHolders; ++i)
        if (bidders[i].clPerson.siPersonID != 0) answer.clBidder[answer.uiCount++] = bidders[i];
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_STOCKHOLDERS>(answer);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_STOCK_BID(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = MsgValue<SI32>(msg, kPacketHeaderSize);
    // The bid is a 64-bit value at byte 8 of the body; the four bytes after the village are not
    // read.
    const SI64 bid = MsgValue<SI64>(msg, kPacketHeaderSize + 8);
    // A bid of exactly 5,000 is accepted. The hall must exist before the stopped state is asked
    // for, because that test cannot report a missing one.
    if (!c || village == 0 || bid < kLeastBid || !RequestVillageHall(server, village)) return;
    if (IsTradingStopped(server, *c, village, kRefusedBid)) return;
    // The server's current date goes with the bid; the client's message supplies only the village
    // and the sum.
    const sDBRequest_StockBid request(CharIdOf(senderId), c->GetPersonID(), village, bid, server->clDate);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_STOCK_DISTRIBUTIONINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltStockManager* stocks = Stocks(server);
    // IsVillage guards the array index below as well as the request.
    if (!c || !stocks || !IsVillage(village)) return;
    const UI32 answer[2] = {static_cast<UI32>(village), stocks->clBidRecord[village].uiStartDate};
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_STOCKDISTRIBUTIONINFO>(answer);
    c->SendNetMsg(out);
}

// A holder subscribes within 3 months of the distribution's date at 80 % of the price, anyone within
// 6 months at the whole price; the price per share is the village's stored one.
void DoMsg_GAMEMSG_REQUEST_STOCK_DISTRIBUTION(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    const sIncreaseStockOrder body = MsgValue<sIncreaseStockOrder>(msg, kPacketHeaderSize);
    const cltStockManager* stocks = Stocks(server);
    const SI32 village = body.siVillageUnique;
    const bool holder = body.siBuyerType == 0;
    if (!c || !stocks || !IsVillage(village) || (body.siBuyerType != 0 && body.siBuyerType != 1)) return;
    const sStockBidRecord& record = stocks->clBidRecord[village];
    cltDate end;
    // The period runs from the stored start date: three months for a holder, six for anyone else.
    // In the fourth month the same person can therefore still subscribe, but only as buyer type 1
    // and at the whole price.
    end.MakeFromWord(record.uiStartDate);
    end.AddMonth(holder ? kHolderMonths : kPublicMonths);
    // Counted in whole hours, and the hour in which the period ends is already too late.
    if (end.GetHourCount() - server->clDate.GetHourCount() <= 0 || body.siAmount <= 0) return;
    const SI64 price = record.siPrice;
    // The amount is widened before the multiplication: 100,000 shares at 50,000 make
    // 5,000,000,000, which 32 bits cannot hold.
    SI64 total = static_cast<SI64>(body.siAmount) * price;
    if (holder) {
        SI32 shares = 0, flag = 0;
        // A holder may take at most as many new shares as he holds, and none when the holding is
        // flagged 1.
        if (!FindHolding(*c->GetPersonInfo(), village, shares, flag) || flag == kFlaggedHolding || shares < body.siAmount) return;
        // Multiplying before dividing keeps the loss below one unit: 3 shares at 7 make 21, then
        // 168 / 10 gives 16. Dividing first would give 2 * 8, and for sums under 10 nothing.
        total = total * 8 / 10;
    }
    // This only tests that the money is there; nothing is deducted from the person here.
    if (price <= 0 || c->GetPersonInfo()->clIP.siMoney < total) return;
    sDBRequest_StockDistribution request;
    request.clHead.usCharID = CharIdOf(senderId);
    request.siPersonID = c->GetPersonID();
    request.uiKind = static_cast<UI8>(body.siBuyerType);
    request.siVillageUnique = village;
    request.siAmount = body.siAmount;
    // The request carries the full price per share even for a holder; the reduction shows only in
    // the total.
    request.siPrice = price;
    request.siTotal = total;
    request.uiHolder = holder ? 1 : 0;
    // A tenth of the sum after any reduction: 50 shares at 200 cost a holder 8,000, so 800 is
    // sent.
    request.siTenth = total / 10;
    // The sum is counted as soon as the request has gone out, without waiting for the database's
    // answer, and not at all when sending fails.
    if (SendDBRequest(server, 0, &request)) server->clMoneyFlow.Add(kSubscriptionFlow, total);
}

// Nothing is answered from memory; the request is passed on for a live character with a person
// number of 0 or more.
void DoMsg_GAMEMSG_REQUEST_STOCK_MYSTOCKINFO(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    if (c && c->GetPersonID() >= 0) SendPersonDBRequest(server, senderId, c->GetPersonID(), DBMSG_REQUEST_PERSONSTOCKINFO);
}

void DoMsg_GAMEMSG_REQUEST_STOCK_OFFERINGORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    const SI32 village = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltStockManager* stocks = Stocks(server);
    // Village 0 passes this test, since the offering records are indexed from 0 to 99.
    if (!c || !stocks || c->GetPersonID() < 0 || village < 0 || village > 99) return;
    const cltStockManager::sOfferingRecord& offering = stocks->clOfferingRecord[village];
    if (offering.siState != kOfferingOpen || c->GetPersonInfo()->clIP.GetLevel() < kOfferingLevel) return;
    sDBRequest_StockOfferingOrder request;
    request.clHead.usCharID = CharIdOf(senderId);
    request.siVillageUnique = village;
    request.siPersonID = c->GetPersonID();
    // Value and price are taken from the server's offering record, so the client cannot name its
    // own.
    request.siOfferingValue = offering.siValue;
    request.siPrice = offering.siPrice;
    // The address read from the session is kept apart from the texts that the client sends.
    // Without a session the field is left as the request was built.
    if (const NSession* s = c->GetSession()) CopyStringN(request.szAddress, s->GetIP(), sizeof request.szAddress);
    // Mind the crossing: the body's szIPAddress goes into szSecondText and its szMacAddress into
    // szFirstText.
    CopyBodyText(msg, offsetof(sStockSubscribe, szIPAddress), kStockRequestTextSize, request.szSecondText,
                 sizeof request.szSecondText);
    CopyBodyText(msg, offsetof(sStockSubscribe, szMacAddress), kStockRequestTextSize, request.szFirstText,
                 sizeof request.szFirstText);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_STOCK_OFFERINGLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltStockManager* stocks = Stocks(server);
    if (!c || !stocks) return;
    // A zeroed list filled field by field, so whatever else an offering record holds goes to the
    // client as 0. All villages are listed, open for subscription or not.
    cltStockManager::sOfferingRecord list[MAX_STR_VILLAGE] = {};
    static_assert(sizeof list == kStockOrderListBody);
    for (SI32 v = 0; v < MAX_STR_VILLAGE; ++v) {
        const cltStockManager::sOfferingRecord& r = stocks->clOfferingRecord[v];
        list[v].siVillageUnique = r.siVillageUnique;
        list[v].siStocks = r.siStocks;
        list[v].siValue = r.siValue;
        list[v].siPrice = r.siPrice;
        list[v].siState = r.siState;
    }
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_STOCKORDERLIST>(list);
    c->SendNetMsg(out);
}

// Lots of 100 shares held; the database checks the second password, which is wiped here once sent.
void DoMsg_GAMEMSG_REQUEST_STOCK_EXCHANGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    const SI32 village = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 amount = MsgValue<SI32>(msg, kPacketHeaderSize + 4);
    SI32 shares = 0, flag = 0;
    // FindHolding comes last because it needs the character, and it fills shares for the limit
    // tested below.
    if (!c || village < 1 || !FindHolding(*c->GetPersonInfo(), village, shares, flag)) return;
    // With 350 shares held, 100, 200 and 300 pass; 250 is no whole lot and 400 is more than is
    // held.
    if (amount < kExchangeLot || amount % kExchangeLot != 0 || amount > shares) return;
    sDBRequest_StockExchange request;
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    request.siVillageUnique = village;
    request.siAmount = amount;
    request.siBank = MsgValue<SI32>(msg, kPacketHeaderSize + 8);
    CopyBodyText(msg, offsetof(sExchangeStockOrder, szSecondPassword), kStockRequestTextSize, request.szSecondPassword,
                 sizeof request.szSecondPassword);
    CopyBodyText(msg, offsetof(sExchangeStockOrder, szBankAccount), kStockRequestTextSize, request.szBankAccount,
                 sizeof request.szBankAccount);
    SendDBRequest(server, 0, &request);
    // The wipe has to follow the send, as the request carries the password to the database
    // manager.
    std::memset(request.szSecondPassword, 0, sizeof request.szSecondPassword);
    // the compiler may not drop the wipe of a record it sees no further use of
    asm volatile("" : : "r"(request.szSecondPassword) : "memory");
}

// Whole lots, cut to what the sale has left, at the sale's own price. The sales are the distributions
// the database opened (1329) under the village and the flag their notice carried; its answer (1327)
// counts the lots sold there.
void DoMsg_GAMEMSG_REQUEST_BUYSTOCKSALE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    const sBuyStockSale body = MsgValue<sBuyStockSale>(msg, kPacketHeaderSize);
    cltStockOfferingManager* sales = MainManager<cltStockOfferingManager>(server);
    // The person number must be at least 1 here, whereas other handlers also take 0.
    if (!c || !sales || c->GetPersonInfo()->clIP.GetLevel() < kStockSaleLevel || c->GetPersonID() < 1) return;
    // A village can have several sales, so the kind sent by the client is needed to pick one. A
    // village below 1 is not looked up.
    const cltStockOffering* sale = body.siVillageUnique >= 1 ? sales->FindOffering(body.siVillageUnique, body.uiKind) : nullptr;
    // The client must name exactly the sale's lot; neither a part of it nor a multiple is
    // accepted.
    if (!sale || body.siAmount < 1 || body.siAmount != sale->GetLot()) return;
    const SI32 left = sale->GetRemaining();
    if (left < 1 || sale->GetPrice() < 1) return;
    // With a lot of 100 and 30 left, the request goes out for 30, and the cost is worked out from
    // those 30.
    const SI32 amount = body.siAmount > left ? left : body.siAmount;
    const SI64 total = static_cast<SI64>(amount) * sale->GetPrice();
    if (c->GetPersonInfo()->clIP.siMoney < total) return;
    const sDBRequest_BuyStockSale request(body.siVillageUnique, c->GetPersonID(), senderId, amount, sale->GetPrice(), body.uiKind);
    // This request goes over database session 4, while the other requests built here use session
    // 0. The total is counted only if it was sent.
    if (SendDBRequest(server, kStockSaleSession, &request)) server->clMoneyFlow.Add(kSubscriptionFlow, total);
}

void DoMsg_GAMEMSG_REQUEST_BEGINNERSTOCK(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    if (!c || c->GetPersonID() < 0) return;
    const cltPersonInfo& person = *c->GetPersonInfo();
    // Level 29 still qualifies and level 30 does not, and the home village has to be the tutorial
    // village.
    if (person.clIP.GetLevel() >= kBeginnerLevelBelow || person.clBI.siHomeVillage != kTutorialVillage) return;
    // Holding even one share of that village rules the gift out, which keeps it from being
    // repeated once the shares are in the account.
    if (person.clStockAccount.GetStockAmount(kTutorialVillage) > 0) return;
    const sDBRequest_BeginnerStock request(senderId, c->GetPersonID(), kTutorialVillage, kBeginnerShares);
    SendDBRequest(server, 0, &request);
}

// The checks and the sending lie in the shared fee routine; the rank type and the message number
// make it act on the stock market's fee.
void DoMsg_GAMEMSG_REQUEST_STOCK_SETFEE(cltServer* server, const UI8* msg, SI32 senderId) {
    RequestStructureFee(server, msg, senderId, RANKTYPE_STOCK, DBMSG_REQUEST_SETSTOCKFEE);
}

// The last number of a row goes with the fixed part of the body its handler reads: 16 for a bid
// covers the village, four unread bytes and the 64-bit sum. Handlers that ignore the body have 0.
// When a handler's reads change, its number has to be looked at too.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_STOCKTABLES, "DoMsg_GAMEMSG_REQUEST_STOCK_ORDERINFO", &DoMsg_GAMEMSG_REQUEST_STOCK_ORDERINFO, 2},
    {GAMEMSG_REQUEST_CANCELSTOCKORDER, "DoMsg_GAMEMSG_REQUEST_STOCK_CANCELORDER", &DoMsg_GAMEMSG_REQUEST_STOCK_CANCELORDER, 0},
    {GAMEMSG_REQUEST_SELLSTOCK, "DoMsg_GAMEMSG_REQUEST_STOCK_SELL", &DoMsg_GAMEMSG_REQUEST_STOCK_SELL, sizeof(cltTradeOrder)},
    {GAMEMSG_REQUEST_BUYSTOCK, "DoMsg_GAMEMSG_REQUEST_STOCK_BUY", &DoMsg_GAMEMSG_REQUEST_STOCK_BUY, sizeof(cltTradeOrder)},
    {GAMEMSG_REQUEST_STOCKVILLAGELIST, "DoMsg_GAMEMSG_REQUEST_STOCK_BIDVILLAGELIST",
     &DoMsg_GAMEMSG_REQUEST_STOCK_BIDVILLAGELIST, 0},
    {GAMEMSG_REQUEST_STOCKBIDDERLIST, "DoMsg_GAMEMSG_REQUEST_STOCK_BIDDERLIST", &DoMsg_GAMEMSG_REQUEST_STOCK_BIDDERLIST, 4},
    {GAMEMSG_REQUEST_STOCKBID, "DoMsg_GAMEMSG_REQUEST_STOCK_BID", &DoMsg_GAMEMSG_REQUEST_STOCK_BID, 16},
    {GAMEMSG_REQUEST_STOCKDISTRIBUTIONINFO, "DoMsg_GAMEMSG_REQUEST_STOCK_DISTRIBUTIONINFO",
     &DoMsg_GAMEMSG_REQUEST_STOCK_DISTRIBUTIONINFO, 4},
    {GAMEMSG_REQUEST_SETSTOCKFEE, "DoMsg_GAMEMSG_REQUEST_STOCK_SETFEE", &DoMsg_GAMEMSG_REQUEST_STOCK_SETFEE, sizeof(cltFee)},
    {GAMEMSG_REQUEST_INCREASESTOCK, "DoMsg_GAMEMSG_REQUEST_STOCK_DISTRIBUTION", &DoMsg_GAMEMSG_REQUEST_STOCK_DISTRIBUTION,
     offsetof(sIncreaseStockOrder, uiPad12)},
    {GAMEMSG_REQUEST_STOCKOFFERINGINFO, "DoMsg_GAMEMSG_REQUEST_STOCK_MYSTOCKINFO", &DoMsg_GAMEMSG_REQUEST_STOCK_MYSTOCKINFO, 0},
    {GAMEMSG_REQUEST_STOCKSUBSCRIBE, "DoMsg_GAMEMSG_REQUEST_STOCK_OFFERINGORDER", &DoMsg_GAMEMSG_REQUEST_STOCK_OFFERINGORDER,
     4},
    {GAMEMSG_REQUEST_STOCKORDERLIST, "DoMsg_GAMEMSG_REQUEST_STOCK_OFFERINGLIST", &DoMsg_GAMEMSG_REQUEST_STOCK_OFFERINGLIST, 0},
    {GAMEMSG_REQUEST_STOCKEXCHANGE, "DoMsg_GAMEMSG_REQUEST_STOCK_EXCHANGE", &DoMsg_GAMEMSG_REQUEST_STOCK_EXCHANGE, 12},
    {GAMEMSG_REQUEST_BUYSTOCKSALE, "DoMsg_GAMEMSG_REQUEST_BUYSTOCKSALE", &DoMsg_GAMEMSG_REQUEST_BUYSTOCKSALE,
     offsetof(sBuyStockSale, uiKind) + 1},
    {GAMEMSG_REQUEST_BEGINNERSTOCK, "DoMsg_GAMEMSG_REQUEST_BEGINNERSTOCK", &DoMsg_GAMEMSG_REQUEST_BEGINNERSTOCK, 0},
};

}  // namespace

// The table has static storage, so the rows stay valid after this returns.
ServerRequestRows StockRequestRows() { return kRows; }
