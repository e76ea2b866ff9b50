// The server's price step: the reference price and the NPC rate from the learned prices, the items
// made from materials priced by their material cost, and once an hour the drift of the other items
// toward the cheapest market offer, each change reported to the database manager.
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextScan.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemPriceStore.h"
#include "common/items/ItemServices.h"
#include "common/items/MarketQueries.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltNPCItemList.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kLastRatePath = "Config\\LastNPCRATE.log";
constexpr UI32 kHourMs = 3600000;
constexpr SI64 kMinAveragedPrice = 100;
constexpr SI64 kMaxAveragedPrice = 200000000;
constexpr SI32 kRateFileCap = 3000;  // above this the rate may rise by 100 a computation at most
constexpr SI32 kPriceLogUnique = 5055;

// The last rate written; a missing or unreadable file reads as 0.
SI32 ReadLastNpcRate() {
    FILE* f = platform::OpenFile(kLastRatePath, "rb");
    if (!f) return 0;
    char line[1025] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    SI32 rate = 0;
    if (!read || ScanTokens(line, "%d", &rate) != 1) return 0;
    return rate;
}

void WriteLastNpcRate(SI32 rate) {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%d", rate);
    platform::WriteFileAtomic(kLastRatePath, text, static_cast<size_t>(n));
}

}  // namespace

SI32 cltItemManager::GetNPCRateForReferencePrice(SI64 r) {
    if (r < 100000) return 100;
    if (r < 700000) return static_cast<SI32>(110 + 10 * ((r - 100000) / 50000));
    if (r < 4500000) return static_cast<SI32>(240 + 20 * ((r - 700000) / 100000));
    if (r < 10000000) return static_cast<SI32>(1000 + 150 * ((r - 4500000) / 500000));
    if (r < 20000000) return static_cast<SI32>(3000 + 500 * ((r - 10000000) / 1000000));
    if (r < 50000000) return static_cast<SI32>(8500 + 1000 * ((r - 20000000) / 3000000));
    if (r < 98000000) return static_cast<SI32>(19500 + 2000 * ((r - 50000000) / 6000000));
    return 35500;
}

void cltItemManager::UpdateNpcPrices(const platform::SYSTEMTIME& now) {
    // Hour gate on the main object's clock (unsigned difference: the clock wraps).
    const UI32 clock = pclClient ? pclClient->CurrentClock : 0;
    bool hourly = false;
    if (!bNPCRateClockSet) {
        bNPCRateClockSet = true;
        uiNPCRateHourClock = clock;
    }
    if (static_cast<UI32>(clock - uiNPCRateHourClock) > kHourMs) {
        uiNPCRateHourClock = clock;
        hourly = true;
    }

    // Average of the plausible learned prices.
    SI64 sum = 0;
    SI64 count = 0;
    auto gather = [&](const cltItemPriceTable* table) {
        if (!table) return;
        for (SI32 ref = 1; ref < MAX_ITEMINFO_NUMBER; ++ref) {
            if (!pclItemInfo[ref]) continue;
            const SI64 p = table->clEntry[ref].siPrice;
            if (p < kMinAveragedPrice || p > kMaxAveragedPrice) continue;
            sum += p;
            ++count;
        }
    };
    gather(pclItemPrice);
    if (Switch(Switch_NewMarket)) gather(pclItemPrice2);
    // Without a price to go by, nothing is re-priced.
    if (count == 0) return;

    clStatistic.siReferencePrice = static_cast<SI64>(static_cast<double>(sum / count) * 0.8);
    // once in the minute after midnight: each remake above 3,000 raises the recorded rate by 100
    const bool midnight = now.wHour == 0 && now.wMinute == 0;
    if (midnight && !bNPCMidnightRemade) clStatistic.bNPCRateComputed = 0;
    bNPCMidnightRemade = midnight;

    const UI32 frame = pclClient ? pclClient->uiFrame : 0;
    if ((frame > 500 && !bFirstNPCRate) || !clStatistic.bNPCRateComputed) {
        bFirstNPCRate = 1;
        bNPCRateSet = true;
        clStatistic.bNPCRateComputed = 1;
        SI32 rate = GetNPCRateForReferencePrice(clStatistic.siReferencePrice);
        if (rate > kRateFileCap) {
            const SI32 last = ReadLastNpcRate();
            if (rate > last) {
                rate = last + 100;
                WriteLastNpcRate(rate);
            }
        }
        clStatistic.siNPCPriceRate = rate;
        if (cltNPCItemList* list = pclClient ? MainManager<cltNPCItemList>() : nullptr) list->MakeItems(rate);
    }

    const bool marketPass = hourly || !bNPCRateSet;
    for (SI32 ref = 1; ref < MAX_ITEMINFO_NUMBER; ++ref) {
        const cltItemInfo* info = pclItemInfo[ref];
        if (!info) continue;
        const SI32 unique = info->GetUnique();
        const SI32 type = info->siType;
        const cltItemType* itemType = GetItemTypeInfo(type);
        const bool object = itemType && (itemType->siatb & ITEMATB_OBJECT);

        if ((object && type != ITEMTYPE_NECK) || type == ITEMTYPE_CRYSTAL) {
            SI64 cost = 0;
            for (const cltItemMaterial& material : info->clMaterial) {
                if (material.siUnique <= 0) continue;
                const cltItemPriceEntry* e = GetItemPrice(material.siUnique);
                if (e) cost += static_cast<SI64>(material.siNum) * e->siPrice;
            }
            SetItemPrice(unique, cost, 100, true);
            continue;
        }
        if (!marketPass) continue;

        SI64 market = 0;
        SI32 offers = 0;
        // a negative offer count is no answer
        if (!MainService<cltMarketQueries>().GetItemMarketPrice(unique, market, offers) || offers <= 0) continue;
        cltItemPriceEntry* e = GetItemPrice(unique);
        if (!e) continue;
        if (market < 20) market = 20;
        const SI64 old = e->siPrice;
        double average = e->fAverage;
        // The factors are single-precision constants applied in double precision.
        if (market > old)
            average *= static_cast<double>(old <= 100 ? 1.1f : 1.005f);
        else if (market < old)
            average *= static_cast<double>(market < 1000000 ? 0.99f : 0.95f);
        else
            continue;
        e->fAverage = average;
        e->siPrice = static_cast<SI64>(average);

        if (unique == kPriceLogUnique && pclClient && MainManager<cltLog>())
            MainManager<cltLog>()->Write(market > old ? "price1.txt" : "price2.txt", "%" PRId64 "\t%f\t%" PRId64, old,
                                     average, e->siPrice);

        MainService<cltItemPriceStore>().StoreItemPrice(unique, e->siPrice, average, e->siWeight, info->szName);
    }
}
