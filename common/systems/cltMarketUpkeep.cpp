// The market's server step: old orders offered cheaper, the type index rebuilt, and the system's own
// purchases of cheap items and of listed cash items, counted in the day's statistics file.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NStatistics.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1400MarketUpkeep.h"
#include "common/records/DateMoney.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltMarketStatistics.h"
#include "common/systems/cltMinisterMgr.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

namespace {
// Days an order stands at one price before DecayPrices cuts it again.
constexpr SI32 kDecayDays = 30;
// DecayPrices copies an order into the request as raw bytes, sized by uiOrder. A difference in
// size would cut the order short or read past its end, so the build stops instead.
static_assert(sizeof(sDBRequest_MarketReducePrice::uiOrder) == sizeof(cltTradeOrder));
// SystemBuy draws an index with modulo 14, the length of this table. Change both together: a
// longer table would have entries that are never drawn, a shorter one would be read past its end.
constexpr SI32 kSystemBuyTypes[] = {1, 2, 3, 6, 5, 4, 8, 7, 15, 9, 29, 28, 10, 30};
constexpr SI32 kPurchaseSystem = 2;
constexpr SI32 kPurchaseCash = 3;
constexpr SI32 kUniqueEnd = 30000;
constexpr char kCashLog[] = "Config\\SystemBuyItem_CashItem.log";

// The game date as a day number, so that dates can be compared and added to. Without a client the
// date word is 0.
SI32 Today() {
    cltDate d;
    d.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return d.GetDateVary();
}

cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>(pclClient) : nullptr; }
}  // namespace

void cltMarketManager::ServerStep(bool newDay) {
    if (!pclClient || !pclOrderManager) return;
    if (newDay) DecayPrices();
    const UI32 frame = pclClient->uiFrame;
    if (frame % kIndexRebuildFrames == 0) RebuildIndex();
    // An interval of 0 turns these purchases off, and testing it first keeps the modulo from
    // dividing by zero.
    if (uiSystemBuyFrames > 0 && frame % uiSystemBuyFrames == 0) SystemBuy();
    // The test for at least 1 comes before the cast, since a negative interval would turn into a
    // huge unsigned one.
    if (siCashBuyFrames >= 1 && frame % static_cast<UI32>(siCashBuyFrames) == 0) CashBuy();
}

// The rate in per cent, or 0 when the minister table is absent. A rate of 0 does not stop the
// decay, because DecayPrices still takes its minimum cut.
SI32 cltMarketManager::DecayRate() {
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(pclClient);
    const cltIzo* izo = ministers ? ministers->GetIzo() : nullptr;
    return izo ? izo->clInfo.siPriceDropRate : 0;
}

void cltMarketManager::DecayPrices() {
    const SI32 today = Today();
    const SI32 rate = DecayRate();
    for (SI32 i = 0; i < kBookSize; ++i) {
        cltTradeOrder* o = pclOrderManager->GetOrder(ORDERMODE_SELL, i);
        // An order dated day 100 is passed over through day 129 and cut on day 130. Its date then
        // becomes 130, so the next cut falls on day 160.
        if (o->siPersonID == 0 || today < o->siDate + kDecayDays) continue;
        const SI64 before = o->siPrice;
        if (o->siPrice != 0) {
            SI64 cut = o->siPrice * rate / 100;
            // The minimum of 2 keeps small prices falling when the division rounds down. At 5 per
            // cent a price of 1000 loses 50 and becomes 950; a price of 30 gives a cut of 1,
            // raised to 2, and becomes 28. A price of 2 or less ends at 0.
            if (cut < 2) cut = 2;
            o->siPrice = o->siPrice > cut ? o->siPrice - cut : 0;
        }
        // Price and date are both set before the order is copied below, so the request carries the
        // new values. An order already at price 0 is stamped and sent as well, which makes it wait
        // another 30 days.
        o->siDate = today;
        sDBRequest_MarketReducePrice request;
        request.clHeader.uiSize = sizeof request;
        request.clHeader.uiType = DBMSG_REQUEST_MARKET_REDUCEPRICE;
        std::memcpy(request.uiOrder, o, sizeof request.uiOrder);
        // The old price goes as two 32-bit halves, the low one first: 4294967301 is sent as 5 and
        // 1.
        request.siPriceBefore[0] = static_cast<SI32>(before & 0xffffffff);
        request.siPriceBefore[1] = static_cast<SI32>(before >> 32);
        pclClient->SendDBMsg(0, &request, sizeof request);
    }
}

