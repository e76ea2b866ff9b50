#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "NLib/cltCommonLogic.h"
#include "common/combat/cltMagicBullets.h"
#include "tests/common/combat/MagicClassSupport.h"

using namespace magictest;

namespace {

class MagicBulletsTest : public MagicClassTest {};

TEST_F(MagicBulletsTest, TheFireBallFiresTheBulletOfItsTypeAndEnds) {
    const std::vector<std::pair<SI32, SI32>> rows = {
        {1, 23},   {32, 123}, {42, 60},  {45, 64},  {48, 69},  {50, 72},  {51, 78},  {52, 79},
        {54, 81},  {55, 82},  {56, 83},  {58, 84},  {61, 86},  {62, 87},  {63, 88},  {65, 90},
        {66, 91},  {68, 92},  {69, 93},  {73, 96},  {75, 109}, {76, 108}, {77, 73},  {78, 110},
        {82, 115}, {84, 117}, {85, 119}, {86, 121}, {90, 124}, {91, 126}, {93, 128}, {94, 129}};
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 14, 12);
    for (const auto& [type, bullet] : rows) {
        ASSERT_TRUE(Cast(Kind(type, 5, 2), 8501, 8502)) << type;
        Frame();
        EXPECT_EQ(magics->GetActiveCount(type), 0) << type;
        EXPECT_EQ(Bullets(), std::vector<SI32>{bullet}) << type;
        bullets->ClearAll();
    }
    EXPECT_EQ(FireBallBulletKind(2), 0);
    EXPECT_EQ(FireBallBulletKind(95), 0);
}

TEST_F(MagicBulletsTest, IceByItsHitIntervalAndTheKnivesFiveFramesApart) {
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 14, 12);
    const std::map<SI32, std::vector<SI32>> ice = {{0, {26}}, {1, {62}}, {2, {}}};
    for (const auto& [interval, fired] : ice) {
        ASSERT_TRUE(Cast(Kind(10, 5, 2, interval), 8501, 8502));
        Frame();
        EXPECT_EQ(magics->GetActiveCount(10), 0) << "ends on its first frame, interval " << interval;
        EXPECT_EQ(Bullets(), fired) << interval;
        bullets->ClearAll();
    }
    // type 23: 41 at the first frame, 42 at the sixth, and the object ends with it
    ASSERT_TRUE(Cast(Kind(23, 20, 1), 8501, 8502));
    Frame();
    EXPECT_EQ(Bullets(), std::vector<SI32>{41});
    for (SI32 i = 2; i <= 5; ++i) Frame();
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(magics->GetActiveCount(23), 1);
    Frame();
    EXPECT_EQ(Bullets(), (std::vector<SI32>{41, 42}));
    EXPECT_EQ(magics->GetActiveCount(23), 0);
    bullets->ClearAll();
    ASSERT_TRUE(Cast(Kind(47, 20, 1), 8501, 8502));
    EXPECT_EQ(RunOut(47), 6);
    EXPECT_EQ(Bullets(), (std::vector<SI32>{65, 65}));
}

TEST_F(MagicBulletsTest, DeadOrMissingParticipants) {
    Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 14, 12, 0);  // dead, still in the table
    // the fire ball waits only for a character that is gone; a dead one is still valid
    ASSERT_TRUE(Cast(Kind(1, 5, 2), 8501, 8502));
    Frame();
    EXPECT_EQ(Bullets(), std::vector<SI32>{23});
    EXPECT_EQ(magics->GetActiveCount(1), 0);
    bullets->ClearAll();
    // big wind on a dead target ends at once without a bullet
    ASSERT_TRUE(Cast(Kind(2, 5, 2), 8501, 8502));
    Frame();
    EXPECT_EQ(magics->GetActiveCount(2), 0);
    EXPECT_TRUE(Bullets().empty());
    // a target not in the table: the poison runs out its 5 x 2 frames without firing
    ASSERT_TRUE(Cast(Kind(9, 5, 2), 8501, 9999));
    EXPECT_EQ(RunOut(9), 10);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_FALSE(Cast(Kind(9, 5, 2), 0, 8502)) << "no caster unique";
}

// In the server the bullet lands through the hit operation with the magic's damage, kind and
// record.
class MagicBulletStrikeTest : public MagicBulletsTest {
protected:
    struct Strike {
        SI32 attacker;
        sAttackInfo attack;
        sDamageInfo target;
    };
    std::vector<Strike> strikes;
    void SetUp() override {
        MagicBulletsTest::SetUp();
        ServerMode();
        main->onHit = [this](SI32 attacker, const sAttackInfo& a, SI16, sDamageInfo& t, cltMapCommon*) {
            strikes.push_back({attacker, a, t});
            return true;
        };
    }
    // Casts the type with a damage and flies its bullet to the end.
    Strike Land(SI32 type, SI32 casterUnique, SI32 damage) {
        strikes.clear();
        EXPECT_TRUE(Cast(Kind(type, 5, 2, 0, 0, damage), casterUnique, 8502));
        Frame();
        for (SI32 i = 0; i < 300 && !Bullets().empty(); ++i) bullets->Action();
        EXPECT_EQ(strikes.size(), 1u) << type;
        return strikes.empty() ? Strike{} : strikes[0];
    }
};

TEST_F(MagicBulletStrikeTest, TheDamageKeepsItsBitsAndTheRecordCarriesThePlaceAndRates) {
    cltCharCommon* caster = Char(Id(1), 8501, 10, 10);
    Char(Id(2), 8502, 14, 12);
    const SI32 fireBall = Kind(1, 5, 2);
    Strike s = Land(1, 8501, 70000);
    EXPECT_EQ(s.attacker, Id(1));
    EXPECT_EQ(s.attack.siPower, 70000);
    EXPECT_EQ(s.attack.siMagicKind, fireBall);
    EXPECT_EQ(s.target.siKind, Id(2));
    EXPECT_EQ(s.target.clShort3.siFirst, kMapIndex);
    EXPECT_EQ(s.target.clShort3.siSecond, 14) << "the fire ball carries the target's place";
    EXPECT_EQ(s.target.clShort3.siThird, 12);
    EXPECT_EQ(s.target.siValue1, 100);
    EXPECT_EQ(s.target.siValue2, 0);
    EXPECT_EQ(s.target.siValue3, 0);
    // the other classes carry the caster's place
    s = Land(9, 8501, 30);
    EXPECT_EQ(s.target.clShort3.siSecond, 10);
    EXPECT_EQ(s.target.clShort3.siThird, 10);

    // the PVP-rates setting gives a person caster its own magic hit rate; a monster keeps 100
    main->uiWorldSetting[18] = 1;
    EXPECT_EQ(Land(9, 8501, 30).target.siValue1, 100);
    Char(5, 77, 10, 10);
    const SI32 person = cm->GetChar(5)->clParam.GetHitRate(cm->GetChar(Id(2)), true);
    s = Land(9, 77, 30);
    EXPECT_EQ(s.target.siValue1, person);
    EXPECT_EQ(s.target.siValue2, 0);
    // the switch: both rates per ten thousand, whatever the setting
    main->SetCountrySwitch(Switch_HealthAddChange, true);
    const SI32 own = caster->clParam.GetHitRate(cm->GetChar(Id(2)), true);
    const SI32 dodge = cm->GetChar(Id(2))->clParam.GetDodgeRate(caster, true);
    s = Land(9, 8501, 30);
    EXPECT_EQ(s.target.siValue1, own);
    EXPECT_EQ(s.target.siValue2, dodge);
}

}  // namespace
