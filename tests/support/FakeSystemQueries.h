/*
 * Supplies test answers for five independent services, each through its own fake class. The
 * FakeService base registers an object when it is constructed, so a test creates just the fakes it
 * needs and keeps them alive during the calls. Overrides pass their arguments on to the matching
 * std::function, or to Null() when it is empty, and hand out-parameters through untouched.
 * ChargeRuler is the exception: it needs no function, and records and accepts what it is given.
 */
#pragma once
// The answers of the NPC groups, the gacha, the ministries, the market and the restore lists for
// tests: each question a test sets is answered by it, every other one by the null object. Each fills
// its slot while it lives.
#include <functional>
#include <vector>

#include "common/items/GachaQueries.h"
#include "common/items/MarketQueries.h"
#include "common/items/MinisterQueries.h"
#include "common/items/RestoreListQueries.h"
#include "common/services/NPCGroupQueries.h"
#include "tests/support/FakeService.h"

namespace testsupport {

class FakeNPCGroupQueries : public FakeService<cltNPCGroupQueries> {
public:
    std::function<SI32(SI32)> getNPCGroupLevel;
    std::function<SI32(SI32, SI32, SI32*, SI32)> getNPCGroupKinds;

    SI32 GetNPCGroupLevel(SI32 kind) override {
        return getNPCGroupLevel ? getNPCGroupLevel(kind) : Null().GetNPCGroupLevel(kind);
    }
    SI32 GetNPCGroupKinds(SI32 low, SI32 high, SI32* kinds, SI32 capacity) override {
        // The buffer and its capacity come straight from the caller; the test's function must keep
        // to capacity itself, since nothing here checks it.
        return getNPCGroupKinds ? getNPCGroupKinds(low, high, kinds, capacity)
                                : Null().GetNPCGroupKinds(low, high, kinds, capacity);
    }
};

class FakeGachaQueries : public FakeService<cltGachaQueries> {
public:
    std::function<bool(SI32)> isRareItem;

    bool IsRareItem(SI32 unique) override { return isRareItem ? isRareItem(unique) : Null().IsRareItem(unique); }
};

class FakeMinisterQueries : public FakeService<cltMinisterQueries> {
public:
    std::function<bool(SI16&)> getDismantleBonus;
    std::function<bool(SI32&)> getRate;

    bool GetDismantleBonus(SI16& bonus) override {
        // A false from a set function is returned as it is, without then asking the null object.
        return getDismantleBonus ? getDismantleBonus(bonus) : Null().GetDismantleBonus(bonus);
    }
    bool GetRate(SI32& rate) override { return getRate ? getRate(rate) : Null().GetRate(rate); }
    std::function<bool(SI64&)> getLevelBonus;
    std::function<bool(SI64&)> getSkillBonusRate;
    std::vector<SI64> charged;
    bool GetLevelBonus(SI64& units) override { return getLevelBonus ? getLevelBonus(units) : Null().GetLevelBonus(units); }
    bool GetSkillBonusRate(SI64& rate) override {
        return getSkillBonusRate ? getSkillBonusRate(rate) : Null().GetSkillBonusRate(rate);
    }
    // push_back gives no value, so the comma operator supplies the true. Amounts are neither
    // checked nor summed: charges of 100 and 50 leave {100, 50}.
    bool ChargeRuler(SI64 amount) override { return charged.push_back(amount), true; }
    std::function<bool(SI64&)> getTutorialBonus;
    bool GetTutorialBonus(SI64& units) override {
        return getTutorialBonus ? getTutorialBonus(units) : Null().GetTutorialBonus(units);
    }
    std::function<bool(SI32&)> getShopLimit;
    bool GetShopLimit(SI32& limit) override { return getShopLimit ? getShopLimit(limit) : Null().GetShopLimit(limit); }
};

class FakeMarketQueries : public FakeService<cltMarketQueries> {
public:
    std::function<bool(SI32, SI64&, SI32&)> getItemMarketPrice;

    bool GetItemMarketPrice(SI32 unique, SI64& price, SI32& count) override {
        return getItemMarketPrice ? getItemMarketPrice(unique, price, count) : Null().GetItemMarketPrice(unique, price, count);
    }
    std::function<SI32(SI32)> randomOrderItem;
    SI32 RandomOrderItem(SI32 itemType) const override {
        // Calling a std::function member is allowed in this const method, and the function can
        // still change what it captured by reference.
        return randomOrderItem ? randomOrderItem(itemType) : Null().RandomOrderItem(itemType);
    }
};

class FakeRestoreListQueries : public FakeService<cltRestoreListQueries> {
public:
    std::function<const cltRestoreLists*()> getRestoreLists;

    const cltRestoreLists* GetRestoreLists() override {
        // The pointer is passed on as it is and nothing here owns it, so the test keeps the lists
        // alive for as long as the caller uses them.
        return getRestoreLists ? getRestoreLists() : Null().GetRestoreLists();
    }
};

}  // namespace testsupport
