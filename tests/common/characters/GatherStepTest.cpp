// The server's farming, mining and fishing tries: the chance roll, the intervals, the yield by
// hours of work, the rent, the hunger step, the catches and their experience, and the stops.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/characters/CharOrders.h"
#include "common/characters/cltRentList.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltSkillManager.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/protocol/Msg1800Gathering.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeServerCore.h"

using namespace chartest;

namespace {

using Bytes = std::vector<UI8>;
constexpr SI32 kPersonId = 900;
constexpr SI32 kVillage = 7;
constexpr SI16 kProduce = 6100, kFish = 6200, kBait = 6300;
// Clock values are in milliseconds. The start lies well above zero, so a test can set a timer
// 40,000 or 100,000 back from the clock without the unsigned value wrapping.
constexpr UI32 kStart = 100000;
constexpr UI32 kHour = 3600000;

// One person on the server with its own client connection. A test gives it an order, moves the
// clock by hand, scripts the random draws and calls the step directly, so no game loop runs in
// between. Results are read from the person's own messages, from what is sent around it and from
// the database requests.
class GatherStepTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordGifts({kProduce, kFish, kBait, 5040, 13326});
        // Local time stands still during a test. The rent is measured in minutes of local time
        // while the intervals use main->CurrentClock, so moving the clock does not use up rent.
        platform::SYSTEMTIME t{2026, 6, 1, 1, 12, 0, 0, 0};
        platform::SetFakeLocalTime(t);
        minute = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(t));
        main->CurrentClock = kStart;
        AddOwnSlot(1);
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId, 0);
        hero = Server(1);
        hero->SetLife(100);
        hero->Init();
        Client(1);
        // The lambda reads questGoing at the time of the call, so a test can start or end a quest
        // by assigning the field. At 0 no quest of a non-zero kind counts as going.
        quests.isQuestGoing = [this](SI32, SI32 kind, cltQuestGoing*) { return kind == questGoing; };
        platform::ClearGameRandScript();
    }
    void TearDown() override {
        // The script and the fake time are set through free functions, not held by the fixture, so
        // without these calls they would carry over into the next test.
        platform::ClearGameRandScript();
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }
    // Working since start on a rent paid for an hour; the timer started at the clock now.
    void StartWork(bool farm, UI32 start = kStart) {
        questGoing = farm ? 157 : 143;  // level 10 without the skill
        (farm ? hero->siFarmItem : hero->siMineItem) = kProduce;
        hero->SetCurrentOrder(farm ? ORDER_FARM : ORDER_MINE);
        // The paid minute lies 60 ahead of the frozen time, which is the 60 a try reports as
        // siRentMinutes.
        hero->pclEventData->Set(kVillage, minute + 60);
        // Two separate times are kept: start is when the work began and decides the yield by
        // hours, while the farm or mine clock below decides when the next try is due. Since that
        // one is set to now, the caller must advance the clock a whole interval before a step does
        // anything.
        hero->pclEventData->SetCurrent(kVillage, static_cast<SI32>(start));
        (farm ? hero->dwFarmClock : hero->dwMineClock) = main->CurrentClock;
    }
    std::vector<Bytes> Sent(UI16 type) const {
        std::vector<Bytes> out;
        for (const Bytes& b : dbSent)
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // Copies the bytes into a real record instead of casting the buffer, which need not be aligned
    // for it. It reads sizeof(Record) bytes unchecked, so pick messages by type first, as Sent
    // does.
    template <class Record>
    static Record As(const Bytes& b) {
        Record r;
        std::memcpy(static_cast<void*>(&r), b.data(), sizeof r);
        return r;
    }
    static sGatherTryBody TryOf(const Bytes& msg) {
        sGatherTryBody body{};
        std::memcpy(&body, msg.data() + kPacketHeaderSize, sizeof body);
        return body;
    }
    // Searches from the newest message back, so after several tries it gives the last one. The
    // pointer leads into the client's record: use it before that record is cleared. Null means no
    // message of the type.
    const Bytes* OwnMsg(UI16 type) {
        const auto& all = Client(1).All();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (GetPacketType(it->data()) == type) return &*it;
        return nullptr;
    }
    cltCharServer* hero = nullptr;
    testsupport::FakeServerCore core;
    testsupport::FakeQuestQueries quests;
    SI32 questGoing = 0;
    SI32 minute = 0;
};

}  // namespace

