// The stock answers besides the book: the villages' biddings, the stock distribution, the public
// offering with its subscriptions and draw, a person's holdings and the exchange of stocks.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/CountrySwitches.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1300StockBid.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltStockManager.h"
#include "common/systems/cltStockOfferingManager.h"
#include "common/systems/cltStrInfo.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/PersonDBHandlers.h"
#include "server/dbhandlers/StockDBHandlers.h"
#include "server/dbhandlers/StructureDBShared.h"

// The bidder list is copied byte for byte into sHolder, so a change to that struct's size must
// stop the build.
static_assert(sizeof(cltStockManager::sHolder) == kStockBidderSize);
// The holdings answer is copied straight over the account; the wire block must fit inside it or
// the copy would run into the fields behind.
static_assert(offsetof(cltPersonInfo, clStockAccount) % 8 == 0 && kStockHoldingsWireSize <= sizeof(cltStockAccount));

namespace {

constexpr const char* kStockLog = "Config\\StockLog.log";
// Reasons handed to SendMoney along with the new amount; purchases at a bidding have their own.
constexpr SI32 kMoneyReasonBought = 1, kMoneyReasonBidBought = 21;
constexpr SI32 kMoneyFlowSubscription = 11;
constexpr SI32 kInOutCounterpart = 1, kInOutBidSale = 4;
// The highest bank balance a refused subscription's refund may produce in the execute answer.
constexpr SI64 kMostBankDeposit = 1000000000;
// The kind travels to the database and comes back in the execute answer, where 1 gives stocks and
// anything else returns the money.
constexpr SI32 kDrawGiven = 1, kDrawRefused = 2;

// A village's total stocks grow; a count past the 32-bit range stays as it was.
void AddTotalStock(cltCityHallPart& hall, SI32 stocks) {
    // The sum goes into a local first, so an overflow leaves the hall's count untouched:
    // 2147483000 plus 1000 does not fit and changes nothing.
    SI32 total;
    if (!__builtin_add_overflow(hall.siTotalStock, stocks, &total)) hall.siTotalStock = total;
}
cltStockManager* Stocks(cltServer* server) { return MainManager<cltStockManager>(server); }
cltVillageInfo* VillageOf(cltServer* server, SI32 village) {
    cltVillageManager* villages = MainManager<cltVillageManager>(server);
    return villages ? villages->GetVillage(village) : nullptr;
}
// Sends the object's own bytes on session 0, so T must be the complete request struct, not a
// pointer or something that holds one.
template <class T>
void SendDB(cltServer* server, const T& request) {
    server->SendDBMsg(0, &request, sizeof request);
}
// a macro, so that the log's format check sees each line's literal
#define STOCK_LOG(server, ...)                                                            \
    do {                                                                                  \
        if (cltLog* log = MainManager<cltLog>(server)) log->Write(kStockLog, __VA_ARGS__); \
    } while (0)
// For answers that carry the number of stocks gained. The update switch is set after the account
// has changed; without person information nothing happens.
void AddHolding(cltCharServer& c, SI32 village, SI32 stocks) {
    if (!c.GetPersonInfo()) return;
    StockHoldings::AddStock(c.GetPersonInfo()->clStockAccount, village, stocks);
    c.SetUpdateSwitch(eUpdateKind::StockHoldings, 1, 0);
}
// For answers that carry the resulting holding: it replaces the old number, so applying the same
// answer twice does no harm, unlike AddHolding.
void SetHolding(cltCharServer& c, SI32 village, SI32 stocks) {
    if (!c.GetPersonInfo()) return;
    StockHoldings::SetStock(c.GetPersonInfo()->clStockAccount, village, stocks);
    c.SetUpdateSwitch(eUpdateKind::StockHoldings, 1, 0);
}
void SendPurchase(cltCharServer& c, SI32 village, SI32 stocks, SI64 price) {
    SendAnswer<GAMEMSG_RESPONSE_STOCKPURCHASE>(c, cltGameMsgResponse_StockPurchase{village, stocks, price});
}

// ---- biddings ----

// 1313: the biddings by village.
void DoMsg_DBMSG_RESPONSE_GETSTOCKBIDVILLAGELIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetStockBidVillageList>(record);
    cltStockManager* stocks = Stocks(server);
    if (!stocks) return;
    // The count comes from the record, so it is cut to the array's size; a negative one runs no
    // loop and leaves the changed flag alone.
    const SI32 count = r.siCount < kStockBidRecords ? r.siCount : kStockBidRecords;
    // The village number is also the index, so records with a number out of range are passed over.
    for (SI32 i = 0; i < count; ++i)
        if (IsVillageIndex(r.clRecord[i].siVillageUnique)) stocks->SetBidRecord(r.clRecord[i].siVillageUnique, r.clRecord[i]);
    if (count > 0) stocks->bBidRecordsChanged = true;
}

