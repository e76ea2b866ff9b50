/*
 * Keeps share holdings, village offering records and bidder lists in fixed tables, and on the
 * server times the issue of new shares. Step drives it: by frame count it calls IssueShares and
 * looks for offerings whose term is over. Both only send database requests and leave the offering
 * records as they are; SetOffering and ClearOfferings change those. The StockHoldings functions
 * work apart from the manager, on an account passed in whose packed entries use village 0 as the
 * mark of an empty place.
 */
#include "common/systems/cltStockManager.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1300StockIssue.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"

namespace {
constexpr SI32 kStockKindConstant = 4;
constexpr SI32 kSixMonths = 6 * 30;

// The account is raw bytes, so values go through memcpy, which needs no alignment. Field 0 is the
// village at offset 0 of the entry, field 1 the number at offset 4.
SI32 HoldingAt(const cltStockAccount& a, SI32 i, SI32 field) {
    SI32 v;
    std::memcpy(&v, a.uiHoldings + static_cast<size_t>(i) * cltStockAccount::kHoldingSize + 4 * field, sizeof v);
    return v;
}
void SetHolding(cltStockAccount& a, SI32 i, SI32 village, SI32 number) {
    UI8* at = a.uiHoldings + static_cast<size_t>(i) * cltStockAccount::kHoldingSize;
    std::memcpy(at, &village, sizeof village);
    std::memcpy(at + 4, &number, sizeof number);
}
// Gives the first match or -1. A search for village 0 finds the first empty entry, which is how
// SetStock and AddStock get a place for a new village.
SI32 FindHolding(const cltStockAccount& a, SI32 village) {
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i)
        if (HoldingAt(a, i, 0) == village) return i;
    return -1;
}

template <class T>
void SendDB(T& request, UI16 type) {
    request.clHeader.uiSize = sizeof(T);
    request.clHeader.uiType = type;
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

SI32 Today() {
    cltDate d;
    d.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return d.GetDateVary();
}
}  // namespace

namespace StockHoldings {
void SetStock(cltStockAccount& account, SI32 village, SI32 number) {
    if (village <= 0) return;
    const SI32 held = FindHolding(account, village);
    if (held >= 0) {
        // Village and number are cleared together, so that a later search for village 0 can give
        // the entry out again.
        if (number == 0) SetHolding(account, held, 0, 0);
        else SetHolding(account, held, village, number);
        return;
    }
    if (number <= 0) return;
    const SI32 empty = FindHolding(account, 0);
    if (empty >= 0) SetHolding(account, empty, village, number);
}

bool AddStock(cltStockAccount& account, SI32 village, SI32 number) {
    if (village <= 0) return false;
    const SI32 held = FindHolding(account, village);
    if (held >= 0) {
        // a count from the database may be anything: the holding stops at the 32-bit bounds
        const SI64 sum = static_cast<SI64>(HoldingAt(account, held, 1)) + number;
        SetHolding(account, held, village,
                   static_cast<SI32>(std::clamp<SI64>(sum, std::numeric_limits<SI32>::min(), std::numeric_limits<SI32>::max())));
        return true;
    }
    const SI32 empty = FindHolding(account, 0);
    // The number of entries is fixed: with none empty nothing is stored, and the caller learns it
    // from the false.
    if (empty < 0) return false;
    SetHolding(account, empty, village, number);
    return true;
}

bool SubStock(cltStockAccount& account, SI32 village, SI32 number) {
    // A village of 0 or below must not reach the search, where 0 would match an empty entry.
    const SI32 held = village > 0 ? FindHolding(account, village) : -1;
    if (held < 0 || HoldingAt(account, held, 1) < number) return false;
    // When the last stock goes, the village keeps its entry with the number 0, and a later
    // AddStock finds it there.
    SetHolding(account, held, village, HoldingAt(account, held, 1) - number);
    return true;
}
}  // namespace StockHoldings

cltStockManager::cltStockManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltStrManager(kStockKindConstant, chars, rankType, portrait),
      siProgramMode(programMode),
      pclVillageList(std::make_unique<sHolder[]>(static_cast<size_t>(MAX_STR_VILLAGE) * kHolders)) {
    ResetHolders();
    // Row 0 of the list is allocated but not handed out, so a village number can index the rows
    // directly.
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) ClearVillageList(v);
    // the order book is the server's; the client sees the orders it is sent
    if (programMode == PROGRAMMODE_SERVER) pclOrderManager = std::make_unique<cltTradeOrderManager>(kBookSize);
    // Both timers start at the current frame: the first issue comes at the earliest 2,400 frames
    // after construction, not on the first Step.
    if (pclClient) uiLastIssueFrame = uiLastEndFrame = pclClient->uiFrame;
}

void cltStockManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(1499)); }

void cltStockManager::SetTables(const UI8* first, const UI8* second, const SI32 (&values)[4]) {
    std::memcpy(uiTable[0], first, kTableSize);
    std::memcpy(uiTable[1], second, kTableSize);
    std::memcpy(siTableValue, values, sizeof siTableValue);
}

void cltStockManager::ResetHolders() {
    for (sHolder& h : clHolder) {
        h = sHolder{};
        h.clPerson.Set(0, "NOPERSONNAME");
    }
}

void cltStockManager::ClearOfferings() {
    for (sOffering& o : clOffering) o.siVillage = 0;
    bOfferingsChanged = false;
}

