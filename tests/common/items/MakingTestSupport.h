#pragma once
// The item-ops manager (one sample item per type, unique 1000 + type) made the main object's item
// manager, with the random source, the clocks and the switches reset after each test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "NLib/cltManagerSet.h"
#include "common/items/cltItemMaking.h"
#include "common/items/cltItemRules.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"
#include "tests/common/items/ItemOpsTestSupport.h"

namespace making {

using itemops::UniqueOfType;

constexpr SI32 SWORD = UniqueOfType(ITEMTYPE_SWORD);
constexpr SI32 STAFF = UniqueOfType(ITEMTYPE_STAFF);
constexpr SI32 HELMET = UniqueOfType(ITEMTYPE_HELMET);
constexpr SI32 SHOES = UniqueOfType(ITEMTYPE_SHOES);
constexpr SI32 NECK = UniqueOfType(ITEMTYPE_NECK);
constexpr SI32 RING = UniqueOfType(ITEMTYPE_RING);
constexpr SI32 BAG = UniqueOfType(ITEMTYPE_BAG);
constexpr SI32 HAT = UniqueOfType(ITEMTYPE_HAT);
constexpr SI32 MANTLE = UniqueOfType(ITEMTYPE_MANTLE);
constexpr SI32 FOOD = UniqueOfType(ITEMTYPE_FOOD);
constexpr SI32 CRYSTAL = UniqueOfType(ITEMTYPE_CRYSTAL);
constexpr SI32 PAPER = UniqueOfType(ITEMTYPE_PAPER);

class MakingTest : public itemops::ItemOpsTest {
protected:
    void SetUp() override {
        ItemOpsTest::SetUp();
        main.Managers().pclItemManager = &m;
        platform::SetFakeClock(0);
    }
    void TearDown() override {
        main.Managers().pclItemManager = nullptr;
        platform::ClearGameRandScript();
        platform::ClearFakeClock();
        platform::ClearFakeLocalTime();
        ItemOpsTest::TearDown();
    }

    static void Script(std::initializer_list<int> draws) { platform::ScriptGameRand(std::vector<int>(draws)); }

    cltItem& Default(SI32 unique) { return Info(unique).clItem; }

    // Registers an item of a type under a unique of its own.
    void Add(SI32 unique, SI32 type, UI32 atb = 0) {
        ASSERT_GT(itemtest::Register(m, {unique, type, "Extra", 0, atb}), 0);
    }

    cltItem Made(SI32 unique, SI32 rate, SI16* grade, SI32 rate1 = 0, SI32 rate2 = 0, SI32 rate3 = 0,
                 SI32 dayRate = 0, SI32 bonus = 0, SI32 days = 0) {
        cltItem it;
        it.Init();
        EXPECT_TRUE(m.MakeRandItem(unique, &it, rate, 0, grade, rate1, rate2, rate3, dayRate, bonus, days));
        return it;
    }
};

}  // namespace making