// 1317: a village's bidders, the first 20.
void DoMsg_DBMSG_RESPONSE_GETSTOCKBIDDERLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetStockBidderList>(record);
    cltStockManager* stocks = Stocks(server);
    if (!stocks || !IsVillageIndex(r.siVillageUnique)) return;
    // Cleared before the copy, which writes just the bidders received; a shorter list must not
    // leave earlier ones behind it.
    stocks->ClearVillageList(r.siVillageUnique);
    cltStockManager::sHolder* bidders = stocks->GetBidders(r.siVillageUnique);
    if (!bidders) return;
    const SI32 count = r.uiCount < kStockBidders ? r.uiCount : kStockBidders;
    for (SI32 i = 0; i < count; ++i) std::memcpy(&bidders[i], r.uiBidder[i], sizeof bidders[i]);
}

// 1319: a bid placed.
void DoMsg_DBMSG_RESPONSE_BIDSTOCK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BidStock>(record);
    cltStockManager* stocks = Stocks(server);
    // The bid counts only with result 1 and while the bidder's character is still found on this
    // server.
    if (!stocks || !DBCharOfId(server, r.clHead.usCharID) || r.siResult != 1) return;
    stocks->SetBidRecord(r.clRecord.siVillageUnique, r.clRecord);
    stocks->bBidRecordsChanged = true;
}

// 1323: a bidding ended.
void DoMsg_DBMSG_RESPONSE_ENDSTOCKBID(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StockVillage>(record);
    cltStockManager* stocks = Stocks(server);
    if (!stocks || !IsVillageIndex(r.siVillageUnique) || r.siResult != 1) return;
    if (!CityHallUnit(server, r.siVillageUnique) || !VillageOf(server, r.siVillageUnique)) return;
    // Back to the default record. SendBidRecords treats village 0 as an empty entry and leaves it
    // out.
    stocks->clBidRecord[r.siVillageUnique] = cltStockManager::sBidRecord{};
}

// 1307's body: the count, then the non-empty biddings from 8.
void SendBidRecords(cltStockManager& stocks, cltCharServer& c) {
    // Zeroed, since the 16-bit count fills just the first 2 of the 8 bytes before the records and
    // the gap is sent too.
    UI8 body[kCountedListFirst + kStockBidRecords * kStockBidRecordSize] = {};
    UI16 count = 0;
    for (const auto& bid : stocks.clBidRecord) {
        if (bid.siVillageUnique == 0) continue;
        std::memcpy(body + kCountedListFirst + count * kStockBidRecordSize, &bid, kStockBidRecordSize);
        ++count;
    }
    // Written last because the count is known only after the walk. The length sent covers the
    // filled records: with 3 biddings, 8 bytes and three records.
    std::memcpy(body, &count, sizeof count);
    SendToOwnClient(c, GAMEMSG_RESPONSE_STOCKVILLAGELIST, body, kCountedListFirst + count * kStockBidRecordSize);
}