void cltMarketManager::Purchase(const cltTradeOrder& order, SI32 kind) {
    MainService<cltServerCore>().MarketBuy(0, 0, order, static_cast<SI16>(kind));
}

// Works on a copy, so the person and amount in the caller's order stay as they are. The copy asks
// for a single unit with person 0, and the running total grows by the price of that one unit.
void cltMarketManager::BuyOne(const cltTradeOrder& order, SI32 kind) {
    cltTradeOrder bought = order;
    bought.siPersonID = 0;
    bought.siAmount = 1;
    Purchase(bought, kind);
    siPurchaseTotal += order.siPrice;
    ++siPurchaseCount;
}

void cltMarketManager::SystemBuy() {
    const SI32 type = kSystemBuyTypes[platform::GameRand() % 14];
    cltTradeOrder* order = RandomCheapOrder(type);
    if (!order) return;
    BuyOne(*order, kPurchaseSystem);
    AddBuyStatistics(order->clItem.siUnique, order->siPrice);
    const SI32 unique = order->clItem.siUnique;
    NStatistics* statistics = MainManager<NStatistics>(pclClient);
    if (!statistics) return;
    statistics->AddValue("Item", unique, "SystemBuy", 1);
    statistics->AddValue("Item", unique, "SystemBuyPrice", order->siPrice);
    cltItemManager* items = Items();
    // An item without a name is recorded with an empty one, so SetValue is not handed a null
    // pointer.
    const char* name = items ? items->GetName(unique) : nullptr;
    statistics->SetValue("Item", unique, "Name", name ? name : "");
}

void cltMarketManager::CashBuy() {
    // Spending stops at a thousandth of the budget: 1,000,000 allows 1,000. The check comes before
    // the purchase, so with 999 spent one more item is still bought and may carry the sum past the
    // limit. A budget of 0 buys nothing.
    if (siCashSpent >= static_cast<SI64>(static_cast<double>(siCashBudget) * 0.001)) return;
    SI32 listed[kCashItems];
    SI32 count = 0;
    // Packs the filled slots together, so the draw below gives each listed entry the same chance
    // and never lands on an empty one.
    for (SI32 u : siCashItem)
        if (u > 0) listed[count++] = u;
    cltItemManager* items = Items();
    // An empty list must leave here, before count is used as the divisor of the draw.
    if (count == 0 || !items || !items->pclItemPrice) return;
    const SI32 unique = listed[platform::GameRand() % count];
    const cltItemPriceEntry* entry = items->pclItemPrice->GetEntry(unique);
    if (!entry) return;
    // The highest price accepted is 90 per cent of the item's average, rounded down: an average of
    // 999 allows 899.
    cltTradeOrder* order = FindCheapestAtMost(unique, static_cast<SI64>(entry->fAverage * 0.9));
    if (!order) return;
    BuyOne(*order, kPurchaseCash);
    // The sum is raised before the request is filled, because the database is sent the new total
    // and not the single price.
    siCashSpent += order->siPrice;
    sDBRequest_CashBuySpent spent;
    spent.clHeader.uiSize = sizeof spent;
    spent.clHeader.uiType = DBMSG_REQUEST_CASHBUY_SPENT;
    spent.siSpent[0] = static_cast<SI32>(siCashSpent & 0xffffffff);
    spent.siSpent[1] = static_cast<SI32>(siCashSpent >> 32);
    pclClient->SendDBMsg(0, &spent, sizeof spent);
    if (cltLog* log = MainManager<cltLog>(pclClient))
        log->Write(kCashLog, "ItemUnique:%d\tPrice:%" PRId64, static_cast<int>(unique), static_cast<int64_t>(order->siPrice));
    AddBuyStatistics(unique, order->siPrice);
}