// Villages 1 to 10 fill the list, so an eleventh is dropped silently, while setting a known
// village replaces its minute even when the list is full. Removing village 3 frees index 2, and
// the next new village takes that index.
TEST_F(GatherStepTest, RentListKeepsTenVillagesAndEndsAtItsMinute) {
    cltRentList list;
    for (SI32 v = 1; v <= 10; ++v) list.Set(v, 100 + v);
    list.Set(11, 500);  // full: unchanged
    EXPECT_EQ(list.IndexOf(11), -1);
    list.Set(3, 700);
    EXPECT_EQ(list.GetPaidUntil(3), 700);
    list.Remove(3);
    EXPECT_EQ(list.IndexOf(3), -1);
    list.Set(11, 500);
    EXPECT_EQ(list.IndexOf(11), 2);
    EXPECT_EQ(list.IndexOf(0), -1);
    // The paid minute itself is no longer covered: with 500 as the end, 499 is paid and 500 is
    // not.
    EXPECT_TRUE(list.IsPaid(11, 499));
    EXPECT_FALSE(list.IsPaid(11, 500));
}

TEST_F(GatherStepTest, ALevelTenFarmerHasTwentyPercent) {
    Watch(1);
    StartWork(true);
    main->CurrentClock += 40000;
    // The draw plus one must be below the chance. A draw of 19 counts as 20, which is not below
    // 20; a draw of 18 counts as 19 and succeeds.
    platform::ScriptGameRand({19});  // 20 fails
    EXPECT_FALSE(hero->FarmStep(true));
    EXPECT_EQ(Around(1).Types(), std::vector<UI16>{GAMEMSG_RESPONSE_MAKE_NOTICE});
    ASSERT_NE(OwnMsg(GAMEMSG_RESPONSE_AGRICULTURE_START), nullptr);
    const sGatherTryBody tried = TryOf(*OwnMsg(GAMEMSG_RESPONSE_AGRICULTURE_START));
    EXPECT_EQ(tried.siItem, kProduce);
    EXPECT_EQ(tried.siChance, 20);
    EXPECT_EQ(tried.siPlace, 13);
    EXPECT_EQ(tried.siRentMinutes, 60);
    EXPECT_EQ(hero->siFarmItem, kProduce);  // the work goes on
    EXPECT_TRUE(Sent(DBMSG_REQUEST_AGRICULTUREGETPRODUCTS).empty());

    main->CurrentClock += 40000;
    // The second draw decides the yield. With hardly any time worked a 1 gives two crops; the same
    // draw just short of three hours gives one, as the test of the hours shows.
    platform::ScriptGameRand({18, 1});  // 19 succeeds, two crops
    EXPECT_TRUE(hero->FarmStep(true));
    const auto sent = Sent(DBMSG_REQUEST_AGRICULTUREGETPRODUCTS);
    ASSERT_EQ(sent.size(), 1u);
    const auto r = As<sDBRequest_GatherProduct>(sent[0]);
    EXPECT_EQ(r.siPersonID, kPersonId);
    EXPECT_EQ(r.clItem.siUnique, kProduce);
    EXPECT_EQ(r.clItem.siItemNum, 2);
    EXPECT_EQ(r.siWork, 1);
}