// 1335: stocks bought at a village's bidding, paid into the city hall.
void DoMsg_DBMSG_RESPONSE_BUYBIDSTOCK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BuyBidStock>(record);
    if (r.siResult != 1) return;
    const SI32 village = r.clRecord.siVillageUnique;
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    cltStockManager* stocks = Stocks(server);
    // The price paid is compared with the money the person has now, so this test must come before
    // the new amount is set below.
    if (!c || !c->GetPersonInfo() || !stocks || !IsVillageUnique(village) || r.siStocks <= 0 || r.clRecord.siPrice <= 0 ||
        r.siPricePaid <= 0 || r.siPricePaid > c->GetPersonInfo()->clIP.siMoney)
        return;
    // The answer carries the balance after the purchase, not the difference, so it is set and not
    // subtracted.
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    AddHolding(*c, village, r.siStocks);
    SendMoney(*c, r.siMoney, 0, kMoneyReasonBidBought);
    // Price kind 1 shows the full price, others 80 percent rounded down. Splitting off the last
    // digit avoids multiplying the whole price by 8, which could overflow: 1237 gives 123 * 8 =
    // 984 plus 7 * 8 / 10 = 5, so 989.
    SendPurchase(*c, village, r.siStocks, r.uiPriceKind == 1 ? r.clRecord.siPrice : r.clRecord.siPrice / 10 * 8 + r.clRecord.siPrice % 10 * 8 / 10);
    cltStrUnit* unit = CityHallUnit(server, village);
    cltCityHallPart* hall = CityHallPart(unit);
    cltVillageInfo* info = VillageOf(server, village);
    // The buyer's money and stocks are already settled here; what follows needs the city hall and
    // the village.
    if (!hall || !info) return;
    // The hall's money is the database's final amount, while its stock count grows by the number
    // bought.
    unit->clStrInfo.clMoney.Set(r.siCityHallMoney);
    AddTotalStock(*hall, r.siStocks);
    // The hall's income is the price paid less the part kept out: 1000 paid with 100 kept out
    // books 900 here, and the 100 goes to the server's kept-money total below.
    AddInOutMoney(server, village, unit, kInOutCounterpart, kInOutBidSale, r.siPricePaid - r.siKeptOut, r.siCityHallMoney);
    cltMoney kept;
    kept.Set(r.siKeptOut);
    server->clStockBidKeptMoney.Increase(&kept);
    // Stored before the list is sent, so that the buyer sees the bidding as the purchase left it.
    stocks->SetBidRecord(village, r.clRecord);
    SendBidRecords(*stocks, *c);
    SendDB(server, sDBRequest_Value(DBMSG_REQUEST_INVESTLIST, village));
    UI8 block[sizeof info->uiStockRecord];
    std::memcpy(block, info->uiStockRecord, sizeof block);
    // The village number goes over the first four bytes of the copy; the village's own record
    // stays unchanged.
    std::memcpy(block, &village, sizeof village);
    SendAnswer<GAMEMSG_RESPONSE_VILLAGESTOCKINFO>(*c, block);
}

// ---- distribution ----

// 1329: a distribution opened and announced.
void DoMsg_DBMSG_RESPONSE_SETSTOCKDISTRIBUTION(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetStockDistribution>(record);
    if (r.siResult != 1) return;
    // The mark moves only for an unannounced kind of 0: a set uiMark names this village and a
    // clear one resets it to 0. The offering itself is added to the list either way.
    if (r.uiAnnounce == 0) server->siStockOfferingVillage = r.uiMark ? r.siVillageUnique : 0;
    if (cltStockOfferingManager* list = MainManager<cltStockOfferingManager>(server))
        list->AddOffering(r.siVillageUnique, r.siStocks, r.siPerPurchase, r.siPrice, r.uiAnnounce, r.siResidentsVillage);
}

// 1327: stocks of a distribution bought.
void DoMsg_DBMSG_RESPONSE_BUYSTOCKDISTRIBUTION(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BuyStockDistribution>(record);
    if (r.siValue < 1 || r.siBuyerCharID < 1 || r.siResult != 1 || !IsVillageUnique(r.siVillageUnique)) return;
    // The village's total grows only for stocks that come from the city hall; others leave it as
    // it is.
    if (r.uiNotFromCityHall == 0)
        if (cltCityHallPart* hall = CityHallPart(CityHallUnit(server, r.siVillageUnique))) AddTotalStock(*hall, r.siStocks);
    if (cltStockOfferingManager* list = MainManager<cltStockOfferingManager>(server)) list->AddSold(r.siVillageUnique, r.siStocks);
    // The buyer may have left by now. The hall, the list of offerings and the distribution total
    // are brought up to date regardless.
    if (cltCharServer* c = DBCharOfId(server, r.siBuyerCharID); c && c->GetPersonInfo()) {
        AddHolding(*c, r.siVillageUnique, r.siStocks);
        c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
        SendMoney(*c, r.siMoney, 0, kMoneyReasonBought);
        SendPurchase(*c, r.siVillageUnique, r.siStocks, r.siPrice);
    }
    cltMoney sold;
    // The total counts the trade's full value, worked out from stocks and price, since the
    // answer's money is the buyer's new balance.
    sold.Set(TradeValue(r.siStocks, r.siPrice));
    server->clStockDistributionMoney.Increase(&sold);
}

