#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/cltHealth.h"
#include "common/items/cltDiseaseManager.h"
#include "common/records/PersonParts.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/TestMainObject.h"

namespace {

class HealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_SERVER, 0);
        main->Install(MainManagerMember<cltDiseaseManager>(), new cltDiseaseManager());
        main->SetCountrySwitch(Switch_Health, true);
        platform::TakeRecordedErrors();  // the disease names' texts this test does not load
        info.Init();
        info.uiHealthPoint = 100;
        health.Init(&info);
        health.siLastStepClock = 0;
    }
    void TearDown() override {
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }
    // One step a minute after the last.
    bool Step(SI32 level, const std::vector<int>& draws) {
        platform::ScriptGameRand(draws);
        now += 60000;
        return health.Action(level, now);
    }

    std::unique_ptr<testsupport::TestMainObject> main;
    cltHealthInfo info;
    cltHealth health;
    SI32 now = 0;
};

}  // namespace

TEST_F(HealthTest, TheStepRunsOnceAMinuteWhicheverWayTheClockMoved) {
    info.siInnerOrg1 = -6;
    EXPECT_FALSE(health.Action(10, 59999));
    EXPECT_EQ(info.siInnerOrg1, -6);
    EXPECT_EQ(health.siLastStepClock, 0);
    EXPECT_TRUE(health.Action(10, 60000));
    EXPECT_EQ(info.siInnerOrg1, -4);
    EXPECT_FALSE(health.Action(10, 60000 + 59999));
    EXPECT_TRUE(health.Action(10, 0));  // 60,000 back
    EXPECT_EQ(info.siInnerOrg1, -2);
    health.Clear();
    EXPECT_FALSE(health.Action(10, 500000));
}

TEST_F(HealthTest, BelowTheLevelGateNoDiseaseStartsAndTheHealthPointStays) {
    info.siHungry = 200;
    info.siInnerOrg1 = -35;
    info.siInnerOrg2 = -5;
    info.uiHealthPoint = 90;
    EXPECT_TRUE(Step(25, {0, 0, 0}));  // the hunger draw hits (0 < 200)
    EXPECT_EQ(info.siInnerOrg1, -36);  // hunger hurts organ 1, no recovery in that step
    EXPECT_EQ(info.siInnerOrg2, -4);
    EXPECT_EQ(info.uiOrg1Disease, 0);
    EXPECT_EQ(info.uiHealthPoint, 90);
    // the floor: -25 - level / 2
    info.siInnerOrg1 = -37;
    EXPECT_TRUE(Step(25, {0}));
    EXPECT_EQ(info.siInnerOrg1, -37);
    // with the switch off the gate is level 20: a disease may start at 25
    main->SetCountrySwitch(Switch_Health, false);
    EXPECT_TRUE(Step(25, {0, 0}));  // hunger hit, then the onset draw 0 < 37 with 0 < cap 12
    EXPECT_EQ(info.uiOrg1Disease, 1);
}

TEST_F(HealthTest, WithoutHungerOrganOneRecoversByTwoUpToZero) {
    info.siInnerOrg1 = -5;
    const SI32 expect[] = {-3, -1, 0};
    for (SI32 v : expect) {
        EXPECT_TRUE(Step(40, {0, 0}));  // a draw of 0 never hits hunger 0
        EXPECT_EQ(info.siInnerOrg1, v);
    }
    // a disease of organ 1 stops the recovery
    info.siInnerOrg1 = -5;
    info.uiOrg1Disease = 3;
    Step(40, {0, 0});
    EXPECT_EQ(info.siInnerOrg1, -5);
}