// Mining waits 20 seconds longer than farming at the same price level: 60,000 against 40,000 below
// 100,000, and 40,000 against 20,000 at 10,000,000. A level of exactly 100,000 already shortens
// farming to 38,000.
TEST_F(GatherStepTest, TheIntervalFollowsThePriceLevel) {
    const struct {
        bool farm;
        SI64 priceLevel;
        SI32 interval;
    } cases[] = {{true, 99999, 40000}, {false, 99999, 60000}, {true, 100000, 38000}, {true, 10000000, 20000}, {false, 10000000, 40000}};
    for (const auto& c : cases) {
        core.siPriceLevel = c.priceLevel;
        StartWork(c.farm);
        // One millisecond short of the interval the step must stay silent; the single millisecond
        // added below makes the try due, so the limit itself counts as reached.
        main->CurrentClock += c.interval - 1;
        EXPECT_FALSE(c.farm ? hero->FarmStep(true) : hero->MineStep(true));
        EXPECT_EQ(OwnMsg(GAMEMSG_RESPONSE_AGRICULTURE_START), nullptr) << c.interval;
        main->CurrentClock += 1;
        // A draw of 99 fails the chance roll, so no yield draw follows and one scripted value is
        // enough.
        platform::ScriptGameRand({99});
        EXPECT_FALSE(c.farm ? hero->FarmStep(true) : hero->MineStep(true));
        // Mining reports its tries with the same message type as farming, so one check serves both
        // kinds of work.
        ASSERT_NE(OwnMsg(GAMEMSG_RESPONSE_AGRICULTURE_START), nullptr) << c.interval;
        EXPECT_EQ(TryOf(*OwnMsg(GAMEMSG_RESPONSE_AGRICULTURE_START)).siInterval, c.interval);
        // Without this the next case would find the present message when it checks that nothing
        // was sent too early.
        Client(1).clear();
    }
}

TEST_F(GatherStepTest, HoursOfWorkShrinkTheYieldAndAZeroYieldSendsNothing) {
    StartWork(true, kStart);
    // Moves to an absolute clock time and sets the timer exactly one interval back, so the try is
    // due while the start of the work stays at kStart. The first draw of 0 passes the chance roll;
    // yieldRoll is left to decide the crop.
    auto tryAt = [&](UI32 clock, SI32 yieldRoll) {
        main->CurrentClock = clock;
        hero->dwFarmClock = clock - 40000;
        platform::ScriptGameRand({0, yieldRoll});
        return hero->FarmStep(true);
    };
    const UI32 almostThreeHours = kStart + 3 * kHour - 60000;
    // The chance roll succeeded here, yet the step answers false: true means that something was
    // harvested, not that the roll was won.
    EXPECT_FALSE(tryAt(almostThreeHours, 0));  // 0 % 2: no crop, no request
    EXPECT_TRUE(Sent(DBMSG_REQUEST_AGRICULTUREGETPRODUCTS).empty());
    EXPECT_TRUE(tryAt(almostThreeHours, 1));
    ASSERT_EQ(Sent(DBMSG_REQUEST_AGRICULTUREGETPRODUCTS).size(), 1u);
    EXPECT_EQ(As<sDBRequest_GatherProduct>(Sent(DBMSG_REQUEST_AGRICULTUREGETPRODUCTS)[0]).clItem.siItemNum, 1);
    // three hours: nothing, not a message
    Client(1).clear();
    EXPECT_FALSE(tryAt(kStart + 3 * kHour, 1));
    EXPECT_EQ(Sent(DBMSG_REQUEST_AGRICULTUREGETPRODUCTS).size(), 1u);
    EXPECT_EQ(OwnMsg(GAMEMSG_RESPONSE_AGRICULTURE_START), nullptr);
    // Three hours of work end the yield but not the work: the item stays set and no stop is made.
    EXPECT_EQ(hero->siFarmItem, kProduce);
}

