#pragma once
// What the item rules ask of the main objects, for tests: the items' calendar, the price store and
// the client's person caches. Each fills its slot while it lives; a question a test does not set is
// answered by the null object. Setting getItemRemainDays makes the calendar kept; stored prices are
// recorded.
#include <functional>
#include <string>
#include <vector>

#include "NLib/Services.h"
#include "common/records/cltItem.h"
#include "common/services/ItemCalendar.h"
#include "common/services/ItemPriceStore.h"
#include "common/services/PersonCache.h"

namespace testsupport {

class FakeItemCalendar : public cltItemCalendar {
public:
    FakeItemCalendar() { SetService<cltItemCalendar>(this); }
    ~FakeItemCalendar() override { ClearService<cltItemCalendar>(this); }
    FakeItemCalendar(const FakeItemCalendar&) = delete;
    FakeItemCalendar& operator=(const FakeItemCalendar&) = delete;

    // Asked only for an item that is there (its unique not 0); days start at 0.
    std::function<bool(const cltItem&, SI32&)> getItemRemainDays;

    bool KeepsItemCalendar() override { return static_cast<bool>(getItemRemainDays); }
    bool GetItemRemainDays(const cltItem* item, SI32& days) override {
        days = 0;
        if (!getItemRemainDays || !item || item->siUnique == 0) return Null().GetItemRemainDays(item, days);
        if (getItemRemainDays(*item, days)) return true;
        days = 0;
        return false;
    }
};

class FakeItemPriceStore : public cltItemPriceStore {
public:
    FakeItemPriceStore() { SetService<cltItemPriceStore>(this); }
    ~FakeItemPriceStore() override { ClearService<cltItemPriceStore>(this); }
    FakeItemPriceStore(const FakeItemPriceStore&) = delete;
    FakeItemPriceStore& operator=(const FakeItemPriceStore&) = delete;

    struct StoredPrice {
        SI32 itemUnique;
        SI64 price;
        double average;
        SI32 weight;
        std::string name;
    };
    std::vector<StoredPrice> storedPrices;
    void StoreItemPrice(SI32 itemUnique, SI64 price, double average, SI32 weight, const char* name) override {
        storedPrices.push_back({itemUnique, price, average, weight, name ? name : ""});
    }
};

class FakePersonCache : public cltPersonCache {
public:
    FakePersonCache() { SetService<cltPersonCache>(this); }
    ~FakePersonCache() override { ClearService<cltPersonCache>(this); }
    FakePersonCache(const FakePersonCache&) = delete;
    FakePersonCache& operator=(const FakePersonCache&) = delete;

    const cltNameHashTable* pclNameHash = nullptr;
    const cltPersonHashTable* pclPersonHash = nullptr;
    std::function<bool(SI32)> requestPersonName;
    std::function<bool(SI32)> requestPersonRecord;

    const cltNameHashTable* GetNameHash() const override { return pclNameHash; }
    const cltPersonHashTable* GetPersonHash() const override { return pclPersonHash; }
    bool RequestPersonName(SI32 personId) override { return requestPersonName && requestPersonName(personId); }
    bool RequestPersonRecord(SI32 personId) override { return requestPersonRecord && requestPersonRecord(personId); }
};

}  // namespace testsupport
