#include <gtest/gtest.h>

#include "NLib/cltManagerSet.h"
#include "common/items/cltSetItemStepInfo.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/items/ItemManagerRules.h"
#include "common/items/SkillTotals.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/SkillLevelUpExp.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltSkillManager.h"
#include "platform/Random.h"
#include "tests/common/items/FakeCharacters.h"
#include "tests/common/items/ItemOpsTestSupport.h"

using itemops::UniqueOfType;

namespace {

constexpr SI32 KIND_STRONG = 3;  // kind skill value 95
constexpr SI32 KIND_BARE = 4;    // a kind without a record

// Experience levels 0, 1, 2 from 0, 100 and 250 experience (up to 449).
constexpr char kExpTable[] = "header\nheader\nheader\nheader\nheader\n0 0 0 0\n1 100 0 0\n2 250 0 0\n3 450 0 0\n";

class SkillTotalsTest : public itemops::ItemOpsTest {
protected:
    void SetUp() override {
        ItemOpsTest::SetUp();
        main.Managers().pclItemManager = &m;
        g_clSkillExpTable.ParseText(kExpTable, sizeof kExpTable - 1);

        skills.RegisterSkills();
        main.Managers().pclSkillManager = &skills;

        testsupport::WriteTable("data/kindinfo_Unique.txt", "Kinds\n<data>\nnumber\tname\n3\tKIND_STRONG\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt", "Kinds\n<data>\nkind\tcode\nKIND_STRONG\tSTRONG\n");
        cltKindInfoSet* kinds = CreateKindInfoSet(&main);
        ASSERT_NE(kinds->GetKindInfo(KIND_STRONG), nullptr);
        kinds->GetKindInfo(KIND_STRONG)->siSkillLevel = 95;

        pskill.Init();
        items.Init();
        // every item counts until a test says otherwise
        calendar.getItemRemainDays = [this](const cltItem& it, SI32& days) {
            days = it.siUnique == expired ? -1 : 5;
            return true;
        };
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        main.Managers().pclItemManager = nullptr;
        main.Managers().pclSkillManager = nullptr;
        g_clSkillExpTable.Clear();
        platform::ClearGameRandScript();
        ItemOpsTest::TearDown();
    }

    void SetSkill(SI32 skill, SI32 level, SI32 exp) {
        pskill.clSkill[skill].uiSkillUnique = static_cast<UI8>(skill);
        pskill.clSkill[skill].uiLevel = static_cast<UI8>(level);
        pskill.clSkill[skill].siSkillExp = exp;
    }

    // A hat at `pos` naming `skill` with a bonus of `bonus` in bits 0-5 of its type word.
    cltItem SkillHat(SI32 skill, SI32 bonus, SI32 type = ITEMTYPE_HAT) {
        Info(UniqueOfType(type)).siSkillUnique = skill;
        cltItem it = OfType(type);
        it.SetTypeBits(0, 6, static_cast<UI32>(bonus));
        return it;
    }

    cltSkillManager skills;
    cltPSkillInfo pskill;
    cltPItemInfo items;
    itemops::FakeCharTable chars;
    SI32 expired = -1;
};

}  // namespace

TEST_F(SkillTotalsTest, KindTotalsNeverPassOneHundredAndPersonTotalsAddUp) {
    SetSkill(SKILL_MAKEMED, 30, 250);  // base 30, experience level 2
    items.clItem[eHat] = SkillHat(SKILL_MAKEMED, 63);
    items.clItem[eDress] = SkillHat(SKILL_MAKEMED, 20, ITEMTYPE_DRESS);

    // a kind: its skill value plus a tenth of the value, at most 100; base and equipment unused
    EXPECT_EQ(GetTotalSkillLevel(&pskill, SKILL_MAKEMED, KIND_STRONG, 49, &items), 99);
    EXPECT_EQ(GetTotalSkillLevel(&pskill, SKILL_MAKEMED, KIND_STRONG, 80, &items), 100);
    EXPECT_EQ(GetTotalSkillLevel(&pskill, SKILL_MAKEMED, KIND_STRONG, 5000, nullptr), 100);
    // a kind without a record, or outside 1..399, counts its value alone
    EXPECT_EQ(GetTotalSkillLevel(&pskill, SKILL_MAKEMED, KIND_BARE, 80, &items), 8);
    EXPECT_EQ(GetTotalSkillLevel(&pskill, SKILL_MAKEMED, 400, 80, &items), 8);
    EXPECT_EQ(GetTotalSkillLevel(&pskill, SKILL_MAKEMED, -1, 80, &items), 8);

    // a person: base + experience level + equipment, no cap
    EXPECT_EQ(GetTotalSkillLevel(&pskill, SKILL_MAKEMED, 0, 0, nullptr), 32);
    EXPECT_EQ(GetTotalSkillLevel(&pskill, SKILL_MAKEMED, 0, 0, &items), 32 + 63 + 20);
    EXPECT_EQ(GetTotalSkillLevel(nullptr, SKILL_MAKEMED, 0, 0, &items), 83);
    EXPECT_EQ(GetParentSkillTotal(&pskill, SKILL_MAKEMED, &items), 0);  // no parent

    // a second-tier fight skill's parent is its first tier
    SetSkill(SKILL_SWORD_INCDR, 3, 100);
    EXPECT_EQ(GetParentSkillTotal(&pskill, SKILL_SWORD_INCVIT, nullptr), 4);
}

