#pragma once
// The order markets of the villages: the horse, real-estate, summon and summon-hero markets. A person
// offers one thing at a price; the server keeps the world's open sell orders in one table per market
// (made only in the server), changed by the database's answers, and once a game month steps down the
// price of an order that has waited 30 days. The client keeps the lists its dialogs show.
#include <cstring>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/protocol/DbMsg2000RealEstateMarket.h"
#include "common/protocol/DbMsg2500SummonHeroMarket.h"
#include "common/records/DateMoney.h"
#include "common/records/HorseRecord.h"
#include "common/records/PersonParts.h"
#include "common/systems/cltStrManager.h"

class cltPersonInfo;

// The table of a market's sell orders: places 0..size-1, a place free while its seller is 0.
template <class Order>
class cltOrderTable {
public:
    explicit cltOrderTable(SI32 size) : siSize(size), pclOrder(std::make_unique<Order[]>(static_cast<size_t>(size))) {
        for (SI32 i = 0; i < siSize; ++i) ZeroRecord(&pclOrder[i]);
    }
    SI32 GetSize() const { return siSize; }
    SI32 GetUsedCount() const { return siUsed; }
    SI32 GetLowestFree() const { return siLowestFree; }
    Order* Get(SI32 place) { return place >= 0 && place < siSize ? &pclOrder[place] : nullptr; }

    // Into the first free place from the lowest that may be free; false when none is.
    bool Add(const Order* order) {
        if (!order) return false;
        for (SI32 i = siLowestFree; i < siSize; ++i) {
            if (pclOrder[i].siPersonID != 0) continue;
            std::memcpy(static_cast<void*>(&pclOrder[i]), order, sizeof(Order));
            siLowestFree = i + 1;
            ++siUsed;
            return true;
        }
        return false;
    }
    // Frees the used place holding the order index; false when none does.
    bool Delete(SI32 index) {
        SI32 seen = 0;
        for (SI32 i = 0; i < siSize && seen < siUsed; ++i) {
            Order& o = pclOrder[i];
            if (o.siPersonID == 0) continue;
            ++seen;
            if (o.siIndex != index) continue;
            const SI32 kept = o.siIndex;
            ZeroRecord(&o);
            o.siIndex = kept;
            if (i < siLowestFree) siLowestFree = i;
            --siUsed;
            return true;
        }
        return false;
    }
    // Price and date of the order at the place replaced when the index and the goods agree.
    template <class SameGoods>
    bool Update(SI32 place, const Order* order, SameGoods same) {
        Order* at = Get(place);
        if (!at || !order || at->siIndex != order->siIndex || !same(*at, *order)) return false;
        at->siPrice = order->siPrice;
        at->clDate = order->clDate;
        return true;
    }
    // Each used place in order, stopping after as many as are counted.
    template <class Visit>
    void ForEachUsed(Visit visit) {
        SI32 seen = 0;
        for (SI32 i = 0; i < siSize && seen < siUsed; ++i) {
            if (pclOrder[i].siPersonID == 0) continue;
            ++seen;
            visit(i, pclOrder[i]);
        }
    }

private:
    SI32 siSize;
    std::unique_ptr<Order[]> pclOrder;
    SI32 siUsed = 0;
    SI32 siLowestFree = 0;
};

// A market's price step, after 30 days: price x 9 / 10, and 0 below 3,000.
SI64 StepOrderPrice(SI64 price);
// The horse market's: minus price x percent / 100 (at least 10), and 0 below 5,000.
SI64 StepHorseOrderPrice(SI64 price, SI32 percent);
// An order dated that many days before today has waited long enough for a step.
constexpr SI32 kOrderStepDays = 30;

class cltHorseMarketManager : public cltStrManager {
public:
    static constexpr SI32 kTableSize = 10000;
    static constexpr SI32 kListOrders = 80;
    // An order as the client lists it: five words (index, seller, the price's two halves, date) and the
    // horse, laid out as cltHorseMarketOrder.
    struct sOrder {
        SI32 siValue[5];
        cltHorse clHorse;
    };
    cltHorseMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
    void SetMainExplain(void* window) override;

    // ---- the server's table (null outside the server) ----
    bool AddOrder(const cltHorseMarketOrder* order) { return pclTable && pclTable->Add(order); }
    bool DeleteOrder(SI32 index) { return pclTable && pclTable->Delete(index); }
    bool UpdateOrder(SI32 place, const cltHorseMarketOrder* order);
    void MonthlyStep(bool newDay);
    std::unique_ptr<cltOrderTable<cltHorseMarketOrder>> pclTable;
    // The monthly price step's percentage: the first minister's record keeps it, but its layout names
    // no place for it, so the step takes this value (0 until a place is known).
    SI32 siPricePercent = 0;
    SI32 HorsePricePercent() const;

    SI32 siProgramMode;
    // ---- the client's own order and list ----
    sOrder clMyOrder = {};
    sOrder clList[kListOrders] = {};
    SI32 siListCount = 0;
    bool bChanged = false;  // the list arrived
    // The buy tab's query: horse type, price band 0..6, the order chosen (-1 none).
    SI32 siTypeFilter = 1;
    SI32 siPriceBand = 0;
    SI32 siSelectedOrder = -1;
    bool bQueryNeeded = false;
};
static_assert(sizeof(cltHorseMarketManager::sOrder) == sizeof(cltHorseMarketOrder));

class cltRealEstateMarketManager : public cltStrManager {
public:
    static constexpr SI32 kTableSize = 4000;
    static constexpr SI32 kMyOrders = 10;
    static constexpr SI32 kListOrders = 100;
    static constexpr SI32 kRentedHouses = 10;
    // An order as the client lists it: its seven words (the key first; the slot is free while the
    // second is 0) and padding, laid out as cltRealEstateOrder.
    struct sOrder {
        SI32 siValue[7];
        UI8 uiPad[4];
    };
    cltRealEstateMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
    void SetMainExplain(void* window) override;