// ---- the public offering ----

cltStockManager::sOfferingRecord* OfferingOf(cltServer* server, SI32 village) {
    // Null without a stock manager or for a village out of range, which makes the offering
    // handlers below do nothing in those cases.
    cltStockManager* stocks = Stocks(server);
    return stocks && IsVillageIndex(village) ? &stocks->clOfferingRecord[village] : nullptr;
}
// Overwrites the whole record. The values are placed by position, so their order must follow the
// fields of sOfferingRecord, with the state last.
void SetOffering(cltServer* server, SI32 village, SI32 state, SI32 stocks, SI32 value, SI64 price) {
    if (cltStockManager::sOfferingRecord* o = OfferingOf(server, village)) *o = {village, stocks, value, price, state};
}

// 1339, 1341, 1343, 1351: an offering's record and state.
void DoMsg_DBMSG_RESPONSE_GETSTOCKOFFERINGINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetStockOfferingInfo>(record);
    SetOffering(server, r.siVillageUnique, r.siState, r.siStocks, r.siValue, r.siPrice);
}
void DoMsg_DBMSG_RESPONSE_SETSTOCKOFFERING(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetStockOffering>(record);
    // State 1 is an offering just set; closing makes it 2 and ending it 0.
    SetOffering(server, r.siVillageUnique, 1, r.siStocks, r.siValue, r.siPrice);
}
void DoMsg_DBMSG_RESPONSE_CLOSESTOCKOFFERING(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_CloseStockOffering>(record);
    // Changes the state alone: the draw still needs the number of stocks offered from this record.
    if (cltStockManager::sOfferingRecord* o = OfferingOf(server, r.siVillageUnique)) o->siState = 2;
}
void DoMsg_DBMSG_RESPONSE_ENDSTOCKOFFERING(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StockVillage>(record);
    // Comes in answer to the request sent when the draw is over.
    if (cltStockManager::sOfferingRecord* o = OfferingOf(server, r.siVillageUnique)) o->siState = 0;
}

// 1345: a subscription paid.
void DoMsg_DBMSG_RESPONSE_STOCKOFFERINGORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StockOfferingOrder>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !c->GetPersonInfo() || r.siResult != 1) return;
    const SI64 money = c->GetPersonInfo()->clIP.siMoney;
    // Here the answer's money is the amount paid, so it is taken off the present balance. The
    // smallest 64-bit number has no positive counterpart and negating it would overflow, so it
    // leaves the balance as it is.
    c->SetMoneyFromAnswer(r.siMoney == std::numeric_limits<SI64>::min() ? money : SumMoney(money, -r.siMoney),
                          eRecordNotice::Silent);
    SendMoney(*c, c->GetPersonInfo()->clIP.siMoney, 0, kMoneyReasonBought);
    server->clMoneyFlow.Add(kMoneyFlowSubscription, r.siMoney);
}

// A field may be filled to its last byte with no terminator, so the length is bounded by the
// field's size.
std::string Text(const char (&field)[kOfferingAddressSize]) { return std::string(field, strnlen(field, sizeof field)); }

// Carries the subscription's stocks, money and address along with the verdict, since the answer is
// settled from those values and not from the list, which is cleared by then. A character id of 0
// stands for a person who is not online.
sDBRequest_ExecuteStockOfferingOrder Execution(SI32 kind, SI32 village, SI32 charId, const cltStockManager::sSubscription& s) {
    sDBRequest_ExecuteStockOfferingOrder request;
    request.clHead.usCharID = static_cast<UI16>(charId);
    request.siKind = kind;
    request.siVillageUnique = village;
    request.siPersonID = s.siPersonID;
    request.siStocks = s.siStocks;
    request.siMoney = s.siMoney;
    std::memcpy(&request.clAddress, s.szAddress, sizeof request.clAddress);
    return request;
}