// The name holds the local date with leading zeros, such as 20240305, so the first purchase after
// local midnight starts another file.
std::string cltMarketManager::StatisticsFileName() {
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    char name[96];
    std::snprintf(name, sizeof name, "Config\\SystemBuyItemStatistics_%04d%02d%02d.log", now.wYear, now.wMonth, now.wDay);
    return name;
}

// Reads the whole file, changes it in memory and writes it all back. The path is worked out once,
// so both halves use the same file even if the day turns in between.
void cltMarketManager::AddBuyStatistics(SI32 itemUnique, SI64 price) {
    const std::string path = StatisticsFileName();
    std::string text;
    // A file that cannot be opened leaves the text empty, and the table is then built from the
    // registered items alone.
    if (FILE* f = platform::OpenFile(path, "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    std::map<SI32, sBuyStatisticsLine> lines;
    // When a unique appears on several lines, the last one wins.
    for (const sBuyStatisticsLine& l : ReadBuyStatistics(text)) lines[l.siUnique] = l;
    cltItemManager* items = Items();
    for (SI32 u = 1; items && u < kUniqueEnd; ++u) {
        if (!items->IsRegisteredItem(u)) continue;
        sBuyStatisticsLine& l = lines[u];
        // A good line is kept. One just created by the lookup above, or one with a negative count
        // or total, is started afresh under the item's name.
        if (l.siUnique == u && l.siCount >= 0 && l.siTotal >= 0) continue;
        l = sBuyStatisticsLine{};
        l.siUnique = u;
        const char* name = items->GetName(u);
        std::snprintf(l.szName, sizeof l.szName, "%s", name && *name ? name : "_");
        // Blanks become underscores, so "Iron Sword" is stored as one word, "Iron_Sword".
        for (char* c = l.szName; *c; ++c)
            if (*c == ' ') *c = '_';
    }
    // A unique outside the range is not counted, yet the file is still rewritten with the
    // completed table.
    if (itemUnique >= 0 && itemUnique < kUniqueEnd) {
        sBuyStatisticsLine& l = lines[itemUnique];
        // Reached by an item the loop above did not enter, such as one that is not registered; it
        // gets "_" as its name.
        if (l.siUnique != itemUnique || l.szName[0] == 0) {
            l.siUnique = itemUnique;
            std::snprintf(l.szName, sizeof l.szName, "_");
        }
        ++l.siCount;
        l.siTotal += price;
    }
    std::vector<sBuyStatisticsLine> ordered;
    // The map runs in ascending order of unique, so the lines are handed on sorted.
    for (const auto& [unique, l] : lines) ordered.push_back(l);
    // Opening for writing empties the file, which is why it was read and closed first. If it
    // cannot be opened, this purchase goes uncounted.
    FILE* f = platform::OpenFile(path, "wb");
    if (!f) return;
    const std::string out = WriteBuyStatistics(ordered);
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
}

// ---- the new market: the structures' upkeep and the server's reports ----
namespace {
constexpr SI32 kDurabilityFull = 10000;
constexpr SI32 kRepairValue = 1000;
constexpr size_t kSuccessionByte = 2332;

// Fills the header from the static type, so T must be the request's own struct. The client pointer
// is not tested here; callers check it first.
template <class T>
void SendOn(SI32 link, T& request, UI16 type) {
    request.clHeader.uiSize = sizeof(T);
    request.clHeader.uiType = type;
    pclClient->SendDBMsg(link, &request, sizeof request);
}
}  // namespace

void cltNewMarketManager::MonthlyUpkeep(const sDayChange* change) {
    // the upkeep is charged by the server
    if (!change || !pclClient || siProgramMode != PROGRAMMODE_SERVER) return;
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>(pclClient);
    char name[64] = {};
    // Only the success of the lookup matters: a rank type without a name has no upkeep. The text
    // itself is not used.
    if (!kinds || !kinds->GetNameByRankType(siRankType, name, sizeof name)) return;
    // Day changes arrive daily, but only the one to the first of the month goes further.
    if (!change->bNewDay || change->clDate.uiDay != 1) return;
    cltVillageManager* villages = MainManager<cltVillageManager>(pclClient);
    if (!villages) return;
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
        const cltVillageInfo* village = villages->GetVillage(v);
        if (!village) continue;
        SI32 second;
        // Copied bytewise because the record is a byte array, which need not be aligned for a
        // 32-bit read. A value of 0 skips the village.
        std::memcpy(&second, village->uiStockRecord + 4, sizeof second);
        if (second == 0 || !village->clStrSlots.HasRankType(siRankType)) continue;
        if (v == 1 && pclClient->IsCountrySwitch(98)) continue;
        cltStrInfo* info = GetStrUnit(v);
        if (!info || info->uiKindPart.uiBytes[kSuccessionByte] == 3) continue;
        const SI32 durability = info->siDura;
        const SI32 value = info->siValue532;
        bool send = true;
        SI32 delta = 0;
        // With a value of at least 1000 the structure gains up to 1000: durability 9400 gets 600,
        // and full durability sends nothing. Below that it loses the shortfall, so a value of 300
        // gives -700. At durability 0 the change is 0 but is still sent.
        if (value >= kRepairValue) {
            delta = std::min(kDurabilityFull - durability, kRepairValue);
            send = delta > 0;
        } else {
            delta = durability > 0 ? -(kRepairValue - value) : 0;
        }
        if (send) {
            sDBRequest_StructureUpkeep upkeep;
            upkeep.siVillage = v;
            upkeep.siStrKind = siRankType;
            upkeep.siChange = delta;
            SendOn(0, upkeep, DBMSG_REQUEST_STRUCTURE_UPKEEP);
        }
        // Sent for each village that got this far, including those whose durability did not
        // change.
        sDBRequest_StructureUpkeepDone done;
        done.siVillage = v;
        done.siStrKind = siRankType;
        SendOn(0, done, DBMSG_REQUEST_STRUCTURE_UPKEEPDONE);
    }
}

void cltNewMarketManager::Step(const sDayChange* change, const platform::SYSTEMTIME& now, UI32 clock) {
    // Runs ahead of the checks below because it makes the same ones itself.
    MonthlyUpkeep(change);
    // the hour's requests go from the server to the database
    if (!pclClient || siProgramMode != PROGRAMMODE_SERVER) return;
    const SI32 time[4] = {now.wYear, now.wMonth, now.wDay, now.wHour};
    // Compared for difference, not for greater, so the step from 23 to 0 counts as a new hour.
    if (siLastHour != now.wHour) {
        siLastHour = now.wHour;
        sDBRequest_ServerHour hour{};
        std::memcpy(hour.siTime, time, sizeof time);
        SendOn(2, hour, DBMSG_REQUEST_SERVER_HOUR);
    }
    // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 10 it gives 16.
    if (clock - uiLastAlive >= kAliveInterval) {
        uiLastAlive = clock;
        sDBRequest_ServerAlive alive;
        alive.siServerNumber = pclClient->siServerNumber;
        SendOn(2, alive, DBMSG_REQUEST_SERVER_ALIVE);
    }
    // Sent once, at the first step between 06:00 and 06:04. Any step outside those minutes clears
    // the flag for the next morning.
    if (now.wHour == 6 && now.wMinute <= 4) {
        if (bDailySent) return;
        bDailySent = true;
        sDBRequest_ServerDaily daily;
        daily.siServerNumber = pclClient->siServerNumber;
        std::memcpy(daily.siTime, time, sizeof time);
        SendOn(4, daily, DBMSG_REQUEST_SERVER_DAILY);
    } else {
        bDailySent = false;
    }
}