    // ---- the server's table (null outside the server) ----
    bool AddOrder(const cltRealEstateOrder* order) { return pclTable && pclTable->Add(order); }
    bool DeleteOrder(SI32 index) { return pclTable && pclTable->Delete(index); }
    bool UpdateOrder(SI32 place, const cltRealEstateOrder* order);
    // An order of the seller for the house exists.
    bool HasOrder(SI32 seller, SI32 village, SI32 houseIndex);
    // Every order whose seller no longer rents its house is cancelled; the others step as all markets.
    void MonthlyStep(bool newDay);
    std::unique_ptr<cltOrderTable<cltRealEstateOrder>> pclTable;

    SI32 siProgramMode;
    // ---- the client's lists ----
    // Into the first free own order; false when all ten are taken.
    bool AddOrder(const sOrder& order) {
        for (sOrder& slot : clMyOrder)
            if (slot.siValue[1] == 0) {
                slot = order;
                return true;
            }
        return false;
    }
    // Empties the first own order with the key.
    void DelOrder(SI32 key) {
        for (sOrder& slot : clMyOrder)
            if (slot.siValue[0] == key) {
                slot = sOrder{};
                return;
            }
    }
    // The player's rented houses from the person record: every entry marked rented, in order.
    void RebuildRentedHouses(const cltPersonInfo* person);
    struct sRentedHouse {
        SI32 siVillage;
        SI32 siHouseIndex;
        cltRentContract clContract;
    };
    sOrder clMyOrder[kMyOrders] = {};
    sOrder clList[kListOrders] = {};
    SI32 siListCount = 0;
    SI32 siSummary[11] = {};  // five values, then six
    sRentedHouse clRentedHouse[kRentedHouses] = {};
    bool bChanged = false;          // the list arrived
    bool bMyOrdersChanged = false;  // the own orders arrived
    bool bSummaryChanged = false;   // the house details arrived
    // The tabs' choices (-1 none): the order of the list, the rented house and the own order.
    SI32 siSelectedOrder = -1;
    SI32 siSelectedHouse = -1;
    SI32 siSelectedMyOrder = -1;
    bool bDetailNeeded = false;
    bool bQueryNeeded = false;

protected:
    // The tenant of a village's house as the house manager records it; 0 when none.
    virtual SI32 GetRenter(SI32 village, SI32 houseIndex);
};
static_assert(sizeof(cltRealEstateMarketManager::sOrder) == sizeof(cltRealEstateOrder));

// The summon and summon-hero markets' client lists: three own orders and the list of 60.
class cltSummonOrders {
public:
    static constexpr SI32 kMyOrders = 3;
    static constexpr SI32 kListOrders = 60;
    static constexpr UI32 kOrderSize = 120;
    static SI32 KeyOf(const UI8* order) {
        SI32 key;
        std::memcpy(&key, order, sizeof key);
        return key;
    }
    // Into the first free own order (key 0); false when all three are taken.
    bool AddOrder(const UI8* order) {
        for (auto& own : uiMyOrder)
            if (KeyOf(own) == 0) {
                std::memcpy(own, order, kOrderSize);
                return true;
            }
        return false;
    }
    // Empties the first own order with the key.
    void DelOrder(SI32 key) {
        for (auto& own : uiMyOrder)
            if (KeyOf(own) == key) {
                std::memset(own, 0, kOrderSize);
                return;
            }
    }
    UI8 uiMyOrder[kMyOrders][kOrderSize] = {};
    UI8 uiList[kListOrders][kOrderSize] = {};
    SI32 siListCount = 0;
    SI32 siValue = 0;  // the page shown, from 0
    SI32 siPage = 0;   // the last page's index
    bool bMyOrdersChanged = false;
    bool bListChanged = false;
    // The tabs' query and choices: the kind asked (-1 none), the query mode (1: the orders meant for
    // the asker), the order of the page, the own summon and own order chosen (-1 none each), and
    // the kind whose portrait the buy tab shows.
    SI32 siKindFilter = -1;
    SI32 siQueryMode = 0;
    SI32 siSelectedOrder = -1;
    SI32 siSelectedSummon = -1;
    SI32 siSelectedMyOrder = -1;
    SI32 siPortraitKind = 0;
    bool bQueryNeeded = false;
};
static_assert(cltSummonOrders::kOrderSize == sizeof(cltSummonMarketOrder));

// The summon market and the summon-hero market differ in their texts and messages only.
class cltSummonMarketBase : public cltStrManager, public cltSummonOrders {
public:
    static constexpr SI32 kTableSize = 10000;
    cltSummonMarketBase(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait,
                        SI32 explainText, UI16 updateType);
    void SetMainExplain(void* window) override;

    using cltSummonOrders::AddOrder;
    bool AddOrder(const cltSummonMarketOrder* order) { return pclTable && pclTable->Add(order); }
    bool DeleteOrder(SI32 index) { return pclTable && pclTable->Delete(index); }
    bool UpdateOrder(SI32 place, const cltSummonMarketOrder* order);
    void MonthlyStep(bool newDay);
    std::unique_ptr<cltOrderTable<cltSummonMarketOrder>> pclTable;
    SI32 siProgramMode;

private:
    SI32 siExplainText;
    UI16 uiUpdateType;
};

class cltSummonMarketManager : public cltSummonMarketBase {
public:
    cltSummonMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
};
class cltSummonHeroMarketManager : public cltSummonMarketBase {
public:
    cltSummonHeroMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
};
