#pragma once
// The stock exchange: in the server the book of share orders, the villages' offering records and the
// issue of new shares when nobody offers any; in the client the exchange's lists for its windows.
#include <cstddef>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg1300StockBid.h"
#include "common/records/BasicRecords.h"
#include "common/records/PersonParts.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltTradeOrder.h"

// A person's share holdings (the stock account of the person records).
namespace StockHoldings {
// The village's entry takes the number (0 empties it), else the first empty entry; nothing when
// neither is positive or no entry is free.
void SetStock(cltStockAccount& account, SI32 village, SI32 number);
bool AddStock(cltStockAccount& account, SI32 village, SI32 number);
// False, and nothing changed, when fewer are held.
bool SubStock(cltStockAccount& account, SI32 village, SI32 number);
}  // namespace StockHoldings

class cltStockManager : public cltStrManager {
public:
    static constexpr SI32 kBookSize = 5000;
    static constexpr UI32 kTableSize = 960;
    static constexpr SI32 kHolders = 20;
    static constexpr SI32 kOrders = 100;
    static constexpr UI32 kIssueFrames = 2400;
    static constexpr UI32 kOfferingEndFrames = 120;
    static constexpr SI64 kLowestIssuePrice = 5000;
    struct sHolder {
        sPersonIdName clPerson;
        SI32 siValue[5];
        UI8 uiPad[4];
    };
    struct sOrder {
        SI32 siValue[3];
        UI8 uiPad12[4];
        SI64 siAmount;
        SI32 siCount;
        UI8 uiPad28[4];
    };
    // A village's share offering as the database answers it.
    struct sOffering {
        SI32 siVillage;
        SI32 siActive;  // positive: an offering runs
        SI32 siValue[3];
        SI32 siStartDate;  // cltDate word
        SI32 siValue6;
        UI8 uiFurther[4];
    };

    cltStockManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);

    void SetMainExplain(void* window) override;

    // The exchange's two order lists and four values (client).
    void SetTables(const UI8* first, const UI8* second, const SI32 (&values)[4]);
    void ResetHolders();
    void ClearOpenList() { ResetHolders(); }
    void ClearOfferings();
    // Village 0..99; the record's first field becomes the village.
    void SetOffering(SI32 village, const SI32 (&values)[7]);
    const sOffering* GetOffering(SI32 village) const;
    // Village 1..99.
    void ClearVillageList(SI32 village);

    cltTradeOrderManager* GetOrderBook() { return pclOrderManager.get(); }
    // Server: nothing unless enabled and both step values are set.
    void Step(SI32 enable);
    void IssueShares();

    SI32 siProgramMode;
    UI8 uiTable[2][kTableSize] = {};
    SI32 siTableValue[4] = {};
    SI32 siVillageStock[MAX_STR_VILLAGE][7] = {};  // the stock records by village unique
    bool bVillageStockLoaded = false;
    bool bVillageStockChanged = false;
    bool bBiddersChanged = false;  // a village's bidder list arrived (1114)
    // The six stock values of each village (the first is the village's unique), as the village
    // answers them one at a time.
    SI32 siVillageStockValue[MAX_STR_VILLAGE][6] = {};
    sHolder clHolder[kHolders];
    bool bHoldersChanged = false;
    sOrder clOrder[kOrders] = {};
    bool bOrdersChanged = false;
    SI32 siStepValue[2] = {};  // the server step runs only when both are set
    bool bOfferingsChanged = false;
    bool bOfferingSent = false;
    // The book's two lists (sell, buy) have arrived from the database (1301).
    bool bOrderListLoaded[2] = {};

    // ---- the server's biddings and the public offering's draw ----
    // A village's bidding as the database keeps it (1313's record).
    using sBidRecord = sStockBidRecord;
    sBidRecord clBidRecord[MAX_STR_VILLAGE] = {};
    bool bBidRecordsChanged = false;  // the biddings are to be sent again
    // Village 0..99; nothing outside.
    void SetBidRecord(SI32 village, const sBidRecord& record);
    // The 20 bidders of village 1..99 (the village list); null outside.
    sHolder* GetBidders(SI32 village);

    // A village's public offering: 0 none, 1 open, 2 closed for subscription.
    struct sOfferingRecord {
        SI32 siVillageUnique;
        SI32 siStocks;
        SI32 siValue;
        SI64 siPrice;
        SI32 siState;
    };
    struct sSubscription {
        SI32 siNumber;
        SI32 siPersonID;
        SI32 siStocks;
        SI64 siMoney;
        char szAddress[3][20];  // address, second address, MAC
    };
    static constexpr SI32 kMaxSubscriptions = 2000;
    sOfferingRecord clOfferingRecord[MAX_STR_VILLAGE] = {};
    std::vector<sSubscription> clSubscriptions;  // at most kMaxSubscriptions
    SI32 siDrawVillage = 0;                      // the village of the draw in progress
    SI32 siDrawRepeatLimit = 1;                  // the times one address triple may be given

private:
    std::unique_ptr<cltTradeOrderManager> pclOrderManager;
    sOffering clOffering[MAX_STR_VILLAGE] = {};
    std::unique_ptr<sHolder[]> pclVillageList;  // 100 x 20
    UI32 uiLastIssueFrame = 0;
    UI32 uiLastEndFrame = 0;
};
static_assert(sizeof(cltStockManager::sHolder) == 48 && offsetof(cltStockManager::sHolder, siValue) == 24);
static_assert(sizeof(cltStockManager::sOrder) == 32 && offsetof(cltStockManager::sOrder, siAmount) == 16);
static_assert(sizeof(cltStockManager::sOffering) == 32 && offsetof(cltStockManager::sOffering, siStartDate) == 20);
