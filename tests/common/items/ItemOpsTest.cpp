/*
 * Exercises the operations of a single cltItem record: packed bit fields, enchants, crystals,
 * stacking, wear, use periods, names and trade rules. A record holds a unique and its own values,
 * while its type and shared properties come from the manager m passed into the calls. The tests
 * take a sample record with OfType or Item, change the record or the shared information through
 * Info, and check the result. Changes made through Info and the country switches set on main last
 * for the rest of a test, so later checks build on earlier ones. Unique 29999 stands for an
 * unregistered item and 0 for an empty record. Reports gather until TakeCaptions reads and clears
 * them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/items/ItemManagerRules.h"
#include "common/items/ItemServices.h"
#include "tests/common/items/ItemOpsTestSupport.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeSystemQueries.h"

using itemops::ItemOpsTest;
using itemops::UniqueOfType;
using itemtest::TakeCaptions;

namespace {

// Both ends of a range are included: {{1, 6}, {12, 12}} gives the seven types 1 to 6 and 12.
std::set<SI32> Types(std::initializer_list<std::pair<SI32, SI32>> ranges) {
    std::set<SI32> out;
    for (auto [a, b] : ranges)
        for (SI32 t = a; t <= b; ++t) out.insert(t);
    return out;
}

// The three wordings a refusal can have: UniqueType names the unique and the type, the other two
// the type alone.
enum class TextForm { UniqueType, Durability, Speed };

// One accessor, or a group of them, with the types it takes and what it reports for the rest. The
// call gets the record by reference because setters write into it.
struct AccessorRow {
    const char* name;
    const char* caption;  // null: never reported
    TextForm form;
    std::set<SI32> accepted;
    std::set<SI32> silent;  // refused without a report
    std::function<void(cltItem&, const cltItemManager*)> call;
};

// Builds the "caption|text" string in the shape TakeCaptions returns, for example
// "SetAC()|unique:1019 type:19". It must not be called for a row with a null caption, which cannot
// be turned into a std::string; the loop below tests for that first.
std::string ExpectedReport(const AccessorRow& row, SI32 unique, SI32 type) {
    std::string text;
    switch (row.form) {
        case TextForm::UniqueType: text = "unique:" + std::to_string(unique) + " type:" + std::to_string(type); break;
        case TextForm::Durability: text = "fd182:" + std::to_string(type); break;
        case TextForm::Speed: text = "fmcvijsd:" + std::to_string(type); break;
    }
    return std::string(row.caption) + "|" + text;
}

}  // namespace

TEST_F(ItemOpsTest, AccessorsAcceptTheirTypesAndReportTheOthersWithTheirCaptions) {
    const std::set<SI32> durability = Types({{1, 16}, {27, 30}, {39, 40}});
    const std::set<SI32> damage = Types({{1, 6}, {12, 12}, {39, 40}});
    const std::set<SI32> armour = {7, 8, 9, 10, 13, 16};
    const std::set<SI32> armourEnchant = {7, 8, 9, 10, 12, 14, 15, 16};
    const std::set<SI32> weaponEnchant = Types({{1, 6}, {12, 12}, {39, 39}});
    // Reading the maximum durability is allowed for one type more than writing it.
    std::set<SI32> maxDurability = durability;
    maxDurability.insert(25);

    // GetEnchantWeaponLevel reports under the caption "GetEnchantAC()" as well, so that caption
    // does not tell which of the two was called. SetAC refuses types 14 and 15 silently, while
    // GetAC reports them.
    const std::vector<AccessorRow> rows = {
        {"SetDurability", "SetDurability()", TextForm::Durability, durability, {},
         [](cltItem& it, const cltItemManager* m) { it.SetDurability(m, 5); }},
        {"GetMaxDurability", "GetMaxDurability()", TextForm::Durability, maxDurability, {},
         [](cltItem& it, const cltItemManager* m) { it.GetMaxDurability(m); }},
        {"SetMaxDurability", "SetMaxDurability()", TextForm::Durability, durability, {},
         [](cltItem& it, const cltItemManager* m) { it.SetMaxDurability(m, 5); }},
        {"SetMinDamage", "SetMinDamage()", TextForm::UniqueType, damage, {},
         [](cltItem& it, const cltItemManager* m) { it.SetMinDamage(m, 5); }},
        {"SetMaxDamage", "SetMaxDamage()", TextForm::UniqueType, damage, {},
         [](cltItem& it, const cltItemManager* m) { it.SetMaxDamage(m, 5); }},
        {"GetAC", "GetAC()", TextForm::UniqueType, armour, {},
         [](cltItem& it, const cltItemManager* m) { it.GetAC(m); }},
        {"SetAC", "SetAC()", TextForm::UniqueType, armour, {14, 15},
         [](cltItem& it, const cltItemManager* m) { it.SetAC(m, 5); }},
        {"GetEnchantAC(report)", "GetEnchantAC()", TextForm::UniqueType, armourEnchant, {},
         [](cltItem& it, const cltItemManager* m) { it.GetEnchantAC(m, true); }},
        {"GetEnchantAC(report, element)", "GetEnchantAC()", TextForm::UniqueType, armourEnchant, {},
         [](cltItem& it, const cltItemManager* m) { it.GetEnchantAC(m, true, 2); }},
        {"GetEnchantWeaponLevel(report, element)", "GetEnchantAC()", TextForm::UniqueType, weaponEnchant, {},
         [](cltItem& it, const cltItemManager* m) { it.GetEnchantWeaponLevel(m, true, 1); }},
        {"GetSpeed", "fdsmv8jfd", TextForm::Speed, {10}, {},
         [](cltItem& it, const cltItemManager* m) { it.GetSpeed(m); }},
        {"GetEnchantAC without report", nullptr, TextForm::UniqueType, {}, {},
         [](cltItem& it, const cltItemManager* m) {
             // Three silent calls share one row, since the row expects no report from any of them.
             it.GetEnchantAC(m, false);
             it.GetEnchantAC(m, false, 2);
             it.GetEnchantWeaponLevel(m, false, 1);
         }},
        {"silent getters", nullptr, TextForm::UniqueType, {}, {},
         [](cltItem& it, const cltItemManager* m) {
             SI32 bonus = 0;
             it.GetMinDamage(m, bonus);
             it.GetMaxDamage(m, bonus);
             it.GetArmourAC(m, bonus);
             it.GetSecondArmourValue(m);
             it.GetEnchantType(m);
             it.GetWeaponEnchantLevel(m);
         }},
    };

    for (const AccessorRow& row : rows) {
        // one sample of every type, and an unregistered unique, whose type reads 0
        std::vector<SI32> uniques;
        for (SI32 t = 1; t <= itemops::kLastSampleType; ++t) uniques.push_back(UniqueOfType(t));
        // Type 0 is in none of the accepted sets, so each accessor that reports at all must report
        // this item, with "type:0".
        uniques.push_back(29999);
        for (SI32 unique : uniques) {
            // A new record for each type keeps a setter's write from reaching the next check.
            cltItem it = Item(unique);
            const SI32 type = m.GetItemType(unique);
            row.call(it, &m);
            std::vector<std::string> got = TakeCaptions();
            if (!row.caption || row.accepted.count(type) || row.silent.count(type)) {
                EXPECT_TRUE(got.empty()) << row.name << " type " << type << ": " << (got.empty() ? "" : got[0]);
            } else {
                // Comparing the whole list also proves that a refusal is reported once and not
                // repeated by a nested call.
                EXPECT_EQ(got, std::vector<std::string>{ExpectedReport(row, unique, type)}) << row.name << " type " << type;
            }
        }
        // an empty record is silent whatever the accessor
        cltItem empty = Item(0);
        row.call(empty, &m);
        EXPECT_TRUE(TakeCaptions().empty()) << row.name;
    }
}

TEST_F(ItemOpsTest, AccessorsReadAndWriteTheirBitsAndChangeNothingWhenRefused) {
    cltItem sword = OfType(ITEMTYPE_SWORD);
    // The value is masked, not clamped: 3000 - 2048 = 952.
    EXPECT_EQ(sword.SetDurability(&m, 3000), 952);  // 11 bits
    EXPECT_EQ(sword.SetMaxDurability(&m, 300), 300);
    // The current durability fills bits 0 to 10 and the maximum starts at bit 11, hence the factor
    // 2048: 952 + 614400 = 615352.
    EXPECT_EQ(sword.uiDurabilityWord, 952u + 300u * 2048u);
    EXPECT_EQ(sword.GetMaxDurability(&m), 300);
    EXPECT_EQ(sword.SetMinDamage(&m, 12), 12);
    EXPECT_EQ(sword.SetMaxDamage(&m, 34), 34);
    // Minimum damage sits in the low 11 bits of the type word and maximum damage directly above
    // it.
    EXPECT_EQ(sword.uiTypeValue, 12u | (34u << 11));

    cltItem helmet = OfType(ITEMTYPE_HELMET);
    // Twelve bits reach 4095, so the same 3000 that was cut for the sword fits here.
    EXPECT_EQ(helmet.SetAC(&m, 3000), 3000);  // 12 bits
    // The arguments are first bit, width and value. The second armour value starts where the 12
    // bits of the first end, and writing it must leave the first alone.
    helmet.SetTypeBits(12, 12, 77);
    EXPECT_EQ(helmet.GetAC(&m), 3000);
    EXPECT_EQ(helmet.GetSecondArmourValue(&m), 77);
    cltItem shoes = OfType(ITEMTYPE_SHOES);
    // With 10 bits the remainder is taken by 1024, and 3000 - 2 × 1024 happens to give the same
    // 952 as the 11-bit case.
    EXPECT_EQ(shoes.SetAC(&m, 3000), 952);  // 10 bits
    // Speed lies in the six bits directly above the shoes' armour value.
    shoes.SetTypeBits(10, 6, 9);
    EXPECT_EQ(shoes.GetSpeed(&m), 9);
    EXPECT_EQ(shoes.GetAC(&m), 952);

    // a refused setter leaves the record as it was
    cltItem food = OfType(ITEMTYPE_FOOD);
    const cltItem before = food;
    EXPECT_EQ(food.SetMinDamage(&m, 5), 0);
    EXPECT_EQ(food.SetDurability(&m, 5), 0);
    // Comparing all bytes of the record also catches a write to a field that the getters would not
    // show.
    EXPECT_EQ(std::memcmp(&food, &before, sizeof food), 0);
    cltItem hat = OfType(ITEMTYPE_HAT);
    EXPECT_EQ(hat.SetAC(&m, 5), 0);
    EXPECT_EQ(hat.uiTypeValue, 0u);
    // The three refused setters above have each left a report; they are cleared so that the
    // silence check at the end covers just the getters below.
    TakeCaptions();

    // damage and armour add their crystal codes to the bonus, only with crystal slots
    sword.clCrystal[0] = {5001, 100, 0, CRYSTALABILITY_MINDAMAGE, 4};
    // The last two values of a crystal are its ability code and its amount. The DAMAGE code counts
    // towards both minimum and maximum damage.
    sword.clCrystal[1] = {5001, 100, 0, CRYSTALABILITY_DAMAGE, 3};
    sword.clCrystal[2] = {5001, 100, 0, CRYSTALABILITY_MAXDAMAGE, 7};
    SI32 bonus = 1;
    EXPECT_EQ(sword.GetMinDamage(&m, bonus), 12);
    // The crystals are already in place, but the slot count is still 0, so they have no effect.
    EXPECT_EQ(bonus, 1);
    sword.uiCrystalSlotNum = 3;
    EXPECT_EQ(sword.GetMinDamage(&m, bonus), 12);
    // The out-value is added to, not set: the 1 it held, 4 from MINDAMAGE and 3 from DAMAGE. The
    // MAXDAMAGE crystal takes no part.
    EXPECT_EQ(bonus, 1 + 4 + 3);
    bonus = 0;
    EXPECT_EQ(sword.GetMaxDamage(&m, bonus), 34);
    EXPECT_EQ(bonus, 7 + 3);
    helmet.uiCrystalSlotNum = 1;
    helmet.clCrystal[0] = {5001, 100, 0, CRYSTALABILITY_AC, 6};
    bonus = 0;
    EXPECT_EQ(helmet.GetArmourAC(&m, bonus), 3000);
    EXPECT_EQ(bonus, 6);
    bonus = 0;
    EXPECT_EQ(food.GetArmourAC(&m, bonus), 0);
    EXPECT_TRUE(TakeCaptions().empty());
}

TEST_F(ItemOpsTest, EnchantLevelsAndElementBonuses) {
    cltItem armour = OfType(ITEMTYPE_ARMOUR);
    armour.uiEnchantType = 4;  // an armour element
    armour.siEnchantLevel = 7;
    // Without an element the level itself is returned; with the matching element the answer is the
    // bonus for that level.
    EXPECT_EQ(armour.GetEnchantAC(&m, true), 7);
    EXPECT_EQ(armour.GetEnchantAC(&m, true, 4), 26);
    EXPECT_EQ(armour.GetEnchantAC(&m, true, 2), 0);  // another element
    EXPECT_EQ(armour.GetEnchantAC(&m, true, 0), 0);
    EXPECT_EQ(armour.GetEnchantType(&m), 4);
    EXPECT_EQ(armour.GetWeaponEnchantLevel(&m), 0);
    // Indexed by level. From 1 to 10 the values follow 5 + level × (level - 1) / 2, so level 7
    // gives 5 + 21 = 26. Levels 0 and 11 lie outside and give 0.
    const SI32 bonuses[] = {0, 5, 6, 8, 11, 15, 20, 26, 33, 41, 50, 0};
    for (SI32 level = 0; level <= 11; ++level) {
        armour.siEnchantLevel = static_cast<SI16>(level);
        EXPECT_EQ(armour.GetEnchantAC(&m, true, 4), bonuses[level]) << level;
    }

    cltItem sword = OfType(ITEMTYPE_SWORD);
    sword.uiEnchantType = 3;  // a weapon element
    sword.siEnchantLevel = 9;
    EXPECT_EQ(sword.GetWeaponEnchantLevel(&m), 9);
    // A weapon gets its plain level for the matching element; the bonus table is not applied.
    EXPECT_EQ(sword.GetEnchantWeaponLevel(&m, true, 3), 9);
    EXPECT_EQ(sword.GetEnchantWeaponLevel(&m, true, 1), 0);
    // An even element belongs to armour, so the sword's level no longer counts although it is
    // still stored.
    sword.uiEnchantType = 2;
    EXPECT_EQ(sword.GetWeaponEnchantLevel(&m), 0);

    // a ring takes both: the armour bonus of an even element, the weapon level of an odd one
    cltItem ring = OfType(ITEMTYPE_RING);
    ring.siEnchantLevel = 2;
    ring.uiEnchantType = 6;
    // The 6 is the bonus for level 2 from the table above; that it equals the element number is
    // chance.
    EXPECT_EQ(ring.GetEnchantAC(&m, true, 6), 6);
    EXPECT_EQ(ring.GetEnchantWeaponLevel(&m, true, 6), 0);
    ring.uiEnchantType = 5;
    // Weapon side: level 2 comes back unchanged.
    EXPECT_EQ(ring.GetEnchantWeaponLevel(&m, true, 5), 2);
    EXPECT_EQ(ring.GetEnchantAC(&m, true), 0);  // odd element: no armour level
    EXPECT_TRUE(TakeCaptions().empty());
}

TEST_F(ItemOpsTest, AbilityBonusesByTypeAndTheHighestCrystal) {
    cltItem ring = OfType(ITEMTYPE_RING);
    // Four bits for each ability, lowest first, so a ring can give at most 15 of any of them.
    ring.uiTypeValue = 0x654321;  // str 1, dex 2, vit 3, mag 4, luk 5, hnd 6
    cltItem hat = OfType(ITEMTYPE_HAT);
    // Byte i gets 10 + i. The hat keeps hnd in the fifth place and luk in the sixth, the reverse
    // of the ring, as the expected rows show.
    for (SI32 i = 1; i <= 6; ++i) hat.SetTypeByte(i, static_cast<UI8>(10 + i));  // bytes 29..34
    cltItem mantle = OfType(ITEMTYPE_MANTLE);
    // The mantle's fields do not follow the ability order: str starts at bit 22, dex at bit 10 and
    // vit at bit 16.
    mantle.SetTypeBits(22, 6, 21);
    mantle.SetTypeBits(10, 6, 22);
    mantle.SetTypeBits(16, 6, 23);
    cltItem staff = OfType(ITEMTYPE_STAFF);
    // Ten bits allow values up to 1023, far more than the ring's four.
    staff.SetTypeBits(22, 10, 900);

    struct Case {
        const char* what;
        const cltItem* item;
        std::vector<SI32> expected;  // str dex mag vit luk hnd
    };
    const Case cases[] = {
        {"ring", &ring, {1, 2, 4, 3, 5, 6}},
        {"hat", &hat, {11, 12, 14, 13, 16, 15}},
        {"mantle", &mantle, {21, 22, 0, 23, 0, 0}},
        {"staff", &staff, {0, 0, 900, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SI32 crystal = -1;
        // The calls inside the braces run from left to right and share one out-value, so a write
        // by any of the six would show in the check below.
        std::vector<SI32> got = {c.item->GetEquipStr(&m, crystal), c.item->GetEquipDex(&m, crystal),
                                 c.item->GetEquipMag(&m, crystal), c.item->GetEquipVit(&m, crystal),
                                 c.item->GetEquipLuk(&m, crystal), c.item->GetEquipHnd(&m, crystal)};
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(crystal, -1) << c.what << ": no crystal slots, the out-value stays";
    }

    // two strength crystals of 3 and 5 give 5, not 8
    ring.uiCrystalSlotNum = 3;
    ring.clCrystal[0] = {5001, 100, 0, CRYSTALABILITY_STR, 3};
    ring.clCrystal[2] = {5001, 100, 0, CRYSTALABILITY_STR, 5};
    ring.clCrystal[1] = {5002, 100, 0, CRYSTALABILITY_WIS, 4};
    SI32 crystal = 0;
    EXPECT_EQ(ring.GetEquipStr(&m, crystal), 1);
    EXPECT_EQ(crystal, 5);
    // The out-value still holds 5 from the previous call; with no dexterity crystal it must become
    // 0.
    EXPECT_EQ(ring.GetEquipDex(&m, crystal), 2);
    EXPECT_EQ(crystal, 0);  // set, not added
    EXPECT_EQ(ring.GetEquipWis(&m, crystal), 0);
    EXPECT_EQ(crystal, 4);

    // crystal-only bonuses add to the out-value; 65 and 66 count with 41
    ring.clCrystal[0] = {5001, 100, 0, 41, 2};
    ring.clCrystal[1] = {5001, 100, 0, 65, 7};
    ring.clCrystal[2] = {5001, 100, 0, 78, 9};
    SI32 out = 100;
    // The return value is 0 and the bonus arrives through the out-value, which is added to: 100 +
    // 7 for code 65 + 2 for code 41.
    EXPECT_EQ(ring.GetCrystalOnlyBonus(65, out), 0);
    EXPECT_EQ(out, 100 + 7 + 2);
    out = 0;
    ring.GetCrystalOnlyBonus(66, out);
    // No crystal has code 66, so what remains is the 2 of code 41.
    EXPECT_EQ(out, 2);
    out = 0;
    ring.GetCrystalOnlyBonus(78, out);
    ring.GetCrystalOnlyBonus(41, out);
    // 9 + 2. Asking for 41 does not bring in the 7 of code 65: the sharing runs one way.
    EXPECT_EQ(out, 11);
    out = 0;
    ring.GetCrystalOnlyBonus(46, out);  // not a crystal-only code
    EXPECT_EQ(out, 0);
    ring.uiCrystalSlotNum = 0;
    ring.GetCrystalOnlyBonus(78, out);
    EXPECT_EQ(out, 0);
}

TEST_F(ItemOpsTest, SkillBonusOfOptionsCrystalsAndTheNamedSkill) {
    // option skill bonus: kinds 28 and 22 both raise skill 16; values in tenths
    cltItem sword = OfType(ITEMTYPE_SWORD);
    // The arguments are option place, kind and value.
    sword.SetOption(0, 28, 25);
    sword.SetOption(1, 22, 39);
    // Each option is cut to whole points before the sum: 25 gives 2 and 39 gives 3, so 5. Adding
    // the tenths first would give 64 and thus 6.
    EXPECT_EQ(sword.GetOptionSkillBonus(&m, 16), 2 + 3);
    EXPECT_EQ(sword.GetOptionSkillBonus(&m, 17), 2);   // only kind 28
    EXPECT_EQ(sword.GetOptionSkillBonus(&m, 7), 0);
    EXPECT_EQ(sword.GetOptionSkillBonus(&m, 99), 0);   // no row
    EXPECT_EQ(Item(29999).GetOptionSkillBonus(&m, 16), 0);

    EXPECT_EQ(cltItem::GetSkillCrystalCode(22), 13);
    EXPECT_EQ(cltItem::GetSkillCrystalCode(55), 67);
    EXPECT_EQ(cltItem::GetSkillCrystalCode(124), 62);
    // 0 means that no crystal code belongs to the skill.
    EXPECT_EQ(cltItem::GetSkillCrystalCode(36), 0);

    // a helmet naming skill 3 adds bits 0-5 of byte 31; crystals only when asked
    cltItem helmet = OfType(ITEMTYPE_HELMET);
    Info(helmet.siUnique).siSkillUnique = 3;
    // The two top bits are set on purpose: a reader that failed to mask the byte to six bits would
    // add 196 instead of 4.
    helmet.SetTypeByte(3, 0xC0 | 4);
    helmet.SetOption(0, 13, 20);  // skill 3 by option
    helmet.uiCrystalSlotNum = 1;
    helmet.clCrystal[0] = {5001, 100, 0, 29, 6};  // skill 3's crystal
    EXPECT_EQ(helmet.GetSkillBonus(&m, 3, false), 2 + 4);
    // Option 20 tenths gives 2, the named skill 4 and the crystal 6; the last is left out when the
    // flag is false.
    EXPECT_EQ(helmet.GetSkillBonus(&m, 3, true), 2 + 4 + 6);
    EXPECT_EQ(helmet.GetSkillBonus(&m, 4, true), 0);

    // a necklace naming a group adds byte 28 for the group's skills only
    cltItem neck = OfType(ITEMTYPE_NECK);
    // Values such as 121, 122 and 123 name a group of skills rather than one. Group 121 covers 32
    // and 12 but not 16.
    Info(neck.siUnique).siSkillUnique = 121;
    neck.SetTypeByte(0, 8);
    EXPECT_EQ(neck.GetSkillBonus(&m, 32, false), 8);
    EXPECT_EQ(neck.GetSkillBonus(&m, 12, false), 8);
    EXPECT_EQ(neck.GetSkillBonus(&m, 16, false), 0);
    Info(neck.siUnique).siSkillUnique = 123;
    EXPECT_EQ(neck.GetSkillBonus(&m, 55, false), 8);
    EXPECT_EQ(neck.GetSkillBonus(&m, 3, false), 0);

    // a hat naming a skill adds bits 0-5 of the type word; a group the same way
    cltItem hat = OfType(ITEMTYPE_HAT);
    Info(hat.siUnique).siSkillUnique = 122;
    hat.SetTypeBits(0, 6, 5);
    EXPECT_EQ(hat.GetSkillBonus(&m, 19, false), 5);
    // Skill 23 is outside group 122, so the same stored 5 does not count until the item names 23
    // itself.
    EXPECT_EQ(hat.GetSkillBonus(&m, 23, false), 0);
    Info(hat.siUnique).siSkillUnique = 23;
    EXPECT_EQ(hat.GetSkillBonus(&m, 23, false), 5);

    // a sword naming the skill adds nothing of its own
    Info(sword.siUnique).siSkillUnique = 16;
    // The 5 is the sum of the two options set at the start; naming skill 16 changes nothing for a
    // sword.
    EXPECT_EQ(sword.GetSkillBonus(&m, 16, false), 5);
    EXPECT_EQ(Item(0).GetSkillBonus(&m, 16, true), 0);
}

TEST_F(ItemOpsTest, StackingAndTheSlotMerge) {
    cltItem food = OfType(ITEMTYPE_FOOD, 5);
    EXPECT_TRUE(food.CanPile(&m));
    EXPECT_FALSE(food.IsObject(&m));
    cltItem sword = OfType(ITEMTYPE_SWORD);
    EXPECT_FALSE(sword.CanPile(&m));
    EXPECT_TRUE(sword.IsObject(&m));
    cltItem periodFood = food;
    periodFood.uiDateUseDay = 3;
    EXPECT_FALSE(periodFood.CanPile(&m));
    EXPECT_FALSE(Item(29999).CanPile(&m));
    EXPECT_FALSE(Item(29999).IsObject(&m));
    // A negative unique must be turned away rather than used as an index.
    EXPECT_FALSE(Item(-5).CanPile(&m));

    // crystals pile only without an ability of their own (and only while their type is no object)
    main.SetCountrySwitch(Switch_Artifact, true);
    // A second manager is needed because the item types are laid down by InitItemTypes. The switch
    // has to be on before that call; m was set up with it off and goes on treating crystals as
    // objects, as the last crystal check shows.
    cltItemManagerClient artifact(nullptr, PROGRAMMODE_CLIENT);
    artifact.InitItemTypes();
    itemtest::Register(artifact, {UniqueOfType(ITEMTYPE_CRYSTAL), ITEMTYPE_CRYSTAL, "Gem"});
    TakeCaptions();
    cltItem gem = OfType(ITEMTYPE_CRYSTAL);
    EXPECT_TRUE(gem.CanPile(&artifact));
    // Type bytes 2 and 3 are tried one at a time, since a value in either of them alone must stop
    // the piling.
    gem.SetTypeByte(3, 4);
    EXPECT_FALSE(gem.CanPile(&artifact));
    gem.SetTypeByte(3, 0);
    gem.SetTypeByte(2, 1);
    EXPECT_FALSE(gem.CanPile(&artifact));
    EXPECT_FALSE(OfType(ITEMTYPE_CRYSTAL).CanPile(&m));  // switch off: crystals are objects

    struct Case {
        const char* what;
        cltItem slot;
        cltItem add;
        bool ok;
        SI32 count;  // of the slot afterwards
    };
    // A stack may reach 10,000 exactly. When the sum would pass that, nothing is moved: 9999 + 2
    // leaves the slot at 9999 instead of filling it up.
    const Case cases[] = {
        {"empty slot takes a copy", Item(0), OfType(ITEMTYPE_SWORD), true, 1},
        {"stack adds up", OfType(ITEMTYPE_FOOD, 5), OfType(ITEMTYPE_FOOD, 7), true, 12},
        {"stack reaches 10,000", OfType(ITEMTYPE_FOOD, 9998), OfType(ITEMTYPE_FOOD, 2), true, 10000},
        {"sum past 10,000 refused whole", OfType(ITEMTYPE_FOOD, 9999), OfType(ITEMTYPE_FOOD, 2), false, 9999},
        {"full stack refused", OfType(ITEMTYPE_FOOD, 10000), OfType(ITEMTYPE_FOOD, 1), false, 10000},
        {"other unique refused", OfType(ITEMTYPE_FOOD, 5), OfType(ITEMTYPE_HEAL, 1), false, 5},
        {"objects never merge", OfType(ITEMTYPE_SWORD), OfType(ITEMTYPE_SWORD), false, 1},
    };
    // The case is copied because AddTo changes the slot and the table is const.
    for (Case c : cases) {
        EXPECT_EQ(c.slot.AddTo(&m, &c.add), c.ok) << c.what;
        EXPECT_EQ(c.slot.siItemNum, c.count) << c.what;
        EXPECT_EQ(c.slot.siUnique, c.ok ? c.add.siUnique : c.slot.siUnique) << c.what;
    }
    cltItem slot = OfType(ITEMTYPE_FOOD, 1);
    // A null item to add is refused.
    EXPECT_FALSE(slot.AddTo(&m, nullptr));
}

TEST_F(ItemOpsTest, DurabilityLossKeepsUnwearableItemsAndDestroysWornOutOnes) {
    // A reference into the shared information: this default item is what an armour without a
    // maximum of its own falls back on, so changing def changes the later cases.
    cltItem& def = Info(UniqueOfType(ITEMTYPE_ARMOUR)).clItem;
    def.SetMaxDurabilityBits(300);
    def.SetDurabilityBits(300);
    // Writes the bits directly, which needs no type check and makes no reports.
    auto armour = [&](UI32 cur, UI32 max) {
        cltItem it = OfType(ITEMTYPE_ARMOUR);
        it.SetDurabilityBits(cur);
        it.SetMaxDurabilityBits(max);
        return it;
    };

    struct Case {
        const char* what;
        cltItem item;
        SI32 amount;
        bool result;
        SI32 unique;  // afterwards; 0 when destroyed
        UI32 cur;
        UI32 max;
    };
    // A current value of 1001 or 1002 does not wear, and 1002 keeps that effect even with a
    // maximum of 300. Reaching 0 or going below it empties the record, so unique, current and
    // maximum all read 0 while the call returns true. An armour with 5 of 0 first takes the
    // default 300 of 300 and then loses 20, leaving 280.
    const Case cases[] = {
        {"wears", armour(100, 300), 30, true, UniqueOfType(ITEMTYPE_ARMOUR), 70, 300},
        {"1001 never wears", armour(1001, 1001), 500, false, UniqueOfType(ITEMTYPE_ARMOUR), 1001, 1001},
        {"1002 never wears", armour(1002, 300), 5000, false, UniqueOfType(ITEMTYPE_ARMOUR), 1002, 300},
        {"reaching 0 destroys", armour(30, 300), 30, true, 0, 0, 0},
        {"more than left destroys", armour(10, 300), 30, true, 0, 0, 0},
        {"no maximum: the default's first", armour(5, 0), 20, true, UniqueOfType(ITEMTYPE_ARMOUR), 280, 300},
        {"non-object type untouched", OfType(ITEMTYPE_FOOD), 1, false, UniqueOfType(ITEMTYPE_FOOD), 0, 0},
        {"unregistered untouched", Item(29999), 1, false, 29999, 0, 0},
    };
    for (Case c : cases) {
        EXPECT_EQ(c.item.DecreaseDurability(&m, c.amount), c.result) << c.what;
        EXPECT_EQ(c.item.siUnique, c.unique) << c.what;
        EXPECT_EQ(c.item.GetDurabilityBits(), c.cur) << c.what;
        EXPECT_EQ(c.item.GetMaxDurabilityBits(), c.max) << c.what;
    }

    // a default item that never wears puts its value back
    def.SetDurabilityBits(1001);
    def.SetMaxDurabilityBits(1001);
    // Wearing this by 10 does not give 490: both values become the default's 1001, and the call
    // still returns true.
    cltItem odd = armour(500, 600);
    EXPECT_TRUE(odd.DecreaseDurability(&m, 10));
    EXPECT_EQ(odd.GetDurabilityBits(), 1001u);
    EXPECT_EQ(odd.GetMaxDurabilityBits(), 1001u);

    // a sealing type (mantle) repairs by giving up maximum durability
    cltItem mantle = OfType(ITEMTYPE_MANTLE);
    mantle.SetMaxDurabilityBits(100);
    mantle.SetDurabilityBits(40);
    EXPECT_TRUE(mantle.IsSealingType(&m));
    // The maximum drops from 100 to 90 and the current value, 40 before, is filled up to it.
    EXPECT_TRUE(mantle.ReduceMaxDurability(&m, 10));
    EXPECT_EQ(mantle.GetMaxDurabilityBits(), 90u);
    EXPECT_EQ(mantle.GetDurabilityBits(), 90u);
    // Current and maximum are now both 90, so there is nothing to repair and no maximum is given
    // up.
    EXPECT_FALSE(mantle.ReduceMaxDurability(&m, 10));  // not below the maximum any more
    mantle.SetDurabilityBits(1);
    // Giving up 90 of 90 would leave no maximum at all, so this is refused even though the item is
    // worn down.
    EXPECT_FALSE(mantle.ReduceMaxDurability(&m, 90));
    cltItem helmet = OfType(ITEMTYPE_HELMET);
    helmet.SetMaxDurabilityBits(100);
    // Refused by type: a helmet is not a sealing type.
    EXPECT_FALSE(helmet.ReduceMaxDurability(&m, 10));
}

TEST_F(ItemOpsTest, UsePeriodTests) {
    cltItem sword = OfType(ITEMTYPE_SWORD);
    EXPECT_TRUE(sword.IsUseDateUnset(&m));
    EXPECT_FALSE(sword.IsUseDateSet(&m));
    // With one date byte filled the item is neither unset nor set, so the two tests are not
    // opposites.
    sword.uiDateYear = 9;
    EXPECT_FALSE(sword.IsUseDateUnset(&m));
    EXPECT_FALSE(sword.IsUseDateSet(&m));  // all three bytes are needed
    sword.uiDateMonth = 1;
    sword.uiDateDay = 2;
    EXPECT_TRUE(sword.IsUseDateSet(&m));
    // Food and crystals without a date are not "unset" either; the question does not apply to
    // them.
    EXPECT_FALSE(OfType(ITEMTYPE_FOOD).IsUseDateUnset(&m));
    EXPECT_FALSE(OfType(ITEMTYPE_CRYSTAL).IsUseDateUnset(&m));
    EXPECT_FALSE(Item(29999).IsUseDateUnset(&m));

    // low-level items are never reported unset under switch 10
    Info(sword.siUnique).sCondition.siLevel = 29;
    EXPECT_TRUE(OfType(ITEMTYPE_SWORD).IsUseDateUnset(&m));
    main.SetCountrySwitch(10, true);
    EXPECT_FALSE(OfType(ITEMTYPE_SWORD).IsUseDateUnset(&m));
    Info(sword.siUnique).sCondition.siLevel = 30;
    EXPECT_TRUE(OfType(ITEMTYPE_SWORD).IsUseDateUnset(&m));

    cltItem period = OfType(ITEMTYPE_HAT);
    EXPECT_FALSE(period.CanExtendPeriod(&m));
    // A use-day alone is not enough; the hat also needs the rare grade set below.
    period.uiDateUseDay = 30;
    EXPECT_FALSE(period.CanExtendPeriod(&m));
    period.SetRareGrade(5);
    EXPECT_TRUE(period.CanExtendPeriod(&m));
    main.SetCountrySwitch(102, true);
    EXPECT_FALSE(period.CanExtendPeriod(&m));  // the switch allows types 1..10 only
    cltItem shoes = OfType(ITEMTYPE_SHOES);
    shoes.uiDateUseDay = 30;
    // Under the switch a type in the allowed range passes with just a use-day; these shoes were
    // given no rare grade.
    EXPECT_TRUE(shoes.CanExtendPeriod(&m));
}

TEST_F(ItemOpsTest, SealedAndActivatedFollowTheTypeForStackableAndObjectItemsAlike) {
    // Only object types can be sealed or activated, and the date decides which: without one the
    // item is sealed, with one it is activated. A use-day changes neither answer.
    const struct {
        const char* name;
        SI32 type;
        SI32 useDays;
        bool dated;
        bool sealed, activated;
    } cases[] = {
        {"object", ITEMTYPE_SWORD, 0, false, true, false},
        {"object, dated", ITEMTYPE_SWORD, 0, true, false, true},
        {"object with a use-day", ITEMTYPE_SWORD, 30, false, true, false},
        {"object with a use-day, dated", ITEMTYPE_SWORD, 30, true, false, true},
        {"stackable", ITEMTYPE_FOOD, 0, false, false, false},
        {"stackable, dated", ITEMTYPE_FOOD, 0, true, false, false},
        {"stackable with a use-day", ITEMTYPE_FOOD, 30, false, false, false},
        {"stackable with a use-day, dated", ITEMTYPE_FOOD, 30, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cltItem item = OfType(c.type);
        item.uiDateUseDay = static_cast<UI16>(c.useDays);
        // All three bytes are filled, because a partly filled date does not count as set.
        if (c.dated) item.uiDateYear = 9, item.uiDateMonth = 1, item.uiDateDay = 2;
        EXPECT_EQ(item.IsNotEnchanted(&m), c.sealed);
        EXPECT_EQ(item.IsEnchanted(&m), c.activated);
        // The enchant tests and the use-date tests must agree pairwise, whatever the type.
        EXPECT_EQ(item.IsUseDateUnset(&m), c.sealed);
        EXPECT_EQ(item.IsUseDateSet(&m), c.activated);
    }
    // a use-day stops the stack, which does not make its type an object type
    cltItem periodFood = OfType(ITEMTYPE_FOOD);
    periodFood.uiDateUseDay = 30;
    // IsObject is therefore no test of the item's type: here it is true for food because of the
    // use-day.
    EXPECT_TRUE(periodFood.IsObject(&m));
    EXPECT_FALSE(periodFood.IsNotEnchanted(&m));
}

TEST_F(ItemOpsTest, TheValueByteOfTheSecondSpecialUse) {
    const SI32 unique = UniqueOfType(ITEMTYPE_DOLL);
    // The samples sit on the edges of the ranges: 7 to 12 and 14 to 16 give 102, with 13 and the
    // values outside giving 101.
    const struct {
        SI32 value1;
        UI8 byte;
    } cases[] = {{0, 101}, {6, 101}, {7, 102}, {12, 102}, {13, 101}, {14, 102}, {16, 102}, {17, 101}};
    for (const auto& c : cases) {
        Info(unique).siValue1 = c.value1;
        EXPECT_EQ(m.GetItemValueByte(unique), c.byte) << c.value1;
    }
    EXPECT_EQ(m.GetItemValueByte(0), 0);
    // An unknown item gets the ordinary 101, so just the empty unique is told apart by 0.
    EXPECT_EQ(m.GetItemValueByte(29999), 101);  // unknown
}

TEST_F(ItemOpsTest, PeriodValidityAsksTheCalendarOfTheProgram) {
    cltItem started = OfType(ITEMTYPE_HAT);
    started.uiDateUseDay = 30;
    started.SetUseDate(2010, 5, 6);
    cltItem fresh = OfType(ITEMTYPE_HAT);
    fresh.uiDateUseDay = 30;
    // without a calendar an item that has not started keeps its whole period
    EXPECT_TRUE(IsPeriodValid(&m, &fresh));
    // Once a period has started its remaining days must be known; with no calendar to tell them it
    // counts as over.
    EXPECT_FALSE(IsPeriodValid(&m, &started));
    const cltItem empty = Item(0);
    EXPECT_FALSE(IsPeriodValid(&m, &empty));

    // a kept calendar: its days, in either program
    SI32 days = -1;
    bool told = true;
    // The lambda holds days and told by reference, so the assignments below change its answers
    // without installing it again. A false return means the days cannot be told.
    calendar.getItemRemainDays = [&](const cltItem&, SI32& out) {
        out = days;
        return told;
    };
    EXPECT_FALSE(IsPeriodValid(&m, &started));
    days = 0;
    // Zero remaining days is still valid; the period is over from -1 on.
    EXPECT_TRUE(IsPeriodValid(&m, &started));
    main.siProgramMode = PROGRAMMODE_SERVER;
    days = 3;
    EXPECT_TRUE(IsPeriodValid(&m, &started));
    days = -2;
    // With a calendar present its answer decides even for an item that has not started.
    EXPECT_FALSE(IsPeriodValid(&m, &fresh));
    // days it cannot tell: no longer the whole period of one not started
    told = false;
    EXPECT_FALSE(IsPeriodValid(&m, &fresh));
    // Sets the shared main object back to client mode.
    main.siProgramMode = PROGRAMMODE_CLIENT;
}

TEST_F(ItemOpsTest, NamesWithRareSuffixesAndCounts) {
    cltItem sword = OfType(ITEMTYPE_SWORD, 3);
    char buffer[64];
    // Just grades 1, 2, 5 and 6 have a suffix in the full name.
    const char* full[8] = {"Type1",       "Type1[Great]", "Type1[Rare]",   "Type1",
                           "Type1",       "Type1[Fine]",  "Type1[Legend]", "Type1"};
    // The name with a count differs for grades 3, 4 and 7: it shows "[Fine]" where the full name
    // shows no suffix.
    const char* withNum[8] = {"Type1 x3", "Type1[Great] x3", "Type1[Rare] x3", "Type1[Fine] x3",
                              "Type1[Fine] x3", "Type1[Fine] x3", "Type1[Legend] x3", "Type1[Fine] x3"};
    for (SI32 grade = 0; grade < 8; ++grade) {
        sword.SetRareGrade(static_cast<UI32>(grade));
        ASSERT_TRUE(sword.GetFullName(&m, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, full[grade]) << grade;
        ASSERT_TRUE(sword.GetNameWithNum(&m, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, withNum[grade]) << grade;
    }

    // bounded by the size; bit 15 of the size writes nothing
    char small[8];
    sword.SetRareGrade(2);
    ASSERT_TRUE(sword.GetFullName(&m, small, sizeof small));
    // Eight bytes hold seven characters and the terminator, so the suffix is cut in the middle.
    EXPECT_STREQ(small, "Type1[R");
    std::strcpy(buffer, "keep");
    EXPECT_FALSE(sword.GetNameWithNum(&m, buffer, 0x8000 | 64));
    EXPECT_STREQ(buffer, "keep");
    // -1 has bit 15 set as well, so nothing is written, yet this call returns true where
    // GetNameWithNum returned false. A true result does not prove that the buffer was filled.
    EXPECT_TRUE(sword.GetFullName(&m, buffer, -1));
    EXPECT_STREQ(buffer, "keep");
    EXPECT_FALSE(Item(29999).GetFullName(&m, buffer, sizeof buffer));
    EXPECT_EQ(Item(29999).GetName(&m), nullptr);
    EXPECT_STREQ(sword.GetName(&m), "Type1");
}

TEST_F(ItemOpsTest, InformationShortcutsAndSmallTests) {
    cltItemInfo& info = Info(UniqueOfType(ITEMTYPE_BOOK));
    info.siImageIndex = 77;
    info.siWeight = 4;
    info.sMake.siMakeSkill = 2;
    info.sCondition.siLevel = 15;
    std::strcpy(info.szSecondName, "Second");
    info.siDiseaseUnique = 300;
    info.siUseValue1 = 11;
    info.siUseValue10 = 20;
    cltItem book = OfType(ITEMTYPE_BOOK, 6);
    EXPECT_EQ(book.GetType(&m), ITEMTYPE_BOOK);
    EXPECT_EQ(book.GetImageIndex(&m), 77);
    EXPECT_EQ(book.GetWeight(&m, 0), 4);
    // With 0 the weight is that of one piece; with 1 it is multiplied by the count, 4 × 6 = 24.
    EXPECT_EQ(book.GetWeight(&m, 1), 24);
    EXPECT_EQ(book.GetMakeSkill(&m), 2);
    EXPECT_EQ(book.GetRequiredLevel(&m), 15);
    EXPECT_STREQ(book.GetSecondName(&m), "Second");
    EXPECT_EQ(book.GetDiseaseUnique(&m), 300);
    EXPECT_EQ(book.GetUseValue(&m, 1), 11);
    EXPECT_EQ(book.GetUseValue(&m, 10), 20);
    // Use values are numbered 1 to 10; a number past the end reads 0.
    EXPECT_EQ(book.GetUseValue(&m, 11), 0);
    const cltItem unknown = Item(29999);
    EXPECT_EQ(unknown.GetType(&m), 0);
    EXPECT_EQ(unknown.GetWeight(&m, 1), 0);
    EXPECT_EQ(unknown.GetSecondName(&m), nullptr);
    EXPECT_EQ(OfType(ITEMTYPE_SWORD).GetSecondName(&m), nullptr);

    EXPECT_TRUE(book.IsType(&m, ITEMTYPE_BOOK));
    EXPECT_TRUE(TakeCaptions().empty());
    EXPECT_FALSE(book.IsType(&m, ITEMTYPE_SWORD));
    // A failed type test is reported, so IsType is not a quiet way of asking. An empty record
    // fails without a report, as the next lines show.
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"cltItem0|unique:1019 type:19"});
    EXPECT_FALSE(Item(0).IsType(&m, ITEMTYPE_SWORD));
    EXPECT_TRUE(TakeCaptions().empty());

    for (SI32 t = 1; t <= itemops::kLastSampleType; ++t) {
        EXPECT_EQ(OfType(t).IsWeapon(&m), t >= 1 && t <= 6) << t;
        EXPECT_EQ(OfType(t).IsSealingType(&m), t == ITEMTYPE_MANTLE) << t;
    }

    // the east/west wear rule
    cltItem helmet = OfType(ITEMTYPE_HELMET);
    // Without an east or west attribute the helmet is open to every kind tried here.
    for (SI32 kind : {0, 1, 5, 7}) EXPECT_TRUE(helmet.CanUseByKind(&m, kind)) << kind;
    // Assigning replaces all flags of the record, so east and west are tested one at a time and do
    // not add up.
    Info(helmet.siUnique).uiAtb = CANUSEITEM_TYPE_EAST;
    std::vector<SI32> east;
    for (SI32 kind = 0; kind <= 9; ++kind)
        if (helmet.CanUseByKind(&m, kind)) east.push_back(kind);
    // Kind 0 passes for both sides, 5 and 6 for east, 7 and 8 for west. Kinds 1 to 4 and 9 fail as
    // soon as either attribute is present.
    EXPECT_EQ(east, (std::vector<SI32>{0, 5, 6}));
    Info(helmet.siUnique).uiAtb = CANUSEITEM_TYPE_WEST;
    std::vector<SI32> west;
    for (SI32 kind = 0; kind <= 9; ++kind)
        if (helmet.CanUseByKind(&m, kind)) west.push_back(kind);
    EXPECT_EQ(west, (std::vector<SI32>{0, 7, 8}));
    EXPECT_FALSE(OfType(ITEMTYPE_FOOD).CanUseByKind(&m, 0));  // no object attribute
    itemtest::Register(m, {7850, ITEMTYPE_FOOD, "Pile"});
    // The item has the same food type that was just refused, yet it passes, so the type alone does
    // not settle the answer.
    EXPECT_TRUE(Item(7850).CanUseByKind(&m, 3));
}

TEST_F(ItemOpsTest, TradeMerchantRulesOverTheSwitchesAndTheEvent) {
    // samples: a plain armour of level 25, a mall hat, a mall necklace, a low-level sword
    Info(UniqueOfType(ITEMTYPE_ARMOUR)).sCondition.siLevel = 25;
    itemtest::Register(m, {2000, ITEMTYPE_HAT, "Mall hat", 0, ITEMINFOATB_ITEMMALL});
    itemtest::Register(m, {2001, ITEMTYPE_NECK, "Mall neck", 0, ITEMINFOATB_ITEMMALL});
    itemtest::Register(m, {2002, ITEMTYPE_ARMOUR, "Untradable", 0, ITEMINFOATB_NOTTRADE});
    itemtest::Register(m, {2003, ITEMTYPE_FOOD, "Mall food", 0, ITEMINFOATB_ITEMMALL});
    itemtest::Register(m, {2004, ITEMTYPE_FOOD, "Rare food"});
    for (SI32 u : {13010, 13015, 13047, 13600, 17160}) itemtest::Register(m, {u, ITEMTYPE_FOOD, "Special"});
    // Level 40 is well above the limit of switch 12, which keeps the level out of the results for
    // these items.
    for (SI32 u : {2000, 2001, 2002, 2003, 2004, 13010, 13015, 13047, 13600, 17160})
        m.GetItemInfo(u)->sCondition.siLevel = 40;
    Info(UniqueOfType(ITEMTYPE_SWORD)).sCondition.siLevel = 10;
    testsupport::FakeGachaQueries gacha;
    // Makes 2004 the one rare item, so it can pass where other food does not.
    gacha.isRareItem = [](SI32 u) { return u == 2004; };
    bool chuseok = false;
    testsupport::FakeEventTimeQueries events;
    // Reads chuseok by reference, which lets each case turn the event on or off without replacing
    // the fake.
    events.isEventTime = [&](const char* name) {
        return chuseok && std::strcmp(name, "Chuseok_Monster_Appear") == 0;
    };

    // Takes and returns a copy, so the sample passed in stays undated. All three bytes are filled
    // because a partial date does not count as set.
    auto dated = [](cltItem it) {
        it.uiDateYear = 9;
        it.uiDateMonth = 1;
        it.uiDateDay = 1;
        return it;
    };
    // The armour is dated, and a dated armour is accepted in the table, so the mark is what gets
    // this one refused.
    cltItem marked = dated(OfType(ITEMTYPE_ARMOUR));
    marked.SetMark(1);

    struct Case {
        const char* what;
        cltItem item;
        std::vector<SI32> switches;
        bool event;
        bool ok;
    };
    // Neighbouring rows differ in one point, so the differing point explains the result. Switch 10
    // waives the date for the level 10 sword, but switch 12 still refuses it for its level when
    // both are on. Mall items sell without a date, so the mall necklace passes where a dated plain
    // one fails, while mall food fails because it piles. Within the box range 13010 passes and
    // 13015 does not.
    const Case cases[] = {
        {"object without a date", OfType(ITEMTYPE_ARMOUR), {}, false, false},
        {"object with its date set", dated(OfType(ITEMTYPE_ARMOUR)), {}, false, true},
        {"switch 12 refuses level 20 and below", dated(OfType(ITEMTYPE_SWORD)), {12}, false, false},
        {"switch 12 keeps level 25", dated(OfType(ITEMTYPE_ARMOUR)), {12}, false, true},
        {"switch 10 takes a low-level object", OfType(ITEMTYPE_SWORD), {10}, false, true},
        {"switch 10 and 12 together", OfType(ITEMTYPE_SWORD), {10, 12}, false, false},
        {"marked item", marked, {}, false, false},
        {"not tradable", dated(Item(2002)), {}, false, false},
        {"necklace", dated(OfType(ITEMTYPE_NECK)), {}, false, false},
        {"mall hat", Item(2000), {}, false, true},
        {"mall hat under switch 40", Item(2000), {40}, false, false},
        {"mall hat under switch 52", Item(2000), {52}, false, false},
        {"mall necklace", Item(2001), {}, false, true},
        {"mall food piles", Item(2003), {}, false, false},
        {"gacha rare item", Item(2004), {}, false, true},
        {"box in 13006..13020", Item(13010), {}, false, true},
        {"box 13015", Item(13015), {}, false, false},
        {"refused pile item", Item(13600), {}, false, false},
        {"refused 17160", Item(17160), {}, false, false},
        {"event item outside the event", dated(Item(13047)), {}, false, false},
        {"event item during the event", Item(13047), {}, true, false},
        {"crystal", dated(OfType(ITEMTYPE_CRYSTAL)), {}, false, false},
        {"unregistered", Item(29999), {}, false, false},
    };
    for (const Case& c : cases) {
        // All four switches are cleared first, so none carries over from the previous case.
        for (SI32 s : {10, 12, 40, 52}) main.SetCountrySwitch(s, false);
        for (SI32 s : c.switches) main.SetCountrySwitch(s, true);
        chuseok = c.event;
        EXPECT_EQ(c.item.CanSellToTradeMerchant(&m), c.ok) << c.what;
    }
    // the event only lifts its own refusal: a dated event object would still need the rest
    Info(13047).siType = ITEMTYPE_ARMOUR;
    // Item 13047 was food in the table and failed there even during the event. As an armour with
    // its date set it meets the other rules, which leaves the event as the single thing that
    // changes between the two checks below.
    for (SI32 s : {10, 12, 40, 52}) main.SetCountrySwitch(s, false);
    chuseok = true;
    EXPECT_TRUE(dated(Item(13047)).CanSellToTradeMerchant(&m));
    chuseok = false;
    EXPECT_FALSE(dated(Item(13047)).CanSellToTradeMerchant(&m));
}