// Without the buff a successful try adds one to siFarmCount, and the fourth sets it back to 0 and
// changes the hunger: 1, 2, 3, then 0. With buff kind 20 in place that step is left out.
TEST_F(GatherStepTest, BuffTwentySkipsTheHungerStep) {
    auto fourCrops = [&] {
        for (SI32 i = 0; i < 4; ++i) {
            main->CurrentClock += 40000;
            // Both draws are 0. Work this fresh still yields a crop on a yield draw of 0, which
            // the expected true depends on.
            platform::ScriptGameRand({0, 0});
            EXPECT_TRUE(hero->FarmStep(true));
        }
    };
    // The start is the present clock, so the hours of work begin anew and do not shrink the yield.
    StartWork(true, main->CurrentClock);
    hero->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 20, 1, 0, 0);
    fourCrops();
    EXPECT_EQ(hero->siFarmCount, 0);
    const SI16 hunger = hero->GetPersonInfo()->clHealthInfo.siHungry;
    hero->GetPersonInfo()->clBI.clBufInfo.DeleteBuf(0);
    StartWork(true, main->CurrentClock);
    for (SI32 i = 0; i < 3; ++i) {
        main->CurrentClock += 40000;
        platform::ScriptGameRand({0, 0});
        EXPECT_TRUE(hero->FarmStep(true));
    }
    EXPECT_EQ(hero->siFarmCount, 3);
    EXPECT_EQ(hero->GetPersonInfo()->clHealthInfo.siHungry, hunger);
    main->CurrentClock += 40000;
    platform::ScriptGameRand({0, 0});
    EXPECT_TRUE(hero->FarmStep(true));
    EXPECT_EQ(hero->siFarmCount, 0);
    EXPECT_NE(hero->GetPersonInfo()->clHealthInfo.siHungry, hunger);
}

TEST_F(GatherStepTest, TheRentEndsAtItsMinuteUnlessThePersonIsATenant) {
    StartWork(false);
    // Replaces the end set by StartWork with the present minute, which is already unpaid because
    // the end is exclusive.
    hero->pclEventData->Set(kVillage, minute);
    main->CurrentClock += 60000;
    EXPECT_FALSE(hero->MineStep(true));
    EXPECT_EQ(hero->siMineItem, 0);
    EXPECT_EQ(hero->clReservedOrder.uiKind, ORDER_STAND);
    // a tenant works without a rent and sees no minutes left
    core.gatherTenants = {{0, kVillage, kPersonId}};
    // Sets the work up again, since the stop above cleared siMineItem.
    StartWork(false);
    hero->pclEventData->Set(kVillage, minute);
    main->CurrentClock += 60000;
    platform::ScriptGameRand({99});
    // Recording begins only here, so anything the stop sent around is not in the list checked
    // below.
    Watch(1);
    EXPECT_FALSE(hero->MineStep(true));
    // A failed mining try tells those around with a result message, where a failed farming try
    // uses a notice.
    EXPECT_EQ(Around(1).Types(), std::vector<UI16>{GAMEMSG_RESPONSE_MAKE_RESULT});
    EXPECT_EQ(TryOf(*OwnMsg(GAMEMSG_RESPONSE_AGRICULTURE_START)).siRentMinutes, 0);
    EXPECT_EQ(hero->siMineItem, kProduce);
}

TEST_F(GatherStepTest, NoItemOrNoRentListAnswersFalseAndSendsNothing) {
    StartWork(true);
    hero->siFarmItem = 0;
    // The try is due from here on, so the false answers come from the missing item and the missing
    // rent list, not from the timer. The item is put back before the list is dropped, to test one
    // cause at a time.
    main->CurrentClock += 40000;
    EXPECT_FALSE(hero->FarmStep(true));
    hero->siFarmItem = kProduce;
    hero->pclEventData.reset();
    EXPECT_FALSE(hero->FarmStep(true));
    EXPECT_TRUE(Client(1).All().empty());
    EXPECT_TRUE(dbSent.empty());
}

// ---- fishing ----

