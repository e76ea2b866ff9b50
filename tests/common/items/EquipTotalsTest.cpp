/*
 * Checks what worn items add up to and when an item may be worn, upgraded or given to a summon.
 * The first fixture registers one item per type used and gives the tests a wearer whose item array
 * they fill through Eq; the totals then read that same array. Two switches take an item out of a
 * sum: Expire, which works through the fake calendar, and RequireLevel, which changes the item's
 * record. Several totals differ just in which of the two they respect, so many tests apply them
 * one after the other. The summon fixture builds on the first and adds kind tables and a summon
 * character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/items/cltItemManagerClient.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPItemInfo.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/common/items/TotalsTestSupport.h"
#include "tests/support/FakeCharacterServices.h"
#include "tests/support/FakeItemServices.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::Register;
using itemtest::TakeCaptions;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;
using totalstest::MakeItem;

namespace {

// The 5xxx values are item uniques, registered in SetUp. The two kinds must match the numbers in
// the kind table that SummonEquipTest writes.
enum : SI32 {
    RING_A = 5104,
    RING_B = 5105,
    SWORD = 5201,
    BOW = 5204,
    STAFF = 5206,
    HELMET = 5301,
    ARMOUR = 5302,
    BELT = 5306,
    SHOES = 5307,
    MANTLE = 5309,
    HAT = 5311,
    KIND_DOG = 1,
    KIND_STONE = 2,
};

constexpr SI32 kWearer = 1;

class EquipTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m.InitItemTypes();
        const std::pair<SI32, SI32> items[] = {{RING_A, ITEMTYPE_RING},   {RING_B, ITEMTYPE_RING},
                                               {SWORD, ITEMTYPE_SWORD},   {BOW, ITEMTYPE_BOW},
                                               {STAFF, ITEMTYPE_STAFF},   {HELMET, ITEMTYPE_HELMET},
                                               {ARMOUR, ITEMTYPE_ARMOUR}, {BELT, ITEMTYPE_BELT},
                                               {SHOES, ITEMTYPE_SHOES},   {MANTLE, ITEMTYPE_MANTLE},
                                               {HAT, ITEMTYPE_HAT}};
        // The loop stops the setup at the first item that cannot be registered, since the tests
        // dereference GetItemInfo without a check.
        for (auto [unique, type] : items) ASSERT_GT(Register(m, {unique, type, "item"}), 0);
        chars.Add(kWearer);
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        platform::TakeRecordedErrors();
    }

    // Points at the wearer's own items, so an assignment to Eq()[position] is what the next total
    // sees.
    cltItem* Eq() { return chars.Items(kWearer); }
    // Changes the shared record and not one item: everything of this unique gets the condition,
    // until the test sets another level.
    void RequireLevel(SI32 unique, SI32 level) { m.GetItemInfo(unique)->sCondition.siLevel = level; }

    // Works on a copy and returns it, so calls can be nested to fill several slots. The slot count
    // grows to slot + 1 and does not shrink: codes in slot 0 and then slot 1 give a count of 2.
    static cltItem WithCrystal(cltItem item, UI8 code, UI8 value, SI32 slot = 0) {
        item.uiCrystalSlotNum = static_cast<UI8>(std::max<SI32>(item.uiCrystalSlotNum, slot + 1));
        item.clCrystal[slot] = {1800, 30000, 30000, code, value};
        return item;
    }
    static cltItem Ring(SI32 unique, UI32 str) {
        cltItem r = MakeItem(unique);
        // The strength has four bits, so a ring can carry 0 to 15.
        r.SetTypeBits(0, 4, str);
        return r;
    }
    // Periods of the client's calendar: the listed uniques have run out.
    void Expire(std::vector<SI32> uniques) {
        // The list is captured by value because the calendar calls this after Expire has returned.
        // A second Expire replaces the first list, so an item left out of it is valid again with 5
        // days.
        calendar.getItemRemainDays = [uniques](const cltItem& item, SI32& days) {
            days = std::find(uniques.begin(), uniques.end(), item.siUnique) != uniques.end() ? -1 : 5;
            return true;
        };
    }

    TempGameFolder dir;
    testsupport::FakeItemCalendar calendar;
    // Declared before the item manager, so the main object is built first and destroyed last.
    TestMainObject main{PROGRAMMODE_CLIENT};
    cltItemManagerClient m{nullptr, PROGRAMMODE_CLIENT};
    totalstest::CharTable chars;
};

}  // namespace

TEST_F(EquipTotalsTest, AbilitiesAddUpWhileTheCrystalSideValueKeepsTheHighest) {
    // The rings' own strength adds up, 2 + 4 = 6, and the crystals give their highest, 3.
    // GetTotalStr joins both: 6 + 3 = 9.
    Eq()[eRing1] = WithCrystal(Ring(RING_A, 2), CRYSTALABILITY_STR, 3);
    Eq()[eRing2] = WithCrystal(Ring(RING_B, 4), CRYSTALABILITY_STR, 3);
    SI32 side = 0;
    EXPECT_EQ(m.GetEquipTotal(Eq(), eWeapon1, &chars, kWearer, 1, side), 6);
    EXPECT_EQ(side, 3);  // the second ring's crystal does not add to the first
    EXPECT_EQ(m.GetTotalStr(Eq(), eWeapon1, &chars, kWearer), 9);
    EXPECT_EQ(m.SumEquipStr(Eq(), eWeapon1), 6);  // the older sum drops the side value

    // With 7 as the higher crystal value the total is 6 + 7 = 13.
    Eq()[eRing2] = WithCrystal(Ring(RING_B, 4), CRYSTALABILITY_STR, 7);
    EXPECT_EQ(m.GetTotalStr(Eq(), eWeapon1, &chars, kWearer), 13);
    // The staff's magic counts as the active weapon.
    cltItem staff = MakeItem(STAFF);
    // Ten bits from bit 22 hold the magic; neither ring adds to it.
    staff.SetTypeBits(22, 10, 9);
    Eq()[eWeapon1] = staff;
    EXPECT_EQ(m.GetTotalMag(Eq(), eWeapon1, &chars, kWearer), 9);
}

TEST_F(EquipTotalsTest, OnlyPositionsTwoAndEightCanBeTheWeapon) {
    // The two swords differ in damage and just the first has a crystal, so a result shows which of
    // them was read: 15 with side value 5, or 40 with 0.
    cltItem first = WithCrystal(MakeItem(SWORD), CRYSTALABILITY_MINDAMAGE, 5);
    first.SetTypeBits(0, 11, 15);
    cltItem second = MakeItem(SWORD);
    second.SetTypeBits(0, 11, 40);
    Eq()[eWeapon1] = first;
    Eq()[eWeapon2] = second;
    Eq()[eBag1] = Ring(RING_A, 5);
    Eq()[eBag2] = Ring(RING_A, 5);
    Eq()[eBag3] = Ring(RING_A, 5);

    struct Case {
        SI32 weaponPos;
        SI32 minDamage;
        SI32 side;
    } cases[] = {{eWeapon1, 15, 5}, {eWeapon2, 40, 0}, {eBag1, 0, 0}, {eBag2, 0, 0}, {eBag3, 0, 0}, {0, 0, 0}, {-1, 0, 0}};
    // All positions but the two weapon ones give 0 for both values, including 0 and -1, which a
    // caller may pass for no weapon.
    for (const Case& c : cases) {
        SI32 side = 0;
        EXPECT_EQ(m.GetTotalMinDamage(Eq(), c.weaponPos, &chars, kWearer, side), c.minDamage) << c.weaponPos;
        EXPECT_EQ(side, c.side) << c.weaponPos;
        EXPECT_EQ(m.GetTotalStr(Eq(), c.weaponPos, &chars, kWearer), 0) << c.weaponPos;  // the bag rings never count
    }
    // Whatever sits at the active weapon position counts, a ring included.
    Eq()[eWeapon2] = Ring(RING_B, 6);
    EXPECT_EQ(m.GetTotalStr(Eq(), eWeapon2, &chars, kWearer), 6);
    EXPECT_EQ(m.GetMinDamageAt(Eq(), eWeapon1), 15);
    EXPECT_EQ(m.GetMinDamageAt(Eq(), eBag1), 0);
    // A position past the worn items gives 0 and does not read beyond the array.
    EXPECT_EQ(m.GetMinDamageAt(Eq(), MAX_SHAPE_ITEM), 0);
    // Level 50 is above the wearer's 10. The variant for a wearer drops the sword, the Any variant
    // has no condition test and still gives 15; it does test the period, as the next step shows.
    RequireLevel(SWORD, 50);
    EXPECT_EQ(m.GetMinDamageAtForWearer(Eq(), eWeapon1, &chars, kWearer), 0);
    EXPECT_EQ(m.GetMinDamageAnyAt(Eq(), eWeapon1), 15);
    Expire({SWORD});
    EXPECT_EQ(m.GetMinDamageAnyAt(Eq(), eWeapon1), 0);
}

TEST_F(EquipTotalsTest, CodesWithoutAnAccessorAnswerZeroAndKeepTheSideValue) {
    Eq()[eRing1] = WithCrystal(Ring(RING_A, 2), CRYSTALABILITY_STR, 3);
    for (SI32 code : {0, 7, 40, 41, 59, 100}) {
        // The preset 42 tells an untouched side value from one that was set to 0.
        SI32 side = 42;
        EXPECT_EQ(m.GetEquipTotal(Eq(), eWeapon1, &chars, kWearer, code, side), 0) << code;
        EXPECT_EQ(side, 42) << code;
    }
}

TEST_F(EquipTotalsTest, ExpiredOrUnmetItemsAddNothing) {
    Eq()[eRing1] = Ring(RING_A, 2);
    Eq()[eRing2] = Ring(RING_B, 4);
    EXPECT_EQ(m.GetTotalStr(Eq(), eWeapon1, &chars, kWearer), 6);

    // Ring A's 2 falls away and 4 is left; once ring B asks for level 20, nothing is.
    Expire({RING_A});
    EXPECT_EQ(m.GetTotalStr(Eq(), eWeapon1, &chars, kWearer), 4);
    RequireLevel(RING_B, 20);  // the wearer is level 10
    EXPECT_EQ(m.GetTotalStr(Eq(), eWeapon1, &chars, kWearer), 0);
    // The older sum has no condition test, but still no expired item.
    EXPECT_EQ(m.SumEquipStr(Eq(), eWeapon1), 4);

    // A wearer that is no valid character meets no condition.
    RequireLevel(RING_B, 0);
    EXPECT_EQ(m.GetTotalStr(Eq(), eWeapon1, &chars, 9), 0);
    EXPECT_EQ(m.GetTotalStr(Eq(), eWeapon1, &chars, kWearer), 4);
    EXPECT_EQ(m.GetTotalStr(nullptr, eWeapon1, &chars, kWearer), 0);
}

TEST_F(EquipTotalsTest, CrystalOnlyBonusesGiveTheSideValue) {
    // The rings have strength 0 and the crystals carry the code asked for, so the total itself
    // stays 0 and the higher crystal value, 6, comes back on the side.
    Eq()[eRing1] = WithCrystal(Ring(RING_A, 0), 47, 4);
    Eq()[eRing2] = WithCrystal(Ring(RING_B, 0), 47, 6);
    SI32 side = 0;
    EXPECT_EQ(m.GetTotalBonus47(Eq(), eWeapon1, &chars, kWearer, side), 0);
    EXPECT_EQ(side, 6);

    // A value not taken carries into the next item: 5, then 3 (kept back), then 3 more gives 6.
    Eq()[eRing1] = WithCrystal(Ring(RING_A, 0), 48, 5);
    Eq()[eRing2] = WithCrystal(Ring(RING_B, 0), 48, 3);
    Eq()[eBelt] = WithCrystal(MakeItem(BELT), 48, 3);
    // The result depends on the carried value: were it reset for each item, the highest would stay
    // 5.
    EXPECT_EQ(m.GetTotalBonus<48>(Eq(), eWeapon1, &chars, kWearer), 6);
    // 65 counts together with 41.
    Eq()[eRing1] = WithCrystal(WithCrystal(Ring(RING_A, 0), 65, 2), 41, 3, 1);
    EXPECT_EQ(m.GetTotalBonus<65>(Eq(), eWeapon1, &chars, kWearer), 5);
}

TEST_F(EquipTotalsTest, ArmourClassSums) {
    cltItem helmet = WithCrystal(MakeItem(HELMET), CRYSTALABILITY_AC, 4);
    helmet.SetTypeBits(0, 12, 10);
    cltItem armour = MakeItem(ARMOUR);
    armour.SetTypeBits(0, 12, 20);
    // Bits 12 to 23 hold the armour's second value. It must stay out of the sum, which is 10 + 20
    // + 5 = 35.
    armour.SetTypeBits(12, 12, 7);
    cltItem shoes = MakeItem(SHOES);
    // Shoes keep their armour class in ten bits, helmet and armour in twelve.
    shoes.SetTypeBits(0, 10, 5);
    Eq()[eHelmet] = helmet;
    Eq()[eArmor] = armour;
    Eq()[eShoes] = shoes;

    SI32 side = 0;
    EXPECT_EQ(m.GetTotalArmourAC(Eq(), eWeapon1, &chars, kWearer, side), 35);
    // The crystal's 4 is handed back beside the total and is not part of the 35.
    EXPECT_EQ(side, 4);
    EXPECT_EQ(m.GetTotalAC(Eq(), &chars, kWearer), 35);
    // The armour's 20 drops out for this wearer, 10 + 5 = 15, while GetTotalACAny asks no
    // condition and keeps 35. An expired helmet is left out there too: 20 + 5 = 25.
    RequireLevel(ARMOUR, 50);
    EXPECT_EQ(m.GetTotalAC(Eq(), &chars, kWearer), 15);
    EXPECT_EQ(m.GetTotalACAny(Eq()), 35);
    Expire({HELMET});
    EXPECT_EQ(m.GetTotalACAny(Eq()), 25);
    EXPECT_TRUE(TakeCaptions().empty());
}

// Only what sits at the hat and dress positions counts, and only heavy armour has a second value.
TEST_F(EquipTotalsTest, SecondArmourValuesSumTheHatAndDressPositions) {
    cltItem helmet = MakeItem(HELMET);
    helmet.SetTypeBits(12, 12, 7);
    cltItem armour = MakeItem(ARMOUR);
    armour.SetTypeBits(12, 12, 5);
    Eq()[eHelmet] = helmet;  // its own position is not asked
    Eq()[eHat] = helmet;
    Eq()[eDress] = armour;
    // 7 from the hat position and 5 from the dress position. The helmet at its own position would
    // have made it 19.
    EXPECT_EQ(m.GetTotalSecondArmourValue(Eq()), 12);

    Expire({ARMOUR});
    EXPECT_EQ(m.GetTotalSecondArmourValue(Eq()), 7);
    // The bits are set to 9, but the hat type has no second value, and the armour is still
    // expired, so the sum is 0.
    cltItem hat = MakeItem(HAT);
    hat.SetTypeBits(12, 12, 9);
    Eq()[eHat] = hat;
    EXPECT_EQ(m.GetTotalSecondArmourValue(Eq()), 0);
    EXPECT_EQ(m.GetTotalSecondArmourValue(nullptr), 0);
}

// The enchant sum takes the helmet when it is usable or wearable, the element sum only when usable.
TEST_F(EquipTotalsTest, EnchantSumsPairHelmetWithHat) {
    cltItem helmet = MakeItem(HELMET);
    helmet.uiEnchantType = 2;
    helmet.siEnchantLevel = 3;
    cltItem hat = MakeItem(HAT);
    hat.uiEnchantType = 2;
    hat.siEnchantLevel = 1;
    Eq()[eHelmet] = helmet;
    Eq()[eHat] = hat;

    // Here the levels themselves add up, 3 + 1. The element sum turns a level into a value first:
    // level 3 gives 8 and level 1 gives 5.
    EXPECT_EQ(m.GetTotalEnchantAC(Eq(), &chars, kWearer), 4);
    EXPECT_EQ(m.GetTotalElementAC(Eq(), 2), 8 + 5);

    // The helmet still meets the wearer's condition, so its 3 levels stay in the enchant sum,
    // while its 8 leaves the element sum.
    Expire({HELMET});  // wearable, not usable
    EXPECT_EQ(m.GetTotalEnchantAC(Eq(), &chars, kWearer), 4);
    EXPECT_EQ(m.GetTotalElementAC(Eq(), 2), 5);

    // Now the helmet is both expired and above the wearer's level, and the hat's single level is
    // left.
    RequireLevel(HELMET, 50);  // neither
    EXPECT_EQ(m.GetTotalEnchantAC(Eq(), &chars, kWearer), 1);
    EXPECT_EQ(m.GetTotalElementAC(Eq(), 4), 0);  // another element gives nothing
}

TEST_F(EquipTotalsTest, WeaponEnchantLevelTakesTheOwnWeaponInTheClient) {
    cltItem ring = MakeItem(RING_A);
    ring.uiEnchantType = 3;
    ring.siEnchantLevel = 2;
    cltItem sword = MakeItem(SWORD);
    sword.uiEnchantType = 3;
    sword.siEnchantLevel = 5;
    Eq()[eRing1] = ring;
    Eq()[eWeapon2] = sword;

    // The weapon position comes from the player's own character: ring 2 + sword 5 = 7. With
    // eWeapon1, where nothing is worn, the ring's 2 is all.
    chars.Get(PLAYER_CHAR_ID).weaponPos = eWeapon2;
    EXPECT_EQ(m.GetTotalWeaponEnchantLevel(Eq(), 3, &chars), 7);
    chars.Get(PLAYER_CHAR_ID).weaponPos = eWeapon1;
    EXPECT_EQ(m.GetTotalWeaponEnchantLevel(Eq(), 3, &chars), 2);
    // In server mode the sword is left out even though the position points at it again.
    main.siProgramMode = PROGRAMMODE_SERVER;
    chars.Get(PLAYER_CHAR_ID).weaponPos = eWeapon2;
    EXPECT_EQ(m.GetTotalWeaponEnchantLevel(Eq(), 3, &chars), 2);
}

TEST_F(EquipTotalsTest, SlotOptionValuesFreeRoomAndAbilityCrystals) {
    cltPItemInfo slots;
    // The room checks below count slots, so all of them have to start out empty.
    std::memset(static_cast<void*>(&slots), 0, sizeof slots);
    cltItem staff = MakeItem(STAFF);
    // Two options of the same kind add up: 7 + 7 = 14.
    staff.SetOption(0, 5, 7);
    staff.SetOption(1, 5, 7);
    slots.clItem[eWeapon1] = staff;
    cltItem ring = MakeItem(RING_A);  // the ring type lacks the option attributes
    ring.SetOption(0, 5, 7);
    slots.clItem[eRing1] = ring;
    cltItem shoes = MakeItem(SHOES);
    shoes.SetOption(1, 6, 3);
    slots.clItem[eShoes] = shoes;

    EXPECT_EQ(slots.GetOptionKind5Value(&m, eWeapon1), 14);
    EXPECT_EQ(slots.GetOptionKind4Value(&m, eWeapon1), 0);
    EXPECT_EQ(slots.GetOptionKind5Value(&m, eRing1), 0);
    EXPECT_EQ(slots.GetOptionKind6Value(&m, eShoes), 3);
    EXPECT_EQ(slots.GetOptionKind6Value(&m, eHelmet), 0);
    EXPECT_EQ(slots.GetOptionKind5Value(&m, 80), 0);

    // The arguments are a section and the number of free slots needed. Section 1 has exactly 20:
    // asking for 20 succeeds and 21 fails.
    EXPECT_TRUE(slots.HasEmptySlots(1, 20));
    EXPECT_FALSE(slots.HasEmptySlots(1, 21));
    EXPECT_TRUE(slots.HasEmptySlots(5, 64));
    EXPECT_TRUE(slots.HasEmptySlots(3, 12));
    // One slot taken in section 3 also breaks section 5's full 64, so section 5 spans section 3's
    // slots; section 4 keeps its own 12.
    slots.clItem[PERSONITEM_BAG0].siItemNum = 1;  // a count alone takes the slot
    EXPECT_FALSE(slots.HasEmptySlots(3, 12));
    EXPECT_FALSE(slots.HasEmptySlots(5, 64));
    EXPECT_TRUE(slots.HasEmptySlots(4, 12));
    slots.clItem[PERSONITEM_LAST] = MakeItem(RING_A);  // slot 79 belongs to no section
    EXPECT_TRUE(slots.HasEmptySlots(4, 12));
    // 0 and 6 are no sections and are refused even when no free slot is asked for.
    EXPECT_FALSE(slots.HasEmptySlots(0, 0));
    EXPECT_FALSE(slots.HasEmptySlots(6, 0));

    Register(m, {1800, ITEMTYPE_CRYSTAL, "crystal"});
    cltItem crystal = MakeItem(1800);
    slots.clItem[PERSONITEM_INV0] = crystal;
    EXPECT_TRUE(slots.IsNotAbilityCrystalAt(&m, PERSONITEM_INV0));
    crystal.SetTypeByte(3, 4);  // byte 31: an ability value
    slots.clItem[PERSONITEM_INV0] = crystal;
    EXPECT_FALSE(slots.IsNotAbilityCrystalAt(&m, PERSONITEM_INV0));
    // A ring is no crystal at all, and that also answers true: false is left for a crystal that
    // carries an ability value.
    EXPECT_TRUE(slots.IsNotAbilityCrystalAt(&m, eRing1));
}

TEST_F(EquipTotalsTest, UpgradeArmourWearsTheCopyAndRaisesItsArmourClass) {
    cltItem helmet = MakeItem(HELMET);
    helmet.SetMaxDurabilityBits(100);
    helmet.SetDurabilityBits(100);
    helmet.SetTypeBits(0, 12, 10);
    // The record's own item is the default that the armour class is measured against. Twice 10 is
    // 20, so the 21 set further down is refused with reason 3.
    m.GetItemInfo(HELMET)->clItem.SetTypeBits(0, 12, 10);
    SI32 text = 0, value = 0, reason = -1;
    cltItem result;
    ASSERT_TRUE(m.UpgradeArmour(helmet, &text, &value, &result, &reason));
    EXPECT_EQ(text, 8590);
    EXPECT_EQ(value, 10);
    // The upgrade costs 40 durability, 100 to 60, and brings 4 armour class, 10 to 14.
    EXPECT_EQ(result.GetDurabilityBits(), 60u);
    EXPECT_EQ(result.GetAC(&m), 14);
    EXPECT_EQ(helmet.GetAC(&m), 10);  // the item itself is left alone

    helmet.SetTypeBits(0, 12, 21);  // above twice the default's
    EXPECT_FALSE(m.UpgradeArmour(helmet, &text, &value, &result, &reason));
    EXPECT_EQ(reason, 3);

    cltItem sword = MakeItem(SWORD);
    sword.SetMaxDurabilityBits(100);
    sword.SetDurabilityBits(100);
    // A sword is no armour; the refusal shows in the message number.
    EXPECT_FALSE(m.UpgradeArmour(sword, &text, &value, &result, &reason));
    EXPECT_EQ(text, 8845);

    // The helmet still has armour class 21, yet the reason is 0 and not 3: the breaking copy is
    // reported ahead of the limit. Presetting -1 shows that the 0 was really written.
    helmet.SetDurabilityBits(30);  // the copy would break
    reason = -1;
    EXPECT_FALSE(m.UpgradeArmour(helmet, &text, &value, &result, &reason));
    EXPECT_EQ(reason, 0);
}

TEST_F(EquipTotalsTest, RareUpgradeNeedsAStartedLowDurabilityObject) {
    cltItem sword = MakeItem(SWORD);
    sword.SetMaxDurabilityBits(150);
    // The record's default has 300, and the upgrade at the end brings both durability values of
    // the sword up to it.
    m.GetItemInfo(SWORD)->clItem.SetMaxDurabilityBits(300);
    EXPECT_FALSE(m.CanUpgradeToRare(&sword));  // its period has not started
    // The period needs both a length in days and a start date; from here on the sword qualifies.
    sword.uiDateUseDay = 30;
    ASSERT_TRUE(sword.SetUseDate(2024, 5, 1));
    EXPECT_TRUE(m.CanUpgradeToRare(&sword));
    // Each obstacle is taken back before the next is set, so a refusal has one cause: durability
    // above 200, a rare grade already present, or value 4 set in the record.
    sword.SetMaxDurabilityBits(201);
    EXPECT_FALSE(m.CanUpgradeToRare(&sword));
    sword.SetMaxDurabilityBits(150);
    sword.SetRareGrade(1);
    EXPECT_FALSE(m.CanUpgradeToRare(&sword));
    sword.SetRareGrade(0);
    m.GetItemInfo(SWORD)->siValue4 = 1;
    EXPECT_FALSE(m.CanUpgradeToRare(&sword));
    m.GetItemInfo(SWORD)->siValue4 = 0;

    ASSERT_TRUE(m.UpgradeToRare(&sword, true, 0));
    EXPECT_EQ(sword.GetRareGrade(), 2);
    EXPECT_EQ(sword.GetMaxDurabilityBits(), 300u);
    EXPECT_EQ(sword.GetDurabilityBits(), 300u);
    EXPECT_FALSE(m.CanUpgradeToRare(&sword));  // now above 200
}

// --- Summons ---

namespace {

// Adds a summon that may wear things to the wearer's fixture. The kind files have to be written
// before the tables that are built from them, and the kind is looked up once so that a broken
// table stops the setup.
class SummonEquipTest : public EquipTotalsTest {
protected:
    void SetUp() override {
        EquipTotalsTest::SetUp();
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_DOG\n2\tKIND_STONE\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_DOG\tDOG\t0\t0\t1\nKIND_STONE\tSTONE\t0\t0\t1\n");
        // Column 8 of the etc table: the dog fights close (1), the stone wears nothing.
        testsupport::WriteTable("CharInfo/CharEtcInfoK.txt", "<data>\ncode\nDOG\tx\t0\t1\t0\t0\t0\t1\nSTONE\tx\n");
        CreateNameValueTable(&main);
        kinds = CreateKindInfoSet(&main);
        kinds->LoadEtcInfo("CharInfo/CharEtcInfoK.txt");
        ASSERT_NE(kinds->GetKindInfo(KIND_DOG), nullptr);
        platform::TakeRecordedErrors();

        summon.uiValueA = 1;
        // Baseline for the tests: a level 8 dog with limits 10 (value D, for weapons) and 5 (value
        // E, for armour). A test changes one of these or an item's condition.
        summon.siKind = KIND_DOG;
        summon.siValueD = 10;
        summon.siValueE = 5;
        summon.clIP.siLevel = 8;
        summon.clIP.clBA.Set(20, 20, 20, 20, 20, 20, 20);
        chars.Add(kSummonChar);
        // Only the wearer has a summon character; any other person gets 0, which the refusal test
        // uses with person 7.
        characters.getSummonCharId = [](SI32 person) { return person == kWearer ? kSummonChar : 0; };
    }

    // Fixes the wearer and the summon, so a test varies the item, its condition or the summon's
    // fields.
    bool Can(SI32 unique, SI32& reason) { return m.CanSummonEquip(&chars, kWearer, unique, &summon, nullptr, &reason); }

    static constexpr SI32 kSummonChar = 2;
    testsupport::FakeCharacterServices characters;
    cltKindInfoSet* kinds = nullptr;
    sSummon summon;
};

}  // namespace

TEST_F(SummonEquipTest, WeaponClassAndLevelsDecide) {
    ASSERT_EQ(cltItemManager::GetSummonEquipClass(*kinds->GetKindInfo(KIND_DOG)), 1);
    SI32 reason = 0;
    EXPECT_TRUE(Can(SWORD, reason));
    EXPECT_EQ(reason, 0);
    // Equipment class 1 takes the sword but not the bow, whatever the levels are.
    EXPECT_FALSE(Can(BOW, reason));
    EXPECT_EQ(reason, SUMMONEQUIP_WRONGWEAPON);

    RequireLevel(SWORD, 20);  // above value D (10)
    reason = 0;
    EXPECT_FALSE(Can(SWORD, reason));
    EXPECT_EQ(reason, SUMMONEQUIP_LEVEL);
    // 10 is not above value D, so the limit passes and the ordinary level condition refuses: 8 is
    // below 10. That gives reason 2 in place of SUMMONEQUIP_LEVEL.
    RequireLevel(SWORD, 10);
    EXPECT_FALSE(Can(SWORD, reason));  // the summon itself is level 8
    EXPECT_EQ(reason, 2);
    RequireLevel(SWORD, 8);
    EXPECT_TRUE(Can(SWORD, reason));

    RequireLevel(HELMET, 6);  // above value E (5)
    EXPECT_FALSE(Can(HELMET, reason));
    EXPECT_EQ(reason, SUMMONEQUIP_LEVEL);
    // The same 6 that kept the helmet off is fine here, as it is within the summon's own level 8.
    RequireLevel(RING_A, 6);  // rings are not compared with value E
    EXPECT_TRUE(Can(RING_A, reason));
}

TEST_F(SummonEquipTest, TheUseConditionTakesTheComputedAbilities) {
    m.GetItemInfo(SWORD)->sCondition.siStr = 50;
    SI32 reason = 0;
    EXPECT_FALSE(Can(SWORD, reason));
    EXPECT_EQ(reason, 3);
    // The computed strength of 60 meets the 50 asked for. The hook has no output for vitality, so
    // the 30 set below is compared with the record's 20 and fails with reason 6.
    characters.calcSummonAbility = [](const sSummon&, const cltKindInfo&, SI32& str, SI32& dex, SI32& mag) {
        str = 60, dex = 1, mag = 1;
    };
    EXPECT_TRUE(Can(SWORD, reason));
    m.GetItemInfo(SWORD)->sCondition.siVit = 30;  // vitality is the record's own
    EXPECT_FALSE(Can(SWORD, reason));
    EXPECT_EQ(reason, 6);
}

TEST_F(SummonEquipTest, RefusedWithoutAReason) {
    SI32 reason = 0;
    // The reason pointer is required: with null, even a sword that would fit is refused.
    EXPECT_FALSE(m.CanSummonEquip(&chars, kWearer, SWORD, &summon, nullptr, nullptr));
    EXPECT_FALSE(m.CanSummonEquip(&chars, kWearer, SWORD, nullptr, nullptr, &reason));
    EXPECT_FALSE(Can(30000, reason));
    EXPECT_FALSE(Can(4444, reason));  // not registered
    // Value A has to be 1 for the summon to wear anything; it is set back before the next case.
    summon.uiValueA = 2;
    EXPECT_FALSE(Can(SWORD, reason));
    summon.uiValueA = 1;
    EXPECT_FALSE(m.CanSummonEquip(&chars, 7, SWORD, &summon, nullptr, &reason));  // no summon character
    summon.siKind = KIND_STONE;  // equipment class 0
    EXPECT_FALSE(Can(SWORD, reason));
    summon.siKind = KIND_DOG;
    main.SetCountrySwitch(122, true);  // the summon forms sit at kind + 400, none loaded
    EXPECT_FALSE(Can(SWORD, reason));
    // None of these refusals left a reason behind, so a caller can get false together with 0 and
    // must go by the return value.
    EXPECT_EQ(reason, 0);
}