// The draw over the held subscriptions: in list order while stocks are left, to persons online;
// with switch 68 shuffled first and one address triple given at most the limit's times.
void Draw(cltServer* server, cltStockManager& stocks, SI32 village) {
    auto& list = stocks.clSubscriptions;
    const SI32 count = static_cast<SI32>(list.size());
    const bool random = server->IsCountrySwitch(Switch_LotteryStockRandom);
    if (random && count > 1)
        for (SI32 i = 0; i < count; ++i) {
            // Two places are picked per round. With 5 subscriptions, h = 3 and a second remainder
            // of 2 give m = (2 + 3 + 1) % 5 = 1, so 3 and 1 change places; a remainder of 4 gives
            // m = 3 again and nothing is swapped.
            const SI32 h = platform::GameRand() % count;
            const SI32 m = (platform::GameRand() % count + h + 1) % count;
            if (h != m) std::swap(list[h], list[m]);
        }
    cltCharManager* cm = MainManager<cltCharManager>(server);
    std::vector<std::pair<std::string, SI32>> repeats;  // address triple, times given
    SI32 given = 0;
    const SI32 offered = stocks.clOfferingRecord[village].siStocks;
    for (const auto& s : list) {
        const SI32 charId = cm ? cm->CharIdFromPersonId(s.siPersonID) : 0;
        // A subscription is given whole or refused whole, and the test looks at what was given
        // before it: with 100 offered and 90 given, one for 30 still goes through and the later
        // ones are refused.
        bool give = charId != 0 && given < offered;
        SI32* times = nullptr;
        if (give && random) {
            // The key spans all the address fields with their zero bytes, so two persons match
            // only when the whole block is equal.
            const std::string key(s.szAddress[0], sizeof s.szAddress);
            // A block of nothing but zero bytes identifies nobody and is not counted against the
            // limit.
            if (key.find_first_not_of('\0') != std::string::npos) {
                auto it = std::find_if(repeats.begin(), repeats.end(), [&](const auto& e) { return e.first == key; });
                if (it == repeats.end()) it = repeats.insert(repeats.end(), {key, 0});
                // Points into the vector, where an insert may move the entries; it is taken after
                // the insert and used before the next one.
                times = &it->second;
                // With a limit of 2, the first two subscriptions from one address triple can be
                // given and the third is refused.
                if (*times >= stocks.siDrawRepeatLimit) give = false;
            }
        }
        if (give) {
            given += s.siStocks;
            // Counted only when given, so refused subscriptions do not use up the address's limit.
            if (times) ++*times;
        }
        // Refused subscriptions are sent as well, for that is how their money gets back to the
        // person.
        SendDB(server, Execution(give ? kDrawGiven : kDrawRefused, village, charId, s));
    }
}