namespace {

class FishStepTest : public GatherStepTest {
protected:
    // Unlike StartWork this also advances the clock by a whole interval, so a try is due as soon
    // as it returns.
    void StartFishing() {
        hero->siFishBait = kBait;
        hero->SetCurrentOrder(ORDER_FISH);
        hero->dwFishClock = main->CurrentClock;
        main->CurrentClock += 100000;
    }
    std::vector<sDBRequest_FishCatch> Catches() const {
        std::vector<sDBRequest_FishCatch> out;
        for (const Bytes& b : Sent(DBMSG_REQUEST_FISHINGGETITEM)) out.push_back(As<sDBRequest_FishCatch>(b));
        return out;
    }
    SI32 FishExp() const { return hero->GetPersonInfo()->clCharSkill.clSkill[SKILL_FISH].siSkillExp; }
};

}  // namespace

TEST_F(FishStepTest, ALevelZeroPersonFishesOnlyWithTheQuest) {
    core.fish = {{kFish, 7, 1}};
    StartFishing();
    EXPECT_FALSE(hero->FishStep(true));
    // No fish was looked up for any level, so the refusal comes before a catch is chosen.
    EXPECT_TRUE(core.fishLevels.empty());
    EXPECT_TRUE(dbSent.empty());
    questGoing = 161;
    StartFishing();
    // The second value, added to the frame and taken mod 100, decides on the lucky item. Here it
    // gives 1, so the ordinary fish is drawn.
    platform::ScriptGameRand({0, 1, 1, 1});
    EXPECT_TRUE(hero->FishStep(true));
    // The quest lets a person without the skill fish as if at level 10.
    EXPECT_EQ(core.fishLevels, std::vector<SI32>{10});
    ASSERT_EQ(Catches().size(), 1u);
    EXPECT_EQ(Catches()[0].clItem.siUnique, kFish);
    EXPECT_EQ(Catches()[0].siSkill, 23);
    // The 7 is the experience entered with the fish in core.fish.
    EXPECT_EQ(FishExp(), 7);
}

// The lucky item replaces the fish: its number is 1 or 2 whatever the fish's entry says, and the
// experience is 5 for each piece, so a doubled catch gives 2 x 5 = 10.
TEST_F(FishStepTest, TheLuckyItemGivesFiveExperienceAndTenWhenDoubled) {
    questGoing = 161;
    core.fish = {{kFish, 7, 3}};
    for (const bool doubled : {false, true}) {
        core.bDoubleCatch = doubled;
        dbSent.clear();
        // Experience adds up over the rounds, so each round is measured against its own starting
        // value.
        const SI32 before = FishExp();
        StartFishing();
        platform::ScriptGameRand({0, 0, 1, 1});  // (frame + 0) % 100 is 0: the 5040 item
        EXPECT_TRUE(hero->FishStep(true));
        ASSERT_EQ(Catches().size(), 1u);
        EXPECT_EQ(Catches()[0].clItem.siUnique, 5040);
        EXPECT_EQ(Catches()[0].clItem.siItemNum, doubled ? 2 : 1);
        EXPECT_EQ(FishExp() - before, doubled ? 10 : 5);
    }
    // the fish's own value is still given for a fish
    core.bDoubleCatch = false;
    const SI32 before = FishExp();
    StartFishing();
    platform::ScriptGameRand({0, 50, 1, 1});
    EXPECT_TRUE(hero->FishStep(true));
    EXPECT_EQ(FishExp() - before, 7);
}

