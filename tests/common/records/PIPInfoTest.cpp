/*
 * Checks a person's level, money and experience record: its tagged text dump, copying from the
 * smaller common record, the damage term by level, and the experience gains. The gains are
 * compared with a level table reached through a global pointer, which a test installs with
 * SetLevelThresholds and must take out again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/TagWriter.h"
#include "common/records/LevelThresholds.h"
#include "common/records/PersonBasicInfo.h"

namespace {

// A level table whose row r ends at (r + 1) x 1,000; fame level = fame experience / 100.
class FakeThresholds : public cltLevelThresholds {
public:
    SI64 GetLevelThreshold(SI32 row) const override { return row >= 0 && row < 100 ? (row + 1) * 1000LL : 0; }
    SI32 GetFameLevelFromExp(SI32 fameExp) const override { return fameExp / 100; }
};

}  // namespace

TEST(PIPInfo, DumpsWriteTheThreeBlocksOneAfterTheOther) {
    cltPIPInfo ip;
    ip.clCommon.clBA.Set(1, 2, 3, 4, 5, 6, 7);
    ip.clCommon.siLevel = 42;
    ip.clCommon.siBonus = 3;
    ip.clCommon.siLife = 150;
    ip.clCommon.siMana = 90;
    ip.clCommon.siExp = 5000000000LL;  // above the 32-bit range
    ip.siSkillBonus = 8;
    ip.siFameExp = 1234;
    ip.siFameLevel = 9;
    ip.siMoney = -20000000000LL;
    TagWriter w(1024);
    ip.Dump(&w);
    EXPECT_STREQ(w.Text(),
                 "<BasicAbility><str>1</str><dex>2</dex><vit>3</vit><mag>4</mag><hnd>5</hnd><luk>6</luk>"
                 "<wis>7</wis></BasicAbility>"
                 "<IPInfoCommon><life>150</life><mana>90</mana><level>42</level><bonus>3</bonus>"
                 "<exp>5000000000</exp></IPInfoCommon>"
                 "<IPInfo><skillbonus>8</skillbonus><fameexp>1234</fameexp><famelevel>9</famelevel>"
                 "<money>-20000000000</money></IPInfo>");
    ip.Dump(nullptr);
    ip.DumpCommon(nullptr);
}

TEST(PIPInfo, SetFromCommonCopiesTheCommonPartWithWisdom) {
    cltPIPInfoCommon common;
    common.clBA.Set(11, 12, 13, 14, 15, 16, 17);
    common.siLevel = 30;
    common.siBonus = 0;
    common.siLife = 300;
    common.siMana = 100;
    common.siExp = 777;
    cltPIPInfo ip;
    ip.siFameLevel = 5;
    ip.siFameExp = 500;
    ip.siMoney = 9;
    ip.siSkillBonus = 4;
    ip.SetFromCommon(&common);
    // The comparison covers the raw bytes, padding included, so the common part has to be copied
    // whole.
    EXPECT_EQ(std::memcmp(&ip.clCommon, &common, sizeof common), 0);
    EXPECT_EQ(ip.clCommon.clBA.siWis, 17);
    EXPECT_EQ(ip.siFameLevel, 0);
    EXPECT_EQ(ip.siFameExp, 0);
    EXPECT_EQ(ip.siMoney, 0);
    // Fields outside the common part go back to their starting values, and for the skill bonus
    // that is 1, not 0.
    EXPECT_EQ(ip.siSkillBonus, 1);
    ip.SetFromCommon(nullptr);
    EXPECT_EQ(ip.clCommon.siLevel, 30);

    cltPIPInfo copy;
    copy.clCommon.siLevel = 99;
    CopyRecord64(&copy, &ip);
    EXPECT_EQ(std::memcmp(&copy, &ip, sizeof ip), 0);
    CopyRecord64(&copy, nullptr);
    EXPECT_EQ(copy.clCommon.siLevel, 30);
}

TEST(PIPInfo, TheLevelsDamageTerm) {
    // The pairs sit on either side of possible steps: the term is equal at 40 and 41, 50 and 51,
    // 70 and 71, but goes from 21 to 22 between 90 and 91.
    const std::pair<SI16, SI32> cases[] = {{40, 4}, {41, 4}, {50, 6}, {51, 6}, {70, 11},
                                           {71, 11}, {90, 21}, {91, 22}, {1, 0}, {61, 8}};
    cltPIPInfo ip;
    for (auto [level, expected] : cases) {
        ip.clCommon.siLevel = level;
        EXPECT_EQ(ip.GetLevelDamageBonus(), expected) << level;
    }
}

TEST(PIPInfo, ExperienceTestsAgainstTheLevelTable) {
    // before the tables load every threshold counts as 0
    SetLevelThresholds(nullptr);
    cltPIPInfo ip;
    EXPECT_EQ(ip.AddExp(1), 1);
    EXPECT_FALSE(ip.AddFameExp(10));

    FakeThresholds tables;
    SetLevelThresholds(&tables);
    ip.clCommon.siLevel = 3;
    ip.clCommon.siExp = -50;
    EXPECT_EQ(ip.AddExp(10), 0);  // a negative sum becomes 0
    EXPECT_EQ(ip.clCommon.siExp, 0);
    // Level 3 is measured against row 3, which ends at 4,000: 3,999 is not enough and one more
    // point reaches it.
    EXPECT_EQ(ip.AddExp(3999), 0);
    EXPECT_EQ(ip.AddExp(1), 1);
    ip.clCommon.siLevel = 100;
    // Row 100 gives a threshold of 0, which would count as reached, so the 0 returned here shows
    // that level 100 is handled before the comparison.
    EXPECT_EQ(ip.AddExp(1000000), 0);
    ip.clCommon.siLevel = -1;  // outside the table: the threshold counts as 0
    EXPECT_EQ(ip.AddExp(1), 1);

    ip.siFameLevel = 1;
    ip.siFameExp = 190;
    // 199 / 100 is still fame level 1; the next point makes 200 and level 2, which is reported as
    // a rise.
    EXPECT_FALSE(ip.AddFameExp(9));
    EXPECT_TRUE(ip.AddFameExp(1));
    ip.siFameExp = 0x7FFFFFF0;
    // The sum would pass the 32-bit limit, so it is held at the largest signed value instead of
    // turning negative.
    EXPECT_TRUE(ip.AddFameExp(0x7FFFFFFF));
    EXPECT_EQ(ip.siFameExp, 0x7FFFFFFF);
    // The fake table is a local object, so the global pointer has to be cleared before it goes out
    // of scope.
    SetLevelThresholds(nullptr);
}
