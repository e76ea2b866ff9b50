/*
 * Drives the hunt manager with chosen clock values against a fake world and checks the monsters it
 * makes and the database messages it sends. A unit's entries name the monsters to spawn and its
 * doll stock pays for them, one doll for ten monsters. When persons are on the village's map and
 * the stock covers the entries, Action spawns the monsters and then sends the payment; when the
 * persons are gone, it clears the map and turns survivors of a paid spawn back into dolls.
 * Captured messages are compared by field or byte for byte, since their layout is fixed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "common/protocol/DbMsg1700Hunt.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/systems/cltHuntManager.h"
#include "platform/ErrorSink.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/TestMainObject.h"

namespace {

constexpr SI32 kVillage = 3;
// Must be the hunting map that belongs to kVillage, here 200 + 3, or the unit will not see the
// persons placed on it.
constexpr SI32 kMap = 203;
constexpr SI32 kWolf = 20, kBear = 21, kJoker = 22;
constexpr SI16 kWolfDoll = 900, kBearDoll = 901;

// A world of listed characters on 40 by 40 hunting maps; creations succeed unless told otherwise.
class FakeHuntWorld : public cltHuntWorld {
public:
    std::vector<sChar> chars;
    std::map<SI32, SI32> chiefs;
    SI32 made = 0, nextId = 5000;
    SI32 failFrom = -1;  // creations from this count on fail; -1 never
    std::vector<SI32> removedMaps, warped;
    struct Exp {
        SI32 person;
        SI64 amount;
    };
    std::vector<Exp> exp;

    // Visits the live vector, so a visitor must not create or remove characters: that would
    // invalidate the iteration.
    void ForEachChar(const std::function<void(const sChar&)>& visit) override {
        for (const sChar& c : chars) visit(c);
    }
    bool IsHuntMap(SI32 map) override { return map >= 201 && map <= 299; }
    bool GetMapSize(SI32, SI32& w, SI32& h) override {
        w = h = 40;
        return true;
    }
    bool FindEmptyPosNear(SI32, SI32, SI32 x, SI32 y, SI32& ox, SI32& oy) override {
        ox = x;
        oy = y;
        return true;
    }
    // The limit is compared with the successes of the whole test, so failFrom = 10 lets ten
    // creations through and fails every later one until it is changed. Ids start at 5000, above
    // the 3000 under which RemoveMapMonsters treats a character as a person. 0 means failure.
    SI32 MakeMonster(SI32 kind, SI32 map, SI32, SI32) override {
        if (failFrom >= 0 && made >= failFrom) return 0;
        ++made;
        chars.push_back({nextId++, kind, map, true, 0});
        return nextId - 1;
    }
    void RemoveMapMonsters(SI32 map) override {
        removedMaps.push_back(map);
        std::vector<sChar> kept;
        // Keeps characters on other maps, persons, and monsters in state 4, so a character in
        // state 4 remains listed after the map is cleared.
        for (const sChar& c : chars)
            if (c.siMapIndex != map || c.siID < 3000 || c.uiState == 4) kept.push_back(c);
        chars = kept;
    }
    // Only records the id; the character stays on its map in this world.
    void WarpToGate(SI32 id, SI32) override { warped.push_back(id); }
    // 0 stands for a village without a chief.
    SI32 GetChiefPersonId(SI32 village) override { return chiefs.count(village) ? chiefs[village] : 0; }
    void GiveExp(SI32 person, SI64 amount) override { exp.push_back({person, amount}); }
    // The joker has no doll and gets 0.
    SI32 GetDollUnique(SI32 kind) override { return kind == kWolf ? kWolfDoll : kind == kBear ? kBearDoll : 0; }
    bool IsJoker(SI32 kind) override { return kind == kJoker; }
    SI32 Rand() override { return 7; }
};

class HuntTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        main.onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            sent.emplace_back(b, b + n);
            return true;
        };
        hunt.SetWorld(&world);
        ASSERT_EQ(hunt.MakeUnit(kVillage), 1);
        unit = hunt.GetHuntUnit(kVillage);
        part = unit->Hunt();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }
    void Stock(SI32 slot, SI16 unique, SI16 count) { part->clDoll[slot] = {unique, count}; }
    void Entry(SI32 slot, SI16 kind, SI16 count) { part->clMonster[slot] = {kind, count, 5}; }
    std::vector<std::vector<UI8>> OfType(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : sent) {
            UI16 t;
            std::memcpy(&t, m.data() + 3, 2);
            if (t == type) out.push_back(m);
        }
        return out;
    }
    // The id must be below 3000, or clearing the map would remove the person like a monster.
    void Person(SI32 id) { world.chars.push_back({id, 1, kMap, true, 0}); }
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    // Declared before the manager so that it is destroyed after it, as the manager is given a
    // pointer to it.
    FakeHuntWorld world;
    cltHuntManager hunt{nullptr, PROGRAMMODE_SERVER, RANKTYPE_HUNT, ""};
    cltHuntUnit* unit = nullptr;
    cltHuntPart* part = nullptr;
    std::vector<std::vector<UI8>> sent;
};

// The results fit (30 - percent) * 80 / 30 with the fraction dropped: 15 percent gives 15 * 80 /
// 30 = 40, and 29 percent gives 80 / 30 = 2. From 30 percent upwards there is no bonus, and a
// reference of 0 gives 0 instead of a division.
TEST(HuntBonus, UsageBelowThirtyPercentGivesABonusUpToEighty) {
    struct Case {
        SI32 entries, reference, bonus;
    } cases[] = {{29, 100, 2}, {0, 100, 80}, {30, 100, 0}, {90, 100, 0}, {15, 100, 40}, {5, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(cltHuntManager::CalcBonus(c.entries, c.reference), c.bonus) << c.entries;
}

TEST_F(HuntTest, DollsCoverAnEntryOnlyWhenEveryCoveringStockHoldsTheCount) {
    EXPECT_FALSE(hunt.CanOpen(kVillage));  // no entry
    EXPECT_FALSE(hunt.CanOpen(kVillage + 1));  // no unit
    Entry(0, kWolf, 25);
    EXPECT_FALSE(hunt.CanOpen(kVillage));
    Stock(4, kWolfDoll, 25);
    EXPECT_TRUE(hunt.CanOpen(kVillage));
    Stock(4, kWolfDoll, 24);
    EXPECT_FALSE(hunt.CanOpen(kVillage));
    Stock(4, kWolfDoll, 30);
    // Stocks of the same doll are not added up or chosen between. Slot 4 alone would cover the 25
    // wolves, but slot 6 with 3 makes the check fail.
    Stock(6, kWolfDoll, 3);  // a second covering stock too small
    EXPECT_FALSE(hunt.CanOpen(kVillage));
    // This overwrites the small wolf stock, leaving 30 wolf dolls for 25 wolves and 3 bear dolls
    // for 3 bears.
    Stock(6, kBearDoll, 3);
    Entry(1, kBear, 3);
    EXPECT_TRUE(hunt.CanOpen(kVillage));
}

TEST_F(HuntTest, TwentyFiveMonstersUseTwoDollsIn1708) {
    Entry(0, kWolf, 25);
    Entry(3, kBear, 9);
    Stock(2, kBearDoll, 50);
    Stock(5, kWolfDoll, 50);
    hunt.ConsumeDolls(kVillage);
    ASSERT_EQ(sent.size(), 1u);
    // After the village come three arrays of ten 16-bit values: doll uniques from byte 12, stock
    // slots from 32 and amounts from 52, ending at 72. They are indexed by entry, so entry 3 sits
    // 6 bytes into each.
    std::vector<UI8> want(72, 0);
    auto put16 = [&](size_t at, SI16 v) { std::memcpy(want.data() + at, &v, 2); };
    const UI16 size = 72, type = 1708;
    std::memcpy(want.data(), &size, 2);
    std::memcpy(want.data() + 3, &type, 2);
    const SI32 village = kVillage;
    std::memcpy(want.data() + 8, &village, 4);
    put16(12 + 0, kWolfDoll);
    put16(12 + 6, kBearDoll);
    put16(32 + 0, 5);
    put16(32 + 6, 2);
    put16(52 + 0, 2);
    // Nine bears are less than ten and cost no doll, yet the entry is still listed with its doll
    // and slot.
    put16(52 + 6, 0);
    EXPECT_EQ(sent[0], want);
}

TEST_F(HuntTest, ReturnedDollsAreCountedInTensAndFitTheirSlot) {
    Stock(0, kWolfDoll, 9995);
    Stock(1, kBearDoll, 10000);
    // The counts are monsters, not dolls, and each entry is divided by ten with the rest dropped:
    // 99 wolves make 9 dolls. The five entries not given are zero and yield nothing.
    sHuntDoll list[10] = {{kWolfDoll, 99}, {kBearDoll, 50}, {950, 9}, {951, 10}, {952, 20}};
    hunt.ReturnDolls(kVillage, list);
    const auto returns = OfType(1710);
    ASSERT_EQ(returns.size(), 3u);
    auto body = [](const std::vector<UI8>& m) {
        sDBRequest_HuntReturnDolls r;
        std::memcpy(static_cast<void*>(&r), m.data(), sizeof r);
        return r;
    };
    EXPECT_EQ(returns[0].size(), 20u);
    EXPECT_EQ(body(returns[0]).siSlot, 0);
    EXPECT_EQ(body(returns[0]).siAmount, 5);  // 9 cut to what fits under 10,000
    // the full bear slot refuses; 9 of 950 give none; 951 and 952 take two different empty slots
    EXPECT_EQ(body(returns[1]).siItemUnique, 951);
    EXPECT_EQ(body(returns[1]).siSlot, 2);
    EXPECT_EQ(body(returns[1]).siAmount, 1);
    EXPECT_EQ(body(returns[2]).siItemUnique, 952);
    EXPECT_EQ(body(returns[2]).siSlot, 3);
    EXPECT_EQ(body(returns[2]).siAmount, 2);
    // 1710 byte for byte: village, slot, unique, amount
    std::vector<UI8> want(20, 0);
    const UI16 size = 20, type = 1710;
    const SI32 village = kVillage;
    // Slot, unique and amount lie side by side at bytes 12, 14 and 16; the last two bytes of the
    // message stay zero.
    const SI16 fields[3] = {3, 952, 2};
    std::memcpy(want.data(), &size, 2);
    std::memcpy(want.data() + 3, &type, 2);
    std::memcpy(want.data() + 8, &village, 4);
    std::memcpy(want.data() + 12, fields, sizeof fields);
    EXPECT_EQ(returns[2], want);
}

TEST_F(HuntTest, PersonsInsideGetTheMonstersAndTheSurvivorsTurnBackIntoDolls) {
    Entry(0, kWolf, 12);
    Stock(0, kWolfDoll, 100);
    Person(7);
    hunt.Action(5000);
    EXPECT_EQ(unit->siPersonCount, 1);
    EXPECT_EQ(world.made, 12);
    EXPECT_EQ(unit->siMonsterCount, 12);
    ASSERT_EQ(OfType(1708).size(), 1u);
    hunt.Action(5001);  // monsters there: no second spawn
    EXPECT_EQ(world.made, 12);

    // the person leaves; a joker and a monster in state 4 are not turned into dolls
    world.chars.erase(world.chars.begin());
    world.chars.push_back({6000, kJoker, kMap, true, 0});
    world.chars.push_back({6001, kWolf, kMap, true, 4});
    sent.clear();
    hunt.Action(10000);
    EXPECT_EQ(unit->siPersonCount, 0);
    // The wolf in state 4 is still in the world's list, but it is not counted.
    EXPECT_EQ(unit->siMonsterCount, 0);
    const auto returns = OfType(1710);
    ASSERT_EQ(returns.size(), 1u);
    SI16 amount = 0;
    std::memcpy(&amount, returns[0].data() + 16, 2);
    EXPECT_EQ(amount, 1);  // 12 survivors give one doll
    ASSERT_FALSE(world.removedMaps.empty());
    EXPECT_EQ(world.removedMaps.back(), kMap);
}

// Opening needs as many dolls as monsters, although spawning 12 would use up only one. With 11 the
// map stays closed, and everyone on it is sent out, while person 9 on the next map is left alone.
TEST_F(HuntTest, PersonsWithoutEnoughDollsAreSentToTheGate) {
    Entry(0, kWolf, 12);
    Stock(0, kWolfDoll, 11);
    Person(7);
    Person(8);
    world.chars.push_back({9, 1, kMap + 1, true, 0});  // on another hunting map
    hunt.Action(5000);
    EXPECT_EQ(world.warped, (std::vector<SI32>{7, 8}));
    EXPECT_EQ(world.made, 0);
    EXPECT_TRUE(sent.empty());
}

// A failed creation ends the work of that step instead of being retried in a loop. The next step
// goes on from the 10 already made and adds 20, and the dolls are paid for once, when all 30
// stand.
TEST_F(HuntTest, ASpawnThatKeepsFailingStopsForTheStepAndResumesAtTheNext) {
    Entry(0, kWolf, 30);
    Stock(0, kWolfDoll, 100);
    Person(7);
    world.failFrom = 10;
    hunt.Action(5000);
    EXPECT_EQ(world.made, 10);
    EXPECT_TRUE(unit->bSpawning);
    EXPECT_TRUE(OfType(1708).empty());  // nothing paid yet
    world.failFrom = -1;
    hunt.Action(5100);
    EXPECT_EQ(world.made, 30);
    EXPECT_FALSE(unit->bSpawning);
    EXPECT_EQ(OfType(1708).size(), 1u);
}

// The 20 wolves already made would count as two dolls, but none were paid for them. Returning any
// would add dolls to the stock from nothing, so the map is just cleared and the spawn dropped.
TEST_F(HuntTest, ASpawnLeftUnfinishedWhenEverybodyLeavesReturnsNoDolls) {
    Entry(0, kWolf, 30);
    Stock(0, kWolfDoll, 100);
    Person(7);
    world.failFrom = 20;
    hunt.Action(5000);
    ASSERT_TRUE(unit->bSpawning);
    world.chars.erase(world.chars.begin());
    hunt.Action(10000);
    EXPECT_FALSE(unit->bSpawning);
    EXPECT_EQ(unit->siMonsterCount, 0);
    EXPECT_TRUE(sent.empty());  // nothing paid, nothing returned
    for (const auto& c : world.chars) EXPECT_NE(c.siMapIndex, kMap);
}

TEST_F(HuntTest, EveryTenMinutesTheChiefGetsTheExperienceAndTheIncomeIsSent) {
    part->siChiefExp = 500;
    // Larger than 32 bits can hold, so a narrowed amount anywhere on the way would show up in the
    // message.
    part->siIncome = 123456789012LL;
    hunt.Action(599999);
    EXPECT_TRUE(world.exp.empty());
    hunt.Action(600000);
    // no chief: the experience waits; the income goes out
    EXPECT_TRUE(world.exp.empty());
    EXPECT_EQ(part->siChiefExp, 500);
    EXPECT_EQ(part->siIncome, 0);
    const auto income = OfType(5314);
    ASSERT_EQ(income.size(), 1u);
    std::vector<UI8> want(32, 0);
    const UI16 size = 32, type = 5314;
    // The village is the third word, at byte 16, and the amount follows the four words at byte 24.
    const SI32 words[4] = {4, 0, kVillage, 6};
    const SI64 amount = 123456789012LL;
    std::memcpy(want.data(), &size, 2);
    std::memcpy(want.data() + 3, &type, 2);
    std::memcpy(want.data() + 8, words, sizeof words);
    std::memcpy(want.data() + 24, &amount, 8);
    EXPECT_EQ(income[0], want);

    world.chiefs[kVillage] = 4242;
    // The experience kept from the previous round is paid once a chief exists, and only then is it
    // set to 0.
    hunt.Action(1200000);
    ASSERT_EQ(world.exp.size(), 1u);
    EXPECT_EQ(world.exp[0].person, 4242);
    EXPECT_EQ(world.exp[0].amount, 500);
    EXPECT_EQ(part->siChiefExp, 0);
}

TEST_F(HuntTest, TheCanOpenFlagIsRefreshedEveryMinuteAndTheClientKeepsItsBonus) {
    Entry(0, kWolf, 10);
    Stock(0, kWolfDoll, 10);
    hunt.Action(59999);
    EXPECT_EQ(part->siCanOpen, 0);
    hunt.Action(60000);
    EXPECT_EQ(part->siCanOpen, 1);
    // Created only here, so the bonus is first worked out from these counters in the step below:
    // 29 of 100 gives 2.
    testsupport::FakeServerCore core;  // the server's usage counters
    core.huntEntries = 29;
    core.huntReference = 100;
    hunt.Action(60001);
    EXPECT_EQ(hunt.siValue, 2);

    cltHuntManager client(nullptr, PROGRAMMODE_CLIENT, RANKTYPE_HUNT, "");
    client.SetWorld(&world);
    // The usage counters still exist at this point, yet the client's step must not replace the
    // received value with one worked out from them.
    client.siValue = 40;  // as the server sent it
    client.Action(1);
    EXPECT_EQ(client.siValue, 40);
}

}  // namespace