TEST_F(SkillTotalsTest, EquipmentBonusOverTheWornPositionsAndTheActiveWeapon) {
    const SI32 skill = SKILL_USESWORD1;
    // option kind 28 raises every use skill: one item per position, value = 10 x position + 10
    for (SI32 pos = 0; pos < MAX_SHAPE_ITEM; ++pos) {
        items.clItem[pos] = OfType(ITEMTYPE_RING);
        items.clItem[pos].SetOption(0, 28, static_cast<UI32>(10 * pos + 10));
    }
    // worn 0, 1, 3, 4, 5, 6, 7, 9, 11, 12 give 1+2+4+5+6+7+8+10+12+13 = 68; the weapon adds 3 or 9
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, skill, nullptr, 0), 68 + 3);
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, skill, &chars, 7), 68 + 3);  // id 7 is not valid
    chars.Add(7).weaponPos = 8;
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, skill, &chars, 7), 68 + 9);
    chars.At(7).weaponPos = 14;  // anything but 2 or 8 counts as 2
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, skill, &chars, 7), 68 + 3);
    EXPECT_EQ(GetUpgradeSkillLevel(&m, nullptr, skill, &chars, 7), 0);

    // an item whose period ran out, and an empty slot, add nothing
    items.clItem[eHelmet] = OfType(ITEMTYPE_HELMET);
    items.clItem[eHelmet].SetOption(0, 28, 10);
    expired = UniqueOfType(ITEMTYPE_HELMET);
    items.clItem[eArmor].Init();
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, skill, nullptr, 0), 68 - 1 - 2 + 3);

    // each item's highest crystal of the skill's code adds, whatever the crystal of other items
    items.clItem[eRing1].uiCrystalSlotNum = 2;
    items.clItem[eRing1].clCrystal[0] = {5001, 100, 0, 33, 4};
    items.clItem[eRing1].clCrystal[1] = {5001, 100, 0, 33, 6};
    items.clItem[eRing2].uiCrystalSlotNum = 1;
    items.clItem[eRing2].clCrystal[0] = {5001, 100, 0, 33, 5};
    items.clItem[eBag1].uiCrystalSlotNum = 1;  // the first bag never counts
    items.clItem[eBag1].clCrystal[0] = {5001, 100, 0, 33, 50};
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, skill, nullptr, 0), 65 + 3 + 6 + 5);
}

TEST_F(SkillTotalsTest, SetBonusOfTheWeaponSkillsUnderItsSwitch) {
    // set 3 at step 5 in slot 1 and set 2 at step 4 in slot 2; value 16 is the weapon-skill bonus
    m.pclSetItemStepInfo = new cltSetItemStepInfo();
    m.pclSetItemStepInfo->clStep[4 * 3 + 5 - SETITEM_FIRST_STEP].siValue[16] = 10;
    m.pclSetItemStepInfo->clStep[4 * 2 + 4 - SETITEM_FIRST_STEP].siValue[16] = 20;
    itemops::FakeCharacter& c = chars.Add(5);
    c.set.siFirstSetId = 3;
    c.set.siSet[0] = 3;
    c.set.siStep[0] = 5;
    c.set.siSet[1] = 2;
    c.set.siStep[1] = 4;
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, SKILL_USEBOW1, &chars, 5), 0);  // switch off
    main.SetCountrySwitch(153, true);
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, SKILL_USEBOW1, &chars, 5), 10 + 20);
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, SKILL_USESTAFF1, &chars, 5), 30);
    m.DeleteSetItemStepInfo();
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, SKILL_USESTAFF1, &chars, 5), 0);  // no table: no bonus
    m.CreateSetItemStepInfo();
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, SKILL_SUMMON, &chars, 5), 0);  // no weapon skill
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, SKILL_USEBOW1, &chars, 6), 0);  // no such character
    m.pclSetItemStepInfo->clStep[4 * 3 + 5 - SETITEM_FIRST_STEP].siValue[16] = 10;
    m.pclSetItemStepInfo->clStep[4 * 2 + 4 - SETITEM_FIRST_STEP].siValue[16] = 20;
    chars.At(5).set.siFirstSetId = 0;
    EXPECT_EQ(GetUpgradeSkillLevel(&m, &items, SKILL_USEBOW1, &chars, 5), 0);
}