TEST_F(HealthTest, DiseaseLevelsNameStagesAndACureLowersOneLevel) {
    info.uiOrg1Disease = 10;
    SI16 uniques[MAX_HEALTH_ORGAN] = {};
    ASSERT_TRUE(health.GetDiseaseUniques(uniques));
    EXPECT_EQ(uniques[0], 200);  // gastritis
    EXPECT_TRUE(health.CureDisease(200));
    EXPECT_EQ(info.uiOrg1Disease, 9);
    uniques[0] = 0;
    health.GetDiseaseUniques(uniques);
    EXPECT_EQ(uniques[0], 100);  // dyspepsia, not cured away
    EXPECT_FALSE(health.CureDisease(200));

    // the only level of a cold: gone, and the organ gets 10 while below 10
    info.uiOrg3Disease = 1;
    info.siInnerOrg3 = 5;
    EXPECT_TRUE(health.CureDisease(700));
    EXPECT_EQ(info.uiOrg3Disease, 0);
    EXPECT_EQ(info.siInnerOrg3, 15);
    info.uiOrg3Disease = 1;
    EXPECT_TRUE(health.CureDisease(700));
    EXPECT_EQ(info.siInnerOrg3, 15);  // 15 is not below 10
    EXPECT_FALSE(health.CureDisease(1100));
    SI16 none[MAX_HEALTH_ORGAN] = {};
    info.uiOrg1Disease = 0;
    EXPECT_FALSE(health.GetDiseaseUniques(none));
}

TEST_F(HealthTest, PenaltiesHoldTheHealthPointDownAndAHealthyPersonCreepsUp) {
    info.uiOrg1Disease = 20;  // 30
    info.uiOrg2Disease = 1;   // 10
    info.uiOrg3Disease = 1;   // 10
    info.uiOrg4Disease = 1;   // 10: 60 in all, taken as 50
    info.uiHealthPoint = 52;
    const SI32 points[] = {51, 50, 50, 50};
    for (SI32 p : points) {
        Step(40, {5});
        EXPECT_EQ(info.uiHealthPoint, p);
    }
    // no disease: back to 100 a point a step, then up to 110 on a draw of 0 mod 10
    info.uiOrg1Disease = info.uiOrg2Disease = info.uiOrg3Disease = info.uiOrg4Disease = 0;
    info.uiHealthPoint = 99;
    EXPECT_TRUE(Step(40, {5}));
    EXPECT_EQ(info.uiHealthPoint, 100);
    EXPECT_FALSE(Step(40, {5, 3}));
    EXPECT_EQ(info.uiHealthPoint, 100);
    EXPECT_TRUE(Step(40, {5, 10}));
    EXPECT_EQ(info.uiHealthPoint, 101);
    info.uiHealthPoint = 110;
    Step(40, {5, 0});
    EXPECT_EQ(info.uiHealthPoint, 110);
    // an organ below 0 stops the creep (hunger hurts organ 1 first)
    info.uiHealthPoint = 105;
    info.siHungry = 500;
    Step(40, {0, 0});
    EXPECT_EQ(info.siInnerOrg1, -1);
    EXPECT_EQ(info.uiHealthPoint, 105);
}

TEST_F(HealthTest, HungerAndOrgansFallIntoBands) {
    struct Case {
        SI32 level, hungry, band;
    };
    const Case cases[] = {
        {5, 211, 0x1},    {5, 210, 0x2},    {5, 121, 0x2},    {5, 120, 0x4},   {5, 31, 0x4},
        {5, 30, 0x208},   {5, 11, 0x208},   {5, 10, 0x210},   {5, -9, 0x210},  {5, -10, 0x220},
        {5, -30, 0x220},  {5, -31, 0x40},   {5, -120, 0x40},  {5, -121, 0x80}, {5, -210, 0x80},
        {5, -211, 0x100}, {150, 233, 0x1},  {150, 232, 0x2},  {150, 101, 0x4}, {150, 100, 0x208},
        {150, -100, 0x220}, {150, -101, 0x40},
    };
    for (const Case& c : cases) {
        info.siHungry = static_cast<SI16>(c.hungry);
        EXPECT_EQ(health.GetHungryStatus(c.level), c.band) << c.level << " " << c.hungry;
    }
    info.siHungry = 0;
    info.siInnerOrg4 = -60;
    EXPECT_EQ(health.GetHealthStatus(50) & 0xF000000, 0x2000000);
    info.siInnerOrg4 = -20;
    EXPECT_EQ(health.GetHealthStatus(50) & 0xF000000, 0x8000000);
    info.siInnerOrg1 = -81;
    EXPECT_EQ(health.GetHealthStatus(50), 0x210 | 0x1000 | 0x80000 | 0x800000 | 0x8000000);
}
