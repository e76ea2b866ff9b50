/*
 * Runs the server side of the village order markets and steps down the prices of orders that have
 * waited too long. A monthly step walks the used places of a market's table and sends the database
 * a request holding a changed copy of the order; the table itself is left alone. The new price and
 * date come into the table through UpdateOrder, which checks that the place still holds the same
 * order and goods. The order tables exist only in server mode, so elsewhere the steps and updates
 * do nothing. The horse market has its own price rule, while the real-estate and summon markets
 * share one.
 */
#include "common/systems/cltOrderMarkets.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NotBuilt.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/DbMsg2100SummonMarket.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"

namespace {

constexpr SI64 kHorseFloor = 5000;
constexpr SI64 kFloor = 3000;
constexpr SI64 kHorseMinReduction = 10;

// Today's day count, or false without the game calendar or the new-day flag.
bool StepToday(bool newDay, SI32& today) {
    // The date is read only on a new day, so calls made at other times end before the table is
    // walked.
    if (!newDay || !pclClient) return false;
    cltDate date;
    date.MakeFromWord(pclClient->uiGameDate);
    today = date.GetDateVary();
    return true;
}

template <class Order>
bool WaitedForStep(const Order& order, SI32 today) {
    // The limit is inclusive: an order dated day 100 is stepped on day 130 but not on day 129.
    return today - order.clDate.GetDateVary() >= kOrderStepDays;
}

template <class Request>
void SendDB(Request& request) {
    // The size is that of the deduced type, so pass the concrete request; through a reference to a
    // base type the message would be cut short.
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

// Two horses are the same horse when their fields and names agree; padding does not count.
bool SameHorse(const cltHorse& a, const cltHorse& b) {
    // Works on copies because the padding is cleared before the byte comparison, and the table's
    // record must stay as it is.
    cltHorse x = a, y = b;
    for (cltHorse* h : {&x, &y}) {
        std::memset(h->uiPad0, 0, sizeof h->uiPad0);
        h->uiPad1 = 0;
        std::memset(h->clNeed.uiPad, 0, sizeof h->clNeed.uiPad);
    }
    return std::memcmp(&x, &y, sizeof x) == 0;
}

}  // namespace

SI64 StepOrderPrice(SI64 price) {
    // Whole-number division rounds down, which matters at the floor: 3,334 steps to 3,000 and
    // stays, while 3,333 steps to 2,999 and so becomes 0.
    const SI64 stepped = price * 9 / 10;
    return stepped < kFloor ? 0 : stepped;
}

SI64 StepHorseOrderPrice(SI64 price, SI32 percent) {
    // The minimum keeps the price falling even at a percentage of 0: 6,000 at 5 percent loses 300
    // and becomes 5,700, at 0 percent it loses 10 and becomes 5,990. A price of 5,005 at 0 percent
    // would reach 4,995, below the floor, and becomes 0.
    const SI64 reduction = std::max<SI64>(price * percent / 100, kHorseMinReduction);
    const SI64 stepped = price - reduction;
    return stepped < kHorseFloor ? 0 : stepped;
}

// ---- the horse market ----

cltHorseMarketManager::cltHorseMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType,
                                             const char* portrait)
    : cltStrManager(rankType, chars, rankType, portrait), siProgramMode(programMode) {
    // the order table is the server's; the client sees the orders it is sent
    if (programMode == PROGRAMMODE_SERVER) pclTable = std::make_unique<cltOrderTable<cltHorseMarketOrder>>(kTableSize);
}

void cltHorseMarketManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(1766)); }

bool cltHorseMarketManager::UpdateOrder(SI32 place, const cltHorseMarketOrder* order) {
    // The table compares the order index first, then the horse. Delete keeps the index of a freed
    // place but clears the rest, so the horse comparison is what refuses an update for an order
    // already deleted.
    return pclTable && pclTable->Update(place, order, [](const cltHorseMarketOrder& a, const cltHorseMarketOrder& b) {
               return SameHorse(a.clHorse, b.clHorse);
           });
}