TEST_F(SkillTotalsTest, LevelTextOfASkill) {
    SetSkill(SKILL_SWORD_INCDR, 3, 0);
    MakeSkillLevelText(&skills, &pskill, &items, SKILL_SWORD_INCDR, false, &chars);
    EXPECT_STREQ(skills.GetSkillInfo(SKILL_SWORD_INCDR)->szSkillLevelText, "Sword mastery(3/75)");
    MakeSkillLevelText(&skills, &pskill, &items, SKILL_SWORD_INCDR, true, &chars);
    EXPECT_STREQ(skills.GetSkillInfo(SKILL_SWORD_INCDR)->szSkillLevelText, "Sword mastery(3/5)");

    // the client's own character wears its weapon at 8
    items.clItem[eWeapon2] = OfType(ITEMTYPE_RING);
    items.clItem[eWeapon2].SetOption(0, 28, 20);
    chars.Add(PLAYER_CHAR_ID).weaponPos = 8;
    MakeSkillLevelText(&skills, &pskill, &items, SKILL_USESWORD1, false, &chars);
    EXPECT_STREQ(skills.GetSkillInfo(SKILL_USESWORD1)->szSkillLevelText, "NULL(2/100)");

    MakeSkillLevelText(&skills, &pskill, &items, SKILL_SWORD_INCVIT, false, &chars);
    EXPECT_STREQ(skills.GetSkillInfo(SKILL_SWORD_INCVIT)->szSkillLevelText, "Sword vigor (not learned)");
    MakeSkillLevelText(&skills, nullptr, &items, SKILL_SWORD_INCVIT, false, &chars);  // nothing happens
    MakeSkillLevelText(&skills, &pskill, &items, 13, false, &chars);                 // no record
}

TEST_F(SkillTotalsTest, WeaponSkillsAndWeaponUse) {
    SetSkill(SKILL_USEBOW1, 4, 100);
    SI32 skill = -1, total = -1;
    EXPECT_TRUE(GetWeaponSkillLevel(&pskill, ITEMTYPE_BOW, &items, &skill, &total));
    EXPECT_EQ(skill, SKILL_USEBOW1);
    EXPECT_EQ(total, 5);
    EXPECT_FALSE(GetWeaponSkillLevel(&pskill, ITEMTYPE_GUN, &items, &skill, &total));
    EXPECT_EQ(skill, SKILL_USEGUN1);
    EXPECT_EQ(total, 0);
    SetSkill(SKILL_HORSETRAINING, 2, 0);
    EXPECT_TRUE(GetWeaponSkillLevel(&pskill, ITEMTYPE_ANIMAL, &items, &skill, &total));
    EXPECT_EQ(skill, SKILL_HORSETRAINING);
    EXPECT_EQ(total, 2);
    // a type without a use skill: false, and the total reads 0 rather than what it held
    total = 77;
    EXPECT_FALSE(GetWeaponSkillLevel(&pskill, ITEMTYPE_HELMET, &items, &skill, &total));
    EXPECT_EQ(total, 0);

    // the weapon-use rule compares a total with the same total: weapons always pass
    skill = -1;
    for (SI32 type : {ITEMTYPE_SWORD, ITEMTYPE_BOW, ITEMTYPE_STAFF, ITEMTYPE_IRON, ITEMTYPE_FISHINGROD}) {
        const cltItem weapon = OfType(type);
        EXPECT_TRUE(CanUseWeaponType(&pskill, &weapon, &items, &skill)) << type;
    }
    EXPECT_EQ(skill, -1);
    EXPECT_FALSE(CanUseWeaponType(&pskill, nullptr, &items, &skill));
    const cltItem food = OfType(ITEMTYPE_FOOD);
    EXPECT_FALSE(CanUseWeaponType(&pskill, &food, &items, &skill));
    itemtest::Register(m, {7855, ITEMTYPE_FOOD, "Pile"});
    const cltItem pile = Item(7855);
    EXPECT_TRUE(CanUseWeaponType(&pskill, &pile, &items, &skill));
}

TEST_F(SkillTotalsTest, RaisableSkillsAreDrawnAmongTheOnesBelowTheirMaximum) {
    SetSkill(SKILL_MAKEMED, 30, 0);           // at its maximum
    SetSkill(SKILL_MAKEFOOD, 5, 100);         // candidate 0
    SetSkill(SKILL_SWORD_INCDR, 2, 0);        // a fight skill
    SetSkill(SKILL_FISH, 19, 250);            // candidate 1 (maximum 20)
    items.clItem[eHat] = SkillHat(SKILL_FISH, 7);
    SI32 skill = 0, next = 0;
    platform::ScriptGameRand({3});
    ASSERT_TRUE(PickRaisableSkill(&pskill, &skills, &items, &skill, &next));
    EXPECT_EQ(skill, SKILL_FISH);
    EXPECT_EQ(next, 19 + 2 + 7 + 1);
    platform::ScriptGameRand({4});
    ASSERT_TRUE(PickRaisableSkill(&pskill, &skills, &items, &skill, &next));
    EXPECT_EQ(skill, SKILL_MAKEFOOD);
    EXPECT_EQ(next, 5 + 1 + 1);
    cltPSkillInfo none;
    none.Init();
    EXPECT_FALSE(PickRaisableSkill(&none, &skills, &items, &skill, &next));
}
