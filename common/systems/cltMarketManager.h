#pragma once
// The village market and the new market: in the server the market's order book of 15,000 orders with
// its index by item type and its table of lowest prices; in the client the orders the market window
// shows.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/items/MarketQueries.h"
#include "common/items/cltItemPrice.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltTradeOrder.h"

class cltMarketManager : public cltStrManager, public cltMarketQueries {
public:
    using ServiceInterface = cltMarketQueries;
    static constexpr SI32 kBookSize = 15000;
    static constexpr SI32 kItemTypes = 42;
    static constexpr SI64 kNoLowestPrice = 100000000000LL;
    static constexpr SI32 kMaxOrders = 100;  // the shown orders
    static constexpr UI32 kOrderSize = sizeof(cltTradeOrder);

    cltMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);

    void ServerRtnValOperate() override;
    void SetMainExplain(void* window) override;
    void OnOpenDlg(SI32 arg) override;

    // ---- the server's order book ----
    cltTradeOrderManager* GetOrderBook() { return pclOrderManager.get(); }
    // Keeps the type index of the order's item type: an order with a price is listed (once), one
    // without leaves, the type's last entry moving into its place.
    void IndexOrder(const cltTradeOrder* order);
    // Rebuilds the type index from the book's sell orders.
    void RebuildIndex();
    SI32 GetTypeCount(SI32 itemType) const;
    SI32 GetTypeSlot(SI32 itemType, SI32 position) const;  // -1 outside the list
    // The item of a random order of the type, never one of the excluded uniques; 0 when none.
    SI32 RandomOrderItem(SI32 itemType) const override;
    static bool IsExcludedFromRandom(SI32 itemUnique);
    // A random order of the type whose item is priced at most 50,000,000 and which asks at most 150 %
    // of that price; null when none.
    cltTradeOrder* RandomCheapOrder(SI32 itemType);
    cltTradeOrder* FindCheapestAtMost(SI32 itemUnique, SI64 price);
    bool GetLowestPrice(SI32 itemUnique, SI64* price, SI32* value) const;
    void RefreshLowestPrices();

    // ---- the server's step: price decay, the index rebuild, system and cash buying ----
    static constexpr SI32 kCashItems = 50;
    static constexpr UI32 kIndexRebuildFrames = 20000;
    void ServerStep(bool newDay);
    // Counts a purchase in the day's statistics file.
    void AddBuyStatistics(SI32 itemUnique, SI64 price);
    static std::string StatisticsFileName();

    // The server's values the step uses, until the server data set them.
    UI32 uiSystemBuyFrames = 0;
    SI32 siCashBuyFrames = 0;
    SI64 siCashBudget = 0;
    SI64 siCashSpent = 0;
    SI32 siCashItem[kCashItems] = {};
    SI64 siPurchaseTotal = 0;
    SI32 siPurchaseCount = 0;

    // ---- cltMarketQueries: the book's lowest sell of the item and its number ----
    bool GetItemMarketPrice(SI32 itemUnique, SI64& price, SI32& count) override;

    // ---- the orders the client's market window shows ----
    bool AddShownOrder(const cltTradeOrder& order);
    // A 120-byte order from a message body.
    bool AddOrder(const UI8* order);

    // Forgets the chosen item, the order flags and the selected order.
    void ResetOrderView();

    SI32 siProgramMode;
    cltTradeOrder clShownOrder[kMaxOrders] = {};
    SI32 siOrderCount = 0;
    bool bChanged = false;     // orders arrived
    bool bListEmpty = false;  // the server's last page held no order
    bool bFlag[2] = {};       // the second is cleared when the window opens
    SI32 siSelectedItem = 0;  // the item the buy page shows
    SI32 siSelectedOrder = -1;  // index into clShownOrder
    SI32 siRowOrder[kMaxOrders] = {};  // the buy list's row -> order index

protected:
    // After value 420 the shown market window asks for the chosen item's orders again: the buy
    // window when it is open, else the market window.
    virtual void RefreshBuyPages();
    // One item of an order bought for the system through the server's purchase (kind 2 system
    // buying, 3 cash items).
    virtual void Purchase(const cltTradeOrder& order, SI32 kind);

private:
    void DecayPrices();
    // The finance ministry's price drop rate (per cent); 0 without the ministry.
    SI32 DecayRate();
    void SystemBuy();
    void CashBuy();
    void BuyOne(const cltTradeOrder& order, SI32 kind);
    std::unique_ptr<cltTradeOrderManager> pclOrderManager;
    struct sTypeIndex {
        SI32 siPosition[kBookSize];  // order slot -> position in the list, -1 none
        SI32 siSlot[kBookSize];      // position -> order slot
        SI32 siCount;
    };
    std::unique_ptr<sTypeIndex[]> pclTypeIndex;
    SI64 siLowestPrice[MAX_ITEMINFO_NUMBER];
    SI32 siLowestValue[MAX_ITEMINFO_NUMBER];
};

struct sDayChange;
namespace platform {
struct SYSTEMTIME;
}

class cltNewMarketManager : public cltStrManager {
public:
    static constexpr UI32 kAliveInterval = 60000;
    cltNewMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
    void SetMainExplain(void* window) override;
    void OnOpenDlg(SI32 arg) override;

    // Server: the structures' monthly upkeep, then the server's reports on database links 2 and 4.
    void Step(const sDayChange* change, const platform::SYSTEMTIME& now, UI32 clock);
    // On the first day of a month: repair or decay of every structure of this kind.
    void MonthlyUpkeep(const sDayChange* change);

    SI32 siProgramMode;
    UI8 uiFlag3[3] = {1, 0, 0};

private:
    SI32 siLastHour = -1;
    UI32 uiLastAlive = 0;
    bool bDailySent = false;
};