SI32 cltHorseMarketManager::HorsePricePercent() const {
    NotBuilt("cltMinisterMgr horse-market percentage field (missing)");
    return siPricePercent;
}

void cltHorseMarketManager::MonthlyStep(bool newDay) {
    SI32 today = 0;
    if (!pclTable || !StepToday(newDay, today)) return;
    // Read once before the walk, so one step uses the same percentage for every order.
    const SI32 percent = HorsePricePercent();
    pclTable->ForEachUsed([&](SI32 place, const cltHorseMarketOrder& order) {
        if (!WaitedForStep(order, today)) return;
        sDBRequest_HorseMarketUpdateOrder request;
        request.siPlace = place;
        request.clOrder = order;
        // The new date restarts the wait: once the update is in the table, the order is due again
        // 30 days later.
        request.clOrder.clDate.SetFromDays(today);
        request.clOrder.siPrice = StepHorseOrderPrice(order.siPrice, percent);
        SendDB(request);
    });
}

// ---- the real-estate market ----

cltRealEstateMarketManager::cltRealEstateMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType,
                                                       const char* portrait)
    : cltStrManager(rankType, chars, rankType, portrait), siProgramMode(programMode) {
    // the order table is the server's
    if (programMode == PROGRAMMODE_SERVER) pclTable = std::make_unique<cltOrderTable<cltRealEstateOrder>>(kTableSize);
}

void cltRealEstateMarketManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(1779)); }

bool cltRealEstateMarketManager::UpdateOrder(SI32 place, const cltRealEstateOrder* order) {
    return pclTable && pclTable->Update(place, order, [](const cltRealEstateOrder& a, const cltRealEstateOrder& b) {
               // The goods are compared by house index; the table has already matched the order
               // index.
               return a.siHouseIndex == b.siHouseIndex;
           });
}

bool cltRealEstateMarketManager::HasOrder(SI32 seller, SI32 village, SI32 houseIndex) {
    bool found = false;
    if (pclTable)
        pclTable->ForEachUsed([&](SI32, const cltRealEstateOrder& order) {
            // The walk cannot be stopped early, so a match once found is carried through the
            // remaining orders.
            found = found || (order.siPersonID == seller && order.siVillage == village &&
                              order.siHouseIndex == houseIndex);
        });
    return found;
}

SI32 cltRealEstateMarketManager::GetRenter(SI32 village, SI32 houseIndex) {
    cltHouseManager* houses = pclClient ? MainManager<cltHouseManager>(pclClient) : nullptr;
    const cltHouseRecord* house = houses ? houses->GetHouse(village, houseIndex) : nullptr;
    // A missing house manager or an unknown house gives 0, the same as a house without a tenant.
    return house ? house->clOwner.siPersonID : 0;
}

void cltRealEstateMarketManager::MonthlyStep(bool newDay) {
    SI32 today = 0;
    if (!pclTable || !StepToday(newDay, today)) return;
    pclTable->ForEachUsed([&](SI32 place, const cltRealEstateOrder& order) {
        // Checked before the waiting time, so an order whose seller is not the tenant is cancelled
        // whatever its age. Used places have a seller other than 0, so a tenant of 0 always leads
        // to a cancel.
        if (GetRenter(order.siVillage, order.siHouseIndex) != order.siPersonID) {
            sDBRequest_RealEstateMarketCancelOrder cancel;
            cancel.siIndex = order.siIndex;
            cancel.siPersonID = order.siPersonID;
            SendDB(cancel);
            // A cancelled order must not also get a price update in the same step.
            return;
        }
        if (!WaitedForStep(order, today)) return;
        sDBRequest_RealEstateMarketUpdateOrder request;
        request.siPlace = place;
        request.clOrder = order;
        request.clOrder.siValue = 0;  // not sent
        // The date is set on the request's copy; the table's order keeps its old date until
        // UpdateOrder brings the new one.
        request.clOrder.clDate.SetFromDays(today);
        request.clOrder.siPrice = StepOrderPrice(order.siPrice);
        SendDB(request);
    });
}

