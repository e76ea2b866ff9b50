/*
 * Checks the horse rules in a small world of four feed items with a game date set by hand, from
 * the type table and life spans through the needs a horse makes to the texts shown for it. Random
 * draws are scripted just before the call that uses them, so an expected item, reward or count can
 * be worked out on paper. A need is made by MakeNeed, filled by GiveNeedItem and paid out by
 * ApplyReward; Update runs the same cycle and also ends premiums, parts and lives. Within a test,
 * later expectations build on what earlier calls left in the horse, so the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/cltHorseManager.h"
#include "platform/Random.h"
#include "tests/common/items/NPCTestSupport.h"

using npctest::Date;
using npctest::TakeReports;

namespace {

constexpr SI32 kHay = 3600;

class HorseManagerTest : public ::testing::Test {
protected:
    // The kind numbers are registered before Init; types 1 and 12 are later expected to carry the
    // 41 given here. The items serve different MakeNeed cases: for type 1, draw 0 picks hay at
    // price 100 and draw 1 oats at price 0, while types 6 and 17 ask for the golden apple and the
    // star grass. The closing TakeReports empties the list, so a test that reads reports sees just
    // its own.
    void SetUp() override {
        world.names.Add("KIND_HOR01YOUNG", 41);
        world.names.Add("KIND_HOR06YOUNG", 46);
        world.AddItems({{kHay, "Hay", 100}, {3605, "Oats", 0}, {3670, "Golden apple", 200}, {3922, "Star grass", 300}});
        world.items->clStatistic.siNPCPriceRate = 100;
        manager.Init();
        world.SetGameDate(Date(10, 5, 1));  // day 3720, hour 89280
        TakeReports();
    }

    // A horse born on day 3300 (year 9, month 3, day 1): two years old on day 3720.
    static cltHorse MakeHorse(SI16 type, SI16 speed = 900) {
        // Speed and abilities are in hundredths: 2000, 1500 and 500 show up as str 20.00, dex
        // 15.00 and mag 5.00. The 1 after the birth date is the sex (female) and 77 is the value.
        // The default speed of 900 lies below the 1000 from which MakeNeed offers other rewards,
        // so a horse made with it is offered speed.
        cltHorse h;
        cltDate birth = Date(9, 3, 1);
        h.Set(type, "Star", &birth, 1, 0, 2000, 1500, 500, speed, 77, 0, nullptr, 0, nullptr, 0);
        return h;
    }

    npctest::World world;
    cltHorseManager manager;
};

}  // namespace

// Type numbers run from 1 to 19. 0 and 20 have no name, and 0 is also what a failed name search
// returns; the search minds upper and lower case.
TEST_F(HorseManagerTest, TypesLimitsAndLookups) {
    EXPECT_STREQ(manager.GetHorseTypeName(1), "Brown horse");
    EXPECT_STREQ(manager.GetHorseTypeName(19), "Rented horse");
    EXPECT_EQ(manager.GetHorseTypeName(0), nullptr);
    EXPECT_EQ(manager.GetHorseTypeName(20), nullptr);
    EXPECT_EQ(manager.GetHorseTypeInfo(12)->siKind, 41);  // shares the first type's kind
    EXPECT_STREQ(manager.GetHorseTypeInfo(12)->szCode, "HOR01");
    EXPECT_EQ(manager.GetHorseTypeInfo(6)->siValue, 254);
    EXPECT_EQ(manager.GetHorseTypeInfo(13)->siValue, 222);
    EXPECT_EQ(manager.GetHorseTypeInfo(9)->siFlag, 1);
    // types 6 and 14 share a name: the lower number answers
    EXPECT_EQ(manager.FindHorseType("Tiger"), 6);
    EXPECT_EQ(manager.FindHorseType("tiger"), 0);
    EXPECT_EQ(manager.FindHorseType(nullptr), 0);

    // Number 3 is already taken after Init, so adding it again is refused and reported. 20 lies
    // outside the range and is refused without a report, hence the single entry expected below.
    EXPECT_FALSE(manager.AddType(3, "X", "X", 0, 0, 0));
    EXPECT_FALSE(manager.AddType(20, "X", "X", 0, 0, 0));
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"fd9jfdd|f3fdf:3"});

    struct Row {
        SI32 type, life, str, dex, mag, speed;
    };
    for (Row r : {Row{1, 3000, 3000, 3000, 3000, 1500}, Row{6, 30001, 5500, 5000, 4500, 2000},
                  Row{12, 1500, 500, 500, 500, 1400}, Row{17, 10000, 7000, 7000, 6000, 2000},
                  Row{19, 300, 4000, 4000, 4000, 2000}, Row{2, 5000, 4000, 4000, 4000, 2000}}) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(cltHorseManager::GetLifeSpan(r.type), r.life);
        EXPECT_EQ(cltHorseManager::GetMaxStr(r.type), r.str);
        EXPECT_EQ(cltHorseManager::GetMaxDex(r.type), r.dex);
        EXPECT_EQ(cltHorseManager::GetMaxMag(r.type), r.mag);
        EXPECT_EQ(cltHorseManager::GetMaxSpeed(r.type), r.speed);
    }
}

TEST_F(HorseManagerTest, RemainingLifeAndPeriods) {
    cltHorse h = MakeHorse(1);
    cltDate birth = Date(2, 10, 11);  // day 1000
    h.clBirthDate = birth;
    ASSERT_EQ(birth.GetDateVary(), 1000);
    // Remaining life is birth day + life span - lost days - today, and does not go below 0. Born
    // on day 1000 with a span of 3000, the horse has 1 day left on day 3999; day 4001 would work
    // out to -1 and gives 0.
    EXPECT_EQ(manager.GetRemainingLife(&h, 1000), 3000);
    EXPECT_EQ(manager.GetRemainingLife(&h, 3999), 1);
    EXPECT_EQ(manager.GetRemainingLife(&h, 4001), 0);
    // The remaining life is not stored; the call sets the lost days that lead to it. On day 2000
    // the horse would have 1000 + 3000 - 2000 = 2000 days left, so leaving 100 takes 1900 lost
    // days.
    manager.SetRemainingLife(&h, 100, 2000);
    EXPECT_EQ(manager.GetRemainingLife(&h, 2000), 100);
    EXPECT_EQ(h.siLostLifeDays, 1900);

    cltHorse tiger = MakeHorse(6);
    // For type 6 the 30001 does not run down: it comes back whatever the day, and setting a
    // remaining life leaves the lost days at 0.
    for (SI32 day : {0, 3720, 100000}) EXPECT_EQ(manager.GetRemainingLife(&tiger, day), 30001);
    manager.SetRemainingLife(&tiger, 5, 3720);
    EXPECT_EQ(tiger.siLostLifeDays, 0);
    EXPECT_EQ(manager.GetRemainingLife(nullptr, 0), 0);

    cltDate start = Date(10, 1, 1);
    h.clPremiumStartDate = start;
    h.siPremiumYears = 1;
    // Months have 30 days and years 360, so a date is year x 360 + month x 30 + day - 31. The
    // premium began on 10/1/1, day 3600, and one year later is 11/1/1, day 3960.
    EXPECT_EQ(manager.GetPremiumEndDay(&h), 11 * 360 + 30 + 1 - 31);
    cltDate part = Date(8, 1, 1);
    h.AddPart(&part, 13635);
    // Item 13635 lasts 360 days from the part's date. With the item set to 0 no time is added and
    // the end is the start day itself.
    EXPECT_EQ(manager.GetPartEndDay(&h, 1), part.GetDateVary() + 360);
    h.SetPartItem(1, 0);
    EXPECT_EQ(manager.GetPartEndDay(&h, 1), part.GetDateVary());
    EXPECT_EQ(manager.GetPartEndDay(&h, 4), 0);
}

TEST_F(HorseManagerTest, RewardAmountsByTrainingLevel) {
    // The pairs sit on both sides of the steps at 20, 40, 50 and 60, where an off-by-one in a
    // level bound would show. Level 20, worth 10, is the one the MakeNeed and Update tests use.
    for (auto [level, amount] : std::vector<std::pair<SI32, SI32>>{
             {0, 1}, {1, 1}, {20, 10}, {21, 11}, {23, 11}, {40, 16}, {41, 17}, {50, 18}, {51, 19}, {60, 20},
             {61, 21}, {70, 22}}) {
        EXPECT_EQ(cltHorseManager::GetRewardAmount(level), amount) << level;
    }
}

TEST_F(HorseManagerTest, MakeNeedCountsAndRewardKinds) {
    const cltDate today = Date(10, 5, 1);
    // a slow horse is only ever offered speed
    for (int draw = 0; draw < 8; ++draw) {
        cltHorse h = MakeHorse(1, 900);
        // The numbers are drawn in the order item, reward kind, count. The kind draw wraps over
        // the kinds on offer, so with speed alone on the list all eight draws give speed.
        platform::ScriptGameRand({0, draw, 3});
        ASSERT_TRUE(manager.MakeNeed(100, 20, &h, 500, &today));
        EXPECT_EQ(h.clNeed.siRewardKind, HORSE_REWARD_SPEED);
    }
    // from speed 10.00 on: speed once, then str, dex and mag four times each
    const SI32 expected[] = {HORSE_REWARD_SPEED, HORSE_REWARD_STR, HORSE_REWARD_STR, HORSE_REWARD_STR,
                             HORSE_REWARD_STR,   HORSE_REWARD_DEX, HORSE_REWARD_DEX, HORSE_REWARD_DEX,
                             HORSE_REWARD_DEX,   HORSE_REWARD_MAG, HORSE_REWARD_MAG, HORSE_REWARD_MAG,
                             HORSE_REWARD_MAG,   HORSE_REWARD_SPEED};
    // The list has 1 + 4 + 4 + 4 = 13 entries, so draw 13 wraps round to entry 0 and gives speed
    // again.
    for (int draw = 0; draw < 14; ++draw) {
        cltHorse h = MakeHorse(1, 1200);
        platform::ScriptGameRand({0, draw, 0});
        ASSERT_TRUE(manager.MakeNeed(100, 20, &h, 500, &today));
        EXPECT_EQ(h.clNeed.siRewardKind, expected[draw]) << draw;
    }
    // abilities at their limits are left out; with none left there is no reward
    cltHorse full = MakeHorse(1, 1500);
    // Speed 1500 is the limit of type 1, and so is 3000 for each ability. With mag one point
    // short, mag is the one kind left to draw. Once it reaches 3000 too, the need is still made
    // but pays nothing, and the script holds two numbers instead of three.
    full.siStr = 3000;
    full.siDex = 3000;
    full.siMag = 2999;
    platform::ScriptGameRand({0, 0, 0});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &full, 500, &today));
    EXPECT_EQ(full.clNeed.siRewardKind, HORSE_REWARD_MAG);
    full.siMag = 3000;
    platform::ScriptGameRand({0, 0});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &full, 500, &today));
    EXPECT_EQ(full.clNeed.siRewardKind, HORSE_REWARD_NONE);
    EXPECT_EQ(full.clNeed.siRewardAmount, 0);

    // base = ((2 + 15) x 100 x 100 / 100) / 100 = 17; needed = 17 + 3 mod 17
    cltHorse h = MakeHorse(1);
    // In the formula 2 is the horse's age and the final divisor is the price of hay. The draw adds
    // 0 to 16 to the base of 17, so this horse can be asked for 17 to 33 pieces.
    platform::ScriptGameRand({0, 0, 3});
    ASSERT_TRUE(manager.MakeNeed(250, 20, &h, 500, &today));  // the rate counts up to 100
    EXPECT_EQ(h.clNeed.siActive, 1);
    EXPECT_EQ(h.clNeed.siItemUnique, kHay);
    EXPECT_EQ(h.clNeed.siNeededCount, 20);
    EXPECT_EQ(h.clNeed.siGivenCount, 0);
    EXPECT_EQ(h.clNeed.siDeadlineHour, 500);
    EXPECT_EQ(h.clNeed.siOrdinaryNeed, 1);
    EXPECT_EQ(h.clNeed.siRewardAmount, 10);

    // an item of price 5,000 for a five-year-old: (20 x 100 x 100 / 100) / 5,000 = 0, raised to 1
    world.items->SetItemPrice(kHay, 5000, 1, true);
    cltHorse old = MakeHorse(1);
    // Age counts the running year: 6/1/1 is day 2160, 1,560 days before today, and 1560 / 360 + 1
    // = 5. With a base of 1 the draw adds 7 mod 1 = 0. The higher hay price stays for the rest of
    // the test, but no later case draws hay.
    old.clBirthDate = Date(6, 1, 1);
    ASSERT_EQ(old.GetAge(today.GetDateVary()), 5);
    platform::ScriptGameRand({0, 0, 7});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &old, 500, &today));
    EXPECT_EQ(old.clNeed.siNeededCount, 1);

    // an item without a price, or a list item that is not registered, gives no need
    cltHorse none = MakeHorse(1);
    // One scripted number is enough, because the call gives up on the item before it reaches the
    // reward kind and the count. The horse is left without an active need.
    platform::ScriptGameRand({1});
    EXPECT_FALSE(manager.MakeNeed(100, 20, &none, 500, &today));
    platform::ScriptGameRand({2});
    EXPECT_FALSE(manager.MakeNeed(100, 20, &none, 500, &today));
    EXPECT_EQ(none.clNeed.siActive, 0);

    // types 6, 9 and 17 draw from their own lists
    cltHorse tiger = MakeHorse(6);
    platform::ScriptGameRand({0, 0, 0});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &tiger, 500, &today));
    EXPECT_EQ(tiger.clNeed.siItemUnique, 3670);
    cltHorse lion = MakeHorse(17);
    platform::ScriptGameRand({0, 0, 0});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &lion, 500, &today));
    EXPECT_EQ(lion.clNeed.siItemUnique, 3922);
}

TEST_F(HorseManagerTest, BirthMonthDoublesTheRewardFromTheSecondYear) {
    const cltDate march = Date(10, 3, 20);
    cltHorse young = MakeHorse(1);
    young.clBirthDate = Date(10, 3, 1);  // first year in its birth month
    platform::ScriptGameRand({0, 0, 0});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &young, 500, &march));
    EXPECT_EQ(young.clNeed.siRewardAmount, 10);
    EXPECT_EQ(young.clNeed.siOrdinaryNeed, 1);

    cltHorse older = MakeHorse(1);  // born in March of year 9
    platform::ScriptGameRand({0, 0, 0});
    // 10/3/20 is 379 days after the birth on 9/3/1: second year, same month. The 10 of level 20
    // becomes 20, and siOrdinaryNeed drops to 0, which GetNeedText later shows as a birthday wish.
    ASSERT_TRUE(manager.MakeNeed(100, 20, &older, 500, &march));
    EXPECT_EQ(older.clNeed.siRewardAmount, 20);
    EXPECT_EQ(older.clNeed.siOrdinaryNeed, 0);

    const cltDate may = Date(10, 5, 1);
    cltHorse other = MakeHorse(1);
    platform::ScriptGameRand({0, 0, 0});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &other, 500, &may));
    EXPECT_EQ(other.clNeed.siRewardAmount, 10);
}

TEST_F(HorseManagerTest, GivingItemsAndApplyingTheReward) {
    cltHorse h = MakeHorse(1);
    EXPECT_FALSE(manager.GiveNeedItem(&h, kHay, 1));  // no need yet
    const cltDate today = Date(10, 5, 1);
    platform::ScriptGameRand({0, 0, 3});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &h, 500, &today));
    SI32 item = 0, count = 0;
    ASSERT_TRUE(manager.GetNeed(&h, &item, &count));
    EXPECT_EQ(item, kHay);
    EXPECT_EQ(count, 20);

    // A wrong item or a count of 0 or less is refused before anything is written: the given count
    // and the care day both stay at 0. The first accepted gift sets the care day to the game date,
    // day 3720.
    EXPECT_FALSE(manager.GiveNeedItem(&h, 3605, 5));  // not the item asked for
    EXPECT_FALSE(manager.GiveNeedItem(&h, kHay, 0));
    EXPECT_FALSE(manager.GiveNeedItem(&h, kHay, -5));
    EXPECT_EQ(h.clNeed.siGivenCount, 0);
    EXPECT_EQ(h.siLastCareDay, 0);
    ASSERT_TRUE(manager.GiveNeedItem(&h, kHay, 15));
    EXPECT_EQ(manager.GetNeedPercent(&h), 75);
    EXPECT_EQ(h.siLastCareDay, 3720);
    // 15 + 15 would be 30, but ordinary gifts stop at the 20 needed. The two special items below
    // set the need to 100 and 200 percent whatever was given before, so the second can go past
    // that cap.
    ASSERT_TRUE(manager.GiveNeedItem(&h, kHay, 15));
    EXPECT_EQ(h.clNeed.siGivenCount, 20);
    ASSERT_TRUE(manager.GiveNeedItem(&h, HORSE_ITEM_FULL_NEED, 1));
    EXPECT_EQ(manager.GetNeedPercent(&h), 100);
    ASSERT_TRUE(manager.GiveNeedItem(&h, HORSE_ITEM_DOUBLE_NEED, 1));
    EXPECT_EQ(manager.GetNeedPercent(&h), 200);

    SI32 amount = -1;
    // The reward is the need's amount times the percentage, doubled when the flag is set: 10 x 200
    // / 100 = 20, then 40. Both land on the speed, 900 to 920 to 960. At 0 percent nothing is
    // paid, yet the amount is still written, replacing the -1. ApplyReward does not clear the
    // need, which is why it can be applied twice here.
    EXPECT_FALSE(manager.ApplyReward(&h, 0, false, &amount));
    EXPECT_EQ(amount, 0);
    ASSERT_TRUE(manager.ApplyReward(&h, 200, false, &amount));
    EXPECT_EQ(amount, 20);
    EXPECT_EQ(h.siSpeed, 920);
    ASSERT_TRUE(manager.ApplyReward(&h, 200, true, &amount));
    EXPECT_EQ(amount, 40);
    EXPECT_EQ(h.siSpeed, 960);
}

TEST_F(HorseManagerTest, UpdateRunsTheFeedingCycle) {
    cltHorse h = MakeHorse(1);
    SI32 amount = -1;
    const SI32 hour0 = GetHorseHourVary(Date(10, 5, 1));
    ASSERT_EQ(hour0, 89280);

    // first care day set and a need made: item, reward kind, count
    platform::ScriptGameRand({0, 0, 3});
    // Update takes the day from its argument and the hour from the game date of the world, which
    // is why both are moved forward as the test goes on. The need starts at hour 89280 and its
    // deadline is three hours later.
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3720, false, &amount), HORSE_UPDATE_CHANGED);
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(h.siLastCareDay, 3720);
    EXPECT_EQ(h.siLastNeedHour, hour0);
    EXPECT_EQ(h.clNeed.siDeadlineHour, hour0 + 3);
    EXPECT_EQ(h.clNeed.siNeededCount, 20);

    // part of the need given: nothing changes yet
    ASSERT_TRUE(manager.GiveNeedItem(&h, kHay, 15));
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3720, false, &amount), HORSE_UPDATE_NONE);

    // all of it given: the reward is applied and the need cleared
    ASSERT_TRUE(manager.GiveNeedItem(&h, kHay, 10));
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3720, false, &amount), HORSE_UPDATE_CHANGED);
    EXPECT_EQ(amount, 10);
    EXPECT_EQ(h.siSpeed, 910);
    EXPECT_EQ(h.clNeed.siActive, 0);
    // No new need follows at once: the wait is counted from siLastNeedHour, when the last need was
    // made, and the clock still stands at that hour.
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3720, false, &amount), HORSE_UPDATE_NONE);

    // a day later a new need; left alone past its deadline it expires without a reward
    world.SetGameDate(Date(10, 5, 2));
    platform::ScriptGameRand({0, 0, 0});
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3721, false, &amount), HORSE_UPDATE_CHANGED);
    EXPECT_EQ(h.clNeed.siActive, 1);
    world.SetGameDate(Date(10, 5, 2, 3));
    // The need was made at hour 89304, so 3 o'clock is exactly its deadline, hour 89307. Reaching
    // the deadline is enough for it to expire; the hour need not be past.
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3721, false, &amount), HORSE_UPDATE_CHANGED);
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(h.clNeed.siActive, 0);
    EXPECT_EQ(h.siSpeed, 910);

    // neglect: 1,301 days without care at 1,279 days of life left costs one point and 1 x (5 / 2) days
    world.SetGameDate(Date(14, 1, 1));
    platform::ScriptGameRand({1, 0, 0, 0});
    // The horse was last fed on day 3720, and the need that expired on day 3721 did not count as
    // care: 5021 - 3720 = 1301. Life left is 3300 + 3000 - 5021 = 1279, less than the days without
    // care. The 5 matches the age, 1721 / 360 + 1. The care day then moves to today, so the same
    // neglect is not charged again on the next call.
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3721 + 1300, false, &amount), HORSE_UPDATE_CHANGED);
    EXPECT_EQ(h.siStr, 1999);
    EXPECT_EQ(h.siLostLifeDays, 2);
    EXPECT_EQ(h.siLastCareDay, 5021);
}

TEST_F(HorseManagerTest, UpdateEndsPeriodsAndLives) {
    SI32 amount = 0;
    cltHorse premium = MakeHorse(1);
    // Care day and need hour are set to now so that neither neglect nor a new need is due, and the
    // ended premium is all that Update finds. The premium ran from day 1800 to 2160.
    premium.siLastCareDay = 3720;
    premium.siLastNeedHour = 89280;
    cltDate start = Date(5, 1, 1);
    premium.clPremiumStartDate = start;
    premium.siPremiumYears = 1;
    EXPECT_EQ(manager.Update(world.main.get(), &premium, 20, 3720, false, &amount), HORSE_UPDATE_PREMIUM_END);
    EXPECT_EQ(premium.siPremiumYears, 0);
    EXPECT_EQ(premium.clPremiumStartDate.GetWord(), 0u);
    EXPECT_EQ(manager.Update(world.main.get(), &premium, 20, 3720, false, &amount), HORSE_UPDATE_NONE);

    cltHorse parts = MakeHorse(1);
    parts.siLastCareDay = 3720;
    parts.siLastNeedHour = 89280;
    cltDate old = Date(8, 1, 1), recent = Date(10, 4, 1);
    parts.AddPart(&recent, 13636);
    parts.AddPart(&old, 13635);
    parts.AddPart(&old, 13637);
    // One ended part is removed per call, lowest position first, so a caller has to repeat the
    // call to clear them all. The others keep their positions: 13637 stays at 3 after 2 has been
    // emptied.
    EXPECT_EQ(manager.Update(world.main.get(), &parts, 20, 3720, false, &amount), HORSE_UPDATE_PART_END);
    EXPECT_EQ(parts.GetPartItem(2), 0);
    EXPECT_EQ(parts.GetPartItem(3), 13637);
    EXPECT_EQ(parts.siPartsInUse, 2);
    EXPECT_EQ(manager.Update(world.main.get(), &parts, 20, 3720, false, &amount), HORSE_UPDATE_PART_END);
    EXPECT_EQ(parts.GetPartItem(3), 0);
    EXPECT_EQ(manager.Update(world.main.get(), &parts, 20, 3720, false, &amount), HORSE_UPDATE_NONE);
    EXPECT_EQ(parts.GetPartItem(1), 13636);

    cltHorse dying = MakeHorse(1);
    dying.clBirthDate = Date(0, 1, 1);
    // Born on day 0 with a span of 3000, the horse is dead on day 3720. Without the flag the death
    // is reported and the horse left as it is, so the next call reports it again. With the flag
    // the horse is cleared to type 0, and an empty horse gives no further result.
    EXPECT_EQ(manager.Update(world.main.get(), &dying, 20, 3720, false, &amount), HORSE_UPDATE_DEAD);
    EXPECT_EQ(dying.siHorseType, 1);
    EXPECT_EQ(manager.Update(world.main.get(), &dying, 20, 3720, true, &amount), HORSE_UPDATE_DEAD);
    EXPECT_EQ(dying.siHorseType, 0);
    EXPECT_EQ(manager.Update(world.main.get(), &dying, 20, 3720, true, &amount), HORSE_UPDATE_NONE);

    // type 17 outlives its life span and keeps its premium
    cltHorse lion = MakeHorse(17);
    lion.clBirthDate = Date(0, 1, 1);
    // 10000 - 9000 - 3720 is below 0, which would end the life of an ordinary type. The premium
    // ran out on day 2160 as well, and both are left alone.
    lion.siLostLifeDays = 9000;
    lion.siLastCareDay = 3720;
    lion.siLastNeedHour = 89280;
    lion.clPremiumStartDate = start;
    lion.siPremiumYears = 1;
    EXPECT_EQ(manager.Update(world.main.get(), &lion, 20, 3720, true, &amount), HORSE_UPDATE_NONE);
    EXPECT_EQ(lion.siPremiumYears, 1);
}

TEST_F(HorseManagerTest, UpdateIntervalShortensWithTheFlag) {
    // two-year-old by the game date: 25 hours between needs, 17 with the flag
    cltHorse h = MakeHorse(1);
    h.clBirthDate = Date(8, 3, 1);
    h.siLastCareDay = 3720;
    // The last need was 20 hours ago, which lies between the two intervals: too early without the
    // flag, due with it.
    h.siLastNeedHour = 89280 - 20;
    SI32 amount = 0;
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3720, false, &amount), HORSE_UPDATE_NONE);
    platform::ScriptGameRand({0, 0, 0});
    EXPECT_EQ(manager.Update(world.main.get(), &h, 20, 3720, true, &amount), HORSE_UPDATE_CHANGED);
    EXPECT_EQ(h.siLastNeedHour, 89280);
}

TEST_F(HorseManagerTest, HorseTexts) {
    cltHorse h = MakeHorse(1, 1234);
    char out[256];
    ASSERT_TRUE(manager.GetHorseText(&h, out, sizeof out));
    // Days left are 3300 + 3000 - 3720 = 2580, counted to the game date of the world.
    EXPECT_STREQ(out, "Star (Female, Brown horse) age 2, 2580 days left, speed 12.34, str 20.00, dex 15.00, mag 5.00, value 77");
    char small[10];
    // Ten bytes hold nine characters and the closing zero. A text that is cut off still counts as
    // success.
    ASSERT_TRUE(manager.GetHorseText(&h, small, sizeof small));
    EXPECT_STREQ(small, "Star (Fem");

    cltDate start = Date(10, 1, 1);
    h.clPremiumStartDate = start;
    h.siPremiumYears = 1;
    h.uiSex = 0;
    ASSERT_TRUE(manager.GetPremiumText(&h, out, sizeof out));
    EXPECT_STREQ(out, " premium until 11/1/1 0h");
    // A running premium adds 10.00 to str, dex and mag in the text but leaves the speed alone. The
    // fields of the horse do not change: with the premium years back at 0 further down, 20.00,
    // 15.00 and 5.00 are shown again.
    ASSERT_TRUE(manager.GetHorseText(&h, out, sizeof out));
    EXPECT_STREQ(out, "Star (Male, Brown horse) age 2, 2580 days left, speed 12.34, str 30.00, dex 25.00, mag 15.00, "
                      "value 77 premium until 11/1/1 0h");

    // Types 17 and 6 do not age towards a death, so their texts leave out the days left and end in
    // a mark of their own.
    h.siHorseType = 17;
    ASSERT_TRUE(manager.GetHorseText(&h, out, sizeof out));
    EXPECT_STREQ(out, "Star (Male, Lion) age 2, speed 12.34, str 30.00, dex 25.00, mag 15.00, value 77 premium until "
                      "11/1/1 0h [lasting]");
    h.siHorseType = 6;
    h.siPremiumYears = 0;
    EXPECT_FALSE(manager.GetPremiumText(&h, out, sizeof out));
    EXPECT_STREQ(out, "");
    ASSERT_TRUE(manager.GetHorseText(&h, out, sizeof out));
    EXPECT_STREQ(out, "Star (Male, Tiger) age 2, speed 12.34, str 20.00, dex 15.00, mag 5.00, value 77 [unlimited]");

    cltHorse none;
    std::strcpy(out, "old");
    EXPECT_FALSE(manager.GetHorseText(&none, out, sizeof out));
    EXPECT_STREQ(out, "");
}

TEST_F(HorseManagerTest, NeedAndPartTexts) {
    cltHorse h = MakeHorse(1);
    const cltDate today = Date(10, 5, 1);
    platform::ScriptGameRand({0, 0, 3});
    ASSERT_TRUE(manager.MakeNeed(100, 20, &h, 500, &today));
    ASSERT_TRUE(manager.GiveNeedItem(&h, kHay, 5));
    char out[64] = "Now: ";
    // The need text is added after what the buffer already holds, unlike the horse and part texts,
    // which replace it. Callers must therefore pass a terminated string. 20 needed less 5 given
    // leaves 15.
    ASSERT_TRUE(manager.GetNeedText(&h, out, sizeof out));
    EXPECT_STREQ(out, "Now: Wants 15 more Hay");
    h.clNeed.siOrdinaryNeed = 0;
    char wish[16] = "";
    ASSERT_TRUE(manager.GetNeedText(&h, wish, sizeof wish));
    // The prefix is 15 characters long and fills the 16 bytes together with the closing zero, so
    // the rest of the wish is cut off.
    EXPECT_STREQ(wish, "Birthday wish: ");
    ASSERT_TRUE(manager.GiveNeedItem(&h, kHay, 15));
    char done[8] = "";
    EXPECT_FALSE(manager.GetNeedText(&h, done, sizeof done));
    EXPECT_STREQ(done, "");

    cltDate recent = Date(10, 3, 1), old = Date(9, 1, 1);
    h.AddPart(&recent, 13636);
    h.AddPart(&old, 13638);
    h.AddPart(&recent, 9999);
    ASSERT_TRUE(manager.GetPartText(&h, 1, out, sizeof out));
    EXPECT_STREQ(out, "Shoes until 11/3/1 0h");
    EXPECT_FALSE(manager.GetPartText(&h, 2, out, sizeof out));
    EXPECT_STREQ(out, "");
    // Success and an empty text can go together: item 9999 has no name here, yet its position
    // counts as filled. Positions 2 and 4 fail instead.
    ASSERT_TRUE(manager.GetPartText(&h, 3, out, sizeof out));
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(manager.GetPartText(&h, 4, out, sizeof out));
}

TEST_F(HorseManagerTest, AddHorseFillsTheFirstFreeSlot) {
    cltPersonHorseInfo info;
    cltHorse h = MakeHorse(4);
    info.clHorse[0] = MakeHorse(1);
    info.clHorse[2] = MakeHorse(2);
    SI32 slot = -1;
    // A slot is free when its horse has type 0. With 0 and 2 taken, the copies go to 1, 3 and 4,
    // after which all five are full. A failed call leaves the slot number as it was.
    ASSERT_TRUE(AddHorse(&info, &h, &slot));
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(info.clHorse[1].siHorseType, 4);
    ASSERT_TRUE(AddHorse(&info, &h, &slot));
    EXPECT_EQ(slot, 3);
    ASSERT_TRUE(AddHorse(&info, &h, &slot));
    EXPECT_EQ(slot, 4);
    EXPECT_FALSE(AddHorse(&info, &h, &slot));
    EXPECT_FALSE(AddHorse(&info, nullptr, &slot));
    EXPECT_EQ(slot, 4);
}

TEST_F(HorseManagerTest, AHorseTextThatDoesNotFitItsValuesIsRefused) {
    // the texts are data: a conversion that does not match its value (a number for the name) or one
    // that writes to memory gives no text rather than reaching printf
    for (const char* bad : {"%d (%s, %s)", "%s %n", "%s (%s, %s) age %d, %d days left, %s"}) {
        SCOPED_TRACE(bad);
        std::string texts = testsupport::ReadFixture("npcs/TextMgr.txt");
        const size_t at = texts.find("2897\t");
        ASSERT_NE(at, std::string::npos);
        // Just the row of text 2897 is replaced, up to its line end, so the rest of the table
        // loads as usual and a refusal can come from this text alone. The manager reads the global
        // g_clTextMgr, so it need not be set up again.
        texts.replace(at, texts.find('\n', at) - at, std::string("2897\t") + bad);
        const std::string bytes = testsupport::TableBytes(texts);
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        cltHorse h = MakeHorse(1);
        char out[128] = "old";
        EXPECT_FALSE(manager.GetHorseText(&h, out, sizeof out));
        EXPECT_STREQ(out, "");
    }
}
