#pragma once
// What the item rules ask of the main objects, for tests: the items' calendar, the price store and
// the client's person caches. Each fills its slot while it lives; a question a test does not set is
// answered by the null object. Setting getItemRemainDays makes the calendar kept; stored prices are
// recorded.
#include <functional>
#include <string>
#include <vector>

#include "NLib/Services.h"
#include "common/items/ItemCalendar.h"
#include "common/items/ItemPriceStore.h"
#include "common/items/PersonCache.h"
#include "common/records/cltItem.h"

namespace testsupport {

// A test's days of an item's use period: asked only for an item that is there (its unique not 0),
// days starting at 0; false and days 0 without the answer or when it fails.
using RemainDaysAnswer = std::function<bool(const cltItem&, SI32&)>;
inline bool AnswerRemainDays(const RemainDaysAnswer& answer, const cltItem* item, SI32& days) {
    days = 0;
    if (answer && item && item->siUnique != 0 && answer(*item, days)) return true;
    days = 0;
    return false;
}

class FakeItemCalendar : public cltItemCalendar {
public:
    FakeItemCalendar() { SetService<cltItemCalendar>(this); }
    ~FakeItemCalendar() override { ClearService<cltItemCalendar>(this); }
    FakeItemCalendar(const FakeItemCalendar&) = delete;
    FakeItemCalendar& operator=(const FakeItemCalendar&) = delete;

    RemainDaysAnswer getItemRemainDays;

    bool KeepsItemCalendar() override { return static_cast<bool>(getItemRemainDays); }
    bool GetItemRemainDays(const cltItem* item, SI32& days) override {
        return AnswerRemainDays(getItemRemainDays, item, days);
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