// 1347: the subscriptions one per record, then the last (-1), which runs the draw.
void DoMsg_DBMSG_RESPONSE_GETSTOCKOFFERINGORDERLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetStockOfferingOrderList>(record);
    cltStockManager* stocks = Stocks(server);
    if (!stocks) return;
    // Any number but -1 is a subscription to hold; the draw has to wait for the last record
    // because it shuffles and counts over the full list.
    if (r.siNumber != -1) {
        cltStockManager::sSubscription s{r.siNumber, r.siPersonID, r.siStocks, r.siMoney, {}};
        std::memcpy(s.szAddress, &r.clAddress, sizeof s.szAddress);
        // Caps the held list; a subscription past the cap takes no part in the draw.
        if (static_cast<SI32>(stocks->clSubscriptions.size()) < cltStockManager::kMaxSubscriptions) {
            stocks->clSubscriptions.push_back(s);
            STOCK_LOG(server, "ORDERLIST..(make) %d, IP:%s(%s), MAC:%s", static_cast<int>(r.siPersonID),
                Text(r.clAddress.szIP).c_str(), Text(r.clAddress.szIP2).c_str(), Text(r.clAddress.szMac).c_str());
        } else {
            // beyond the list the money stays held unless the subscription is refused now
            cltCharManager* cm = MainManager<cltCharManager>(server);
            SendDB(server, Execution(kDrawRefused, stocks->siDrawVillage, cm ? cm->CharIdFromPersonId(s.siPersonID) : 0, s));
            STOCK_LOG(server, "ORDERLIST..(full) %d, IP:%s(%s), MAC:%s", static_cast<int>(r.siPersonID),
                Text(r.clAddress.szIP).c_str(), Text(r.clAddress.szIP2).c_str(), Text(r.clAddress.szMac).c_str());
        }
        return;
    }
    STOCK_LOG(server, "ORDERLIST..(last) %d", static_cast<int>(stocks->clSubscriptions.size()));
    // Must be set before the list arrives: this answer's own record is not asked which village it
    // belongs to.
    const SI32 village = stocks->siDrawVillage;
    if (!IsVillageIndex(village)) return;
    Draw(server, *stocks, village);
    // Emptied after the draw, or these subscriptions would take part in the next village's draw
    // too.
    stocks->clSubscriptions.clear();
    stocks->siDrawVillage = 0;
    // Sent after the draw's execution requests, so the offering is ended behind them.
    SendDB(server, sDBRequest_Value(DBMSG_REQUEST_ENDSTOCKOFFERING, village));
    SendDB(server, sDBRequest_Pair(DBMSG_REQUEST_GETSTRINFO, village, 1));
}

// 1349: one subscription executed: stocks given, or the money back into the bank.
void DoMsg_DBMSG_RESPONSE_EXECUTESTOCKOFFERINGORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ExecuteStockOfferingOrder>(record);
    STOCK_LOG(server, "excute result %d, type %d, personid %d, IP:%s(%s), MAC:%s", static_cast<int>(r.siResult),
        static_cast<int>(r.siKind), static_cast<int>(r.siPersonID), Text(r.clAddress.szIP).c_str(),
        Text(r.clAddress.szIP2).c_str(), Text(r.clAddress.szMac).c_str());
    if (r.siResult != 1) return;
    // Applies to a person still online; the letter below is sent to the person's id in either
    // case.
    if (cltCharServer* c = DBCharOfId(server, r.clHead.usCharID); c && c->GetPersonInfo()) {
        if (r.siKind == 1) {
            AddHolding(*c, r.siVillageUnique, r.siStocks);
        } else {
            cltMoney& bank = c->GetPersonInfo()->clBankMoney;
            const SI64 after = SumMoney(bank.itMoney, r.siMoney);
            // The refund is set only while the balance stays at or below the limit: 999999000 plus
            // 1000 reaches it exactly and is accepted.
            if (after <= kMostBankDeposit) bank.Set(after);
            c->SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
        }
    }
    // The letter repeats the kind, so it can tell stocks given from money returned.
    sLetterStockOffering letter;
    letter.siKind = r.siKind;
    letter.siVillageUnique = r.siVillageUnique;
    letter.siStocks = r.siStocks;
    letter.siMoney = r.siMoney;
    server->SendLetterMsg(r.siPersonID, &letter, sizeof letter);
}

// ---- holdings and exchange ----

// 1337: the whole holdings.
void DoMsg_DBMSG_RESPONSE_GETPERSONSTOCKINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetPersonStockInfo>(record);
    cltCharServer* c = DBCharOfId(server, r.usHolderCharID);
    if (r.siResult != 1 || !c || !c->GetPersonInfo()) return;
    // Replaces the account's leading bytes with the wire block as it is; the assertion at the top
    // keeps the copy inside the account.
    std::memcpy(static_cast<void*>(&c->GetPersonInfo()->clStockAccount), r.uiHoldings, sizeof r.uiHoldings);
    c->SetUpdateSwitch(eUpdateKind::StockHoldings, 1, 0);
}