void cltStockManager::SetOffering(SI32 village, const SI32 (&values)[7]) {
    if (village < 0 || village >= MAX_STR_VILLAGE) return;
    sOffering& o = clOffering[village];
    o.siActive = values[1];
    for (SI32 i = 0; i < 3; ++i) o.siValue[i] = values[2 + i];
    o.siStartDate = values[5];
    o.siValue6 = values[6];
    // A village number other than 0 marks the record as present, and IssueShares then passes the
    // village over.
    o.siVillage = village;
}

const cltStockManager::sOffering* cltStockManager::GetOffering(SI32 village) const {
    if (village < 0 || village >= MAX_STR_VILLAGE) return nullptr;
    return &clOffering[village];
}

void cltStockManager::SetBidRecord(SI32 village, const sBidRecord& record) {
    if (village >= 0 && village < MAX_STR_VILLAGE) clBidRecord[village] = record;
}

cltStockManager::sHolder* cltStockManager::GetBidders(SI32 village) {
    if (village < 1 || village >= MAX_STR_VILLAGE) return nullptr;
    // The rows lie one after another: village 3 begins at entry 60, and the pointer covers
    // kHolders entries from there.
    return &pclVillageList[static_cast<size_t>(village) * kHolders];
}

void cltStockManager::ClearVillageList(SI32 village) {
    if (village < 1 || village >= MAX_STR_VILLAGE) return;
    for (SI32 i = 0; i < kHolders; ++i) {
        sHolder& h = pclVillageList[static_cast<size_t>(village) * kHolders + i];
        h = sHolder{};
        h.clPerson.Set(0, "NOPERSONNAME");
    }
}

void cltStockManager::Step(SI32 enable) {
    // shares are issued and closed by the server
    if (enable == 0 || !pclClient || siProgramMode != PROGRAMMODE_SERVER) return;
    if (siStepValue[0] == 0 || siStepValue[1] == 0) return;
    const UI32 frame = pclClient->uiFrame;
    // The unsigned difference stays right when the frame counter wraps around.
    if (frame - uiLastIssueFrame >= kIssueFrames) {
        uiLastIssueFrame = frame;
        IssueShares();
    }
    if (frame - uiLastEndFrame >= kOfferingEndFrames) {
        uiLastEndFrame = frame;
        const SI32 today = Today();
        for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
            const sOffering& o = clOffering[v];
            if (o.siActive <= 0) continue;
            cltDate start;
            start.MakeFromWord(static_cast<UI32>(o.siStartDate));
            // An offering that started at day value 1000 is skipped up to 1179 and ended from 1180
            // on.
            if (start.GetDateVary() + kSixMonths > today) continue;
            sDBRequest_StockOfferingEnd end;
            end.siVillage = v;
            // The record stays active here, so the request goes out again at each check until the
            // record is changed.
            SendDB(end, DBMSG_REQUEST_STOCKOFFERINGEND);
        }
    }
}

// Works in two passes: the first marks the villages that still have shares of their own in the
// sell list, the second asks for new shares for the villages with neither such an order nor an
// offering record.
void cltStockManager::IssueShares() {
    if (!pclClient || !pclOrderManager) return;
    bool offered[MAX_STR_VILLAGE] = {};
    for (SI32 i = 0; i < kBookSize; ++i) {
        const cltTradeOrder* o = pclOrderManager->GetOrder(ORDERMODE_SELL, i);
        // Person 0 stands for the village itself as the seller. The range test also guards the
        // index into offered.
        if (o->siAmount > 0 && o->siPersonID == 0 && o->siVillageUnique > 0 && o->siVillageUnique < MAX_STR_VILLAGE)
            offered[o->siVillageUnique] = true;
    }
    cltVillageManager* villages = MainManager<cltVillageManager>(pclClient);
    cltCityHallManager* halls = MainManager<cltCityHallManager>(pclClient);
    if (!villages) return;
    const SI32 today = Today();
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
        const cltVillageInfo* village = villages->GetVillage(v);
        if (!village || clOffering[v].siVillage != 0 || offered[v]) continue;
        SI32 value;
        std::memcpy(&value, village->uiStockRecord + 28, sizeof value);
        // Without this test the clamp below would raise a value of 0 to an issue of 20 shares.
        if (value == 0) continue;
        // Five percent, held within 20 to 500: a value of 300 gives 15 and so 20, 5,000 gives 250,
        // and 20,000 gives 1,000 and so 500.
        const SI32 amount = std::clamp(static_cast<SI32>(value * 0.05), 20, 500);
        SI64 price = kLowestIssuePrice;
        if (cltCityHallUnit* hall = halls ? halls->GetCityHallUnit(v) : nullptr) {
            cltCityHallPart& record = hall->Record();
            // The raised price is written back into the city hall's record, not just used for this
            // request. A village without a city hall unit is issued at the lowest price.
            if (record.siIssuePrice < kLowestIssuePrice) record.siIssuePrice = kLowestIssuePrice;
            price = record.siIssuePrice;
        }
        sDBRequest_IssueStock issue;
        issue.siVillage = v;
        issue.siAmount = amount;
        issue.siDate = today;
        issue.siPrice = price;
        SendDB(issue, DBMSG_REQUEST_ISSUESTOCK);
        bOfferingSent = true;
    }
}