TEST_F(FishStepTest, TriesComeOneHundredSecondsApart) {
    questGoing = 161;
    core.fish = {{kFish, 7, -2}};
    StartFishing();
    main->CurrentClock -= 1;  // 99,999 ms
    EXPECT_FALSE(hero->FishStep(true));
    EXPECT_TRUE(core.fishLevels.empty());
    // Sets the timer exactly 100,000 back from the clock, the first moment at which a try is due.
    hero->dwFishClock = main->CurrentClock - 100000;
    Watch(1);
    platform::ScriptGameRand({0, 50, 1, 1});
    // True although nothing was caught: the try took place and was announced, and only the
    // database request is left out.
    EXPECT_TRUE(hero->FishStep(true));  // nothing caught: 1811 around
    EXPECT_EQ(Around(1).Types(), std::vector<UI16>{GAMEMSG_RESPONSE_FISHING_RESULT});
    EXPECT_TRUE(Catches().empty());
}

// Uses the same fish entry of -2 that leaves the test above with no catch. With this rod the
// number is raised to 1 and the request goes out.
TEST_F(FishStepTest, TheBigRodNeverCatchesBelowOne) {
    questGoing = 161;
    core.fish = {{kFish, 7, -2}};
    cltItem rod;
    rod.InitUnique(17160);
    rod.SetItemNum(1);
    // siEquipSlot[0] gives the index in the person's item array at which the held item lies.
    hero->GetPersonInfo()->clCharItem.clItem[hero->siEquipSlot[0]] = rod;
    StartFishing();
    // Two more values than for fishing without the rod.
    platform::ScriptGameRand({0, 50, 1, 1, 50, 50});
    EXPECT_TRUE(hero->FishStep(true));
    // The rod sets the level used for the lookup to 10000, in place of the quest's 10.
    EXPECT_EQ(core.fishLevels, std::vector<SI32>{10000});
    ASSERT_EQ(Catches().size(), 1u);
    EXPECT_EQ(Catches()[0].clItem.siItemNum, 1);
}

TEST_F(FishStepTest, NoRoomStopsTheFishing) {
    questGoing = 161;
    core.fish = {{kFish, 7, 1}};
    cltItem other;
    other.InitUnique(kProduce);
    other.SetItemNum(1);
    // Fills the inventory from its first slot with another item, so there is neither a free slot
    // nor a stack the fish could join.
    for (SI32 s = PERSONITEM_INV0; s < MAX_ITEM_PER_PERSON; ++s) hero->GetPersonInfo()->clCharItem.clItem[s] = other;
    StartFishing();
    platform::ScriptGameRand({0, 50, 1, 1});
    // A full inventory ends the fishing, unlike an empty catch: the answer is false, the bait is
    // cleared and the person is told to stand.
    EXPECT_FALSE(hero->FishStep(true));
    EXPECT_EQ(hero->siFishBait, 0);
    EXPECT_EQ(hero->clReservedOrder.uiKind, ORDER_STAND);
    EXPECT_TRUE(Catches().empty());
}

// No quest is going here, and still the summon catches something, so the check that refuses a
// person of level zero does not hold it back. It depends on its owner fishing.
TEST_F(FishStepTest, ASummonStopsOnceItsOwnerStopped) {
    core.fish = {{kFish, 7, 1}};
    sCharIdentity identity;
    identity.Set(IDENTITY_SUMMON, 1 << 16, 1);
    Place(8600, 8600, KIND_HERO, 11, 10, &identity, 0, 0, 0);
    cltCharServer* summon = Server(8600);
    summon->SetLife(10);
    summon->Init();
    StartFishing();
    // The summon has a timer of its own, which StartFishing does not set for it.
    summon->dwFishClock = main->CurrentClock - 100000;
    platform::ScriptGameRand({0, 50, 1, 1});
    EXPECT_TRUE(summon->FishStep(false));
    ASSERT_EQ(Catches().size(), 1u);
    EXPECT_EQ(Catches()[0].siPersonID, kPersonId);  // for its owner
    hero->FishStop();
    // A whole interval passes, so the refusal comes from the owner having stopped and not from the
    // timer.
    main->CurrentClock += 100000;
    EXPECT_FALSE(summon->FishStep(false));
    EXPECT_EQ(summon->clReservedOrder.uiKind, ORDER_STAND);
}