// 1353: stocks exchanged; the village's total as the database left it.
void DoMsg_DBMSG_RESPONSE_EXCHANGESTOCK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ExchangeStock>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    // A result of -1 is answered with an empty body so the client hears of the refusal; other
    // results besides 1 are dropped without an answer.
    if (r.siResult == -1) {
        SendAnswer<GAMEMSG_RESPONSE_STOCKEXCHANGE>(*c, cltGameMsgResponse_StockExchange{});
        return;
    }
    if (r.siResult != 1) return;
    // The answer holds the final holding, so it is set and not added.
    SetHolding(*c, r.siVillageUnique, r.siHolding);
    SendAnswer<GAMEMSG_RESPONSE_STOCKEXCHANGE>(*c, cltGameMsgResponse_StockExchange{1, {}, r.siVillageUnique, r.siStocks, r.siHolding});
    // Assigned outright and not through AddTotalStock, because the database sends the total itself
    // and not a change.
    if (cltCityHallPart* hall = CityHallPart(CityHallUnit(server, r.siVillageUnique))) hall->siTotalStock = r.siVillageTotal;
}

// 1355: a holding set.
void DoMsg_DBMSG_RESPONSE_SETPERSONSTOCK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetPersonStock>(record);
    if (r.siResult != 1) return;
    // A person who is not online is passed over.
    if (cltCharServer* c = DBCharOfId(server, r.siCharID)) SetHolding(*c, r.siVillageUnique, r.siHolding);
}

// Gives the two numbered rows below a handler for answers that need no action.
void DoMsg_NOTHING(cltServer*, const UI8*) {}

// Builds the row's name and its handler from the one constant, so a handler must be called DoMsg_
// followed by exactly that constant's name or the row does not compile.
#define BID_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
const sServerDBRow kRows[] = {
    BID_ROW(sDBResponse_GetStockBidVillageList, DBMSG_RESPONSE_GETSTOCKBIDVILLAGELIST),
    DBRowNoBody(DBMSG_RESPONSE_1315, "DBMSG_RESPONSE_1315", &DoMsg_NOTHING),
    BID_ROW(sDBResponse_GetStockBidderList, DBMSG_RESPONSE_GETSTOCKBIDDERLIST),
    BID_ROW(sDBResponse_BidStock, DBMSG_RESPONSE_BIDSTOCK),
    BID_ROW(sDBResponse_StockVillage, DBMSG_RESPONSE_ENDSTOCKBID),
    BID_ROW(sDBResponse_BuyStockDistribution, DBMSG_RESPONSE_BUYSTOCKDISTRIBUTION),
    BID_ROW(sDBResponse_SetStockDistribution, DBMSG_RESPONSE_SETSTOCKDISTRIBUTION),
    DBRowNoBody(DBMSG_RESPONSE_1331, "DBMSG_RESPONSE_1331", &DoMsg_NOTHING),
    BID_ROW(sDBResponse_BuyBidStock, DBMSG_RESPONSE_BUYBIDSTOCK),
    BID_ROW(sDBResponse_GetPersonStockInfo, DBMSG_RESPONSE_GETPERSONSTOCKINFO),
    BID_ROW(sDBResponse_GetStockOfferingInfo, DBMSG_RESPONSE_GETSTOCKOFFERINGINFO),
    BID_ROW(sDBResponse_SetStockOffering, DBMSG_RESPONSE_SETSTOCKOFFERING),
    BID_ROW(sDBResponse_CloseStockOffering, DBMSG_RESPONSE_CLOSESTOCKOFFERING),
    BID_ROW(sDBResponse_StockOfferingOrder, DBMSG_RESPONSE_STOCKOFFERINGORDER),
    BID_ROW(sDBResponse_GetStockOfferingOrderList, DBMSG_RESPONSE_GETSTOCKOFFERINGORDERLIST),
    BID_ROW(sDBResponse_ExecuteStockOfferingOrder, DBMSG_RESPONSE_EXECUTESTOCKOFFERINGORDER),
    BID_ROW(sDBResponse_StockVillage, DBMSG_RESPONSE_ENDSTOCKOFFERING),
    BID_ROW(sDBResponse_ExchangeStock, DBMSG_RESPONSE_EXCHANGESTOCK),
    BID_ROW(sDBResponse_SetPersonStock, DBMSG_RESPONSE_SETPERSONSTOCK),
};
#undef BID_ROW

}  // namespace

// The table has static storage, so the rows handed out stay valid for the whole run.
ServerDBRows StockBidDBRows() { return kRows; }
