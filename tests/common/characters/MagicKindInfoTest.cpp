/*
 * Pins the fixed numbering of magic kinds: the group and skill a kind belongs to, the code name
 * and value it carries, and the kinds that have a stored record. The group lookups are static and
 * run without a main object, while the name and record tests create a client main object first.
 * Kinds 1 to 114 are the usable range; 0 has a record but no group and no value, and it refuses
 * writes.
 */
#include <gtest/gtest.h>

#include "common/characters/cltMagicKindInfo.h"
#include "common/characters/cltMagicManager.h"
#include "tests/support/TestMainObject.h"

namespace {

TEST(MagicKindInfo, GroupsAndTheirSkillsFollowTheKindNumber) {
    // Groups are probed at their first and last kind, so a shifted border shows at once: 4 still
    // gives group 0, 5 already gives group 1.
    const struct {
        SI32 kind;
        SI32 group;
        SI32 skill;
    } cases[] = {{0, -1, -1}, {1, 0, 16},  {4, 0, 16},   {5, 1, 17},   {8, 1, 17},   {9, 2, 19},
                 {12, 2, 19}, {13, 3, 21}, {21, 3, 21},  {22, 4, 18},  {25, 4, 18},  {26, 5, 20},
                 {29, 5, 20}, {30, 6, 0},  {114, 6, 0},  {115, -1, -1}, {-3, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(cltMagicKindInfo::GetMagicGroup(c.kind), c.group) << "kind " << c.kind;
        EXPECT_EQ(cltMagicKindInfo::GetEffectNumber(c.kind), c.skill) << "kind " << c.kind;
    }
    SI32 first = 0, last = 0;
    EXPECT_TRUE(cltMagicKindInfo::GetGroupRange(3, &first, &last));
    EXPECT_EQ(first, 13);
    EXPECT_EQ(last, 21);
    EXPECT_TRUE(cltMagicKindInfo::GetGroupRange(6, &first, &last));
    EXPECT_EQ(last, 114);
    EXPECT_FALSE(cltMagicKindInfo::GetGroupRange(7, &first, &last));
}

TEST(MagicKindInfo, TheNamesAndTypesAndTheStaffOrderOfSwitch105) {
    for (bool on : {false, true}) {
        testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
        // The switch is set before RegisterNames runs, and a new info object is filled for each
        // setting.
        main.SetCountrySwitch(Switch_HealthAddChange, on);
        cltMagicKindInfo info;
        info.RegisterNames();
        EXPECT_EQ(info.FindKindByCode("MAGIC_STAFF_WHIRLPOOL"), on ? 18 : 16);
        EXPECT_EQ(info.FindKindByCode("MAGIC_STAFF_ICE"), on ? 17 : 19);
        // The value follows the code, not the number: ice is kind 17 or 19 and keeps 10.
        EXPECT_EQ(info.GetValue(info.FindKindByCode("MAGIC_STAFF_ICE")), 10);
        EXPECT_EQ(info.FindKindByCode("MAGIC_SWORD_STRIKING"), 1);
        EXPECT_EQ(info.FindKindByCode("MAGIC_MON_PALMWIND"), 59);
        EXPECT_EQ(info.FindKindByCode("MAGIC_MON_SUMMONDRAGON"), 60);
        EXPECT_EQ(info.FindKindByCode("MAGIC_MON_ROLLINGSTEGO"), 114);
        EXPECT_EQ(info.FindKindByCode("MAGIC_MON_NOSUCH"), -1);
        EXPECT_EQ(info.FindKindByCode(nullptr), -1);
        EXPECT_EQ(info.GetValue(21), 39);  // MAGIC_STAFF_GAIN
        EXPECT_EQ(info.GetValue(60), 40);
        EXPECT_EQ(info.GetValue(114), 94);
        EXPECT_EQ(info.GetValue(0), -1);
        EXPECT_EQ(info.GetValue(115), -1);
    }
}

TEST(MagicKindInfo, RecordsExistFor0To114Only) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltMagicManager magics;
    EXPECT_NE(magics.GetMagicKind(0), nullptr);
    EXPECT_NE(magics.GetMagicKind(114), nullptr);
    EXPECT_EQ(magics.GetMagicKind(115), nullptr);
    EXPECT_EQ(magics.GetMagicKind(-1), nullptr);
    cltMagicKindRecord r = {};
    // Only the mana is filled in, so the 40 read back for kind 13 is the stored figure with
    // nothing added.
    r.siMana = 40;
    EXPECT_FALSE(magics.SetMagicKind(0, r));
    EXPECT_FALSE(magics.SetMagicKind(115, r));
    EXPECT_TRUE(magics.SetMagicKind(13, r));
    EXPECT_EQ(magics.GetMagicMana(13, 5, 60), 40);
    EXPECT_EQ(magics.GetMagicKindInfo()->GetValue(13), 1);  // the manager registers the names
}

}  // namespace