void cltRealEstateMarketManager::RebuildRentedHouses(const cltPersonInfo* person) {
    // Emptied before the null check, so a missing person leaves no houses of an earlier one in the
    // list.
    for (sRentedHouse& house : clRentedHouse) house = sRentedHouse{};
    if (!person) return;
    SI32 n = 0;
    for (const cltRentHouse& entry : person->clRentHouse.clEntry) {
        // Entries are packed without gaps: if entries 0 and 3 are marked 1, they land in places 0
        // and 1. Marked entries beyond the tenth are left out.
        if (entry.siKey1 != 1 || n >= kRentedHouses) continue;
        clRentedHouse[n].siVillage = entry.siKey2;
        clRentedHouse[n].siHouseIndex = entry.siKey3;
        clRentedHouse[n].clContract.Copy(&entry.clContract);
        ++n;
    }
}

// ---- the summon markets ----

cltSummonMarketBase::cltSummonMarketBase(cltCharManager* chars, SI32 programMode, SI32 rankType,
                                         const char* portrait, SI32 explainText, UI16 updateType)
    : cltStrManager(rankType, chars, rankType, portrait),
      siProgramMode(programMode),
      siExplainText(explainText),
      uiUpdateType(updateType) {
    // the order table is the server's
    if (programMode == PROGRAMMODE_SERVER)
        pclTable = std::make_unique<cltOrderTable<cltSummonMarketOrder>>(kTableSize);
}

// The text number comes from the derived market's constructor, so one body serves both summon
// markets.
void cltSummonMarketBase::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(siExplainText)); }

bool cltSummonMarketBase::UpdateOrder(SI32 place, const cltSummonMarketOrder* order) {
    return pclTable &&
           pclTable->Update(place, order, [](const cltSummonMarketOrder& a, const cltSummonMarketOrder& b) {
               // The goods are the same when the summon id agrees, so other differences in the
               // summon's record do not stop a price update.
               return a.clSummon.siSummonID == b.clSummon.siSummonID;
           });
}

void cltSummonMarketBase::MonthlyStep(bool newDay) {
    SI32 today = 0;
    if (!pclTable || !StepToday(newDay, today)) return;
    pclTable->ForEachUsed([&](SI32 place, const cltSummonMarketOrder& order) {
        if (!WaitedForStep(order, today)) return;
        // The message type given at construction tells the database which of the two summon
        // markets the order belongs to; the rest of the request has the same layout.
        sDBRequest_SummonMarketUpdateOrder request(uiUpdateType);
        request.siPlace = place;
        request.clOrder = order;
        request.clOrder.clDate.SetFromDays(today);
        request.clOrder.siPrice = StepOrderPrice(order.siPrice);
        // Clears the padding that came along with the copied order, so the message carries fixed
        // bytes there.
        std::memset(request.clOrder.uiPad20, 0, sizeof request.clOrder.uiPad20);
        SendDB(request);
    });
}

cltSummonMarketManager::cltSummonMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType,
                                               const char* portrait)
    : cltSummonMarketBase(chars, programMode, rankType, portrait, 1801, DBMSG_REQUEST_SUMMONMARKET_UPDATEORDER) {}

// Text and message type must be changed together with the market they belong to: a wrong type here
// would send hero orders as updates of the other summon market.
cltSummonHeroMarketManager::cltSummonHeroMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType,
                                                       const char* portrait)
    : cltSummonMarketBase(chars, programMode, rankType, portrait, 1852,
                          DBMSG_REQUEST_SUMMONHEROMARKET_UPDATEORDER) {}
